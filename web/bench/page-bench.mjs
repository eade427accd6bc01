// The browser edition's speed in headless Chromium, printed (never asserted): the file's size,
// the time from navigation to the first drawn window, with where that time went (the page's
// marks along the way and the browser's first contentful paint), ticks per second of wall time over 10 s
// of a running simulation, and the main thread's script and paint time per frame (median and
// 95th percentile) from Chromium's own trace.
// Usage: node bench/page-bench.mjs [path to vindeka.html] [seconds]
import { chromium } from "playwright-core";
import { statSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { WorkPerFrame } from "./frame-work.mjs";

const file = process.argv[2] ?? "../build-web/vindeka.html";
const seconds = Number(process.argv[3] ?? 10);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--no-first-run"],
});
const page = await browser.newPage({ locale: "sv-SE", viewport: { width: 1024, height: 700 } });

// The steps to the first drawn window, ms from the navigation's start, in the order they come:
// the file read, the page read up to its first script, the page's script running, the core's
// module compiled and its instance made, the windows built and shown, the picture put on its
// canvas, and the browser's first paint with content.
const kSteps = [
  ["file read (response end)", "responseEnd"],
  ["page read up to its first script", "vindeka-boot"],
  ["page's script running", "vindeka-script"],
  ["core's module compiled", "vindeka-compiled"],
  ["core's instance made", "vindeka-core"],
  ["windows built", "vindeka-built"],
  ["windows shown", "vindeka-shown"],
  ["first drawn window", "vindeka-first-frame"],
  ["first contentful paint", "first-contentful-paint"],
];
const Steps = (names) => {
  const at = (name) =>
    name === "responseEnd"
      ? performance.getEntriesByType("navigation")[0]?.responseEnd
      : performance.getEntriesByName(name)[0]?.startTime;
  return names.map((name) => at(name) ?? null);
};
const kLoads = 5;
const loads = [];
for (let i = 0; i < kLoads; ++i) {
  await page.goto(pathToFileURL(file).href + "?seed=1");
  // The first contentful paint is reported a frame or so after the window is drawn.
  const painted = () =>
    performance.getEntriesByName("vindeka-first-frame").length > 0 &&
    performance.getEntriesByName("first-contentful-paint").length > 0;
  await page.waitForFunction(painted, null, { timeout: 60000 });
  loads.push(
    await page.evaluate(
      Steps,
      kSteps.map(([, name]) => name),
    ),
  );
}
const MedianOf = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const steps = kSteps.map((_, i) => MedianOf(loads.map((times) => times[i] ?? NaN)));
// Each step's own time, from the step before it in the same load (the compile goes on beside
// the page's script, so its step may be short or below zero).
const own = kSteps.map((_, i) =>
  MedianOf(loads.map((times) => (times[i] ?? NaN) - (i > 0 ? (times[i - 1] ?? NaN) : 0))),
);
const kFirst = kSteps.findIndex(([, name]) => name === "vindeka-first-frame");
const firsts = loads.map((times) => times[kFirst]);
const each = firsts.map((t) => t.toFixed(0)).join(", ");

// The shown time advances 2 s per tick at the start-up time scale (10 s per model unit, 0.2
// model units per tick).
const shown = async () => Number((await page.inputValue("#Tidruta")).replace(",", "."));
await page.click("#cmdRita");
// The clock runs, then a second to settle before the measurement.
await page.waitForFunction(() => document.querySelector("#Tidruta").value !== "0", null, {
  timeout: 60000,
});
await page.waitForTimeout(1000);
await browser.startTracing(page, { categories: ["devtools.timeline"] });
const t0 = await shown();
const wall0 = Date.now();
await page.waitForTimeout(seconds * 1000);
const t1 = await shown();
const wall1 = Date.now();
const trace = JSON.parse((await browser.stopTracing()).toString());
const ticksPerSecond = (t1 - t0) / 2 / ((wall1 - wall0) / 1000);

const perFrame = WorkPerFrame(trace);
const at = (q) => perFrame[Math.min(perFrame.length - 1, Math.floor(q * perFrame.length))];
firsts.sort((a, b) => a - b);

console.log(`vindeka.html:                          ${(statSync(file).size / 1024).toFixed(0)} KB`);
console.log(
  `navigation to the first drawn window:  ${firsts[2].toFixed(0)} ms (median of ${kLoads}; each: ${each} ms)`,
);
console.log(
  `  on the way, ms from the navigation's start, and since the step before (medians of ${kLoads}):`,
);
kSteps.forEach(([label], i) =>
  console.log(
    `    ${label}:`.padEnd(42) +
      `${steps[i].toFixed(1)} ms`.padStart(9) +
      ` (${own[i].toFixed(1)})`,
  ),
);
console.log(
  `ticks per second of wall time:         ${ticksPerSecond.toFixed(0)} (over ${seconds} s)`,
);
console.log(
  `script and paint per frame:            median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms (${perFrame.length} frames)`,
);
await browser.close();

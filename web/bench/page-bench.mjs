// The browser edition's speed in headless Chromium, printed (never asserted): the file's size,
// the time from navigation to the first drawn window, ticks per second of wall time over 10 s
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

const firsts = [];
for (let i = 0; i < 5; ++i) {
  await page.goto(pathToFileURL(file).href + "?seed=1");
  const drawn = () => performance.getEntriesByName("vindeka-first-frame").length > 0;
  await page.waitForFunction(drawn, null, { timeout: 60000 });
  firsts.push(
    await page.evaluate(() => performance.getEntriesByName("vindeka-first-frame")[0].startTime),
  );
}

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
console.log(`navigation to the first drawn window:  ${firsts[2].toFixed(0)} ms (median of 5)`);
console.log(
  `ticks per second of wall time:         ${ticksPerSecond.toFixed(0)} (over ${seconds} s)`,
);
console.log(
  `script and paint per frame:            median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms (${perFrame.length} frames)`,
);
await browser.close();

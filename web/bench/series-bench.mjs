// The series of runs in headless Chromium, printed (never asserted): the wall time from "Kör"
// to the result of a series of 40 runs (Koldioxid and Helium, 20 each) on 1 worker and on 2
// beside a running main window, the speed-up, and the main window's ticks per second of wall
// time over the whole series against the same page with no series. For reference, measured in
// the same run: the same series on 1 and 2 workers with the main window paused ("Paus"), which
// shows what the running main window's own share of the processors costs the series; and that
// share itself, the browser's processes' share of a core from /proc while the page runs with no
// series, which bounds the speed-up beside it to 2 minus that share on two processors.
// Usage: node bench/series-bench.mjs [path to vindeka.html] [runs per gas]
import { chromium } from "playwright-core";
import { pathToFileURL } from "node:url";
import { MeasureChildren } from "./process-time.mjs";

const file = process.argv[2] ?? "../build-web/vindeka.html";
const runsPerGas = Number(process.argv[3] ?? 20);
const kWait = { timeout: 600000 }; // a series on one worker of a slow machine
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--no-first-run"],
});

// The shown time advances 2 s per tick at the start-up time scale.
const Shown = async (page) => Number((await page.inputValue("#Tidruta")).replace(",", "."));
const Pause = (ms) => new Promise((r) => setTimeout(r, ms));
const Reading = async (page) => ({ shown: await Shown(page), wall: Date.now() });
const Rate = (a, b) => (b.shown - a.shown) / 2 / ((b.wall - a.wall) / 1000);

// A page whose browser reports `workers` processors, with the main window started and the
// diagram shown, as a teacher would start a series; once its clock runs, a second to settle,
// then "Paus" unless `running`.
async function Page(workers, running) {
  const page = await browser.newPage({ locale: "sv-SE", viewport: { width: 1366, height: 768 } });
  await page.addInitScript(
    `Object.defineProperty(navigator, "hardwareConcurrency", { get: () => ${workers} });`,
  );
  await page.goto(pathToFileURL(file).href + "?seed=1");
  await page.waitForSelector("#cmdRita", kWait);
  await page.click("#cmdRita");
  await page.keyboard.press("F2");
  await page.waitForFunction(
    () =>
      !document.querySelector("#Diagram").hidden &&
      document.querySelector("#Tidruta").value !== "0",
    null,
    kWait,
  );
  await Pause(1000);
  if (!running) await page.click("#cmdPaus");
  return page;
}

// One series on `workers` workers: its wall time (s) and the main window's ticks per second
// meanwhile.
async function Series(workers, running) {
  const page = await Page(workers, running);
  await page.click("#KorSerieKnapp");
  await page.waitForSelector("#KorSerie", { state: "visible", ...kWait });
  // Koldioxid and Helium, the dialog's defaults for the start-up gas.
  for (let gas = 0; gas < 6; ++gas) await page.setChecked(`#Gas${gas}`, gas === 1 || gas === 2);
  await page.fill("#Antal", String(runsPerGas));
  await page.fill("#Fro", "1");
  const start = await Reading(page);
  await page.click("#Kor");
  // Polled every 50 ms: the series has ended when the dialog steps aside.
  await page.waitForFunction(() => document.getElementById("KorSerie").hidden, null, {
    polling: 50,
    ...kWait,
  });
  const end = await Reading(page);
  await page.close();
  return { seconds: (end.wall - start.wall) / 1000, rate: Rate(start, end) };
}

const alonePage = await Page(1, true);
const aloneStart = await Reading(alonePage);
const measuring = MeasureChildren();
await Pause(10000);
const pageShare = measuring.Stop().browser;
const alone = Rate(aloneStart, await Reading(alonePage));
await alonePage.close();

const beside = { 1: await Series(1, true), 2: await Series(2, true) };
const paused = { 1: await Series(1, false), 2: await Series(2, false) };

const total = 2 * runsPerGas;
const Line = (label, text) => console.log(`${label}:`.padEnd(48) + text);
Line("main window alone", `${alone.toFixed(0)} ticks/s`);
Line("  the browser's share of a core meanwhile", `${(100 * pageShare).toFixed(1)} %`);
for (const workers of [1, 2]) {
  const { seconds, rate } = beside[workers];
  Line(
    `series of ${total} runs on ${workers} worker(s)`,
    `${seconds.toFixed(2)} s (${(total / seconds).toFixed(2)} runs/s); main window meanwhile ` +
      `${rate.toFixed(0)} ticks/s (${(rate / alone).toFixed(3)} of alone)`,
  );
}
const besideUp = beside[1].seconds / beside[2].seconds;
Line("speed-up of 2 workers over 1", besideUp.toFixed(2));
Line(
  "  of the bound 2 minus the page's share",
  `${(besideUp / (2 - pageShare)).toFixed(2)} (bound ${(2 - pageShare).toFixed(2)})`,
);
for (const workers of [1, 2]) {
  Line(
    `  the same, main window paused, ${workers} worker(s)`,
    `${paused[workers].seconds.toFixed(2)} s`,
  );
}
Line("  speed-up, main window paused", (paused[1].seconds / paused[2].seconds).toFixed(2));
await browser.close();

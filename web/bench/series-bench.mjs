// The series of runs in headless Chromium, printed (never asserted): the wall time of a
// series of 8 runs (Koldioxid and Helium, 4 each) on 1 worker and on 2, the speed-up, and the
// main window's ticks per second of wall time while the series runs beside it, against the
// same page with no series, measured in the same run.
// Usage: node bench/series-bench.mjs [path to vindeka.html]
import { chromium } from "playwright-core";
import { pathToFileURL } from "node:url";

const file = process.argv[2] ?? "../build-web/vindeka.html";
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--no-first-run"],
});

// A page whose browser reports `workers` processors, with the main window running.
async function Running(workers) {
  const page = await browser.newPage({ locale: "sv-SE", viewport: { width: 1366, height: 768 } });
  await page.addInitScript(
    `Object.defineProperty(navigator, "hardwareConcurrency", { get: () => ${workers} });`,
  );
  await page.goto(pathToFileURL(file).href + "?seed=1");
  await page.waitForSelector("#cmdRita");
  await page.click("#cmdRita");
  await page.keyboard.press("F2");
  await page.waitForTimeout(1000);
  return page;
}

// The shown time advances 2 s per tick at the start-up time scale.
const Shown = async (page) => Number((await page.inputValue("#Tidruta")).replace(",", "."));

// Ticks per second of the main window over `ms` of wall time.
async function TickRate(page, ms) {
  const t0 = await Shown(page);
  const wall0 = Date.now();
  await page.waitForTimeout(ms);
  return ((await Shown(page)) - t0) / 2 / ((Date.now() - wall0) / 1000);
}

const alonePage = await Running(1);
const alone = await TickRate(alonePage, 5000);
await alonePage.close();

const seconds = {};
const during = {};
for (const workers of [1, 2]) {
  const page = await Running(workers);
  await page.click("#KorSerieKnapp");
  await page.setChecked("#Gas0", false);
  await page.fill("#Antal", "4");
  await page.fill("#Fro", "1");
  const t0 = Date.now();
  await page.click("#Kor");
  const rate = TickRate(page, 2000);
  await page.waitForFunction(() => document.getElementById("KorSerie").hidden, null, {
    timeout: 300000,
  });
  seconds[workers] = (Date.now() - t0) / 1000;
  during[workers] = await rate;
  await page.close();
}

const Line = (label, text) => console.log(`${label}:`.padEnd(40) + text);
Line("main window alone", `${alone.toFixed(0)} ticks/s`);
for (const workers of [1, 2]) {
  Line(
    `series of 8 runs on ${workers} worker(s)`,
    `${seconds[workers].toFixed(2)} s ` +
      `(${(8 / seconds[workers]).toFixed(2)} runs/s); main window meanwhile ` +
      `${during[workers].toFixed(0)} ticks/s (${(during[workers] / alone).toFixed(3)} of alone)`,
  );
}
Line("speed-up of 2 workers over 1", (seconds[1] / seconds[2]).toFixed(2));
await browser.close();

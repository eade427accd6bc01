// The browser edition's speed in three browser engines, printed (never asserted), each engine
// through the driver its tests use (test/engines): Chromium through playwright-core, Firefox ESR
// through puppeteer-core over WebDriver BiDi, and WebKitGTK through WebKitWebDriver (classic
// WebDriver) on a private Xvfb. One engine at a time, each figure in the page itself with the
// same code in every engine, so that the engines compare:
//   - ticks per second of wall time over `seconds` s of a running simulation (the model follows
//     the wall clock, at most a tick a millisecond, ClockPacer.h, so the figure shows how nearly
//     the engine keeps up);
//   - the time between animation frames meanwhile (median and 95th percentile, ms);
//   - the time from navigation to the first drawn window (median of 5 loads, ms);
//   - a series of runs (Koldioxid and Helium, `--runs` each) on 1 and on 2 workers beside the
//     running main window (s), as series-bench.mjs runs it, and the speed-up of 2 over 1;
//   - the share of one core the browser's processes take over `seconds` s, read from /proc,
//     for four pages in turn: an empty page that asks for every animation frame, a page that
//     puts a whole new picture of the program's size (415 x 615 pixels) on a canvas at every
//     frame, and the program running; then the program running with its pictures no longer put
//     on their canvases (putImageData made to do nothing), the floor under the running page's
//     share that no way of handing over the pictures can go below. The first two and the last
//     are references for the third, measured in the same browser in the same sitting. An X
//     server the browser draws on (WebKit's Xvfb) is given apart.
// For Chromium also the main thread's script and paint time per frame from Chromium's own trace,
// as page-bench.mjs reads it; the other drivers have no such trace. Each figure is checked
// before it is printed (the clock went on, enough frames came, the series ended with its table
// on the number of workers asked for, ...); one whose check failed is printed as failed, with
// the reason. A table of every engine's figures ends the output. The machine's load average is
// printed with each engine, since a busy machine slows every figure.
// Usage: node bench/engines-bench.mjs [path to vindeka.html] [seconds] [engines…] [--runs=N]
//   engines: chromium, firefox, webkit (all three unless some are named); --runs: runs per gas
//   in each series (default 6); --no-series leaves the series out. CHROMIUM and FIREFOX name
//   other browser programs.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, rmSync, statSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { Chromium } from "../test/engines/chromium.mjs";
import { Firefox } from "../test/engines/firefox.mjs";
import { WebKit } from "../test/engines/webkit.mjs";
import { WorkPerFrame } from "./frame-work.mjs";
import { MeasureChildren } from "./process-time.mjs";

// Stopped from outside (a timeout, Ctrl-C), the process still ends its browsers, drivers and X
// servers: their "exit" handlers run only when the process exits rather than dies.
for (const signal of ["SIGTERM", "SIGINT", "SIGHUP"]) process.once(signal, () => process.exit(1));

const kEngineNames = ["chromium", "firefox", "webkit"];
const args = process.argv.slice(2);
const runsOption = args.find((a) => a.startsWith("--runs="));
const withSeries = !args.includes("--no-series");
const plain = args.filter((a) => !a.startsWith("--"));
const file = resolve(
  plain.find((a) => !kEngineNames.includes(a) && !/^\d+$/.test(a)) ?? "../build-web/vindeka.html",
);
const seconds = Number(plain.find((a) => /^\d+$/.test(a)) ?? 10);
const runsPerGas = Number(runsOption?.slice("--runs=".length) ?? 6);
const named = plain.filter((a) => kEngineNames.includes(a));
const chosen = named.length > 0 ? named : kEngineNames;
if (!existsSync(file) || !(seconds > 0) || !(runsPerGas >= 1)) {
  console.error(
    "usage: node bench/engines-bench.mjs [path to vindeka.html] [seconds] [engines…] [--runs=N] [--no-series]",
  );
  process.exit(2);
}
const url = pathToFileURL(file).href + "?seed=1&lang=sv";
const kLimit = 60000; // ms for the page to answer an action: a loaded machine passes
const kSeriesLimit = 900000; // ms for one series on one worker of a slow machine
const kSettleMs = 1000; // after the clock starts, before a measurement, as series-bench does
const kLoads = 5; // loads for the first drawn window
const kGases = [1, 2]; // Koldioxid and Helium, the dialog's defaults for the start-up gas
const kClockStillMs = 2000; // ms: the time shown must change at least this often

// The reference pages, written for the run into a folder of their own. Each counts its frames,
// so that the harness sees it running before it measures. The picture page draws a 12 x 12
// box that moves a pixel at each frame into its picture, then puts the whole picture on the
// canvas, shown with whole pixels as the program's is.
const kReferences = mkdtempSync(join(tmpdir(), "vindeka-bench-"));
process.on("exit", () => rmSync(kReferences, { recursive: true, force: true }));
const kFrameLoop = `window.vindekaBenchFrames = 0;
function Frame() { ++window.vindekaBenchFrames; Draw(); requestAnimationFrame(Frame); }
requestAnimationFrame(Frame);`;
function ReferencePage(name, body, draw) {
  const path = join(kReferences, `${name}.html`);
  writeFileSync(
    path,
    `<!doctype html><html><head><meta charset="utf-8"><title>${name}</title></head><body>` +
      `${body}<script>${draw}\n${kFrameLoop}</script></body></html>`,
  );
  return pathToFileURL(path).href;
}
const kEmptyPage = ReferencePage("empty", "", "function Draw() {}");
const kPicturePage = ReferencePage(
  "picture",
  '<canvas width="415" height="615" style="image-rendering: pixelated"></canvas>',
  `const context = document.querySelector("canvas").getContext("2d");
const picture = new ImageData(415, 615);
let at = 0;
function Box(value) {
  for (let y = 0; y < 12; ++y)
    for (let x = 0; x < 12; ++x) {
      const i = 4 * ((300 + y) * 415 + ((at + x) % 403));
      picture.data.fill(value, i, i + 4);
    }
}
function Draw() { Box(0); at = (at + 1) % 403; Box(255); context.putImageData(picture, 0, 0); }`,
);

// Chromium with the same switches as page-bench.mjs, in the driver of the engine tests; the
// launched browser is kept for its trace.
async function StartChromium(locale) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--no-first-run"],
  });
  try {
    const started = await Chromium(() => browser).Start(locale);
    return {
      ...started,
      playwright: browser,
      Close: async () => {
        await started.Close().catch(() => {});
        await browser.close();
      },
    };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

// What each driver cannot see and how the harness measures instead.
const kEngines = {
  chromium: {
    driver: "playwright-core",
    Start: StartChromium,
    notes: [],
  },
  firefox: {
    driver: "puppeteer-core over WebDriver BiDi",
    Start: (locale) => Firefox.Start(locale),
    notes: [
      "WebDriver BiDi gives no trace of the main thread's work per frame: Chromium's trace figure is not measured here",
    ],
  },
  webkit: {
    driver: "WebKitWebDriver, classic WebDriver, on a private Xvfb",
    Start: (locale) => WebKit.Start(locale),
    notes: [
      "classic WebDriver gives no trace of the main thread's work per frame: Chromium's trace figure is not measured here",
      "classic WebDriver runs script only once a page has loaded: the hook that counts workers goes in then (the page makes its workers only for a series, later)",
    ],
  },
};

// Put into every page, before its own script where the driver can, else right after it loaded:
// counts the workers made and not yet ended, and the most at once.
function Watch() {
  if (window.vindekaBenchWatch) return;
  const watch = { live: 0, most: 0 };
  window.vindekaBenchWatch = watch;
  const Made = window.Worker;
  window.Worker = class extends Made {
    constructor(...args) {
      super(...args);
      watch.most = Math.max(watch.most, ++watch.live);
    }
    terminate() {
      if (!this.ended) --watch.live;
      this.ended = true;
      super.terminate();
    }
  };
}

// Functions run in the page; each takes one argument at most.
const InPage = {
  value: (selector) => document.querySelector(selector)?.value ?? null,
  text: (selector) => document.querySelector(selector)?.textContent ?? null,
  count: (selector) => document.querySelectorAll(selector).length,
  // Shown as the user sees it: laid out with a size and not made invisible.
  visible: (selector) => {
    const e = document.querySelector(selector);
    if (e === null) return false;
    const box = e.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(e).visibility !== "hidden";
  },
  diagramShown: () => document.querySelector("#Diagram")?.hidden === false,
  ticked: () => [0, 1, 2, 3, 4, 5].map((gas) => document.querySelector(`#Gas${gas}`).checked),
  // The first drawn window, ms from the navigation's start, with the page's address, when
  // the navigation started (ms since 1970) and, from its entry where the engine gives one, when
  // the response began and the document became interactive; null until the window is drawn.
  firstFrame: () => {
    const drawn = performance.getEntriesByName("vindeka-first-frame")[0]?.startTime;
    if (drawn === undefined) return null;
    const n = performance.getEntriesByType("navigation")[0];
    return {
      drawn,
      href: location.href,
      origin: performance.timeOrigin,
      response: n?.responseStart ?? null,
      interactive: n?.domInteractive ?? null,
    };
  },
  watched: () => window.vindekaBenchWatch ?? null,
  frames: () => window.vindekaBenchFrames ?? 0,
  // The time the program shows, in ticks (2 s a tick at the start-up time scale).
  ticks: () => Number(document.querySelector("#Tidruta").value.replace(",", ".")) / 2,
  about: () => ({ agent: navigator.userAgent, visibility: document.visibilityState }),
  // Canvases from now on take no pixels: the running page then costs what it would without
  // handing its pictures to the browser, the floor under the program's own share.
  unput: () => {
    CanvasRenderingContext2D.prototype.putImageData = () => {};
    return true;
  },
  // The smallest step of performance.now() (ms): some engines round it.
  clockStep: () => {
    let step = Infinity;
    for (let i = 0; i < 5; ++i) {
      const a = performance.now();
      let b = a;
      while (b === a) b = performance.now();
      step = Math.min(step, b - a);
    }
    return step;
  },
  // Starts a measurement of `ms` ms: the time shown at its start and end, the animation
  // frames' intervals meanwhile, and when the time shown last changed; `done` once it ended.
  measure: (ms) => {
    const clock = () => document.querySelector("#Tidruta").value;
    const m = {
      done: false,
      shownFrom: clock(),
      shownTo: null,
      wall: null,
      intervals: [],
      lastChange: 0, // ms after the start
      hidden: document.visibilityState !== "visible",
    };
    window.vindekaBenchMeasure = m;
    const begun = performance.now();
    let shown = m.shownFrom;
    let last = null;
    const Frame = (t) => {
      if (m.done) return;
      if (last !== null) m.intervals.push(t - last);
      last = t;
      if (clock() !== shown) {
        shown = clock();
        m.lastChange = performance.now() - begun;
      }
      if (document.visibilityState !== "visible") m.hidden = true;
      requestAnimationFrame(Frame);
    };
    requestAnimationFrame(Frame);
    setTimeout(() => {
      m.shownTo = clock();
      m.wall = performance.now() - begun;
      m.done = true;
    }, ms);
  },
  measured: () => window.vindekaBenchMeasure ?? null,
  // Readies the open dialog "Kör serie" for timing: the browser reports `workers` processors
  // (the page gives a series one worker per processor, read when "Kör" is clicked); the click
  // on "Kör" and the dialog stepping aside (the series has ended) are timed as they happen,
  // with the time shown in the main window then; every status line is kept.
  arm: (workers) => {
    Object.defineProperty(navigator, "hardwareConcurrency", {
      configurable: true,
      get: () => workers,
    });
    const clock = () => document.querySelector("#Tidruta").value;
    const s = {
      processors: navigator.hardwareConcurrency,
      begun: null,
      ended: null,
      shownFrom: null,
      shownTo: null,
      statuses: [],
    };
    window.vindekaBenchSeries = s;
    document.addEventListener(
      "click",
      (e) => {
        if (s.begun === null && e.target instanceof Element && e.target.closest("#Kor")) {
          s.begun = performance.now();
          s.shownFrom = clock();
        }
      },
      true,
    );
    const dialog = document.querySelector("#KorSerie");
    new MutationObserver(() => {
      if (s.begun !== null && s.ended === null && dialog.hidden) {
        s.ended = performance.now();
        s.shownTo = clock();
      }
    }).observe(dialog, { attributes: true, attributeFilter: ["hidden"] });
    const status = document.querySelector("#SerieStatus");
    new MutationObserver(() => s.statuses.push(status.textContent)).observe(status, {
      childList: true,
      characterData: true,
      subtree: true,
    });
    return s.processors;
  },
  series: () => ({
    ...window.vindekaBenchSeries,
    // Once "Kör" was clicked, a dialog still open with "Kör" usable again is a series that
    // was refused or failed.
    failed:
      window.vindekaBenchSeries.begun !== null &&
      !document.querySelector("#KorSerie").hidden &&
      !document.querySelector("#Kor").disabled,
    status: document.querySelector("#SerieStatus").textContent,
  }),
};

// The time shown, in seconds, with either decimal separator and any space between digit
// groups; NaN for anything else.
function Shown(text) {
  const plainText = String(text ?? "").replace(/[\s\u00a0\u202f]/g, "");
  return /^-?\d+([.,]\d+)?$/.test(plainText) ? Number(plainText.replace(",", ".")) : NaN;
}

// The time shown advances 2 s per tick at the start-up time scale (10 s per model unit, 0.2
// model units per tick).
const kShownPerTick = 2;

const Pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Reads until `read` gives something other than undefined and returns it, every 50 ms; after
// `limitMs` fails with `what` and the last value seen. An error from `read` ends it at once.
async function Poll(read, what, limitMs = kLimit) {
  const end = Date.now() + limitMs;
  let last;
  for (;;) {
    const value = await read((seen) => (last = seen));
    if (value !== undefined) return value;
    if (Date.now() >= end) break;
    await Pause(50);
  }
  throw new Error(`${what} (waited ${limitMs / 1000} s; last seen: ${JSON.stringify(last)})`);
}

const Sorted = (values) => [...values].sort((a, b) => a - b);
// The value at fraction `q` of the sorted values, as page-bench.mjs takes it.
const At = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

// Opens the program and waits for its main window.
async function OpenProgram(browser) {
  const page = await browser.Open(url, Watch);
  try {
    await Poll(
      async (see) => (see(await page.evaluate(InPage.visible, "#cmdRita")) ? true : undefined),
      "the page did not show its main window",
    );
    return page;
  } catch (error) {
    await page.close().catch(() => {});
    throw error;
  }
}

// The program started with "Starta" (and the diagram shown with F2 when `diagram`), its clock
// running, then a second to settle.
async function OpenRunning(browser, diagram) {
  const page = await OpenProgram(browser);
  try {
    await page.click("#cmdRita");
    if (diagram) await page.press("F2");
    await Poll(
      async (see) => {
        const shown = Shown(await page.evaluate(InPage.value, "#Tidruta"));
        const drawn = !diagram || (await page.evaluate(InPage.diagramShown));
        see({ shown, diagram: drawn });
        return shown > 0 && drawn ? true : undefined;
      },
      `the clock did not start${diagram ? " or the diagram (F2) did not show" : ""}`,
    );
    await Pause(kSettleMs);
    return page;
  } catch (error) {
    await page.close().catch(() => {});
    throw error;
  }
}

// A figure: its value and how it is printed, or why it failed or cannot be measured.
const Figure = (value, text, detail = "") => ({ value, text, detail });
const Failed = (why) => ({ failed: why });
const Unmeasured = (why) => ({ unmeasured: why });

// Runs `measure` and gives its figure; an error (a check that failed, a page that did not
// answer) gives a failed figure with the reason.
async function Try(measure) {
  try {
    return await measure();
  } catch (error) {
    return Failed(FirstLine(error));
  }
}

// An error's message without the call log some drivers add below it.
const FirstLine = (error) =>
  (error instanceof Error ? error.message : String(error)).split("\n")[0];

// The time from navigation to the first drawn window, over kLoads loads, each a page of its own.
// Each is checked to be this load's: the page's address is the one loaded, and the window was
// drawn between the request to load it and the reading (on this machine's clock, with 50 ms for
// the rounding of the engines' clocks), after the response began where the engine says when.
// (Chromium often draws the window before the document counts as interactive, so that is no
// check; it is printed.)
async function FirstWindow(browser) {
  const times = [];
  const interactive = [];
  for (let i = 0; i < kLoads; ++i) {
    const asked = Date.now();
    const page = await browser.Open(url, Watch);
    try {
      const f = await Poll(
        async (see) => see(await page.evaluate(InPage.firstFrame)) ?? undefined,
        `load ${i + 1}: no performance entry "vindeka-first-frame"`,
      );
      const read = Date.now();
      const load = `load ${i + 1}`;
      assert.equal(f.href, url, `${load}: the page's address`);
      assert.ok(Number.isFinite(f.drawn) && f.drawn > 0, `${load}: the entry's time ${f.drawn} ms`);
      const at = f.origin + f.drawn;
      assert.ok(
        at >= asked - 50 && at <= read + 50,
        `${load}: drawn ${at - asked} ms after the request to load, read ${read - asked} ms after it`,
      );
      if (f.response !== null) {
        assert.ok(
          f.drawn > f.response,
          `${load}: drawn at ${f.drawn} ms, before the response began at ${f.response} ms`,
        );
      }
      times.push(f.drawn);
      if (f.interactive !== null) interactive.push(f.interactive);
    } finally {
      await page.close().catch(() => {});
    }
  }
  const Median = (values) => Sorted(values)[Math.floor(values.length / 2)];
  const median = Median(times);
  return Figure(
    median,
    `${median.toFixed(0)} ms`,
    `median of ${kLoads} loads; each: ${times.map((t) => t.toFixed(0)).join(", ")} ms; ` +
      (interactive.length === kLoads
        ? `the document interactive at ${Median(interactive).toFixed(0)} ms (median)`
        : "the engine gave no navigation entry for some loads"),
  );
}

// Ticks per second and the frames' intervals over `seconds` s of a running simulation, on one
// page; for Chromium then its trace over as long again, measured apart so that tracing does
// not slow the figures the engines share.
async function Running(browser, about) {
  const page = await OpenRunning(browser, false);
  try {
    about.clockStep = await page.evaluate(InPage.clockStep);
    await page.evaluate(InPage.measure, seconds * 1000);
    const m = await Poll(
      async (see) => {
        const seen = await page.evaluate(InPage.measured);
        see({ done: seen?.done, frames: seen?.intervals.length });
        return seen?.done ? seen : undefined;
      },
      "the measurement did not end",
      seconds * 1000 + kLimit,
    );
    const ticks = await Try(async () => {
      const from = Shown(m.shownFrom);
      const to = Shown(m.shownTo);
      assert.ok(!m.hidden, "the page was hidden during the measurement");
      assert.ok(
        Number.isFinite(from) && Number.isFinite(to),
        `unreadable clock: "${m.shownFrom}", "${m.shownTo}"`,
      );
      assert.ok(to > from, `the clock did not advance: ${m.shownFrom} s, then ${m.shownTo} s`);
      assert.ok(
        m.wall - m.lastChange <= kClockStillMs,
        `the clock stopped ${(m.lastChange / 1000).toFixed(1)} s into the measurement`,
      );
      const rate = (to - from) / kShownPerTick / (m.wall / 1000);
      return Figure(
        rate,
        `${rate.toFixed(0)}`,
        `the clock from ${m.shownFrom} s to ${m.shownTo} s in ${(m.wall / 1000).toFixed(2)} s of wall time`,
      );
    });
    const frames = await Try(async () => {
      assert.ok(!m.hidden, "the page was hidden during the measurement");
      assert.ok(m.intervals.length >= 20, `only ${m.intervals.length} frame intervals`);
      assert.ok(
        m.intervals.every((t) => Number.isFinite(t) && t >= 0),
        "an interval was not a time",
      );
      const sorted = Sorted(m.intervals);
      const median = At(sorted, 0.5);
      const p95 = At(sorted, 0.95);
      const rate = m.intervals.length / (m.wall / 1000);
      return {
        median: Figure(median, `${median.toFixed(1)} ms`),
        p95: Figure(p95, `${p95.toFixed(1)} ms`),
        rate: Figure(rate, rate.toFixed(1)),
        detail: `${m.intervals.length} intervals, ${rate.toFixed(1)} frames/s, longest ${sorted.at(-1).toFixed(1)} ms; performance.now() steps by ${Number(about.clockStep.toPrecision(2))} ms`,
      };
    });
    const trace = browser.playwright ? await Try(() => Trace(browser.playwright)) : null;
    return { ticks, frames, trace };
  } finally {
    await page.close().catch(() => {});
  }
}

// The main thread's script and paint time per frame from Chromium's trace, as page-bench.mjs
// computes it: each animation frame's script and the paint work after it on the same thread,
// until the next frame.
async function Trace(browser) {
  const page = browser.contexts().flatMap((c) => c.pages())[0];
  assert.ok(page !== undefined, "no page to trace");
  await browser.startTracing(page, { categories: ["devtools.timeline"] });
  await Pause(seconds * 1000); // the length of the trace
  const trace = JSON.parse((await browser.stopTracing()).toString());
  const perFrame = WorkPerFrame(trace);
  assert.ok(perFrame.length >= 20, `only ${perFrame.length} animation frames in the trace`);
  return Figure(
    At(perFrame, 0.5),
    `${At(perFrame, 0.5).toFixed(2)} / ${At(perFrame, 0.95).toFixed(2)} ms`,
    `median / 95th percentile over ${perFrame.length} frames of a ${seconds} s trace`,
  );
}

// The share of one core the browser's processes (and its X server, where it has one of its
// own) take over `seconds` s with the page `open` gives showing, after a second to settle;
// `progress` reads how far the page has got (its frames, or the time the program shows),
// which must advance meanwhile.
async function Share(open, progress, unit) {
  const page = await open();
  try {
    await Pause(kSettleMs);
    const from = await page.evaluate(progress);
    const measuring = MeasureChildren();
    await Pause(seconds * 1000);
    const share = measuring.Stop();
    const to = await page.evaluate(progress);
    assert.ok(to > from, `the page did not go on: ${from}, then ${to} ${unit}`);
    const percent = (x) => `${(100 * x).toFixed(1)} %`;
    const total = share.browser + (share.xserver ?? 0);
    const text =
      share.xserver === null
        ? percent(total)
        : `${percent(share.browser)} + X ${percent(share.xserver)} = ${percent(total)}`;
    return Figure(
      total,
      text,
      `${share.browserProcesses} browser processes over ${share.wall.toFixed(1)} s; ` +
        `${((to - from) / share.wall).toFixed(1)} ${unit}/s`,
    );
  } finally {
    await page.close().catch(() => {});
  }
}

// A reference page, once it draws its frames.
async function OpenReference(browser, url) {
  const page = await browser.Open(url, Watch);
  try {
    await Poll(async (see) => {
      const frames = see(await page.evaluate(InPage.frames));
      return frames > 10 ? true : undefined;
    }, "the reference page drew no frames");
    return page;
  } catch (error) {
    await page.close().catch(() => {});
    throw error;
  }
}

// One series on `workers` workers beside the running main window, with the diagram shown, as a
// teacher would start it: its wall time from "Kör" to the end (s) and the main window's ticks
// per second meanwhile.
async function Series(browser, workers) {
  const total = kGases.length * runsPerGas;
  const page = await OpenRunning(browser, true);
  try {
    await page.click("#KorSerieKnapp");
    await Poll(
      async (see) => (see(await page.evaluate(InPage.visible, "#Kor")) ? true : undefined),
      'the dialog "Kör serie" did not open',
    );
    const ticked = await page.evaluate(InPage.ticked);
    for (let gas = 0; gas < 6; ++gas) {
      if (ticked[gas] !== kGases.includes(gas)) await page.click(`#Gas${gas}`);
    }
    await page.fill("#Antal", String(runsPerGas));
    await page.fill("#Fro", "1");
    const wanted = [0, 1, 2, 3, 4, 5].map((gas) => kGases.includes(gas));
    await Poll(async (see) => {
      const now = {
        ticked: await page.evaluate(InPage.ticked),
        runs: await page.evaluate(InPage.value, "#Antal"),
        seed: await page.evaluate(InPage.value, "#Fro"),
      };
      see(now);
      const right =
        JSON.stringify(now.ticked) === JSON.stringify(wanted) &&
        now.runs === String(runsPerGas) &&
        now.seed === "1";
      return right ? true : undefined;
    }, "the dialog's gases, runs and seed were not as set");
    const processors = await page.evaluate(InPage.arm, workers);
    assert.equal(processors, workers, "the processors the browser reports after the override");
    await page.click("#Kor");
    const clicked = Date.now();
    const s = await Poll(
      async (see) => {
        const seen = await page.evaluate(InPage.series);
        see({ status: seen.status, begun: seen.begun !== null });
        if (seen.failed)
          throw new Error(`the series was refused or failed; status line "${seen.status}"`);
        if (seen.begun === null && Date.now() - clicked > kLimit) {
          throw new Error('the click on "Kör" did not reach the page');
        }
        return seen.ended !== null ? seen : undefined;
      },
      "the series did not end",
      kSeriesLimit,
    );
    const running = `Kör ${total} körningar på ${workers} trådar …`;
    assert.ok(
      s.statuses.includes(running),
      `the page did not say "${running}"; it said ${JSON.stringify(s.statuses)}`,
    );
    const heading = `${total} körningar, frö 1, d = 10 mm, L = 200 mm.`;
    await Poll(async (see) => {
      const now = {
        heading: await page.evaluate(InPage.text, "#SerieRubrik"),
        rows: await page.evaluate(InPage.count, "#SerieTabell tr"),
        table: await page.evaluate(InPage.text, "#SerieTabell"),
      };
      see(now);
      const whole =
        now.heading === heading &&
        now.rows === 1 + kGases.length &&
        now.table.includes("Koldioxid") &&
        now.table.includes("Helium");
      return whole ? true : undefined;
    }, `no table of the series under "${heading}"`);
    const watched = await Poll(async (see) => {
      const w = see(await page.evaluate(InPage.watched));
      return w?.live === 0 ? w : undefined;
    }, "a worker was left running");
    assert.equal(watched.most, workers, "the most workers running at once");
    const time = (s.ended - s.begun) / 1000;
    const from = Shown(s.shownFrom);
    const to = Shown(s.shownTo);
    assert.ok(
      to > from,
      `the main window's clock did not advance: ${s.shownFrom} s, then ${s.shownTo} s`,
    );
    const rate = (to - from) / kShownPerTick / time;
    return Figure(
      time,
      `${time.toFixed(2)} s`,
      `${total} runs, ${(total / time).toFixed(2)} runs/s, ${watched.most} worker(s) seen; main window meanwhile ${rate.toFixed(0)} ticks/s`,
    );
  } finally {
    await page.close().catch(() => {});
  }
}

const kRows = [
  ["ticks", "ticks per second of wall time"],
  ["frameMedian", "frame interval, median"],
  ["frameP95", "frame interval, 95th percentile"],
  ["first", "navigation to first drawn window"],
  ["series1", "series on 1 worker"],
  ["series2", "series on 2 workers"],
  ["speedUp", "speed-up of 2 workers over 1"],
  ["trace", "script+paint per frame (trace)"],
  ["frameRate", "frames per second, program running"],
  ["cpuEmpty", "core share, empty page asking frames"],
  ["cpuPicture", "core share, whole picture each frame"],
  ["cpuRunning", "core share, program running"],
  ["cpuUnput", "core share, running, no picture put"],
];

// Measures one engine; every figure comes back, measured, failed or not measurable.
async function Bench(name) {
  const engine = kEngines[name];
  const say = (line) => console.log(`${name}: ${line}`);
  const figures = {};
  const begun = Date.now();
  say(`through ${engine.driver}; load average ${loadavg()[0].toFixed(2)}`);
  for (const note of engine.notes) say(note);
  let browser = null;
  try {
    browser = await engine.Start("sv-SE");
  } catch (error) {
    say(`the browser did not start: ${FirstLine(error)}`);
    for (const [key] of kRows) figures[key] = Failed("the browser did not start");
  }
  if (browser !== null) {
    try {
      const about = {};
      const page = await OpenProgram(browser);
      try {
        Object.assign(about, await page.evaluate(InPage.about));
      } finally {
        await page.close().catch(() => {});
      }
      say(`${about.agent}; the page is ${about.visibility}`);
      figures.first = await Try(() => FirstWindow(browser));
      const running = await Try(() => Running(browser, about));
      if (running.failed) {
        for (const key of ["ticks", "frameMedian", "frameP95", "frameRate", "trace"]) {
          figures[key] = running;
        }
      } else {
        figures.ticks = running.ticks;
        figures.frameMedian = running.frames.failed ? running.frames : running.frames.median;
        figures.frameP95 = running.frames.failed ? running.frames : running.frames.p95;
        figures.frameRate = running.frames.failed ? running.frames : running.frames.rate;
        if (!running.frames.failed) figures.frameMedian.detail = running.frames.detail;
        figures.trace = running.trace ?? Unmeasured("only Chromium's trace gives it");
      }
      figures.cpuEmpty = await Try(() =>
        Share(() => OpenReference(browser, kEmptyPage), InPage.frames, "frames"),
      );
      figures.cpuPicture = await Try(() =>
        Share(() => OpenReference(browser, kPicturePage), InPage.frames, "frames"),
      );
      figures.cpuRunning = await Try(() =>
        Share(() => OpenRunning(browser, false), InPage.ticks, "ticks"),
      );
      figures.cpuUnput = await Try(() =>
        Share(
          async () => {
            const page = await OpenRunning(browser, false);
            await page.evaluate(InPage.unput);
            return page;
          },
          InPage.ticks,
          "ticks",
        ),
      );
      if (withSeries) {
        figures.series1 = await Try(() => Series(browser, 1));
        figures.series2 = await Try(() => Series(browser, 2));
        const one = figures.series1;
        const two = figures.series2;
        figures.speedUp =
          one.failed || two.failed
            ? Failed(`no time for the series on ${one.failed ? 1 : 2} worker(s)`)
            : Figure(one.value / two.value, (one.value / two.value).toFixed(2));
      } else {
        for (const key of ["series1", "series2", "speedUp"]) {
          figures[key] = Unmeasured("left out (--no-series)");
        }
      }
    } catch (error) {
      for (const [key] of kRows) figures[key] ??= Failed(FirstLine(error));
    } finally {
      await browser.Close().catch((e) => say(`closing the browser: ${e}`));
    }
  }
  for (const [key, label] of kRows) {
    const f = figures[key];
    const head = `${label}:`.padEnd(38);
    if (f.failed) say(`${head}FAILED: ${f.failed}`);
    else if (f.unmeasured) say(`${head}not measured: ${f.unmeasured}`);
    else say(`${head}${f.text}${f.detail ? ` (${f.detail})` : ""}`);
  }
  say(`${((Date.now() - begun) / 1000).toFixed(0)} s; load average ${loadavg()[0].toFixed(2)}`);
  return figures;
}

console.log(`vindeka.html: ${file}, ${(statSync(file).size / 1024).toFixed(0)} KB`);
console.log(
  `${seconds} s of a running simulation; series of ${kGases.length * runsPerGas} runs ` +
    `(Koldioxid and Helium, ${runsPerGas} each, seed 1); first window: median of ${kLoads} loads`,
);
const begun = Date.now();
const all = {};
for (const name of chosen) all[name] = await Bench(name);

// The table: a row for each figure, a column for each engine.
const Cell = (f) => (f.failed ? "failed" : f.unmeasured ? "n/a" : f.text);
const kLabelWidth = 38;
const widths = chosen.map(
  (name) => Math.max(name.length, ...kRows.map(([key]) => Cell(all[name][key]).length)) + 2,
);
console.log("");
console.log("".padEnd(kLabelWidth) + chosen.map((name, i) => name.padStart(widths[i])).join(""));
for (const [key, label] of kRows) {
  const cells = chosen.map((name, i) => Cell(all[name][key]).padStart(widths[i]));
  console.log(label.padEnd(kLabelWidth) + cells.join(""));
}
console.log(`(${((Date.now() - begun) / 1000).toFixed(0)} s in all)`);

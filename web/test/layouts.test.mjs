// The page on every screen a class has: at each size, on a phone or tablet by touch, every
// window is opened in turn by taps alone from the main window, and each is measured as it
// shows: its smallest text (the computed font size times the stage's scale, CSS px), its
// smallest control a pupil taps (button, tick box with its caption, chooser, text box, tab:
// the height of its box on the screen) and whether all of it lies on the screen. The table is
// printed; the goals are 11 CSS px of text, 32 CSS px to tap, all on the screen, every window
// reached. VINDEKA_SHOTS=folder also saves a screenshot of each window at each size.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { page_url, UseBrowser, WaitFor } from "./support.mjs";

const held = UseBrowser();
const kShots = process.env.VINDEKA_SHOTS ?? "";

// The screens: CSS px, screen pixels to the CSS pixel, and whether they are touched.
const kSizes = [
  { name: "phone upright", width: 390, height: 844, ratio: 3, touch: true },
  { name: "phone on its side", width: 844, height: 390, ratio: 3, touch: true },
  { name: "tablet upright", width: 768, height: 1024, ratio: 2, touch: true },
  { name: "tablet on its side", width: 1024, height: 768, ratio: 2, touch: true },
  { name: "projector", width: 1280, height: 720, ratio: 1, touch: false },
  { name: "laptop", width: 1366, height: 768, ratio: 1, touch: false },
];
const kLeastText = 11; // CSS px
const kLeastTap = 32; // CSS px

// The goals not reached yet, by size and window: printed in the table, not asserted. None:
// every window has a form for every shape where its table's own places would not do.
const kNotYet = new Set([]);

// A control of a window by its name: its id, or the window's name before it where another
// window has that id.
const Control = (window, name) => `#${window} [id="${name}"], #${window} [id="${window}-${name}"]`;

// The visits, each from where the last left off: the window to measure, the taps that open it
// and those that close it again (a field filled in counts as typed, not tapped).
const kVisits = [
  { window: "frmMain", open: [], close: [] },
  { window: "Kommandon", open: [], close: [] },
  { window: "Indata", open: [Control("frmMain", "Ind")], close: [Control("Indata", "OK")] },
  {
    window: "Meddelande",
    open: [Control("frmMain", "Ind"), { fill: Control("Indata", "Text1"), with: "x" }],
    then: [Control("Indata", "OK")],
    close: [
      Control("Meddelande", "OK"),
      { fill: Control("Indata", "Text1"), with: "1" },
      Control("Indata", "OK"),
    ],
  },
  { window: "Diagram", open: [Control("Kommandon", "StripDiagram")], close: [] },
  { window: "KorSerie", open: [Control("Diagram", "KorSerieKnapp")], close: "Avbryt" },
  { window: "Diagram", again: true, open: [], close: [Control("Diagram", "Stang")] },
  {
    window: "frmJamfor",
    open: [Control("Kommandon", "StripJamfor")],
    close: [Control("frmJamfor", "Stang")],
  },
  { window: "OmVindeka", open: [Control("Kommandon", "StripOm")], close: "OK" },
  { window: "KorSerie", again: true, open: [Control("Kommandon", "StripSerie")], close: "Avbryt" },
];

// A window as it shows: whether it shows whole, its smallest text, its smallest control to
// tap and what of it lies off the screen.
function Measure(name) {
  const window_ = document.getElementById(name);
  const stage = document.getElementById("stage");
  const scale = new DOMMatrix(getComputedStyle(stage).transform).a;
  const Seen = (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 1 && r.height > 1 && e.closest("[hidden], .behind") === null;
  };
  if (window_ === null || !Seen(window_)) return { shown: false };
  let text = Infinity;
  let tap = Infinity;
  let tapName = "";
  let textName = "";
  const off = [];
  for (const e of window_.querySelectorAll("*")) {
    if (!Seen(e)) continue;
    const worded =
      [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== "") ||
      e instanceof HTMLInputElement ||
      e instanceof HTMLSelectElement;
    const size = parseFloat(getComputedStyle(e).fontSize) * scale;
    if (worded && size < text) [text, textName] = [size, e.id || e.textContent.slice(0, 20)];
    const tapped =
      (e instanceof HTMLButtonElement ||
        e instanceof HTMLSelectElement ||
        (e instanceof HTMLInputElement && e.type !== "checkbox") ||
        (e instanceof HTMLLabelElement && e.querySelector("input") !== null)) &&
      !e.disabled;
    const r = e.getBoundingClientRect();
    if (tapped && r.height < tap) [tap, tapName] = [r.height, e.id || e.textContent.slice(0, 20)];
    const slack = 0.5;
    if (
      r.left < -slack ||
      r.top < -slack ||
      r.right > innerWidth + slack ||
      r.bottom > innerHeight + slack
    ) {
      off.push(e.id || e.tagName);
    }
  }
  return { shown: true, text, textName, tap, tapName, off: off.slice(0, 4) };
}

async function Tap(page, step, touch) {
  if (typeof step === "object") {
    await page.fill(step.fill, step.with);
    return;
  }
  await WaitFor(async () => assert.ok(await page.locator(step).first().isVisible()), step);
  if (touch) await page.locator(step).first().tap();
  else await page.locator(step).first().click();
}

// A dialog's button by the name it has in that dialog.
const Closing = (visit) =>
  typeof visit.close === "string" ? [Control(visit.window, visit.close)] : visit.close;

// A page of the program at `size` in `lang`, touched where the screen is; the errors it
// throws are kept in `complaints`.
async function OpenAt(size, lang, complaints) {
  const context = await held.browser.newContext({
    locale: lang === "sv" ? "sv-SE" : "ar",
    viewport: { width: size.width, height: size.height },
    deviceScaleFactor: size.ratio,
    isMobile: size.touch && size.width < 1366,
    hasTouch: size.touch,
  });
  const page = await context.newPage();
  page.on("pageerror", (e) => complaints.push(e.stack));
  await page.goto(`${page_url}?seed=7&lang=${lang}`);
  await page.waitForSelector("#cmdRita");
  return { context, page };
}

// One visit: its window opened by taps, measured (and its screenshot saved), closed again.
async function Visit(page, visit, size, lang) {
  for (const step of [...visit.open, ...(visit.then ?? [])]) await Tap(page, step, size.touch);
  const seen = await WaitFor(async () => {
    const m = await page.evaluate(Measure, visit.window);
    assert.ok(m.shown, `${visit.window} not shown`);
    return m;
  }, `${visit.window} reached by taps at ${size.width} x ${size.height} (${lang})`);
  if (kShots !== "" && !visit.again) {
    await page.screenshot({
      path: `${kShots}/${size.width}x${size.height}-${lang}-${visit.window}.png`,
    });
  }
  for (const step of Closing(visit)) await Tap(page, step, size.touch);
  return seen;
}

// A row of the table: where, the smallest text and the lowest control to tap, with what they
// are, and what lies off the screen.
const Row = (where, seen) =>
  `${where.padEnd(32)} text ${seen.text.toFixed(1).padStart(5)} (${seen.textName})`.padEnd(70) +
  ` tap ${seen.tap.toFixed(1).padStart(5)} (${seen.tapName}) off [${seen.off}]`;

test("every window on every screen size: readable, tappable, on the screen, by taps alone", async () => {
  const rows = [];
  const missed = [];
  if (kShots !== "") mkdirSync(kShots, { recursive: true });
  for (const size of kSizes) {
    for (const lang of ["sv", "ar"]) {
      const complaints = [];
      const { context, page } = await OpenAt(size, lang, complaints);
      let reached = 0;
      for (const visit of kVisits) {
        const where = `${size.width} x ${size.height} ${lang} ${visit.window}`;
        let seen;
        try {
          seen = await Visit(page, visit, size, lang);
        } catch (error) {
          rows.push(`${where.padEnd(32)} not reached: ${String(error.message).split("\n")[0]}`);
          missed.push(`${where}: not reached by taps`);
          break; // the windows after it start from where this one left off
        }
        reached += 1;
        rows.push(Row(where, seen));
        const goals = [
          [seen.text >= kLeastText - 0.05, "text"],
          [seen.tap >= kLeastTap - 0.05 || seen.tap === Infinity, "tap"],
          [seen.off.length === 0, "on screen"],
        ];
        for (const [met, goal] of goals) {
          const key = `${size.width}x${size.height} ${visit.window} ${goal}`;
          if (!met && !kNotYet.has(key)) missed.push(`${where}: ${goal}`);
        }
      }
      rows.push(
        `${size.width} x ${size.height} ${lang}: ${reached} of ${kVisits.length} reached by taps`,
      );
      if (complaints.length > 0)
        missed.push(`${size.width} x ${size.height} ${lang}: ${complaints[0]}`);
      await context.close();
    }
  }
  console.log(rows.join("\n"));
  assert.deepEqual(missed, [], "goals missed");
});

// On a 4K screen at a device scale of 2 (3840 x 2160 screen pixels, 1920 x 1080 CSS px) every
// pixel of the flask's picture is a whole number of screen pixels, the same across and down,
// and the picture starts on a whole screen pixel: its lines stay even.
test("the flask on a 4K screen: whole screen pixels to each picture pixel", async () => {
  const context = await held.browser.newContext({
    viewport: { width: 1920, height: 1080 },
    deviceScaleFactor: 2,
  });
  const page = await context.newPage();
  await page.goto(`${page_url}?seed=7&lang=sv`);
  await page.waitForSelector("#cmdRita");
  await Tap(page, Control("Kommandon", "StripDiagram"), false);
  await WaitFor(async () => {
    const seen = await page.evaluate(() => {
      const canvas = document.querySelector("#Bild canvas");
      const r = canvas.getBoundingClientRect();
      return {
        across: (r.width * devicePixelRatio) / canvas.width,
        down: (r.height * devicePixelRatio) / canvas.height,
        left: r.left * devicePixelRatio,
        top: r.top * devicePixelRatio,
        diagram: !document.getElementById("Diagram").hidden,
      };
    });
    assert.ok(seen.diagram, "the diagram beside the main window");
    const whole = (x) => Math.abs(x - Math.round(x)) < 0.01;
    assert.ok(whole(seen.across) && seen.across >= 2, JSON.stringify(seen));
    assert.equal(seen.across.toFixed(3), seen.down.toFixed(3), JSON.stringify(seen));
    assert.ok(whole(seen.left) && whole(seen.top), JSON.stringify(seen));
    return seen;
  }, "the flask at whole screen pixels");
  await context.close();
});

// On a phone, where only the window in front shows, the strip's button of a window already
// open behind another brings it to the front instead of closing it unseen.
test("on a phone the strip brings a window open behind another to the front", async () => {
  const complaints = [];
  const { context, page } = await OpenAt(kSizes[0], "sv", complaints);
  const Shown = (name) =>
    page.evaluate((n) => {
      const r = document.getElementById(n).getBoundingClientRect();
      return r.width > 1 && document.getElementById(n).closest("[hidden], .behind") === null;
    }, name);
  await Tap(page, Control("Kommandon", "StripDiagram"), true);
  await WaitFor(async () => assert.ok(await Shown("Diagram")), "the diagram in front");
  await Tap(page, Control("Kommandon", "StripJamfor"), true);
  await WaitFor(async () => assert.ok(await Shown("frmJamfor")), "Jämför gaser in front");
  await Tap(page, Control("Kommandon", "StripDiagram"), true);
  await WaitFor(async () => {
    assert.ok(await Shown("Diagram"), "the diagram in front again");
    assert.ok(!(await Shown("frmJamfor")), "Jämför gaser behind it");
  }, "the diagram brought to the front");
  assert.deepEqual(complaints, []);
  await context.close();
});

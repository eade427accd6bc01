// A seeded monkey at the page: thousands of random actions, drawn from a seed, across every
// window (the main window's buttons, Indata with hostile texts in its fields, the message box,
// the diagram, the series dialog, Om Vindeka, the keys, the browser window's size, and now and
// then Avsluta programmet and Starta igen), each followed by the checks that always hold: the
// outputs read as numbers, NB a fraction, NT the fraction times the confirmed gas's weight
// change, no console complaint, no worker left after Avsluta. The page's clock is Playwright's
// fake one and moves only by the monkey's own "tick", and the series run on the page itself
// (workers are refused); what the browser still does in its own time (a copy of the core
// made for a series, the focus leaving a control that was hidden) is waited for after each
// action. So nothing depends on real time: a seed replays exactly, down to the picture's
// pixels. A failure prints its seed and the actions that led to it.
//   VINDEKA_PAGE_MONKEY_SEED=N      replays seed N instead of seeds 1 to 3
//   VINDEKA_PAGE_MONKEY_ACTIONS=N   the number of actions of each seed (2000)
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { UseBrowser, WaitFor, page_url } from "./support.mjs";

const held = UseBrowser();

// A whole number from the environment, or the given default.
function Setting(name, fallback) {
  const text = process.env[name];
  if (text === undefined || text === "") return fallback;
  assert.match(text, /^\d+$/, `${name} must be a whole number, not "${text}"`);
  return Number(text);
}
const kActions = Setting("VINDEKA_PAGE_MONKEY_ACTIONS", 2000);
const kChosenSeed = Setting("VINDEKA_PAGE_MONKEY_SEED", null);
const kSeeds = kChosenSeed === null ? [1, 2, 3] : [kChosenSeed];

// The weight change of the start-up gas, carbon dioxide in 0.5 l, written as a census writes
// it, and NT's text before the first census.
const kStartFactor = 0.3049605;
const kStartFactorText = "0.3049605";
const kStartWeightText = "0.305";

// The fake clock's time when the page loads, ms: a day after the clock's start.
const kEpoch = 24 * 3600 * 1000;

// A small seeded source of numbers in [0, 1) (mulberry32).
function Mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

class Dice {
  constructor(seed) {
    this.next = Mulberry32(seed);
  }
  Int(low, high) {
    return low + Math.floor(this.next() * (high - low + 1));
  }
  Pick(list) {
    return list[Math.floor(this.next() * list.length)];
  }
  Chance(p) {
    return this.next() < p;
  }
}

// Texts for Indata's number fields: the hostile ones, then ordinary numbers written with
// either separator.
const k400Digits = "9".repeat(400);
const kHostile = ["", "abc", "1e400", "-0", k400Digits, "0x10", "0,5", "0.5"];
function FieldText(dice, separator) {
  if (dice.Chance(0.45)) return dice.Pick(kHostile);
  const whole = dice.Pick([0, 1, 2, 5, 8, 10, 12, 20, 50, 100, 150, 200, 300, dice.Int(0, 999)]);
  if (dice.Chance(0.5)) return String(whole);
  return `${whole}${dice.Chance(0.8) ? separator : dice.Pick([".", ","])}${dice.Int(0, 99)}`;
}

// The runs of each gas in a series: one or two, one more often (a run takes a second or so).
const SeriesRuns = (dice) => String(dice.Chance(0.8) ? 1 : 2);

// Workers cannot start: a series runs on the page itself, in slices the fake clock drives.
const kNoWorkers = `window.Worker = class { constructor() { throw new DOMException("refused", "SecurityError"); } };`;
// Names each document the page loads (Starta igen loads it anew), and notes that it is
// about to go, before the next one comes.
const kDocument = `
  window.__monkeyDocument = Math.random();
  addEventListener("beforeunload", () => { window.__monkeyLeaving = true; });`;
// Counts the copies of the core still being made: a series run on the page makes one, and
// the browser finishes it when it will, so the monkey waits for it before the next action.
const kLoading = `{
  const instantiate = WebAssembly.instantiate;
  window.__monkeyLoading = 0;
  WebAssembly.instantiate = function (...args) {
    ++window.__monkeyLoading;
    const made = instantiate.apply(this, args);
    const done = () => --window.__monkeyLoading;
    made.then(done, done);
    return made;
  };
}`;
// Playwright's clock brings a new document up to the clock's time (its log of pauses and
// runs) when the document first asks for the time; until then the clock goes on in real
// time, and a document that asked late would start a few real milliseconds on. Asking at
// once, in a task of the document's own (a message, which the clock does not hold back),
// keeps real time out.
const kAskTheTime = `{
  const channel = new MessageChannel();
  channel.port1.onmessage = () => performance.now();
  channel.port2.postMessage(0);
}`;

// What the monkey may click, by selector, where it is shown, enabled and not held still by a
// box in front.
const kClickable = [
  "#cmdRita",
  "#cmdPaus",
  "#Command1",
  "#Command3",
  "#Ind",
  "#Command2",
  "#Combo1",
  "#Text1",
  "#Text2",
  "#Text3",
  "#OK",
  "#Meddelande button",
  "#FlikKorningar",
  "#FlikSerie",
  "#Rensa",
  "#KorSerieKnapp",
  "#Gas0",
  "#Gas1",
  "#Gas2",
  "#Gas3",
  "#Gas4",
  "#Gas5",
  "#Antal",
  "#Fro",
  "#Kor",
  "#Avbryt",
  "#Sprak-sv",
  "#Sprak-en",
  "#OmVindeka-OK",
  "#StartaIgen",
  "#Tidruta",
  "#NB",
  "#NT",
];
// The outputs: ordinary text boxes that a pupil may type into. What is typed there changes no
// result, and stays until the program next writes the box.
const kOutputs = ["Tidruta", "NB", "NT"];
const kWindows = [
  "frmMain",
  "Indata",
  "Diagram",
  "KorSerie",
  "Meddelande",
  "OmVindeka",
  "Avslutat",
  "Fel",
];

// The page as the checks and the choice of the next action need it, read in the page by one
// call of a function that each document gets before its own scripts run.
function LookInPage(clickable, windows) {
  const Shown = (e) => e !== null && e.checkVisibility();
  const outputs = ["Tidruta", "NB", "NT"].map((id) => document.getElementById(id)?.value);
  // A focused control that is hidden, disabled or held still loses the focus a moment later,
  // when the browser gets round to it.
  const focused = document.activeElement;
  const losing =
    focused !== null &&
    focused !== document.body &&
    (focused.disabled === true || !focused.checkVisibility() || focused.closest("[inert]"));
  return {
    focus: focused?.id ?? "",
    losing: Boolean(losing),
    document: window.__monkeyDocument,
    leaving: window.__monkeyLeaving === true,
    loading: window.__monkeyLoading,
    seriesRunning: document.getElementById("Kor")?.disabled === true,
    windows: windows.filter((id) => Shown(document.getElementById(id))),
    usable: clickable.filter((s) => {
      const e = document.querySelector(s);
      return Shown(e) && !e.disabled && e.closest("[inert]") === null;
    }),
    // The middle of each control that lies within the browser window.
    at: Object.fromEntries(
      clickable.flatMap((s) => {
        const r = document.querySelector(s)?.getBoundingClientRect();
        if (r === undefined || r.width === 0) return [];
        const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
        return x >= 0 && y >= 0 && x < innerWidth && y < innerHeight ? [[s, [x, y]]] : [];
      }),
    ),
    outputs: outputs.includes(undefined) ? null : outputs,
  };
}
const kLook = `window.__monkeyLook = () =>
  (${LookInPage})(${JSON.stringify(kClickable)}, ${JSON.stringify(kWindows)});`;
// (A call by name takes a fraction of the time of a function sent along with each call.)
const Look = (page) => page.evaluate("window.__monkeyLook()");

// A hash of where the page stands: the clock, the outputs, the windows shown, every field and
// tick, the focus, the series' heading, the runs' table and the picture's pixels, read
// through a copy so that the page's own canvas is never read back.
async function StateHash(page) {
  const state = await page.evaluate(
    ([windows]) => {
      const $ = (id) => document.getElementById(id);
      const value = (id) => {
        const e = $(id);
        return e === null ? null : e.type === "checkbox" ? e.checked : e.value;
      };
      let pixels = null;
      const canvas = document.querySelector("#Bild canvas");
      if (canvas !== null) {
        const copy = document.createElement("canvas");
        copy.width = canvas.width;
        copy.height = canvas.height;
        const context = copy.getContext("2d", { willReadFrequently: true });
        context.drawImage(canvas, 0, 0);
        const data = context.getImageData(0, 0, copy.width, copy.height).data;
        let hash = 0;
        for (let i = 0; i < data.length; ++i) hash = (Math.imul(hash, 31) + data[i]) | 0;
        pixels = hash;
      }
      return {
        now: Date.now(),
        windows: windows.filter((id) => $(id)?.checkVisibility() ?? false),
        fields: [
          "Tidruta",
          "NB",
          "NT",
          "Combo1",
          "Text1",
          "Text2",
          "Text3",
          "Gas0",
          "Gas1",
          "Gas2",
          "Gas3",
          "Gas4",
          "Gas5",
          "Antal",
          "Fro",
        ].map(value),
        focus: document.activeElement?.id ?? "",
        language: document.documentElement.lang,
        series: $("SerieRubrik")?.textContent ?? null,
        runs: $("Tabell")?.textContent ?? null,
        pixels,
      };
    },
    [kWindows],
  );
  return {
    state,
    hash: createHash("sha256").update(JSON.stringify(state)).digest("hex").slice(0, 16),
  };
}

// A number as the page writes it, with its separator; NaN for anything else.
function Read(text, separator) {
  const pattern = new RegExp(`^-?\\d+(\\${separator}\\d+)?(E[+-]\\d{2,})?$`);
  return pattern.test(text) ? Number(text.replace(separator, ".")) : NaN;
}
// How far a written number may lie from the value it stands for: half its last digit, and
// the value's rounding to single precision before it was written.
function Slack(text, value) {
  const [, decimals = "", exponent = "0"] = /^-?\d+(?:[.,](\d+))?(?:E([+-]\d+))?$/.exec(text);
  return 0.5 * 10 ** (Number(exponent) - decimals.length) + Math.abs(value) * 2 ** -24;
}

// Runs `count` actions of seed `seed` on a page of its own and returns the final state's
// hash and what happened; a failure names the seed and lists the actions so far.
async function Monkey(seed, count) {
  const dice = new Dice(seed);
  // Swedish (decimal comma) for odd seeds, English (decimal point) for even ones.
  const locale = seed % 2 === 1 ? "sv-SE" : "en-US";
  const separator = locale === "sv-SE" ? "," : ".";
  const context = await held.browser.newContext({ locale, viewport: { width: 1024, height: 700 } });
  const page = await context.newPage();
  const complaints = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") complaints.push(m.text());
  });
  page.on("pageerror", (e) => complaints.push(e.message));
  const done = [];
  // What the actions came to, for the figures printed.
  const seen = {
    ticks: 0,
    weighed: 0, // actions after which NT was checked against NB times the weight change
    confirmations: 0,
    refusals: 0,
    series: 0,
    exits: 0,
    restarts: 0,
    typed: 0, // actions that typed into an output
  };
  // The outputs that hold a text the monkey typed, with that text, until the program writes
  // them again.
  const typed = new Map();
  // The weight change of the last confirmation (or the start-up gas's), and whether a census
  // has come since: until one does, NT shows `shown`, the weight change itself (or 0.305).
  let factor = kStartFactor;
  let factorText = kStartFactorText;
  let shown = kStartWeightText;
  let fresh = true;
  const Started = () => {
    factor = kStartFactor;
    factorText = kStartFactorText;
    shown = kStartWeightText;
    fresh = true;
    typed.clear();
  };
  const started = Date.now();
  // The page loaded (again): its clock stands still from now on, whatever real time does.
  const Loaded = async () => {
    await page.waitForSelector("#cmdRita");
    await page.clock.pauseAt(await page.evaluate(() => Date.now()));
  };
  try {
    for (const script of [kAskTheTime, kNoWorkers, kDocument, kLoading, kLook]) {
      await page.addInitScript(script);
    }
    // The fake clock, standing still (install() would leave it running in real time). Its
    // time is set well ahead of the blank page's, which runs in real time until then.
    await page.clock.pauseAt(kEpoch);
    await page.goto(`${page_url}?seed=${seed}`);
    await Loaded();
    let look = await Look(page);
    for (let step = 0; step < count; ++step) {
      const before = look;
      const action = Choose(dice, before, separator);
      done.push(action.what);
      await action.Do(page);
      // Starta igen (by a click or a key) or a reload loads the page anew.
      look = await Look(page).catch(() => null);
      const restarted =
        action.reloads === true ||
        look === null ||
        look.leaving ||
        look.document !== before.document;
      if (restarted) {
        await Loaded();
        Started();
        ++seen.restarts;
      }
      if (restarted || look.loading > 0 || look.losing) {
        look = await WaitFor(async () => {
          const now = await Look(page);
          assert.equal(now.loading, 0, "a copy of the core is still being made");
          assert.equal(now.losing, false, "the focus is on a control that cannot have it");
          return now;
        }, "the page did not settle after the action");
      }
      if (action.tick) ++seen.ticks;
      // A series dialog opened afresh (by a click or a key) holds a new seed of the browser's
      // and 20 runs of each gas: the monkey writes a seed of its own and one or two runs.
      if (
        look.windows.includes("KorSerie") &&
        !before.windows.includes("KorSerie") &&
        look.usable.includes("#Antal")
      ) {
        const runs = SeriesRuns(dice);
        const seriesSeed = String(dice.Int(0, 4294967295));
        done[done.length - 1] += `, then fill #Antal "${runs}" and #Fro "${seriesSeed}"`;
        await page.fill("#Antal", runs);
        await page.fill("#Fro", seriesSeed);
        look = await Look(page);
      }

      // What the monkey typed into an output stays there until the program writes the box.
      const into = action.into?.(before.focus);
      if (look.outputs !== null) {
        for (const [i, id] of kOutputs.entries()) {
          if (id === into) {
            typed.set(id, look.outputs[i]);
            ++seen.typed;
          } else if (typed.has(id) && typed.get(id) !== look.outputs[i]) {
            typed.delete(id);
          }
        }
      }

      // No console complaint, ever.
      assert.deepEqual(complaints, [], "the console complained");
      if (look.windows.includes("Avslutat")) {
        if (!before.windows.includes("Avslutat")) ++seen.exits;
        assert.equal(look.outputs, null, "outputs left after Avsluta");
        await WaitFor(
          async () => assert.equal(page.workers().length, 0),
          "a worker was left after Avsluta",
        );
        continue;
      }
      assert.ok(look.windows.includes("frmMain") || look.windows.includes("Indata"), "no window");
      assert.notEqual(look.outputs, null, "no outputs");
      const [time, fraction, weight] = look.outputs;
      // A confirmed Indata: NT shows the new gas's weight change until the next census.
      const confirmed =
        !restarted &&
        before.windows.includes("Indata") &&
        !look.windows.includes("Indata") &&
        !action.escape;
      if (confirmed) {
        ++seen.confirmations;
        factor = Read(weight, separator);
        factorText = shown = weight;
        fresh = true;
        assert.ok(Number.isFinite(factor), `NT "${weight}" after a confirmation`);
        assert.equal(fraction, before.outputs[1], "NB changed at a confirmation");
      }
      if (look.windows.includes("Meddelande") && !before.windows.includes("Meddelande")) {
        ++seen.refusals;
      }
      if (look.seriesRunning && !before.seriesRunning) ++seen.series;
      if (!typed.has("Tidruta")) {
        assert.ok(Number.isFinite(Read(time, separator)), `Tidruta "${time}" is not a number`);
      }
      if (typed.has("NB")) continue;
      const nb = Read(fraction, separator);
      assert.ok(Number.isFinite(nb), `NB "${fraction}" is not a number`);
      assert.ok(nb >= 0 && nb <= 1, `NB ${fraction} outside [0, 1]`);
      if (typed.has("NT")) continue;
      if (fresh && weight === shown) continue; // no census since the confirmation
      const nt = Read(weight, separator);
      assert.ok(Number.isFinite(nt), `NT "${weight}" is not a number`);
      const slack =
        Math.abs(factor) * Slack(fraction, nb) +
        Math.abs(nb) * Slack(factorText, factor) +
        Slack(fraction, nb) * Slack(factorText, factor) +
        Slack(weight, nt);
      assert.ok(
        Math.abs(nt - nb * factor) <= Math.max(slack, 1e-6 * Math.abs(nt)),
        `NT ${weight} is not NB ${fraction} times the confirmed weight change ${factorText}`,
      );
      ++seen.weighed;
      fresh = false;
    }
    const { hash } = await StateHash(page);
    return { hash, seen, seconds: (Date.now() - started) / 1000 };
  } catch (error) {
    const list = done.map((what, i) => `  ${String(i + 1).padStart(5)} ${what}`).join("\n");
    const message = error instanceof Error ? error.message : String(error);
    assert.fail(
      `monkey seed ${seed}, action ${done.length} of ${count}: ${message}\n` +
        `replay: VINDEKA_PAGE_MONKEY_SEED=${seed} VINDEKA_PAGE_MONKEY_ACTIONS=${done.length} ` +
        `node --test test/monkey.test.mjs\nactions of seed ${seed}:\n${list}`,
    );
  } finally {
    await context.close();
  }
}

// A text for the list of actions, a long one shortened.
const Quoted = (text) =>
  JSON.stringify(text.length > 20 ? `${text.slice(0, 8)}…(${text.length} characters)` : text);

// A click in the middle of the element, where it is on screen now (scrolled into view first
// if it is not in the browser window); `at`, where the page was seen to have it.
async function Click(page, selector, at) {
  const [x, y] =
    at ??
    (await page.evaluate((s) => {
      const e = document.querySelector(s);
      e.scrollIntoView({ block: "nearest", inline: "nearest" });
      const r = e.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    }, selector));
  await page.mouse.click(x, y);
}

// The next action, drawn from the actions that the page offers now, each with its weight.
function Choose(dice, look, separator) {
  const can = (selector) => look.usable.includes(selector);
  const offered = [];
  const Offer = (weight, make) => offered.push([weight, make]);
  const ClickOn = (selector) => ({
    what: `click ${selector}`,
    Do: (page) => Click(page, selector, look.at[selector]),
  });

  // The clock: the only way time goes on.
  Offer(7, () => {
    const ms = 16 + Math.floor(dice.next() ** 3 * 485); // mostly short
    return { what: `tick ${ms}`, tick: true, Do: (page) => page.clock.runFor(ms) };
  });
  // Keys, to whatever has the focus.
  Offer(7, () => {
    const key = dice.Pick([
      "F1",
      "F2",
      "F2",
      "Escape",
      "Escape",
      "Tab",
      "Shift+Tab",
      "Enter",
      "Space",
    ]);
    return {
      what: `press ${key}`,
      escape: key === "Escape",
      // A space typed into an output box.
      into: (focus) => (key === "Space" && kOutputs.includes(focus) ? focus : undefined),
      Do: (page) => page.keyboard.press(key),
    };
  });
  // The browser window's size.
  Offer(1, () => {
    const size = { width: dice.Int(360, 1700), height: dice.Int(300, 1100) };
    return {
      what: `resize ${size.width} x ${size.height}`,
      Do: async (page) => {
        await page.setViewportSize(size);
        await WaitFor(async () => {
          const now = await page.evaluate(() => [innerWidth, innerHeight]);
          assert.deepEqual(now, [size.width, size.height]);
        }, `the window did not take the size ${size.width} x ${size.height}`);
        // The page fits itself to the new size now, not at a moment of the browser's choosing.
        await page.evaluate(() => dispatchEvent(new Event("resize")));
      },
    };
  });
  // Now and then the page loaded anew, as a reload would.
  Offer(0.05, () => ({
    what: "reload",
    reloads: true,
    Do: (page) => page.reload(),
  }));

  // The main window.
  const mainWeights = { "#cmdRita": 3, "#cmdPaus": 2, "#Command1": 2, "#Command3": 1.5, "#Ind": 3 };
  for (const [selector, weight] of Object.entries(mainWeights)) {
    if (can(selector)) Offer(weight, () => ClickOn(selector));
  }
  if (can("#Command2")) Offer(0.12, () => ClickOn("#Command2"));
  if (can("#StartaIgen")) Offer(6, () => ClickOn("#StartaIgen"));

  // Indata.
  if (can("#Combo1")) {
    Offer(3, () => {
      const gas = dice.Int(0, 5);
      return {
        what: `select #Combo1 ${gas}`,
        Do: (page) => page.selectOption("#Combo1", String(gas)),
      };
    });
  }
  const fields = ["#Text1", "#Text2", "#Text3"].filter(can);
  if (fields.length > 0) {
    Offer(5, () => {
      const field = dice.Pick(fields);
      const text = FieldText(dice, separator);
      return { what: `fill ${field} ${Quoted(text)}`, Do: (page) => page.fill(field, text) };
    });
  }
  if (can("#OK")) Offer(4, () => ClickOn("#OK"));

  // The outputs, typed over.
  const outputs = kOutputs.filter((id) => can(`#${id}`));
  if (outputs.length > 0) {
    Offer(1, () => {
      const id = dice.Pick(outputs);
      const text = dice.Pick(kHostile);
      return {
        what: `fill #${id} ${Quoted(text)}`,
        into: () => id,
        Do: (page) => page.fill(`#${id}`, text),
      };
    });
  }

  // The message box.
  if (can("#Meddelande button")) Offer(5, () => ClickOn("#Meddelande button"));

  // The diagram.
  for (const selector of ["#FlikKorningar", "#FlikSerie", "#Rensa"]) {
    if (can(selector)) Offer(1, () => ClickOn(selector));
  }
  if (can("#KorSerieKnapp")) Offer(3, () => ClickOn("#KorSerieKnapp"));

  // The series dialog.
  const gases = [0, 1, 2, 3, 4, 5].filter((g) => can(`#Gas${g}`));
  if (gases.length > 0) Offer(2, () => ClickOn(`#Gas${dice.Pick(gases)}`));
  if (can("#Antal")) {
    Offer(1.5, () => {
      const text = dice.Chance(0.85) ? SeriesRuns(dice) : dice.Pick(["0", "", "abc", "1,5"]);
      return { what: `fill #Antal ${Quoted(text)}`, Do: (page) => page.fill("#Antal", text) };
    });
  }
  if (can("#Fro")) {
    Offer(1, () => {
      const text = dice.Chance(0.9) ? String(dice.Int(0, 4294967295)) : "-1";
      return { what: `fill #Fro ${Quoted(text)}`, Do: (page) => page.fill("#Fro", text) };
    });
  }
  if (can("#Kor")) Offer(1, () => ClickOn("#Kor"));
  if (can("#Avbryt")) Offer(2, () => ClickOn("#Avbryt"));

  // Om Vindeka.
  for (const selector of ["#Sprak-sv", "#Sprak-en"]) {
    if (can(selector)) Offer(1, () => ClickOn(selector));
  }
  if (can("#OmVindeka-OK")) Offer(3, () => ClickOn("#OmVindeka-OK"));

  const total = offered.reduce((sum, [weight]) => sum + weight, 0);
  let roll = dice.next() * total;
  for (const [weight, make] of offered) {
    roll -= weight;
    if (roll < 0) return make();
  }
  return offered.at(-1)[1]();
}

// Two seeds at a time: a monkey mostly waits for the browser (the fake clock fires each timer
// in a task of its own), so two of them share the machine well.
describe("the seeded monkey", { concurrency: 2 }, () => {
  const runs = new Map(); // each seed's run, by seed, once started
  const Run = (seed) => {
    if (!runs.has(seed)) runs.set(seed, Monkey(seed, kActions));
    return runs.get(seed);
  };
  for (const seed of kSeeds) {
    test(`seed ${seed}: ${kActions} random actions keep the outputs right and the console quiet`, async () => {
      const { hash, seen, seconds } = await Run(seed);
      console.log(
        `monkey seed ${seed}: ${kActions} actions in ${seconds.toFixed(1)} s (${seen.ticks} ` +
          `ticks; NT checked against NB after ${seen.weighed} actions; ` +
          `${seen.confirmations} confirmations, ${seen.refusals} refusals, ${seen.typed} ` +
          `texts typed into outputs, ${seen.series} ` +
          `series started, ${seen.exits} exits, ${seen.restarts} loads anew), state ${hash}`,
      );
    });
  }

  // The same seed again ends where the first run ended, pixel for pixel.
  const again = kSeeds[0];
  test(`seed ${again} replayed ends in the same state`, async () => {
    const [first, replayed] = await Promise.all([Run(again), Monkey(again, kActions)]);
    assert.equal(replayed.hash, first.hash, `seed ${again} ended in another state on its replay`);
  });
});

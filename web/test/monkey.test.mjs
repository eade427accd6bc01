// A seeded monkey at the page: thousands of random actions, drawn from a seed, on whatever
// the page has built from the core's tables and shows now: every button, tick box, chooser
// and text box of every open window (found in the page by their ids, the controls' names), a
// generic list of keys (F1 to F12, Esc, Tab, Enter, Space), the clock's tick, the browser
// window's size and a reload. A new window or control is reached without a change here. Each
// action is followed by the checks that always hold: the outputs read as numbers, NB a
// fraction, NT the fraction times the confirmed gas's weight change, no console complaint, no
// failure box, no worker left after Avsluta. The monkey acts on elements inside the page
// (monkey/inPage.mjs), never at a place on the screen, and the page's clock goes on only when
// the monkey ticks, so nothing depends on real time or on scrolling: a seed replays exactly,
// down to the pixels, and the replay test compares the state after every action. A failure
// prints its seed and the actions that led to it; a run prints every window and control it
// reached and those it never did.
//   VINDEKA_PAGE_MONKEY_SEED=N[,M...]  these seeds instead of 1 to 3, each also replayed
//   VINDEKA_PAGE_MONKEY_ACTIONS=N      the number of actions of each seed (2000)
//   VINDEKA_PAGE_MONKEY_BROWSER=NAME   chromium (the default), firefox or webkit
import { after, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { WaitFor, kPagePath } from "./support.mjs";
import { kBrowsers } from "./monkey/browsers.mjs";
import { MonkeyInPage } from "./monkey/inPage.mjs";

// A whole number from the environment, or the given default.
function Setting(name, fallback) {
  const text = process.env[name];
  if (text === undefined || text === "") return fallback;
  assert.match(text, /^\d+$/, `${name} must be a whole number, not "${text}"`);
  return Number(text);
}
const kActions = Setting("VINDEKA_PAGE_MONKEY_ACTIONS", 2000);
const kChosenSeeds = process.env.VINDEKA_PAGE_MONKEY_SEED;
assert.match(kChosenSeeds ?? "1", /^\d+(,\d+)*$/, "VINDEKA_PAGE_MONKEY_SEED: seeds, by commas");
const kSeeds = kChosenSeeds ? kChosenSeeds.split(",").map(Number) : [1, 2, 3];
// Seeds chosen are each replayed; of the default ones, the first.
const kReplayed = kChosenSeeds ? kSeeds : [1];
const kBrowserName = process.env.VINDEKA_PAGE_MONKEY_BROWSER || "chromium";
assert.ok(kBrowserName in kBrowsers, `no browser "${kBrowserName}" for the monkey`);

// The weight change of the start-up gas, carbon dioxide in 0.5 l, written as a census writes
// it, and NT's text before the first census.
const kStartFactor = 0.3049605;
const kStartFactorText = "0.3049605";
const kStartWeightText = "0.305";
// How long the page may take to answer one call, ms: long enough for a loaded machine.
const kAnswerMs = 120000;
// The outputs: ordinary text boxes that a pupil may type into. What is typed there changes no
// result, and stays until the program next writes the box.
const kOutputs = ["Tidruta", "NB", "NT"];

// The page with the monkey's part put in before the page's own script, in a folder of its own.
const kFolder = mkdtempSync(join(tmpdir(), "vindeka-monkey-"));
after(() => rmSync(kFolder, { recursive: true, force: true }));
const kPage = (() => {
  const html = readFileSync(kPagePath, "utf8");
  const charset = '<meta charset="utf-8">';
  assert.ok(html.includes(charset), "the page does not name its character set");
  // The fake clock's time when a document begins, ms: a day after the clock's start.
  const settings = { epoch: 24 * 3600 * 1000, outputs: kOutputs };
  const script = `<script>(${MonkeyInPage})(${JSON.stringify(settings)});</script>`;
  const path = join(kFolder, "vindeka.html");
  writeFileSync(path, html.replace(charset, charset + script));
  return pathToFileURL(path).href;
})();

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

// Texts for any text box: entries the program takes at its edges (a length of 0 stops the
// clock, a negative one runs it backwards, 1e300 mm is the widest tube it takes), entries it
// refuses (a diameter of 0, a number too large to hold, words, nothing, hexadecimal), and
// ordinary numbers written with either separator. Whole numbers stay small, so that a series
// the monkey starts has a few runs.
const k400Digits = "9".repeat(400);
const kEdges = ["0", "-200", "1e300", "1E+300", "-0", "1", "abc", "1e400", "", k400Digits, "0x10"];
function EntryText(dice, separator) {
  if (dice.Chance(0.45)) return dice.Pick(kEdges);
  if (dice.Chance(0.3)) return String(dice.Int(1, 3));
  const whole = dice.Pick([0, 2, 5, 8, 10, 12, 20, 50, 100, 150, 200, 300, dice.Int(0, 999)]);
  return `${whole}${dice.Chance(0.8) ? separator : dice.Pick([".", ","])}${dice.Int(0, 99)}`;
}

// How often an action on a control is drawn, against 1 for any other: the button that ends
// the program would otherwise end most runs before they go far.
const Weight = (id) => (id === "Command2" ? 0.12 : 1);

// Keys for whatever has the focus: every function key, so that a key the program takes up
// later is pressed too, and the keys every window takes.
const kKeys = [
  ...Array.from({ length: 12 }, (_, i) => `F${i + 1}`),
  "Escape",
  "Tab",
  "Shift+Tab",
  "Enter",
  "Space",
];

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

// A text for the list of actions, a long one shortened.
const Quoted = (text) =>
  JSON.stringify(text.length > 20 ? `${text.slice(0, 8)}…(${text.length} characters)` : text);

// What the page does, in its own words, for the list of actions and the tally of what was
// reached: `where` names the window and control (or key) acted on.
const Action = (what, where, act, more = {}) => ({ what, where, act, ...more });

// An action on a control: a click, a text, a choice.
function OnControl(dice, control, separator) {
  const where = `${control.window} ${control.id}`;
  if (control.kind === "TextBox") {
    const text = EntryText(dice, separator);
    const into = kOutputs.includes(control.id) ? control.id : undefined;
    return Action(`fill #${control.id} ${Quoted(text)}`, where, { id: control.id, text }, { into });
  }
  if (control.kind === "Chooser") {
    const option = dice.Int(0, Math.max(0, control.options - 1));
    return Action(`choose #${control.id} ${option}`, where, { id: control.id, option });
  }
  return Action(`click #${control.id}`, where, { id: control.id });
}

// The next action, drawn from the actions that the page offers now, each with its weight.
function Choose(dice, look, separator, canResize) {
  const offered = [];
  const Offer = (weight, make) => offered.push([weight, make]);
  // The clock: the only way time goes on.
  Offer(7, () => {
    const ms = 16 + Math.floor(dice.next() ** 3 * 485); // mostly short
    return Action(`tick ${ms}`, "", { tick: ms }, { tick: true });
  });
  Offer(7, () => {
    const name = dice.Pick(kKeys);
    const key = name === "Space" ? " " : name.replace("Shift+", "");
    const front = look.usable.find((c) => c.id === look.focus)?.window ?? look.windows.at(-1);
    return Action(
      `press ${name}`,
      `${front} (${name})`,
      { key, shift: name.startsWith("Shift+") },
      {
        escape: name === "Escape",
        // A blank typed into an output box.
        into: name === "Space" && kOutputs.includes(look.focus) ? look.focus : undefined,
      },
    );
  });
  if (canResize) {
    Offer(1, () => {
      const size = { width: dice.Int(360, 1700), height: dice.Int(300, 1100) };
      return Action(`resize ${size.width} x ${size.height}`, "", null, { size });
    });
  }
  // Now and then the page loaded anew, as a reload would.
  Offer(0.05, () => Action("reload", "", { reload: true }, { reloads: true }));
  for (const control of look.usable) {
    Offer(Weight(control.id), () => OnControl(dice, control, separator));
  }
  const total = offered.reduce((sum, [weight]) => sum + weight, 0);
  let roll = dice.next() * total;
  for (const [weight, make] of offered) {
    roll -= weight;
    if (roll < 0) return make();
  }
  return offered.at(-1)[1]();
}

// The browsers started, one of each kind, closed after the file's tests.
const started = new Map();
const Browser = (name) => {
  if (!started.has(name)) started.set(name, kBrowsers[name]());
  return started.get(name);
};
after(async () => {
  for (const browser of started.values()) await (await browser).Close();
});

// Runs `count` actions of seed `seed` on a page of its own and returns the hash of the state
// after every action (`everyStep`) or after the last, what happened and what was reached; a
// failure names the seed and lists the actions so far.
async function Monkey(seed, count, everyStep) {
  const dice = new Dice(seed);
  // Swedish (decimal comma) for odd seeds, English (decimal point) for even ones.
  const locale = seed % 2 === 1 ? "sv-SE" : "en-US";
  const separator = locale === "sv-SE" ? "," : ".";
  const page = await (await Browser(kBrowserName)).Open(`${kPage}?seed=${seed}`, locale);
  // An expression evaluated in the page, its answer waited for up to kAnswerMs: a page whose
  // script never ends again (a loop) fails the run, naming the action, instead of holding it
  // up until ctest's time limit.
  const Evaluate = (expression) => {
    let timer;
    const late = new Promise((_, reject) => {
      timer = setTimeout(
        () => reject(new Error(`the page has not answered for ${kAnswerMs / 1000} s`)),
        kAnswerMs,
      );
    });
    return Promise.race([page.evaluate(expression), late]).finally(() => clearTimeout(timer));
  };
  const Look = () => Evaluate("window.__monkey.Look()");
  const Do = (act) => Evaluate(`window.__monkey.Act(${JSON.stringify(act)})`);
  const done = [];
  const hashes = [];
  const states = [];
  const reached = new Map(); // "window control" -> actions that reached it
  const known = new Map(); // window -> every control the page built in it
  // What the actions came to, for the figures printed.
  const seen = {
    ticks: 0,
    weighed: 0, // actions after which NT was checked against NB times the weight change
    confirmations: 0,
    refusals: 0,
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
  const begun = Date.now();
  // Every window and control the page has built, added to those known.
  const TakeInventory = async () => {
    for (const { window, controls } of await Evaluate("window.__monkey.Inventory()")) {
      known.set(window, new Set([...(known.get(window) ?? []), ...controls]));
    }
  };
  // The page loaded (again): a document other than `gone` (the one before a reload, which may
  // still answer for a moment), with its first window; one frame of its clock builds the
  // others.
  const Loaded = async (gone) => {
    await WaitFor(async () => {
      const document = await Evaluate(
        "window.__monkey !== undefined && document.getElementById('cmdRita') !== null " +
          "? window.__monkey.Look().document : null",
      );
      assert.ok(document !== null && document !== gone);
    }, "the page did not load");
    await Do({ tick: 32 });
    await TakeInventory();
  };
  // A dialog that has just opened gets a text of the monkey's in each of its text boxes, as a
  // user fills one in: what the page put there (a seed of the browser's, 20 runs of each gas)
  // would otherwise steer the run or hold it up.
  const FillOpened = async (before, look) => {
    const opened = look.dialogs.filter((id) => !before.windows.includes(id));
    for (const control of look.usable) {
      if (!opened.includes(control.window) || control.kind !== "TextBox") continue;
      const text = EntryText(dice, separator);
      done[done.length - 1] += `, then fill #${control.id} ${Quoted(text)}`;
      await Do({ id: control.id, text });
    }
    return opened.length > 0 ? Look() : look;
  };
  try {
    await Loaded(null);
    let look = await Look();
    for (let step = 0; step < count; ++step) {
      const before = look;
      const action = Choose(dice, before, separator, page.resize !== null);
      done.push(action.what);
      if (action.where !== "") reached.set(action.where, (reached.get(action.where) ?? 0) + 1);
      if (action.size !== undefined) {
        const { width, height } = action.size;
        await page.resize(width, height);
        await WaitFor(async () => {
          const now = await Evaluate("[innerWidth, innerHeight]");
          assert.deepEqual(now, [width, height]);
        }, `the window did not take the size ${width} x ${height}`);
        // The page fits itself to the new size now, not at a moment of the browser's choosing.
        await Evaluate("dispatchEvent(new Event('resize'))");
      } else {
        // A reload may end the document before it answers.
        await Do(action.act).catch((error) => {
          if (!action.reloads) throw error;
        });
      }
      // Starta igen (by a click or a key) or a reload loads the page anew.
      look = await Look().catch(() => null);
      const restarted =
        action.reloads === true ||
        look === null ||
        look.leaving ||
        look.document !== before.document;
      if (restarted) {
        await Loaded(before.document);
        Started();
        ++seen.restarts;
        look = await Look();
      }
      // What the browser does in its own time, waited for.
      if (look.loading > 0) {
        look = await WaitFor(async () => {
          const now = await Look();
          assert.equal(now.loading, 0, "the browser is still making a copy of the core");
          return now;
        }, "the page did not settle after the action");
      }
      // A focused control that is hidden, disabled or held still loses the focus: Chromium
      // takes it away at its next frame, WebKit not at all; the monkey does it at once.
      if (look.losing) {
        await Do({ drop: true });
        look = await Look();
      }
      if (!restarted) look = await FillOpened(before, look);
      // A window the page builds only now (the page after Avsluta).
      if (look.windows.some((id) => !known.has(id))) await TakeInventory();
      if (action.tick) ++seen.ticks;
      if (everyStep || step === count - 1) {
        const { hash, state } = await Evaluate("window.__monkey.Hash()");
        hashes.push(hash);
        states.push(state);
      }

      // What the monkey typed into an output stays there until the program writes the box.
      if (look.outputs !== null) {
        for (const [i, id] of kOutputs.entries()) {
          if (id === action.into) {
            typed.set(id, look.outputs[i]);
            ++seen.typed;
          } else if (typed.has(id) && typed.get(id) !== look.outputs[i]) {
            typed.delete(id);
          }
        }
      }

      // No console complaint and no failure, ever.
      assert.deepEqual(look.complaints, [], "the console complained");
      assert.ok(!look.windows.includes("Fel"), "the page shows its failure box");
      if (look.windows.includes("Avslutat")) {
        if (!before.windows.includes("Avslutat")) ++seen.exits;
        assert.equal(look.outputs, null, "outputs left after Avsluta");
        if (page.workers !== null) {
          await WaitFor(
            async () => assert.equal(page.workers(), 0),
            "a worker was left after Avsluta",
          );
        }
        continue;
      }
      // Some window shows: the main window, Indata in its place, or, where the layout shows
      // one window at a time, the window in front of them.
      assert.ok(look.windows.length > 0, "no window");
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
    return { hashes, states, done, seen, reached, known, seconds: (Date.now() - begun) / 1000 };
  } catch (error) {
    const list = done.map((what, i) => `  ${String(i + 1).padStart(5)} ${what}`).join("\n");
    const message = error instanceof Error ? error.message : String(error);
    assert.fail(
      `monkey seed ${seed} in ${kBrowserName}, action ${done.length} of ${count}: ${message}\n` +
        `replay: VINDEKA_PAGE_MONKEY_BROWSER=${kBrowserName} VINDEKA_PAGE_MONKEY_SEED=${seed} ` +
        `VINDEKA_PAGE_MONKEY_ACTIONS=${done.length} node --test test/monkey.test.mjs\n` +
        `actions of seed ${seed}:\n${list}`,
    );
  } finally {
    // A page stuck in a loop may not close: it is left to the browser's end.
    await Promise.race([
      page.close().catch(() => {}),
      new Promise((r) => setTimeout(r, 10000).unref()),
    ]);
  }
}

// Every window and control the page built, with the actions that reached it, and those no
// action reached.
function Reached({ reached, known }) {
  const lines = [];
  const missed = [];
  for (const [window, controls] of known) {
    const counts = [...controls].map((id) => {
      const n = reached.get(`${window} ${id}`) ?? 0;
      if (n === 0) missed.push(`${window}/${id}`);
      return `${id} ${n}`;
    });
    const keys = kKeys
      .filter((k) => reached.has(`${window} (${k})`))
      .map((k) => `(${k}) ${reached.get(`${window} (${k})`)}`);
    lines.push(`  ${window}: ${[...counts, ...keys].join(" ")}`);
  }
  lines.push(`  never reached: ${missed.length === 0 ? "none" : missed.join(" ")}`);
  return lines.join("\n");
}

// Two seeds at a time: a monkey mostly waits for the browser, so two of them share the
// machine well.
describe(`the seeded monkey in ${kBrowserName}`, { concurrency: 2 }, () => {
  const runs = new Map(); // each seed's run, by seed, once started
  const Run = (seed) => {
    if (!runs.has(seed)) runs.set(seed, Monkey(seed, kActions, kReplayed.includes(seed)));
    return runs.get(seed);
  };
  for (const seed of kSeeds) {
    test(`seed ${seed}: ${kActions} random actions keep the outputs right and the console quiet`, async () => {
      const run = await Run(seed);
      const { seen } = run;
      console.log(
        `monkey seed ${seed} in ${kBrowserName}: ${kActions} actions in ` +
          `${run.seconds.toFixed(1)} s (${seen.ticks} ticks; NT checked against NB after ` +
          `${seen.weighed} actions; ${seen.confirmations} confirmations, ${seen.refusals} ` +
          `refusals, ${seen.typed} texts typed into outputs, ${seen.exits} exits, ` +
          `${seen.restarts} loads anew), state ${run.hashes.at(-1)}; reached:\n${Reached(run)}`,
      );
    });
  }

  // The same seed again goes through the same states, pixel for pixel, after every action.
  for (const seed of kReplayed) {
    test(`seed ${seed} replayed goes through the same states step by step`, async () => {
      const [first, again] = await Promise.all([Run(seed), Monkey(seed, kActions, true)]);
      const parted = first.hashes.findIndex((hash, i) => hash !== again.hashes[i]);
      const around = (run) =>
        run.done.slice(Math.max(0, parted - 3), parted + 1).map((what) => `    ${what}`);
      assert.equal(
        parted,
        -1,
        `seed ${seed} parted from its replay after action ${parted + 1}:\n` +
          `  first:\n${around(first).join("\n")}\n    ${first.states[parted]}\n` +
          `  replay:\n${around(again).join("\n")}\n    ${again.states[parted]}`,
      );
      console.log(
        `monkey seed ${seed} in ${kBrowserName}: replayed, the same ${kActions} states, ` +
          `ending in ${again.hashes.at(-1)}`,
      );
    });
  }
});

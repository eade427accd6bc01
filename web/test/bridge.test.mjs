// The page's script and the core agree on their interface. The core declares it itself, from
// the C++ types it registers; the page's script is type-checked against web/src/core.d.ts.
// So: the declarations the built core gives must be that file, word for word; the page's
// script must type-check against them as the core gives them now; every method they declare
// must be there with its number of arguments; and a name the core does not have (a text's
// role, a control, a language) is refused where it comes in, not read as something else.
// VINDEKA_WRITE_DECLARATIONS=1 writes the file anew from the built core instead.

import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const web = join(here, "..");
const declarationsFile = join(web, "src", "core.d.ts");
const coreJs = process.env.VINDEKA_CORE_JS;

async function LoadCore() {
  const create = createRequire(import.meta.url)(coreJs);
  return create({ wasmBinary: readFileSync(coreJs.replace(/\.js$/, ".wasm")) });
}

// The methods an interface of the declarations lists, each with its number of arguments.
function Methods(declarations, name) {
  const body = declarations.match(new RegExp(`export interface ${name} \\{\\n([^}]*)\\}`));
  assert.ok(body, `the declarations have no interface ${name}`);
  return [...body[1].matchAll(/^ {2}(\w+)\(([^)]*)\)/gm)].map(([, method, params]) => ({
    method,
    count: params.trim() === "" ? 0 : params.split(",").length,
  }));
}

test("the core declares the interface the page's script is checked against", async () => {
  assert.ok(coreJs, "VINDEKA_CORE_JS names the built core's loader");
  const declared = (await LoadCore()).Declarations();
  if (process.env.VINDEKA_WRITE_DECLARATIONS === "1") writeFileSync(declarationsFile, declared);
  assert.equal(
    readFileSync(declarationsFile, "utf8"),
    declared,
    "web/src/core.d.ts differs from what the core declares: run this test with " +
      "VINDEKA_WRITE_DECLARATIONS=1 and check the page's script against the new file",
  );
});

// The page's script type-checked against `declarations` in place of core.d.ts; tsc's errors,
// or "" when there are none.
function TypeErrors(declarations) {
  const dir = mkdtempSync(join(tmpdir(), "vindeka-types-"));
  try {
    cpSync(join(web, "src"), join(dir, "src"), {
      recursive: true,
      filter: (f) => !/\.(cpp|h|css)$/.test(f),
    });
    writeFileSync(join(dir, "src", "core.d.ts"), declarations);
    cpSync(join(web, "tsconfig.json"), join(dir, "tsconfig.json"));
    const tsc = join(web, "node_modules", "typescript", "bin", "tsc");
    execFileSync(process.execPath, [tsc, "--noEmit", "-p", dir], { encoding: "utf8" });
    return "";
  } catch (e) {
    return e.stdout || e.message; // tsc writes its errors to its output
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("the page's script type-checks against what the core declares now", async () => {
  assert.ok(coreJs, "VINDEKA_CORE_JS names the built core's loader");
  const errors = TypeErrors((await LoadCore()).Declarations());
  assert.equal(errors, "", "the page's script and the core disagree");
});

test("every declared method is there with its number of arguments", async () => {
  const core = await LoadCore();
  const declared = core.Declarations();
  const page = new core.Page(",", "sv-SE", "", "1");
  const methods = Methods(declared, "Page");
  assert.ok(methods.length > 0);
  // The core refuses a call with one argument too many, saying how many it expects.
  const Expects = (f, self, count, what) =>
    assert.throws(
      () => f.apply(self, Array(count + 1).fill(0)),
      new RegExp(`expected ${count} args`),
      what,
    );
  for (const { method, count } of methods) {
    assert.equal(typeof page[method], "function", `Page.${method}`);
    if (method !== "delete") Expects(page[method], page, count, `Page.${method}`);
  }
  for (const { method, count } of Methods(declared, "CoreModule")) {
    if (method !== "Page") Expects(core[method], core, count, method);
  }
  // A wrong number of arguments or a number for a text is refused, not misread.
  assert.throws(() => page.ApplyLink([], 2), /expected 1 args/);
  assert.throws(() => page.Wake(1, 2), /expected 1 args/);
  assert.throws(() => page.SeriesFail(3), /non-string/);
  page.delete();
});

test("objects cross with their fields by name, in both directions", async () => {
  const core = await LoadCore();
  const page = new core.Page(",", "sv-SE", "", "1");
  // What a window's controls hold, by name: a chooser's choice, entries' texts, ticks.
  const held = (chosen, texts, ticked = []) => [
    { name: "Combo1", text: "", checked: false, chosen },
    ...texts.map(([name, text]) => ({ name, text, checked: false, chosen: -1 })),
    ...ticked.map((name) => ({ name, text: "", checked: true, chosen: -1 })),
  ];
  const fields = (v, d, l) =>
    held(2, [
      ["Text1", v],
      ["Text2", d],
      ["Text3", l],
    ]);
  // An action names its window and control; the program's answer is one update, with the
  // windows that changed, kept here as a painter keeps them (each control as last sent).
  const windows = new Map();
  const Follow = (update) => {
    for (const w of update.windows) {
      const controls = new Map((windows.get(w.name)?.controls ?? []).map((c) => [c.name, c]));
      for (const c of w.controls) controls.set(c.name, c);
      windows.set(w.name, { ...w, controls: [...controls.values()] });
    }
    return update;
  };
  Follow(page.Refresh(0));
  const Act = (window, control, held = []) =>
    Follow(
      page.Act(
        { window, control, kind: "Click", value: "", held, focused: { window, control } },
        0,
      ),
    );
  const Window = (name) => windows.get(name);
  const Shown = (window) => new Map(Window(window).controls.map((s) => [s.name, s]));
  const opened = Act("frmMain", "Ind");
  assert.deepEqual(
    [opened.fault, opened.clipboard, opened.file, opened.ended],
    [null, null, null, false],
  );
  assert.equal(Window("Indata").open, true);
  Act("Indata", "OK", fields("0,5", "x", "200"));
  assert.match(Shown("Meddelande").get("MeddelandeText").text, /”\u2068x\u2069”/);
  const { focus } = Act("Meddelande", "OK");
  assert.equal(focus?.control, "Text2", "the diameter's field is the one to put right");
  assert.equal(focus.select, true);
  Act("Indata", "OK", fields("0,5", "10", "200"));
  assert.equal(Window("Indata").open, false);
  // A control the window lacks is the program's fault to name; a window the program lacks
  // does not cross at all.
  assert.match(Act("Indata", "Nowhere").fault, /Nowhere/);
  assert.throws(() => Act("Nowhere", "OK"), /unknown window name "Nowhere"/);
  assert.equal(page.Text("OkButton"), "OK");
  Act("Diagram", "KorSerieKnapp");
  assert.equal(Shown("KorSerie").get("Antal").text, "20", "the entries as the dialog is filled");
  const entries = held(
    -1,
    [
      ["Antal", "1"],
      ["Fro", "7"],
    ],
    ["Gas1", "Gas2"],
  );
  const started = Act("KorSerie", "Kor", entries);
  assert.equal(Window("Meddelande").open, false, Shown("Meddelande").get("MeddelandeText")?.text);
  assert.deepEqual(started.series, { running: true, cancelAsked: false, total: 2, workers: 1 });
  // What a control does not show crosses as null, what it shows as its value.
  const shown = new Map(
    started.windows.find((w) => w.name === "KorSerie").controls.map((s) => [s.name, s]),
  );
  assert.equal(shown.get("Antal").text, null);
  assert.equal(shown.get("Gas1").checked, null);
  assert.equal(shown.get("Avbryt").text, "Avbryt");
  assert.deepEqual(shown.get("Forlopp").progress, { value: 0, maximum: 2, figure: "0 / 2" });
  const job = page.SeriesJob(0);
  assert.deepEqual(Object.keys(job), ["apparatus", "seed", "maxTicks"]);
  assert.ok([1, 2].includes(job.apparatus.gas.listed), "a run of a gas ticked (Gas1, Gas2)");
  assert.deepEqual(Object.keys(job.apparatus.gas), ["listed", "ownMolarMass", "unknown", "shown"]);
  const result = core.RunSeriesJob(job);
  assert.equal(result.reachedEnd, true);
  assert.ok(result.fit.halfLifeSeconds > 0 && result.fit.pointsUsed > 0);
  page.SeriesFinish(0, result);
  Follow(page.Wake(1));
  assert.equal(Shown("KorSerie").get("Forlopp").progress.value, 1);
  page.delete();
});

test("a name the core does not have is refused, saying what it had to be", async () => {
  const core = await LoadCore();
  const page = new core.Page(",", "sv-SE", "", "1");
  // "Indata" clicked in the main window, or as `change` makes it.
  const action = (change) => ({
    window: "frmMain",
    control: "Ind",
    kind: "Click",
    value: "",
    held: [],
    focused: { window: "frmMain", control: "Ind" },
    ...change,
  });
  const held = (name) => [{ name, text: "", checked: false, chosen: -1 }];
  const refused = [
    [() => page.Text("Okbutton"), /unknown text role "Okbutton": expected one of the \d+ names/],
    [() => page.Format("", "1", ""), /unknown text role "": expected/],
    [() => page.Drawing("Rensaa", 9, 9), /unknown control name "Rensaa": expected one of the/],
    [() => page.Act(action({ window: "Indat" }), 0), /unknown window name "Indat": expected/],
    [() => page.Act(action({ kind: "click" }), 0), /unknown action kind "click": expected one of/],
    [() => page.Act(action({ held: held("Text4") }), 0), /unknown control name "Text4"/],
  ];
  for (const [call, message] of refused) assert.throws(call, { name: "RangeError", message });
  // The action was refused before the program did anything: Indata is still closed, and
  // opens once the action names only what the program has.
  const indataOpen = (update) => update.windows.find((w) => w.name === "Indata")?.open;
  assert.equal(indataOpen(page.Refresh(0)), false);
  const update = page.Act(action({ held: held("Text1") }), 0);
  assert.equal(update.fault, null);
  assert.equal(indataOpen(update), true);
  page.delete();
});

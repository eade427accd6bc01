// The page's script and the core agree on their interface. The core declares it itself, from
// the C++ types it registers; the page's script is type-checked against web/src/core.d.ts.
// So: the declarations the built core gives must be that file, word for word, and every
// method they declare must be there with its number of arguments.
// VINDEKA_WRITE_DECLARATIONS=1 writes the file anew from the built core instead.

import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const declarationsFile = join(here, "..", "src", "core.d.ts");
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
  assert.throws(() => page.Confirm([], 2), /expected 1 args/);
  assert.throws(() => page.FixedText("1", 2, 3), /expected 2 args/);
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
  const refusal = page.Confirm(fields("0,5", "x", "200"));
  assert.equal(refusal?.control, "Text2", "the diameter's field is the one to put right");
  assert.match(refusal.message, /”x”/);
  assert.equal(page.Confirm(fields("0,5", "10", "200")), null);
  assert.equal(page.Text("OkButton"), "OK");
  page.SeriesOpen(7);
  const entries = held(
    -1,
    [
      ["Antal", "1"],
      ["Fro", "7"],
    ],
    ["Gas1", "Gas2"],
  );
  const start = page.SeriesStart(entries, 1);
  assert.equal(start, null, start?.message);
  // What a control does not show crosses as null, what it shows as its value.
  const shown = new Map(page.SeriesShown(false).map((s) => [s.name, s]));
  assert.equal(shown.get("Antal").text, null);
  assert.equal(shown.get("Gas1").checked, null);
  assert.equal(shown.get("Avbryt").text, "Avbryt");
  assert.equal(page.SeriesShown(true).find((s) => s.name === "Gas1").checked, true);
  const job = page.SeriesJob(0);
  assert.deepEqual(Object.keys(job), ["apparatus", "seed", "maxTicks"]);
  assert.ok([1, 2].includes(job.apparatus.gasIndex), "a run of a gas ticked (Gas1, Gas2)");
  const result = core.RunSeriesJob(job);
  assert.equal(result.reachedEnd, true);
  assert.ok(result.fit.halfLifeSeconds > 0 && result.fit.pointsUsed > 0);
  page.SeriesFinish(0, result);
  assert.equal(page.SeriesDone(), 1);
  page.delete();
});

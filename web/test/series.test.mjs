// The series of runs in the browser edition, in a real Chromium: the dialog's entries and
// refusals, a series on workers while the main window goes on, the same table whatever the
// number of workers and the same as the desktop build's, and a cancel that stops every worker.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  CountColours,
  DesktopSeriesTable,
  Open,
  OpenServed,
  UseBrowser,
  WaitFor,
  WaitForWorkers,
} from "./support.mjs";

const held = UseBrowser();

// A browser that reports `count` processors, so the page starts that many workers.
const Processors = (count) => `Object.defineProperty(navigator, "hardwareConcurrency",
  { get: () => ${count} });`;

async function OpenDialog(page) {
  await page.keyboard.press("F2");
  await page.click("#KorSerieKnapp");
  await WaitFor(
    async () => assert.equal(await page.isVisible("#KorSerie"), true),
    "Kör serie did not open",
  );
}

async function Ticked(page) {
  const ticked = [];
  for (let gas = 0; gas < 6; ++gas) ticked.push(await page.isChecked(`#Gas${gas}`));
  return ticked;
}

describe("the series of runs", () => {
  test("opens with the gas of Indata and one other, 20 runs and a new seed; bad entries are refused in Swedish and start nothing", async () => {
    const { page, context, complaints } = await Open(held.browser, "sv-SE", "?seed=3");
    await OpenDialog(page);
    await WaitFor(async () => {
      assert.deepEqual(await Ticked(page), [false, true, true, false, false, false]);
      assert.equal(await page.inputValue("#Antal"), "20");
      assert.match(await page.inputValue("#Fro"), /^\d{1,10}$/);
      assert.equal(
        await page.textContent("#Ror"),
        "Röret som i Indata: innerdiameter d = 10 mm, längd L = 200 mm.",
      );
    }, "the dialog's defaults");
    const cases = [
      { gases: [], runs: "20", seed: "1", field: "Gas0", message: "Välj minst en gas." },
      {
        gases: [1],
        runs: "0",
        seed: "1",
        field: "Antal",
        message:
          "”\u20680\u2069” kan inte användas som antal körningar.\nSkriv ett heltal från 1 till 1000, till exempel 20.",
      },
      {
        gases: [1],
        runs: "2,5",
        seed: "1",
        field: "Antal",
        message:
          "”\u20682\u2060,\u20605\u2069” kan inte användas som antal körningar.\nSkriv ett heltal från 1 till 1000, till exempel 20.",
      },
      {
        gases: [1, 4],
        runs: "3",
        seed: "-1",
        field: "Fro",
        message:
          "”\u2068-\u20601\u2069” kan inte användas som frö.\nSkriv ett heltal från 0 till 4294967295.",
      },
    ];
    for (const c of cases) {
      for (let gas = 0; gas < 6; ++gas) {
        await page.setChecked(`#Gas${gas}`, c.gases.includes(gas));
      }
      await page.fill("#Antal", c.runs);
      await page.fill("#Fro", c.seed);
      await page.click("#Kor");
      await WaitFor(async () => {
        assert.equal(await page.isVisible("#Meddelande"), true, c.message);
        assert.equal(await page.innerText("#MeddelandeText"), c.message);
      }, `no refusal: ${c.message}`);
      await page.click("#Meddelande button");
      await WaitFor(
        async () => assert.equal(await page.evaluate(() => document.activeElement.id), c.field),
        `${c.field} is not in front after the refusal`,
      );
      assert.equal(page.workers().length, 0, "a refused series started a worker");
      assert.equal(await page.textContent("#SerieStatus"), "");
      assert.equal(await page.isEnabled("#Kor"), true);
      assert.equal(await page.inputValue("#Antal"), c.runs, "an entry was changed");
    }
    await page.keyboard.press("Escape");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#KorSerie"), false),
      "Esc did not close the dialog",
    );
    assert.deepEqual(complaints, []);
    await context.close();
  });

  test("runs on workers while the main window goes on, and gives the desktop's table with one worker or two", async () => {
    const expected = DesktopSeriesTable();
    assert.match(expected, /^Gas\tn\t/);
    for (const workers of [1, 2]) {
      // Swedish texts with an English browser's decimal point: the desktop's table as the
      // run signature writes it.
      const { page, close, complaints, requests } = await OpenServed(
        held.browser,
        "en-US",
        "?seed=5&lang=sv",
        { init: [Processors(workers)] },
      );
      await page.click("#cmdRita");
      await OpenDialog(page);
      await page.setChecked("#Gas0", false);
      await page.fill("#Antal", "2");
      await page.fill("#Fro", "7");
      await page.click("#Kor");
      const before = Number(await page.inputValue("#Tidruta"));
      await WaitFor(
        async () =>
          assert.equal(
            await page.textContent("#SerieStatus"),
            `Kör 4 körningar på ${workers} trådar …`,
          ),
        "the series did not say it runs",
      );
      await WaitForWorkers(page, workers, `not ${workers} worker(s) running`);
      await WaitFor(async () => {
        const now = Number(await page.inputValue("#Tidruta"));
        assert.ok(now > before + 100, `Tidruta ${now}, ${before} at the start`);
      }, "the main window stood still during the series");
      assert.equal(await page.isVisible("#KorSerie"), true, "the series ended too soon to tell");
      await WaitFor(
        async () => assert.equal(await page.isVisible("#KorSerie"), false),
        "the series did not end",
      );
      await WaitForWorkers(page, 0, "a worker was left running");
      await WaitFor(async () => {
        assert.equal(await page.getAttribute("#FlikSerie", "aria-selected"), "true");
        assert.equal(
          await page.textContent("#SerieRubrik"),
          "4 körningar, frö 7, d = 10 mm, L = 200 mm.",
        );
      }, "the result is not shown on the page Serie");
      await page.click("#Kopiera");
      await WaitFor(
        async () => assert.equal(await page.textContent("#Status"), "Serietabellen är kopierad."),
        "not copied",
      );
      await WaitFor(async () => {
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, expected, `${workers} worker(s)`);
      }, "the series table is not on the clipboard");
      await WaitFor(async () => {
        assert.match(await page.textContent("#Slutsats"), /^Helium mot Koldioxid: kvoten /);
        // The dots of both gases on the plot, in the gases' colours (Helium red, Koldioxid blue).
        const dots = await CountColours(page, "#SerieView canvas", ["c82828", "005ac8"]);
        assert.ok(dots.c82828 > 0 && dots["005ac8"] > 0, JSON.stringify(dots));
      }, "no sentence or no dots of both gases");
      // The gas names its row, and the numbers line up on the right.
      const aligned = await page.$$eval("#SerieTabell tbody tr:first-child td", (cells) =>
        cells.map((c) => getComputedStyle(c).textAlign),
      );
      assert.deepEqual(aligned, ["left", ...Array(aligned.length - 1).fill("right")]);
      assert.deepEqual(complaints, []);
      assert.ok(
        requests.every((r) => r.startsWith("http://127.0.0.1") || r.startsWith("blob:")),
        requests.join(" "),
      );
      await close();
    }
  });

  test("takes as many workers as the browser reports when Kör is clicked, not as the page opened", async () => {
    const { page, close, complaints } = await OpenServed(held.browser, "sv-SE", "?seed=5", {
      init: [
        `Object.defineProperty(navigator, "hardwareConcurrency",
        { configurable: true, get: () => 2 });`,
      ],
    });
    await page.click("#cmdRita");
    await OpenDialog(page);
    await page.setChecked("#Gas0", false);
    await page.fill("#Antal", "2");
    await page.evaluate(() =>
      Object.defineProperty(navigator, "hardwareConcurrency", { get: () => 1 }),
    );
    await page.click("#Kor");
    await WaitFor(
      async () =>
        assert.equal(await page.textContent("#SerieStatus"), "Kör 4 körningar på 1 trådar …"),
      "the series did not take the one processor reported at the click",
    );
    await WaitForWorkers(page, 1, "not one worker running");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#KorSerie"), false),
      "the series did not end",
    );
    assert.deepEqual(complaints, []);
    await close();
  });

  // A browser that lets no worker start: refused outright, or (as where Blob URLs are not
  // allowed) a worker that fails before it runs anything.
  const kNoWorkers = {
    refused: `window.Worker = class { constructor() { throw new DOMException("refused", "SecurityError"); } };`,
    failing: `window.Worker = class extends EventTarget {
      constructor() { super(); setTimeout(() => this.onerror?.(new ErrorEvent("error", { message: "blocked" })), 10); }
      postMessage() {} terminate() {} };`,
  };
  for (const [how, refusal] of Object.entries(kNoWorkers)) {
    test(`without workers (${how}) the page runs the series itself, gives the desktop's table, and Avbryt stops it`, async () => {
      const expected = DesktopSeriesTable();
      const { page, close, complaints } = await OpenServed(
        held.browser,
        "en-US",
        "?seed=5&lang=sv",
        {
          init: [refusal],
        },
      );
      await page.click("#cmdRita");
      await OpenDialog(page);
      await page.setChecked("#Gas0", false);
      await page.fill("#Antal", "2");
      await page.fill("#Fro", "7");
      await page.click("#Kor");
      await WaitFor(
        async () =>
          assert.equal(
            await page.textContent("#SerieStatus"),
            "Ingen arbetstråd kunde starta: kör 4 körningar i sidan själv, en i taget …",
          ),
        "the series did not say it runs in the page",
      );
      // The main window goes on between the slices.
      const before = Number(await page.inputValue("#Tidruta"));
      await WaitFor(async () => {
        const now = Number(await page.inputValue("#Tidruta"));
        assert.ok(now > before + 100, `Tidruta ${now}, ${before} before`);
      }, "the main window stood still while the page ran the series");
      await WaitFor(
        async () => assert.equal(await page.isVisible("#KorSerie"), false),
        "the series did not end",
      );
      await page.click("#Kopiera");
      await WaitFor(async () => {
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, expected);
      }, "the series table is not the desktop's");

      // A long one, stopped by Avbryt.
      await page.click("#KorSerieKnapp");
      await page.fill("#Antal", "1000");
      await page.click("#Kor");
      await WaitFor(
        async () => assert.notEqual(await page.getAttribute("#Forlopp", "value"), "0"),
        "no run finished on the page",
      );
      // The bar shows its figure: the runs done of the 2000.
      await WaitFor(
        async () =>
          assert.match(await page.textContent("#Forlopp + .figure"), /^[1-9]\d* \/ 2000$/),
        "the progress bar shows no figure",
      );
      await page.click("#Avbryt");
      await WaitFor(async () => {
        assert.equal(await page.isVisible("#KorSerie"), false);
        assert.match(await page.textContent("#SerieRubrik"), /^Avbruten serie: \d+ av 2000 /);
      }, "Avbryt did not stop the series run in the page");
      assert.deepEqual(complaints, []);
      await close();
    });
  }

  for (const how of ["Avbryt", "Esc"]) {
    test(`${how} stops every worker at once and shows the runs that finished`, async () => {
      const { page, context, complaints } = await Open(held.browser, "sv-SE", "?seed=6", {
        init: [Processors(2)],
      });
      await OpenDialog(page);
      await page.fill("#Antal", "1000");
      await page.click("#Kor");
      await WaitFor(
        async () => assert.notEqual(await page.getAttribute("#Forlopp", "value"), "0"),
        "no run finished",
      );
      await WaitForWorkers(page, 2, "not two workers running");
      if (how === "Avbryt") await page.click("#Avbryt");
      else await page.keyboard.press("Escape");
      await WaitForWorkers(page, 0, "a worker was left running");
      await WaitFor(async () => {
        assert.equal(await page.isVisible("#KorSerie"), false);
        const heading = await page.textContent("#SerieRubrik");
        const done = Number(
          /^Avbruten serie: (\d+) av 2000 körningar, frö \d+, d = 10 mm/.exec(heading)?.[1],
        );
        assert.ok(done >= 1 && done < 2000, heading);
        const rows = await page.locator("#SerieTabell tr").count();
        assert.equal(rows, 3); // the heading and both gases, the second perhaps without runs
      }, "the runs that finished are not shown");
      assert.deepEqual(complaints, []);
      await context.close();
    });
  }

  test("Avsluta programmet stops a running series", async () => {
    const { page, context, complaints } = await Open(held.browser, "sv-SE", "?seed=6", {
      init: [Processors(2)],
    });
    await OpenDialog(page);
    await page.fill("#Antal", "1000"); // far longer than the test waits
    await page.click("#Kor");
    await WaitForWorkers(page, 2, "not two workers running");
    await page.click("#Command2");
    await WaitForWorkers(page, 0, "a worker was left running");
    await WaitFor(
      async () => assert.match(await page.textContent("#Avslutat"), /Programmet är avslutat/),
      "the program did not end",
    );
    assert.deepEqual(complaints, []);
    await context.close();
  });
});

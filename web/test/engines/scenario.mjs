// What the page must do in every browser engine, written once: the steps a teacher takes,
// each a named check, run by a driver for Chromium, Firefox or WebKit (chromium.mjs,
// firefox.mjs, webkit.mjs). A driver gives a browser in a language (`Start(locale)`) that
// opens pages (`Open(url, watch)`), and a page that can `evaluate` a function in it, `click`,
// `fill`, `select`, `press` a key, take a `screenshot`, tell the `workers` it sees (or null
// when it cannot) and the console `complaints` and `requests` it noted. Everything the page
// does in answer to an action is polled for (WaitFor), never read right after the action.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, copyFileSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { CountColours, WaitFor, WaitForStill, page_url } from "../support.mjs";

const kNativeSignature =
  process.env.VINDEKA_NATIVE_SIGNATURE ?? "../build/tests/parity/run_signature";
const kSignatureScript =
  process.env.VINDEKA_SIGNATURE_JS ?? "../build-web/tests/parity/run_signature.js";
const kSignatureLimit = 180000; // ms: the whole census series on a loaded machine's main thread

// Put into every page, before its own script where the driver can, else right after it
// loaded: notes console errors and warnings, uncaught errors and rejected promises; counts
// the workers made and not yet ended; takes what the page copies, since a page opened from
// disk gets no clipboard in any engine without a permission that only some drivers grant; and
// reads a canvas's pixels through a copy, so that the page's own canvas is never read back.
function Watch() {
  if (window.vindekaWatch) return;
  const watch = {
    complaints: [],
    live: 0,
    copied: null,
    read: (canvas) => {
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext("2d", { willReadFrequently: true });
      context.drawImage(canvas, 0, 0);
      return context.getImageData(0, 0, copy.width, copy.height).data;
    },
  };
  window.vindekaWatch = watch;
  for (const kind of ["error", "warn"]) {
    const write = console[kind].bind(console);
    console[kind] = (...args) => {
      watch.complaints.push(`console.${kind}: ${args.map(String).join(" ")}`);
      write(...args);
    };
  }
  window.addEventListener("error", (e) => watch.complaints.push(`error: ${e.message}`));
  window.addEventListener("unhandledrejection", (e) =>
    watch.complaints.push(`unhandled rejection: ${e.reason}`),
  );
  const Made = window.Worker;
  window.Worker = class extends Made {
    constructor(...args) {
      super(...args);
      ++watch.live;
    }
    terminate() {
      if (!this.ended) --watch.live;
      this.ended = true;
      super.terminate();
    }
  };
  Object.defineProperty(navigator, "clipboard", {
    configurable: true,
    value: {
      writeText: async (text) => {
        watch.copied = text;
      },
    },
  });
}

// Functions run in the page.
const InPage = {
  // The document's direction and language, the main window's, and whether the window's layout
  // is mirrored (its buttons left of the picture, which stands left of them in the tables).
  direction: () => {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    return [
      document.documentElement.dir,
      document.documentElement.lang,
      document.getElementById("frmMain").dir,
      document.getElementById("frmMain").lang,
      box("cmdRita").left < box("Bild").left,
    ].join(" ");
  },
  value: (selector) => document.querySelector(selector).value,
  text: (selector) => document.querySelector(selector).textContent,
  attribute: ([selector, name]) => document.querySelector(selector).getAttribute(name),
  count: (selector) => document.querySelectorAll(selector).length,
  focused: () => document.activeElement.id,
  selection: () => {
    const e = document.activeElement;
    return e.value.substring(e.selectionStart, e.selectionEnd);
  },
  // Shown as the user sees it: laid out with a size and not made invisible.
  visible: (selector) => {
    const e = document.querySelector(selector);
    if (e === null) return false;
    const box = e.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(e).visibility !== "hidden";
  },
  ticked: () => [0, 1, 2, 3, 4, 5].map((gas) => document.querySelector(`#Gas${gas}`).checked),
  watched: () => {
    const { complaints, live, copied } = window.vindekaWatch;
    return { complaints, live, copied };
  },
  language: () => navigator.language,
  processors: () => navigator.hardwareConcurrency || 1,
  // Requests the page itself made, as its resource timing lists them from its start.
  fetched: () => performance.getEntriesByType("resource").map((e) => e.name),
  // A hash of the drawing surface's pixels.
  fingerprint: () => {
    const data = window.vindekaWatch.read(document.querySelector("#Bild canvas"));
    let hash = 0;
    for (let i = 0; i < data.length; i += 7) hash = (hash * 31 + data[i]) | 0;
    return hash;
  },
  // The red of one pixel of the drawing surface, at (x, y) in the desktop's pixels.
  red: ([x, y]) => {
    const canvas = document.querySelector("#Bild canvas");
    const r = canvas.width / 415;
    const data = window.vindekaWatch.read(canvas);
    return data[4 * (Math.round(y * r) * canvas.width + Math.round(x * r))];
  },
  // Pixels of a strong colour (not white, grey or black) on the canvases under `selector`.
  coloured: (selector) => {
    let count = 0;
    for (const canvas of document.querySelectorAll(selector)) {
      const data = window.vindekaWatch.read(canvas);
      for (let i = 0; i < data.length; i += 4) {
        const high = Math.max(data[i], data[i + 1], data[i + 2]);
        const low = Math.min(data[i], data[i + 1], data[i + 2]);
        if (data[i + 3] > 0 && high - low > 100) ++count;
      }
    }
    return count;
  },
  signature: () => window.vindekaSignature,
};

const Value = (page, selector) => page.evaluate(InPage.value, selector);
const Text = (page, selector) => page.evaluate(InPage.text, selector);
const Visible = (page, selector) => page.evaluate(InPage.visible, selector);
const Focused = (page) => page.evaluate(InPage.focused);

// The workers the page runs: as the hook counts them, and as the driver sees them where it can.
async function WaitForWorkers(page, count, what) {
  await WaitFor(async () => {
    assert.equal((await page.evaluate(InPage.watched)).live, count, "workers made and not ended");
    const seen = await page.workers();
    if (seen !== null) assert.equal(seen, count, "workers the driver sees");
  }, what);
}

// Waits for the clock to show another time than `from`.
async function WaitForTime(page, from, what) {
  await WaitFor(async () => assert.notEqual(await Value(page, "#Tidruta"), from), what);
}

async function WaitForShown(page, selector, shown, what) {
  await WaitFor(async () => assert.equal(await Visible(page, selector), shown), what);
}

// Ticks exactly the given gases of the dialog "Kör serie".
async function Tick(page, gases) {
  const ticked = await page.evaluate(InPage.ticked);
  for (let gas = 0; gas < 6; ++gas) {
    if (ticked[gas] !== gases.includes(gas)) await page.click(`#Gas${gas}`);
  }
  await WaitFor(
    async () =>
      assert.deepEqual(
        await page.evaluate(InPage.ticked),
        [0, 1, 2, 3, 4, 5].map((gas) => gases.includes(gas)),
      ),
    "the gases were not ticked",
  );
}

// The series table the desktop build gives for Koldioxid and Helium, two runs each, seed 7, in
// the tube 10 mm by 200 mm, and the whole of what its run_signature prints.
function DesktopSignature() {
  const text = execFileSync(kNativeSignature, { encoding: "utf8", maxBuffer: 1 << 26 });
  const table = text
    .split("\n")
    .filter((l) => l.startsWith("series-table\t"))
    .map((l) => l.slice("series-table\t".length) + "\n")
    .join("");
  return { text, table };
}
let desktop = null;
const Desktop = () => (desktop ??= DesktopSignature());

// A page beside the browser build's run_signature that runs it and keeps what it prints.
export function SignaturePage(dir) {
  copyFileSync(kSignatureScript, join(dir, "run_signature.js"));
  writeFileSync(
    join(dir, "signature.html"),
    `<!doctype html><meta charset="utf-8"><title>run_signature</title>
<script>
  window.vindekaSignature = { lines: [], exit: null, begun: performance.now(), ms: null };
  var Module = {
    print: (line) => vindekaSignature.lines.push(line),
    printErr: (line) => vindekaSignature.lines.push("stderr: " + line),
    onExit: (code) => {
      vindekaSignature.exit = code;
      vindekaSignature.ms = performance.now() - vindekaSignature.begun;
    },
  };
</script>
<script src="run_signature.js"></script>
`,
  );
  return pathToFileURL(join(dir, "signature.html")).href;
}

// Opens the program's page and waits for its main window.
async function OpenProgram(browser, query) {
  const page = await browser.Open(page_url + query, Watch);
  await WaitForShown(page, "#cmdRita", true, "the page did not show its main window");
  return page;
}

// Every check takes the page and the run's context: the `engine`'s name, `note` to print a
// line, and `shots`, the folder for screenshots or null.
const Opened = (title, start) => ({
  name: `opens from disk: "${title}", "${start.trim()}"`,
  run: async (page) =>
    WaitFor(async () => {
      const shown = await page.evaluate(() => document.title);
      assert.ok(shown.startsWith(title), shown);
      assert.equal(await Text(page, "#cmdRita"), start);
    }, "the title and the start button's caption"),
});

const kStarta = {
  name: "Starta draws both kinds of molecule and the time goes on",
  run: async (page) => {
    await page.click("#cmdRita");
    await WaitForTime(page, "0", "Tidruta did not advance");
    await WaitFor(async () => {
      const c = await CountColours(page, "#Bild canvas", ["ff0000", "0000ff"]);
      assert.ok(c.ff0000 > 200 && c["0000ff"] > 200, JSON.stringify(c));
    }, "no light-red and light-blue molecules");
    await WaitForTime(page, await Value(page, "#Tidruta"), "the time stood still");
  },
};

const kPausFortsatt = {
  name: "Paus stops the time and the picture, Fortsätt goes on",
  run: async (page) => {
    await page.click("#cmdPaus");
    const [paused] = await WaitForStill(
      async () => [await Value(page, "#Tidruta"), await page.evaluate(InPage.fingerprint)],
      "Paus did not stop the time and the picture",
    );
    await page.click("#Command1");
    await WaitForTime(page, paused, "Fortsätt did not go on");
  },
};

const kTrajectory = {
  name: "the trajectory: the black path, the start cross and the green dot",
  run: async (page) => {
    await WaitFor(async () => {
      const shown = Number(await Value(page, "#Tidruta"));
      assert.ok(shown > 500, `Tidruta ${shown}`);
    }, "the run did not get far enough");
    const before = await CountColours(page, "#Bild canvas", ["000000"]);
    await page.click("#Command3");
    await WaitFor(async () => {
      const c = await CountColours(page, "#Bild canvas", ["000000", "000080", "ffff00", "008000"]);
      assert.ok(
        c["000000"] > before["000000"] + 100 && c["000080"] > 5 && c.ffff00 > 5 && c["008000"] > 20,
        JSON.stringify(c),
      );
    }, "no path, cross or end dot");
    await WaitForShown(page, "#Label4", true, "no label at the start");
  },
};

const kDiagram = {
  name: "F2 shows the diagram with the run's points and its row in the table",
  run: async (page) => {
    await page.press("F2");
    await WaitForShown(page, "#Diagram", true, "F2 did not show the diagram");
    await WaitFor(async () => {
      assert.equal(await page.evaluate(InPage.count, "#Tabell tr"), 2);
      const points = await page.evaluate(InPage.coloured, "#Korningar canvas");
      assert.ok(points > 50, `${points} coloured pixels on the plot`);
    }, "no row for the run or no curve on the plot");
    await page.press("F2");
    await WaitForShown(page, "#Diagram", false, "F2 did not hide the diagram");
  },
};

// A number as the page writes it, with either separator.
const NumberIn = async (page, selector) => Number((await Value(page, selector)).replace(",", "."));

const kCompare = {
  name: "F3 opens Jämför gaser, and after Starta Helium (NBB) empties before Koldioxid (NBA)",
  run: async (page) => {
    await page.press("F3");
    await WaitForShown(page, "#frmJamfor", true, "F3 did not show Jämför gaser");
    await page.click("#Starta");
    await WaitFor(async () => {
      const [time, a, b] = [
        await NumberIn(page, "#TidJamfor"),
        await NumberIn(page, "#NBA"),
        await NumberIn(page, "#NBB"),
      ];
      assert.ok(time >= 10 && b < a, `TidJamfor ${time} s, NBA ${a}, NBB ${b}`);
    }, "Helium's flask did not empty first");
    await page.click("#frmJamfor-Stang"); // the diagram's Stäng has the plain id
    await WaitForShown(page, "#frmJamfor", false, "Stäng did not close Jämför gaser");
  },
};

const kQuit = {
  name: "Avsluta programmet ends the program",
  run: async (page) => {
    await page.click("#Command2");
    await WaitFor(
      async () => assert.match(await Text(page, "#Avslutat"), /Programmet är avslutat/),
      "the program did not end",
    );
  },
};

// Chooses Helium in Indata and waits for the main window with its weight and the flask turned
// over (its base line at the top, rows 17 to 22 of the surface).
const Helium = (weight) => ({
  name: `Indata with Helium: NT reads ${weight} and the flask turns over`,
  run: async (page) => {
    await page.click("#Ind");
    await WaitFor(async () => {
      assert.equal(await Visible(page, "#Indata"), true);
      assert.equal(await Visible(page, "#frmMain"), false);
    }, "Indata did not open in place of the main window");
    await page.select("#Combo1", "1");
    await page.click("#OK");
    await WaitFor(async () => {
      assert.equal(await Visible(page, "#frmMain"), true);
      assert.equal(await Value(page, "#NT"), weight);
    }, "OK did not bring back the main window with the new weight");
    await WaitFor(async () => {
      const top = await page.evaluate(InPage.red, [200, 20]);
      assert.ok(top < 50, `pixel ${top} at the inverted base line`);
    }, "the flask was not turned over");
  },
});

const Refusal = (message) => ({
  name: "a bad number in Indata is refused in the message box and nothing changes",
  run: async (page) => {
    const nt = await Value(page, "#NT");
    await page.click("#Ind");
    await WaitForShown(page, "#Indata", true, "Indata did not open");
    await page.fill("#Text1", "abc");
    await page.click("#OK");
    await WaitFor(
      async () => assert.equal(await Text(page, "#MeddelandeText"), message),
      "no refusal",
    );
    await page.click("#Meddelande button");
    await WaitFor(async () => {
      assert.equal(await Visible(page, "#Meddelande"), false);
      assert.equal(await Focused(page), "Text1");
      assert.equal(await page.evaluate(InPage.selection), "abc");
    }, "the refused field is not in front and selected");
    await page.press("Escape");
    await WaitFor(async () => {
      assert.equal(await Visible(page, "#frmMain"), true);
      assert.equal(await Value(page, "#NT"), nt);
    }, "Esc did not bring back the main window as it was");
  },
});
const kRefusal = Refusal(
  "”\u2068abc\u2069” i fältet för E-kolvens volym kan inte läsas som ett tal.\nSkriv ett tal med decimalkomma, till exempel 0,5.",
);

// Arabic runs right to left: the document and each window say so, and the window's layout is
// mirrored (the picture itself is not).
const kRightToLeft = {
  name: "Arabic: dir and lang on the document and the window, and the layout mirrored",
  run: async (page) =>
    WaitFor(
      async () => assert.equal(await page.evaluate(InPage.direction), "rtl ar rtl ar true"),
      "the page is not laid out right to left",
    ),
};

// Opens "Kör serie …" from the diagram.
async function OpenSeries(page) {
  if (!(await Visible(page, "#Diagram"))) await page.press("F2");
  await WaitForShown(page, "#KorSerieKnapp", true, "the diagram did not open");
  await page.click("#KorSerieKnapp");
  await WaitForShown(page, "#KorSerie", true, "Kör serie did not open");
}

// Koldioxid and Helium, two runs each, seed 7: the runs of the desktop's run_signature. Swedish
// texts with an English browser's decimal point, as the run signature writes the table.
const kSeries = {
  name: "a series on workers gives the desktop's table",
  run: async (page) => {
    const expected = Desktop().table;
    assert.match(expected, /^Gas\tn\t/);
    const workers = Math.min(await page.evaluate(InPage.processors), 16, 4);
    await page.click("#cmdRita");
    await OpenSeries(page);
    await Tick(page, [1, 2]);
    await page.fill("#Antal", "2");
    await page.fill("#Fro", "7");
    await page.click("#Kor");
    await WaitFor(
      async () =>
        assert.equal(await Text(page, "#SerieStatus"), `Kör 4 körningar på ${workers} trådar …`),
      "the series did not say it runs",
    );
    await WaitForWorkers(page, workers, `not ${workers} worker(s) running`);
    await WaitForShown(page, "#KorSerie", false, "the series did not end");
    await WaitForWorkers(page, 0, "a worker was left running");
    await WaitFor(async () => {
      assert.equal(await page.evaluate(InPage.attribute, ["#FlikSerie", "aria-selected"]), "true");
      assert.equal(await Text(page, "#SerieRubrik"), "4 körningar, frö 7, d = 10 mm, L = 200 mm.");
    }, "the result is not shown on the page Serie");
    await page.click("#Kopiera");
    await WaitFor(async () => {
      assert.equal(await Text(page, "#Status"), "Serietabellen är kopierad.");
      assert.equal((await page.evaluate(InPage.watched)).copied, expected);
    }, "the copied series table is not the desktop's");
    await WaitFor(async () => {
      assert.match(await Text(page, "#Slutsats"), /^Helium mot Koldioxid: kvoten /);
      const dots = await CountColours(page, "#SerieView canvas", ["c82828", "005ac8"]);
      assert.ok(dots.c82828 > 0 && dots["005ac8"] > 0, JSON.stringify(dots));
    }, "no sentence or no dots of both gases");
  },
};

const kAvbryt = {
  name: "Avbryt stops every worker and shows the runs that finished",
  run: async (page) => {
    const workers = Math.min(await page.evaluate(InPage.processors), 16);
    await OpenSeries(page);
    await page.fill("#Antal", "1000"); // far longer than the test waits
    await page.click("#Kor");
    await WaitFor(
      async () =>
        assert.notEqual(await page.evaluate(InPage.attribute, ["#Forlopp", "value"]), "0"),
      "no run finished",
    );
    await WaitForWorkers(page, workers, `not ${workers} worker(s) running`);
    await page.click("#Avbryt");
    await WaitForWorkers(page, 0, "a worker was left running");
    await WaitFor(async () => {
      assert.equal(await Visible(page, "#KorSerie"), false);
      const heading = await Text(page, "#SerieRubrik");
      const done = Number(
        /^Avbruten serie: (\d+) av 2000 körningar, frö \d+, d = 10 mm/.exec(heading)?.[1],
      );
      assert.ok(done >= 1 && done < 2000, heading);
      assert.equal(await page.evaluate(InPage.count, "#SerieTabell tr"), 3);
    }, "the runs that finished are not shown");
  },
};

// Under a C locale WebKitGTK reports the language "C", which Intl refuses; the page must still
// come up in Swedish, draw, and show the diagram (whose plotting library asks Intl too).
const kLanguageC = {
  name: 'the browser reports the language "C" and the page still comes up in Swedish',
  run: async (page) => {
    assert.equal(await page.evaluate(InPage.language), "C");
    await WaitFor(
      async () => assert.equal(await Text(page, "#cmdRita"), " Starta"),
      "the start button's caption",
    );
  },
};

// Keeps a picture of the page as the engine draws it, where VINDEKA_SCREENSHOTS names a folder:
// for looking at, not a check.
const Screenshot = (label) => ({
  name: `a screenshot of the page (${label})`,
  picture: true,
  run: async (page, context) => {
    if (context.shots === null) return;
    const path = join(context.shots, `${context.engine}-${label}.png`);
    await page.screenshot(path);
    context.note(`screenshot ${path}`);
  },
});

// No console complaint and no request from the page: what the driver saw, what the hook in the
// page noted, and the page's own resource timing.
const kQuiet = {
  name: "no console error or warning, no uncaught error, no request",
  run: async (page) => {
    const watched = await page.evaluate(InPage.watched);
    assert.deepEqual([...page.complaints, ...watched.complaints], [], "complaints");
    const local = (url) => /^(file|data|blob):/.test(url);
    const requests = [...page.requests, ...(await page.evaluate(InPage.fetched))];
    assert.deepEqual(
      requests.filter((u) => !local(u)),
      [],
      "the page asked the network",
    );
  },
};

// The whole run_signature in the engine's WebAssembly, line for line the desktop's.
export const kSignature = {
  name: "the parity signature in this engine's WebAssembly equals the desktop's",
  run: async (page, context) => {
    const expected = Desktop().text.trimEnd().split("\n");
    const signature = await WaitFor(
      async () => {
        const s = await page.evaluate(InPage.signature);
        assert.equal(s.exit, 0, `${s.lines.length} lines so far`);
        return s;
      },
      "run_signature did not finish",
      kSignatureLimit,
    );
    // The first line that differs, rather than a diff of some 12000 lines.
    const lines = signature.lines;
    const first = expected.findIndex((line, i) => lines[i] !== line);
    const differing = expected.filter((line, i) => lines[i] !== line).length;
    assert.equal(
      first,
      -1,
      `line ${first + 1}: "${lines[first]}", the desktop's "${expected[first]}"; ` +
        `${differing} of ${expected.length} lines differ`,
    );
    assert.equal(lines.length, expected.length, "the number of lines");
    const seconds = (signature.ms / 1000).toFixed(1);
    context.note(
      `${expected.length} lines identical, ${expected.at(-1)} (${seconds} s in the page)`,
    );
  },
};

// The pages each engine opens, grouped by the browser's language, with their checks. A last
// quiet check closes every page.
const kSessions = [
  {
    locale: "sv-SE",
    pages: [
      {
        query: "?seed=7",
        checks: [
          Opened("Diffusion av en gas från en E-kolv", " Starta"),
          kStarta,
          kPausFortsatt,
          kTrajectory,
          kDiagram,
          kCompare,
          Screenshot("sv-SE"),
          kQuit,
        ],
      },
      { query: "?seed=3", checks: [Helium("-0,4971798"), kRefusal] },
      {
        query: "?seed=3&lang=ar",
        checks: [
          Opened("انتشار غاز من دورق مخروطي", " ابدأ"),
          kRightToLeft,
          kStarta,
          Helium("-0,4971798"),
          Refusal(
            "لا يمكن قراءة «\u2068abc\u2069» في حقل حجم الدورق عددًا.\nاكتب عددًا بـفاصلة عشرية، مثلًا 0,5.",
          ),
          Screenshot("ar"),
        ],
      },
    ],
  },
  {
    locale: "en-US",
    pages: [
      { query: "?seed=5&lang=sv", checks: [kSeries, Screenshot("series"), kAvbryt] },
      {
        query: "?seed=3&lang=en",
        checks: [Opened("Diffusion of a gas", " Start"), Helium("-0.4971798")],
      },
      { signature: true, checks: [kSignature] },
    ],
  },
  {
    locale: "C",
    only: "webkit", // the one engine that takes its language from the C library's locale
    pages: [{ query: "?seed=7", checks: [kLanguageC, kStarta, kDiagram, Screenshot("c-locale")] }],
  },
];

const Seconds = (since) => `${((Date.now() - since) / 1000).toFixed(1)} s`;

// Runs every session the engine takes and returns the number of checks passed. A failed check
// ends the run with the engine's name and the check's; browsers are closed however it ends.
export async function RunScenario(engine, log) {
  let passed = 0;
  let failed = true;
  const shots = process.env.VINDEKA_SCREENSHOTS ?? null;
  const dir = mkdtempSync(join(tmpdir(), "vindeka-engines-"));
  const remove = () => rmSync(dir, { recursive: true, force: true });
  process.on("exit", remove); // should the run be stopped before it ends
  try {
    for (const line of engine.notes) log(`${engine.name}: ${line}`);
    for (const session of kSessions) {
      if (session.only !== undefined && session.only !== engine.name) {
        log(`${engine.name}: no run under the locale ${session.locale} (${session.only} only)`);
        continue;
      }
      let begun = Date.now();
      const browser = await engine.Start(session.locale);
      log(`${engine.name}: a browser in ${session.locale} (${Seconds(begun)})`);
      try {
        for (const { query, signature, checks } of session.pages) {
          begun = Date.now();
          const page = signature
            ? await browser.Open(SignaturePage(dir), Watch)
            : await OpenProgram(browser, query);
          const where = signature ? "run_signature" : `${session.locale} ${query}`;
          log(`${engine.name}: opened ${where} (${Seconds(begun)})`);
          const context = {
            engine: engine.name,
            shots,
            note: (line) => log(`${engine.name}:   ${line}`),
          };
          try {
            for (const check of [...checks, kQuiet]) {
              begun = Date.now();
              try {
                await check.run(page, context);
              } catch (error) {
                error.message = `${engine.name}, ${where}: ${check.name}: ${error.message}`;
                throw error;
              }
              if (check.picture) continue;
              ++passed;
              log(`${engine.name}: ok ${check.name} (${Seconds(begun)})`);
            }
          } finally {
            await page.close().catch((e) => log(`${engine.name}: closing the page: ${e}`));
          }
        }
      } finally {
        await browser.Close().catch((e) => log(`${engine.name}: closing the browser: ${e}`));
      }
    }
    failed = false;
  } finally {
    remove();
    process.off("exit", remove);
    log(`${engine.name}: ${passed} checks passed${failed ? ", then one failed" : ""}`);
  }
  return passed;
}

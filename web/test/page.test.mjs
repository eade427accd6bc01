// The browser edition in a real Chromium: the built page, opened from disk as a teacher would,
// clicked and typed at, its canvas read pixel by pixel. VINDEKA_HTML names the page.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import {
  CountColours,
  Open as OpenPage,
  OpenServed,
  UseBrowser,
  WaitFor,
  WaitForStill,
  page_url,
} from "./support.mjs";

const held = UseBrowser();

// A page with the program, in the given language, noting every request and console complaint,
// with a reader for the drawing surface's pixels.
async function Open(locale = "sv-SE", query = "?seed=7") {
  return OpenPage(held.browser, locale, query, { init: [kReader, kFrameCounter] });
}

// Counts the page's requests for animation frames.
const kFrameCounter = () => {
  window.vindekaFrames = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (f) => {
    ++window.vindekaFrames;
    return ask(f);
  };
};

// The canvas's pixels, read through a copy so that the page's own canvas is never read back.
const kReader = () => {
  window.__readBild = () => {
    const canvas = document.querySelector("#Bild canvas");
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    return context.getImageData(0, 0, copy.width, copy.height).data;
  };
};

// How many pixels of the drawing surface have each of the given colours ("rrggbb").
const Count = (page, colours) => CountColours(page, "#Bild canvas", colours);

async function Fingerprint(page) {
  return page.evaluate(() => {
    const data = window.__readBild();
    let hash = 0;
    for (let i = 0; i < data.length; i += 7) hash = (hash * 31 + data[i]) | 0;
    return hash;
  });
}

describe("the browser edition", () => {
  test("has the desktop's controls, by name", async () => {
    const { page, context } = await Open();
    for (const id of [
      "Bild",
      "Tidruta",
      "NB",
      "NT",
      "cmdRita",
      "cmdPaus",
      "Command1",
      "Command3",
      "Ind",
      "Command2",
    ]) {
      assert.equal(await page.locator(`#${id}`).count(), 1, id);
    }
    await WaitFor(async () => {
      assert.equal(await page.title(), "Diffusion av en gas från en E-kolv");
      assert.equal(await page.textContent("#cmdRita"), " Starta");
    }, "the title and the start button's caption");
    await context.close();
  });

  for (const lang of ["sv", "en"]) {
    test(`Starta draws both kinds of molecule and the time goes on; Paus stops it (${lang})`, async () => {
      const { page, context, complaints, requests } = await Open("sv-SE", `?seed=7&lang=${lang}`);
      await page.click("#cmdRita");
      await WaitFor(
        async () => assert.notEqual(await page.inputValue("#Tidruta"), "0"),
        "Tidruta did not advance",
      );
      await WaitFor(async () => {
        const c = await Count(page, ["ff0000", "0000ff"]);
        assert.ok(c.ff0000 > 200 && c["0000ff"] > 200, JSON.stringify(c));
      }, "no light-red and light-blue molecules");
      const before = await page.inputValue("#Tidruta");
      await WaitFor(
        async () => assert.notEqual(await page.inputValue("#Tidruta"), before),
        "the time stood still",
      );

      await page.click("#cmdPaus");
      // The time and the picture stay as they are.
      await WaitForStill(
        async () => [await page.inputValue("#Tidruta"), await Fingerprint(page)],
        "Paus did not stop the time and the picture",
      );
      // A page at rest asks for no more frames.
      await WaitForStill(
        () => page.evaluate(() => window.vindekaFrames),
        "the paused page went on asking for animation frames",
      );
      assert.deepEqual(complaints, []);
      assert.deepEqual(
        requests.filter((u) => !u.startsWith("file:") && !u.startsWith("data:")),
        [],
        "the page asked the network",
      );
      await context.close();
    });
  }

  test("the trajectory shows the black path, the start cross and the green dot", async () => {
    const { page, context } = await Open();
    await page.click("#cmdRita");
    await WaitFor(async () => {
      const shown = Number(await page.inputValue("#Tidruta"));
      assert.ok(shown > 500, `Tidruta ${shown}`);
    }, "no run");
    const before = await Count(page, ["000000"]);
    await page.click("#Command3");
    await WaitFor(async () => {
      const c = await Count(page, ["000000", "000080", "ffff00", "008000"]);
      assert.ok(
        c["000000"] > before["000000"] + 100 && c["000080"] > 5 && c.ffff00 > 5 && c["008000"] > 20,
        JSON.stringify(c),
      );
    }, "no path, cross or end dot");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#Label4"), true),
      "no label at the start",
    );
    await context.close();
  });

  for (const [locale, weight] of [
    ["sv-SE", "-0,4971798"],
    ["en-US", "-0.4971798"],
  ]) {
    test(`Helium turns the flask over and NT reads ${weight} (${locale})`, async () => {
      const { page, context } = await Open(locale);
      await page.click("#Ind");
      await WaitFor(async () => {
        assert.equal(await page.isVisible("#Indata"), true);
        assert.equal(await page.isVisible("#frmMain"), false);
      }, "Indata did not open in place of the main window");
      await page.selectOption("#Combo1", "1");
      await page.click("#OK");
      await WaitFor(async () => {
        assert.equal(await page.isVisible("#frmMain"), true);
        assert.equal(await page.inputValue("#NT"), weight);
      }, "OK did not bring back the main window with the new weight");
      // The base line now at the top, rows 17 to 22 of the surface, from the next frame on.
      await WaitFor(async () => {
        const top = await page.evaluate(() => {
          const canvas = document.querySelector("#Bild canvas");
          const r = canvas.width / 415;
          return canvas.getContext("2d").getImageData(Math.round(200 * r), Math.round(20 * r), 1, 1)
            .data[0];
        });
        assert.ok(top < 50, `pixel ${top} at the inverted base line`);
      }, "the flask was not turned over");
      await context.close();
    });
  }

  for (const [locale, refusal] of [
    [
      "sv-SE",
      "”\u2068abc\u2069” i fältet för E-kolvens volym kan inte läsas som ett tal.\nSkriv ett tal med decimalkomma, till exempel 0,5.",
    ],
    [
      "en-US",
      "“\u2068abc\u2069” in the field for the volume of the flask cannot be read as a number.\nType a number with a decimal point, for example 0.5.",
    ],
  ]) {
    test(`letters in a number field are refused in the page's language, the field selected, nothing changed (${locale})`, async () => {
      const { page, context } = await Open(locale);
      const nt = await page.inputValue("#NT");
      await page.click("#Ind");
      await page.fill("#Text1", "abc");
      await page.click("#OK");
      await WaitFor(
        async () => assert.equal(await page.textContent("#MeddelandeText"), refusal),
        "no refusal",
      );
      await page.click("#Meddelande button");
      await WaitFor(async () => {
        assert.equal(await page.evaluate(() => document.activeElement.id), "Text1");
        assert.equal(
          await page.evaluate(() => {
            const e = document.activeElement;
            return e.value.substring(e.selectionStart, e.selectionEnd);
          }),
          "abc",
        );
      }, "the refused field is not in front and selected");
      assert.equal(await page.isVisible("#Indata"), true);
      assert.equal(await page.inputValue("#NT"), nt);
      await context.close();
    });
  }

  // A browser whose Intl refuses its own language (WebKitGTK under a C locale) gives the page
  // no separator: an English page then writes the English point, the core's for English.
  test("an English page whose browser gives no separator writes numbers with the point", async () => {
    const refusing = () => {
      Intl.NumberFormat = function () {
        throw new RangeError("Incorrect locale information provided");
      };
    };
    const { page, context } = await OpenPage(held.browser, "en-US", "?seed=7", {
      init: [refusing],
    });
    await page.click("#Ind");
    await page.selectOption("#Combo1", "1"); // Helium
    await page.click("#OK");
    await WaitFor(
      async () => assert.equal(await page.inputValue("#NT"), "-0.4971798"),
      "NT in the English page's own separator",
    );
    await context.close();
  });

  test("Esc cancels the dialog and keeps the last confirmed fields", async () => {
    const { page, context } = await Open();
    await page.click("#Ind");
    await page.fill("#Text2", "7");
    await page.keyboard.press("Escape");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#frmMain"), true),
      "Esc did not close the dialog",
    );
    await page.click("#Ind");
    await WaitFor(async () => {
      assert.equal(await page.isVisible("#Indata"), true);
      assert.equal(await page.inputValue("#Text2"), "10");
      assert.equal(await page.inputValue("#Text1"), "0,5");
    }, "the dialog did not open again with the confirmed fields");
    await context.close();
  });

  test("a link prepares the dialog, and a bad parameter keeps the start-up values", async () => {
    let { page, context } = await Open("sv-SE", "?gas=Helium&V=0,5&d=10&L=200&seed=3");
    await WaitFor(
      async () => assert.equal(await page.inputValue("#NT"), "-0,4971798"),
      "the link's gas did not set the weight",
    );
    await page.click("#Ind");
    await WaitFor(
      async () => assert.equal(await page.inputValue("#Combo1"), "1"),
      "the link's gas is not in the dialog",
    );
    await context.close();

    ({ page, context } = await Open("sv-SE", "?gas=Helium&V=abc"));
    await WaitFor(
      async () =>
        assert.equal(
          await page.textContent("#MeddelandeText"),
          "Länkens V=\u2068abc\u2069 kan inte användas. ”\u2068abc\u2069” i fältet för E-kolvens volym kan inte läsas som ett tal.\nSkriv ett tal med decimalkomma, till exempel 0,5.",
        ),
      "no refusal of the link",
    );
    await page.click("#Meddelande button");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#Meddelande"), false),
      "the message did not close",
    );
    assert.equal(await page.inputValue("#NT"), "0.305");
    await page.click("#Ind");
    await WaitFor(async () => {
      assert.equal(await page.inputValue("#Combo1"), "2"); // Koldioxid, the default
      assert.equal(await page.inputValue("#Text1"), "0,5");
    }, "the dialog does not hold the start-up values");
    await context.close();
  });

  // A teacher's link reads the same in a browser of any language; the page speaks the
  // browser's language unless ?lang= chooses, and writes numbers with the browser's separator.
  for (const [locale, query, weight, start, title] of [
    ["sv-SE", "?gas=Helium&V=0.5&d=10&L=200", "-0,4971798", " Starta", "Diffusion av en gas"],
    ["en-US", "?gas=Helium&V=0,5&d=10&L=200", "-0.4971798", " Start", "Diffusion of a gas"],
    ["en-US", "?gas=helium&V=0.5&lang=sv", "-0.4971798", " Starta", "Diffusion av en gas"],
    ["sv-SE", "?gas=HELIUM&V=0,5&lang=en", "-0,4971798", " Start", "Diffusion of a gas"],
  ]) {
    test(`${locale} ${query}: NT ${weight}, "${start}"`, async () => {
      const { page, context } = await Open(locale, query);
      await WaitFor(async () => {
        assert.equal(await page.inputValue("#NT"), weight);
        assert.equal(await page.textContent("#cmdRita"), start);
        assert.ok((await page.title()).startsWith(title), await page.title());
      }, "the link or the language was not taken");
      await context.close();
    });
  }

  // "Om Vindeka" offers the other language: every window turns at once, the run, the diagram
  // and the numbers (with the regional separator) stay, and the browser keeps the choice.
  test("Om Vindeka switches every window's language, keeps the run, and is remembered", async () => {
    const { page, context, complaints } = await Open("sv-SE", "?seed=7");
    // Every text of the page, hidden windows included, and the outputs.
    const Texts = () =>
      page.evaluate(() => {
        const copy = document.body.cloneNode(true);
        copy.querySelectorAll("script, style").forEach((e) => e.remove());
        const outputs = ["Tidruta", "NB", "NT"].map((id) => document.getElementById(id).value);
        return [document.title, copy.textContent, ...outputs];
      });
    const Choose = async (code) => {
      await page.keyboard.press("F1");
      await page.click(`#Sprak-${code}`);
    };
    await page.click("#cmdRita");
    await WaitFor(async () => {
      const shown = Number(await page.inputValue("#Tidruta"));
      assert.ok(shown > 200, `Tidruta ${shown}`);
    }, "no census yet");
    await page.click("#cmdPaus");
    await page.keyboard.press("F2");
    await WaitFor(
      async () => assert.equal(await page.locator("#Tabell tr").count(), 2),
      "the diagram has no row for the run",
    );
    // "Om Vindeka" is made when first opened: once shown, its texts are among the page's.
    await page.keyboard.press("F1");
    await WaitFor(async () => assert.equal(await page.isVisible("#OmVindeka"), true), "no F1");
    await page.keyboard.press("Escape");
    const swedish = await WaitForStill(Texts, "the page did not settle after Paus");
    const [, , time, fraction, weight] = swedish;

    await Choose("en");
    await WaitFor(async () => {
      assert.equal(await page.textContent("#cmdRita"), " Start");
      assert.ok((await page.title()).startsWith("Diffusion of a gas"), await page.title());
      assert.equal(await page.getAttribute("html", "lang"), "en");
      assert.equal(await page.textContent("#FlikKorningar"), "Runs");
      assert.equal(await page.textContent("#Combo1 option[value='2']"), "Carbon dioxide");
      assert.match(await page.textContent("#Diagram"), /Carbon dioxide, d = 8 mm/);
      assert.match(await page.textContent("#OmVindeka"), /Language:/);
    }, "the page did not turn to English");
    // The run and its numbers are as they were, still with the Swedish separator.
    assert.deepEqual((await Texts()).slice(2), [time, fraction, weight]);
    assert.match(weight, /,/);
    assert.equal(await page.locator("#Tabell tr").count(), 2);

    await Choose("sv");
    await WaitFor(
      async () => assert.deepEqual(await Texts(), swedish),
      "back in Swedish, the page does not read as before",
    );

    await Choose("en");
    await page.goto(page_url + "?seed=7");
    await WaitFor(
      async () => assert.equal(await page.textContent("#cmdRita"), " Start"),
      "the choice of English was not remembered",
    );
    assert.deepEqual(complaints, []);
    await context.close();
  });

  // A browser asks a server for /favicon.ico after the page has loaded unless the page names an
  // icon of its own; the page's is inline, so the server hears of the page alone.
  test("served over http, the page asks the server for nothing but itself", async () => {
    const { page, close, asked } = await OpenServed(held.browser, "sv-SE", "?seed=4");
    await page.waitForFunction(() => document.readyState === "complete");
    const heard = await WaitForStill(
      () => [...asked],
      "the server went on being asked for more",
      1500,
    );
    assert.deepEqual(heard, ["/?seed=4"]);
    const icon = await page.getAttribute('link[rel="icon"]', "href");
    assert.match(icon, /^data:image\/svg\+xml;base64,/);
    await close();
  });

  test("F2 shows the diagram with points and Kopiera puts the table on the clipboard", async () => {
    const { page, close, complaints } = await OpenServed(held.browser, "sv-SE", "?seed=4");
    await page.click("#cmdRita");
    await WaitFor(async () => {
      const shown = Number(await page.inputValue("#Tidruta"));
      assert.ok(shown > 200, `Tidruta ${shown}`);
    }, "no census yet");
    await page.keyboard.press("F2");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#Diagram"), true),
      "F2 did not show the diagram",
    );
    await WaitFor(
      async () => assert.equal(await page.locator("#Tabell tr").count(), 2),
      "the table has no row for the run",
    );
    await WaitFor(async () => {
      const points = await page.evaluate(() => document.querySelectorAll("#Diagram canvas").length);
      assert.ok(points > 0, "no plot");
    }, "no plot");
    await page.click("#Kopiera");
    await WaitFor(
      async () => assert.equal(await page.textContent("#Status"), "Tabellen är kopierad."),
      "not copied",
    );
    await WaitFor(async () => {
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.match(copied, /^Gas\tM \/ \(g\/mol\)\td \/ mm\tL \/ mm\t/);
      assert.match(copied, /\nKoldioxid\t44,01\t8\t100\t/); // the start-up time scale's tube
    }, "the table is not on the clipboard");
    await page.keyboard.press("F2");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#Diagram"), false),
      "F2 did not hide the diagram",
    );
    await page.keyboard.press("F1");
    await WaitFor(async () => {
      assert.equal(await page.isVisible("#OmVindeka"), true);
      assert.match(await page.textContent("#OmVindeka"), /Vindeka 2\.00/);
    }, "F1 did not show Om Vindeka");
    assert.deepEqual(complaints, []);
    await close();
  });

  for (const [locale, runs, series, saved] of [
    [
      "sv-SE",
      /^Körning;Gas;M \/ \(g\/mol\);/,
      "Gas;Körning;Frö;Halveringstid (s)",
      "Filen är sparad.",
    ],
    [
      "en-GB",
      /^Run,Gas,M \/ \(g\/mol\),/,
      "Gas,Run,Seed,Half-life (s)",
      "The file has been saved.",
    ],
  ]) {
    test(`Spara … downloads each page's CSV file in the page's language (${locale})`, async () => {
      const { page, context, complaints } = await Open(locale, "?seed=4");
      const [field, decimal] = locale === "sv-SE" ? [";", ","] : [",", "."];
      await page.click("#cmdRita");
      await WaitFor(async () => {
        const shown = Number((await page.inputValue("#Tidruta")).replace(",", "."));
        assert.ok(shown > 200, `Tidruta ${shown}`);
      }, "no census yet");
      await page.click("#cmdPaus");
      await page.keyboard.press("F2");
      await WaitFor(
        async () => assert.equal(await page.isVisible("#cmdSpara"), true),
        "F2 did not show the diagram with Spara …",
      );
      // The file's bytes as the browser saved them, and the name it was offered.
      const download = async () => {
        const [file] = await Promise.all([page.waitForEvent("download"), page.click("#cmdSpara")]);
        return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
      };
      const runsFile = await download();
      assert.equal(runsFile.name, "vindeka-korningar.csv");
      assert.deepEqual([...runsFile.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
      const lines = runsFile.bytes.subarray(3).toString("utf8").split("\r\n");
      assert.match(lines[0], runs);
      const heading = locale === "sv-SE" ? ";Tid / s;Molbråk" : ",Time / s,Mole fraction";
      assert.ok(lines[0].endsWith(heading), lines[0]);
      // One table: a line per census as wide as the heading, its time and fraction last.
      const width = lines[0].split(field).length;
      const censuses = lines.slice(1, -1);
      assert.ok(censuses.length > 0, "no census");
      for (const line of censuses) assert.equal(line.split(field).length, width, line);
      const number = `\\d+(\\${decimal}\\d+)?`;
      assert.match(
        censuses[0],
        new RegExp(`^1\\${field}.*\\${field}${number}\\${field}${number}$`),
      );
      await WaitFor(
        async () => assert.equal(await page.textContent("#Status"), saved),
        "the status does not say the file was saved",
      );
      await page.click("#FlikSerie");
      const seriesFile = await download();
      assert.equal(seriesFile.name, "vindeka-serie.csv");
      // No series has run: only the heading, each run's columns and then its gas's figures.
      assert.match(
        seriesFile.bytes.toString("utf8"),
        new RegExp(`^\ufeff${series.replace(/[()]/g, "\\$&")}\\${field}n\\${field}[^\r\n]*\r\n$`),
      );
      assert.deepEqual(complaints, []);
      await context.close();
    });
  }

  test("touch starts a run, and the keyboard follows the desktop's Tab order, Space and Enter", async () => {
    const context = await held.browser.newContext({
      locale: "sv-SE",
      hasTouch: true,
      viewport: { width: 768, height: 1024 },
    });
    const page = await context.newPage();
    await page.goto(page_url + "?seed=2");
    await page.waitForSelector("#cmdRita");
    await page.tap("#cmdRita");
    await WaitFor(
      async () => assert.notEqual(await page.inputValue("#Tidruta"), "0"),
      "a tap did not start the run",
    );
    await page.focus("#cmdRita");
    const order = [];
    const focused = () => page.evaluate(() => document.activeElement.id);
    for (let i = 0; i < 10; ++i) {
      // Each Tab moves the focus on, perhaps a moment after the key.
      const id = await WaitFor(async () => {
        const now = await focused();
        assert.notEqual(now, order.at(-1));
        return now;
      }, `Tab number ${i} did not move the focus`);
      order.push(id);
      await page.keyboard.press("Tab");
    }
    assert.deepEqual(order, [
      "cmdRita",
      "cmdPaus",
      "Command1",
      "Bild",
      "NB",
      "Tidruta",
      "Command2",
      "NT",
      "Command3",
      "Ind",
    ]);
    await page.focus("#cmdPaus");
    await page.keyboard.press("Space");
    const paused = await WaitForStill(
      () => page.inputValue("#Tidruta"),
      "Space on Paus did not stop the clock",
    );
    await page.focus("#Command1");
    await page.keyboard.press("Enter");
    await WaitFor(
      async () => assert.notEqual(await page.inputValue("#Tidruta"), paused),
      "Enter on Fortsätt did not go on",
    );
    await context.close();
  });

  // A browser language the engine's own Intl refuses ("C", as WebKitGTK reports under a C
  // locale), none at all, or a made-up one: the page speaks Swedish with its decimal comma.
  for (const tags of [["C"], [], ["x-made-up-!"]]) {
    test(`browser languages ${JSON.stringify(tags)} give the Swedish page with a comma`, async () => {
      const languages = (list) => {
        Object.defineProperty(Navigator.prototype, "languages", { get: () => list });
        Object.defineProperty(Navigator.prototype, "language", { get: () => list[0] ?? "" });
      };
      const context = await held.browser.newContext();
      const page = await context.newPage();
      const complaints = [];
      page.on("pageerror", (e) => complaints.push(e.message));
      await page.addInitScript(languages, tags);
      await page.goto(page_url + "?seed=7");
      await WaitFor(async () => {
        assert.equal(await page.textContent("#cmdRita"), " Starta");
        assert.equal(await page.inputValue("#Text1"), "0,5");
      }, "the page did not come up in Swedish");
      assert.deepEqual(complaints, []);
      await context.close();
    });
  }

  // A failure nothing catches, such as a core that cannot load, shows a message in the page's
  // language (Swedish here) and a way to start again instead of a blank page.
  test("a core that cannot load gives a message and a way to start again", async () => {
    const context = await held.browser.newContext({ locale: "sv-SE" });
    const page = await context.newPage();
    // Only the first load fails; the page started again loads as usual. The test counts the
    // loads itself: a mark in the page's session storage may not yet have reached the browser
    // when the page starts again at once, and the second load failed as the first.
    let loads = 0;
    await page.exposeFunction("vindekaFirstLoad", () => ++loads === 1);
    await page.addInitScript(() => {
      const compile = WebAssembly.compile;
      WebAssembly.compile = async (bytes) => {
        if (await window.vindekaFirstLoad()) throw new Error("planted: no core");
        return compile.call(WebAssembly, bytes);
      };
    });
    await page.goto(page_url + "?seed=7");
    await WaitFor(async () => {
      assert.equal(await page.isVisible("#Fel"), true);
      assert.match(await page.textContent("#Fel"), /Vindeka kunde inte fortsätta/);
      assert.match(await page.textContent("#Fel"), /planted: no core/);
    }, "no message for a core that did not load");
    await page.click("#Fel button");
    await WaitFor(async () => {
      const failed = (await page.isVisible("#Fel")) ? await page.textContent("#Fel") : "";
      assert.equal(failed, "", "the page failed again");
      assert.equal(await page.isVisible("#cmdRita"), true);
    }, "starting again did not bring the program");
    assert.equal(loads, 2);
    await context.close();
  });

  // The failure box speaks the browser's language, in the catalogue's words: Finnish for a
  // Finnish browser, Arabic right to left for an Arabic one.
  for (const [locale, words, direction] of [
    ["fi-FI", /Vindeka ei voinut jatkaa/, "ltr"],
    ["ar-EG", /أعد تشغيل الصفحة/, "rtl"],
  ]) {
    test(`a core that cannot load says so in the browser's language (${locale})`, async () => {
      const context = await held.browser.newContext({ locale });
      const page = await context.newPage();
      await page.addInitScript(() => {
        WebAssembly.compile = async () => {
          throw new Error("planted: no core");
        };
      });
      await page.goto(page_url + "?seed=7");
      await WaitFor(async () => {
        assert.match(await page.textContent("#Fel"), words);
        assert.equal(await page.getAttribute("#Fel", "dir"), direction);
      }, `no message in ${locale} for a core that did not load`);
      await context.close();
    });
  }

  test("Avsluta programmet ends the run with a way to start again", async () => {
    const { page, context } = await Open();
    await page.click("#cmdRita");
    await page.click("#Command2");
    await WaitFor(
      async () => assert.match(await page.textContent("#Avslutat"), /Programmet är avslutat/),
      "the program did not end",
    );
    await page.click("#StartaIgen");
    await page.waitForSelector("#cmdRita", { timeout: 30000 });
    await context.close();
  });
});

// The page for every pupil, in a real Chromium: axe-core finds nothing wrong on any screen in
// either language; the live region announces a run as it goes; Esc closes every dialog and
// box and the focus goes back where it was; and the texts stay readable on an upright tablet.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { AxeBuilder } from "@axe-core/playwright";
import { Open, UseBrowser, WaitFor } from "./support.mjs";

const held = UseBrowser();

// What axe-core finds wrong with the page as it is now, every rule and impact: one line per
// rule broken, with the elements that break it.
async function Faults(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations.map(
    (v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`,
  );
}

const Visible = (page, selector) => page.isVisible(selector);
const Focused = (page) => page.evaluate(() => document.activeElement?.id ?? "");

async function Shown(page, selector, what) {
  await WaitFor(async () => assert.equal(await Visible(page, selector), true), what);
}

// The page's screens in the order a pupil meets them, each reached from the one before it:
// its name, and how to get there (which waits until it is there).
const kScreens = [
  ["main window, idle", async () => {}],
  [
    "main window, running",
    async (page) => {
      await page.click("#cmdRita");
      await WaitFor(
        async () => assert.ok(Number(await page.inputValue("#Tidruta")) > 0),
        "the run did not start",
      );
    },
  ],
  [
    "main window, trajectory",
    async (page) => {
      await page.click("#Command3");
      await Shown(page, "#Label4", "the trajectory is not shown");
    },
  ],
  [
    "Indata",
    async (page) => {
      await page.click("#Ind");
      await Shown(page, "#Indata", "Indata did not open");
    },
  ],
  [
    "message box over Indata",
    async (page) => {
      await page.fill("#Text1", "abc");
      await page.click("#OK");
      await Shown(page, "#Meddelande", "no refusal");
    },
  ],
  [
    "diagram, runs",
    async (page) => {
      await page.click("#Meddelande button");
      await page.keyboard.press("Escape");
      await Shown(page, "#frmMain", "Indata did not close");
      await page.keyboard.press("F2");
      await WaitFor(
        async () => assert.equal(await page.locator("#Tabell tbody tr").count(), 1),
        "the diagram has no row for the run",
      );
    },
  ],
  [
    "series dialog",
    async (page) => {
      await page.click("#KorSerieKnapp");
      await Shown(page, "#KorSerie", "Kör serie did not open");
    },
  ],
  [
    "message box over the series dialog",
    async (page) => {
      await page.fill("#Antal", "0");
      await page.click("#Kor");
      await Shown(page, "#Meddelande", "no refusal");
    },
  ],
  [
    "diagram, series",
    async (page) => {
      await page.click("#Meddelande button");
      await page.fill("#Antal", "2");
      await page.click("#Kor");
      await WaitFor(async () => {
        assert.equal(await page.getAttribute("#FlikSerie", "aria-selected"), "true");
        assert.ok((await page.locator("#SerieTabell tbody tr").count()) > 0);
      }, "the series did not end in the diagram");
    },
  ],
  [
    "Jämför gaser, running",
    async (page) => {
      await page.click("#JamforKnapp");
      await Shown(page, "#frmJamfor", "Jämför gaser did not open");
      await page.click("#Starta");
      await WaitFor(
        async () => assert.ok(Number((await page.inputValue("#TidJamfor")).replace(",", ".")) > 0),
        "the comparison did not start",
      );
    },
  ],
  [
    "Jämför gaser, gas X against Koldioxid",
    async (page) => {
      await page.selectOption("#ComboB", { index: 17 }); // Okänd gas X, the last choice
      await page.click("#Starta");
      await WaitFor(
        async () => assert.match(await page.textContent("#Forklaring"), /M_X[^M]*M_ref/),
        "the sentence does not say what to measure for gas X",
      );
    },
  ],
  [
    "Jämför gaser, answer typed",
    async (page) => {
      await page.fill("#SvarX", "80");
    },
  ],
  [
    "Jämför gaser, verdict shown",
    async (page) => {
      await page.click("#Kontrollera");
      await WaitFor(
        async () => assert.match(await page.textContent("#Utlatande"), /\?x=/),
        "no verdict",
      );
    },
  ],
  [
    "Jämför gaser, gas shown",
    async (page) => {
      await page.click("#Starta");
      await page.click("#VisaGasen");
      await WaitFor(
        async () => assert.match(await page.textContent("#Lage"), /g\/mol/),
        "gas X is not named with its mass",
      );
    },
  ],
  [
    "Om Vindeka",
    async (page) => {
      await page.keyboard.press("F1");
      await Shown(page, "#OmVindeka", "F1 did not open Om Vindeka");
    },
  ],
  [
    "ended",
    async (page) => {
      await page.keyboard.press("Escape");
      await WaitFor(
        async () => assert.equal(await Visible(page, "#OmVindeka"), false),
        "Esc did not close Om Vindeka",
      );
      // Jämför gaser stands alone in front where it and the others are not readable side by
      // side; its own Stäng leads back to the main window.
      await page.click("#frmJamfor-Stang");
      await page.click("#Command2");
      await Shown(page, "#StartaIgen", "the program did not end");
    },
  ],
];

describe("axe-core", () => {
  for (const lang of ["sv", "en", "fi", "ar"]) {
    test(`finds no fault on any screen (${lang})`, async (t) => {
      const { page, context, complaints } = await Open(
        held.browser,
        "sv-SE",
        `?seed=7&lang=${lang}`,
        { viewport: { width: 1366, height: 768 } },
      );
      // Each screen's faults, "none" where there are none; a screen not reached ends it.
      const report = [];
      try {
        for (const [name, reach] of kScreens) {
          try {
            await reach(page);
          } catch (error) {
            report.push(`${name}: not reached: ${error.message}`);
            break;
          }
          const faults = await Faults(page);
          report.push(`${name}: ${faults.length === 0 ? "none" : faults.join("; ")}`);
        }
      } finally {
        await context.close();
      }
      for (const line of report) t.diagnostic(line);
      const faulty = report.filter((line) => !line.endsWith(": none"));
      assert.deepEqual(faulty, [], `axe-core's faults, by screen:\n${faulty.join("\n")}`);
      assert.deepEqual(complaints, []);
    });
  }
});

describe("a screen reader", () => {
  // Each command's sentence, in the order of the commands.
  for (const [lang, said] of [
    [
      "sv",
      ["Försöket startar.", "Paus.", "Försöket fortsätter.", "Färdvägen för molekyl nr 1 visas."],
    ],
    ["en", ["The run starts.", "Paused.", "The run goes on.", "The path of molecule 1 is shown."]],
  ]) {
    test(`hears a run announced as it goes, and the picture described (${lang})`, async (t) => {
      const { page, context } = await Open(held.browser, "sv-SE", `?seed=7&lang=${lang}`);
      try {
        const Heard = () =>
          page.$$eval("[role=status][aria-live=polite] > *", (lines) =>
            lines.map((l) => l.textContent),
          );
        const Described = () =>
          page.evaluate(() => {
            const bild = document.getElementById("Bild");
            return document.getElementById(bild.getAttribute("aria-describedby")).textContent;
          });
        for (const [i, button] of ["#cmdRita", "#cmdPaus", "#Command1", "#Command3"].entries()) {
          await page.click(button);
          await WaitFor(
            async () => assert.deepEqual(await Heard(), said.slice(0, i + 1)),
            `the live region after ${button}`,
          );
          if (button === "#cmdPaus") {
            // The picture's description follows the command at once.
            await WaitFor(
              async () => assert.match(await Described(), /pausat|paused/),
              "the picture's description after Paus",
            );
          }
        }
        t.diagnostic(`heard: ${JSON.stringify(await Heard())}`);
        t.diagnostic(`the picture: ${await Described()}`);
      } finally {
        await context.close();
      }
    });
  }

  // The runs' plot is named by its title and described by the names in its key, one a line,
  // as the desktop's plot is (tests/accessibility/read_tree.py): the run of Koldioxid here.
  test("hears the runs' plot named by its title and described by its key", async (t) => {
    const { page, context } = await Open(held.browser, "sv-SE", "?seed=7");
    try {
      await page.click("#cmdRita");
      await page.keyboard.press("F2");
      const Plot = () =>
        page.evaluate(() => {
          const plot = document.getElementById("KorningarBild");
          const described = plot.getAttribute("aria-describedby").split(" ");
          return {
            name: plot.getAttribute("aria-label"),
            description: described.map((id) => document.getElementById(id).textContent).join(" "),
          };
        });
      await WaitFor(async () => {
        const { name, description } = await Plot();
        assert.equal(name, "Den ursprungliga gasen kvar i E-kolven");
        assert.match(description, /^Koldioxid, d = \d+ mm, L = \d+ mm/);
      }, "the runs' plot named and described");
      t.diagnostic(`the plot: ${JSON.stringify(await Plot())}`);
    } finally {
      await context.close();
    }
  });
});

describe("the keyboard", () => {
  // Each dialog and box: the control the focus is on before it opens, what opens it, and
  // what comes before and after (the message box lies over Indata).
  const Enter = (page) => page.keyboard.press("Enter");
  const kBoxes = [
    { box: "#OmVindeka", from: "#cmdPaus", open: (page) => page.keyboard.press("F1") },
    { box: "#Indata", from: "#Ind", open: Enter },
    {
      box: "#Meddelande",
      before: async (page) => {
        await page.focus("#Ind");
        await Enter(page);
        await Shown(page, "#Indata", "Indata did not open");
        await page.fill("#Text1", "abc");
      },
      from: "#Text1",
      open: Enter,
      after: async (page) => {
        await page.keyboard.press("Escape");
        await WaitFor(
          async () => assert.equal(await Visible(page, "#frmMain"), true),
          "Esc did not close Indata after the message",
        );
      },
    },
    {
      box: "#KorSerie",
      before: (page) => page.keyboard.press("F2"),
      from: "#KorSerieKnapp",
      open: Enter,
    },
  ];

  test("Esc closes every dialog and box and the focus goes back; a modal box keeps Tab inside", async (t) => {
    const { page, context, complaints } = await Open(held.browser, "sv-SE", "?seed=7");
    try {
      for (const { box, before, from, open, after } of kBoxes) {
        await before?.(page);
        await page.focus(from);
        await open(page);
        await Shown(page, box, `${box} did not open`);
        await WaitFor(
          async () => assert.ok(await page.$eval(box, (b) => b.contains(document.activeElement))),
          `${box} has not got the focus`,
        );
        if ((await page.getAttribute(box, "aria-modal")) === "true") {
          // Round and round, both ways: the focus never leaves the box.
          for (const key of [...Array(7).fill("Tab"), ...Array(7).fill("Shift+Tab")]) {
            await page.keyboard.press(key);
            await WaitFor(
              async () =>
                assert.ok(await page.$eval(box, (b) => b.contains(document.activeElement))),
              `${key} took the focus out of ${box} to #${await Focused(page)}`,
            );
          }
        }
        await page.keyboard.press("Escape");
        await WaitFor(async () => {
          assert.equal(await Visible(page, box), false);
          assert.equal(`#${await Focused(page)}`, from);
        }, `Esc did not close ${box} and put the focus back on ${from}`);
        t.diagnostic(`${box.slice(1)}: Esc closed it, the focus is back on ${from.slice(1)}`);
        await after?.(page);
      }
      assert.deepEqual(complaints, []);
    } finally {
      await context.close();
    }
  });

  test("Indata keeps the desktop's Tab order", async () => {
    const { page, context } = await Open(held.browser, "sv-SE", "?seed=7");
    try {
      await page.click("#Ind");
      await Shown(page, "#Indata", "Indata did not open");
      const order = [];
      for (let i = 0; i < 6; ++i) {
        // Each Tab moves the focus on, perhaps a moment after the key.
        order.push(
          await WaitFor(async () => {
            const now = await Focused(page);
            assert.notEqual(now, order.at(-1));
            return now;
          }, `Tab number ${i} did not move the focus`),
        );
        await page.keyboard.press("Tab");
      }
      assert.deepEqual(order, ["OK", "Combo1", "Text1", "Text2", "Text3", "OK"]);
    } finally {
      await context.close();
    }
  });

  test("F1 lists the keys, and the focus is plain to see", async () => {
    const { page, context } = await Open(held.browser, "en-US", "?seed=7&lang=en");
    try {
      await page.focus("#cmdRita");
      await page.keyboard.press("Tab");
      await WaitFor(async () => {
        assert.equal(await Focused(page), "cmdPaus");
        const ring = await page.evaluate(() => {
          const style = getComputedStyle(document.activeElement);
          return [style.outlineStyle, parseFloat(style.outlineWidth)];
        });
        assert.notEqual(ring[0], "none");
        assert.ok(ring[1] >= 2, `outline ${ring[1]} px`);
      }, "no focus ring on Pause");
      await page.keyboard.press("F1");
      await WaitFor(
        async () =>
          assert.deepEqual(
            // The keys, each at the start of a line of its own.
            (await page.innerText("#OmVindekaText"))
              .split("\n")
              .map((line) => /^(F1|F2|Esc|Tab)\s/.exec(line)?.[1])
              .filter(Boolean),
            ["F1", "F2", "Esc", "Tab"],
          ),
        "Om Vindeka does not list the keys",
      );
    } finally {
      await context.close();
    }
  });
});

describe("any screen", () => {
  // The smallest text of the windows as it shows on screen, CSS px (its font's size times
  // the page's scale), and where it is.
  const SmallestText = (page) =>
    page.evaluate(() => {
      const stage = document.getElementById("stage");
      const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
      let smallest = { px: Infinity, where: "" };
      for (const e of stage.querySelectorAll("*")) {
        const text =
          e instanceof HTMLInputElement ||
          e instanceof HTMLSelectElement ||
          [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
        if (!text || !e.checkVisibility()) continue;
        const px = parseFloat(getComputedStyle(e).fontSize) * scale;
        if (px < smallest.px) smallest = { px, where: e.id || e.className || e.tagName };
      }
      return smallest;
    });
  const Box = (page, selector) =>
    page.$eval(selector, (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    });

  // Each browser window: where the diagram goes, and that every text is 11 px or more: beside
  // the main window where both stay readable so, else alone in the main window's place (the
  // main window behind it, a tap on the strip of commands away).
  for (const [width, height, place] of [
    [768, 1024, "alone"],
    [1366, 768, "beside"],
    [1920, 1080, "beside"],
    [1024, 768, "alone"],
  ]) {
    test(`${width} × ${height}: the diagram ${place} the main window`, async (t) => {
      const { page, context } = await Open(held.browser, "sv-SE", "?seed=7", {
        viewport: { width, height },
      });
      try {
        await page.click("#cmdRita");
        await page.keyboard.press("F2");
        await WaitFor(
          async () => assert.equal(await page.locator("#Tabell tbody tr").count(), 1),
          "the diagram has no row for the run",
        );
        await WaitFor(async () => {
          const main = await Box(page, "#frmMain");
          const diagram = await Box(page, "#Diagram");
          if (place === "alone") {
            const behind = await page.$eval("#frmMain", (e) => e.classList.contains("behind"));
            assert.ok(behind, JSON.stringify({ main, diagram }));
          } else {
            assert.ok(diagram.left >= main.right, JSON.stringify({ main, diagram }));
            assert.ok(Math.abs(diagram.top - main.top) < 1, JSON.stringify({ main, diagram }));
          }
          // Nothing beyond the browser window's edges: the page never scrolls.
          const extent = await page.evaluate(() => {
            const root = document.documentElement;
            return { width: root.scrollWidth, height: root.scrollHeight, shown: innerHeight };
          });
          assert.ok(extent.width <= width, JSON.stringify(extent));
          assert.ok(diagram.bottom <= height + 1, JSON.stringify({ extent, diagram }));
        }, `the diagram is not ${place} the main window`);
        for (const screen of ["diagram", "series dialog"]) {
          if (screen === "series dialog") {
            await page.click("#KorSerieKnapp");
            await Shown(page, "#KorSerie", "Kör serie did not open");
          }
          const smallest = await SmallestText(page);
          t.diagnostic(`${screen}: smallest text ${smallest.px.toFixed(1)} px (${smallest.where})`);
          assert.ok(smallest.px >= 11, `${screen}: ${JSON.stringify(smallest)}`);
        }
      } finally {
        await context.close();
      }
    });
  }
});

// The page's own part of the program, in a real Chromium: what the page itself does with the
// core's results (the outputs at a census, the scale that fits the browser window, the link's
// parameters, a hidden page's clock, a series' results whatever order its runs finish in).
// The core's rules are the desktop's and tested there; these are the page's.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { DesktopSeriesTable, Open, OpenServed, page_url, UseBrowser, WaitFor } from "./support.mjs";

const held = UseBrowser();

// A number as the page writes it, with either separator; NaN for anything else.
const Read = (text) =>
  /^-?\d+([.,]\d+)?(E[+-]\d+)?$/.test(text) ? Number(text.replace(",", ".")) : NaN;

describe("the page's own part", () => {
  // NB and NT come from the same census: NT is NB times the confirmed gas's weight change
  // (0.3049605 g for the start-up carbon dioxide, -0.4971798 g for Helium in 0.5 l), both
  // rounded to single precision.
  for (const [query, factor] of [
    ["?seed=7", 0.3049605],
    ["?seed=7&gas=Helium&V=0.5&d=10&L=200", -0.4971798],
  ]) {
    test(`every census writes NB and NT together (${query})`, async () => {
      const { page, context } = await Open(held.browser, "sv-SE", query);
      await page.click("#cmdRita");
      for (let round = 0; round < 3; ++round) {
        const before = await page.inputValue("#NB");
        // The outputs are text boxes a pupil may type into, as here in the first round; the
        // next census writes over what was typed.
        if (round === 0) for (const id of ["#Tidruta", "#NB", "#NT"]) await page.fill(id, "abc");
        await WaitFor(async () => {
          const nb = Read(await page.inputValue("#NB"));
          assert.notEqual(await page.inputValue("#NB"), before);
          assert.ok(nb >= 0 && nb <= 1, `NB ${nb}`);
          assert.ok(Number.isFinite(Read(await page.inputValue("#Tidruta"))), "Tidruta");
        }, "NB did not change with the censuses");
        await page.click("#cmdPaus");
        await WaitFor(async () => {
          const a = [await page.inputValue("#NB"), await page.inputValue("#NT")];
          await new Promise((r) => setTimeout(r, 200));
          assert.deepEqual([await page.inputValue("#NB"), await page.inputValue("#NT")], a);
          const [nb, nt] = a.map(Read);
          assert.ok(Math.abs(nt - nb * factor) <= 1e-6 * Math.max(1, Math.abs(nt)), `${a}`);
        }, "NT is not NB times the gas's weight change");
        await page.click("#Command1");
      }
      await context.close();
    });
  }

  // The windows fill the browser window as far as they can without leaving it, whatever its
  // shape, with the diagram shown or not: the stage touches two opposite sides, or stands at a
  // whole number of screen pixels to the CSS pixel (the flask's pixels whole) and the next
  // whole number would not fit.
  for (const [width, height] of [
    [1366, 768],
    [700, 900],
    [1600, 500],
  ]) {
    test(`the stage fits a ${width} x ${height} window`, async () => {
      const { page, context } = await Open(held.browser, "sv-SE", "?seed=7", {
        viewport: { width, height },
      });
      for (const diagram of [false, true]) {
        if (diagram) await page.keyboard.press("F2");
        await WaitFor(async () => {
          const { stage, main, scale } = await page.evaluate(() => {
            const Box = (id) => {
              const r = document.getElementById(id).getBoundingClientRect();
              return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
            };
            const { transform } = getComputedStyle(document.getElementById("stage"));
            return { stage: Box("stage"), main: Box("frmMain"), scale: new DOMMatrix(transform).a };
          });
          const slack = 1.5; // px of rounding
          const seen = `${JSON.stringify({ stage, main, scale })} in ${width} x ${height}`;
          const within = (b) =>
            b.left >= -slack &&
            b.top >= -slack &&
            b.right <= width + slack &&
            b.bottom <= height + slack;
          // The main window and the whole stage on screen.
          assert.ok(within(main), seen);
          assert.ok(within(stage), seen);
          // It could not be any larger.
          const [across, down] = [stage.right - stage.left, stage.bottom - stage.top];
          const wide = across >= width - 2 * slack;
          const tall = down >= height - 2 * slack;
          const next = (scale + 1) / scale; // at the next whole number (a pixel ratio of 1)
          const whole = Number.isInteger(scale) && (across * next > width || down * next > height);
          assert.ok(wide || tall || whole, seen);
        }, `the stage does not fit ${width} x ${height} (diagram ${diagram})`);
      }
      await context.close();
    });
  }

  // The diagram's plot has a canvas pixel for each screen pixel, whatever the stage's scale
  // and the screen's pixel ratio, also when the scale changes while the plot is shown: a
  // canvas of the stage's CSS px is resampled on screen, which WebKitGTK does by leaving out
  // pixel columns. The window's own devicePixelRatio stays as it is.
  for (const deviceScaleFactor of [1, 2]) {
    test(`the plot is drawn at the screen's pixels (pixel ratio ${deviceScaleFactor})`, async () => {
      const context = await held.browser.newContext({
        locale: "sv-SE",
        viewport: { width: 1100, height: 662 },
        deviceScaleFactor,
      });
      const page = await context.newPage();
      await page.goto(page_url + "?seed=7");
      await page.waitForSelector("#cmdRita");
      await page.keyboard.press("F2");
      for (const [width, height] of [
        [1100, 662],
        [1600, 1000],
        [1225, 780],
        [700, 900],
      ]) {
        await page.setViewportSize({ width, height });
        await WaitFor(async () => {
          const seen = await page.evaluate(() => {
            const canvas = document.querySelector("#KorningarBild canvas");
            const box = canvas.getBoundingClientRect();
            return {
              canvas: [canvas.width, canvas.height],
              screen: [box.width * devicePixelRatio, box.height * devicePixelRatio],
              ratio: devicePixelRatio,
              stage: document.getElementById("stage").style.transform,
            };
          });
          const said = `${JSON.stringify(seen)} in ${width} x ${height}`;
          assert.equal(seen.ratio, deviceScaleFactor, said);
          for (const i of [0, 1]) assert.ok(Math.abs(seen.canvas[i] - seen.screen[i]) <= 1, said);
        }, `the plot's canvas is not of the screen's pixels in ${width} x ${height}`);
      }
      await context.close();
    });
  }

  // Every parameter of a link counts.
  test("a link's V, d and L all reach the dialog", async () => {
    const { page, context } = await Open(
      held.browser,
      "sv-SE",
      "?seed=7&gas=Argon&V=0.25&d=12&L=150",
    );
    await WaitFor(async () => {
      assert.equal(await page.inputValue("#Combo1"), "0");
      assert.deepEqual(
        [
          await page.inputValue("#Text1"),
          await page.inputValue("#Text2"),
          await page.inputValue("#Text3"),
        ],
        ["0,25", "12", "150"],
      );
    }, "the link's parameters are not in the dialog");
    await context.close();
  });

  // A page that was hidden goes on when it is shown again, from where it was.
  test("a hidden page's clock goes on when it is shown again", async () => {
    const { page, context } = await Open(held.browser, "sv-SE", "?seed=7");
    const Seen = (hidden) =>
      page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", {
          configurable: true,
          get: () => (h ? "hidden" : "visible"),
        });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
    await page.click("#cmdRita");
    await WaitFor(
      async () => assert.ok(Read(await page.inputValue("#Tidruta")) > 100),
      "the run did not start",
    );
    await Seen(true);
    await new Promise((r) => setTimeout(r, 500));
    await Seen(false);
    const shown = Read(await page.inputValue("#Tidruta"));
    await WaitFor(
      async () => assert.ok(Read(await page.inputValue("#Tidruta")) > shown + 100),
      "the clock did not go on after the page was shown again",
    );
    await context.close();
  });

  // The series' table is by run, not by the order the runs come back in: here the answers of
  // the first gas's runs (0 and 1 of 4) are held back, so that the second gas's come first.
  test("a series whose runs finish out of order gives the desktop's table", async () => {
    const expected = DesktopSeriesTable();
    const shuffle = `{
      const Original = window.Worker;
      window.Worker = class extends Original {
        set onmessage(handler) {
          super.onmessage = (event) =>
            setTimeout(() => handler(event), event.data.index < 2 ? 2500 : 0);
        }
      };
      Object.defineProperty(navigator, "hardwareConcurrency", { get: () => 2 });
    }`;
    const { page, close } = await OpenServed(held.browser, "en-US", "?seed=5&lang=sv", {
      init: [shuffle],
    });
    await page.keyboard.press("F2");
    await page.click("#KorSerieKnapp");
    await page.setChecked("#Gas0", false);
    await page.fill("#Antal", "2");
    await page.fill("#Fro", "7");
    await page.click("#Kor");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#KorSerie"), false),
      "the series did not end",
    );
    await page.click("#Kopiera");
    await WaitFor(async () => {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected);
    }, "the series table is not the desktop's");
    await close();
  });
});

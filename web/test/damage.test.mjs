// The page puts only the rectangles the core says changed on the drawing surface's canvas, and
// nothing while nothing changes. Read back, the canvas is the core's whole picture pixel for
// pixel, after every command, a change of language and a resize of the page.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { Open, UseBrowser, WaitFor, WaitForStill } from "./support.mjs";

const held = UseBrowser();

// Before the page's own script: counts its puts, its requests for animation frames and its
// writes to the outputs, and keeps a copy of the whole picture the core handed over with each
// put on a surface's canvas: its pixels as a put of them all would show them.
const kWatch = () => {
  window.vindekaPuts = 0;
  window.vindekaPartPuts = 0; // of a rectangle less than the whole canvas
  window.vindekaFrames = 0;
  window.vindekaWrites = [];
  window.vindekaWhole = new Map(); // canvas → the whole picture of its last put
  const images = new Map(); // canvas → the image of its last put
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    ++window.vindekaPuts;
    const [, , , , width, height] = rest;
    if (width * height < this.canvas.width * this.canvas.height) ++window.vindekaPartPuts;
    if (images.get(this.canvas) !== image) {
      images.set(this.canvas, image);
      window.vindekaWhole.set(this.canvas, new Uint8ClampedArray(image.data));
    }
    return put.call(this, image, ...rest);
  };
  const ask = window.requestAnimationFrame.bind(window);
  window.vindekaAsk = ask; // the test's own frames, not counted
  window.requestAnimationFrame = (f) => {
    ++window.vindekaFrames;
    return ask(f);
  };
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  Object.defineProperty(HTMLInputElement.prototype, "value", {
    configurable: true,
    get() {
      return value.get.call(this);
    },
    set(text) {
      if (["Tidruta", "NB", "NT"].includes(this.id)) window.vindekaWrites.push([this.id, text]);
      value.set.call(this, text);
    },
  });
  // Where the canvas (#Bild's unless named), read back, differs from the core's whole
  // picture, and in how many pixels; "" where it does not.
  window.vindekaDifference = (selector = "#Bild canvas") => {
    const canvas = document.querySelector(selector);
    const whole = window.vindekaWhole.get(canvas);
    if (whole === undefined) return "nothing put yet";
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const shown = context.getImageData(0, 0, copy.width, copy.height).data;
    let first = -1;
    let wrong = 0;
    for (let at = 0; at < shown.length / 4; ++at) {
      const i = at * 4;
      if (shown[i] !== whole[i] || shown[i + 1] !== whole[i + 1] || shown[i + 2] !== whole[i + 2]) {
        if (first < 0) first = at;
        ++wrong;
      }
    }
    if (wrong === 0) return "";
    const rgb = (d) => [...d.slice(first * 4, first * 4 + 3)].join(",");
    return `${wrong} pixels differ, the first ${first % canvas.width},${Math.floor(first / canvas.width)} showing ${rgb(shown)} where the picture has ${rgb(whole)}`;
  };
};

// Waits until the canvas (#Bild's unless named) shows the core's whole picture.
async function ShowsTheWholePicture(page, when, selector = "#Bild canvas") {
  await WaitFor(
    async () => assert.equal(await page.evaluate((s) => window.vindekaDifference(s), selector), ""),
    `${selector} is not the core's picture ${when}`,
  );
}

// Drops a hidden canvas's pixels, as a browser may drop those of a canvas nobody has seen for
// a while: two display frames after it was hidden.
async function Wipe(page, selector) {
  await page.evaluate(async (s) => {
    await new Promise((done) => window.vindekaAsk(() => window.vindekaAsk(done)));
    const canvas = document.querySelector(s);
    canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
  }, selector);
  assert.notEqual(await page.evaluate((s) => window.vindekaDifference(s), selector), "");
}

// Waits until the window is shown or hidden.
async function Shown(page, selector, shown, what) {
  await WaitFor(async () => assert.equal(await page.isVisible(selector), shown), what);
}

// Lets the run go on until the time box shows more than `seconds`.
async function RunPast(page, seconds) {
  await WaitFor(async () => {
    const shown = Number((await page.inputValue("#Tidruta")).replace(",", "."));
    assert.ok(shown > seconds, `Tidruta ${shown}`);
  }, `the run did not pass ${seconds} s`);
}

describe("the surface's canvas, put in changed rectangles", () => {
  test("shows the core's whole picture through a run, a pause, the trajectory, a language, a resize and helium", async () => {
    const { page, context, complaints } = await Open(held.browser, "sv-SE", "?seed=7", {
      init: [kWatch],
    });
    await ShowsTheWholePicture(page, "at first");
    await page.click("#cmdRita");
    await RunPast(page, 100);
    await ShowsTheWholePicture(page, "while it runs");
    // A running frame puts rectangles less than the whole picture.
    assert.ok((await page.evaluate(() => window.vindekaPartPuts)) > 0, "only whole puts");

    await page.setViewportSize({ width: 600, height: 900 }); // the page resized, upright
    await ShowsTheWholePicture(page, "after a resize while it runs");
    await page.click("#cmdPaus");
    await ShowsTheWholePicture(page, "paused");
    await page.click("#Command3");
    await ShowsTheWholePicture(page, "with the trajectory");

    await page.keyboard.press("F1");
    await page.click("#Sprak-en");
    await page.keyboard.press("Escape");
    await WaitFor(
      async () => assert.equal(await page.textContent("#cmdRita"), " Start"),
      "the page did not turn to English",
    );
    await ShowsTheWholePicture(page, "in English");
    await page.click("#Command1");
    await RunPast(page, 300);
    await ShowsTheWholePicture(page, "going on in English");
    await page.setViewportSize({ width: 1366, height: 768 });
    await ShowsTheWholePicture(page, "after a resize back");

    // Indata stands in the main window's place: the canvas is hidden meanwhile.
    await page.click("#cmdPaus");
    await page.click("#Ind");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#Indata"), true),
      "Indata did not open",
    );
    await page.selectOption("#Combo1", "1");
    await page.click("#OK");
    await WaitFor(
      async () => assert.equal(await page.isVisible("#frmMain"), true),
      "OK did not bring back the main window",
    );
    await ShowsTheWholePicture(page, "with helium's flask upside down");
    await page.click("#cmdRita");
    await RunPast(page, 100);
    await ShowsTheWholePicture(page, "while helium runs");
    await page.click("#cmdPaus");
    await page.click("#Command3");
    await ShowsTheWholePicture(page, "with helium's trajectory");
    assert.deepEqual(complaints, []);
    await context.close();
  });

  // Every pixel of a surface is put again once its window shows again: the browser may have
  // dropped the hidden canvas's pixels, which the rectangles changed since would not restore.
  test("a window shown again shows its whole picture, though the hidden canvas was wiped", async () => {
    const { page, context, complaints } = await Open(held.browser, "sv-SE", "?seed=7", {
      init: [kWatch],
    });
    // The main window, hidden while Indata stands in its place, paused and running.
    for (const running of [false, true]) {
      await page.click(running ? "#Command1" : "#cmdRita");
      await RunPast(page, running ? 300 : 100);
      if (!running) await page.click("#cmdPaus");
      await page.click("#Ind");
      await Shown(page, "#Bild", false, "Indata did not take the main window's place");
      await Wipe(page, "#Bild canvas");
      await page.keyboard.press("Escape");
      await Shown(page, "#Bild", true, "Esc did not bring back the main window");
      await ShowsTheWholePicture(page, `shown again ${running ? "running" : "paused"}`);
    }
    // "Jämför gaser", closed during a race and opened again.
    await page.keyboard.press("F3");
    await Shown(page, "#frmJamfor", true, "F3 did not show Jämför gaser");
    await page.click("#Starta");
    await WaitFor(
      async () => assert.ok(Number((await page.inputValue("#TidJamfor")).replace(",", ".")) > 50),
      "the race did not go on",
    );
    await page.click("#frmJamfor-Stang"); // the diagram has a Stäng of its own
    await Shown(page, "#frmJamfor", false, "Stäng did not close Jämför gaser");
    await Wipe(page, "#BildA canvas");
    await Wipe(page, "#BildB canvas");
    await page.keyboard.press("F3");
    await Shown(page, "#frmJamfor", true, "F3 did not show Jämför gaser again");
    await ShowsTheWholePicture(page, "in Jämför gaser opened again", "#BildA canvas");
    await ShowsTheWholePicture(page, "in Jämför gaser opened again", "#BildB canvas");
    assert.deepEqual(complaints, []);
    await context.close();
  });

  test("puts nothing, asks for no frame and writes no output while paused", async () => {
    const { page, context } = await Open(held.browser, "sv-SE", "?seed=7", { init: [kWatch] });
    await page.click("#cmdRita");
    await RunPast(page, 100);
    // While it runs, an output is written only with a text other than the one it shows.
    const writes = await page.evaluate(() => window.vindekaWrites);
    const last = new Map();
    for (const [id, text] of writes) {
      assert.notEqual(text, last.get(id), `${id} written again with ${text}`);
      last.set(id, text);
    }
    await page.click("#cmdPaus");
    await WaitForStill(
      () => page.evaluate(() => [window.vindekaFrames, window.vindekaPuts]),
      "the paused page went on asking for frames or putting pixels",
    );
    // 30 display frames pass: the page asks for none of them and puts and writes nothing.
    const quiet = await page.evaluate(async () => {
      const before = [window.vindekaFrames, window.vindekaPuts, window.vindekaWrites.length];
      await new Promise((done) => {
        let frames = 0;
        const next = () => (++frames < 30 ? window.vindekaAsk(next) : done());
        window.vindekaAsk(next);
      });
      const after = [window.vindekaFrames, window.vindekaPuts, window.vindekaWrites.length];
      return after.map((n, i) => n - before[i]);
    });
    assert.deepEqual(quiet, [0, 0, 0], "frames asked, puts and writes while paused");
    await context.close();
  });
});

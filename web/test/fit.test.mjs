// Nothing cut off, in any language: every button's caption fits its box on the lines it takes,
// every item of a chooser fits the chooser, and a number in a text box reads left to right
// with its minus in front, in every window the page shows.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Open, UseBrowser, WaitFor } from "./support.mjs";

const held = UseBrowser();

// What does not fit among the buttons and choosers of a window shown now. Each is measured by a copy of
// it beside it, unseen, grown to what its text needs: a button's caption within the button's
// width must be no taller than the button, a chooser holding one item alone must be no wider
// than the chooser.
function Unfitting(window) {
  const cut = [];
  const Copy = (e) => {
    const copy = e.cloneNode(true);
    copy.removeAttribute("id");
    copy.style.visibility = "hidden";
    e.after(copy);
    return copy;
  };
  for (const button of document.querySelectorAll(`${window} button:not([role=tab])`)) {
    if (button.offsetParent === null) continue;
    const copy = Copy(button);
    copy.style.height = "auto";
    copy.style.contain = "none";
    if (copy.offsetHeight > button.offsetHeight || copy.scrollWidth > copy.clientWidth) {
      cut.push(
        `${button.id}: "${button.textContent}" needs ${copy.offsetHeight} px of ${button.offsetHeight}`,
      );
    }
    copy.remove();
  }
  for (const chooser of document.querySelectorAll(`${window} select`)) {
    if (chooser.offsetParent === null) continue;
    for (const item of chooser.options) {
      const copy = Copy(chooser);
      copy.replaceChildren(item.cloneNode(true));
      copy.style.width = "auto";
      if (copy.offsetWidth > chooser.offsetWidth) {
        cut.push(
          `${chooser.id}: "${item.text}" needs ${copy.offsetWidth} px of ${chooser.offsetWidth}`,
        );
      }
      copy.remove();
    }
  }
  return cut;
}

// The windows one after the other, each opened as a pupil would: what is open stays open.
const kWindows = [
  ["the main window", async () => {}, "#frmMain"],
  ["Indata", async (page) => page.click("#Ind"), "#Indata"],
  ["Diagram", async (page) => page.keyboard.press("F2"), "#Diagram"],
  ["Kör serie", async (page) => page.click("#KorSerieKnapp"), "#KorSerie"],
  ["Jämför gaser", async (page) => page.keyboard.press("F3"), "#frmJamfor"],
  ["Om Vindeka", async (page) => page.keyboard.press("F1"), "#OmVindeka"],
];

// Opens each window in turn and runs `check` with it in front; a dialog or a box is closed
// with Esc after its check, as a pupil would, so that the keys reach the next.
async function EachWindow(page, check) {
  for (const [name, open, selector] of kWindows) {
    if (!(await page.isVisible(selector))) {
      await open(page);
      await WaitFor(async () => assert.ok(await page.isVisible(selector)), `${name} did not open`);
    }
    await check(name, selector);
    if (name === "Indata" || name === "Kör serie" || name === "Om Vindeka") {
      await page.keyboard.press("Escape");
      await WaitFor(
        async () => assert.ok(!(await page.isVisible(selector))),
        `${name} stayed open`,
      );
    }
  }
}

for (const lang of ["sv", "en", "fi", "ar"]) {
  test(`every caption and chooser item fits in ${lang}`, async () => {
    const { page, context } = await Open(held.browser, "sv-SE", `?lang=${lang}&seed=7`, {
      viewport: { width: 1366, height: 768 },
    });
    const cut = [];
    await EachWindow(page, async (name, selector) => {
      cut.push(...(await page.evaluate(Unfitting, selector)).map((what) => `${name}: ${what}`));
    });
    assert.deepEqual(cut, [], `cut off in ${lang}`);
    await context.close();
  });
}

// Helium turns the flask over: its weight change is negative, and in Arabic as in Swedish the
// box shows the minus in front of the digits (the box's own direction is left to right).
test("a negative weight change reads with its minus in front in Arabic", async () => {
  const { page, context } = await Open(held.browser, "sv-SE", "?lang=ar&gas=Helium&seed=7");
  await page.click("#cmdRita");
  await WaitFor(async () => {
    const [text, direction] = await page.$eval("#NT", (e) => [
      e.value,
      getComputedStyle(e).direction,
    ]);
    assert.match(text, /^-\d/);
    assert.equal(direction, "ltr");
  }, "NT did not show a negative weight change read left to right");
  await context.close();
});

// The focus mark can be seen from the back of a classroom: an outline at least 2 px wide
// whose colour has a contrast of at least 3:1 against the window behind it, in every window.
function FocusMark() {
  const e = document.activeElement;
  const style = getComputedStyle(e);
  const Rgb = (css) => css.match(/[\d.]+/g).map(Number);
  const Luminance = ([r, g, b]) =>
    [r, g, b]
      .map((v) => v / 255)
      .map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
      .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
  // The first colour behind the control: its holders' backgrounds, the nearest opaque one.
  let behind = e.parentElement;
  while (behind !== null && Rgb(getComputedStyle(behind).backgroundColor)[3] === 0) {
    behind = behind.parentElement;
  }
  const [light, dark] = [style.outlineColor, getComputedStyle(behind).backgroundColor]
    .map((c) => Luminance(Rgb(c)))
    .sort((a, b) => b - a);
  return {
    id: e.id,
    shown: e.matches(":focus-visible") && style.outlineStyle !== "none",
    width: parseFloat(style.outlineWidth),
    contrast: (light + 0.05) / (dark + 0.05),
  };
}

test("the focus mark is 2 px or more with a contrast of 3:1 or more in every window", async () => {
  const { page, context } = await Open(held.browser, "sv-SE", "?seed=7", {
    viewport: { width: 1366, height: 768 },
  });
  await EachWindow(page, async (name) => {
    await page.keyboard.press("Tab");
    const mark = await page.evaluate(FocusMark);
    assert.ok(mark.shown, `${name}: ${mark.id} shows no focus mark`);
    assert.ok(mark.width >= 2, `${name}: ${mark.id}'s mark is ${mark.width} px`);
    assert.ok(mark.contrast >= 3, `${name}: ${mark.id}'s mark has a contrast of ${mark.contrast}`);
  });
  await context.close();
});

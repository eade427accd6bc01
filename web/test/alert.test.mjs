// The message box grows to show its whole message, with the quoted entry on one line, within
// the browser window, in Swedish and Arabic; each message grows it from its table's size.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { Open, UseBrowser, WaitFor } from "./support.mjs";

const held = UseBrowser();

const kEntries = {
  "a right-to-left override": "1\u202E5 abc",
  "10,000 characters": "12345abcde".repeat(1000),
  "a 20-line paste": Array.from({ length: 20 }, (_, i) => `rad ${i + 1}\n`).join(""),
};

// Pastes `text` into Indata's volume field, as the user does, presses OK and waits for the box.
async function Refuse(page, text) {
  await page.click("#Ind");
  await page.waitForSelector("#Text1", { state: "visible" });
  await page.fill("#Text1", "");
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await page.focus("#Text1");
  await page.keyboard.press("Control+V");
  await page.click("#OK");
  await page.waitForSelector("#Meddelande", { state: "visible" });
}

async function Close(page) {
  await page.keyboard.press("Enter");
  await page.waitForSelector("#Meddelande", { state: "hidden" });
  await page.keyboard.press("Escape");
  await page.waitForSelector("#frmMain", { state: "visible" });
}

// How the box lays its message out.
const kLayout = () => {
  const box = document.querySelector("#Meddelande");
  const label = document.querySelector("#MeddelandeText");
  const ok = box.querySelector("#OK, button");
  const within = (inner, outer) =>
    inner.left >= outer.left - 0.5 &&
    inner.right <= outer.right + 0.5 &&
    inner.top >= outer.top - 0.5 &&
    inner.bottom <= outer.bottom + 0.5;
  const [b, l, o] = [box, label, ok].map((e) => e.getBoundingClientRect());
  // The lines the quote takes: the tops of the boxes of its text, between its isolates.
  const text = label.firstChild;
  const range = document.createRange();
  range.setStart(text, text.data.indexOf("\u2068"));
  range.setEnd(text, text.data.indexOf("\u2069") + 1);
  const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
  return {
    size: [box.offsetWidth, box.offsetHeight],
    overflow: [label.scrollWidth - label.clientWidth, label.scrollHeight - label.clientHeight],
    labelInBox: within(l, b),
    okInBox: within(o, b),
    okBelow: o.top >= l.bottom - 0.5,
    inWindow: within(b, { left: 0, top: 0, right: innerWidth, bottom: innerHeight }),
    quoteLines: tops.size,
  };
};

describe("the message box", () => {
  for (const [locale, lang] of [
    ["sv-SE", "sv"],
    ["ar", "ar"],
  ]) {
    test(`shows the whole message for each entry in ${lang}`, async () => {
      const { page, context, complaints } = await Open(held.browser, locale, `?lang=${lang}`, {
        viewport: { width: 1366, height: 768 },
      });
      await context.grantPermissions(["clipboard-read", "clipboard-write"]);
      await Refuse(page, "x");
      const short = (await page.evaluate(kLayout)).size;
      await Close(page);
      for (const [name, text] of Object.entries(kEntries)) {
        await Refuse(page, text);
        const shown = await WaitFor(async () => {
          const layout = await page.evaluate(kLayout);
          assert.deepEqual(layout.overflow, [0, 0], `${name}: the message overflows its label`);
          return layout;
        }, `${name}: the message does not fit`);
        assert.equal(shown.labelInBox, true, `${name}: the message runs out of its box`);
        assert.equal(shown.okInBox && shown.okBelow, true, `${name}: OK not below the message`);
        assert.equal(shown.inWindow, true, `${name}: the box runs out of the browser window`);
        assert.equal(shown.quoteLines, 1, `${name}: the quote is broken over lines`);
        await Close(page);
        await Refuse(page, "x");
        assert.deepEqual((await page.evaluate(kLayout)).size, short, `${name}: kept its size`);
        await Close(page);
      }
      assert.deepEqual(complaints, []);
      await context.close();
    });
  }
});

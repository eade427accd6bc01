// "Jämför gaser" with the tubes a link gives on purpose, with which the race's clock stands
// still (a length of 0, or a tube so wide that the time scale is 0) or runs backwards (a
// negative length). Started, the race must leave the page answering: an evaluation comes
// back, animation frames keep coming, both flasks keep being drawn, the time shows 0 or a
// negative time, and the sentence says what the clock does. A race that hangs the page's main
// thread never answers an evaluation; each is given a generous limit and then fails.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { Open, UseBrowser, WaitFor } from "./support.mjs";

const held = UseBrowser();
const kAnswerLimit = 30000; // ms for the page to answer one evaluation on a loaded machine

// The page's answer to `f(arg)`, or a failure naming `what` once the limit has passed.
async function Answer(page, what, f, arg) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(
      () => reject(new Error(`the page did not answer within ${kAnswerLimit / 1000} s: ${what}`)),
      kAnswerLimit,
    );
  });
  try {
    return await Promise.race([page.evaluate(f, arg), late]);
  } finally {
    clearTimeout(timer);
  }
}

// Waits for `count` animation frames in the page and gives what the race shows after them:
// its time, its sentence, and a hash of each flask's pixels.
const kAfterFrames = async (count) => {
  for (let i = 0; i < count; ++i) await new Promise((r) => requestAnimationFrame(r));
  const hash = (id) => {
    const canvas = document.querySelector(`#${id} canvas`);
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d");
    context.drawImage(canvas, 0, 0);
    const data = context.getImageData(0, 0, copy.width, copy.height).data;
    let h = 0;
    for (let i = 0; i < data.length; i += 3) h = (h * 31 + data[i]) | 0;
    return h;
  };
  return {
    time: document.querySelector("#TidJamfor").value,
    sentence: document.querySelector("#Forklaring").textContent,
    pictures: [hash("BildA"), hash("BildB")],
  };
};

describe("the race with a tube that stops or reverses its clock", () => {
  for (const [link, time, sentence] of [
    ["L=0", /^0$/, "står klockan still på 0 s"],
    ["L=-200", /^-\d/, "går klockan baklänges"],
    ["d=1e300", /^0$/, "står klockan still på 0 s"],
  ]) {
    test(`${link}: F3 and Starta leave the page answering every frame`, async () => {
      const { page, context, complaints } = await Open(held.browser, "sv-SE", `?seed=7&${link}`);
      await page.keyboard.press("F3");
      await WaitFor(
        async () => assert.equal(await page.isVisible("#frmJamfor"), true),
        "F3 did not show Jämför gaser",
      );
      await page.click("#Starta");
      let before = await Answer(page, "the first frames after Starta", kAfterFrames, 2);
      await WaitFor(
        async () => {
          const now = await Answer(page, "ten frames of the race", kAfterFrames, 10);
          assert.match(now.time, time, "TidJamfor");
          assert.ok(now.sentence.includes(sentence), now.sentence);
          assert.ok(!now.sentence.includes("NaN") && !now.sentence.includes("nan"), now.sentence);
          // Both flasks drawn anew: the walks go on whatever the clock does.
          const moved = now.pictures.map((p, i) => p !== before.pictures[i]);
          before = now;
          assert.deepEqual(moved, [true, true], "the flasks' pictures changed");
        },
        "the race does not show what its clock does",
        60000,
      );
      assert.deepEqual(complaints, []);
      await context.close();
    });
  }
});

describe("the keys of Jämför gaser", () => {
  test("F3 shows and hides it, as F2 the diagram, and Esc closes it", async () => {
    const { page, context, complaints } = await Open(held.browser, "sv-SE", "?seed=7");
    const Shown = (visible, what) =>
      WaitFor(async () => assert.equal(await page.isVisible("#frmJamfor"), visible), what);
    await page.keyboard.press("F3");
    await Shown(true, "F3 did not show Jämför gaser");
    await page.focus("#Starta");
    await page.keyboard.press("F3");
    await Shown(false, "F3 in the window did not hide it");
    await page.keyboard.press("F3");
    await Shown(true, "F3 did not show it again");
    await page.focus("#Starta");
    await page.keyboard.press("Escape");
    await Shown(false, "Esc did not close it");
    assert.deepEqual(complaints, []);
    await context.close();
  });
});

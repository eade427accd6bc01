// How often the page calls into the core: at most 2 calls for one user action and at most 3 in
// one animation frame while a run goes on. Each call crosses from the page's script into the
// WebAssembly module (and its answer is converted back), so every extra call is work the
// page does at 60 frames a second. The test wraps the core's page object before the page's
// own script makes it and counts every call of a method of it, by name.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { Open, UseBrowser, WaitFor } from "./support.mjs";

const held = UseBrowser();

const kMostPerAction = 2;
const kMostPerFrame = 3;

// Before the page's own script: the core's loader wrapped, so that every method of the page
// object it makes counts its calls (window.vindekaCalls, by name); each animation frame's
// callback notes the calls made in it (window.vindekaFrameCalls, the latest last).
const kCount = () => {
  window.vindekaCalls = new Map();
  window.vindekaCallCount = 0;
  window.vindekaFrameCalls = [];
  const Counted = (name, method) =>
    function (...args) {
      ++window.vindekaCallCount;
      window.vindekaCalls.set(name, (window.vindekaCalls.get(name) ?? 0) + 1);
      return method.apply(this, args);
    };
  const kEmbind = new Set([
    "constructor",
    "delete",
    "clone",
    "isDeleted",
    "deleteLater",
    "isAliasOf",
  ]);
  let loader;
  Object.defineProperty(window, "createVindekaCore", {
    configurable: true,
    get: () => loader,
    set(made) {
      loader = (settings) =>
        made(settings).then((core) => {
          const prototype = core.Page.prototype;
          for (const name of Object.getOwnPropertyNames(prototype)) {
            const method = prototype[name];
            if (typeof method === "function" && !kEmbind.has(name)) {
              prototype[name] = Counted(name, method);
            }
          }
          return core;
        });
    },
  });
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (f) =>
    ask((time) => {
      const before = window.vindekaCallCount;
      const names = new Map(window.vindekaCalls);
      try {
        f(time);
      } finally {
        const calls = window.vindekaCallCount - before;
        if (calls > 0) {
          const which = [...window.vindekaCalls]
            .filter(([name, n]) => n !== (names.get(name) ?? 0))
            .map(([name, n]) => `${name}×${n - (names.get(name) ?? 0)}`);
          window.vindekaFrameCalls.push([calls, which.join(" ")]);
          if (window.vindekaFrameCalls.length > 600) window.vindekaFrameCalls.shift();
        }
      }
    });
};

// The calls into the core that a click on `selector` makes before the click returns, with
// their names.
function CallsOfClick(page, selector) {
  return page.evaluate((where) => {
    const before = new Map(window.vindekaCalls);
    const count = window.vindekaCallCount;
    document.querySelector(where).click();
    const which = [...window.vindekaCalls]
      .filter(([name, n]) => n !== (before.get(name) ?? 0))
      .map(([name, n]) => `${name}×${n - (before.get(name) ?? 0)}`);
    return [window.vindekaCallCount - count, which.join(" ")];
  }, selector);
}

describe("calls into the core", () => {
  test("one action and one frame of a run cross into the core a few times only", async () => {
    const { page, context } = await Open(held.browser, "sv-SE", "?seed=7", { init: [kCount] });
    const start = await CallsOfClick(page, "#cmdRita");
    // Frames of the running clock, the outputs' and the description's among them.
    const frames = await WaitFor(async () => {
      const seen = await page.evaluate(() => window.vindekaFrameCalls.slice(-120));
      assert.ok(seen.length >= 120, `${seen.length} frames with calls`);
      return seen;
    }, "the clock did not run 120 frames");
    const pause = await CallsOfClick(page, "#cmdPaus");
    const most = frames.reduce((m, f) => (f[0] > m[0] ? f : m), [0, ""]);
    const mean = frames.reduce((s, f) => s + f[0], 0) / frames.length;
    console.log(`Starta: ${start[0]} calls (${start[1]})`);
    console.log(`Paus: ${pause[0]} calls (${pause[1]})`);
    console.log(`a running frame: at most ${most[0]} (${most[1]}), ${mean.toFixed(2)} on average`);
    const faults = [
      start[0] > kMostPerAction && `Starta made ${start[0]} calls: ${start[1]}`,
      pause[0] > kMostPerAction && `Paus made ${pause[0]} calls: ${pause[1]}`,
      most[0] > kMostPerFrame && `a frame made ${most[0]} calls: ${most[1]}`,
    ].filter(Boolean);
    assert.deepEqual(faults, []);
    await context.close();
  });
});

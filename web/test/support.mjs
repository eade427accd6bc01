// What the page's tests share: one Chromium for a test file, the built page opened from disk
// (or served from 127.0.0.1, where the clipboard can be granted), and waiting for a condition.
// Whatever the page does in answer to an action (a click, a key, a worker starting, a frame
// drawn) is checked by polling with a generous limit, never right after the action: a cold
// first run on a loaded machine passes, a fault still fails, with the last value seen.
import { after, before } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { pathToFileURL } from "node:url";
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { execFileSync } from "node:child_process";

export const kPagePath = process.env.VINDEKA_HTML ?? "../build-web/vindeka.html";
export const page_url = pathToFileURL(kPagePath).href;
const kLimit = 30000; // ms for any one condition: a loaded machine passes, a fault fails
const kPollMs = 50;

// The servers of OpenServed still open: a test that fails before it closes its own has it
// closed after the file's tests, so that node does not wait on it until ctest's time-out.
const servers = new Set();

// Debian's Chromium as the page's tests start it; `more`: switches of a test's own.
export function LaunchChromium(more = []) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      ...more,
    ],
  });
}

// Starts Chromium before the file's tests and closes it, and any server left, after them.
export function UseBrowser() {
  const held = {};
  before(async () => {
    held.browser = await LaunchChromium();
  });
  after(async () => {
    await held.browser?.close();
    for (const server of servers) {
      server.closeAllConnections();
      server.close();
    }
    servers.clear();
  });
  return held;
}

// Notes every console complaint and request of a page.
function Watch(page) {
  const complaints = [];
  const requests = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") complaints.push(m.text());
  });
  page.on("pageerror", (e) => complaints.push(e.message));
  page.on("request", (r) => requests.push(r.url()));
  return { complaints, requests };
}

// A page with the program from disk, in the given language; `init` runs before the page's
// own script.
export async function Open(browser, locale = "sv-SE", query = "?seed=7", options = {}) {
  const context = await browser.newContext({
    locale,
    // Wide enough for the main window and the diagram side by side, as most tests want them.
    viewport: options.viewport ?? { width: 1366, height: 768 },
  });
  const page = await context.newPage();
  const watched = Watch(page);
  for (const init of options.init ?? []) await page.addInitScript(init);
  await page.goto(page_url + query);
  await page.waitForSelector("#cmdRita");
  return { page, context, ...watched };
}

// The same, served from 127.0.0.1 with the clipboard granted; `close` ends both. The server
// gives the page at "/" and nothing else (404, as a plain server would), and `asked` lists
// every path asked of it, the page's own first.
export async function OpenServed(browser, locale, query, options = {}) {
  const html = readFileSync(kPagePath);
  const asked = [];
  const server = createServer((request, response) => {
    asked.push(request.url);
    if (new URL(request.url, "http://page").pathname !== "/") {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    response.end(html);
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  servers.add(server);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const context = await browser.newContext({
    locale,
    viewport: options.viewport ?? { width: 1366, height: 768 },
  });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
  const page = await context.newPage();
  const watched = Watch(page);
  for (const init of options.init ?? []) await page.addInitScript(init);
  await page.goto(origin + "/" + query);
  await page.waitForSelector("#cmdRita");
  const close = async () => {
    await context.close();
    server.close();
    servers.delete(server);
  };
  return { page, context, close, asked, ...watched };
}

// Runs `check` until it passes and returns what it returned. `check` asserts (assert.equal and
// the like) and throws while the condition does not hold yet. After `timeoutMs` it fails with
// `what` and the last failure, which names the last value seen.
export async function WaitFor(check, what, timeoutMs = kLimit) {
  const end = Date.now() + timeoutMs;
  let last = "";
  for (;;) {
    try {
      return await check();
    } catch (error) {
      last = error instanceof Error ? error.message : String(error);
    }
    if (Date.now() >= end) break;
    await new Promise((r) => setTimeout(r, kPollMs));
  }
  assert.fail(`${what} (waited ${timeoutMs / 1000} s; last: ${last})`);
}

// Waits until `read` gives the same value twice `quietMs` apart (deepEqual) and returns it:
// a clock or a picture that an action stops, perhaps a frame later.
export async function WaitForStill(read, what, quietMs = 400, timeoutMs = kLimit) {
  return WaitFor(
    async () => {
      const before = await read();
      await new Promise((r) => setTimeout(r, quietMs));
      assert.deepEqual(await read(), before);
      return before;
    },
    what,
    timeoutMs,
  );
}

// How many workers the page runs, as Chromium reports them (a worker shows up a moment after
// the page made it).
export async function WaitForWorkers(page, count, what) {
  await WaitFor(async () => assert.equal(page.workers().length, count), what);
}

// How many pixels of the canvas `selector` have each of the given colours ("rrggbb"), read
// through a copy so that the page's own canvas is never read back.
export async function CountColours(page, selector, colours) {
  return page.evaluate(
    ([where, wanted]) => {
      const canvas = document.querySelector(where);
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext("2d", { willReadFrequently: true });
      context.drawImage(canvas, 0, 0);
      const data = context.getImageData(0, 0, copy.width, copy.height).data;
      const counts = Object.fromEntries(wanted.map((c) => [c, 0]));
      for (let i = 0; i < data.length; i += 4) {
        const hex = ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2])
          .toString(16)
          .padStart(6, "0");
        if (hex in counts) counts[hex] += 1;
      }
      return counts;
    },
    [selector, colours],
  );
}

// The series table the desktop build gives for Koldioxid and Helium, two runs each, seed 7, in
// the tube 10 mm by 200 mm: its run_signature prints it after "series-table".
export function DesktopSeriesTable() {
  const program = process.env.VINDEKA_NATIVE_SIGNATURE ?? "../build/tests/parity/run_signature";
  const lines = execFileSync(program, { encoding: "utf8" }).split("\n");
  return lines
    .filter((l) => l.startsWith("series-table\t"))
    .map((l) => l.slice("series-table\t".length) + "\n")
    .join("");
}

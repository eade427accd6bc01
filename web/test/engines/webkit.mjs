// WebKit (WebKitGTK's MiniBrowser) through WebKitWebDriver, classic W3C WebDriver over HTTP
// with plain fetch, on a private Xvfb. The browser takes its language from the C library's
// locale, so each language gets a driver of its own, with LANG set; the Swedish and English
// locales are made for the run in a folder of its own (LOCPATH), not installed on the machine.
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { writeFile } from "node:fs/promises";
import { WaitFor } from "../support.mjs";

const kHolder = new URL("./webkit-driver.sh", import.meta.url).pathname;
const kCallLimit = 60000; // ms for one call to the driver, which waits for a page's load
const kElement = "element-6066-11e4-a52e-4f735466cecf";
// The WebDriver codes of the keys the scenario presses.
const kKeys = { F2: "\uE032", F3: "\uE033", Escape: "\uE00C" };

// Drivers still running, ended however the process ends (their script also ends them when its
// input closes, should this process be killed outright), and a folder for the locales and the
// drivers' logs, removed then too.
const running = new Set();
let scratch = null;
process.on("exit", () => {
  running.forEach((child) => child.kill("SIGTERM"));
  if (scratch !== null) rmSync(scratch, { recursive: true, force: true });
});
const Scratch = () => (scratch ??= mkdtempSync(join(tmpdir(), "vindeka-webkit-")));
let drivers = 0;

export const WebKit = {
  name: "webkit",
  notes: [
    "console messages not observable through classic WebDriver (and MiniBrowser does not apply its setting to print them to a window it opens for a driver); a hook on console.error/warn, window errors and rejected promises is put in right after the page loaded, so what the page says while it loads is not seen",
    "requests not observable through classic WebDriver; the page's resource timing from its start is read instead (not its workers')",
    "workers not observable through classic WebDriver; counted by the hook on the Worker constructor",
  ],
  async Start(locale) {
    return Start(locale);
  },
};

// Locales made once for the whole run, with localedef.
let locales = null;
function Locales() {
  locales ??= (async () => {
    const dir = join(Scratch(), "locales");
    mkdirSync(dir);
    const make = promisify(execFile);
    await Promise.all(
      ["sv_SE", "en_US"].map((name) =>
        make("localedef", ["-i", name, "-f", "UTF-8", join(dir, `${name}.UTF-8`)]),
      ),
    );
    return dir;
  })();
  return locales;
}

// The environment of a browser in `locale` ("sv-SE", "en-US", or "C").
async function Environment(locale) {
  const env = { ...process.env };
  for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LOCPATH"]) delete env[name];
  if (locale === "C") return { ...env, LANG: "C.UTF-8", LC_ALL: "C.UTF-8" };
  return { ...env, LANG: `${locale.replace("-", "_")}.UTF-8`, LOCPATH: await Locales() };
}

async function FreePort() {
  const server = createServer();
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  const { port } = server.address();
  await new Promise((r) => server.close(r));
  return port;
}

// Starts the X server and the driver, and waits until the driver answers.
async function StartDriver(locale) {
  const port = await FreePort();
  const log = join(Scratch(), `driver-${++drivers}.log`);
  const child = spawn("bash", [kHolder, String(port), log], {
    env: await Environment(locale),
    stdio: ["pipe", "pipe", "inherit"],
  });
  running.add(child);
  const end = () =>
    new Promise((resolve) => {
      if (child.exitCode !== null || child.signalCode !== null) return resolve();
      child.once("exit", resolve);
      child.stdin.end(); // the script ends the driver, its browsers and the X server
    }).finally(() => running.delete(child));
  try {
    let said = "";
    child.stdout.on("data", (d) => (said += d));
    await WaitFor(() => {
      assert.equal(child.exitCode, null, "the driver's script ended");
      assert.match(said, /^ready :\d+\n/);
    }, "no X server and driver");
    const driver = `http://127.0.0.1:${port}`;
    await WaitFor(() => Call(driver, "GET", "/status"), "the driver does not answer");
    return { driver, end };
  } catch (error) {
    await end();
    if (existsSync(log)) error.message += `; the driver's log:\n${readFileSync(log, "utf8")}`;
    throw error;
  }
}

// One call to the driver; its answer's value, or an error with the driver's message.
async function Call(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(kCallLimit),
  });
  const answer = await response.json();
  if (!response.ok) {
    throw new Error(`${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
  }
  return answer.value;
}

async function Start(locale) {
  const { driver, end } = await StartDriver(locale);
  try {
    const session = await Call(driver, "POST", "/session", { capabilities: { alwaysMatch: {} } });
    const at = `/session/${session.sessionId}`;
    const call = (method, path, body) => Call(driver, method, at + path, body);
    await call("POST", "/window/rect", { width: 1100, height: 820 });
    return {
      Open: (url, watch) => Open(call, url, watch),
      Close: async () => {
        await call("DELETE", "").catch(() => {});
        await end();
      },
    };
  } catch (error) {
    await end();
    throw error;
  }
}

async function Open(call, url, watch) {
  const evaluate = (f, arg) =>
    call("POST", "/execute/sync", {
      script: `return (${f})(arguments[0]);`,
      args: [arg ?? null],
    });
  await call("POST", "/url", { url }); // returns once the page has loaded
  await evaluate(watch);
  // Does `act` with the element once it is there and can be used: until then the driver
  // refuses, and nothing has happened.
  const With = (selector, act) =>
    WaitFor(async () => {
      const found = await call("POST", "/element", { using: "css selector", value: selector });
      await act(`/element/${found[kElement]}`);
    }, `could not use ${selector}`);
  const click = (selector) => With(selector, (element) => call("POST", `${element}/click`, {}));
  return {
    complaints: [],
    requests: [],
    evaluate,
    click,
    fill: (selector, text) =>
      With(selector, async (element) => {
        await call("POST", `${element}/clear`, {});
        await call("POST", `${element}/value`, { text });
      }),
    // A click on the option, as a user picks it from the list.
    select: (selector, value) => click(`${selector} option[value="${value}"]`),
    press: async (key) => {
      const value = kKeys[key];
      assert.ok(value !== undefined, `no WebDriver code for the key ${key}`);
      await call("POST", "/actions", {
        actions: [
          {
            type: "key",
            id: "keyboard",
            actions: [
              { type: "keyDown", value },
              { type: "keyUp", value },
            ],
          },
        ],
      });
      await call("DELETE", "/actions");
    },
    screenshot: async (path) => {
      await writeFile(path, Buffer.from(await call("GET", "/screenshot"), "base64"));
    },
    workers: async () => null,
    close: () => call("POST", "/url", { url: "about:blank" }),
  };
}

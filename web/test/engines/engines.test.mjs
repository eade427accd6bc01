// The page in three browser engines, Chromium, Firefox ESR and WebKit, each through its own
// driver, all running the one scenario (scenario.mjs). Each engine prints what its driver
// cannot see and how the test sees it instead, every check it passed, and how long it took.
// VINDEKA_ENGINES=firefox,webkit runs only the engines named; VINDEKA_SCREENSHOTS names a
// folder for pictures of the pages.
import { test } from "node:test";
import { UseBrowser } from "../support.mjs";
import { Chromium } from "./chromium.mjs";
import { Firefox } from "./firefox.mjs";
import { RunScenario } from "./scenario.mjs";
import { WebKit } from "./webkit.mjs";

// Stopped from outside (a timeout, Ctrl-C), the process still ends its browsers, drivers and
// X servers: their "exit" handlers run only when the process exits rather than dies.
// The same when the test runner that started this file is gone (killed outright, say).
for (const signal of ["SIGTERM", "SIGINT", "SIGHUP"]) process.once(signal, () => process.exit(1));
const parent = process.ppid;
setInterval(() => process.ppid !== parent && process.exit(1), 1000).unref();

const held = UseBrowser();
const kEngines = [Chromium(() => held.browser), Firefox, WebKit];
const chosen = (process.env.VINDEKA_ENGINES ?? "chromium,firefox,webkit").split(",");

for (const engine of kEngines) {
  const skip = chosen.includes(engine.name) ? false : "not among VINDEKA_ENGINES";
  test(`the page in ${engine.name}`, { skip, timeout: 240000 }, async () => {
    const begun = Date.now();
    await RunScenario(engine, (line) => console.log(line));
    console.log(`${engine.name}: ${((Date.now() - begun) / 1000).toFixed(1)} s`);
  });
}

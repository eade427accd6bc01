// Runs the parity signature page alone, again and again, in each engine: each run a fresh
// page in the engine's browser, its whole run_signature compared line for line with the
// desktop's. Prints each run's time and, at the end, how many runs of each engine printed the
// desktop's bits. For showing that the bits do not depend on the machine's load: start a load
// beside it. Not a test; from build-web/ after the browser build:
//   VINDEKA_SIGNATURE_RUNS=50 VINDEKA_ENGINES=chromium,firefox,webkit \
//     node ../web/test/engines/signatures.mjs
import { chromium } from "playwright-core";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Chromium } from "./chromium.mjs";
import { Firefox } from "./firefox.mjs";
import { SignaturePage, kSignature } from "./scenario.mjs";
import { WebKit } from "./webkit.mjs";

const runs = Number(process.env.VINDEKA_SIGNATURE_RUNS ?? "50");
const chosen = (process.env.VINDEKA_ENGINES ?? "chromium,firefox,webkit").split(",");
const dir = mkdtempSync(join(tmpdir(), "vindeka-signatures-"));
let launched = null;
const engines = {
  chromium: Chromium(() => launched),
  firefox: Firefox,
  webkit: WebKit,
};
const tally = [];
try {
  for (const name of chosen) {
    if (name === "chromium") {
      launched = await chromium.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        args: ["--no-sandbox", "--disable-gpu"],
      });
    }
    const engine = engines[name];
    const browser = await engine.Start("en-US");
    let same = 0;
    const failures = [];
    try {
      for (let run = 1; run <= runs; ++run) {
        const begun = Date.now();
        const page = await browser.Open(SignaturePage(dir), () => {});
        let said = "";
        try {
          await kSignature.run(page, { note: (line) => (said = line) });
          ++same;
        } catch (error) {
          if (process.env.VINDEKA_SIGNATURE_KEEP) {
            const { lines } = await page.evaluate(() => window.vindekaSignature);
            const kept = join(
              process.env.VINDEKA_SIGNATURE_KEEP,
              `${name}-${process.pid}-${run}.txt`,
            );
            writeFileSync(kept, lines.join("\n") + "\n");
          }
          failures.push(`run ${run}: ${error.message.split("\n")[0]}`);
          said = `DIFFERS: ${error.message.split("\n")[0]}`;
        } finally {
          await page.close();
        }
        const seconds = ((Date.now() - begun) / 1000).toFixed(1);
        console.log(`${name} ${run}/${runs} (${seconds} s): ${said}`);
      }
    } finally {
      await browser.Close();
      await launched?.close();
      launched = null;
    }
    tally.push(`${name}: ${same} of ${runs} runs identical to the desktop's`);
    for (const f of failures) tally.push(`  ${name} ${f}`);
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}
for (const line of tally) console.log(line);
process.exit(tally.some((l) => l.startsWith("  ")) ? 1 : 0);

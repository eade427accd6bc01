// Builds the browser edition as one self-contained HTML file: the core's WebAssembly module as
// base64 text, the page's first script that starts compiling it, the core's loader, the page's
// script and its style, all inline. The series' workers are made from the core's loader and
// the worker's script, which the page holds as text; they get the compiled module from the page.
// Usage: node build.mjs CORE_JS CORE_WASM OUTPUT_HTML
import { build } from "esbuild";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [coreJs, coreWasm, output] = process.argv.slice(2);
const Bundle = async (entry) =>
  (
    await build({
      entryPoints: [join(here, "src", entry)],
      bundle: true,
      minify: true,
      format: "iife",
      target: "es2020",
      write: false,
    })
  ).outputFiles[0].text;
const boot = await Bundle("boot.ts");
const page = await Bundle("main.ts");
const worker = await Bundle("worker.ts");
const style = readFileSync(join(here, "src", "style.css"), "utf8");
// The texts of the page's failure box in every language of the catalogue (po/), by language
// code, with the language's direction: the box shows when the core itself may have failed,
// so they come with the page rather than from the core.
const kFailureRoles = ["PageFailed", "RestartPageButton"];
function FailureTexts() {
  const folder = join(here, "..", "po");
  const Unquote = (text) => JSON.parse(text);
  const texts = {};
  for (const file of readdirSync(folder).filter((f) => /\.(po|pot)$/.test(f))) {
    const po = readFileSync(join(folder, file), "utf8");
    const code = file.endsWith(".pot") ? "sv" : /"Language: ([^\\]+)\\n"/.exec(po)[1];
    const rtl = /"X-Text-Direction: rtl\\n"/.test(po);
    const words = { rtl };
    for (const role of kFailureRoles) {
      const entry = new RegExp(`msgctxt "${role}"\\nmsgid ("[^\\n]*")\\nmsgstr ("[^\\n]*")`).exec(
        po,
      );
      if (entry === null) throw new Error(`${file} has no ${role}`);
      words[role] = Unquote(entry[2]) || Unquote(entry[1]); // the pot's msgstr is empty
    }
    texts[code] = words;
  }
  return texts;
}
// The page's own icon, inline, so that a browser asks no server for one.
const icon = readFileSync(join(here, "src", "icon.svg")).toString("base64");
// A closing script tag inside a script would end it early.
const safe = (text) => text.replaceAll("</script", "<\\/script");
const html = `<!doctype html>
<html lang="sv">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Diffusion av en gas från en E-kolv</title>
<link rel="icon" type="image/svg+xml" href="data:image/svg+xml;base64,${icon}">
<style>${style}</style>
</head>
<body>
<script id="vindeka-failure-texts" type="application/json">${safe(JSON.stringify(FailureTexts()))}</script>
<script id="vindeka-wasm" type="application/octet-stream">${readFileSync(coreWasm).toString("base64")}</script>
<script>${safe(boot)}</script>
<script id="vindeka-core">${safe(readFileSync(coreJs, "utf8"))}</script>
<script id="vindeka-worker" type="text/plain">${safe(worker)}</script>
<script>${safe(page)}</script>
</body>
</html>
`;
writeFileSync(output, html);
console.log(`${output}: ${html.length} bytes`);

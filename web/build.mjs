// Builds the browser edition as one self-contained HTML file: the core's WebAssembly (embedded
// in its loader), the page's script and its style, all inline.
// Usage: node build.mjs CORE_JS OUTPUT_HTML
import { build } from "esbuild";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [coreJs, output] = process.argv.slice(2);
const bundle = await build({
  entryPoints: [join(here, "src", "main.ts")],
  bundle: true,
  minify: true,
  format: "iife",
  target: "es2020",
  write: false,
});
const style =
  readFileSync(join(here, "node_modules", "uplot", "dist", "uPlot.min.css"), "utf8") +
  readFileSync(join(here, "src", "style.css"), "utf8");
// A closing script tag inside a script would end it early.
const safe = (text) => text.replaceAll("</script", "<\\/script");
const html = `<!doctype html>
<html lang="sv">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Diffusion av en gas från en E-kolv</title>
<style>${style}</style>
</head>
<body>
<script>${safe(readFileSync(coreJs, "utf8"))}</script>
<script>${safe(bundle.outputFiles[0].text)}</script>
</body>
</html>
`;
writeFileSync(output, html);
console.log(`${output}: ${html.length} bytes`);

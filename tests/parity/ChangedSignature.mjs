// Stands in for the browser's run_signature in the test that the comparison compares: prints
// what the desktop's run_signature (the program VINDEKA_NATIVE_SIGNATURE names) prints, with
// the last hexadecimal digit of one census in the middle changed.
import { execFileSync } from "node:child_process";

const lines = execFileSync(process.env.VINDEKA_NATIVE_SIGNATURE, {
  encoding: "utf8",
  maxBuffer: 256 * 1024 * 1024, // bytes; the signature is a few megabytes at most
}).split("\n");
const census = Math.floor(lines.length / 2);
const last = lines[census].at(-1);
lines[census] = lines[census].slice(0, -1) + (last === "0" ? "1" : "0");
process.stdout.write(lines.join("\n"));

// The page's first script, run before its larger scripts are read: decodes the core's
// WebAssembly module, embedded in the page as base64 text, and starts compiling it, so that
// the compile goes on in the background while the browser reads the rest of the page. The
// page's core and every worker of a series use this one compiled module. It also sees to it
// that any failure nothing else catches shows a message and a way to start again.

import { kCoreModuleId } from "./coreLoad";
import { ShowFailures } from "./failure";

ShowFailures();
performance.mark("vindeka-boot"); // for the benchmark: the page read up to its first script

// The bytes of base64 text, by the browser's own decoder where it has one.
function Bytes(text: string): Uint8Array<ArrayBuffer> {
  const typed = Uint8Array as unknown as {
    fromBase64?(text: string): Uint8Array<ArrayBuffer>;
  };
  if (typed.fromBase64 !== undefined) return typed.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const embedded = document.getElementById(kCoreModuleId);
window.vindekaCoreModule = WebAssembly.compile(Bytes(embedded?.textContent?.trim() ?? ""));
void window.vindekaCoreModule.then(() => performance.mark("vindeka-compiled"));
embedded?.remove(); // the text is not needed again

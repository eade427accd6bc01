// Loading the core from its compiled WebAssembly module: the page's first script compiles the
// module once (boot.ts) and the page and the series' workers each make an instance of it, so
// no copy of the core is compiled twice and nothing is fetched.

import type { CoreModule } from "./core";

declare global {
  interface Window {
    vindekaCoreModule?: Promise<WebAssembly.Module>; // set by the page's first script
  }
}

// The emscripten loader of the core, defined by the script the page (or a worker) holds.
declare function createVindekaCore(settings: {
  instantiateWasm(
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ): object;
}): Promise<CoreModule>;

// The id of the page element that holds the module as base64 text.
export const kCoreModuleId = "vindeka-wasm";

// A fresh instance of the core from the compiled module: its own memory and state.
export function LoadCore(module: WebAssembly.Module): Promise<CoreModule> {
  return new Promise((resolve, reject) => {
    createVindekaCore({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(module, imports).then(
          (instance) => receive(instance, module),
          reject,
        );
        return {}; // the exports come later, through `receive`
      },
    }).then(resolve, reject);
  });
}

// uPlot, the diagram's plotting library, made ready only when the first plot is drawn: the
// first window has no plot, so the page's start does not wait for the library's own set-up.
// Its types are used everywhere as usual; its code only through Plotter().

import type uPlot from "uplot";

// The bundler turns this into a module that is set up on its first call.
declare function require(name: "uplot"): typeof uPlot | { default: typeof uPlot };

let plotter: typeof uPlot | null = null;

export function Plotter(): typeof uPlot {
  if (plotter === null) {
    const loaded = require("uplot");
    plotter = "default" in loaded ? loaded.default : loaded;
  }
  return plotter;
}

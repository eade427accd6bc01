// uPlot, the diagram's plotting library, made ready only when the first plot is drawn: the
// first window has no plot, so the page's start does not wait for the library's own set-up.
// Its types are used everywhere as usual; its code only through Plotter().
//
// The plots' canvases have one canvas pixel for each screen pixel. uPlot gives a canvas
// `ratio` canvas pixels to the CSS px, a ratio it reads from devicePixelRatio when it is set
// up and again when the media query it keeps for that ratio reports a change. The page scales
// its whole stage to fit the browser window (a CSS transform), so a CSS px of a plot covers
// devicePixelRatio × the stage's scale screen pixels; drawn at devicePixelRatio alone, the
// canvases are resampled on screen, and WebKitGTK does that by leaving out pixel columns (the
// axes' digits lose strokes). So devicePixelRatio answers that product while uPlot reads it,
// and the media query uPlot listens to is the page's own, which reports a change whenever the
// product changes: the stage's scale (ScalePlots) or the screen's resolution.

import type uPlot from "uplot";

// The bundler turns this into a module that is set up on its first call.
declare function require(name: "uplot"): typeof uPlot | { default: typeof uPlot };

let plotter: typeof uPlot | null = null;
let stageScale = 1; // the stage's CSS scale
let given = 0; // the ratio uPlot draws at now, canvas px per CSS px
const ratioQuery = new EventTarget(); // stands in for every media query uPlot makes
let watched = 0; // the screen's resolution screenQuery matches, screen px per CSS px
let screenQuery: MediaQueryList | null = null;

// Runs `read` with the given properties of `object` answering as described; the object's own
// are back afterwards, however `read` ends.
function Overriding<T>(object: object, given: PropertyDescriptorMap, read: () => T): T {
  const names = Object.keys(given);
  const own = names.map((name) => Object.getOwnPropertyDescriptor(object, name));
  Object.defineProperties(object, given);
  try {
    return read();
  } finally {
    names.forEach((name, i) => {
      const descriptor = own[i];
      if (descriptor === undefined) Reflect.deleteProperty(object, name);
      else Object.defineProperty(object, name, descriptor);
    });
  }
}

// Runs `read` (uPlot's set-up, or its answer to a change) with devicePixelRatio answering
// `ratio` and matchMedia answering the stand-in.
const WithRatio = <T>(ratio: number, read: () => T): T =>
  Overriding(
    window,
    {
      devicePixelRatio: { configurable: true, get: () => ratio },
      matchMedia: { configurable: true, value: () => ratioQuery },
    },
    read,
  );

// Runs `read` (uPlot's set-up, which makes a number format for the browser's language) with a
// language the browser's own Intl takes: WebKitGTK under a C locale reports "C", which Intl
// refuses, and uPlot would stop there. Swedish, the program's own language, stands in; uPlot
// formats none of the numbers the page shows (the axes' texts are the core's).
function WithUsableLanguage<T>(read: () => T): T {
  const taken = (() => {
    try {
      new Intl.NumberFormat(navigator.language);
      return true;
    } catch {
      return false;
    }
  })();
  if (taken) return read();
  return Overriding(navigator, { language: { configurable: true, get: () => "sv" } }, read);
}

// Gives uPlot the ratio anew if it has changed (uPlot then draws every plot again), and
// listens for a change of the screen's resolution (the browser's zoom, another screen).
function Follow(): void {
  if (plotter === null) return; // set up with the ratio of its time
  const screen = window.devicePixelRatio;
  if (screen !== watched) {
    watched = screen;
    screenQuery?.removeEventListener("change", Follow);
    screenQuery = window.matchMedia(
      `(min-resolution: ${screen - 0.001}dppx) and (max-resolution: ${screen + 0.001}dppx)`,
    );
    screenQuery.addEventListener("change", Follow);
  }
  const ratio = screen * stageScale;
  if (ratio === given) return;
  given = ratio;
  WithRatio(ratio, () => ratioQuery.dispatchEvent(new Event("change")));
}

// The stage's CSS scale, whenever it is set.
export function ScalePlots(scale: number): void {
  stageScale = scale;
  Follow();
}

export function Plotter(): typeof uPlot {
  if (plotter === null) {
    given = window.devicePixelRatio * stageScale; // screen px per CSS px of the stage
    const loaded = WithUsableLanguage(() => WithRatio(given, () => require("uplot")));
    plotter = "default" in loaded ? loaded.default : loaded;
    Follow();
  }
  return plotter;
}

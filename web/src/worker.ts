// A worker of the series: a copy of the core in a thread of its own. The page first sends it
// the core's compiled module (the page's own, so the worker compiles nothing), then one run
// at a time (its index and the six numbers of the core's job); it answers each with the run's
// index and its five result numbers. It draws nothing and keeps nothing between runs.

import { CoreModule, LoadCore } from "./coreLoad";

export interface SeriesStart {
  module: WebAssembly.Module;
}
export interface SeriesJob {
  index: number;
  job: number[]; // gas, volume (l), diameter (mm), length (mm), seed, most ticks
}
export interface SeriesResult {
  index: number;
  result: number[]; // ticks, reached the end (1 or 0), half-life (s), its error (s), points
  failure?: string; // set when the core could not be loaded or the run failed
}

interface WorkerScope {
  onmessage: ((event: MessageEvent<SeriesStart | SeriesJob>) => void) | null;
  postMessage(message: SeriesResult): void;
}
const scope = self as unknown as WorkerScope;

interface Ready {
  m: CoreModule;
  run: (...a: unknown[]) => unknown;
}
let ready: Promise<Ready> = Promise.reject(new Error("the page sent no core"));
ready.catch(() => {}); // reported with the first run, if it comes to that

scope.onmessage = (event) => {
  const data = event.data;
  if ("module" in data) {
    ready = LoadCore(data.module).then((m) => ({
      m,
      run: m.cwrap("vk_series_run", "number", Array(6).fill("number")),
    }));
    ready.catch(() => {});
    return;
  }
  const { index, job } = data;
  ready
    .then(({ m, run }) => {
      const at = (run(...job) as number) / 8;
      scope.postMessage({ index, result: Array.from(m.HEAPF64.subarray(at, at + 5)) });
    })
    .catch((error: unknown) => scope.postMessage({ index, result: [], failure: String(error) }));
};

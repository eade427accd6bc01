// A worker of the series: a copy of the core in a thread of its own. The page first sends it
// the core's compiled module (the page's own, so the worker compiles nothing), then one run
// at a time (its index and the core's job); it answers each with the run's index and the
// core's result. It draws nothing and keeps nothing between runs.

import type { CoreModule, SeriesJob, SeriesRunOutcome } from "./core";
import { LoadCore } from "./coreLoad";

export interface WorkerStart {
  module: WebAssembly.Module;
}
export interface WorkerJob {
  index: number;
  job: SeriesJob;
}
export interface WorkerResult {
  index: number;
  result?: SeriesRunOutcome;
  failure?: string; // set when the core could not be loaded or the run failed
}

interface WorkerScope {
  onmessage: ((event: MessageEvent<WorkerStart | WorkerJob>) => void) | null;
  postMessage(message: WorkerResult): void;
}
const scope = self as unknown as WorkerScope;

let ready: Promise<CoreModule> = Promise.reject(new Error("the page sent no core"));
ready.catch(() => {}); // reported with the first run, if it comes to that

scope.onmessage = (event) => {
  const data = event.data;
  if ("module" in data) {
    ready = LoadCore(data.module);
    ready.catch(() => {});
    return;
  }
  const { index, job } = data;
  ready
    .then((m) => scope.postMessage({ index, result: m.RunSeriesJob(job) }))
    .catch((error: unknown) => scope.postMessage({ index, failure: String(error) }));
};

// The workers that run a series in the background: copies of the core, each in a thread of
// its own, made from the page's own scripts, so a page opened from disk needs no file beside
// it. Each worker gets the page's compiled core module, so it starts without compiling, and
// takes the next run index in turn; every result goes back with its index, so the series'
// result does not depend on the number of workers or on which run ends first. Where the
// browser lets no worker start, the page runs the series itself, a slice of ticks at a time.

import type { CoreModule, SeriesJob, SeriesRunOutcome, TextRole } from "./core";
import { LoadCore } from "./coreLoad";
import type { WorkerJob, WorkerResult, WorkerStart } from "./worker";

// Runs a worker holds at once while enough are left for every worker: the one it runs and
// the next, so it goes on at once without waiting for the page to answer.
const kQueuedRuns = 2;
// Ticks of a run the page takes at once when it runs the series itself, some 30 ms, so that
// its window keeps moving between the slices.
const kTicksPerSlice = 1500;

let workerUrl: string | null = null;

// The workers' script: the core's loader, then the worker's own script.
function WorkerUrl(): string {
  if (workerUrl === null) {
    const core = document.getElementById("vindeka-core")?.textContent ?? "";
    const worker = document.getElementById("vindeka-worker")?.textContent ?? "";
    workerUrl = URL.createObjectURL(new Blob([core, "\n", worker], { type: "text/javascript" }));
  }
  return workerUrl;
}

export interface SeriesCallbacks {
  job(index: number): SeriesJob;
  result(index: number, result: SeriesRunOutcome): void;
  ended(cancelled: boolean, failure: string): void; // failure: empty unless a worker failed
  onPage(): void; // no worker could start: the page runs the series itself
  words(role: TextRole, detail: string): string; // a failure's message, worded by the core
}

export class SeriesWorkers {
  private workers: Worker[] = [];
  private readonly held = new Map<Worker, number>(); // runs handed out to each, not yet back
  private next = 0;
  private running = 0; // runs handed out and not yet back
  private back = 0; // runs that came back
  private onPage = false; // the page runs the series itself
  private readonly total: number;
  private readonly callbacks: SeriesCallbacks;

  // Starts `count` workers with the core's compiled `module` on the runs 0 .. total - 1.
  constructor(
    total: number,
    count: number,
    module: WebAssembly.Module,
    callbacks: SeriesCallbacks,
  ) {
    this.total = total;
    this.callbacks = callbacks;
    try {
      for (let i = 0; i < count; ++i) {
        const worker = new Worker(WorkerUrl());
        worker.onmessage = (event: MessageEvent<WorkerResult>) => this.Back(worker, event.data);
        worker.onerror = (event) => {
          event.preventDefault();
          // A worker that fails before any run came back was most likely never let start.
          if (this.back === 0) void this.RunOnPage(module);
          else this.Stop(false, callbacks.words("SeriesWorkerFailed", event.message));
        };
        this.workers.push(worker);
        this.held.set(worker, 0);
        const start: WorkerStart = { module };
        worker.postMessage(start);
      }
    } catch {
      void this.RunOnPage(module);
      return;
    }
    // The first run for every worker before a second for any.
    for (let round = 1; round <= kQueuedRuns; ++round) {
      this.workers.forEach((w) => this.Give(w, round));
    }
  }

  get active(): boolean {
    return this.workers.length > 0 || this.onPage;
  }

  // Stops every worker at once; the runs that came back stay.
  Cancel(): void {
    if (this.active) this.Stop(true, "");
  }

  // Tops up what `worker` holds: up to `limit` runs while there are runs enough for every
  // worker, then one at a time, so the last runs go to whichever worker is free.
  private Give(worker: Worker, limit = kQueuedRuns): void {
    const most = this.total - this.next >= this.workers.length ? limit : 1;
    while (this.next < this.total && this.held.get(worker)! < most) {
      const index = this.next++;
      ++this.running;
      this.held.set(worker, this.held.get(worker)! + 1);
      const message: WorkerJob = { index, job: this.callbacks.job(index) };
      worker.postMessage(message);
    }
  }

  private Back(worker: Worker, data: WorkerResult): void {
    if (!this.active) return;
    if (data.result === undefined) {
      this.Stop(false, this.callbacks.words("SeriesWorkerFailed", data.failure ?? ""));
      return;
    }
    --this.running;
    ++this.back;
    this.held.set(worker, this.held.get(worker)! - 1);
    this.callbacks.result(data.index, data.result);
    this.Give(worker);
    if (this.running === 0 && this.next >= this.total) this.Stop(false, "");
  }

  // Every run on the page itself, in order, a slice of ticks at a time with the page's window
  // going on between slices, from a copy of the core of its own.
  private async RunOnPage(module: WebAssembly.Module): Promise<void> {
    if (this.onPage) return;
    this.workers.forEach((w) => w.terminate());
    this.workers = [];
    this.held.clear();
    this.onPage = true;
    this.callbacks.onPage();
    let core: CoreModule;
    try {
      core = await LoadCore(module);
    } catch (error) {
      if (this.onPage) this.Stop(false, this.callbacks.words("SeriesNoWorkers", String(error)));
      return;
    }
    for (let index = 0; index < this.total && this.onPage; ++index) {
      const run = new core.PageSeriesRun(this.callbacks.job(index));
      while (this.onPage && !run.Advance(kTicksPerSlice)) {
        await new Promise((resume) => setTimeout(resume, 0));
      }
      if (this.onPage) this.callbacks.result(index, run.Result());
      run.delete();
    }
    if (this.onPage) this.Stop(false, "");
  }

  private Stop(cancelled: boolean, failure: string): void {
    this.onPage = false;
    this.workers.forEach((w) => w.terminate());
    this.workers = [];
    this.held.clear();
    this.callbacks.ended(cancelled, failure);
  }
}

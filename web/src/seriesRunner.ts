// The runs of a series on the page's workers, started and stopped as the core's series says:
// when a series runs and no workers run it, they start; when its cancel is asked, they stop.
// Each run's result goes back to the core by its index; `changed` is told whenever the core's
// series has news to show.

import type { Page, SeriesNeeds } from "./core";
import { SeriesWorkers } from "./seriesWorkers";

export class SeriesRunner {
  private workers: SeriesWorkers | null = null;

  constructor(
    private readonly core: Page,
    private readonly module: WebAssembly.Module,
    private readonly changed: () => void,
  ) {}

  get active(): boolean {
    return this.workers !== null;
  }

  // Starts or stops the workers as the core's series stands, as its last update says.
  Follow(needs: SeriesNeeds): void {
    const core = this.core;
    if (this.workers === null && needs.running) {
      this.workers = new SeriesWorkers(needs.total, needs.workers, this.module, {
        job: (index) => core.SeriesJob(index),
        result: (index, result) => {
          core.SeriesFinish(index, result);
          this.changed();
        },
        ended: (cancelled, failure) => {
          this.workers = null;
          if (failure !== "") core.SeriesFail(failure);
          else core.SeriesEnd(cancelled);
          this.changed();
        },
        onPage: () => {
          core.SeriesOnPage();
          this.changed();
        },
        words: (role, detail) => core.Format(role, detail, ""),
      });
    } else if (this.workers !== null && needs.cancelAsked) {
      this.workers.Cancel();
    }
  }

  // Stops every worker at once (the program has ended).
  Stop(): void {
    this.workers?.Cancel();
  }
}

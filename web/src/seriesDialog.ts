// The dialog "Kör serie": which gases, how many runs of each and the seed of a series in the
// tube set in Indata. The series runs on workers, without drawing, while the main window goes
// on; a progress bar follows it and "Avbryt" stops it. Not modal. The core reads the entries,
// words the refusals and summarises the runs.

import type { Page } from "./core";
import { BuildDialog, Describe, Held, type Made, ShowControls } from "./screen";
import { SeriesWorkers } from "./seriesWorkers";

// A seed the user has not seen before.
function FreshSeed(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

export type Refuse = (field: HTMLElement, message: string) => void;

export class SeriesDialog {
  readonly element: HTMLElement;
  private readonly core: Page;
  private readonly module: WebAssembly.Module;
  private readonly made: Made;
  private readonly progress: HTMLProgressElement;
  private readonly start: HTMLButtonElement;
  private readonly stop: HTMLButtonElement;
  private workers: SeriesWorkers | null = null;
  private opener: HTMLElement | null = null; // where the focus was when the dialog opened

  // `refuse` shows a refusal over the dialog; `said` is told when the core may have something
  // to announce; `finished` takes the result once a series ends.
  constructor(
    core: Page,
    module: WebAssembly.Module,
    parent: HTMLElement,
    private readonly refuse: Refuse,
    private readonly said: () => void,
    private readonly finished: () => void,
  ) {
    this.core = core;
    this.module = module;
    // Over the diagram; not modal, so the rest of the page stays in reach.
    const dialog = BuildDialog(core, core.SeriesDialog(), parent, [100, 150], false);
    this.element = dialog.element;
    this.made = dialog.made;
    this.progress = this.made.get("Forlopp") as HTMLProgressElement;
    this.made.get("SerieStatus")!.setAttribute("role", "status");
    this.start = this.made.get("Kor") as HTMLButtonElement;
    this.stop = this.made.get("Avbryt") as HTMLButtonElement;

    this.start.addEventListener("click", () => this.Kor());
    this.stop.addEventListener("click", () => this.Avbryt());
    this.element.addEventListener("keydown", (e) => {
      if (e.key === "Escape") {
        e.preventDefault();
        this.Close();
      } else if (e.key === "Enter" && !(document.activeElement instanceof HTMLButtonElement)) {
        e.preventDefault();
        this.Kor();
      }
    });
  }

  // The texts that are more than a fixed text, in the core's language now; what the entries
  // hold stays.
  ShowTexts(): void {
    Describe(this.core, this.core.SeriesDialog(), this.made);
    this.ShowState(false);
  }

  get shown(): boolean {
    return !this.element.hidden;
  }
  get running(): boolean {
    return this.workers?.active ?? false;
  }

  // Opens the dialog; a dialog not already open is filled afresh for the apparatus of Indata:
  // its gas and one other ticked, the default runs and a new seed.
  Open(): void {
    if (!this.shown) this.opener = document.activeElement as HTMLElement | null;
    if (!this.shown && !this.running) {
      this.core.SeriesOpen(FreshSeed());
      this.progress.max = 1;
      this.progress.value = 0;
      this.ShowState(true);
    }
    this.element.hidden = false;
    (this.running ? this.stop : this.start).focus();
  }

  Hide(): void {
    this.element.hidden = true;
  }

  // Hides the dialog; if it had the focus, the focus goes back where it was when it opened.
  private Leave(): void {
    const had = this.element.contains(document.activeElement);
    this.Hide();
    if (had && this.opener?.isConnected) this.opener.focus();
  }

  // Esc: stops a running series (what finished is shown), then closes.
  Close(): void {
    if (this.running) this.core.SeriesCancelling();
    this.workers?.Cancel();
    this.Leave();
  }

  private Kor(): void {
    if (this.running) return;
    const refusal = this.core.SeriesStart(
      Held(this.made),
      navigator.hardwareConcurrency || 1, // the processors, as the browser reports them
    );
    if (refusal !== null) {
      this.refuse(this.made.get(refusal.control)!, refusal.message);
      this.said();
      return;
    }
    const total = this.core.SeriesTotal();
    this.progress.max = total;
    this.progress.value = 0;
    this.workers = new SeriesWorkers(total, this.core.SeriesWorkers(), this.module, {
      job: (index) => this.core.SeriesJob(index),
      result: (index, result) => {
        this.core.SeriesFinish(index, result);
        this.progress.value = this.core.SeriesDone();
      },
      ended: (cancelled, failure) => this.Ended(cancelled, failure),
      onPage: () => {
        this.core.SeriesOnPage();
        this.ShowState(false);
      },
      words: (role, detail) => this.core.Format(role, detail, ""),
    });
    this.ShowState(false);
  }

  private Avbryt(): void {
    if (this.running) {
      this.core.SeriesCancelling();
      this.workers!.Cancel();
      this.ShowState(false);
      return;
    }
    this.Leave();
  }

  private Ended(cancelled: boolean, failure: string): void {
    if (failure !== "") {
      this.core.SeriesFail(failure);
    } else {
      this.core.SeriesEnd(cancelled);
    }
    this.ShowState(true);
    this.said();
    if (failure !== "") return;
    // The result is shown in the diagram; the dialog steps aside.
    this.Leave();
    this.finished();
  }

  // What the core says the controls show: the status line, the stop button's caption, which
  // controls take input; with `entries`, what the entries hold, as the dialog was filled.
  private ShowState(entries: boolean): void {
    ShowControls(this.made, this.core.SeriesShown(entries));
    // "Kör" cannot hold the focus while disabled; the dialog keeps it for Esc.
    if (this.start.disabled && this.shown) this.stop.focus();
  }
}

// The dialog "Kör serie": which gases, how many runs of each and the seed of a series in the
// tube set in Indata. The series runs on workers, without drawing, while the main window goes
// on; a progress bar follows it and "Avbryt" stops it. Not modal. The core reads the entries,
// words the refusals and summarises the runs.

import type { Page } from "./core";
import { Make, Said } from "./dom";
import { SeriesWorkerCount, SeriesWorkers } from "./seriesWorkers";

// A seed the user has not seen before.
function FreshSeed(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

export type Refuse = (field: HTMLElement, message: string) => void;

export class SeriesDialog {
  readonly element: HTMLElement;
  private readonly core: Page;
  private readonly module: WebAssembly.Module;
  private readonly gases: HTMLInputElement[] = [];
  private readonly gasNames: HTMLElement[] = [];
  private readonly runsCaption: HTMLElement;
  private readonly runs: HTMLInputElement;
  private readonly seed: HTMLInputElement;
  private readonly tube: HTMLElement;
  private readonly progress: HTMLProgressElement;
  private readonly status: HTMLElement;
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
    this.element = Make("div", "KorSerie", "", "f13");
    this.element.hidden = true;
    // A dialog named by its title; not modal, so the rest of the page stays in reach.
    this.element.setAttribute("role", "dialog");
    this.element.setAttribute("aria-modal", "false");
    this.element.setAttribute("aria-labelledby", "KorSerieTitel");
    const title = Said(Make("div", "KorSerieTitel", "", "title f13b"), "SeriesTitle", core);
    const box = Make("fieldset", "", "", "f13");
    box.appendChild(Said(Make("legend", "", "", "f13"), "GasesCaption", core));
    core.GasNames().forEach((_name, gas) => {
      const label = Make("label", "", "", "f13");
      const tick = document.createElement("input");
      tick.type = "checkbox";
      tick.id = `Gas${gas}`;
      const name = Make("span", "", "", "");
      label.append(tick, name);
      box.appendChild(label);
      this.gases.push(tick);
      this.gasNames.push(name);
    });
    const field = (id: string, caption: HTMLElement) => {
      const row = Make("label", "", "", "f13 serie-field");
      const input = Make("input", id, "", "f13");
      row.append(caption, input);
      return [row, input] as const;
    };
    this.runsCaption = Make("span", "", "", "");
    const [runsRow, runs] = field("Antal", this.runsCaption);
    const [seedRow, seed] = field("Fro", Said(Make("span", "", "", ""), "SeedCaption", core));
    this.runs = runs;
    this.seed = seed;
    this.tube = Make("div", "Ror", "", "f13");
    this.progress = document.createElement("progress");
    this.progress.id = "Forlopp";
    this.progress.setAttribute("aria-labelledby", "KorSerieTitel");
    this.status = Make("div", "SerieStatus", "", "f13");
    this.status.setAttribute("role", "status");
    const buttons = Make("div", "", "", "serie-buttons");
    this.start = Said(Make("button", "Kor", "", "f13"), "RunButton", core);
    this.stop = Make("button", "Avbryt", "", "f13");
    buttons.append(this.start, this.stop);
    this.element.append(
      title,
      box,
      runsRow,
      seedRow,
      this.tube,
      this.progress,
      this.status,
      buttons,
    );
    parent.appendChild(this.element);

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
    this.core.GasNames().forEach((name, gas) => (this.gasNames[gas].textContent = name));
    this.runsCaption.textContent = this.core.Format(
      "RunsCaption",
      String(this.core.SeriesMostRuns()),
      "",
    );
    this.tube.textContent = this.core.SeriesTubeText();
    this.status.textContent = this.core.SeriesStatus();
    this.stop.textContent = this.core.SeriesStopCaption();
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
      const ticked = this.core.SeriesTicked();
      this.gases.forEach((g, i) => (g.checked = ticked[i]));
      this.runs.value = this.core.SeriesRunsText();
      this.seed.value = this.core.SeriesSeedText();
      this.tube.textContent = this.core.SeriesTubeText();
      this.progress.max = 1;
      this.progress.value = 0;
      this.ShowState();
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
      this.gases.map((g) => g.checked),
      this.runs.value,
      this.seed.value,
      SeriesWorkerCount(Number.MAX_SAFE_INTEGER),
    );
    if (refusal.refused) {
      this.refuse([this.gases[0], this.runs, this.seed][refusal.field], refusal.message);
      this.said();
      return;
    }
    const total = this.core.SeriesTotal();
    this.progress.max = total;
    this.progress.value = 0;
    this.workers = new SeriesWorkers(total, SeriesWorkerCount(total), this.module, {
      job: (index) => this.core.SeriesJob(index),
      result: (index, result) => {
        this.core.SeriesFinish(index, result);
        this.progress.value = this.core.SeriesDone();
      },
      ended: (cancelled, failure) => this.Ended(cancelled, failure),
      onPage: () => {
        this.core.SeriesOnPage();
        this.ShowState();
      },
      words: (role, detail) => this.core.Format(role, detail, ""),
    });
    this.ShowState();
  }

  private Avbryt(): void {
    if (this.running) {
      this.core.SeriesCancelling();
      this.workers!.Cancel();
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
    this.ShowState();
    this.said();
    if (failure !== "") return;
    // The result is shown in the diagram; the dialog steps aside.
    this.Leave();
    this.finished();
  }

  // The entries, the status line and the stop button as the series session says.
  private ShowState(): void {
    const running = this.core.SeriesRunning();
    this.status.textContent = this.core.SeriesStatus();
    this.start.disabled = running;
    this.runs.disabled = running;
    this.seed.disabled = running;
    this.gases.forEach((g) => (g.disabled = running));
    this.stop.textContent = this.core.SeriesStopCaption();
    // "Kör" cannot hold the focus while disabled; the dialog keeps it for Esc.
    if (running && this.shown) this.stop.focus();
  }
}

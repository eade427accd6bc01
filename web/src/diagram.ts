// The window "Diagram" of the browser edition, beside the main window, built from the core's
// table. Its page "Körningar" shows the mole fraction of the original gas in the flask against
// the shown time, one curve per run (earlier ones faint), their half-lives, and the table that
// compares the runs with Graham's law; its page "Serie" the result of a series of runs,
// started from "Kör serie …". It shows what the core has, the runs' page twice a second while
// it is in front.

import { PlotCanvas } from "./plot";
import type { Page, PageScreen } from "./core";
import { Make, Said } from "./dom";
import { BuildWindow, Describe, type Made, ShowControls } from "./screen";
import { Refuse, SeriesDialog } from "./seriesDialog";

export class Diagram {
  readonly element: HTMLElement;
  readonly seriesDialog: SeriesDialog;
  private readonly core: Page;
  private readonly made: Made;
  // The plots by their controls' names, each with its size in px and the page it is on.
  private readonly plots: {
    name: string;
    plot: PlotCanvas;
    size: [number, number];
    page: string;
  }[];
  private timer = 0;
  private readonly refreshMs: number; // how often the runs are read while shown
  place: [number, number] = [0, 0]; // px, the diagram's left and top edges in the page

  // `refuse` shows a refusal over the series dialog; `said` is told when the core may have
  // something to announce (a series refused, ended or failed).
  constructor(
    core: Page,
    module: WebAssembly.Module,
    parent: HTMLElement,
    screen: PageScreen,
    refuse: Refuse,
    said: () => void,
  ) {
    this.core = core;
    this.refreshMs = core.Rules().diagramRefreshMs;
    const { area, made } = BuildWindow(core, screen, parent, 0, screen.name);
    this.element = area;
    this.made = made;
    area.hidden = true;
    // A region of the page named by its window's title (read, not shown).
    area.setAttribute("role", "region");
    area.setAttribute("aria-labelledby", "DiagramRubrik");
    area.prepend(Said(Make("h2", "DiagramRubrik", "", "unseen"), "DiagramTitle", core));
    // Each plot is a picture whose text alternative is its key and the table on its page.
    this.plots = screen.controls
      .filter((c) => c.kind === "Plot")
      .map(({ name, width, height, within }) => {
        const box = made.get(name)!;
        const plot = new PlotCanvas(box);
        area.appendChild(plot.key);
        const table = screen.controls.find((t) => t.kind === "Table" && t.within === within)!;
        box.setAttribute("aria-describedby", `${plot.key.id} ${made.get(table.name)!.id}`);
        return { name, plot, size: [width, height], page: within };
      });
    made.get("Status")!.setAttribute("role", "status");
    const tabs = made.get("Flikar")!.querySelectorAll("[role=tab]");
    tabs.forEach((tab, page) =>
      tab.addEventListener("click", () => {
        core.ChoosePage(page);
        this.Refresh();
      }),
    );
    const click = (name: string, does: () => void) =>
      made.get(name)!.addEventListener("click", does);
    click("Rensa", () => {
      core.ClearEarlier();
      this.Refresh();
    });
    click("Kopiera", () => this.Copy());
    click("KorSerieKnapp", () => this.seriesDialog.Open());
    this.seriesDialog = new SeriesDialog(core, module, area, refuse, said, () => this.Refresh());
    this.Refresh();
  }

  // Where the diagram stands in the page, px: its left and top edges.
  Place(at: [number, number]): void {
    this.place = at;
    this.element.style.left = `${at[0]}px`;
    this.element.style.top = `${at[1]}px`;
  }

  // Every text that is more than a fixed text, in the core's language now: names, tips, the
  // note, the plots, the tables, the series' result and its dialog. (The page's fixed texts
  // are shown anew with the rest of the page's.)
  ShowTexts(): void {
    Describe(this.core, this.core.Diagram(), this.made);
    this.Refresh();
    this.seriesDialog.ShowTexts();
  }

  get shown(): boolean {
    return !this.element.hidden;
  }

  Show(): void {
    this.element.hidden = false;
    this.Refresh();
    this.timer = window.setInterval(() => {
      if (this.core.DiagramFollowsClock()) this.Refresh();
    }, this.refreshMs);
  }

  Hide(): void {
    this.element.hidden = true;
    window.clearInterval(this.timer);
  }

  // Copies the table of the page in front; the status says whether the browser took it.
  private async Copy(): Promise<void> {
    let taken = true;
    try {
      await navigator.clipboard.writeText(this.core.CopiedTableText());
    } catch {
      taken = false;
    }
    this.core.TableCopied(taken);
    ShowControls(this.made, this.core.DiagramShown());
  }

  // The window as the core has it now: the page in front, the texts, the tables, and the
  // plot in front (while the diagram is shown).
  Refresh(): void {
    ShowControls(this.made, this.core.DiagramShown());
    for (const { name, plot, size, page } of this.plots) {
      if (this.shown && !this.made.get(page)!.hidden) plot.Paint(this.core.Drawing(name, ...size));
    }
  }
}

// The window "Diagram" of the browser edition, beside the main window. Its page "Körningar"
// shows the mole fraction of the original gas in the flask against the shown time, one curve
// per run (earlier ones faint), their half-lives, and the table that compares the runs with
// Graham's law; it only reads the core's run history, twice a second while it is shown. Its
// page "Serie" shows the result of a series of runs, started from "Kör serie …".

import { PlotCanvas } from "./plot";
import type { Page, PageScreen, TextRole } from "./core";
import { FillTable, Make, Said } from "./dom";
import { Refuse, SeriesDialog } from "./seriesDialog";
import { SeriesPanel } from "./seriesPanel";

export class Diagram {
  readonly element: HTMLElement;
  private readonly core: Page;
  private readonly plotBox: HTMLElement;
  private readonly table: HTMLTableElement;
  private readonly status: HTMLElement;
  private readonly note: HTMLElement;
  private readonly runsPage: HTMLElement;
  private readonly seriesPanel: SeriesPanel;
  private readonly tabs: HTMLButtonElement[];
  readonly seriesDialog: SeriesDialog;
  private readonly plot: PlotCanvas;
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
    this.element = document.createElement("div");
    this.element.id = screen.name;
    Object.assign(this.element.style, {
      width: `${screen.width}px`,
      height: `${screen.height}px`,
    });
    this.element.hidden = true;
    // A region of the page named by its window's title (read, not shown).
    this.element.setAttribute("role", "region");
    this.element.setAttribute("aria-labelledby", "DiagramRubrik");
    parent.appendChild(this.element);
    const name = Said(Make("h2", "DiagramRubrik", "", "unseen"), "DiagramTitle", core);
    // The plot's title, in the plot; here it names the picture.
    const title = Said(Make("div", "KorningarRubrik", "", "unseen"), "RunsChartTitle", core);
    // The plot is a picture whose text alternative is its key and the table below it.
    this.plotBox = Make("div", "KorningarBild", "", "diagram-plot");
    this.plotBox.setAttribute("role", "img");
    this.plotBox.setAttribute("aria-labelledby", title.id);
    this.plot = new PlotCanvas(this.plotBox);
    this.plotBox.setAttribute("aria-describedby", `${this.plot.key.id} Tabell`);
    this.table = Make("table", "Tabell", "", "f11 result-table");
    const note = document.createElement("div");
    note.className = "f11 diagram-note";
    this.note = note;
    const buttons = document.createElement("div");
    buttons.className = "diagram-buttons";
    // Each button with its tip as its description (the desktop shows it as a tooltip).
    const button = (id: string, caption: TextRole, tip: TextRole) => {
      const b = Said(Make("button", id, "", "f13"), caption, core);
      const description = Said(Make("span", `${id}Tips`, "", ""), tip, core);
      description.hidden = true;
      b.setAttribute("aria-describedby", description.id);
      buttons.appendChild(description);
      return b;
    };
    const clear = button("Rensa", "ClearButton", "ClearTip");
    const copy = button("Kopiera", "CopyButton", "CopyTip");
    const series = button("KorSerieKnapp", "SeriesButton", "SeriesTip");
    this.status = document.createElement("span");
    this.status.id = "Status";
    this.status.className = "f13";
    this.status.setAttribute("role", "status");
    buttons.append(clear, copy, series, this.status);
    this.runsPage = Make("div", "Korningar", "", "");
    this.runsPage.append(title, this.plotBox, this.plot.key, this.table, note);
    this.seriesPanel = new SeriesPanel(core);
    this.seriesPanel.element.hidden = true;
    // The two pages as tabs, each page the panel its tab controls.
    const tabRow = Make("div", "", "", "diagram-tabs");
    tabRow.setAttribute("role", "tablist");
    const pages = [this.runsPage, this.seriesPanel.element];
    this.tabs = [
      Said(Make("button", "FlikKorningar", "", "f13"), "RunsTab", core),
      Said(Make("button", "FlikSerie", "", "f13"), "SeriesTab", core),
    ];
    this.tabs.forEach((tab, i) => {
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-controls", pages[i].id);
      pages[i].setAttribute("role", "tabpanel");
      pages[i].setAttribute("aria-labelledby", tab.id);
      tab.addEventListener("click", () => this.ShowPage(i === 1));
      tabRow.appendChild(tab);
    });
    this.element.append(name, tabRow, this.runsPage, this.seriesPanel.element, buttons);
    this.seriesDialog = new SeriesDialog(core, module, this.element, refuse, said, () => {
      this.seriesPanel.Show();
      this.ShowPage(true);
      this.status.textContent = "";
    });
    this.ShowPage(false);
    clear.addEventListener("click", () => {
      this.core.ClearEarlier();
      this.status.textContent = "";
      this.Refresh();
    });
    copy.addEventListener("click", () => this.Copy());
    series.addEventListener("click", () => this.seriesDialog.Open());
  }

  // Where the diagram stands in the page, px: its left and top edges.
  Place(at: [number, number]): void {
    this.place = at;
    this.element.style.left = `${at[0]}px`;
    this.element.style.top = `${at[1]}px`;
  }

  // The texts that are more than a fixed text, in the core's language now: the note, the
  // curves' names, the axes, the table, the series' result and its dialog. (The page's fixed
  // texts are shown anew with the rest of the page's.)
  ShowTexts(): void {
    this.note.textContent = this.core.FitNote();
    this.status.textContent = ""; // it said what was copied, in the language before
    if (this.shown) this.Refresh(); // the plot's titles and the curves' names
    this.seriesPanel.ShowTexts();
    this.seriesDialog.ShowTexts();
  }

  private get seriesShown(): boolean {
    return !this.seriesPanel.element.hidden;
  }

  private ShowPage(series: boolean): void {
    this.runsPage.hidden = series;
    this.seriesPanel.element.hidden = !series;
    this.tabs.forEach((tab, i) => tab.setAttribute("aria-selected", String((i === 1) === series)));
    if (!this.shown) return;
    if (series) this.seriesPanel.Paint();
    else this.Refresh();
  }

  get shown(): boolean {
    return !this.element.hidden;
  }

  Show(): void {
    this.element.hidden = false;
    this.Refresh();
    if (this.seriesShown) this.seriesPanel.Paint(); // a series may have ended while hidden
    this.timer = window.setInterval(() => {
      if (!this.seriesShown) this.Refresh(); // the runs page is read only while it is shown
    }, this.refreshMs);
  }

  Hide(): void {
    this.element.hidden = true;
    window.clearInterval(this.timer);
  }

  // Copies the table of the page shown.
  private async Copy(): Promise<void> {
    const series = this.seriesShown;
    try {
      await navigator.clipboard.writeText(
        series ? this.seriesPanel.TableText() : this.core.TableText(),
      );
      this.status.textContent = this.core.Text(series ? "SeriesTableCopied" : "TableCopied");
    } catch {
      this.status.textContent = this.core.Text("CopyRefused");
    }
  }

  Refresh(): void {
    const box = this.plotBox;
    if (box.clientWidth > 0)
      this.plot.Paint(this.core.RunsDrawing(box.clientWidth, box.clientHeight));
    FillTable(this.table, this.core.RunsTable());
  }
}

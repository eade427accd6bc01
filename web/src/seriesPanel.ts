// The diagram's page "Serie": the result of the last series of runs, as the core lays it out.
// Each gas's half-lives as dots on one time axis, a row per gas with the first at the top,
// and beneath them the mean with two standard errors either side; the table; and the
// sentence on Graham's law.

import { PlotCanvas } from "./plot";
import type { Page } from "./core";
import { FillTable, Make, Said } from "./dom";

export class SeriesPanel {
  readonly element: HTMLElement;
  private readonly core: Page;
  private readonly heading: HTMLElement;
  private readonly plotBox: HTMLElement;
  private readonly table: HTMLTableElement;
  private readonly sentence: HTMLElement;
  private readonly plot: PlotCanvas;
  private hasResult = false; // a series has ended and is shown

  constructor(core: Page) {
    this.core = core;
    this.element = Make("div", "Serie", "", "f11");
    this.heading = Said(Make("div", "SerieRubrik", "", "f13"), "NoSeriesYet", core);
    // The plot is a picture, named by its title, whose text alternative is the table.
    const name = Said(Make("span", "SerieBildNamn", "", ""), "SeriesChartTitle", core);
    name.hidden = true;
    this.plotBox = Make("div", "SerieView", "", "diagram-plot");
    this.plotBox.setAttribute("role", "img");
    this.plotBox.setAttribute("aria-labelledby", name.id);
    this.plotBox.setAttribute("aria-describedby", "SerieTabell");
    this.plot = new PlotCanvas(this.plotBox);
    this.table = Make("table", "SerieTabell", "", "f11 result-table");
    this.sentence = Make("div", "Slutsats", "", "f13 diagram-note");
    this.element.append(this.heading, name, this.plotBox, this.table, this.sentence);
  }

  // Shows the core's summary of the series that has just ended.
  Show(): void {
    this.hasResult = true;
    delete this.heading.dataset.text; // the heading is the series' own now
    this.heading.textContent = this.core.SeriesHeading();
    this.Paint();
    FillTable(this.table, this.core.SeriesTable());
    this.sentence.textContent = this.core.SeriesSentence();
  }

  // The result, if there is one, in the core's language now.
  ShowTexts(): void {
    if (this.hasResult) this.Show();
    else this.Paint();
  }

  // The plot as the core draws it now, for its box; only while the panel is shown (a hidden
  // box has no size).
  Paint(): void {
    const box = this.plotBox;
    if (box.clientWidth > 0)
      this.plot.Paint(this.core.SeriesDrawing(box.clientWidth, box.clientHeight));
  }

  TableText(): string {
    return this.core.SeriesTableText();
  }
}

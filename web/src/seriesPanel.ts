// The diagram's page "Serie": the result of the last series of runs, as the core lays it out.
// Each gas's half-lives as dots on one time axis, a row per gas with the first at the top,
// and beneath them the mean with two standard errors either side; the table; and the
// sentence on Graham's law.

import type uPlot from "uplot";
import { Plotter } from "./plot";
import type { Page, SeriesPlot } from "./core";
import { Css, FillTable, Make, Said } from "./dom";

// The gases' names beside their rows, and the room they take: the longest name and a margin
// (the names are longer in some languages: "Carbon dioxide" against "Koldioxid"), px.
const kRowFont = "12px sans-serif";
function RowAxisWidth(names: string[]): number {
  const context = document.createElement("canvas").getContext("2d")!;
  context.font = kRowFont;
  return Math.ceil(Math.max(0, ...names.map((n) => context.measureText(n).width))) + 16;
}

export class SeriesPanel {
  readonly element: HTMLElement;
  private readonly core: Page;
  private readonly heading: HTMLElement;
  private readonly plotBox: HTMLElement;
  private readonly table: HTMLTableElement;
  private readonly sentence: HTMLElement;
  private plot: uPlot | null = null;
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
    this.table = Make("table", "SerieTabell", "", "f11 result-table");
    this.sentence = Make("div", "Slutsats", "", "f13 diagram-note");
    this.element.append(this.heading, name, this.plotBox, this.table, this.sentence);
  }

  // Shows the core's summary of the series that has just ended.
  Show(): void {
    this.hasResult = true;
    delete this.heading.dataset.text; // the heading is the series' own now
    this.heading.textContent = this.core.SeriesHeading();
    this.Plot(this.core.SeriesPlot());
    FillTable(this.table, this.core.SeriesTable(), this.core.Text("NoValue"));
    this.sentence.textContent = this.core.SeriesSentence();
  }

  // The result, if there is one, in the core's language now.
  ShowTexts(): void {
    if (this.hasResult) this.Show();
  }

  TableText(): string {
    return this.core.SeriesTableText();
  }

  // Each row's dots, then its bar and its mean, each a set of points of its own.
  private Plot(plot: SeriesPlot): void {
    const sets: uPlot.AlignedData[] = [];
    const series: uPlot.Series[] = [{}];
    const dots = (size: number, colour: string) => ({
      stroke: colour,
      paths: () => null,
      points: { show: true, size, fill: colour, stroke: colour },
    });
    for (const row of plot.rows) {
      const order = row.dotsX.map((_x, i) => i).sort((a, b) => row.dotsX[a] - row.dotsX[b]);
      sets.push([order.map((i) => row.dotsX[i]), order.map((i) => row.dotsY[i])]);
      series.push({ label: row.name, ...dots(plot.dotPixels, Css(row.colour)) });
      if (row.hasBar) {
        const level = [row.meanLevel, row.meanLevel];
        sets.push([[row.barLow, row.barHigh], level]);
        series.push({
          stroke: "#000",
          width: plot.barPixels,
          spanGaps: true,
          points: { show: false },
        });
      }
      if (row.hasMean) {
        sets.push([[row.mean], [row.meanLevel]]);
        series.push(dots(plot.meanPixels, "#000"));
      }
    }
    const data = (sets.length > 0 ? Plotter().join(sets) : [[]]) as uPlot.AlignedData;
    const axis = plot.halfLives;
    const options: uPlot.Options = {
      width: 600,
      height: 300,
      title: this.core.Text("SeriesChartTitle"),
      legend: { show: false },
      cursor: { show: false },
      scales: {
        x: { time: false, range: [axis.low, axis.high] },
        y: { range: [plot.rowsLow, plot.rowsHigh] },
      },
      axes: [
        {
          label: this.core.Text("HalfLifeAxisTitle"),
          splits: () => axis.ticks.map((t) => t.value),
          values: (_u, shown) =>
            shown.map((v) => axis.ticks.find((t) => t.value === v)?.text ?? ""),
        },
        {
          font: kRowFont,
          size: RowAxisWidth(plot.rows.map((r) => r.name)),
          splits: () => plot.rows.map((r) => r.level),
          values: (_u, shown) => shown.map((v) => plot.rows.find((r) => r.level === v)?.name ?? ""),
        },
      ],
      series,
    };
    this.plot?.destroy();
    this.plotBox.replaceChildren();
    const Plot = Plotter();
    this.plot = new Plot(options, data, this.plotBox);
  }
}

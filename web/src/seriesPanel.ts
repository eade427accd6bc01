// The diagram's page "Serie": the result of the last series of runs. Each gas's half-lives as
// dots on one time axis, a row per gas with the first at the top, and beneath them the mean
// with two standard errors either side; the table; and the sentence on Graham's law.

import type uPlot from "uplot";
import { Plotter } from "./plot";
import { Core, SeriesRow } from "./core";
import { Make } from "./dom";

const kGasColours = ["#005ac8", "#c82828", "#008c3c", "#963caa", "#dc7800", "#0096a0"];
const kDot = 7; // px

// A small spread across the row so that equal half-lives do not hide each other: the same for
// the same run number, so the picture repeats with the series.
function Jitter(i: number): number {
  return (((i * 37) % 11) - 5) * 0.035;
}

export class SeriesPanel {
  readonly element: HTMLElement;
  private readonly core: Core;
  private readonly heading: HTMLElement;
  private readonly plotBox: HTMLElement;
  private readonly table: HTMLTableElement;
  private readonly sentence: HTMLElement;
  private plot: uPlot | null = null;

  constructor(core: Core) {
    this.core = core;
    this.element = Make("div", "Serie", "", "f11");
    this.heading = Make("div", "SerieRubrik", core.Text("NoSeriesYet"), "f13");
    this.plotBox = Make("div", "SerieView", "", "diagram-plot");
    this.table = Make("table", "SerieTabell", "", "f11 result-table");
    this.sentence = Make("div", "Slutsats", "", "f13 diagram-note");
    this.element.append(this.heading, this.plotBox, this.table, this.sentence);
  }

  // Shows the core's summary of the series that has just ended.
  Show(): void {
    const rows = this.core.SeriesRows();
    this.heading.textContent = this.core.SeriesHeading();
    this.Plot(rows);
    this.table.replaceChildren();
    const head = this.table.insertRow();
    for (const text of this.core.SeriesTableHeading()) {
      head.appendChild(Make("th", "", text, ""));
    }
    for (const r of rows) {
      const row = this.table.insertRow();
      for (const text of r.cells) {
        row.appendChild(Make("td", "", text === "" ? this.core.Text("NoValue") : text, ""));
      }
    }
    this.sentence.textContent = this.core.SeriesSentence();
  }

  TableText(): string {
    return this.core.SeriesTableText();
  }

  // The dots, the means and their bars, one set of series per gas; row g of n sits at height
  // n - g, so the first gas is at the top.
  private Plot(rows: SeriesRow[]): void {
    const count = rows.length;
    const sets: uPlot.AlignedData[] = [];
    const series: uPlot.Series[] = [{}];
    let high = 1;
    rows.forEach((r, g) => {
      const level = count - g;
      const colour = kGasColours[r.gas % kGasColours.length];
      const dots = r.halfLives.map((t, i) => [t, level + 0.15 + Jitter(i)]);
      dots.sort((a, b) => a[0] - b[0]);
      sets.push([dots.map((d) => d[0]), dots.map((d) => d[1])]);
      series.push({
        label: this.core.GasName(r.gas),
        stroke: colour,
        fill: colour,
        paths: () => null,
        points: { show: true, size: kDot, fill: colour, stroke: colour },
      });
      high = Math.max(high, ...r.halfLives);
      if (Number.isFinite(r.error)) {
        const low = r.mean - 2 * r.error;
        const top = r.mean + 2 * r.error;
        sets.push([
          [low, top],
          [level - 0.25, level - 0.25],
        ]);
        series.push({ stroke: "#000", width: 2, spanGaps: true, points: { show: false } });
      }
      if (Number.isFinite(r.mean)) {
        sets.push([[r.mean], [level - 0.25]]);
        series.push({
          stroke: "#000",
          paths: () => null,
          points: { show: true, size: kDot + 4, fill: "#000", stroke: "#000" },
        });
      }
    });
    const data = (sets.length > 0 ? Plotter().join(sets) : [[]]) as uPlot.AlignedData;
    const names = rows.map((r) => this.core.GasName(r.gas));
    const options: uPlot.Options = {
      width: 600,
      height: 300,
      title: this.core.Text("SeriesChartTitle"),
      legend: { show: false },
      cursor: { show: false },
      scales: {
        x: { time: false, range: [0, high * 1.05] },
        y: { range: [0.5, count + 0.5] },
      },
      axes: [
        { label: "t½ / s", values: (_u, ticks) => ticks.map((t) => t.toFixed(0)) },
        {
          size: 80,
          splits: () => names.map((_n, g) => count - g),
          values: (_u, ticks) => ticks.map((t) => names[count - t] ?? ""),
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

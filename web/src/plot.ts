// The diagram's plots as the core draws them: lines, dots and texts at places in CSS px of the
// plot's box, painted on a canvas.
//
// The canvas has one canvas pixel for each screen pixel. The page scales its whole stage to
// fit the browser window (a CSS transform), so a CSS px of a plot covers devicePixelRatio ×
// the stage's scale screen pixels; a canvas of CSS px alone would be resampled on screen, and
// WebKitGTK does that by leaving out pixel columns (the axes' digits lose strokes). Every plot
// is painted anew when that product changes: the stage's scale (ScalePlots) or the screen's
// resolution (the browser's zoom, another screen).

import type { PlotDrawing, PlotLine } from "./core";
import { Css, Make } from "./dom";

let stageScale = 1; // the stage's CSS scale
const plots = new Set<PlotCanvas>();

export class PlotCanvas {
  readonly canvas = document.createElement("canvas");
  // What a screen reader is told the plot shows (the names in its key, which the canvas
  // shows), not shown; its owner puts it on the page.
  readonly description: HTMLElement;
  private shown: PlotDrawing | null = null;

  constructor(box: HTMLElement) {
    box.replaceChildren(this.canvas);
    this.description = Make("div", `${box.id}Beskrivning`, "", "unseen");
    plots.add(this);
  }

  // Paints `drawing`, made for a box of drawing.width x drawing.height CSS px, and tells a
  // screen reader the core's `description` of it.
  Paint(drawing: PlotDrawing, description: string): void {
    this.shown = drawing;
    if (this.description.textContent !== description) this.description.textContent = description;
    const ratio = window.devicePixelRatio * stageScale; // screen px per CSS px
    const c = this.canvas;
    c.style.width = `${drawing.width}px`;
    c.style.height = `${drawing.height}px`;
    c.width = Math.round(drawing.width * ratio);
    c.height = Math.round(drawing.height * ratio);
    const g = c.getContext("2d")!;
    // A plot is drawn as it is in every language: its texts stand where the drawing puts them,
    // not turned over by a right-to-left page.
    g.direction = "ltr";
    g.setTransform(c.width / drawing.width, 0, 0, c.height / drawing.height, 0, 0);
    g.fillStyle = Css(drawing.background);
    g.fillRect(0, 0, drawing.width, drawing.height);
    const stroke = (lines: PlotLine[]) => {
      for (const line of lines) {
        g.strokeStyle = Css(line.colour);
        g.lineWidth = line.width;
        g.beginPath();
        line.points.forEach((p, i) => (i === 0 ? g.moveTo(p.x, p.y) : g.lineTo(p.x, p.y)));
        g.stroke();
      }
    };
    stroke(drawing.lines);
    g.save();
    g.beginPath();
    const { clip } = drawing;
    g.rect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    g.clip();
    stroke(drawing.curves);
    g.restore();
    for (const dot of drawing.dots) {
      g.fillStyle = Css(dot.colour);
      g.beginPath();
      g.arc(dot.centre.x, dot.centre.y, dot.diameter / 2, 0, 2 * Math.PI);
      g.fill();
    }
    g.fillStyle = Css(drawing.ink);
    g.textBaseline = "middle";
    const faces = getComputedStyle(c).fontFamily; // the page's
    for (const t of drawing.texts) {
      g.font = `${t.bold ? "bold " : ""}${drawing.fontPixels}px ${faces}`;
      g.save();
      g.translate(t.at.x, t.at.y);
      g.rotate((t.turnDegrees * Math.PI) / 180);
      g.fillText(t.text, -t.align * g.measureText(t.text).width, 0);
      g.restore();
    }
  }

  // Paints again at the screen's pixels as they are now.
  Repaint(): void {
    if (this.shown !== null) this.Paint(this.shown, this.description.textContent ?? "");
  }
}

let watched = 0; // the screen's resolution screenQuery matches, screen px per CSS px
let screenQuery: MediaQueryList | null = null;

// Paints every plot again, and listens for the next change of the screen's resolution.
function Follow(): void {
  const screen = window.devicePixelRatio;
  if (screen !== watched) {
    watched = screen;
    screenQuery?.removeEventListener("change", Follow);
    screenQuery = window.matchMedia(
      `(min-resolution: ${screen - 0.001}dppx) and (max-resolution: ${screen + 0.001}dppx)`,
    );
    screenQuery.addEventListener("change", Follow);
  }
  plots.forEach((p) => p.Repaint());
}

// The stage's CSS scale, whenever it is set.
export function ScalePlots(scale: number): void {
  if (scale === stageScale && window.devicePixelRatio === watched) return;
  stageScale = scale;
  Follow();
}

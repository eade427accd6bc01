// The browser edition's windows: the main window with the drawing surface, the commands and
// the outputs, and the input dialog, laid out in the desktop's pixels and scaled to fit the
// browser window. The clock runs on animation frames; the core does all the rest.

import { Core, Shape } from "./core";

const kClientWidth = 415; // px of the drawing surface shown (the picture has one row more)
const kClientHeight = 615;
const kMsPerTick = 1; // nominal: the desktop's 1 ms timer
const kMostTicksPerFrame = 100; // a slow device slows the model rather than freezing

// The decimal separator of the browser's language.
function DecimalSeparator(): string {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((p) => p.type === "decimal")?.value ?? ".";
}

function El<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  id: string,
  parent: HTMLElement,
  box: [number, number, number, number],
  text = "",
  font = "",
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (id) e.id = id;
  const [left, top, width, height] = box;
  Object.assign(e.style, {
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
  if (font) e.className = font;
  if (text) e.textContent = text;
  parent.appendChild(e);
  return e;
}

class App {
  private readonly core: Core;
  private readonly stage: HTMLElement;
  private readonly main: HTMLElement;
  private readonly dialog: HTMLElement;
  private readonly canvas: HTMLCanvasElement;
  private readonly context: CanvasRenderingContext2D;
  private readonly label: HTMLElement;
  private readonly tidruta: HTMLInputElement;
  private readonly nb: HTMLInputElement;
  private readonly nt: HTMLInputElement;
  private readonly resume: HTMLButtonElement;
  private readonly combo: HTMLSelectElement;
  private readonly fields: HTMLInputElement[] = [];
  private readonly message: HTMLElement;
  private running = false;
  private lastFrame = 0;
  private owed = 0; // ms of model time not yet ticked
  private drawPending = true;
  private pictureInverted: boolean | null = null;
  // The surface's pixels, 415 x 615, as RGBA words: the picture, and the picture with the
  // drawing, shown through a canvas of the same size.
  private readonly background = new Uint32Array(kClientWidth * kClientHeight);
  private readonly raster = new ImageData(kClientWidth, kClientHeight);
  private readonly pixels = new Uint32Array(this.raster.data.buffer);
  private readonly rasterCanvas = document.createElement("canvas");
  private readonly rasterContext: CanvasRenderingContext2D;

  constructor(core: Core) {
    this.core = core;
    document.title = "Diffusion av en gas från en E-kolv";
    this.stage = El("div", "stage", document.body, [0, 0, 597, 648]);
    this.main = El("div", "frmMain", this.stage, [0, 0, 597, 648]);

    const bild = El("div", "Bild", this.main, [16, 16, 417, 617]);
    bild.tabIndex = 4;
    this.canvas = El("canvas", "", bild, [0, 0, kClientWidth, kClientHeight]);
    this.context = this.canvas.getContext("2d")!;
    this.rasterCanvas.width = kClientWidth;
    this.rasterCanvas.height = kClientHeight;
    this.rasterContext = this.rasterCanvas.getContext("2d")!;
    this.label = El("div", "Label4", bild, [0, 0, 33, 17], "start", "f11");
    this.label.hidden = true;

    const button = (
      id: string,
      box: [number, number, number, number],
      text: string,
      font: string,
      tab: number,
    ) => {
      const b = El("button", id, this.main, box, text, font);
      b.tabIndex = tab;
      return b;
    };
    const ind = button("Ind", [464, 16, 105, 41], "Indata", "f16b", 10);
    const start = button("cmdRita", [464, 72, 105, 41], " Starta", "f16b", 1);
    const pause = button("cmdPaus", [464, 128, 105, 41], "Paus", "f16b", 2);
    this.resume = button("Command1", [464, 184, 105, 41], "Fortsätt", "f16b", 3);
    this.resume.disabled = true;
    const trail = button("Command3", [464, 240, 105, 41], "Färdväg för molekyl nr 1", "f13b", 9);
    const exit = button("Command2", [448, 584, 137, 49], "    Avsluta programmet", "f13b", 7);
    El("div", "Label5", this.main, [472, 304, 73, 33], "Utdata", "f18b center");
    El("div", "Label1", this.main, [464, 336, 81, 17], "Tid", "f13b center");
    El("div", "Label6", this.main, [560, 360, 17, 17], "s", "f13b");
    El(
      "div",
      "Label2",
      this.main,
      [456, 392, 121, 57],
      "De ursprunliga gas- molekylernas molbråk i E-kolven",
      "f11b center",
    );
    El(
      "div",
      "Label3",
      this.main,
      [450, 480, 129, 57],
      "Viktförändringen på kolv med innehåll till följd av gasinnehållet",
      "f11b center",
    );
    El("div", "Label7", this.main, [560, 536, 17, 25], "g", "f13b");
    const box = (
      id: string,
      b: [number, number, number, number],
      text: string,
      font: string,
      tab: number,
    ) => {
      const e = El("input", id, this.main, b, "", font);
      e.value = text;
      e.tabIndex = tab;
      return e;
    };
    this.tidruta = box("Tidruta", [464, 352, 81, 25], "0", "f13", 6);
    this.nb = box("NB", [464, 440, 105, 25], "1", "f13", 5);
    this.nt = box("NT", [464, 528, 81, 25], core.WeightText(), "f11", 8);
    for (const [id, b] of [
      ["Line1", [448, 296, 1, 273]],
      ["Line2", [448, 296, 137, 1]],
      ["Line3", [584, 296, 1, 273]],
      ["Line4", [448, 568, 137, 1]],
    ] as [string, [number, number, number, number]][]) {
      El("div", id, this.main, b, "", "line");
    }

    // The input dialog, shown in place of the main window.
    this.dialog = El("div", "Indata", this.stage, [0, 0, 440, 338]);
    this.dialog.hidden = true;
    El("div", "", this.dialog, [0, 0, 440, 22], "Indata", "title f13b");
    const d = El("div", "", this.dialog, [0, 22, 440, 338]);
    const ok = El("button", "OK", d, [280, 264, 137, 57], "OK", "f16b");
    this.combo = El("select", "Combo1", d, [312, 24, 105, 24], "", "f13b");
    for (let gas = 0; gas < 6; ++gas) {
      const option = document.createElement("option");
      option.value = String(gas);
      option.textContent = core.GasName(gas);
      this.combo.appendChild(option);
    }
    El("div", "", d, [16, 32, 249, 33], "Fyll E-kolven med följande gas", "f13b");
    El("div", "", d, [16, 88, 225, 25], "E-kolvens volym / liter", "f13b");
    El("div", "", d, [16, 152, 281, 25], "Evakueringsrörets innerdiameter  / mm", "f13b");
    El("div", "", d, [16, 216, 241, 25], "Evakueringsrörets längd / mm", "f13b");
    ["Text1", "Text2", "Text3"].forEach((id, i) => {
      this.fields.push(El("input", id, d, [312, 80 + 64 * i, 105, 25], "", "f13"));
    });
    ok.tabIndex = 1;
    this.combo.tabIndex = 2;
    this.fields.forEach((f, i) => (f.tabIndex = 3 + i));
    this.message = El("div", "Meddelande", this.stage, [60, 110, 320, 120], "", "f13 message");
    this.message.hidden = true;
    this.message.setAttribute("role", "alertdialog");

    start.addEventListener("click", () => this.Start());
    pause.addEventListener("click", () => this.Pause());
    this.resume.addEventListener("click", () => this.Resume());
    trail.addEventListener("click", () => this.Trajectory());
    ind.addEventListener("click", () => this.OpenDialog());
    exit.addEventListener("click", () => this.Exit());
    ok.addEventListener("click", () => this.Confirm());
    this.dialog.addEventListener("keydown", (e) => {
      if (e.key === "Escape" && this.message.hidden) {
        e.preventDefault();
        this.Cancel();
      } else if (e.key === "Enter" && this.message.hidden && document.activeElement !== ok) {
        e.preventDefault();
        this.Confirm();
      }
    });
    this.ResetDialogFields();
    start.focus();
    window.addEventListener("resize", () => this.Fit());
    document.addEventListener("visibilitychange", () => {
      // A hidden page pauses the model: nobody watches it, and browsers slow hidden pages
      // down anyway; it goes on from where it was, not with a burst of ticks.
      this.lastFrame = performance.now();
      this.owed = 0;
    });
    this.Fit();
    this.SizeCanvas();
    requestAnimationFrame((t) => this.Frame(t));
  }

  // The whole fits the browser window, scaled, and the canvas keeps to device pixels.
  private Fit(): void {
    const visible = this.dialog.hidden ? this.main : this.dialog;
    const w = visible === this.main ? 597 : 440;
    const h = visible === this.main ? 648 : 360;
    const scale = Math.min(window.innerWidth / w, window.innerHeight / h);
    this.stage.style.transform = `scale(${scale})`;
    this.stage.style.left = `${Math.max(0, (window.innerWidth - w * scale) / 2)}px`;
    this.stage.style.top = `${Math.max(0, (window.innerHeight - h * scale) / 2)}px`;
    this.SizeCanvas(scale);
  }

  private SizeCanvas(scale = 1): void {
    const ratio = (window.devicePixelRatio || 1) * scale;
    const width = Math.round(kClientWidth * ratio);
    if (this.canvas.width !== width) {
      this.canvas.width = width;
      this.canvas.height = Math.round(kClientHeight * ratio);
      this.drawPending = true;
    }
  }

  private Start(): void {
    this.core.Start();
    this.resume.disabled = false;
    this.running = true;
    this.lastFrame = performance.now();
    this.owed = kMsPerTick; // the first tick at once
  }
  private Pause(): void {
    this.running = false;
  }
  private Resume(): void {
    this.core.HideLabel();
    this.running = true;
    this.lastFrame = performance.now();
    this.owed = kMsPerTick;
  }
  private Trajectory(): void {
    this.running = false;
    this.core.Trajectory();
    this.drawPending = true;
  }
  private OpenDialog(): void {
    this.running = false;
    this.main.hidden = true;
    this.dialog.hidden = false;
    this.Fit();
    (this.dialog.querySelector("#OK") as HTMLElement).focus();
  }
  private ResetDialogFields(): void {
    this.combo.value = String(this.core.Gas());
    this.fields.forEach((f, i) => (f.value = this.core.FieldText(i)));
  }
  private Confirm(): void {
    const refused = this.core.Confirm(
      Number(this.combo.value),
      this.fields[0].value,
      this.fields[1].value,
      this.fields[2].value,
    );
    if (refused >= 0) {
      this.Refuse(refused === 0 ? this.combo : this.fields[refused - 1], this.core.Message());
      return;
    }
    this.CloseDialog();
    this.nt.value = this.core.WeightText();
    this.drawPending = true;
  }
  private Cancel(): void {
    this.ResetDialogFields();
    this.CloseDialog();
  }
  private CloseDialog(): void {
    this.dialog.hidden = true;
    this.main.hidden = false;
    this.Fit();
  }
  // The message in a box over the dialog; closing it puts the field right back in front.
  private Refuse(field: HTMLElement, text: string): void {
    this.message.replaceChildren();
    const p = document.createElement("p");
    p.textContent = text;
    const close = document.createElement("button");
    close.textContent = "OK";
    close.className = "f13b";
    const back = () => {
      this.message.hidden = true;
      field.focus();
      if (field instanceof HTMLInputElement) field.select();
    };
    close.addEventListener("click", back);
    close.addEventListener("keydown", (e) => {
      if (e.key === "Escape") back();
    });
    this.message.append(p, close);
    this.message.hidden = false;
    if (field instanceof HTMLInputElement) field.select();
    close.focus();
  }
  private Exit(): void {
    this.running = false;
    document.body.replaceChildren();
    const end = document.createElement("div");
    end.id = "Avslutat";
    end.className = "f16b";
    end.textContent = "Programmet är avslutat.";
    const again = document.createElement("button");
    again.id = "StartaIgen";
    again.textContent = "Starta igen";
    again.className = "f13b";
    again.addEventListener("click", () => location.reload());
    end.appendChild(again);
    document.body.appendChild(end);
  }

  private Frame(now: number): void {
    if (!document.body.contains(this.stage)) return; // the program has ended
    if (this.running) {
      this.owed += now - this.lastFrame;
      const ticks = Math.min(Math.floor(this.owed / kMsPerTick), kMostTicksPerFrame);
      this.owed = Math.min(this.owed - ticks * kMsPerTick, kMsPerTick);
      let census = false;
      for (let i = 0; i < ticks; ++i) {
        census = this.core.Tick() || census;
      }
      if (ticks > 0) {
        this.tidruta.value = this.core.TimeText();
        if (census) {
          this.nb.value = this.core.FractionText();
          this.nt.value = this.core.WeightText();
        }
        this.drawPending = true;
      }
    }
    this.lastFrame = now;
    if (this.drawPending) {
      this.Draw();
    }
    requestAnimationFrame((t) => this.Frame(t));
  }

  // Paints the picture and the shapes pixel by pixel into the surface's own raster, as the
  // desktop does (a square pen for lines, discs with a black rim), then shows it scaled with
  // whole pixels kept sharp.
  private Draw(): void {
    this.drawPending = false;
    const inverted = this.core.Inverted();
    if (this.pictureInverted !== inverted) {
      this.pictureInverted = inverted;
      const grey = this.core.Picture();
      for (let i = 0; i < kClientWidth * kClientHeight; ++i) {
        const g = grey[i];
        this.background[i] = 0xff000000 | (g << 16) | (g << 8) | g;
      }
    }
    this.pixels.set(this.background);
    for (const s of this.core.Shapes()) {
      if (s.circle) {
        this.Disc(s);
      } else {
        this.Segment(s);
      }
    }
    this.rasterContext.putImageData(this.raster, 0, 0);
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.imageSmoothingEnabled = false;
    c.drawImage(this.rasterCanvas, 0, 0, this.canvas.width, this.canvas.height);
    const label = this.core.Label();
    this.label.hidden = !label.visible;
    this.label.style.left = `${label.x}px`;
    this.label.style.top = `${label.y}px`;
  }

  // A colour "#rrggbb" as a pixel of the raster (little-endian RGBA).
  private static Pixel(colour: string): number {
    const v = parseInt(colour.slice(1), 16);
    return (0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | (v >> 16)) >>> 0;
  }

  private Plot(x: number, y: number, colour: number): void {
    if (x >= 0 && x < kClientWidth && y >= 0 && y < kClientHeight) {
      this.pixels[y * kClientWidth + x] = colour;
    }
  }

  // A filled disc with a one-pixel black rim around the pixel that holds the centre.
  private Disc(s: Shape): void {
    const fill = App.Pixel(s.colour);
    const black = App.Pixel("#000000");
    const r = s.x2OrRadius;
    const reach = Math.ceil(r);
    const cx = Math.floor(s.x1);
    const cy = Math.floor(s.y1);
    for (let dy = -reach; dy <= reach; ++dy) {
      for (let dx = -reach; dx <= reach; ++dx) {
        const d2 = dx * dx + dy * dy;
        if (d2 <= r * r) {
          this.Plot(cx + dx, cy + dy, d2 > (r - s.width) * (r - s.width) ? black : fill);
        }
      }
    }
  }

  // Bresenham's line with a square pen of the line width, as on the desktop.
  private Segment(s: Shape): void {
    const colour = App.Pixel(s.colour);
    const lo = -Math.floor(s.width / 2);
    const hi = lo + s.width - 1;
    let x = s.x1;
    let y = s.y1;
    const tx = s.x2OrRadius;
    const ty = s.y2;
    const dx = Math.abs(tx - x);
    const sx = x < tx ? 1 : -1;
    const dy = -Math.abs(ty - y);
    const sy = y < ty ? 1 : -1;
    let error = dx + dy;
    for (;;) {
      for (let py = y + lo; py <= y + hi; ++py) {
        for (let px = x + lo; px <= x + hi; ++px) {
          this.Plot(px, py, colour);
        }
      }
      if (x === tx && y === ty) break;
      const twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x += sx;
      }
      if (twice <= dx) {
        error += dx;
        y += sy;
      }
    }
  }
}

// The page's address may prepare the dialog and the random source: ?seed=N.
const seedText = new URLSearchParams(location.search).get("seed");
const seed = seedText !== null && /^\d{1,10}$/.test(seedText) ? Number(seedText) >>> 0 : null;
Core.Load(DecimalSeparator(), seed).then((core) => new App(core));

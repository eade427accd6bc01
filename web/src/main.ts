// The browser edition's windows: the main window with the drawing surface, the commands and
// the outputs, and the input dialog, laid out in the desktop's pixels and scaled to fit the
// browser window. The clock runs on animation frames; the core does all the rest.

import type { Page, PageScreen, TextRole } from "./core";
import { LoadCore } from "./coreLoad";
import { Diagram } from "./diagram";
import { Css, Make, Said, SayAgain } from "./dom";

const kTitleBarHeight = 22; // px, of the dialog shown in the page
const kLanguageKey = "vindeka.lang"; // where the browser keeps the chosen language

// The decimal separator of the browser's language; Swedish's comma, the program's own, when
// the browser's tag is one its own Intl refuses (WebKitGTK under a C locale reports "C").
function DecimalSeparator(): string {
  try {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    return parts.find((p) => p.type === "decimal")?.value ?? ".";
  } catch {
    return ",";
  }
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
  private readonly core: Page;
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
  private readonly diagram: Diagram;
  private readonly about: HTMLElement;
  private firstDrawn = false;
  private framePending = false; // an animation frame has been asked for
  private outputsPending = false; // ticks since the outputs were last written
  private outputsWritten = 0; // ms, when they were
  private readonly outputsEveryMs: number;
  // What has to fit the browser window, px: the main window, with the diagram, or the dialog.
  private readonly sizes: Record<"main" | "both" | "dialog", [number, number]>;
  private revision = -1; // of the surface as last shown

  constructor(core: Page, module: WebAssembly.Module) {
    this.core = core;
    const rules = core.Rules();
    this.outputsEveryMs = rules.outputsEveryMs;
    const mainScreen = core.MainWindow();
    const indata = core.Indata();
    const diagram = core.Diagram();
    const beside = mainScreen.width + rules.diagramGapPixels; // the diagram's left edge
    this.sizes = {
      main: [mainScreen.width, mainScreen.height],
      both: [beside + diagram.width, mainScreen.height],
      dialog: [indata.width, indata.height + kTitleBarHeight],
    };
    this.stage = El("div", "stage", document.body, [0, 0, mainScreen.width, mainScreen.height]);
    this.main = this.Window(mainScreen, this.stage, 0);
    const main = (name: string) => this.main.querySelector(`#${name}`) as HTMLElement;

    // The surface's own pixels; the page scales them up whole (image-rendering: pixelated),
    // so they stay sharp at any size and device pixel ratio. The "start" label lies on it,
    // where the surface says.
    const bild = main("Bild");
    const width = core.SurfaceWidth();
    const height = core.SurfaceHeight();
    this.canvas = El("canvas", "", bild, [0, 0, width, height]);
    this.canvas.width = width;
    this.canvas.height = height;
    this.context = this.canvas.getContext("2d")!;
    this.label = main("Label4");
    bild.appendChild(this.label);
    this.label.hidden = true;

    const ind = main("Ind");
    const start = main("cmdRita");
    const pause = main("cmdPaus");
    this.resume = main("Command1") as HTMLButtonElement;
    this.resume.disabled = true;
    const trail = main("Command3");
    const exit = main("Command2");
    this.tidruta = main("Tidruta") as HTMLInputElement;
    this.nb = main("NB") as HTMLInputElement;
    this.nt = main("NT") as HTMLInputElement;
    this.tidruta.value = core.TimeText();
    this.nb.value = core.FractionText();
    this.nt.value = core.WeightText();

    // The input dialog, shown in place of the main window, its client area below a title bar.
    this.dialog = El("div", indata.name, this.stage, [
      0,
      0,
      indata.width,
      indata.height + kTitleBarHeight,
    ]);
    this.dialog.hidden = true;
    const title = El(
      "div",
      "",
      this.dialog,
      [0, 0, indata.width, kTitleBarHeight],
      "",
      "title f13b",
    );
    Said(title, indata.titleRole as TextRole, core);
    const d = this.Window(indata, this.dialog, kTitleBarHeight);
    const ok = d.querySelector("#OK") as HTMLElement;
    this.combo = d.querySelector("#Combo1") as HTMLSelectElement;
    core.GasNames().forEach((_name, gas) => {
      const option = document.createElement("option");
      option.value = String(gas);
      this.combo.appendChild(option);
    });
    for (const name of ["Text1", "Text2", "Text3"]) {
      this.fields.push(d.querySelector(`#${name}`) as HTMLInputElement);
    }
    // A refusal of the series dialog shows over that dialog, on the diagram.
    this.diagram = new Diagram(core, module, this.stage, diagram, beside, (field, text) =>
      this.Refuse(field, text, [beside + 120, 200]),
    );
    this.about = El("div", "OmVindeka", this.stage, [100, 150, 400, 250], "", "f13 message");
    this.about.hidden = true;
    document.addEventListener("keydown", (e) => {
      if (e.key === "F1") {
        e.preventDefault();
        this.about.hidden = false;
        this.AboutOk().focus();
      } else if (e.key === "F2") {
        e.preventDefault();
        this.core.ToggleDiagram();
        this.Show();
      }
    });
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
    this.ShowTexts();
    this.ResetDialogFields();
    start.focus();
    window.addEventListener("resize", () => this.Fit());
    document.addEventListener("visibilitychange", () => {
      // A hidden page pauses the model: nobody watches it, and browsers slow hidden pages
      // down anyway; it goes on from where it was, not with a burst of ticks.
      this.core.HoldClock(performance.now());
    });
    this.Fit();
    this.ApplyAddress(new URLSearchParams(location.search));
    this.Draw(); // the window's first picture at once, not a frame later
    this.Kick();
  }

  // Builds a window's client area from the core's table of its controls, `top` pixels down
  // in `parent`: each control an element with the control's name as its id (unless an
  // element of the page has that id already), its caption, box, font and keyboard place.
  private Window(screen: PageScreen, parent: HTMLElement, top: number): HTMLElement {
    const area = El("div", parent.id === "stage" ? screen.name : "", parent, [
      0,
      top,
      screen.width,
      screen.height,
    ]);
    area.style.background = Css(screen.background);
    for (const c of screen.controls) {
      const font = `f${c.fontPixels}${c.bold ? "b" : ""}${c.centred ? " center" : ""}`;
      const id = document.getElementById(c.name) === null ? c.name : "";
      const box: [number, number, number, number] = [c.left, c.top, c.width, c.height];
      let e: HTMLElement;
      switch (c.kind) {
        case "Button":
          e = El("button", id, area, box, c.caption, font);
          e.dataset.text = c.captionRole;
          break;
        case "Label":
          e = El("div", id, area, box, c.caption, font);
          e.dataset.text = c.captionRole;
          break;
        case "TextBox":
          e = El("input", id, area, box, "", font);
          break;
        case "Chooser":
          e = El("select", id, area, box, "", font);
          break;
        case "Surface":
          e = El("div", id, area, box);
          break;
        case "Line":
          // A line of one pixel from its start to its end, both included.
          e = El("div", id, area, [c.left, c.top, c.width + 1, c.height + 1], "", "line");
          break;
        default:
          continue; // "Picture": the page's flask pictures are the core's
      }
      if (c.tabIndex > 0) e.tabIndex = c.tabIndex;
    }
    return area;
  }

  // Every text of every window in the core's language, the page's own title and language
  // with them; and "Om Vindeka" with its choice of language.
  private ShowTexts(): void {
    const core = this.core;
    document.title = core.MainWindow().title;
    document.documentElement.lang = core.LanguageCode();
    SayAgain(this.stage, core);
    core.GasNames().forEach((name, gas) => (this.combo.options[gas].textContent = name));
    const about = core.About();
    const heading = Make("b", "", about.heading, "");
    const text = Make("p", "", about.text, "");
    const keys = Make("p", "", "", "");
    about.keys.forEach(({ key, does }, i) => {
      if (i > 0) keys.appendChild(document.createElement("br"));
      keys.append(Make("b", "", key, ""), ` ${does}`);
    });
    const choice = Make("p", "", "", "");
    choice.appendChild(Said(Make("b", "", "", ""), "LanguageCaption", core));
    for (const [code, role] of [
      ["sv", "SwedishLanguage"],
      ["en", "EnglishLanguage"],
    ] as const) {
      const button = Said(Make("button", `Sprak-${code}`, "", "f13"), role, core);
      button.lang = code;
      button.addEventListener("click", () => this.ChooseLanguage(code));
      choice.append(" ", button);
    }
    const ok = Said(Make("button", "", "", "f13b"), "OkButton", core);
    ok.addEventListener("click", () => (this.about.hidden = true));
    this.about.replaceChildren(heading, text, keys, choice, ok);
    this.diagram.ShowTexts();
  }
  private AboutOk(): HTMLElement {
    return this.about.lastElementChild as HTMLElement;
  }

  // A language chosen in "Om Vindeka": every window shows it at once, and the browser keeps
  // the choice for the next visit (where it may: a page from disk may not keep anything).
  private ChooseLanguage(code: "sv" | "en"): void {
    this.core.SetLanguage(code);
    try {
      localStorage.setItem(kLanguageKey, code);
    } catch {
      // The choice holds for this visit only.
    }
    this.ShowTexts();
    this.AboutOk().focus();
  }

  // A setup prepared as a link, ?gas=Helium&V=0,5&d=10&L=200: the parameters fill the dialog
  // (the gas named in either language, numbers with either separator) and are checked by its
  // rules; one that cannot be used gives the dialog's message, and the start-up values stay.
  private ApplyAddress(params: URLSearchParams): void {
    const names = ["gas", "V", "d", "L"];
    if (!names.some((n) => params.has(n))) return;
    const gasName = params.get("gas");
    if (gasName !== null) this.combo.value = String(this.core.LinkGas(gasName));
    ["V", "d", "L"].forEach((n, i) => {
      const text = params.get(n);
      if (text !== null) this.fields[i].value = this.core.LinkNumber(text);
    });
    this.core.OpenDialog();
    const refusal = this.core.Confirm(
      this.combo.selectedIndex,
      this.fields[0].value,
      this.fields[1].value,
      this.fields[2].value,
    );
    if (refusal.refused) {
      this.core.CancelDialog();
      this.ResetDialogFields();
      this.Refuse(this.main.querySelector("#cmdRita") as HTMLElement, refusal.message);
      return;
    }
    this.nt.value = this.core.WeightText();
  }

  // The whole fits the browser window, scaled.
  private Fit(): void {
    const main = this.dialog.hidden;
    const [w, h] = main
      ? this.diagram?.shown
        ? this.sizes.both
        : this.sizes.main
      : this.sizes.dialog;
    const scale = Math.min(window.innerWidth / w, window.innerHeight / h);
    this.stage.style.transform = `scale(${scale})`;
    this.stage.style.left = `${Math.max(0, (window.innerWidth - w * scale) / 2)}px`;
    this.stage.style.top = `${Math.max(0, (window.innerHeight - h * scale) / 2)}px`;
  }

  // Shows what the core's commands left running and on screen.
  private Show(): void {
    const s = this.core.Commands();
    this.resume.disabled = !s.runStarted;
    if (s.dialogShown && this.dialog.hidden) {
      this.about.hidden = true;
      this.diagram.seriesDialog.Hide(); // a running series goes on
      this.main.hidden = true;
      this.dialog.hidden = false;
      (this.dialog.querySelector("#OK") as HTMLElement).focus();
    } else if (!s.dialogShown && !this.dialog.hidden) {
      this.dialog.hidden = true;
      this.main.hidden = false;
    }
    if (s.diagramShown !== this.diagram.shown) {
      if (s.diagramShown) this.diagram.Show();
      else this.diagram.Hide();
    }
    this.Fit();
    this.Kick(); // what the command changed, and the clock if it runs
  }

  private Start(): void {
    this.core.Start();
    this.Show();
  }
  private Pause(): void {
    this.core.Pause();
    this.Show();
  }
  private Resume(): void {
    this.core.Continue();
    this.Show();
  }
  private Trajectory(): void {
    this.core.Trajectory();
    this.Show();
  }
  private OpenDialog(): void {
    this.core.OpenDialog();
    this.Show();
  }
  private ResetDialogFields(): void {
    this.combo.value = String(this.core.Gas());
    const texts = this.core.FieldTexts();
    this.fields.forEach((f, i) => (f.value = texts[i]));
  }
  private Confirm(): void {
    const refusal = this.core.Confirm(
      Number(this.combo.value),
      this.fields[0].value,
      this.fields[1].value,
      this.fields[2].value,
    );
    if (refusal.refused) {
      const field = refusal.field === 0 ? this.combo : this.fields[refusal.field - 1];
      this.Refuse(field, refusal.message);
      return;
    }
    this.Show();
    this.nt.value = this.core.WeightText();
  }
  private Cancel(): void {
    this.core.CancelDialog();
    this.ResetDialogFields();
    this.Show();
  }
  // The message in a box over the dialog; closing it puts the field right back in front.
  private Refuse(field: HTMLElement, text: string, at: [number, number] = [60, 110]): void {
    this.message.style.left = `${at[0]}px`;
    this.message.style.top = `${at[1]}px`;
    this.message.replaceChildren();
    const p = document.createElement("p");
    p.textContent = text;
    const close = document.createElement("button");
    close.textContent = this.core.Text("OkButton");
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
    this.core.Exit();
    this.Show();
    this.diagram.seriesDialog.Close(); // a running series stops with the program
    document.body.replaceChildren();
    const end = Make("div", "Avslutat", this.core.Text("ProgramEnded"), "f16b");
    const again = Make("button", "StartaIgen", this.core.Text("StartAgainButton"), "f13b");
    again.addEventListener("click", () => location.reload());
    end.appendChild(again);
    document.body.appendChild(end);
  }

  // Asks for an animation frame unless one is coming. Frames come only while something
  // moves: a page at rest costs the browser nothing.
  private Kick(): void {
    if (this.framePending) return;
    this.framePending = true;
    requestAnimationFrame((t) => this.Frame(t));
  }

  // Each animation frame: the ticks the clock owes, their texts, and the pixels if they changed.
  private Frame(now: number): void {
    this.framePending = false;
    if (!document.body.contains(this.stage)) return; // the program has ended
    if (this.core.Advance(now) > 0) this.outputsPending = true;
    const running = this.core.Commands().clockRunning;
    if (this.outputsPending && (!running || now - this.outputsWritten >= this.outputsEveryMs)) {
      this.outputsPending = false;
      this.outputsWritten = now;
      this.tidruta.value = this.core.TimeText();
      this.nb.value = this.core.FractionText();
      this.nt.value = this.core.WeightText();
    }
    if (this.core.Revision() !== this.revision) {
      this.Draw();
    }
    if (running || this.outputsPending) this.Kick();
  }

  // Shows the core's pixels as they are on the canvas, which the page scales up with whole
  // pixels kept sharp, and places the "start" label where the core says.
  private Draw(): void {
    this.revision = this.core.Revision();
    const width = this.canvas.width;
    const height = this.canvas.height;
    // The view into the core's memory is made afresh each time, since the memory may move.
    const bytes = this.core.Pixels();
    // The core's memory is a plain ArrayBuffer: it is built without threads.
    const memory = bytes.buffer as ArrayBuffer;
    const pixels = new Uint8ClampedArray(memory, bytes.byteOffset, bytes.length);
    this.context.putImageData(new ImageData(pixels, width, height), 0, 0);
    if (!this.firstDrawn) {
      this.firstDrawn = true;
      performance.mark("vindeka-first-frame"); // for the benchmark: navigation to the window
    }
    const label = this.core.Label();
    this.label.hidden = !label.visible;
    this.label.style.left = `${label.left}px`;
    this.label.style.top = `${label.top}px`;
  }
}

// The page's address may prepare the dialog and the random source: ?seed=N.
const address = new URLSearchParams(location.search);
// The language the user chose on an earlier visit, if the browser kept it.
function StoredLanguage(): string | null {
  try {
    return localStorage.getItem(kLanguageKey);
  } catch {
    return null;
  }
}
const seedText = address.get("seed");
const seed = seedText !== null && /^\d{1,10}$/.test(seedText) ? Number(seedText) >>> 0 : null;
window.vindekaCoreModule!.then(async (module) => {
  const core = await LoadCore(module);
  const languages = [...(navigator.languages ?? [navigator.language])].join(",");
  const lang = address.get("lang") ?? StoredLanguage() ?? "";
  new App(new core.Page(DecimalSeparator(), languages, lang, seed ?? 0, seed !== null), module);
});

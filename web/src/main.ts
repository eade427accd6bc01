// The browser edition: every window of the program built from the core's tables, laid out on
// a stage scaled to fit the browser window, and shown as the core has it. The page passes each
// click and key on to the core and shows what changed; the clock runs on animation frames,
// a series on the page's workers. The core does all the rest.

import { FitAlert } from "./alertFit";
import { KeepTab } from "./box";
import type {
  ActionKind,
  ControlName,
  FileToSave,
  FocusedControl,
  LanguageCode,
  Layout,
  Page,
  PlacedWindow,
  ScreenName,
  SurfaceDamage,
  Update,
  WindowShown,
} from "./core";
import { LoadCore } from "./coreLoad";
import { FontFaces, Make } from "./dom";
import { ScalePlots } from "./plot";
import { BuildWindow, Describe, Held, ShowWindow, type WindowView } from "./screen";
import { SeriesRunner } from "./seriesRunner";
import { Arrange, LeastText, Scale } from "./stage";

const kLanguageKey = "vindeka.lang"; // where the browser keeps the chosen language
const kHeardKept = 8; // the announcements the live region keeps, the latest last
const kDownloadKeptMs = 60_000; // how long a downloaded file's address stays valid
const kNoBoxes = new Int32Array(0); // a surface's damage when nothing of it changed

// The decimal separator of the browser's language; none when the browser's tag is one its own
// Intl refuses (WebKitGTK under a C locale reports "C"): the core then writes numbers with the
// page's language's own.
function DecimalSeparator(): string {
  try {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    return parts.find((p) => p.type === "decimal")?.value ?? "";
  } catch {
    return "";
  }
}

class App {
  private readonly core: Page;
  private readonly stage: HTMLElement;
  private readonly heading: HTMLElement; // the page's heading (read, not shown)
  private readonly heard: HTMLElement; // the live region that announces what happens
  // The core's layout for the browser window's size, and for that size; every window's table
  // in its form for that size, in the order they stand, the lowest first; the windows built so
  // far, in that order, and by name. The page builds the windows open at the start before their
  // first picture and the rest once it is on the screen, each after every window below it, so
  // that they stand and are named as if all were built at once.
  private layout!: Layout; // set by TakeLayout, first in the constructor
  private laidOutFor = "";
  private screens!: PlacedWindow[];
  private readonly views: WindowView[] = [];
  private readonly byName = new Map<ScreenName, WindowView>();
  // Each drawing surface's canvas that shows the surface's pixels as the core last changed
  // them, by its control's name. A surface not here (never shown, or hidden since) gets the
  // whole picture at its next put, and so does a canvas made anew.
  private readonly shownSurfaces = new Map<ControlName, HTMLCanvasElement>();
  private readonly watchedCanvases = new WeakSet<HTMLCanvasElement>();
  private readonly surfaceSize: [number, number];
  private readonly pictureText: HTMLElement; // the picture's description, for a screen reader
  private readonly series: SeriesRunner;
  private language: LanguageCode;
  // Every window as the core last sent it, by name; for a window not built yet, what the core
  // sent for it, oldest first, shown as it is built.
  private readonly windows = new Map<ScreenName, WindowShown>();
  private readonly unbuilt = new Map<ScreenName, WindowShown[]>();
  private ended = false;
  private processors = 0; // as last told to the core
  // The window each dialog and strip stands over; the windows of their own that are open, in
  // the order they came to the front, the one in front last.
  private readonly over = new Map<ScreenName, ScreenName>();
  private readonly fronts: WindowView[] = [];
  private acted: ScreenName | null = null; // the window of the last action
  private firstDrawn = false;
  private framePending = false; // an animation frame has been asked for

  constructor(core: Page, module: WebAssembly.Module) {
    this.core = core;
    this.language = core.LanguageCode();
    document.documentElement.lang = this.language;
    document.body.style.fontFamily = FontFaces(core.FontFaces()); // every window's face
    // The page's one main region: its heading, the windows, and the live region.
    const landmark = document.createElement("main");
    document.body.appendChild(landmark);
    this.heading = landmark.appendChild(Make("h1", "Rubrik", "", "unseen"));
    this.stage = landmark.appendChild(Make("div", "stage", "", ""));
    this.heard = Make("div", "Utrop", "", "unseen");
    this.heard.setAttribute("role", "status");
    this.heard.setAttribute("aria-live", "polite");
    landmark.appendChild(this.heard);

    this.surfaceSize = [core.SurfaceWidth(), core.SurfaceHeight()];
    this.TakeLayout();
    this.Build(0); // the main window
    const surface = this.stage.querySelector<HTMLElement>(".surface")!; // the main picture
    this.pictureText = document.getElementById(surface.getAttribute("aria-describedby")!)!;
    this.series = new SeriesRunner(core, module, () => this.Kick());
    this.processors = navigator.hardwareConcurrency || 1;
    core.SetProcessors(this.processors);
    performance.mark("vindeka-built"); // for the benchmark: the windows built

    document.addEventListener("keydown", (e) => this.Key(e));
    window.addEventListener("resize", () => this.Resized());
    document.addEventListener("visibilitychange", () => {
      // A hidden page pauses the model: nobody watches it, and browsers slow hidden pages
      // down anyway; it goes on from where it was, not with a burst of ticks.
      this.core.HoldClock(performance.now());
    });
    // A setup prepared as a link, ?gas=Helium&V=0,5&d=10&L=200, confirmed by the core as the
    // dialog would be.
    const params = [...new URLSearchParams(location.search)];
    core.ApplyLink(params.map(([name, value]) => ({ name, value })));
    this.Show(core.Refresh(performance.now()), true); // the window's first picture with it
    performance.mark("vindeka-shown"); // for the benchmark: the windows shown as the core has them
    // The other windows once the first picture is on the screen: after the next frame.
    requestAnimationFrame(() => setTimeout(() => this.BuildRest()));
  }

  // Builds the windows up to the one at `last` in the order they stand, hidden.
  private Build(last: number): void {
    while (this.views.length <= last) {
      const screen = this.screens[this.views.length];
      const view = BuildWindow(screen, this.stage, this.surfaceSize, (control, value) =>
        this.Act(screen.name, control, "Click", value),
      );
      this.views.push(view);
      this.byName.set(screen.name, view);
      for (const w of this.unbuilt.get(screen.name) ?? []) ShowWindow(view, w);
      this.unbuilt.delete(screen.name);
      // A dialog's keyboard goes round within it.
      if (screen.role === "Dialog" || screen.role === "Alert") {
        view.element.addEventListener("keydown", (e) => KeepTab(view.element, e));
      }
    }
  }

  // Builds every window not built yet, and shows what the core sent for them.
  private BuildRest(): void {
    if (this.ended) return;
    this.Build(this.screens.length - 1);
  }

  // The window a key goes to: the one with the focus, else the one in front.
  private WindowInFront(): WindowView {
    const at = document.activeElement;
    const open = this.views.filter((v) => !v.element.hidden);
    return open.find((v) => v.element.contains(at)) ?? open[open.length - 1] ?? this.views[0];
  }

  // A program's key (F1, F2, Esc) goes to the core; Enter presses the window's default
  // button, unless a button has the focus and presses itself.
  private Key(e: KeyboardEvent): void {
    if (e.defaultPrevented || this.ended) return;
    const view = this.WindowInFront();
    const name = view.screen.name;
    if (/^F\d+$/.test(e.key) || e.key === "Escape") {
      if (this.Act(name, "", "Key", e.key)) e.preventDefault();
    } else if (e.key === "Enter" && !(document.activeElement instanceof HTMLButtonElement)) {
      const shown = this.windows.get(name);
      if (shown !== undefined && shown.defaultButton !== "") {
        e.preventDefault();
        this.Act(name, shown.defaultButton as ControlName, "Click", "");
      }
    }
  }

  // One user action, with what the window's entries hold; the page shows what it changed, puts
  // a text the core gives on the clipboard and downloads a file it gives. False when the core
  // does nothing with it.
  private Act(window: ScreenName, control: ControlName | "", kind: ActionKind, value: string) {
    const view = this.byName.get(window)!;
    const action = { window, control, kind, value, held: Held(view.made), focused: this.Focused() };
    // The processors as the browser reports them when the user acts, told only when they
    // differ from what the core has: a series started now takes one worker each.
    const processors = navigator.hardwareConcurrency || 1;
    if (processors !== this.processors) {
      this.processors = processors;
      this.core.SetProcessors(processors);
    }
    const update = this.core.Act(action, performance.now());
    if (update.fault !== null) {
      if (kind === "Key") return false;
      throw new Error(update.fault);
    }
    this.acted = window;
    this.Show(update, true);
    if (update.clipboard !== null) void this.Copy(window, control, update.clipboard);
    if (update.file !== null) this.Download(window, control, update.file);
    return true;
  }

  // The control that has the focus, by its window's and its own names; only the window for an
  // element of it that is no control, nothing outside the windows.
  private Focused(): FocusedControl {
    const at = document.activeElement;
    const view = this.views.find((v) => !v.element.hidden && v.element.contains(at));
    if (view === undefined) return { window: "", control: "" };
    for (let e = at; e !== null && e !== view.element; e = e.parentElement) {
      for (const [name, made] of view.made) {
        if (made === e) return { window: view.screen.name, control: name };
      }
    }
    return { window: view.screen.name, control: "" };
  }

  // Puts `text` on the clipboard and tells the core whether the browser took it.
  private async Copy(window: ScreenName, control: ControlName | "", text: string): Promise<void> {
    let taken = true;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      taken = false;
    }
    this.Act(window, control, "Copied", taken ? "1" : "0");
  }

  // Hands `file` to the browser as a download of its suggested name and tells the core whether
  // the browser took it. The file's address is given up a minute later, long after the
  // browser has read it.
  private Download(window: ScreenName, control: ControlName | "", file: FileToSave): void {
    let saved = true;
    try {
      // The bytes are a copy of their own, never a shared buffer.
      const bytes = file.bytes as Uint8Array<ArrayBuffer>;
      const address = URL.createObjectURL(new Blob([bytes], { type: file.mediaType }));
      const link = document.createElement("a");
      link.href = address;
      link.download = file.name;
      link.hidden = true;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(address), kDownloadKeptMs);
    } catch {
      saved = false;
    }
    this.Act(window, control, "Saved", saved ? "1" : "0");
  }

  // Shows what the core's answer changed: the windows in it (which open and close, their
  // titles and controls), where the focus goes, the plots to draw anew, what happened in
  // words, the pixels that changed, the workers as the series asks, and the clock. `acted`:
  // after a user's action.
  private Show(update: Update, acted: boolean): void {
    const focused = document.activeElement;
    const nowhere = focused === null || focused === document.body;
    if (update.language !== null) this.ChangeLanguage(update.language);
    // A window that opens before it was built is built now, and so are those below it.
    for (const w of update.windows) {
      if (w.open) this.Build(this.screens.findIndex((screen) => screen.name === w.name));
    }
    const opening: [WindowView, WindowShown][] = [];
    const closing: WindowView[] = [];
    for (const w of update.windows) {
      this.windows.set(w.name, w);
      const view = this.byName.get(w.name);
      if (view === undefined) {
        this.unbuilt.set(w.name, [...(this.unbuilt.get(w.name) ?? []), w]);
        continue; // not built yet, and not open
      }
      ShowWindow(view, w);
      if (w.open && view.element.hidden) opening.push([view, w]);
      if (!w.open && !view.element.hidden) closing.push(view);
    }
    for (const view of closing) {
      view.element.hidden = true;
      if (this.fronts.includes(view)) this.fronts.splice(this.fronts.indexOf(view), 1);
    }
    for (const [view, w] of opening) {
      const over = w.over !== "" ? w.over : acted ? this.acted : null;
      if (over !== null && over !== w.name) this.over.set(w.name, over as ScreenName);
      // A window of its own comes to the front as it opens, and so does the one a dialog
      // opens over.
      const own = view.screen.role === "Window" ? view : this.byName.get(over as ScreenName);
      if (own?.screen.role === "Window" && view.screen.role !== "Strip") {
        if (this.fronts.includes(own)) this.fronts.splice(this.fronts.indexOf(own), 1);
        this.fronts.push(own);
      }
      view.element.hidden = false;
      if (view.screen.role === "Alert") FitAlert(view, this.stage); // grown to its message
    }
    if (opening.length > 0 || closing.length > 0) {
      // A box that holds the rest still: everything else is inert while it is open.
      const modal = this.views.filter((v) => v.screen.modal && !v.element.hidden).pop();
      for (const view of this.views) {
        const inert = modal !== undefined && view !== modal;
        if (view.element.inert !== inert) view.element.inert = inert;
      }
      this.Fit();
      // A box that opened before the stage had its size (a link's refusal as the page starts)
      // grows to its message again within the room the stage now has.
      const alerts = opening.filter(([view]) => view.screen.role === "Alert");
      for (const [view] of alerts) FitAlert(view, this.stage);
      if (alerts.length > 0) this.Fit();
    }
    // The focus: on the control a window takes it with as it opens, and where the core puts
    // it (back where it was as a window that had it opened, once that window closes).
    for (const [view, w] of opening) {
      if (w.focus !== "") view.made.get(w.focus as ControlName)?.focus();
    }
    const request = update.focus;
    // A window of its own that the focus is put in comes to the front, where only the one in
    // front shows.
    const target = request === null ? undefined : this.byName.get(request.window);
    if (
      target?.screen.role === "Window" &&
      !target.element.hidden &&
      this.fronts[this.fronts.length - 1] !== target
    ) {
      if (this.fronts.includes(target)) this.fronts.splice(this.fronts.indexOf(target), 1);
      this.fronts.push(target);
      this.Fit();
    }
    if (request !== null) {
      const from = request.onlyFrom === "" ? null : this.byName.get(request.onlyFrom as ScreenName);
      if (from === null || from === undefined || nowhere || from.element.contains(focused)) {
        const e = this.byName.get(request.window)?.made.get(request.control);
        e?.focus();
        if (request.select && e instanceof HTMLInputElement) e.select();
      }
    }
    // The plots the core drew anew, where they are seen.
    for (const view of this.views) {
      if (view.element.hidden) continue;
      for (const { name, plot, size } of view.plots) {
        if (update.plots.includes(name) && view.made.get(name)!.closest("[hidden]") === null) {
          const { drawing, description } = this.core.Drawing(name, ...size);
          plot.Paint(drawing, description);
        }
      }
    }
    const main = this.windows.get(this.screens[0].name)!;
    if (document.title !== main.title) document.title = main.title; // named as its first window
    if (this.heading.textContent !== main.title) this.heading.textContent = main.title;
    this.Said(update);
    this.Draw(update.damage);
    this.series.Follow(update.series);
    if (update.ended) this.Exit();
    else if (update.clockRunning) this.Kick();
  }

  // Every text of every window in the core's language now, and the page's own language with
  // them; the browser keeps the choice for the next visit (where it may: a page from disk may
  // not keep anything).
  private ChangeLanguage(language: LanguageCode): void {
    this.language = language;
    document.documentElement.lang = this.language;
    this.TakeLayout();
    this.views.forEach((view, i) => Describe(view, this.screens[i]));
    try {
      localStorage.setItem(kLanguageKey, this.language);
    } catch {
      // The choice holds for this visit only.
    }
  }

  // What happened in words, and the picture's description when the core renews it (at once
  // after a command, else at most every 2 s).
  private Said(update: Update): void {
    for (const s of update.said) this.heard.appendChild(Make("p", "", s, ""));
    while (this.heard.childElementCount > kHeardKept) this.heard.firstElementChild!.remove();
    for (const { text } of update.descriptions) {
      if (text !== this.pictureText.textContent) this.pictureText.textContent = text;
    }
  }

  // The browser window's size, CSS px, as the core's layouts take it.
  private static Room(): [number, number] {
    return [Math.round(window.innerWidth), Math.round(window.innerHeight)];
  }

  // The core's layout for the browser window's size in its language, with the windows placed
  // in it and the page's direction.
  private TakeLayout(): void {
    const room = App.Room();
    this.laidOutFor = room.join("x");
    this.layout = this.core.Layout(...room);
    this.screens = this.layout.windows;
    document.documentElement.dir = this.screens[0]!.rightToLeft ? "rtl" : "ltr";
  }

  // The browser window changed size: the core's layout for the new size, asked once each time
  // (every window's controls placed anew, the plots drawn at their new sizes), then the fit.
  private Resized(): void {
    if (this.ended) return; // the end page has no windows
    if (App.Room().join("x") !== this.laidOutFor) {
      this.TakeLayout();
      this.views.forEach((view, i) => Describe(view, this.screens[i]));
      for (const w of this.windows.values()) {
        const view = this.byName.get(w.name);
        if (view !== undefined) ShowWindow(view, w);
      }
      for (const view of this.views.filter((v) => !v.element.hidden)) {
        for (const { name, plot, size } of view.plots) {
          const { drawing, description } = this.core.Drawing(name, ...size);
          plot.Paint(drawing, description);
        }
      }
    }
    this.Fit();
  }

  // The whole fits the browser window, scaled, as the layout for its size says: the windows of
  // their own that are open side by side where the layout lets them and their smallest text
  // stays readable once scaled, else only the one in front (the last to open or to have a
  // dialog open over it), with the strip of commands as the way to the others; each strip
  // across the top of its window, each dialog over its window.
  private Fit(): void {
    const root = document.documentElement;
    const open = this.views.filter((v) => !v.element.hidden);
    const front =
      this.fronts.filter((v) => !v.element.hidden).pop() ??
      open.find((v) => v.screen.role === "Window");
    const OverOf = (v: WindowView) => this.byName.get(this.over.get(v.screen.name)!);
    const room: [number, number] = [root.clientWidth, root.clientHeight];
    const ratio = window.devicePixelRatio || 1;
    let one = !this.layout.sideBySide;
    let placed = Arrange(open, front, OverOf, one);
    let scale = Scale(placed.width, placed.height, room, ratio);
    if (!one && scale * LeastText(placed.at.keys()) < this.layout.leastTextPixels) {
      one = true;
      placed = Arrange(open, front, OverOf, one);
      scale = Scale(placed.width, placed.height, room, ratio);
    }
    for (const v of open) {
      const at = placed.at.get(v);
      v.element.classList.toggle("behind", at === undefined);
      if (at === undefined) continue;
      v.element.style.left = `${at[0]}px`;
      v.element.style.top = `${at[1]}px`;
    }
    this.stage.style.width = `${placed.width}px`;
    this.stage.style.height = `${placed.height}px`;
    this.stage.style.transform = `scale(${scale})`;
    ScalePlots(scale); // the plots drawn at the screen's pixels, not resampled
    // Centred, on a whole screen pixel, so that the pictures' pixels stay whole.
    const Whole = (px: number) => Math.round(Math.max(0, px) * ratio) / ratio;
    this.stage.style.left = `${Whole((room[0] - placed.width * scale) / 2)}px`;
    this.stage.style.top = `${Whole((room[1] - placed.height * scale) / 2)}px`;
  }

  // The program has ended: a running series stops, and the page says so with a way to start
  // again.
  private Exit(): void {
    this.ended = true;
    this.series.Stop();
    document.body.replaceChildren();
    const end = Make("main", "Avslutat", "", "");
    const said = Make("h1", "", this.core.Text("ProgramEnded"), "");
    const again = Make("button", "StartaIgen", this.core.Text("StartAgainButton"), "");
    again.addEventListener("click", () => location.reload());
    end.append(said, again);
    document.body.appendChild(end);
    again.focus();
  }

  // Asks for an animation frame unless one is coming. Frames come only while something
  // moves: a page at rest costs the browser nothing.
  private Kick(): void {
    if (this.framePending) return;
    this.framePending = true;
    requestAnimationFrame((t) => this.Frame(t));
  }

  // Each animation frame: the ticks the clock owes, and what they changed shown.
  private Frame(now: number): void {
    this.framePending = false;
    if (this.ended) return;
    this.Show(this.core.Wake(now), false);
  }

  // Shows each surface's pixels that changed on its canvas, which the page scales up with
  // whole pixels kept sharp: only the rectangles the core says changed (`damage`), or the
  // whole picture on a canvas that does not show the surface's pixels yet. The pixels are read
  // once for each surface put; a hidden surface costs nothing. The canvas is opaque: the
  // picture has no transparent pixel, so the browser blends nothing beneath it.
  private Draw(damage: SurfaceDamage[]): void {
    for (const holder of this.stage.querySelectorAll<HTMLElement>(".surface")) {
      const name = holder.dataset.surface as ControlName;
      if (holder.closest("[hidden]") !== null) {
        this.shownSurfaces.delete(name);
        continue;
      }
      const canvas = holder.querySelector("canvas")!;
      const whole = this.shownSurfaces.get(name) !== canvas;
      // Each rectangle as four numbers in turn: left, top, width, height.
      const boxes = damage.find((d) => d.surface === name)?.boxes ?? kNoBoxes;
      if (!whole && boxes.length === 0) continue;
      if (!this.watchedCanvases.has(canvas)) {
        // A canvas whose pixels the browser dropped gets them all again.
        this.watchedCanvases.add(canvas);
        canvas.addEventListener("contextrestored", () => {
          this.shownSurfaces.delete(name);
          this.Draw([]);
        });
      }
      this.shownSurfaces.set(name, canvas);
      // The view into the core's memory is made afresh each time, since the memory may move.
      const bytes = this.core.Pixels(name);
      // The core's memory is a plain ArrayBuffer: it is built without threads.
      const memory = bytes.buffer as ArrayBuffer;
      const pixels = new Uint8ClampedArray(memory, bytes.byteOffset, bytes.length);
      const image = new ImageData(pixels, canvas.width, canvas.height);
      const context = canvas.getContext("2d", { alpha: false })!;
      if (whole) {
        context.putImageData(image, 0, 0);
      } else {
        for (let i = 0; i + 3 < boxes.length; i += 4) {
          context.putImageData(image, 0, 0, boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
        }
      }
    }
    if (!this.firstDrawn) {
      this.firstDrawn = true;
      performance.mark("vindeka-first-frame"); // for the benchmark: navigation to the window
    }
  }
}

performance.mark("vindeka-script"); // for the benchmark: the page's script read and running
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
// Read while the core's module is still compiling: the browser's store can take a few
// milliseconds to open, and its number formats some more to load.
const languages = [...(navigator.languages ?? [navigator.language])].join(",");
const lang = address.get("lang") ?? StoredLanguage() ?? "";
const separator = DecimalSeparator();
window.vindekaCoreModule!.then(async (module) => {
  const core = await LoadCore(module);
  performance.mark("vindeka-core"); // for the benchmark: the core's instance made
  const seed = address.get("seed") ?? ""; // none: from the clock
  new App(new core.Page(separator, languages, lang, seed), module);
});

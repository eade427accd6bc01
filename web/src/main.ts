// The browser edition's windows: the main window with the drawing surface, the commands and
// the outputs, and the input dialog, laid out in the desktop's pixels and scaled to fit the
// browser window. The clock runs on animation frames; the core does all the rest.

import { KeepTab, ModalBox } from "./box";
import type { Page, PageScreen, TextRole } from "./core";
import { LoadCore } from "./coreLoad";
import { Diagram } from "./diagram";
import { FontFaces, Make, Said, SayAgain } from "./dom";
import { ScalePlots } from "./plot";
import {
  BuildDialog,
  BuildWindow,
  Describe,
  El,
  Held,
  kTitleBarHeight,
  type Made,
  ShowControls,
} from "./screen";

const kLanguageKey = "vindeka.lang"; // where the browser keeps the chosen language
const kHeardKept = 8; // the announcements the live region keeps, the latest last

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

class App {
  private readonly core: Page;
  private readonly stage: HTMLElement;
  private readonly main: HTMLElement;
  private readonly dialog: HTMLElement;
  private readonly canvas: HTMLCanvasElement;
  private readonly context: CanvasRenderingContext2D;
  private readonly label: HTMLElement;
  private readonly pictureText: HTMLElement; // the picture's description, for a screen reader
  private readonly heard: HTMLElement; // the live region that announces what happens
  private readonly message: ModalBox;
  private readonly diagram: Diagram;
  private readonly about: ModalBox;
  private aboutLanguage = ""; // the language "Om Vindeka" was made in; "": not made yet
  private dialogOpener: HTMLElement | null = null; // where the focus was when Indata opened
  private firstDrawn = false;
  private framePending = false; // an animation frame has been asked for
  // What has to fit the browser window, px: the main window, with the diagram beside it or
  // below it, or the dialog.
  private readonly sizes: Record<"main" | "beside" | "below" | "dialog", [number, number]>;
  private readonly besideLeft: number; // px, the diagram's left edge beside the main window
  private readonly belowTop: number; // px, its top edge below the main window
  private revision = -1; // of the surface as last shown
  // Each window's elements by the names of their controls in the core's tables.
  private readonly controls = new Map<string, Made>();

  constructor(core: Page, module: WebAssembly.Module) {
    this.core = core;
    const rules = core.Rules();
    const mainScreen = core.MainWindow();
    const indata = core.Indata();
    const diagram = core.Diagram();
    this.besideLeft = mainScreen.width + rules.diagramGapPixels;
    this.belowTop = mainScreen.height + rules.diagramGapPixels;
    this.sizes = {
      main: [mainScreen.width, mainScreen.height],
      beside: [this.besideLeft + diagram.width, mainScreen.height],
      below: [Math.max(mainScreen.width, diagram.width), this.belowTop + diagram.height],
      dialog: [indata.width, indata.height + kTitleBarHeight],
    };
    document.body.style.fontFamily = FontFaces(rules.fontFaces); // every window's face
    // The page's one main region: its heading (read, not shown: the window says it), the
    // windows, and the live region.
    const landmark = document.createElement("main");
    document.body.appendChild(landmark);
    landmark.appendChild(Said(Make("h1", "Rubrik", "", "unseen"), "MainTitle", core));
    this.stage = El("div", "stage", landmark, [0, 0, mainScreen.width, mainScreen.height]);
    this.heard = Make("div", "Utrop", "", "unseen");
    this.heard.setAttribute("role", "status");
    this.heard.setAttribute("aria-live", "polite");
    landmark.appendChild(this.heard);
    this.main = this.Window(mainScreen, this.stage, 0);
    const main = (name: string) => this.main.querySelector(`#${name}`) as HTMLElement;

    // The surface's own pixels; the page scales them up whole (image-rendering: pixelated),
    // so they stay sharp at any size and device pixel ratio. The "start" label lies on it,
    // where the surface says. For a screen reader it is one picture, with its name and the
    // core's description of it.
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
    this.pictureText = document.getElementById("BildBeskrivning")!;

    // The input dialog, shown in place of the main window.
    const d = BuildDialog(core, indata, this.stage, [0, 0], true);
    this.dialog = d.element;
    this.controls.set(indata.name, d.made);
    const ok = d.made.get("OK")!;
    // A refusal of the series dialog shows over that dialog, on the diagram.
    this.diagram = new Diagram(
      core,
      module,
      this.stage,
      diagram,
      (field, text) => {
        const [left, top] = this.diagram.place;
        this.Refuse(field, text, "SeriesTitle", [left + 120, top + 200]);
      },
      () => this.Kick(),
    );
    this.diagram.Place([this.besideLeft, 0]);
    // The boxes over the windows hold the rest of the page still while they are open.
    const windows = () => [...this.stage.children] as HTMLElement[];
    // Each box at least its size, and as tall as its text needs (English runs longer).
    const Grows = (box: HTMLElement) => {
      box.style.minHeight = box.style.height;
      box.style.height = "auto";
      return box;
    };
    const about = Grows(El("div", "OmVindeka", this.stage, [100, 150, 400, 250], "", "message"));
    about.hidden = true;
    about.setAttribute("role", "dialog");
    about.setAttribute("aria-labelledby", "OmVindekaRubrik");
    this.about = new ModalBox(about, windows);
    const message = Grows(El("div", "Meddelande", this.stage, [60, 110, 320, 120], "", "message"));
    message.hidden = true;
    message.setAttribute("role", "alertdialog");
    message.setAttribute("aria-labelledby", "MeddelandeTitel");
    message.setAttribute("aria-describedby", "MeddelandeText");
    this.message = new ModalBox(message, windows);
    // The program's keys as the core gives them, by their names on the keyboard.
    const keys = new Map(core.About().keys.map((k) => [k.key, k.command]));
    document.addEventListener("keydown", (e) => {
      const command = keys.get(e.key);
      if (command === "About") {
        e.preventDefault();
        if (!this.message.shown) this.OpenAbout();
      } else if (command === "Diagram") {
        e.preventDefault();
        this.core.ToggleDiagram();
        this.Show();
      } else if (e.key === "Escape" && !e.defaultPrevented) {
        this.Escape(e);
      }
    });

    // Each button does its command in the core.
    for (const c of mainScreen.controls.filter((c) => c.kind === "Button")) {
      main(c.name).addEventListener("click", () => this.Click(c.name));
    }
    ok.addEventListener("click", () => this.Confirm());
    this.dialog.addEventListener("keydown", (e) => {
      KeepTab(this.dialog, e); // the dialog stands alone on the page: Tab goes round it
      if (e.key === "Enter" && !this.message.shown && document.activeElement !== ok) {
        e.preventDefault();
        this.Confirm();
      }
    });
    this.ShowTexts(mainScreen, indata);
    this.ResetDialogFields();
    this.ShowOutputs();
    main("cmdRita").focus();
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

  // A window built from the core's table of its controls; its elements kept by name.
  private Window(screen: PageScreen, parent: HTMLElement, top: number): HTMLElement {
    const id = parent.id === "stage" ? screen.name : "";
    const { area, made } = BuildWindow(this.core, screen, parent, top, id);
    this.controls.set(screen.name, made);
    return area;
  }

  // Every text of every window in the core's language, the page's own title and language
  // with them; the windows' tables as the core gives them now, unless the caller has them.
  private ShowTexts(mainScreen = this.core.MainWindow(), indata = this.core.Indata()): void {
    const core = this.core;
    document.title = mainScreen.title;
    document.documentElement.lang = core.LanguageCode();
    SayAgain(document.body, core);
    Describe(core, mainScreen, this.controls.get(mainScreen.name)!);
    Describe(core, indata, this.controls.get(indata.name)!);
    this.pictureText.textContent = core.PictureDescription();
    if (this.aboutLanguage !== "") this.MakeAbout();
    this.diagram.ShowTexts();
  }

  // "Om Vindeka", made when it is first opened (the page's first window comes sooner without
  // it) and again whenever the language has changed since.
  private OpenAbout(): void {
    if (this.aboutLanguage !== this.core.LanguageCode()) this.MakeAbout();
    this.about.Open(this.AboutOk());
  }
  // Its texts in the core's language, with its choice of language.
  private MakeAbout(): void {
    const core = this.core;
    this.aboutLanguage = core.LanguageCode();
    const about = core.About();
    const heading = Make("h2", "OmVindekaRubrik", about.heading, "");
    const text = Make("p", "", about.text, "");
    // The keys, one to a line.
    const keys = Make("ul", "", "", "keys");
    about.keys.forEach(({ key, does }) => {
      const line = document.createElement("li");
      line.append(Make("kbd", "", key, ""), ` ${does}`);
      keys.appendChild(line);
    });
    const choice = Make("p", "", "", "");
    choice.appendChild(Make("b", "", about.languageCaption, ""));
    for (const { control, language, caption } of about.languages) {
      const button = Make("button", control, caption, "");
      button.lang = language;
      button.addEventListener("click", () => this.ChooseLanguage(language));
      choice.append(" ", button);
    }
    const ok = Said(Make("button", "", "", ""), "OkButton", core);
    ok.addEventListener("click", () => this.about.Close());
    this.about.element.replaceChildren(heading, text, keys, choice, ok);
  }
  private AboutOk(): HTMLElement {
    return this.about.element.lastElementChild as HTMLElement;
  }

  // A language chosen in "Om Vindeka": every window shows it at once, and the browser keeps
  // the choice for the next visit (where it may: a page from disk may not keep anything).
  private ChooseLanguage(code: string): void {
    this.core.SetLanguage(code);
    try {
      localStorage.setItem(kLanguageKey, code);
    } catch {
      // The choice holds for this visit only.
    }
    this.ShowTexts();
    this.AboutOk().focus();
  }

  // A setup prepared as a link, ?gas=Helium&V=0,5&d=10&L=200, confirmed by the core as the
  // dialog would be; one it refuses gives the dialog's message, and the start-up values stay.
  private ApplyAddress(params: URLSearchParams): void {
    const refusal = this.core.ConfirmLink([...params].map(([name, value]) => ({ name, value })));
    if (refusal !== null) {
      this.Refuse(
        this.main.querySelector("#cmdRita") as HTMLElement,
        refusal.message,
        "IndataTitle",
      );
    }
    this.ResetDialogFields();
    this.ShowOutputs();
  }

  // The whole fits the browser window, scaled. The diagram stands beside the main window in
  // a window wider than high; in one upright or narrower than the main window it goes below
  // it, both as wide as the browser window lets them be, and the page scrolls down to it:
  // beside, its texts would shrink below a readable size (a 768 px wide window would show
  // the 11 px texts at 7 px).
  private Fit(): void {
    const root = document.documentElement;
    const [mainWidth, mainHeight] = this.sizes.main;
    const both = this.dialog.hidden && this.diagram?.shown;
    const below = both && (window.innerHeight > window.innerWidth || window.innerWidth < mainWidth);
    root.classList.toggle("below", below);
    const [w, h] = this.dialog.hidden
      ? both
        ? below
          ? this.sizes.below
          : this.sizes.beside
        : this.sizes.main
      : this.sizes.dialog;
    this.diagram?.Place(below ? [0, this.belowTop] : [this.besideLeft, 0]);
    this.main.style.left = `${below ? (w - mainWidth) / 2 : 0}px`; // centred above the diagram
    // The page's own width and height, less a scroll bar where it has one.
    const width = root.clientWidth;
    const height = root.clientHeight;
    const scale = below
      ? Math.min(width / w, height / mainHeight) // the main window whole on screen
      : Math.min(width / w, height / h);
    this.stage.style.width = `${w}px`;
    this.stage.style.height = `${h}px`;
    this.stage.style.transform = `scale(${scale})`;
    ScalePlots(scale); // the plots drawn at the screen's pixels, not resampled
    this.stage.style.left = `${Math.max(0, (width - w * scale) / 2)}px`;
    this.stage.style.top = below ? "0px" : `${Math.max(0, (height - h * scale) / 2)}px`;
  }

  // Shows what the core's commands left running and on screen.
  private Show(): void {
    const s = this.core.Commands();
    this.ShowOutputs();
    if (s.dialogShown && this.dialog.hidden) {
      this.about.Close(false);
      this.diagram.seriesDialog.Hide(); // a running series goes on
      this.main.hidden = true;
      this.dialog.hidden = false;
      (this.dialog.querySelector("#OK") as HTMLElement).focus();
    } else if (!s.dialogShown && !this.dialog.hidden) {
      this.dialog.hidden = true;
      this.main.hidden = false;
      // The focus back where it was when the dialog opened ("Indata", as a rule).
      if (this.dialogOpener?.isConnected) this.dialogOpener.focus();
      this.dialogOpener = null;
    }
    if (s.diagramShown !== this.diagram.shown) {
      if (s.diagramShown) this.diagram.Show();
      else this.diagram.Hide();
    }
    this.Fit();
    this.Kick(); // what the command changed, its words, and the clock if it runs
  }

  // The outputs, and whether "Fortsätt" takes a click, as the core has them now.
  private ShowOutputs(): void {
    ShowControls(this.controls.get("frmMain")!, this.core.MainWindowShown());
  }

  // Esc closes what is in front: the message, "Om Vindeka", or the input dialog (as its
  // "Cancel"). The series dialog, which is not modal, closes itself when it has the focus.
  private Escape(e: KeyboardEvent): void {
    if (this.message.shown) {
      e.preventDefault();
      (this.message.element.querySelector("button") as HTMLElement).click();
    } else if (this.about.shown) {
      e.preventDefault();
      this.about.Close();
    } else if (!this.dialog.hidden) {
      e.preventDefault();
      this.Cancel();
    }
  }

  // A button of the main window clicked: the core does its command; the page shows what it
  // left, or that the program has ended.
  private Click(button: string): void {
    if (this.dialog.hidden) this.dialogOpener = document.activeElement as HTMLElement | null;
    this.core.Click(button);
    this.Show();
    if (this.core.Ended()) this.Exit();
  }
  private ResetDialogFields(): void {
    ShowControls(this.controls.get("Indata")!, this.core.IndataShown());
  }
  private Confirm(): void {
    const refusal = this.core.Confirm(Held(this.controls.get("Indata")!));
    if (refusal !== null) {
      const field = this.controls.get("Indata")!.get(refusal.control)!;
      this.Refuse(field, refusal.message, "IndataTitle");
      return;
    }
    this.Show(); // the weight change of the new gas with the rest
  }
  private Cancel(): void {
    this.core.CancelDialog();
    this.ResetDialogFields();
    this.Show();
  }
  // The message in a box over the dialog, named by the dialog's title; closing it puts the
  // field right back in front. The box is read out as it opens, so the live region does not
  // say the same sentence again.
  private Refuse(
    field: HTMLElement,
    text: string,
    title: TextRole,
    at: [number, number] = [60, 110],
  ): void {
    const box = this.message.element;
    box.style.left = `${at[0]}px`;
    box.style.top = `${at[1]}px`;
    const name = Said(Make("div", "MeddelandeTitel", "", ""), title, this.core);
    name.hidden = true;
    const p = Make("p", "MeddelandeText", text, "");
    const close = Said(Make("button", "", "", ""), "OkButton", this.core);
    close.addEventListener("click", () => {
      this.message.Close();
      if (field instanceof HTMLInputElement) field.select();
    });
    box.replaceChildren(name, p, close);
    this.Announce(this.core.TakeAnnouncements());
    if (field instanceof HTMLInputElement) field.select();
    this.message.Open(close, field);
  }
  private Exit(): void {
    this.diagram.seriesDialog.Close(); // a running series stops with the program
    document.body.replaceChildren();
    const end = Make("main", "Avslutat", "", "");
    const said = Make("h1", "", this.core.Text("ProgramEnded"), "");
    const again = Make("button", "StartaIgen", this.core.Text("StartAgainButton"), "");
    again.addEventListener("click", () => location.reload());
    end.append(said, again);
    document.body.appendChild(end);
    again.focus();
  }

  // Sentences for the live region, after those it holds (a screen reader reads what is
  // added); the oldest go beyond the last few.
  private Announce(sentences: string[]): void {
    for (const s of sentences) this.heard.appendChild(Make("p", "", s, ""));
    while (this.heard.childElementCount > kHeardKept) this.heard.firstElementChild!.remove();
  }

  // Asks for an animation frame unless one is coming. Frames come only while something
  // moves: a page at rest costs the browser nothing.
  private Kick(): void {
    if (this.framePending) return;
    this.framePending = true;
    requestAnimationFrame((t) => this.Frame(t));
  }

  // Each animation frame: the ticks the clock owes, their texts, and the pixels if they
  // changed; what happened in words, and the picture's description when the core renews it
  // (at once after a command, else at most every 2 s): the page is written only then.
  private Frame(now: number): void {
    this.framePending = false;
    if (!document.body.contains(this.stage)) return; // the program has ended
    this.core.Advance(now);
    if (this.core.OutputsDue(now)) this.ShowOutputs();
    if (this.core.Revision() !== this.revision) {
      this.Draw();
    }
    const said = this.core.TakeAnnouncements();
    if (said.length > 0) this.Announce(said);
    const description = this.core.DescriptionUpdate(now);
    if (description !== "" && description !== this.pictureText.textContent) {
      this.pictureText.textContent = description;
    }
    if (this.core.Commands().clockRunning) this.Kick();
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
// Read while the core's module is still compiling: the browser's store can take a few
// milliseconds to open.
const languages = [...(navigator.languages ?? [navigator.language])].join(",");
const lang = address.get("lang") ?? StoredLanguage() ?? "";
window.vindekaCoreModule!.then(async (module) => {
  const core = await LoadCore(module);
  const seed = address.get("seed") ?? ""; // none: from the clock
  new App(new core.Page(DecimalSeparator(), languages, lang, seed), module);
});

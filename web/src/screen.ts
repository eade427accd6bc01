// The page's windows built as the core places them, and shown as the core
// says: one builder and one painter for every window the program has.

import type {
  Alignment,
  ControlHeld,
  ControlName,
  ControlShown,
  PlacedControl,
  PlacedWindow,
  PixelBox,
  WindowShown,
} from "./core";
import { Css, FillTable, Make, Sized } from "./dom";
import { PlotCanvas } from "./plot";

export const kTitleBarHeight = 22; // px, of a dialog's title bar in the page

// A window's elements by the names of their controls in the core's table: the field itself
// for a text box, a chooser or a tick box.
export type Made = Map<ControlName, HTMLElement>;

// A window of the page: the element that shows or hides it (its id the window's name), its
// client area, a dialog's title bar, its controls, where each control is placed (a tick box's
// caption holds the box), its plots with their sizes, and what its controls last showed.
export interface WindowView {
  screen: PlacedWindow;
  element: HTMLElement;
  area: HTMLElement;
  title: HTMLElement | null;
  made: Made;
  placed: Made;
  plots: { name: ControlName; plot: PlotCanvas; size: [number, number] }[];
  shown: Map<ControlName, string>;
  surface: [number, number]; // the drawing surface's size in its own pixels
}

// What the user did to a control: a button's click, or a tab chosen (its page's index).
export type Clicked = (control: ControlName, value: string) => void;

// A window's controls in the order the keyboard visits them, the window's own Tab order, each
// field just after the label that names it, then the rest in the table's order: the page's
// Tab order is its elements' order, and a screen reader reads a field's label before it.
function InTabOrder(controls: PlacedControl[]): PlacedControl[] {
  const visited = controls.filter((c) => c.tabIndex > 0).sort((a, b) => a.tabIndex - b.tabIndex);
  const labels = new Set(visited.map((c) => c.labelledBy));
  const ordered = visited.flatMap((c) => [
    ...controls.filter((l) => l.name === c.labelledBy && l.tabIndex <= 0),
    c,
  ]);
  return [...ordered, ...controls.filter((c) => c.tabIndex <= 0 && !labels.has(c.name))];
}

// A box in pixels: left, top, width and height.
type Box = [number, number, number, number];

// An element placed in its parent at a box in pixels.
export function El<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  id: string,
  parent: HTMLElement,
  box: Box,
  text = "",
  className = "",
): HTMLElementTagNameMap[K] {
  const e = Make(tag, id, text, className);
  Place(e, box);
  parent.appendChild(e);
  return e;
}

function Place(e: HTMLElement, [left, top, width, height]: number[]): void {
  Object.assign(e.style, {
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
}

// How the core aligns a text in its box, as CSS has it.
const kTextAlign: Record<Alignment, string> = { Left: "left", Centre: "center", Right: "right" };

// A control's box within its holder's element: the core places it from the holder's outer
// corner, and an element's children stand from inside its border. On a drawing surface that a
// layout shows smaller or larger than its own pixels, a box the core places in the surface's
// pixels (the "start" label) stands as far across the picture as it is shown.
// `surface`: the drawing surface's size in its own pixels.
function Within(screen: PlacedWindow, c: PlacedControl, box: PixelBox, surface: number[]): Box {
  const holder = screen.controls.find((h) => h.name === c.within);
  const inset = holder?.borderPixels ?? 0;
  const [x, y] =
    holder?.kind === "Surface"
      ? [0, 1].map(
          (i) => ((i === 0 ? holder.box.width : holder.box.height) - 2 * inset) / surface[i],
        )
      : [1, 1];
  return [(box.left - inset) * x, (box.top - inset) * y, box.width, box.height];
}

// A window's frame, hidden, in `parent`: a window of its own (or a strip) is its client area;
// a dialog or a box has a title bar above it.
function MakeFrame(screen: PlacedWindow, parent: HTMLElement) {
  const { name, role } = screen;
  const { width, height } = screen.box;
  let element: HTMLElement;
  let area: HTMLElement;
  let title: HTMLElement | null = null;
  if (role === "Window" || role === "Strip") {
    element = area = El("div", name, parent, [0, 0, width, height]);
    element.setAttribute("role", "region");
  } else {
    element = El("div", name, parent, [0, 0, width, height + kTitleBarHeight], "", "dialog");
    element.setAttribute("role", role === "Alert" ? "alertdialog" : "dialog");
    element.setAttribute("aria-modal", String(screen.modal));
    element.setAttribute("aria-labelledby", `${name}Titel`);
    title = El("div", `${name}Titel`, element, [0, 0, width, kTitleBarHeight], "", "title");
    area = El("div", "", element, [0, kTitleBarHeight, width, height]);
  }
  element.hidden = true;
  area.style.background = Css(screen.background);
  return { element, area, title };
}

// The controls in the Tab order, each holder just before the first control within it, so
// that those within it have it to go into.
function BuildOrder(controls: PlacedControl[]): PlacedControl[] {
  const sequence: PlacedControl[] = [];
  const Add = (c: PlacedControl) => {
    if (sequence.includes(c)) return;
    const holder = controls.find((h) => h.name === c.within);
    if (holder !== undefined) Add(holder);
    if (!sequence.includes(c)) sequence.push(c);
  };
  InTabOrder(controls).forEach(Add);
  return sequence;
}

// One control's element `e` with the id `id` in `within`, at `box`, and the element it is
// placed by where that is not `e` itself (`at`); none for a kind the page does not show.
function MakeControl(
  view: WindowView,
  c: PlacedControl,
  id: string,
  within: HTMLElement,
  box: Box,
  clicked: Clicked,
): { e: HTMLElement; at: HTMLElement | null } | null {
  const font = <E extends HTMLElement>(x: E) => Sized(x, c.fontPixels, c.bold);
  switch (c.kind) {
    case "Button":
    case "Label": {
      const e = font(El(c.kind === "Button" ? "button" : "div", id, within, box, c.caption ?? ""));
      if (c.kind === "Label") e.className = "label";
      if (c.kind === "Button") e.addEventListener("click", () => clicked(c.name, ""));
      return { e, at: null };
    }
    case "TextBox": {
      // A number, read left to right with its minus in front in any language.
      const e = font(El("input", id, within, box));
      e.dir = "ltr";
      return { e, at: null };
    }
    case "Chooser": // its items, by their index, as the program gives them
      return { e: font(El("select", id, within, box)), at: null };
    case "Progress": {
      // The bar with its figure over it, centred.
      const at = font(El("div", "", within, box, "", "progress"));
      const e = Make("progress", id, "", "");
      at.append(e, Make("span", "", "", "figure"));
      return { e, at };
    }
    case "CheckBox": {
      // The tick box within its caption, which names it and ticks it when clicked.
      const at = font(El("label", "", within, box));
      const e = Make("input", id, "", "");
      (e as HTMLInputElement).type = "checkbox";
      at.append(e, Make("span", "", c.caption ?? "", ""));
      return { e, at };
    }
    case "Frame": {
      const e = font(El("fieldset", id, within, box));
      e.appendChild(Make("legend", "", c.caption ?? "", ""));
      return { e, at: null };
    }
    case "Tabs": {
      // The row of tabs over the pages, as high as the room above them.
      const e = font(El("div", id, within, box));
      e.appendChild(Make("div", "", "", "")).setAttribute("role", "tablist");
      return { e, at: null };
    }
    case "TabPage": {
      const e = El("div", id, within, box);
      e.setAttribute("role", "tabpanel");
      const tab = font(Make("button", `Flik${c.name}`, c.caption ?? "", ""));
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-controls", id);
      e.setAttribute("aria-labelledby", tab.id);
      const row = within.firstElementChild as HTMLElement;
      const page = row.childElementCount;
      tab.addEventListener("click", () => clicked(c.within!, String(page)));
      row.appendChild(tab);
      return { e, at: null };
    }
    case "Plot": {
      // A picture the view paints, described as the core describes it.
      const e = El("div", id, within, box);
      e.setAttribute("role", "img");
      const plot = new PlotCanvas(e);
      view.area.appendChild(plot.description);
      view.plots.push({ name: c.name, plot, size: [c.box.width, c.box.height] });
      return { e, at: null };
    }
    case "Table": {
      // Its rows scroll within its box.
      const e = font(El("div", id, within, box, "", "result-table"));
      e.appendChild(document.createElement("table"));
      return { e, at: null };
    }
    case "Surface": {
      // The surface's own pixels, which the page scales up whole (image-rendering:
      // pixelated), so they stay sharp at any size.
      const e = El("div", id, within, box, "", "surface");
      e.dataset.surface = c.name; // the name the core knows its pixels by
      e.setAttribute("role", "img");
      e.tabIndex = 0;
      const canvas = El("canvas", "", e, [0, 0, ...view.surface]); // shown as the box lets it
      [canvas.width, canvas.height] = view.surface;
      return { e, at: null };
    }
    case "Line":
      return { e: El("div", id, within, box), at: null };
    default:
      return null; // "Picture": the page's flask pictures are the core's
  }
}

// A control's colours, border, live region, language and hidden description.
function Dress(view: WindowView, c: PlacedControl, id: string, e: HTMLElement): void {
  if (c.foreground !== null) {
    if (c.kind === "Line") e.style.background = Css(c.foreground);
    else e.style.color = Css(c.foreground);
  }
  if (c.background !== null) e.style.background = Css(c.background);
  if (c.borderPixels > 0) {
    e.style.border = `${c.borderPixels}px solid ${Css(c.foreground ?? { r: 0, g: 0, b: 0, alpha: 255 })}`;
  }
  if (c.live) e.setAttribute("role", "status"); // read out as it changes
  if (c.language !== "") e.lang = c.language; // a language named in itself
  if (c.description !== "" || c.kind === "Surface") {
    const text = Make("div", `${id}Beskrivning`, "", "");
    text.hidden = true;
    view.area.appendChild(text);
    e.setAttribute("aria-describedby", text.id);
  }
}

// Builds a window, hidden, in `parent`, as the core placed it and its controls (MakeFrame).
// Each control is an element with the control's name as its id (or the window's name before
// it, where an element of the page has that id already), its caption, box, font, colours and
// tip, in the window's Tab order; a control within a frame, tabs, a tab page or the surface is
// theirs, and a tab page's tab ("Flik" and its name) is in its tabs' row. A field is named by
// the label the table gives it; a description, where there is one, is in a hidden element of
// its own. `surface` is the drawing surface's size in its own pixels.
export function BuildWindow(
  screen: PlacedWindow,
  parent: HTMLElement,
  surface: [number, number],
  clicked: Clicked,
): WindowView {
  const { element, area, title } = MakeFrame(screen, parent);
  const view: WindowView = {
    screen,
    element,
    area,
    title,
    made: new Map(),
    placed: new Map(),
    plots: [],
    shown: new Map(),
    surface,
  };
  const { made, placed } = view;
  for (const c of BuildOrder(screen.controls)) {
    const id = document.getElementById(c.name) === null ? c.name : `${screen.name}-${c.name}`;
    const within = c.within === null ? area : placed.get(c.within)!;
    const built = MakeControl(view, c, id, within, Within(screen, c, c.box, surface), clicked);
    if (built === null) continue;
    Dress(view, c, id, built.e);
    made.set(c.name, built.e);
    placed.set(c.name, built.at ?? built.e);
  }
  for (const c of screen.controls) {
    const label = made.get(c.labelledBy!);
    if (label !== undefined) made.get(c.name)?.setAttribute("aria-labelledby", label.id);
  }
  for (const { name: plot, plot: canvas } of view.plots) {
    made.get(plot)!.setAttribute("aria-describedby", canvas.description.id);
  }
  if (screen.role === "Alert") {
    // A box that alerts says its message as it opens.
    const said = screen.controls.filter((c) => c.kind === "Label").map((c) => made.get(c.name)!);
    element.setAttribute("aria-describedby", said.map((e) => e.id).join(" "));
  }
  Describe(view, screen);
  return view;
}

// A window's controls as the core places them in the language of `screen`: places, alignment,
// captions, the name of a control without a label (its accessible name), tips and
// descriptions. What the program wrote into its controls is written again at the next Show.
export function Describe(view: WindowView, screen: PlacedWindow): void {
  view.screen = screen;
  view.shown.clear();
  // The window's language and direction: a right-to-left language's layout comes mirrored
  // from the core, and its texts run right to left.
  view.element.lang = screen.language;
  view.element.dir = screen.rightToLeft ? "rtl" : "ltr";
  SizeWindow(view, screen);
  for (const c of screen.controls) {
    const e = view.made.get(c.name);
    if (e === undefined) continue;
    const at = view.placed.get(c.name);
    if (at !== undefined && c.kind !== "TabPage") Place(at, Within(screen, c, c.box, view.surface));
    SizeControl(view, c, e);
    if (c.kind === "Button" || c.kind === "Label") e.style.textAlign = kTextAlign[c.alignment];
    if (c.caption !== null) {
      if (c.kind === "CheckBox") e.nextElementSibling!.textContent = c.caption;
      else if (c.kind === "Frame") e.firstElementChild!.textContent = c.caption;
      else if (c.kind === "TabPage")
        document.getElementById(`Flik${c.name}`)!.textContent = c.caption;
      else if (c.kind === "Button" || c.kind === "Label") e.textContent = c.caption;
    }
    const unnamed = ["Surface", "TextBox", "Chooser", "Progress", "Plot"].includes(c.kind);
    if (c.labelledBy === null && unnamed) e.setAttribute("aria-label", c.accessibleName);
    if (c.tip !== "") e.title = c.tip;
    if (c.description !== "") {
      document.getElementById(`${e.id}Beskrivning`)!.textContent = c.description;
    }
  }
}

// A window's element, title bar and client area as large as its table or its layout's form
// makes them.
function SizeWindow(view: WindowView, screen: PlacedWindow): void {
  const { width, height } = screen.box;
  const bar = view.title === null ? 0 : kTitleBarHeight;
  Place(view.element, [0, 0, width, height + bar]);
  if (view.title !== null) {
    Place(view.title, [0, 0, width, kTitleBarHeight]);
    Place(view.area, [0, kTitleBarHeight, width, height]);
  }
}

// What of a control follows its box and font beyond its place: its font, a row of tabs as
// high as the room above its pages, a surface's picture across its box, a plot drawn at its
// box's size.
function SizeControl(view: WindowView, c: PlacedControl, e: HTMLElement): void {
  const fonted = c.kind === "Surface" || c.kind === "Line" || c.kind === "Plot";
  if (c.kind === "TabPage") {
    (e.parentElement!.firstElementChild as HTMLElement).style.height = `${c.box.top}px`;
    Sized(document.getElementById(`Flik${c.name}`)!, c.fontPixels, c.bold);
  } else if (!fonted) {
    Sized(view.placed.get(c.name) ?? e, c.fontPixels, c.bold);
  }
  if (c.kind === "Surface") {
    const canvas = e.querySelector("canvas")!;
    canvas.style.width = `${c.box.width - 2 * c.borderPixels}px`;
    canvas.style.height = `${c.box.height - 2 * c.borderPixels}px`;
  }
  const plot = view.plots.find((p) => p.name === c.name);
  if (plot !== undefined) plot.size = [c.box.width, c.box.height];
}

// Shows a window's title and what the core says its controls show now: texts, whether they
// take input and are seen, ticks, choices, the page in front, tables, progress, a chooser's
// items and a box the program moves. An entry is written only where it differs from what it
// holds; the rest only where it differs from what was last shown.
export function ShowWindow(view: WindowView, window: WindowShown): void {
  if (view.title !== null) {
    if (view.title.textContent !== window.title) view.title.textContent = window.title;
  } else if (view.element.getAttribute("aria-label") !== window.title) {
    view.element.setAttribute("aria-label", window.title);
  }
  for (const s of window.controls) {
    const e = view.made.get(s.name)!;
    const { text, checked, chosen, ...rest } = s;
    const key = JSON.stringify(rest);
    if (view.shown.get(s.name) !== key) {
      view.shown.set(s.name, key);
      ShowRest(view, e, s);
    }
    if (text !== null) {
      if (e instanceof HTMLInputElement) {
        if (e.value !== text) e.value = text;
      } else if (e.textContent !== text) {
        e.textContent = text;
      }
    }
    if (checked !== null && (e as HTMLInputElement).checked !== checked) {
      (e as HTMLInputElement).checked = checked;
    }
    if (chosen !== null && e instanceof HTMLSelectElement) {
      if (e.value !== String(chosen)) e.value = String(chosen);
    } else if (chosen !== null) {
      ShowTab(e, chosen);
    }
  }
}

// What a control shows beyond its entry: whether it takes input and is seen, its table,
// progress, items and place.
function ShowRest(view: WindowView, e: HTMLElement, s: ControlShown): void {
  if ("disabled" in e) (e as HTMLInputElement).disabled = !s.enabled;
  view.placed.get(s.name)!.hidden = !s.visible;
  if (s.table !== null) FillTable(e.firstElementChild as HTMLTableElement, s.table);
  if (s.progress !== null) {
    const bar = e as HTMLProgressElement;
    bar.max = s.progress.maximum;
    bar.value = s.progress.value;
    const figure = bar.nextElementSibling!;
    if (figure.textContent !== s.progress.figure) figure.textContent = s.progress.figure;
  }
  if (s.items !== null && e instanceof HTMLSelectElement) {
    const chosen = e.selectedIndex;
    e.replaceChildren(
      ...s.items.map((item, i) => {
        const option = Make("option", "", item, "");
        option.value = String(i);
        return option;
      }),
    );
    e.selectedIndex = chosen;
  }
  if (s.place !== null) {
    const c = view.screen.controls.find((c) => c.name === s.name)!;
    Place(view.placed.get(s.name)!, Within(view.screen, c, s.place, view.surface));
  }
}

// Tabs with their page `chosen` in front (0 the first) and its tab selected.
function ShowTab(tabs: HTMLElement, chosen: number): void {
  const pages = [...tabs.children].filter((e) => e.getAttribute("role") === "tabpanel");
  pages.forEach((page, i) => {
    if ((page as HTMLElement).hidden !== (i !== chosen))
      (page as HTMLElement).hidden = i !== chosen;
    const tab = tabs.querySelector(`[aria-controls="${page.id}"]`)!;
    if (tab.getAttribute("aria-selected") !== String(i === chosen)) {
      tab.setAttribute("aria-selected", String(i === chosen));
    }
  });
}

// What a window's entries hold now: the text boxes' texts, the ticks and the choosers'
// choices, by the controls' names.
export function Held(made: Made): ControlHeld[] {
  const held: ControlHeld[] = [];
  for (const [name, e] of made) {
    const entry = { name, text: "", checked: false, chosen: -1 };
    if (e instanceof HTMLInputElement && e.type === "checkbox") entry.checked = e.checked;
    else if (e instanceof HTMLInputElement) entry.text = e.value;
    else if (e instanceof HTMLSelectElement) entry.chosen = e.selectedIndex < 0 ? -1 : +e.value;
    else continue;
    held.push(entry);
  }
  return held;
}

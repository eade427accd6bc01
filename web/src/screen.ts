// The page's windows built from the core's tables of their controls, and shown as the core
// says: one builder for the main window, Indata, the diagram and the series dialog.

import type { ControlHeld, ControlShown, Page, PageControl, PageScreen, TextRole } from "./core";
import { Css, FillTable, Make, Said, Sized } from "./dom";

export const kTitleBarHeight = 22; // px, of a dialog shown in the page

// A window's elements by the names of their controls in the core's table: the field itself
// for a text box, a chooser or a tick box.
export type Made = Map<string, HTMLElement>;

// A window's controls in the order the keyboard visits them, the window's own Tab order, each
// field just after the label that names it, then the rest in the table's order: the page's
// Tab order is its elements' order, and a screen reader reads a field's label before it.
function InTabOrder(controls: PageControl[]): PageControl[] {
  const visited = controls.filter((c) => c.tabIndex > 0).sort((a, b) => a.tabIndex - b.tabIndex);
  const labels = new Set(visited.map((c) => c.labelledBy));
  const ordered = visited.flatMap((c) => [
    ...controls.filter((l) => l.name === c.labelledBy && l.tabIndex <= 0),
    c,
  ]);
  return [...ordered, ...controls.filter((c) => c.tabIndex <= 0 && !labels.has(c.name))];
}

// An element placed in its parent at a box in pixels: left, top, width and height.
export function El<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  id: string,
  parent: HTMLElement,
  box: [number, number, number, number],
  text = "",
  className = "",
): HTMLElementTagNameMap[K] {
  const e = Make(tag, id, text, className);
  const [left, top, width, height] = box;
  Object.assign(e.style, {
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
  parent.appendChild(e);
  return e;
}

// Builds a window's client area from the core's table of its controls, `top` pixels down in
// `parent`: each control an element with the control's name as its id (or the window's name
// before it, where an element of the page has that id already), its caption, box, font and
// tip, in the window's Tab order; a control within a frame, tabs or a tab page is theirs, and
// a tab page's tab ("Flik" and its name) is in its tabs' row. A field is named by the label
// the table gives it; a description, where there is one, is in a hidden element of its own
// (Describe fills it).
export function BuildWindow(
  core: Page,
  screen: PageScreen,
  parent: HTMLElement,
  top: number,
  id: string,
): { area: HTMLElement; made: Made } {
  const area = El("div", id, parent, [0, top, screen.width, screen.height]);
  area.style.background = Css(screen.background);
  const made: Made = new Map();
  const holders = new Map<string, HTMLElement>();
  // The frames, tabs and pages first, so that the controls within them have them to go into.
  const ordered = InTabOrder(screen.controls);
  const holds = (c: PageControl) => ["Frame", "Tabs", "TabPage"].includes(c.kind);
  for (const c of [...ordered.filter(holds), ...ordered]) {
    if (made.has(c.name)) continue;
    const font = <E extends HTMLElement>(x: E) => Sized(x, c.fontPixels, c.bold); // the control's
    const id = document.getElementById(c.name) === null ? c.name : `${screen.name}-${c.name}`;
    const within = c.within === "" ? area : holders.get(c.within)!; // its box is within theirs
    const box: [number, number, number, number] = [c.left, c.top, c.width, c.height];
    let e: HTMLElement;
    switch (c.kind) {
      case "Button":
      case "Label":
        e = font(El(c.kind === "Button" ? "button" : "div", id, within, box, c.caption));
        if (c.centred) e.style.textAlign = "center";
        if (c.captionRole !== "") e.dataset.text = c.captionRole;
        break;
      case "TextBox":
        e = font(El("input", id, within, box));
        break;
      case "Chooser": // the gases, by their index in the gas table
        e = font(El("select", id, within, box));
        core.GasNames().forEach((name, gas) => {
          const option = e.appendChild(Make("option", "", name, ""));
          option.value = String(gas);
        });
        break;
      case "Progress":
        e = El("progress", id, within, box);
        break;
      case "CheckBox": {
        // The tick box within its caption, which names it and ticks it when clicked.
        const label = font(El("label", "", within, box));
        e = Make("input", id, "", "");
        (e as HTMLInputElement).type = "checkbox";
        label.append(e, Make("span", "", c.caption, ""));
        break;
      }
      case "Frame": {
        e = font(El("fieldset", id, within, box));
        const legend = e.appendChild(Make("legend", "", c.caption, ""));
        if (c.captionRole !== "") legend.dataset.text = c.captionRole;
        holders.set(c.name, e);
        break;
      }
      case "Tabs": // the row of tabs over the pages, as high as the room above them
        e = font(El("div", id, within, box));
        e.appendChild(Make("div", "", "", "")).setAttribute("role", "tablist");
        holders.set(c.name, e);
        break;
      case "TabPage": {
        e = El("div", id, within, box);
        e.setAttribute("role", "tabpanel");
        const tab = font(Make("button", `Flik${c.name}`, c.caption, ""));
        tab.dataset.text = c.captionRole;
        tab.setAttribute("role", "tab");
        tab.setAttribute("aria-controls", id);
        e.setAttribute("aria-labelledby", tab.id);
        const row = within.firstElementChild as HTMLElement;
        row.style.height = `${c.top}px`;
        row.appendChild(tab);
        holders.set(c.name, e);
        break;
      }
      case "Plot": // a picture the view paints
        e = El("div", id, within, box);
        e.setAttribute("role", "img");
        break;
      case "Table": // its rows scroll within its box
        e = font(El("div", id, within, box, "", "result-table"));
        e.appendChild(document.createElement("table"));
        break;
      case "Surface":
        e = El("div", id, within, box);
        e.setAttribute("role", "img");
        e.tabIndex = 0;
        break;
      case "Line":
        // A line of one pixel from its start to its end, both included.
        e = El("div", id, within, [c.left, c.top, c.width + 1, c.height + 1], "", "line");
        break;
      default:
        continue; // "Picture": the page's flask pictures are the core's
    }
    made.set(c.name, e);
    if (c.tip !== "") e.title = c.tip;
    if (c.description !== "" || c.kind === "Surface") {
      const text = Make("div", `${id}Beskrivning`, "", "");
      text.hidden = true;
      area.appendChild(text);
      e.setAttribute("aria-describedby", text.id);
    }
  }
  for (const c of screen.controls) {
    const label = made.get(c.labelledBy);
    if (label !== undefined) made.get(c.name)?.setAttribute("aria-labelledby", label.id);
  }
  return { area, made };
}

// A dialog, hidden: the window's client area below a title bar that names it, at `at` (px) in
// `parent`; modal or not.
export function BuildDialog(
  core: Page,
  screen: PageScreen,
  parent: HTMLElement,
  at: [number, number],
  modal: boolean,
): { element: HTMLElement; made: Made } {
  const { name, width, height } = screen;
  const element = El("div", name, parent, [...at, width, height + kTitleBarHeight]);
  element.hidden = true;
  element.setAttribute("role", "dialog");
  element.setAttribute("aria-modal", String(modal));
  element.setAttribute("aria-labelledby", `${name}Titel`);
  const title = El("div", `${name}Titel`, element, [0, 0, width, kTitleBarHeight]);
  title.className = "title";
  Said(title, screen.titleRole as TextRole, core);
  return { element, made: BuildWindow(core, screen, element, kTitleBarHeight, "").made };
}

// The texts of a window's controls that no fixed text gives, in the core's language now: the
// gases' names, the name of a control without a label (its accessible name) and a
// description.
export function Describe(core: Page, screen: PageScreen, made: Made): void {
  for (const c of screen.controls) {
    const e = made.get(c.name);
    if (e === undefined) continue;
    if (c.kind === "CheckBox") e.nextElementSibling!.textContent = c.caption;
    if (e instanceof HTMLSelectElement) {
      core.GasNames().forEach((name, gas) => (e.options[gas].textContent = name));
    }
    const unnamed = ["Surface", "TextBox", "Chooser", "Progress", "Plot"].includes(c.kind);
    if (c.labelledBy === "" && unnamed) e.setAttribute("aria-label", c.accessibleName);
    if (c.tip !== "") e.title = c.tip;
    if (c.description !== "") {
      document.getElementById(`${e.id}Beskrivning`)!.textContent = c.description;
    }
  }
}

// Shows what the core says the controls show now: texts, whether they take input, ticks,
// choices and the page in front.
export function ShowControls(made: Made, shown: ControlShown[]): void {
  for (const s of shown) {
    const e = made.get(s.name)!;
    if ("disabled" in e) (e as HTMLInputElement).disabled = !s.enabled;
    if (s.text !== null) {
      if (e instanceof HTMLInputElement) e.value = s.text;
      else e.textContent = s.text;
    }
    if (s.checked !== null) (e as HTMLInputElement).checked = s.checked;
    if (s.chosen !== null && e instanceof HTMLSelectElement) e.value = String(s.chosen);
    else if (s.chosen !== null) ShowTab(e, s.chosen);
    if (s.table !== null) FillTable(e.firstElementChild as HTMLTableElement, s.table);
  }
}

// Tabs with their page `chosen` in front (0 the first) and its tab selected.
function ShowTab(tabs: HTMLElement, chosen: number): void {
  const pages = [...tabs.children].filter((e) => e.getAttribute("role") === "tabpanel");
  pages.forEach((page, i) => {
    (page as HTMLElement).hidden = i !== chosen;
    const tab = tabs.querySelector(`[aria-controls="${page.id}"]`)!;
    tab.setAttribute("aria-selected", String(i === chosen));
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

// A box that alerts (a window of role Alert) grows to fit its message as it opens, up to the
// stage the page shows: each label gets as much width as the widest piece of its text that no
// line may break takes (a quoted entry is one), then the height its wrapped text takes; the
// window grows by as much, and the controls beyond the label move with the edge they stand
// nearer to. Each message grows the box from its table's size, never from the last one's.
import type { PlacedControl } from "./core";
import { kTitleBarHeight, type WindowView } from "./screen";

// Puts an element at a box of the window's client area, px.
function Box(e: HTMLElement, left: number, top: number, width: number, height: number): void {
  Object.assign(e.style, {
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
}

// Sets the window's own size, its client area's and its title bar's, px.
function WindowSize(view: WindowView, width: number, height: number): void {
  const titled = view.title !== null;
  Object.assign(view.element.style, {
    width: `${width}px`,
    height: `${height + (titled ? kTitleBarHeight : 0)}px`,
  });
  if (view.area !== view.element) {
    Object.assign(view.area.style, { width: `${width}px`, height: `${height}px` });
  }
  if (view.title !== null) view.title.style.width = `${width}px`;
}

export function FitAlert(view: WindowView, stage: HTMLElement): void {
  const { screen } = view;
  const { width: screenWidth, height: screenHeight } = screen.box;
  // Every control back at its table's box; the room the stage leaves, px of the stage.
  const at = new Map<PlacedControl, [number, number, number, number]>();
  for (const c of screen.controls) at.set(c, [c.box.left, c.box.top, c.box.width, c.box.height]);
  const roomWidth = Math.max(screenWidth, stage.offsetWidth);
  const roomHeight = Math.max(
    screenHeight,
    stage.offsetHeight - (view.title ? kTitleBarHeight : 0),
  );
  let [wider, higher] = [0, 0];
  const labels = screen.controls
    .filter((c) => c.kind === "Label")
    .sort((a, b) => a.box.top - b.box.top);
  for (const label of labels) {
    const e = view.placed.get(label.name);
    if (e === undefined) continue;
    // Its narrowest width without overflow is the widest unbroken piece of its text.
    Object.assign(e.style, { width: "min-content", height: "auto" });
    const wide = Math.min(
      Math.max(label.box.width, Math.ceil(e.offsetWidth) + 2), // 2 px to spare
      label.box.width + roomWidth - screenWidth - wider,
    );
    e.style.width = `${wide}px`;
    const high = Math.min(
      Math.max(label.box.height, Math.ceil(e.scrollHeight)),
      label.box.height + roomHeight - screenHeight - higher,
    );
    for (const [c, box] of at) {
      if (c === label) continue;
      if (c.box.left + c.box.width / 2 > screenWidth / 2) box[0] += wide - label.box.width;
      if (c.box.top >= label.box.top + label.box.height) box[1] += high - label.box.height;
    }
    at.get(label)![2] = wide;
    at.get(label)![3] = high;
    wider = Math.max(wider, wide - label.box.width);
    higher += high - label.box.height;
  }
  for (const [c, [left, top, width, height]] of at) {
    const e = view.placed.get(c.name);
    if (e === undefined || c.within !== null) continue; // a control within another moves with it
    Box(e, left, top, width, height);
  }
  WindowSize(view, screenWidth + wider, screenHeight + higher);
}

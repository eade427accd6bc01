// Where the open windows stand on the stage, as the core's layout for the browser window's
// size has them: the windows of their own side by side, or only the one in front; each strip
// of commands across the top of the window it stands with (on a phone, the window in front);
// each dialog over the window it belongs to. Then the stage's scale: as large as the browser
// window lets it be, and, where that costs little, a whole number of the screen's pixels to
// each pixel of a picture, so that a picture's lines stay even.

import { kTitleBarHeight, type WindowView } from "./screen";

// A box on the stage, px: left, top, width, height.
type Box = [number, number, number, number];

export interface Arrangement {
  at: Map<WindowView, Box>; // each window that shows, where it stands
  width: number; // px, the stage's size
  height: number;
}

// The least share of the largest scale kept to give each picture pixel a whole number of
// screen pixels: a whole number that costs more than this is given up.
const kWholePixelsKept = 0.9;

// A window's size on the stage: a dialog's with its title bar and its 1 px frame around it.
function Size(v: WindowView): [number, number] {
  const framed = v.title === null ? 0 : 2;
  const bar = v.title === null ? 0 : kTitleBarHeight;
  return [v.screen.box.width + framed, v.screen.box.height + bar + framed];
}

// `open`: the windows open, in the order they stand; `front`: the window of its own in front,
// none while no window of its own is open (a dialog then stands alone); `overOf`: the window a
// strip or a dialog belongs to; `one`: only the window in front shows.
export function Arrange(
  open: WindowView[],
  front: WindowView | undefined,
  overOf: (v: WindowView) => WindowView | undefined,
  one: boolean,
): Arrangement {
  const own = one
    ? front === undefined
      ? []
      : [front]
    : open.filter((v) => v.screen.role === "Window");
  const strips = open.filter((v) => v.screen.role === "Strip");
  const HostOf = (strip: WindowView) => (one ? front : overOf(strip));
  const alone: Box = [0, 0, 0, 0];
  // The windows' client areas stand in one row, below the highest strip above any of them.
  const above = Math.max(
    0,
    ...strips.filter((s) => own.includes(HostOf(s)!)).map((s) => -s.screen.box.top),
  );
  const at = new Map<WindowView, Box>();
  let left = 0;
  own.forEach((v, i) => {
    left += i === 0 ? 0 : v.screen.gapPixels;
    at.set(v, [left, above, ...Size(v)]);
    left += Size(v)[0];
  });
  for (const s of strips) {
    const host = at.get(HostOf(s)!);
    if (host === undefined) continue;
    const { left: x, top: y, width } = s.screen.box;
    const across = s.screen.rightToLeft ? host[2] - x - width : x;
    at.set(s, [host[0] + across, host[1] + y, ...Size(s)]);
  }
  // A dialog over its window, from that window's corner; with one window at a time, within
  // it where it fits, and over the window in front where its own does not show.
  for (const v of open.filter((v) => v.screen.role === "Dialog" || v.screen.role === "Alert")) {
    const over = at.get(overOf(v)!) ?? (front && at.get(front)) ?? alone;
    const [width, height] = Size(v);
    let [x, y] = over === alone ? [0, 0] : [v.screen.box.left, v.screen.box.top];
    if (one) {
      x = Math.min(x, Math.max(0, over[2] - width));
      y = Math.min(y, Math.max(0, over[3] - height));
    }
    at.set(v, [over[0] + x, over[1] + y, width, height]);
  }
  const boxes = [...at.values()];
  return {
    at,
    width: Math.max(...boxes.map(([x, , w]) => x + w)),
    height: Math.max(...boxes.map(([, y, , h]) => y + h)),
  };
}

// The smallest text of the windows that show, px of the stage.
export function LeastText(shown: Iterable<WindowView>): number {
  const unworded = ["Surface", "Line", "Plot", "Picture"];
  let least = Infinity;
  for (const v of shown) {
    for (const c of v.screen.controls) {
      if (!unworded.includes(c.kind)) least = Math.min(least, c.fontPixels);
    }
  }
  return least;
}

// The scale that shows a stage of `width` x `height` px whole in `room` CSS px, on a screen of
// `ratio` screen pixels to the CSS pixel.
export function Scale(width: number, height: number, room: [number, number], ratio: number) {
  const largest = Math.min(room[0] / width, room[1] / height);
  const whole = Math.floor(largest * ratio);
  return whole >= 1 && whole / (largest * ratio) >= kWholePixelsKept ? whole / ratio : largest;
}

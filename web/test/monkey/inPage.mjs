// The monkey's part inside the page, put into a copy of the page before the page's own script
// so that it runs the same in every engine and through any driver:
// - a clock of its own: performance.now, Date.now, animation frames and timers go on only
//   when the monkey ticks, so a seed replays exactly, whatever the machine's speed;
// - workers refused, so that a series runs on the page itself in slices that clock drives;
// - the console's complaints, window errors and rejected promises, noted from the start;
// - what the monkey reads and does: the windows and the controls built from the core's tables
//   (found in the page, element ids = the controls' names), acted on as elements (focus, a
//   click, a value, a key event on the element), never at a place on the screen, so that no
//   scrolling, smooth or not, decides what an action reaches;
// - the page's state as one hash, read after every action.
// The function below is sent as its source text: it uses nothing from outside itself.
export function MonkeyInPage(settings) {
  const kFrameMs = 16; // an animation frame every 16 ms of the clock
  const kMostCallbacks = 100000; // callbacks in one tick: more means a loop that never ends
  // Lets the promises the last callback settled go on before the next callback: a series on
  // the page waits for a timer between its slices. Only promise jobs, never a task of the
  // browser's, so that a tick is done within the call that asked for it and nothing else (a
  // driver's own script) runs in the middle of it.
  const kPromiseHops = 16;
  const Settle = async () => {
    for (let i = 0; i < kPromiseHops; ++i) await null;
  };

  // The clock: ms since this document began, from settings.epoch in Date.now.
  let now = 0;
  let order = 0;
  let lastId = 1e9; // the timers' numbers, above those of the browser's own timers
  let ticking = false;
  const timers = new Map(); // id -> { at, order, run, every }
  const Add = (run, at, every) => {
    timers.set(++lastId, { at, order: ++order, run, every });
    return lastId;
  };
  const Later = (callback, ms, args, every) => {
    // A timer of 0 ms set while the clock ticks waits 1 ms, so that a loop of them advances
    // the clock and a tick ends.
    const wait = Math.max(ticking ? 1 : 0, Number(ms) || 0);
    const run = typeof callback === "function" ? () => callback(...args) : () => {};
    return Add(run, now + wait, every ? Math.max(1, wait) : 0);
  };
  // Only the page's own code goes by this clock: a driver's script run in the page (WebKit's
  // sets a timer of its own while it waits for an answer) keeps the browser's, whose timers
  // must not fire at the monkey's tick.
  const kHere = location.href.split(/[?#]/)[0];
  // The caller's frames: past "Error" (Chromium's first line), this function and the one
  // standing in for the browser's, which are the page's file too.
  const FromPage = () =>
    (new Error().stack ?? "")
      .split("\n")
      .filter((line) => line !== "Error")
      .slice(2)
      .some((line) => line.includes(kHere));
  const real = {
    setTimeout: window.setTimeout.bind(window),
    setInterval: window.setInterval.bind(window),
    clearTimeout: window.clearTimeout.bind(window),
    clearInterval: window.clearInterval.bind(window),
    requestAnimationFrame: window.requestAnimationFrame.bind(window),
    cancelAnimationFrame: window.cancelAnimationFrame.bind(window),
  };
  const Clear = (id, clear) => (timers.has(id) ? timers.delete(id) : clear(id));
  performance.now = () => now;
  Date.now = () => settings.epoch + now;
  window.setTimeout = (callback, ms, ...args) =>
    FromPage() ? Later(callback, ms, args, false) : real.setTimeout(callback, ms, ...args);
  window.setInterval = (callback, ms, ...args) =>
    FromPage() ? Later(callback, ms, args, true) : real.setInterval(callback, ms, ...args);
  window.clearTimeout = (id) => void Clear(id, real.clearTimeout);
  window.clearInterval = (id) => void Clear(id, real.clearInterval);
  window.requestAnimationFrame = (callback) => {
    if (!FromPage()) return real.requestAnimationFrame(callback);
    const frame = (Math.floor(now / kFrameMs) + 1) * kFrameMs;
    return Add(() => callback(frame), frame, 0);
  };
  window.cancelAnimationFrame = (id) => void Clear(id, real.cancelAnimationFrame);
  // Runs every callback due within the next `ms` of the clock, in the order they are due.
  const Tick = async (ms) => {
    const until = now + ms;
    ticking = true;
    try {
      for (let ran = 0; ; ++ran) {
        let next = null;
        for (const [id, t] of timers) {
          if (
            t.at <= until &&
            (next === null || t.at < next[1].at || (t.at === next[1].at && t.order < next[1].order))
          ) {
            next = [id, t];
          }
        }
        if (next === null) break;
        if (ran === kMostCallbacks)
          throw new Error(`more than ${kMostCallbacks} callbacks in a tick of ${ms} ms`);
        const [id, t] = next;
        now = Math.max(now, t.at);
        if (t.every > 0) t.at += t.every;
        else timers.delete(id);
        t.run();
        await Settle();
      }
      now = until;
    } finally {
      ticking = false;
    }
  };

  // Workers cannot start: a series runs on the page itself.
  window.Worker = class {
    constructor() {
      throw new DOMException("refused", "SecurityError");
    }
  };
  // What the browser finishes in its own time, still under way: copies of the core being
  // made (a series on the page makes one). The monkey waits for them after each action.
  let loading = 0;
  const Follow = (owner, name) => {
    const own = owner?.[name];
    if (typeof own !== "function") return;
    owner[name] = function (...args) {
      ++loading;
      const answer = own.apply(this, args);
      const done = () => --loading;
      answer.then(done, done);
      return answer;
    };
  };
  Follow(WebAssembly, "instantiate");
  // The clipboard and the downloads are the monkey's own: whether a browser takes a text or
  // a file depends on its permissions and its sense of a user's gesture, and a download
  // window can hide the page (and a browser then drop a canvas's pixels). Every text is
  // taken, every file saved, and nothing reaches the browser.
  let clipboard = "";
  Object.defineProperty(navigator, "clipboard", {
    configurable: true,
    value: {
      writeText: async (text) => void (clipboard = String(text)),
      readText: async () => clipboard,
    },
  });
  document.addEventListener(
    "click",
    (e) => {
      if (e.target instanceof HTMLAnchorElement && e.target.hasAttribute("download")) {
        e.preventDefault();
      }
    },
    true,
  );
  // Every complaint, from the start.
  const complaints = [];
  for (const kind of ["error", "warn"]) {
    const said = console[kind].bind(console);
    console[kind] = (...words) => {
      complaints.push(words.map(String).join(" "));
      said(...words);
    };
  }
  addEventListener("error", (e) => complaints.push(String(e.message)));
  addEventListener("unhandledrejection", (e) => complaints.push(String(e.reason)));
  const document_ = Math.random(); // names this document: a reload makes another
  let leaving = false;
  addEventListener("beforeunload", () => (leaving = true));

  // The windows: the elements the page built from the core's screens (and its own end page).
  const kWindows = "[role=region][id], [role=dialog][id], [role=alertdialog][id], main[id]";
  const kControls = "button[id], input[id], select[id]";
  const Shown = (e) => e !== null && e.checkVisibility();
  const WindowOf = (e) => e.closest(kWindows);
  const KindOf = (e) =>
    e instanceof HTMLSelectElement
      ? "Chooser"
      : e instanceof HTMLButtonElement
        ? "Button"
        : e.type === "checkbox"
          ? "CheckBox"
          : "TextBox";
  const Usable = (e) => Shown(e) && !e.disabled && e.closest("[inert]") === null;
  // Every window and control the page has built, shown or not.
  const Inventory = () =>
    [...document.querySelectorAll(kWindows)].map((w) => ({
      window: w.id,
      controls: [...w.querySelectorAll(kControls)]
        .filter((e) => WindowOf(e) === w)
        .map((e) => e.id),
    }));

  // What the checks and the choice of the next action need.
  const Look = () => {
    const outputs = settings.outputs.map((id) => document.getElementById(id)?.value);
    // A focused control that is hidden, disabled or held still, which is to lose the focus.
    const focused = document.activeElement;
    const losing =
      focused !== null &&
      focused !== document.body &&
      (focused.disabled === true ||
        !focused.checkVisibility() ||
        focused.closest("[inert]") !== null);
    const windows = [...document.querySelectorAll(kWindows)].filter(Shown);
    return {
      document: document_,
      leaving,
      loading,
      complaints: complaints.slice(),
      focus: focused?.id ?? "",
      losing,
      windows: windows.map((w) => w.id),
      dialogs: windows.filter((w) => w.getAttribute("role") === "dialog").map((w) => w.id),
      // The controls that can be acted on now, each with its window and kind.
      usable: [...document.querySelectorAll(kControls)].filter(Usable).map((e) => ({
        id: e.id,
        window: WindowOf(e)?.id ?? "",
        kind: KindOf(e),
        options: e instanceof HTMLSelectElement ? e.options.length : 0,
      })),
      outputs: outputs.includes(undefined) ? null : outputs,
    };
  };

  // The next focusable control after (or before) the focus, in the page's keyboard order.
  const Focusable = () =>
    [...document.querySelectorAll("button, input, select, textarea, [tabindex]")]
      .filter((e) => e.tabIndex >= 0 && Usable(e))
      .map((e, i) => [e, i])
      .sort(([a, i], [b, j]) => (a.tabIndex || Infinity) - (b.tabIndex || Infinity) || i - j)
      .map(([e]) => e);
  const MoveFocus = (back) => {
    const order = Focusable();
    if (order.length === 0) return;
    const at = order.indexOf(document.activeElement);
    const next =
      at < 0 ? (back ? order.length - 1 : 0) : (at + (back ? -1 : 1) + order.length) % order.length;
    order[next].focus({ preventScroll: true });
  };
  const Input = (e) => e.dispatchEvent(new Event("input", { bubbles: true }));
  // A key pressed where the focus is, and what the browser would do with it unless the page
  // did something else: Tab moves the focus, Enter and Space press a button, Space ticks a
  // box or types a blank.
  const Key = (key, shift) => {
    const at = document.activeElement ?? document.body;
    const init = { key, code: key, shiftKey: shift, bubbles: true, cancelable: true };
    const taken = !at.dispatchEvent(new KeyboardEvent("keydown", init));
    at.dispatchEvent(new KeyboardEvent("keyup", init));
    if (taken || !at.isConnected) return;
    const kind = at instanceof HTMLElement && at.matches(kControls) ? KindOf(at) : "";
    if (key === "Tab") MoveFocus(shift);
    else if ((key === "Enter" || key === " ") && kind === "Button") at.click();
    else if (key === " " && kind === "CheckBox") at.click();
    else if (key === " " && kind === "TextBox") {
      at.value += " ";
      Input(at);
    }
  };
  const Act = (action) => {
    if (action.tick !== undefined) return Tick(action.tick);
    if (action.key !== undefined) return Key(action.key, action.shift === true);
    if (action.reload) return location.reload();
    if (action.drop) return document.activeElement?.blur();
    const e = document.getElementById(action.id);
    e.focus({ preventScroll: true });
    if (action.text !== undefined) {
      e.value = action.text;
      Input(e);
    } else if (action.option !== undefined) {
      e.selectedIndex = action.option;
      Input(e);
      e.dispatchEvent(new Event("change", { bubbles: true }));
    } else {
      e.click();
    }
  };

  // The state as one hash: the clock, the windows shown, every control's value, tick or
  // caption, the focus, the language, every table's and status line's text, and every shown
  // canvas's pixels (read through a copy, so that the page's own canvases are never read
  // back). FNV-1a over 32-bit words, two 32-bit halves.
  const State = () => {
    const controls = [...document.querySelectorAll(`${kControls}, progress[id]`)].map((e) => [
      e.id,
      e.type === "checkbox" ? e.checked : (e.value ?? ""),
      e instanceof HTMLButtonElement ? e.textContent : "",
      e.disabled === true,
    ]);
    return JSON.stringify({
      now,
      windows: [...document.querySelectorAll(kWindows)].filter(Shown).map((w) => w.id),
      controls,
      focus: document.activeElement?.id ?? "",
      language: document.documentElement.lang,
      texts: [...document.querySelectorAll("table, [role=status]")].map((e) => e.textContent),
    });
  };
  const Hash = () => {
    let low = 0x811c9dc5;
    let high = 0x01000193;
    const Mix = (word) => {
      low = Math.imul(low ^ word, 0x01000193);
      high = Math.imul(high ^ word ^ (low >>> 24), 0x01000193);
    };
    const state = State();
    for (let i = 0; i < state.length; ++i) Mix(state.charCodeAt(i));
    // The canvases shown: a hidden one keeps its pixels until it is shown again.
    for (const canvas of document.querySelectorAll("canvas")) {
      if (canvas.width === 0 || canvas.height === 0 || !canvas.checkVisibility()) continue;
      const copy = document.createElement("canvas");
      [copy.width, copy.height] = [canvas.width, canvas.height];
      const context = copy.getContext("2d", { willReadFrequently: true });
      context.drawImage(canvas, 0, 0);
      const data = context.getImageData(0, 0, copy.width, copy.height).data;
      const words = new Uint32Array(data.buffer, data.byteOffset, data.length / 4);
      for (let i = 0; i < words.length; ++i) Mix(words[i]);
    }
    const Hex = (n) => (n >>> 0).toString(16).padStart(8, "0");
    return { hash: Hex(high) + Hex(low), state };
  };

  // No smooth scrolling, in case the page or the browser would use it.
  addEventListener("DOMContentLoaded", () => {
    const style = document.createElement("style");
    style.textContent = "* { scroll-behavior: auto !important; }";
    document.head.appendChild(style);
  });
  window.__monkey = { Look, Act, Hash, Inventory };
}

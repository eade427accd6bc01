// A box over the page that holds the keyboard until it closes ("Om Vindeka", the message
// box): the rest of the page is inert meanwhile (no click, no focus, nothing read out), Tab
// and Shift+Tab go round the box's own controls, and closing it puts the focus back where
// it was when the box opened, or on the element its opener names.

// The controls of `root` that Tab can reach now.
export function Focusable(root: HTMLElement): HTMLElement[] {
  return [
    ...root.querySelectorAll<HTMLElement>("button, input, select, textarea, [tabindex]"),
  ].filter(
    (e) =>
      e.tabIndex >= 0 &&
      !(e as HTMLButtonElement).disabled &&
      e.getClientRects().length > 0 && // shown
      !e.closest("[hidden]"),
  );
}

// Keeps Tab within `root`: from its last control to its first and back.
export function KeepTab(root: HTMLElement, e: KeyboardEvent): void {
  if (e.key !== "Tab") return;
  const controls = Focusable(root);
  if (controls.length === 0) return;
  const first = controls[0];
  const last = controls[controls.length - 1];
  const at = document.activeElement;
  if (e.shiftKey && (at === first || !root.contains(at))) {
    e.preventDefault();
    last.focus();
  } else if (!e.shiftKey && (at === last || !root.contains(at))) {
    e.preventDefault();
    first.focus();
  }
}

export class ModalBox {
  private back: HTMLElement | null = null; // where the focus goes when the box closes
  private made: HTMLElement[] = []; // what the box made inert

  // `others` gives the parts of the page the box holds still while it is open.
  constructor(
    readonly element: HTMLElement,
    private readonly others: () => HTMLElement[],
  ) {
    element.setAttribute("aria-modal", "true");
    element.addEventListener("keydown", (e) => KeepTab(element, e));
  }

  get shown(): boolean {
    return !this.element.hidden;
  }

  // Shows the box with the focus on `first`; `back` is where the focus returns (by default,
  // where it is now).
  Open(first: HTMLElement, back?: HTMLElement): void {
    if (!this.shown) {
      this.back = back ?? (document.activeElement as HTMLElement | null);
      this.made = this.others().filter((o) => o !== this.element && !o.inert);
      this.made.forEach((o) => (o.inert = true));
      this.element.hidden = false;
    }
    first.focus();
  }

  // Hides the box; `refocus` puts the focus back where it was.
  Close(refocus = true): void {
    if (!this.shown) return;
    this.element.hidden = true;
    this.made.forEach((o) => (o.inert = false));
    this.made = [];
    if (refocus && this.back?.isConnected) this.back.focus();
    this.back = null;
  }
}

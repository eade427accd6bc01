// Tab within a dialog or a box: from its last control to its first and back, as a dialog's
// keyboard goes round on the desktop.

// The controls of `root` that Tab can reach now.
function Focusable(root: HTMLElement): HTMLElement[] {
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

import type { Colour } from "./core";

// Page elements made alike: a tag with its id, text and font class.
export function Make<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  id: string,
  text: string,
  font: string,
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (id) e.id = id;
  e.textContent = text;
  e.className = font;
  return e;
}

// A colour of the core's as CSS.
export function Css(c: Colour): string {
  return `rgba(${c.r}, ${c.g}, ${c.b}, ${c.alpha / 255})`;
}

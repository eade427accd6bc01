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

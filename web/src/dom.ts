import type { Colour, ShownTable } from "./core";

// Page elements made alike: a tag with its id, text and class.
export function Make<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  id: string,
  text: string,
  className: string,
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (id) e.id = id;
  e.textContent = text;
  e.className = className;
  return e;
}

// An element's text at a size of the core's fonts, px, bold or regular; the face is the
// page's (FontFaces).
export function Sized<E extends HTMLElement>(e: E, pixels: number, bold: boolean): E {
  e.style.fontSize = `${pixels}px`;
  e.style.fontWeight = bold ? "bold" : "normal";
  return e;
}

// The page's face: the core's faces in their order, then the browser's own sans face.
export function FontFaces(faces: string[]): string {
  return [...faces.map((f) => `"${f}"`), "sans-serif"].join(", ");
}

// A colour of the core's as CSS.
export function Css(c: Colour): string {
  return `rgba(${c.r}, ${c.g}, ${c.b}, ${c.alpha / 255})`;
}

// The core's table: header cells for the columns, then data cells; the columns that name a
// row aligned left, the numbers right.
export function FillTable(table: HTMLTableElement, shown: ShownTable): void {
  const head = table.createTHead();
  head.replaceChildren();
  const body = table.tBodies[0] ?? table.createTBody();
  body.replaceChildren();
  [shown.heading, ...shown.rows].forEach((cells, r) => {
    const row = (r === 0 ? head : body).insertRow();
    cells.forEach((text, column) => {
      const cell = Make(r === 0 ? "th" : "td", "", text, "");
      if (r === 0) cell.scope = "col";
      cell.style.textAlign = column < shown.namingColumns ? "left" : "right";
      row.appendChild(cell);
    });
  });
}

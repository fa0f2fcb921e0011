// Small helpers to build SVG elements without a framework.

const SVG_NS = 'http://www.w3.org/2000/svg';

/**
 * A new SVG element with attributes; optional text content.
 * @param {string} tag
 * @param {Object<string, string|number>} attributes
 * @param {string} [text]
 * @returns {SVGElement}
 */
export function svgElement(tag, attributes, text) {
  const element = document.createElementNS(SVG_NS, tag);
  for (const name in attributes) element.setAttribute(name, String(attributes[name]));
  if (text !== undefined) element.textContent = text;
  return element;
}

/**
 * Append a new SVG element to a parent and return it.
 * @param {Element} parent
 * @param {string} tag
 * @param {Object<string, string|number>} attributes
 * @param {string} [text]
 * @returns {SVGElement}
 */
export function addSvg(parent, tag, attributes, text) {
  const element = svgElement(tag, attributes, text);
  parent.appendChild(element);
  return element;
}

/**
 * Points of a polyline or polygon attribute, rounded to tenths of a pixel.
 * @param {Array<[number, number]>} points
 * @returns {string}
 */
export function pointList(points) {
  let text = '';
  for (const [x, y] of points) text += `${x.toFixed(1)},${y.toFixed(1)} `;
  return text.trimEnd();
}

/**
 * A straight arrow from tail to tip with a filled head, as a group.
 * @param {Element} parent
 * @param {[number, number]} tail
 * @param {[number, number]} tip
 * @param {string} className
 * @returns {SVGElement}
 */
export function addArrow(parent, tail, tip, className) {
  const group = addSvg(parent, 'g', { class: className });
  const dx = tip[0] - tail[0];
  const dy = tip[1] - tail[1];
  const length = Math.hypot(dx, dy) || 1;
  const ux = dx / length;
  const uy = dy / length;
  const headLength = 9;
  const headHalfWidth = 4.5;
  const base = [tip[0] - ux * headLength, tip[1] - uy * headLength];
  addSvg(group, 'line', { x1: tail[0], y1: tail[1], x2: base[0], y2: base[1] });
  addSvg(group, 'polygon', {
    points: pointList([
      tip,
      [base[0] - uy * headHalfWidth, base[1] + ux * headHalfWidth],
      [base[0] + uy * headHalfWidth, base[1] - ux * headHalfWidth],
    ]),
  });
  return group;
}

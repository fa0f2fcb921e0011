// Drawing of the pile: each section as a (possibly tapered) band along the tilted axis, in its
// own shade with its number, and the pile head as a clickable cap.

import { addSvg, pointList, svgElement } from './svg.js';

function titleElement() {
  return svgElement('title', {}, 'Pile head: click to change the head condition');
}

const SECTION_SHADES = ['#4d6685', '#8aa3c2', '#33475f', '#b3c4d9', '#66809f', '#243447'];

function sectionOutline(section, layout) {
  const halfTop = (section.widthTop * layout.scale * layout.widthFactor) / 2;
  const halfBottom = (section.widthBottom * layout.scale * layout.widthFactor) / 2;
  return [
    layout.point(section.start, -halfTop),
    layout.point(section.start, halfTop),
    layout.point(section.end, halfBottom),
    layout.point(section.end, -halfBottom),
  ];
}

/**
 * Draw the pile sections and the head cap.
 * @param {Element} group
 * @param {object} model from buildModel
 * @param {object} layout from computeLayout
 * @returns {number} half the drawn width of the head, px (where the loads attach)
 */
export function drawPile(group, model, layout) {
  addSvg(group, 'line', {
    class: 'sketch-pile-axis',
    x1: layout.point(0)[0],
    y1: layout.point(0)[1],
    x2: layout.point(model.pileLength)[0],
    y2: layout.point(model.pileLength)[1],
  });
  for (const section of model.sections) {
    const sectionGroup = addSvg(group, 'g', {
      class: 'sketch-section',
      'data-path': `sections[${section.index}]`,
      tabindex: 0,
      role: 'button',
      'aria-label': `Section ${section.index + 1}: open its form`,
    });
    addSvg(sectionGroup, 'polygon', {
      points: pointList(sectionOutline(section, layout)),
      fill: SECTION_SHADES[section.index % SECTION_SHADES.length],
    });
    const middle = (section.start + section.end) / 2;
    const widest = Math.max(section.widthTop, section.widthBottom);
    const half = (widest * layout.scale * layout.widthFactor) / 2;
    const [x, y] = layout.point(middle, -half - 8);
    const labelAt = { class: 'sketch-section-label', x, y: y + 4 };
    // The number stays outside the section's group, so that the group's box (where a click on
    // it lands) is the section itself.
    addSvg(group, 'text', labelAt, String(section.index + 1));
  }
  const first = model.sections[0];
  const headHalf = first ? (first.widthTop * layout.scale * layout.widthFactor) / 2 : 6;
  const [headX, headY] = layout.point(0);
  addSvg(group, 'rect', {
    class: 'sketch-head',
    'data-role': 'head',
    tabindex: 0,
    role: 'button',
    'aria-label': 'Pile head: change the head condition',
    x: headX - headHalf - 4,
    y: headY - 5,
    width: 2 * headHalf + 8,
    height: 8,
    rx: 2,
    transform: `rotate(${(model.batter * 180) / Math.PI} ${headX} ${headY})`,
  });
  group.lastChild.appendChild(titleElement());
  return headHalf;
}

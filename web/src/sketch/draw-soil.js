// Drawing of the soil: layers coloured by criterion with their labels, the ground line (sloping
// when the ground slopes), the depth axis, and the draggable boundaries between layers.

import { addSvg, pointList } from './svg.js';
import { soilColor, soilLabel } from './soils.js';
import { tickStep } from './layout.js';
import { formatValue, unitLabel } from './units.js';

const LABEL_LINE_PX = 13;
/** Rough advance of one label character, px: enough to keep labels clear of the right edge. */
const LABEL_CHAR_PX = 6.4;

function addLayerLabel(group, layer, system, labelX, topY, bottomY, layout) {
  const groundY = layout.groundY(labelX);
  // Under a sloping ground the label must stay below the ground line at its own x.
  const visibleTop = Math.max(topY, groundY === null ? topY : groundY);
  if (bottomY - visibleTop < 10) return;
  const { title, strengths } = soilLabel(layer.layer, system);
  const heading = `${layer.index + 1} ${title}`;
  const room = (layout.width - 32 - labelX) / LABEL_CHAR_PX;
  const twoLines = strengths && bottomY - visibleTop >= 2.2 * LABEL_LINE_PX;
  // A thin layer gets one line; the strengths are left out when they would not fit on it.
  const oneLineFits = heading.length + 2 + strengths.length <= room;
  const middle = (visibleTop + bottomY) / 2;
  const text = addSvg(group, 'text', {
    class: 'sketch-layer-label',
    x: labelX,
    y: twoLines ? middle - 2 : middle + 4,
  });
  addSvg(text, 'tspan', { class: 'sketch-layer-title' }, heading);
  if (!strengths) return;
  if (twoLines) addSvg(text, 'tspan', { x: labelX, dy: LABEL_LINE_PX }, strengths);
  else if (oneLineFits) addSvg(text, 'tspan', {}, `  ${strengths}`);
}

function addAir(group, layout) {
  // Soil above a sloping ground line is covered by a sky-coloured polygon.
  if (Math.abs(Math.tan(layout.slopeAngle)) < 1e-9) return;
  const left = layout.left;
  const right = layout.width;
  addSvg(group, 'polygon', {
    class: 'sketch-air',
    points: pointList([
      [left, 0],
      [right, 0],
      [right, layout.groundY(right)],
      [left, layout.groundY(left)],
    ]),
  });
}

function addDepthAxis(group, layout, system) {
  const x = layout.left - 8;
  const top = layout.depthToY(layout.depthTop);
  const bottom = layout.depthToY(layout.depthBottom);
  addSvg(group, 'line', { class: 'sketch-axis', x1: x, y1: top, x2: x, y2: bottom });
  const step = tickStep(layout.depthBottom - layout.depthTop, 8);
  const first = Math.ceil(layout.depthTop / step) * step;
  for (let depth = first; depth <= layout.depthBottom + step * 1e-6; depth += step) {
    const y = layout.depthToY(depth);
    addSvg(group, 'line', { class: 'sketch-axis', x1: x - 4, y1: y, x2: x, y2: y });
    addSvg(
      group,
      'text',
      { class: 'sketch-axis-label', x: x - 6, y: y + 4 },
      formatValue(Number(depth.toPrecision(12))),
    );
  }
  addSvg(
    group,
    'text',
    { class: 'sketch-axis-title', x: 4, y: top - 10 },
    `depth, ${unitLabel(system, 'length')}`,
  );
}

function pileRightEdge(model, layout) {
  const widest = Math.max(0, ...model.sections.map((s) => Math.max(s.widthTop, s.widthBottom)));
  const half = (widest * layout.scale * layout.widthFactor) / 2;
  return Math.max(layout.point(0)[0], layout.point(model.pileLength)[0]) + half;
}

/**
 * Draw the soil part of the sketch into `group`, and the boundary handles into `handles`.
 * @param {Element} group
 * @param {Element} handles group drawn above the pile, for the drag targets
 * @param {object} model from buildModel
 * @param {object} layout from computeLayout
 */
export function drawSoil(group, handles, model, layout) {
  layout.slopeAngle = model.slope;
  const left = layout.left;
  const right = layout.width;
  const labelX = pileRightEdge(model, layout) + 24;
  for (const layer of model.layers) {
    let topY = layout.depthToY(layer.top);
    // Up the slope the first layer reaches the ground line above its top at the pile.
    if (layer.index === 0) {
      topY = Math.max(0, Math.min(topY, layout.groundY(left), layout.groundY(right)));
    }
    const bottomY = layout.depthToY(layer.bottom);
    const layerGroup = addSvg(group, 'g', {
      class: 'sketch-layer',
      'data-path': `soil_layers[${layer.index}]`,
      tabindex: 0,
      role: 'button',
      'aria-label': `Soil layer ${layer.index + 1}: open its form`,
    });
    addSvg(layerGroup, 'rect', {
      x: left,
      y: topY,
      width: right - left,
      height: Math.max(bottomY - topY, 0),
      fill: soilColor(layer.layer.type),
    });
  }
  if (model.layers.length) {
    addAir(group, layout);
    const groundLeft = layout.groundY(left);
    const groundRight = layout.groundY(right);
    addSvg(group, 'line', {
      class: 'sketch-ground',
      x1: left,
      y1: groundLeft,
      x2: right,
      y2: groundRight,
    });
  }
  for (const layer of model.layers) {
    addLayerLabel(
      group,
      layer,
      model.system,
      labelX,
      layout.depthToY(layer.top),
      layout.depthToY(layer.bottom),
      layout,
    );
  }
  addDepthAxis(group, layout, model.system);
  drawBoundaryHandles(handles, model, layout);
}

function drawBoundaryHandles(handles, model, layout) {
  for (let i = 1; i < model.layers.length; i++) {
    const y = layout.depthToY(model.layers[i].top);
    const depth = model.layers[i].top;
    const handle = addSvg(handles, 'g', {
      class: 'sketch-boundary',
      'data-boundary': i,
      tabindex: 0,
      role: 'slider',
      'aria-orientation': 'vertical',
      'aria-valuenow': depth,
      'aria-label': `Boundary between layers ${i} and ${i + 1}, arrow keys move it`,
    });
    addSvg(handle, 'title', {}, 'Drag to move the boundary between the layers');
    addSvg(handle, 'line', {
      class: 'sketch-boundary-line',
      x1: layout.left,
      y1: y,
      x2: layout.width,
      y2: y,
    });
    addSvg(handle, 'rect', {
      class: 'sketch-boundary-hit',
      x: layout.left,
      y: y - 5,
      width: layout.width - layout.left,
      height: 10,
    });
    addSvg(handle, 'rect', {
      class: 'sketch-boundary-grip',
      x: layout.width - 26,
      y: y - 4,
      width: 20,
      height: 8,
      rx: 3,
    });
  }
}

// What the sketch draws, read from a JSON input object: the pile sections along the axis, the
// soil layers as the analysis stacks them, the ground slope and pile batter. Everything is in
// sketch length units (ft / m / L) so that the drawing is to scale.

import { SECTION_TYPES, ELASTIC_SHAPES } from '../section-names.js';
import { sectionDimensionToSketch, unitSystemOf } from './units.js';

/** Keys of the width in the plane of bending (the plane of the sketch), top then bottom. */
const ELASTIC_WIDTH_KEYS = {
  rectangular: ['depth_top', 'depth_bottom'],
  circular: ['diameter_top', 'diameter_bottom'],
  circular_pipe: ['diameter_top', 'diameter_bottom'],
  strong_h_pile: ['depth', 'depth'],
  weak_h_pile: ['flange_width', 'flange_width'],
  embedded_pole: ['pole_diameter_top', 'pole_diameter_bottom'],
};

function sectionTypeName(type) {
  // Codes -3 and -13 stand for sections 3 and 13.
  if (typeof type === 'number') return SECTION_TYPES[Math.abs(type)] || '';
  return String(type);
}

function widthKeys(section) {
  const type = sectionTypeName(section.type);
  if (type === 'rectangular_concrete') return ['depth', 'depth'];
  if (type === 'elastic' || type === 'elastic_plastic') {
    const shape =
      typeof section.shape === 'number' ? ELASTIC_SHAPES[section.shape - 1] : section.shape;
    return ELASTIC_WIDTH_KEYS[shape] || [];
  }
  if (section.diameter !== undefined) return ['diameter', 'diameter'];
  if (section.width !== undefined) return ['width', 'width'];
  return [];
}

function positiveNumber(value) {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : null;
}

/**
 * Width of a section at its top and bottom in the plane of bending, in section-dimension units;
 * null where the section gives none (a micropile, an incomplete section).
 * @param {object} section one entry of sections
 * @returns {{top: number|null, bottom: number|null}}
 */
export function sectionWidths(section) {
  const [topKey, bottomKey] = widthKeys(section);
  const top = topKey ? positiveNumber(section[topKey]) : null;
  const bottom = bottomKey ? positiveNumber(section[bottomKey]) : null;
  return { top: top ?? bottom, bottom: bottom ?? top };
}

function buildSections(input, system) {
  const toSketch = sectionDimensionToSketch(system);
  const sections = [];
  let start = 0;
  (input.sections || []).forEach((section, index) => {
    const length = positiveNumber(section.length) ?? 0;
    const widths = sectionWidths(section);
    sections.push({
      index,
      start,
      end: start + length,
      widthTop: widths.top === null ? null : widths.top * toSketch,
      widthBottom: widths.bottom === null ? null : widths.bottom * toSketch,
    });
    start += length;
  });
  // A section without a width is drawn with the width of its neighbour, or a fortieth of the
  // pile length when no section has one, so that it stays visible and clickable.
  const known = sections.find((s) => s.widthTop !== null);
  const fallback = known ? known.widthTop : Math.max(start, 1) / 40;
  sections.forEach((s) => {
    if (s.widthTop === null) s.widthTop = fallback;
    if (s.widthBottom === null) s.widthBottom = fallback;
  });
  return { sections, length: start };
}

function finiteOr(value, fallback) {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

function buildLayers(input) {
  // The analysis makes the layers contiguous: every layer below the first starts at the bottom
  // of the layer above it, whatever top it states.
  const layers = [];
  (input.soil_layers || []).forEach((layer, index) => {
    const top = index === 0 ? finiteOr(layer.top, 0) : layers[index - 1].bottom;
    layers.push({ index, layer, top, bottom: Math.max(top, finiteOr(layer.bottom, top)) });
  });
  return layers;
}

/**
 * The drawable model of an input.
 * @param {object} input JSON input object
 * @returns {{system: string, sections: object[], pileLength: number, layers: object[],
 *   groundDepth: number|null, batter: number, slope: number}} angles in radians, batter
 *   positive when the pile head leans toward positive shear
 */
export function buildModel(input) {
  const safeInput = input || {};
  const system = unitSystemOf(safeInput);
  const { sections, length } = buildSections(safeInput, system);
  const layers = buildLayers(safeInput);
  const angles = safeInput.batter_and_slope || {};
  const toRadians = Math.PI / 180;
  return {
    system,
    sections,
    pileLength: length,
    layers,
    groundDepth: layers.length ? layers[0].top : null,
    batter: finiteOr(angles.pile_batter_angle, 0) * toRadians,
    slope: finiteOr(angles.ground_slope_angle, 0) * toRadians,
  };
}

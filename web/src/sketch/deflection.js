// The deflected shape of the first load case over the pile drawing. Depths along the axis and
// deflections come in the computation length unit (in / m / L) and are converted to the sketch
// unit; the deflection is magnified by a scale factor so that it reads beside the pile.

import { resultLengthToSketch } from './units.js';

/** Largest drawn deflection of the automatic scale, as a fraction of the drawing width. */
const AUTO_FRACTION_OF_WIDTH = 0.15;

/**
 * Node depths and deflections of the first load case in sketch length units; null when the
 * results hold no usable first load case.
 * @param {object|null} results parsed results object
 * @param {'USCS'|'SI'|'GENERAL'} system unit system of the input
 * @returns {{depth: number[], deflection: number[], maxAbs: number}|null}
 */
export function firstCaseShape(results, system) {
  const loadCase = results && results.load_cases && results.load_cases[0];
  if (!loadCase || !Array.isArray(loadCase.depth) || !Array.isArray(loadCase.deflection)) {
    return null;
  }
  const count = Math.min(loadCase.depth.length, loadCase.deflection.length);
  if (count < 2) return null;
  const factor = resultLengthToSketch(system);
  const depth = new Array(count);
  const deflection = new Array(count);
  let maxAbs = 0;
  for (let i = 0; i < count; i++) {
    depth[i] = loadCase.depth[i] * factor;
    const y = Number.isFinite(loadCase.deflection[i]) ? loadCase.deflection[i] * factor : 0;
    deflection[i] = y;
    maxAbs = Math.max(maxAbs, Math.abs(y));
  }
  return { depth, deflection, maxAbs };
}

/**
 * The automatic magnification: a round number (1, 2 or 5 x 10^n) that draws the largest
 * deflection at about a seventh of the drawing width.
 * @param {number} maxAbs largest deflection, sketch length units
 * @param {number} scale px per sketch length unit
 * @param {number} drawingWidth px
 * @returns {number}
 */
export function autoDeflectionScale(maxAbs, scale, drawingWidth) {
  if (!(maxAbs > 0) || !(scale > 0)) return 1;
  const wanted = (AUTO_FRACTION_OF_WIDTH * drawingWidth) / (maxAbs * scale);
  const power = 10 ** Math.floor(Math.log10(wanted));
  const fraction = wanted / power;
  const nice = fraction >= 5 ? 5 : fraction >= 2 ? 2 : 1;
  return nice * power;
}

/**
 * Pixel points of the deflected axis.
 * @param {{depth: number[], deflection: number[]}} shape from firstCaseShape
 * @param {object} layout from computeLayout
 * @param {number} magnification
 * @returns {Array<[number, number]>}
 */
export function deflectedPoints(shape, layout, magnification) {
  const points = new Array(shape.depth.length);
  const pxPerUnit = layout.scale * magnification;
  for (let i = 0; i < shape.depth.length; i++) {
    points[i] = layout.point(shape.depth[i], shape.deflection[i] * pxPerUnit);
  }
  return points;
}

/** Drawn deflections beyond these fractions of the drawing width call for a new automatic scale. */
const REFIT_ABOVE = 0.45;
const REFIT_BELOW = 0.015;

/**
 * Whether an automatic magnification kept from earlier results no longer suits new ones: the
 * largest deflection would leave the drawing or shrink to a few pixels. Between those limits the
 * scale stays put, so that an edit shows as a larger or smaller deflected shape.
 * @param {number} maxAbs largest deflection, sketch length units
 * @param {number} scale px per sketch length unit
 * @param {number} magnification current magnification
 * @param {number} drawingWidth px
 * @returns {boolean}
 */
export function magnificationNeedsRefit(maxAbs, scale, magnification, drawingWidth) {
  if (!(maxAbs > 0)) return false;
  const drawn = maxAbs * scale * magnification;
  return drawn > REFIT_ABOVE * drawingWidth || drawn < REFIT_BELOW * drawingWidth;
}

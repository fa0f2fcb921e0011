// Shaping result arrays for charts: aligning curves on one abscissa, sorting, and reading a
// response at an arbitrary depth by linear interpolation between nodes.
import uPlot from 'uplot';

/**
 * Whether two abscissa arrays hold the same values.
 * @param {number[]} a
 * @param {number[]} b
 */
function sameAbscissa(a, b) {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

/**
 * Aligns several curves, each [x, y1, y2, ...] with x ascending, into one chart table
 * [x, ...all ys]. Curves that share their abscissa (the load cases of one run share the node
 * depths) are copied as they are; otherwise the abscissas are merged and the gaps are null.
 * @param {number[][][]} tables
 * @returns {(number|null)[][]}
 */
export function alignOnX(tables) {
  if (tables.length === 0) return [[]];
  const x = tables[0][0];
  if (tables.every((t) => sameAbscissa(t[0], x))) {
    return [x, ...tables.flatMap((t) => t.slice(1))];
  }
  return uPlot.join(tables);
}

/**
 * Sorts (x, y) pairs by x so that a chart can use x as its abscissa; unsorted input such as a
 * length study (longest pile first) or a pushover branch comes back ascending.
 * @param {number[]} x
 * @param {...number[]} ys
 * @returns {number[][]} [x, ...ys] sorted by x
 */
export function sortByX(x, ...ys) {
  const order = x.map((_, i) => i).sort((a, b) => x[a] - x[b]);
  return [order.map((i) => x[i]), ...ys.map((y) => order.map((i) => y[i]))];
}

/**
 * Linear interpolation of a nodal response at a depth; the end values outside the range.
 * @param {number[]} depths ascending node depths
 * @param {number[]} values values at the nodes
 * @param {number} depth
 * @returns {number|null}
 */
export function valueAtDepth(depths, values, depth) {
  const n = depths.length;
  if (n === 0) return null;
  if (depth <= depths[0]) return values[0];
  if (depth >= depths[n - 1]) return values[n - 1];
  let lo = 0;
  let hi = n - 1;
  while (hi - lo > 1) {
    const mid = (lo + hi) >> 1;
    if (depths[mid] <= depth) lo = mid;
    else hi = mid;
  }
  const span = depths[hi] - depths[lo];
  const t = span > 0 ? (depth - depths[lo]) / span : 0;
  return values[lo] + t * (values[hi] - values[lo]);
}

/**
 * Index of the value of largest magnitude (the first among equals, nearest the head).
 * @param {number[]} values
 * @returns {number} -1 when empty
 */
export function indexOfMaxMagnitude(values) {
  let best = -1;
  let bestMagnitude = -1;
  for (let i = 0; i < values.length; i++) {
    const m = Math.abs(values[i]);
    if (m > bestMagnitude) {
      bestMagnitude = m;
      best = i;
    }
  }
  return best;
}

/**
 * The point a load case mobilizes on a p-y curve: the case's deflection and soil reaction
 * interpolated at the curve's depth, as magnitudes (the curves are drawn in the positive
 * quadrant; the soil reaction opposes the deflection).
 * @param {{depth: number[], deflection: number[], soil_reaction: number[]}} loadCase
 * @param {number} depth depth of the p-y curve, same length unit as the node depths
 * @returns {{y: number, p: number}|null}
 */
export function mobilizedPoint(loadCase, depth) {
  if (!loadCase.depth || loadCase.depth.length === 0) return null;
  const y = valueAtDepth(loadCase.depth, loadCase.deflection, depth);
  const p = valueAtDepth(loadCase.depth, loadCase.soil_reaction, depth);
  if (y === null || p === null) return null;
  return { y: Math.abs(y), p: Math.abs(p) };
}

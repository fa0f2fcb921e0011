// Dragging the boundary between two soil layers: the depth follows the pointer in steps and
// stays strictly inside the two layers it separates, so no layer loses all its thickness.

/**
 * The depth a dragged boundary takes, or null when the two layers are too thin to move it.
 * @param {number} wanted depth under the pointer, sketch length units
 * @param {number} upperTop top of the layer above the boundary
 * @param {number} lowerBottom bottom of the layer below the boundary
 * @param {number} step snap step (0.1 ft, 0.05 m)
 * @returns {number|null}
 */
export function snapBoundaryDepth(wanted, upperTop, lowerBottom, step) {
  const low = upperTop + step;
  const high = lowerBottom - step;
  if (!(low <= high + 1e-9)) return null;
  const snapped = Math.round(wanted / step) * step;
  const clamped = Math.min(Math.max(snapped, low), high);
  // Round away the binary noise of step multiples (0.30000000000000004) so the form shows 0.3.
  return Number(clamped.toFixed(6));
}

/**
 * The input edits that move boundary i (between layers i-1 and i) to a depth: the bottom of the
 * layer above and the top of the layer below.
 * @param {number} boundaryIndex i, 1..n-1
 * @param {number} depth
 * @returns {Array<[string, number]>}
 */
export function boundaryEdits(boundaryIndex, depth) {
  return [
    [`soil_layers[${boundaryIndex - 1}].bottom`, depth],
    [`soil_layers[${boundaryIndex}].top`, depth],
  ];
}

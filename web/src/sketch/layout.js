// Placement of the model on the drawing: one scale for depths and widths (the sketch is to
// scale), the pile axis tilted by the batter, room above the head for the load arrows and on
// the left for the depth axis.

const MARGIN = { top: 96, bottom: 24, left: 52 };
/** Narrowest pile drawing that stays readable and clickable, in pixels. */
const MIN_PILE_WIDTH_PX = 12;
/** Fraction of the drawing width where the middle of the pile axis stands. */
const PILE_POSITION = 0.36;

/**
 * The layout of a model in a drawing of a given size.
 * @param {object} model from buildModel
 * @param {number} width drawing width, px
 * @param {number} height drawing height, px
 * @returns {object} scale (px per length unit), widthFactor (pile width exaggeration), the
 *   depth range, and point(s, offset) / depthToY(z) / yToDepth(py) / groundY(px) helpers
 */
export function computeLayout(model, width, height) {
  const cosBatter = Math.cos(model.batter);
  const sinBatter = Math.sin(model.batter);
  const lastLayer = model.layers[model.layers.length - 1];
  const depthTop = Math.min(0, model.groundDepth ?? 0);
  let depthBottom = Math.max(model.pileLength * cosBatter, lastLayer ? lastLayer.bottom : 0);
  if (!(depthBottom > depthTop)) depthBottom = depthTop + 1;

  const usableHeight = Math.max(height - MARGIN.top - MARGIN.bottom, 40);
  let scale = usableHeight / (depthBottom - depthTop);
  // A strongly battered pile must also fit across the drawing.
  const lateralSpan = Math.abs(model.pileLength * sinBatter);
  const usableWidth = Math.max(width - MARGIN.left, 40) * 0.5;
  if (lateralSpan * scale > usableWidth) scale = usableWidth / lateralSpan;

  const widest = Math.max(0, ...model.sections.map((s) => Math.max(s.widthTop, s.widthBottom)));
  const widthFactor = widest > 0 ? Math.max(1, MIN_PILE_WIDTH_PX / (widest * scale)) : 1;

  // The axis runs from the head at s = 0 down and, for a positive batter, to the left: the head
  // leans toward positive shear.
  const axisX = { x: -sinBatter, z: cosBatter };
  const normal = { x: cosBatter, z: sinBatter };
  const middleX = (-sinBatter * model.pileLength) / 2;
  const originX = MARGIN.left + (width - MARGIN.left) * PILE_POSITION - middleX * scale;
  const originY = MARGIN.top - depthTop * scale;

  const layout = {
    width,
    height,
    left: MARGIN.left,
    scale,
    widthFactor,
    depthTop,
    depthBottom,
    axis: axisX,
    normal,
    /** Pixel point at axial distance s from the head, offset px across the axis. */
    point(s, offsetPx = 0) {
      return [
        originX + s * axisX.x * scale + offsetPx * normal.x,
        originY + s * axisX.z * scale + offsetPx * normal.z,
      ];
    },
    /** Pixel x of a lateral world position. */
    xOf(x) {
      return originX + x * scale;
    },
    depthToY(z) {
      return originY + z * scale;
    },
    yToDepth(py) {
      return (py - originY) / scale;
    },
    /** Pixel y of the ground line at pixel x (sloping ground passes through the pile axis). */
    groundY(px) {
      if (model.groundDepth === null) return null;
      const pileXAtGround = originX + (-model.groundDepth * Math.tan(model.batter)) * scale;
      return originY + model.groundDepth * scale + (px - pileXAtGround) * Math.tan(model.slope);
    },
  };
  return layout;
}

/**
 * A round tick step for a depth axis spanning `range` with about `count` ticks (1, 2, 5 x 10^n).
 * @param {number} range
 * @param {number} count
 * @returns {number}
 */
export function tickStep(range, count) {
  const raw = range / Math.max(count, 1);
  const power = 10 ** Math.floor(Math.log10(raw));
  const fraction = raw / power;
  const nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  return nice * power;
}

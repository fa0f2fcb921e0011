// uPlot options of one chart, built from a small chart description. The same builder serves the
// chart on screen and the enlarged copy drawn for a PNG export (every size times `scale`).
import uPlot from 'uplot';
import { formatNumber } from './format.js';
import { drawAnnotations } from './annotations.js';

const FONT_FAMILY = 'system-ui, sans-serif';

/**
 * uPlot series options for one described series.
 * @param {object} s {label, color, width, dash, points, bars, show}
 * @param {number} scale
 */
function seriesOptions(s, scale) {
  const base = {
    label: s.label,
    stroke: s.color,
    width: (s.width ?? 1.5) * scale,
    dash: s.dash ? s.dash.map((d) => d * scale) : undefined,
    spanGaps: true,
    show: s.show ?? true,
    value: (u, v) => formatNumber(v),
  };
  if (s.points) {
    return { ...base, paths: () => null, points: { show: true, size: 8 * scale, fill: s.color } };
  }
  if (s.bars) {
    return {
      ...base,
      fill: s.color,
      paths: uPlot.paths.bars({ size: [0.6, 80 * scale] }),
      points: { show: false },
    };
  }
  return { ...base, points: { show: false } };
}

/**
 * uPlot axis options.
 * @param {string} scaleKey
 * @param {number} side 0 top, 1 right, 2 bottom, 3 left
 * @param {string} label
 * @param {number} scale
 * @param {Function} [values] tick label formatter
 */
function axisOptions(scaleKey, side, label, scale, values) {
  return {
    scale: scaleKey,
    side,
    label,
    font: `${11 * scale}px ${FONT_FAMILY}`,
    labelFont: `${12 * scale}px ${FONT_FAMILY}`,
    size: (side % 2 ? 64 : 36) * scale,
    // Horizontal axes need room for labels such as "-1.5e7".
    space: (side % 2 ? 30 : 60) * scale,
    labelSize: 18 * scale,
    gap: 4 * scale,
    ticks: { size: 5 * scale, width: scale },
    grid: { width: scale, stroke: 'rgba(0,0,0,0.08)' },
    values: values || ((u, splits) => splits.map(formatNumber)),
  };
}

/**
 * Range of the value scale on auto-scaling: the data range, widened to take in the values a
 * chart must always show (capacity limits, the buckling load).
 */
function valueRange(getInclude) {
  return (u, min, max) => {
    let lo = min ?? 0;
    let hi = max ?? 1;
    for (const v of getInclude()) {
      lo = Math.min(lo, v);
      hi = Math.max(hi, v);
    }
    return uPlot.rangeNum(lo, hi, 0.05, true);
  };
}

/**
 * Builds uPlot options.
 * @param {object} definition chart description (see chart.js)
 * @param {{width: number, height: number, scale?: number, forExport?: boolean,
 *          getAnnotations: () => object, getDefinition: () => object}} how  getAnnotations gives
 *   {lines, points, include}; getDefinition the chart's latest description
 * @returns {object} uPlot options
 */
export function buildOptions(definition, how) {
  const scale = how.scale ?? 1;
  const vertical = Boolean(definition.vertical);
  // Depth charts: the abscissa (depth) runs down the left side, 0 at the top; values along the
  // top edge, as response-against-depth plots are read.
  const scales = vertical
    ? { x: { time: false, ori: 1, dir: -1 }, y: { ori: 0, dir: 1 } }
    : { x: { time: false }, y: {} };
  scales.y.range = valueRange(() => how.getAnnotations().include || []);
  if (definition.bars) scales.x.range = (u, min, max) => [min - 0.7, max + 0.7];
  // Read through getDefinition: a reused instance labels its ticks from the latest description.
  const xValues = definition.xTickLabel
    ? (u, splits) => splits.map((v) => how.getDefinition().xTickLabel(v))
    : undefined;
  const axes = vertical
    ? [axisOptions('x', 3, definition.xLabel, scale), axisOptions('y', 0, definition.yLabel, scale)]
    : [axisOptions('x', 2, definition.xLabel, scale, xValues), axisOptions('y', 3, definition.yLabel, scale)];
  if (definition.bars) axes[0].splits = (u) => u.data[0].slice();
  const cursor = how.forExport
    ? { show: false }
    : {
        drag: { x: true, y: true, uni: 24, setScale: true },
        points: { size: 6 },
        sync: definition.syncKey
          ? { key: definition.syncKey, scales: ['x', null], setSeries: false }
          : undefined,
      };
  return {
    width: how.width,
    height: how.height,
    scales,
    axes,
    cursor,
    legend: { show: !how.forExport, live: !definition.bars },
    padding: [12 * scale, 16 * scale, 4 * scale, 4 * scale],
    series: [
      { label: definition.xLabel, value: (u, v) => formatNumber(v) },
      ...definition.series.map((s) => seriesOptions(s, scale)),
    ],
    hooks: {
      draw: [(u) => drawAnnotations(u, how.getAnnotations(), scale)],
      setCursor: definition.onCursor ? [(u) => how.getDefinition().onCursor(u)] : [],
    },
  };
}

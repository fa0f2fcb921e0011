// p-y curves at the requested depths, each with the point every load case mobilizes there.
import { caseLabel } from './case-labels.js';
import { formatNumber } from './format.js';
import { caseColor } from './palette.js';
import { alignOnX, mobilizedPoint } from './series-data.js';

/**
 * Chart items of the p-y curves.
 * @param {object} results
 * @returns {{definition: object, data: Array}[]}
 */
export function pyCurveCharts(results) {
  const units = results.units;
  return results.py_curves.map((curve, i) => {
    const points = results.load_cases.map((c) => mobilizedPoint(c, curve.depth));
    const series = [
      { label: `p-y curve (${curve.criterion})`, color: '#333' },
      ...results.load_cases.map((c, k) => ({
        label: `${caseLabel(results, k)}, mobilized`,
        color: caseColor(k),
        points: true,
      })),
    ];
    const tables = [
      [curve.y, curve.p],
      ...points.map((pt) => (pt ? [[pt.y], [pt.p]] : [[curve.y[0]], [null]])),
    ];
    return {
      definition: {
        name: `py-curve-${i + 1}`,
        title:
          `p-y curve ${curve.number} at depth ${formatNumber(curve.depth)} ${units.length} ` +
          `(${curve.criterion})`,
        xLabel: `y (${units.length})`,
        yLabel: `p (${units.force_per_length})`,
        series,
        height: 280,
      },
      data: alignOnX(tables),
    };
  });
}

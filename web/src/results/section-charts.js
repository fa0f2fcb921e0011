// Moment-curvature and bending stiffness against moment of every pile section, one curve per
// axial thrust, with the nominal moment capacity marked.
import { hasMomentCapacity } from './capacity.js';
import { formatNumber } from './format.js';
import { caseColor } from './palette.js';
import { alignOnX, sortByX } from './series-data.js';

/** Unit labels of a section's tables; elastic-plastic tables are in lb and in in USCS. */
function sectionUnits(units, kind) {
  if (kind === 'elastic-plastic' && units.system === 1) {
    return { force: 'lb', moment: 'in-lb', stiffness: 'lb-in^2', curvature: units.curvature };
  }
  return {
    force: units.section_force,
    moment: units.section_moment,
    stiffness: units.section_stiffness,
    curvature: units.curvature,
  };
}

/**
 * Chart items of the section groups.
 * @param {object} results
 * @returns {{definition: object, data: Array, annotations: object}[]}
 */
export function sectionCharts(results) {
  const items = [];
  for (const section of results.sections) {
    if (section.curves.length === 0) continue;
    const su = sectionUnits(results.units, section.kind);
    const series = section.curves.map((curve, k) => ({
      label: `P = ${formatNumber(curve.axial_thrust)} ${su.force}`,
      color: caseColor(k),
    }));
    const marks = (scale) =>
      hasMomentCapacity(section)
        ? section.curves.map((curve, k) => ({
            scale,
            value: curve.nominal_moment_capacity,
            color: caseColor(k),
            label: `Mn = ${formatNumber(curve.nominal_moment_capacity)} ${su.moment}`,
          }))
        : [];
    const what = `Section ${section.number} (${section.kind})`;
    items.push({
      definition: {
        name: `section-${section.number}-moment-curvature`,
        title: `${what}: moment against curvature`,
        xLabel: `Curvature (${su.curvature})`,
        yLabel: `Moment (${su.moment})`,
        series,
        height: 280,
      },
      data: alignOnX(section.curves.map((c) => sortByX(c.curvature, c.moment))),
      annotations: { lines: marks('y') },
    });
    items.push({
      definition: {
        name: `section-${section.number}-ei-moment`,
        title: `${what}: EI against moment`,
        xLabel: `Moment (${su.moment})`,
        yLabel: `EI (${su.stiffness})`,
        series,
        height: 280,
      },
      data: alignOnX(section.curves.map((c) => sortByX(c.moment, c.bending_stiffness))),
      annotations: { lines: marks('x') },
    });
  }
  return items;
}

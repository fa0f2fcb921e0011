// Charts of the special analyses: pushover, buckling, pile-head stiffness and the length study.
import { caseLabel } from './case-labels.js';
import { formatNumber } from './format.js';
import { LIMIT_COLOR, caseColor } from './palette.js';
import { alignOnX, sortByX } from './series-data.js';

const FREE_HEAD = 4;
const FIXED_HEAD = 5;

/**
 * Pushover: top shear and maximum moment against top deflection, free and fixed head.
 * @param {object} results
 */
export function pushoverCharts(results) {
  const po = results.pushover;
  if (!po.computed || po.number.length === 0) return [];
  const units = results.units;
  const heads = [
    { type: FREE_HEAD, label: 'Free head' },
    { type: FIXED_HEAD, label: 'Fixed head' },
  ].filter((h) => po.loading_type.includes(h.type));
  const branch = (type, key) => {
    const at = po.loading_type.flatMap((t, i) => (t === type ? [i] : []));
    return sortByX(
      at.map((i) => po.top_deflection[i]),
      at.map((i) => po[key][i]),
    );
  };
  const chart = (key, title, unit) => ({
    definition: {
      name: `pushover-${key.replace('_', '-')}`,
      title: `Pushover: ${title} against top deflection`,
      xLabel: `Top deflection (${units.length})`,
      yLabel: `${title} (${unit})`,
      series: heads.map((h, k) => ({ label: h.label, color: caseColor(k) })),
      height: 280,
    },
    data: alignOnX(heads.map((h) => branch(h.type, key))),
  });
  return [
    chart('top_shear', 'Top shear', units.force),
    chart('max_moment', 'Maximum moment', units.moment),
  ];
}

/**
 * Buckling: top deflection against axial thrust, with the buckling load marked.
 * @param {object} results
 */
export function bucklingCharts(results) {
  const b = results.buckling;
  if (!b.computed || b.axial_thrust.length === 0) return [];
  const units = results.units;
  return [
    {
      definition: {
        name: 'buckling',
        title: 'Buckling: top deflection against axial thrust',
        xLabel: `Axial thrust (${units.force})`,
        yLabel: `Top deflection (${units.length})`,
        series: [{ label: 'Top deflection', color: caseColor(0) }],
        height: 280,
      },
      data: sortByX(b.axial_thrust, b.top_deflection),
      annotations: {
        lines: [
          {
            scale: 'x',
            value: b.capacity,
            color: LIMIT_COLOR,
            label: `Buckling load ${formatNumber(b.capacity)} ${units.force}`,
          },
        ],
      },
    },
  ];
}

/**
 * Pile-head stiffness: K22 and K32 against top deflection, K23 and K33 against top rotation.
 * @param {object} results
 */
export function stiffnessCharts(results) {
  const sm = results.stiffness_matrix;
  if (sm.K22.length === 0) return [];
  const u = results.units;
  const terms = [
    ['K22', 'top_deflection', `${u.force}/${u.length}`],
    ['K32', 'top_deflection', `${u.moment}/${u.length}`],
    ['K23', 'top_rotation', `${u.force}/${u.rotation}`],
    ['K33', 'top_rotation', `${u.moment}/${u.rotation}`],
  ];
  return terms.map(([term, against, unit]) => {
    const byDeflection = against === 'top_deflection';
    const xTitle = byDeflection ? 'Top deflection' : 'Top rotation';
    return {
      definition: {
        name: `stiffness-${term}`,
        title: `${term} against ${xTitle.toLowerCase()}`,
        xLabel: `${xTitle} (${byDeflection ? u.length : u.rotation})`,
        yLabel: `${term} (${unit})`,
        series: [{ label: term, color: caseColor(0), points: false }],
        height: 240,
      },
      data: sortByX(sm[against], sm[term]),
    };
  });
}

/**
 * Length study: top deflection against pile length, one curve per load case that asks for it.
 * @param {object} results
 */
export function lengthStudyCharts(results) {
  const units = results.units;
  const studied = results.load_cases
    .map((c, k) => ({ c, k }))
    .filter(({ c }) => c.length_study && c.length_study.pile_length.length > 0);
  if (studied.length === 0) return [];
  return [
    {
      definition: {
        name: 'length-study',
        title: 'Length study: top deflection against pile length',
        xLabel: `Pile length (${units.length})`,
        yLabel: `Top deflection (${units.length})`,
        series: studied.map(({ k }) => ({ label: caseLabel(results, k), color: caseColor(k) })),
        height: 280,
      },
      data: alignOnX(
        studied.map(({ c }) => sortByX(c.length_study.pile_length, c.length_study.top_deflection)),
      ),
    },
  ];
}

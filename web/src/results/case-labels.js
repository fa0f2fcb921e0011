// Names and descriptions of load cases for legends, tables and the readout.
import { formatNumber } from './format.js';

/**
 * The legend name of load case k: its number, or for an LRFD run the combination's number and
 * name (the load cases of such a run are the factored combinations).
 * @param {object} results
 * @param {number} k index into results.load_cases
 * @returns {string}
 */
export function caseLabel(results, k) {
  const loadCase = results.load_cases[k];
  const combination = (results.lrfd || []).find((row) => row.combination === loadCase.number);
  if (combination) return `Combination ${loadCase.number}: ${combination.name}`;
  return `Load case ${loadCase.number}`;
}

/**
 * The pile-head loading of a case as text with units, e.g. "V = 3e4 lb, M = 0 in-lb, P = 0 lb".
 * @param {{loading_type: number, condition1: number, condition2: number,
 *          axial_thrust: number}} head
 * @param {object} units results.units
 * @returns {string}
 */
export function headLoadingText(head, units) {
  const first = head.loading_type >= 4 ? ['y', units.length] : ['V', units.force];
  const second = {
    1: ['M', units.moment],
    2: ['S', units.rotation],
    3: ['M/θ', `${units.moment}/${units.rotation}`],
    4: ['M', units.moment],
    5: ['S', units.rotation],
  }[head.loading_type] || ['c2', ''];
  const term = ([name, unit], value) => `${name} = ${formatNumber(value)} ${unit}`.trim();
  return [
    term(first, head.condition1),
    term(second, head.condition2),
    term(['P', units.force], head.axial_thrust),
  ].join(', ');
}

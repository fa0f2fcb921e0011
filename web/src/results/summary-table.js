// The summary table: one row per load case with its head loading, the response at the head,
// the maxima along the pile with their depths, and the iterations it took.
import { caseLabel, headLoadingText } from './case-labels.js';
import { escapeHtml, formatNumber, toCsv } from './format.js';
import { caseColor } from './palette.js';

/** Columns: header text (given the units) and the value of a case. */
const COLUMNS = [
  [(u) => `Top deflection (${u.length})`, (c) => c.top_deflection],
  [(u) => `Top rotation (${u.rotation})`, (c) => c.top_rotation],
  [(u) => `Max moment (${u.moment})`, (c) => c.max_moment],
  [(u) => `Depth of max moment (${u.length})`, (c) => c.depth_max_moment],
  [(u) => `Max shear (${u.force})`, (c) => c.max_shear],
  [(u) => `Depth of max shear (${u.length})`, (c) => c.depth_max_shear],
  [() => 'Iterations', (c) => c.iterations],
];

/**
 * Creates the summary table in a container.
 * @param {HTMLElement} container
 * @returns {{update(results: object): void, toCsv(): string, name: string}}
 */
export function createSummaryTable(container) {
  const table = document.createElement('table');
  table.className = 'kr-table';
  table.dataset.table = 'summary';
  container.append(table);
  let shown = null;

  function update(results) {
    shown = results;
    const units = results.units;
    const head = ['Case', 'Head loading', ...COLUMNS.map(([h]) => h(units))];
    const rows = results.load_cases.map((c, k) => {
      const cells = COLUMNS.map(([, value]) => `<td>${formatNumber(value(c))}</td>`).join('');
      return (
        `<tr><th style="color:${caseColor(k)}">${escapeHtml(caseLabel(results, k))}</th>` +
        `<td class="kr-text">${escapeHtml(headLoadingText(c.head, units))}</td>${cells}</tr>`
      );
    });
    table.innerHTML =
      `<thead><tr>${head.map((h) => `<th>${escapeHtml(h)}</th>`).join('')}</tr></thead>` +
      `<tbody>${rows.join('')}</tbody>`;
  }

  function csv() {
    if (!shown) return '';
    const units = shown.units;
    const header = ['Case', 'Head loading', ...COLUMNS.map(([h]) => h(units))];
    const rows = shown.load_cases.map((c, k) => [
      caseLabel(shown, k),
      headLoadingText(c.head, units),
      ...COLUMNS.map(([, value]) => value(c)),
    ]);
    return toCsv(header, rows);
  }

  return { update, toCsv: csv, name: 'summary' };
}

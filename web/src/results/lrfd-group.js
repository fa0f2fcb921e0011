// LRFD demand against capacity: a table per combination and section, and a bar chart of the
// fraction of the factored capacity mobilized, pass in green and fail in red.
import { createChartSet } from './chart-set.js';
import { escapeHtml, formatNumber, toCsv } from './format.js';
import { LIMIT_COLOR } from './palette.js';

const COLUMNS = [
  ['Combination', (r) => r.combination],
  ['Name', (r) => r.name],
  ['Section', (r) => r.section],
  ['Resistance factor', (r) => r.resistance_factor],
  ['Factored capacity', (r) => (r.elastic ? 'elastic' : r.factored_capacity)],
  ['Max moment', (r) => r.max_moment],
  ['Fraction mobilized', (r) => (r.elastic ? 'elastic' : r.fraction_mobilized)],
  ['Result', (r) => (r.pass ? 'pass' : 'FAIL')],
  ['Max shear', (r) => r.max_shear],
  ['Top deflection', (r) => r.top_deflection],
  ['Top rotation', (r) => r.top_rotation],
];

/** Header of a column with its unit. */
function headerOf(name, units) {
  const unit = {
    'Factored capacity': units.moment,
    'Max moment': units.moment,
    'Max shear': units.force,
    'Top deflection': units.length,
    'Top rotation': units.rotation,
  }[name];
  return unit ? `${name} (${unit})` : name;
}

/**
 * Creates the LRFD group in a container.
 * @param {HTMLElement} container
 * @returns {{update(results: object): void, toCsv(): string, name: string, charts(): object[],
 *            reset(): void}}
 */
export function createLrfdGroup(container) {
  const table = document.createElement('table');
  table.className = 'kr-table';
  table.dataset.table = 'lrfd';
  const grid = document.createElement('div');
  grid.className = 'kr-grid';
  container.append(table, grid);
  const set = createChartSet(grid);
  let shown = null;

  function update(results) {
    shown = results;
    const rows = results.lrfd;
    const cell = (v) => (typeof v === 'number' ? formatNumber(v) : escapeHtml(v));
    const head = COLUMNS.map(([h]) => `<th>${escapeHtml(headerOf(h, results.units))}</th>`);
    const body = rows.map((r) => {
      const cells = COLUMNS.map(([, v]) => `<td>${cell(v(r))}</td>`).join('');
      return `<tr class="${r.pass ? 'kr-pass' : 'kr-fail'}">${cells}</tr>`;
    });
    table.innerHTML =
      `<thead><tr>${head.join('')}</tr></thead><tbody>${body.join('')}</tbody>`;
    const index = rows.map((_, i) => i + 1);
    set.show([
      {
        definition: {
          name: 'lrfd-fraction-mobilized',
          title: 'LRFD: fraction of the factored moment capacity mobilized',
          xLabel: 'Combination / section',
          yLabel: 'Fraction mobilized',
          bars: true,
          keepRanges: false,
          xTickLabel: (i) => {
            const r = rows[Math.round(i) - 1];
            return r ? `C${r.combination} S${r.section}` : '';
          },
          series: [
            { label: 'Pass', color: '#3a9a4a', bars: true },
            { label: 'Fail', color: '#c83232', bars: true },
          ],
          height: 260,
        },
        data: [
          index,
          rows.map((r) => (r.pass ? r.fraction_mobilized : null)),
          rows.map((r) => (r.pass ? null : r.fraction_mobilized)),
        ],
        annotations: {
          lines: [{ scale: 'y', value: 1, color: LIMIT_COLOR, label: 'capacity' }],
          include: [0, 1.05],
        },
      },
    ]);
  }

  function csv() {
    if (!shown) return '';
    return toCsv(
      COLUMNS.map(([h]) => headerOf(h, shown.units)),
      shown.lrfd.map((r) => COLUMNS.map(([, v]) => v(r))),
    );
  }

  return { update, toCsv: csv, name: 'lrfd', charts: () => set.charts(), reset: () => set.reset() };
}

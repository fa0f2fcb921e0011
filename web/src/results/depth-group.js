// Response against depth: deflection, slope, moment, shear, soil reaction, Es and EI, one curve
// per load case, depth downward, a depth cursor shared by all of them with a readout of every
// value at that depth, the maxima marked, moment capacities drawn as limits, and the faded
// curves of a pinned baseline underneath.
import { createChart } from './chart.js';
import { caseLabel } from './case-labels.js';
import { momentCapacityLines } from './capacity.js';
import { escapeHtml, formatNumber } from './format.js';
import { BASELINE_COLOR, LIMIT_COLOR, caseColor } from './palette.js';
import { alignOnX, indexOfMaxMagnitude, valueAtDepth } from './series-data.js';

const QUANTITIES = [
  { key: 'deflection', title: 'Deflection', unit: 'length', maximum: 'computed' },
  { key: 'slope', title: 'Slope', unit: 'rotation' },
  { key: 'moment', title: 'Bending moment', unit: 'moment', maximum: 'moment', capacity: true },
  { key: 'shear', title: 'Shear force', unit: 'force', maximum: 'shear' },
  { key: 'soil_reaction', title: 'Soil reaction p', unit: 'force_per_length' },
  { key: 'soil_modulus', title: 'Soil modulus Es', unit: 'modulus' },
  { key: 'bending_stiffness', title: 'Bending stiffness EI', unit: 'bending_stiffness' },
];

/** The largest value of a case for a quantity and its depth. */
function maximumOf(loadCase, quantity) {
  if (quantity.maximum === 'moment') return [loadCase.depth_max_moment, loadCase.max_moment];
  if (quantity.maximum === 'shear') return [loadCase.depth_max_shear, loadCase.max_shear];
  const i = indexOfMaxMagnitude(loadCase[quantity.key]);
  return i < 0 ? null : [loadCase.depth[i], loadCase[quantity.key][i]];
}

/**
 * Creates the group in a container.
 * @param {HTMLElement} container
 * @returns {{update(results: object, baseline: object|null, input?: object): void,
 *            charts: object[]}}
 */
export function createDepthGroup(container) {
  const readout = document.createElement('div');
  readout.className = 'kr-readout';
  readout.textContent = 'Move the pointer over a chart to read every value at a depth.';
  const baselineNote = document.createElement('div');
  baselineNote.className = 'kr-baseline-note';
  baselineNote.textContent = 'Faded grey curves: the pinned baseline.';
  baselineNote.hidden = true;
  const grid = document.createElement('div');
  grid.className = 'kr-grid kr-grid-depth';
  container.append(readout, baselineNote, grid);
  const charts = QUANTITIES.map((q) =>
    createChart(grid, { name: `depth-${q.key}`, title: q.title, series: [] }),
  );
  let shown = null;
  let pending = false;

  let readoutDepth = null;
  function showReadout(depth) {
    if (!shown || depth == null) return;
    readoutDepth = depth;
    const { results } = shown;
    const units = results.units;
    const head = QUANTITIES.map(
      (q) => `<th>${q.title}<br><small>${escapeHtml(units[q.unit])}</small></th>`,
    );
    const rows = results.load_cases.map((c, k) => {
      const cells = QUANTITIES.map((q) => valueAtDepth(c.depth, c[q.key], depth));
      const name = `<th style="color:${caseColor(k)}">${escapeHtml(caseLabel(results, k))}</th>`;
      return `<tr>${name}${cells.map((v) => `<td>${formatNumber(v)}</td>`).join('')}</tr>`;
    });
    readout.innerHTML =
      `<table><caption>At depth ${formatNumber(depth)} ${escapeHtml(units.length)}</caption>` +
      `<thead><tr><th></th>${head.join('')}</tr></thead><tbody>${rows.join('')}</tbody></table>`;
  }

  function onCursor(u) {
    const idx = u.cursor.idx;
    if (idx == null || pending) return;
    const depth = u.data[0][idx];
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      showReadout(depth);
    });
  }

  function update(results, baseline, input) {
    shown = { results, baseline };
    // The readout follows the new results at the depth it shows.
    if (readoutDepth !== null) showReadout(readoutDepth);
    const units = results.units;
    const cases = results.load_cases;
    const baseCases = baseline ? baseline.load_cases : [];
    baselineNote.hidden = baseCases.length === 0;
    const capacities = momentCapacityLines(results, input);
    QUANTITIES.forEach((q, qi) => {
      const series = [
        ...baseCases.map((c) => ({
          label: `Baseline ${c.number}`,
          color: BASELINE_COLOR,
          width: 1,
          legend: false,
        })),
        ...cases.map((c, k) => ({ label: caseLabel(results, k), color: caseColor(k) })),
      ];
      const definition = {
        name: `depth-${q.key}`,
        title: q.title,
        vertical: true,
        xLabel: `Depth (${units.length})`,
        yLabel: `${q.title} (${units[q.unit]})`,
        series,
        syncKey: 'kavro-depth',
        onCursor,
        height: 440,
      };
      const tables = [...baseCases, ...cases].map((c) => [c.depth, c[q.key]]);
      const annotations = { lines: [], points: [], include: [] };
      if (q.maximum) {
        cases.forEach((c, k) => {
          const max = maximumOf(c, q);
          if (!max) return;
          const label = `${formatNumber(max[1])} at ${formatNumber(max[0])} ${units.length}`;
          annotations.points.push({ x: max[0], y: max[1], color: caseColor(k), label });
        });
      }
      if (q.capacity) {
        for (const line of capacities) {
          for (const sign of [1, -1]) {
            const label = `${sign > 0 ? '+' : '-'}${line.label}`;
            const value = sign * line.value;
            const { from, to } = line;
            annotations.lines.push({ scale: 'y', value, from, to, color: LIMIT_COLOR, label });
          }
          annotations.include.push(line.value, -line.value);
        }
      }
      charts[qi].update(definition, tables.length ? alignOnX(tables) : [[]], annotations);
    });
  }

  return { update, charts };
}

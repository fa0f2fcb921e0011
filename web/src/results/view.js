// The results view: every result of a run in groups of charts and tables, one scrolling column
// with a group navigation at the top. Groups appear only when the run has their results.
import './results.css';
import { createChartSet } from './chart-set.js';
import { createDepthGroup } from './depth-group.js';
import { fileSafeName } from './format.js';
import { createLrfdGroup } from './lrfd-group.js';
import { pyCurveCharts } from './py-charts.js';
import { createReportPane } from './report-pane.js';
import { sectionCharts } from './section-charts.js';
import {
  bucklingCharts,
  lengthStudyCharts,
  pushoverCharts,
  stiffnessCharts,
} from './special-charts.js';
import { createSummaryTable } from './summary-table.js';
import { createZip } from './zip.js';

const GROUPS = [
  ['depth', 'Response against depth'],
  ['summary', 'Summary'],
  ['py', 'p-y curves'],
  ['sections', 'Sections'],
  ['pushover', 'Pushover'],
  ['buckling', 'Buckling'],
  ['stiffness', 'Pile-head stiffness'],
  ['length', 'Length study'],
  ['lrfd', 'LRFD'],
  ['report', 'Report'],
];

/** Groups made of a chart set fed by a function of the results. */
const CHART_GROUPS = {
  py: pyCurveCharts,
  sections: sectionCharts,
  pushover: pushoverCharts,
  buckling: bucklingCharts,
  stiffness: stiffnessCharts,
  length: lengthStudyCharts,
};

/**
 * Creates the results view in a container.
 * @param {HTMLElement} container
 * @param {{onWarningClick?: (path: string|null) => void}} [callbacks]
 * @returns {object} view: update(results, texts, input?), setStale(bool),
 *   setBaseline(results|null), resetAxes(), exportZip() -> Promise<Blob>, chartCount()
 */
export function createResultsView(container, { onWarningClick } = {}) {
  const root = document.createElement('div');
  root.className = 'kr-view';
  const nav = document.createElement('nav');
  nav.className = 'kr-nav';
  root.append(nav);
  const groups = {};
  for (const [id, title] of GROUPS) {
    const section = document.createElement('section');
    section.className = 'kr-group';
    section.dataset.group = id;
    section.hidden = true;
    section.innerHTML = `<h2>${title}</h2>`;
    const body = document.createElement('div');
    section.append(body);
    root.append(section);
    const link = document.createElement('button');
    link.type = 'button';
    link.textContent = title;
    link.hidden = true;
    link.addEventListener('click', () => {
      section.scrollIntoView({ block: 'start', behavior: 'smooth' });
    });
    nav.append(link);
    groups[id] = { section, body, link };
  }
  container.append(root);

  const depth = createDepthGroup(groups.depth.body);
  const summary = createSummaryTable(groups.summary.body);
  const lrfd = createLrfdGroup(groups.lrfd.body);
  const report = createReportPane(groups.report.body, { onWarningClick });
  const sets = {};
  for (const id of Object.keys(CHART_GROUPS)) {
    const grid = document.createElement('div');
    grid.className = 'kr-grid';
    groups[id].body.append(grid);
    sets[id] = createChartSet(grid);
  }

  let current = null;
  let currentInput;
  let baseline = null;

  const setVisible = (id, visible) => {
    groups[id].section.hidden = !visible;
    groups[id].link.hidden = !visible;
  };

  /** Every chart, with the group it belongs to. */
  function allCharts() {
    const list = [];
    const add = (id, charts) => charts.forEach((chart) => list.push({ group: id, chart }));
    add('depth', depth.charts);
    for (const id of Object.keys(sets)) add(id, sets[id].charts());
    add('lrfd', lrfd.charts());
    return list;
  }

  /** The charts of the groups shown. */
  const visibleCharts = () => allCharts().filter(({ group }) => !groups[group].section.hidden);

  const view = {
    /**
     * Shows the results of a run.
     * @param {object} results parsed results object
     * @param {{report?: string, plot?: string, messages?: string}} [texts]
     * @param {object} [input] the JSON input form of the run: with it, the moment capacity of each
     *   section is drawn over the depths of that section instead of the whole pile
     */
    update(results, texts, input) {
      const unitsChanged = current && current.units.name !== results.units.name;
      current = results;
      currentInput = input;
      const hasCases = results.load_cases.length > 0;
      setVisible('depth', hasCases);
      setVisible('summary', hasCases);
      if (hasCases) {
        depth.update(results, baseline, input);
        summary.update(results);
      }
      for (const [id, makeItems] of Object.entries(CHART_GROUPS)) {
        const items = makeItems(results);
        setVisible(id, items.length > 0);
        sets[id].show(items);
      }
      setVisible('lrfd', results.lrfd.length > 0);
      if (results.lrfd.length > 0) lrfd.update(results);
      setVisible('report', true);
      report.update(results, texts);
      // Ranges kept from another unit system would be meaningless.
      if (unitsChanged) for (const { chart } of allCharts()) chart.reset();
    },

    /** @param {boolean} stale grey the results while the input is invalid */
    setStale(stale) {
      root.classList.toggle('kr-stale', Boolean(stale));
    },

    /** @param {object|null} results the pinned baseline, drawn faded under the current curves */
    setBaseline(results) {
      baseline = results && results.load_cases && results.load_cases.length ? results : null;
      if (current && current.load_cases.length > 0) depth.update(current, baseline, currentInput);
    },

    /**
     * Every chart back to the automatic range of its data, and of the next results: the page
     * resets the axes when it opens another input, before that input's results arrive.
     */
    resetAxes() {
      for (const { chart } of allCharts()) chart.reset(true);
    },

    /** @returns {Promise<Blob>} a zip of every chart (PNG at 2x and CSV) and every table (CSV) */
    async exportZip() {
      const files = [];
      for (const { chart } of visibleCharts()) {
        const png = await chart.toPng();
        const bytes = new Uint8Array(await png.arrayBuffer());
        files.push({ name: `figures/${chart.fileName}.png`, data: bytes });
        files.push({ name: `tables/${chart.fileName}.csv`, data: chart.toCsv() });
      }
      for (const table of [summary, lrfd]) {
        const csv = table.toCsv();
        if (!csv || groups[table.name].section.hidden) continue;
        files.push({ name: `tables/${fileSafeName(table.name)}.csv`, data: csv });
      }
      return new Blob([createZip(files)], { type: 'application/zip' });
    },

    /**
     * @returns {number} charts showing results in the visible groups (a chart scrolled far out
     *   of view draws its data when it comes near the viewport)
     */
    chartCount() {
      return visibleCharts().filter(({ chart }) => chart.hasData()).length;
    },
  };
  return view;
}

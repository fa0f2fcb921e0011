// One chart card: a uPlot chart with its title, a toolbar (reset, PNG, CSV) and pan by
// Shift+drag. The uPlot instance is reused across updates while the series stay the same, and
// the axis ranges are kept across updates (the user's zoom, or the first automatic range) until
// the chart is reset.
import uPlot from 'uplot';
import 'uplot/dist/uPlot.min.css';
import { buildOptions } from './chart-options.js';
import { toCsv, fileSafeName } from './format.js';
import { renderChartPng } from './chart-png.js';
import { download } from '../download.js';

/**
 * Chart description:
 *   name       file name stem of its exports
 *   title, xLabel, yLabel
 *   vertical   true for response against depth (depth down the left side)
 *   series     [{label, color, width?, dash?, points?, bars?, legend?}]
 *   syncKey    charts with the same key share their cursor
 *   onCursor   called with the uPlot instance when the cursor moves
 *   bars, xTickLabel   for bar charts over an index abscissa
 *   keepRanges false: range the axes on every update (a chart read against a fixed limit)
 *   height
 */

/** A signature of the options that need a new uPlot instance when they change. */
function signature(definition) {
  return JSON.stringify([definition.vertical, definition.xLabel, definition.yLabel, definition.bars, definition.series]);
}

/**
 * Creates a chart card in a parent element.
 * @param {HTMLElement} parent
 * @param {object} definition chart description
 * @returns {object} chart: {element, definition, update(definition, data, annotations), flush(), hasData(),
 *   reset(), resize(w), toPng(), toCsv(), fileName, destroy(), plot()}
 */
export function createChart(parent, definition) {
  const card = document.createElement('figure');
  card.className = 'kr-chart';
  card.dataset.chart = definition.name;
  const header = document.createElement('figcaption');
  const title = document.createElement('span');
  title.className = 'kr-chart-title';
  const tools = document.createElement('span');
  tools.className = 'kr-chart-tools';
  tools.innerHTML =
    '<button type="button" data-act="reset" title="Reset zoom (or double-click)">Reset</button>' +
    '<button type="button" data-act="png" title="PNG at twice the screen resolution">PNG</button>' +
    '<button type="button" data-act="csv" title="The chart data as CSV">CSV</button>';
  header.append(title, tools);
  const body = document.createElement('div');
  body.className = 'kr-chart-body';
  card.append(header, body);
  parent.append(card);

  let u = null;
  let currentDefinition = definition;
  let currentSignature = '';
  let annotations = {};
  let width = Math.max(200, card.clientWidth || 320);

  const optionsFor = (how) =>
    buildOptions(currentDefinition, {
      ...how,
      getAnnotations: () => annotations,
      getDefinition: () => currentDefinition,
    });

  let pending = null; // data waiting for the chart to come into view
  let onScreen = true; // until the observer first reports
  let autoRangeNext = false; // a reset asked for while the data was waiting, or for new data

  /** Puts the waiting data on the chart: new data on the same series, or a new uPlot. */
  function draw() {
    if (!pending) return;
    const data = pending;
    pending = null;
    const kept = autoRangeNext || currentDefinition.keepRanges === false ? null : ranges();
    autoRangeNext = false;
    const sig = signature(currentDefinition);
    if (u && sig === currentSignature) {
      u.batch(() => {
        u.setData(data);
        applyRanges(u, kept);
      });
      return;
    }
    if (u) u.destroy();
    currentSignature = sig;
    u = new uPlot(optionsFor({ width, height: currentDefinition.height || 300 }), data, body);
    // Series marked legend: false (a baseline's faded curves) stay out of the legend.
    const rows = u.root.querySelectorAll('.u-legend .u-series');
    currentDefinition.series.forEach((s, i) => {
      if (s.legend === false && rows[i + 1]) rows[i + 1].style.display = 'none';
    });
    // Same axes and units as before: keep the range, as for a data update.
    if (kept) u.batch(() => applyRanges(u, kept));
  }

  function ranges() {
    return u ? { x: { ...pick(u.scales.x) }, y: { ...pick(u.scales.y) } } : null;
  }

  function applyRanges(plot, r) {
    if (!r || r.x.min == null || r.y.min == null) return;
    plot.setScale('x', r.x);
    plot.setScale('y', r.y);
  }

  const chart = {
    element: card,
    get definition() {
      return currentDefinition;
    },
    get fileName() {
      return fileSafeName(currentDefinition.name);
    },
    plot: () => u,

    /**
     * Shows new data. A chart that already shows data keeps its axis ranges. A chart off screen
     * keeps the data and draws it when it comes into view: live re-runs then draw only what the
     * user sees.
     * @param {object} nextDefinition chart description
     * @param {Array} data uPlot data table [x, ...series]
     * @param {object} [nextAnnotations] {lines, points} drawn over the data, and include:
     *   values the value axis takes in when it ranges itself (limits)
     */
    update(nextDefinition, data, nextAnnotations = {}) {
      currentDefinition = nextDefinition;
      annotations = nextAnnotations;
      title.textContent = nextDefinition.title;
      pending = data;
      if (onScreen) draw();
    },

    /** Draws data still waiting for the chart to come into view (before an export). */
    flush() {
      draw();
    },

    /** @returns {boolean} whether the chart holds data, drawn or waiting to come into view */
    hasData: () => Boolean(u || pending),

    /**
     * Back to the automatic range of the current data.
     * @param {boolean} [alsoNext] range the next update's data afresh too (new input on its way)
     */
    reset(alsoNext = false) {
      if (pending) {
        autoRangeNext = true;
        if (onScreen) draw();
      } else if (u) {
        u.setData(u.data, true);
      }
      if (alsoNext) autoRangeNext = true;
    },

    /** @param {number} w new width in CSS pixels */
    resize(w) {
      width = Math.max(200, Math.floor(w));
      if (u) u.setSize({ width, height: currentDefinition.height || 300 });
    },

    /** @returns {Promise<Blob>} the chart at twice the screen resolution, with title and legend */
    toPng() {
      draw();
      return renderChartPng(u, optionsFor, currentDefinition);
    },

    /** @returns {string} CSV of the chart's data, one column per series */
    toCsv() {
      draw();
      if (!u) return '';
      const columns = currentDefinition.series.map((s) => `${s.label}: ${currentDefinition.yLabel}`);
      const header = [currentDefinition.xLabel, ...columns];
      const rows = u.data[0].map((x, i) => [x, ...u.data.slice(1).map((column) => column[i])]);
      return toCsv(header, rows);
    },

    destroy() {
      resizeObserver.disconnect();
      visibilityObserver.disconnect();
      if (u) u.destroy();
      u = null;
      card.remove();
    },
  };

  tools.addEventListener('click', (event) => {
    const act = event.target.closest('button')?.dataset.act;
    if (act === 'reset') chart.reset();
    if (act === 'png') chart.toPng().then((blob) => download(`${chart.fileName}.png`, blob));
    if (act === 'csv') {
      download(`${chart.fileName}.csv`, new Blob([chart.toCsv()], { type: 'text/csv' }));
    }
  });
  installPan(body, () => u);
  // Browser tests reach a chart (its scales, its data) through its card.
  card.kavroChart = chart;
  // Follow the card's width (window resize, a group shown after being hidden).
  const resizeObserver = new ResizeObserver((entries) => {
    const w = Math.floor(entries[0].contentRect.width);
    if (w > 0 && Math.abs(w - width) > 1) chart.resize(w);
  });
  resizeObserver.observe(card);
  // Charts well outside the viewport wait with their drawing until they come near it.
  const visibilityObserver = new IntersectionObserver(
    (entries) => {
      onScreen = entries[entries.length - 1].isIntersecting;
      if (onScreen) draw();
    },
    { rootMargin: '200px 0px' },
  );
  visibilityObserver.observe(card);
  return chart;
}

function pick(scale) {
  return { min: scale.min, max: scale.max };
}

/**
 * Pan by Shift+drag: the scales move with the pointer. The listener runs in the capture phase
 * on the chart body, so uPlot's own drag-to-zoom never sees a Shift+drag.
 */
function installPan(body, getPlot) {
  body.addEventListener(
    'mousedown',
    (event) => {
      const u = getPlot();
      if (!u || !event.shiftKey || event.button !== 0) return;
      event.stopPropagation();
      event.preventDefault();
      const rect = u.over.getBoundingClientRect();
      const start = { x: event.clientX, y: event.clientY };
      const from = { x: pick(u.scales.x), y: pick(u.scales.y) };
      const shift = (key, pixels) => {
        const sc = u.scales[key];
        const horizontal = sc.ori === 0;
        const extent = horizontal ? rect.width : rect.height;
        let delta = ((from[key].max - from[key].min) * pixels) / extent;
        // Screen y grows downward; a scale that grows upward moves the other way.
        if (!horizontal && sc.dir === 1) delta = -delta;
        if (horizontal && sc.dir === -1) delta = -delta;
        return { min: from[key].min - delta, max: from[key].max - delta };
      };
      const move = (e) => {
        const dx = e.clientX - start.x;
        const dy = e.clientY - start.y;
        const xPixels = u.scales.x.ori === 0 ? dx : dy;
        const yPixels = u.scales.y.ori === 0 ? dx : dy;
        u.batch(() => {
          u.setScale('x', shift('x', xPixels));
          u.setScale('y', shift('y', yPixels));
        });
      };
      const up = () => {
        window.removeEventListener('mousemove', move);
        window.removeEventListener('mouseup', up);
      };
      window.addEventListener('mousemove', move);
      window.addEventListener('mouseup', up);
    },
    true,
  );
}

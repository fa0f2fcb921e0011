// PNG export of a chart at twice the screen resolution: the chart is drawn again, off screen,
// with every size doubled (fonts, lines, margins), then composed with its title and legend.
import uPlot from 'uplot';

const EXPORT_PIXEL_RATIO = 2;

/** Draws the legend entries (colour swatch and label) in rows below the chart. */
function legendRows(ctx, series, width, fontPx) {
  const rows = [[]];
  let x = 0;
  for (const s of series) {
    const w = ctx.measureText(s.label).width + fontPx * 3;
    if (x + w > width && rows[rows.length - 1].length > 0) {
      rows.push([]);
      x = 0;
    }
    rows[rows.length - 1].push({ ...s, x });
    x += w;
  }
  return rows;
}

/**
 * Renders a chart as a PNG blob.
 * @param {object} u the chart's uPlot instance on screen
 * @param {(how: object) => object} optionsFor builds uPlot options for a size and scale
 * @param {object} definition the chart description
 * @returns {Promise<Blob>}
 */
export async function renderChartPng(u, optionsFor, definition) {
  if (!u) return new Blob([], { type: 'image/png' });
  const dpr = typeof devicePixelRatio === 'number' ? devicePixelRatio : 1;
  const scale = EXPORT_PIXEL_RATIO / dpr;
  const size = { width: u.width * scale, height: u.height * scale };
  const options = optionsFor({ ...size, scale, forExport: true });
  options.series.forEach((s, i) => (s.show = u.series[i].show));
  const holder = document.createElement('div');
  const copy = new uPlot(options, u.data, holder);
  copy.batch(() => {
    copy.setScale('x', { min: u.scales.x.min, max: u.scales.x.max });
    copy.setScale('y', { min: u.scales.y.min, max: u.scales.y.max });
  });
  await new Promise((resolve) => setTimeout(resolve, 0)); // uPlot draws in a microtask
  const plotCanvas = copy.ctx.canvas;
  const fontPx = 13 * EXPORT_PIXEL_RATIO;
  const canvas = document.createElement('canvas');
  const ctx = canvas.getContext('2d');
  ctx.font = `${fontPx}px system-ui, sans-serif`;
  const shown = definition.series.filter((s, i) => u.series[i + 1].show && s.legend !== false);
  const rows = legendRows(ctx, shown, plotCanvas.width, fontPx);
  const titleHeight = fontPx * 2;
  const legendHeight = rows.length * fontPx * 1.6 + fontPx * 0.5;
  canvas.width = plotCanvas.width;
  canvas.height = titleHeight + plotCanvas.height + legendHeight;
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.fillStyle = '#222';
  ctx.font = `bold ${fontPx * 1.1}px system-ui, sans-serif`;
  ctx.fillText(definition.title, fontPx * 0.5, fontPx * 1.4);
  ctx.drawImage(plotCanvas, 0, titleHeight);
  ctx.font = `${fontPx}px system-ui, sans-serif`;
  rows.forEach((row, r) => {
    const y = titleHeight + plotCanvas.height + (r + 1) * fontPx * 1.6;
    for (const s of row) {
      ctx.fillStyle = s.color;
      ctx.fillRect(s.x + fontPx * 0.5, y - fontPx * 0.6, fontPx * 1.4, fontPx * 0.5);
      ctx.fillStyle = '#222';
      ctx.fillText(s.label, s.x + fontPx * 2.2, y);
    }
  });
  copy.destroy();
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}

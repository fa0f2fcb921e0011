// Drawing on a chart's canvas what is not a data series: limit lines (moment capacity, buckling
// load, fraction mobilized of 1) and labelled points (maxima with their depths).

/** Canvas position of a data point, whichever way the abscissa runs. */
function toCanvas(u, x, y) {
  const a = u.valToPos(x, 'x', true);
  const b = u.valToPos(y, 'y', true);
  return u.scales.x.ori === 0 ? [a, b] : [b, a];
}

/** Whether a label box overlaps one already drawn. */
function overlaps(box, drawn) {
  return drawn.some(
    (d) => box.x < d.x + d.w && d.x < box.x + box.w && box.y < d.y + d.h && d.y < box.y + box.h,
  );
}

/**
 * Draws a label beside its anchor; when it would cover an earlier label it moves by whole rows
 * (up near the bottom edge, down elsewhere), and is left out after a few tries.
 */
function drawLabel(ctx, text, x, y, color, fontPx, drawn, bbox, leftOfX = null) {
  const w = ctx.measureText(text).width;
  // A label of a point near the right edge goes to the left of its point.
  if (leftOfX !== null && x + w > bbox.left + bbox.width - 2) x = leftOfX - w;
  // Keep the label inside the plotting area: shift it rather than lose it at an edge.
  const left = Math.max(bbox.left + 2, Math.min(x, bbox.left + bbox.width - w - 2));
  const top = bbox.top + fontPx + 2;
  const bottom = bbox.top + bbox.height - 3;
  const row = fontPx * 1.3;
  const step = y > bbox.top + bbox.height / 2 ? -row : row;
  for (let attempt = 0; attempt < 5; attempt++) {
    const baseline = Math.max(top, Math.min(y + attempt * step, bottom));
    const box = { x: left, y: baseline - fontPx, w, h: fontPx * 1.25 };
    if (overlaps(box, drawn)) continue;
    drawn.push(box);
    ctx.fillStyle = 'rgba(255,255,255,0.8)';
    ctx.fillRect(box.x - 2, box.y, box.w + 4, box.h);
    ctx.fillStyle = color;
    ctx.fillText(text, box.x, baseline);
    return;
  }
}

/**
 * Draws limit lines and labelled points of a chart.
 * @param {object} u the uPlot instance
 * @param {{lines?: {scale: 'x'|'y', value: number, color: string, label?: string,
 *            from?: number, to?: number}[],
 *          points?: {x: number, y: number, color: string, label?: string}[]}} annotations
 * @param {number} scale size factor of the drawing (2 for an enlarged export)
 */
export function drawAnnotations(u, annotations, scale) {
  if (!annotations) return;
  const { ctx, bbox } = u;
  const px = (typeof devicePixelRatio === 'number' ? devicePixelRatio : 1) * scale;
  const fontPx = Math.round(11 * px);
  const drawn = [];
  ctx.save();
  ctx.beginPath();
  ctx.rect(bbox.left, bbox.top, bbox.width, bbox.height);
  ctx.clip();
  ctx.font = `${fontPx}px system-ui, sans-serif`;
  ctx.textAlign = 'left'; // uPlot leaves the alignment of its last axis label
  ctx.textBaseline = 'alphabetic';
  for (const line of annotations.lines || []) {
    const pos = u.valToPos(line.value, line.scale, true);
    const horizontal = u.scales[line.scale].ori === 0; // a value along a horizontal scale
    ctx.strokeStyle = line.color;
    ctx.lineWidth = 1.5 * px;
    ctx.setLineDash([6 * px, 4 * px]);
    // A line limited to a stretch of the other scale (a section's depths) or across the plot.
    const other = line.scale === 'x' ? 'y' : 'x';
    const limited = line.from != null && line.to != null;
    const ends = horizontal
      ? [bbox.top, bbox.top + bbox.height]
      : [bbox.left, bbox.left + bbox.width];
    const [a, b] = limited
      ? [u.valToPos(line.from, other, true), u.valToPos(line.to, other, true)]
      : ends;
    ctx.beginPath();
    if (horizontal) {
      ctx.moveTo(pos, a);
      ctx.lineTo(pos, b);
    } else {
      ctx.moveTo(a, pos);
      ctx.lineTo(b, pos);
    }
    ctx.stroke();
    if (line.label) {
      const [lx, ly] = horizontal
        ? [pos + 3 * px, Math.max(a, b) - 4 * px]
        : [Math.min(a, b) + 4 * px, pos - 3 * px];
      drawLabel(ctx, line.label, lx, ly, line.color, fontPx, drawn, bbox);
    }
  }
  ctx.setLineDash([]);
  for (const point of annotations.points || []) {
    const [cx, cy] = toCanvas(u, point.x, point.y);
    ctx.fillStyle = point.color;
    ctx.strokeStyle = '#fff';
    ctx.lineWidth = 1.5 * px;
    ctx.beginPath();
    ctx.arc(cx, cy, 4.5 * px, 0, 2 * Math.PI);
    ctx.fill();
    ctx.stroke();
    if (point.label) {
      const [lx, ly] = [cx + 7 * px, cy + 4 * px];
      drawLabel(ctx, point.label, lx, ly, point.color, fontPx, drawn, bbox, cx - 7 * px);
    }
  }
  ctx.restore();
}

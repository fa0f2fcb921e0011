// Colours of the load cases (ten distinguishable hues) and of the other chart elements.

const CASE_COLORS = [
  '#1f77b4', '#d62728', '#2ca02c', '#ff7f0e', '#9467bd',
  '#8c564b', '#e377c2', '#17becf', '#7f7f7f', '#bcbd22',
];

/**
 * Colour of load case k (the palette repeats after ten cases).
 * @param {number} k
 */
export function caseColor(k) {
  return CASE_COLORS[k % CASE_COLORS.length];
}

/** Faded grey of a pinned baseline's curves, drawn under the current results. */
export const BASELINE_COLOR = 'rgba(110,110,110,0.45)';

/** Colour of capacity and limit lines. */
export const LIMIT_COLOR = '#b03030';

// Timing that the page exposes for its performance checks: a mark when edit N happens, a mark
// when its results are drawn, the measure between them, and the main thread's long tasks.

/**
 * Starts collecting the main thread's long tasks (over 50 ms) of this page.
 * @returns {PerformanceEntry[]} a list that fills as long tasks are reported
 */
export function observeLongTasks() {
  const entries = [];
  try {
    const observer = new PerformanceObserver((list) => entries.push(...list.getEntries()));
    observer.observe({ type: 'longtask', buffered: true });
  } catch {
    // Browsers without the Long Tasks API: nothing to collect.
  }
  return entries;
}

/** Marks the moment of edit N. */
export function markEdit(edit) {
  performance.mark(`kavro-edit-${edit}`);
}

/**
 * Marks that the results of edit N are drawn and measures the time since the edit.
 * @returns {number} milliseconds from the edit to the redraw
 */
export function markRedraw(edit) {
  performance.mark(`kavro-redraw-${edit}`);
  const measure = performance.measure('kavro-edit-to-redraw', `kavro-edit-${edit}`,
    `kavro-redraw-${edit}`);
  return measure?.duration ?? NaN;
}

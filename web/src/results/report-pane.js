// The report pane: the text of the run's report in a scrolling monospace pane, a search box
// (next and previous match, highlighted), and the run's warnings, each of which jumps to where
// the report explains it.
import { escapeHtml } from './format.js';

/** Matches highlighted at most: a one-character term in a long report would flood the page. */
const MAX_MATCHES = 1000;

/** Positions of the case-insensitive occurrences of a term (the first MAX_MATCHES). */
function findAll(text, term) {
  const found = [];
  if (!term) return found;
  const hay = text.toLowerCase();
  const needle = term.toLowerCase();
  let at = hay.indexOf(needle);
  while (at >= 0 && found.length < MAX_MATCHES) {
    found.push(at);
    at = hay.indexOf(needle, at + needle.length);
  }
  return found;
}

/**
 * The line by which the report names a warning: the first line of its explanation that is
 * not the "**** Warning ****" banner.
 * @param {{text: string}} warning
 * @returns {string}
 */
export function warningKeyLine(warning) {
  const lines = String(warning.text || '')
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line && !/^\*+.*\*+$/.test(line));
  return lines[0] || '';
}

/**
 * Creates the pane.
 * @param {HTMLElement} container
 * @param {{onWarningClick?: (path: string|null) => void}} callbacks
 * @returns {{update(results: object, texts: object|undefined): void, search(term: string): number}}
 */
export function createReportPane(container, { onWarningClick } = {}) {
  container.insertAdjacentHTML(
    'beforeend',
    `<div class="kr-report-warnings" data-role="report-warnings"></div>
     <div class="kr-report-bar">
       <input type="search" placeholder="Search the report" aria-label="Search the report">
       <button type="button" data-act="prev" title="Previous match">&uarr;</button>
       <button type="button" data-act="next" title="Next match">&darr;</button>
       <span class="kr-report-count"></span>
       <span class="kr-report-note"></span>
     </div>
     <pre class="kr-report" data-role="report"></pre>`,
  );
  const warningsBox = container.querySelector('.kr-report-warnings');
  const input = container.querySelector('input');
  const count = container.querySelector('.kr-report-count');
  const note = container.querySelector('.kr-report-note');
  const pre = container.querySelector('pre');
  let text = '';
  let matches = [];
  let current = -1;
  let warnings = [];

  /** Redraws the text with the matches of `term` highlighted; returns their number. */
  function highlight(term) {
    const positions = findAll(text, term);
    if (positions.length === 0) {
      pre.textContent = text;
    } else {
      let html = '';
      let last = 0;
      for (const at of positions) {
        const found = escapeHtml(text.slice(at, at + term.length));
        html += `${escapeHtml(text.slice(last, at))}<mark>${found}</mark>`;
        last = at + term.length;
      }
      pre.innerHTML = html + escapeHtml(text.slice(last));
    }
    matches = Array.from(pre.querySelectorAll('mark'));
    current = -1;
    const more = matches.length === MAX_MATCHES ? '+' : '';
    count.textContent = term ? `${matches.length}${more} found` : '';
    return matches.length;
  }

  /** Moves to match i (wrapping), scrolling the pane (not the page) to it. */
  function goTo(i) {
    if (matches.length === 0) return;
    if (current >= 0) matches[current].classList.remove('kr-current');
    current = (i + matches.length) % matches.length;
    const mark = matches[current];
    mark.classList.add('kr-current');
    // The pane is positioned, so the mark's offset is measured from the pane's top.
    pre.scrollTop = mark.offsetTop - pre.clientHeight / 3;
    count.textContent = `${current + 1} of ${matches.length}`;
  }

  // The report is laid out only while the pane is on screen: a long text redrawn on every
  // live re-run would cost layout time for nothing while the user looks at the charts.
  let onScreen = false;
  let drawnText = null;
  function render() {
    if (drawnText === text) return;
    drawnText = text;
    highlight(input.value);
  }
  new IntersectionObserver((entries) => {
    onScreen = entries.some((entry) => entry.isIntersecting);
    if (onScreen) render();
  }).observe(container);

  function search(term) {
    render();
    input.value = term;
    const n = highlight(term);
    if (n > 0) goTo(0);
    return n;
  }

  input.addEventListener('input', () => search(input.value));
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') goTo(current + (event.shiftKey ? -1 : 1));
  });
  container.querySelector('.kr-report-bar').addEventListener('click', (event) => {
    const act = event.target.closest('button')?.dataset.act;
    if (act === 'next') goTo(current + 1);
    if (act === 'prev') goTo(current - 1);
  });
  warningsBox.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-warning]');
    if (!button) return;
    const warning = warnings[Number(button.dataset.warning)];
    const key = warningKeyLine(warning);
    if (key && search(key) === 0) search(`${warning.number}`);
    pre.scrollIntoView({ block: 'nearest' });
    onWarningClick?.(warning.path ?? null);
  });

  function update(results, texts) {
    warnings = results.warnings || [];
    warningsBox.innerHTML = warnings.length
      ? '<span>Warnings:</span> ' +
        warnings
          .map((w, i) => {
            const line = warningKeyLine(w);
            const attributes = `data-warning="${i}" data-number="${w.number}"`;
            return (
              `<button type="button" ${attributes} title="${escapeHtml(line)}">` +
              `Warning ${w.number} (${w.count}&times;): ${escapeHtml(line.slice(0, 60))}</button>`
            );
          })
          .join(' ')
      : '<span>No warnings.</span>';
    if (texts && typeof texts.report === 'string') {
      text = texts.report;
      note.textContent = '';
    } else if (text) {
      note.textContent = 'Report of an earlier run (this run did not return its report).';
    } else {
      note.textContent = 'No report text for this run.';
    }
    if (onScreen) render();
  }

  return { update, search };
}

// The app shell: wires the input editor, the model sketch and the results view to the analysis
// worker. Every valid edit starts a run (newest input wins); schema errors stop at the form,
// engine input errors come back to the field they name, and while the input is invalid the last
// good results stay on screen, greyed.
import './app.css';
import examples from './examples.generated.js';
import { schema } from './forms/schema.js';
import { createEditor } from './forms/editor.js';
import { createSketch } from './sketch/sketch.js';
import { createResultsView } from './results/view.js';
import { createRunner, SUPERSEDED } from './runner.js';
import { createAutosave, inputFromText, saveText, setupFiles } from './files.js';
import { observeLongTasks, markEdit, markRedraw } from './timing.js';
import { warningsWithPaths } from './warning-paths.js';
import {
  engineFieldErrors,
  errorLine,
  renderErrorList,
  renderWarnings,
  runErrorEntry,
  schemaFieldErrors,
} from './messages.js';

const FIRST_EXAMPLE = 'steel-pipe-soft-clay.inp';
const byId = (id) => document.getElementById(id);

const longTasks = observeLongTasks();
const autosave = createAutosave();

const app = {
  name: 'kavro',
  editCount: 0,
  runCount: 0,
  results: null,
  texts: null,
  errors: [],
  warnings: [],
  lastTimings: { editToRedrawMs: NaN, runMs: NaN },
  autoRun: true,
};

function setState(state) {
  document.body.dataset.state = state;
}

function showFatal(message) {
  setState('error');
  app.errors = [{ path: '', text: message, source: 'app' }];
  renderErrorList(byId('error-list'), app.errors, () => {});
}

let runner;
try {
  runner = createRunner({ onLongRun: showProgress });
} catch (error) {
  showFatal(`kavro could not start: ${error.message}`);
  throw error;
}

const editor = createEditor(byId('editor'), schema, {
  onChange: (input, path) => {
    if (!applyingOutsideChange) edited(input, path);
  },
  onFocusPath: () => {},
});
const sketch = createSketch(byId('sketch'), {
  onSetValue: (path, value) => changeFromOutside(() => editor.setValue(path, value), path),
  onSelect: (path) => editor.focusPath(path),
});
const view = createResultsView(byId('results'), {
  onWarningClick: (path) => editor.focusPath(path),
});

// An edit made from outside the form (sketch, file, test) is handled once, after the task that
// made it: a dragged layer boundary sets two values (the bottom of one layer, the top of the
// next), and only the pair is a consistent input worth a run. Whatever the editor reports while
// such a change is applied is left to that one handling.
let applyingOutsideChange = false;
let outsideEditPath = null;
function changeFromOutside(change, path) {
  applyingOutsideChange = true;
  try {
    change();
  } finally {
    applyingOutsideChange = false;
  }
  if (outsideEditPath !== null) return;
  outsideEditPath = path;
  queueMicrotask(() => {
    const editedPath = outsideEditPath;
    outsideEditPath = null;
    edited(editor.getInput(), editedPath);
  });
}

function edited(input, path) {
  const edit = ++app.editCount;
  markEdit(edit);
  autosave.save(input, app.name);
  const schemaErrors = editor.validate();
  if (schemaErrors.length > 0) {
    showInputErrors(schemaFieldErrors(schemaErrors));
    setState('invalid');
    return;
  }
  // The sketch follows the geometry at once; the deflected shape follows with the results.
  sketch.update(input, app.results);
  if (!app.autoRun && path !== 'run') {
    showInputErrors([]);
    setStatus('Auto-run is off: press Run to analyse');
    setState('ready');
    return;
  }
  analyse(input, edit);
}

function showInputErrors(errors) {
  app.errors = errors;
  editor.showErrors(errors);
  renderErrorList(byId('error-list'), errors, (path) => editor.focusPath(path));
  setStale(errors.length > 0);
}

function setStale(stale) {
  byId('stale-banner').hidden = !stale || !app.results;
  view.setStale(stale);
}

/**
 * Runs the input in the worker and shows the outcome. `edit` is the number of the edit that asked
 * for the run (its redraw is marked), or null for a re-run that only fetches the texts.
 * @returns {Promise<object|null>} the texts of the run when it was shown with them
 */
async function analyse(input, edit, { texts = textsWanted() } = {}) {
  setState('running');
  const asOfEdit = app.editCount;
  let reply;
  try {
    reply = await runner.run(JSON.stringify(input), { texts });
  } catch (error) {
    if (asOfEdit !== app.editCount) return null;
    app.runCount++;
    showInputErrors([{ path: '', text: `The analysis failed: ${error.message}`, source: 'app' }]);
    setState('error');
    return null;
  }
  // An edit since this run started that ran nothing (invalid, or Auto-run off) makes it stale too.
  if (reply === SUPERSEDED || asOfEdit !== app.editCount) return null;
  await show(input, reply, edit);
  app.runCount++;
  return app.texts;
}

async function show(input, { results, ms }, edit, { settle = true } = {}) {
  const status = results.status ?? {};
  const inputErrors = results.input_errors ?? [];
  if (inputErrors.length > 0 || status.outcome === 'input_error') {
    const errors = inputErrors.length > 0 ? inputErrors : [statusAsInputError(status)];
    showInputErrors(engineFieldErrors(errors));
    setStatus(`Input error ${errors[0].number}`);
    setState('invalid');
    return;
  }
  if (status.outcome !== 'normal') {
    editor.showErrors([]);
    app.errors = [runErrorEntry(status)];
    renderErrorList(byId('error-list'), app.errors, (path) => editor.focusPath(path));
    setStale(true);
    setStatus(errorLine(app.errors[0]).split(':')[0]);
    setState('error');
    return;
  }
  showInputErrors([]);
  app.results = results;
  app.texts = results.texts ?? null;
  app.warnings = warningsWithPaths(results.warnings ?? [], input);
  // The view gets the warnings with the fields they concern; the results keep the engine's form.
  view.update({ ...results, warnings: app.warnings }, app.texts ?? undefined);
  sketch.update(input, results);
  renderWarnings(byId('warnings'), app.warnings, (path) => editor.focusPath(path));
  // Let the charts finish the drawing they batch into a microtask before the redraw mark.
  await Promise.resolve();
  const editToRedrawMs = edit === null ? app.lastTimings.editToRedrawMs : markRedraw(edit);
  app.lastTimings = { editToRedrawMs, runMs: ms };
  setStatus(`Analysed in ${ms.toFixed(0)} ms`);
  if (settle) setState('ready');
}

// The report, plot file and run messages texts make a run slower (the report of 10 load cases at
// 500 increments is over a megabyte), so live runs ask for them only while the report is on
// screen; a download or the report coming into view fetches them for the current input.
let reportInView = true;
function watchReport() {
  const report = byId('results').querySelector('[data-group="report"]');
  if (!report || typeof IntersectionObserver !== 'function') return;
  new IntersectionObserver(
    (entries) => {
      reportInView = entries.some((entry) => entry.isIntersecting);
      if (reportInView && app.results && !app.texts && document.body.dataset.state === 'ready') {
        fetchTexts();
      }
    },
    { rootMargin: '300px' },
  ).observe(report);
  reportInView = false;
}

function textsWanted() {
  return reportInView;
}

/** The texts of the current input's run, re-running it when the last run came without them. */
async function fetchTexts() {
  if (app.texts) return app.texts;
  if (app.errors.length > 0 || editor.validate().length > 0) return null;
  return analyse(editor.getInput(), null, { texts: true });
}

function statusAsInputError(status) {
  const { error_number: number, error_code: code, error_text: text } = status;
  return { path: '', number, code, text };
}

function setStatus(text) {
  byId('run-status').textContent = text;
}

function showProgress(long) {
  byId('progress').hidden = !long;
}

/**
 * Shows a new input (opened file, example, restored session) and analyses it. Building the form
 * of a large input is the slowest step of opening it, so the run starts first and its results are
 * drawn (and painted) before the form is built; the form's own checks follow.
 */
let openCount = 0;
async function openInput(input, name) {
  const opening = ++openCount;
  app.name = name;
  view.resetAxes();
  const edit = ++app.editCount;
  markEdit(edit);
  autosave.save(input, name);
  setState('running');
  let reply = null;
  try {
    reply = await runner.run(JSON.stringify(input), { texts: textsWanted() });
  } catch {
    // Shown by the run that follows the form.
  }
  if (opening !== openCount) return; // another input was opened meanwhile
  const normal = reply && reply !== SUPERSEDED && reply.results.status?.outcome === 'normal';
  // An edit of the old form while the run was out also leads here: the opened input wins.
  if (!normal || edit !== app.editCount) {
    changeFromOutside(() => editor.setInput(input), '');
    return;
  }
  await show(input, reply, edit, { settle: false });
  await nextFrame();
  if (opening !== openCount) return;
  if (edit !== app.editCount) {
    changeFromOutside(() => editor.setInput(input), '');
    return;
  }
  applyingOutsideChange = true;
  try {
    editor.setInput(input);
  } finally {
    applyingOutsideChange = false;
  }
  const schemaErrors = editor.validate();
  if (schemaErrors.length > 0) showInputErrors(schemaFieldErrors(schemaErrors));
  app.runCount++;
  setState(schemaErrors.length > 0 ? 'invalid' : 'ready');
}

/** Resolves after the next frame is painted. */
function nextFrame() {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

function wireToolbar() {
  // Sticky columns and the banner sit below the toolbar, whose height depends on how it wraps.
  const toolbar = document.querySelector('.toolbar');
  new ResizeObserver(() => {
    document.documentElement.style.setProperty('--toolbar-height', `${toolbar.offsetHeight}px`);
  }).observe(toolbar);
  byId('run').addEventListener('click', () => edited(editor.getInput(), 'run'));
  byId('auto-run').addEventListener('change', (event) => {
    app.autoRun = event.target.checked;
    if (app.autoRun) edited(editor.getInput(), 'run');
  });
  byId('cancel-run').addEventListener('click', () => {
    runner.cancel();
    setStatus('Run cancelled');
    setState(app.errors.length > 0 ? 'invalid' : 'ready');
  });
  byId('pin-baseline').addEventListener('click', () => {
    if (!app.results) return;
    view.setBaseline(app.results);
    byId('clear-baseline').disabled = false;
  });
  byId('clear-baseline').addEventListener('click', () => {
    view.setBaseline(null);
    byId('clear-baseline').disabled = true;
  });
  byId('reset-axes').addEventListener('click', () => view.resetAxes());
}

async function openFirstInput() {
  const saved = autosave.restore();
  if (saved) {
    try {
      await openInput(saved.input, saved.name ?? 'kavro');
      return;
    } catch (error) {
      // A saved input that the form cannot show (say, from another version): start afresh.
      console.warn(`The saved input was not restored: ${error.message}`);
    }
  }
  const example = examples.find((candidate) => candidate.name === FIRST_EXAMPLE) ?? examples[0];
  try {
    await openInput(await inputFromText(example.text, runner), example.name.replace(/\.inp$/, ''));
  } catch (error) {
    showFatal(`${example.name}: ${error.message}`);
  }
}

setupFiles({
  runner,
  examples,
  openInput,
  getInput: () => editor.getInput(),
  getName: () => app.name,
  getResults: () => app.results,
  getTexts: fetchTexts,
  exportZip: () => view.exportZip(),
  showError: (message, detail) => {
    const number = detail?.number ? { number: detail.number, code: detail.code } : {};
    app.errors = [{ path: '', text: message, source: 'file', ...number }];
    renderErrorList(byId('error-list'), app.errors, () => {});
    setState('error');
  },
});
wireToolbar();
watchReport();

window.kavroApp = {
  getInput: () => editor.getInput(),
  setInput: (input) => {
    openCount++; // a whole new input replaces one that is being opened
    changeFromOutside(() => editor.setInput(input), '');
  },
  get results() {
    return app.results;
  },
  get runCount() {
    return app.runCount;
  },
  get errors() {
    return app.errors;
  },
  get warnings() {
    return app.warnings;
  },
  get lastTimings() {
    return app.lastTimings;
  },
  get longTasks() {
    return longTasks;
  },
  get texts() {
    return app.texts;
  },
  saveText: (kind) => saveText(editor.getInput(), kind, runner),
};

openFirstInput();

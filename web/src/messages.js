// The error list and the warnings panel: what is wrong with the input or the run, each entry
// linking to the field it names.

/**
 * Field errors of the engine's input errors, in the form the editor shows under a field (the
 * editor puts "Input error N:" before the text).
 * @param {{path: string, number: number, code: string, text: string}[]} inputErrors
 * @returns {{path: string, text: string, number: number, code: string, source: string}[]}
 */
export function engineFieldErrors(inputErrors) {
  return inputErrors.map((error) => ({
    path: error.path ?? '',
    text: messageText(error.text),
    number: error.number,
    code: error.code,
    source: 'engine',
  }));
}

/**
 * Field errors of the schema check (type, range, required), as the editor reports them.
 * @param {{path: string, text: string}[]} schemaErrors
 */
export function schemaFieldErrors(schemaErrors) {
  return schemaErrors.map((error) => ({ path: error.path, text: error.text, source: 'schema' }));
}

/**
 * The error entry of a run that stopped with a runtime error or another fatal stop.
 * @param {{outcome: string, error_number: number, error_code: string, error_text: string}} status
 */
export function runErrorEntry(status) {
  return {
    path: '',
    text: messageText(status.error_text) || 'the analysis stopped',
    number: status.error_number,
    code: status.error_code,
    source: 'engine',
    kind: status.outcome === 'runtime_error' ? 'runtime' : 'fatal',
  };
}

/**
 * The line that the error list shows for an error: its kind and number, then its message.
 * @param {{text: string, number?: number, code?: string, kind?: string}} error
 * @returns {string}
 */
export function errorLine(error) {
  const code = error.code ? ` (${error.code})` : '';
  if (error.kind === 'runtime') return `Runtime error ${error.number}${code}: ${error.text}`;
  if (error.kind === 'fatal') return `Error${code}: ${error.text}`;
  if (error.number) return `Input error ${error.number}: ${error.text}`;
  return error.text;
}

/**
 * The message of an engine error block on one line: the banner line ("**** ... ****") is left
 * out, since the list already names the error and its number, and column padding is collapsed.
 */
export function messageText(text) {
  return String(text ?? '')
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line && !/^\*{3,}.*\*{3,}$/.test(line))
    .join(' ')
    .replace(/\s{2,}/g, ' ');
}

/**
 * Shows the errors as a list; an entry with a path is a link that calls onSelect(path).
 * @param {HTMLElement} container
 * @param {{path: string, text: string}[]} errors
 * @param {(path: string) => void} onSelect
 */
export function renderErrorList(container, errors, onSelect) {
  container.replaceChildren();
  container.hidden = errors.length === 0;
  if (errors.length === 0) return;
  const heading = document.createElement('h2');
  heading.textContent = errors.length === 1 ? '1 error' : `${errors.length} errors`;
  const list = document.createElement('ul');
  for (const error of errors) list.append(entry(errorLine(error), error.path, onSelect));
  container.append(heading, list);
}

/**
 * Shows the warnings of a run; a warning with a known field links to it.
 * @param {HTMLElement} container
 * @param {{number: number, count: number, text: string, path?: string}[]} warnings
 * @param {(path: string) => void} onSelect
 */
export function renderWarnings(container, warnings, onSelect) {
  container.replaceChildren();
  container.hidden = warnings.length === 0;
  if (warnings.length === 0) return;
  const heading = document.createElement('h2');
  heading.textContent = warnings.length === 1 ? '1 warning' : `${warnings.length} warnings`;
  const list = document.createElement('ul');
  for (const warning of warnings) {
    const times = warning.count > 1 ? ` (${warning.count} times)` : '';
    const text = `Warning ${Math.abs(warning.number)}${times}: ${messageText(warning.text)}`;
    list.append(entry(text, warning.path ?? '', onSelect));
  }
  container.append(heading, list);
}

function entry(text, path, onSelect) {
  const item = document.createElement('li');
  if (!path) {
    item.textContent = text;
    return item;
  }
  const link = document.createElement('a');
  link.href = '#';
  link.dataset.linkPath = path; // not data-path: that names the fields themselves
  link.textContent = text;
  link.title = `Go to ${path}`;
  link.addEventListener('click', (event) => {
    event.preventDefault();
    onSelect(path);
  });
  item.append(link);
  return item;
}

// Errors drawn at their values: each error goes to the `.field-error` element of its path; an
// error whose value has no field of its own (a missing block, a whole table) gets an element
// with its path inside the nearest enclosing block that has one.
import { joinPath, parsePath } from './paths.js';

const slotSelector = (path) => `.field-error[data-path="${CSS.escape(path)}"]`;

/** The text shown for an error: engine errors carry their input error number. */
export function errorText(error) {
  if (error.number !== undefined && error.number !== null && error.number !== 0) {
    return `Input error ${error.number}: ${error.text}`;
  }
  return error.text;
}

// The element that receives the errors of `path`: its own slot, or a new one made beside the
// slot of the nearest enclosing path.
function slotFor(container, path) {
  const own = container.querySelector(slotSelector(path));
  if (own) return own;
  const tokens = parsePath(path);
  for (let n = tokens.length - 1; n >= 1; n -= 1) {
    const host = container.querySelector(slotSelector(joinPath(tokens.slice(0, n))));
    if (host) {
      const slot = document.createElement('div');
      slot.className = 'field-error added';
      slot.dataset.path = path;
      host.before(slot);
      return slot;
    }
  }
  const general = container.querySelector('.general-errors');
  const slot = document.createElement('div');
  slot.className = 'field-error added';
  slot.dataset.path = path;
  general.append(slot);
  return slot;
}

/**
 * Clears the errors shown in `container` and draws `errors` at their fields.
 * @param {HTMLElement} container
 * @param {{path: string, text: string, number?: number}[]} errors
 * @returns {Set<string>} the paths that got an error
 */
export function drawErrors(container, errors) {
  for (const added of container.querySelectorAll('.field-error.added')) added.remove();
  for (const slot of container.querySelectorAll('.field-error')) {
    slot.textContent = '';
    slot.classList.remove('shown');
  }
  for (const invalid of container.querySelectorAll('.value[aria-invalid]')) {
    invalid.removeAttribute('aria-invalid');
  }
  const paths = new Set();
  for (const error of errors) {
    if (!error.path) continue; // no value to name: the app's error list shows it
    const slot = slotFor(container, error.path);
    const own = slot.classList.contains('added') ? `${error.path}: ` : '';
    const line = `${own}${errorText(error)}`;
    slot.textContent = slot.textContent ? `${slot.textContent}\n${line}` : line;
    slot.classList.add('shown');
    const control = container.querySelector(`.value[data-path="${CSS.escape(error.path)}"]`);
    if (control) control.setAttribute('aria-invalid', 'true');
    paths.add(error.path);
  }
  return paths;
}

// The controls of single values: numbers as text fields (what the user typed is kept as typed),
// names as selectors, switches as check boxes. Every control carries the path of its value.
import { unitLabel } from './schema.js';
import { typeOf } from './model.js';

const NUMBER_TEXT = /^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$/;

/**
 * The value of the text of a number field: a number when the text reads as one (an exponent
 * with D as in the input data file is accepted), undefined for an empty field (key absent), and
 * the text itself otherwise, so that the schema reports "expected a number" at the field.
 * @param {string} text
 * @returns {number|string|undefined}
 */
export function numberFromText(text) {
  const trimmed = text.trim();
  if (trimmed === '') return undefined;
  if (!NUMBER_TEXT.test(trimmed)) return text;
  return Number(trimmed.replace(/[dD]/, 'e'));
}

/** The text a number field shows for a stored value. */
export function textOfValue(value) {
  if (value === undefined || value === null) return '';
  return String(value);
}

// Options of a name selector: the names of the schema, and a stored value outside them (a
// head condition given by its integer code) so that it is shown as it is.
function selectOptions(node, value) {
  const names = node.enum || node['x-names'] || [];
  const labels = node['x-labels'] || {};
  const options = names.map((name) => ({
    value: JSON.stringify(name),
    label: labels[name] ?? String(name),
  }));
  if (value !== undefined && !names.includes(value)) {
    options.push({ value: JSON.stringify(value), label: `code ${value}` });
  }
  return options;
}

/**
 * A control for one value.
 * @param {object} node schema of the value
 * @param {*} value stored value
 * @param {string} path
 * @param {{commit(path: string, value: *, structural: boolean): void, deciding: Set<string>}} ctx
 * @param {string} key the value's key (decides whether a change reshapes the object)
 * @returns {HTMLElement}
 */
export function valueControl(node, value, path, ctx, key) {
  const type = typeOf(node);
  let control;
  if (node.enum || (node['x-names'] && type === 'string')) {
    control = document.createElement('select');
    for (const option of selectOptions(node, value)) {
      const element = document.createElement('option');
      element.value = option.value;
      element.textContent = option.label;
      control.append(element);
    }
    control.value = JSON.stringify(value);
    if (value === undefined) control.selectedIndex = -1;
    control.addEventListener('change', () => ctx.commit(path, JSON.parse(control.value), true));
  } else if (type === 'boolean') {
    control = document.createElement('input');
    control.type = 'checkbox';
    control.checked = value === true;
    control.addEventListener('change', () => ctx.commit(path, control.checked, true));
  } else if (type === 'number' || type === 'integer') {
    control = document.createElement('input');
    control.type = 'text';
    control.inputMode = 'decimal';
    control.autocomplete = 'off';
    control.spellcheck = false;
    control.value = textOfValue(value);
    control.addEventListener('input', () => ctx.commit(path, numberFromText(control.value), false));
    if (ctx.deciding.has(key)) {
      control.addEventListener('change', () =>
        ctx.commit(path, numberFromText(control.value), true),
      );
    }
  } else {
    control = document.createElement('input');
    control.type = 'text';
    control.value = value ?? '';
    control.addEventListener('input', () => ctx.commit(path, control.value, false));
  }
  control.dataset.path = path;
  control.classList.add('value');
  const tip = [node.title, node.description].filter(Boolean).join(': ');
  if (tip) control.title = tip;
  return control;
}

/** The element that shows the error of a value, right under its control. */
export function errorSlot(path) {
  const slot = document.createElement('div');
  slot.className = 'field-error';
  slot.dataset.path = path;
  return slot;
}

/** The unit label of a number schema in the unit system, as an element (empty for none). */
export function unitElement(node, units) {
  const span = document.createElement('span');
  span.className = 'unit';
  const label = node['x-unit'] ? unitLabel(node['x-unit'], units) : '';
  span.textContent = label === '-' ? '' : label;
  return span;
}

/**
 * One labelled field: label, control, unit and error slot.
 * @returns {HTMLElement}
 */
export function labelledField(node, value, path, ctx, key) {
  const field = document.createElement('div');
  field.className = 'field';
  const label = document.createElement('label');
  const control = valueControl(node, value, path, ctx, key);
  const id = `f-${ctx.idPrefix}-${path.replace(/[^\w]/g, '_')}`;
  control.id = id;
  label.htmlFor = id;
  label.textContent = node.title || key;
  if (node.description) label.title = node.description;
  const line = document.createElement('div');
  line.className = 'field-line';
  line.append(control);
  if (typeOf(node) !== 'boolean') line.append(unitElement(node, ctx.units));
  field.append(label, line, errorSlot(path));
  if (typeOf(node) === 'boolean') field.classList.add('field-check');
  return field;
}

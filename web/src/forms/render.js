// Builds the form of an object from its schema: single values as labelled fields, sub-objects
// (concrete, rebar, strands, analysis blocks) as groups, arrays of simple rows as tables, arrays
// of large objects (sections, soil layers, LRFD groups) as a list of cards.
import { applies, defaultFor, typeOf } from './model.js';
import { errorSlot, labelledField, numberFromText, textOfValue } from './fields.js';
import { createTable, ROW_KEYS_HELP } from './table.js';
import { childPath } from './paths.js';
import { unitLabel } from './schema.js';

const isScalar = (node) => !['object', 'array'].includes(typeOf(node));

/** How a schema node is shown: "scalar", "group", "table", "cards", "fixed-list" or "lines". */
export function kindOf(node) {
  const type = typeOf(node);
  if (type === 'object') return 'group';
  if (type !== 'array') return 'scalar';
  const items = node.items;
  if (typeOf(items) === 'object') {
    return Object.values(items.properties).every(isScalar) ? 'table' : 'cards';
  }
  if (typeOf(items) === 'string') return 'lines';
  return node.minItems !== undefined && node.minItems === node.maxItems ? 'fixed-list' : 'table';
}

function heading(text, level = 'h3') {
  const h = document.createElement(level);
  h.textContent = text;
  return h;
}

// Fixed number of title lines: one text field each.
function textLines(node, value, path, ctx) {
  const block = document.createElement('div');
  block.className = 'lines-block';
  block.append(heading(node.title));
  const lines = Array.isArray(value) ? value : [];
  for (let i = 0; i < (node.maxItems ?? lines.length + 1); i += 1) {
    const input = document.createElement('input');
    input.type = 'text';
    input.className = 'value title-line';
    input.dataset.path = childPath(path, i);
    input.value = lines[i] ?? '';
    input.maxLength = node.items.maxLength ?? 256;
    input.addEventListener('input', () => ctx.commit(input.dataset.path, input.value, false));
    block.append(input, errorSlot(input.dataset.path));
  }
  block.append(errorSlot(path));
  return block;
}

// A fixed-length list of numbers (the 13 load factors), one labelled field per entry.
function fixedList(node, value, path, ctx) {
  const block = document.createElement('div');
  block.className = 'fixed-list';
  block.append(heading(node.title, 'h4'));
  const grid = document.createElement('div');
  grid.className = 'fixed-grid';
  const names = node['x-names'] || [];
  const list = Array.isArray(value) ? value : [];
  for (let i = 0; i < node.maxItems; i += 1) {
    const itemPath = childPath(path, i);
    const cell = document.createElement('label');
    cell.className = 'fixed-cell';
    const caption = document.createElement('span');
    caption.textContent = names[i] ?? String(i + 1);
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.className = 'value';
    input.dataset.path = itemPath;
    input.value = textOfValue(list[i]);
    input.addEventListener('input', () =>
      ctx.commit(itemPath, numberFromText(input.value) ?? null, false),
    );
    cell.append(caption, input, errorSlot(itemPath));
    grid.append(cell);
  }
  block.append(grid, errorSlot(path));
  return block;
}

/** The caption of a card: its number, its type or name and where it lies. */
export function cardTitle(node, item, index, units) {
  const parts = [`${node.title || 'Entry'} ${index + 1}`];
  if (item?.type) {
    const label = node.properties.type?.['x-labels']?.[item.type];
    parts.push(label ?? String(item.type).replace(/_/g, ' '));
  }
  if (item?.name) parts.push(item.name);
  if (item?.load_type !== undefined) {
    const name = node.properties.load_type['x-names']?.[item.load_type - 1];
    parts.push(name ?? `type ${item.load_type}`);
  }
  const length = node.properties.length ? unitLabel('pile-length', units) : '';
  if (typeof item?.length === 'number') parts.push(`${item.length} ${length}`);
  if (typeof item?.top === 'number' && typeof item?.bottom === 'number') {
    parts.push(`${item.top} – ${item.bottom} ${unitLabel('pile-length', units)}`);
  }
  return parts.join(' · ');
}

function cardButton(text, title, action) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.title = title;
  button.addEventListener('click', (event) => {
    event.preventDefault();
    event.stopPropagation();
    action();
  });
  return button;
}

// A new card: the schema's default; a soil layer starts where the layer above it ends.
function newCard(node, list, ancestors, root) {
  const item = defaultFor(node.items, ancestors, root);
  const last = list[list.length - 1];
  if ('top' in item && typeof last?.bottom === 'number') {
    item.top = last.bottom;
    item.bottom = last.bottom;
  }
  return item;
}

function card(node, list, i, path, ctx, ancestors) {
  const itemPath = childPath(path, i);
  const details = document.createElement('details');
  details.className = 'card';
  details.dataset.path = itemPath;
  details.open = ctx.cardOpen.get(itemPath) ?? list.length <= 3;
  details.addEventListener('toggle', () => ctx.cardOpen.set(itemPath, details.open));
  const summary = document.createElement('summary');
  const title = document.createElement('span');
  title.className = 'card-title';
  title.textContent = cardTitle(node.items, list[i], i, ctx.units);
  const tools = document.createElement('span');
  tools.className = 'card-tools';
  const move = (j) => () =>
    ctx.arrayOp(
      path,
      (l) => {
        if (j >= 0 && j < l.length) [l[i], l[j]] = [l[j], l[i]];
      },
      childPath(path, j),
    );
  tools.append(
    cardButton('↑', 'Move up (Alt+Up)', move(i - 1)),
    cardButton('↓', 'Move down (Alt+Down)', move(i + 1)),
    cardButton('×', 'Remove (Ctrl+Delete)', () => ctx.arrayOp(path, (l) => l.splice(i, 1), null)),
  );
  summary.append(title, tools);
  const body = document.createElement('div');
  body.className = 'card-body';
  body.append(renderObject(node.items, list[i], itemPath, ctx, ancestors), errorSlot(itemPath));
  details.append(summary, body);
  const keys = ROW_KEYS_HELP.split(' · ').slice(0, 3).join(' · ');
  summary.title = `With the caption focused: ${keys}`;
  // Only on the caption: a slip of the keys inside a field must not remove a whole section.
  summary.addEventListener('keydown', (event) => {
    const j = event.key === 'ArrowUp' ? i - 1 : i + 1;
    let next = null; // the card whose caption keeps the focus
    if (event.ctrlKey && event.key === 'Enter') {
      ctx.arrayOp(path, (l) => l.splice(i + 1, 0, structuredClone(l[i])), null);
      next = i + 1;
    } else if (event.ctrlKey && event.key === 'Delete') {
      ctx.arrayOp(path, (l) => l.splice(i, 1), null);
      next = Math.max(0, i - 1);
    } else if (event.altKey && (event.key === 'ArrowUp' || event.key === 'ArrowDown')) {
      ctx.arrayOp(
        path,
        (l) => {
          if (j >= 0 && j < l.length) [l[i], l[j]] = [l[j], l[i]];
        },
        null,
      );
      next = Math.min(Math.max(j, 0), list.length - 1);
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    const selector = `.card[data-path="${CSS.escape(childPath(path, next))}"] > summary`;
    document.querySelector(selector)?.focus();
  });
  return details;
}

function cards(node, value, path, ctx, ancestors) {
  const block = document.createElement('div');
  block.className = 'cards-block';
  block.dataset.block = path;
  block.append(heading(node.title));
  const list = Array.isArray(value) ? value : [];
  list.forEach((_, i) => block.append(card(node, list, i, path, ctx, ancestors)));
  const add = document.createElement('button');
  add.type = 'button';
  add.className = 'row-add';
  add.textContent = `+ Add ${(node.items.title || 'entry').toLowerCase()}`;
  add.disabled = list.length >= (node.maxItems ?? Infinity);
  add.addEventListener('click', () => {
    ctx.cardOpen.set(childPath(path, list.length), true);
    const added = childPath(path, list.length);
    ctx.arrayOp(path, (l) => l.push(newCard(node, l, ancestors, ctx.root)), added);
  });
  block.append(add, errorSlot(path));
  return block;
}

// A block switched off by its option: say which option, with a button that switches it on.
function switchedOff(node, path, ctx) {
  const note = document.createElement('div');
  note.className = 'switched-off';
  note.dataset.block = path;
  const option = node['x-option'];
  const text = document.createElement('span');
  text.textContent = `${node.title}: off (options.${option}). `;
  const on = document.createElement('button');
  on.type = 'button';
  on.textContent = 'Switch on';
  on.addEventListener('click', () => ctx.commit(`options.${option}`, true, true, path));
  note.append(text, on, errorSlot(path));
  return note;
}

/**
 * The form of one property of an object.
 * @returns {HTMLElement}
 */
export function renderProperty(prop, value, path, key, ctx, ancestors) {
  switch (kindOf(prop)) {
    case 'scalar':
      return labelledField(prop, value, path, ctx, key);
    case 'group': {
      const group = document.createElement('fieldset');
      group.className = 'group';
      group.dataset.block = path;
      const legend = document.createElement('legend');
      legend.textContent = prop.title || key;
      group.append(legend, renderObject(prop, value, path, ctx, ancestors), errorSlot(path));
      return group;
    }
    case 'table': {
      const block = document.createElement('div');
      block.className = 'array-block';
      block.append(
        heading(prop.title || key, 'h4'),
        createTable(prop, value, path, ctx, ancestors),
      );
      return block;
    }
    case 'cards':
      return cards(prop, value, path, ctx, ancestors);
    case 'fixed-list':
      return fixedList(prop, value, path, ctx);
    default:
      return textLines(prop, value, path, ctx);
  }
}

/**
 * The form of an object: its properties that apply, in the schema's order.
 * @param {object} node schema of the object
 * @param {object|undefined} obj its value (undefined: an absent optional object, shown empty)
 * @param {string} path
 * @param {object} ctx the editor's context
 * @param {object[]} ancestors enclosing objects, root first
 * @param {(key: string, prop: object) => boolean} [only] which properties to show
 * @returns {HTMLElement}
 */
export function renderObject(node, obj, path, ctx, ancestors, only = () => true) {
  const box = document.createElement('div');
  box.className = 'object';
  const holder = obj ?? {};
  const inner = [...ancestors, holder];
  let fields = null; // consecutive single values share one grid
  for (const [key, prop] of Object.entries(node.properties || {})) {
    if (!only(key, prop) || prop['x-pane'] === 'hidden') continue;
    const keyPath = childPath(path, key);
    if (!applies(prop, holder, ancestors, ctx.root, node)) {
      if (prop['x-option'] && path === '') box.append(switchedOff(prop, keyPath, ctx));
      continue;
    }
    const element = renderProperty(prop, holder[key], keyPath, key, ctx, inner);
    if (kindOf(prop) === 'scalar') {
      // Values at the top and bottom of a layer or an elastic section go side by side.
      const paired = /_(top|bottom)$/.test(key);
      if (!fields || fields.classList.contains('pairs') !== paired) {
        fields = document.createElement('div');
        fields.className = paired ? 'fields pairs' : 'fields';
        box.append(fields);
      }
      fields.append(element);
    } else {
      fields = null;
      box.append(element);
    }
  }
  return box;
}

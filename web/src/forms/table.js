// Editable tables for arrays of points and rows (load cases, curve points, bars, tip shear, soil
// movements, p-y multipliers, depth lists): one row per entry, rows added, removed and moved
// from the keyboard, and a block of cells pasted from a spreadsheet.
import { applies, defaultFor, typeOf } from './model.js';
import { errorSlot, numberFromText, unitElement, valueControl } from './fields.js';
import { childPath } from './paths.js';

export const ROW_KEYS_HELP =
  'Ctrl+Enter: add a row below · Ctrl+Delete: remove the row · ' +
  'Alt+Up / Alt+Down: move the row · Up / Down: previous / next row · ' +
  'paste cells from a spreadsheet (tab- or comma-separated)';

// The columns of a table: the keys of its rows (or one column for a list of numbers).
function columnsOf(node) {
  if (typeOf(node.items) !== 'object') return [{ key: null, node: node.items }];
  return Object.entries(node.items.properties).map(([key, prop]) => ({ key, node: prop }));
}

function cellApplies(column, row, ctx, ancestors, itemNode) {
  if (column.key === null) return true;
  return applies(column.node, row, ancestors, ctx.root, itemNode);
}

/** A new row: a copy of the row it follows, or the schema's default for an empty table. */
export function newRow(node, rows, after, ancestors, root) {
  if (after >= 0 && after < rows.length) return structuredClone(rows[after]);
  return defaultFor(node.items, ancestors, root);
}

/**
 * Splits pasted text into rows of cells: a line with a tab is tab-separated, else comma-separated.
 * @param {string} text
 * @returns {string[][]}
 */
export function parseGrid(text) {
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  while (lines.length && lines[lines.length - 1].trim() === '') lines.pop();
  return lines.map((line) => line.split(line.includes('\t') ? '\t' : ',').map((c) => c.trim()));
}

function cellValue(column, text) {
  const type = typeOf(column.node);
  if (type === 'number' || type === 'integer') return numberFromText(text);
  if (type === 'boolean') return /^(true|yes|1)$/i.test(text);
  return text;
}

/**
 * Writes a pasted block into the rows from (row, col) on, adding rows as needed.
 * @returns {number} the number of rows written
 */
export function pasteIntoRows(node, rows, grid, row, col, ancestors, root) {
  const columns = columnsOf(node);
  const room = node.maxItems ?? Infinity;
  let written = 0;
  for (let k = 0; k < grid.length; k += 1) {
    const r = row + k;
    if (r >= room) break;
    while (rows.length <= r) rows.push(newRow(node, rows, rows.length - 1, ancestors, root));
    grid[k].forEach((text, j) => {
      const column = columns[col + j];
      if (!column) return;
      if (column.key === null) rows[r] = cellValue(column, text);
      else if (applies(column.node, rows[r], ancestors, root, node.items)) {
        const value = cellValue(column, text);
        if (value === undefined) delete rows[r][column.key];
        else rows[r][column.key] = value;
      }
    });
    written += 1;
  }
  return written;
}

function headerRow(columns, visible, ctx) {
  const tr = document.createElement('tr');
  const number = document.createElement('th');
  number.textContent = '#';
  tr.append(number);
  for (const column of columns.filter((_, i) => visible[i])) {
    const th = document.createElement('th');
    th.textContent = column.node.title || column.key || '';
    const unit = unitElement(column.node, ctx.units);
    if (unit.textContent) th.append(document.createElement('br'), unit);
    tr.append(th);
  }
  tr.append(document.createElement('th'));
  return tr;
}

function bodyRow(node, rows, i, columns, visible, path, ctx, ancestors) {
  const tr = document.createElement('tr');
  tr.dataset.row = String(i);
  const number = document.createElement('td');
  number.className = 'row-number';
  number.textContent = String(i + 1);
  tr.append(number);
  const row = rows[i];
  const rowPath = childPath(path, i);
  columns.forEach((column, c) => {
    if (!visible[c]) return;
    const td = document.createElement('td');
    td.dataset.col = String(c);
    if (cellApplies(column, row, ctx, ancestors, node.items)) {
      const cellPath = column.key === null ? rowPath : childPath(rowPath, column.key);
      const value = column.key === null ? row : row?.[column.key];
      td.append(valueControl(column.node, value, cellPath, ctx, column.key), errorSlot(cellPath));
    } else {
      td.className = 'not-used';
    }
    tr.append(td);
  });
  const tools = document.createElement('td');
  const remove = document.createElement('button');
  remove.type = 'button';
  remove.className = 'row-remove';
  remove.textContent = '×';
  remove.title = 'Remove this row (Ctrl+Delete)';
  remove.addEventListener('click', () => ctx.arrayOp(path, (list) => list.splice(i, 1), null));
  tools.append(remove, errorSlot(rowPath));
  tr.append(tools);
  return tr;
}

// Keyboard commands of a table; the focus follows the row.
function onKey(event, node, path, columns, ctx, ancestors) {
  const cell = event.target.closest('td[data-col]');
  const tr = event.target.closest('tr[data-row]');
  if (!cell || !tr) return;
  const i = Number(tr.dataset.row);
  const col = Number(cell.dataset.col);
  const pathOfCell = (r) => {
    const rowPath = childPath(path, r);
    return columns[col].key === null ? rowPath : childPath(rowPath, columns[col].key);
  };
  const root = ctx.root;
  let handled = true;
  if (event.ctrlKey && event.key === 'Enter') {
    ctx.arrayOp(
      path,
      (list) => {
        if (list.length < (node.maxItems ?? Infinity)) {
          list.splice(i + 1, 0, newRow(node, list, i, ancestors, root));
        }
      },
      pathOfCell(i + 1),
    );
  } else if (event.ctrlKey && event.key === 'Delete') {
    ctx.arrayOp(path, (list) => list.splice(i, 1), pathOfCell(Math.max(0, i - 1)));
  } else if (event.altKey && (event.key === 'ArrowUp' || event.key === 'ArrowDown')) {
    const j = event.key === 'ArrowUp' ? i - 1 : i + 1;
    ctx.arrayOp(
      path,
      (list) => {
        if (j < 0 || j >= list.length) return;
        [list[i], list[j]] = [list[j], list[i]];
      },
      pathOfCell(j),
    );
  } else if (
    !event.altKey &&
    !event.ctrlKey &&
    event.target.tagName === 'INPUT' &&
    (event.key === 'ArrowUp' || event.key === 'ArrowDown')
  ) {
    const next = tr.parentElement.querySelector(
      `tr[data-row="${event.key === 'ArrowUp' ? i - 1 : i + 1}"] td[data-col="${col}"] .value`,
    );
    if (next) next.focus();
  } else {
    handled = false;
  }
  if (handled) {
    event.preventDefault();
    event.stopPropagation();
  }
}

function onPaste(event, node, path, ctx, ancestors) {
  const cell = event.target.closest('td[data-col]');
  const tr = event.target.closest('tr[data-row]');
  const text = event.clipboardData?.getData('text/plain') ?? '';
  if (!cell || !tr || !/[\t\n,]/.test(text.trim())) return; // one value: the field takes it
  event.preventDefault();
  const grid = parseGrid(text);
  const row = Number(tr.dataset.row);
  ctx.arrayOp(
    path,
    (list) => pasteIntoRows(node, list, grid, row, Number(cell.dataset.col), ancestors, ctx.root),
    null,
  );
}

/**
 * An editable table for an array of rows or numbers.
 * @param {object} node schema of the array
 * @param {Array|undefined} rows its value
 * @param {string} path
 * @param {object} ctx the editor's context (commit, arrayOp, units, root, deciding)
 * @param {object[]} ancestors enclosing objects, root first
 * @returns {HTMLElement}
 */
export function createTable(node, rows, path, ctx, ancestors) {
  const list = Array.isArray(rows) ? rows : [];
  const columns = columnsOf(node);
  const sample = list.length ? list : [defaultFor(node.items, ancestors, ctx.root)];
  const visible = columns.map((column) =>
    sample.some((row) => cellApplies(column, row, ctx, ancestors, node.items)),
  );
  const wrap = document.createElement('div');
  wrap.className = 'table-block';
  wrap.dataset.block = path;
  const table = document.createElement('table');
  table.className = 'grid';
  table.title = ROW_KEYS_HELP;
  const head = document.createElement('thead');
  head.append(headerRow(columns, visible, ctx));
  const body = document.createElement('tbody');
  list.forEach((_, i) => {
    body.append(bodyRow(node, list, i, columns, visible, path, ctx, ancestors));
  });
  table.append(head, body);
  table.addEventListener('keydown', (e) => onKey(e, node, path, columns, ctx, ancestors));
  table.addEventListener('paste', (e) => onPaste(e, node, path, ctx, ancestors));
  const add = document.createElement('button');
  add.type = 'button';
  add.className = 'row-add';
  add.textContent = '+ Add row';
  add.title = ROW_KEYS_HELP;
  add.disabled = list.length >= (node.maxItems ?? Infinity);
  const firstCell = (r) => {
    const rowPath = childPath(path, r);
    const first = columns.findIndex((c, k) => visible[k]);
    return columns[first]?.key ? childPath(rowPath, columns[first].key) : rowPath;
  };
  add.addEventListener('click', () =>
    ctx.arrayOp(
      path,
      (l) => l.push(newRow(node, l, l.length - 1, ancestors, ctx.root)),
      firstCell(list.length),
    ),
  );
  wrap.append(table, add, errorSlot(path));
  return wrap;
}

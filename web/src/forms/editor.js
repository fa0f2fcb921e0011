// The input editor: a vertical list of panes, each a form generated from the schema of the input
// form. It holds the input object, reports every committed edit, checks the input against the
// schema at once and draws schema and engine errors at their fields.
import './forms.css';
import { validateInput } from './schema.js';
import { decidingKeys, defaultFor, nodeAt, normalize, typeOf } from './model.js';
import { childPath, getAt, objectsAlong, parsePath } from './paths.js';
import { cardTitle, renderObject } from './render.js';
import { drawErrors } from './errors.js';

let editorCount = 0;

// Writes `value` at the path, creating the objects and rows on the way with their defaults
// (typing a batter angle into an input without the block creates the block).
function setAt(root, schema, tokens, value) {
  let holder = root;
  for (let i = 0; i < tokens.length - 1; i += 1) {
    const token = tokens[i];
    const nextNode = nodeAt(schema, tokens.slice(0, i + 1));
    if (Array.isArray(holder)) fillRows(holder, token, nodeAt(schema, tokens.slice(0, i)), root);
    if (holder[token] === undefined || holder[token] === null) {
      const along = objectsAlong(root, tokens.slice(0, i + 1));
      if (nextNode) holder[token] = defaultFor(nextNode, along, root);
      else holder[token] = typeof tokens[i + 1] === 'number' ? [] : {};
    }
    holder = holder[token];
  }
  const last = tokens[tokens.length - 1];
  if (Array.isArray(holder)) {
    fillRows(holder, last, nodeAt(schema, tokens.slice(0, -1)), root);
    holder[last] = value === undefined ? null : value;
  } else if (value === undefined) {
    delete holder[last];
  } else {
    holder[last] = value;
  }
}

// Grows an array to hold index `index` (a title line below the last one given).
function fillRows(list, index, arrayNode, root) {
  while (list.length < index) {
    list.push(arrayNode?.items ? defaultFor(arrayNode.items, [], root) : null);
  }
}

function paneOf(schema, path) {
  const key = parsePath(path)[0];
  return schema.properties[key]?.['x-pane'];
}

/**
 * Creates the input editor in `container`.
 * @param {HTMLElement} container
 * @param {object} schema the JSON Schema of the input form (with x-panes, x-pane hints)
 * @param {{onChange?: Function, onFocusPath?: Function}} hooks onChange(input, path) after every
 *   committed edit; onFocusPath(path) when a value's control gets the focus
 * @returns {object} the editor: setInput, getInput, setValue, validate, showErrors, focusPath
 */
export function createEditor(container, schema, hooks = {}) {
  const onChange = hooks.onChange || (() => {});
  const onFocusPath = hooks.onFocusPath || (() => {});
  const panes = schema['x-panes'];
  const deciding = decidingKeys(schema);
  let input = defaultFor(schema, [], {});
  let shownErrors = [];
  let currentPane = panes[0].id;
  editorCount += 1;

  container.classList.add('kavro-editor');
  container.replaceChildren();
  const nav = document.createElement('nav');
  nav.className = 'pane-list';
  const content = document.createElement('div');
  content.className = 'pane-content';
  const general = document.createElement('div');
  general.className = 'general-errors';
  container.append(nav, content);
  const paneElements = new Map();
  const navButtons = new Map();
  for (const pane of panes) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = pane.title;
    button.dataset.pane = pane.id;
    button.addEventListener('click', () => showPane(pane.id));
    nav.append(button);
    navButtons.set(pane.id, button);
    const section = document.createElement('section');
    section.className = 'pane';
    section.dataset.pane = pane.id;
    content.append(section);
    paneElements.set(pane.id, section);
  }
  content.prepend(general);

  const ctx = {
    root: input,
    units: 'USCS',
    deciding,
    idPrefix: String(editorCount),
    cardOpen: new Map(),
    commit,
    arrayOp,
  };

  function showPane(id) {
    currentPane = id;
    for (const [paneId, element] of paneElements) element.hidden = paneId !== id;
    for (const [paneId, button] of navButtons) {
      button.classList.toggle('current', paneId === id);
      button.setAttribute('aria-current', paneId === id ? 'page' : 'false');
    }
  }

  function render() {
    const focused = document.activeElement?.dataset?.path;
    const scroll = content.scrollTop;
    ctx.root = input;
    ctx.units = input.options?.units || 'USCS';
    for (const pane of panes) {
      const element = paneElements.get(pane.id);
      const title = document.createElement('h2');
      title.textContent = pane.title;
      const note = document.createElement('p');
      note.className = 'pane-note';
      note.textContent = pane.note ?? '';
      element.replaceChildren(
        title,
        note,
        renderObject(schema, input, '', ctx, [], (key, prop) => prop['x-pane'] === pane.id),
      );
    }
    showPane(currentPane);
    drawAll();
    content.scrollTop = scroll;
    if (focused) focusControl(focused, false);
  }

  function drawAll() {
    const paths = drawErrors(container, shownErrors);
    const panesWithErrors = new Set([...paths].map((p) => paneOf(schema, p)));
    for (const [paneId, button] of navButtons) {
      button.classList.toggle('has-errors', panesWithErrors.has(paneId));
    }
  }

  // Errors after an edit: the schema's, with the engine's kept except at the edited value.
  function refreshErrors(editedPath) {
    const engine = shownErrors.filter((e) => e.source === 'engine' && e.path !== editedPath);
    const schemaErrors = validateInput(input).map((e) => ({ ...e, source: 'schema' }));
    shownErrors = [...schemaErrors, ...engine];
    drawAll();
  }

  // Reshapes the object that holds a deciding value (or, for an option, the whole input).
  function reshape(tokens) {
    const holderTokens = tokens.slice(0, -1);
    const holder = getAt(input, holderTokens);
    if (holderTokens.length === 1 && holderTokens[0] === 'options') {
      normalize(input, schema, [], input, false);
      normalize(holder, schema.properties.options, [input], input, true);
      return;
    }
    const node = nodeAt(schema, holderTokens);
    if (typeOf(node) === 'object') {
      normalize(holder, node, objectsAlong(input, tokens).slice(0, -1), input, true);
    }
  }

  function updateCardTitle(tokens) {
    if (typeof tokens[1] !== 'number') return;
    const cardPath = childPath(tokens[0], tokens[1]);
    const title = container.querySelector(`.card[data-path="${CSS.escape(cardPath)}"] .card-title`);
    const node = nodeAt(schema, [tokens[0], 0]);
    if (!title || !node) return;
    title.textContent = cardTitle(node, getAt(input, cardPath), tokens[1], ctx.units);
  }

  // One committed edit from a field of the form.
  function commit(path, value, structural, focusAfter) {
    const tokens = parsePath(path);
    setAt(input, schema, tokens, value);
    if (structural) {
      reshape(tokens);
      shownErrors = shownErrors.filter((e) => e.path !== path);
      render();
      refreshErrors(path);
      if (focusAfter) focusControl(focusAfter, false);
    } else {
      refreshErrors(path);
      updateCardTitle(tokens);
    }
    onChange(structuredClone(input), path);
  }

  // Adds, removes or moves rows or cards of the array at `path`, then focuses `focusAfter`.
  function arrayOp(path, operation, focusAfter) {
    const tokens = parsePath(path);
    let list = getAt(input, tokens);
    const wasAbsent = !Array.isArray(list);
    if (wasAbsent) {
      setAt(input, schema, tokens, []);
      list = getAt(input, tokens);
    }
    operation(list);
    // An optional list that was absent stays absent when nothing was added to it.
    if (wasAbsent && list.length === 0) setAt(input, schema, tokens, undefined);
    render();
    refreshErrors(path);
    if (focusAfter) focusControl(focusAfter, false);
    onChange(structuredClone(input), path);
  }

  function focusControl(path, scroll) {
    const escaped = CSS.escape(path);
    let target = content.querySelector(`.value[data-path="${escaped}"]`);
    if (!target) {
      target = [...content.querySelectorAll('.value[data-path]')].find(
        (e) => e.dataset.path.startsWith(`${path}.`) || e.dataset.path.startsWith(`${path}[`),
      );
    }
    if (!target) {
      target = content.querySelector(`[data-path="${escaped}"], [data-block="${escaped}"]`);
    }
    if (!target) return false;
    for (let d = target.closest('details'); d; d = d.parentElement?.closest('details')) {
      d.open = true;
      ctx.cardOpen.set(d.dataset.path, true);
    }
    if (scroll) target.scrollIntoView({ block: 'center' });
    if (typeof target.focus === 'function') target.focus({ preventScroll: true });
    return true;
  }

  container.addEventListener('focusin', (event) => {
    const path = event.target?.dataset?.path;
    if (path) onFocusPath(path);
  });

  render();

  return {
    /** Renders the whole form from a JSON input object (a copy is kept). */
    setInput(newInput) {
      input = structuredClone(newInput);
      shownErrors = validateInput(input).map((e) => ({ ...e, source: 'schema' }));
      ctx.cardOpen.clear();
      render();
    },
    /** The current JSON input object (a fresh copy). */
    getInput() {
      return structuredClone(input);
    },
    /** Sets one value from outside the form (the sketch); redraws what depends on it. */
    setValue(path, value) {
      const tokens = parsePath(path);
      setAt(input, schema, tokens, value);
      const key = tokens[tokens.length - 1];
      const control = content.querySelector(`.value[data-path="${CSS.escape(path)}"]`);
      if (typeof key === 'string' && deciding.has(key)) {
        reshape(tokens);
        render();
      } else if (control && control.tagName === 'SELECT') {
        control.value = JSON.stringify(value);
      } else if (control && control.type === 'checkbox') {
        control.checked = value === true;
      } else if (control) {
        control.value = value === undefined || value === null ? '' : String(value);
      } else {
        render();
      }
      refreshErrors(path);
      updateCardTitle(tokens);
      onChange(structuredClone(input), path);
    },
    /** Schema errors of the current input: [{path, text, keyword}]. */
    validate() {
      return validateInput(input);
    },
    /** Draws errors at their fields: [{path, text, number?, code?, source}]. */
    showErrors(errors) {
      shownErrors = errors.map((e) => ({ ...e }));
      drawAll();
    },
    /** Opens the pane and card of a value, scrolls to it and focuses it. */
    focusPath(path) {
      const pane = paneOf(schema, path);
      if (pane && paneElements.has(pane)) showPane(pane);
      return focusControl(path, true);
    },
  };
}

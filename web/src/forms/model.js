// What the form holds for a given input: which keys apply to an object (its section or soil type,
// its head condition, the options that switch blocks on), the default value of a new key, and
// the reshaping of an object when one of the values its keys depend on changes.

/** The schema of the value at `tokens` below `node`; undefined when the schema has none. */
export function nodeAt(node, tokens) {
  let current = node;
  for (const token of tokens) {
    if (!current) return undefined;
    current = typeof token === 'number' ? current.items : current.properties?.[token];
  }
  return current;
}

/** The first JSON type of a schema node ("number", "object", ...). */
export function typeOf(node) {
  if (!node) return undefined;
  if (node.type) return [].concat(node.type)[0];
  if ('const' in node) return typeof node.const;
  return undefined;
}

// The value of `key` in `obj` or, failing that, in the nearest enclosing object that has it: the
// points of a user EI curve depend on the section's ei_curve_input, two levels up.
function lookup(key, obj, ancestors) {
  if (obj && key in obj) return obj[key];
  for (let i = ancestors.length - 1; i >= 0; i -= 1) {
    if (ancestors[i] && key in ancestors[i]) return ancestors[i][key];
  }
  return undefined;
}

/**
 * Whether a property of an object applies to it, from the hints of the property's schema.
 * @param {object} prop schema of the property
 * @param {object} obj the object holding (or about to hold) the property
 * @param {object[]} ancestors the enclosing objects, root first
 * @param {object} root the whole input
 * @param {object} objNode schema of `obj`
 * @returns {boolean}
 */
export function applies(prop, obj, ancestors, root, objNode) {
  const option = prop['x-option'];
  if (option && root?.options?.[option] !== true) return false;
  if (prop['x-types'] && !prop['x-types'].includes(obj?.type)) return false;
  const shapes = prop['x-shapes'];
  const shapeTypes = objNode?.properties?.shape?.['x-types'];
  if (shapes && shapeTypes?.includes(obj?.type) && !shapes.includes(obj?.shape)) return false;
  for (const [key, values] of Object.entries(prop['x-when'] || {})) {
    const value = lookup(key, obj, ancestors);
    if (value !== undefined && !values.includes(value)) return false;
  }
  for (const [key, values] of Object.entries(prop['x-when-not'] || {})) {
    const value = lookup(key, obj, ancestors);
    if (value !== undefined && values.includes(value)) return false;
  }
  return true;
}

const CONDITION_HINTS = ['x-types', 'x-shapes', 'x-when', 'x-when-not', 'x-option'];

/**
 * Whether the form fills in a key that applies but is absent: the required keys, and the keys
 * that are required exactly where they apply (type-dependent keys, option blocks).
 */
export function fillsIn(objNode, key) {
  const prop = objNode.properties[key];
  if (objNode.required?.includes(key)) return true;
  return CONDITION_HINTS.some((hint) => hint in prop) && !('default' in prop);
}

/**
 * The value the form gives a new key or a new row.
 * @param {object} node schema of the value
 * @param {object[]} ancestors enclosing objects, root first
 * @param {object} root the whole input
 */
export function defaultFor(node, ancestors = [], root = {}) {
  if ('default' in node) return structuredClone(node.default);
  if ('const' in node) return node.const;
  if (node.enum) return node.enum[0];
  if (node['x-names'] && typeOf(node) === 'string') return node['x-names'][0];
  switch (typeOf(node)) {
    case 'object': {
      const obj = {};
      for (const [key, prop] of Object.entries(node.properties || {})) {
        if (fillsIn(node, key) && applies(prop, obj, ancestors, root, node)) {
          obj[key] = defaultFor(prop, [...ancestors, obj], root);
        }
      }
      return obj;
    }
    case 'array': {
      const count = node.minItems || 0;
      return Array.from({ length: count }, () => defaultFor(node.items, ancestors, root));
    }
    case 'number':
    case 'integer':
      return node.minimum ?? 0;
    case 'boolean':
      return false;
    default:
      return '';
  }
}

// Values of keys an object no longer uses, kept so that switching back restores them.
const stashes = new WeakMap();

/**
 * Reshapes an object in place after a value its keys depend on changed: keys that no longer
 * apply are put aside, keys that now apply come back from what was put aside or get their
 * default. With `deep`, the objects inside are reshaped too.
 * @param {object} obj
 * @param {object} node schema of obj
 * @param {object[]} ancestors enclosing objects, root first
 * @param {object} root the whole input
 * @param {boolean} deep
 */
export function normalize(obj, node, ancestors, root, deep) {
  if (!obj || typeof obj !== 'object' || !node?.properties) return;
  // A key that comes back (an elastic shape) can bring back the keys that depend on it.
  for (let pass = 0; pass < 4 && reshapeOnce(obj, node, ancestors, root); pass += 1);
  if (!deep) return;
  for (const [key, value] of Object.entries(obj)) {
    const prop = node.properties[key];
    if (!prop || value === null || typeof value !== 'object') continue;
    const inner = [...ancestors, obj];
    if (Array.isArray(value)) {
      if (typeOf(prop.items) === 'object') {
        for (const item of value) normalize(item, prop.items, inner, root, true);
      }
    } else {
      normalize(value, prop, inner, root, true);
    }
  }
}

// One pass of normalize over the object's own keys; true when it changed the object.
function reshapeOnce(obj, node, ancestors, root) {
  if (!stashes.has(obj)) stashes.set(obj, {});
  const stash = stashes.get(obj);
  const result = {};
  let changed = false;
  for (const [key, prop] of Object.entries(node.properties)) {
    const fits = applies(prop, obj, ancestors, root, node);
    if (key in obj) {
      if (fits) result[key] = obj[key];
      else {
        stash[key] = obj[key];
        changed = true;
      }
    } else if (fits && fillsIn(node, key)) {
      result[key] = key in stash ? stash[key] : defaultFor(prop, [...ancestors, result], root);
      changed = true;
    }
  }
  for (const key of Object.keys(obj)) {
    if (!(key in node.properties)) result[key] = obj[key]; // an unknown key stays to be reported
  }
  if (changed) {
    for (const key of Object.keys(obj)) delete obj[key];
    Object.assign(obj, result);
  }
  return changed;
}

/**
 * Keys whose value decides which other keys apply: a change of one of them reshapes its object.
 * @param {object} schema
 * @returns {Set<string>}
 */
export function decidingKeys(schema) {
  const keys = new Set(['type', 'shape', 'units']);
  const visit = (node) => {
    if (!node || typeof node !== 'object') return;
    for (const hint of ['x-when', 'x-when-not']) {
      for (const key of Object.keys(node[hint] || {})) keys.add(key);
    }
    if (node['x-option']) keys.add(node['x-option']);
    for (const child of Object.values(node)) visit(child);
  };
  visit(schema.properties);
  return keys;
}

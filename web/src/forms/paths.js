// Paths of input values in the app's notation (`soil_layers[2].cohesion_top`): parsing, building
// and reading or writing the value a path names.

/**
 * Splits a path into its keys and indexes.
 * @param {string} path e.g. "sections[0].rebar.bars[3].x"
 * @returns {(string|number)[]} e.g. ["sections", 0, "rebar", "bars", 3, "x"]
 */
export function parsePath(path) {
  const tokens = [];
  const pattern = /([^.[\]]+)|\[(\d+)\]/g;
  let match;
  while ((match = pattern.exec(path)) !== null) {
    tokens.push(match[2] !== undefined ? Number(match[2]) : match[1]);
  }
  return tokens;
}

/**
 * Joins keys and indexes into a path.
 * @param {(string|number)[]} tokens
 * @returns {string}
 */
export function joinPath(tokens) {
  let path = '';
  for (const token of tokens) {
    if (typeof token === 'number') path += `[${token}]`;
    else path += path ? `.${token}` : token;
  }
  return path;
}

/** The path of `key` (a property name or an array index) below `path`. */
export function childPath(path, key) {
  if (typeof key === 'number') return `${path}[${key}]`;
  return path ? `${path}.${key}` : key;
}

/**
 * The value a path names, or undefined when any part of the way is missing.
 * @param {object} root
 * @param {string|(string|number)[]} path
 */
export function getAt(root, path) {
  const tokens = typeof path === 'string' ? parsePath(path) : path;
  let value = root;
  for (const token of tokens) {
    if (value === null || typeof value !== 'object') return undefined;
    value = value[token];
  }
  return value;
}

/**
 * The objects from `root` down to the parent of the value the path names (root first).
 * @param {object} root
 * @param {(string|number)[]} tokens
 * @returns {object[]}
 */
export function objectsAlong(root, tokens) {
  const chain = [];
  let value = root;
  for (const token of tokens.slice(0, -1)) {
    if (value === null || typeof value !== 'object') break;
    if (!Array.isArray(value)) chain.push(value);
    value = value[token];
  }
  if (value && typeof value === 'object' && !Array.isArray(value)) chain.push(value);
  return chain;
}

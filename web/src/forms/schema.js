// The JSON Schema of the input form, its unit labels and its validation (the schema compiled
// ahead of time by ajv, see make-validator.mjs). Errors come back with the path notation used
// everywhere in the app: `soil_layers[2].cohesion_top`.
import inputSchema from '../../../docs/input-schema.json';
import validate from './input-validator.generated.js';

/** The JSON Schema (draft 2020-12) of the JSON input form, with the editor's x-* hints. */
export const schema = inputSchema;

/** The unit systems of options.units, in the column order of x-unit-labels. */
export const UNIT_SYSTEMS = ['USCS', 'SI', 'GENERAL'];

/**
 * Label of a unit class in a unit system, as the unit tables of the input documents give it.
 * @param {string} unitClass x-unit of a value, e.g. "pile-length"
 * @param {string} unitsName "USCS", "SI" or "GENERAL" (anything else reads as USCS)
 * @returns {string} e.g. "ft"; "" for a class the schema does not know
 */
export function unitLabel(unitClass, unitsName) {
  const labels = schema['x-unit-labels'][unitClass];
  if (!labels) return '';
  const column = Math.max(0, UNIT_SYSTEMS.indexOf(unitsName));
  return labels[column];
}

/**
 * Converts a JSON Pointer of ajv ("/soil_layers/2/cohesion_top") into the app's path notation.
 * @param {string} pointer
 * @returns {string} e.g. "soil_layers[2].cohesion_top"; "" for the document itself
 */
export function pointerToPath(pointer) {
  let path = '';
  for (const raw of pointer.split('/').slice(1)) {
    const token = raw.replace(/~1/g, '/').replace(/~0/g, '~');
    if (/^\d+$/.test(token)) path += `[${token}]`;
    else path += path ? `.${token}` : token;
  }
  return path;
}

function childPath(path, key) {
  return path ? `${path}.${key}` : key;
}

const TYPE_WORDS = {
  number: 'a number',
  integer: 'an integer',
  string: 'a text',
  boolean: 'true or false',
  array: 'an array',
  object: 'an object',
};

// Why a key is refused where the schema gives it the schema `false`.
function notAllowedText(path) {
  const option = schema.properties[path]?.['x-option'];
  if (option) return `given while options.${option} is false`;
  if (path === 'loads' || path === 'distributed_load') {
    return 'given together with axial_thrust_loads';
  }
  if (path === 'options.interaction_code') return 'given while compute_interaction is false';
  return 'not used with the chosen type or options';
}

// Path and text of one ajv error; null for errors that only say a sub-schema failed (if, anyOf),
// whose cause is reported by its own error.
function describe(error) {
  if (error.propertyName !== undefined) return null; // the name's own check: see propertyNames
  const path = pointerToPath(error.instancePath);
  const p = error.params;
  switch (error.keyword) {
    case 'required':
      return { path: childPath(path, p.missingProperty), text: 'missing required value' };
    case 'additionalProperties':
      return { path: childPath(path, p.additionalProperty), text: 'unknown key' };
    case 'propertyNames': {
      const keyPath = childPath(path, p.propertyName);
      return { path: keyPath, text: notAllowedText(keyPath) };
    }
    case 'false schema':
      return { path, text: notAllowedText(path) };
    case 'type': {
      const types = [].concat(p.type).map((t) => TYPE_WORDS[t] || t);
      return { path, text: `expected ${types.join(' or ')}` };
    }
    case 'minimum':
      return { path, text: `must be at least ${p.limit}` };
    case 'maximum':
      return { path, text: `must be at most ${p.limit}` };
    case 'enum':
      return { path, text: `must be one of: ${p.allowedValues.join(', ')}` };
    case 'const':
      return { path, text: `must be ${JSON.stringify(p.allowedValue)}` };
    case 'maxItems':
      return { path, text: `more than the ${p.limit} entries the input holds` };
    case 'minItems':
      return { path, text: `needs at least ${p.limit} entries` };
    case 'maxLength':
      return { path, text: `longer than ${p.limit} characters` };
    case 'pattern':
      return { path, text: 'holds no line break' };
    case 'not':
      return { path, text: 'needs no entry or at least 2 entries' };
    case 'if':
    case 'anyOf':
    case 'oneOf':
    case 'allOf':
      return null;
    default:
      return { path, text: `fails the check "${error.keyword}"` };
  }
}

/**
 * Checks a JSON input object against the schema.
 * @param {object} input the JSON input form
 * @returns {{path: string, text: string, keyword: string}[]} one entry per fault, [] when valid
 */
export function validateInput(input) {
  if (validate(input)) return [];
  const seen = new Set();
  const errors = [];
  for (const error of validate.errors) {
    const found = describe(error);
    if (!found) continue;
    const key = `${found.path}\n${found.text}`;
    if (seen.has(key)) continue;
    seen.add(key);
    errors.push({ ...found, keyword: error.keyword });
  }
  // A key that is unknown everywhere is reported as such, not also as a key of another type.
  const unknown = new Set(
    errors.filter((e) => e.keyword === 'additionalProperties').map((e) => e.path),
  );
  return errors.filter((e) => e.keyword !== 'propertyNames' || !unknown.has(e.path));
}

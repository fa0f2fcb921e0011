// The building blocks of the input form's schema: value schemas with the editor's hints (title,
// unit class), point tables, and the rule that an object holds only the keys of its type.

export const num = (title, unit, extra = {}) => ({
  type: 'number',
  title,
  'x-unit': unit,
  ...extra,
});
export const int = (title, extra = {}) => ({ type: 'integer', title, 'x-unit': 'none', ...extra });
export const bool = (title, extra = {}) => ({ type: 'boolean', title, default: false, ...extra });
export const name = (title, names, extra = {}) => ({
  type: 'string',
  title,
  enum: names,
  ...extra,
});
export const points = (title, itemProps, max, extra = {}) => ({
  type: 'array',
  title,
  maxItems: max,
  items: {
    type: 'object',
    properties: itemProps,
    required: Object.keys(itemProps),
    additionalProperties: false,
  },
  ...extra,
});

// Only these keys: a key of another type (or head condition, or arrangement) is refused.
export const onlyKeys = (keys) => ({ propertyNames: { enum: keys } });

// Labels of coded names: the name in words, or the special label given.
const words = (n) => n.replace(/_/g, ' ').replace(/^./, (c) => c.toUpperCase());
export const labelsOf = (names, special = {}) =>
  Object.fromEntries(names.map((n) => [n, special[n] ?? words(n)]));

// The condition "`key` is given and equals `value`" of an if/then rule.
export const ifConst = (key, value) => ({
  properties: { [key]: { const: value } },
  required: [key],
});

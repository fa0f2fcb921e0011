// Which input value a warning of the run is about. The warning summary does not say which layer
// raised a warning, so a soil warning links to the first layer of its criterion whose value at
// the top or bottom lies beyond the range the warning checks; when no layer's value does, the
// warning keeps no link rather than a wrong one.

const outside = (low, high) => (value) => value < low || value > high;
const below = (limit) => (value) => value < limit;
const above = (limit) => (value) => value > limit;

const FRICTION = { types: ['sand', 'api_sand', 'cemented_silt'], key: 'friction_angle' };
const SOFT_CLAY = { types: ['soft_clay', 'soft_clay_j'], key: 'cohesion' };
const WEAK_ROCK_STRENGTH = { types: ['weak_rock'], key: 'compressive_strength' };

/**
 * Warning number -> the layer types it concerns, the value (without _top/_bottom) and the test
 * of a value that raises it, in the units of the input (cohesion psf or kPa, rock strength psi
 * or kPa).
 */
const LAYER_WARNINGS = new Map([
  [-302, { ...FRICTION, raises: outside(20, 48) }],
  [-303, { ...FRICTION, raises: outside(20, 48) }],
  [-3041, { ...SOFT_CLAY, raises: above(1250) }],
  [-3042, { ...SOFT_CLAY, raises: above(59.85) }],
  [-3071, { ...WEAK_ROCK_STRENGTH, raises: below(100) }],
  [-3072, { ...WEAK_ROCK_STRENGTH, raises: above(1000) }],
  [-3073, { ...WEAK_ROCK_STRENGTH, raises: below(689.5) }],
  [-3074, { ...WEAK_ROCK_STRENGTH, raises: above(6895) }],
  [-316, { types: ['weak_rock'], key: 'krm', raises: below(0.00005) }],
  [-317, { types: ['weak_rock'], key: 'krm', raises: above(0.0005) }],
]);

/** Vuggy limestone strength beyond its range: psi in USCS, kPa in SI. */
const VUGGY_RANGE = { USCS: outside(500, 2500), SI: outside(3447.38, 17236.89) };

/** Warnings of the moment-curvature stage: they name a section only when there is one. */
const SECTION_WARNINGS = new Set([-305, -306, -355]);

/**
 * Adds to each warning of a run the path of the input value it concerns, or '' when none is
 * known.
 * @param {{number: number, count: number, text: string}[]} warnings
 * @param {object} input the JSON input of the run
 * @returns {{number: number, count: number, text: string, path: string}[]}
 */
export function warningsWithPaths(warnings, input) {
  return warnings.map((warning) => ({ ...warning, path: pathOf(warning.number, input) }));
}

function pathOf(number, input) {
  if (SECTION_WARNINGS.has(number)) return (input.sections ?? []).length === 1 ? 'sections[0]' : '';
  let check = LAYER_WARNINGS.get(number);
  if (number === -308) {
    const raises = VUGGY_RANGE[input.options?.units];
    check = raises && { types: ['vuggy_limestone'], key: 'compressive_strength', raises };
  }
  return check ? layerPath(input.soil_layers ?? [], check) : '';
}

function layerPath(layers, { types, key, raises }) {
  for (const [index, layer] of layers.entries()) {
    if (!types.includes(layer.type)) continue;
    for (const end of ['top', 'bottom']) {
      const value = layer[`${key}_${end}`];
      if (typeof value === 'number' && raises(value)) return `soil_layers[${index}].${key}_${end}`;
    }
  }
  return '';
}

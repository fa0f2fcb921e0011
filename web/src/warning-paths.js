// Which input value a warning of the run is about, where the warning names a quantity that only
// one kind of layer or section has: the link then goes to the first such layer or section. The
// run's warning summary does not say which layer triggered it, so warnings about quantities that
// several layers share keep no link rather than a wrong one.

const SAND = ['sand', 'api_sand'];
const SOFT_CLAY = ['soft_clay', 'soft_clay_j'];
const ROCK = ['weak_rock', 'vuggy_limestone'];

/** Warning number -> the layer types it concerns and the value to open. */
const LAYER_WARNINGS = new Map([
  [-302, { types: SAND, key: 'friction_angle_top' }],
  [-303, { types: SAND, key: 'friction_angle_top' }],
  [-3041, { types: SOFT_CLAY, key: 'cohesion_top' }],
  [-3042, { types: SOFT_CLAY, key: 'cohesion_top' }],
  [-3071, { types: ROCK, key: 'compressive_strength_top' }],
  [-3072, { types: ROCK, key: 'compressive_strength_top' }],
  [-3073, { types: ROCK, key: 'compressive_strength_top' }],
  [-3074, { types: ROCK, key: 'compressive_strength_top' }],
  [-308, { types: ['vuggy_limestone'], key: 'compressive_strength_top' }],
  [-316, { types: ['weak_rock'], key: 'krm_top' }],
  [-317, { types: ['weak_rock'], key: 'krm_top' }],
]);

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
  const layerWarning = LAYER_WARNINGS.get(number);
  if (layerWarning) {
    const index = (input.soil_layers ?? []).findIndex((layer) =>
      layerWarning.types.includes(layer.type),
    );
    return index < 0 ? '' : `soil_layers[${index}].${layerWarning.key}`;
  }
  if (SECTION_WARNINGS.has(number) && (input.sections ?? []).length === 1) return 'sections[0]';
  return '';
}

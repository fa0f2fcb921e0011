// Writes docs/input-schema.json, the JSON Schema of the JSON input form, from the tables below
// and in schema-section.mjs: the keys of every section type, elastic shape, soil type and head
// condition are listed once and turned into the per-type rules (required keys, no key of another
// type) and the editor's hints. After a change: node web/src/forms/make-schema.mjs && node
// web/src/forms/make-validator.mjs (the schema test checks that both outputs are current).
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { num, int, bool, name, points, onlyKeys, labelsOf, ifConst } from './schema-parts.mjs';
import { section } from './schema-section.mjs';
// ---------------------------------------------------------------- options
const options = {
  type: 'object',
  title: 'Options',
  properties: {
    units: name('Unit system', ['USCS', 'SI', 'GENERAL']),
    use_lrfd: bool('Use LRFD load combinations'),
    compute_stiffness_matrix: bool('Compute pile-head stiffness matrix'),
    use_soil_movement: bool('Soil movements load the pile'),
    compute_ei_only: bool('Compute bending stiffness of the sections only'),
    cyclic_loading: bool('Cyclic loading'),
    number_of_cycles: num('Number of cycles', 'none', { default: 0, minimum: 0, maximum: 5000 }),
    max_iterations: int('Iteration limit', { minimum: 30, maximum: 1000 }),
    max_deflection: num('Excessive pile-head deflection', 'displacement'),
    convergence_tolerance: num('Convergence tolerance', 'displacement'),
    pile_increments: int('Pile increments', { minimum: 40, maximum: 500 }),
    print_summary_only: bool('Print summary tables only'),
    print_increment: int('Print increment (nodes)'),
    print_py_curves: bool('Print p-y curves at given depths'),
    compute_interaction: bool('Section thrusts from the input values (interaction)'),
    interaction_code: name('Interaction design code', ['AASHTO', 'ACI318', 'Eurocode2'], {
      'x-when': { compute_interaction: [true] },
    }),
    compute_pushover: bool('Pushover analysis'),
    compute_buckling: bool('Buckling analysis'),
  },
  required: [
    'units',
    'max_iterations',
    'max_deflection',
    'convergence_tolerance',
    'pile_increments',
    'print_increment',
  ],
  additionalProperties: false,
  allOf: [
    {
      if: {
        properties: { compute_interaction: { const: true } },
        required: ['compute_interaction'],
      },
      then: { required: ['interaction_code'] },
      else: { properties: { interaction_code: false } },
    },
    {
      if: { properties: { cyclic_loading: { const: true } }, required: ['cyclic_loading'] },
      then: { properties: { number_of_cycles: { minimum: 2 } } },
    },
  ],
};

// ---------------------------------------------------------------- soil layers
const SOIL_TYPES = {
  soft_clay: ['unit_weight', 'cohesion', 'epsilon50'],
  stiff_clay_free_water: ['unit_weight', 'cohesion', 'epsilon50', 'subgrade_k'],
  stiff_clay_no_free_water: ['unit_weight', 'cohesion', 'epsilon50'],
  stiff_clay_no_free_water_k: ['unit_weight', 'cohesion', 'epsilon50', 'subgrade_k'],
  sand: ['unit_weight', 'friction_angle', 'subgrade_k'],
  api_sand: ['unit_weight', 'friction_angle', 'subgrade_k'],
  liquefied_sand: ['unit_weight'],
  weak_rock: ['unit_weight', 'compressive_strength', 'rock_modulus', 'rqd', 'krm'],
  vuggy_limestone: ['unit_weight', 'compressive_strength'],
  piedmont_residual: [
    'unit_weight',
    'field_test',
    'spt_n60',
    'cone_resistance',
    'dilatometer_modulus',
    'pressuremeter_modulus',
  ],
  cemented_silt: ['unit_weight', 'cohesion', 'friction_angle', 'epsilon50', 'subgrade_k'],
  loess: ['unit_weight', 'cone_resistance'],
  elastic_subgrade: ['unit_weight', 'subgrade_modulus'],
  user_py: ['unit_weight', 'py_curve'],
  soft_clay_j: ['unit_weight', 'cohesion', 'epsilon50', 'j_factor'],
  massive_rock: ['unit_weight', 'intact_strength', 'rock_type', 'gsi', 'unused_value'],
  frozen_soil: [],
};
const pyCurve = (where) =>
  points(
    `p-y curve, ${where}`,
    { y: num('y', 'displacement'), p: num('p', 'soil-resistance') },
    49,
    { minItems: 2 },
  );
// The top value of a layer governs: only it is held to the range of the choice.
const governing = (w, minimum, maximum) => (w === 'top' ? { minimum, maximum } : {});
const BOTH_ZERO = '0 at the top and the bottom: the default of the criterion';
const SOIL_PROPERTY = {
  unit_weight: (w) =>
    num(`Unit weight, ${w}`, 'unit-weight', { description: 'effective unit weight' }),
  cohesion: (w) => num(`Undrained cohesion, ${w}`, 'cohesion'),
  friction_angle: (w) => num(`Friction angle, ${w}`, 'angle'),
  epsilon50: (w) => num(`Epsilon-50, ${w}`, 'none', { description: BOTH_ZERO }),
  subgrade_k: (w) =>
    num(`Subgrade modulus k, ${w}`, 'subgrade-modulus', { description: BOTH_ZERO }),
  compressive_strength: (w) => num(`Uniaxial compressive strength, ${w}`, 'soil-stress'),
  rock_modulus: (w) => num(`Initial rock modulus, ${w}`, 'soil-stress'),
  rqd: (w) => num(`RQD, ${w}`, 'percent'),
  krm: (w) => num(`k rm, ${w}`, 'none'),
  field_test: (w) => int(`Field test (1 SPT, 2 CPT, 3 DMT, 4 PMT), ${w}`, governing(w, 1, 4)),
  spt_n60: (w) => num(`SPT N60, ${w}`, 'none'),
  cone_resistance: (w) => num(`Cone tip resistance, ${w}`, 'soil-stress'),
  dilatometer_modulus: (w) => num(`Dilatometer modulus, ${w}`, 'soil-stress'),
  pressuremeter_modulus: (w) => num(`Pressuremeter modulus, ${w}`, 'soil-stress'),
  subgrade_modulus: (w) => num(`Elastic subgrade modulus, ${w}`, 'subgrade-modulus'),
  py_curve: (w) => pyCurve(w),
  j_factor: (w) => num(`J factor, ${w}`, 'none'),
  intact_strength: (w) => num(`Intact rock strength, ${w}`, 'soil-stress'),
  rock_type: (w) => int(`Rock type index, ${w}`, governing(w, 1, 71)),
  gsi: (w) => num(`GSI, ${w}`, 'none'),
  unused_value: (w) => num(`Fifth value (kept, not used), ${w}`, 'none'),
};
const SOIL_PROPS = {
  type: name('Soil type (p-y criterion)', Object.keys(SOIL_TYPES), {
    default: 'soft_clay',
    'x-labels': labelsOf(Object.keys(SOIL_TYPES), {
      stiff_clay_free_water: 'Stiff clay with free water',
      stiff_clay_no_free_water: 'Stiff clay without free water',
      stiff_clay_no_free_water_k: 'Stiff clay without free water, with k',
      sand: 'Sand (Reese)',
      api_sand: 'API sand',
      user_py: 'User p-y curves',
      soft_clay_j: 'Soft clay with user J',
    }),
  }),
  top: num('Top depth', 'pile-length'),
  bottom: num('Bottom depth', 'pile-length'),
};
for (const [prop, make] of Object.entries(SOIL_PROPERTY)) {
  const types = Object.keys(SOIL_TYPES).filter((t) => SOIL_TYPES[t].includes(prop));
  for (const end of ['top', 'bottom']) {
    SOIL_PROPS[`${prop}_${end}`] = { ...make(end), 'x-types': types };
  }
}
const soilLayer = {
  type: 'object',
  title: 'Soil layer',
  properties: SOIL_PROPS,
  required: ['type', 'top', 'bottom'],
  additionalProperties: false,
  allOf: Object.entries(SOIL_TYPES).map(([t, props]) => {
    const keys = props.flatMap((p) => [`${p}_top`, `${p}_bottom`]);
    return {
      if: ifConst('type', t),
      then: { required: keys, ...onlyKeys(['type', 'top', 'bottom', ...keys]) },
    };
  }),
};

// ---------------------------------------------------------------- loads
const HEAD_CONDITIONS = [
  ['shear_and_moment', ['shear', 'moment']],
  ['shear_and_slope', ['shear', 'slope']],
  ['shear_and_rotational_stiffness', ['shear', 'rotational_stiffness']],
  ['deflection_and_moment', ['deflection', 'moment']],
  ['deflection_and_slope', ['deflection', 'slope']],
];
const conditionsUsing = (key) =>
  HEAD_CONDITIONS.flatMap(([n, keys], i) => (keys.includes(key) ? [n, i + 1] : []));
const CODES = HEAD_CONDITIONS.flatMap(([n], i) => [n, i + 1]);
const loadCase = {
  type: 'object',
  title: 'Load case',
  properties: {
    head_condition: {
      type: ['string', 'integer'],
      title: 'Pile-head condition',
      enum: undefined,
      'x-names': HEAD_CONDITIONS.map(([n]) => n),
      'x-labels': {
        shear_and_moment: 'Shear and moment',
        shear_and_slope: 'Shear and slope',
        shear_and_rotational_stiffness: 'Shear and rotational stiffness',
        deflection_and_moment: 'Deflection and moment',
        deflection_and_slope: 'Deflection and slope',
      },
      if: { type: 'string' },
      then: { enum: HEAD_CONDITIONS.map(([n]) => n) },
    },
    shear: num('Shear', 'force', { 'x-when': { head_condition: conditionsUsing('shear') } }),
    deflection: num('Deflection', 'displacement', {
      'x-when': { head_condition: conditionsUsing('deflection') },
    }),
    moment: num('Moment', 'moment', { 'x-when': { head_condition: conditionsUsing('moment') } }),
    slope: num('Slope', 'rotation', { 'x-when': { head_condition: conditionsUsing('slope') } }),
    rotational_stiffness: num('Rotational stiffness', 'rotational-stiffness', {
      'x-when': { head_condition: conditionsUsing('rotational_stiffness') },
    }),
    condition_1: num('Condition 1', 'none', { 'x-when-not': { head_condition: CODES } }),
    condition_2: num('Condition 2', 'none', { 'x-when-not': { head_condition: CODES } }),
    axial_thrust: num('Axial thrust', 'force'),
    length_study: bool('Length study'),
  },
  required: ['head_condition', 'axial_thrust'],
  additionalProperties: false,
  allOf: [
    ...HEAD_CONDITIONS.map(([n, keys], i) => ({
      if: { properties: { head_condition: { enum: [n, i + 1] } }, required: ['head_condition'] },
      then: {
        required: keys,
        ...onlyKeys(['head_condition', ...keys, 'axial_thrust', 'length_study']),
      },
    })),
    {
      if: {
        properties: { head_condition: { type: 'integer', not: { enum: [1, 2, 3, 4, 5] } } },
        required: ['head_condition'],
      },
      then: {
        required: ['condition_1', 'condition_2'],
        ...onlyKeys([
          'head_condition',
          'condition_1',
          'condition_2',
          'axial_thrust',
          'length_study',
        ]),
      },
    },
  ],
};
delete loadCase.properties.head_condition.enum;

const distributedPoints = (max, extra = {}) =>
  points(
    'Distributed load',
    { depth: num('Depth', 'displacement'), intensity: num('Intensity', 'distributed-load') },
    max,
    extra,
  );

const LOAD_TYPES = [
  'dead',
  'live',
  'earthquake',
  'impact',
  'wind',
  'water',
  'ice',
  'horizontal soil',
  'live roof',
  'rain',
  'snow',
  'temperature',
  'special',
];
const lrfdGroup = {
  type: 'object',
  title: 'LRFD load group',
  properties: {
    load_type: int('Load type (1-13)', { minimum: 1, maximum: 13, 'x-names': LOAD_TYPES }),
    horizontal_force: num('Horizontal force', 'force'),
    moment: num('Moment', 'moment'),
    axial_force: num('Axial force', 'force'),
    distributed_load: distributedPoints(100, { not: { minItems: 1, maxItems: 1 } }),
  },
  required: ['load_type', 'horizontal_force', 'moment', 'axial_force'],
  additionalProperties: false,
};
const lrfdCombination = {
  type: 'object',
  title: 'LRFD combination',
  properties: {
    name: { type: 'string', title: 'Name', default: '', maxLength: 256, pattern: '^[^\\r\\n]*$' },
    load_factors: {
      type: 'array',
      title: 'Load factors',
      minItems: 13,
      maxItems: 13,
      'x-names': LOAD_TYPES,
      items: num('Load factor', 'none'),
    },
    phi_flexure: num('Resistance factor, flexure', 'none'),
    phi_shear: num('Resistance factor, shear', 'none'),
  },
  required: ['load_factors', 'phi_flexure', 'phi_shear'],
  additionalProperties: false,
};

// ---------------------------------------------------------------- special analyses
const stiffness = {
  type: 'object',
  title: 'Pile-head stiffness matrix',
  properties: {
    method: int('Method (0 loads of case 1, 1 displacements of case 1, 2 maxima below)', {
      minimum: 0,
      maximum: 2,
    }),
    points: int('Number of points', { minimum: 0, maximum: 100 }),
    distribution: int('Distribution (0 logarithmic, 1 arithmetic)', { minimum: 0, maximum: 1 }),
    max_displacement: num('Maximum displacement', 'displacement', { 'x-when': { method: [2] } }),
    max_rotation: num('Maximum rotation', 'rotation', { 'x-when': { method: [2] } }),
  },
  required: ['method', 'points', 'distribution'],
  additionalProperties: false,
  if: ifConst('method', 2),
  then: { required: ['max_displacement', 'max_rotation'] },
  else: { properties: { max_displacement: false, max_rotation: false } },
};
const pushover = {
  type: 'object',
  title: 'Pushover',
  properties: {
    fixity: int('Head fixity (0 free, 1 fixed, 2 both)', { minimum: 0, maximum: 2 }),
    distribution: int('Distribution (0 logarithmic, 1 arithmetic, 2 user)', {
      minimum: 0,
      maximum: 2,
    }),
    points: int('Number of points', { 'x-when-not': { distribution: [2] } }),
    max_deflection: num('Maximum deflection', 'displacement', {
      'x-when': { distribution: [0, 1] },
    }),
    min_deflection: num('Minimum deflection', 'displacement', {
      'x-when': { distribution: [0, 1] },
    }),
    deflections: {
      type: 'array',
      title: 'Head deflections',
      maxItems: 100,
      items: num('Deflection', 'displacement'),
      'x-when': { distribution: [2] },
    },
    axial_thrust: num('Axial thrust', 'force'),
  },
  required: ['fixity', 'distribution', 'axial_thrust'],
  additionalProperties: false,
  allOf: [
    {
      if: ifConst('distribution', 2),
      then: {
        required: ['deflections'],
        properties: { points: false, max_deflection: false, min_deflection: false },
      },
      else: { required: ['points'], properties: { deflections: false } },
    },
    {
      if: { properties: { distribution: { enum: [0, 1] } }, required: ['distribution'] },
      then: { required: ['max_deflection', 'min_deflection'] },
      else: { properties: { max_deflection: false, min_deflection: false } },
    },
  ],
};
const buckling = {
  type: 'object',
  title: 'Buckling',
  properties: {
    fixity: int('Head condition with the shear (0 moment, 1 slope, 2 rotational stiffness)', {
      minimum: 0,
      maximum: 2,
    }),
    loads: int('Number of axial loads', { minimum: 0, maximum: 200 }),
    shear: num('Shear', 'force'),
    moment: num('Moment', 'moment'),
    slope: num('Slope', 'rotation'),
    rotational_stiffness: num('Rotational stiffness', 'rotational-stiffness'),
    max_load: num('Largest axial load', 'force'),
  },
  required: ['fixity', 'loads', 'shear', 'moment', 'slope', 'rotational_stiffness', 'max_load'],
  additionalProperties: false,
};

// ---------------------------------------------------------------- document
const PANES = [
  { id: 'general', title: 'Title and options' },
  { id: 'sections', title: 'Sections' },
  { id: 'soil', title: 'Soil layers' },
  { id: 'loading', title: 'Loading' },
  {
    id: 'analyses',
    title: 'Special analyses',
    note:
      'The pile-head deflection versus pile length study is chosen per load case: ' +
      'Loading, column Length study.',
  },
  { id: 'movements', title: 'Soil movements' },
  { id: 'multipliers', title: 'p-multipliers' },
  { id: 'tip', title: 'Tip shear' },
  { id: 'batter', title: 'Batter and slope' },
];
const ROOT_OPTION_BLOCKS = [
  ['soil_movements', 'use_soil_movement'],
  ['py_output_depths', 'print_py_curves'],
  ['stiffness_matrix', 'compute_stiffness_matrix'],
  ['pushover', 'compute_pushover'],
  ['buckling', 'compute_buckling'],
];
const optionOn = (option) => ({
  properties: { options: { properties: { [option]: { const: true } }, required: [option] } },
  required: ['options'],
});

const schema = {
  $schema: 'https://json-schema.org/draft/2020-12/schema',
  $id: 'https://kavro.invalid/input-schema.json',
  title: 'kavro input (JSON form)',
  description:
    'The JSON form of a kavro input (docs/input-json.md). x-* keywords are hints for the ' +
    'editor: x-unit the unit class (x-unit-labels), x-types the section or soil types a key ' +
    'belongs to, x-shapes the elastic shapes, x-labels the labels of names, x-when / x-when-not ' +
    'the values of a key of this or an enclosing object for which the key applies, x-option the ' +
    'option that switches a block on, x-pane the pane of the editor, x-names labels of coded ' +
    'values.',
  type: 'object',
  'x-panes': PANES,
  'x-unit-labels': {
    none: ['-', '-', '-'],
    percent: ['percent', 'percent', 'percent'],
    angle: ['degrees', 'degrees', 'degrees'],
    rotation: ['radians', 'radians', 'radians'],
    'pile-length': ['ft', 'm', 'L'],
    'section-dimension': ['in', 'mm', 'L'],
    displacement: ['in', 'm', 'L'],
    area: ['in²', 'mm²', 'L²'],
    inertia: ['in⁴', 'mm⁴', 'L⁴'],
    stress: ['psi', 'kPa', 'F/L²'],
    'soil-stress': ['psi', 'kPa', 'F/L2'],
    cohesion: ['psf', 'kPa', 'F/L2'],
    'unit-weight': ['pcf', 'kN/m3', 'F/L3'],
    'subgrade-modulus': ['pci', 'kN/m3', 'F/L3'],
    'soil-resistance': ['lb/in', 'kN/m', 'F/L'],
    'distributed-load': ['lbs/in', 'kN/m', 'F/L'],
    force: ['lbs', 'kN', 'F'],
    moment: ['in-lbs', 'kN-m', 'F-L'],
    'rotational-stiffness': ['in-lbs/radian', 'kN-m/radian', 'F-L/radian'],
    'bending-stiffness': ['lbs-in²', 'kN-m²', 'F-L²'],
    curvature: ['rad/in', 'rad/m', 'rad/L'],
  },
  properties: {
    format: { const: 'kavro-input', title: 'Format', 'x-pane': 'hidden' },
    schema_version: { const: 1, title: 'Version of the form', 'x-pane': 'hidden' },
    title: {
      type: 'array',
      title: 'Title lines',
      maxItems: 5,
      items: { type: 'string', maxLength: 256, pattern: '^[^\\r\\n]*$' },
      'x-pane': 'general',
    },
    options: { ...options, 'x-pane': 'general' },
    sections: {
      type: 'array',
      title: 'Sections (head down)',
      maxItems: 20,
      items: section,
      'x-pane': 'sections',
    },
    soil_layers: {
      type: 'array',
      title: 'Soil layers (top down)',
      maxItems: 40,
      items: soilLayer,
      'x-pane': 'soil',
    },
    loads: {
      type: 'array',
      title: 'Pile-head load cases',
      maxItems: 200,
      items: loadCase,
      'x-pane': 'loading',
    },
    distributed_load: { ...distributedPoints(52), 'x-pane': 'loading' },
    lrfd_loads: {
      type: 'array',
      title: 'LRFD load groups',
      maxItems: 100,
      items: lrfdGroup,
      'x-pane': 'loading',
    },
    lrfd_combinations: {
      type: 'array',
      title: 'LRFD combinations',
      maxItems: 100,
      items: lrfdCombination,
      'x-pane': 'loading',
    },
    axial_thrust_loads: {
      type: 'array',
      title: 'Axial thrusts (bending stiffness only)',
      maxItems: 200,
      items: num('Axial thrust', 'force'),
      'x-pane': 'loading',
    },
    stiffness_matrix: {
      ...stiffness,
      'x-pane': 'analyses',
      'x-option': 'compute_stiffness_matrix',
    },
    pushover: { ...pushover, 'x-pane': 'analyses', 'x-option': 'compute_pushover' },
    buckling: { ...buckling, 'x-pane': 'analyses', 'x-option': 'compute_buckling' },
    py_output_depths: {
      type: 'array',
      title: 'Depths of printed p-y curves',
      maxItems: 100,
      items: num('Depth', 'pile-length'),
      'x-pane': 'analyses',
      'x-option': 'print_py_curves',
    },
    soil_movements: {
      ...points(
        'Soil movements',
        { depth: num('Depth', 'pile-length'), movement: num('Movement', 'section-dimension') },
        100,
        { minItems: 2 },
      ),
      'x-pane': 'movements',
      'x-option': 'use_soil_movement',
    },
    py_modifiers: {
      ...points(
        'p-y modification factors',
        {
          depth: num('Depth', 'pile-length'),
          p_multiplier: num('p-multiplier', 'none'),
          y_multiplier: num('y-multiplier', 'none'),
        },
        80,
      ),
      'x-pane': 'multipliers',
    },
    tip_shear: {
      ...points(
        'Tip shear curve',
        { displacement: num('Displacement', 'displacement'), shear: num('Shear', 'force') },
        50,
      ),
      'x-pane': 'tip',
    },
    batter_and_slope: {
      type: 'object',
      title: 'Batter and slope',
      properties: {
        ground_slope_angle: num('Ground slope angle', 'angle'),
        pile_batter_angle: num('Pile batter angle', 'angle'),
      },
      required: ['ground_slope_angle', 'pile_batter_angle'],
      additionalProperties: false,
      'x-pane': 'batter',
    },
  },
  required: ['format', 'schema_version'],
  additionalProperties: false,
  allOf: [
    ...ROOT_OPTION_BLOCKS.map(([block, option]) => {
      const rule = { if: optionOn(option), else: { properties: { [block]: false } } };
      if (['stiffness_matrix', 'pushover', 'buckling'].includes(block))
        rule.then = { required: [block] };
      return rule;
    }),
    {
      if: { required: ['axial_thrust_loads'] },
      then: { properties: { loads: false, distributed_load: false } },
    },
  ],
};

/** The text of docs/input-schema.json. */
export const schemaText = `${JSON.stringify(schema, null, 2)}\n`;

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const out =
    process.argv[2] || fileURLToPath(new URL('../../../docs/input-schema.json', import.meta.url));
  writeFileSync(out, schemaText);
}

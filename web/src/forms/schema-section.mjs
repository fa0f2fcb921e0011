// The schema of a pile section: the keys of every section type and elastic shape, listed once,
// turned into per-type rules (required keys, no key of another type) and the editor's hints.
import { num, int, bool, name, points, onlyKeys, labelsOf, ifConst } from './schema-parts.mjs';
import { SECTION_TYPES, ELASTIC_SHAPES } from '../section-names.js';

const SHAPES = ELASTIC_SHAPES;
const H_SHAPES = ['strong_h_pile', 'weak_h_pile'];
const CASED = ['length', 'diameter', 'casing_thickness', 'casing_yield_stress', 'casing_modulus'];
const DIMENSIONS = {
  rectangular_concrete: ['length', 'depth', 'width'],
  drilled_shaft: ['length', 'diameter'],
  cased_shaft: CASED,
  cased_shaft_with_core: [
    ...CASED,
    'core_diameter',
    'core_thickness',
    'core_yield_stress',
    'core_modulus',
    'core_filled',
  ],
  steel_pipe: ['length', 'diameter', 'wall_thickness', 'yield_stress', 'elastic_modulus'],
  circular_prestressed: ['length', 'diameter'],
  circular_hollow_prestressed: ['length', 'diameter', 'void_diameter'],
  square_prestressed: ['length', 'width', 'corner_chamfer'],
  square_hollow_prestressed: ['length', 'width', 'void_diameter', 'corner_chamfer'],
  octagonal_prestressed: ['length', 'width'],
  octagonal_hollow_prestressed: ['length', 'width', 'void_diameter'],
  elastic: ['length', 'shape', 'elastic_modulus'],
  elastic_plastic: ['length', 'shape', 'elastic_modulus'],
  user_ei: ['length', 'diameter', 'ei_curve_input', 'ei_curves'],
  micropile: ['length'],
};
const TOP_BOTTOM = ['area_top', 'area_bottom', 'inertia_top', 'inertia_bottom'];
const SHAPE_KEYS = {
  rectangular: ['width_top', 'width_bottom', 'depth_top', 'depth_bottom', ...TOP_BOTTOM],
  circular: ['diameter_top', 'diameter_bottom', ...TOP_BOTTOM],
  circular_pipe: [
    'diameter_top',
    'diameter_bottom',
    'wall_thickness_top',
    'wall_thickness_bottom',
    ...TOP_BOTTOM,
  ],
  strong_h_pile: ['flange_width', 'depth', 'flange_thickness', 'web_thickness', 'area', 'inertia'],
  weak_h_pile: ['flange_width', 'depth', 'flange_thickness', 'web_thickness', 'area', 'inertia'],
  embedded_pole: ['pole_diameter_top', 'pole_diameter_bottom', ...TOP_BOTTOM, 'hole_diameter'],
};
const WITH_CONCRETE = SECTION_TYPES.slice(0, 11).filter((t) => t !== 'steel_pipe');
const WITH_REBAR = SECTION_TYPES.slice(0, 4);
const WITH_STRANDS = SECTION_TYPES.slice(5, 11);
const ELASTIC = ['elastic', 'elastic_plastic'];

function sectionKeys(type, shape) {
  const keys = [...DIMENSIONS[type]];
  if (WITH_CONCRETE.includes(type)) keys.push('concrete');
  if (WITH_REBAR.includes(type)) keys.push('rebar');
  if (WITH_STRANDS.includes(type)) keys.push('strands');
  if (ELASTIC.includes(type)) {
    if (type === 'elastic_plastic') {
      keys.push(
        ...(H_SHAPES.includes(shape)
          ? ['plastic_moment']
          : ['plastic_moment_top', 'plastic_moment_bottom']),
      );
    }
    keys.push(...SHAPE_KEYS[shape]);
  }
  return keys;
}

const dim = (t) => num(t, 'section-dimension');
const concrete = {
  type: 'object',
  title: 'Concrete',
  properties: {
    compressive_strength: num('Compressive strength', 'stress'),
    max_aggregate_size: dim('Maximum aggregate size'),
    tensile_strength: num('Tensile strength', 'stress', {
      description: 'empty: the default tensile strength',
    }),
    stress_strain_curve: points(
      'Stress-strain curve',
      { strain: num('Strain', 'none'), stress: num('Stress', 'stress') },
      99,
      { description: 'absent: the internal curve' },
    ),
  },
  required: ['compressive_strength', 'max_aggregate_size'],
  additionalProperties: false,
};

const REBAR_BY_ARRANGEMENT = {
  none: [],
  circle: [
    'yield_stress',
    'elastic_modulus',
    'bundles',
    'bars_per_bundle',
    'bar_diameter',
    'bar_area',
    'cover',
    'cage_offset',
  ],
  list: ['yield_stress', 'elastic_modulus', 'bars'],
};
const rebar = {
  type: 'object',
  title: 'Reinforcing bars',
  properties: {
    arrangement: name('Arrangement', ['none', 'circle', 'list']),
    same_as_section_above: bool('Same as section above'),
    yield_stress: num('Bar yield stress', 'stress', {
      'x-when': { arrangement: ['circle', 'list'] },
    }),
    elastic_modulus: num('Bar elastic modulus', 'stress', {
      'x-when': { arrangement: ['circle', 'list'] },
    }),
    bundles: int('Number of bundles', {
      minimum: 1,
      maximum: 300,
      'x-when': { arrangement: ['circle'] },
    }),
    bars_per_bundle: int('Bars per bundle', {
      minimum: 1,
      maximum: 3,
      'x-when': { arrangement: ['circle'] },
    }),
    bar_diameter: num('Bar diameter', 'section-dimension', {
      'x-when': { arrangement: ['circle'] },
    }),
    bar_area: num('Bar area', 'area', { 'x-when': { arrangement: ['circle'] } }),
    cover: num('Clear cover', 'section-dimension', { 'x-when': { arrangement: ['circle'] } }),
    cage_offset: num('Cage offset above centre', 'section-dimension', {
      'x-when': { arrangement: ['circle'] },
    }),
    bars: points(
      'Bars',
      {
        size: int('Size number'),
        diameter: dim('Diameter'),
        area: num('Area', 'area'),
        x: dim('x'),
        y: dim('y'),
      },
      300,
      { 'x-when': { arrangement: ['list'] } },
    ),
  },
  required: ['arrangement'],
  additionalProperties: false,
  allOf: Object.entries(REBAR_BY_ARRANGEMENT).map(([a, keys]) => ({
    if: { properties: { arrangement: { const: a } }, required: ['arrangement'] },
    then: { required: keys, ...onlyKeys(['arrangement', 'same_as_section_above', ...keys]) },
  })),
};

const STRAND_AUTO = ['size_code', 'count', 'cover', 'pattern'];
const strands = {
  type: 'object',
  title: 'Strands',
  properties: {
    placement: name('Placement', ['auto', 'manual']),
    strand_type: int('Strand type (0-5)', { minimum: 0, maximum: 5 }),
    prestress_force: num('Initial prestressing force', 'force'),
    prestress_loss: num('Fraction of prestress lost', 'none'),
    size_code: int('Strand size code', { 'x-when': { placement: ['auto'] } }),
    count: int('Number of strands', {
      minimum: 0,
      maximum: 150,
      'x-when': { placement: ['auto'] },
    }),
    cover: num('Cover over the strands', 'section-dimension', {
      'x-when': { placement: ['auto'] },
    }),
    pattern: int('Pattern (0 circle, 1 square, 2 square free corners)', {
      minimum: 0,
      maximum: 2,
      'x-when': { placement: ['auto'] },
    }),
    strands: points('Strands', { size_code: int('Size code'), x: dim('x'), y: dim('y') }, 150, {
      'x-when': { placement: ['manual'] },
    }),
  },
  required: ['placement', 'strand_type', 'prestress_force', 'prestress_loss'],
  additionalProperties: false,
  allOf: [
    {
      if: { properties: { placement: { const: 'auto' } }, required: ['placement'] },
      then: { required: STRAND_AUTO, properties: { strands: false } },
    },
    {
      if: { properties: { placement: { const: 'manual' } }, required: ['placement'] },
      then: {
        required: ['strands'],
        properties: Object.fromEntries(STRAND_AUTO.map((k) => [k, false])),
      },
    },
  ],
};

const eiPoint = {
  type: 'object',
  properties: {
    moment: num('Moment', 'moment'),
    bending_stiffness: num('Bending stiffness', 'bending-stiffness', {
      'x-when': { ei_curve_input: ['moment_ei'] },
    }),
    curvature: num('Curvature', 'curvature', {
      'x-when': { ei_curve_input: ['moment_curvature'] },
    }),
  },
  required: ['moment'],
  additionalProperties: false,
};
const eiCurves = {
  type: 'array',
  title: 'Curves (one per axial thrust)',
  maxItems: 100,
  items: {
    type: 'object',
    title: 'Curve',
    properties: {
      axial_thrust: num('Axial thrust', 'force'),
      points: { type: 'array', title: 'Points', maxItems: 150, items: eiPoint },
    },
    required: ['axial_thrust', 'points'],
    additionalProperties: false,
  },
};
const eiSecond = (key, other) => ({
  properties: {
    ei_curves: {
      items: {
        properties: { points: { items: { required: [key], properties: { [other]: false } } } },
      },
    },
  },
});

// Property definitions of the section object, in the order the form shows them.
const SECTION_PROPS = {
  type: name('Section type', SECTION_TYPES, {
    default: 'steel_pipe',
    'x-labels': labelsOf(SECTION_TYPES, {
      cased_shaft: 'Drilled shaft with casing',
      cased_shaft_with_core: 'Drilled shaft with casing and core',
      elastic_plastic: 'Elastic with moment capacity',
      user_ei: 'User-defined nonlinear EI',
    }),
  }),
  length: num('Length', 'pile-length'),
  diameter: dim('Diameter'),
  depth: dim('Depth'),
  width: dim('Width'),
  void_diameter: dim('Void diameter'),
  corner_chamfer: dim('Corner chamfer'),
  casing_thickness: dim('Casing wall thickness'),
  casing_yield_stress: num('Casing yield stress', 'stress'),
  casing_modulus: num('Casing elastic modulus', 'stress'),
  core_diameter: dim('Core outside diameter'),
  core_thickness: dim('Core wall thickness'),
  core_yield_stress: num('Core yield stress', 'stress'),
  core_modulus: num('Core elastic modulus', 'stress'),
  core_filled: { type: 'boolean', title: 'Core filled with concrete', default: true },
  wall_thickness: dim('Wall thickness'),
  yield_stress: num('Yield stress', 'stress'),
  shape: name('Elastic shape', SHAPES, {
    'x-labels': labelsOf(SHAPES, {
      strong_h_pile: 'H-pile, strong axis',
      weak_h_pile: 'H-pile, weak axis',
      embedded_pole: 'Pole embedded in a drilled hole',
    }),
  }),
  elastic_modulus: num('Elastic modulus', 'stress'),
  plastic_moment_top: num('Plastic moment, top', 'moment'),
  plastic_moment_bottom: num('Plastic moment, bottom', 'moment'),
  plastic_moment: num('Plastic moment', 'moment'),
  width_top: dim('Width, top'),
  width_bottom: dim('Width, bottom'),
  depth_top: dim('Depth, top'),
  depth_bottom: dim('Depth, bottom'),
  diameter_top: dim('Diameter, top'),
  diameter_bottom: dim('Diameter, bottom'),
  wall_thickness_top: dim('Wall thickness, top'),
  wall_thickness_bottom: dim('Wall thickness, bottom'),
  pole_diameter_top: dim('Pole diameter, top'),
  pole_diameter_bottom: dim('Pole diameter, bottom'),
  flange_width: dim('Flange width'),
  flange_thickness: dim('Flange thickness'),
  web_thickness: dim('Web thickness'),
  area_top: num('Area, top', 'area'),
  area_bottom: num('Area, bottom', 'area'),
  area: num('Area', 'area'),
  inertia_top: num('Moment of inertia, top', 'inertia'),
  inertia_bottom: num('Moment of inertia, bottom', 'inertia'),
  inertia: num('Moment of inertia', 'inertia'),
  hole_diameter: dim('Drilled hole diameter'),
  ei_curve_input: name('Curve points give', ['moment_ei', 'moment_curvature'], {
    'x-labels': {
      moment_ei: 'Moment and bending stiffness',
      moment_curvature: 'Moment and curvature',
    },
  }),
  ei_curves: eiCurves,
  concrete,
  rebar,
  strands,
};
// Hints: the types (and, for elastic sections, the shapes) each key belongs to.
for (const key of Object.keys(SECTION_PROPS)) {
  if (key === 'type') continue;
  const types = SECTION_TYPES.filter((t) =>
    (ELASTIC.includes(t) ? SHAPES : [undefined]).some((s) => sectionKeys(t, s).includes(key)),
  );
  SECTION_PROPS[key]['x-types'] = types;
  const shapes = SHAPES.filter((s) => ELASTIC.some((t) => sectionKeys(t, s).includes(key)));
  if (types.some((t) => ELASTIC.includes(t)) && shapes.length < SHAPES.length) {
    SECTION_PROPS[key]['x-shapes'] = shapes;
  }
}
SECTION_PROPS.plastic_moment['x-when'] = { shape: H_SHAPES };

// The keys of one type: required (core_filled has a default), and no key of another type.
function sectionRule(keys) {
  return { required: keys.filter((k) => k !== 'core_filled'), ...onlyKeys(['type', ...keys]) };
}
export const section = {
  type: 'object',
  title: 'Section',
  properties: SECTION_PROPS,
  required: ['type'],
  additionalProperties: false,
  allOf: SECTION_TYPES.map((t) => {
    if (!ELASTIC.includes(t)) {
      const then = sectionRule(sectionKeys(t));
      if (t === 'user_ei') {
        then.allOf = [
          {
            if: ifConst('ei_curve_input', 'moment_ei'),
            then: eiSecond('bending_stiffness', 'curvature'),
          },
          {
            if: ifConst('ei_curve_input', 'moment_curvature'),
            then: eiSecond('curvature', 'bending_stiffness'),
          },
        ];
      }
      return { if: ifConst('type', t), then };
    }
    return {
      if: ifConst('type', t),
      then: {
        required: ['length', 'shape', 'elastic_modulus'],
        allOf: SHAPES.map((s) => ({
          if: ifConst('shape', s),
          then: sectionRule(sectionKeys(t, s)),
        })),
      },
    };
  }),
};

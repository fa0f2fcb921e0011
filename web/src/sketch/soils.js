// Soil criteria as the sketch shows them: a fixed colour per criterion (clays brown to olive,
// sands yellow, rocks grey) and the strengths that characterise each criterion, read at the top
// and the bottom of the layer.

import { formatValue, unitLabel } from './units.js';

/** Criterion names in the order of their integer codes 1..17. */
const SOIL_TYPE_NAMES = [
  'soft_clay',
  'stiff_clay_free_water',
  'stiff_clay_no_free_water',
  'stiff_clay_no_free_water_k',
  'sand',
  'api_sand',
  'liquefied_sand',
  'weak_rock',
  'vuggy_limestone',
  'piedmont_residual',
  'cemented_silt',
  'loess',
  'elastic_subgrade',
  'user_py',
  'soft_clay_j',
  'massive_rock',
  'frozen_soil',
];

const c = { symbol: 'c', key: 'cohesion', unit: 'soilStress' };
const phi = { symbol: 'φ', key: 'friction_angle', unit: 'degrees' };
const qu = { symbol: 'qu', key: 'compressive_strength', unit: 'rockStress' };
const qc = { symbol: 'qc', key: 'cone_resistance', unit: 'rockStress' };

/** Colour, display name and key strengths of each criterion. */
const SOIL_TYPES = {
  soft_clay: { title: 'Soft clay', color: '#a07850', strengths: [c] },
  stiff_clay_free_water: { title: 'Stiff clay, free water', color: '#7f6a3c', strengths: [c] },
  stiff_clay_no_free_water: {
    title: 'Stiff clay, no free water',
    color: '#8a7d45',
    strengths: [c],
  },
  stiff_clay_no_free_water_k: {
    title: 'Stiff clay, no free water, k',
    color: '#7b7a48',
    strengths: [c],
  },
  sand: { title: 'Sand', color: '#e6cc72', strengths: [phi] },
  api_sand: { title: 'API sand', color: '#d9b94f', strengths: [phi] },
  liquefied_sand: {
    title: 'Liquefied sand',
    color: '#b8d0d8',
    strengths: [{ symbol: "γ'", key: 'unit_weight', unit: 'unitWeight' }],
  },
  weak_rock: { title: 'Weak rock', color: '#9a9a9a', strengths: [qu] },
  vuggy_limestone: { title: 'Vuggy limestone', color: '#bdb9a8', strengths: [qu] },
  piedmont_residual: { title: 'Piedmont residual', color: '#b97e57', strengths: [] },
  cemented_silt: { title: 'Cemented silt', color: '#c9ad7c', strengths: [c, phi] },
  loess: { title: 'Loess', color: '#d8c69c', strengths: [qc] },
  elastic_subgrade: {
    title: 'Elastic subgrade',
    color: '#a9b99d',
    strengths: [{ symbol: 'k', key: 'subgrade_modulus', unit: 'subgrade' }],
  },
  user_py: { title: 'User p-y curves', color: '#b3a6cb', strengths: [] },
  soft_clay_j: {
    title: 'Soft clay, user J',
    color: '#987552',
    strengths: [c, { symbol: 'J', key: 'j_factor', unit: null }],
  },
  massive_rock: {
    title: 'Massive rock',
    color: '#7c7e86',
    strengths: [
      { symbol: 'σci', key: 'intact_strength', unit: 'rockStress' },
      { symbol: 'GSI', key: 'gsi', unit: null },
    ],
  },
  frozen_soil: { title: 'Frozen soil', color: '#dcecf6', strengths: [] },
};

/** The value a Piedmont layer's field test (1 SPT .. 4 PMT) reads. */
const PIEDMONT_TESTS = {
  1: { symbol: 'N60', key: 'spt_n60', unit: null },
  2: qc,
  3: { symbol: 'ED', key: 'dilatometer_modulus', unit: 'rockStress' },
  4: { symbol: 'EPMT', key: 'pressuremeter_modulus', unit: 'rockStress' },
};

const UNKNOWN_TYPE = { title: 'Unknown soil type', color: '#dddddd', strengths: [] };

/**
 * The criterion name of a layer, whether its type is written as a name or as an integer code.
 * @param {string|number} type
 * @returns {string}
 */
export function soilTypeName(type) {
  if (typeof type === 'number') return SOIL_TYPE_NAMES[type - 1] || `type ${type}`;
  return String(type);
}

/**
 * Fill colour of a layer's criterion.
 * @param {string|number} type
 * @returns {string}
 */
export function soilColor(type) {
  return (SOIL_TYPES[soilTypeName(type)] || UNKNOWN_TYPE).color;
}

function unitText(system, unit) {
  if (unit === null) return '';
  if (unit === 'degrees') return '°';
  return ` ${unitLabel(system, unit)}`;
}

function strengthText(layer, strength, system) {
  const top = layer[`${strength.key}_top`];
  const bottom = layer[`${strength.key}_bottom`];
  if (top === undefined && bottom === undefined) return null;
  const values =
    bottom === undefined || bottom === top
      ? formatValue(top)
      : `${formatValue(top)}–${formatValue(bottom)}`;
  return `${strength.symbol} ${values}${unitText(system, strength.unit)}`;
}

function keyStrengths(layer, name) {
  if (name === 'piedmont_residual') {
    const test = PIEDMONT_TESTS[layer.field_test_top];
    return test ? [test] : [];
  }
  return (SOIL_TYPES[name] || UNKNOWN_TYPE).strengths;
}

/**
 * The two label lines of a layer: its criterion, then its key strengths from top to bottom of
 * the layer ("c 500–1500 psf").
 * @param {object} layer one entry of soil_layers
 * @param {'USCS'|'SI'|'GENERAL'} system
 * @returns {{title: string, strengths: string}}
 */
export function soilLabel(layer, system) {
  const name = soilTypeName(layer.type);
  const title = (SOIL_TYPES[name] || UNKNOWN_TYPE).title;
  const parts = keyStrengths(layer, name)
    .map((strength) => strengthText(layer, strength, system))
    .filter((text) => text !== null);
  return { title, strengths: parts.join(', ') };
}

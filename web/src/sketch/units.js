// Unit labels and length conversions for the sketch. The sketch draws in the length unit of the
// layer depths and section lengths (ft in USCS, m in SI, L in GENERAL); section dimensions and the
// computed deflections come in other units and are converted here.

const LABELS = {
  USCS: {
    length: 'ft',
    force: 'lbs',
    moment: 'in-lbs',
    deflection: 'in',
    rotationalStiffness: 'in-lbs/rad',
    soilStress: 'psf',
    rockStress: 'psi',
    unitWeight: 'pcf',
    subgrade: 'pci',
  },
  SI: {
    length: 'm',
    force: 'kN',
    moment: 'kN-m',
    deflection: 'm',
    rotationalStiffness: 'kN-m/rad',
    soilStress: 'kPa',
    rockStress: 'kPa',
    unitWeight: 'kN/m3',
    subgrade: 'kN/m3',
  },
  GENERAL: {
    length: 'L',
    force: 'F',
    moment: 'F-L',
    deflection: 'L',
    rotationalStiffness: 'F-L/rad',
    soilStress: 'F/L2',
    rockStress: 'F/L2',
    unitWeight: 'F/L3',
    subgrade: 'F/L3',
  },
};

/** Sketch length units per section-dimension unit (in -> ft, mm -> m, L -> L). */
const SECTION_DIMENSION_TO_SKETCH = { USCS: 1 / 12, SI: 1 / 1000, GENERAL: 1 };

/** Sketch length units per computation length unit of the results (in -> ft, m, L). */
const RESULT_LENGTH_TO_SKETCH = { USCS: 1 / 12, SI: 1, GENERAL: 1 };

/** Snap step of a dragged layer boundary, in sketch length units. */
const BOUNDARY_STEP = { USCS: 0.1, SI: 0.05, GENERAL: 0.1 };

/**
 * Name of the unit system of an input; anything unknown is read as USCS, the engine's default.
 * @param {object} input JSON input object
 * @returns {'USCS'|'SI'|'GENERAL'}
 */
export function unitSystemOf(input) {
  const name = input && input.options && input.options.units;
  return name === 'SI' || name === 'GENERAL' ? name : 'USCS';
}

/**
 * Unit label of a quantity in a unit system.
 * @param {'USCS'|'SI'|'GENERAL'} system
 * @param {keyof LABELS['USCS']} quantity
 * @returns {string}
 */
export function unitLabel(system, quantity) {
  return LABELS[system][quantity];
}

/** @param {'USCS'|'SI'|'GENERAL'} system @returns {number} */
export function sectionDimensionToSketch(system) {
  return SECTION_DIMENSION_TO_SKETCH[system];
}

/** @param {'USCS'|'SI'|'GENERAL'} system @returns {number} */
export function resultLengthToSketch(system) {
  return RESULT_LENGTH_TO_SKETCH[system];
}

/** @param {'USCS'|'SI'|'GENERAL'} system @returns {number} */
export function boundaryStep(system) {
  return BOUNDARY_STEP[system];
}

/**
 * A value as a short label: four significant digits, exponent form for very large or small
 * magnitudes (moduli in psi, rotational stiffnesses), no trailing zeros.
 * @param {number} value
 * @returns {string}
 */
export function formatValue(value) {
  if (typeof value !== 'number' || !Number.isFinite(value)) return '?';
  if (value === 0) return '0';
  const magnitude = Math.abs(value);
  if (magnitude >= 1e6 || magnitude < 1e-3) {
    const [mantissa, exponent] = value.toExponential(2).split('e');
    return `${String(Number(mantissa))}e${Number(exponent)}`;
  }
  return String(Number(value.toPrecision(4)));
}

// The pile-head condition of a load case: reading it (name or integer code) and the edits that
// move the first load case to the next condition when the head is clicked in the sketch.

const HEAD_CONDITION_NAMES = [
  null,
  'shear_and_moment',
  'shear_and_slope',
  'shear_and_rotational_stiffness',
  'deflection_and_moment',
  'deflection_and_slope',
];

/** The value each condition needs besides the axial thrust, with the value used when absent. */
const REQUIRED_KEYS = {
  shear_and_moment: ['shear', 'moment'],
  shear_and_slope: ['shear', 'slope'],
  shear_and_rotational_stiffness: ['shear', 'rotational_stiffness'],
  deflection_and_moment: ['deflection', 'moment'],
  deflection_and_slope: ['deflection', 'slope'],
};

/** Shear-type heads cycle free -> fixed -> spring; deflection-type heads toggle free/fixed. */
const NEXT_CONDITION = {
  shear_and_moment: 'shear_and_slope',
  shear_and_slope: 'shear_and_rotational_stiffness',
  shear_and_rotational_stiffness: 'shear_and_moment',
  deflection_and_moment: 'deflection_and_slope',
  deflection_and_slope: 'deflection_and_moment',
};

/** A rotational spring for a head switched to that condition, stiff but not fully fixed. */
const DEFAULT_ROTATIONAL_STIFFNESS = { USCS: 1e9, SI: 1e5, GENERAL: 1e5 };

const CONDITION_KEYS = ['shear', 'deflection', 'moment', 'slope', 'rotational_stiffness'];
const RAW_CODE_KEYS = ['condition_1', 'condition_2'];

/**
 * The condition name of a load case's head, from a name or an integer code; null for a code
 * outside 1 to 5 (the file's raw loading type).
 * @param {string|number} condition
 * @returns {string|null}
 */
export function headConditionName(condition) {
  if (typeof condition === 'number') return HEAD_CONDITION_NAMES[condition] || null;
  return NEXT_CONDITION[condition] ? condition : null;
}

function defaultValue(key, system) {
  if (key === 'rotational_stiffness') return DEFAULT_ROTATIONAL_STIFFNESS[system];
  return 0;
}

/**
 * The edits that move a load case to its next head condition, as [path, value] pairs in the
 * order to apply them; a value of undefined removes the key. The shear (or deflection) and
 * any value the new condition still uses are kept.
 * @param {object} load the load case (loads[k])
 * @param {number} loadIndex k
 * @param {'USCS'|'SI'|'GENERAL'} system unit system, for the default spring stiffness
 * @returns {Array<[string, *]>}
 */
export function nextHeadConditionEdits(load, loadIndex, system) {
  const current = headConditionName(load.head_condition);
  const next = current ? NEXT_CONDITION[current] : 'shear_and_moment';
  const needed = REQUIRED_KEYS[next];
  const prefix = `loads[${loadIndex}]`;
  const edits = [[`${prefix}.head_condition`, next]];
  needed.forEach((key) => {
    if (typeof load[key] !== 'number') edits.push([`${prefix}.${key}`, defaultValue(key, system)]);
  });
  [...CONDITION_KEYS, ...RAW_CODE_KEYS].forEach((key) => {
    if (!needed.includes(key) && key in load) edits.push([`${prefix}.${key}`, undefined]);
  });
  return edits;
}

// Nominal moment capacities of the pile sections, expressed in the units of the load-case
// moments so that they can be drawn as limits on the moment-against-depth chart.

/**
 * Factor from a section table's moment unit to the load-case moment unit. The moment-curvature
 * tables use the section units (in-kip in USCS) while the load cases use in-lb; elastic-plastic
 * section tables already hold in-lb.
 * @param {object} units results.units
 * @param {string} kind section kind
 */
export function sectionMomentFactor(units, kind) {
  if (kind === 'elastic-plastic') return 1;
  return units.section_moment === 'in-kip' && units.moment === 'in-lb' ? 1000 : 1;
}

/**
 * Factor from a section table's axial thrust unit to the load-case force unit (kip to lb in
 * USCS), used to pick the moment-curvature curve of a load case's thrust.
 * @param {object} units results.units
 * @param {string} kind section kind
 */
export function sectionForceFactor(units, kind) {
  if (kind === 'elastic-plastic') return 1;
  return units.section_force === 'kip' && units.force === 'lb' ? 1000 : 1;
}

/**
 * Whether a section has a real moment capacity: an elastic section has none (its table carries
 * a nominal value far beyond any moment the pile can take).
 * @param {{kind: string}} section
 */
export function hasMomentCapacity(section) {
  return section.kind !== 'elastic';
}

/**
 * Depth ranges of the sections along the pile, in the length unit of the results: the section
 * lengths of the input, scaled so that they add up to the pile length of the run (the depth of
 * the last node), which makes the input's length unit irrelevant.
 * @param {object} results
 * @param {object|undefined} input JSON input form, when known
 * @returns {({from: number, to: number}|null)[]} per results section; null when unknown
 */
export function sectionDepthRanges(results, input) {
  const unknown = results.sections.map(() => null);
  const lengths = (input?.sections || []).map((s) => s.length);
  const nodes = results.load_cases[0]?.depth || [];
  const total = lengths.reduce((sum, length) => sum + length, 0);
  const valid = lengths.length === results.sections.length && lengths.every((l) => l > 0);
  if (!valid || nodes.length === 0 || !(total > 0)) return unknown;
  const pileLength = nodes[nodes.length - 1];
  let top = 0;
  return lengths.map((length) => {
    const range = { from: (top / total) * pileLength, to: ((top + length) / total) * pileLength };
    top += length;
    return range;
  });
}

/**
 * The capacity lines of the moment chart: for every section with a capacity and every load case,
 * the nominal moment capacity of the moment-curvature curve whose thrust is nearest the case's
 * thrust, in load-case moment units, over the depths of that section when the input gives them
 * (over the whole pile otherwise); equal values of one section are drawn once.
 * @param {object} results
 * @param {object} [input] JSON input form of the run
 * @returns {{value: number, label: string, from: number|null, to: number|null}[]}
 */
export function momentCapacityLines(results, input) {
  const lines = [];
  const ranges = sectionDepthRanges(results, input);
  results.sections.forEach((section, k) => {
    if (!hasMomentCapacity(section) || section.curves.length === 0) return;
    const momentFactor = sectionMomentFactor(results.units, section.kind);
    const forceFactor = sectionForceFactor(results.units, section.kind);
    for (const loadCase of results.load_cases) {
      const thrust = loadCase.head.axial_thrust;
      let nearest = section.curves[0];
      for (const curve of section.curves) {
        const d = Math.abs(curve.axial_thrust * forceFactor - thrust);
        if (d < Math.abs(nearest.axial_thrust * forceFactor - thrust)) nearest = curve;
      }
      const value = nearest.nominal_moment_capacity * momentFactor;
      if (!(Number.isFinite(value) && value > 0)) continue;
      const label = `Mn section ${section.number}`;
      const same = (l) => l.label === label && Math.abs(l.value - value) <= 1e-9 * value;
      if (lines.some(same)) continue;
      lines.push({ value, label, from: ranges[k]?.from ?? null, to: ranges[k]?.to ?? null });
    }
  });
  return lines;
}

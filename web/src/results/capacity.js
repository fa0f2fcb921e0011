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
 * The capacity lines of the moment chart: for every section with a capacity and every load case,
 * the nominal moment capacity of the moment-curvature curve whose thrust is nearest the case's
 * thrust, in load-case moment units; equal values are drawn once.
 * @param {object} results
 * @returns {{value: number, label: string}[]}
 */
export function momentCapacityLines(results) {
  const lines = [];
  for (const section of results.sections || []) {
    if (!hasMomentCapacity(section) || section.curves.length === 0) continue;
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
      const known = lines.some((line) => Math.abs(line.value - value) <= 1e-9 * value);
      if (!known) lines.push({ value, label: `Mn section ${section.number}` });
    }
  }
  return lines;
}

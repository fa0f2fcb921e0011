// Data shaping of the results view: interpolation at a depth, the mobilized point on a p-y curve,
// the moment capacities in load-case units, alignment of curves on one abscissa, number
// formatting and the report line that names a warning.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { alignOnX, mobilizedPoint, sortByX, valueAtDepth } from '../src/results/series-data.js';
import { momentCapacityLines, sectionDepthRanges } from '../src/results/capacity.js';
import { formatNumber } from '../src/results/format.js';
import { warningKeyLine } from '../src/results/report-pane.js';

test('valueAtDepth interpolates between nodes and holds the end values outside', () => {
  const depths = [0, 10, 20];
  const values = [4, -6, 14];
  const cases = [
    [0, 4],
    [5, -1],
    [10, -6],
    [17.5, 9],
    [-3, 4],
    [25, 14],
  ];
  for (const [depth, expected] of cases) {
    assert.equal(valueAtDepth(depths, values, depth), expected, `depth ${depth}`);
  }
});

test('mobilizedPoint is the magnitude of deflection and soil reaction at the curve depth', () => {
  // Nodes 57.6 and 64.8 in of the first case of the p-y curve example; the curve is at 60 in.
  const loadCase = {
    depth: [57.6, 64.8],
    deflection: [0.3478936045177942, 0.32318716515304785],
    soil_reaction: [-141.85975445753883, -146.8546291778585],
  };
  const point = mobilizedPoint(loadCase, 60);
  assert.ok(Math.abs(point.y - (0.3478936045177942 - (2.4 / 7.2) * 0.02470643936474635)) < 1e-12);
  assert.ok(Math.abs(point.p - (141.85975445753883 + (2.4 / 7.2) * 4.99487472032)) < 1e-9);
});

const uscsUnits = { moment: 'in-lb', force: 'lb', section_moment: 'in-kip', section_force: 'kip' };
const siUnits = { moment: 'kN-m', force: 'kN', section_moment: 'kN-m', section_force: 'kN' };
const curve = (axial_thrust, nominal_moment_capacity) => ({
  axial_thrust,
  nominal_moment_capacity,
});

test('moment capacities come in load-case units, from the curve of the nearest thrust', () => {
  const table = [
    // [units, section kind, curves, case thrusts, expected capacity values]
    [uscsUnits, 'nonlinear', [curve(150, 9688.5)], [150000, 150000], [9688500]],
    [uscsUnits, 'nonlinear', [curve(0, 7000), curve(200, 9000)], [20000, 180000], [7e6, 9e6]],
    [uscsUnits, 'elastic-plastic', [curve(0, 5e6)], [0], [5e6]],
    [uscsUnits, 'elastic', [curve(0, 1.1e11)], [0], []],
    [siUnits, 'nonlinear', [curve(1000, 1159.7)], [1000], [1159.7]],
  ];
  for (const [units, kind, curves, thrusts, expected] of table) {
    const results = {
      units,
      sections: [{ number: 1, kind, curves }],
      load_cases: thrusts.map((axial_thrust) => ({ head: { axial_thrust } })),
    };
    assert.deepEqual(
      momentCapacityLines(results).map((line) => line.value),
      expected,
      `${units.moment} ${kind}`,
    );
  }
});

test('section depth ranges scale the input lengths to the pile length of the run', () => {
  // Section lengths in feet, node depths in inches: only the proportions matter.
  const results = {
    units: uscsUnits,
    sections: [
      { number: 1, kind: 'nonlinear', curves: [curve(0, 14000)] },
      { number: 2, kind: 'nonlinear', curves: [curve(0, 9000)] },
    ],
    load_cases: [{ depth: [0, 360, 720], head: { axial_thrust: 0 } }],
  };
  const input = { sections: [{ length: 20 }, { length: 40 }] };
  assert.deepEqual(sectionDepthRanges(results, input), [
    { from: 0, to: 240 },
    { from: 240, to: 720 },
  ]);
  const lines = momentCapacityLines(results, input);
  assert.deepEqual(
    lines.map((l) => [l.value, l.from, l.to]),
    [
      [14e6, 0, 240],
      [9e6, 240, 720],
    ],
  );
  // Without the input, or with sections that do not match, the whole pile.
  assert.deepEqual(sectionDepthRanges(results, undefined), [null, null]);
  assert.deepEqual(sectionDepthRanges(results, { sections: [{ length: 60 }] }), [null, null]);
});

test('alignOnX shares one abscissa when equal and merges with gaps otherwise', () => {
  assert.deepEqual(alignOnX([[[0, 1], [5, 6]], [[0, 1], [7, 8]]]), [[0, 1], [5, 6], [7, 8]]);
  const gap = undefined;
  const merged = alignOnX([[[0, 2], [5, 6]], [[1], [9]]]);
  assert.deepEqual(merged, [[0, 1, 2], [5, gap, 6], [gap, 9, gap]]);
  assert.deepEqual(sortByX([3, 1, 2], [30, 10, 20]), [[1, 2, 3], [10, 20, 30]]);
});

test('numbers on axes and in tables: four digits, short exponents, a dash when missing', () => {
  const cases = [
    [1e7, '1e7'],
    [-1.5e7, '-1.5e7'],
    [2605511.747, '2.606e6'],
    [-2.5e-4, '-2.5e-4'],
    [1234.5678, '1235'],
    [0.29362655, '0.2936'],
    [0, '0'],
    [null, '-'],
    [NaN, '-'],
  ];
  for (const [value, text] of cases) assert.equal(formatNumber(value), text, String(value));
});

test('a warning is found in the report by the first line of its explanation', () => {
  const warning = {
    text:
      '\n**** Warning ****\n\nAn unreasonable input value for shear strength has been ' +
      'specified\nfor a soil.\n',
  };
  assert.equal(
    warningKeyLine(warning),
    'An unreasonable input value for shear strength has been specified',
  );
  assert.equal(warningKeyLine({ text: '' }), '');
});

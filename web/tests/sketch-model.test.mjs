// Checks of the sketch's reading of an input: unit conversions, the stacking of layers, section
// widths of every kind of section, labels, the head-condition cycle and boundary snapping.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { buildModel, sectionWidths } from '../src/sketch/model.js';
import { soilLabel, soilTypeName } from '../src/sketch/soils.js';
import { nextHeadConditionEdits } from '../src/sketch/head.js';
import { boundaryEdits, snapBoundaryDepth } from '../src/sketch/boundary.js';
import { autoDeflectionScale, firstCaseShape, magnificationNeedsRefit } from '../src/sketch/deflection.js';
import { computeLayout } from '../src/sketch/layout.js';
import { formatValue } from '../src/sketch/units.js';

test('section widths come from the dimension in the plane of bending', () => {
  const cases = [
    [{ type: 'steel_pipe', diameter: 24 }, 24, 24],
    [{ type: 'rectangular_concrete', depth: 30, width: 18 }, 30, 30],
    [{ type: 'square_prestressed', width: 14 }, 14, 14],
    [{ type: 'elastic', shape: 'circular', diameter_top: 36, diameter_bottom: 24 }, 36, 24],
    [{ type: 11, shape: 4, depth: 14.2, flange_width: 14.6 }, 14.2, 14.2],
    [{ type: 12, shape: 'weak_h_pile', depth: 14.2, flange_width: 14.6 }, 14.6, 14.6],
    [{ type: 11, shape: 6, pole_diameter_top: 12, pole_diameter_bottom: 10 }, 12, 10],
    [{ type: 'micropile', length: 30 }, null, null],
  ];
  for (const [section, top, bottom] of cases) {
    assert.deepEqual(sectionWidths(section), { top, bottom }, JSON.stringify(section));
  }
});

test('the model is in sketch units: sections in ft or m, layers made contiguous', () => {
  const uscs = buildModel({
    options: { units: 'USCS' },
    sections: [
      { type: 'steel_pipe', length: 20, diameter: 36 },
      { type: 'micropile', length: 10 },
    ],
    soil_layers: [
      { type: 'soft_clay', top: -2, bottom: 10 },
      { type: 'sand', top: 12, bottom: 40 },
    ],
    batter_and_slope: { ground_slope_angle: 0, pile_batter_angle: 30 },
  });
  assert.equal(uscs.pileLength, 30);
  assert.deepEqual(
    uscs.sections.map((s) => [s.start, s.end, s.widthTop]),
    [
      [0, 20, 3],
      [20, 30, 3],
    ],
  );
  // The second layer starts at the bottom of the first, not at its stated top of 12.
  assert.deepEqual(
    uscs.layers.map((l) => [l.top, l.bottom]),
    [
      [-2, 10],
      [10, 40],
    ],
  );
  assert.equal(uscs.groundDepth, -2);
  assert.ok(Math.abs(uscs.batter - Math.PI / 6) < 1e-12);

  const shaft = { type: 1, length: 20, diameter: 900 };
  const si = buildModel({ options: { units: 'SI' }, sections: [shaft] });
  assert.equal(si.sections[0].widthTop, 0.9);
});

test('layer labels name the criterion and its key strengths with units', () => {
  const clay = { type: 1, cohesion_top: 500, cohesion_bottom: 1500 };
  assert.deepEqual(soilLabel(clay, 'USCS'), { title: 'Soft clay', strengths: 'c 500–1500 psf' });
  assert.equal(soilLabel(clay, 'SI').strengths, 'c 500–1500 kPa');
  const rock = { type: 8, compressive_strength_top: 800, compressive_strength_bottom: 800 };
  assert.equal(soilLabel(rock, 'USCS').strengths, 'qu 800 psi');
  const silt = { type: 11, cohesion_top: 10, cohesion_bottom: 20, friction_angle_top: 30 };
  assert.equal(soilLabel(silt, 'SI').strengths, 'c 10–20 kPa, φ 30°');
  const piedmont = { type: 10, field_test_top: 1, spt_n60_top: 12, spt_n60_bottom: 20 };
  assert.equal(soilLabel(piedmont, 'USCS').strengths, 'N60 12–20');
  assert.equal(soilTypeName(17), 'frozen_soil');
});

test('clicking the head cycles the condition and keeps the shear', () => {
  const cases = [
    [
      { head_condition: 'shear_and_moment', shear: 5, moment: 7, axial_thrust: 0 },
      [
        ['loads[0].head_condition', 'shear_and_slope'],
        ['loads[0].slope', 0],
        ['loads[0].moment', undefined],
      ],
    ],
    [
      { head_condition: 2, shear: 5, slope: 0.01, axial_thrust: 0 },
      [
        ['loads[0].head_condition', 'shear_and_rotational_stiffness'],
        ['loads[0].rotational_stiffness', 1e9],
        ['loads[0].slope', undefined],
      ],
    ],
    [
      { head_condition: 3, shear: 5, rotational_stiffness: 3, axial_thrust: 0 },
      [
        ['loads[0].head_condition', 'shear_and_moment'],
        ['loads[0].moment', 0],
        ['loads[0].rotational_stiffness', undefined],
      ],
    ],
    [
      { head_condition: 'deflection_and_moment', deflection: 0.5, moment: 0, axial_thrust: 0 },
      [
        ['loads[0].head_condition', 'deflection_and_slope'],
        ['loads[0].slope', 0],
        ['loads[0].moment', undefined],
      ],
    ],
    [
      { head_condition: 7, condition_1: 1, condition_2: 2, axial_thrust: 0 },
      [
        ['loads[0].head_condition', 'shear_and_moment'],
        ['loads[0].shear', 0],
        ['loads[0].moment', 0],
        ['loads[0].condition_1', undefined],
        ['loads[0].condition_2', undefined],
      ],
    ],
  ];
  for (const [load, edits] of cases) {
    assert.deepEqual(nextHeadConditionEdits(load, 0, 'USCS'), edits, JSON.stringify(load));
  }
});

test('a dragged boundary snaps to the step and stays inside its two layers', () => {
  const cases = [
    // wanted, top of the upper layer, bottom of the lower layer, step, expected
    [14.93, 0, 60, 0.1, 14.9],
    [0.3, 0, 60, 0.1, 0.3],
    [-5, 0, 60, 0.1, 0.1],
    [75, 0, 60, 0.1, 59.9],
    [3.12, 2, 8, 0.05, 3.1],
    [5, 2, 2.15, 0.1, null],
  ];
  for (const [wanted, top, bottom, step, expected] of cases) {
    assert.equal(snapBoundaryDepth(wanted, top, bottom, step), expected, `${wanted}`);
  }
  assert.deepEqual(boundaryEdits(2, 12.5), [
    ['soil_layers[1].bottom', 12.5],
    ['soil_layers[2].top', 12.5],
  ]);
});

test('deflections of a USCS run are converted from inches to feet', () => {
  const results = { load_cases: [{ depth: [0, 120, 240], deflection: [1.2, -0.6, 0] }] };
  const shape = firstCaseShape(results, 'USCS');
  const near = (actual, expected) =>
    assert.ok(actual.every((v, i) => Math.abs(v - expected[i]) < 1e-12), `${actual}`);
  near(shape.depth, [0, 10, 20]);
  near(shape.deflection, [0.1, -0.05, 0]);
  near([shape.maxAbs], [0.1]);
  assert.equal(firstCaseShape({ load_cases: [] }, 'SI'), null);
  // 0.1 ft at 10 px/ft on a 400 px drawing: 60 px wanted, x60 rounds down to x50.
  assert.equal(autoDeflectionScale(0.1, 10, 400), 50);
});

test('a kept magnification is refitted only when the shape leaves the drawing or vanishes', () => {
  const cases = [
    // largest deflection, px per unit, magnification, drawing width, refit
    [0.1, 10, 50, 400, false], // 50 px drawn
    [0.1, 10, 150, 400, false], // 150 px, under 45 % of 400
    [0.1, 10, 200, 400, true], // 200 px: beyond 180
    [0.1, 10, 5, 400, true], // 5 px: under 6
    [0, 10, 50, 400, false], // no deflection: nothing to fit
  ];
  for (const [maxAbs, scale, magnification, width, refit] of cases) {
    assert.equal(magnificationNeedsRefit(maxAbs, scale, magnification, width), refit);
  }
});

test('a positive batter leans the head toward positive shear', () => {
  const model = buildModel({
    options: { units: 'SI' },
    sections: [{ type: 'steel_pipe', length: 10, diameter: 500 }],
    batter_and_slope: { ground_slope_angle: 0, pile_batter_angle: 20 },
  });
  const layout = computeLayout(model, 400, 700);
  const [headX, headY] = layout.point(0);
  const [tipX, tipY] = layout.point(10);
  assert.ok(tipX < headX);
  const angle = Math.atan2(headX - tipX, tipY - headY);
  assert.ok(Math.abs(angle - (20 * Math.PI) / 180) < 1e-9);
  // Depths map back from pixels.
  assert.ok(Math.abs(layout.yToDepth(layout.depthToY(7.25)) - 7.25) < 1e-12);
});

test('values are labelled with four significant digits', () => {
  const cases = [
    [20000, '20000'],
    [29000000, '2.9e7'],
    [0.30000000000000004, '0.3'],
    [245.6596270674383, '245.7'],
    [-2.5e-7, '-2.5e-7'],
    [0, '0'],
  ];
  for (const [value, text] of cases) assert.equal(formatValue(value), text);
});

// Links from a run's warnings to the input value that raised them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { warningsWithPaths } from '../src/warning-paths.js';

const clay = (top, bottom) => ({ type: 'soft_clay', cohesion_top: top, cohesion_bottom: bottom });
const input = (units, layers, sections = [{}]) => ({
  options: { units },
  soil_layers: layers,
  sections,
});

test('a warning links to the first layer whose value raises it, or to nothing', () => {
  const cases = [
    // number, input, expected path
    [-3041, input('USCS', [clay(500, 600), clay(2000, 2500)]), 'soil_layers[1].cohesion_top'],
    [-3041, input('USCS', [clay(500, 600), clay(600, 1300)]), 'soil_layers[1].cohesion_bottom'],
    [-3041, input('USCS', [clay(500, 600)]), ''],
    [-3042, input('SI', [{ type: 'sand', friction_angle_top: 30 }, clay(20, 70)]),
      'soil_layers[1].cohesion_bottom'],
    [-303, input('SI', [clay(20, 30), { type: 'api_sand', friction_angle_top: 50 }]),
      'soil_layers[1].friction_angle_top'],
    [-308, input('SI', [{ type: 'vuggy_limestone', compressive_strength_top: 20000 }]),
      'soil_layers[0].compressive_strength_top'],
    [-308, input('USCS', [{ type: 'vuggy_limestone', compressive_strength_top: 2000 }]), ''],
    [-305, input('USCS', [], [{}]), 'sections[0]'],
    [-305, input('USCS', [], [{}, {}]), ''],
    [-999, input('USCS', [clay(5000, 5000)]), ''],
  ];
  for (const [number, document, expected] of cases) {
    const [linked] = warningsWithPaths([{ number, count: 1, text: 'x' }], document);
    assert.equal(linked.path, expected, `warning ${number}`);
    assert.equal(linked.count, 1);
  }
});

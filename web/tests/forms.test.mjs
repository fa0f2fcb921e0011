// The editor's model without a page: reshaping an object when its type changes, the defaults of
// every type against the schema, pasting a block of cells, reading number fields and paths.
// Run: node --test web/tests/forms.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build } from 'esbuild';

const forms = join(dirname(fileURLToPath(import.meta.url)), '..', 'src', 'forms');
const dir = mkdtempSync(join(tmpdir(), 'kavro-forms-test-'));
writeFileSync(
  join(dir, 'entry.js'),
  ['schema', 'model', 'paths', 'table', 'fields']
    .map((m) => `export * from ${JSON.stringify(join(forms, `${m}.js`))};`)
    .join('\n'),
);
await build({
  entryPoints: [join(dir, 'entry.js')],
  bundle: true,
  format: 'esm',
  platform: 'node',
  outfile: join(dir, 'forms.mjs'),
  logLevel: 'silent',
});
const f = await import(pathToFileURL(join(dir, 'forms.mjs')).href);

const sectionNode = f.schema.properties.sections.items;
const layerNode = f.schema.properties.soil_layers.items;

// A valid document holding one section and one layer.
function doc(section, layer) {
  return {
    format: 'kavro-input',
    schema_version: 1,
    options: {
      units: 'SI',
      max_iterations: 100,
      max_deflection: 1,
      convergence_tolerance: 1e-5,
      pile_increments: 100,
      print_increment: 5,
    },
    sections: [section],
    soil_layers: [layer],
  };
}

// The object the form makes when the type selector of `obj` is set to `type`.
function switched(obj, node, key, value, root = {}) {
  obj[key] = value;
  f.normalize(obj, node, [root], root, true);
  return obj;
}

test('every section type and elastic shape gets the keys the schema requires', () => {
  const layer = f.defaultFor(layerNode, [], {});
  for (const type of sectionNode.properties.type.enum) {
    const shapes = sectionNode.properties.shape['x-types'].includes(type)
      ? sectionNode.properties.shape.enum
      : [undefined];
    for (const shape of shapes) {
      const section = switched({ type: 'micropile', length: 10 }, sectionNode, 'type', type);
      if (shape) switched(section, sectionNode, 'shape', shape);
      assert.deepEqual(f.validateInput(doc(section, layer)), [], `${type} ${shape ?? ''}`);
    }
  }
});

test('every soil type gets the keys the schema requires', () => {
  const section = f.defaultFor(sectionNode, [], {});
  for (const type of layerNode.properties.type.enum) {
    const layer = switched({ type: 'soft_clay', top: 0, bottom: 10 }, layerNode, 'type', type);
    if (type === 'user_py') {
      for (const end of ['top', 'bottom'])
        layer[`py_curve_${end}`] = [
          { y: 0, p: 0 },
          { y: 1, p: 5 },
        ];
    }
    assert.deepEqual(f.validateInput(doc(section, layer)), [], type);
  }
});

test('a type change keeps the values that still apply and brings the others back on return', () => {
  const layer = {
    type: 'soft_clay',
    top: 0,
    bottom: 5,
    unit_weight_top: 17,
    unit_weight_bottom: 18,
    cohesion_top: 20,
    cohesion_bottom: 25,
    epsilon50_top: 0.02,
    epsilon50_bottom: 0.01,
  };
  switched(layer, layerNode, 'type', 'sand');
  assert.equal(layer.unit_weight_bottom, 18);
  assert.equal(layer.friction_angle_top, 0);
  assert.ok(!('cohesion_top' in layer));
  switched(layer, layerNode, 'type', 'soft_clay');
  assert.deepEqual(Object.keys(layer), [
    'type',
    'top',
    'bottom',
    'unit_weight_top',
    'unit_weight_bottom',
    'cohesion_top',
    'cohesion_bottom',
    'epsilon50_top',
    'epsilon50_bottom',
  ]);
  assert.equal(layer.cohesion_bottom, 25);

  const pole = {
    type: 'elastic',
    length: 20,
    shape: 'embedded_pole',
    elastic_modulus: 25e6,
    pole_diameter_top: 600,
    pole_diameter_bottom: 600,
    area_top: 1,
    area_bottom: 1,
    inertia_top: 2,
    inertia_bottom: 2,
    hole_diameter: 900,
  };
  switched(pole, sectionNode, 'type', 'drilled_shaft');
  assert.ok(!('hole_diameter' in pole) && 'concrete' in pole);
  switched(pole, sectionNode, 'type', 'elastic');
  assert.equal(pole.shape, 'embedded_pole');
  assert.equal(pole.hole_diameter, 900);
});

test('a head condition change swaps the condition values of the load case', () => {
  const loadNode = f.schema.properties.loads.items;
  const load = { head_condition: 'shear_and_moment', shear: 100, moment: 50, axial_thrust: 0 };
  switched(load, loadNode, 'head_condition', 'deflection_and_slope');
  assert.deepEqual(load, {
    head_condition: 'deflection_and_slope',
    deflection: 0,
    slope: 0,
    axial_thrust: 0,
  });
  switched(load, loadNode, 'head_condition', 'shear_and_moment');
  assert.equal(load.shear, 100);
  assert.equal(load.moment, 50);
});

test('pasted cells fill the rows from the focused cell on, adding rows up to the room', () => {
  const tipNode = f.schema.properties.tip_shear;
  const rows = [{ displacement: 0, shear: 0 }];
  const grid = f.parseGrid('0.1\t50\r\n0.5,80\n\n');
  assert.deepEqual(grid, [
    ['0.1', '50'],
    ['0.5', '80'],
  ]);
  assert.equal(f.pasteIntoRows(tipNode, rows, grid, 1, 0, [], {}), 2);
  assert.deepEqual(rows, [
    { displacement: 0, shear: 0 },
    { displacement: 0.1, shear: 50 },
    { displacement: 0.5, shear: 80 },
  ]);
  // One column to the right: the second value has no column; the room of the table holds.
  const depths = f.schema.properties.py_output_depths;
  const list = [];
  const many = Array.from({ length: 120 }, (_, i) => [String(i)]);
  f.pasteIntoRows(depths, list, many, 0, 0, [], {});
  assert.equal(list.length, depths.maxItems);
  assert.equal(list[99], 99);
});

test('a paste into load cases skips the values a row does not use', () => {
  const loadsNode = f.schema.properties.loads;
  const rows = [{ head_condition: 'shear_and_slope', shear: 0, slope: 0, axial_thrust: 0 }];
  // columns: head_condition, shear, deflection, moment, slope, ... from shear on
  f.pasteIntoRows(loadsNode, rows, [['10', '1', '2', '0.01']], 0, 1, [], {});
  assert.deepEqual(rows[0], {
    head_condition: 'shear_and_slope',
    shear: 10,
    slope: 0.01,
    axial_thrust: 0,
  });
});

test('number fields keep numbers as numbers and wrong text as text', () => {
  const cases = [
    ['1.5', 1.5],
    ['-.5', -0.5],
    ['2.5D3', 2500],
    ['1e-05', 1e-5],
    [' 40 ', 40],
    ['', undefined],
    ['  ', undefined],
    ['1e', '1e'],
    ['abc', 'abc'],
    ['1,5', '1,5'],
  ];
  for (const [text, value] of cases) assert.equal(f.numberFromText(text), value, text);
});

test('paths split into keys and indexes and join back', () => {
  const path = 'sections[0].rebar.bars[3].x';
  assert.deepEqual(f.parsePath(path), ['sections', 0, 'rebar', 'bars', 3, 'x']);
  assert.equal(f.joinPath(f.parsePath(path)), path);
  assert.equal(f.getAt({ a: [{ b: 7 }] }, 'a[0].b'), 7);
  assert.equal(f.getAt({ a: [] }, 'a[2].b'), undefined);
});

// The JSON Schema of the input form against the converter: every converted example and test input
// is accepted, faulty inputs are refused at the path the converter names, and every number has a
// unit label in the three unit systems. Run: node --test web/tests/schema.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, existsSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build } from 'esbuild';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const kavro = join(root, 'build', 'kavro');

// schema.js imports the schema as JSON, as the app bundle does: bundle it the same way.
const bundleDir = mkdtempSync(join(tmpdir(), 'kavro-schema-test-'));
await build({
  entryPoints: [join(root, 'web', 'src', 'forms', 'schema.js')],
  bundle: true,
  format: 'esm',
  platform: 'node',
  outfile: join(bundleDir, 'schema.mjs'),
  logLevel: 'silent',
});
const { schema, validateInput, unitLabel, pointerToPath } = await import(
  pathToFileURL(join(bundleDir, 'schema.mjs')).href
);

test('the schema and its compiled validator are current with their generators', async () => {
  const forms = join(root, 'web', 'src', 'forms');
  const { schemaText } = await import(pathToFileURL(join(forms, 'make-schema.mjs')).href);
  const { validatorSource } = await import(pathToFileURL(join(forms, 'make-validator.mjs')).href);
  const committed = readFileSync(join(root, 'docs', 'input-schema.json'), 'utf8');
  assert.ok(schemaText === committed, 'docs/input-schema.json differs: run make-schema.mjs');
  const validator = readFileSync(join(forms, 'input-validator.generated.js'), 'utf8');
  assert.ok(validatorSource(JSON.parse(committed)) === validator, 'run make-validator.mjs');
});

function convertedInputs() {
  const inputs = [];
  const folders = [join(root, 'examples'), join(root, 'tests', 'data', 'input_json')];
  for (const folder of folders) {
    for (const name of readdirSync(folder).filter((n) => n.endsWith('.inp'))) {
      const text = execFileSync(kavro, ['convert', join(folder, name), '--to', 'json'], {
        encoding: 'utf8',
      });
      inputs.push({ name, input: JSON.parse(text) });
    }
  }
  return inputs;
}

test('every converted example and test input is valid', { skip: !existsSync(kavro) }, () => {
  const inputs = convertedInputs();
  assert.ok(inputs.length >= 20, `only ${inputs.length} inputs found`);
  for (const { name, input } of inputs) {
    assert.deepEqual(validateInput(input), [], name);
  }
});

// A small valid input that each faulty case changes in one place.
function base() {
  return {
    format: 'kavro-input',
    schema_version: 1,
    options: {
      units: 'USCS',
      max_iterations: 100,
      max_deflection: 100,
      convergence_tolerance: 1e-5,
      pile_increments: 100,
      print_increment: 5,
    },
    sections: [
      {
        type: 'steel_pipe',
        length: 60,
        diameter: 24,
        wall_thickness: 0.5,
        yield_stress: 36000,
        elastic_modulus: 29000000,
      },
    ],
    soil_layers: [
      {
        type: 'soft_clay',
        top: 0,
        bottom: 70,
        unit_weight_top: 110,
        unit_weight_bottom: 110,
        cohesion_top: 500,
        cohesion_bottom: 1500,
        epsilon50_top: 0.02,
        epsilon50_bottom: 0.01,
      },
    ],
    loads: [{ head_condition: 'shear_and_moment', shear: 20000, moment: 0, axial_thrust: 0 }],
  };
}

test('the small input is valid', () => {
  assert.deepEqual(validateInput(base()), []);
});

// [case, spoil, path, words of the message, refused by the converter too (else by the run)]
const FAULTS = [
  [
    'unknown key',
    (d) => (d.soil_layers[0].cohesion_topp = 500),
    'soil_layers[0].cohesion_topp',
    'unknown key',
    true,
  ],
  ['unknown key of the document', (d) => (d.comment = 'x'), 'comment', 'unknown key', true],
  [
    'pile increments above range',
    (d) => (d.options.pile_increments = 501),
    'options.pile_increments',
    'at most 500',
    false,
  ],
  [
    'pile increments below range',
    (d) => (d.options.pile_increments = 39),
    'options.pile_increments',
    'at least 40',
    false,
  ],
  [
    'missing required key',
    (d) => delete d.soil_layers[0].cohesion_top,
    'soil_layers[0].cohesion_top',
    'missing',
    true,
  ],
  [
    'missing sub-block',
    (d) => (d.sections[0] = { type: 'drilled_shaft', length: 10, diameter: 36 }),
    'sections[0].concrete',
    'missing',
    true,
  ],
  [
    'text for a number',
    (d) => (d.loads[0].shear = '20000'),
    'loads[0].shear',
    'expected a number',
    true,
  ],
  [
    'fraction for an integer',
    (d) => (d.options.max_iterations = 100.5),
    'options.max_iterations',
    'an integer',
    true,
  ],
  [
    'soil key of another type',
    (d) => (d.soil_layers[0].friction_angle_top = 30),
    'soil_layers[0].friction_angle_top',
    'not used',
    true,
  ],
  [
    'section key of another type',
    (d) => (d.sections[0].void_diameter = 10),
    'sections[0].void_diameter',
    'not used',
    true,
  ],
  [
    'head condition key of another condition',
    (d) => (d.loads[0].slope = 0),
    'loads[0].slope',
    'not used',
    true,
  ],
  [
    'unknown soil type',
    (d) => (d.soil_layers[0].type = 'peat'),
    'soil_layers[0].type',
    'one of',
    true,
  ],
  [
    'block with its option off',
    (d) => (d.stiffness_matrix = { method: 0, points: 5, distribution: 0 }),
    'stiffness_matrix',
    'compute_stiffness_matrix is false',
    true,
  ],
  [
    'option without its block',
    (d) => (d.options.compute_pushover = true),
    'pushover',
    'missing',
    true,
  ],
  [
    'six title lines',
    (d) => (d.title = ['', '', '', '', '', '']),
    'title',
    'more than the 5',
    true,
  ],
  [
    'twelve load factors',
    (d) =>
      (d.lrfd_combinations = [
        { load_factors: Array(12).fill(1), phi_flexure: 0.9, phi_shear: 0.75 },
      ]),
    'lrfd_combinations[0].load_factors',
    'at least 13',
    true,
  ],
  ['other format', (d) => (d.format = 'something'), 'format', 'kavro-input', true],
  [
    'thrusts together with loads',
    (d) => (d.axial_thrust_loads = [0]),
    'loads',
    'axial_thrust_loads',
    true,
  ],
];

test('faulty inputs are refused at the path of the fault', () => {
  for (const [name, spoil, path, words] of FAULTS) {
    const input = base();
    spoil(input);
    const errors = validateInput(input);
    const hit = errors.find((e) => e.path === path);
    assert.ok(hit, `${name}: no error at ${path}; got ${JSON.stringify(errors)}`);
    assert.match(hit.text, new RegExp(words), name);
  }
});

// The converter refuses the same inputs and names the same value first.
test(
  'the converter refuses each faulty input at the same path',
  { skip: !existsSync(kavro) },
  () => {
    for (const [name, spoil, path, , byConverter] of FAULTS) {
      if (!byConverter) continue;
      const input = base();
      spoil(input);
      const file = join(bundleDir, 'faulty.json');
      writeFileSync(file, JSON.stringify(input));
      let stderr = '';
      try {
        execFileSync(kavro, ['convert', file, '--to', 'inp'], { encoding: 'utf8', stdio: 'pipe' });
      } catch (e) {
        stderr = e.stderr;
      }
      assert.match(stderr, new RegExp(`${path.replace(/[[\].]/g, '\\$&')}: `), name);
    }
  },
);

// Changes of one value of a converted input: every key removed, every number made a text, a
// key added to every object (for the small example); for the richer inputs, of every section and
// soil layer the first key that depends on its type, and a key added.
function* spoilings(value, path, everything) {
  if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i += 1)
      yield* spoilings(value[i], `${path}[${i}]`, everything);
    return;
  }
  if (!value || typeof value !== 'object') return;
  const typed = /^(sections|soil_layers)\[\d+\]$/.test(path);
  const firstOfType =
    typed && Object.keys(value).find((k) => !/^(type|top|bottom|length)$/.test(k));
  for (const key of Object.keys(value)) {
    const keyPath = path ? `${path}.${key}` : key;
    if (everything || key === firstOfType) {
      yield { path: keyPath, spoil: (o) => delete o[key], holder: path };
      if (typeof value[key] === 'number' && everything) {
        yield { path: keyPath, spoil: (o) => (o[key] = 'x'), holder: path };
      }
    }
    yield* spoilings(value[key], keyPath, everything);
  }
  if (everything || typed) {
    yield {
      path: path ? `${path}.extra_key` : 'extra_key',
      spoil: (o) => (o.extra_key = 1),
      holder: path,
    };
  }
}

function firstRefusal(input) {
  const file = join(bundleDir, 'spoilt.json');
  writeFileSync(file, JSON.stringify(input));
  try {
    execFileSync(kavro, ['convert', file, '--to', 'inp'], { stdio: 'pipe' });
    return null;
  } catch (e) {
    return (String(e.stderr).match(/Problem:\s+(\S+?):/) || [])[1] ?? String(e.stderr);
  }
}

test(
  'schema and converter refuse the same changes of converted inputs at the same value',
  { skip: !existsSync(kavro) },
  () => {
    const inputs = [
      [join(root, 'examples', 'steel-pipe-soft-clay.inp'), true],
      [join(root, 'tests', 'data', 'input_json', 'sections-ei-only-uscs.inp'), false],
      [join(root, 'tests', 'data', 'input_json', 'soils-and-analyses-si.inp'), false],
    ];
    let checked = 0;
    for (const [file, everything] of inputs) {
      const input = JSON.parse(
        execFileSync(kavro, ['convert', file, '--to', 'json'], { encoding: 'utf8' }),
      );
      for (const { path, spoil, holder } of spoilings(input, '', everything)) {
        const spoilt = structuredClone(input);
        spoil(
          holder
            ? holder
                .split(/[.[\]]+/)
                .filter(Boolean)
                .reduce((o, k) => o[k], spoilt)
            : spoilt,
        );
        const refused = firstRefusal(spoilt);
        const errors = validateInput(spoilt);
        const where = `${file.split('/').pop()}: ${path}`;
        if (refused === null) assert.deepEqual(errors, [], where);
        else
          assert.ok(
            errors.some((e) => e.path === refused),
            `${where}: converter ${refused}, schema ${JSON.stringify(errors)}`,
          );
        checked += 1;
      }
    }
    assert.ok(checked > 120, `only ${checked} changes checked`);
  },
);

test('a head condition may be an integer code, with the keys of its condition', () => {
  const input = base();
  input.loads = [
    { head_condition: 2, shear: 1000, slope: 0, axial_thrust: 500 },
    { head_condition: 7, condition_1: 1, condition_2: 2, axial_thrust: 0 },
  ];
  assert.deepEqual(validateInput(input), []);
  input.loads[1].shear = 1;
  assert.deepEqual(
    validateInput(input).map((e) => e.path),
    ['loads[1].shear'],
  );
});

test('JSON pointers become app paths', () => {
  assert.equal(pointerToPath('/soil_layers/2/cohesion_top'), 'soil_layers[2].cohesion_top');
  assert.equal(pointerToPath('/sections/0/rebar/bars/3/x'), 'sections[0].rebar.bars[3].x');
  assert.equal(pointerToPath(''), '');
});

// Every number or integer schema below `node`, with its path in the schema.
function numberSchemas(node, where, out) {
  if (!node || typeof node !== 'object') return out;
  const types = [].concat(node.type ?? []);
  if (types.includes('number') || types.includes('integer')) out.push({ where, node });
  for (const [key, child] of Object.entries(node)) {
    if (key === 'x-unit-labels' || key === 'x-panes') continue;
    if (child && typeof child === 'object') numberSchemas(child, `${where}/${key}`, out);
  }
  return out;
}

test('every number of the form has a unit class labelled in the three unit systems', () => {
  const numbers = numberSchemas(schema.properties, '', []).filter(
    ({ where }) => !/\/(if|then|else|not)(\/|$)/.test(where),
  );
  assert.ok(numbers.length > 100, `only ${numbers.length} numbers found`);
  for (const { where, node } of numbers) {
    if (where.endsWith('/head_condition')) continue; // a name or an integer code
    assert.ok(node['x-unit'], `${where} has no x-unit`);
    for (const units of ['USCS', 'SI', 'GENERAL']) {
      assert.notEqual(unitLabel(node['x-unit'], units), '', `${where} in ${units}`);
    }
  }
  assert.equal(unitLabel('pile-length', 'SI'), 'm');
  assert.equal(unitLabel('cohesion', 'USCS'), 'psf');
  assert.equal(unitLabel('section-dimension', 'SI'), 'mm');
  assert.equal(unitLabel('moment', 'GENERAL'), 'F-L');
});

// The WebAssembly engine against the native program: every example analysed by both, the input
// conversions both ways, and the JSON path of a refused input.
//
//   node --test web/tests/engine.test.mjs
//   (KAVRO_NATIVE: the native program, default build/kavro;
//    KAVRO_WEB_MODULE: the module, default build-web/kavro_web.js; both from the repository root)
//
// Comparison of the results JSON: every text and every integer-valued key equal; every other
// number equal within 1e-6 relative, or within an absolute floor of 1e-6 times the largest
// magnitude of its column (the array of numbers it belongs to, or the same key across the objects
// of an array, such as top_rotation of every load case), so that round-off zeros (a head rotation
// of 4e-18 against 6e-18 beside rotations of 1e-3) compare equal. The change of deflection in the
// last pass of the iteration is a difference of two deflections: its floor is that of the load
// case's deflections.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const nativeProgram = path.resolve(root, process.env.KAVRO_NATIVE ?? 'build/kavro');
const modulePath = path.resolve(root, process.env.KAVRO_WEB_MODULE ?? 'build-web/kavro_web.js');
const examplesDir = path.join(root, 'examples');
const examples = fs.readdirSync(examplesDir).filter((name) => name.endsWith('.inp')).sort();

const RELATIVE = 1e-6;
// Keys whose values are counts, codes or numbers of things: compared exactly.
const INTEGER_KEYS = new Set([
  'schema_version', 'status', 'result', 'error_number', 'system', 'analysis_type', 'number',
  'count', 'loading_type', 'iterations', 'free_head_steps', 'fixed_head_steps', 'fixity',
  'combination', 'section',
]);
// Keys whose floor comes from an array of the same object.
const SCALE_FROM = { last_deflection_change: 'deflection' };
// Keys the module adds for the page; the native results have no such keys.
const PAGE_KEYS = new Set(['input_errors', 'texts']);

const createKavroEngine = createRequire(import.meta.url)(modulePath);
const engine = await createKavroEngine({});
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kavro-engine-test-'));

function nativeResults(example) {
  execFileSync(nativeProgram, ['run', path.join(examplesDir, example), '--json', '--out-dir', scratch],
    { stdio: 'ignore' });
  return JSON.parse(fs.readFileSync(path.join(scratch, example.replace(/\.inp$/, '.json')), 'utf8'));
}

function nativeConvert(file, to) {
  return execFileSync(nativeProgram, ['convert', file, '--to', to], { encoding: 'utf8' });
}

const largestMagnitude = (values) =>
  values.reduce((m, v) => (typeof v === 'number' ? Math.max(m, Math.abs(v)) : m), 0);

// The largest magnitude of each numeric key across the objects of an array.
function columnScales(objects) {
  const scales = new Map();
  for (const item of objects) {
    if (!item || typeof item !== 'object' || Array.isArray(item)) continue;
    for (const [key, value] of Object.entries(item)) {
      if (typeof value === 'number') scales.set(key, Math.max(scales.get(key) ?? 0, Math.abs(value)));
    }
  }
  return scales;
}

function numbersAgree(a, b, scale) {
  const difference = Math.abs(a - b);
  return difference <= RELATIVE * Math.max(Math.abs(a), Math.abs(b)) || difference <= RELATIVE * scale;
}

// Every difference between the two results, as "path: wasm vs native" lines.
function differences(wasm, native, where = '', key = '', scale = 0, found = []) {
  if (typeof native === 'number' && typeof wasm === 'number') {
    const agree = INTEGER_KEYS.has(key) ? wasm === native : numbersAgree(wasm, native, scale);
    if (!agree) found.push(`${where}: ${wasm} vs ${native}`);
  } else if (Array.isArray(native)) {
    if (!Array.isArray(wasm) || wasm.length !== native.length) {
      found.push(`${where}: length ${wasm?.length} vs ${native.length}`);
      return found;
    }
    const arrayScale = largestMagnitude(native);
    const columns = columnScales(native);
    native.forEach((item, i) => {
      if (item && typeof item === 'object' && !Array.isArray(item)) {
        differencesOfObject(wasm[i], item, `${where}[${i}]`, columns, found);
      } else {
        differences(wasm[i], item, `${where}[${i}]`, key, arrayScale, found);
      }
    });
  } else if (native && typeof native === 'object') {
    differencesOfObject(wasm, native, where, new Map(), found);
  } else if (wasm !== native) {
    found.push(`${where}: ${JSON.stringify(wasm)} vs ${JSON.stringify(native)}`);
  }
  return found;
}

function differencesOfObject(wasm, native, where, columns, found) {
  if (!wasm || typeof wasm !== 'object') {
    found.push(`${where}: missing`);
    return;
  }
  const wasmKeys = Object.keys(wasm).filter((k) => !PAGE_KEYS.has(k));
  assert.deepEqual(wasmKeys, Object.keys(native), `keys of ${where || 'the results'}`);
  for (const [k, value] of Object.entries(native)) {
    const related = native[SCALE_FROM[k]];
    const scale = Math.max(columns.get(k) ?? 0, Array.isArray(related) ? largestMagnitude(related) : 0);
    differences(wasm[k], value, `${where}.${k}`, k, scale, found);
  }
}

test('the comparison rule tells a real difference from round-off', () => {
  const native = { load_cases: [{ top_rotation: 1e-3, moment: [0, 5e6] }, { top_rotation: 4e-18, moment: [0, 1] }] };
  const close = { load_cases: [{ top_rotation: 1e-3, moment: [1e-9, 5e6] }, { top_rotation: 6e-18, moment: [0, 1] }] };
  assert.deepEqual(differences(close, native), []);
  const apart = structuredClone(close);
  apart.load_cases[1].moment[1] = 1.00001;
  apart.load_cases[0].top_rotation = 1.00001e-3;
  assert.equal(differences(apart, native).length, 2);
});

for (const example of examples) {
  test(`${example}: the WebAssembly engine gives the native results`, () => {
    const input = fs.readFileSync(path.join(examplesDir, example), 'utf8');
    const wasm = JSON.parse(engine.run(input, '{}'));
    assert.deepEqual(wasm.input_errors, []);
    assert.equal(wasm.texts, undefined, 'no texts unless asked');
    assert.deepEqual(differences(wasm, nativeResults(example)), []);
  });
}

test('run returns the report, plot file and run messages when asked', () => {
  const input = fs.readFileSync(path.join(examplesDir, examples[0]), 'utf8');
  const { texts } = JSON.parse(engine.run(input, '{"report": true, "plot": true, "messages": true}'));
  assert.match(texts.report, /Input of data completed|NORMAL|normal/i);
  assert.ok(texts.plot.split('\n').length > 10);
  assert.match(texts.messages, /Input of data completed/);
});

test('convert gives the texts of the native converter, both ways', () => {
  for (const example of examples) {
    const file = path.join(examplesDir, example);
    const json = JSON.parse(engine.convert(fs.readFileSync(file, 'utf8'), 'json'));
    assert.ok(json.ok, example);
    assert.equal(json.text, nativeConvert(file, 'json'), `${example} to JSON`);
    const jsonFile = path.join(scratch, example.replace(/\.inp$/, '.json'));
    fs.writeFileSync(jsonFile, json.text);
    const inp = JSON.parse(engine.convert(json.text, 'inp'));
    assert.ok(inp.ok, example);
    assert.equal(inp.text, nativeConvert(jsonFile, 'inp'), `${example} back to an input data file`);
  }
});

test('validate and run name the value of a refused input by its JSON path', () => {
  const file = path.join(examplesDir, 'soft-clay-elastic-pipe.inp');
  const input = JSON.parse(JSON.parse(engine.convert(fs.readFileSync(file, 'utf8'), 'json')).text);
  assert.deepEqual(JSON.parse(engine.validate(JSON.stringify(input))), []);
  delete input.soil_layers[0].cohesion_top;
  const expected = { path: 'soil_layers[0].cohesion_top', number: 92, code: 'INP00092' };
  const [checked] = JSON.parse(engine.validate(JSON.stringify(input)));
  assert.deepEqual({ path: checked.path, number: checked.number, code: checked.code }, expected);
  const [refused] = JSON.parse(engine.run(JSON.stringify(input), '{}')).input_errors;
  assert.deepEqual({ path: refused.path, number: refused.number, code: refused.code }, expected);
  assert.match(refused.text, /missing required value/);
});

test('a text that is not an input is refused with its error, not thrown', () => {
  const results = JSON.parse(engine.run('not an input data file\n', '{}'));
  assert.equal(results.status.outcome, 'input_error');
  assert.equal(results.input_errors.length, 1);
  assert.equal(results.input_errors[0].number, results.status.error_number);
  const converted = JSON.parse(engine.convert('{"format": ', 'inp'));
  assert.equal(converted.ok, false);
  assert.equal(converted.error.number, 92);
});

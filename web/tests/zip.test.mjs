// The zip writer of the results export: Python's zipfile must read back every entry intact.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createZip, crc32 } from '../src/results/zip.js';

test('crc32 gives the standard check value', () => {
  assert.equal(crc32(new TextEncoder().encode('123456789')), 0xcbf43926);
  assert.equal(crc32(new Uint8Array(0)), 0);
});

test('python zipfile reads the archive back unchanged', () => {
  const binary = new Uint8Array(70000).map((_, i) => (i * 7919) % 256);
  const files = [
    { name: 'tables/summary.csv', data: 'Case,Top deflection\r\n1,0.5334\r\n' },
    { name: 'figures/moment.png', data: binary },
    { name: 'empty.txt', data: '' },
    { name: 'Größe µ.csv', data: 'ü' },
  ];
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kavro-zip-'));
  const zipPath = path.join(dir, 'out.zip');
  fs.writeFileSync(zipPath, createZip(files, new Date(2024, 4, 17, 10, 30, 12)));
  const script = `
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    print(json.dumps([[i.filename, list(z.read(i.filename)), list(i.date_time), i.compress_type]
                      for i in z.infolist()]))
`;
  const output = execFileSync('/usr/bin/python3', ['-c', script, zipPath], { encoding: 'utf8' });
  const listing = JSON.parse(output);
  assert.deepEqual(
    listing.map(([name]) => name),
    files.map((f) => f.name),
  );
  listing.forEach(([, bytes, dateTime, method], i) => {
    const { data } = files[i];
    const expected = typeof data === 'string' ? new TextEncoder().encode(data) : data;
    assert.deepEqual(Uint8Array.from(bytes), expected, files[i].name);
    assert.deepEqual(dateTime, [2024, 5, 17, 10, 30, 12]);
    assert.equal(method, 0);
  });
  fs.rmSync(dir, { recursive: true });
});

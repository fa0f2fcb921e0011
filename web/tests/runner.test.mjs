// The page's side of the analysis worker: newest input wins, superseded results are dropped,
// other requests are answered by id, Cancel replaces the worker. A fake Worker stands in for the
// engine, so that the test decides when each reply arrives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRunner, LONG_RUN_MS, SUPERSEDED } from '../src/runner.js';

class FakeWorker {
  static all = [];
  constructor() {
    this.sent = [];
    this.terminated = false;
    FakeWorker.all.push(this);
  }
  postMessage(message) {
    this.sent.push(message);
  }
  terminate() {
    this.terminated = true;
  }
  reply(message) {
    this.onmessage({ data: message });
  }
}
globalThis.Worker = FakeWorker;

function start(options = {}) {
  FakeWorker.all = [];
  const runner = createRunner({ workerSource: '/* engine */', ...options });
  return { runner, worker: FakeWorker.all[0] };
}

const flush = () => new Promise((resolve) => setImmediate(resolve));

test('a run waiting behind the one in flight is replaced by a newer one', async () => {
  const { runner, worker } = start();
  const first = runner.run('{"a":1}');
  const second = runner.run('{"a":2}');
  const third = runner.run('{"a":3}');
  assert.equal(await second, SUPERSEDED);
  assert.deepEqual(worker.sent.map((message) => message.input), ['{"a":1}']);

  // The first run ends while a newer input waits: its results are dropped, the newest is sent.
  worker.reply({ id: worker.sent[0].id, kind: 'result', results: { n: 1 }, ms: 5 });
  assert.equal(await first, SUPERSEDED);
  assert.deepEqual(worker.sent.map((message) => message.input), ['{"a":1}', '{"a":3}']);

  worker.reply({ id: worker.sent[1].id, kind: 'result', results: { n: 3 }, ms: 4 });
  const id = worker.sent[1].id;
  assert.deepEqual(await third, { id, kind: 'result', results: { n: 3 }, ms: 4 });
  assert.equal(runner.busy(), false);
});

test('a conversion is answered by its id while a run is in flight', async () => {
  const { runner, worker } = start();
  const run = runner.run('{}', { texts: true });
  const conversion = runner.convert('KAVROP7', 'json');
  const id = worker.sent[1].id;
  assert.deepEqual(worker.sent[1], { kind: 'convert', text: 'KAVROP7', to: 'json', id });
  worker.reply({ id, kind: 'convert', ok: true, text: '{}' });
  assert.equal((await conversion).text, '{}');
  assert.equal(worker.sent[0].texts, true);
  worker.reply({ id: worker.sent[0].id, kind: 'failed', message: 'engine aborted' });
  await assert.rejects(run, /engine aborted/);
});

test('cancel terminates the worker and the next run goes to a new one', async () => {
  const { runner, worker } = start();
  const cancelled = runner.run('{"slow":true}');
  runner.cancel();
  assert.equal(await cancelled, SUPERSEDED);
  assert.equal(worker.terminated, true);
  const fresh = FakeWorker.all[1];
  assert.ok(fresh && fresh !== worker);
  const next = runner.run('{"slow":false}');
  assert.equal(fresh.sent[0].input, '{"slow":false}');
  fresh.reply({ id: fresh.sent[0].id, kind: 'result', results: {}, ms: 1 });
  assert.equal((await next).kind, 'result');
});

test('progress is reported only for a run that outlasts the threshold', async () => {
  const reports = [];
  const { runner, worker } = start({ onLongRun: (long) => reports.push(long) });
  runner.run('{"quick":true}');
  worker.reply({ id: worker.sent[0].id, kind: 'result', results: {}, ms: 1 });
  runner.run('{"quick":false}');
  await new Promise((resolve) => setTimeout(resolve, LONG_RUN_MS + 60));
  assert.deepEqual(reports, [true]);
  worker.reply({ id: worker.sent[1].id, kind: 'result', results: {}, ms: LONG_RUN_MS + 60 });
  await flush();
  assert.deepEqual(reports, [true, false]);
});

// The page's side of the analysis worker. Runs follow "newest input wins": at most one run is in
// flight, a newer request replaces the one waiting, and the results of a run that a newer input
// has superseded are dropped. A run that takes longer than LONG_RUN_MS is reported, so the page
// can show progress and a Cancel button; cancelling terminates the worker and starts a new one.

export const LONG_RUN_MS = 300;

/** Outcome of a run request that a newer one replaced or that was cancelled. */
export const SUPERSEDED = Object.freeze({ superseded: true });

/**
 * Creates the runner.
 * @param {{workerSource?: string, onLongRun?: (long: boolean) => void}} options
 *   workerSource: text of the worker script (defaults to self.KAVRO_WORKER_SOURCE);
 *   onLongRun(true) when a run outlasts LONG_RUN_MS, onLongRun(false) when it ends.
 * @returns {{run: Function, convert: Function, validate: Function, cancel: Function,
 *   busy: () => boolean}}
 */
export function createRunner({
  workerSource = globalThis.KAVRO_WORKER_SOURCE,
  onLongRun = () => {},
} = {}) {
  if (typeof workerSource !== 'string') {
    throw new Error('the engine is missing: worker-source.js was not loaded');
  }
  const workerUrl = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
  let worker = null;
  let nextId = 1;
  /** @type {Map<number, {resolve: Function, reject: Function}>} */
  const pending = new Map();
  let inFlight = null; // {id, resolve, reject}
  let waiting = null; // {message, resolve, reject}
  let longTimer = 0;
  let longShown = false;

  function startWorker() {
    worker = new Worker(workerUrl);
    worker.onmessage = (event) => settle(event.data);
    worker.onerror = (event) => {
      event.preventDefault();
      failAll(`the analysis worker failed: ${event.message || 'unknown error'}`);
    };
  }

  function settle(reply) {
    if (inFlight && reply.id === inFlight.id) {
      finishRun(reply);
      return;
    }
    const request = pending.get(reply.id);
    if (!request) return;
    pending.delete(reply.id);
    if (reply.kind === 'failed') request.reject(new Error(reply.message));
    else request.resolve(reply);
  }

  function finishRun(reply) {
    const run = inFlight;
    inFlight = null;
    clearLong();
    // A newer input is waiting: this run's results are out of date before they are drawn.
    if (waiting) run.resolve(SUPERSEDED);
    else if (reply.kind === 'failed') run.reject(new Error(reply.message));
    else run.resolve(reply);
    sendWaiting();
  }

  function sendWaiting() {
    if (inFlight || !waiting) return;
    const { message, resolve, reject } = waiting;
    waiting = null;
    const id = nextId++;
    inFlight = { id, resolve, reject };
    worker.postMessage({ ...message, id });
    longTimer = setTimeout(() => {
      longShown = true;
      onLongRun(true);
    }, LONG_RUN_MS);
  }

  function clearLong() {
    clearTimeout(longTimer);
    if (longShown) {
      longShown = false;
      onLongRun(false);
    }
  }

  function failAll(message) {
    const error = new Error(message);
    for (const request of pending.values()) request.reject(error);
    pending.clear();
    if (inFlight) inFlight.reject(error);
    inFlight = null;
    clearLong();
    sendWaiting();
  }

  function request(message) {
    return new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { resolve, reject });
      worker.postMessage({ ...message, id });
    });
  }

  startWorker();

  return {
    /**
     * Asks for a run of one input. Resolves with the worker's reply {results, ms}, or with
     * SUPERSEDED when a newer run request replaced this one or it was cancelled.
     * @param {string} inputText the JSON input (or the text of an input data file)
     * @param {{texts?: boolean}} options texts: also return report, plot and messages texts
     * @returns {Promise<{results: object, ms: number} | typeof SUPERSEDED>}
     */
    run(inputText, { texts = false } = {}) {
      return new Promise((resolve, reject) => {
        if (waiting) waiting.resolve(SUPERSEDED);
        waiting = { message: { kind: 'run', input: inputText, texts }, resolve, reject };
        sendWaiting();
      });
    },

    /**
     * Converts between an input data file and the JSON input form.
     * @param {string} text
     * @param {'json'|'inp'} to
     * @returns {Promise<{ok: boolean, text?: string, error?: object}>}
     */
    convert(text, to) {
      return request({ kind: 'convert', text, to });
    },

    /**
     * Reads and checks an input without analysing it.
     * @param {string} inputText
     * @returns {Promise<{path: string, number: number, code: string, text: string}[]>}
     */
    async validate(inputText) {
      return (await request({ kind: 'validate', input: inputText })).errors;
    },

    /**
     * Stops the run in flight by terminating the worker, and starts a fresh worker. Every
     * pending request resolves as SUPERSEDED (runs) or rejects (conversions).
     */
    cancel() {
      worker.terminate();
      if (waiting) waiting.resolve(SUPERSEDED);
      waiting = null;
      if (inFlight) inFlight.resolve(SUPERSEDED);
      inFlight = null;
      const error = new Error('cancelled');
      for (const request of pending.values()) request.reject(error);
      pending.clear();
      clearLong();
      startWorker();
    },

    /** @returns {boolean} whether a run is in flight */
    busy() {
      return inFlight !== null;
    },
  };
}

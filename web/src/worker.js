// The analysis worker: loads the WebAssembly engine once and answers the page's requests, so that
// an analysis never blocks the page. The engine script runs before this code in the same Blob and
// defines the global createKavroEngine.

let enginePromise = null;
let warmedUp = false;

function engine() {
  if (!enginePromise) enginePromise = globalThis.createKavroEngine({});
  return enginePromise;
}

/**
 * Answers one request of the page.
 * @param {{id: number, kind: string, input?: string, texts?: boolean, text?: string,
 *   to?: string}} request
 * @returns {Promise<object>} the reply to post
 */
async function answer(request) {
  const kavro = await engine();
  const { id, kind } = request;
  if (kind === 'run') {
    const wanted = Boolean(request.texts);
    const options = JSON.stringify({ report: wanted, plot: wanted, messages: wanted });
    const start = performance.now();
    const text = kavro.run(request.input, options);
    const ms = performance.now() - start;
    if (!warmedUp) warmUp(kavro, request.input);
    return { id, kind: 'result', results: JSON.parse(text), ms };
  }
  if (kind === 'convert') {
    return { id, kind, ...JSON.parse(kavro.convert(request.text, request.to)) };
  }
  if (kind === 'validate') {
    return { id, kind, errors: JSON.parse(kavro.validate(request.input)) };
  }
  return { id, kind: 'failed', message: `unknown request "${kind}"` };
}

/**
 * Runs the first input once more after its reply is sent: the first analyses run on the
 * WebAssembly baseline code, and the second one still pays for most of the optimising
 * compilation, which would otherwise fall on the user's first edit.
 */
function warmUp(kavro, input) {
  warmedUp = true;
  const quiet = JSON.stringify({ report: false, plot: false, messages: false });
  setTimeout(() => {
    try {
      kavro.run(input, quiet);
    } catch {
      // Only a warm-up: the user's next run reports its own failure.
    }
  }, 0);
}

self.onmessage = async (event) => {
  const request = event.data;
  try {
    self.postMessage(await answer(request));
  } catch (error) {
    // An abort leaves the module's memory in an unknown state: load a fresh engine next time.
    enginePromise = null;
    self.postMessage({ id: request.id, kind: 'failed', message: String(error?.message ?? error) });
  }
};

// Start loading the engine at once, so that the first run does not wait for it.
engine().catch(() => {
  enginePromise = null;
});

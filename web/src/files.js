// Files in and out of the app: opening an input data file or a JSON input (file input, drag and
// drop, the bundled examples), saving the input in either form, downloading the run's results and
// texts, and keeping the current input in the browser's local storage. Nothing leaves the machine:
// conversions run in the analysis worker, downloads are Blob URLs.

import { download } from './download.js';
import { messageText } from './messages.js';

const STORAGE_KEY = 'kavro.input';
const AUTOSAVE_DELAY_MS = 400;

/**
 * The file name without folder and extension, for naming what is saved from it.
 * @param {string} fileName
 * @returns {string}
 */
export function stemOf(fileName) {
  const base = String(fileName).split(/[\\/]/).pop() ?? '';
  const stem = base.replace(/\.[^.]*$/, '');
  return stem || 'kavro';
}

/**
 * Whether a text is a JSON input rather than an input data file (which starts with a
 * keyword line).
 */
export function looksLikeJson(text) {
  return /^\uFEFF?\s*[{[]/.test(text);
}

/**
 * Reads the text of an opened file as a JSON input object. An input data file is converted in
 * the worker; a file the reader refuses throws an error carrying its {path, number, code, text}.
 * @param {string} text
 * @param {{convert: Function}} runner
 * @returns {Promise<object>} the JSON input
 */
export async function inputFromText(text, runner) {
  if (looksLikeJson(text)) {
    try {
      return JSON.parse(text.replace(/^\uFEFF/, ''));
    } catch (error) {
      throw Object.assign(new Error(`not a valid JSON file: ${error.message}`), { detail: null });
    }
  }
  const reply = await runner.convert(text, 'json');
  if (!reply.ok) {
    const detail = reply.error ?? {};
    throw Object.assign(new Error(messageText(detail.text) || 'the file was refused'), { detail });
  }
  return JSON.parse(reply.text);
}

/**
 * The text that Save writes for the input.
 * @param {object} input JSON input
 * @param {'json'|'inp'} kind
 * @param {{convert: Function}} runner
 * @returns {Promise<string>}
 */
export async function saveText(input, kind, runner) {
  const json = JSON.stringify(input, null, 2);
  if (kind === 'json') return `${json}\n`;
  const reply = await runner.convert(json, 'inp');
  if (!reply.ok) throw new Error(reply.error?.text ?? 'the input could not be written');
  return reply.text;
}

/**
 * Keeps the current input in local storage, written a moment after the last edit.
 * @returns {{save: (input: object, name: string) => void, restore: () => ({input: object,
 *   name: string} | null)}}
 */
export function createAutosave() {
  let timer = 0;
  return {
    save(input, name) {
      clearTimeout(timer);
      timer = setTimeout(() => {
        try {
          localStorage.setItem(STORAGE_KEY, JSON.stringify({ name, input }));
        } catch {
          // Storage full or disabled (private windows): the app works on without it.
        }
      }, AUTOSAVE_DELAY_MS);
    },
    restore() {
      try {
        const saved = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? 'null');
        return saved && typeof saved.input === 'object' ? saved : null;
      } catch {
        return null;
      }
    },
  };
}

/**
 * Wires the file controls of the toolbar and drag and drop on the page.
 * @param {{runner: object, examples: {name: string, text: string}[],
 *   openInput: (input: object, name: string) => void, getInput: () => object,
 *   getName: () => string, getResults: () => object|null, getTexts: () => Promise<object|null>,
 *   exportZip: () => Promise<Blob>, showError: (message: string, detail: object|null) => void}} app
 */
export function setupFiles(app) {
  const byId = (id) => document.getElementById(id);

  async function openText(text, fileName) {
    try {
      app.openInput(await inputFromText(text, app.runner), stemOf(fileName));
    } catch (error) {
      app.showError(`${fileName}: ${error.message}`, error.detail ?? null);
    }
  }

  async function openFile(file) {
    if (file) await openText(await file.text(), file.name);
  }

  const fileInput = byId('open-file');
  byId('open-button')?.addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    await openFile(fileInput.files[0]);
    fileInput.value = '';
  });

  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    openFile(event.dataTransfer?.files?.[0]);
  });

  const exampleSelect = byId('open-example');
  for (const example of app.examples) {
    exampleSelect.append(new Option(example.name.replace(/\.inp$/, ''), example.name));
  }
  exampleSelect.addEventListener('change', async () => {
    const example = app.examples.find((candidate) => candidate.name === exampleSelect.value);
    exampleSelect.selectedIndex = 0;
    if (example) await openText(example.text, example.name);
  });

  async function offer(kind, extension) {
    try {
      download(`${app.getName()}.${extension}`, await saveText(app.getInput(), kind, app.runner));
    } catch (error) {
      app.showError(`Save: ${error.message}`, null);
    }
  }
  byId('save-inp').addEventListener('click', () => offer('inp', 'inp'));
  byId('save-json').addEventListener('click', () => offer('json', 'json'));

  byId('download-results').addEventListener('click', () => {
    const results = app.getResults();
    if (!results) return;
    // The same document as `kavro run --json`: without the page's extra keys.
    const { texts, input_errors: inputErrors, ...plain } = results;
    download(`${app.getName()}.results.json`, `${JSON.stringify(plain)}\n`);
  });
  const textDownloads = { 'download-out': ['report', 'out'], 'download-plt': ['plot', 'plt'],
    'download-msg': ['messages', 'msg'] };
  for (const [id, [key, extension]] of Object.entries(textDownloads)) {
    byId(id).addEventListener('click', async () => {
      const texts = await app.getTexts();
      if (texts?.[key] != null) download(`${app.getName()}.${extension}`, texts[key]);
    });
  }
  byId('download-zip').addEventListener('click', async () => {
    try {
      download(`${app.getName()}-figures.zip`, await app.exportZip());
    } catch (error) {
      app.showError(`Figures: ${error.message}`, null);
    }
  });
}

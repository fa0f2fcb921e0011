// Builds the browser app into build-web/app/: one classic script (app.js), one style sheet
// (app.css), worker-source.js (the engine module and the worker code as one text, from which the
// page makes its Worker through a Blob URL) and index.html. Everything is a classic script, so
// the folder also works when index.html is opened from file://.
//
//   node web/build.mjs            build into build-web/app/ and print the sizes
//
// Other scripts may import buildApp() and pass extra esbuild plugins.
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const webDir = path.dirname(fileURLToPath(import.meta.url));
const rootDir = path.dirname(webDir);

/**
 * Writes the examples module: an array of {name, text}, one per examples/*.inp, sorted by name.
 * It lives in the build folder, never in the source tree.
 * @param {string} examplesDir folder of the example input data files
 * @param {string} genDir folder for generated sources
 * @returns {string} path of the generated module
 */
export function writeExamplesModule(examplesDir, genDir) {
  const names = fs.readdirSync(examplesDir).filter((name) => name.endsWith('.inp')).sort();
  const examples = names.map((name) => ({
    name,
    text: fs.readFileSync(path.join(examplesDir, name), 'utf8'),
  }));
  fs.mkdirSync(genDir, { recursive: true });
  const file = path.join(genDir, 'examples.js');
  fs.writeFileSync(file, `export default ${JSON.stringify(examples)};\n`);
  return file;
}

/** Resolves the app's import of './examples.generated.js' to the generated module. */
function examplesPlugin(examplesFile) {
  return {
    name: 'kavro-examples',
    setup(build) {
      build.onResolve({ filter: /examples\.generated\.js$/ }, () => ({ path: examplesFile }));
    },
  };
}

/**
 * Lists the files of a folder with their raw and gzipped sizes.
 * @param {string} dir
 * @returns {{name: string, raw: number, gzip: number}[]}
 */
export function folderSizes(dir) {
  return fs
    .readdirSync(dir)
    .sort()
    .map((name) => {
      const bytes = fs.readFileSync(path.join(dir, name));
      return { name, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
    });
}

function kb(bytes) {
  return `${(bytes / 1024).toFixed(1)} KB`;
}

/**
 * Builds the app.
 * @param {{outDir?: string, engineFile?: string, plugins?: object[], quiet?: boolean}} options
 * @returns {Promise<{outDir: string, sizes: {name: string, raw: number, gzip: number}[]}>}
 */
export async function buildApp(options = {}) {
  const buildWebDir = path.join(rootDir, 'build-web');
  const outDir = options.outDir ?? path.join(buildWebDir, 'app');
  const engineFile = options.engineFile ?? path.join(buildWebDir, 'kavro_web.js');
  if (!fs.existsSync(engineFile)) {
    throw new Error(
      `${engineFile} is missing: build the WebAssembly engine first ` +
        '(emcmake cmake -S . -B build-web -DKAVRO_WEB=ON -DCMAKE_BUILD_TYPE=Release && ' +
        'cmake --build build-web --target kavro_web), or run scripts/web.sh --build-only',
    );
  }
  const examplesFile = writeExamplesModule(
    path.join(rootDir, 'examples'),
    path.join(path.dirname(outDir), 'gen'),
  );
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });

  const common = {
    bundle: true,
    format: 'iife',
    target: 'es2020',
    minify: true,
    legalComments: 'none',
    logLevel: 'warning',
  };
  await esbuild.build({
    ...common,
    entryPoints: [path.join(webDir, 'src', 'main.js')],
    outfile: path.join(outDir, 'app.js'),
    plugins: [examplesPlugin(examplesFile), ...(options.plugins ?? [])],
  });

  // The engine script defines createKavroEngine as a global; the worker code, appended after it
  // in the same Blob, calls it.
  const worker = await esbuild.build({
    ...common,
    entryPoints: [path.join(webDir, 'src', 'worker.js')],
    write: false,
  });
  const workerSource = `${fs.readFileSync(engineFile, 'utf8')}\n;${worker.outputFiles[0].text}`;
  fs.writeFileSync(
    path.join(outDir, 'worker-source.js'),
    `self.KAVRO_WORKER_SOURCE=${JSON.stringify(workerSource)};\n`,
  );
  fs.copyFileSync(path.join(webDir, 'index.html'), path.join(outDir, 'index.html'));

  const sizes = folderSizes(outDir);
  if (!options.quiet) {
    for (const { name, raw, gzip } of sizes) {
      console.log(`${name.padEnd(20)} ${kb(raw).padStart(10)} ${kb(gzip).padStart(10)} gzipped`);
    }
    const raw = sizes.reduce((sum, file) => sum + file.raw, 0);
    const gzip = sizes.reduce((sum, file) => sum + file.gzip, 0);
    const total = 'app folder'.padEnd(20);
    console.log(`${total} ${kb(raw).padStart(10)} ${kb(gzip).padStart(10)} gzipped`);
    console.log(`built ${path.relative(process.cwd(), outDir) || '.'}`);
  }
  return { outDir, sizes };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  buildApp().catch((error) => {
    console.error(`web build failed: ${error.message}`);
    process.exit(1);
  });
}

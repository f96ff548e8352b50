// Writes the site's copy of one of the page's own scripts or style sheets, minified by esbuild
// (pinned in tools/web/package-lock.json, installed into the build by npm_ci.mjs). A module stays
// the module it was: the same file name, imports and export names, so the service worker's list,
// the tests' imports of the page's modules and the page's own imports are as in web/. Comments go
// (the sources keep them); no source map is written.
//   node tools/web/minify.mjs NPM_DIR IN OUT      (IN: a .js ES module or a .css file)
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [npmDir, input, output] = process.argv.slice(2);
if (!npmDir || !input || !output) {
  console.error('usage: node minify.mjs NPM_DIR IN OUT');
  process.exit(2);
}
const loader = { '.js': 'js', '.css': 'css' }[path.extname(input)];
if (!loader) {
  console.error(`minify.mjs: ${input} is neither a .js nor a .css file`);
  process.exit(2);
}
try {
  const esbuild = await import(pathToFileURL(path.join(npmDir, 'node_modules', 'esbuild', 'lib', 'main.js')).href);
  const { code } = await esbuild.transform(readFileSync(input, 'utf8'), {
    loader,
    minify: true,
    sourcefile: path.basename(input),
    ...(loader === 'js' ? { format: 'esm' } : {}),
    legalComments: 'none',
    logLevel: 'warning',
  });
  mkdirSync(path.dirname(output), { recursive: true });
  writeFileSync(output, code);
} catch (error) {
  console.error(`minify.mjs: ${input}: ${error.message}`);
  process.exit(1);
}

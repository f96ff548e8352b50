// Installs the tests' npm packages exactly as package-lock.json pins them (npm ci) into a folder
// of the build, never into the source tree, unless that folder already holds those versions: a
// second test run needs no network.
//   node tests/web/setup.mjs [DIR]     (DIR: OHM_WEB_NPM_DIR, or build/web-npm of the checkout)
// The packages land in DIR/node_modules; lib/harness.mjs loads them from there.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { installLocked } from '../../tools/web/npm_ci.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const target = path.resolve(process.argv[2] ?? process.env.OHM_WEB_NPM_DIR ?? path.join(here, '..', '..', 'build', 'web-npm'));
try {
  installLocked(here, target);
} catch (error) {
  console.error(error.message);
  process.exit(1);
}

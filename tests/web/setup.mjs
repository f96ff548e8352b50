// Installs the tests' npm packages exactly as package-lock.json pins them (npm ci) into a folder
// of the build, never into the source tree, unless that folder already holds those versions: a
// second test run needs no network.
//   node tests/web/setup.mjs [DIR]     (DIR: OHM_WEB_NPM_DIR, or build/web-npm of the checkout)
// The packages land in DIR/node_modules; lib/harness.mjs loads them from there.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const target = path.resolve(process.argv[2] ?? process.env.OHM_WEB_NPM_DIR ?? path.join(here, '..', '..', 'build', 'web-npm'));
const lock = JSON.parse(readFileSync(path.join(here, 'package-lock.json'), 'utf8'));

function installedAsLocked() {
  return Object.entries(lock.packages).every(([where, { version }]) => {
    if (where === '') return true;
    const manifest = path.join(target, where, 'package.json');
    return existsSync(manifest) && JSON.parse(readFileSync(manifest, 'utf8')).version === version;
  });
}

if (installedAsLocked()) {
  console.log(`npm packages of tests/web are installed as locked in ${target}`);
} else {
  mkdirSync(target, { recursive: true });
  for (const file of ['package.json', 'package-lock.json']) copyFileSync(path.join(here, file), path.join(target, file));
  const npm = process.platform === 'win32' ? 'npm.cmd' : 'npm';
  execFileSync(npm, ['ci', '--no-audit', '--no-fund'], { cwd: target, stdio: 'inherit' });
  if (!installedAsLocked()) {
    console.error('npm ci did not install the locked versions');
    process.exit(1);
  }
}

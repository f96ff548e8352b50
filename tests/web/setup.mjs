// Installs the tests' npm packages exactly as package-lock.json pins them (npm ci), unless
// node_modules already holds those versions: a second test run needs no network.
//   node tests/web/setup.mjs
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const lock = JSON.parse(readFileSync(path.join(here, 'package-lock.json'), 'utf8'));

function installedAsLocked() {
  return Object.entries(lock.packages).every(([where, { version }]) => {
    if (where === '') return true;
    const manifest = path.join(here, where, 'package.json');
    return existsSync(manifest) && JSON.parse(readFileSync(manifest, 'utf8')).version === version;
  });
}

if (installedAsLocked()) {
  console.log('npm packages of tests/web are installed as locked');
} else {
  const npm = process.platform === 'win32' ? 'npm.cmd' : 'npm';
  execFileSync(npm, ['ci', '--no-audit', '--no-fund'], { cwd: here, stdio: 'inherit' });
  if (!installedAsLocked()) {
    console.error('npm ci did not install the locked versions');
    process.exit(1);
  }
}

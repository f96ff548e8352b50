// Installs the npm packages of a folder's package-lock.json exactly as it pins them (npm ci)
// into another folder, never beside the lock file, unless that folder already holds those
// versions: a second build or test run needs no network.
//   node tools/web/npm_ci.mjs PACKAGE_DIR TARGET_DIR
// PACKAGE_DIR holds package.json and package-lock.json; the packages land in
// TARGET_DIR/node_modules.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// Whether a package's `os` or `cpu` list ("linux", or "!win32") lets it on this machine.
const fits = (list, value) => !list || list.includes(value)
  || (list.every((entry) => entry.startsWith('!')) && !list.includes(`!${value}`));

// Whether every package the lock names for this machine is in target at its locked version
// (another machine's optional package, such as another platform's esbuild binary, is never
// installed).
function installedAsLocked(lock, target) {
  return Object.entries(lock.packages).every(([where, { version, optional, os, cpu }]) => {
    if (where === '') return true;
    if (optional && !(fits(os, process.platform) && fits(cpu, process.arch))) return true;
    const manifest = path.join(target, where, 'package.json');
    return existsSync(manifest) && JSON.parse(readFileSync(manifest, 'utf8')).version === version;
  });
}

export function installLocked(packageDir, target) {
  const lock = JSON.parse(readFileSync(path.join(packageDir, 'package-lock.json'), 'utf8'));
  if (installedAsLocked(lock, target)) {
    console.log(`npm packages of ${packageDir} are installed as locked in ${target}`);
    return;
  }
  mkdirSync(target, { recursive: true });
  for (const file of ['package.json', 'package-lock.json']) copyFileSync(path.join(packageDir, file), path.join(target, file));
  const npm = process.platform === 'win32' ? 'npm.cmd' : 'npm';
  execFileSync(npm, ['ci', '--no-audit', '--no-fund'], { cwd: target, stdio: 'inherit' });
  if (!installedAsLocked(lock, target)) throw new Error(`npm ci did not install the locked versions of ${packageDir}`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [packageDir, target] = process.argv.slice(2);
  if (!packageDir || !target) {
    console.error('usage: node npm_ci.mjs PACKAGE_DIR TARGET_DIR');
    process.exit(2);
  }
  try {
    installLocked(path.resolve(packageDir), path.resolve(target));
  } catch (error) {
    console.error(`npm_ci.mjs: ${error.message}`);
    process.exit(1);
  }
}

// Fills in the service worker's list of site files and the site's version, so that a file the
// build puts in the site is cached for offline use without anyone listing it, and the worker
// (and with it the offline copy) changes exactly when the site's content does:
//   node tools/web/site_worker.mjs TEMPLATE OUT SITE_DIR FILE... [--later FILE...] [--on-demand FILE...]
// FILE... are the site's files relative to SITE_DIR (every one but the worker itself); those
// after --later (among them) are cached after the page is usable rather than at install, those
// after --on-demand (a language's catalog) only once the page has fetched them.
// TEMPLATE (web/sw.js) has the lines `const version = ...;`, `const files = [...];`,
// `const later = [...];` and `const onDemand = [...];`, which are replaced; the version is a
// digest of the files' names and contents.

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// A digest of [name, content] pairs, whatever order they come in.
export function siteVersion(entries) {
  const hash = createHash('sha256');
  for (const [name, content] of [...entries].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))) {
    const bytes = Buffer.from(content);
    hash.update(`${name}\0${bytes.length}\0`);
    hash.update(bytes);
  }
  return hash.digest('hex').slice(0, 20);
}

const versionLine = /^const version = .*;$/m;
const filesLine = /^const files = \[[^\]]*\];$/m;
const laterLine = /^const later = \[[^\]]*\];$/m;
const onDemandLine = /^const onDemand = \[[^\]]*\];$/m;
const listLines = (names) => `[\n${names.map((file) => `  ${JSON.stringify(file)},`).join('\n')}\n]`;

// The worker's source with the site's version and files; './' (the folder) stands for
// index.html too, as a navigation to the folder asks for it.
export function fillWorker(template, version, names, later = [], onDemand = []) {
  const lines = [['version', versionLine], ['files', filesLine]];
  if (later.length || laterLine.test(template)) lines.push(['later', laterLine]);
  if (onDemand.length || onDemandLine.test(template)) lines.push(['onDemand', onDemandLine]);
  for (const [what, pattern] of lines) {
    const found = template.match(new RegExp(pattern.source, 'gm'))?.length ?? 0;
    if (found !== 1) throw new Error(`the template needs one "const ${what} = ...;" line, has ${found}`);
  }
  const unknown = [...later, ...onDemand].filter((name) => !names.includes(name));
  if (unknown.length) throw new Error(`later or on-demand files that are not site files: ${unknown.join(', ')}`);
  const files = ['./', ...[...names].sort()];
  return template
    .replace(versionLine, `const version = ${JSON.stringify(version)};`)
    .replace(filesLine, `const files = ${listLines(files)};`)
    .replace(laterLine, `const later = ${listLines([...later].sort())};`)
    .replace(onDemandLine, `const onDemand = ${listLines([...onDemand].sort())};`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [template, out, siteDir, ...rest] = process.argv.slice(2);
  // The lists after each option, up to the next.
  const listAfter = (option) => {
    const start = rest.indexOf(option);
    if (start < 0) return [];
    const next = rest.findIndex((word, index) => index > start && word.startsWith('--'));
    return rest.slice(start + 1, next < 0 ? undefined : next);
  };
  const firstOption = rest.findIndex((word) => word.startsWith('--'));
  const names = firstOption < 0 ? rest : rest.slice(0, firstOption);
  const later = listAfter('--later');
  const onDemand = listAfter('--on-demand');
  if (!template || !out || !siteDir || names.length === 0) {
    console.error('usage: node site_worker.mjs TEMPLATE OUT SITE_DIR FILE...');
    process.exit(2);
  }
  try {
    const version = siteVersion(names.map((name) => [name, readFileSync(path.join(siteDir, name))]));
    writeFileSync(out, fillWorker(readFileSync(template, 'utf8'), version, names, later, onDemand));
  } catch (error) {
    console.error(`site_worker.mjs: ${error.message}`);
    process.exit(1);
  }
}

// What the build writes into the site from one source each: the page's copy of the bridge's
// constants (from PageBridge.h) and the service worker's list of files and version (from the
// files in the site). No browser.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { bridgeConstants, bridgeScript } from '../../tools/web/bridge_constants.mjs';
import { fillWorker, siteVersion } from '../../tools/web/site_worker.mjs';
import { siteDir } from './lib/harness.mjs';

const header = fileURLToPath(new URL('../../src/platform/web/PageBridge.h', import.meta.url));

test('the constants are the header\'s enumerators and int constants, by name', () => {
  const cases = [
    ['enum Kind : std::int32_t {\n  a = 0, // none\n  b = 2,\n};', { a: 0, b: 2 }],
    ['enum class E { x = -1, y = 7 }; /* enum Old { z = 9 }; */', { x: -1, y: 7 }],
    ['inline constexpr int size = 64; // bytes\ninline constexpr int units = 16;', { size: 64, units: 16 }],
    ['enum K { first = 1 };\ninline constexpr int count = 5;\nbool page_has_pointer();', { first: 1, count: 5 }],
  ];
  for (const [source, expected] of cases) assert.deepEqual(bridgeConstants(source), expected, source);
});

test('a header the page could misread is refused', () => {
  const cases = [
    ['enum K { a, b = 1 };', /give each one its value/],
    ['enum K { a = 1 << 2 };', /plain integer/],
    ['inline constexpr int size = 8 * 8;', /plain integer/],
    ['enum K { a = 1 };\ninline constexpr int a = 2;', /defined twice/],
    ['// nothing here', /none found|no enumerators/],
  ];
  for (const [source, error] of cases) assert.throws(() => bridgeConstants(source), error, source);
});

test('the site\'s bridge_constants.js is what PageBridge.h says, and changes with it', async () => {
  const source = readFileSync(header, 'utf8');
  const constants = bridgeConstants(source);
  assert.equal(readFileSync(path.join(siteDir, 'bridge_constants.js'), 'utf8'), bridgeScript(constants));
  // What page.js takes from it.
  for (const name of ['pageEventMove', 'pageEventPress', 'pageEventRelease', 'pageEventKey', 'pageEventFocusLost',
    'pageFieldX', 'pageFieldY', 'pageFieldBoxWidth', 'pageFieldBoxHeight', 'pageFieldButton', 'pageFieldAlt',
    'pageFieldRepeat', 'pageEventFields', 'pageUnitsPerCssPixel']) {
    assert.equal(typeof constants[name], 'number', name);
  }
  const changed = bridgeConstants(source.replace(/pageEventKey = 4/, 'pageEventKey = 40'));
  assert.deepEqual(changed, { ...constants, pageEventKey: 40 });
  // The module exports the object the page's modules import.
  const { bridge: defined } = await import(`data:text/javascript,${encodeURIComponent(bridgeScript(changed))}`);
  assert.equal(defined.pageEventKey, 40);
  assert.ok(Object.isFrozen(defined));
});

test('the site\'s version follows its files\' names and contents, not their order', () => {
  const files = [['a.js', 'one'], ['b.css', 'two']];
  const version = siteVersion(files);
  assert.match(version, /^[0-9a-f]{20}$/);
  assert.equal(siteVersion([...files].reverse()), version, 'order');
  const changes = [
    [['a.js', 'one!'], ['b.css', 'two']],
    [['a.js', 'one'], ['c.css', 'two']],
    [['a.js', 'one'], ['b.css', 'two'], ['c.png', '']],
    [['a.js', 'on'], ['b.css', 'etwo']], // the same bytes split differently
  ];
  for (const changed of changes) assert.notEqual(siteVersion(changed), version, JSON.stringify(changed));
});

test('the worker gets the version and the files in place of its two lines', () => {
  const template = "// head\nconst version = 'unbuilt';\nconst files = ['./'];\nconst rest = 1;\n";
  const filled = fillWorker(template, 'abc', ['page.js', 'index.html']);
  assert.equal(filled, '// head\nconst version = "abc";\nconst files = [\n  "./",\n  "index.html",\n  "page.js",\n];\nconst rest = 1;\n');
  assert.throws(() => fillWorker('const files = [];\n', 'abc', []), /one "const version/);
  assert.throws(() => fillWorker(`${template}const version = 'again';\n`, 'abc', []), /has 2/);
  // The lists of files cached later and on demand (a language's catalog), each among the files.
  const lists = `${template}const later = [];\nconst onDemand = [];\n`;
  assert.match(fillWorker(lists, 'abc', ['a.wasm', 'locale/de.js', 'page.js'], ['a.wasm'], ['locale/de.js']),
    /const later = \[\n {2}"a.wasm",\n\];\nconst onDemand = \[\n {2}"locale\/de.js",\n\];/);
  assert.throws(() => fillWorker(lists, 'abc', ['page.js'], [], ['locale/fr.js']), /not site files: locale\/fr.js/);
});

test('the built worker lists every other file of the site, with the version of their content', () => {
  const names = readdirSync(siteDir, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(siteDir, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join('/'))
    .filter((name) => name !== 'sw.js');
  const worker = readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const listed = new Function(`${worker.match(/^const files = \[[^\]]*\];$/m)[0]}; return files;`)();
  assert.deepEqual(listed, ['./', ...names.sort()]);
  const version = siteVersion(names.map((name) => [name, readFileSync(path.join(siteDir, name))]));
  assert.match(worker, new RegExp(`^const version = "${version}";$`, 'm'));
});

// The names a module exports and the relative paths it names (imports, workers), read from its
// text: enough for the page's own modules and esbuild's output of them.
function moduleFacts(code) {
  const exports = new Set();
  for (const [, list] of code.matchAll(/\bexport\s*\{([^}]*)\}/g)) {
    for (const item of list.split(',').map((part) => part.trim()).filter(Boolean)) exports.add(item.split(/\s+as\s+/).pop());
  }
  for (const [, name] of code.matchAll(/\bexport\s+(?:async\s+)?(?:function\s*\*?|class|const|let|var)\s*([\w$]+)/g)) exports.add(name);
  if (/\bexport\s+default\b/.test(code)) exports.add('default');
  // A template's placeholders by position only: the minifier renames the variables in them.
  const paths = new Set([...code.matchAll(/["'`](\.\.?\/[^"'`]+)["'`]/g)].map(([, name]) => name.replace(/\$\{[^}]*\}/g, '${}')));
  return { exports: [...exports].sort(), paths: [...paths].sort() };
}

test('the page\'s own scripts and styles are in the site minified, as the same modules, with no source maps', () => {
  const web = fileURLToPath(new URL('../../web/', import.meta.url));
  const sources = readdirSync(web, { recursive: true })
    .map((name) => name.split(path.sep).join('/'))
    .filter((name) => /\.(js|css)$/.test(name) && name !== 'sw.js');
  assert.ok(sources.length > 20, sources.join(' '));
  let before = 0;
  let after = 0;
  for (const name of sources) {
    const source = readFileSync(path.join(web, name), 'utf8');
    const copy = readFileSync(path.join(siteDir, name), 'utf8');
    before += source.length;
    after += copy.length;
    assert.ok(copy.length < source.length, `${name}: ${copy.length} bytes against ${source.length}`);
    // Its opening comment is the source's, not the site's.
    assert.doesNotMatch(copy, /^\s*(\/\/|\/\*)/, name);
    assert.doesNotMatch(copy, /sourceMappingURL/, name);
    if (name.endsWith('.js')) assert.deepEqual(moduleFacts(copy), moduleFacts(source), name);
  }
  assert.ok(after < 0.75 * before, `${after} bytes against ${before}`);
  // The generated list of companion modules goes through the same step.
  const companions = readFileSync(path.join(siteDir, 'companions.js'), 'utf8');
  assert.doesNotMatch(companions, /^\s*(\/\/|\/\*)/);
  assert.deepEqual(moduleFacts(companions).exports, ['companionModules']);
  const maps = readdirSync(siteDir, { recursive: true }).filter((name) => name.endsWith('.map'));
  assert.deepEqual(maps, []);
});

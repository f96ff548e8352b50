// ESLint's configuration for the JavaScript of the page and its tools and tests (test
// style.eslint: web/, tools/web/, tools/i18n/, tests/web/, tests/i18n/): the recommended
// rules, and nothing global: no implicit globals, and the page's own code puts nothing on
// window, self or globalThis (the tests reach its hooks by importing its modules). ESLint and its packages are the browser
// tests' (tests/web/package-lock.json), installed into the build by tests/web/setup.mjs:
//   node tests/web/setup.mjs &&
//   node build/web-npm/node_modules/eslint/bin/eslint.js web tools/web tools/i18n tests/web tests/i18n
// (OHM_WEB_NPM_DIR names another folder of the packages.)

import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const npmDir = process.env.OHM_WEB_NPM_DIR ?? path.join(here, 'build', 'web-npm');
const require = createRequire(path.join(npmDir, 'package.json'));
const load = async (name) => (await import(pathToFileURL(require.resolve(name)).href)).default;
const js = await load('@eslint/js');
const globals = await load('globals');

// A property set on the global object is a global by another name.
const noGlobalProperties = {
  selector: 'AssignmentExpression > MemberExpression.left[object.name=/^(window|self|globalThis)$/]',
  message: 'The page leaves no names on the global object: export what others need.',
};

export default [
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    languageOptions: { ecmaVersion: 'latest', sourceType: 'module' },
    rules: { 'no-implicit-globals': 'error' },
  },
  {
    files: ['web/**/*.js'],
    languageOptions: { globals: globals.browser },
    rules: { 'no-restricted-syntax': ['error', noGlobalProperties] },
  },
  // The module worker of Make a value's searches is the same file as the page's runner.
  { files: ['web/companion.js'], languageOptions: { globals: { ...globals.browser, ...globals.worker } } },
  // The service worker is a classic script of its own.
  { files: ['web/sw.js'], languageOptions: { sourceType: 'script', globals: globals.serviceworker } },
  // Node, and functions that run in the page (page.evaluate).
  { files: ['tools/web/**/*.mjs', 'tools/i18n/**/*.mjs', 'tests/web/**/*.mjs', 'tests/i18n/**/*.mjs'], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
];

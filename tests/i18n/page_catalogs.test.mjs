// The page's catalogs against the sources and the .po files (no browser): every message the
// page shows (its scripts' t/tc/tn and its static text, as tools/i18n/pot.sh extracts them
// with the command line's) is translated in each language's catalog the build put in the site;
// each message a script passes is a literal xgettext can find; the plural rules the page runs
// give each language's forms; and the tools refuse what the page could not take.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { htmlMessages } from '../../tools/i18n/html_messages.mjs';
import { catalogModule, parsePo, pluralRule } from '../../tools/i18n/po.mjs';

const repo = fileURLToPath(new URL('../../', import.meta.url));
const siteDir = process.env.OHM_WEB_SITE_DIR ?? path.join(repo, 'build', 'web', 'site');
const languages = readFileSync(path.join(repo, 'po', 'LINGUAS'), 'utf8').split('\n').filter((line) => line && !line.startsWith('#'));
const keyOf = ({ context, id }) => (context === null ? id : `${context}\u0004${id}`);

// The template of every message, made as the update command makes it.
function template() {
  const scratch = mkdtempSync(path.join(tmpdir(), 'ohm-pot-'));
  try {
    const out = path.join(scratch, 'all.pot');
    const made = spawnSync(path.join(repo, 'tools', 'i18n', 'pot.sh'), [out], { encoding: 'utf8' });
    assert.equal(made.status, 0, made.stderr);
    return parsePo(readFileSync(out, 'utf8')).filter((entry) => entry.id !== '');
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

test('every message of the sources is translated in every language\'s catalog in the site', async () => {
  const messages = template();
  const page = htmlMessages(readFileSync(path.join(repo, 'web', 'index.html'), 'utf8'));
  assert.ok(page.length > 80, `the page's static messages: ${page.length}`);
  const keys = new Set(messages.map(keyOf));
  for (const message of page) assert.ok(keys.has(keyOf(message)), `the template lacks the page's "${message.id}"`);
  for (const language of languages) {
    const { messages: catalog, plural } = await import(pathToFileURL(path.join(siteDir, 'locale', `${language}.js`)).href);
    const missing = messages.filter((message) => {
      const found = catalog[keyOf(message)];
      return message.plural === null ? typeof found !== 'string' || found === '' : !Array.isArray(found) || found.some((form) => !form);
    });
    assert.deepEqual(missing.map((message) => message.id), [], `${language}: messages its catalog does not translate`);
    assert.equal(typeof plural(1), 'number');
  }
});

// The page's scripts, but i18n.js and language.js, which translate others' messages.
const scripts = readdirSync(path.join(repo, 'web'), { recursive: true })
  .map((name) => name.split(path.sep).join('/'))
  .filter((name) => name.endsWith('.js') && !['workbench/i18n.js', 'workbench/language.js', 'sw.js'].includes(name));

test('each message a script of the page passes to t, tc or tn is a string literal xgettext finds', () => {
  // Single-quoted, or double-quoted where the message holds a single quote.
  const literal = String.raw`(?:'(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*")`;
  const forms = { t: new RegExp(`^${literal}`), tc: new RegExp(`^${literal}\\s*,\\s*${literal}`), tn: new RegExp(`^${literal}\\s*,\\s*${literal}`) };
  const unfit = [];
  for (const name of scripts) {
    const code = readFileSync(path.join(repo, 'web', name), 'utf8');
    for (const call of code.matchAll(/(?<![\w$.])(t|tc|tn)\(\s*/g)) {
      if (!forms[call[1]].test(code.slice(call.index + call[0].length))) {
        unfit.push(`${name}:${code.slice(0, call.index).split('\n').length}: ${code.slice(call.index, call.index + 50)}`);
      }
    }
  }
  assert.deepEqual(unfit, []);
});

test('each language\'s plural rule, as the page runs it, gives the form its grammar wants', async () => {
  const numbers = [0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111, 112, 1000];
  const expected = {
    de: [1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
    es: [1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
    it: [1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
    fr: [0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
    pt_BR: [0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
    pl: [2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2],
    ru: [2, 0, 1, 1, 1, 2, 2, 2, 2, 0, 1, 2, 0, 2, 2, 2],
    ja: numbers.map(() => 0),
    zh_CN: numbers.map(() => 0),
  };
  assert.deepEqual(Object.keys(expected).sort(), [...languages].sort());
  for (const language of languages) {
    const { plural } = await import(pathToFileURL(path.join(siteDir, 'locale', `${language}.js`)).href);
    assert.deepEqual(numbers.map(plural), expected[language], language);
  }
});

test('a catalog holds the translated messages only, plurals as their forms, contexts in their keys', async () => {
  const po = `msgid ""
msgstr ""
"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n"

msgctxt "colour"
msgid "red"
msgstr "czerwony"

#, fuzzy
msgid "guessed"
msgstr "zgadnięte"

msgid "untranslated"
msgstr ""

msgid "%s value"
msgid_plural "%s values"
msgstr[0] "%s wartość"
msgstr[1] "%s wartości"
msgstr[2] "%s wartości"

msgid "a \\"quoted\\" "
"line"
msgstr "\\"cytat\\" "
"wiersz"

#~ msgid "gone"
#~ msgstr "nie ma"
`;
  const source = catalogModule(parsePo(po), 'a test');
  const { messages, plural } = await import(`data:text/javascript,${encodeURIComponent(source)}`);
  assert.deepEqual(messages, {
    'colour\u0004red': 'czerwony',
    '%s value': ['%s wartość', '%s wartości', '%s wartości'],
    'a "quoted" line': '"cytat" wiersz',
  });
  assert.deepEqual([1, 3, 5, 22].map(plural), [0, 1, 2, 1]);
});

test('a plural rule or a page text the page could not take is refused', () => {
  for (const rule of ['nplurals=2; plural=alert(1);', 'nplurals=2; plural=n / 2;', 'nplurals=2; plural=(n != 1); x', 'plural=(n != 1);', 'nplurals=2; plural=n`;']) {
    assert.throws(() => pluralRule(rule), /cannot read/, rule);
  }
  assert.deepEqual(htmlMessages('<p data-i18n>Press <b>Desk</b>,\n  then  drag.</p><input data-i18n-attr="placeholder aria-label" placeholder="As 4k7" aria-label="Value">'),
    [{ context: null, id: 'Press <b>Desk</b>, then drag.', line: 1 }, { context: null, id: 'As 4k7', line: 2 }, { context: null, id: 'Value', line: 2 }]);
  assert.deepEqual(htmlMessages('<option data-i18n="band">tolerance</option><!-- <p data-i18n>not this</p> -->').map(({ context, id }) => [context, id]), [['band', 'tolerance']]);
  for (const [html, error] of [
    ['<p data-i18n>A <a href="#x">link</a></p>', /other than <b>/],
    ['<p data-i18n>open', /not closed/],
    ['<p data-i18n> </p>', /empty message/],
    ['<input data-i18n-attr="title">', /no title/],
  ]) assert.throws(() => htmlMessages(html), error, html);
});

// The page's static text to translate, from web/index.html: an element marked `data-i18n`
// (its value the message's context, or empty) is one message, its text with each run of white
// space one space, and may hold <b> (kept in the message, as "<b>Mouse:</b> point ...");
// `data-i18n-attr="aria-label title"` makes each of those attributes' values a message.
// workbench/language.js translates the same elements by the same rule, and the test
// i18n.catalogs and the page's language tests hold the two to each other.
//   node tools/i18n/html_messages.mjs web/index.html OUT.pot   the messages as a template
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// A message's text as both sides read it.
export const messageText = (text) => text.replace(/\s+/g, ' ').trim();

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
const decoded = (text) => text.replace(/&(#x[0-9a-f]+|#\d+|[a-z]+);/gi, (whole, name) => {
  if (name[0] === '#') return String.fromCodePoint(name[1] === 'x' || name[1] === 'X' ? parseInt(name.slice(2), 16) : Number(name.slice(1)));
  if (!(name in entities)) throw new Error(`an entity the page's messages cannot hold: ${whole}`);
  return entities[name];
});

function attributesOf(text) {
  const attributes = new Map();
  for (const [, name, , double, single, bare] of text.matchAll(/([^\s=/>]+)(\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))?/g)) {
    attributes.set(name.toLowerCase(), decoded(double ?? single ?? bare ?? ''));
  }
  return attributes;
}

// The messages in page order: { context (null for none), id, line }, each once.
export function htmlMessages(html) {
  const found = [];
  const seen = new Set();
  const add = (context, id, line) => {
    if (!id) throw new Error(`line ${line}: an empty message`);
    const key = `${context ?? ''}\u0004${id}`;
    if (seen.has(key)) return;
    seen.add(key);
    found.push({ context, id, line });
  };
  const withoutComments = html.replace(/<!--[\s\S]*?-->/g, (comment) => comment.replace(/[^\n]/g, ' '));
  for (const tag of withoutComments.matchAll(/<([a-zA-Z][a-zA-Z0-9]*)(\s[^>]*)?>/g)) {
    const attributes = attributesOf(tag[2] ?? '');
    const line = withoutComments.slice(0, tag.index).split('\n').length;
    const name = tag[1].toLowerCase();
    if (attributes.has('data-i18n')) {
      const start = tag.index + tag[0].length;
      const end = withoutComments.indexOf(`</${name}>`, start);
      if (end < 0) throw new Error(`line ${line}: <${name} data-i18n> is not closed`);
      const inner = withoutComments.slice(start, end);
      if (/<(?!\/?b>)/.test(inner)) throw new Error(`line ${line}: <${name} data-i18n> holds markup other than <b>`);
      add(attributes.get('data-i18n') || null, messageText(decoded(inner)), line);
    }
    for (const attribute of (attributes.get('data-i18n-attr') ?? '').split(/\s+/).filter(Boolean)) {
      if (!attributes.has(attribute)) throw new Error(`line ${line}: <${name}> has no ${attribute} to translate`);
      add(null, messageText(attributes.get(attribute)), line);
    }
  }
  return found;
}

const quoted = (text) => `"${text.replace(/[\\"]/g, '\\$&').replace(/\n/g, '\\n')}"`;

// The messages as a gettext template, each with its line of FILE.
export function htmlTemplate(html, file) {
  const header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n';
  return [header, ...htmlMessages(html).map(({ context, id, line }) =>
    `#: ${file}:${line}\n${context === null ? '' : `msgctxt ${quoted(context)}\n`}msgid ${quoted(id)}\nmsgstr ""\n`)].join('\n');
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [html, out] = process.argv.slice(2);
  if (!html || !out) {
    console.error('usage: node html_messages.mjs PAGE.html OUT.pot');
    process.exit(2);
  }
  try {
    writeFileSync(out, htmlTemplate(readFileSync(html, 'utf8'), path.relative(process.cwd(), html)));
  } catch (error) {
    console.error(`html_messages.mjs: ${html}: ${error.message}`);
    process.exit(1);
  }
}

// The .po files for the page: reading one (po/CODE.po), its plural rule as a JavaScript
// function's source, and the page's catalog module of a language (site/locale/CODE.js), which
// workbench/language.js imports when the reader chooses that language. The page runs no eval
// (its policy forbids it), so the rule, C syntax in the .po's Plural-Forms, becomes code here,
// at build time, and only after every token of it is one a plural rule may hold.

// A C string's body ("a\"b\n") as its text.
const unescaped = (body) => body.replace(/\\(["\\ntr]|[0-7]{1,3})/g, (whole, c) =>
  ({ '"': '"', '\\': '\\', n: '\n', t: '\t', r: '\r' })[c] ?? String.fromCharCode(parseInt(c, 8)));

// The entries of a .po: { context, id, plural, strings, fuzzy, obsolete } each (context null
// when it has none; strings the msgstr, or each msgstr[N] of a plural), the header's entry
// (msgid "") among them.
export function parsePo(text) {
  const entries = [];
  let entry = null;
  let field = null; // [name, index]
  let comments = { fuzzy: false, obsolete: false };
  const finish = () => {
    if (entry) entries.push(entry);
    entry = null;
    field = null;
  };
  const lines = text.split(/\r?\n/);
  for (const [number, raw] of lines.entries()) {
    let line = raw.trim();
    let obsolete = false;
    if (line.startsWith('#~')) {
      obsolete = true;
      line = line.slice(2).trim();
    } else if (line.startsWith('#')) {
      if (entry && field) finish();
      if (line.startsWith('#,') && line.slice(2).split(',').map((flag) => flag.trim()).includes('fuzzy')) comments.fuzzy = true;
      continue;
    }
    if (line === '') {
      finish();
      continue;
    }
    const keyword = line.match(/^(msgctxt|msgid_plural|msgid|msgstr)(?:\[(\d+)\])?\s+"(.*)"$/);
    const more = line.match(/^"(.*)"$/);
    if (keyword) {
      const [, name, index, body] = keyword;
      if (name === 'msgctxt' || (name === 'msgid' && entry?.strings.length)) finish();
      if (!entry) {
        entry = { context: null, id: '', plural: null, strings: [], ...comments, obsolete };
        comments = { fuzzy: false, obsolete: false };
      }
      field = [name, Number(index ?? 0)];
      const value = unescaped(body);
      if (name === 'msgctxt') entry.context = value;
      else if (name === 'msgid') entry.id = value;
      else if (name === 'msgid_plural') entry.plural = value;
      else entry.strings[field[1]] = value;
    } else if (more && entry && field) {
      const [name, index] = field;
      const value = unescaped(more[1]);
      if (name === 'msgctxt') entry.context += value;
      else if (name === 'msgid') entry.id += value;
      else if (name === 'msgid_plural') entry.plural += value;
      else entry.strings[index] += value;
    } else {
      throw new Error(`line ${number + 1}: cannot read ${JSON.stringify(raw)}`);
    }
  }
  finish();
  return entries;
}

// The header's fields ("Plural-Forms" -> "nplurals=2; plural=(n != 1);").
export function headerOf(entries) {
  const header = entries.find((entry) => entry.id === '' && entry.context === null && !entry.obsolete);
  const fields = new Map();
  for (const line of (header?.strings[0] ?? '').split('\n')) {
    const colon = line.indexOf(':');
    if (colon > 0) fields.set(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
  }
  return fields;
}

// A Plural-Forms value as { count, source }: the number of forms and a JavaScript arrow
// function's source giving the form's index for n. English's rule when there is none.
export function pluralRule(pluralForms = 'nplurals=2; plural=(n != 1);') {
  const found = pluralForms.match(/^\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]+);?\s*$/);
  if (!found) throw new Error(`a Plural-Forms the page cannot read: ${pluralForms}`);
  const count = Number(found[1]);
  const tokens = found[2].match(/\s*(n|\d+|==|!=|<=|>=|&&|\|\||[-+*%<>?:()!])\s*|(.)/g) ?? [];
  const unknown = tokens.find((token) => !/^\s*(n|\d+|==|!=|<=|>=|&&|\|\||[-+*%<>?:()!])\s*$/.test(token));
  if (unknown !== undefined || count < 1) throw new Error(`a plural rule the page cannot read: ${found[2]}`);
  // C gives a comparison 0 or 1 where JavaScript gives false or true; Number() makes the
  // result the index either way, and the operators mean the same for whole numbers.
  return { count, source: `(n) => Number(${tokens.map((token) => token.trim()).join(' ')})` };
}

// The page's catalog of a language, as an ES module: `plural` (n -> the form's index) and
// `messages` (each key the msgid, or context + U+0004 + msgid; each value the translation,
// or the array of a plural's forms). Fuzzy, obsolete and untranslated messages are left out:
// the page shows those in English, as gettext does.
export function catalogModule(entries, what) {
  const rule = pluralRule(headerOf(entries).get('Plural-Forms'));
  const messages = {};
  for (const entry of entries) {
    if (entry.id === '' || entry.fuzzy || entry.obsolete || entry.strings.some((text) => !text)) continue;
    const key = entry.context === null ? entry.id : `${entry.context}\u0004${entry.id}`;
    messages[key] = entry.plural === null ? entry.strings[0] : entry.strings.slice(0, rule.count);
  }
  return `// Generated by tools/i18n/page_catalog.mjs from ${what}.\n`
    + `export const plural = ${rule.source};\n`
    + `export const messages = ${JSON.stringify(messages)};\n`;
}

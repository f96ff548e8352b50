// The workbench's words in the reader's language: owns the language in use and its catalog,
// and turns a message (an English text that is also its msgid in po/CODE.po) into the
// language's words. Every call takes its message as a plain string literal, so that xgettext
// (--language=JavaScript, keywords t, tc:1c,2 and tn:1,2) finds it:
//
//   t('Band %s: %s', 1, role)              a message and its arguments
//   tc('colour', 'red')                    one with a context (msgctxt)
//   tn('%s value', '%s values', n, n)      one with a plural, chosen by the language's rule
//
// Each %s takes the next argument, %1$s ... %9$s the one numbered (a translation may reorder
// them), %% is a %. Until a catalog is in use every message is its English self.

let catalog = null; // { messages: Map(key -> string | string[]), plural: (n) => index } or null
let current = 'en';
const listeners = [];

const key = (context, id) => (context ? `${context}\u0004${id}` : id);

// `pattern` with its arguments put in.
export function formatted(pattern, args) {
  let next = 0;
  return pattern.replace(/%(?:(\d)\$)?([s%])/g, (whole, number, kind) => {
    if (kind === '%') return '%';
    const index = number ? Number(number) - 1 : next++;
    return index < args.length ? String(args[index]) : whole;
  });
}

function lookUp(context, id) {
  const found = catalog?.messages.get(key(context, id));
  return typeof found === 'string' && found !== '' ? found : id;
}

export function t(id, ...args) {
  return formatted(lookUp('', id), args);
}

export function tc(context, id, ...args) {
  return formatted(lookUp(context, id), args);
}

export function tn(id, plural, count, ...args) {
  const forms = catalog?.messages.get(id);
  if (Array.isArray(forms)) {
    const form = forms[catalog.plural(count)];
    if (form) return formatted(form, args);
  }
  return formatted(count === 1 ? id : plural, args);
}

// A message the companion sends as JSON beside its English text ({ id, context?, plural?,
// count?, arguments: [string | { value } | message] }), in the language in use: a string is
// the user's word as given, a { value } one the program wrote, with the language's decimal
// separator.
export function said(message) {
  if (typeof message === 'string') return message;
  if (message.value !== undefined) return decimal(message.value);
  const args = (message.arguments ?? []).map(said);
  if (message.plural !== undefined) return tn(message.id, message.plural, message.count, ...args);
  return tc(message.context ?? '', message.id, ...args);
}

// A colour's name (the companion's English name, "violet") in the language in use.
export const colourName = (name) => tc('colour', name);

// `text` with each point between two figures written as the language's decimal separator
// ("4,7 kΩ" in German).
export function decimal(text) {
  const separator = tc('decimal separator', '.');
  return separator === '.' ? text : text.replace(/(\d)\.(\d)/g, `$1${separator}$2`);
}

// The language in use: its code as in po/LINGUAS ("de", "pt_BR"), "en" for English.
export const language = () => current;

// `listener()` runs after each change of language, for the sections to show their words anew.
export function onLanguage(listener) {
  listeners.push(listener);
}

// Puts a language's catalog in use (null for English) and tells the listeners.
export function useLanguage(code, messages = null) {
  current = code;
  catalog = messages;
  for (const listener of listeners) listener();
}

// The URL-fragment state: owns reading and writing the fragment that holds each section's
// state (#read=ye-vt-rd-gd&find=4k7&bands=5&...&combine=4k8&from=1k,2k2&parts=3). Each change a
// section shows pushes a history entry; Back and Forward (popstate, hashchange) apply the
// fragment again. What does not fit (too long, control characters or <>, a value none of a
// list's) is ignored, and that part shows its default. The page's language, when not English,
// follows the sections' parameters as lang=CODE (workbench/language.js reads it).

import { language } from './i18n.js';

const maxFragment = 8192;
const maxValue = 64;
const maxList = 4000; // a list of values for combine's --from

function fragmentParameters() {
  const hash = location.hash.slice(1);
  if (hash.length > maxFragment) return new URLSearchParams();
  try {
    return new URLSearchParams(hash);
  } catch {
    return new URLSearchParams();
  }
}

// Whether the text holds < or > or a control character (U+0000 to U+001F, U+007F) not allowed.
function unfit(text, allowed = '') {
  return [...text].some((c) => c === '<' || c === '>' || ((c < ' ' || c === '\u007f') && !allowed.includes(c)));
}

// The fragment's parameters as the sections read them: value(name) short and printable, else
// null; list(name) printable but for line breaks and tabs, else null.
function readable(parameters) {
  return {
    value(name) {
      const value = parameters.get(name);
      return value === null || value.length > maxValue || unfit(value) ? null : value;
    },
    list(name) {
      const value = parameters.get(name);
      return value === null || value.length > maxList || unfit(value, '\t\n\r') ? null : value;
    },
  };
}

// Sets a select to one of its option values, or to its default (the first option unless given).
export function choose(select, value, fallback = select.options[0].value) {
  const found = [...select.options].some((option) => option.value === value);
  select.value = found ? value : fallback;
}

// A section's parameters as they were when it last showed an answer: a refused value stays in
// its field, never in the URL. keep(pairs) after each answer, save(parameters) to write them.
export function keptParameters() {
  let kept = [];
  return {
    keep(pairs) { kept = pairs.filter(([, value]) => value !== null); },
    save(parameters) { for (const [name, value] of kept) parameters.set(name, value); },
  };
}

// `sections`: each with save(parameters), which sets its parameters on a URLSearchParams, and
// restore(fragment), which sets its fields from the fragment (fragment.value(name),
// fragment.list(name)) and shows its answer (a promise where it answers later).
export function fragmentState(sections) {
  let appliedHash = null; // the fragment the sections show

  function fragment() {
    const parameters = new URLSearchParams();
    for (const section of sections) section.save(parameters);
    if (language() !== 'en') parameters.set('lang', language());
    // Commas as they were typed: #combine=4k8&from=1k,2k2.
    return `#${parameters.toString().replaceAll('%2C', ',')}`;
  }

  // Every section shows the fragment's answers.
  function refresh() {
    appliedHash = location.hash;
    const parameters = readable(fragmentParameters());
    return Promise.all(sections.map((section) => section.restore(parameters)));
  }

  return {
    // The address that opens the page with the answers shown now.
    link() {
      return `${location.href.split('#')[0]}${fragment()}`;
    },
    // After a change a section has shown.
    remember() {
      const wanted = fragment();
      if (wanted !== location.hash) history.pushState(null, '', wanted);
      appliedHash = location.hash;
    },
    // At the start and on Back and Forward: resolves once every section has answered.
    apply() {
      // Back to a fragment gives both popstate and hashchange: one answer is enough.
      if (location.hash === appliedHash) return Promise.resolve();
      return refresh();
    },
    // After a change of language: the fragment's lang= follows it, in the entry shown (the
    // sections' parameters as they are), and every section shows its answer again, in the new
    // language's words.
    relabel() {
      const parameters = fragmentParameters();
      if (language() === 'en') parameters.delete('lang');
      else parameters.set('lang', language());
      const wanted = parameters.size ? `#${parameters.toString().replaceAll('%2C', ',')}` : '';
      if (wanted !== location.hash) history.replaceState(null, '', wanted || `${location.pathname}${location.search}`);
      return refresh();
    },
  };
}

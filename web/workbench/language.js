// The page's language: which one the reader reads (the URL fragment's lang=, else the one they
// chose before, else the browser's), the language control in the header (#language, a native
// select), the catalog of a language (locale/CODE.js, generated from po/CODE.po at build time
// and fetched only when that language is used; English has none), <html lang>, and the page's
// static text: each element marked data-i18n (its value the message's context) and each
// attribute named in data-i18n-attr, translated with its English as the msgid, by the rule
// tools/i18n/html_messages.mjs extracts them with. The program's own block (its screen, the
// text mirror, the announcements, the start-up messages and its keys) stays English and is
// marked lang="en" in index.html.

import { language, onLanguage, tc, useLanguage } from './i18n.js';

const storageKey = 'ohmchromatix-language';
// The languages: English and the codes of po/LINGUAS, as the control (#language) offers them.
export const languages = ['de', 'en', 'es', 'fr', 'it', 'pl', 'pt_BR', 'ru', 'ja', 'zh_CN'];
let control = null;

// A code as <html lang> wants it (BCP 47): pt_BR -> pt-BR, zh_CN -> zh-CN.
export const tagOf = (code) => code.replace('_', '-');

// The first of the browser's languages (navigator.languages) the page has, by its language and
// where it matters its script or region: de-AT -> de, pt-PT -> pt_BR, zh-Hans and zh-SG ->
// zh_CN (but not zh-TW or zh-Hant, which read traditional characters); English when none is.
export function preferredOf(tags, available = languages) {
  for (const tag of tags) {
    const [base, ...subtags] = String(tag).toLowerCase().split(/[-_]/);
    if (base === 'zh' && subtags.some((subtag) => ['hant', 'tw', 'hk', 'mo'].includes(subtag))) continue;
    const found = available.find((code) => code.toLowerCase().split('_')[0] === base);
    if (found) return found;
  }
  return 'en';
}

const stored = () => {
  try {
    return localStorage.getItem(storageKey);
  } catch {
    return null;
  }
};

// The lang= of the URL's fragment when it is one of the page's languages.
export function fragmentLanguage() {
  try {
    const wanted = new URLSearchParams(location.hash.slice(1)).get('lang');
    return languages.includes(wanted) ? wanted : null;
  } catch {
    return null;
  }
}

// The language to start in: a link's lang= wins, then the reader's choice, then the browser's.
export function startingLanguage() {
  const chosen = stored();
  return fragmentLanguage() ?? (languages.includes(chosen) ? chosen : preferredOf(navigator.languages ?? [navigator.language]));
}

// --- The static text.

// An element's message as tools/i18n/html_messages.mjs reads it from the source: its text and
// <b> children, each run of white space one space.
const messageText = (text) => text.replace(/\s+/g, ' ').trim();
const contentOf = (element) => messageText([...element.childNodes].map((node) => {
  if (node.nodeType === Node.TEXT_NODE) return node.data;
  return node.nodeName === 'B' ? `<b>${node.textContent}</b>` : '';
}).join(''));

// A translation's text and <b> parts as nodes (never parsed as HTML).
function show(element, text) {
  const nodes = text.split(/(<b>.*?<\/b>)/).filter(Boolean).map((part) => {
    const bold = part.match(/^<b>(.*)<\/b>$/);
    if (!bold) return document.createTextNode(part);
    const node = document.createElement('b');
    node.textContent = bold[1];
    return node;
  });
  element.replaceChildren(...nodes);
}

// Each marked text and attribute with its English and what was last shown; one that a section
// has since rewritten (an answer where "Loading the answers…" stood) is the section's own.
let marked = [];
let found = [];
function collect() {
  marked = [];
  for (const element of document.querySelectorAll('[data-i18n]')) {
    const english = contentOf(element);
    marked.push({ context: element.dataset.i18n, english, read: () => contentOf(element), write: (text) => show(element, text), shown: english });
  }
  for (const element of document.querySelectorAll('[data-i18n-attr]')) {
    for (const name of element.dataset.i18nAttr.split(/\s+/).filter(Boolean)) {
      const english = messageText(element.getAttribute(name) ?? '');
      const read = () => messageText(element.getAttribute(name) ?? '');
      marked.push({ context: '', english, read, write: (text) => element.setAttribute(name, text), shown: english });
    }
  }
  found = marked.map(({ context, english }) => [context, english]);
}

// The page's static messages as the page read them at the start: [context, msgid] pairs; and
// those it shows now, each { context, english, shown }: for the tests.
export const staticMessages = () => found;
export const staticTexts = () => marked.map(({ context, english, shown }) => ({ context, english, shown }));

function translateStatic() {
  marked = marked.filter((entry) => entry.read() === entry.shown);
  for (const entry of marked) {
    const text = tc(entry.context, entry.english);
    if (messageText(text) !== entry.shown) entry.write(text);
    entry.shown = entry.read();
  }
  document.documentElement.lang = tagOf(language());
  if (control) control.value = language();
}

// --- Changing the language.

// The catalog of `code` as i18n.js takes it; null for English.
async function catalogOf(code) {
  if (code === 'en') return null;
  const module = await import(`../locale/${code}.js`);
  return { messages: new Map(Object.entries(module.messages)), plural: module.plural };
}

let latest = 0;
// Puts `code` in use once its catalog is in (the latest asked for wins); a catalog that cannot
// be had (offline, never fetched) leaves the language as it was, and says so in the console.
export async function switchLanguage(code) {
  if (!languages.includes(code)) return;
  const asked = ++latest;
  let catalog;
  try {
    catalog = await catalogOf(code);
  } catch (error) {
    console.warn(`The ${code} words could not be loaded: ${error}`);
    if (control) control.value = language();
    return;
  }
  if (asked !== latest || code === language()) return;
  useLanguage(code, catalog);
  // The service worker keeps the catalog for offline use once it holds the page's copy.
  if (code !== 'en') {
    navigator.serviceWorker?.ready.then((registration) => registration.active?.postMessage({ keep: `locale/${code}.js` })).catch(() => {});
  }
}

// This module runs first, from the page's head (blocking="render"): the starting language is
// known before anything is painted, its catalog is asked for at once, and until it is in use
// the page is not painted (html[data-language="loading"], page.css), so that no text moves
// from English into the language; never for longer than 1.5 s, and not at all for English.
const root = document.documentElement;
const starting = startingLanguage();
const started = starting === 'en' ? Promise.resolve() : (() => {
  root.dataset.language = 'loading';
  return Promise.race([switchLanguage(starting), new Promise((resolve) => setTimeout(resolve, 1500))]);
})();

// The page in its starting language, before the workbench shows its first answers: the static
// text translated, the control working. Resolves once the language is in use (or the wait for
// its catalog has been long enough: then the page shows English and changes when it comes).
export function startLanguage() {
  control = document.getElementById('language');
  collect();
  onLanguage(translateStatic);
  if (language() !== 'en') translateStatic();
  if (control) control.value = language();
  control?.addEventListener('change', () => {
    try {
      localStorage.setItem(storageKey, control.value);
    } catch {
      // Private modes may keep nothing: the language then lasts as long as the page.
    }
    switchLanguage(control.value);
  });
  if (!root.dataset.language) return started;
  // Shown a frame after the words change, once the picture has followed the header's new
  // height (program/layout.js sizes it at the next frame); a page in the background, which
  // has no frames, at once.
  return started.then(() => new Promise((resolve) => {
    const shown = () => {
      delete root.dataset.language;
      resolve();
    };
    requestAnimationFrame(() => requestAnimationFrame(shown));
    setTimeout(shown, 200);
  }));
}

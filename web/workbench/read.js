// The section "Read a resistor" (#read): a select per band (3 to 6), each with only the
// colours that band can be, and the answer of `decode` for them with its drawing. Fragment:
// read (the letter codes joined by "-").

import { roleName } from './colours.js';
import { byId, element, factList, rangeText, refusalText, shown, valueFacts } from './dom.js';
import { drawResistor } from './drawing.js';
import { colourName, t } from './i18n.js';

const defaultCode = ['yellow', 'violet', 'red', 'gold'];
const fillerColours = ['brown', 'black', 'black', 'brown', 'brown', 'brown'];

// Which of a code's two readings is the likelier, as the command line judges it, naming the
// series each reading's tolerance implies.
function likelierText({ likelier, likelier_by: by, value, series, other_reading: other }) {
  if (!likelier) return t('Which end is which cannot be told: %1$s and %2$s are both in their series, or neither is.', shown(value), shown(other.value));
  const [chosen, rest] = likelier === 'reading' ? [[value, series], [other.value, other.series]] : [[other.value, other.series], [value, series]];
  if (by === 'black_first_figure') return t('Likelier: %1$s rather than %2$s, since no part starts with a black figure.', shown(chosen[0]), shown(rest[0]));
  return t('Likelier: %1$s rather than %2$s, since %1$s is in %3$s and %2$s is not in %4$s, the series their tolerances imply.',
    shown(chosen[0]), shown(rest[0]), chosen[1].name, rest[1].name);
}

// The note decode gives (the command line's English message) in the language in use.
function noteText(note) {
  switch (note) {
    case 'no part starts with a black figure': return t('no part starts with a black figure');
    case 'no part starts with a black figure; a zero-ohm link is one black band':
      return t('no part starts with a black figure; a zero-ohm link is one black band');
    default: return note;
  }
}

const colourNames = (names) => names.map(colourName).join(', ');

export function readSection({ ask, book, remember }) {
  const readCount = byId('read-count');
  const readBands = byId('read-bands');
  const readAnswer = byId('read-answer');
  const readDrawing = byId('read-drawing');
  const { roles, byName, byCode, bandOptions, readingBands } = book;
  let kept = defaultCode;

  const bandSelects = () => [...readBands.querySelectorAll('select')];

  // The band selects for `code` (colour names, one a band).
  function buildBands(code) {
    const count = code.length;
    const rows = [];
    for (let position = 0; position < count; ++position) {
      const id = `read-band-${position + 1}`;
      const select = element('select', { id });
      for (const [colour, text] of bandOptions(count, position)) select.append(element('option', { value: colour.name }, text));
      select.value = code[position];
      const label = element('label', { for: id }, t('Band %1$s: %2$s', position + 1, roleName(roles[count][position])));
      rows.push(element('p', { class: 'field' }, label, select));
    }
    readBands.replaceChildren(readBands.querySelector('legend'), ...rows);
    readCount.value = String(count);
  }

  // A code that fits the selects of its band count, or null.
  function fittingCode(code) {
    if (code.length < 3 || code.length > 6) return null;
    for (let position = 0; position < code.length; ++position) {
      if (!bandOptions(code.length, position).some(([colour]) => colour.name === code[position])) return null;
    }
    return code;
  }

  // Returns false when the code is refused.
  function show() {
    const code = bandSelects().map((select) => select.value);
    const { facts, shown: refusal } = ask(['decode', ...code]);
    if (refusal) {
      readAnswer.replaceChildren(refusalText(refusal));
      drawResistor(readDrawing, [], byName);
      return false;
    }
    kept = code;
    const pairs = valueFacts(facts);
    const series = ask(['series', String(facts.value.ohms)]);
    if (series.facts) pairs.push([t('In the series'), series.facts.member_of.length ? series.facts.member_of.join(', ') : t('none of E3 to E192')]);
    const parts = [];
    if (facts.read_backwards) parts.push(element('p', { class: 'note' }, t('Read from the other end: %s.', colourNames(facts.colours))));
    if (facts.note) parts.push(element('p', { class: 'note' }, t('Note: %s.', noteText(facts.note))));
    parts.push(factList(pairs));
    const other = facts.other_reading;
    if (other) {
      parts.push(element('p', { class: 'note' }, t('From the other end (%1$s) it reads %2$s %3$s, range %4$s.',
        colourNames(other.colours), shown(other.value), shown(other.tolerance), rangeText(other.range))));
      parts.push(element('p', { class: 'note' }, likelierText(facts)));
    }
    readAnswer.replaceChildren(...parts);
    // Drawn as the bands were given, each labelled with what it stands for in the reading.
    drawResistor(readDrawing, readingBands(facts), byName, facts.read_backwards);
    return true;
  }

  readCount.addEventListener('change', () => {
    const count = Number(readCount.value);
    const now = bandSelects().map((select) => select.value);
    // Keep the figures and the multiplier where they still fit, fill the rest.
    const code = [];
    for (let position = 0; position < count; ++position) {
      const wanted = now[position] ?? fillerColours[position];
      const options = bandOptions(count, position);
      code.push(options.some(([colour]) => colour.name === wanted) ? wanted : options[0][0].name);
    }
    buildBands(code);
    show();
    remember();
  });
  readBands.addEventListener('change', () => {
    show();
    remember();
  });
  byId('read-form').addEventListener('submit', (event) => event.preventDefault());

  return {
    // The code last read, not one refused.
    save(parameters) {
      parameters.set('read', kept.map((name) => byName.get(name).code.toLowerCase()).join('-'));
    },
    // A code that does not fit the lists, or one refused: the default.
    restore(fragment) {
      const text = fragment.value('read');
      const code = text === null ? null : fittingCode(text.split('-').map((word) => byCode.get(word.toLowerCase())?.name ?? ''));
      buildBands(code ?? defaultCode);
      if (show() || !code) return;
      buildBands(defaultCode);
      show();
    },
  };
}

// The section "SMD marking" (#smd): the code on a surface-mount part, and its reading, or both
// readings where two schemes read it differently (`smd`), each named by its scheme and drawn as
// the bands `encode` gives its value. Fragment: smd.

import { byId, element, factList, rangeText, setInvalid, shown } from './dom.js';
import { drawResistor, newDrawing } from './drawing.js';
import { keptParameters } from './fragment.js';
import { colourName, t, tc } from './i18n.js';

// A marking scheme's name as the command line gives it ("3-digit") in the language in use.
export function schemeName(scheme) {
  switch (scheme) {
    case '3-digit': return tc('SMD scheme', '3-digit');
    case '4-digit': return tc('SMD scheme', '4-digit');
    default: return scheme;
  }
}

export function smdSection({ ask, book, remember }) {
  const smdForm = byId('smd-form');
  const smdCode = byId('smd-code');
  const smdError = byId('smd-error');
  const smdAnswer = byId('smd-answer');
  const { byName, readingBands } = book;
  const kept = keptParameters();

  // A value's bands as encode gives them with the tolerance a marking states (or the usual
  // one), drawn into a new drawing; null where no colour code carries the value.
  function drawnValue(ohms, tolerance, id) {
    const words = ohms === 0 ? ['decode', 'black'] : ['encode', String(ohms)];
    if (ohms !== 0 && tolerance) words.push('--tolerance', `${tolerance.percent}%`);
    const { facts } = ask(words);
    if (!facts) return null;
    const svg = newDrawing(id);
    drawResistor(svg, readingBands(facts), byName);
    return { svg, colours: facts.colours, tolerance: facts.tolerance };
  }

  // Returns false when the code is refused: then only the field and its message change.
  function show() {
    const code = smdCode.value.trim();
    const { facts, shown: refusal } = ask(['smd', code]);
    setInvalid(smdCode, smdError, refusal);
    if (refusal) return false;
    const parts = [];
    if (facts.ambiguous) parts.push(element('p', { class: 'note' }, t('Two schemes read %s differently; the code alone does not tell which.', facts.code)));
    facts.readings.forEach((reading, index) => {
      const value = shown(reading.value);
      const pairs = [[t('Value'), reading.zero_ohm_link ? t('%s, a zero-ohm link', value) : value]];
      if (!reading.zero_ohm_link) pairs.push([t('Tolerance'), reading.tolerance ? shown(reading.tolerance) : t('not stated')]);
      if (reading.range) pairs.push([t('Range'), rangeText(reading.range)]);
      const drawn = drawnValue(reading.value.ohms, reading.tolerance, `smd-drawing-${index + 1}`);
      // The bands' tolerance is the marking's, or the usual one for the bands where it states none.
      const names = drawn ? drawn.colours.map(colourName).join(', ') : '';
      const bandsText = !drawn ? t('no colour code carries this value')
        : drawn.tolerance ? t('%1$s (%2$s)', names, shown(drawn.tolerance)) : names;
      pairs.push([t('Colour bands'), bandsText]);
      const scheme = schemeName(reading.scheme);
      const heading = element('h4', {}, facts.readings.length > 1 ? t('Read as %1$s: %2$s', scheme, value) : t('%1$s: %2$s', scheme, value));
      const reads = element('div', { class: 'reading' }, heading, factList(pairs));
      if (drawn) reads.append(drawn.svg);
      parts.push(reads);
    });
    smdAnswer.replaceChildren(...parts);
    kept.keep([['smd', code]]);
    return true;
  }

  smdForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (show()) remember();
  });

  return {
    save: kept.save,
    // A refused code in the fragment: the section's default.
    restore(fragment) {
      smdCode.value = fragment.value('smd') ?? '01C';
      if (show()) return;
      smdCode.value = '01C';
      show();
    },
  };
}

// The section "SMD marking" (#smd): the code on a surface-mount part, and its reading, or both
// readings where two schemes read it differently (`smd`), each named by its scheme and drawn as
// the bands `encode` gives its value. Fragment: smd.

import { byId, element, factList, setInvalid } from './dom.js';
import { drawResistor, newDrawing } from './drawing.js';
import { keptParameters } from './fragment.js';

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
    const { facts, refusal } = ask(['smd', code]);
    setInvalid(smdCode, smdError, refusal);
    if (refusal) return false;
    const parts = [];
    if (facts.ambiguous) parts.push(element('p', { class: 'note' }, `Two schemes read ${facts.code} differently; the code alone does not tell which.`));
    facts.readings.forEach((reading, index) => {
      const pairs = [['Value', reading.zero_ohm_link ? `${reading.value.text}, a zero-ohm link` : reading.value.text]];
      if (!reading.zero_ohm_link) pairs.push(['Tolerance', reading.tolerance ? reading.tolerance.text : 'not stated']);
      if (reading.range) pairs.push(['Range', `${reading.range.low.text} to ${reading.range.high.text}`]);
      const drawn = drawnValue(reading.value.ohms, reading.tolerance, `smd-drawing-${index + 1}`);
      // The bands' tolerance is the marking's, or the usual one for the bands where it states none.
      const bandsText = !drawn ? 'no colour code carries this value'
        : drawn.tolerance ? `${drawn.colours.join(', ')} (${drawn.tolerance.text})` : drawn.colours.join(', ');
      pairs.push(['Colour bands', bandsText]);
      const heading = element('h4', {}, facts.readings.length > 1 ? `Read as ${reading.scheme}: ${reading.value.text}` : `${reading.scheme}: ${reading.value.text}`);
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

// The section "Find the colours" (#find): a value with band count, tolerance and temperature
// coefficient, and the answer of `encode`: the bands by name, the value's facts, the series it
// fits or its nearest members, and the drawing. A refused value shows the command line's
// message by the field, and nothing else changes. Fragment: find, bands, tolerance, tempco.

import { byId, element, factList, setInvalid, valueFacts } from './dom.js';
import { drawResistor } from './drawing.js';
import { choose, keptParameters } from './fragment.js';
import { multiplierText } from './colours.js';

function neighbours(entry) {
  const around = [];
  if (entry.below) around.push(`next below ${entry.below.text}`);
  if (entry.above) around.push(`next above ${entry.above.text}`);
  return around.join(', ');
}

export function findSection({ ask, book, remember }) {
  const findForm = byId('find-form');
  const findValue = byId('find-value');
  const findBands = byId('find-bands');
  const findTolerance = byId('find-tolerance');
  const findTempco = byId('find-tempco');
  const findError = byId('find-error');
  const findAnswer = byId('find-answer');
  const findDrawing = byId('find-drawing');
  const { colours, byName, readingBands } = book;
  const kept = keptParameters();

  for (const colour of colours) {
    if (colour.tolerance !== null) findTolerance.append(element('option', { value: colour.code.toLowerCase() }, `${colour.name}, ${colour.code}: ${colour.tolerance}`));
  }
  findTolerance.append(element('option', { value: 'none' }, 'No band, ±20 % (3 bands)'));
  for (const colour of colours) {
    if (colour.ppm_per_kelvin !== null) findTempco.append(element('option', { value: colour.code.toLowerCase() }, `${colour.name}, ${colour.code}: ${colour.ppm_per_kelvin} ppm/K`));
  }

  // Returns false when the value is refused: then only the field and its message change.
  function show() {
    const words = ['encode', findValue.value.trim()];
    if (findBands.value) words.push('--bands', findBands.value);
    if (findTolerance.value) words.push('--tolerance', findTolerance.value);
    if (findTempco.value) words.push('--tempco', findTempco.value);
    const { facts, refusal } = ask(words);
    setInvalid(findValue, findError, refusal);
    if (refusal) return false;
    const bandList = element('ol', { class: 'bands' });
    for (const band of facts.bands) {
      const colour = byName.get(band.colour);
      // A multiplier as the rest of the page writes it (×100, ×1 M), from its power of ten.
      const meaningText = band.multiplier_exponent === null ? band.meaning : `${band.role} ${multiplierText(band.multiplier_exponent)}`;
      bandList.append(element('li', {}, `${band.colour} (${colour ? colour.code : '?'}): ${meaningText}`));
    }
    const pairs = valueFacts(facts);
    const series = facts.series;
    pairs.push([`Series ${series.name}`, series.member ? 'a member' : `not a member; ${neighbours(series)}`]);
    pairs.push(['SMD codes', facts.smd.length ? facts.smd.map(({ scheme, code }) => `${code} (${scheme})`).join(', ') : 'none']);
    findAnswer.replaceChildren(element('p', {}, `The bands, from the left end:`), bandList, factList(pairs));
    drawResistor(findDrawing, readingBands(facts), byName);
    kept.keep([['find', findValue.value.trim()], ['bands', findBands.value || null],
      ['tolerance', findTolerance.value || null], ['tempco', findTempco.value || null]]);
    return true;
  }

  findForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (show()) remember();
  });
  for (const select of [findBands, findTolerance, findTempco]) {
    select.addEventListener('change', () => { if (show()) remember(); });
  }

  return {
    save: kept.save,
    // A refused value or choice in the fragment: the section's default.
    restore(fragment) {
      const set = (value, bands, tolerance, tempco) => {
        findValue.value = value;
        choose(findBands, bands);
        choose(findTolerance, tolerance);
        choose(findTempco, tempco);
        return show();
      };
      if (!set(fragment.value('find') ?? '4k7', fragment.value('bands'), fragment.value('tolerance'), fragment.value('tempco'))) set('4k7');
    },
  };
}

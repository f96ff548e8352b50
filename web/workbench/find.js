// The section "Find the colours" (#find): a value with band count, tolerance and temperature
// coefficient, and the answer of `encode`: the bands by name, the value's facts, the series it
// fits or its nearest members, and the drawing. A refused value shows the command line's
// message by the field, and nothing else changes. Fragment: find, bands, tolerance, tempco.

import { byId, element, factList, setInvalid, shown, valueFacts } from './dom.js';
import { drawResistor } from './drawing.js';
import { choose, keptParameters } from './fragment.js';
import { meaning, roleName } from './colours.js';
import { colourName, decimal, t } from './i18n.js';
import { schemeName } from './smd.js';

function seriesWords(entry) {
  if (entry.member) return t('a member');
  if (entry.below && entry.above) return t('not a member; next below %1$s, next above %2$s', shown(entry.below), shown(entry.above));
  if (entry.below) return t('not a member; next below %s', shown(entry.below));
  if (entry.above) return t('not a member; next above %s', shown(entry.above));
  return t('not a member');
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

  // The choices after the page's first one ("Usual for the bands"), in the language in use.
  function fillChoices() {
    const option = (colour, what) => element('option', { value: colour.code.toLowerCase() }, t('%1$s, %2$s: %3$s', colourName(colour.name), colour.code, what));
    const chosen = [findTolerance.value, findTempco.value];
    findTolerance.replaceChildren(findTolerance.options[0],
      ...colours.filter((colour) => colour.tolerance !== null).map((colour) => option(colour, decimal(colour.tolerance))),
      element('option', { value: 'none' }, t('No band, ±20 % (3 bands)')));
    findTempco.replaceChildren(findTempco.options[0],
      ...colours.filter((colour) => colour.ppm_per_kelvin !== null).map((colour) => option(colour, `${colour.ppm_per_kelvin} ppm/K`)));
    [findTolerance.value, findTempco.value] = chosen;
  }
  fillChoices();

  // Returns false when the value is refused: then only the field and its message change.
  function show() {
    const words = ['encode', findValue.value.trim()];
    if (findBands.value) words.push('--bands', findBands.value);
    if (findTolerance.value) words.push('--tolerance', findTolerance.value);
    if (findTempco.value) words.push('--tempco', findTempco.value);
    const { facts, shown: refusal } = ask(words);
    setInvalid(findValue, findError, refusal);
    if (refusal) return false;
    const bandList = element('ol', { class: 'bands' });
    for (const band of facts.bands) {
      const colour = byName.get(band.colour);
      // A multiplier as the rest of the page writes it (×100, ×1 M), from its power of ten.
      const says = colour ? meaning(colour, band.role) : null;
      const name = colourName(band.colour);
      const code = colour ? colour.code : '?';
      // TRANSLATORS: a band of the answer: its colour, letter code, role and what it stands for
      // ("yellow (YE): first figure 4").
      bandList.append(element('li', {}, says === null ? t('%1$s (%2$s): %3$s', name, code, band.meaning)
        : t('%1$s (%2$s): %3$s %4$s', name, code, roleName(band.role), says)));
    }
    const pairs = valueFacts(facts);
    const series = facts.series;
    pairs.push([t('Series %s', series.name), seriesWords(series)]);
    pairs.push([t('SMD codes'), facts.smd.length ? facts.smd.map(({ scheme, code }) => `${code} (${schemeName(scheme)})`).join(', ') : t('none')]);
    findAnswer.replaceChildren(element('p', {}, t('The bands, from the left end:')), bandList, factList(pairs));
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
      fillChoices();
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

// What the search sections share: where the parts come from (a preferred series or the values
// at hand, as the command line's --series and --from), their refusal's field, and a list of
// parts with their small drawings.

import { element, setInvalid } from './dom.js';
import { drawResistor, newDrawing } from './drawing.js';
import { choose } from './fragment.js';
import { colourName, decimal, t, tn } from './i18n.js';

// The radios, the series' select and the list's textarea of a section; `names` are its fragment
// parameters for the series and the list.
export function partSource({ useSeries, useList, series, list, listError }, names, onChange) {
  series.addEventListener('change', () => {
    useSeries.checked = true;
    onChange();
  });
  list.addEventListener('input', () => { useList.checked = true; });
  for (const control of [useSeries, useList]) control.addEventListener('change', onChange);
  return {
    words: () => (useList.checked ? ['--from', list.value] : ['--series', series.value]),
    // A refusal about --from shown at the list; true when it was.
    showRefusal(refusal, option) {
      const aboutList = option === '--from';
      setInvalid(list, listError, aboutList ? refusal : null);
      return aboutList;
    },
    save(parameters) {
      if (useList.checked) parameters.set(names.list, list.value);
      else parameters.set(names.series, series.value);
    },
    restore(fragment, defaults) {
      const given = fragment.list(names.list);
      list.value = given ?? defaults.list;
      (given === null ? useSeries : useList).checked = true;
      choose(series, fragment.value(names.series), defaults.series);
    },
  };
}

// The parts as "VALUE: colours" items, each with its small drawing (ids from `idPrefix`);
// `label` names a part ("R1: ").
export function partsList(parts, idPrefix, { byName, readingBands }, label = () => '') {
  const list = element('ul', { class: 'parts' });
  parts.forEach((part, index) => {
    const colours = part.colours ? part.colours.map(colourName).join(', ') : t('no colour code carries it');
    const item = element('li', {}, `${label(index)}${t('%1$s: %2$s', decimal(part.value.text), colours)}`);
    if (part.colours) {
      const svg = newDrawing(`${idPrefix}-${index + 1}`, { small: true });
      drawResistor(svg, readingBands(part), byName);
      item.append(svg);
    }
    list.append(item);
  });
  return list;
}

// A power in watts as text, to the 3 figures the command line gives it: "315 µW", "60 mW".
export function wattsText(watts) {
  const [scale, unit] = watts >= 1 ? [1, 'W'] : watts >= 1e-3 ? [1e3, 'mW'] : [1e6, 'µW'];
  return decimal(`${Number((watts * scale).toPrecision(3))} ${unit}`);
}

// Where a search took its parts from: the series' name, or "your 7 values".
export const sourceWords = (searched) => (searched.source === 'series' ? searched.series
  : tn('your %s value', 'your %s values', searched.values, searched.values));

// A rounded quantity's text, after "≈ " where it was rounded.
export const about = (quantity) => `${quantity.exact === false ? '≈ ' : ''}${decimal(quantity.text)}`;

// The busy state of a search's answer while it runs.
export function busy(answer, note, running) {
  answer.setAttribute('aria-busy', running ? 'true' : 'false');
  note.textContent = running ? t('Searching…') : '';
}

// A search section's form: submitting it searches again, and an answer shown is remembered in
// the fragment. Returns that search, for the section's other controls.
export function searchOnSubmit(form, show, remember) {
  const searchAgain = async () => { if (await show()) remember(); };
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    searchAgain();
  });
  return searchAgain;
}

// The words a search's answer was asked with and who answered it (the worker or the page).
export function markAnswered(answer, words, outcome) {
  answer.dataset.words = JSON.stringify(words);
  answer.dataset.via = outcome.via;
}

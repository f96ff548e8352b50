// The section "Preferred series" (#series): a value's membership and its neighbours in E3 to
// E192 (or one series), from `series`, as a table. Fragment: series, in.

import { byId, element, setInvalid } from './dom.js';
import { choose } from './fragment.js';

export function seriesSection({ ask, remember }) {
  const seriesForm = byId('series-form');
  const seriesValue = byId('series-value');
  const seriesName = byId('series-name');
  const seriesError = byId('series-error');
  const seriesAnswer = byId('series-answer');

  // Returns false when the value is refused: then only the field and its message change.
  function show() {
    const words = ['series', seriesValue.value.trim()];
    if (seriesName.value) words.push('--series', seriesName.value);
    const { facts, refusal } = ask(words);
    setInvalid(seriesValue, seriesError, refusal);
    if (refusal) return false;
    const table = element('table');
    table.append(element('caption', {}, `${facts.value.text}: ${facts.member_of.length ? `a member of ${facts.member_of.join(', ')}` : 'a member of none'}`));
    const head = element('tr', {}, element('th', { scope: 'col' }, 'Series'), element('th', { scope: 'col' }, 'Member'),
      element('th', { scope: 'col' }, 'Next below'), element('th', { scope: 'col' }, 'Next above'));
    table.append(element('thead', {}, head));
    const body = element('tbody');
    for (const entry of facts.series) {
      body.append(element('tr', {}, element('th', { scope: 'row' }, entry.name), element('td', {}, entry.member ? 'yes' : 'no'),
        element('td', {}, entry.below ? entry.below.text : '—'), element('td', {}, entry.above ? entry.above.text : '—')));
    }
    table.append(body);
    seriesAnswer.replaceChildren(table);
    return true;
  }

  seriesForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (show()) remember();
  });
  seriesName.addEventListener('change', () => { if (show()) remember(); });

  return {
    save(parameters) {
      parameters.set('series', seriesValue.value.trim());
      if (seriesName.value) parameters.set('in', seriesName.value);
    },
    restore(fragment) {
      seriesValue.value = fragment.value('series') ?? '4k8';
      choose(seriesName, fragment.value('in') ?? '');
      if (!show()) seriesAnswer.replaceChildren();
    },
  };
}

// The section "Preferred series" (#series): a value's membership and its neighbours in E3 to
// E192 (or one series), from `series`, as a table. Fragment: series, in.

import { byId, element, setInvalid, shown } from './dom.js';
import { choose, keptParameters } from './fragment.js';
import { decimal, t } from './i18n.js';

// The table's caption: the value, the series its tolerance letter implies (4K7F), and the
// series it is a member of.
function captionText(facts) {
  const value = shown(facts.value);
  const members = facts.member_of.join(', ');
  if (facts.tolerance) {
    const tolerance = shown(facts.tolerance);
    const implied = facts.series[0].name;
    return members ? t('%1$s, %2$s: the series of such parts is %3$s; a member of %4$s', value, tolerance, implied, members)
      : t('%1$s, %2$s: the series of such parts is %3$s; a member of none', value, tolerance, implied);
  }
  return members ? t('%1$s: a member of %2$s', value, members) : t('%s: a member of none', value);
}

export function seriesSection({ ask, remember }) {
  const seriesForm = byId('series-form');
  const seriesValue = byId('series-value');
  const seriesName = byId('series-name');
  const seriesError = byId('series-error');
  const seriesAnswer = byId('series-answer');
  const kept = keptParameters();

  // Returns false when the value is refused: then only the field and its message change.
  function show() {
    const words = ['series', seriesValue.value.trim()];
    if (seriesName.value) words.push('--series', seriesName.value);
    const { facts, shown: refusal } = ask(words);
    setInvalid(seriesValue, seriesError, refusal);
    if (refusal) return false;
    const table = element('table');
    table.append(element('caption', {}, captionText(facts)));
    const head = element('tr', {}, ...[t('Series'), t('Member'), t('Next below'), t('Next above'), t('Nearer')].map((name) => element('th', { scope: 'col' }, name)));
    table.append(element('thead', {}, head));
    // A neighbour and how far the value lies from it, as the command line gives them:
    // 4.7 kΩ (+2.13 %), the offset on a line of its own where the table is narrow.
    const neighbour = (value, offset) => (value
      ? element('td', {}, shown(value), ' ', element('span', { class: 'offset' }, decimal(`(${offset > 0 ? '+' : ''}${offset} %)`))) : element('td', {}, '—'));
    const nearer = (entry) => (entry.nearer === 'both' ? t('both alike') : entry[entry.nearer] ? shown(entry[entry.nearer]) : '—');
    const body = element('tbody');
    for (const entry of facts.series) {
      const offsets = entry.offset_percent ?? {};
      body.append(element('tr', {}, element('th', { scope: 'row' }, entry.name), element('td', {}, entry.member ? t('yes') : t('no')),
        neighbour(entry.below, offsets.below), neighbour(entry.above, offsets.above),
        element('td', {}, nearer(entry))));
    }
    table.append(body);
    // A wide table scrolls in its own box, never the page.
    seriesAnswer.replaceChildren(element('div', { id: 'series-table', class: 'table-box', role: 'region', 'aria-label': t('Series table'), tabindex: '0' }, table));
    kept.keep([['series', seriesValue.value.trim()], ['in', seriesName.value || null]]);
    return true;
  }

  seriesForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (show()) remember();
  });
  seriesName.addEventListener('change', () => { if (show()) remember(); });

  return {
    save: kept.save,
    // A refused value in the fragment: the section's default.
    restore(fragment) {
      const set = (value, name) => {
        seriesValue.value = value;
        choose(seriesName, name);
        return show();
      };
      if (!set(fragment.value('series') ?? '4k8', fragment.value('in'))) set('4k8');
    },
  };
}

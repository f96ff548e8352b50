// The section "Make a value" (#combine): the value wanted, the parts from a series or a list,
// 2, 3 or 4 parts, and the best ways `combine` finds, each in words with its parts and their small
// drawings. The search runs in the worker; a newer one stops an older one still running.
// Fragment: combine, of (a series) or from (the list), parts, count (when not 5).

import { answerFor } from './client.js';
import { byId, element, setInvalid } from './dom.js';
import { about, busy, markAnswered, partsList, searchOnSubmit, sourceWords } from './parts.js';
import { choose, keptParameters } from './fragment.js';
import { decimal, t, tn } from './i18n.js';

// The parts of a way in words: "4.7 kΩ in series with 100 Ω".
function arrangementWords(way) {
  const [a, b, c, d] = way.parts.map((part) => decimal(part.value.text));
  switch (way.arrangement) {
    case 'single': return t('%s alone', a);
    case 'series': return t('%1$s in series with %2$s', a, b);
    case 'parallel': return t('%1$s in parallel with %2$s', a, b);
    case 'series_of_3': return t('%1$s, %2$s and %3$s in series', a, b, c);
    case 'parallel_of_3': return t('%1$s, %2$s and %3$s in parallel', a, b, c);
    case 'series_in_parallel': return t('%1$s in series with %2$s, the pair in parallel with %3$s', a, b, c);
    case 'parallel_in_series': return t('%1$s in parallel with %2$s, the pair in series with %3$s', a, b, c);
    case 'series_of_4': return t('%1$s, %2$s, %3$s and %4$s in series', a, b, c, d);
    case 'parallel_of_4': return t('%1$s, %2$s, %3$s and %4$s in parallel', a, b, c, d);
    case 'parallel_plus_two_in_series': return t('%1$s in parallel with %2$s, the pair in series with %3$s and %4$s', a, b, c, d);
    case 'series_in_parallel_with_two': return t('%1$s in series with %2$s, the pair in parallel with %3$s and %4$s', a, b, c, d);
    case 'parallel_pairs_in_series': return t('%1$s in parallel with %2$s, in series with %3$s in parallel with %4$s', a, b, c, d);
    case 'series_pairs_in_parallel': return t('%1$s in series with %2$s, in parallel with %3$s in series with %4$s', a, b, c, d);
    case 'series_in_parallel_in_series':
      return t('%1$s in series with %2$s, the pair in parallel with %3$s, the three in series with %4$s', a, b, c, d);
    case 'parallel_in_series_in_parallel':
      return t('%1$s in parallel with %2$s, the pair in series with %3$s, the three in parallel with %4$s', a, b, c, d);
    case 'parallel_of_3_in_series': return t('%1$s, %2$s and %3$s in parallel, the three in series with %4$s', a, b, c, d);
    case 'series_of_3_in_parallel': return t('%1$s, %2$s and %3$s in series, the three in parallel with %4$s', a, b, c, d);
    default: return way.formula;
  }
}

export function combineSection({ search, book, remember, wanted }) {
  const combineForm = byId('combine-form');
  const combineValue = byId('combine-value');
  const combineError = byId('combine-error');
  const combineUseSeries = byId('combine-use-series');
  const combineUseList = byId('combine-use-list');
  const combineSeries = byId('combine-series');
  const combineList = byId('combine-list');
  const combineListError = byId('combine-list-error');
  const combineParts = byId('combine-parts');
  const combinePartsError = byId('combine-parts-error');
  const combineCount = byId('combine-count');
  const combineAnswer = byId('combine-answer');
  const combineBusy = byId('combine-busy');
  const kept = keptParameters();

  function words() {
    const chosen = ['combine', combineValue.value.trim()];
    if (combineUseList.checked) chosen.push('--from', combineList.value);
    else chosen.push('--series', combineSeries.value);
    chosen.push('--parts', combineParts.value, '--count', combineCount.value);
    return chosen;
  }

  function showWays(facts) {
    const ways = element('ol', { class: 'ways' });
    facts.ways.forEach((way, index) => {
      ways.append(element('li', {},
        element('p', { class: 'way' }, arrangementWords(way)),
        element('p', {}, t('Makes %1$s, error %2$s', about(way.value), about(way.error))),
        partsList(way.parts, `combine-drawing-${index + 1}`, book)));
    });
    const { searched } = facts;
    const summary = element('p', {}, tn('%1$s from %2$s, %3$s to %4$s, up to %5$s part:', '%1$s from %2$s, %3$s to %4$s, up to %5$s parts:',
      facts.max_parts, decimal(facts.target.text), sourceWords(searched), decimal(searched.lowest.text), decimal(searched.highest.text), facts.max_parts));
    combineAnswer.replaceChildren(summary, ways);
  }

  // Starts the search; the promise gives false when it was refused, null when a newer search
  // superseded it. A refusal about the list is shown at the list, any other at the value.
  async function show() {
    const asked = words();
    busy(combineAnswer, combineBusy, true);
    const outcome = await search([...asked, '--json']);
    if (outcome === null) return null;
    busy(combineAnswer, combineBusy, false);
    const { facts, shown: refusal, option } = answerFor(asked, outcome);
    const aboutList = option === '--from';
    const aboutParts = option === '--parts';
    setInvalid(combineList, combineListError, aboutList ? refusal : null);
    setInvalid(combineParts, combinePartsError, aboutParts ? refusal : null);
    setInvalid(combineValue, combineError, aboutList || aboutParts ? null : refusal);
    if (!refusal) {
      showWays(facts);
      const list = combineUseList.checked;
      kept.keep([['combine', combineValue.value.trim()], [list ? 'from' : 'of', list ? combineList.value : combineSeries.value],
        ['parts', combineParts.value], ['count', combineCount.value === '5' ? null : combineCount.value]]);
    } else if (aboutList) {
      // The ways shown were found in another list.
      combineAnswer.replaceChildren();
    }
    markAnswered(combineAnswer, asked, outcome);
    return !refusal;
  }

  const searchAgain = searchOnSubmit(combineForm, show, remember);
  // Choosing a series or typing a list chooses that source too.
  combineSeries.addEventListener('change', () => {
    combineUseSeries.checked = true;
    searchAgain();
  });
  combineList.addEventListener('input', () => { combineUseList.checked = true; });
  for (const control of [combineUseSeries, combineUseList, combineParts, combineCount]) control.addEventListener('change', searchAgain);

  return {
    save: kept.save,
    // A refused value or list in the fragment: the section's default. A newer search (null)
    // leaves the section to it.
    async restore(fragment) {
      const fill = (value, list, series, parts, count) => {
        combineValue.value = value;
        combineList.value = list ?? '1k, 2k2, 4k7, 10k';
        (list === null ? combineUseSeries : combineUseList).checked = true;
        choose(combineSeries, series, 'E24');
        choose(combineParts, parts, '2');
        choose(combineCount, count, '5');
      };
      const asked = fragment.value('combine');
      fill(asked ?? '4k8', fragment.list('from'), fragment.value('of'), fragment.value('parts'), fragment.value('count'));
      // The default search waits for the searches' module to come at idle (or for a use).
      if (asked === null) await wanted(byId('combine'));
      if ((await show()) === false) {
        fill('4k8', null);
        await show();
      }
    },
  };
}

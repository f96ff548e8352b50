// The section "Make a value" (#combine): the value wanted, the parts from a series or a list,
// 2, 3 or 4 parts, and the best ways `combine` finds, each in words with its parts and their small
// drawings. The search runs in the worker; a newer one stops an older one still running.
// Fragment: combine, of (a series) or from (the list), parts, count (when not 5).

import { answerFor } from './client.js';
import { byId, element, setInvalid } from './dom.js';
import { about, partsList } from './parts.js';
import { choose, keptParameters } from './fragment.js';

// The parts of a way in words: "4.7 kΩ in series with 100 Ω".
function arrangementWords(way) {
  const [a, b, c, d] = way.parts.map((part) => part.value.text);
  switch (way.arrangement) {
    case 'single': return `${a} alone`;
    case 'series': return `${a} in series with ${b}`;
    case 'parallel': return `${a} in parallel with ${b}`;
    case 'series_of_3': return `${a}, ${b} and ${c} in series`;
    case 'parallel_of_3': return `${a}, ${b} and ${c} in parallel`;
    case 'series_in_parallel': return `${a} in series with ${b}, the pair in parallel with ${c}`;
    case 'parallel_in_series': return `${a} in parallel with ${b}, the pair in series with ${c}`;
    case 'series_of_4': return `${a}, ${b}, ${c} and ${d} in series`;
    case 'parallel_of_4': return `${a}, ${b}, ${c} and ${d} in parallel`;
    case 'parallel_plus_two_in_series': return `${a} in parallel with ${b}, the pair in series with ${c} and ${d}`;
    case 'series_in_parallel_with_two': return `${a} in series with ${b}, the pair in parallel with ${c} and ${d}`;
    case 'parallel_pairs_in_series': return `${a} in parallel with ${b}, in series with ${c} in parallel with ${d}`;
    case 'series_pairs_in_parallel': return `${a} in series with ${b}, in parallel with ${c} in series with ${d}`;
    case 'series_in_parallel_in_series': return `${a} in series with ${b}, the pair in parallel with ${c}, the three in series with ${d}`;
    case 'parallel_in_series_in_parallel': return `${a} in parallel with ${b}, the pair in series with ${c}, the three in parallel with ${d}`;
    case 'parallel_of_3_in_series': return `${a}, ${b} and ${c} in parallel, the three in series with ${d}`;
    case 'series_of_3_in_parallel': return `${a}, ${b} and ${c} in series, the three in parallel with ${d}`;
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
        element('p', {}, `Makes ${about(way.value)}, error ${about(way.error)}`),
        partsList(way.parts, `combine-drawing-${index + 1}`, book)));
    });
    const searched = facts.searched;
    const from = searched.source === 'series' ? searched.series : `your ${searched.values} values`;
    const summary = element('p', {}, `${facts.target.text} from ${from}, ${searched.lowest.text} to ${searched.highest.text}, up to ${facts.max_parts} parts:`);
    combineAnswer.replaceChildren(summary, ways);
  }

  // Starts the search; the promise gives false when it was refused, null when a newer search
  // superseded it. A refusal about the list is shown at the list, any other at the value.
  async function show() {
    const asked = words();
    combineAnswer.setAttribute('aria-busy', 'true');
    combineBusy.textContent = 'Searching…';
    const outcome = await search([...asked, '--json']);
    if (outcome === null) return null;
    combineAnswer.setAttribute('aria-busy', 'false');
    combineBusy.textContent = '';
    const { facts, refusal, option } = answerFor(asked, outcome);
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
    combineAnswer.dataset.words = JSON.stringify(asked);
    combineAnswer.dataset.via = outcome.via;
    return !refusal;
  }

  const searchAgain = async () => { if (await show()) remember(); };
  combineForm.addEventListener('submit', (event) => {
    event.preventDefault();
    searchAgain();
  });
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

// The section "LED resistor" (#led): the supply, the LEDs' forward voltage and current, how many
// in the string, and the parts from a series or a list; the answer of `led`: the exact
// resistance with its power and rating, and the nearest parts below and above with the current,
// power and rating each gives, and their bands drawn. It runs in the searches' worker.
// Fragment: led (the supply), vf, current, leds, lseries or lfrom, lcount (when not 1).

import { answerFor } from './client.js';
import { byId, element, factList, setInvalid } from './dom.js';
import { choose, keptParameters } from './fragment.js';
import { about, busy, markAnswered, partSource, partsList, searchOnSubmit, sourceWords } from './parts.js';
import { decimal, t } from './i18n.js';

const ratingWords = (rating) => (rating ? t('rating %s', decimal(rating.text)) : t('no standard rating carries it'));

export function ledSection({ search, book, remember, wanted }) {
  const ids = ['form', 'supply', 'vf', 'current', 'leds', 'leds-error', 'error', 'use-series', 'use-list', 'series', 'list', 'list-error',
    'count', 'busy', 'answer'];
  const field = Object.fromEntries(ids.map((id) => [id, byId(`led-${id}`)]));
  const source = partSource({
    useSeries: field['use-series'], useList: field['use-list'], series: field.series, list: field.list, listError: field['list-error'],
  }, { series: 'lseries', list: 'lfrom' }, () => searchAgain());

  function words() {
    return ['led', field.supply.value.trim(), field.vf.value.trim(), field.current.value.trim(),
      '--leds', field.leds.value.trim(), ...source.words(), '--count', field.count.value];
  }

  function showAnswer(facts) {
    const parts = [
      ...(facts.member ? [[t('The exact value'), facts.member]] : []),
      ...facts.below.map((part, i) => [i ? t('Below, %s', i + 1) : t('Below'), part]),
      ...facts.above.map((part, i) => [i ? t('Above, %s', i + 1) : t('Above'), part]),
    ];
    const list = element('ol', { class: 'ways' });
    parts.forEach(([which, part], index) => {
      list.append(element('li', {},
        element('p', { class: 'way' }, t('%1$s: %2$s', which, decimal(part.value.text))),
        element('p', {}, `${about(part.current)}, ${about(part.power)}, ${ratingWords(part.rating)}`),
        partsList([part], `led-drawing-${index + 1}`, book)));
    });
    const { searched } = facts;
    field.answer.replaceChildren(
      factList([
        [t('LEDs'), t('%1$s at %2$s, %3$s, on %4$s', facts.leds, decimal(facts.forward_voltage.text), decimal(facts.current.text), decimal(facts.supply.text))],
        [t('Across the resistor'), decimal(facts.drop.text)],
        [t('Exact resistance'), `${about(facts.resistance)}, ${about(facts.power)}, ${ratingWords(facts.rating)}`],
        [t('Parts from'), t('%1$s, %2$s to %3$s', sourceWords(searched), decimal(searched.lowest.text), decimal(searched.highest.text))],
      ]),
      list,
      element('p', { class: 'hint' }, t('Each rating is the smallest standard one (1/16 W to 5 W) of which the power is at most %s %%.', facts.rating_margin_percent)));
  }

  // The section's parameters as its fields hold them.
  function fieldParameters(parameters) {
    parameters.set('led', field.supply.value.trim());
    parameters.set('vf', field.vf.value.trim());
    parameters.set('current', field.current.value.trim());
    parameters.set('leds', field.leds.value.trim());
    source.save(parameters);
    if (field.count.value !== '1') parameters.set('lcount', field.count.value);
  }
  const kept = keptParameters();

  // Gives false when refused, null when superseded; a refusal about the list is shown at the
  // list, about --leds at the count, any other at the supply (the command line names the word).
  async function show() {
    const asked = words();
    busy(field.answer, field.busy, true);
    const outcome = await search([...asked, '--json']);
    if (outcome === null) return null;
    busy(field.answer, field.busy, false);
    const { facts, shown: refusal, option } = answerFor(asked, outcome);
    const aboutList = source.showRefusal(refusal, option);
    const aboutLeds = option === '--leds';
    setInvalid(field.leds, field['leds-error'], aboutLeds ? refusal : null);
    setInvalid(field.supply, field.error, aboutList || aboutLeds ? null : refusal);
    if (!refusal) {
      showAnswer(facts);
      // A link holds the parameters of the last answer shown, never a refused value.
      const shown = new URLSearchParams();
      fieldParameters(shown);
      kept.keep([...shown]);
    }
    markAnswered(field.answer, asked, outcome);
    return !refusal;
  }

  const searchAgain = searchOnSubmit(field.form, show, remember);
  field.count.addEventListener('change', searchAgain);

  return {
    save: kept.save,
    async restore(fragment) {
      const asked = fragment.value('led');
      field.supply.value = asked ?? '5';
      field.vf.value = fragment.value('vf') ?? '2.0';
      field.current.value = fragment.value('current') ?? '20mA';
      field.leds.value = fragment.value('leds') ?? '1';
      source.restore(fragment, { series: 'E24', list: '100, 150, 220, 330, 470, 680, 1k' });
      choose(field.count, fragment.value('lcount'), '1');
      if (asked === null) await wanted(byId('led'));
      if ((await show()) === false) field.answer.replaceChildren();
    },
  };
}

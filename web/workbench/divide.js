// The section "Divide a voltage" (#divide): VIN and VOUT (or a ratio), the parts from a series
// or a list, the resistance goal (R1 + R2 or R1 ‖ R2 within a range), 2 or 3 parts, the
// tolerance, and the dividers `divide` finds: R1 (top, VIN to the output) and R2 (bottom, the
// output to ground) with their parts and bands, the output and its error, R1 + R2, R1 ‖ R2,
// the current, each part's power and rating, and the worst case at the tolerance; the best one
// drawn as a schematic. The search runs in the worker.
// Fragment: vin and vout, or ratio; dseries or dfrom; total or output; dparts, dtolerance,
// dcount (when not 5).

import { answerFor } from './client.js';
import { byId, element, factList, setInvalid, svgElement } from './dom.js';
import { choose, keptParameters } from './fragment.js';
import { about, busy, markAnswered, partSource, partsList, searchOnSubmit, sourceWords, wattsText } from './parts.js';
import { decimal, t, tc, tn } from './i18n.js';

// A leg in words: "240 kΩ", "10 kΩ in series with 2.2 kΩ, 12.2 kΩ".
function legWords(leg) {
  const [a, b] = leg.parts.map((part) => decimal(part.value.text));
  if (leg.arrangement === 'series') return t('%1$s in series with %2$s, %3$s', a, b, about(leg.value));
  if (leg.arrangement === 'parallel') return t('%1$s in parallel with %2$s, %3$s', a, b, about(leg.value));
  return a;
}

const powerWords = (power) => (power.rating ? t('%1$s, rating %2$s', wattsText(power.watts), decimal(power.rating.text))
  : t('%s, no standard rating carries it', wattsText(power.watts)));

// Where the worst case at the tolerance puts the output, and whether the goal holds there.
function worstWords(range, output, holds) {
  if (output) return holds ? t('%s: VOUT lies within it', range) : t('%s: VOUT lies outside it', range);
  return holds ? t('%s: the ratio lies within it', range) : t('%s: the ratio lies outside it', range);
}

// The divider as a schematic: VIN at the top, R1, the output, R2, ground; each named in text.
function drawSchematic(svg, facts, divider) {
  const vin = facts.input ? `VIN ${decimal(facts.input.text)}` : 'VIN';
  const vout = divider.volts ? `VOUT ${about(divider.volts)}` : `VOUT = ${about(divider.ratio)} × VIN`;
  const title = svgElement('title', { id: 'divide-schematic-label' });
  title.textContent = t('Schematic: %1$s, through R1 (%2$s) to %3$s, and R2 (%4$s) from the output to ground',
    vin, about(divider.top.value), vout, about(divider.bottom.value));
  const text = (x, y, words, kind = '') => {
    const made = svgElement('text', { x, y, class: kind });
    made.textContent = words;
    return made;
  };
  svg.replaceChildren(title,
    svgElement('path', { class: 'wire', d: 'M60 20 V50 M60 130 V170 H150 M60 170 V210 M60 290 V320' }),
    svgElement('circle', { class: 'node', cx: 60, cy: 20, r: 5 }),
    svgElement('circle', { class: 'node', cx: 60, cy: 170, r: 5 }),
    svgElement('circle', { class: 'node', cx: 150, cy: 170, r: 5 }),
    svgElement('rect', { class: 'resistor', x: 44, y: 50, width: 32, height: 80 }),
    svgElement('rect', { class: 'resistor', x: 44, y: 210, width: 32, height: 80 }),
    svgElement('path', { class: 'wire', d: 'M36 320 H84 M44 330 H76 M52 340 H68' }),
    text(74, 24, vin, 'label start'),
    text(88, 84, 'R1', 'name start'), text(88, 104, about(divider.top.value), 'label start'),
    text(160, 174, vout, 'label start'),
    text(88, 244, 'R2', 'name start'), text(88, 264, about(divider.bottom.value), 'label start'),
    text(92, 340, t('ground'), 'label start'));
}

export function divideSection({ search, book, remember, wanted }) {
  const ids = ['form', 'use-volts', 'use-ratio', 'vin', 'vout', 'ratio', 'volts-error', 'ratio-error', 'use-series', 'use-list',
    'series', 'list', 'list-error', 'goal-of', 'goal', 'goal-error', 'parts', 'tolerance', 'tolerance-error', 'count',
    'busy', 'answer', 'schematic'];
  const field = Object.fromEntries(ids.map((id) => [id, byId(`divide-${id}`)]));
  const source = partSource({
    useSeries: field['use-series'], useList: field['use-list'], series: field.series, list: field.list, listError: field['list-error'],
  }, { series: 'dseries', list: 'dfrom' }, () => searchAgain());

  function words() {
    const chosen = ['divide'];
    if (field['use-ratio'].checked) chosen.push('--ratio', field.ratio.value.trim());
    else chosen.push(field.vin.value.trim(), field.vout.value.trim());
    chosen.push(...source.words());
    if (field['goal-of'].value) chosen.push(`--${field['goal-of'].value}`, field.goal.value.trim());
    chosen.push('--parts', field.parts.value);
    if (field.tolerance.value) chosen.push('--tolerance', field.tolerance.value);
    chosen.push('--count', field.count.value);
    return chosen;
  }

  function showDividers(facts) {
    const dividers = element('ol', { class: 'ways dividers' });
    facts.dividers.forEach((divider, index) => {
      const worst = divider.worst_case;
      const range = worst.volts_low ? t('%s to %s', about(worst.volts_low), about(worst.volts_high)) : t('%s to %s', about(worst.ratio_low), about(worst.ratio_high));
      const pairs = [
        [t('R1 (top, VIN to the output)'), legWords(divider.top)],
        [t('R2 (bottom, the output to ground)'), legWords(divider.bottom)],
        [t('Output'), divider.volts ? t('%1$s, error %2$s', about(divider.volts), about(divider.error))
          : t('ratio %1$s, error %2$s', about(divider.ratio), about(divider.error))],
        ['R1 + R2', about(divider.total)],
        ['R1 ‖ R2', about(divider.output_resistance)],
      ];
      if (divider.current) pairs.push([t('Current'), about(divider.current)]);
      if (divider.power) pairs.push([t('Power in R1'), powerWords(divider.power.top)], [t('Power in R2'), powerWords(divider.power.bottom)]);
      pairs.push([t('Worst case at %s', decimal(facts.tolerance.text)), worstWords(range, facts.output, worst.holds_target)]);
      const legs = [...divider.top.parts.map((part, i) => [`R1${divider.top.parts.length > 1 ? 'ab'[i] : ''}: `, part]),
        ...divider.bottom.parts.map((part, i) => [`R2${divider.bottom.parts.length > 1 ? 'ab'[i] : ''}: `, part])];
      dividers.append(element('li', {},
        element('p', { class: 'way' }, `R1 ${about(divider.top.value)}, R2 ${about(divider.bottom.value)}`),
        factList(pairs),
        partsList(legs.map(([, part]) => part), `divide-drawing-${index + 1}`, book, (i) => legs[i][0])));
    });
    const asked = facts.input ? tc('divider', '%1$s to %2$s', decimal(facts.input.text), decimal(facts.output.text))
      : t('the ratio %s', `${facts.ratio.numerator}:${facts.ratio.denominator}`);
    const { goal } = facts;
    const [low, high] = [decimal(goal.low.text), decimal(goal.high.text)];
    const goalWords = goal.of === 'total' ? t('R1 + R2 within %1$s to %2$s', low, high) : t('R1 ‖ R2 within %1$s to %2$s', low, high);
    field.answer.replaceChildren(element('p', {}, tn('%1$s from %2$s, up to %3$s part, %4$s:', '%1$s from %2$s, up to %3$s parts, %4$s:',
      facts.max_parts, asked, sourceWords(facts.searched), facts.max_parts, goalWords)), dividers);
    if (facts.dividers.length) drawSchematic(field.schematic, facts, facts.dividers[0]);
    else field.schematic.replaceChildren();
  }

  // The section's parameters as its fields hold them.
  function fieldParameters(parameters) {
    if (field['use-ratio'].checked) parameters.set('ratio', field.ratio.value.trim());
    else {
      parameters.set('vin', field.vin.value.trim());
      parameters.set('vout', field.vout.value.trim());
    }
    source.save(parameters);
    if (field['goal-of'].value) parameters.set(field['goal-of'].value, field.goal.value.trim());
    parameters.set('dparts', field.parts.value);
    if (field.tolerance.value) parameters.set('dtolerance', field.tolerance.value);
    if (field.count.value !== '5') parameters.set('dcount', field.count.value);
  }
  const kept = keptParameters();

  // Starts the search; the promise gives false when it was refused, null when a newer search
  // superseded it. A refusal is shown at the field of the option it is about; one of the
  // voltages or the ratio at those.
  async function show() {
    const asked = words();
    busy(field.answer, field.busy, true);
    const outcome = await search([...asked, '--json']);
    if (outcome === null) return null;
    busy(field.answer, field.busy, false);
    const { facts, shown: refusal, option } = answerFor(asked, outcome);
    const aboutList = source.showRefusal(refusal, option);
    const aboutGoal = option === '--total' || option === '--output';
    const aboutTolerance = option === '--tolerance';
    const rest = refusal && !aboutList && !aboutGoal && !aboutTolerance ? refusal : null;
    setInvalid(field.goal, field['goal-error'], aboutGoal ? refusal : null);
    setInvalid(field.tolerance, field['tolerance-error'], aboutTolerance ? refusal : null);
    const ratio = field['use-ratio'].checked;
    setInvalid(field.ratio, field['ratio-error'], ratio ? rest : null);
    setInvalid(field.vout, field['volts-error'], ratio ? null : rest);
    if (!refusal) {
      showDividers(facts);
      // A link holds the parameters of the last answer shown, never a refused value.
      const shown = new URLSearchParams();
      fieldParameters(shown);
      kept.keep([...shown]);
    }
    markAnswered(field.answer, asked, outcome);
    return !refusal;
  }

  const searchAgain = searchOnSubmit(field.form, show, remember);
  field.ratio.addEventListener('input', () => { field['use-ratio'].checked = true; });
  for (const volts of [field.vin, field.vout]) volts.addEventListener('input', () => { field['use-volts'].checked = true; });
  for (const control of [field['use-volts'], field['use-ratio'], field['goal-of'], field.parts, field.tolerance, field.count]) {
    control.addEventListener('change', searchAgain);
  }

  return {
    save: kept.save,
    async restore(fragment) {
      const ratio = fragment.value('ratio');
      const asked = ratio !== null || fragment.value('vin') !== null;
      field.vin.value = fragment.value('vin') ?? '12';
      field.vout.value = fragment.value('vout') ?? '3.3';
      field.ratio.value = ratio ?? '8:33';
      (ratio === null ? field['use-volts'] : field['use-ratio']).checked = true;
      source.restore(fragment, { series: 'E24', list: '1k, 2k2, 3k3, 4k7, 10k, 22k, 47k, 100k' });
      const total = fragment.value('total');
      const output = fragment.value('output');
      field['goal-of'].value = total !== null ? 'total' : output !== null ? 'output' : '';
      field.goal.value = total ?? output ?? '10k..100k';
      choose(field.parts, fragment.value('dparts'), '2');
      choose(field.tolerance, fragment.value('dtolerance'), '');
      choose(field.count, fragment.value('dcount'), '5');
      if (!asked) await wanted(byId('divide'));
      if ((await show()) === false) {
        field.answer.replaceChildren();
        field.schematic.replaceChildren();
      }
    },
  };
}

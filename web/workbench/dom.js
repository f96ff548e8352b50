// The workbench's page parts: elements made from names and attributes, the answers' term and
// description lists, refusals, and a field's invalid state with its message.

import { decimal, t } from './i18n.js';

const svgNamespace = 'http://www.w3.org/2000/svg';

export const byId = (id) => document.getElementById(id);

export function element(name, attributes = {}, ...children) {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  for (const child of children) made.append(child);
  return made;
}

export function svgElement(name, attributes = {}) {
  const made = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  return made;
}

// A list of terms and their descriptions.
export function factList(pairs) {
  const list = element('dl');
  for (const [term, description] of pairs) list.append(element('dt', {}, term), element('dd', {}, description));
  return list;
}

export function refusalText(refusal) {
  return element('p', { class: 'error', role: 'alert' }, refusal);
}

// A quantity of the JSON ({ text: "4.7 kΩ" }) as the language in use writes it ("4,7 kΩ").
export const shown = (quantity) => decimal(quantity.text);

// A range of the JSON: "4.465 kΩ to 4.935 kΩ".
export const rangeText = (range) => t('%s to %s', shown(range.low), shown(range.high));

// The facts decode and encode share: value, tolerance, range and the tempco if any.
export function valueFacts(facts) {
  const pairs = [
    [t('Value'), shown(facts.value)],
    [t('Tolerance'), shown(facts.tolerance)],
    [t('Range'), rangeText(facts.range)],
  ];
  if (facts.temperature_coefficient) pairs.push([t('Temperature coefficient'), shown(facts.temperature_coefficient)]);
  return pairs;
}

// A field's own hint (its aria-describedby in the page) stays; the message joins it. No
// refusal: the field is valid again. The message's element is an alert that stays in the page
// (empty while the field is valid), so a refusal is announced as it is shown.
export function setInvalid(field, error, refusal) {
  field.dataset.hint ??= field.getAttribute('aria-describedby') ?? '';
  if (refusal) {
    error.textContent = refusal;
    field.setAttribute('aria-invalid', 'true');
    field.setAttribute('aria-describedby', [field.dataset.hint, error.id].filter(Boolean).join(' '));
  } else {
    error.textContent = '';
    field.removeAttribute('aria-invalid');
    if (field.dataset.hint) field.setAttribute('aria-describedby', field.dataset.hint);
    else field.removeAttribute('aria-describedby');
  }
}

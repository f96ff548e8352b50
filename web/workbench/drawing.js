// Drawing resistors: a body with its bands in SVG, each band outlined and labelled under it
// with its letter code and what it stands for, so that colour is never the only cue; its
// accessible name names the colours, and its parts are hidden from assistive technology.

import { svgElement } from './dom.js';
import { colourName, t, tn } from './i18n.js';

// The body and band colours of the drawing (IEC colours, as on real parts).
const paint = {
  black: '#000000', brown: '#7b3f00', red: '#d0161e', orange: '#f27b12', yellow: '#f7d415',
  green: '#159b3c', blue: '#1f4fd1', violet: '#7d2fb8', grey: '#8c8c8c', white: '#ffffff',
  gold: '#c9a227', silver: '#c0c0c8', pink: '#f59ab5',
};

// A new drawing element, large or small (the small ones label bands with their codes only).
export function newDrawing(id, { small = false } = {}) {
  return svgElement('svg', {
    id, class: small ? 'drawing small' : 'drawing', viewBox: small ? '0 0 400 112' : '0 0 400 150', role: 'img', 'aria-label': t('Resistor'),
  });
}

// Draws `bands` ([{ colour, says }], colour names) into `svg`; `byName` gives a colour's
// letter code. `mirrored`: the code is read from the right end, so its tolerance band stands
// apart on the left.
export function drawResistor(svg, bands, byName, mirrored = false) {
  // A code read from the other end is drawn as the bands were given.
  if (mirrored) bands = [...bands].reverse();
  // One name and nothing else: an SVG title would also become its description, and its text
  // would be read again after the answer that says the same.
  const count = bands.length;
  const names = bands.map((band) => colourName(band.colour)).join(', ');
  let name = t('Resistor');
  if (count && mirrored) name = tn('Resistor with %1$s band: %2$s, read from the other end', 'Resistor with %1$s bands: %2$s, read from the other end', count, count, names);
  else if (count) name = tn('Resistor with %1$s band: %2$s', 'Resistor with %1$s bands: %2$s', count, count, names);
  svg.setAttribute('aria-label', name);
  const parts = [];
  parts.push(svgElement('line', { x1: 0, y1: 50, x2: 400, y2: 50, class: 'lead' }));
  parts.push(svgElement('rect', { x: 50, y: 20, width: 300, height: 60, rx: 22, class: 'body' }));
  // Figures and multiplier grouped from the left, tolerance and tempco apart on the right.
  const figures = count <= 4 ? 2 : 3;
  const step = count <= 4 ? 46 : 40;
  bands.forEach((band, index) => {
    const reading = mirrored ? count - 1 - index : index;
    // A single band (a zero-ohm link) sits in the middle.
    const x0 = count === 1 ? 200 : reading > figures && count >= 4 ? 312 - (count - 1 - reading) * step : 84 + reading * step;
    const x = mirrored ? 400 - x0 : x0;
    const colour = byName.get(band.colour);
    parts.push(svgElement('rect', { x: x - 9, y: 20, width: 18, height: 60, fill: paint[band.colour] || '#888', class: 'band' }));
    const code = svgElement('text', { x, y: 104, class: 'band-code' });
    code.textContent = colour ? colour.code : '?';
    const says = svgElement('text', { x, y: 122 + (count >= 5 ? (index % 2) * 18 : 0), class: 'band-meaning' });
    says.textContent = band.says || '';
    parts.push(code, says);
  });
  const drawn = svgElement('g', { 'aria-hidden': 'true' });
  drawn.append(...parts);
  svg.replaceChildren(drawn);
}

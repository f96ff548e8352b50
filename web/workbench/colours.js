// Colours and bands: owns what a colour stands for in a band of each role, from the companion
// module's colour table (its `colours` and the `roles` of each band count), and the colours each
// band of a code can hold.

import { colourName, decimal, t, tc } from './i18n.js';

// A band role of the table ("first figure") in the language in use.
export function roleName(role) {
  switch (role) {
    case 'first figure': return tc('band', 'first figure');
    case 'second figure': return tc('band', 'second figure');
    case 'third figure': return tc('band', 'third figure');
    case 'multiplier': return tc('band', 'multiplier');
    case 'tolerance': return tc('band', 'tolerance');
    case 'temperature coefficient': return tc('band', 'temperature coefficient');
    default: return role;
  }
}

// A multiplier as the page writes it: ×0.01, ×100, ×4.7 k.
export function multiplierText(exponent) {
  if (exponent < 0) return `×${(10 ** exponent).toFixed(-exponent)}`;
  const prefixes = ['', ' k', ' M', ' G'];
  return `×${10 ** (exponent % 3)}${prefixes[Math.floor(exponent / 3)]}`;
}

// What a colour stands for in a band of the given role, or null where it cannot be that band;
// as the language in use writes it (×0,1 and ±0,5 % in German).
export function meaning(colour, role) {
  if (role.endsWith('figure')) return colour.figure === null ? null : String(colour.figure);
  if (role === 'multiplier') return colour.multiplier_exponent === null ? null : decimal(multiplierText(colour.multiplier_exponent));
  if (role === 'tolerance') return colour.tolerance === null ? null : decimal(colour.tolerance);
  if (role === 'temperature coefficient') return colour.ppm_per_kelvin === null ? null : `${colour.ppm_per_kelvin} ppm/K`;
  return null;
}

// The table's colours by name and by letter code (lower case), and what the sections ask of it.
export function colourBook({ colours, roles }) {
  const byName = new Map(colours.map((colour) => [colour.name, colour]));
  const byCode = new Map(colours.map((colour) => [colour.code.toLowerCase(), colour]));

  // The colours a band can hold: those its role takes, then those that only a reading from the
  // other end gives it (the command line reads such a code backwards, with a note), but for one
  // that would start that reading with a black figure: the command line refuses it whatever
  // the other bands are.
  function bandOptions(count, position) {
    const role = roles[count][position];
    const mirrored = roles[count][count - 1 - position];
    const options = [];
    for (const colour of colours) {
      const here = meaning(colour, role);
      // TRANSLATORS: a band's choice: the colour's name, its letter code and what it stands for
      // there ("yellow, YE: 4").
      if (here !== null) options.push([colour, t('%1$s, %2$s: %3$s', colourName(colour.name), colour.code, here)]);
    }
    for (const colour of colours) {
      const there = meaning(colour, mirrored);
      const leadingBlack = mirrored === 'first figure' && colour.figure === 0;
      if (meaning(colour, role) === null && there !== null && !leadingBlack) {
        options.push([colour, t('%1$s, %2$s: %3$s, read from the other end', colourName(colour.name), colour.code, there)]);
      }
    }
    return options;
  }

  // The bands of an answer in reading order, each with what it stands for there.
  function readingBands(facts) {
    const count = facts.colours.length;
    // A zero-ohm link's single black band has no role among the band counts.
    if (facts.zero_ohm_link) return facts.colours.map((name) => ({ colour: name, says: decimal(facts.value.text) }));
    return facts.colours.map((name, position) => ({
      colour: name,
      says: meaning(byName.get(name), roles[count][position]) ?? '',
    }));
  }

  return { colours, roles, byName, byCode, bandOptions, readingBands };
}

// The page's copy of the facts the program and the page share about queued input (event kinds,
// the places of the fields, the units), generated from the program's header so that there is
// one definition of them:
//   node tools/web/bridge_constants.mjs src/platform/web/PageBridge.h OUT.js
// OUT.js is an ES module exporting `bridge`, a frozen object of the header's enumerators and
// `inline constexpr int` constants by their C++ names; the page's modules import it.

import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

function withoutComments(source) {
  return source.replace(/\/\*[\s\S]*?\*\//g, ' ').replace(/\/\/[^\n]*/g, '');
}

function integer(text, name) {
  if (!/^-?(0|[1-9]\d*)$/.test(text)) throw new Error(`${name} = ${text}: each value is a plain integer`);
  return Number(text);
}

// The header's enumerators and int constants, by name, in the order written.
export function bridgeConstants(header) {
  const source = withoutComments(header);
  const constants = new Map();
  const add = (name, value) => {
    if (constants.has(name)) throw new Error(`${name} is defined twice`);
    constants.set(name, value);
  };
  for (const [, body] of source.matchAll(/\benum\s+(?:class\s+)?\w+\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}/g)) {
    for (const entry of body.split(',').map((text) => text.trim()).filter(Boolean)) {
      const match = /^(\w+)\s*=\s*(.+)$/.exec(entry);
      if (!match) throw new Error(`enumerator "${entry}": give each one its value`);
      add(match[1], integer(match[2].trim(), match[1]));
    }
  }
  for (const [, name, value] of source.matchAll(/\binline\s+constexpr\s+int\s+(\w+)\s*=\s*([^;]+);/g)) {
    add(name, integer(value.trim(), name));
  }
  if (constants.size === 0) throw new Error('no enumerators or int constants found');
  return Object.fromEntries(constants);
}

export function bridgeScript(constants, from = 'src/platform/web/PageBridge.h') {
  const lines = Object.entries(constants).map(([name, value]) => `  ${name}: ${value},`);
  return `// Generated from ${from} by tools/web/bridge_constants.mjs: change the header, not this.
export const bridge = Object.freeze({
${lines.join('\n')}
});
`;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [header, out] = process.argv.slice(2);
  if (!header || !out) {
    console.error('usage: node bridge_constants.mjs HEADER OUT.js');
    process.exit(2);
  }
  try {
    writeFileSync(out, bridgeScript(bridgeConstants(readFileSync(header, 'utf8'))));
  } catch (error) {
    console.error(`bridge_constants.mjs: ${header}: ${error.message}`);
    process.exit(1);
  }
}

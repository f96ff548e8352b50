// Writes a language's catalog for the page from its .po (tools/i18n/po.mjs, catalogModule):
//   node tools/i18n/page_catalog.mjs po/CODE.po OUT.js
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { catalogModule, parsePo } from './po.mjs';

const [po, out] = process.argv.slice(2);
if (!po || !out) {
  console.error('usage: node page_catalog.mjs PO OUT');
  process.exit(2);
}
try {
  writeFileSync(out, catalogModule(parsePo(readFileSync(po, 'utf8')), `po/${path.basename(po)}`));
} catch (error) {
  console.error(`page_catalog.mjs: ${po}: ${error.message}`);
  process.exit(1);
}

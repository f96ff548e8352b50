// Bytes the server sends for a first visit to the page and for two repeat visits (a reload and
// a new visit to the address), the page's requests and its service worker's together, counted
// on the server's sockets; in headless chromium with a fresh profile each run.
//   node tools/web/visit_bytes.mjs [--site DIR] [--serve FILE]
// --serve names another copy of serve.mjs (to measure an older server). The npm packages of
// tests/web must be installed (node tests/web/setup.mjs). This measures; it checks nothing.

import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from '../../build/web-npm/node_modules/playwright-core/index.mjs';

const repo = fileURLToPath(new URL('../../', import.meta.url));
const options = { site: path.join(repo, 'build', 'web', 'site'), serve: path.join(repo, 'tools', 'web', 'serve.mjs') };
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i += 2) {
  const name = args[i].replace(/^--/, '');
  if (!(name in options) || i + 1 >= args.length) {
    console.error('usage: node visit_bytes.mjs [--site DIR] [--serve FILE]');
    process.exit(2);
  }
  options[name] = path.resolve(args[i + 1]);
}

const { start } = await import(pathToFileURL(options.serve).href);
const server = await start({ root: options.site, port: 0 });
const sockets = [];
let responses = 0;
server.server.on('connection', (socket) => sockets.push(socket));
server.server.on('request', () => { responses += 1; });
const sent = () => sockets.reduce((sum, socket) => sum + socket.bytesWritten, 0);

const browser = await chromium.launch({
  executablePath: process.env.OHM_CHROMIUM ?? '/usr/bin/chromium', args: ['--headless', '--disable-gpu', '--disable-quic'],
});
const page = await (await browser.newContext()).newPage();
const running = () => page.waitForFunction(() => document.documentElement.dataset.state === 'running'
  && performance.getEntriesByName('ohm-first-frame').length > 0);
// The service worker's work after a load (its install, or a refresh of its copy) settles.
const settle = async () => {
  let last = -1;
  while (last !== sent()) {
    last = sent();
    await sleep(1000);
  }
};

for (const [visit, go] of [['first visit', () => page.goto(server.url)], ['reload', () => page.reload()],
  ['new visit', () => page.goto(server.url)]]) {
  const before = sent();
  responses = 0;
  await go();
  await running();
  await settle();
  console.log(`${visit.padEnd(12)} ${String(sent() - before).padStart(8)} bytes in ${responses} responses`);
}
await browser.close();
await server.close();

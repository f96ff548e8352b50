// The page asks nothing of any other origin, stores nothing but its service worker's copy of
// its own files, and starts again from that copy with the network cut.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { start } from '../../web/serve.mjs';
import {
  clickPicture, expectPicture, hasBands, launchBrowser, launchWithProfile, openPage, openSession, pictureClick,
  siteDir, waitForPicture, waitRunning,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const siteFiles = [
  '', 'index.html', 'ohmchromatix.js', 'ohmchromatix.wasm', 'ohmcompanion.js', 'ohmcompanion.wasm', 'page.js', 'page.css',
  'workbench.js', 'workbench.css', 'companion.js', 'manifest.webmanifest',
  'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png',
];

// Waits until the service worker controls the page and its one copy holds every file.
async function waitForCopy(page, { accept = () => true, timeout = 15000 } = {}) {
  const deadline = Date.now() + timeout;
  let state;
  while (Date.now() < deadline) {
    state = await page.evaluate(async () => {
      const names = await caches.keys();
      const files = names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
      return { controlled: Boolean(navigator.serviceWorker.controller), names, files };
    });
    if (state.controlled && state.names.length === 1 && accept(state.names[0]) && state.files === siteFiles.length) {
      return state.names[0];
    }
    await sleep(100);
  }
  assert.fail(`the service worker's copy is not complete: ${JSON.stringify(state)}`);
}

test('every request goes to the page\'s own origin, and only to its own files', async (t) => {
  // Without the service worker every request the page makes is seen as the page's own.
  const { page, requests, url, errors } = await openPage(t, browser, { serviceWorkers: 'block' });
  await expectPicture(page, 'main-screen-start');
  await page.locator('#help summary').click();
  await clickPicture(page, ...pictureClick[0]);
  await waitForPicture(page, 'band 1 stepped', hasBands({ 0: 3 }));
  const origin = new URL(url).origin;
  const foreign = requests.filter((request) => new URL(request).origin !== origin);
  assert.deepEqual(foreign, [], 'nothing outside the page\'s origin');
  const unknown = requests.filter((request) => !siteFiles.includes(new URL(request).pathname.slice(1)));
  assert.deepEqual(unknown, [], 'only the site\'s own files');
  assert.deepEqual(errors, []);
});

test('with the service worker the page stores only its copy of its own files', async (t) => {
  const { page, context, requests, url } = await openPage(t, browser);
  const first = await waitForCopy(page);
  // A load that reached the network refreshes the copy as a whole; the older one goes.
  await page.reload();
  await waitRunning(page);
  const second = await waitForCopy(page, { accept: (name) => name !== first });
  t.diagnostic(`copies: ${first}, then ${second}`);
  const stored = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return {
      names,
      files: (await cache.keys()).map((request) => new URL(request.url).pathname),
      localStorage: localStorage.length,
      sessionStorage: sessionStorage.length,
      databases: (await indexedDB.databases()).map((db) => db.name),
      cookie: document.cookie,
    };
  });
  assert.match(stored.names[0], /^ohmchromatix-/);
  assert.deepEqual(stored.files.sort(), siteFiles.map((file) => `/${file}`).sort());
  assert.deepEqual([stored.localStorage, stored.sessionStorage, stored.databases, stored.cookie], [0, 0, [], '']);
  assert.deepEqual((await context.cookies()), []);
  const origin = new URL(url).origin;
  assert.deepEqual(requests.filter((request) => new URL(request).origin !== origin), []);
});

test('after a first load the page works with the network cut and its server gone', async (t) => {
  const { page, context, server, url } = await openSession(t, browser);
  await page.goto(url);
  await waitRunning(page);
  await waitForCopy(page);
  await context.setOffline(true);
  await server.close();

  await page.reload();
  await waitRunning(page);
  await expectPicture(page, 'main-screen-start', 'reloaded offline');
  await clickPicture(page, ...pictureClick[0]);
  await waitForPicture(page, 'a click offline', hasBands({ 0: 3 }));
  // The workbench's companion module comes from the copy too, and answers.
  await page.waitForFunction(() => document.documentElement.dataset.workbench === 'ready');
  await page.locator('#read-band-3').selectOption('orange');
  assert.match(await page.locator('#read-answer').innerText(), /Value\s+47 kΩ/);

  // A new tab on the same address, and the address with a query, start from the copy too.
  for (const address of [url, `${url}index.html?from=homescreen`]) {
    const tab = await context.newPage();
    await tab.goto(address);
    await waitRunning(tab);
    await expectPicture(tab, 'main-screen-start', `new tab at ${address}`);
    await tab.close();
  }
});

test('chromium finds the page installable to a home screen', async (t) => {
  const profile = mkdtempSync(path.join(tmpdir(), 'ohm-profile-'));
  const server = await start({ root: siteDir, port: 0 });
  const context = await launchWithProfile(profile);
  t.after(async () => {
    await context.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  });
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(server.url);
  await waitRunning(page);
  await waitForCopy(page);
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest', {});
  assert.equal(manifest.url, `${server.url}manifest.webmanifest`);
  assert.deepEqual(manifest.errors, []);
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
});

test('a new version of the service worker replaces the copy and removes the older caches', async (t) => {
  const site = mkdtempSync(path.join(tmpdir(), 'ohm-site-'));
  cpSync(siteDir, site, { recursive: true });
  const server = await start({ root: site, port: 0 });
  const context = await browser.newContext();
  t.after(async () => {
    await context.close();
    await server.close();
    rmSync(site, { recursive: true, force: true });
  });
  const page = await context.newPage();
  await page.goto(server.url);
  await waitRunning(page);
  const first = await waitForCopy(page);
  // A cache the page does not know of goes too.
  await page.evaluate(() => caches.open('left-over').then((cache) => cache.put('x', new Response('x'))));

  const worker = path.join(site, 'sw.js');
  const source = readFileSync(worker, 'utf8');
  const bumped = source.replace(/const version = '([^']*)';/, (_, v) => `const version = '${v}-next';`);
  assert.notEqual(bumped, source, 'sw.js names its version');
  writeFileSync(worker, bumped);
  await page.reload();
  await waitRunning(page);
  const second = await waitForCopy(page, { accept: (name) => name.includes('-next-') });
  t.diagnostic(`${first}, then ${second}`);
  await expectPicture(page, 'main-screen-start');
});

test('served from a folder of a larger site, the page and its offline copy work the same', async (t) => {
  const root = mkdtempSync(path.join(tmpdir(), 'ohm-root-'));
  cpSync(siteDir, path.join(root, 'tools', 'ohmchromatix'), { recursive: true });
  const server = await start({ root, port: 0 });
  const context = await browser.newContext();
  t.after(async () => {
    await context.close();
    await server.close();
    rmSync(root, { recursive: true, force: true });
  });
  const requests = [];
  context.on('request', (request) => requests.push(new URL(request.url()).pathname));
  const page = await context.newPage();
  const url = `${server.url}tools/ohmchromatix/`;
  await page.goto(url);
  await waitRunning(page);
  await expectPicture(page, 'main-screen-start');
  await waitForCopy(page);
  assert.deepEqual(requests.filter((file) => !file.startsWith('/tools/ohmchromatix/')), [], 'only files of its own folder');
  assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).scope), url);
  await context.setOffline(true);
  await server.close();
  await page.reload();
  await waitRunning(page);
  await clickPicture(page, ...pictureClick[1]);
  await waitForPicture(page, 'a click offline', hasBands({ 1: 0 }));
});

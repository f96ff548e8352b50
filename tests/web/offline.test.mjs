// The page asks nothing of any other origin, stores nothing but its service worker's copy of
// its own files, and starts again from that copy with the network cut.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { start } from '../../tools/web/serve.mjs';
import {
  clickPicture, expectPicture, hasBands, launchBrowser, launchWithProfile, openPage, openSession, pictureClick,
  settled, siteDir, waitForPicture, waitRunning, watchPolicy,
} from './lib/harness.mjs';
import { waitWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Every file the build put in the site, and '' for the folder itself.
const siteFiles = ['', ...readdirSync(siteDir, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => path.relative(siteDir, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join('/'))];
// The worker's copy holds all but the worker itself and the languages' catalogs, which it
// keeps only once the page has used them (its onDemand list).
const worker = readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
const onDemand = JSON.parse(worker.match(/^const onDemand = (\[[^\]]*\]);$/m)[1].replace(/,\n\]/, '\n]'));
const copiedFiles = siteFiles.filter((file) => file !== 'sw.js' && !onDemand.includes(file));

// The caches of the copy whose service worker controls the page (named after its scope).
function ownCaches(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const names = await caches.keys();
    const own = registration ? names.filter((name) => name.startsWith(`ohmchromatix ${registration.scope} `)) : [];
    const files = own.length === 1 ? (await (await caches.open(own[0])).keys()).length : 0;
    return { controlled: Boolean(navigator.serviceWorker.controller), names, own, files };
  });
}

// Waits until the service worker controls the page and its one copy holds every file.
async function waitForCopy(page, { accept = () => true, timeout = 15000 } = {}) {
  const deadline = Date.now() + timeout;
  let state;
  while (Date.now() < deadline) {
    state = await ownCaches(page);
    if (state.controlled && state.own.length === 1 && accept(state.own[0]) && state.files === copiedFiles.length) {
      return state.own[0];
    }
    await sleep(100);
  }
  assert.fail(`the service worker's copy is not complete: ${JSON.stringify(state)}`);
}

// A copy of the site in a folder of its own, served until the test ends.
async function siteCopy(t, folders = ['']) {
  const root = mkdtempSync(path.join(tmpdir(), 'ohm-root-'));
  for (const folder of folders) cpSync(siteDir, path.join(root, folder), { recursive: true });
  const server = await start({ root, port: 0 });
  t.after(async () => {
    await server.close();
    rmSync(root, { recursive: true, force: true });
  });
  return { root, server };
}

// The page loaded once with its copy complete, then the network cut and the server gone.
async function offlineAfterFirstLoad(t) {
  const session = await openSession(t, browser, {}, { consoleErrors: 'allow' });
  await session.page.goto(session.url);
  await waitRunning(session.page);
  await waitForCopy(session.page);
  await session.context.setOffline(true);
  await session.server.close();
  return session;
}

test('every request goes to the page\'s own origin, and only to its own files', async (t) => {
  // Without the service worker every request the page makes is seen as the page's own.
  const { page, requests, url, errors } = await openPage(t, browser, { serviceWorkers: 'block' });
  await expectPicture(page, 'main-screen-start');
  await page.locator('#help summary').click();
  await settled(page);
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
  // The same site loaded again keeps the same copy.
  await page.reload();
  await waitRunning(page);
  assert.equal(await waitForCopy(page), first, 'one copy for one version of the site');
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
  assert.deepEqual(stored.names, [first]);
  assert.deepEqual(stored.files.sort(), copiedFiles.map((file) => `/${file}`).sort());
  assert.deepEqual([stored.localStorage, stored.sessionStorage, stored.databases, stored.cookie], [0, 0, [], '']);
  assert.deepEqual((await context.cookies()), []);
  const origin = new URL(url).origin;
  assert.deepEqual(requests.filter((request) => new URL(request).origin !== origin), []);
});

test('after a first load the page works with the network cut and its server gone', async (t) => {
  const { page, context, url } = await offlineAfterFirstLoad(t);

  await page.reload();
  await waitRunning(page);
  await expectPicture(page, 'main-screen-start', 'reloaded offline');
  await clickPicture(page, ...pictureClick[0]);
  await waitForPicture(page, 'a click offline', hasBands({ 0: 3 }));
  // The workbench's companion module comes from the copy too, and answers.
  await waitWorkbench(page);
  await page.locator('#read-band-3').selectOption('orange');
  assert.match(await page.locator('#read-answer').innerText(), /Value\s+47 kΩ/);
  // The searches' module, cached after the first load was usable, answers in the workers.
  for (const section of ['combine', 'divide', 'led']) {
    assert.equal(await page.locator(`#${section}-answer`).getAttribute('data-via'), 'worker', section);
    assert.ok((await page.locator(`#${section}-answer .ways > li`).count()) > 0, `${section} answers offline`);
  }
  // Practice asks quiz of the same module, in its worker.
  assert.match(await page.locator('#practice-prompt').textContent(), /^Question 1: /, 'practice offline');
  assert.match(await page.locator('#practice-round').textContent(), /^Question 1 of 20 · seed \d+ · 0 right of 0$/);

  // A new tab on the same address, and the address with a query, start from the copy too.
  for (const address of [url, `${url}index.html?from=homescreen`]) {
    const tab = await context.newPage();
    await tab.goto(address);
    await waitRunning(tab);
    await expectPicture(tab, 'main-screen-start', `new tab at ${address}`);
    await tab.close();
  }
});

test('offline, an address the site does not have says so and leads to the start page', async (t) => {
  const { context, url } = await offlineAfterFirstLoad(t);
  for (const address of ['nope', 'a/b/', 'a/b/index.html']) {
    const tab = await context.newPage();
    await tab.goto(`${url}${address}`);
    await tab.waitForFunction(() => document.documentElement.dataset.state !== 'loading', null, { timeout: 5000 })
      .catch(() => assert.fail(`${address}: still loading`));
    const text = await tab.locator('body').innerText();
    assert.match(text, /offline/i, `${address}: says the device is offline`);
    assert.ok(text.includes(`/${address}`), `${address}: names the address`);
    await tab.getByRole('link', { name: 'Open OhmChromatix' }).click();
    await waitRunning(tab);
    assert.equal(tab.url(), url);
    await expectPicture(tab, 'main-screen-start', `started from ${address}`);
    await tab.close();
  }
});

test('a visit to an unchanged site transfers no file again', async (t) => {
  const { server } = await siteCopy(t);
  const responses = [];
  const sockets = [];
  server.server.on('connection', (socket) => sockets.push(socket));
  server.server.on('request', (request, response) => {
    response.on('finish', () => responses.push(`${response.statusCode} ${request.url}`));
  });
  const transferred = () => sockets.reduce((sum, socket) => sum + socket.bytesWritten, 0);
  const context = await browser.newContext();
  await watchPolicy(t, context);
  t.after(() => context.close());
  const page = await context.newPage();
  await page.goto(server.url);
  await waitRunning(page);
  await waitForCopy(page);
  await sleep(500); // anything the worker would still fetch
  const first = transferred();
  t.diagnostic(`first visit: ${first} bytes in ${responses.length} responses`);

  for (const visit of ['a reload', 'a new visit']) {
    responses.length = 0;
    const before = transferred();
    if (visit === 'a reload') await page.reload();
    else await page.goto(server.url);
    await waitRunning(page);
    await sleep(500);
    t.diagnostic(`${visit}: ${transferred() - before} bytes: ${responses.join(', ')}`);
    // The worker itself is fetched past the browser's cache to look for a new build.
    const bodies = responses.filter((response) => response.startsWith('200 ') && !response.endsWith('/sw.js'));
    assert.deepEqual(bodies, [], `${visit}: every file of the page answered 304, nothing fetched twice`);
  }
});

test('chromium finds the page installable to a home screen', async (t) => {
  const profile = mkdtempSync(path.join(tmpdir(), 'ohm-profile-'));
  const server = await start({ root: siteDir, port: 0 });
  const context = await launchWithProfile(profile);
  await watchPolicy(t, context);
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

test('a new build replaces its own copy and leaves every other cache of the origin alone', async (t) => {
  // Two copies of the site in sibling folders of one origin, and a cache of another site there.
  const { root, server } = await siteCopy(t, ['one', 'two']);
  const context = await browser.newContext();
  await watchPolicy(t, context);
  t.after(() => context.close());
  const one = await context.newPage();
  await one.goto(`${server.url}one/`);
  await waitRunning(one);
  const firstOne = await waitForCopy(one);
  const two = await context.newPage();
  await two.goto(`${server.url}two/`);
  await waitRunning(two);
  const firstTwo = await waitForCopy(two);
  await one.evaluate(() => caches.open('another-site').then((cache) => cache.put('x', new Response('x'))));

  // A rebuilt site in folder one: its worker names the new content's version.
  writeFileSync(path.join(root, 'one', 'page.css'), `${readFileSync(path.join(root, 'one', 'page.css'), 'utf8')}\n/* rebuilt */\n`);
  const worker = path.join(root, 'one', 'sw.js');
  const source = readFileSync(worker, 'utf8');
  const bumped = source.replace(/^const version = (["'])(.*)\1;$/m, (_, q, v) => `const version = ${q}${v}-next${q};`);
  assert.notEqual(bumped, source, 'sw.js names its version');
  writeFileSync(worker, bumped);
  await one.reload();
  await waitRunning(one);
  const secondOne = await waitForCopy(one, { accept: (name) => name.endsWith('-next') });
  t.diagnostic(`${firstOne}, then ${secondOne}`);
  assert.match(secondOne, /\/one\/ /, 'named after its scope');
  await expectPicture(one, 'main-screen-start');
  const copy = await one.evaluate(async (name) => (await (await caches.open(name)).match('page.css')).text(), secondOne);
  assert.match(copy, /rebuilt/, 'the copy holds the rebuilt files');
  assert.deepEqual((await one.evaluate(() => caches.keys())).sort(), [secondOne, firstTwo, 'another-site'].sort(),
    'the older copy of folder one went; folder two\'s copy and the other site\'s cache stay');
});

test('served from a folder of a larger site, the page and its offline copy work the same', async (t) => {
  const root = mkdtempSync(path.join(tmpdir(), 'ohm-root-'));
  cpSync(siteDir, path.join(root, 'tools', 'ohmchromatix'), { recursive: true });
  const server = await start({ root, port: 0 });
  const context = await browser.newContext();
  await watchPolicy(t, context);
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

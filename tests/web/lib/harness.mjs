// What the browser tests share: Debian's chromium driven by playwright-core, the built site
// served on a port of each test's own, the picture read from the canvas, and input given at
// picture pixels whatever size the canvas is shown at.
//
// Environment: OHM_WEB_SITE_DIR (default build/web/site), OHM_WEB_NPM_DIR (where setup.mjs
// installed playwright-core, default build/web-npm), OHM_CHROMIUM (default /usr/bin/chromium),
// OHM_WEB_FAILURES (where pictures of failed checks go, default build/web-failures),
// OHM_SCREEN_FACTS (the main screen's facts the desktop build generates from the program's C++,
// default build/screen_facts.json).

import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { start } from '../../../web/serve.mjs';
import { readPng, writePng } from './png.mjs';

const repo = fileURLToPath(new URL('../../../', import.meta.url));
// The npm packages live in the build, not beside the tests (setup.mjs).
export const npmDir = process.env.OHM_WEB_NPM_DIR ?? path.join(repo, 'build', 'web-npm');
const { chromium } = await import(pathToFileURL(path.join(npmDir, 'node_modules', 'playwright-core', 'index.mjs')).href);

export const siteDir = process.env.OHM_WEB_SITE_DIR ?? path.join(repo, 'build', 'web', 'site');
const goldenDir = path.join(repo, 'tests', 'golden');
const failureDir = process.env.OHM_WEB_FAILURES ?? path.join(repo, 'build', 'web-failures');

export const chromiumFlags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

// The palette, the band tables, where the bands are and the size, as the program defines them
// (tools/facts/ScreenFacts.cpp).
const facts = JSON.parse(readFileSync(process.env.OHM_SCREEN_FACTS ?? path.join(repo, 'build', 'screen_facts.json'), 'utf8'));
export const WIDTH = facts.width;
export const HEIGHT = facts.height;

const executablePath = process.env.OHM_CHROMIUM ?? '/usr/bin/chromium';

export function launchBrowser() {
  if (!existsSync(path.join(siteDir, 'index.html'))) throw new Error(`no site in ${siteDir}: build it first`);
  return chromium.launch({ executablePath, args: chromiumFlags });
}

// A browser with a profile of its own on disk (not incognito, as the contexts of launchBrowser are).
export function launchWithProfile(userDataDir, contextOptions = {}) {
  return chromium.launchPersistentContext(userDataDir, { executablePath, args: chromiumFlags, ...contextOptions });
}

// The site on a server of its own and a fresh browser context that records every request.
// Everything is closed when the test ends. An error the page writes to its console (the
// browser's own interventions included) fails the test, unless the test expects some
// ({ consoleErrors: 'allow' }: a page cut off from the network reports each failed request).
export async function openSession(t, browser, contextOptions = {}, { consoleErrors = 'fail' } = {}) {
  const server = await start({ root: siteDir, port: 0 });
  const context = await browser.newContext({ viewport: { width: 1280, height: 1024 }, ...contextOptions });
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  const errors = [];
  const logged = [];
  const page = await context.newPage();
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') logged.push(message.text()); });
  t.after(async () => {
    await context.close().catch(() => {});
    await server.close();
    if (consoleErrors === 'fail') assert.deepEqual(logged, [], 'errors in the console');
  });
  return { server, context, page, requests, errors, url: server.url };
}

// Opens the page and waits until the program runs and has drawn a frame.
export async function openPage(t, browser, contextOptions = {}, sessionOptions = {}) {
  const session = await openSession(t, browser, contextOptions, sessionOptions);
  await session.page.goto(session.url);
  await waitRunning(session.page);
  return session;
}

// Running, and the first frame drawn (its performance mark; program/frames.js also counts the
// frames, for a test that imports it).
export async function waitRunning(page, timeout = 20000) {
  await page.waitForFunction(() => document.documentElement.dataset.state === 'running'
    && performance.getEntriesByName('ohm-first-frame').length > 0, null, { timeout });
}

// Waits until the async check, run in the page, gives a truthy value, and returns it.
// page.waitForFunction does not wait for a promise (a promise is truthy): an async check goes
// through this.
export async function waitForCheck(page, check, arg, { timeout = 10000, polling = 100 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(check, arg);
    if (value) return value;
    if (Date.now() >= deadline) assert.fail(`timed out after ${timeout} ms waiting for ${check}`);
    await new Promise((resolve) => setTimeout(resolve, polling));
  }
}

export async function waitState(page, state, timeout = 10000) {
  await page.waitForFunction((wanted) => document.documentElement.dataset.state === wanted, state, { timeout });
}

// --- The picture.

const goldenCache = new Map();
export function golden(name) {
  if (!goldenCache.has(name)) {
    const picture = readPng(path.join(goldenDir, `${name}.png`));
    assert.equal(picture.width, WIDTH);
    assert.equal(picture.height, HEIGHT);
    goldenCache.set(name, picture.rgba);
  }
  return goldenCache.get(name);
}

// The picture's 640 x 480 RGBA pixels, as the canvas shows them: its backing store holds each
// picture pixel as a block of a whole multiple, so one pixel of each block is read.
export async function readPicture(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const picture = document.createElement('canvas');
    picture.width = 640;
    picture.height = 480;
    const context = picture.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(canvas, 0, 0, 640, 480);
    const { data } = context.getImageData(0, 0, 640, 480);
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  const bytes = Buffer.from(base64, 'base64');
  assert.equal(bytes.length, WIDTH * HEIGHT * 4, 'the canvas is 640 x 480');
  return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.length);
}

export function rgbAt(rgba, x, y) {
  const i = (y * WIDTH + x) * 4;
  return [rgba[i], rgba[i + 1], rgba[i + 2]];
}

export function countDifferences(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

export function samePicture(a, b) {
  return countDifferences(a, b) === 0;
}

function nextFrame(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// Waits until the page has laid itself out again after a change of its layout (the canvas is
// sized when the browser reports the stage's new size, just before it draws).
export const settled = nextFrame;

function saveFailure(label, rgba) {
  mkdirSync(failureDir, { recursive: true });
  const file = path.join(failureDir, `${label.replace(/[^\w.-]+/g, '_')}-ACTUAL.png`);
  writePng(file, { width: WIDTH, height: HEIGHT, rgba });
  return file;
}

// Reads the picture until check(picture) returns true on two reads a frame apart that show the
// same picture; fails with the last reason (a text check returned) after the timeout.
export async function waitForPicture(page, label, check, timeout = 10000) {
  const deadline = Date.now() + timeout;
  let previous = null;
  let reason = 'no picture read';
  let picture = null;
  while (Date.now() < deadline) {
    picture = await readPicture(page);
    const verdict = check(picture);
    if (verdict === true) {
      if (previous && samePicture(previous, picture)) return picture;
      previous = picture;
    } else {
      previous = null;
      reason = typeof verdict === 'string' ? verdict : 'the check did not hold';
    }
    await nextFrame(page);
  }
  assert.fail(`${label}: ${reason} (picture saved as ${picture ? saveFailure(label, picture) : 'none'})`);
}

export function isGolden(name) {
  const expected = golden(name);
  return (picture) => {
    const differences = countDifferences(picture, expected);
    return differences === 0 || `${differences} pixels differ from ${name}.png`;
  };
}

export function expectPicture(page, name, label = name, timeout) {
  return waitForPicture(page, label, isGolden(name), timeout);
}

// --- Input at picture pixels.

// The client position of the middle of picture pixel (x, y), from where the canvas is shown.
export async function clientPoint(page, x, y) {
  const rect = await page.locator('#screen').evaluate((canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: rect.left + ((x + 0.5) * rect.width) / WIDTH, y: rect.top + ((y + 0.5) * rect.height) / HEIGHT };
}

const mouseButtons = { left: 'left', right: 'right', middle: 'middle' };

export async function movePicture(page, x, y) {
  const point = await clientPoint(page, x, y);
  await page.mouse.move(point.x, point.y);
}

export async function pressPicture(page, x, y, button = 'left') {
  await movePicture(page, x, y);
  await page.mouse.down({ button: mouseButtons[button] });
}

export async function releasePicture(page, x, y, button = 'left') {
  await movePicture(page, x, y);
  await page.mouse.up({ button: mouseButtons[button] });
}

export async function clickPicture(page, x, y, button = 'left') {
  await pressPicture(page, x, y, button);
  await page.mouse.up({ button: mouseButtons[button] });
}

// A finger on the touch screen, through the DevTools protocol so that a finger can also move.
export async function touchscreen(context, page) {
  const cdp = await context.newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const at = async (x, y) => {
    const point = await clientPoint(page, x, y);
    return [{ x: point.x, y: point.y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
  };
  return {
    down: async (x, y) => send('touchStart', await at(x, y)),
    move: async (x, y) => send('touchMove', await at(x, y)),
    up: async () => send('touchEnd', []),
    tap: async (x, y) => {
      await send('touchStart', await at(x, y));
      await send('touchEnd', []);
    },
  };
}

// --- The program's picture: where things are and what they look like.

// Palette attributes as the program programs them, in 8-bit RGB.
export const palette = facts.palette.map((rgb) => rgb.map((v) => Math.round((v * 255) / 63)));
// The attribute of each entry of the band tables, in the order a left click steps.
export const bandAttributes = facts.bandAttributes;
export const startIndex = facts.startIndex;
// A point inside each painted band.
export const bandFill = facts.bandFill;
// Where a click steps each band: on the picture (text rows 10..14) and in its table column.
export const pictureClick = facts.pictureClick;
export const tableClick = facts.tableClick;

// The table entry band shows, or -1 when its colour is none of them.
export function bandIndex(picture, band) {
  const [x, y] = bandFill[band];
  const rgb = rgbAt(picture, x, y);
  return bandAttributes[band].findIndex((attribute) => palette[attribute].every((v, i) => v === rgb[i]));
}

export function hasBands(entries) {
  return (picture) => {
    for (const [band, index] of Object.entries(entries)) {
      const shown = bandIndex(picture, Number(band));
      if (shown !== index) return `band ${Number(band) + 1} shows entry ${shown}, expected ${index}`;
    }
    return true;
  };
}

// Menu titles on text row 1 and the item rows of their pull-downs.
export const menu = {
  desk: { x: 20, y: 8, items: { about: 24 } },
  options: { x: 100, y: 8, items: { info: 24, power: 40, quit: 56 } },
};
export const pullDownArea = { desk: { x: 0, y: 16, w: 128, h: 16 }, options: { x: 80, y: 16, w: 128, h: 48 } };

// The picture equals the golden outside the rectangle and differs inside it.
export function changedOnlyInside(name, area) {
  const expected = golden(name);
  return (picture) => {
    let inside = 0, outside = 0;
    for (let y = 0; y < HEIGHT; ++y) {
      for (let x = 0; x < WIDTH; ++x) {
        const i = (y * WIDTH + x) * 4;
        if (picture[i] === expected[i] && picture[i + 1] === expected[i + 1] && picture[i + 2] === expected[i + 2]) continue;
        if (x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h) ++inside;
        else ++outside;
      }
    }
    if (outside) return `${outside} pixels outside ${area.w}x${area.h}+${area.x}+${area.y} differ from ${name}.png`;
    return inside > 0 || `nothing changed inside ${area.w}x${area.h}+${area.x}+${area.y}`;
  };
}

// --- Watching a band over time.

// Records, at every animation frame, the entry band shows: [time, entry] at each change.
export async function watchBand(page, band) {
  await page.evaluate(({ x, y, attributes, palette }) => {
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const seen = [];
    let last = null;
    window.bandWatch = { seen, running: true };
    const look = () => {
      const multiple = canvas.width / 640;
      const [r, g, b] = context.getImageData(x * multiple, y * multiple, 1, 1).data;
      const entry = attributes.findIndex((a) => palette[a][0] === r && palette[a][1] === g && palette[a][2] === b);
      if (entry !== last) {
        seen.push([performance.now(), entry]);
        last = entry;
      }
      if (window.bandWatch.running) requestAnimationFrame(look);
    };
    look();
  }, { x: bandFill[band][0], y: bandFill[band][1], attributes: bandAttributes[band], palette });
}

export async function stopWatching(page) {
  return page.evaluate(() => {
    window.bandWatch.running = false;
    return window.bandWatch.seen;
  });
}

// The page's clock.
export const now = (page) => page.evaluate(() => performance.now());

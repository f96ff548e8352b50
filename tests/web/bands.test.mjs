// Stepping the bands with the mouse on the page: what a click changes, both buttons on the
// picture and in the table, holding a button, a focus loss while it is held, and the buttons
// and the wheel that do nothing.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import {
  HEIGHT, WIDTH, bandAttributes, bandFill, bandIndex, clickPicture, expectPicture, golden, hasBands, launchBrowser,
  now, openPage, palette, pictureClick, pressPicture, readPicture, startIndex, stopWatching, tableClick,
  waitForPicture, watchBand,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The pixels of the start picture connected to (x, y) in its colour: one painted band.
function bandRegion(picture, [x0, y0]) {
  const key = (x, y) => (y * WIDTH + x) * 4;
  const colour = picture.subarray(key(x0, y0), key(x0, y0) + 3);
  const inside = new Uint8Array(WIDTH * HEIGHT);
  const stack = [[x0, y0]];
  while (stack.length) {
    const [x, y] = stack.pop();
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT || inside[y * WIDTH + x]) continue;
    const i = key(x, y);
    if (picture[i] !== colour[0] || picture[i + 1] !== colour[1] || picture[i + 2] !== colour[2]) continue;
    inside[y * WIDTH + x] = 1;
    stack.push([x + 1, y], [x - 1, y], [x, y + 1], [x, y - 1]);
  }
  return inside;
}

test('a left click on band 1 turns it orange and changes only the band, the value and the table', async (t) => {
  const { page } = await openPage(t, browser);
  const start = golden('main-screen-start');
  await expectPicture(page, 'main-screen-start');
  await clickPicture(page, ...pictureClick[0]);
  const picture = await waitForPicture(page, 'band 1 stepped', hasBands({ 0: 3, 1: 9, 2: 1, 3: 0 }));

  const band = bandRegion(start, bandFill[0]);
  const orange = palette[bandAttributes[0][3]];
  const changedRows = new Set();
  for (let y = 0; y < HEIGHT; ++y) {
    for (let x = 0; x < WIDTH; ++x) {
      const i = (y * WIDTH + x) * 4;
      const same = picture[i] === start[i] && picture[i + 1] === start[i + 1] && picture[i + 2] === start[i + 2];
      const row = Math.floor(y / 16) + 1;
      if (band[y * WIDTH + x]) {
        assert.deepEqual([...picture.subarray(i, i + 3)], orange, `band 1 pixel (${x}, ${y}) is orange`);
      } else if (!same) {
        assert.ok(row === 21 || (row >= 25 && row <= 28), `pixel (${x}, ${y}) in text row ${row} changed`);
        changedRows.add(row);
      }
    }
  }
  // The value 290.00 became 390.00; the table's Value row shows 3 and its Color row ORANGE.
  assert.deepEqual([...changedRows].sort((a, b) => a - b), [21, 26, 28]);

  await clickPicture(page, ...pictureClick[0], 'right');
  await expectPicture(page, 'main-screen-start', 'a right click brings back the start picture');
});

test('each band steps forwards with the left and back with the right button, on the picture and in the table', async (t) => {
  const { page } = await openPage(t, browser);
  for (let band = 0; band < 4; ++band) {
    const size = bandAttributes[band].length;
    const first = startIndex[band];
    const steps = [
      [pictureClick[band], 'left', (first + 1) % size],
      [tableClick[band], 'right', first],
      [pictureClick[band], 'right', (first + size - 1) % size],
      [tableClick[band], 'left', first],
    ];
    for (const [[x, y], button, index] of steps) {
      await clickPicture(page, x, y, button);
      await waitForPicture(page, `band ${band + 1} ${button} at (${x}, ${y})`, hasBands({ [band]: index }));
    }
    await expectPicture(page, 'main-screen-start', `band ${band + 1} back`);
  }
});

test('holding the button repeats the step at the desktop pace and stops on the release', async (t) => {
  const { page } = await openPage(t, browser);
  await watchBand(page, 0);
  const pressedAt = await now(page);
  await pressPicture(page, ...pictureClick[0]);
  await sleep(1700);
  await page.mouse.up();
  const releasedAt = await now(page);
  await sleep(500);
  const seen = await stopWatching(page);

  assert.equal(seen[0][1], startIndex[0]);
  assert.ok(seen.every(([, entry]) => entry >= 0), `every picture showed a table entry: ${JSON.stringify(seen)}`);
  const stepsAt = seen.slice(1).map(([time]) => time);
  let steps = 0;
  for (let i = 1; i < seen.length; ++i) steps += (seen[i][1] - seen[i - 1][1] + 10) % 10;
  // One step at the press, the first repeat 400 ms later, then one every 150 ms.
  const held = releasedAt - pressedAt;
  const most = 2 + Math.floor((held - 400) / 150);
  t.diagnostic(`${steps} steps in ${held.toFixed(0)} ms held, at ${stepsAt.map((time) => (time - pressedAt).toFixed(0)).join(', ')} ms`);
  assert.ok(steps >= 3, `it repeats: ${steps} steps in ${held.toFixed(0)} ms`);
  assert.ok(steps <= most + 1, `no faster than the desktop: ${steps} steps in ${held.toFixed(0)} ms (at most ${most})`);
  assert.equal(steps, stepsAt.length, 'each step showed on its own');
  assert.ok(stepsAt[1] - stepsAt[0] >= 250, `the first repeat waits (${(stepsAt[1] - stepsAt[0]).toFixed(0)} ms)`);
  const repeats = stepsAt.slice(1);
  const meanInterval = (repeats.at(-1) - repeats[0]) / (repeats.length - 1);
  assert.ok(meanInterval >= 120, `repeats come every ${meanInterval.toFixed(0)} ms on average`);
  assert.ok(stepsAt.at(-1) <= releasedAt + 100, 'no step after the release');
  assert.equal(bandIndex(await readPicture(page), 0), seen.at(-1)[1], 'the band stays where it was released');
});

test('a focus loss while the button is held stops the stepping', async (t) => {
  // The first repeat comes 400 ms after the press: a focus change slower than that proves
  // nothing, so a slow one (a busy machine) is tried again on a fresh page.
  for (let attempt = 1; ; ++attempt) {
    const { page, context } = await openPage(t, browser);
    // Without focus emulation the page takes part in real focus changes between tabs.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: false });
    const other = await context.newPage();
    await page.bringToFront();
    await page.waitForFunction(() => document.hasFocus());
    await page.evaluate(() => addEventListener('blur', () => { window.blurredAt = performance.now(); }, { once: true }));

    await watchBand(page, 1);
    const pressedAt = await now(page);
    await pressPicture(page, ...pictureClick[1]);
    await other.bringToFront();
    await page.waitForFunction(() => window.blurredAt !== undefined);
    const delay = (await page.evaluate(() => window.blurredAt)) - pressedAt;
    if (delay > 350) {
      await page.mouse.up();
      await context.close();
      if (attempt < 3) continue;
      t.skip(`the focus took ${delay.toFixed(0)} ms to move, three times`);
      return;
    }
    await sleep(1200);
    const seen = await stopWatching(page);
    assert.deepEqual(seen.map(([, entry]) => entry), [9, 0], `one step, then none while the button stays down: ${JSON.stringify(seen)}`);

    await page.mouse.up();
    await page.bringToFront();
    await clickPicture(page, ...pictureClick[1]);
    await waitForPicture(page, 'a click after the focus came back', hasBands({ 1: 1 }));
    return;
  }
});

test('the page going hidden while the button is held stops the stepping', async (t) => {
  const { page } = await openPage(t, browser);
  // Headless chromium never hides a page by itself: the page is told that it is hidden, in the
  // first animation frame that shows the band stepped.
  await watchBand(page, 2);
  await page.evaluate(({ x, y }) => {
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const multiple = canvas.width / 640; // each picture pixel is a block of the backing store
    const colour = () => context.getImageData(x * multiple, y * multiple, 1, 1).data.join();
    const before = colour();
    window.hiding = {};
    const look = () => {
      if (colour() === before) {
        requestAnimationFrame(look);
        return;
      }
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
      window.hiding.hiddenAt = performance.now();
    };
    requestAnimationFrame(look);
  }, { x: bandFill[2][0], y: bandFill[2][1] });
  await pressPicture(page, ...pictureClick[2]);
  await page.waitForFunction(() => window.hiding.hiddenAt !== undefined);
  await sleep(1000);
  const seen = await stopWatching(page);
  await page.mouse.up();
  assert.deepEqual(seen.map(([, entry]) => entry), [1, 2], `one step, then none: ${JSON.stringify(seen)}`);
});

test('the middle button, the wheel and the context menu do nothing over the picture', async (t) => {
  const { page } = await openPage(t, browser, { viewport: { width: 900, height: 400 } });
  await page.evaluate(() => {
    window.prevented = { wheel: [], contextmenu: [] };
    for (const type of Object.keys(window.prevented)) {
      addEventListener(type, (event) => window.prevented[type].push(event.defaultPrevented));
    }
  });
  const scrollBefore = await page.evaluate(() => scrollY);
  await clickPicture(page, ...pictureClick[0], 'middle');
  await page.mouse.wheel(0, 300);
  await page.mouse.wheel(0, -300);
  await clickPicture(page, ...pictureClick[2], 'right');
  // The right click on band 3 shows only once the earlier input has been taken.
  await waitForPicture(page, 'right click on band 3', hasBands({ 0: 2, 2: 0 }));
  const prevented = await page.evaluate(() => window.prevented);
  assert.deepEqual(prevented.wheel, [true, true], 'the wheel over the picture scrolls nothing');
  assert.deepEqual(prevented.contextmenu, [true], 'no context menu over the picture');
  assert.equal(await page.evaluate(() => scrollY), scrollBefore);
  await clickPicture(page, ...pictureClick[2]);
  await expectPicture(page, 'main-screen-start');
});

const ordinals = ['1st', '2nd', '3rd', '4th'];
const bandKey = (page, band, step) => page.getByRole('button', { name: `${ordinals[band]} band: ${step} colour`, exact: true });

test('the band keys step each band as a click on it would, by pointer and by keyboard', async (t) => {
  const { page } = await openPage(t, browser);
  for (let band = 0; band < 4; ++band) {
    const size = bandAttributes[band].length;
    const first = startIndex[band];
    const next = bandKey(page, band, 'next');
    const previous = bandKey(page, band, 'previous');
    await next.click();
    await waitForPicture(page, `band ${band + 1}: next by a click`, hasBands({ [band]: (first + 1) % size }));
    await previous.click();
    await previous.click();
    await waitForPicture(page, `band ${band + 1}: previous twice`, hasBands({ [band]: (first + size - 1) % size }));
    // The keyboard's way to press a button: Enter and Space.
    await next.focus();
    await page.keyboard.press('Enter');
    await waitForPicture(page, `band ${band + 1}: next by Enter`, hasBands({ [band]: first }));
    await page.keyboard.press('Space');
    await waitForPicture(page, `band ${band + 1}: next by Space`, hasBands({ [band]: (first + 1) % size }));
    await previous.focus();
    await page.keyboard.press('Enter');
    await expectPicture(page, 'main-screen-start', `band ${band + 1} back by its keys`);
  }
  // A click with the mouse leaves the keyboard with the picture.
  await page.locator('#screen').focus();
  await bandKey(page, 0, 'next').click();
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
});

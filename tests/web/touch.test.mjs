// A finger on a phone: taps step bands, the right-button control steps back, dragging through
// a menu chooses, the on-screen keys answer what has no touch of its own, and two fingers zoom
// the page.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import {
  changedOnlyInside, clientPoint, expectPicture, hasBands, launchBrowser, menu, now, openPage, pictureClick,
  pullDownArea, settled, stopWatching, tableClick, touchscreen, waitForPicture, waitState, watchBand,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const tablet = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

for (const [device, options] of [['phone', phone], ['tablet in landscape', tablet]]) {
  test(`${device}: a tap steps a band, and with the right-button control on a tap steps it back`, async (t) => {
    const { page, context } = await openPage(t, browser, options);
    const finger = await touchscreen(context, page);
    await finger.tap(...pictureClick[0]);
    await waitForPicture(page, 'tap on band 1', hasBands({ 0: 3 }));
    await finger.tap(...tableClick[2]);
    await waitForPicture(page, 'tap on the multiplier column', hasBands({ 0: 3, 2: 2 }));

    const control = page.locator('#right-button');
    assert.equal(await control.getAttribute('aria-pressed'), 'false');
    await control.tap();
    assert.equal(await control.getAttribute('aria-pressed'), 'true');
    await finger.tap(...pictureClick[0]);
    await finger.tap(...pictureClick[2]);
    await expectPicture(page, 'main-screen-start', 'taps with the right button bring the bands back');
    await finger.tap(...pictureClick[3]);
    await waitForPicture(page, 'a right tap on band 4 wraps', hasBands({ 3: 3 }));

    await control.tap();
    assert.equal(await control.getAttribute('aria-pressed'), 'false');
    await finger.tap(...pictureClick[3]);
    await expectPicture(page, 'main-screen-start', 'switched back, a tap steps forwards');
  });
}

test('a finger held on a band repeats the step at the desktop pace, with no context menu in the way', async (t) => {
  const { page, context } = await openPage(t, browser, phone);
  await page.evaluate(() => {
    window.touchSeen = { contextmenu: 0, pointercancel: 0 };
    addEventListener('contextmenu', () => { window.touchSeen.contextmenu += 1; }, true);
    addEventListener('pointercancel', () => { window.touchSeen.pointercancel += 1; }, true);
  });
  const finger = await touchscreen(context, page);
  await watchBand(page, 1);
  const downAt = await now(page);
  await finger.down(...pictureClick[1]);
  await sleep(1500);
  await finger.up();
  const upAt = await now(page);
  await sleep(300);
  const seen = await stopWatching(page);
  let steps = 0;
  for (let i = 1; i < seen.length; ++i) steps += (seen[i][1] - seen[i - 1][1] + 10) % 10;
  const held = upAt - downAt;
  t.diagnostic(`${steps} steps in ${held.toFixed(0)} ms`);
  assert.ok(steps >= 3, `the held finger repeats: ${steps} steps in ${held.toFixed(0)} ms`);
  assert.ok(steps <= 3 + Math.floor((held - 400) / 150), `no faster than the desktop: ${steps} in ${held.toFixed(0)} ms`);
  const after = seen.at(-1)[1];
  await sleep(300);
  await waitForPicture(page, 'the band stays after the finger lifts', hasBands({ 1: after }));
  assert.deepEqual(await page.evaluate(() => window.touchSeen), { contextmenu: 0, pointercancel: 0 });
});

test('dragging from Options to Info opens the Info page and the on-screen "any key" closes it', async (t) => {
  const { page, context } = await openPage(t, browser, phone);
  const finger = await touchscreen(context, page);
  await finger.down(menu.options.x, menu.options.y);
  await waitForPicture(page, 'options pull-down', changedOnlyInside('main-screen-start', pullDownArea.options));
  await finger.move(menu.options.x, 16);
  await finger.move(menu.options.x, menu.options.items.info);
  await finger.up();
  await expectPicture(page, 'info-page');
  await page.locator('button[data-key="any"]').tap();
  await expectPicture(page, 'main-screen-start', 'after Info');

  // The About box and the Power rating chart close by the same key; Esc closes a pull-down.
  for (const [title, item, golden] of [['desk', 'about', 'about-box'], ['options', 'power', 'power-rating-chart']]) {
    await finger.down(menu[title].x, menu[title].y);
    await finger.move(menu[title].x, menu[title].items[item]);
    await finger.up();
    await expectPicture(page, golden);
    await page.locator('button[data-key="any"]').tap();
    await expectPicture(page, 'main-screen-start', `after ${golden}`);
  }
  await finger.tap(menu.desk.x, menu.desk.y);
  await finger.down(menu.options.x, menu.options.y);
  await waitForPicture(page, 'options pull-down again', changedOnlyInside('main-screen-start', pullDownArea.options));
  await finger.move(100, 200);
  await finger.up();
  await expectPicture(page, 'main-screen-start', 'lifted off the items');
});

test('Quit answered with the on-screen N stays, with the on-screen Y ends; the restart works by touch', async (t) => {
  const { page, context } = await openPage(t, browser, phone);
  const finger = await touchscreen(context, page);
  const chooseQuit = async () => {
    await finger.down(menu.options.x, menu.options.y);
    await finger.move(menu.options.x, menu.options.items.quit);
    await finger.up();
    await expectPicture(page, 'quit-box');
  };
  await chooseQuit();
  await page.locator('button[data-key="n"]').tap();
  await expectPicture(page, 'main-screen-start', 'after N');
  await chooseQuit();
  await page.locator('button[data-key="y"]').tap();
  await waitState(page, 'ended');
  await page.locator('#restart').tap();
  await waitState(page, 'running');
  await expectPicture(page, 'main-screen-start', 'after the restart');
});

test('the on-screen keys are labelled buttons that the keyboard reaches', async (t) => {
  const { page } = await openPage(t, browser, phone);
  for (const [key, label] of [['escape', /esc/i], ['y', /\by\b/i], ['n', /\bn\b/i], ['any', /any key/i]]) {
    const button = page.locator(`button[data-key="${key}"]`);
    assert.equal(await button.isVisible(), true, key);
    const name = (await button.getAttribute('aria-label')) ?? (await button.textContent());
    assert.match(name, label, key);
  }
  // Opened by keys, the Info page closes by the "any key" button pressed with the keyboard.
  await page.locator('#screen').focus();
  await page.keyboard.press('Alt+o');
  await page.keyboard.press('Alt+i');
  await expectPicture(page, 'info-page');
  await page.locator('button[data-key="any"]').focus();
  await page.keyboard.press('Enter');
  await expectPicture(page, 'main-screen-start', 'the any-key button pressed by Enter');

  // The Esc button is the program's Esc: it closes a pull-down that Alt+O opened.
  await page.locator('#screen').focus();
  await page.keyboard.press('Alt+o');
  await waitForPicture(page, 'options by Alt+O', changedOnlyInside('main-screen-start', pullDownArea.options));
  await page.locator('button[data-key="escape"]').tap();
  await expectPicture(page, 'main-screen-start', 'the Esc button closed the pull-down');
});

// Two fingers through the DevTools protocol: each step moves both.
async function twoFingers(context, page) {
  const cdp = await context.newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(({ x, y }, i) => ({ x, y, id: i + 1, radiusX: 1, radiusY: 1, force: 1 })),
  });
  return {
    touch: (points) => send('touchStart', points),
    move: (points) => send('touchMove', points),
    lift: () => send('touchEnd', []),
  };
}

// The page's scroll position and zoom once they have not changed for 30 animation frames.
function viewAtRest(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const view = () => [scrollX, scrollY, visualViewport.scale, visualViewport.pageLeft, visualViewport.pageTop];
    const deadline = performance.now() + 10000;
    let last = JSON.stringify(view());
    let still = 0;
    const look = () => {
      const now = JSON.stringify(view());
      still = now === last ? still + 1 : 0;
      last = now;
      if (still >= 30) resolve(view());
      else if (performance.now() > deadline) reject(new Error(`the view never came to rest: ${now}`));
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }));
}

test('two fingers zoom the page, and the program sees only the first one', async (t) => {
  const { page, context } = await openPage(t, browser, phone);
  // One finger on the picture stays the program's: it neither scrolls nor zooms the page, which
  // has more below the program to scroll to.
  const finger = await touchscreen(context, page);
  const before = await viewAtRest(page);
  await finger.down(...tableClick[1]);
  for (const y of [400, 360, 320]) await finger.move(tableClick[1][0], y);
  await finger.up();
  await settled(page);
  assert.deepEqual(await viewAtRest(page), before);

  const first = await clientPoint(page, ...pictureClick[0]);
  const second = await clientPoint(page, ...pictureClick[2]);
  const fingers = await twoFingers(context, page);
  // The second finger must come before the held first one repeats (400 ms after its press):
  // the step is seen in the page, within a frame, not by screenshots, which a loaded machine
  // can make slower than that.
  await watchBand(page, 0);
  await fingers.touch([first]);
  await page.waitForFunction(() => window.bandWatch.seen.length >= 2, null, { polling: 'raf', timeout: 10000 });
  await fingers.touch([first, second]);
  for (let i = 1; i <= 10; ++i) {
    await fingers.move([{ x: first.x - 6 * i, y: first.y - 6 * i }, { x: second.x + 6 * i, y: second.y + 6 * i }]);
  }
  await fingers.lift();
  await settled(page);
  const scale = await page.evaluate(() => visualViewport.scale);
  t.diagnostic(`zoomed to ${scale.toFixed(2)}`);
  assert.ok(scale > 1.5, `the page zoomed: ${scale}`);
  // The zoom took the first finger from the program (no repeat), and the second never reached it.
  await sleep(800);
  assert.equal((await stopWatching(page)).length, 2, 'the first finger stepped band 1 once');
  await waitForPicture(page, 'one step, by the first finger only', hasBands({ 0: 3, 2: 1 }));
});

// The later second finger comes 150 ms before the page's 350 ms wait (pointer.js pinchWait) is
// up: with 50 ms to spare, the sleep and the touch's trip through a loaded machine outlasted it.
test('a pinch that starts on a band steps nothing, whether the second finger comes at once or 200 ms later', async (t) => {
  for (const delay of [0, 200]) {
    const { page, context } = await openPage(t, browser, phone);
    const first = await clientPoint(page, ...pictureClick[0]);
    const second = await clientPoint(page, ...pictureClick[2]);
    const fingers = await twoFingers(context, page);
    await watchBand(page, 0);
    await fingers.touch([first]);
    if (delay) await sleep(delay);
    await fingers.touch([first, second]);
    for (let i = 1; i <= 10; ++i) {
      await fingers.move([{ x: first.x - 6 * i, y: first.y - 6 * i }, { x: second.x + 6 * i, y: second.y + 6 * i }]);
    }
    await fingers.lift();
    await sleep(800);
    const seen = await stopWatching(page);
    assert.deepEqual(seen.map(([, entry]) => entry), [2], `the second finger ${delay} ms later: ${JSON.stringify(seen)}`);
    await context.close();
  }
});

test('the band keys and the open pull-down\'s item keys answer a tap', async (t) => {
  const { page } = await openPage(t, browser, phone);
  await page.getByRole('button', { name: '3rd band: next colour', exact: true }).tap();
  await waitForPicture(page, 'a tap on the next key of band 3', hasBands({ 2: 2 }));
  await page.getByRole('button', { name: '3rd band: previous colour', exact: true }).tap();
  await expectPicture(page, 'main-screen-start', 'a tap on its previous key');
  await page.locator('button[data-key="options"]').tap();
  await page.locator('#menu-keys button', { hasText: 'Quit' }).tap();
  await expectPicture(page, 'quit-box', 'Quit by a tap on its key');
  await page.locator('button[data-key="n"]').tap();
  await expectPicture(page, 'main-screen-start', 'after N');
});

test('a finger landing on the picture while the page scrolls leaves no error in the console', async (t) => {
  // More of the page below the program, for a finger on the header to scroll to.
  const { page, context } = await openPage(t, browser, phone);
  await page.evaluate(() => {
    const more = document.createElement('section');
    more.style.height = '2000px';
    more.textContent = 'More of the page';
    document.body.append(more);
  });
  const onPicture = await clientPoint(page, 300, 300);
  const fingers = await twoFingers(context, page);
  const header = { x: 200, y: 30 };
  await fingers.touch([header]);
  for (let i = 1; i <= 5; ++i) await fingers.move([{ x: header.x, y: header.y + 400 - 40 * i }]);
  const scrolling = { x: header.x, y: header.y + 200 };
  await fingers.touch([scrolling, onPicture]);
  for (let i = 1; i <= 5; ++i) {
    await fingers.move([{ x: scrolling.x, y: scrolling.y - 20 * i }, { x: onPicture.x, y: onPicture.y - 20 * i }]);
  }
  await fingers.lift();
  await settled(page);
  assert.ok(await page.evaluate(() => scrollY) > 0, 'the page scrolled');
  // The session fails the test on any console error once it ends.
});

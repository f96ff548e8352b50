// The page shows the program's own screens pixel for pixel: the start picture, each menu by
// mouse and by keys, each screen and its way back, Quit and the restart, and the start-up
// messages as text.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  changedOnlyInside, clickPicture, expectPicture, launchBrowser, menu, movePicture, openPage, openSession,
  pressPicture, pullDownArea, releasePicture, waitForPicture, waitRunning, waitState,
} from './lib/harness.mjs';
import { waitWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// A left press on a title, a drag to an item and the release there.
async function chooseByMouse(page, title, item) {
  const { x, y, items } = menu[title];
  await pressPicture(page, x, y);
  await waitForPicture(page, `${title} pull-down`, changedOnlyInside('main-screen-start', pullDownArea[title]));
  await movePicture(page, x + 8, y + 8);
  await releasePicture(page, x, items[item]);
}

test('the start picture equals the reference, and nothing went wrong on the way', async (t) => {
  const { page, errors } = await openPage(t, browser);
  await expectPicture(page, 'main-screen-start');
  assert.equal(await page.locator('#restart').isHidden(), true, 'no restart button while the program runs');
  assert.deepEqual(errors, []);
});

test('the page\'s scripts leave no names on window', async (t) => {
  const { page } = await openPage(t, browser);
  await waitWorkbench(page);
  const added = await page.evaluate(() => {
    const frame = document.createElement('iframe');
    document.body.append(frame);
    const blank = new Set(Object.getOwnPropertyNames(frame.contentWindow));
    frame.remove();
    return Object.getOwnPropertyNames(window).filter((name) => !blank.has(name));
  });
  assert.deepEqual(added, []);
});

test('the page\'s policy refuses an inline script and style, and the harness fails on it', async () => {
  // The session's checks at its end, run here: the harness' check of the policy must fail.
  const checks = [];
  const { page, url } = await openSession({ after: (check) => checks.push(check) }, browser, {}, { consoleErrors: 'allow' });
  let results;
  try {
    await page.goto(url);
    await waitRunning(page);
    const refused = await page.evaluate(() => new Promise((resolve) => {
      const seen = new Set();
      document.addEventListener('securitypolicyviolation', (event) => {
        seen.add(event.effectiveDirective);
        if (seen.size === 2) resolve({ seen: [...seen], ran: 'pwned' in window, colour: getComputedStyle(document.body).color });
      });
      const script = document.createElement('script');
      script.textContent = 'window.pwned = 1';
      document.head.append(script);
      document.body.setAttribute('style', 'color: rgb(1, 2, 3)');
    }));
    assert.deepEqual(refused.seen.sort(), ['script-src-elem', 'style-src-attr']);
    assert.equal(refused.ran, false);
    assert.notEqual(refused.colour, 'rgb(1, 2, 3)');
  } finally {
    results = await Promise.allSettled(checks.map(async (check) => check()));
  }
  assert.ok(results.some((result) => result.status === 'rejected' && /Content-Security-Policy/.test(result.reason.message)),
    'the harness reports the breaches');
});

const screens = [
  {
    name: 'Info', golden: 'info-page',
    byMouse: (page) => chooseByMouse(page, 'options', 'info'),
    byKeys: ['Alt+o', 'Alt+i'],
    close: (page) => page.keyboard.press('Space'),
  },
  {
    name: 'Power Rating', golden: 'power-rating-chart',
    byMouse: (page) => chooseByMouse(page, 'options', 'power'),
    byKeys: ['Alt+o', 'Alt+p'],
    close: (page) => page.keyboard.press('Enter'),
  },
  {
    name: 'About', golden: 'about-box',
    byMouse: (page) => chooseByMouse(page, 'desk', 'about'),
    byKeys: ['Alt+d', 'Alt+a'],
    close: (page) => clickPicture(page, 600, 300),
  },
  {
    name: 'Quit, answered no', golden: 'quit-box',
    byMouse: (page) => chooseByMouse(page, 'options', 'quit'),
    byKeys: ['Alt+o', 'Alt+q'],
    close: (page) => page.keyboard.press('n'),
  },
];

test('each screen opens by mouse and closes back to the identical main screen', async (t) => {
  const { page, errors } = await openPage(t, browser);
  for (const screen of screens) {
    await screen.byMouse(page);
    await expectPicture(page, screen.golden, `${screen.name} by mouse`);
    await screen.close(page);
    await expectPicture(page, 'main-screen-start', `after ${screen.name} by mouse`);
  }
  // Released off the items, the pull-down closes without a choice.
  await pressPicture(page, menu.options.x, menu.options.y);
  await waitForPicture(page, 'options pull-down', changedOnlyInside('main-screen-start', pullDownArea.options));
  await releasePicture(page, 100, 88);
  await expectPicture(page, 'main-screen-start', 'released off the items');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');
  assert.deepEqual(errors, []);
});

test('each menu opens by keys and each screen closes back to the identical main screen', async (t) => {
  const { page } = await openPage(t, browser);
  await page.keyboard.press('Alt+o');
  await waitForPicture(page, 'options by Alt+O', changedOnlyInside('main-screen-start', pullDownArea.options));
  await page.keyboard.press('Escape');
  await expectPicture(page, 'main-screen-start', 'after Esc');
  await page.keyboard.press('Alt+d');
  await waitForPicture(page, 'desk by Alt+D', changedOnlyInside('main-screen-start', pullDownArea.desk));
  await page.keyboard.press('Alt+d');
  await expectPicture(page, 'main-screen-start', 'Alt+D again closes Desk');
  for (const screen of screens) {
    for (const key of screen.byKeys) await page.keyboard.press(key);
    await expectPicture(page, screen.golden, `${screen.name} by keys`);
    await page.keyboard.press('x');
    await expectPicture(page, 'main-screen-start', `after ${screen.name} by keys`);
  }
});

test('the keys the program takes are kept from the browser; full screen by button, F11 and Alt+Enter', async (t) => {
  const { page } = await openPage(t, browser);
  await page.evaluate(() => {
    window.keysSeen = [];
    addEventListener('keydown', (event) => window.keysSeen.push([event.key, event.defaultPrevented]));
  });
  await page.locator('#screen').focus();
  const keys = ['Space', 'Enter', 'y', 'PageDown', 'ArrowDown', 'Backspace', 'Alt+o', 'Escape'];
  for (const key of keys) await page.keyboard.press(key);
  await expectPicture(page, 'main-screen-start', 'after keys the main screen does not use');
  const seen = await page.evaluate(() => window.keysSeen);
  const taken = seen.filter(([key]) => key !== 'Alt');
  assert.deepEqual(taken.map(([, prevented]) => prevented), taken.map(() => true), JSON.stringify(seen));
  assert.equal(taken.length, keys.length);

  const fullScreen = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
  const toggles = [
    ['the button', () => page.locator('#fullscreen').click(), 'player'],
    ['the button again', () => page.locator('#fullscreen').click(), null],
    ['F11', () => page.locator('#screen').focus().then(() => page.keyboard.press('F11')), 'player'],
    ['Alt+Enter', () => page.keyboard.press('Alt+Enter'), null],
  ];
  for (const [how, toggle, expected] of toggles) {
    await toggle();
    await page.waitForFunction((id) => (document.fullscreenElement?.id ?? null) === id, expected, { timeout: 5000 })
      .catch(() => {});
    assert.equal(await fullScreen(), expected, how);
    await expectPicture(page, 'main-screen-start', `picture after full screen by ${how}`);
  }
});

// The browser's keys, each recorded after the page has seen it, and then kept from the browser
// by the test (F5 would load the page again).
const browsersKeys = ['F1', 'F3', 'F5', 'F6', 'F7', 'F12', 'Alt+ArrowLeft', 'Alt+ArrowRight', 'Alt+Home', 'Slash'];

test('the browser keeps its own keys while the main screen shows; a screen that reads any key gets them', async (t) => {
  const { page } = await openPage(t, browser);
  await page.evaluate(() => {
    window.keysSeen = [];
    addEventListener('keydown', (event) => {
      if (event.key !== 'Alt') window.keysSeen.push([event.key, event.defaultPrevented]);
      event.preventDefault();
    });
  });
  await page.locator('#screen').focus();
  for (const key of browsersKeys) await page.keyboard.press(key);
  const seen = await page.evaluate(() => window.keysSeen.splice(0));
  assert.deepEqual(seen.filter(([, prevented]) => prevented), [], 'none taken from the browser');
  assert.equal(seen.length, browsersKeys.length);
  // With a pull-down open the program reads only Esc and Alt with a letter.
  await page.keyboard.press('Alt+o');
  await waitForPicture(page, 'options by Alt+O', changedOnlyInside('main-screen-start', pullDownArea.options));
  await page.keyboard.press('F5');
  await page.keyboard.press('Escape');
  await expectPicture(page, 'main-screen-start', 'the browser keys changed nothing');
  const read = await page.evaluate(() => window.keysSeen.splice(0));
  assert.deepEqual(read.filter(([key]) => key === 'F5' || key === 'Escape'), [['F5', false], ['Escape', true]]);

  // The Info page and the About box end on any key: these too.
  for (const [keys, golden] of [[['Alt+o', 'Alt+i'], 'info-page'], [['Alt+d', 'Alt+a'], 'about-box']]) {
    for (const key of keys) await page.keyboard.press(key);
    await expectPicture(page, golden);
    await page.keyboard.press('F5');
    await expectPicture(page, 'main-screen-start', `F5 closed ${golden}`);
  }
  const taken = await page.evaluate(() => window.keysSeen.filter(([key]) => key === 'F5'));
  assert.deepEqual(taken, [['F5', true], ['F5', true]]);
});

// The items of the open pull-down as keys: their texts, sizes and focus.
function menuItemKeys(page) {
  return page.locator('#menu-keys button').evaluateAll((buttons) => buttons.map((button) => {
    const box = button.getBoundingClientRect();
    return { text: button.textContent, width: box.width, height: box.height, focused: document.activeElement === button };
  }));
}

test('while a pull-down is open its items are keys: the first focused, Tab to the next, Enter chooses, Esc closes', async (t) => {
  const { page } = await openPage(t, browser);
  await waitWorkbench(page);
  assert.deepEqual(await menuItemKeys(page), [], 'no item keys while no menu is open');
  const layoutBefore = await page.evaluate(() => ['stage', 'controls', 'workbench'].map((id) => JSON.stringify(document.getElementById(id).getBoundingClientRect())));

  await page.locator('#screen').focus();
  await page.keyboard.press('Alt+o');
  await page.waitForFunction(() => document.querySelectorAll('#menu-keys button').length === 3);
  const keys = await menuItemKeys(page);
  assert.deepEqual(keys.map(({ text, focused }) => [text, focused]), [['Info', true], ['Power Rating', false], ['Quit', false]]);
  for (const { text, width, height } of keys) assert.ok(width >= 24 && height >= 24, `${text}: ${width} x ${height}`);
  assert.deepEqual(await page.evaluate(() => ['stage', 'controls', 'workbench'].map((id) => JSON.stringify(document.getElementById(id).getBoundingClientRect()))),
    layoutBefore, 'nothing moved');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Power Rating');
  await page.keyboard.press('Enter');
  await expectPicture(page, 'power-rating-chart', 'Power Rating by its key');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen', 'the keyboard is back with the picture');
  await page.keyboard.press('x');
  await expectPicture(page, 'main-screen-start', 'after Power Rating');

  // Esc on an item key closes the pull-down; Alt with an item's letter chooses it there too.
  await page.keyboard.press('Alt+o');
  await page.waitForFunction(() => document.activeElement.textContent === 'Info');
  await page.keyboard.press('Escape');
  await expectPicture(page, 'main-screen-start', 'Esc on an item key');
  assert.deepEqual(await menuItemKeys(page), []);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');

  // Opened by the on-screen Desk key and chosen by a click on the item's key.
  await page.locator('button[data-key="desk"]').click();
  await page.waitForFunction(() => document.activeElement.textContent === 'About');
  await page.locator('#menu-keys button', { hasText: 'About' }).click();
  await expectPicture(page, 'about-box', 'About by its key');
  await page.keyboard.press('Space');
  await expectPicture(page, 'main-screen-start', 'after About');

  // A pull-down opened by a mouse press keeps the keyboard where it was while the button is held.
  await pressPicture(page, menu.options.x, menu.options.y);
  await page.waitForFunction(() => document.querySelectorAll('#menu-keys button').length === 3);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await releasePicture(page, menu.options.x, menu.options.items.info);
  await expectPicture(page, 'info-page', 'Info by dragging');
  await page.keyboard.press('Space');
  await expectPicture(page, 'main-screen-start', 'after Info');
});

// How each on-screen key looks and what it tells assistive technology.
function keyLooks(page) {
  return page.locator('button[data-key]').evaluateAll((buttons) => buttons.map((button) => {
    const style = getComputedStyle(button);
    return {
      key: button.dataset.key, disabled: button.disabled, cursor: style.cursor, color: style.color,
      background: style.backgroundColor, border: style.borderTopStyle,
    };
  }));
}

test('Quit answered Y ends the program and the restart button brings back the start picture', async (t) => {
  const { page } = await openPage(t, browser);
  const running = await keyLooks(page);
  // The first time by a click on [Y]es, the second time by the key.
  await page.keyboard.press('Alt+o');
  await page.keyboard.press('Alt+q');
  await expectPicture(page, 'quit-box');
  await clickPicture(page, 250, 56);
  await waitState(page, 'ended');
  const restart = page.locator('#restart');
  assert.equal(await restart.isVisible(), true, 'the restart button shows once the program ended');
  // The keys nobody takes now look it, by more than their colour, and say it.
  const ended = await keyLooks(page);
  for (const [i, look] of ended.entries()) {
    const before = running[i];
    assert.deepEqual([before.disabled, before.cursor], [false, 'pointer'], `${look.key} while running`);
    assert.equal(look.disabled, true, `${look.key} disabled`);
    assert.equal(look.cursor, 'not-allowed', `${look.key}: no hand over it`);
    assert.notEqual(look.border, before.border, `${look.key}: its edge changes, not its colour alone`);
    assert.notEqual(look.color, before.color, `${look.key}: dimmer text`);
    assert.notEqual(look.background, before.background, `${look.key}: another face`);
  }
  assert.equal(await page.getByRole('button', { name: 'Y key', exact: true, disabled: true }).count(), 1, 'disabled for a screen reader');
  await restart.click();
  await waitState(page, 'running');
  await expectPicture(page, 'main-screen-start', 'after the restart');
  assert.equal(await restart.isHidden(), true, 'the restart button hides again');
  assert.deepEqual(await keyLooks(page), running, 'the keys are back as they were');

  await chooseByMouse(page, 'options', 'quit');
  await expectPicture(page, 'quit-box', 'quit box after the restart');
  await page.locator('#screen').focus();
  await page.keyboard.press('y');
  await waitState(page, 'ended');
  await restart.click();
  await expectPicture(page, 'main-screen-start', 'after the second restart');
});

test('without a pointing device or a picture the page shows the program\'s one-line message', async (t) => {
  const cases = [
    {
      why: 'no pointing device',
      script: () => {
        const original = window.matchMedia.bind(window);
        window.matchMedia = (query) => (query.replace(/\s/g, '') === '(any-pointer:none)'
          ? { matches: true, media: query, addEventListener() {}, removeEventListener() {} } : original(query));
      },
      message: 'Mouse driver must be installed, sorry...',
    },
    {
      why: 'no picture',
      script: () => {
        const original = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function getContext(type, ...rest) {
          return this.id === 'screen' && type === '2d' ? null : original.call(this, type, ...rest);
        };
      },
      message: 'Must have VGA graphics hardware for OhmChromatix, sorry ...',
    },
  ];
  for (const c of cases) {
    const { page, context, url } = await openSession(t, browser);
    await context.addInitScript(c.script);
    await page.goto(url);
    await waitState(page, 'ended');
    assert.equal((await page.locator('#messages').textContent()).trim(), c.message, c.why);
  }
});

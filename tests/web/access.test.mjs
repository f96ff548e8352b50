// The page for everyone: no axe-core violations in any state that matters, the program's
// screen as text in the accessibility tree with a new value announced, and the menus without
// dragging through the on-screen Desk and Options keys.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { setTimeout as sleep } from 'node:timers/promises';

import {
  clickPicture, launchBrowser, menu, openSession, pictureClick, pressPicture, tableClick, touchscreen, waitRunning,
  waitState,
} from './lib/harness.mjs';
import { axeViolations, openWorkbench, waitForWays } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Waits until the screen's text (the canvas' description) holds `text`.
function waitScreenText(page, text) {
  return page.waitForFunction((wanted) => document.getElementById('screen-text').textContent.includes(wanted), text, { timeout: 10000 });
}

async function openBoth(t, contextOptions) {
  const session = await openSession(t, browser, contextOptions);
  await openWorkbench(session.page, session.url);
  await waitRunning(session.page);
  return session;
}

const key = (page, name) => page.locator(`button[data-key="${name}"]`).click();

// A menu opened with its on-screen key, then an item chosen with a click, no dragging.
async function choose(page, title, item, itemText) {
  await key(page, title);
  await waitScreenText(page, itemText);
  await clickPicture(page, menu[title].x, menu[title].items[item]);
}

// Each state: how to reach it from the start, and a text the screen shows then.
const states = [
  { name: 'the start, every section answered', reach: async () => {}, shows: '290.00 Ω' },
  { name: 'a refused value', reach: async (page) => {
    await page.locator('#find-value').fill('4k75');
    await page.locator('#find-bands').selectOption('4');
    await page.locator('#find-value').press('Enter');
    await page.locator('#find-error').waitFor();
  }, shows: '290.00 Ω' },
  { name: 'a refused code', reach: async (page) => {
    await page.locator('#read-band-4').evaluate((select) => {
      select.append(new Option('pink', 'pink'));
      select.value = 'pink';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
  }, shows: '290.00 Ω' },
  { name: 'a code read from the other end, six bands', reach: async (page, url) => openWorkbench(page, url, '#read=rd-bn-bn-bk-bk-bn&series=1G0'), shows: '290.00 Ω' },
  { name: 'an SMD code with two readings, ways from a list', reach: async (page, url) => {
    await openWorkbench(page, url, '#smd=10R&combine=4k8&from=1k,2k2,4k7&parts=3');
    await waitForWays(page, ['combine', '4k8', '--from', '1k,2k2,4k7', '--parts', '3', '--count', '5']);
  }, shows: '290.00 Ω' },
  { name: 'a refused SMD code and a refused list entry', reach: async (page) => {
    await page.locator('#smd-code').fill('00A');
    await page.locator('#smd-code').press('Enter');
    await page.locator('#combine-list').fill('1k, xx');
    await page.locator('#combine-list').press('Tab');
    await page.locator('#combine-value').press('Enter');
    await page.locator('#combine-list-error').waitFor();
    await page.locator('#smd-error').waitFor();
  }, shows: '290.00 Ω' },
  { name: 'the Desk menu open', reach: (page) => key(page, 'desk'), shows: 'About' },
  { name: 'the About box', reach: (page) => choose(page, 'desk', 'about', 'About'), shows: 'color wheel guide' },
  { name: 'the Info page', reach: (page) => choose(page, 'options', 'info', 'Info'), shows: 'press ANY KEY' },
  { name: 'Power Rating', reach: (page) => choose(page, 'options', 'power', 'Power Rating'), shows: 'WATT' },
  { name: 'the Quit question', reach: (page) => choose(page, 'options', 'quit', 'Quit'), shows: 'Are you sure you want to Quit' },
];

for (const viewport of [{ width: 1280, height: 900 }, { width: 320, height: 640 }]) {
  for (const colorScheme of ['dark', 'light']) {
    test(`${viewport.width} px wide, ${colorScheme}: no axe-core violations in any state, and the Desk and Options keys reach each screen`, async (t) => {
      for (const state of states) {
        const { page, url } = await openBoth(t, { viewport, colorScheme });
        await state.reach(page, url);
        await waitScreenText(page, state.shows);
        assert.deepEqual(await axeViolations(page), [], state.name);
        // Nothing scrolls sideways, whatever the state.
        const [scrollWidth, width] = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
        assert.ok(scrollWidth <= width, `${state.name}: ${scrollWidth} px of content in ${width}`);
        await page.context().close();
      }
    });
  }
}

// The names and values the accessibility tree holds.
async function accessibleTexts(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({ role: node.role?.value, name: node.name?.value ?? '' }));
}

test('the accessibility tree holds the screen\'s text, and a band click is announced once in the status region', async (t) => {
  const { page } = await openBoth(t);
  await waitScreenText(page, '290.00 Ω');
  const start = await accessibleTexts(page);
  assert.ok(start.some((node) => node.name.includes('290.00 Ω')), 'the value as text');
  assert.ok(start.some((node) => node.name.includes('RED') && node.name.includes('WHITE')), 'the band table as text');
  const canvas = start.find((node) => node.name === 'The OhmChromatix screen');
  assert.ok(canvas, 'the canvas by its name');
  assert.equal(await page.locator('#screen-news').textContent(), '', 'nothing announced at the start');

  await clickPicture(page, ...pictureClick[0]);
  await page.waitForFunction(() => document.getElementById('screen-news').textContent !== '', null, { timeout: 10000 });
  const said = 'Orange, white, brown, no tolerance band: 390.00 ohms, ±20%';
  assert.equal(await page.locator('#screen-news').textContent(), said);
  const stepped = await accessibleTexts(page);
  const status = stepped.filter((node) => node.role === 'status');
  assert.equal(status.length, 1);
  assert.ok(stepped.some((node) => node.name === said), 'the status region\'s text');
});

// Records, once the page's own markup is parsed, every text that a live region (aria-live
// other than off, or the roles that imply it) is given and shows: what a screen reader would say.
function recordSpeech() {
  window.spoken = [];
  const live = (node) => {
    const element = node instanceof Element ? node : node.parentElement;
    const region = element?.closest('[aria-live], [role="status"], [role="alert"], [role="log"]');
    return region && region.getAttribute('aria-live') !== 'off' ? region : null;
  };
  const observer = new MutationObserver((records) => {
    const regions = new Set();
    for (const record of records) {
      const region = live(record.target);
      if (region) regions.add(region);
    }
    for (const region of regions) if (region.innerText.trim()) window.spoken.push([region.id, region.innerText.trim()]);
  });
  document.addEventListener('readystatechange', () => {
    if (document.readyState === 'interactive') observer.observe(document, { subtree: true, childList: true, characterData: true });
  }, { once: true });
}
const spoken = (page) => page.evaluate(() => window.spoken.splice(0));

test('what is announced: nothing while the page loads, each action once, a value as a person says it', async (t) => {
  const session = await openSession(t, browser);
  const { page } = session;
  await page.addInitScript(recordSpeech);
  await openWorkbench(page, session.url);
  await waitRunning(page);
  await waitScreenText(page, '290.00 Ω');
  await sleep(500);
  assert.deepEqual(await spoken(page), [], 'nothing while the page loads');

  // A band held to repeat is said once, when it is let go.
  await pressPicture(page, ...pictureClick[1]);
  await sleep(1200);
  assert.deepEqual(await spoken(page), [], 'nothing while the button is held');
  await page.mouse.up();
  await page.waitForFunction(() => window.spoken.length > 0, null, { timeout: 5000 });
  await sleep(800);
  const afterHold = await spoken(page);
  assert.equal(afterHold.length, 1, JSON.stringify(afterHold));
  assert.match(afterHold[0][1], /^Red, \w+, brown, no tolerance band: \d+\.00 ohms, ±20%$/);

  // Each value as the screen shows it, the colours by name.
  const values = [
    [tableClick[2], 'right', /^Red, \w+, black, no tolerance band: \d+\.00 ohms, ±20%$/],
    [tableClick[3], 'right', /^Red, \w+, black, red: \d+\.00 ohms, ±2%$/],
    [tableClick[3], 'right', /^Red, \w+, black, gold: \d+\.00 ohms, ±5%$/],
  ];
  for (const [[x, y], button, words] of values) {
    await clickPicture(page, x, y, button);
    await page.waitForFunction(() => window.spoken.length > 0);
    await sleep(500);
    const said = await spoken(page);
    assert.equal(said.length, 1, JSON.stringify(said));
    assert.match(said[0][1], words);
  }
  // Four steps in a row, from black to yellow: the value with its separators, as on the screen.
  for (let i = 0; i < 4; ++i) await clickPicture(page, ...tableClick[2]);
  await page.waitForFunction(() => window.spoken.length > 0);
  await sleep(500);
  const shown = (await page.locator('#screen-text').textContent()).split('\n')[20].trim().replace(' Ω', '');
  assert.match(shown, /^\d\d0,000\.00$/);
  assert.match((await spoken(page)).at(-1)[1], new RegExp(`^Red, \\w+, yellow, gold: ${shown} ohms, ±5%$`));

  // A menu opened, and each screen, once, with their own texts.
  const screens = [
    [['Alt+o'], /^Options menu: Info, Power Rating, Quit$/],
    [['Escape', 'Alt+d'], /^Desk menu: About$/],
    [['Alt+a'], /^About: .*DE vav/],
    [['x', 'Alt+o', 'Alt+i'], /^Info: OHMCHROMATIX Is an easy to use .* press ANY KEY$/],
    [['x', 'Alt+o', 'Alt+p'], /^Power Rating: Length Diameter 1\/4 WATT .*Press ANY KEY$/],
    [['x', 'Alt+o', 'Alt+q'], /^Quit: Are you sure you want to Quit \? \[Y\]es \[N\]o$/],
  ];
  await page.locator('#screen').focus();
  for (const [keys, words] of screens) {
    for (const key of keys) {
      await page.keyboard.press(key);
      if (key.startsWith('Alt+o') || key.startsWith('Alt+d')) await page.waitForFunction(() => document.querySelectorAll('#menu-keys button').length > 0);
    }
    await page.waitForFunction(() => window.spoken.length > 0);
    await sleep(500);
    const said = (await spoken(page)).filter(([id]) => id === 'screen-news');
    assert.equal(said.length, keys.length > 1 && keys[0] === 'x' ? 2 : 1, JSON.stringify(said));
    assert.match(said.at(-1)[1], words);
  }
  // Quit answered Y: the picture's description says the program has ended.
  await page.keyboard.press('y');
  await waitState(page, 'ended');
  assert.match(await page.locator('#screen-text').textContent(), /ended/);
  assert.doesNotMatch(await page.locator('#screen-text').textContent(), /Quit/);
});

test('on a phone, a tap on Options and then a tap on an item chooses it, with no dragging', async (t) => {
  const { page, context } = await openBoth(t, { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
  const finger = await touchscreen(context, page);
  for (const [title, item, itemText, shows] of [['options', 'power', 'Power Rating', 'WATT'], ['desk', 'about', 'About', 'color wheel guide']]) {
    await page.locator(`button[data-key="${title}"]`).tap();
    await waitScreenText(page, itemText);
    await finger.tap(menu[title].x, menu[title].items[item]);
    await waitScreenText(page, shows);
    await page.locator('button[data-key="any"]').tap();
    await waitScreenText(page, '290.00 Ω');
  }
});

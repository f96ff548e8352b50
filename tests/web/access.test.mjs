// The page for everyone: no axe-core violations in any state that matters, the program's
// screen as text in the accessibility tree with a new value announced, and the menus without
// dragging through the on-screen Desk and Options keys.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  clickPicture, launchBrowser, menu, openSession, pictureClick, touchscreen, waitRunning,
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
  assert.equal(await page.locator('#screen-news').textContent(), '3, 9, 0, none: 390.00 Ω');
  const stepped = await accessibleTexts(page);
  const status = stepped.filter((node) => node.role === 'status');
  assert.equal(status.length, 1);
  assert.ok(stepped.some((node) => node.name === '3, 9, 0, none: 390.00 Ω'), 'the status region\'s text');

  // A menu opened and closed again changes no value: nothing more is announced.
  await key(page, 'desk');
  await waitScreenText(page, 'About');
  await page.locator('#screen-news').evaluate((news) => { news.textContent = 'seen'; });
  await key(page, 'escape');
  await page.waitForFunction(() => !document.getElementById('screen-text').textContent.includes('About'));
  assert.equal(await page.locator('#screen-news').textContent(), 'seen');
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

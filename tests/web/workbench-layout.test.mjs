// The workbench's layout as people meet it: nothing moves while the answers fill in after a
// slow load, the page at text spacing, zoom, forced colours, either colour scheme and in print,
// and the way to it from the first screenful.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openSession } from './lib/harness.mjs';
import { openWorkbench, waitWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const sleep = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

// Every layout shift from the start of the load, with the elements that moved.
function watchShifts() {
  window.ohmShifts = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      window.ohmShifts.push({
        value: entry.value,
        moved: entry.sources.map((source) => {
          const node = source.node;
          if (!node) return '?';
          const element = node.nodeType === 1 ? node : node.parentElement;
          return `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}${element.className && typeof element.className === 'string' ? `.${element.className}` : ''}`;
        }),
      });
    }
  }).observe({ type: 'layout-shift', buffered: true });
}

test('nothing moves while the answers fill in, the scripts arriving late as on a phone\'s network', async (t) => {
  for (const [width, height] of [[412, 823], [390, 844], [1350, 940]]) {
    const { page, context, url } = await openSession(t, browser, { viewport: { width, height } });
    // The scripts, modules and programs 400 ms late, the page and its styles at once.
    await context.route(/\.(js|wasm)$/, async (route) => {
      await sleep(400);
      await route.continue();
    });
    await page.addInitScript(watchShifts);
    await page.goto(url);
    await waitWorkbench(page);
    await sleep(300);
    const shifts = await page.evaluate(() => window.ohmShifts);
    // An entry leaves no script here: the page's own test hook lives only in this test.
    assert.deepEqual(shifts, [], `${width} x ${height}: shifts ${JSON.stringify(shifts)}`);
  }
});

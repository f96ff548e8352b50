// The page at other sizes and shapes: the picture keeps its 4:3 shape, centred, at whole
// multiples where they fit, shown with sharp pixels, and a click lands on the same picture
// pixel whatever the scale.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  WIDTH, clickPicture, expectPicture, golden, hasBands, launchBrowser, openPage, waitForPicture,
} from './lib/harness.mjs';
import { decodePng } from './lib/png.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const viewports = [
  { width: 1000, height: 517 }, // wide and low: a fractional scale below 1
  { width: 390, height: 844 }, // a phone upright
  { width: 1700, height: 1300 }, // room for 2x
  { width: 1203, height: 777 }, // 1x with odd room around it
  { width: 2600, height: 1100 }, // very wide
];

// Band 1 takes text columns 26..30 (x 200..239) of rows 10..14 (y 144..223) on the picture.
// Each probe is a picture pixel on either side of that region's edges; the band shows which
// ones reached it.
const probes = [
  [199, 184, 'left', 2], [200, 184, 'left', 3], [240, 184, 'left', 3], [239, 223, 'right', 2],
  [220, 143, 'left', 2], [220, 224, 'left', 2], [239, 144, 'left', 3], [200, 223, 'right', 2],
];

for (const viewport of viewports) {
  test(`${viewport.width} x ${viewport.height}: the picture's shape and place, and clicks on its pixels`, async (t) => {
    const { page } = await openPage(t, browser, { viewport });
    const rect = await page.locator('#screen').evaluate((canvas) => {
      const r = canvas.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    t.diagnostic(`canvas shown at ${rect.width} x ${rect.height} at (${rect.left}, ${rect.top})`);
    assert.ok(Math.abs(rect.width * 3 - rect.height * 4) <= 3, `4:3 shape: ${rect.width} x ${rect.height}`);
    assert.ok(rect.left >= 0 && rect.top >= 0 && rect.left + rect.width <= viewport.width + 0.5 &&
      rect.top + rect.height <= viewport.height + 0.5, 'the whole picture is in the viewport');
    assert.ok(Math.abs(rect.left + rect.width / 2 - viewport.width / 2) <= 1, 'centred across the page');
    if (rect.width >= WIDTH) {
      assert.equal(rect.width % WIDTH, 0, 'a whole multiple where one fits');
      const scale = rect.width / WIDTH;
      const shot = decodePng(await page.screenshot({ clip: { x: Math.round(rect.left), y: Math.round(rect.top), width: rect.width, height: rect.height } }));
      const expected = golden('main-screen-start');
      let differences = 0;
      for (let y = 0; y < shot.height; ++y) {
        for (let x = 0; x < shot.width; ++x) {
          const s = (y * shot.width + x) * 4;
          const g = (Math.floor(y / scale) * WIDTH + Math.floor(x / scale)) * 4;
          if (shot.rgba[s] !== expected[g] || shot.rgba[s + 1] !== expected[g + 1] || shot.rgba[s + 2] !== expected[g + 2]) {
            ++differences;
          }
        }
      }
      assert.equal(differences, 0, `the page shows the picture at ${scale}x with sharp pixels`);
    }

    // Nothing covers the picture, with the instructions folded or open.
    for (const helpOpen of [false, true, false]) {
      await page.locator('#help').evaluate((details, open) => { details.open = open; }, helpOpen);
      await page.locator('#screen').scrollIntoViewIfNeeded();
      const covered = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const r = canvas.getBoundingClientRect();
        const points = [[0.01, 0.01], [0.99, 0.01], [0.5, 0.5], [0.01, 0.99], [0.99, 0.99], [0.3, 0.8]];
        return points.filter(([fx, fy]) => document.elementFromPoint(r.left + fx * r.width, r.top + fy * r.height) !== canvas);
      });
      assert.deepEqual(covered, [], `points of the picture covered${helpOpen ? ' with the instructions open' : ''}`);
    }

    for (const [x, y, button, entry] of probes) {
      await clickPicture(page, x, y, button);
      // Every second probe changes the band, so each check also covers the probe before it.
      await waitForPicture(page, `${button} click at (${x}, ${y})`, hasBands({ 0: entry }));
    }
    await expectPicture(page, 'main-screen-start');
  });
}

// The page at other sizes and shapes: the picture keeps its 4:3 shape, centred, as large as
// the room for it allows, drawn sharp at any scale, and a click lands on the same picture pixel
// whatever the scale.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  HEIGHT, WIDTH, clickPicture, expectPicture, golden, hasBands, launchBrowser, openPage, settled, waitForPicture,
} from './lib/harness.mjs';
import { decodePng } from './lib/png.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const viewports = [
  { width: 1366, height: 768 }, // a laptop: between 1x and 2x
  { width: 1280, height: 800 },
  { width: 1920, height: 969 }, // a maximised window
  { width: 1920, height: 1080, help: true }, // the instructions open take some of the height
  { width: 1000, height: 517 }, // wide and low: a fractional scale below 1
  { width: 390, height: 844, deviceScaleFactor: 3 }, // a phone upright
  { width: 1280, height: 1200 }, // exactly 2x across
  { width: 640, height: 700 }, // exactly its own size across
  { width: 1700, height: 1300 },
  { width: 1203, height: 777 },
  { width: 2600, height: 1100 }, // very wide
  { width: 1280, height: 800, deviceScaleFactor: 0.5 }, // the browser zoomed out to 50 %
  { width: 1280, height: 800, deviceScaleFactor: 1.25 }, // a laptop's 125 %
];

// Where the canvas is and how it is drawn, in CSS and device pixels.
function canvasFacts(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return {
      rect: { left: r.left, top: r.top, width: r.width, height: r.height },
      stage: { left: stage.left, top: stage.top, width: stage.width, height: stage.height },
      backing: { width: canvas.width, height: canvas.height },
      rendering: getComputedStyle(canvas).imageRendering,
      ratio: devicePixelRatio,
    };
  });
}

// Every pixel of the backing store: each picture pixel as a block of multiple x multiple.
async function backingDifferences(page, expected) {
  return page.evaluate((expected) => {
    const canvas = document.getElementById('screen');
    const multiple = canvas.width / 640;
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const golden = Uint8Array.from(atob(expected), (c) => c.charCodeAt(0));
    let differences = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const s = (y * canvas.width + x) * 4;
        const g = (Math.floor(y / multiple) * 640 + Math.floor(x / multiple)) * 4;
        if (data[s] !== golden[g] || data[s + 1] !== golden[g + 1] || data[s + 2] !== golden[g + 2]) ++differences;
      }
    }
    return differences;
  }, Buffer.from(expected).toString('base64'));
}

// The screenshot's pixels over the picture, shown `shown` device pixels wide, that differ from
// the picture pixel under their centre though farther than `reach` screen pixels from any edge
// between picture pixels. Reducing the whole-multiple backing store blends colours only at the
// edges (how far depends on the browser's filter); misplaced or misscaled, the picture differs
// everywhere.
function differencesAwayFromEdges(shot, left, top, shown, expected, reach) {
  const scale = shown.width / WIDTH;
  const far = (u) => Math.min(u - Math.floor(u), Math.ceil(u) - u) * scale > reach;
  let differences = 0;
  for (let y = 0; y < shown.height; ++y) {
    const v = ((y + 0.5) * HEIGHT) / shown.height;
    for (let x = 0; x < shown.width; ++x) {
      const u = ((x + 0.5) * WIDTH) / shown.width;
      if (reach > 0 && !(far(u) && far(v))) continue;
      const s = ((top + y) * shot.width + left + x) * 4;
      const g = (Math.min(HEIGHT - 1, Math.floor(v)) * WIDTH + Math.min(WIDTH - 1, Math.floor(u))) * 4;
      if (shot.rgba[s] !== expected[g] || shot.rgba[s + 1] !== expected[g + 1] || shot.rgba[s + 2] !== expected[g + 2]) ++differences;
    }
  }
  return differences;
}

// Band 1 takes text columns 26..30 (x 200..239) of rows 10..14 (y 144..223) on the picture.
// Each probe is a picture pixel on either side of that region's edges; the band shows which
// ones reached it.
const probes = [
  [199, 184, 'left', 2], [200, 184, 'left', 3], [240, 184, 'left', 3], [239, 223, 'right', 2],
  [220, 143, 'left', 2], [220, 224, 'left', 2], [239, 144, 'left', 3], [200, 223, 'right', 2],
];

for (const { help = false, deviceScaleFactor = 1, ...viewport } of viewports) {
  const name = `${viewport.width} x ${viewport.height}${deviceScaleFactor !== 1 ? ` at ${deviceScaleFactor * 100} %` : ''}${help ? ', instructions open' : ''}`;
  test(`${name}: the picture's size, shape, place and sharpness, and clicks on its pixels`, async (t) => {
    const { page } = await openPage(t, browser, { viewport, deviceScaleFactor });
    if (help) {
      await page.locator('#help summary').click();
      await settled(page);
    }
    const { rect, stage, backing, rendering, ratio } = await canvasFacts(page);
    t.diagnostic(`canvas shown at ${rect.width} x ${rect.height} at (${rect.left}, ${rect.top}) of ${stage.width} x ${stage.height}, backing store ${backing.width} x ${backing.height}, ${rendering}`);
    assert.ok(rect.width > 0 && rect.height > 0, 'the picture is shown');
    assert.ok(Math.abs(rect.width * 3 - rect.height * 4) * ratio <= 3, `4:3 shape: ${rect.width} x ${rect.height}`);
    assert.ok(rect.left >= 0 && rect.top >= 0 && rect.left + rect.width <= viewport.width + 0.5 &&
      rect.top + rect.height <= viewport.height + 0.5, 'the whole picture is in the viewport');
    assert.ok(Math.abs(rect.left + rect.width / 2 - viewport.width / 2) <= 1, 'centred across the page');
    // As large as fits: it fills the stage's whole device pixels across or down, to a device
    // pixel (a stage edge between device pixels leaves that pixel out).
    const cut = (low, high) => (Math.ceil(low * ratio - 1e-6) - low * ratio) + (high * ratio - Math.floor(high * ratio + 1e-6));
    const slack = Math.min((stage.width - rect.width) * ratio - cut(stage.left, stage.left + stage.width),
      (stage.height - rect.height) * ratio - cut(stage.top, stage.top + stage.height));
    assert.ok(slack >= -0.01 && slack < 1 + 1e-6, `as large as fits: ${rect.width} x ${rect.height} in ${stage.width} x ${stage.height}`);

    // The backing store: the next whole multiple of the picture at or above the size shown.
    const shown = { width: Math.round(rect.width * ratio), height: Math.round(rect.height * ratio) };
    const multiple = Math.max(1, Math.ceil(shown.width / WIDTH));
    assert.deepEqual(backing, { width: WIDTH * multiple, height: HEIGHT * multiple }, `a ${multiple}x backing store`);
    const expected = golden('main-screen-start');
    assert.equal(await backingDifferences(page, expected), 0, `the backing store holds the picture at ${multiple}x`);
    const exact = shown.width === backing.width && shown.height === backing.height;
    assert.equal(rendering, exact ? 'pixelated' : 'auto', exact ? 'pixel for pixel' : 'reduced smoothly');

    if (shown.width >= WIDTH) {
      const shot = decodePng(await page.screenshot());
      const left = Math.round(rect.left * ratio);
      const top = Math.round(rect.top * ratio);
      if (exact) {
        assert.equal(differencesAwayFromEdges(shot, left, top, shown, expected, 0), 0, `the page shows the picture at ${multiple}x with sharp pixels`);
      } else {
        assert.equal(differencesAwayFromEdges(shot, left, top, shown, expected, 1), 0,
          `at ${(shown.width / WIDTH).toFixed(3)}x every pixel a screen pixel away from an edge is the picture's own`);
      }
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

test('a phone on its side: the picture takes the whole height, its name and keys go beside it', async (t) => {
  const viewport = { width: 844, height: 390 };
  const { page } = await openPage(t, browser, { viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const boxes = await page.evaluate(() => {
    const named = (element) => element.id || element.getAttribute('aria-label') || element.textContent;
    const elements = [...document.querySelectorAll('#screen, header, header summary, #controls button:not([hidden]), #menu-keys')];
    return Object.fromEntries(elements.map((element) => {
      const r = element.getBoundingClientRect();
      return [element.id === 'screen' ? '#screen' : named(element), { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }];
    }));
  });
  const picture = boxes['#screen'];
  t.diagnostic(`picture ${picture.width} x ${picture.height}`);
  assert.ok(picture.height >= viewport.height - 1, `the picture takes the height: ${picture.width} x ${picture.height}`);
  for (const [name, box] of Object.entries(boxes)) {
    if (name === '#screen') continue;
    assert.ok(box.left >= picture.right - 0.5, `${name} beside the picture, not over or under it`);
    assert.ok(box.top >= 0 && box.bottom <= viewport.height + 0.5 && box.right <= viewport.width + 0.5, `${name} on the screen`);
  }
  // The workbench's sections or the instructions open, they scroll beside the picture, which
  // keeps its size and place.
  for (const summary of ['#workbench-sections > summary', '#help > summary']) {
    await page.locator(summary).tap();
    await settled(page);
    const open = await page.locator('#screen').evaluate((canvas) => canvas.getBoundingClientRect().toJSON());
    assert.deepEqual([open.left, open.top, open.height], [picture.left, picture.top, picture.height], `${summary} opened`);
    await page.locator(summary).tap();
  }
});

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
  for (const [width, height] of [[412, 823], [390, 844], [844, 390], [1350, 940]]) {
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

// The header's links as [text, href, shown in the first screenful].
const headerLinks = (page) => page.locator('#player header a').evaluateAll((anchors) => anchors.map((anchor) => {
  const box = anchor.getBoundingClientRect();
  return [anchor.textContent, anchor.getAttribute('href'), anchor.checkVisibility() && box.height > 0 && box.bottom <= window.innerHeight];
}));

test('the first screenful says the workbench is there: a link to it and to each of its sections', async (t) => {
  const sections = [['Read a resistor', '#read'], ['Find the colours', '#find'], ['Preferred series', '#series'], ['SMD marking', '#smd'],
    ['Make a value', '#combine'], ['Divide a voltage', '#divide'], ['LED resistor', '#led'], ['Practice', '#practice']];
  // On a phone on its side the sections' links wait behind their disclosure, beside the keys.
  for (const [width, height, behind] of [[1366, 768, false], [1920, 1080, false], [390, 844, false], [844, 390, true]]) {
    const { page, url } = await openSession(t, browser, { viewport: { width, height } });
    await openWorkbench(page, url, '#find=0R47');
    const summary = page.locator('#workbench-sections > summary');
    assert.equal(await summary.isVisible(), behind, `${width} x ${height}: the sections' disclosure`);
    const shown = (open) => [['Workbench', '#workbench', true], ...sections.map(([text, href]) => [text, href, open])];
    assert.deepEqual(await headerLinks(page), shown(!behind), `${width} x ${height}`);
    if (behind) {
      await summary.click();
      assert.deepEqual(await headerLinks(page), shown(true), `${width} x ${height}, opened`);
    }
    // A section's link takes the eye and the focus there and keeps the answers in the URL.
    await page.locator('#player header a[href="#smd"]').click();
    const [focused, top, hash] = await page.evaluate(() => [document.activeElement.id, document.getElementById('smd').getBoundingClientRect().top, location.hash]);
    assert.equal(focused, 'smd-title', `${width} x ${height}`);
    assert.ok(Math.abs(top) < 2, `${width} x ${height}: #smd at ${top}`);
    assert.match(hash, /find=0R47/, `${width} x ${height}`);
    assert.equal(await page.locator('#find-value').inputValue(), '0R47');
  }
});

// The contrast of two CSS colours (rgb() or rgba() as computed), by WCAG's relative luminance.
function contrastIn(page, pairs) {
  return page.evaluate((wanted) => {
    const luminance = (colour) => {
      const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
        const c = Number(v) / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
    const style = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
    return wanted.map(([name, [fore, foreProperty], [back, backProperty]]) => [name, Number(ratio(style(fore, foreProperty), style(back, backProperty)).toFixed(2))]);
  }, pairs);
}

test('the page follows the system\'s colour scheme, light or dark, and the program\'s picture keeps its black stage', async (t) => {
  for (const colorScheme of ['light', 'dark']) {
    const { page, url } = await openSession(t, browser, { colorScheme, viewport: { width: 1350, height: 940 } });
    await openWorkbench(page, url, '#find=4%2C700');
    const page_ = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    assert.equal(page_, colorScheme === 'light' ? 'rgb(255, 255, 255)' : 'rgb(16, 16, 16)', colorScheme);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('stage')).backgroundColor), 'rgb(0, 0, 0)', colorScheme);
    const ratios = await contrastIn(page, [
      ['text', ['body', 'color'], ['body', 'backgroundColor']],
      ['a hint', ['#find-hint', 'color'], ['#workbench', 'backgroundColor']],
      ['a refusal', ['#find-error', 'color'], ['#workbench', 'backgroundColor']],
      ['a term', ['#read-answer dt', 'color'], ['#workbench', 'backgroundColor']],
      ['a band code', ['#read-drawing text.band-code', 'fill'], ['#workbench', 'backgroundColor']],
      ['a button', ['#find-form button', 'color'], ['#find-form button', 'backgroundColor']],
      ['a link', ['#workbench-links a', 'color'], ['body', 'backgroundColor']],
    ]);
    for (const [name, ratio] of ratios) assert.ok(ratio >= 4.5, `${colorScheme}: ${name} at ${ratio}:1`);
    // The focus ring stands out from the page by 3:1.
    await page.locator('#find-value').focus();
    const [ring] = await contrastIn(page, [['focus ring', ['#find-value', 'outlineColor'], ['#workbench', 'backgroundColor']]]);
    assert.ok(ring[1] >= 3, `${colorScheme}: ${ring[0]} at ${ring[1]}:1`);
  }
});

test('forced colours: the letter codes under the bands take the system\'s text colour', async (t) => {
  // Forced colours over either scheme the page would choose.
  for (const colorScheme of ['dark', 'light']) {
    const { page, url } = await openSession(t, browser, { colorScheme });
    await page.emulateMedia({ forcedColors: 'active' });
    await openWorkbench(page, url, '#smd=10R&combine=4k8&of=E12');
    const ratios = await contrastIn(page, [
      ['a large drawing\'s code', ['#read-drawing text.band-code', 'fill'], ['#workbench', 'backgroundColor']],
      ['its meaning', ['#read-drawing text.band-meaning', 'fill'], ['#workbench', 'backgroundColor']],
      ['an SMD reading\'s code', ['#smd-drawing-1 text.band-code', 'fill'], ['#workbench', 'backgroundColor']],
    ]);
    for (const [name, ratio] of ratios) assert.ok(ratio >= 4.5, `${colorScheme}: ${name} at ${ratio}:1`);
    // The system's own text colour (what the body's text is forced to), not the page's.
    const [fill, system] = await page.evaluate(() => [getComputedStyle(document.querySelector('#read-drawing text.band-code')).fill,
      getComputedStyle(document.body).color]);
    assert.equal(fill, system, colorScheme);
  }
});

test('in print: the answers and drawings, without the keys and buttons', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  await page.emulateMedia({ media: 'print' });
  const shown = await page.evaluate(() => Object.fromEntries(['#controls', '#help', '#workbench-links', '.copy-link', '#find-form button',
    '#read-answer', '#read-drawing', '#find-drawing', '#series-answer table', '#smd-answer', '#combine-answer .ways']
    .map((selector) => [selector, document.querySelector(selector).checkVisibility()])));
  assert.deepEqual(shown, {
    '#controls': false, '#help': false, '#workbench-links': false, '.copy-link': false, '#find-form button': false,
    '#read-answer': true, '#read-drawing': true, '#find-drawing': true, '#series-answer table': true, '#smd-answer': true, '#combine-answer .ways': true,
  });
  // The workbench follows the program on paper rather than sitting over a later page.
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('workbench')).position), 'static');
  const pdf = await page.pdf({ format: 'A4' });
  assert.ok(pdf.length > 10000, `a PDF of ${pdf.length} bytes`);
});

// WCAG 1.4.12's spacing, as a user's style sheet sets it.
const textSpacing = `* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }
  p, li, dd, dt, td, th, label, legend { margin-bottom: 2em !important; }`;

test('text spacing at 320 px: nothing is cut or reaches past the screen\'s edge', async (t) => {
  const { page, url } = await openSession(t, browser, { viewport: { width: 320, height: 640 } });
  await openWorkbench(page, url, '#series=4k8&combine=4k8&from=1k,2k2,4k7&parts=3');
  // As a reader's own style sheet: through the CSSOM, as the page's policy allows (a <style>
  // element added to the page would be refused by it).
  await page.evaluate((css) => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(css);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  }, textSpacing);
  await sleep(200);
  const over = await page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    // A table in its own scrolling box may be wider than the screen; the box may not.
    return [...document.querySelectorAll('#workbench *')].filter((element) => !element.closest('.table-box > *'))
      .filter((element) => element.getBoundingClientRect().right > width + 0.5)
      .map((element) => `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}: ${element.getBoundingClientRect().right.toFixed(1)}`);
  });
  assert.deepEqual(over, []);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
});

test('zoomed to 200 % and 400 %: the heading and the description whole, in no box of their own, the picture in view', async (t) => {
  // A 1350 x 940 window at 200 % and 400 % zoom, in CSS pixels.
  for (const zoom of [2, 4]) {
    const { page, url } = await openSession(t, browser, { viewport: { width: Math.round(1350 / zoom), height: Math.round(940 / zoom) }, deviceScaleFactor: zoom });
    await openWorkbench(page, url);
    const label = `${zoom * 100} %`;
    const header = await page.evaluate(() => {
      const box = document.querySelector('#player header');
      const edge = box.getBoundingClientRect().right;
      return {
        scrolls: box.scrollHeight > box.clientHeight + 1,
        cut: [...box.querySelectorAll('h1, .what, a, summary')].filter((element) => element.scrollWidth > element.clientWidth + 1
          || element.getBoundingClientRect().right > edge + 0.5).map((element) => element.textContent.slice(0, 20)),
      };
    });
    assert.deepEqual(header, { scrolls: false, cut: [] }, label);
    // Scrolled down to the last key, the picture's box is still in view beside it.
    const stage = await page.evaluate(() => {
      document.getElementById('fullscreen').scrollIntoView({ block: 'end' });
      const box = document.getElementById('stage').getBoundingClientRect();
      return box.top <= 0.5 && box.bottom >= window.innerHeight - 0.5;
    });
    assert.ok(stage, `${label}: the stage in view`);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), `${label}: no sideways scrolling`);
  }
});

test('a band list is wide enough for its longest colour at 1350 px, whatever the band count', async (t) => {
  const { page, url } = await openSession(t, browser, { viewport: { width: 1350, height: 940 } });
  await openWorkbench(page, url);
  const cut = await page.evaluate(() => {
    const found = [];
    const measure = document.createElement('canvas').getContext('2d');
    for (const count of [3, 4, 5, 6]) {
      const bands = document.getElementById('read-count');
      bands.value = String(count);
      bands.dispatchEvent(new Event('change'));
      for (const select of document.querySelectorAll('#read-bands select')) {
        measure.font = getComputedStyle(select).font;
        // The room for the text: the list's width less its padding and its arrow (about 2.5em).
        const room = select.clientWidth - 2.5 * Number.parseFloat(getComputedStyle(select).fontSize);
        for (const option of select.options) if (measure.measureText(option.text).width > room) found.push(`${count} bands, ${select.id}: ${option.text}`);
      }
    }
    return found;
  });
  assert.deepEqual(cut, []);
});

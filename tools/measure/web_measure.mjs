// The page's performance figures, in headless chromium on this machine:
//   - ohmchromatix.wasm + ohmchromatix.js, gzip -9
//   - page load to the first frame drawn, median of cold loads (a fresh browser each)
//   - a click to the changed canvas, and in which animation frame it was drawn
//   - idle: wake-ups a second (timer and animation-frame callbacks) and the browser's CPU
//     time, against the same page without the program
//   - a band step in the browser (tools/measure/web_band_step.cpp, the target web-band-step of
//     the browser build, over the page's libraries and flags) against the native BM_bandStep of
//     build/ohmchromatix-bench
//   - the workbench: its companion module, gzip -9; everything a first load fetches, gzip -9;
//     a change of a band's select to the updated answer and drawing (laid out), 100 changes;
//     an SMD code to its readings and drawings, 100 codes; a 3-part search of Make a value in
//     its worker, from E24 and from E192, 10 each
//   - Lighthouse (tests/web's pinned copy, on Debian's chromium), mobile and desktop presets:
//     the four category scores and the cumulative layout shift
//
//   node tools/measure/web_measure.mjs [--site DIR] [--web-build DIR] [--bench FILE]
//                                      [--loads N] [--clicks N] [--idle-seconds S]
//                                      [--only sizes,loads,clicks,step,idle,workbench,lighthouse]
// Build the site (tools/web/build.sh) and the desktop benchmark (build/) first; the npm
// packages of tests/web must be installed (node tests/web/setup.mjs). This measures; it
// checks nothing.

import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { chromium } from '../../build/web-npm/node_modules/playwright-core/index.mjs';
import { start } from '../../tools/web/serve.mjs';

const repo = fileURLToPath(new URL('../../', import.meta.url));
const options = {
  site: path.join(repo, 'build', 'web', 'site'),
  'web-build': path.join(repo, 'build', 'web'),
  bench: path.join(repo, 'build', 'ohmchromatix-bench'),
  loads: 10,
  clicks: 30,
  'idle-seconds': 10,
  only: 'sizes,loads,clicks,step,idle,workbench,lighthouse',
};
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i += 2) {
  const name = args[i].replace(/^--/, '');
  if (!(name in options) || i + 1 >= args.length) {
    console.error(`usage: node web_measure.mjs ${Object.keys(options).map((o) => `[--${o} X]`).join(' ')}`);
    process.exit(2);
  }
  const value = args[i + 1];
  options[name] = typeof options[name] === 'number' ? Number(value) : name === 'only' ? value : path.resolve(value);
}

const flags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];
const launch = () => chromium.launch({ executablePath: process.env.OHM_CHROMIUM ?? '/usr/bin/chromium', args: flags });
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const fixed = (value, digits = 1) => value.toFixed(digits);
const figures = [];
// A site file's size, gzip -9.
const gzipSize = (file) => gzipSync(readFileSync(path.join(options.site, file)), { level: 9 }).length;
const report = (what, value) => {
  figures.push([what, value]);
  console.log(`${what}: ${value}`);
};

const waitRunning = (page) => page.waitForFunction(
  () => document.documentElement.dataset.state === 'running'
  && performance.getEntriesByName('ohm-first-frame').length > 0, null, { timeout: 20000 });

// --- Sizes.

function sizes() {
  let total = 0;
  const parts = [];
  for (const file of ['ohmchromatix.wasm', 'ohmchromatix.js']) {
    const bytes = readFileSync(path.join(options.site, file));
    const gzip = gzipSync(bytes, { level: 9 }).length;
    total += gzip;
    parts.push(`${file} ${fixed(bytes.length / 1024)} KB (${fixed(gzip / 1024)} KB gzip)`);
  }
  report('wasm + js, gzip -9', `${fixed(total / 1024)} KB; ${parts.join(', ')}`);
  // The site's files as the build lists them in the service worker, less the two modules, the
  // icons and the languages' catalogs.
  const worker = readFileSync(path.join(options.site, 'sw.js'), 'utf8');
  const listed = JSON.parse(worker.match(/^const files = (\[[^\]]*\]);$/m)[1].replace(/,\n\]/, '\n]'));
  const around = ['sw.js', ...listed.filter((file) => file !== './' && !/^(ohmchromatix|ohmcompanion|ohmsearch)\.|^icons\/|^locale\//.test(file))];
  let page = 0;
  for (const file of around) page += gzipSize(file);
  report(`the page around it (${around.length} files: html, scripts, css, sw.js, manifest), gzip -9`, `${fixed(page / 1024)} KB`);
  // Each language's catalog, fetched only when the reader uses that language.
  const catalogs = listed.filter((file) => file.startsWith('locale/'));
  report('the languages\' catalogs, gzip -9', catalogs.map((file) => `${file} ${fixed(gzipSize(file) / 1024)} KB`).join(', '));
}

// --- Load to the first frame.

async function loads(url) {
  const times = [];
  for (let i = 0; i < options.loads; ++i) {
    const browser = await launch();
    const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
    const page = await context.newPage();
    await page.goto(url);
    // The page marks its first frame drawn; the time is from the start of the navigation.
    const firstFrame = () => performance.getEntriesByName('ohm-first-frame')[0]?.startTime;
    await page.waitForFunction(firstFrame, null, { timeout: 20000 });
    times.push(await page.evaluate(firstFrame));
    await browser.close();
  }
  report(`page load to first frame, median of ${options.loads} cold loads (fresh browser each)`,
    `${fixed(median(times))} ms (min ${fixed(Math.min(...times))}, max ${fixed(Math.max(...times))})`);
}

// --- A click to the changed canvas.

function clickProbe() {
  window.probe = { events: [], draws: [], frames: [], ticking: false };
  addEventListener('pointerdown', (event) => window.probe.events.push(event.timeStamp), true);
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function drawImage(...rest) {
    const result = draw.apply(this, rest);
    if (this.canvas.id === 'screen') window.probe.draws.push(performance.now());
    return result;
  };
  window.startTicking = () => {
    window.probe.ticking = true;
    const tick = (time) => {
      window.probe.frames.push(time);
      if (window.probe.ticking) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  };
}

async function clicks(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
  await context.addInitScript(clickProbe);
  const page = await context.newPage();
  await page.goto(url);
  await waitRunning(page);
  const rect = await page.locator('#screen').evaluate((canvas) => canvas.getBoundingClientRect().toJSON());
  const x = rect.left + (220.5 * rect.width) / 640, y = rect.top + (184.5 * rect.height) / 480;
  await page.mouse.move(x, y);
  await page.evaluate(() => window.startTicking());
  await sleep(200);
  for (let i = 0; i < options.clicks; ++i) {
    const button = i % 2 ? 'right' : 'left';
    await page.mouse.down({ button });
    await page.mouse.up({ button });
    await sleep(120);
  }
  const probe = await page.evaluate(() => {
    window.probe.ticking = false;
    return window.probe;
  });
  await context.close();
  const latencies = [];
  let inNextFrame = 0;
  for (const event of probe.events) {
    const draw = probe.draws.find((time) => time > event);
    if (draw === undefined) continue;
    latencies.push(draw - event);
    // The frame that drew it started at the last frame time before the draw; count the frames
    // that started after the click up to that one.
    const started = probe.frames.filter((time) => time > event && time <= draw).length;
    if (started <= 1) ++inNextFrame;
  }
  report(`a click to the changed canvas, ${latencies.length} clicks`,
    `median ${fixed(median(latencies))} ms, max ${fixed(Math.max(...latencies))} ms; drawn in the next animation frame ` +
    `${inNextFrame} of ${latencies.length} times`);
}

// --- Idle.

function wakeProbe() {
  window.wakeUps = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = function counted(callback, ...rest) {
      if (typeof callback !== 'function') return original.call(this, callback, ...rest);
      return original.call(this, function wrapped(...values) {
        window.wakeUps += 1;
        return callback.apply(this, values);
      }, ...rest);
    };
  }
}

async function idleOnce(url, label) {
  const browser = await launch();
  const cdp = await browser.newBrowserCDPSession();
  const cpu = async () => {
    const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
    return {
      all: processInfo.reduce((sum, p) => sum + p.cpuTime, 0),
      renderer: processInfo.filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0),
    };
  };
  const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
  await context.addInitScript(wakeProbe);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForLoadState('load');
  const pageCdp = await context.newCDPSession(page);
  await pageCdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries(
    (await pageCdp.send('Performance.getMetrics')).metrics.map(({ name, value }) => [name, value]));
  await sleep(2000);
  const metricsBefore = await metrics();
  const wakeBefore = await page.evaluate(() => window.wakeUps);
  const cpuBefore = await cpu();
  const startedAt = Date.now();
  await sleep(options['idle-seconds'] * 1000);
  const cpuAfter = await cpu();
  const wakeAfter = await page.evaluate(() => window.wakeUps);
  const metricsAfter = await metrics();
  const seconds = (Date.now() - startedAt) / 1000;
  await browser.close();
  return {
    label,
    wakeUps: (wakeAfter - wakeBefore) / seconds,
    cpuAll: (100 * (cpuAfter.all - cpuBefore.all)) / seconds,
    cpuRenderer: (100 * (cpuAfter.renderer - cpuBefore.renderer)) / seconds,
    // The page's main thread: all its tasks, and the script (JavaScript and wasm) in them.
    taskMs: (1000 * (metricsAfter.TaskDuration - metricsBefore.TaskDuration)) / seconds,
    scriptMs: (1000 * (metricsAfter.ScriptDuration - metricsBefore.ScriptDuration)) / seconds,
  };
}

async function idle(url, bareUrl) {
  const withProgram = await idleOnce(url, 'the page');
  const without = await idleOnce(bareUrl, 'the page without the program');
  for (const run of [withProgram, without]) {
    report(`idle, ${run.label}, ${options['idle-seconds']} s`,
      `${fixed(run.wakeUps)} wake-ups/s; CPU ${fixed(run.cpuAll, 2)} % of a core (all browser processes), ` +
      `renderer ${fixed(run.cpuRenderer, 2)} %; main thread busy ${fixed(run.taskMs, 2)} ms/s, ` +
      `of it script ${fixed(run.scriptMs, 2)} ms/s`);
  }
  const ratio = (a, b) => (b > 0 ? `${fixed(a / b, 2)} x` : `${fixed(a, 2)} % against none measurable`);
  report('idle CPU, the page against the page without the program',
    `${ratio(withProgram.cpuAll, without.cpuAll)} (all browser processes); renderer ` +
    `${ratio(withProgram.cpuRenderer, without.cpuRenderer)}`);
}

// --- The band step.

function buildBandStep() {
  // The target web-band-step of the browser build: the page's flags and libraries (cmake/Web.cmake).
  const build = options['web-build'];
  if (!existsSync(path.join(build, 'CMakeCache.txt'))) throw new Error(`no browser build in ${build}`);
  execFileSync('cmake', ['--build', build, '--target', 'web-band-step'], { stdio: 'inherit' });
  const out = path.join(build, 'measure');
  writeFileSync(path.join(out, 'index.html'), '<!doctype html><title>band step</title><script src="web-band-step.js"></script>\n');
  return out;
}

async function bandStep(browser) {
  let native = null;
  if (existsSync(options.bench)) {
    const json = JSON.parse(execFileSync(options.bench, [
      '--benchmark_filter=^BM_bandStep$', '--benchmark_repetitions=5', '--benchmark_format=json',
    ], { encoding: 'utf8', maxBuffer: 1 << 24 }));
    const runs = json.benchmarks.filter((b) => b.run_type === 'iteration');
    const scale = { ns: 1, us: 1e3, ms: 1e6 }[runs[0].time_unit];
    native = median(runs.map((b) => b.real_time * scale));
  }
  const dir = buildBandStep();
  const served = await start({ root: dir, port: 0 });
  const context = await browser.newContext();
  const page = await context.newPage();
  const lines = [];
  const done = new Promise((resolve) => page.on('console', (message) => {
    const match = /^band-step-ns ([\d.]+)/.exec(message.text());
    if (match) lines.push(Number(match[1]));
    if (lines.length === 5) resolve();
  }));
  await page.goto(served.url);
  await Promise.race([done, sleep(120000)]);
  await context.close();
  await served.close();
  const browserStep = median(lines);
  report('band step in the browser, median of 5', `${fixed(browserStep / 1000, 2)} us`);
  if (native !== null) {
    report('BM_bandStep native, median of 5', `${fixed(native / 1000, 2)} us`);
    report('band step, browser against native', `${fixed(browserStep / native, 2)} x`);
  } else {
    report('BM_bandStep native', `not measured: no ${options.bench}`);
  }
}

// --- The workbench.


async function workbench(browser, url) {
  const companion = gzipSize('ohmcompanion.wasm') + gzipSize('ohmcompanion.js');
  report('companion module, ohmcompanion.wasm + .js, gzip -9', `${fixed(companion / 1024)} KB`);
  const worker = readFileSync(path.join(options.site, 'sw.js'), 'utf8');
  const listOf = (name) => JSON.parse(worker.match(new RegExp(`^const ${name} = (\\[[^\\]]*\\]);$`, 'm'))[1].replace(/,\n\]/, '\n]'));
  const files = listOf('files').filter((file) => file !== './');
  const later = listOf('later');
  // The catalogs are copied only once a language is used; this English visit uses none.
  const onDemand = listOf('onDemand');
  const laterSize = later.reduce((sum, file) => sum + gzipSize(file), 0);
  report(`the later companion modules (${later.join(', ')}), gzip -9`, `${fixed(laterSize / 1024)} KB`);

  // The first load: every file of the site the page asks for until the workbench's first
  // answers are shown and the service worker holds its copy of the files the page needs first
  // (its own fetches of the same files are not counted again); the later modules, fetched when
  // the page is idle after that, are not part of it. Then everything cached for offline.
  const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
  const asked = new Set();
  const siteOrigin = new URL(url).origin;
  context.on('request', (request) => {
    const where = new URL(request.url());
    if (where.origin === siteOrigin) asked.add(where.pathname.slice(1) || 'index.html');
  });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.workbench === 'ready', null, { timeout: 20000 });
  // waitForFunction would take the promise of an async check as true at once.
  const cached = () => page.evaluate(async () => {
    const names = await caches.keys();
    return names.length ? (await (await caches.open(names[0])).keys()).length : 0;
  });
  while ((await cached()) < files.length - onDemand.length + 1) await sleep(100);
  let firstLoad = 0;
  const first = [...asked].filter((file) => !later.includes(file));
  for (const file of first) if (existsSync(path.join(options.site, file))) firstLoad += gzipSize(file);
  report(`whole first load, ${first.length} files, gzip -9 (without the later modules)`, `${fixed(firstLoad / 1024)} KB`);
  const offline = ['sw.js', ...files.filter((file) => !onDemand.includes(file))].reduce((sum, file) => sum + gzipSize(file), 0);
  report(`everything cached for offline, ${files.length - onDemand.length} files and sw.js, gzip -9`, `${fixed(offline / 1024)} KB`);

  const times = await page.evaluate(() => {
    const select = document.getElementById('read-band-3');
    const answer = document.getElementById('read-answer');
    const drawing = document.getElementById('read-drawing');
    const values = [...select.options].map((option) => option.value);
    const spent = [];
    for (let i = 0; i < 100; ++i) {
      const started = performance.now();
      select.value = values[(i + 1) % values.length];
      select.dispatchEvent(new Event('change', { bubbles: true }));
      // Laid out: the answer and the drawing as they will be painted.
      void answer.getBoundingClientRect().height;
      void drawing.getBBox().width;
      spent.push(performance.now() - started);
    }
    return spent;
  });
  report('a workbench change to the updated answer and drawing, 100 changes',
    `median ${fixed(median(times), 2)} ms, worst ${fixed(Math.max(...times), 2)} ms`);

  // SMD marking: a new code to its readings and their drawings, laid out.
  const smdTimes = await page.evaluate(() => {
    const field = document.getElementById('smd-code');
    const form = document.getElementById('smd-form');
    const answer = document.getElementById('smd-answer');
    const codes = ['10R', '01C', '4R7', '472', '68X', '1001', 'R47', '000'];
    const spent = [];
    for (let i = 0; i < 100; ++i) {
      const started = performance.now();
      field.value = codes[i % codes.length];
      form.requestSubmit();
      void answer.getBoundingClientRect().height;
      for (const svg of answer.querySelectorAll('svg')) void svg.getBBox().width;
      spent.push(performance.now() - started);
    }
    return spent;
  });
  report('an SMD code to the updated readings and drawings, 100 changes',
    `median ${fixed(median(smdTimes), 2)} ms, worst ${fixed(Math.max(...smdTimes), 2)} ms`);

  // Make a value: a search, from the submit to its ways laid out, run in the page's worker
  // (started already by the section's first answer); two targets in turn, 10 searches.
  for (const series of ['E24', 'E192']) {
    const searchTimes = await page.evaluate(async (wanted) => {
      const answer = document.getElementById('combine-answer');
      document.getElementById('combine-use-series').checked = true;
      document.getElementById('combine-series').value = wanted;
      document.getElementById('combine-parts').value = '3';
      const spent = [];
      for (let i = 0; i < 10; ++i) {
        document.getElementById('combine-value').value = i % 2 ? '4k8' : '3k3';
        const done = new Promise((resolve) => {
          const observer = new MutationObserver(() => {
            if (answer.getAttribute('aria-busy') !== 'false') return;
            observer.disconnect();
            resolve();
          });
          observer.observe(answer, { attributeFilter: ['aria-busy'] });
        });
        const started = performance.now();
        document.getElementById('combine-form').requestSubmit();
        await done;
        void answer.getBoundingClientRect().height;
        spent.push(performance.now() - started);
      }
      return spent;
    }, series);
    report(`a 3-part search from ${series} in the page (worker), 10 searches`,
      `median ${fixed(median(searchTimes))} ms, worst ${fixed(Math.max(...searchTimes))} ms`);
  }
  await context.close();
}

// --- Lighthouse.

async function lighthouse(url) {
  const cli = path.join(repo, 'build', 'web-npm', 'node_modules', 'lighthouse', 'cli', 'index.js');
  if (!existsSync(cli)) {
    report('Lighthouse', 'not measured: install tests/web\'s npm packages (node tests/web/setup.mjs)');
    return;
  }
  // Headless chromium reports no pointing device unless the preset emulates touch, and the
  // program then rightly stops with its start-up message: for the desktop the browser is told
  // it has a mouse, as a desktop has.
  const mouse = '--blink-settings=availablePointerTypes=4,primaryPointerType=4,availableHoverTypes=2,primaryHoverType=2';
  for (const preset of ['mobile', 'desktop']) {
    const out = path.join(mkdtempSync(path.join(tmpdir(), 'ohm-lighthouse-')), 'report.json');
    // Asynchronously: this process serves the site Lighthouse loads.
    await promisify(execFile)(process.execPath, [
      cli, url, '--quiet', '--output=json', `--output-path=${out}`,
      `--chrome-flags=--headless --disable-gpu --no-first-run --no-sandbox${preset === 'desktop' ? ` ${mouse}` : ''}`,
      ...(preset === 'desktop' ? ['--preset=desktop'] : []),
    ], { env: { ...process.env, CHROME_PATH: process.env.OHM_CHROMIUM ?? '/usr/bin/chromium' }, maxBuffer: 1 << 26 });
    const result = JSON.parse(readFileSync(out, 'utf8'));
    rmSync(path.dirname(out), { recursive: true, force: true });
    const score = (name) => Math.round(result.categories[name].score * 100);
    const cls = result.audits['cumulative-layout-shift'].numericValue;
    report(`Lighthouse ${result.lighthouseVersion}, ${preset}`,
      `performance ${score('performance')}, accessibility ${score('accessibility')}, best practices ` +
      `${score('best-practices')}, SEO ${score('seo')}; cumulative layout shift ${fixed(cls, 3)}`);
  }
}

// ---

const scratch = mkdtempSync(path.join(tmpdir(), 'ohm-measure-'));
try {
  for (const file of ['index.html', 'ohmchromatix.wasm', 'ohmchromatix.js', 'page.js']) {
    if (!existsSync(path.join(options.site, file))) throw new Error(`no ${file} in ${options.site}: build the site first`);
  }
  // The same page without the program: its module never starts.
  const bare = path.join(scratch, 'bare');
  cpSync(options.site, bare, { recursive: true });
  writeFileSync(path.join(bare, 'ohmchromatix.js'), 'export default function createOhmChromatix() { return new Promise(() => {}); }\n');
  rmSync(path.join(bare, 'ohmchromatix.wasm'));

  const site = await start({ root: options.site, port: 0 });
  const bareSite = await start({ root: bare, port: 0 });
  const parts = new Set(options.only.split(','));
  if (parts.has('sizes')) sizes();
  if (parts.has('loads')) await loads(site.url);
  const browser = await launch();
  if (parts.has('clicks')) await clicks(browser, site.url);
  if (parts.has('step')) await bandStep(browser);
  if (parts.has('workbench')) await workbench(browser, site.url);
  const version = browser.version();
  await browser.close();
  if (parts.has('idle')) await idle(site.url, bareSite.url);
  if (parts.has('lighthouse')) await lighthouse(site.url);
  await site.close();
  await bareSite.close();
  console.log(`\nchromium ${version}, node ${process.version}, ${new Date().toISOString()}`);
} finally {
  rmSync(scratch, { recursive: true, force: true });
}

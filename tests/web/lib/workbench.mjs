// What the workbench's tests share: the command line run for the same words, the workbench
// made ready, its answers read as text, and axe-core run on the page.
//
// Environment: OHM_CLI (default build/ohmchromatix), the desktop executable.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { npmDir } from './harness.mjs';

const repo = fileURLToPath(new URL('../../../', import.meta.url));
const cli = process.env.OHM_CLI ?? path.join(repo, 'build', 'ohmchromatix');
// axe-core is among the npm packages setup.mjs installs into the build.
const require = createRequire(path.join(npmDir, 'package.json'));

// The colours' letter codes, as the drawings label the bands.
export const codeOf = {
  black: 'BK', brown: 'BN', red: 'RD', orange: 'OG', yellow: 'YE', green: 'GN', blue: 'BU', violet: 'VT',
  grey: 'GY', white: 'WH', gold: 'GD', silver: 'SR', pink: 'PK',
};

// Waits until the workbench has loaded its module and answered the page's address.
export function waitWorkbench(page) {
  return page.waitForFunction(() => document.documentElement.dataset.workbench === 'ready', null, { timeout: 20000 });
}

// The command line's outcome for the words after the program's name.
export function commandLine(words) {
  if (!existsSync(cli)) throw new Error(`no command line at ${cli}: build it first`);
  const run = spawnSync(cli, words, { encoding: 'utf8' });
  return { status: run.status, output: run.stdout, error: run.stderr };
}

// Opens the page at `hash` and waits until the workbench has answered.
export async function openWorkbench(page, url, hash = '') {
  await page.goto(url + hash);
  await waitWorkbench(page);
}

// The facts of an answer as [term, description] pairs, and its other paragraphs.
export function answerOf(page, id) {
  return page.locator(`#${id}`).evaluate((answer) => ({
    facts: [...answer.querySelectorAll('dt')].map((term) => [term.textContent, term.nextElementSibling.textContent]),
    notes: [...answer.querySelectorAll('p')].map((paragraph) => paragraph.textContent),
    bands: [...answer.querySelectorAll('ol li')].map((item) => item.textContent),
  }));
}

// The drawing's name and bands: fill colour and the two lines of text under each.
export function drawingOf(page, id) {
  return page.locator(`#${id}`).evaluate((svg) => ({
    title: svg.getAttribute('aria-label') ?? '',
    fills: [...svg.querySelectorAll('rect.band')].map((band) => band.getAttribute('fill')),
    codes: [...svg.querySelectorAll('text.band-code')].map((text) => text.textContent),
    meanings: [...svg.querySelectorAll('text.band-meaning')].map((text) => text.textContent),
  }));
}

// axe-core's violations on the page as it is now, each as "rule: target".
// Evaluated as a script of the test's (an inline script tag would break the page's policy).
export async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.flatMap((violation) => violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')} (${violation.help})`));
}

// Waits until Make a value has answered the search of `words` (combine's words without --json)
// and is no longer busy.
export function waitForWays(page, words) {
  return page.waitForFunction((wanted) => {
    const answer = document.getElementById('combine-answer');
    return answer.getAttribute('aria-busy') === 'false' && answer.dataset.words === wanted;
  }, JSON.stringify(words), { timeout: 20000 });
}

// Make a value's ways as text: the arrangement, what it makes, each part's line and the
// letter codes drawn for each part.
export function waysOf(page) {
  return page.locator('#combine-answer').evaluate((answer) => [...answer.querySelectorAll('.ways > li')].map((way) => ({
    way: way.querySelector('.way').textContent,
    makes: way.querySelectorAll(':scope > p')[1].textContent,
    parts: [...way.querySelectorAll('.parts > li')].map((part) => part.firstChild.textContent),
    drawn: [...way.querySelectorAll('.parts > li')].map((part) => [...part.querySelectorAll('text.band-code')].map((text) => text.textContent)),
  })));
}

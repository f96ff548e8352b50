// The page's icons in web/icons/ are what the icon tool draws from the program's picture.
//   OHM_ICON_TOOL=build/ohmchromatix-icon node --test tests/web/icons.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { readPng, writePng } from './lib/png.mjs';

const iconDir = fileURLToPath(new URL('../../web/icons/', import.meta.url));
const manifest = JSON.parse(readFileSync(fileURLToPath(new URL('../../web/manifest.webmanifest', import.meta.url)), 'utf8'));
const tool = process.env.OHM_ICON_TOOL;

const icons = [
  { file: 'icon-192.png', args: ['192'], purpose: 'any' },
  { file: 'icon-512.png', args: ['512'], purpose: 'any' },
  { file: 'icon-maskable-512.png', args: ['512', 'maskable'], purpose: 'maskable' },
];

test('each icon equals what the icon tool draws', { skip: !tool && 'OHM_ICON_TOOL is not set' }, () => {
  const scratch = mkdtempSync(path.join(tmpdir(), 'ohm-icons-'));
  try {
    for (const icon of icons) {
      const drawn = path.join(scratch, icon.file);
      execFileSync(tool, [drawn, ...icon.args]);
      const expected = readPng(drawn);
      const committed = readPng(path.join(iconDir, icon.file));
      assert.equal(committed.width, expected.width, icon.file);
      assert.equal(committed.height, expected.height, icon.file);
      if (!Buffer.from(committed.rgba).equals(Buffer.from(expected.rgba))) {
        const failures = process.env.OHM_WEB_FAILURES ?? path.resolve('web-failures');
        mkdirSync(failures, { recursive: true });
        const actual = path.join(failures, icon.file.replace('.png', '-ACTUAL.png'));
        writePng(actual, expected);
        assert.fail(`${icon.file} differs from what the tool draws now (drawn now: ${actual}); look at it and commit it as web/icons/${icon.file}`);
      }
    }
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
});

test('the manifest lists each icon with its size and purpose, and a maskable one is opaque', () => {
  assert.equal(manifest.display, 'standalone');
  assert.deepEqual(
    manifest.icons.map(({ src, sizes, purpose }) => ({ src, sizes, purpose })),
    icons.map(({ file, args, purpose }) => ({ src: `icons/${file}`, sizes: `${args[0]}x${args[0]}`, purpose })),
  );
  for (const icon of icons) {
    const picture = readPng(path.join(iconDir, icon.file));
    assert.equal(picture.width, Number(icon.args[0]), icon.file);
    const alpha = picture.rgba.filter((_, i) => i % 4 === 3);
    if (icon.purpose === 'maskable') {
      assert.ok(alpha.every((a) => a === 255), `${icon.file} is opaque to its edges`);
    } else {
      assert.equal(alpha[0], 0, `${icon.file} has a transparent background`);
      assert.ok(alpha.some((a) => a === 255), `${icon.file} shows the resistor`);
    }
  }
});

test('the maskable icon keeps the resistor inside the circle every mask leaves', () => {
  const { width, height, rgba } = readPng(path.join(iconDir, 'icon-maskable-512.png'));
  const radius = 0.4 * width;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4;
      if (rgba[i] === 0 && rgba[i + 1] === 0 && rgba[i + 2] === 0) continue;
      const dx = x + 0.5 - width / 2, dy = y + 0.5 - height / 2;
      assert.ok(dx * dx + dy * dy <= radius * radius, `lit pixel (${x}, ${y}) lies outside the safe circle`);
    }
  }
});

// The static server of tools/web/serve.mjs: types, folders, and nothing outside its folder.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { chooseEncoding, contentSecurityPolicy, start } from '../../tools/web/serve.mjs';

const serveScript = fileURLToPath(new URL('../../tools/web/serve.mjs', import.meta.url));
let outside, root, served;

before(async () => {
  outside = mkdtempSync(path.join(tmpdir(), 'ohm-serve-'));
  root = path.join(outside, 'site');
  mkdirSync(path.join(root, 'icons'), { recursive: true });
  writeFileSync(path.join(outside, 'secret.txt'), 'outside the site');
  writeFileSync(path.join(outside, 'site-secret.txt'), 'beside the site');
  const files = {
    'index.html': '<!doctype html><title>x</title>', 'ohmchromatix.js': '1', 'ohmchromatix.wasm': '\0asm',
    'page.css': 'a{}', 'manifest.webmanifest': '{}', 'icons/icon-192.png': 'png', 'icons/index.html': 'icons',
    'data.bin': 'bin', 'with space.txt': 'spaced', 'page.js': 'const text = "a page";\n'.repeat(200),
  };
  for (const [name, body] of Object.entries(files)) writeFileSync(path.join(root, name), body);
  // Links: out of the folder to a file and to a folder, and one inside it.
  mkdirSync(path.join(outside, 'elsewhere'));
  writeFileSync(path.join(outside, 'elsewhere', 'index.html'), 'outside the site');
  symlinkSync(path.join(outside, 'secret.txt'), path.join(root, 'linked-out.txt'));
  symlinkSync(path.join(outside, 'elsewhere'), path.join(root, 'linked-folder'));
  symlinkSync('/etc/hostname', path.join(root, 'hostname.txt'));
  symlinkSync('page.css', path.join(root, 'linked-in.css'));
  served = await start({ root, port: 0 });
});

after(async () => {
  await served.close();
  rmSync(outside, { recursive: true, force: true });
});

// A raw request: the path goes out exactly as written, without the client normalising it.
function get(rawPath, method = 'GET', headers = {}, port = served.port) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: rawPath, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (chunk) => chunks.push(chunk));
      res.on('end', () => {
        const bytes = Buffer.concat(chunks);
        resolve({ status: res.statusCode, headers: res.headers, body: bytes.toString(), bytes });
      });
    });
    req.on('error', reject);
    req.end();
  });
}

test('serves each file with its type', async () => {
  const cases = [
    ['/', 'text/html; charset=utf-8', '<!doctype html><title>x</title>'],
    ['/index.html', 'text/html; charset=utf-8', '<!doctype html><title>x</title>'],
    ['/index.html?v=2', 'text/html; charset=utf-8', '<!doctype html><title>x</title>'],
    ['/ohmchromatix.js', 'text/javascript; charset=utf-8', '1'],
    ['/ohmchromatix.wasm', 'application/wasm', '\0asm'],
    ['/page.css', 'text/css; charset=utf-8', 'a{}'],
    ['/manifest.webmanifest', 'application/manifest+json', '{}'],
    ['/icons/icon-192.png', 'image/png', 'png'],
    ['/icons/', 'text/html; charset=utf-8', 'icons'],
    ['/data.bin', 'application/octet-stream', 'bin'],
    ['/with%20space.txt', 'text/plain; charset=utf-8', 'spaced'],
  ];
  for (const [urlPath, type, body] of cases) {
    const res = await get(urlPath);
    assert.equal(res.status, 200, urlPath);
    assert.equal(res.headers['content-type'], type, urlPath);
    assert.equal(res.headers['content-length'], String(Buffer.byteLength(body)), urlPath);
    assert.equal(res.body, body, urlPath);
  }
});

test('refuses paths that leave the folder and answers missing files with 404', async () => {
  const refused = [
    '/../secret.txt', '/icons/../../secret.txt', '/%2e%2e/secret.txt', '/%2E%2E%2Fsecret.txt', '/..%2fsecret.txt',
    '/..%5csecret.txt', '/icons/%2e%2e/%2e%2e/secret.txt', '/../site-secret.txt', '/%00', '/%zz', 'secret.txt',
    '//etc/passwd/../../secret.txt',
  ];
  for (const urlPath of refused) {
    const res = await get(urlPath);
    assert.ok(res.status === 400 || res.status === 404, `${urlPath}: ${res.status}`);
    assert.doesNotMatch(res.body, /outside the site|beside the site/, urlPath);
  }
  for (const urlPath of ['/missing.js', '/icons/missing.png', '/index.html/x', '//etc/passwd', '/%2fetc%2fpasswd']) {
    assert.equal((await get(urlPath)).status, 404, urlPath);
  }
});

test('a link is served only where its real path lies in the folder', async () => {
  for (const urlPath of ['/linked-out.txt', '/hostname.txt', '/linked-folder/', '/linked-folder/index.html']) {
    const res = await get(urlPath);
    assert.equal(res.status, 404, urlPath);
    assert.doesNotMatch(res.body, /outside the site/, urlPath);
  }
  const inside = await get('/linked-in.css');
  assert.deepEqual([inside.status, inside.headers['content-type'], inside.body], [200, 'text/css; charset=utf-8', 'a{}']);
});

test('a file\'s path with a trailing slash names nothing', async () => {
  // Served, /index.html/ would be a page whose relative addresses all miss.
  for (const urlPath of ['/index.html/', '/page.js/', '/icons/icon-192.png/', '/index.html//']) {
    assert.equal((await get(urlPath)).status, 404, urlPath);
  }
  assert.equal((await get('/icons/')).status, 200, 'a folder\'s is its index.html');
});

test('a folder without its slash is redirected; only GET and HEAD are served', async () => {
  const redirect = await get('/icons');
  assert.equal(redirect.status, 301);
  assert.equal(redirect.headers.location, 'icons/');
  assert.equal((await get('//icons')).headers.location, 'icons/', 'a redirect never names another host');
  const head = await get('/ohmchromatix.wasm', 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.headers['content-type'], 'application/wasm');
  assert.equal(head.body, '');
  for (const method of ['POST', 'PUT', 'DELETE']) {
    const res = await get('/index.html', method);
    assert.equal(res.status, 405, method);
    assert.equal(res.headers.allow, 'GET, HEAD');
  }
});

test('each file carries validators, and a request naming them is answered 304 with no body', async () => {
  const first = await get('/page.css');
  const { etag, 'last-modified': lastModified } = first.headers;
  assert.match(etag, /^"[\w-]+"$/);
  assert.equal(new Date(lastModified).toUTCString(), lastModified);
  assert.equal(first.headers['cache-control'], 'no-cache', 'revalidated on each use');
  const cases = [
    [{ 'If-None-Match': etag }, 304],
    [{ 'If-None-Match': `W/${etag}` }, 304],
    [{ 'If-None-Match': `"other", ${etag}` }, 304],
    [{ 'If-None-Match': '*' }, 304],
    [{ 'If-None-Match': '"other"' }, 200],
    [{ 'If-Modified-Since': lastModified }, 304],
    [{ 'If-Modified-Since': new Date(Date.parse(lastModified) - 1000).toUTCString() }, 200],
    // If-None-Match decides when both are given.
    [{ 'If-None-Match': '"other"', 'If-Modified-Since': lastModified }, 200],
    [{ 'If-Modified-Since': 'not a date' }, 200],
  ];
  for (const [headers, status] of cases) {
    const res = await get('/page.css', 'GET', headers);
    assert.equal(res.status, status, JSON.stringify(headers));
    assert.equal(res.body, status === 304 ? '' : 'a{}', JSON.stringify(headers));
    assert.equal(res.headers.etag, etag, JSON.stringify(headers));
  }
  // A changed file is another representation.
  const file = path.join(root, 'page.css');
  writeFileSync(file, 'b{}');
  utimesSync(file, new Date(), new Date(Date.parse(lastModified) + 5000));
  const changed = await get('/page.css', 'GET', { 'If-None-Match': etag, 'If-Modified-Since': lastModified });
  assert.deepEqual([changed.status, changed.body], [200, 'b{}']);
  assert.notEqual(changed.headers.etag, etag);
  writeFileSync(file, 'a{}');
});

test('text and the program are compressed as the request accepts, pictures never', async () => {
  const plain = (await get('/page.js')).body;
  const decode = { br: brotliDecompressSync, gzip: gunzipSync };
  const cases = [
    ['/page.js', 'gzip, deflate, br', 'br'],
    ['/page.js', 'gzip', 'gzip'],
    ['/page.js', 'br;q=0, gzip;q=0.5', 'gzip'],
    ['/page.js', 'identity', undefined],
    ['/page.js', '*', 'br'],
    ['/page.js', '*;q=0', undefined],
    ['/ohmchromatix.wasm', 'br', 'br'],
    ['/index.html', 'GZIP', 'gzip'],
    ['/icons/icon-192.png', 'gzip, br', undefined],
  ];
  const tags = new Set();
  for (const [urlPath, accept, encoding] of cases) {
    const res = await get(urlPath, 'GET', { 'Accept-Encoding': accept });
    const label = `${urlPath} with ${accept}`;
    assert.equal(res.headers['content-encoding'], encoding, label);
    assert.equal(res.headers['content-length'], String(res.bytes.length), label);
    assert.equal(res.headers.vary, urlPath.endsWith('.png') ? undefined : 'Accept-Encoding', label);
    const body = encoding ? decode[encoding](res.bytes).toString() : res.body;
    if (urlPath === '/page.js') {
      assert.equal(body, plain, label);
      if (encoding) assert.ok(res.bytes.length < plain.length / 4, `${label}: ${res.bytes.length} bytes of ${plain.length}`);
      tags.add(res.headers.etag);
    }
  }
  assert.equal(tags.size, 3, 'each encoding of a file has a tag of its own');
  const head = await get('/page.js', 'HEAD', { 'Accept-Encoding': 'br' });
  assert.deepEqual([head.headers['content-encoding'], head.body], ['br', '']);
  assert.equal(chooseEncoding(undefined), null);
});

test('compressing a large file holds up no other request', async (t) => {
  // About 1 MB of text that compresses slowly: brotli's best quality takes a second or more.
  const folder = mkdtempSync(path.join(tmpdir(), 'ohm-serve-large-'));
  let seed = 1;
  const words = [];
  while (words.length < 160000) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    words.push(seed.toString(36));
  }
  writeFileSync(path.join(folder, 'large.js'), words.join(' '));
  writeFileSync(path.join(folder, 'small.txt'), 'small');
  const large = await start({ root: folder, port: 0 });
  t.after(async () => {
    await large.close();
    rmSync(folder, { recursive: true, force: true });
  });
  const accepting = { 'Accept-Encoding': 'br' };
  let done = false;
  const largeAnswer = get('/large.js', 'GET', accepting, large.port).then((res) => { done = true; return res; });
  // Small requests one after the other while the large one is being compressed: had the
  // compression run on the event loop, none of them would have been answered meanwhile.
  let answered = 0;
  while (!done) {
    await get('/small.txt', 'GET', accepting, large.port);
    if (!done) answered += 1;
  }
  // On the event loop at most one could slip through (answered before the large body's last
  // bytes reach the client); how many more come depends on the machine's load, not on the
  // server (8 at a load average of 90 on 15 cores, dozens when idle).
  t.diagnostic(`${answered} small requests answered meanwhile`);
  assert.ok(answered >= 3, `${answered} small requests answered while the large file was compressed`);
  assert.equal(brotliDecompressSync((await largeAnswer).bytes).toString(), words.join(' '));
});

test('pages and scripts carry the page\'s policy, with no framing', async () => {
  // The policy of web/index.html's meta element, and frame-ancestors, which only a header can carry.
  const page = readFileSync(fileURLToPath(new URL('../../web/index.html', import.meta.url)), 'utf8');
  const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page);
  assert.ok(meta, 'index.html has the policy as a meta element');
  assert.equal(contentSecurityPolicy, `${meta[1]}; frame-ancestors 'none'`);
  // Where it takes effect: a page, a script (a worker's), and the answers that are no file.
  const cases = [['/', 200, true], ['/page.js', 200, true], ['/icons', 301, true], ['/missing.js', 404, true], ['/%zz', 400, true],
    ['/page.css', 200, false], ['/icons/icon-192.png', 200, false]];
  for (const [urlPath, status, policed] of cases) {
    const res = await get(urlPath, 'GET', { 'Accept-Encoding': 'br' });
    assert.equal(res.status, status, urlPath);
    assert.equal(res.headers['content-security-policy'], policed ? contentSecurityPolicy : undefined, urlPath);
  }
});

test('listens on 127.0.0.1 only', () => {
  assert.equal(served.server.address().address, '127.0.0.1');
  assert.match(served.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
});

test('the command line prints the URL first and serves until stopped', async () => {
  const child = spawn(process.execPath, [serveScript, root, '--port', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  try {
    const firstLine = await new Promise((resolve, reject) => {
      let out = '';
      child.stdout.on('data', (chunk) => {
        out += chunk;
        if (out.includes('\n')) resolve(out.split('\n')[0]);
      });
      child.on('exit', (code) => reject(new Error(`serve.mjs ended with ${code}`)));
    });
    assert.match(firstLine, /^http:\/\/127\.0\.0\.1:\d+\/$/);
    const res = await fetch(new URL('ohmchromatix.wasm', firstLine));
    assert.equal(res.headers.get('content-type'), 'application/wasm');
  } finally {
    child.kill('SIGTERM');
  }
  const status = await new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  assert.equal(status, 0);

  for (const args of [[], [path.join(outside, 'secret.txt')], [root, '--port', 'x'], [root, '--bogus']]) {
    const bad = spawn(process.execPath, [serveScript, ...args], { stdio: 'ignore' });
    const code = await new Promise((resolve) => bad.on('exit', (c) => resolve(c)));
    assert.equal(code, 2, args.join(' '));
  }
});

// A small static file server for the page: node tools/web/serve.mjs DIR [--port N]
// Binds 127.0.0.1 only, sends each file with its MIME type (application/wasm for the program),
// and answers nothing outside DIR: a path that leaves it, or a link whose real path lies outside
// it, is refused, and a file's path with a trailing slash is none. Every file carries an ETag (a
// digest of its content) and Last-Modified, and a request that names them (If-None-Match,
// If-Modified-Since) is answered 304 with no body, so a browser revalidates an unchanged file
// for a few hundred bytes. Text, scripts and the program are compressed as the request accepts
// (br, else gzip; Vary: Accept-Encoding), each file once, off the event loop, starting with the
// server. A page, a script and a refusal carry the page's Content-Security-Policy, with
// frame-ancestors 'none'.
// It has no other features: any static web server will do in its place. The tests import
// start() and serve each case on a port of its own.

import { createHash } from 'node:crypto';
import { realpathSync } from 'node:fs';
import { readdir, readFile, realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompress, constants as zlib, gzip } from 'node:zlib';

// The page's own policy (web/index.html carries it as a meta element, which cannot hold
// frame-ancestors; tests/web/serve.test.mjs checks that the two agree), and no framing.
export const contentSecurityPolicy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
  + "img-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'; "
  + "frame-ancestors 'none'";

export const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.map': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// The file under root that the URL path names, or null when it names something outside it.
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (!decoded.startsWith('/') || decoded.includes('\0')) return null;
  if (decoded.split(/[/\\]/).some((segment) => segment === '..')) return null;
  const file = path.resolve(root, '.' + decoded);
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return file;
}

// The real path of a file under realRoot, or null when it lies outside it (through a link).
async function realInside(realRoot, file) {
  const real = await realpath(file);
  return real === realRoot || real.startsWith(realRoot + path.sep) ? real : null;
}

function reply(response, status, text) {
  response.writeHead(status, {
    'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(text), 'Content-Security-Policy': contentSecurityPolicy,
  });
  response.end(text);
}

// Compressing pays for the types that are text or the program; pictures are compressed already.
export function compressible(type) {
  return /^(text\/|application\/(wasm|json|manifest\+json)|image\/svg\+xml)/.test(type);
}

// The encoding to send for an Accept-Encoding header: 'br', 'gzip' or null for none.
export function chooseEncoding(accept) {
  const weights = new Map();
  for (const part of (accept ?? '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';').map((text) => text.trim());
    if (!name) continue;
    const q = parameters.find((parameter) => parameter.startsWith('q='));
    const weight = q ? Number(q.slice(2)) : 1;
    weights.set(name, Number.isFinite(weight) ? weight : 0);
  }
  const weight = (name) => weights.get(name) ?? weights.get('*') ?? 0;
  if (weight('br') > 0) return 'br';
  if (weight('gzip') > 0) return 'gzip';
  return null;
}

// True when an If-None-Match header names the tag (weak comparison, as for GET).
export function matchesTag(ifNoneMatch, tag) {
  if (ifNoneMatch.trim() === '*') return true;
  const bare = (text) => text.trim().replace(/^W\//, '');
  return ifNoneMatch.split(',').some((candidate) => bare(candidate) === bare(tag));
}

const policed = (type) => /^text\/(html|javascript)/.test(type);
const digestOf = (body) => createHash('sha256').update(body).digest('base64url').slice(0, 27);
const typeOf = (file) => mimeTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';

// Compressed bodies (promises of them) by content digest and encoding, so that a file is
// compressed once. Compression runs in libuv's threads, never on the event loop: brotli's
// best quality takes about 300 ms for the program, and no other request waits for it.
const compressed = new Map();
const brotli = promisify(brotliCompress);
const gzipped = promisify(gzip);
function compress(digest, body, encoding) {
  const key = `${digest} ${encoding}`;
  let result = compressed.get(key);
  if (!result) {
    result = encoding === 'br'
      ? brotli(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11, [zlib.BROTLI_PARAM_SIZE_HINT]: body.length } })
      : gzipped(body, { level: 9 });
    if (compressed.size >= 256) compressed.delete(compressed.keys().next().value);
    compressed.set(key, result);
  }
  return result;
}

// Compresses the compressible files under root, one at a time (so that the server's own file
// reads keep threads), smallest first; what a request asks for meanwhile waits only for itself.
async function compressAll(root) {
  const files = [];
  for (const entry of await readdir(root, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue; // links are resolved when asked for
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    if (compressible(typeOf(file))) files.push(file);
  }
  const bodies = await Promise.all(files.map((file) => readFile(file)));
  bodies.sort((a, b) => a.length - b.length);
  for (const body of bodies) {
    const digest = digestOf(body);
    await compress(digest, body, 'br');
    await compress(digest, body, 'gzip');
  }
}

async function handle(root, realRoot, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    return reply(response, 405, 'method not allowed\n');
  }
  const urlPath = (request.url ?? '/').split(/[?#]/, 1)[0];
  let file = resolveInside(root, urlPath);
  if (file === null) return reply(response, 400, 'bad path\n');
  let info;
  try {
    // What a link names counts, not the link: nothing whose real path leaves the folder.
    file = await realInside(realRoot, file);
    if (file === null) return reply(response, 404, 'not found\n');
    info = await stat(file);
    if (info.isDirectory()) {
      if (!urlPath.endsWith('/')) {
        // Relative, so that it stays on this server whatever the path looked like.
        response.writeHead(301, { Location: urlPath.slice(urlPath.lastIndexOf('/') + 1) + '/', 'Content-Security-Policy': contentSecurityPolicy });
        return response.end();
      }
      file = await realInside(realRoot, path.join(file, 'index.html'));
      if (file === null) return reply(response, 404, 'not found\n');
      info = await stat(file);
    } else if (urlPath.endsWith('/')) {
      // "/index.html/" is no folder: served, its relative addresses would all be wrong.
      return reply(response, 404, 'not found\n');
    }
  } catch {
    return reply(response, 404, 'not found\n');
  }
  if (!info.isFile()) return reply(response, 404, 'not found\n');
  let body;
  try {
    body = await readFile(file);
  } catch {
    return reply(response, 404, 'not found\n');
  }
  const type = typeOf(file);
  const digest = digestOf(body);
  const varies = compressible(type);
  const encoding = varies ? chooseEncoding(request.headers['accept-encoding']) : null;
  const headers = {
    'Cache-Control': 'no-cache',
    // Each encoding is a representation of its own, with a tag of its own.
    ETag: `"${digest}${encoding ? `-${encoding}` : ''}"`,
    'Last-Modified': info.mtime.toUTCString(),
    ...(varies ? { Vary: 'Accept-Encoding' } : {}),
  };
  const ifNoneMatch = request.headers['if-none-match'];
  const ifModifiedSince = Date.parse(request.headers['if-modified-since'] ?? '');
  const unchanged = ifNoneMatch !== undefined
    ? matchesTag(ifNoneMatch, headers.ETag)
    : Number.isFinite(ifModifiedSince) && Math.floor(info.mtimeMs / 1000) * 1000 <= ifModifiedSince;
  if (unchanged) {
    response.writeHead(304, headers);
    return response.end();
  }
  if (encoding) body = await compress(digest, body, encoding);
  response.writeHead(200, {
    ...headers,
    'Content-Type': type,
    'Content-Length': body.length,
    ...(encoding ? { 'Content-Encoding': encoding } : {}),
    'X-Content-Type-Options': 'nosniff',
    // Where a policy takes effect: a page, and a script a worker runs. A 304 keeps the stored one.
    ...(policed(type) ? { 'Content-Security-Policy': contentSecurityPolicy } : {}),
  });
  response.end(request.method === 'HEAD' ? undefined : body);
}

// Serves root on 127.0.0.1 at port (0 picks a free one). Resolves to { url, port, close() }
// once listening; the files are compressed meanwhile.
export function start({ root, port = 0 } = {}) {
  const base = path.resolve(root);
  const realBase = realpathSync(base);
  compressAll(realBase).catch(() => {}); // a file that cannot be read now is compressed when asked for
  const server = createServer((request, response) => {
    handle(base, realBase, request, response).catch(() => response.destroy());
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.off('error', reject);
      const actual = server.address().port;
      resolve({
        url: `http://127.0.0.1:${actual}/`,
        port: actual,
        server,
        close: () =>
          new Promise((done) => {
            server.close(() => done());
            server.closeAllConnections();
          }),
      });
    });
  });
}

async function main(args) {
  let root = null;
  let port = 8000;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port' && i + 1 < args.length) {
      port = Number(args[++i]);
    } else if (root === null && !args[i].startsWith('--')) {
      root = args[i];
    } else {
      root = null;
      break;
    }
  }
  if (root === null || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node serve.mjs DIR [--port N]');
    process.exit(2);
  }
  try {
    if (!(await stat(root)).isDirectory()) throw new Error('not a folder');
  } catch {
    console.error(`serve.mjs: ${root} is not a folder`);
    process.exit(2);
  }
  let served;
  try {
    served = await start({ root, port });
  } catch (error) {
    console.error(`serve.mjs: cannot listen on 127.0.0.1:${port}: ${error.code ?? error.message}`);
    process.exit(1);
  }
  console.log(served.url);
  console.error(`serving ${path.resolve(root)}; Ctrl+C stops`);
  const stop = () => served.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  await main(process.argv.slice(2));
}

// The page's service worker: keeps a copy of the page's own files so that it starts offline.
// Online, every file comes from the network, so a rebuilt page is never shown stale; when the
// network fails the copy answers. The copy is always one complete set of files from one
// moment (ohmchromatix.js and .wasm must match): it is filled as a whole at install and again
// after each page load that reached the network, into a new cache of the next generation,
// and only then are the older ones removed. Nothing else is stored.

const version = 'v1';
const prefix = `ohmchromatix-${version}-`;
const files = [
  './',
  'index.html',
  'ohmchromatix.js',
  'ohmchromatix.wasm',
  'ohmcompanion.js',
  'ohmcompanion.wasm',
  'page.js',
  'page.css',
  'workbench.js',
  'companion.js',
  'workbench.css',
  'manifest.webmanifest',
  'icons/icon-192.png',
  'icons/icon-512.png',
  'icons/icon-maskable-512.png',
];
const fileUrls = new Set(files.map((file) => new URL(file, self.location).href));

function generationOf(name) {
  return name.startsWith(prefix) ? Number(name.slice(prefix.length)) : NaN;
}

// The names of this version's complete copies, newest first.
async function copies() {
  const names = (await caches.keys()).filter((name) => Number.isInteger(generationOf(name)));
  return names.sort((a, b) => generationOf(b) - generationOf(a));
}

// Fetches every file into a new generation; on success removes every other cache.
async function refresh() {
  const newest = (await copies())[0];
  const name = prefix + (newest ? generationOf(newest) + 1 : 1);
  const cache = await caches.open(name);
  try {
    await cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })));
  } catch (error) {
    await caches.delete(name);
    throw error;
  }
  for (const other of await caches.keys()) {
    if (other !== name) await caches.delete(other);
  }
}

let refreshing = null;
function refreshOnce() {
  refreshing ??= refresh().catch(() => {}).finally(() => { refreshing = null; });
  return refreshing;
}

self.addEventListener('install', (event) => {
  event.waitUntil(refresh().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

async function fromCopy(request) {
  const newest = (await copies())[0];
  if (!newest) return undefined;
  const cache = await caches.open(newest);
  return (await cache.match(request, { ignoreSearch: true })) ??
    (request.mode === 'navigate' ? cache.match('./') : undefined);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  if (request.mode !== 'navigate' && !fileUrls.has(url.href)) return;
  event.respondWith((async () => {
    try {
      const response = await fetch(request);
      if (request.mode === 'navigate' && response.ok) event.waitUntil(refreshOnce());
      return response;
    } catch (error) {
      const copy = await fromCopy(request);
      if (copy) return copy;
      throw error;
    }
  })());
});

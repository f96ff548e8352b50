// The page's service worker: keeps a copy of the page's own files so that it starts offline.
//
// Online, every file comes from the network, so a rebuilt page is never shown stale; the
// server's validators (ETag, Last-Modified) let the browser's own cache answer an unchanged
// file with a 304 and no body. The copy is one complete set of files of one build: the build
// writes the site's version (a digest of its content) and its list of files into this worker,
// so the worker changes exactly when the site does, and a changed worker fills a copy of the
// new version at install; the older copy goes once it has taken over. A visit to an unchanged
// site fetches nothing again. The files a page needs later (the workbench's later companion
// modules) join the copy after the page is usable: the page asks for them with the message
// 'cache later' when it is idle, so the first visit pays for them after its first answers.
// A language's catalog (locale/CODE.js) joins the copy when the page uses that language (the
// message { keep: 'locale/CODE.js' }): no visit pays for the languages it does not read.
//
// Several copies of the site can share an origin (each in a folder of a larger site), beside
// other sites: a copy's caches are named after its registration's scope, and only those are
// ever removed.

// Filled in by the build (tools/web/site_worker.mjs) from the files it puts in the site.
const version = 'unbuilt';
const files = ['./'];
const later = [];
const onDemand = [];

const prefix = `ohmchromatix ${self.registration.scope} `;
const cacheName = prefix + version;
const fileUrls = new Set(files.map((file) => new URL(file, self.location).href));

const first = files.filter((file) => !later.includes(file) && !onDemand.includes(file));
const missing = async (cache, wanted) => {
  const held = new Set((await cache.keys()).map((request) => request.url));
  return wanted.filter((file) => !held.has(new URL(file, self.location).href));
};
// Revalidated, so that the copy is what the server has now.
const revalidated = (wanted) => wanted.map((file) => new Request(file, { cache: 'no-cache' }));

const fill = async () => {
  const cache = await caches.open(cacheName);
  const wanted = await missing(cache, first);
  if (wanted.length === 0) return;
  try {
    await cache.addAll(revalidated(wanted));
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
};

// The later files, into the version's copy once it is complete for the page; a failure leaves
// them to the next time the page asks.
const fillLater = async () => {
  if (!(await caches.has(cacheName))) return;
  const cache = await caches.open(cacheName);
  if ((await missing(cache, first)).length) return;
  await cache.addAll(revalidated(await missing(cache, later))).catch(() => {});
};

// A file of the onDemand list, into the version's copy once that is complete for the page.
const fillOnDemand = async (file) => {
  if (!onDemand.includes(file) || !(await caches.has(cacheName))) return;
  const cache = await caches.open(cacheName);
  if ((await missing(cache, first)).length) return;
  await cache.addAll(revalidated(await missing(cache, [file]))).catch(() => {});
};

self.addEventListener('message', (event) => {
  if (event.data === 'cache later') event.waitUntil(fillLater());
  else if (typeof event.data?.keep === 'string') event.waitUntil(fillOnDemand(event.data.keep));
});

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(prefix) && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// Offline, at an address that is none of the site's files.
const offlinePage = (url, copied) => {
  const start = new URL('./', self.registration.scope).href;
  const text = copied
    ? `<p><a href="${escapeHtml(start)}">Open OhmChromatix</a>: it works offline.</p>`
    : '<p>OhmChromatix is not stored on this device yet: open it once while online.</p>';
  const html = `<!doctype html>
<html lang="en" data-state="offline">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Offline: OhmChromatix</title>
<style>body { margin: 0; padding: 1rem; background: #101010; color: #e8e8e8; font: 16px/1.5 system-ui, sans-serif; }
a { color: #f0c060; } code { overflow-wrap: anywhere; }</style>
</head>
<body>
<main>
<h1>Offline</h1>
<p>This device is offline, and OhmChromatix has no page at <code>${escapeHtml(url.pathname)}</code>.</p>
${text}
</main>
</body>
</html>
`;
  return new Response(html, { status: 404, statusText: 'Not Found', headers: { 'Content-Type': 'text/html; charset=utf-8' } });
};

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  // The query and the fragment (a link into the workbench, #read=...) name no other file.
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  const navigation = request.mode === 'navigate';
  if (!navigation && !fileUrls.has(url.href)) return;
  event.respondWith((async () => {
    try {
      return await fetch(request);
    } catch (error) {
      const cache = (await caches.has(cacheName)) ? await caches.open(cacheName) : null;
      const copy = cache && fileUrls.has(url.href) ? await cache.match(url.href) : undefined;
      if (copy) return copy;
      if (navigation) return offlinePage(url, Boolean(cache && (await cache.match('./'))));
      throw error;
    }
  })());
});

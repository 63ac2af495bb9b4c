// Keeps a copy of the whole game in the browser so it starts with no network after the first
// visit. The build rewrites the two lines below (scripts/web-precache.sh) with every file of the
// app and a version drawn from their contents: a new build is a new cache, and the old one goes.
const VERSION = 'dev';
const FILES = ['./', 'index.html', 'dade.js', 'dade.wasm', 'dade.data', 'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png'];

const CACHE = 'dade-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Straight from the server: a file the HTTP cache kept from the last build would mix versions.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('dade-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The query only carries the game's options: every ?scene=… page is the one cached page.
    const cached = async () => await cache.match(request, { ignoreSearch: true }) ||
      (request.mode === 'navigate' ? await cache.match('./') : undefined);
    // A copy of web/ that no build has listed cannot tell one build from the next: it asks the
    // server first, and the cache only stands in when there is no network.
    if (VERSION === 'dev') return fetch(request).catch(async (err) => (await cached()) || Promise.reject(err));
    return (await cached()) || fetch(request);
  })());
});

// Keeps a copy of the whole game in the browser so it starts with no network after the first
// visit. The build rewrites the two lines below (scripts/web-precache.sh) with every file of the
// app and the digest of its content, and a version drawn from them: a new build is a new cache,
// and the old one goes.
const VERSION = 'dev';
const FILES = { './': '', 'index.html': '', 'dade.js': '', 'dade.wasm': '', 'dade.data': '', 'manifest.webmanifest': '' };

const CACHE = 'dade-' + VERSION;

// Each file is downloaded once. The page has just fetched all of them to start the game, so the
// browser's own HTTP cache holds them; a file that an earlier build had already is taken from
// that build's copy. Either is kept only when its content is this build's (its digest matches):
// otherwise, and for a file not met yet, the server is asked.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const earlier = [];
    for (const name of await caches.keys()) {
      if (name.startsWith('dade-') && name !== CACHE) earlier.push(await caches.open(name));
    }
    // Files of the same content ('./' and 'index.html') share one download.
    const byDigest = new Map();
    for (const [file, digest] of Object.entries(FILES)) {
      const key = digest || file;
      if (!byDigest.has(key)) byDigest.set(key, { digest, files: [] });
      byDigest.get(key).files.push(file);
    }
    await Promise.all([...byDigest.values()].map(async ({ digest, files }) => {
      const response = await thisBuilds(digest, files, cache, earlier);
      await Promise.all(files.map((file) => cache.put(file, response.clone())));
    }));
    await self.skipWaiting();
  })());
});

async function thisBuilds(digest, files, cache, earlier) {
  // An unbuilt copy of web/ lists no digests: each file comes from the server.
  if (!digest) return fetch(files[0], { cache: 'reload', credentials: 'same-origin' });
  for (const kept of [cache, ...earlier]) {
    for (const file of files) {
      const response = await kept.match(file);
      if (response && await digestOf(response) === digest) return response;
    }
  }
  const file = files[0];
  const cached = await fetch(file, { cache: 'force-cache', credentials: 'same-origin' }).catch(() => null);
  if (cached && cached.ok && await digestOf(cached) === digest) return cached;
  const fresh = await fetch(file, { cache: 'reload', credentials: 'same-origin' });
  if (!fresh.ok) throw new Error(file + ': HTTP ' + fresh.status);
  // The server already has another build: this one is not installed, the next visit tries it.
  if (await digestOf(fresh) !== digest) throw new Error(file + ' is not the one this build lists');
  return fresh;
}

async function digestOf(response) {
  const bytes = await response.clone().arrayBuffer();
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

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

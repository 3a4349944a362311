// The service worker: keeps one build of the game for offline starts.
//
// The build's own files are asked for as name?v=BUILD: those are answered from
// this build's cache when it has them (they never change under that name). The
// page, its manifest and icons go to the network first, so an online start
// gets the newest page, and with it the newest build; offline, the cached copy.
// A new build's worker takes over at once and drops the older caches.
const BUILD = '@BUILD@';
const CACHE = 'skyrunner-' + BUILD;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // The page has just fetched all of these: the HTTP cache answers most of them.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('skyrunner-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

async function fromCacheFirst(request) {
  const cached = await caches.match(request);
  if (cached) return cached;
  const response = await fetch(request);
  if (response.ok) (await caches.open(CACHE)).put(request, response.clone());
  return response;
}

async function fromNetworkFirst(request) {
  try {
    const response = await fetch(request);
    if (response.ok && new URL(request.url).search === '') (await caches.open(CACHE)).put(request, response.clone());
    return response;
  } catch (offline) {
    // index.html?scene=... or ?fbclid=... is the same page.
    const cached = await caches.match(request, { ignoreSearch: true });
    if (cached) return cached;
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(url.searchParams.get('v') === BUILD ? fromCacheFirst(event.request) : fromNetworkFirst(event.request));
});

// Makes the game playable offline after its first visit: the page, the program and the core
// package are kept on install and answered from the cache (refreshed in the background when the
// network is there); scene bundles are kept as they are first fetched, so every level already
// played starts offline. Connectivity probes (HEAD) always go to the network.
const CACHE = 'vellmoor-v1';
const CORE = ['./', 'index.html', 'vellmoor-page.js', 'vellmoor.js', 'vellmoor.wasm', 'vellmoor.data',
              'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(request, {ignoreSearch: true});
    const fresh = fetch(request).then((response) => {
      if (response.ok) cache.put(request, response.clone());
      return response;
    });
    if (cached) {
      fresh.catch(() => {});
      return cached;
    }
    return fresh;
  }));
});

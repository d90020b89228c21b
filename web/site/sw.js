// Makes the game playable offline after its first visit: the page, the program and the core
// package are kept on install and answered from the cache; scene bundles are kept as they are
// first fetched, so every level already played starts offline. Connectivity probes (HEAD)
// always go to the network.
//
// The cache is named after the build: the build writes a hash of the site's files into VERSION
// (web/StampServiceWorker.cmake), so a rebuilt site is a new worker to the browser, which
// installs it beside the old one with a cache of its own and drops the old cache as it takes
// over. Until a new build is installed, the cache it has is the one served, online or not.
const VERSION = '@VELLMOOR_BUILD@';
const CACHE = 'vellmoor-' + VERSION;
const CORE = ['./', 'index.html', 'vellmoor-claim.js', 'vellmoor-page.js', 'vellmoor.js', 'vellmoor.wasm',
              'vellmoor.data', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache: the files must be this build's.
  const requests = CORE.map((path) => new Request(path, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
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
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok) cache.put(request, response.clone());
    return response;
  }));
});

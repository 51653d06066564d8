// The game's service worker: after the first visit every file of the game is in its
// cache, so the game starts and saves with the network off. The page's small files are
// copied when the worker installs; the game's script, WebAssembly and data are kept as the
// page loads them through the worker (the page waits for it to take over), so a first
// visit transfers each file once. Cache first, by path (the address's query, a script for
// the automation, does not make another page). A new build has a new version (written
// with the list of files by scripts/web/write_service_worker.py) and a cache of its own;
// the old one goes when the new worker takes over.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const AS_LOADED = ['frillora.js', 'frillora.wasm', 'frillora.data'];
const CACHE = 'frillora-' + VERSION;
const SCOPE = new URL('./', self.location).pathname;

function PathOf(url) {
  const path = new URL(url).pathname;
  return path.startsWith(SCOPE) ? path.substring(SCOPE.length) : null;
}

self.addEventListener('install', function(event) {
  const now = FILES.filter(function(file) { return AS_LOADED.indexOf(file) < 0; });
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(now); }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) { return name.startsWith('frillora-') && name !== CACHE; })
                           .map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  const path = PathOf(event.request.url);
  const key = path === null ? null : (path === '' ? './' : path);
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(key !== null ? key : event.request, {ignoreSearch : true}).then(function(hit) {
      if (hit) return hit;
      return fetch(event.request).then(function(response) {
        // One of the game's files, loaded for the first time: kept as it passes.
        if (response.ok && key !== null && FILES.indexOf(key) >= 0) cache.put(key, response.clone());
        return response;
      });
    });
  }));
});

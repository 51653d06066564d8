// The game's service worker: after the first visit every file of the game is in the cache,
// so the game starts and saves with the network off. Cache first, by path (the address's
// query, a script for the automation, does not make another page). A new build has a new
// version (written with the list of files by scripts/web/write_service_worker.py), whose
// cache replaces the old one once it is complete.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'frillora-' + VERSION;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); }).then(function() {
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
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(event.request, {ignoreSearch : true}).then(function(hit) {
      if (hit) return hit;
      // Not one of the game's files (a script for the automation): the network, as it is.
      return fetch(event.request);
    });
  }));
});

// Esma offline. The first visit caches the whole build under a name of its own; a new build is
// cached beside it in full before it takes over, and then the old one is dropped, so a page
// never runs on two builds' files at once.
'use strict';
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'esma-' + BUILD;

self.addEventListener('install', (event) => {
  // Through the HTTP cache, revalidated: files the page has just loaded cost a 304 each.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('esma-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's button for a new build: this one, cached in full and waiting, takes over now.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// Everything from this build's cache; anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});

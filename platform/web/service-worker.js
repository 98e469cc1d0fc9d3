// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the page for use without a network: the page, the program and the
// installed app's manifest and icon are kept in the browser's cache when the
// page is first opened and each time they are loaded again. Every load asks
// the server first, so a new version served is used on the next load; when
// the server cannot be reached the kept files are used.
const CACHE = 'velmora';
const FILES = ['index.html', 'velmora.js', 'velmora.wasm', 'manifest.webmanifest', 'velmora-256.png'];
const scope = new URL(self.registration.scope);
const kept = new Set(FILES.map((file) => new URL(file, scope).pathname));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  // The folder's own address is its index.html; a file is kept without its
  // query (?seed=, ?open=), so one copy serves every address.
  const path = url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname;
  if (event.request.method !== 'GET' || url.origin !== scope.origin || !kept.has(path)) return;
  const key = url.origin + path;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(key, copy)));
    }
    return response;
  }).catch(() => caches.match(key).then((found) => found || Response.error())));
});

// Keeps the game for offline starts: each answer from the network is kept in the cache and
// served from there when the network fails, so after a first visit the game starts offline
// (and replays the levels already played; a level's layout is fetched when first played).
const CACHE = "lexicomb";

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(["lexicomb.html", "lexicomb.js", "lexicomb.wasm", "lexicomb.data",
                                     "manifest.webmanifest", "icon.svg"]))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true })
        .then((cached) => cached || Response.error())));
});

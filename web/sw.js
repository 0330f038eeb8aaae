// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files so that after one visit the page opens with no network. The
// cache is named after the files' contents (the build): a new build replaces it whole.
"use strict";

const CACHE = "dumo-@DUMO_PAGE_VERSION@";
const FILES = ["@DUMO_PAGE_FILES@"];

// Each file is fetched past the browser's HTTP cache: a server that sends only
// Last-Modified, or a max-age, would otherwise hand back the last build's copy, and the
// new cache would hold a mix of two builds. A new worker then waits: the page moves to it
// at its next start, or when the user taps "Aggiorna" (web/js/updates.js).
self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      Promise.all(
        FILES.map((file) =>
          fetch(new Request(file, { cache: "reload" })).then((response) => {
            if (!response.ok) throw new Error(file + ": " + response.status);
            return cache.put(file, response);
          }),
        ),
      ),
    ),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// The page's own files come from the cache (the address's ?edition, ?speed and ?clock
// choose nothing among them); anything else goes to the network as usual.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)),
  );
});

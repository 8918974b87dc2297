// The page's service worker: keeps every file of this version of the page,
// so that it opens and plays with no network after the first visit. The
// stamped files never change under their name and come from the cache; the
// page itself and a school's word list are asked of the server first, and
// the kept copy serves when it does not answer.
"use strict";

const kCache = "alir-@VERSION@";
// The stamped files (the scripts, style, program and module) are listed by
// the build (stamp_page.cmake).
const kFiles = [
  "./",
@PAGE_FILES@  "manifest.webmanifest",
  "icon-48.png",
  "icon-192.png",
  "icon-528.png",
];
const kAskFirst = new Set(["", "index.html", "MOTLST", "motlst.txt", "manifest.webmanifest"]);

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("alir-") && n !== kCache).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

async function askFirst(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request, { cache: "no-cache" });
    if (response.ok) await cache.put(request, response.clone());
    else if (response.status === 404) await cache.delete(request);
    return response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw error;
  }
}

// A class's file that is not there, or not kept when the server does not
// answer, is no error: 204, which the page takes for a file absent.
async function classFile(request) {
  try {
    const response = await askFirst(request);
    return response.status === 404 ? new Response(null, { status: 204 }) : response;
  } catch {
    return new Response(null, { status: 204 });
  }
}

async function keptFirst(request) {
  const kept = await caches.match(request, { ignoreSearch: true });
  return kept ?? fetch(request);
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (name === null) return;
  if (name.startsWith("classes/")) event.respondWith(classFile(event.request));
  else event.respondWith(kAskFirst.has(name) || event.request.mode === "navigate" ? askFirst(event.request) : keptFirst(event.request));
});

// The page's service worker: keeps every file of this version of the page,
// so that it opens and plays with no network after the first visit. The
// stamped files never change under their name and come from the cache; the
// page itself, a school's word list and a class's files (classes/) are
// asked of the server first, and the kept copy serves when it does not
// answer. A school adds its files
// after the build, or never: for one that is not there the worker answers
// 204 itself, online or not, so that no failed request shows.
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
const kSchoolFiles = new Set(["MOTLST", "motlst.txt"]);
const kAskFirst = new Set(["", "index.html", "manifest.webmanifest", ...kSchoolFiles]);
const absent = () => new Response(null, { status: 204, statusText: "absent" });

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

async function askFirst(request, optional) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request, { cache: "no-cache" });
    if (response.ok) await cache.put(request, response.clone());
    else if (response.status === 404) await cache.delete(request);
    return optional && !response.ok ? absent() : response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    if (optional) return absent();
    throw error;
  }
}

// The teacher's program, never on a child's page, is kept once fetched.
async function keptFirst(request, name) {
  const kept = await caches.match(request, { ignoreSearch: true });
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok && name.startsWith("alir-enseignant.")) await (await caches.open(kCache)).put(request, response.clone());
  return response;
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (name === null) return;
  const classFile = name.startsWith("classes/");
  event.respondWith(
    kAskFirst.has(name) || classFile || event.request.mode === "navigate"
      ? askFirst(event.request, kSchoolFiles.has(name) || classFile)
      : keptFirst(event.request, name),
  );
});

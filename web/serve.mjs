// Serves a folder (by default the built page) on 127.0.0.1 only; a file's
// .gz copy beside it goes to a browser that takes gzip.
//   node web/serve.mjs [FOLDER] [PORT]      PORT 0 picks a free one
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};

async function readBest(file, acceptEncoding) {
  if (/\bgzip\b/.test(acceptEncoding ?? "")) {
    try {
      return { body: await readFile(file + ".gz"), gzip: true };
    } catch {}
  }
  return { body: await readFile(file), gzip: false };
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const { body, gzip } = await readBest(file, request.headers["accept-encoding"]);
      const headers = {
        "Content-Type": kTypes[extname(file)] ?? "application/octet-stream",
        "Cache-Control": "no-cache",
        Vary: "Accept-Encoding",
      };
      if (gzip) headers["Content-Encoding"] = "gzip";
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end("not found\n");
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = fileURLToPath(new URL(".", import.meta.url));
  const folder = process.argv[2] ?? join(here, "..", "build-web", "page");
  const server = await serve(folder, Number(process.argv[3] ?? 8000));
  console.log(`alir: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}

// Serves the web build on 127.0.0.1, gzip-compressed where the browser accepts it, as a web
// server would. `node serve.mjs DIR [PORT]` prints the game's address; tests import Serve and
// read how many bytes went out.
import { createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { extname, join, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { pathToFileURL } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};

// Starts the server on a free port; resolves to { url, sent, close }: sent() is the bytes sent
// per path since the start (compressed bytes where compressed).
export async function Serve(dir, port = 0) {
  const root = await realpath(resolve(dir));
  const compressed = new Map();
  const sent = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = resolve(join(root, path === "/" ? "lexicomb.html" : path));
    // The layouts folder is a link to the native build's; anything else must stay inside.
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    let tag;
    try {
      const info = await stat(file);
      tag = `"${info.size}-${info.mtimeMs}"`;
      // Revalidated at each use: an unchanged file is not sent again.
      if (request.headers["if-none-match"] === tag) {
        response.writeHead(304, { ETag: tag, "Cache-Control": "no-cache" }).end();
        return;
      }
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = { "Content-Type": kTypes[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache", ETag: tag };
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      if (!compressed.has(file)) compressed.set(file, gzipSync(body, { level: 9 }));
      body = compressed.get(file);
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    sent.set(path, (sent.get(path) || 0) + body.length);
    response.writeHead(200, headers).end(body);
  });
  await new Promise((done) => server.listen(port, "127.0.0.1", done));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, sent: () => new Map(sent), close: () => new Promise((done) => server.close(done)) };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const { url } = await Serve(process.argv[2] || "build-web", Number(process.argv[3] || 8080));
  console.log(`web: serving the game at ${url}lexicomb.html (Ctrl-C ends)`);
}

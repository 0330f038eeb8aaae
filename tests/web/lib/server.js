// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for one folder, on a port the system picks (several runs of the
// tests can share the machine). `caching` says what it tells the browser about keeping
// the files: "no-cache" (ask each time), "last-modified" (only the files' dates, as a
// plain static server such as python3 -m http.server: the browser keeps them as long as
// it guesses fit) or "max-age" (keep them for an hour).
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};

function cachingHeaders(caching, stat) {
  const modified = { "Last-Modified": stat.mtime.toUTCString() };
  if (caching === "last-modified") return modified;
  if (caching === "max-age") return { ...modified, "Cache-Control": "max-age=3600" };
  return { "Cache-Control": "no-cache" };
}

function serve(root, { caching = "no-cache" } = {}) {
  // Compared as absolute paths: a folder given relative to the working folder serves too.
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    let file = path.join(base, decodeURIComponent(url.pathname));
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    if (file.endsWith(path.sep)) file = path.join(file, "index.html");
    fs.stat(file, (statError, stat) => {
      if (statError || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const since = Date.parse(request.headers["if-modified-since"] || "");
      if (caching !== "no-cache" && since >= Math.floor(stat.mtimeMs / 1000) * 1000) {
        response.writeHead(304).end();
        return;
      }
      const type = TYPES[path.extname(file)] || "application/octet-stream";
      // Isolated, the page's clock is fine enough to time the program's short runs.
      response
        .writeHead(200, {
          "Content-Type": type,
          ...cachingHeaders(caching, stat),
          "Cross-Origin-Opener-Policy": "same-origin",
          "Cross-Origin-Embedder-Policy": "require-corp",
        })
        .end(fs.readFileSync(file));
    });
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        // Without closing the browser's open connections too, close() waits for them:
        // a service worker's connection has kept it waiting for over a minute.
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
          }),
      });
    });
  });
}

module.exports = { serve };

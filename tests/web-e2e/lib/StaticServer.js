// A static file server on 127.0.0.1 for the page's folder, as any static host serves it:
// files by path, a MIME type by extension, Last-Modified and 304 for a copy still current,
// no special headers. It counts the bytes of the bodies it sent per path, so a test can
// tell what a visit transferred.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.txt': 'text/plain; charset=utf-8', '.svg': 'image/svg+xml',
};

// Start: serves `root` (and, under /extra/, the files of `extra` when given, such as a
// test's scripts). Resolves to {url, close(), sent: Map(path -> bytes), reset()}.
function Start(root, extra) {
  const sent = new Map();
  const server = http.createServer((request, response) => {
    let pathname = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (pathname.endsWith('/')) pathname += 'index.html';
    let base = root;
    if (extra && pathname.startsWith('/extra/')) {
      base = extra;
      pathname = pathname.substring('/extra'.length);
    }
    const file = path.normalize(path.join(base, pathname));
    if (!file.startsWith(path.normalize(base + path.sep))) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
      const since = request.headers['if-modified-since'];
      if (since && Date.parse(since) >= modified.getTime()) {
        response.writeHead(304).end();
        return;
      }
      response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                               'Content-Length': bytes.length, 'Last-Modified': modified.toUTCString()});
      response.end(bytes);
      sent.set(pathname, (sent.get(pathname) || 0) + bytes.length);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      resolve({url, sent, reset: () => sent.clear(), close: () => new Promise((done) => server.close(done))});
    });
  });
}

module.exports = {Start};

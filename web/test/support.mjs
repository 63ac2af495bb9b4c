// What the web app's check (check.mjs) is built from: its failure, its server, and its reading of
// the lines the program prints in a page.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

export class CheckFailed extends Error {}
export const fail = (why) => { throw new CheckFailed(why); };
export const log = (s) => console.log('web-check: ' + s);
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- the static server -------------------------------------------------------------------------

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml', '.css': 'text/css',
  '.ttf': 'font/ttf', '.ogg': 'audio/ogg', '.wav': 'audio/wav', '.txt': 'text/plain; charset=utf-8'
};
const ALREADY_PACKED = new Set(['.png', '.ogg']);

// What a host must send for the app to run under a strict policy (README, "In the browser"): the
// page's own scripts and styles, WebAssembly compiled from its own file, the decoders' blob
// workers and the service worker, and nothing from elsewhere.
export const CONTENT_SECURITY_POLICY = [
  "default-src 'self'", "script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'", "worker-src 'self' blob:",
  "style-src 'self' 'unsafe-inline'", "img-src 'self' data: blob:", "connect-src 'self'", "manifest-src 'self'",
  "object-src 'none'", "base-uri 'self'", "frame-ancestors 'none'"
].join('; ');

// Serves ROOT as a web host would, gzip included, and notes every response it sends, with its
// bytes: a file fetched twice counts twice.
// `publish(dir)` puts another build in its place at the same address. The files are packed before
// the first request, as a host serves a build it was given: packing several megabytes at gzip -9
// while the page waits would time this server, not the app.
export async function serve(root) {
  const packed = new Map();
  const requests = [];
  const pack = (dir) => {
    for (const rel of fs.readdirSync(dir, { recursive: true })) {
      const file = path.join(dir, rel);
      if (!ALREADY_PACKED.has(path.extname(file)) && fs.statSync(file).isFile()) {
        packed.set(file, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      }
    }
  };
  pack(root);
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const ext = path.extname(file);
    let body = fs.readFileSync(file);
    const headers = {
      'Content-Type': TYPES[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding',
      'Content-Security-Policy': CONTENT_SECURITY_POLICY, 'X-Content-Type-Options': 'nosniff'
    };
    if (!ALREADY_PACKED.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      if (!packed.has(file)) packed.set(file, zlib.gzipSync(body, { level: 9 }));
      body = packed.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
    if (req.method !== 'HEAD') requests.push({ path: rel, bytes: body.length });
  });
  // The app's own compressed size: each of its files once, as this server sends it.
  const appSize = () => {
    let total = 0;
    for (const rel of fs.readdirSync(root, { recursive: true })) {
      const file = path.join(root, rel);
      // The install prompt's screenshots are not the game's (scripts/web-precache.sh).
      if (rel.startsWith('screenshots' + path.sep)) continue;
      if (fs.statSync(file).isFile()) total += packed.get(file)?.length ?? fs.statSync(file).size;
    }
    return total;
  };
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    appSize,
    publish: (dir) => { root = dir; packed.clear(); pack(dir); },
    stop: () => new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); })
  };
}

// ---- reading the program's lines ---------------------------------------------------------------

const PROFILE_LINE = /^dade: (loaded|saved) gold=(-?\d+) win0=(\d+) lose0=(\d+) name=(.*)$/;
export function profile(text) {
  const m = PROFILE_LINE.exec(text);
  return m && { kind: m[1], gold: +m[2], win0: +m[3], lose0: +m[4], name: m[5], text };
}
export const hands = (p) => p.win0 + p.lose0;
export const figures = (p) => `gold=${p.gold} win0=${p.win0} lose0=${p.lose0} name=${p.name}`;

// Every console line of a page, with the moment it came, and a way to wait for one.
export function listen(page, name, outDir) {
  const lines = [];
  let wake = () => {};
  const logFile = path.join(outDir, `console-${name}.log`);
  fs.writeFileSync(logFile, '');
  const add = (text) => {
    lines.push({ text, at: Date.now() });
    fs.appendFileSync(logFile, text + '\n');
    wake();
  };
  page.on('console', (m) => add(m.text()));
  page.on('pageerror', (e) => add('pageerror: ' + e.message));
  page.on('crash', () => add('pageerror: the page crashed'));
  return {
    lines,
    mark: () => lines.length,
    // Resolves with the first line from index `from` on that `test` accepts; fails after
    // `timeoutMs`, or when `quietMs` pass with no line at all (a stuck program).
    async waitFor(what, test, { from = 0, timeoutMs = 60000, quietMs = Infinity } = {}) {
      const start = Date.now();
      for (let i = from; ; ) {
        for (; i < lines.length; ++i) {
          if (/^(pageerror|dade-web: cannot start|dade: cannot start):|^Refused to /.test(lines[i].text)) fail(`${name}: ${lines[i].text} (while waiting for ${what})`);
          if (test(lines[i].text)) return { ...lines[i], index: i };
        }
        const last = lines.length ? lines[lines.length - 1].at : start;
        if (Date.now() - start > timeoutMs) fail(`${name}: no ${what} within ${timeoutMs / 1000} s (see ${logFile})`);
        if (Date.now() - Math.max(last, start) > quietMs) fail(`${name}: the program went quiet for ${quietMs / 1000} s waiting for ${what} (see ${logFile})`);
        await new Promise((r) => { wake = r; setTimeout(r, 250); });
      }
    },
    saved: (from = 0, to = lines.length) => lines.slice(from, to).map((l) => profile(l.text)).filter((p) => p?.kind === 'saved')
  };
}
export const sceneLine = (scene) => (t) => t === `dade: scene ${scene}`;
export const loadedLine = (t) => profile(t)?.kind === 'loaded';

// In the page before anything else: the moment, on the page's own clock, of each line the program
// prints about a frame, which this script hears only a little later.
export function stampFrameLines() {
  window.dadeFrameLines = {};
  for (const kind of ['log', 'warn']) {
    const print = console[kind];
    console[kind] = function (...args) {
      const text = args.join(' ');
      if (text.startsWith('dade: frame ') && !(text in window.dadeFrameLines)) window.dadeFrameLines[text] = performance.now();
      return print.apply(this, args);
    };
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the page together from the program's script (WebAssembly inside) and
// the binding's own script, start script and style:
//   OUT/brivanto.html   one file that works opened from disk, with nothing beside it
//   OUT/site/           the same page as an installable offline web app:
//                       index.html, manifest, service worker and icons
// The program's WebAssembly and the files it reads (the shipped folder, the
// fonts) go in gzip compressed, as base64 text in script elements of their
// own, the WebAssembly first and alone; start.js unpacks them, compiles the
// one and writes the others into the program's file system before it starts.
// The files whose names end in a --later ending (the documents, only ever
// handed out as downloads) go in a third such element at the end of the page,
// unpacked when one is asked for.
// usage: node pack.mjs --script brivanto.js --wasm brivanto.wasm --page platform/web/page --out dist-web
//                      [--icons DIR] [--file SOURCE=PATH]... [--folder SOURCE=PATH]... [--later .EXT]...
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateRawSync, gzipSync } from 'node:zlib';

function options(argv) {
  const o = { file: [], folder: [], later: [] };
  for (let i = 2; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || i + 1 >= argv.length) throw new Error('usage: pack.mjs --script FILE --wasm FILE --page DIR --out DIR [--icons DIR] [--file SRC=PATH]... [--folder SRC=PATH]... [--later .EXT]...');
    const key = argv[i].slice(2);
    if (Array.isArray(o[key])) o[key].push(argv[i + 1]); else o[key] = argv[i + 1];
  }
  for (const need of ['script', 'wasm', 'page', 'out']) if (!o[need]) throw new Error('missing --' + need);
  return o;
}

function pair(text) {
  const at = text.lastIndexOf('=');
  if (at <= 0) throw new Error('SOURCE=PATH expected: ' + text);
  return [text.slice(0, at), text.slice(at + 1)];
}

// Every file as [path in the program's file system, bytes], in a fixed order.
function collect(o) {
  const files = [];
  for (const f of o.file) {
    const [from, to] = pair(f);
    files.push([to, readFileSync(from)]);
  }
  for (const f of o.folder) {
    const [from, to] = pair(f);
    for (const name of readdirSync(from).sort()) {
      const path = join(from, name);
      if (statSync(path).isFile()) files.push([to + '/' + name, readFileSync(path)]);
    }
  }
  return files;
}

// Long runs of bytes that already came earlier in the bundle (the same
// screenshot inside several documents) are kept once: a copy [at, from,
// length] puts again, at offset `at` of the whole, the `length` bytes that
// start at `from`, which lies wholly before `at`. Candidates are found by a
// rolling hash over every 64-byte window, against the windows that start at
// multiples of 64; a match is kept from 1 kB on.
const WINDOW = 64;
const SHORTEST_COPY = 1024;
const POWER = (() => { let p = 1; for (let i = 0; i < WINDOW; i++) p = Math.imul(p, 257); return p; })();

function windowHash(data, at) {
  let h = 0;
  for (let i = 0; i < WINDOW; i++) h = (Math.imul(h, 257) + data[at + i]) | 0;
  return h;
}

function findCopies(data) {
  const seen = new Map();
  const copies = [];
  let indexed = 0;
  let i = 0;
  let h = data.length >= WINDOW ? windowHash(data, 0) : 0;
  while (i + WINDOW <= data.length) {
    for (; indexed + WINDOW <= i; indexed += WINDOW) {
      const key = windowHash(data, indexed);
      if (!seen.has(key)) seen.set(key, indexed);
    }
    const from = seen.get(h);
    if (from !== undefined && data.compare(data, from, from + WINDOW, i, i + WINDOW) === 0) {
      let length = WINDOW;
      while (i + length < data.length && from + length < i && data[from + length] === data[i + length]) length++;
      if (length >= SHORTEST_COPY) {
        copies.push([i, from, length]);
        i += length;
        if (i + WINDOW <= data.length) h = windowHash(data, i);
        continue;
      }
    }
    if (i + WINDOW < data.length) h = (Math.imul(h, 257) - Math.imul(data[i], POWER) + data[i + WINDOW]) | 0;
    i++;
  }
  return copies;
}

function withoutCopies(data, copies) {
  const kept = [];
  let at = 0;
  for (const [start, , length] of copies) {
    kept.push(data.subarray(at, start));
    at = start + length;
  }
  kept.push(data.subarray(at));
  return Buffer.concat(kept);
}

// What start.js does, to check the bundle before the page is written.
function withCopies(stored, copies, total) {
  const out = Buffer.alloc(total);
  let read = 0, written = 0;
  for (const [at, from, length] of copies) {
    stored.copy(out, written, read, read + at - written);
    read += at - written;
    out.copy(out, at, from, from + length);
    written = at + length;
  }
  stored.copy(out, written, read);
  return out;
}

// A part of the bundle: a 4-byte length, the index as JSON (the program's
// WebAssembly size, the files as [path, size], the copies, the paths of the
// files the later part holds), then the bytes of the WebAssembly and of the
// files one after the other, less the copies; all of it gzip compressed.
function bundle(wasm, files, later = []) {
  const whole = Buffer.concat([wasm, ...files.map(([, b]) => b)]);
  const copies = findCopies(whole);
  const stored = withoutCopies(whole, copies);
  if (!withCopies(stored, copies, whole.length).equals(whole)) throw new Error('the bundle does not unpack to its files');
  const index = Buffer.from(JSON.stringify({ wasm: wasm.length, files: files.map(([p, b]) => [p, b.length]), copies, later }));
  const head = Buffer.alloc(4);
  head.writeUInt32LE(index.length);
  const saved = whole.length - stored.length;
  console.log(`bundle: ${whole.length} bytes, ${copies.length} repeated runs of ${saved} bytes kept once`);
  return gzipSync(Buffer.concat([head, index, stored]), { level: 9 }).toString('base64');
}

// The page is written in ASCII alone, every other character escaped where it
// stands: Chromium decodes and parses a page of ASCII alone faster (this one,
// about 10 ms sooner at its first frame, though only some thirty characters
// of its 3 MB are not ASCII).
const NOT_ASCII = /[^\x00-\x7f]/gu;
// In HTML text and attribute values: a character reference.
const asciiHtml = (text) => text.replace(NOT_ASCII, (c) => `&#x${c.codePointAt(0).toString(16)};`);
// In a script (strings, templates, regular expressions and comments alike): \u escapes of its UTF-16 units.
const asciiScript = (text) => text.replace(NOT_ASCII, (c) =>
  [...Array(c.length).keys()].map((i) => '\\u' + c.charCodeAt(i).toString(16).padStart(4, '0')).join(''));
// In a style sheet: an escape of six hex digits, which needs no space after it.
const asciiStyle = (text) => text.replace(NOT_ASCII, (c) => '\\' + c.codePointAt(0).toString(16).padStart(6, '0'));

// A script inside <script>: nothing in it may close the element early.
function inlineScript(text) {
  return asciiScript(text).replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
}

function fill(template, parts) {
  let out = template;
  for (const [marker, text] of Object.entries(parts)) {
    if (!out.includes(marker)) throw new Error('the page has no ' + marker);
    out = out.split(marker).join(text);
  }
  return out;
}

const o = options(process.argv);
const files = collect(o);
const isLater = ([path]) => o.later.some((ending) => path.endsWith(ending));
const later = files.filter(isLater);
const template = asciiHtml(readFileSync(join(o.page, 'index.html'), 'utf8'));
const parts = {
  '/*style*/': asciiStyle(readFileSync(join(o.page, 'page.css'), 'utf8')),
  '/*notes*/': inlineScript(readFileSync(join(o.page, 'notes.js'), 'utf8')),
  '/*binding*/': inlineScript(readFileSync(join(o.page, 'binding.js'), 'utf8')),
  '/*experiments*/': inlineScript(readFileSync(join(o.page, 'experiments.js'), 'utf8')),
  '/*start*/': inlineScript(readFileSync(join(o.page, 'start.js'), 'utf8')),
  '/*program*/': inlineScript(readFileSync(o.script, 'utf8')),
  '/*wasm*/': bundle(readFileSync(o.wasm), []),
  '/*files*/': bundle(Buffer.alloc(0), files.filter((f) => !isLater(f)), later.map(([path]) => path)),
  '/*files-later*/': bundle(Buffer.alloc(0), later),
};

function checkedAscii(page) {
  const other = page.match(NOT_ASCII);
  if (other) throw new Error('the page is not ASCII alone: ' + other.slice(0, 5).join(' '));
  return page;
}

mkdirSync(o.out, { recursive: true });
const single = checkedAscii(fill(template, { ...parts, '<!--manifest-->': '' }));
writeFileSync(join(o.out, 'brivanto.html'), single);

// The site: the same page, a manifest and a service worker that keeps every
// file of the site for use without a network.
const site = join(o.out, 'site');
rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
const icons = [];
const iconSizes = [48, 128, 192, 256, 512];
if (o.icons) {
  mkdirSync(join(site, 'icons'), { recursive: true });
  for (const size of iconSizes) {
    const from = join(o.icons, `${size}x${size}`, 'apps', 'brivanto.png');
    if (!existsSync(from)) continue;
    copyFileSync(from, join(site, 'icons', `brivanto-${size}.png`));
    icons.push({ src: `icons/brivanto-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' });
  }
  const svg = join(o.icons, 'scalable', 'apps', 'brivanto.svg');
  if (existsSync(svg)) {
    copyFileSync(svg, join(site, 'icons', 'brivanto.svg'));
    icons.push({ src: 'icons/brivanto.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' });
  }
}
const manifest = {
  name: 'Mètodes de separació de mescles',
  description: "Simula amb el model de partícules la dissolució d'un sòlid en aigua i la seva separació per filtració, evaporació o cristal·lització",
  short_name: 'Brivanto',
  lang: 'ca',
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#404040',
  theme_color: '#003c74',
  icons,
};
writeFileSync(join(site, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');
const register = '<link rel="manifest" href="manifest.webmanifest">\n' +
  (icons.length ? `<link rel="icon" href="${icons[0].src}">\n` : '') +
  '<script>if (\'serviceWorker\' in navigator && location.protocol !== \'file:\') ' +
  'navigator.serviceWorker.register(\'sw.js\').catch(() => {});</script>';
const index = checkedAscii(fill(template, { ...parts, '<!--manifest-->': register }));
writeFileSync(join(site, 'index.html'), index);
// The work proposals as links that open them ready (experiments.js reads
// them back: version, FNV-1a checksum of the text, its deflate in base64url).
const experimentLinks = [];
if (o.experiments) {
  const fnv = (bytes) => {
    let h = 0x811c9dc5;
    for (const b of bytes) h = Math.imul(h ^ b, 0x01000193) >>> 0;
    return h.toString(16).padStart(8, '0');
  };
  const escape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
  for (const name of readdirSync(o.experiments).filter((n) => n.endsWith('.brivanto')).sort()) {
    const bytes = readFileSync(join(o.experiments, name));
    const title = /^title: (.*)$/m.exec(bytes.toString('utf8'))?.[1] ?? name;
    const fragment = '1.' + fnv(bytes) + '.' + deflateRawSync(bytes).toString('base64url');
    experimentLinks.push(`<li><a href="./#experiment=${fragment}">${escape(name.split('_')[0] + '. ' + title)}</a></li>`);
  }
  writeFileSync(join(site, 'experiments.html'), `<!DOCTYPE html>
<html lang="ca">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<title>Propostes de treball: experiments preparats</title>
<style>body { font-family: sans-serif; max-width: 48em; margin: 2em auto; padding: 0 1em; line-height: 1.5; }</style>
</head>
<body>
<h1>Propostes de treball: experiments preparats</h1>
<p>Cada enllaç obre el simulador amb l'experiment preparat: la mida del bloc de la proposta, el simulador com en començar i la pregunta a la vista. L'experiment va dins de l'enllaç mateix; no s'envia res enlloc.</p>
<ol>
${experimentLinks.join('\n')}
</ol>
</body>
</html>
`);
}
const siteFiles = ['./', 'index.html', 'manifest.webmanifest', ...(experimentLinks.length ? ['experiments.html'] : []),
  ...icons.map((i) => i.src)];
// The cache's name follows the page's contents, so a new page replaces the old one.
const version = createHash('sha256').update(index).digest('hex').slice(0, 16);
const worker = `// Keeps the site's files for use without a network: installed all at once,
// answered from the cache first; a new version of the page replaces the old cache.
const CACHE = 'brivanto-${version}';
const FILES = ${JSON.stringify(siteFiles)};
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys().then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.match(e.request, { ignoreSearch: true }).then((hit) => hit || fetch(e.request)));
});
`;
writeFileSync(join(site, 'sw.js'), worker);
console.log(`brivanto.html: ${single.length} bytes; site: ${siteFiles.length} files`);

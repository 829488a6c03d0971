// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: its WebAssembly and the files it reads at the start are
// unpacked, the files written into its file system before it runs, the page's
// fonts are loaded meanwhile, then main() opens the launcher (or the simulator at
// #simulador). The documents, which the program only hands out as downloads,
// are unpacked the first time one is asked for.
'use strict';

// Base64 text to bytes: the browser's own decoder where there is one.
function bytesOfBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const chars = atob(text);
  const bytes = new Uint8Array(chars.length);
  for (let i = 0; i < chars.length; i++) bytes[i] = chars.charCodeAt(i);
  return bytes;
}

// A part of what the page carries (pack.mjs), in the script element `id`:
// the program's WebAssembly (none in the documents' part) and files, gzip
// compressed, as base64 text; runs of bytes that came before in the same
// part are kept once, as copies.
async function unpackPart(id) {
  const element = document.getElementById(id);
  const packed = bytesOfBase64(element.textContent.trim());
  element.textContent = '';  // the text is not needed again
  const stream = new Response(packed).body.pipeThrough(new DecompressionStream('gzip'));
  const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
  const length = new DataView(bytes.buffer).getUint32(0, true);
  const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
  const stored = bytes.subarray(4 + length);
  const total = index.files.reduce((sum, [, size]) => sum + size, index.wasm);
  const whole = new Uint8Array(total);
  let read = 0, written = 0;
  for (const [at, from, size] of index.copies) {
    whole.set(stored.subarray(read, read + at - written), written);
    read += at - written;
    whole.copyWithin(at, from, from + size);
    written = at + size;
  }
  whole.set(stored.subarray(read), written);
  const files = [];
  let at = index.wasm;
  for (const [path, size] of index.files) {
    files.push([path, whole.subarray(at, at + size)]);
    at += size;
  }
  return { wasm: whole.subarray(0, index.wasm), files, later: index.later || [] };
}

function writeFiles(files) {
  for (const [path, bytes] of files) {
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    Module.FS.writeFile(path, bytes);
  }
}

// The WebAssembly comes first in the page, alone: it compiles (in the
// browser's background threads) while the files are still being read.
const compiled = unpackPart('bv-wasm').then((part) => WebAssembly.compile(part.wasm));

// The files, once the page has them (unpackFiles runs right after their
// element); the page's fonts are decoded from their bytes meanwhile.
let unpacked = null;
let fontsLoaded = null;
function unpackFiles() {
  unpacked = unpackPart('bv-files');
  fontsLoaded = unpacked.then((u) => {
    const byPath = new Map(u.files);
    return Brivanto.loadFonts({ readFile: (path) => byPath.get(path) });
  });
}

// The documents stand in the file system as empty files, so that the program
// finds them, until the first is asked for: then all are unpacked and written
// over them. Only the page reads their bytes (Brivanto.host.offerDownload,
// which waits for this).
let laterPaths = [];
let documents = null;
Brivanto.fileReady = (path) => {
  let full = path;
  try { full = Module.FS.lookupPath(path, { follow: true }).path; } catch (e) { /* not there: nothing to wait for */ }
  if (!laterPaths.includes(full)) return Promise.resolve();
  if (!documents) documents = unpackPart('bv-files-later').then((part) => writeFiles(part.files));
  return documents;
};

function cannotOpen(e) {
  document.getElementById('bv-loading').textContent = 'Aquest navegador no pot obrir el programa: ' + e;
}

var Module = {
  noInitialRun: true,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // The WebAssembly is compiled from the page's own bytes: nothing is fetched.
  instantiateWasm(imports, done) {
    compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
      .catch(cannotOpen);
    return {};
  },
  preRun: [() => {
    Module.addRunDependency('bv-files');
    unpacked.then((u) => {
      writeFiles(u.files);
      writeFiles(u.later.map((path) => [path, new Uint8Array(0)]));
      laterPaths = u.later;
      Module.removeRunDependency('bv-files');
    }, cannotOpen);
  }],
  onRuntimeInitialized() {
    Brivanto.start(Module);
    fontsLoaded.then(() => {
      document.getElementById('bv-loading').hidden = true;
      Module.callMain([]);
      requestAnimationFrame(() => { Brivanto.firstFrame = performance.now(); });
    });
  },
};

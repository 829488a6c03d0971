// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: its WebAssembly and the files it reads are unpacked,
// the files written into its file system before it runs, the page's fonts
// are loaded, then main() opens the launcher (or the simulator at #simulador).
'use strict';

// What the page carries (pack.mjs): the program's WebAssembly and the files
// it reads, gzip compressed, as base64 text; runs of bytes that came before
// are kept once, as copies.
async function unpackPage() {
  const text = document.getElementById('bv-files').textContent.trim();
  const packed = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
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
  return { wasm: whole.subarray(0, index.wasm), files };
}

const unpacked = unpackPage();

function cannotOpen(e) {
  document.getElementById('bv-loading').textContent = 'Aquest navegador no pot obrir el programa: ' + e;
}

var Module = {
  noInitialRun: true,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // The WebAssembly is compiled from the page's own bytes: nothing is fetched.
  instantiateWasm(imports, done) {
    unpacked.then((u) => WebAssembly.instantiate(u.wasm, imports)).then((r) => done(r.instance, r.module), cannotOpen);
    return {};
  },
  preRun: [() => {
    Module.addRunDependency('bv-files');
    unpacked.then((u) => {
      for (const [path, bytes] of u.files) {
        Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        Module.FS.writeFile(path, bytes);
      }
      Module.removeRunDependency('bv-files');
    }, cannotOpen);
  }],
  onRuntimeInitialized() {
    Brivanto.start(Module);
    Brivanto.loadFonts(Module.FS).then(() => {
      document.getElementById('bv-loading').hidden = true;
      Module.callMain([]);
      requestAnimationFrame(() => { Brivanto.firstFrame = performance.now(); });
    });
  },
};

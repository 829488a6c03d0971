// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the files it reads are unpacked into its file system
// before it runs, the page's fonts are loaded, then main() opens the
// launcher (or the simulator at #simulador).
'use strict';

// The files the page carries (pack.mjs): gzip compressed, as base64 text.
async function unpackFiles(FS) {
  const text = document.getElementById('bv-files').textContent.trim();
  const packed = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
  const length = new DataView(bytes.buffer).getUint32(0, true);
  const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
  let at = 4 + length;
  for (const [path, size] of index) {
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes.subarray(at, at + size));
    at += size;
  }
}

var Module = {
  noInitialRun: true,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  preRun: [() => {
    Module.addRunDependency('bv-files');
    unpackFiles(Module.FS).then(() => Module.removeRunDependency('bv-files'), (e) => {
      document.getElementById('bv-loading').textContent = 'Aquest navegador no pot obrir el programa: ' + e;
    });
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

// Starts the program once its WebAssembly is ready: the page's fonts first,
// then main(), which opens the launcher (or the simulator at #simulador).
'use strict';
var Module = {
  noInitialRun: true,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onRuntimeInitialized() {
    Brivanto.start(Module);
    Brivanto.loadFonts(Module.FS).then(() => {
      document.getElementById('bv-loading').hidden = true;
      Module.callMain([]);
      requestAnimationFrame(() => { Brivanto.firstFrame = performance.now(); });
    });
  },
};

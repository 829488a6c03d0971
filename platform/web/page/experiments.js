// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files in the page: a file picked or dropped on the page, and
// links (brivanto.html#experiment=…) that hold an experiment themselves, its
// text compressed in the address with a checksum, so that a link cut or
// altered is told apart from a good one. Nothing is sent anywhere: the
// address's fragment never leaves the browser. The program reads what it is
// given from its own file system (kExperimentPath of web_main.cpp).
'use strict';

const BrivantoExperiments = (() => {
  const PATH = '/tmp/experiment.brivanto';
  const MOST_BYTES = 16 * 1024 * 1024;
  const PREFIX = '#experiment=';
  const VERSION = '1';
  let ready = false;

  // FNV-1a, 32 bits, as eight hexadecimal digits.
  function checksum(bytes) {
    let h = 0x811c9dc5;
    for (const b of bytes) h = Math.imul(h ^ b, 0x01000193) >>> 0;
    return h.toString(16).padStart(8, '0');
  }

  function toBase64Url(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function fromBase64Url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error('not base64url');
    const plain = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    return Uint8Array.from(plain, (c) => c.charCodeAt(0));
  }

  async function through(bytes, transform) {
    return new Uint8Array(await new Response(new Blob([bytes]).stream().pipeThrough(transform)).arrayBuffer());
  }

  // The link's fragment for the text of an experiment file.
  async function fragmentOf(bytes) {
    return PREFIX + VERSION + '.' + checksum(bytes) + '.' + toBase64Url(await through(bytes, new CompressionStream('deflate-raw')));
  }

  // The text a fragment holds; throws when it was cut or altered.
  async function textOf(fragment) {
    const parts = fragment.slice(PREFIX.length).split('.');
    if (parts.length !== 3 || parts[0] !== VERSION || !/^[0-9a-f]{8}$/.test(parts[1])) throw new Error('malformed');
    const bytes = await through(fromBase64Url(parts[2]), new DecompressionStream('deflate-raw'));
    if (bytes.length > MOST_BYTES || checksum(bytes) !== parts[1]) throw new Error('altered');
    return bytes;
  }

  function open(bytes, declared) {
    if (declared <= MOST_BYTES) Module.FS.writeFile(PATH, bytes);
    Module._brivanto_open_experiment(declared);
  }

  function openFile(file) {
    if (!ready || !file) return;
    // A file too big to be an experiment is not read at all.
    if (file.size > MOST_BYTES) return open(null, file.size);
    file.arrayBuffer().then((b) => open(new Uint8Array(b), file.size), () => open(new Uint8Array(0), 0));
  }

  async function openLink() {
    if (!location.hash.startsWith(PREFIX)) return;
    let bytes;
    try {
      bytes = await textOf(location.hash);
    } catch (e) {
      Module._brivanto_broken_experiment_link();
      return;
    }
    open(bytes, bytes.length);
  }

  // The simulator's main window is shown: a link's experiment opens, and
  // files may be dropped on the page from now on.
  function simulatorReady() {
    ready = true;
    openLink();
  }

  function pick() {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.brivanto';
    input.addEventListener('change', () => openFile(input.files[0]), { once: true });
    input.click();
  }

  async function copyLink(path) {
    const link = location.href.split('#')[0] + (await fragmentOf(Module.FS.readFile(path)));
    Brivanto.lastExperimentLink = link;
    try {
      await navigator.clipboard.writeText(link);
      Brivanto.dom.messageBox("S'ha copiat l'enllaç al porta-retalls. Qui l'obri veurà el simulador tal com l'has deixat, amb els mateixos passos.", 'Experiments');
    } catch (e) {
      Brivanto.dom.messageBox("El navegador no deixa copiar l'enllaç. Copia'l d'aquí:\n\n" + link, 'Experiments');
    }
  }

  const hasFiles = (e) => e.dataTransfer && [...e.dataTransfer.types].includes('Files');
  document.addEventListener('dragover', (e) => { if (hasFiles(e)) e.preventDefault(); });
  document.addEventListener('drop', (e) => {
    if (!hasFiles(e)) return;
    e.preventDefault();
    openFile(e.dataTransfer.files[0]);
  });

  return { simulatorReady, pick, copyLink, fragmentOf, textOf, isLink: () => location.hash.startsWith(PREFIX) };
})();

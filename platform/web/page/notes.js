// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's notes panel and the files the page keeps in its storage.
// The notes are a text file of the program's file system, mirrored in
// localStorage under a key of this page alone (Services.cpp writes it after
// every change). Here: the panel that edits the file, in the file's
// own encoding and line ends; another tab's change taken in, or, when both
// tabs changed the notes at once, the pupil asked which to keep, the other
// kept aside; the notes downloaded and opened again as a file; a value of
// the storage that was not ours kept aside and offered as a download.
'use strict';

var BrivantoNotes = (function () {
  const MARKER = 'brivanto-file-1:';
  const ASIDE = '.copia';  // the key of what was kept aside, after the entry's own

  let M = null;
  let changed = () => {};
  const watched = new Map();  // storage key -> path in the program's file system
  let open = null;            // the panel's file: { path, key, utf8, crlf, stored }
  let theirs = null;          // another tab's notes, while the pupil chooses

  const $ = (id) => document.getElementById(id);

  // ---- the file's bytes and the panel's text ---------------------------------

  function decode(bytes) {
    let text, utf8 = true;
    try { text = new TextDecoder('utf-8', { fatal: true }).decode(bytes); } catch (e) {
      utf8 = false;
      text = new TextDecoder('windows-1252').decode(bytes);
    }
    return { text, utf8, crlf: text.includes('\r\n') };
  }

  // A text area gives its lines with LF alone: the file's CRLF is put back.
  function encode(text, utf8, crlf) {
    const lines = crlf ? text.replace(/\r?\n/g, '\r\n') : text;
    return utf8 ? new TextEncoder().encode(lines) : encode1252(lines);
  }

  function encode1252(text) {
    const out = new Uint8Array(text.length);
    const high = '\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178';
    let n = 0;
    for (const ch of text) {
      const c = ch.codePointAt(0);
      if (c < 0x80 || (c >= 0xa0 && c <= 0xff)) out[n++] = c;
      else { const i = high.indexOf(ch); out[n++] = i >= 0 ? 0x80 + i : 0x3f; }
    }
    return out.subarray(0, n);
  }

  // The bytes of a stored value of ours, or null for anything else.
  function storedBytes(value) {
    if (typeof value !== 'string' || !value.startsWith(MARKER)) return null;
    try { return Uint8Array.from(atob(value.slice(MARKER.length)), (c) => c.charCodeAt(0)); } catch (e) { return null; }
  }

  // A value as Services.cpp stores it.
  function storedValue(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return MARKER + btoa(text);
  }

  function readStorage(key) {
    try { return window.localStorage.getItem(key); } catch (e) { return null; }
  }

  function download(name, bytes) { Brivanto.host.saveBytes(name, bytes, 'text/plain'); }

  // ---- what is kept aside ------------------------------------------------------

  // A value that is not ours (another program's, or damaged) is never thrown
  // away: it goes to the entry's key with ".copia", and what was there before
  // moves on to ".copia-1", ".copia-2"; only the last KEPT_ASIDE are kept, so
  // that copies do not fill the storage. The newest is the one offered.
  const KEPT_ASIDE = 3;
  const asideKey = (key, n) => key + ASIDE + (n ? '-' + n : '');

  function keepAside(key, value) {
    try {
      const storage = window.localStorage;
      const kept = [];
      for (let n = 0; n < KEPT_ASIDE; n++) {
        const there = storage.getItem(asideKey(key, n));
        if (there !== null && there !== value) kept.push(there);
      }
      // Slots past the last few, left by an older page, go.
      for (let n = KEPT_ASIDE; storage.getItem(asideKey(key, n)) !== null; n++) storage.removeItem(asideKey(key, n));
      const values = [value, ...kept].slice(0, KEPT_ASIDE);
      // The oldest first: a storage that fills half way has lost the
      // oldest copy before the others.
      for (let n = values.length - 1; n >= 0; n--) storage.setItem(asideKey(key, n), values[n]);
      for (let n = values.length; n < KEPT_ASIDE; n++) storage.removeItem(asideKey(key, n));
      return true;
    } catch (e) { /* a storage that refuses is said by the page's notice */ }
    return false;
  }

  // The notes of an older page, kept under one key for every page: offered
  // once, to the first page that opens, as its text kept aside (never read
  // into its notes, which may be another pupil's); the old key then goes.
  function adoptShared(oldKey, key) {
    if (oldKey === key) return;
    const value = readStorage(oldKey);
    if (value === null || !keepAside(key, value)) return;
    try { window.localStorage.removeItem(oldKey); } catch (e) { /* kept aside all the same */ }
  }

  function asideBytes(key) {
    const value = readStorage(key + ASIDE);
    if (value === null) return null;
    return storedBytes(value) || new TextEncoder().encode(value);
  }

  function showAside() {
    $('bv-notes-aside').hidden = !open || readStorage(open.key + ASIDE) === null;
  }

  // ---- the panel -----------------------------------------------------------------

  function fileName(path) {
    return path.split('/').pop();
  }

  function writeOpen(text) {
    M.FS.writeFile(open.path, encode(text, open.utf8, open.crlf));
    changed();
    open.stored = readStorage(open.key);
  }

  function openPanel(module, path, key) {
    M = module;
    let bytes = new Uint8Array(0);
    try { bytes = M.FS.readFile(path); } catch (e) { /* a missing file opens empty */ }
    const d = decode(bytes);
    open = { path, key, utf8: d.utf8, crlf: d.crlf, stored: readStorage(key) };
    theirs = null;
    const area = $('bv-notes-text');
    area.value = d.text;
    area.readOnly = false;
    $('bv-notes-other').hidden = true;
    showAside();
    const dlg = $('bv-notes');
    if (!dlg.open) dlg.showModal();
    area.focus();
  }

  function typed() {
    if (!open || theirs) return;
    writeOpen($('bv-notes-text').value);
  }

  // Another tab's notes while this panel holds others of its own: the pupil
  // chooses, and the ones not chosen are kept aside.
  function askWhich(bytes) {
    theirs = bytes;
    $('bv-notes-text').readOnly = true;
    $('bv-notes-other').hidden = false;
    $('bv-notes-theirs').focus();
  }

  function choose(takeTheirs) {
    if (!theirs) return;
    const area = $('bv-notes-text');
    const mine = encode(area.value, open.utf8, open.crlf);
    const other = theirs;
    theirs = null;
    area.readOnly = false;
    $('bv-notes-other').hidden = true;
    const keptAside = takeTheirs ? mine : other;
    keepAside(open.key, storedValue(keptAside));
    if (takeTheirs) {
      const d = decode(other);
      area.value = d.text;
    }
    writeOpen(area.value);
    showAside();
    area.focus();
  }

  // Another tab of this page changed a kept file: this tab takes it in, so
  // that its next change builds on it instead of overwriting it.
  function storageChanged(e) {
    if (!M || e.storageArea !== window.localStorage || !watched.has(e.key)) return;
    const bytes = storedBytes(e.newValue);
    if (!bytes) return;
    const path = watched.get(e.key);
    const panel = open && open.key === e.key && $('bv-notes').open;
    if (panel) {
      const area = $('bv-notes-text');
      const before = storedBytes(open.stored);
      const same = before && decode(before).text.replace(/\r\n/g, '\n') === area.value;
      if (!same || theirs) { askWhich(bytes); return; }
      area.value = decode(bytes).text;
      open.stored = e.newValue;
    }
    M.FS.writeFile(path, bytes);
    changed();
  }

  function openFile(file) {
    if (!file || !open) return;
    file.arrayBuffer().then((buffer) => {
      const bytes = new Uint8Array(buffer);
      const area = $('bv-notes-text');
      // The notes the panel had are kept aside before the opened ones replace them.
      if (area.value.trim()) keepAside(open.key, storedValue(encode(area.value, open.utf8, open.crlf)));
      const d = decode(bytes);
      open.utf8 = d.utf8;
      open.crlf = d.crlf;
      area.value = d.text;
      writeOpen(area.value);
      showAside();
      area.focus();
    });
  }

  function start(module, onChanged) {
    M = module;
    changed = onChanged;
    $('bv-notes-text').addEventListener('input', typed);
    $('bv-notes-theirs').addEventListener('click', () => choose(true));
    $('bv-notes-mine').addEventListener('click', () => choose(false));
    $('bv-notes-download').addEventListener('click', () => {
      if (open) download(fileName(open.path), encode($('bv-notes-text').value, open.utf8, open.crlf));
    });
    $('bv-notes-open').addEventListener('click', () => $('bv-notes-file').click());
    $('bv-notes-file').addEventListener('change', (e) => { openFile(e.target.files[0]); e.target.value = ''; });
    $('bv-notes-aside').addEventListener('click', () => {
      const bytes = open && asideBytes(open.key);
      if (bytes) download(fileName(open.path).replace(/(\.[^.]*)?$/, '-copia$1'), bytes);
    });
    window.addEventListener('storage', storageChanged);
  }

  return {
    start, keepAside, adoptShared, open: openPanel,
    watch(path, key) { watched.set(key, path); },
  };
})();

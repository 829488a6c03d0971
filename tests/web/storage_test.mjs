// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps and hands out the browser way, and its faults: a
// corrupt or foreign storage entry (kept aside, downloadable), a storage that
// refuses every write or is full (the notice says which, closes, and covers
// nothing), a reload in the middle of an experiment (asked first), the
// pupil's notes kept between visits for this page alone, with their line
// ends, followed between two tabs, downloaded and opened again, the day's
// calibration kept for the page, the documents and reports offered as
// downloads of the same bytes, once for a double click.
//
// usage: node storage_test.mjs --page dist-web/brivanto.html [--shots DIR]
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterFrames, check, chooseMenu, labelText, openPage, recordFrontWindows, shot, sleep, waitForMenu, waitForTicks,
  waitForWindow } from './browser.mjs';

const args = process.argv.slice(2);
const option = (k) => { const i = args.indexOf('--' + k); return i >= 0 ? args[i + 1] : ''; };
const pagePath = option('page');
const shots = option('shots');
const top = new URL('../..', import.meta.url).pathname;
const viewport = { width: 1366, height: 768 };
const failures = [];

// --only TEXT runs the tests whose name holds TEXT.
const only = option('only');

async function test(name, body) {
  if (only && !name.includes(only)) return;
  try {
    await body();
    console.log('ok ' + name);
  } catch (e) {
    failures.push(name + ': ' + (e && e.stack || e));
  }
}

async function noticeText(page) {
  return page.evaluate(() => { const n = document.getElementById('bv-notice'); return n.hidden ? '' : document.getElementById('bv-notice-text').textContent; });
}

const NOTES = 'brivanto.notes@page';
const stored = (bytes) => 'brivanto-file-1:' + Buffer.from(bytes).toString('base64');
const storedText = (value) => Buffer.from(value.slice('brivanto-file-1:'.length), 'base64').toString('latin1');

// The page's own notes key, as the page computes it.
async function notesKey(page) {
  return page.evaluate(() => Brivanto.host.pageKey('brivanto.notes'));
}

// Another tab's stored notes reach a page as a storage event, late on a busy
// machine, and a tab in the background may hold its events back until it is in
// front. The page's own listener, added first, hears each event before the
// test's: listenForNotes starts listening, and waitForHeardNotes waits until
// the last notes heard read `text`.
async function listenForNotes(page) {
  await page.evaluate((k) => {
    window.heardNotes = '';
    window.addEventListener('storage', (e) => { if (e.key === k) window.heardNotes = e.newValue || ''; });
  }, await notesKey(page));
}

async function waitForHeardNotes(page, text) {
  try {
    await page.waitForFunction((t) => {
      const v = window.heardNotes, prefix = 'brivanto-file-1:';
      return v.startsWith(prefix) && atob(v.slice(prefix.length)) === t;
    }, { timeout: 30000, polling: 100 }, text);
  } catch (e) {
    const heard = await page.evaluate(() => window.heardNotes);
    throw new Error('the tab never heard the notes ' + JSON.stringify(text) + '; it last heard ' +
      JSON.stringify(heard && heard.startsWith('brivanto-file-1:') ? storedText(heard) : heard));
  }
}

// The notes panel's text replaced in one edit, as a paste does: one input
// event, one write to the storage, one event in the other tab. Typed key by
// key, each keystroke is a write of its own, and on a busy machine the other
// tab's events then cross the typing.
async function writeNotes(page, text) {
  await page.$eval('#bv-notes-text', (t, v) => {
    t.value = v;
    t.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

async function openNotes(page) {
  await chooseMenu(page, 'Document de text');
  await page.waitForSelector('#bv-notes[open]');
}

// Reloads, saying yes to the question a reload may ask; true when it asked.
async function reloadAnswering(page) {
  let asked = false;
  const answer = async (d) => { if (d.type() === 'beforeunload') { asked = true; await d.accept(); } };
  page.on('dialog', answer);
  await page.reload({ waitUntil: 'load' });
  page.off('dialog', answer);
  return asked;
}

// The file of a finished download whose name is `name` (or matches it): the
// browser says when a download is over (openPage's finishedDownloads), and
// its file is there from then on.
async function waitForDownload(s, name, timeout = 30000) {
  const end = Date.now() + timeout;
  const matches = (f) => (name instanceof RegExp ? name.test(f) : f === name);
  while (Date.now() < end) {
    const hit = s.finishedDownloads.find(matches);
    if (hit && existsSync(join(s.downloads, hit))) return join(s.downloads, hit);
    await sleep(50);
  }
  throw new Error('no download ' + name + ' in ' + readdirSync(s.downloads).join(', ') + '; finished: ' + s.finishedDownloads.join(', '));
}

await test('a corrupt or foreign entry falls back to the defaults and is kept aside', async () => {
  const s = await openPage(pagePath, { viewport, storage: { 'brivanto.calibratge': 'not ours at all', [NOTES]: 'brivanto-file-1:%%%' } });
  try {
    await waitForWindow(s.page, 'Optim_Boles', 30000);
    await waitForWindow(s.page, 'Models', 120000);
    const kept = await s.page.evaluate(() => localStorage.getItem('brivanto.calibratge'));
    check(kept.startsWith('brivanto-file-1:'), 'the calibration did not replace the foreign entry: ' + kept);
    const aside = await s.page.evaluate((k) => [localStorage.getItem('brivanto.calibratge.copia'), localStorage.getItem(k + '.copia')],
      await notesKey(s.page));
    check(aside[0] === 'not ours at all' && aside[1] === 'brivanto-file-1:%%%', 'the foreign entries were not kept aside: ' + JSON.stringify(aside));
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

await test('foreign notes are kept aside, downloadable, and the notes are downloaded with their CRLF', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { [NOTES]: 'Notes d\'un altre programa' } });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await openNotes(s.page);
    const shipped = await s.page.$eval('#bv-notes-text', (t) => t.value);
    await s.page.click('#bv-notes-aside');
    const aside = await waitForDownload(s, 'Dades-copia.txt');
    check(readFileSync(aside, 'utf8') === 'Notes d\'un altre programa', 'the kept-aside download holds ' + readFileSync(aside, 'utf8'));
    await s.page.type('#bv-notes-text', 'x');
    await s.page.click('#bv-notes-download');
    const notes = readFileSync(await waitForDownload(s, 'Dades.txt'), 'latin1');
    const shippedBytes = readFileSync(join(top, 'Arxius_models/Dades.txt'), 'latin1');
    check(shippedBytes.includes('\r\n') && notes.includes('\r\n') && !/[^\r]\n/.test(notes), 'the notes lost their CRLF: ' + JSON.stringify(notes.slice(0, 80)));
    check(shipped.length > 0, 'the notes panel did not start from the shipped notes');
    await shot(s.page, shots, 'storage-notes-aside');
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

await test('notes in two tabs: the second takes in the first one\'s, and both changed at once asks', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  const other = await s.browser.newPage();
  try {
    await other.setViewport(viewport);
    await other.goto(s.url, { waitUntil: 'load' });
    await waitForWindow(other, 'Separacio', 30000);
    await s.page.bringToFront();
    await waitForWindow(s.page, 'Separacio', 30000);
    await listenForNotes(s.page);
    await listenForNotes(other);
    // Written and closed in the first tab, then opened in the second.
    await openNotes(s.page);
    await writeNotes(s.page, 'Primera pestanya');
    await s.page.click('#bv-notes-close');
    // Each keystroke is stored: the second tab opens them once it has heard the last.
    await other.bringToFront();
    await waitForHeardNotes(other, 'Primera pestanya');
    await openNotes(other);
    const taken = await other.$eval('#bv-notes-text', (t) => t.value);
    check(taken === 'Primera pestanya', 'the second tab did not take in the first one\'s notes: ' + JSON.stringify(taken.slice(0, 80)));
    await writeNotes(other, 'Primera pestanya, segona');
    // The first tab opens them again and sees both.
    await s.page.bringToFront();
    await waitForHeardNotes(s.page, 'Primera pestanya, segona');
    await openNotes(s.page);
    check((await s.page.$eval('#bv-notes-text', (t) => t.value)) === 'Primera pestanya, segona', 'the first tab lost the second one\'s notes');
    // Both open: a change in the second while the first has its own asks the first.
    await s.page.$eval('#bv-notes-text', (t) => { t.value += ' (meva)'; });
    await other.bringToFront();
    await writeNotes(other, 'Primera pestanya, segona!');
    await s.page.bringToFront();
    await s.page.waitForSelector('#bv-notes-other:not([hidden])', { timeout: 15000 });
    await shot(s.page, shots, 'storage-notes-two-tabs');
    await s.page.click('#bv-notes-mine');
    const key = await notesKey(s.page);
    const [kept, aside] = await s.page.evaluate((k) => [localStorage.getItem(k), localStorage.getItem(k + '.copia')], key);
    check(storedText(kept) === 'Primera pestanya, segona (meva)', 'the chosen notes are not kept: ' + storedText(kept));
    check(aside && storedText(aside) === 'Primera pestanya, segona!', 'the other tab\'s notes were not kept aside: ' + aside);
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await other.close().catch(() => {}); await s.close(); }
});

await test('notes are this page\'s alone, and a file of notes opens in the panel', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { 'brivanto.notes': stored('Les d\'una altra pàgina') } });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await openNotes(s.page);
    const text = await s.page.$eval('#bv-notes-text', (t) => t.value);
    check(!text.includes('altra pàgina'), 'the page read the notes of every local page');
    const input = await s.page.$('#bv-notes-file');
    const file = join(s.folder, 'portades.txt');
    writeFileSync(file, 'Notes portades\r\nd\'un altre ordinador\r\n');
    await input.uploadFile(file);
    await s.page.waitForFunction(() => document.getElementById('bv-notes-text').value.startsWith('Notes portades'));
    const key = await notesKey(s.page);
    const kept = await s.page.evaluate((k) => localStorage.getItem(k), key);
    check(storedText(kept) === 'Notes portades\r\nd\'un altre ordinador\r\n', 'the opened notes are kept as ' + JSON.stringify(storedText(kept)));
  } finally { await s.close(); }
});

await test('the notes an older page kept for every page are offered once, aside, to the first page that opens', async () => {
  const old = 'Notes d\'abans\r\nde la pàgina antiga\r\n';
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { 'brivanto.notes': stored(Buffer.from(old, 'latin1')) } });
  let other = null;
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await openNotes(s.page);
    const text = await s.page.$eval('#bv-notes-text', (t) => t.value);
    check(!text.includes('abans'), 'the old shared notes were read into this page\'s notes');
    const key = await notesKey(s.page);
    const [legacy, aside] = await s.page.evaluate((k) => [localStorage.getItem('brivanto.notes'), localStorage.getItem(k + '.copia')], key);
    check(legacy === null, 'the old shared key is still there: a second page would be offered the notes again');
    check(aside && storedText(aside) === old, 'the old notes are not kept aside for this page: ' + aside);
    await s.page.click('#bv-notes-aside');
    const file = await waitForDownload(s, 'Dades-copia.txt');
    check(readFileSync(file, 'latin1') === old, 'the old notes download as ' + JSON.stringify(readFileSync(file, 'latin1')));
    await shot(s.page, shots, 'storage-notes-old-shared');
    // Another copy of the page, in another folder: nothing of them.
    const second = join(s.folder, '..', 'segona');
    mkdirSync(second);
    copyFileSync(join(s.folder, 'brivanto.html'), join(second, 'brivanto.html'));
    other = await s.browser.newPage();
    await other.setViewport(viewport);
    await other.goto('file://' + join(second, 'brivanto.html') + '#simulador', { waitUntil: 'load' });
    await waitForWindow(other, 'Separacio', 30000);
    const [otherKey, otherAside] = await other.evaluate(() => {
      const k = Brivanto.host.pageKey('brivanto.notes');
      return [k, localStorage.getItem(k + '.copia')];
    });
    check(otherKey !== key && otherAside === null, 'another page was offered the old notes too: ' + otherAside);
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { if (other) await other.close().catch(() => {}); await s.close(); }
});

await test('only the last three texts kept aside are kept, the newest offered', async () => {
  const older = { [NOTES + '.copia']: 'tercera', [NOTES + '.copia-1']: 'segona', [NOTES + '.copia-2']: 'primera', [NOTES + '.copia-3']: 'zero' };
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { ...older, [NOTES]: 'quarta, no és nostra' } });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    const key = await notesKey(s.page);
    const kept = await s.page.evaluate((k) => Object.keys(localStorage).filter((x) => x.startsWith(k + '.copia')).sort()
      .map((x) => [x.slice(k.length), localStorage.getItem(x)]), key);
    check(JSON.stringify(kept) === JSON.stringify([['.copia', 'quarta, no és nostra'], ['.copia-1', 'tercera'], ['.copia-2', 'segona']]),
      'kept aside: ' + JSON.stringify(kept));
    await openNotes(s.page);
    await s.page.click('#bv-notes-aside');
    const file = await waitForDownload(s, 'Dades-copia.txt');
    check(readFileSync(file, 'utf8') === 'quarta, no és nostra', 'the offered copy is not the newest: ' + readFileSync(file, 'utf8'));
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

await test('a calibration file of nonsense starts the simulator with its defaults', async () => {
  const nonsense = 'brivanto-file-1:' + Buffer.from('abc\r\n-7e99\r\n"\r\n').toString('base64');
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { 'brivanto.calibratge': nonsense } });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Sal comuna');
    await chooseMenu(s.page, 'Afegir sòlid');
    await waitForMenu(s.page, 'Filtració');
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

await test('a storage that refuses everything keeps the program working and says so', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: {} });
  try {
    // The next visit of the same profile runs in a "private window": every use throws.
    await s.page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } });
    });
    await s.page.reload({ waitUntil: 'load' });
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Document de text');
    await s.page.waitForSelector('#bv-notes[open]');
    await s.page.type('#bv-notes-text', 'Observacions');
    await s.page.waitForFunction(() => !document.getElementById('bv-notice').hidden, { timeout: 10000 }).catch(() => {});
    const notice = await noticeText(s.page);
    check(/no es podran conservar/.test(notice), 'the page does not say that notes cannot be kept: ' + JSON.stringify(notice));
    await shot(s.page, shots, 'storage-refused');
    await s.page.click('#bv-notes-close');
    // The notice takes its own room below the windows, and closes.
    const room = await s.page.evaluate(() => {
      const n = document.getElementById('bv-notice').getBoundingClientRect();
      let lowest = 0;
      for (const w of Brivanto.windows.values()) if (!w.panel.hidden) lowest = Math.max(lowest, w.panel.getBoundingClientRect().bottom);
      return { top: n.top, lowest };
    });
    check(room.lowest <= room.top + 0.5, `the notice covers the window (window to ${room.lowest}, notice from ${room.top})`);
    await s.page.click('#bv-notice-close');
    check((await noticeText(s.page)) === '', 'the notice did not close');
    await chooseMenu(s.page, 'Sal comuna');
    await chooseMenu(s.page, 'Afegir sòlid');
    await waitForMenu(s.page, 'Filtració');
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

await test('a full storage is said to be full', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { 'una altra cosa': 'x'.repeat(100) } });
  try {
    await s.page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await s.page.reload({ waitUntil: 'load' });
    await waitForWindow(s.page, 'Separacio', 30000);
    const notice = await noticeText(s.page);
    check(/és ple/.test(notice), 'a full storage is not said to be full: ' + JSON.stringify(notice));
  } finally { await s.close(); }
});

await test('notes are kept between visits', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Document de text');
    await s.page.waitForSelector('#bv-notes[open]');
    await s.page.$eval('#bv-notes-text', (t) => { t.value = ''; });
    await s.page.type('#bv-notes-text', 'La sal es dissol: 20 °C');
    await s.page.click('#bv-notes-close');
    await reloadAnswering(s.page);
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Document de text');
    await s.page.waitForSelector('#bv-notes[open]');
    const text = await s.page.$eval('#bv-notes-text', (t) => t.value);
    check(text === 'La sal es dissol: 20 °C', 'the notes came back as ' + JSON.stringify(text));
    await shot(s.page, shots, 'storage-notes');
  } finally { await s.close(); }
});

await test('a reload in the middle of an experiment starts cleanly', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Sulfat cúpric');
    await chooseMenu(s.page, 'Afegir sòlid');
    // In the middle of it: as far as a second and a half takes it on a quiet machine.
    await waitForTicks(s.page, 75);
    check(await reloadAnswering(s.page), 'a reload in the middle of an experiment did not ask first');
    await waitForWindow(s.page, 'Separacio', 30000);
    await afterFrames(s.page);
    // The initial situation: the separations wait for a mixture.
    const disabled = await s.page.evaluate(() => {
      for (const c of Brivanto.shownControls('lblMescla')) return c.el.textContent;
      return null;
    });
    check(disabled !== null, 'the main window did not come back');
    check(!(await reloadAnswering(s.page)), 'a reload with nothing done asked');
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Sal comuna');
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

await test('documents and reports are downloads of the same files', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Introducció teòrica');
    const theory = await waitForDownload(s, 'T_Separa.pdf');
    check(readFileSync(theory).equals(readFileSync(join(top, 'Arxius_models/T_Separa.pdf'))), 'the theory is not the shipped file');
    // A double click on the menu item is one report. The second click is
    // given in the page right after the first, without opening the menus
    // again: the page takes the same document asked for again within a
    // second as one wish, and the test's own steps must not outlast that.
    await chooseMenu(s.page, 'Fitxa per emplenar');
    await s.page.evaluate(() => [...Brivanto.menus.values()].find((m) => m.label.textContent === 'Fitxa per emplenar').button.click());
    const form = await waitForDownload(s, /^InformFitxa.*\.rtf$/);
    // Nothing more is to come: a second download would follow the first at
    // once. This wait only leaves it time to show; what is checked is the
    // count, the page's own of what it handed out as well as the folder's.
    await sleep(1200);
    const forms = readdirSync(s.downloads).filter((f) => f.startsWith('InformFitxa'));
    const handed = await s.page.evaluate(() => Brivanto.downloads.filter((f) => f.startsWith('InformFitxa')));
    check(forms.length === 1 && handed.length === 1, 'two quick choices gave ' + forms.join(', ') + ' (handed out: ' + handed.join(', ') + ')');
    check(/carpeta de baixades/.test(await noticeText(s.page)), 'the page does not say where the report went: ' + await noticeText(s.page));
    const text = readFileSync(form, 'latin1');
    check(text.startsWith('{\\rtf'), 'the form is not an RTF document');
    await chooseMenu(s.page, 'Exemple');
    await waitForDownload(s, /^InformExemSepara.*\.rtf$/);
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
    check(existsSync(theory), 'downloads vanished');
  } finally { await s.close(); }
});

await test('nothing ticks while the page is hidden, and the help is shown in the page', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Sal comuna');
    await chooseMenu(s.page, 'Afegir sòlid');
    // The solid falling: its timer ticks.
    await waitForTicks(s.page, 25);
    // Hidden or shown, and the page's clock then.
    const visibility = (hidden) => s.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
      return performance.now();
    }, hidden);
    await visibility(true);
    const before = await s.page.evaluate(() => Brivanto.ticks);
    // Nothing is to happen here: a second of the page's own timers, which
    // run after any tick due before them, then the count, unchanged.
    const hidden = await s.page.evaluate((b) => new Promise((done) => setTimeout(() => done(Brivanto.ticks - b), 1000)), before);
    check(hidden === 0, hidden + ' ticks ran while the page was hidden');
    const shownAt = await visibility(false);
    // The ticks start again, at their pace and not catching up with the
    // hidden time: 20 ms a tick, about fifty a second, none more than sixty.
    const shown = await s.page.waitForFunction((b) => Brivanto.ticks - b >= 20 && Brivanto.ticks - b, { timeout: 30000, polling: 'raf' }, before)
      .then((h) => h.jsonValue(), () => 0);
    const seconds = (await s.page.evaluate(() => performance.now()) - shownAt) / 1000;
    check(shown >= 20 && shown <= 60 * Math.max(1, seconds), shown + ' ticks in the ' + seconds.toFixed(2) + ' s after the page was shown again');

    // Alt and the underlined letter open a menu; Escape closes it.
    await s.page.keyboard.down('Alt');
    await s.page.keyboard.press('a');
    await s.page.keyboard.up('Alt');
    const open = await s.page.evaluate(() => document.activeElement && document.activeElement.closest('.bv-menu') !== null);
    check(open, 'Alt+A did not open the menu Arxiu');
    await s.page.keyboard.press('Escape');
    const closed = await s.page.evaluate(() => [...document.querySelectorAll('.bv-menu')].every((m) => m.hidden));
    check(closed, 'Escape left a menu open');

    await chooseMenu(s.page, 'Ajuda');
    await waitForWindow(s.page, 'frmAjuda', 10000);
    const help = await s.page.evaluate(() => Brivanto.shownControls('txtAjuda')[0].el.value);
    check(help.includes("Emplenar l'embut"), 'the help text is not shown: ' + help.slice(0, 80));
    const readOnly = await s.page.evaluate(() => Brivanto.shownControls('txtAjuda')[0].el.readOnly);
    check(readOnly, 'the help can be typed into');
    await shot(s.page, shots, 'storage-ajuda');
  } finally { await s.close(); }
});

// The windows in front, one after the other, until `name` comes to the front
// (as the page recorded them: recordFrontWindows).
async function windowsUntil(page, name) {
  await waitForWindow(page, name, 60000).catch(() => {});
  const seen = await page.evaluate(() => window.brivantoFronts.slice());
  if (!seen.includes(name)) throw new Error(name + ' never came to the front; seen: ' + seen.join(', '));
  return seen.slice(0, seen.indexOf(name) + 1);
}

const dayKey = 'brivanto.calibratge-del-dia';

await test('the day\'s calibration is kept for the page: a reload skips it, another day or page calibrates', async () => {
  const s = await openPage(pagePath, { viewport, beforeLoad: recordFrontWindows });
  try {
    check((await windowsUntil(s.page, 'Models')).includes('Optim_Boles'), 'the first visit did not calibrate');
    const kept = await s.page.evaluate((k) => localStorage.getItem(k), dayKey);
    const now = new Date();
    const stamp = `brivanto-dia-1\n${s.url.split('#')[0]}\n${now.getFullYear()}-${now.getMonth() + 1}-${now.getDate()}\n`;
    check(kept && kept.startsWith(stamp), 'the day\'s calibration was not kept: ' + JSON.stringify(kept));
    const count = Number(kept.slice(stamp.length));
    check(count >= 50 && count <= 170 && count % 10 === 0, 'the kept count ' + count);
    const result = await labelText(s.page, 'lblCalibratge');

    await s.page.reload({ waitUntil: 'load' });
    const seen = await windowsUntil(s.page, 'Models');
    check(!seen.includes('Optim_Boles'), 'the reload calibrated again: ' + seen.join(', '));
    check((await labelText(s.page, 'lblCalibratge')) === result, 'the title window says ' + (await labelText(s.page, 'lblCalibratge')));
    const file = await s.page.evaluate(() => localStorage.getItem('brivanto.calibratge'));
    check(Buffer.from(file.slice('brivanto-file-1:'.length), 'base64').toString('latin1') === ` .07\r\n ${count}\r\n`,
      'the calibration file is not the kept count: ' + file);

    for (const [what, change] of [['yesterday', (e) => e.replace(/\n\d+-\d+-\d+\n/, '\n2000-1-1\n')],
      ['another page', (e) => e.replace('/brivanto.html\n', '/una-altra.html\n')], ['nonsense', () => 'brivanto-dia-1\n']]) {
      await s.page.evaluate((k, v) => localStorage.setItem(k, v), dayKey, change(kept));
      await s.page.reload({ waitUntil: 'load' });
      check((await windowsUntil(s.page, 'Models')).includes('Optim_Boles'), 'no calibration for ' + what);
    }
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('storage test passed');

// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps and hands out the browser way, and its faults: a
// corrupt or foreign storage entry, a storage that refuses every write, a
// reload in the middle of an experiment, the pupil's notes kept between
// visits, the day's calibration kept for the page, the documents and reports
// offered as downloads of the same bytes.
//
// usage: node storage_test.mjs --page dist-web/brivanto.html [--shots DIR]
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, chooseMenu, frontWindow, labelText, openPage, shot, sleep, waitForMenu, waitForWindow } from './browser.mjs';

const args = process.argv.slice(2);
const option = (k) => { const i = args.indexOf('--' + k); return i >= 0 ? args[i + 1] : ''; };
const pagePath = option('page');
const shots = option('shots');
const top = new URL('../..', import.meta.url).pathname;
const viewport = { width: 1366, height: 768 };
const failures = [];

async function test(name, body) {
  try {
    await body();
    console.log('ok ' + name);
  } catch (e) {
    failures.push(name + ': ' + (e && e.stack || e));
  }
}

async function noticeText(page) {
  return page.evaluate(() => { const n = document.getElementById('bv-notice'); return n.hidden ? '' : n.textContent; });
}

async function waitForDownload(folder, name, timeout = 15000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const found = readdirSync(folder).filter((f) => !f.endsWith('.crdownload'));
    const hit = found.find((f) => (name instanceof RegExp ? name.test(f) : f === name));
    if (hit) { await sleep(300); return join(folder, hit); }
    await sleep(200);
  }
  throw new Error('no download ' + name + ' in ' + readdirSync(folder).join(', '));
}

await test('a corrupt or foreign entry falls back to the defaults', async () => {
  const s = await openPage(pagePath, { viewport, storage: { 'brivanto.calibratge': 'not ours at all', 'brivanto.notes': 'brivanto-file-1:%%%' } });
  try {
    await waitForWindow(s.page, 'Optim_Boles', 30000);
    await waitForWindow(s.page, 'Models', 120000);
    const stored = await s.page.evaluate(() => localStorage.getItem('brivanto.calibratge'));
    check(stored.startsWith('brivanto-file-1:'), 'the calibration did not replace the foreign entry: ' + stored);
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
    await sleep(300);
    const notice = await noticeText(s.page);
    check(/no es podran conservar/.test(notice), 'the page does not say that notes cannot be kept: ' + JSON.stringify(notice));
    await shot(s.page, shots, 'storage-refused');
    await s.page.click('#bv-notes button');
    await chooseMenu(s.page, 'Sal comuna');
    await chooseMenu(s.page, 'Afegir sòlid');
    await waitForMenu(s.page, 'Filtració');
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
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
    await s.page.click('#bv-notes button');
    await s.page.reload({ waitUntil: 'load' });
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
    await sleep(1500);
    await s.page.reload({ waitUntil: 'load' });
    await waitForWindow(s.page, 'Separacio', 30000);
    await sleep(500);
    // The initial situation: the separations wait for a mixture.
    const disabled = await s.page.evaluate(() => {
      for (const c of Brivanto.shownControls('lblMescla')) return c.el.textContent;
      return null;
    });
    check(disabled !== null, 'the main window did not come back');
    await chooseMenu(s.page, 'Sal comuna');
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally { await s.close(); }
});

await test('documents and reports are downloads of the same files', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Introducció teòrica');
    const theory = await waitForDownload(s.downloads, 'T_Separa.pdf');
    check(readFileSync(theory).equals(readFileSync(join(top, 'Arxius_models/T_Separa.pdf'))), 'the theory is not the shipped file');
    await chooseMenu(s.page, 'Fitxa per emplenar');
    const form = await waitForDownload(s.downloads, /^InformFitxa.*\.rtf$/);
    const text = readFileSync(form, 'latin1');
    check(text.startsWith('{\\rtf'), 'the form is not an RTF document');
    await chooseMenu(s.page, 'Exemple');
    await waitForDownload(s.downloads, /^InformExemSepara.*\.rtf$/);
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
    await sleep(500);
    const visibility = (hidden) => s.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await visibility(true);
    const before = await s.page.evaluate(() => Brivanto.ticks);
    await sleep(1000);
    const hidden = (await s.page.evaluate(() => Brivanto.ticks)) - before;
    check(hidden === 0, hidden + ' ticks ran while the page was hidden');
    await visibility(false);
    await sleep(1000);
    const shown = (await s.page.evaluate(() => Brivanto.ticks)) - before;
    // 20 ms a tick: about fifty in a second, on a busy machine fewer.
    check(shown >= 20 && shown <= 60, shown + ' ticks in the second after the page was shown again');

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
    await shot(s.page, shots, 'storage-ajuda');
  } finally { await s.close(); }
});

// The windows in front, one after the other, until `name` comes to the front.
async function windowsUntil(page, name) {
  const seen = [];
  for (let i = 0; i < 3000; i++) {
    const front = await frontWindow(page).catch(() => '');
    if (front && seen[seen.length - 1] !== front) seen.push(front);
    if (front === name) return seen;
    await sleep(20);
  }
  throw new Error(name + ' never came to the front; seen: ' + seen.join(', '));
}

const dayKey = 'brivanto.calibratge-del-dia';

await test('the day\'s calibration is kept for the page: a reload skips it, another day or page calibrates', async () => {
  const s = await openPage(pagePath, { viewport });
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

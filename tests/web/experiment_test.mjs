// SPDX-License-Identifier: GPL-3.0-or-later
// Experiments in the page, in headless Chromium: a link that holds a work
// proposal opens it ready with its question; a link cut or altered only says
// so; what the pupil did is saved as a download and goes into a link that
// opens it again; a file picked
// or dropped on the page opens, a bad one is refused with the reason.
//
// usage: node experiment_test.mjs --page dist-web/brivanto.html --experiments documents/experiments [--shots DIR]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';
import { check, chooseMenu, labelText, openPage, waitForMenu, waitForWindow } from './browser.mjs';

const args = process.argv.slice(2);
const option = (name) => (args.includes(name) ? args[args.indexOf(name) + 1] : '');
const pagePath = option('--page');
const proposals = option('--experiments');
const shots = option('--shots');
if (shots) mkdirSync(shots, { recursive: true });
const viewport = { width: 1366, height: 768 };

function fnv(bytes) {
  let h = 0x811c9dc5;
  for (const b of bytes) h = Math.imul(h ^ b, 0x01000193) >>> 0;
  return h.toString(16).padStart(8, '0');
}
const fragmentOf = (bytes) => '#experiment=1.' + fnv(bytes) + '.' + deflateRawSync(bytes).toString('base64url');

// The text of the page's message once it is shown, then closed with its button.
async function message(page) {
  await page.waitForFunction(() => document.getElementById('bv-message').open, { timeout: 30000, polling: 50 });
  const text = await page.evaluate(() => document.getElementById('bv-message-text').textContent);
  return text;
}
async function closeMessage(page) {
  await page.click('#bv-message-ok');
  await page.waitForFunction(() => !document.getElementById('bv-message').open, { timeout: 10000 });
}
async function shot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, 'experiment-' + name + '.png') });
}

const quantitat = readFileSync(join(proposals, '2_quantitat.brivanto'));
const question = /^question: (.*)$/m.exec(quantitat.toString('utf8'))[1];
const good = fragmentOf(quantitat);
const failures = [];
async function run(name, body) {
  try {
    await body();
    console.log('ok: ' + name);
  } catch (e) {
    failures.push(name + ': ' + (e && e.stack || e));
  }
}

await run('a link opens the proposal ready, skipping the launcher', async () => {
  const s = await openPage(pagePath, { viewport, hash: good });
  try {
    await waitForWindow(s.page, 'Separacio');
    const text = await message(s.page);
    check(text.includes(question), 'the message says ' + text);
    await shot(s.page, 'link');
    check(s.outside.length === 0, 'the page asked for ' + s.outside.join(', '));
    check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
  } finally {
    await s.close();
  }
});

for (const [name, hash] of [['cut', good.slice(0, good.length - 12)],
  ['altered', good.slice(0, -6) + (good.at(-6) === 'A' ? 'B' : 'A') + good.slice(-5)],
  ['not one of ours', '#experiment=hola']]) {
  await run('a link ' + name + ' only says so', async () => {
    const s = await openPage(pagePath, { viewport, hash });
    try {
      await waitForWindow(s.page, 'Separacio');
      const text = await message(s.page);
      check(text.includes('tallat o alterat'), 'the message says ' + text);
      check(await labelText(s.page, 'lblSolid') === '', 'something was done');
    } finally {
      await s.close();
    }
  });
}

await run('what was done goes into a link that opens it again', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  let link = '';
  try {
    await waitForWindow(s.page, 'Separacio');
    await waitForMenu(s.page, '2. Es dissol més sòlid si n\'hi posem més?');
    await chooseMenu(s.page, '2. Es dissol més sòlid si n\'hi posem més?');
    await message(s.page);
    await closeMessage(s.page);
    await chooseMenu(s.page, 'Pols de guix');
    // Saved: offered as a download of a new file.
    await chooseMenu(s.page, 'Desar el que s\'ha fet');
    // Handed out once the page has the file ready, a moment after the choice.
    await s.page.waitForFunction(() => Brivanto.downloads.length > 0, { timeout: 10000 }).catch(() => {});
    const saved = await s.page.evaluate(() => Brivanto.downloads.slice());
    check(saved.length === 1 && /^Experiment .*\.brivanto$/.test(saved[0]), 'the downloads are ' + saved.join(', '));
    await chooseMenu(s.page, 'Copiar l\'enllaç del que s\'ha fet');
    await message(s.page);
    link = await s.page.evaluate(() => Brivanto.lastExperimentLink);
    check(link.includes('#experiment=1.'), 'the link is ' + link);
  } finally {
    await s.close();
  }
  const again = await openPage(pagePath, { viewport, hash: link.slice(link.indexOf('#')) });
  try {
    await waitForWindow(again.page, 'Separacio');
    const text = await message(again.page);
    check(text.includes(question), 'the message says ' + text);
    await closeMessage(again.page);
    check((await labelText(again.page, 'lblSolid')).startsWith('Pols de guix'), 'the solid is not chosen');
  } finally {
    await again.close();
  }
});

await run('a file picked or dropped opens; a bad one is refused', async () => {
  const s = await openPage(pagePath, { viewport, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio');
    const file = join(s.folder, 'preparat.brivanto');
    writeFileSync(file, quantitat);
    await waitForMenu(s.page, 'Obrir un fitxer...');
    const [chooser] = await Promise.all([s.page.waitForFileChooser({ timeout: 10000 }), chooseMenu(s.page, 'Obrir un fitxer...')]);
    await chooser.accept([file]);
    check((await message(s.page)).includes(question), 'the picked file did not open');
    await closeMessage(s.page);
    // Dropped: a binary file is refused with the reason.
    await s.page.evaluate(() => {
      const t = new DataTransfer();
      t.items.add(new File([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 13])], 'foto.brivanto'));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: t, bubbles: true, cancelable: true }));
    });
    const text = await message(s.page);
    check(text.includes('no és de text'), 'the message says ' + text);
    await shot(s.page, 'dropped-binary');
  } finally {
    await s.close();
  }
});

if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}

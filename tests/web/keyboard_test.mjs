// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator in the page with the keyboard alone: a menu chosen by its
// access letter leaves the focus on a control, a focused menu item shows
// the buttons' focus ring, a disabled menu's letter does nothing (nor the
// browser's own shortcut), Escape closes the help, a button that hides
// itself hands the focus on, and the scene takes the focus: the arrows move
// a marker and Enter marks the particle under it.
//
// usage: node keyboard_test.mjs --page dist-web/brivanto.html [--shots DIR]
import { afterFrames, canvasColours, check, eventually, openPage, shot, waitForMenu, waitForWindow } from './browser.mjs';

const args = process.argv.slice(2);
const option = (k) => { const i = args.indexOf('--' + k); return i >= 0 ? args[i + 1] : ''; };
const pagePath = option('page');
const shots = option('shots');

async function alt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

// What has the focus: its element, its caption or name, and its outline.
async function focused(page) {
  return page.evaluate(() => {
    const a = document.activeElement;
    const style = a ? getComputedStyle(a) : null;
    return { tag: a ? a.tagName : '', text: a ? (a.textContent || a.dataset.name || '').trim() : '', body: a === document.body,
      outline: style ? style.outlineStyle + ' ' + style.outlineWidth : '' };
  });
}

// Chooses an item of a menu of the bar by keyboard: Alt and the menu's
// letter, then Down until each caption of the path, Right into a submenu,
// Enter on the last.
async function chooseByKeys(page, menuLetter, ...path) {
  await alt(page, menuLetter);
  for (const [at, caption] of path.entries()) {
    let found = false;
    for (let i = 0; i < 20 && !found; i++) {
      if ((await focused(page)).text.startsWith(caption)) found = true;
      else await page.keyboard.press('ArrowDown');
    }
    check(found, 'no item ' + caption + ' under Alt+' + menuLetter);
    await page.keyboard.press(at + 1 < path.length ? 'ArrowRight' : 'Enter');
  }
}

// The middle of the scene's blue block, in the canvas's CSS pixels.
async function blockCentre(page) {
  return page.evaluate(() => {
    const c = Brivanto.shownControls('Caja')[0];
    const { width, height } = c.canvas;
    const data = c.context.getImageData(0, 0, width, height).data;
    let sx = 0, sy = 0, n = 0;
    for (let y = 0; y < height; y++)
      for (let x = 0; x < width; x++) {
        const i = (y * width + x) * 4;
        if (data[i + 2] >= 150 && data[i] <= 90 && data[i + 1] <= 90) { sx += x; sy += y; n++; }
      }
    const r = c.canvas.getBoundingClientRect();
    return n ? { x: (sx / n + 0.5) * r.width / width, y: (sy / n + 0.5) * r.height / height } : null;
  });
}

const s = await openPage(pagePath, { viewport: { width: 1366, height: 768 }, hash: '#simulador' });
let failed = '';
try {
  const page = s.page;
  await waitForWindow(page, 'Separacio', 30000);
  await afterFrames(page);

  // The tools menu is disabled until a solid is chosen: its letter is taken
  // from the browser too.
  const prevented = await page.evaluate(() => new Promise((done) => {
    window.addEventListener('keydown', (e) => done(e.defaultPrevented), { once: true });
    document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'e', altKey: true, bubbles: true, cancelable: true }));
  }));
  check(prevented, 'Alt+E on the disabled tools menu left the browser its shortcut');

  // A menu item by keys: its ring shows, and after it the focus is on a control.
  await alt(page, 'p');
  const item = await focused(page);
  check(/solid/.test(item.outline) && !/^0px/.test(item.outline.split(' ')[1]), 'a focused menu item shows no ring: ' + item.outline);
  await page.keyboard.press('Escape');
  await chooseByKeys(page, 'p', 'Sòlid de solubilitat', 'Sal comuna');
  await afterFrames(page);
  const after = await focused(page);
  check(!after.body, 'after a menu choice the focus fell to the page');
  await shot(page, shots, 'keyboard-after-menu');

  // Escape closes the help.
  await page.keyboard.press('F1');
  await waitForWindow(page, 'frmAjuda', 10000);
  await page.keyboard.press('Escape');
  await waitForWindow(page, 'Separacio', 10000);

  // Marking with the keyboard: the scene takes the focus, the marker goes to
  // the block and Enter marks a particle.
  await chooseByKeys(page, 'c', 'Marcar/Desmarcar');
  await afterFrames(page);
  await page.evaluate(() => Brivanto.shownControls('Caja')[0].canvas.focus());
  const target = await blockCentre(page);
  check(target, 'no block in the scene');
  const aim = await page.evaluate(() => Brivanto.shownControls('Caja')[0].aim);
  const steps = (d) => Math.round(d / 4);
  for (let i = 0; i < Math.abs(steps(target.x - aim[0])); i++) await page.keyboard.press(target.x > aim[0] ? 'ArrowRight' : 'ArrowLeft');
  for (let i = 0; i < Math.abs(steps(target.y - aim[1])); i++) await page.keyboard.press(target.y > aim[1] ? 'ArrowDown' : 'ArrowUp');
  await shot(page, shots, 'keyboard-marker');
  const before = await canvasColours(page, 'Caja');
  await page.keyboard.press('Enter');
  const marked = await eventually(() => canvasColours(page, 'Caja'), (c) => JSON.stringify(before.counts) !== JSON.stringify(c.counts),
    { timeout: 10000 });
  check(JSON.stringify(before.counts) !== JSON.stringify(marked.counts), 'Enter on the scene marked nothing');

  // The funnel's button, pressed until it hides, hands the focus on.
  await chooseByKeys(page, 'c', 'Tornar a situació inicial');
  await chooseByKeys(page, 'p', 'Sòlid de solubilitat', 'Sal comuna');
  await chooseByKeys(page, 'p', 'Afegir sòlid');
  await waitForMenu(page, 'Filtració');
  await chooseByKeys(page, 's', 'Filtració');
  let lost = false, presses = 0;
  for (let i = 0; i < 6; i++, presses++) {
    const button = await page.$('[data-name="cmdEmbut"]');
    if (!button || !(await button.evaluate((b) => b.offsetParent !== null && !b.disabled))) break;
    await button.focus();
    await page.keyboard.press('Enter');
    // Until the pour has drained and the button is usable again, or, after
    // the last pour, for as many ticks as a second and a half on a quiet
    // machine (or until nothing moves): the focus is looked at once the
    // button's changes are over.
    const from = await page.evaluate(() => Brivanto.ticks);
    await page.waitForFunction((f) => {
      const b = document.querySelector('[data-name="cmdEmbut"]');
      const still = [...Brivanto.timers.values()].every((t) => !t.enabled);
      return Brivanto.ticks >= f + 75 || still || (Brivanto.ticks > f && b && b.offsetParent !== null && !b.disabled);
    }, { timeout: 30000, polling: 'raf' }, from);
    await afterFrames(page);
    if ((await focused(page)).body) lost = true;
  }
  check(presses > 0, 'the funnel\'s button was never shown');
  check(!lost, 'after the funnel\'s button the focus fell to the page');
  check(s.errors.length === 0, 'errors: ' + s.errors.join('; '));
} catch (e) {
  failed = String(e && e.stack || e);
} finally {
  await s.close();
}
if (failed) {
  console.error(failed);
  process.exit(1);
}
console.log('keyboard test passed');

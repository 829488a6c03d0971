// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser, as a pupil uses it: opened from a folder that
// holds nothing else, the launcher calibrates and opens the simulator, which
// dissolves copper sulphate, heats, filters, evaporates, crystallizes, marks a
// particle and times with the chronometer; the scene is checked by its
// pixels, nothing leaves the page, and closing the simulator brings the
// launcher back. Each step leaves a screenshot in --shots.
//
// usage: node page_test.mjs --page dist-web/brivanto.html [--browser chromium|firefox]
//          [--viewport 1366x768[@RATIO][:touch]] [--shots DIR] [--axe] [--path main|short]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { afterFrames, canvasColours, check, eventually, fail, chooseMenu, frontWindow, labelText, openPage, parseViewport,
  pressButton, shot, sleep, waitForMenu, waitForTicks, waitForWindow } from './browser.mjs';

const require = createRequire(import.meta.url);

function options(argv) {
  const o = { browser: 'chromium', viewport: '1366x768', shots: '', axe: false, path: 'main' };
  for (let i = 2; i < argv.length; i++) {
    const k = argv[i].replace(/^--/, '');
    if (k === 'axe') o.axe = true;
    else o[k] = argv[++i];
  }
  if (!o.page) throw new Error('--page is needed');
  return o;
}

const o = options(process.argv);
const viewport = parseViewport(o.viewport);
const tap = viewport.hasTouch;
const prefix = `${o.browser}-${o.viewport.replace(/[:@]/g, '_')}-`;
let step = 0;
const failures = [];

async function screen(s, name) {
  step++;
  console.log('step', step, name);
  await shot(s.page, o.shots, prefix + String(step).padStart(2, '0') + '-' + name);
  if (o.axe) await accessibility(s.page, name);
}

// axe-core on what is shown: every control named, contrast enough, every
// touch target at least 24 CSS pixels (or spaced as much). Rules
// about a page's document structure that a program's window does not have
// (landmarks for every text) are left to the page's own panels.
async function accessibility(page, name) {
  const source = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  const present = await page.evaluate(() => typeof axe !== 'undefined');
  if (!present) await page.evaluate(source);
  const result = await page.evaluate(async () => {
    const r = await axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] } });
    return r.violations.map((v) => ({ id: v.id, help: v.help, nodes: v.nodes.slice(0, 5).map((n) => n.target.join(' ')) }));
  });
  for (const v of result) failures.push(`${name}: axe ${v.id} (${v.help}) at ${v.nodes.join(', ')}`);
}

// Pixels of the scene that are the particles' blue (copper sulphate).
function bluePixels(colours) {
  let n = 0;
  for (const [k, count] of Object.entries(colours.counts)) {
    const [r, g, b] = k.split(',').map(Number);
    if (b >= 150 && r <= 90 && g <= 90) n += count;
  }
  return n;
}

// The middle (CSS pixels of the page) of a picture box's blue pixels, or null.
async function centreOfBlue(page, name) {
  return page.evaluate((n) => {
    for (const c of Brivanto.shownControls(n)) {
      if (!c.canvas) continue;
      const { width, height } = c.canvas;
      const data = c.context.getImageData(0, 0, width, height).data;
      let sx = 0, sy = 0, count = 0;
      for (let y = 0; y < height; y++)
        for (let x = 0; x < width; x++) {
          const i = (y * width + x) * 4;
          if (data[i + 2] >= 150 && data[i] <= 90 && data[i + 1] <= 90) { sx += x; sy += y; count++; }
        }
      if (!count) return null;
      const r = c.canvas.getBoundingClientRect();
      return { x: r.left + (sx / count + 0.5) * r.width / width, y: r.top + (sy / count + 0.5) * r.height / height };
    }
    return null;
  }, name);
}

async function sceneBlue(s) {
  const c = await canvasColours(s.page, 'Caja');
  check(c, 'the scene box has no canvas');
  // The canvas is drawn at the device's resolution.
  check(Math.abs(c.width - c.cssWidth * viewport.deviceScaleFactor) <= 1,
    `the scene's canvas is ${c.width} pixels for ${c.cssWidth} CSS pixels at ratio ${viewport.deviceScaleFactor}`);
  return bluePixels(c);
}

async function dissolveCopperSulphate(s, { chosen = false } = {}) {
  if (!chosen) await chooseMenu(s.page, 'Sulfat cúpric', { tap });
  const before = await sceneBlue(s);
  await chooseMenu(s.page, 'Afegir sòlid', { tap });
  // The block falls and lets its particles go; then the separations can start.
  await waitForMenu(s.page, 'Filtració');
  const after = await eventually(() => sceneBlue(s), (n) => n > before);
  if (!(after > before)) {
    const c = await canvasColours(s.page, 'Caja');
    fail(`no particles of copper sulphate in the scene (${before} blue pixels before, ${after} after; colours ${JSON.stringify(Object.entries(c.counts).sort((a, b) => b[1] - a[1]).slice(0, 8))})`);
  }
}

// The readout lies over none of the main window's controls nor its menu bar.
async function readoutCoversNoControl(s, where) {
  const covered = await s.page.evaluate(() => {
    const panel = document.querySelector('section.bv-window[data-name="frmMesures"]');
    const main = document.querySelector('section.bv-window[data-name="Separacio"]');
    if (!panel || !main) return ['no readout or main window'];
    const r = panel.getBoundingClientRect();
    const over = [];
    for (const el of main.querySelectorAll('.bv-button, .bv-scroll, input, textarea, .bv-menubar')) {
      if (!el.getClientRects().length) continue;
      const c = el.getBoundingClientRect();
      if (c.width > 0 && c.height > 0 && c.left < r.right && r.left < c.right && c.top < r.bottom && r.top < c.bottom)
        over.push(el.dataset.name || el.className);
    }
    return over;
  });
  check(covered.length === 0, `${where}: the readout lies over ${covered.join(', ')}`);
}

// The readout's numbers of each place add up to the solid's particles, and
// its crystals are there.
async function readoutAddsUp(s) {
  const text = (await labelText(s.page, 'lblLectura')) || '';
  const number = (name) => {
    const m = text.match(new RegExp(name + ': (\\d+)'));
    return m ? Number(m[1]) : 0;
  };
  const whole = text.match(/dissolt: (\d+) de (\d+) — aquest sòlid en pot dissoldre (\d+) a 100 °C/);
  check(whole, 'the readout does not give the dissolved share at 100 °C: ' + JSON.stringify(text));
  const places = ['Al bloc de sòlid', 'Dissolt al vas', 'Sense dissoldre al fons', 'Al cristall 1', 'Al cristall 2']
    .reduce((sum, name) => sum + number(name), 0);
  check(whole && places === Number(whole[2]), `the readout's places hold ${places} of ${whole && whole[2]} particles`);
  check(number('Al cristall 1') >= 1, 'the readout has no crystal: ' + JSON.stringify(text));
}

// The labels and buttons of a window whose text, in the page's font, does
// not fit in their box (cut), as drawn: three frames on.
async function cutTexts(page, windowName) {
  return page.evaluate((n) => new Promise((done) => {
    const measure = () => done([...Brivanto.controls.values()].filter((c) => {
      const w = Brivanto.windows.get(c.windowId);
      if (w.panel.dataset.name !== n || w.panel.hidden || c.el.offsetParent === null || !c.el.textContent.trim()) return false;
      if (!c.el.classList.contains('bv-label') && !c.el.classList.contains('bv-button')) return false;
      return c.el.scrollWidth > c.el.clientWidth + 1 || c.el.scrollHeight > c.el.clientHeight + 1;
    }).map((c) => `${c.name} "${c.el.textContent}" ${c.el.scrollWidth}x${c.el.scrollHeight} in ${c.el.clientWidth}x${c.el.clientHeight}`));
    requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(measure)));
  }), windowName);
}

// The shown window of that name, as the page placed it.
function windowRect(page, name) {
  return page.evaluate((n) => {
    const w = [...Brivanto.windows.values()].find((x) => x.panel.dataset.name === n && !x.panel.hidden);
    const r = w && w.panel.getBoundingClientRect();
    const bar = w && !w.menubar.hidden ? w.menubar.getBoundingClientRect() : null;
    const client = w && w.client.getBoundingClientRect();
    // The highest and lowest edges of its own controls shown.
    let contentBottom = client ? client.top : 0, contentTop = client ? client.bottom : 0;
    if (w) for (const el of w.client.children) {
      if (!el.offsetParent) continue;
      const e = el.getBoundingClientRect();
      contentBottom = Math.max(contentBottom, e.bottom);
      contentTop = Math.min(contentTop, e.top);
    }
    return w && { top: r.top, bottom: r.bottom, left: r.left, right: r.right, barBottom: bar ? bar.bottom : r.top,
      clientTop: client.top, clientBottom: client.bottom, contentTop, contentBottom };
  }, name);
}

// The controls of a window (its bar's menus, or its one fold button, and
// the items of the menu open) that something else covers at their middle.
function coveredMenus(page, name) {
  return page.evaluate((n) => {
    const w = [...Brivanto.windows.values()].find((x) => x.panel.dataset.name === n && !x.panel.hidden);
    const targets = w.menubar.classList.contains('bv-folded') && !w.menubar.classList.contains('bv-unfolded') ? [w.fold]
      : [...w.menubar.querySelectorAll('.bv-menutitle, .bv-menu:not([hidden]) > .bv-itemwrap > .bv-menuitem')]
        .filter((b) => b.offsetParent && !b.closest('[hidden]'));
    return targets.filter((b) => {
      const r = b.getBoundingClientRect();
      const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return !(at && b.contains(at));
    }).map((b) => b.textContent.trim() || b.className);
  }, name);
}

// The page's own texts shown (menus, title bars, the help, the notice), in
// CSS pixels, under 12.
function smallPageTexts(page) {
  return page.evaluate(() => [...document.querySelectorAll('.bv-menutitle, .bv-fold, .bv-title, #bv-notice p, [data-name="txtAjuda"]')]
    .filter((e) => e.offsetParent && e.textContent.trim())
    .map((e) => [e.textContent.trim().slice(0, 20), parseFloat(getComputedStyle(e).fontSize)])
    .filter(([, px]) => px < 12).map(([t, px]) => `"${t}" ${px}px`));
}

async function restart(s) {
  await chooseMenu(s.page, 'Tornar a situació inicial', { tap });
  await afterFrames(s.page);
}

async function run() {
  const s = await openPage(o.page, { browser: o.browser, viewport });
  try {
    // A phone held upright asks to be turned; the pupil goes on as it is.
    if (await s.page.evaluate(() => getComputedStyle(document.getElementById('bv-turn')).display !== 'none')) {
      await screen(s, 'gireu');
      if (tap) await (await s.page.$('#bv-turn-anyway')).tap(); else await s.page.click('#bv-turn-anyway');
    }
    // The launcher: screen class, calibration with its progress, title window.
    await waitForWindow(s.page, 'Optim_Boles', 30000);
    const firstPaint = await s.page.evaluate(() => Brivanto.firstFrame || 0);
    await screen(s, 'calibratge');
    // The row of squares grows while the calibration measures; how far it
    // gets depends on the machine, so only its growth is looked at, sampled
    // every tenth of a second until the calibration's window goes (a busier
    // machine calibrates longer, so it is never sampled less).
    let squares = 0;
    const cut = new Set();
    while ((await frontWindow(s.page)) === 'Optim_Boles') {
      squares = Math.max(squares, ((await labelText(s.page, 'lblPunts')) || '').length);
      for (const name of await cutTexts(s.page, 'Optim_Boles')) cut.add(name);
      await sleep(100);
    }
    check(squares >= 1, 'the calibration showed no progress');
    check(cut.size === 0, 'the calibration cut its texts: ' + [...cut].join(', '));
    await waitForWindow(s.page, 'Models', 120000);
    await afterFrames(s.page);
    await screen(s, 'titol');
    await s.page.waitForFunction(() => (localStorage.getItem('brivanto.calibratge') || '').startsWith('brivanto-file-1:'),
      { timeout: 10000 }).catch(() => {});
    const stored = await s.page.evaluate(() => localStorage.getItem('brivanto.calibratge'));
    check(stored && stored.startsWith('brivanto-file-1:'), 'the calibration is not kept in the storage: ' + stored);
    const count = Number(Buffer.from(stored.slice('brivanto-file-1:'.length), 'base64').toString('latin1').split('\r\n')[1]);
    check(count >= 50 && count <= 400, 'the calibration kept ' + count + ' particles');

    // The title window by keyboard: Tab reaches its menu bar, and every menu
    // of the bar has an access letter; the simulator opens with its letter.
    const letter = await s.page.evaluate(() => {
      const m = [...Brivanto.menus.values()].find((x) => x.label.textContent === 'Mètodes de separació');
      return m && m.key && m.label.querySelector('u') ? m.key : '';
    });
    check(letter, '"Mètodes de separació" has no access letter');
    if (!tap) {
      await s.page.keyboard.press('Tab');
      const onBar = await s.page.evaluate(() => !!(document.activeElement && document.activeElement.closest('.bv-menubar')));
      check(onBar, 'Tab on the title window reaches nothing');
      await s.page.keyboard.down('Alt');
      await s.page.keyboard.press(letter);
      await s.page.keyboard.up('Alt');
    } else {
      await chooseMenu(s.page, 'Mètodes de separació', { tap });
    }
    // The simulator in the same tab.
    await waitForWindow(s.page, 'Separacio', 30000);
    await afterFrames(s.page);
    await screen(s, 'simulador');
    // Where its layout leaves much of the height unused (a tablet upright),
    // the layout lies in the middle of the window, not in its top half; the
    // page's own texts stay readable however small the window is shown.
    const main = await windowRect(s.page, 'Separacio');
    check(main.top <= 0.5 && main.bottom >= viewport.height - 0.5, `the simulator's window does not fill the page (${main.top} to ${main.bottom})`);
    // The browser's own zoom stays allowed, to look closer at a window shown small.
    const meta = await s.page.evaluate(() => document.querySelector('meta[name=viewport]').content);
    check(!/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/.test(meta), 'the page forbids zooming: ' + meta);
    const unused = main.clientBottom - main.contentBottom, over = main.contentTop - main.clientTop;
    check(unused <= Math.max(0.1 * viewport.height, over) + 2, `the simulator's window leaves ${unused} CSS pixels unused under its controls, ${over} over them`);
    const smallOwn = await smallPageTexts(s.page);
    check(smallOwn.length === 0, 'the page\'s own texts under 12 CSS pixels: ' + smallOwn.join(', '));
    // With nothing moving, the simulator's clock sleeps: the page runs no timer
    // until the pupil does something (a timer that keeps running fails here
    // once the wait, which only guards against a hang, is over).
    await s.page.waitForFunction(() => [...Brivanto.timers.values()].every((t) => !t.enabled), { timeout: 10000 }).catch(() => {});
    const running = await s.page.evaluate(() => [...Brivanto.timers.values()].filter((t) => t.enabled).length);
    check(running === 0, `a still page keeps ${running} timers running`);

    // Turned on its side and back, the layout fits the viewport again each time.
    // The scene's width and whether it fits the viewport, as the page shows it.
    const sceneFit = () => s.page.evaluate(() => {
      const c = Brivanto.shownControls('Caja')[0];
      const r = c.el.getBoundingClientRect();
      return { width: c.canvas.getBoundingClientRect().width, fits: r.right <= window.innerWidth + 1 && r.bottom <= window.innerHeight + 1 };
    });
    const wide = (await sceneFit()).width;
    await s.page.setViewport({ ...viewport, width: viewport.height, height: viewport.width });
    const turned = await eventually(sceneFit, (f) => f.width !== wide && f.fits, { timeout: 15000 });
    await afterFrames(s.page);
    check(turned.width !== wide && turned.fits, `the scene did not refit on rotation (${wide} then ${turned.width} CSS pixels wide)`);
    await screen(s, 'girat');
    await s.page.setViewport(viewport);
    const back = await eventually(sceneFit, (f) => Math.abs(f.width - wide) < 1, { timeout: 15000 });
    await afterFrames(s.page);
    check(Math.abs(back.width - wide) < 1, 'the scene did not come back to its width');

    // Copper sulphate, heated first: the temperature's scroll bar by keyboard
    // (Home is its top, the highest).
    await chooseMenu(s.page, 'Sulfat cúpric', { tap });
    await chooseMenu(s.page, 'Temperatura', { tap });
    await afterFrames(s.page);
    const bar = await s.page.$('input.bv-scroll[data-name="VScrollTemp"]');
    check(bar, 'no temperature scroll bar');
    await bar.focus();
    await s.page.keyboard.press('Home');
    await s.page.waitForFunction(() => document.querySelector('[data-name="txtTemp"]').value === '70', { timeout: 10000 }).catch(() => {});
    await afterFrames(s.page);
    const temperature = await s.page.evaluate(() => document.querySelector('[data-name="txtTemp"]').value);
    check(temperature === '70', 'the temperature did not follow the scroll bar: ' + temperature);
    await screen(s, 'temperatura');
    await dissolveCopperSulphate(s, { chosen: true });
    await screen(s, 'sulfat');

    if (o.path === 'main') {
      await restart(s);
      await dissolveCopperSulphate(s);
      await chooseMenu(s.page, 'Filtració', { tap });
      // Each pour: the button waits, disabled, until the last one has drained.
      for (let i = 0; i < 4; i++) await pressButton(s.page, "Emplenar l'embut", { tap, timeout: 30000 });
      // The last pour draining, for the screenshot: as many ticks as a second
      // and a half on a quiet machine.
      await waitForTicks(s.page, 75);
      await screen(s, 'filtracio');

      await restart(s);
      await dissolveCopperSulphate(s);
      await chooseMenu(s.page, 'Evaporacio', { tap });
      // Five seconds of evaporation on a quiet machine, for the screenshot.
      await waitForTicks(s.page, 250);
      await screen(s, 'evaporacio');

      // The crystallization followed on the readout, opened before the solid is added.
      await restart(s);
      await chooseMenu(s.page, 'Lectura i gràfica', { tap });
      await waitForWindow(s.page, 'frmMesures', 15000);
      await readoutCoversNoControl(s, 'opened');
      await dissolveCopperSulphate(s);
      await chooseMenu(s.page, 'Cristal·lització', { tap });
      await afterFrames(s.page);
      await readoutCoversNoControl(s, 'crystallization');
      await pressButton(s.page, 'Escalfament', { tap });
      await pressButton(s.page, 'Evaporació del líquid', { tap, timeout: 60000 });
      // Usable once the liquid is down to its level and the heating's release is over.
      await pressButton(s.page, 'Cristal.lització', { tap, timeout: 60000 });
      await pressButton(s.page, 'Zoom cristall 1', { tap, timeout: 120000 });
      // The first crystal grows over the next ticks.
      await s.page.waitForFunction(() => {
        const l = Brivanto.shownControls('lblLectura')[0];
        const m = l && /Al cristall 1: (\d+)/.exec(l.el.textContent);
        return m && Number(m[1]) >= 1;
      }, { timeout: 30000 }).catch(() => {});
      await afterFrames(s.page);
      await screen(s, 'cristal');
      await readoutCoversNoControl(s, 'crystals');
      await readoutAddsUp(s);
      await screen(s, 'mesures');
      // Saved, the measurements are offered as a download of a CSV file.
      await s.page.evaluate(() => {
        const host = Brivanto.host, offer = host.offerDownload;
        window.offeredFiles = [];
        host.offerDownload = (path) => { window.offeredFiles.push(path); return offer.call(host, path); };
      });
      await pressButton(s.page, 'Desar les mesures', { tap });
      await s.page.waitForFunction(() => window.offeredFiles.length > 0, { timeout: 10000 }).catch(() => {});
      await afterFrames(s.page);
      const offered = await s.page.evaluate(() => window.offeredFiles);
      check(offered.length === 1 && /\/Mesures [^/]*\.csv$/.test(offered[0]),
        'saving the measurements offered ' + JSON.stringify(offered));
      // Closed, it leaves the main window's controls free for what follows.
      await s.page.click('section.bv-window[data-name="frmMesures"] .bv-close');
      await waitForWindow(s.page, 'Separacio', 10000);
    }

    // Mark a particle of the block and follow it.
    await restart(s);
    await chooseMenu(s.page, 'Marcar/Desmarcar partícules', { tap });
    await chooseMenu(s.page, 'Sal comuna', { tap });
    await s.page.waitForFunction(() => [...Brivanto.timers.values()].every((t) => !t.enabled), { timeout: 10000 }).catch(() => {});
    await afterFrames(s.page);
    await screen(s, 'bloc');
    // The middle of the blue block: inside a particle, not on an edge whose
    // pixels only partly hold one.
    const target = await centreOfBlue(s.page, 'Caja');
    check(target, 'no particle of the block to mark');
    const marked0 = await canvasColours(s.page, 'Caja');
    if (tap) await s.page.touchscreen.tap(target.x, target.y); else await s.page.mouse.click(target.x, target.y);
    const marked1 = await eventually(() => canvasColours(s.page, 'Caja'), (c) => JSON.stringify(marked0.counts) !== JSON.stringify(c.counts),
      { timeout: 10000 });
    check(JSON.stringify(marked0.counts) !== JSON.stringify(marked1.counts), 'a click on a particle of the block changed nothing');
    await screen(s, 'marcada');

    // The chronometer runs on the page's clock.
    await chooseMenu(s.page, 'Cronòmetre', { tap });
    await afterFrames(s.page);
    const symbol = await s.page.evaluate(() => Brivanto.shownControls('cmdIniciCrono')[0].el.dataset.symbol || '');
    check(symbol, 'the chronometer\'s start button shows nothing');
    const cutChrono = (await cutTexts(s.page, 'Separacio')).filter((n) => /Crono|MinSeg|Tempus/.test(n));
    check(cutChrono.length === 0, 'the chronometer\'s texts are cut: ' + cutChrono.join(', '));
    const small = await s.page.evaluate(() => [...document.querySelectorAll('.bv-button')].filter((b) => b.offsetParent)
      .map((b) => [b.dataset.name, b.getBoundingClientRect()]).filter(([, r]) => r.width < 23.9 || r.height < 23.9)
      .map(([n, r]) => `${n} ${r.width.toFixed(0)}x${r.height.toFixed(0)}`));
    check(small.length === 0, 'buttons under 24 CSS pixels: ' + small.join(', '));
    // It reaches two seconds, and never before the page's clock does: read
    // together with that clock at every change of the display.
    await s.page.evaluate(() => { window.chronoPressedAt = performance.now(); });
    await pressButton(s.page, 'Engegar el cronòmetre', { tap });
    const chrono = await s.page.waitForFunction(() => {
      const shown = Number(Brivanto.shownControls('lblSegons')[0].el.textContent);
      return shown >= 2 && { shown, elapsed: (performance.now() - window.chronoPressedAt) / 1000 };
    }, { timeout: 30000, polling: 'mutation' }).then((h) => h.jsonValue(), () => null);
    const seconds = chrono ? chrono.shown : Number(await labelText(s.page, 'lblSegons'));
    check(chrono && seconds <= chrono.elapsed + 0.05,
      `the chronometer shows ${seconds} seconds after ${chrono ? chrono.elapsed.toFixed(2) : 'more than 30'} on the page's clock`);
    await screen(s, 'cronometre');

    // The help reads at 12 CSS pixels or more, however small the window;
    // its close button closes it (the chronometer closed first: the help
    // would lie over its buttons).
    await pressButton(s.page, 'Tancar', { tap });
    await chooseMenu(s.page, 'Ajuda', { tap });
    await waitForWindow(s.page, 'frmAjuda', 10000);
    const helpPx = await s.page.evaluate(() => parseFloat(getComputedStyle(Brivanto.shownControls('txtAjuda')[0].el).fontSize));
    check(helpPx >= 12, 'the help is ' + helpPx + ' CSS pixels high');
    // On a large screen the help grows as the main window does.
    const [mainFactor, helpFactor] = await s.page.evaluate(() => ['Separacio', 'frmAjuda']
      .map((n) => [...Brivanto.windows.values()].find((w) => w.panel.dataset.name === n).factor));
    check(mainFactor < 1.5 || helpFactor >= Math.min(mainFactor, 1.5), `the help stays at ${helpFactor} beside a window at ${mainFactor}`);
    await screen(s, 'ajuda');
    // The help lies below the main window's menu bar, whose menus it never
    // covers, closed or open.
    const [mainNow, help] = [await windowRect(s.page, 'Separacio'), await windowRect(s.page, 'frmAjuda')];
    check(help.top >= mainNow.barBottom - 0.5, `the help (top ${help.top}) covers the menu bar (to ${mainNow.barBottom})`);
    const coveredBar = await coveredMenus(s.page, 'Separacio');
    check(coveredBar.length === 0, 'with the help open, the menu bar is covered at ' + coveredBar.join(', '));
    const lastMenu = await s.page.evaluate(() => {
      const w = [...Brivanto.windows.values()].find((x) => x.panel.dataset.name === 'Separacio');
      const tops = [...Brivanto.menus.values()].filter((m) => m.windowId === w.id && m.parentId === 0 && !m.wrap.hidden && m.enabled);
      return tops[tops.length - 1].id;
    });
    const tapOn = async (selector) => { const el = await s.page.$(selector); if (tap) await el.tap(); else await el.click(); };
    const folded = await s.page.evaluate(() => document.querySelector('section[data-name="Separacio"] .bv-menubar').classList.contains('bv-folded'));
    if (folded) await tapOn('section[data-name="Separacio"] .bv-fold');
    await s.page.evaluate((i) => Brivanto.menus.get(i).button.setAttribute('data-test-open', '1'), lastMenu);
    await tapOn('[data-test-open="1"]');
    await afterFrames(s.page);
    const coveredOpen = await coveredMenus(s.page, 'Separacio');
    check(coveredOpen.length === 0, 'with the help open, an open menu is covered at ' + coveredOpen.join(', '));
    await screen(s, 'ajuda-menu');
    // Closed again as a pupil does, the help comes back over the window.
    await tapOn(folded ? 'section[data-name="Separacio"] .bv-fold' : '[data-test-open="1"]');
    await s.page.evaluate(() => document.querySelector('[data-test-open]').removeAttribute('data-test-open'));
    await afterFrames(s.page);
    const helpShown = await s.page.evaluate(() => {
      const r = document.querySelector('section[data-name="frmAjuda"] .bv-title').getBoundingClientRect();
      return !!document.elementFromPoint(r.left + 4, r.top + r.height / 2).closest('section[data-name="frmAjuda"]');
    });
    check(helpShown, 'the help stays under the main window once its menu is closed');
    const close = await s.page.$('section[data-name="frmAjuda"] .bv-close');
    if (tap) await close.tap(); else await close.click();
    await waitForWindow(s.page, 'Separacio', 10000);

    // Closing the simulator brings the launcher back.
    await chooseMenu(s.page, 'Sortir', { tap });
    await waitForWindow(s.page, 'Models', 15000);
    await screen(s, 'retorn');

    check(s.outside.length === 0, 'the page asked the network for ' + s.outside.join(', '));
    check(s.errors.length === 0, 'the page reported errors: ' + s.errors.join('; '));
    console.log(`first frame ${Math.round(firstPaint)} ms after the page started; front window ${await frontWindow(s.page)}`);
  } finally {
    await s.close();
  }
}

try {
  await run();
} catch (e) {
  failures.push(String(e && e.stack || e));
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('page test passed: ' + o.browser + ' ' + o.viewport);

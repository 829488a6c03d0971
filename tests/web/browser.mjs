// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: a browser started on a fresh profile with no
// network of its own, the page copied alone into a new temporary folder and
// opened from there, every request that leaves the page refused and recorded,
// and the ways a pupil reaches the controls: by the captions shown.
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.BRIVANTO_CHROMIUM || '/usr/bin/chromium';
export const FIREFOX = process.env.BRIVANTO_FIREFOX || '/usr/bin/firefox-esr';

export function fail(message) {
  throw new Error(message);
}

export function check(condition, message) {
  if (!condition) fail(message);
}

// "1366x768", "1920x1080@2", "1024x768@1:touch"
export function parseViewport(text) {
  const m = /^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?(:touch)?$/.exec(text);
  if (!m) fail('a viewport is WIDTHxHEIGHT[@RATIO][:touch]: ' + text);
  return { width: +m[1], height: +m[2], deviceScaleFactor: m[3] ? +m[3] : 1, hasTouch: !!m[4], isMobile: !!m[4] };
}

export async function openBrowser(kind, profile) {
  if (kind === 'firefox') {
    return puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true, userDataDir: profile,
      extraPrefsFirefox: { 'network.proxy.type': 0, 'browser.shell.checkDefaultBrowser': false } });
  }
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-default-apps', '--disable-extensions', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, userDataDir: profile, args });
}

// A temporary folder with the page alone in it, a browser profile beside it
// and a folder for the downloads; removed by close().
// `beforeLoad(page)` runs before the page opens (recordFrontWindows); the
// names of the downloads the browser has finished are in finishedDownloads.
export async function openPage(pagePath, { browser: kind = 'chromium', viewport, hash = '', storage = null, beforeLoad = null } = {}) {
  const top = mkdtempSync(join(tmpdir(), 'brivanto-web-'));
  const folder = join(top, 'page');
  const downloads = join(top, 'downloads');
  mkdirSync(folder);
  mkdirSync(downloads);
  copyFileSync(pagePath, join(folder, 'brivanto.html'));
  const browser = await openBrowser(kind, join(top, 'profile'));
  const page = await browser.newPage();
  const outside = [];
  const errors = [];
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    const url = r.url();
    if (/^(file|data|blob|about):/.test(url)) r.continue();
    else { outside.push(url); r.abort(); }
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  if (viewport) await page.setViewport(viewport);
  const finishedDownloads = [];
  if (kind !== 'firefox') {
    const cdp = await page.createCDPSession();
    const named = new Map();
    cdp.on('Browser.downloadWillBegin', (e) => named.set(e.guid, e.suggestedFilename));
    cdp.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') finishedDownloads.push(named.get(e.guid)); });
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true }).catch(() => {});
  }
  if (beforeLoad) await beforeLoad(page);
  const url = 'file://' + join(folder, 'brivanto.html') + hash;
  if (storage) {
    // Entries put in the page's storage before the program reads it; a key
    // that ends in "@page" (or "@page." and more) is the page's own (its
    // address after the "@").
    await page.evaluateOnNewDocument((entries) => {
      const own = '@' + location.href.split('#')[0].split('?')[0];
      for (const [k, v] of Object.entries(entries)) localStorage.setItem(k.replace(/@page(?=$|\.)/, own), v);
    }, storage);
  }
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  return {
    browser, page, folder, downloads, finishedDownloads, outside, errors, url, started,
    async close() {
      await browser.close().catch(() => {});
      rmSync(top, { recursive: true, force: true });
    },
  };
}

// The window in front: its name in the model.
export async function frontWindow(page) {
  return page.evaluate(() => {
    const front = Brivanto.frontWindow();
    return front ? front.panel.dataset.name : '';
  });
}

// Looked at again after every change of the page, so that a window in front
// only for a moment is seen too, however slowly the test itself runs.
export async function waitForWindow(page, name, timeout = 30000) {
  await page.waitForFunction((n) => {
    if (typeof Brivanto === 'undefined') return false;
    const front = Brivanto.frontWindow();
    return !!front && front.panel.dataset.name === n;
  }, { timeout, polling: 'mutation' }, name);
}

// Every window that came to the front, in order, from the start of each page
// the tab opens (call before it opens): the page keeps the list itself in
// window.brivantoFronts, so that none is missed while the test is slow.
export async function recordFrontWindows(page) {
  await page.evaluateOnNewDocument(() => {
    window.brivantoFronts = [];
    const look = () => {
      if (typeof Brivanto === 'undefined') return;
      const front = Brivanto.frontWindow();
      const name = front ? front.panel.dataset.name : '';
      const seen = window.brivantoFronts;
      if (name && seen[seen.length - 1] !== name) seen.push(name);
    };
    new MutationObserver(look).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden', 'style'] });
  });
}

// Once the page has drawn twice more: what an event changed (the controls,
// the focus moved after a command, the scene painted at the next frame) is
// on the page by then, however busy the machine.
export async function afterFrames(page, count = 2) {
  await page.evaluate((n) => new Promise((done) => {
    const next = (left) => (left ? requestAnimationFrame(() => next(left - 1)) : done());
    next(n);
  }), count);
}

// Waits until the model's timers have ticked `count` times more, or have all
// stopped (nothing moves any more): the same work on a quiet machine and on a
// busy one (20 ms a tick, on a quiet machine fifty a second).
export async function waitForTicks(page, count, timeout = 30000) {
  const from = await page.evaluate(() => Brivanto.ticks);
  await page.waitForFunction((f, n) => Brivanto.ticks >= f + n || [...Brivanto.timers.values()].every((t) => !t.enabled),
    { timeout, polling: 'raf' }, from, count);
}

// Calls `probe` until `accepted` holds for what it gives, and gives that; at
// the timeout, which only guards against a hang, the last answer, for the
// caller's own check to report.
export async function eventually(probe, accepted = (v) => !!v, { timeout = 30000, interval = 50 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (accepted(value) || Date.now() >= end) return value;
    await sleep(interval);
  }
}

// A shown, enabled command button by its caption (without the "&"), or by
// its name for assistive technology when it has no caption.
export async function pressButton(page, caption, { tap = false, timeout = 15000 } = {}) {
  const handle = await page.waitForFunction((c) => {
    for (const el of document.querySelectorAll('.bv-button'))
      if ((el.textContent === c || el.getAttribute('aria-label') === c) && el.offsetParent && !el.disabled) return el;
    return null;
  }, { timeout, polling: 50 }, caption);
  if (tap) await handle.tap(); else await handle.click();
}

// Chooses a menu item by its caption: the menus above it are opened by clicks
// (or taps), as a pupil does.
export async function chooseMenu(page, caption, { tap = false } = {}) {
  const path = await page.evaluate((c) => {
    const text = (m) => m.label.textContent;
    const z = (m) => Number(Brivanto.windows.get(m.windowId).panel.style.zIndex);
    // The front window's item first.
    for (const m of [...Brivanto.menus.values()].sort((a, b) => z(b) - z(a))) {
      const w = Brivanto.windows.get(m.windowId);
      if (w.panel.hidden || text(m) !== c || m.hasSubmenu || m.wrap.hidden) continue;
      const ids = [];
      for (let p = m; p; p = Brivanto.menus.get(p.parentId)) {
        if (!p.enabled) return 'disabled: ' + text(p);
        ids.unshift(p.id);
      }
      return ids;
    }
    return null;
  }, caption);
  check(path, 'no menu item "' + caption + '" in a shown window');
  check(typeof path !== 'string', 'the menu item "' + caption + '" cannot be chosen, ' + path);
  for (const id of path) {
    // A bar folded behind its one button ("Menú") is opened first, as a pupil does.
    await page.evaluate((i) => {
      const m = Brivanto.menus.get(i);
      const w = Brivanto.windows.get(m.windowId);
      if (m.parentId === 0 && w.menubar.classList.contains('bv-folded') && !w.menubar.classList.contains('bv-unfolded'))
        w.fold.setAttribute('data-test-target', '1');
    }, id);
    const fold = await page.$('[data-test-target="1"]');
    if (fold) {
      await fold.evaluate((b) => b.removeAttribute('data-test-target'));
      if (tap) await fold.tap(); else await fold.click();
    }
    await page.evaluate((i) => Brivanto.menus.get(i).button.setAttribute('data-test-target', '1'), id);
    const el = await page.$('[data-test-target="1"]');
    await page.evaluate((i) => Brivanto.menus.get(i).button.removeAttribute('data-test-target'), id);
    if (tap) await el.tap(); else await el.click();
  }
}

// Waits until the menu (or menu item) of that caption can be chosen.
export async function waitForMenu(page, caption, timeout = 60000) {
  await page.waitForFunction((c) => {
    for (const m of Brivanto.menus.values()) {
      if (m.label.textContent !== c || Brivanto.windows.get(m.windowId).panel.hidden) continue;
      let ok = !m.wrap.hidden;
      for (let p = m; p && ok; p = Brivanto.menus.get(p.parentId)) ok = p.enabled;
      if (ok) return true;
    }
    return false;
  }, { timeout, polling: 100 }, caption);
}

// The pixels of a picture box's canvas, by the box's name: [width, height, counts
// of each colour as "r,g,b"].
export async function canvasColours(page, name) {
  return page.evaluate((n) => {
    for (const c of Brivanto.shownControls(n)) {
      if (!c.canvas) continue;
      const { width, height } = c.canvas;
      const data = c.context.getImageData(0, 0, width, height).data;
      const counts = {};
      for (let i = 0; i < data.length; i += 4) {
        const k = data[i] + ',' + data[i + 1] + ',' + data[i + 2];
        counts[k] = (counts[k] || 0) + 1;
      }
      return { width, height, cssWidth: c.canvas.getBoundingClientRect().width, counts };
    }
    return null;
  }, name);
}

// The text a label shows, by the label's name in the model.
export async function labelText(page, name) {
  return page.evaluate((n) => {
    for (const c of Brivanto.shownControls(n)) return c.el.textContent;
    return null;
  }, name);
}

// A point of a picture box (CSS pixels of the page) whose colour is `rgb`, or null.
export async function pointOfColour(page, name, rgb) {
  return page.evaluate((n, want) => {
    for (const c of Brivanto.shownControls(n)) {
      if (!c.canvas) continue;
      const { width, height } = c.canvas;
      const data = c.context.getImageData(0, 0, width, height).data;
      const r = c.canvas.getBoundingClientRect();
      for (let y = 0; y < height; y++)
        for (let x = 0; x < width; x++) {
          const i = (y * width + x) * 4;
          if (data[i] === want[0] && data[i + 1] === want[1] && data[i + 2] === want[2])
            return { x: r.left + (x + 0.5) * r.width / width, y: r.top + (y + 0.5) * r.height / height };
        }
    }
    return null;
  }, name, rgb);
}

export async function shot(page, dir, name) {
  if (!dir) return;
  mkdirSync(dir, { recursive: true });
  await page.screenshot({ path: join(dir, name + '.png') });
}

export function writeJson(path, value) {
  writeFileSync(path, JSON.stringify(value, null, 2) + '\n');
}

export function sleep(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

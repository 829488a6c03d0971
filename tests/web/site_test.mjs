// SPDX-License-Identifier: GPL-3.0-or-later
// The site for a school's web server: served from a local server, the page
// installs its service worker and manifest with no error in the console,
// Chromium's own check finds it installable (its icons accepted), and once
// the server is gone it still opens, from the worker's cache.
//
// usage: node site_test.mjs --site dist-web/site
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { join, normalize } from 'node:path';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { check, openBrowser } from './browser.mjs';

const args = process.argv.slice(2);
const site = args[args.indexOf('--site') + 1];
const types = { html: 'text/html; charset=utf-8', js: 'text/javascript', webmanifest: 'application/manifest+json', png: 'image/png', svg: 'image/svg+xml' };

const server = createServer((req, res) => {
  const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
  let file = join(site, path);
  try { if (statSync(file).isDirectory()) file = join(file, 'index.html'); } catch (e) { /* answered below */ }
  try {
    const body = readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[file.split('.').pop()] || 'application/octet-stream' });
    res.end(body);
  } catch (e) {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'brivanto-site-'));
const browser = await openBrowser('chromium', profile);
let failed = '';
try {
  const page = await browser.newPage();
  const outside = [];
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('request', (r) => { if (!r.url().startsWith(origin) && !/^(data|blob|about):/.test(r.url())) outside.push(r.url()); });
  await page.goto(origin + '/', { waitUntil: 'load' });
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller === null
    ? navigator.serviceWorker.ready.then(() => true) : true, { timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  const href = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
  const manifest = await (await fetch(href)).json();
  check(manifest.icons.length > 0 && manifest.start_url, 'the manifest has no icons or start: ' + JSON.stringify(manifest));
  // What a browser asks of an installable app: PNG icons of 192 and 512 pixels.
  for (const size of ['192x192', '512x512']) {
    check(manifest.icons.some((i) => i.sizes === size && i.type === 'image/png'), 'the manifest has no ' + size + ' icon');
  }
  // The browser's own installability check: the manifest, its icons fetched
  // through the page's policy, the worker.
  const cdp = await page.createCDPSession();
  await page.waitForFunction(() => [...Brivanto.windows.values()].some((w) => !w.panel.hidden), { timeout: 30000 });
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, 'Chromium would not install the site: ' + JSON.stringify(installabilityErrors));
  check(errors.length === 0, 'the site reported errors: ' + errors.join('; '));
  // Every file the worker keeps is in its cache before the server goes:
  // those it lists, all stored when it is ready, looked for until there.
  await page.waitForFunction(async () => {
    const keys = await caches.keys();
    if (!keys.length) return false;
    const kept = (await (await caches.open(keys[0])).keys()).map((r) => new URL(r.url).pathname);
    return kept.includes('/index.html') && kept.includes('/manifest.webmanifest');
  }, { timeout: 30000, polling: 100 }).catch(() => {});
  const cached = await page.evaluate(async () => {
    const keys = await caches.keys();
    const c = await caches.open(keys[0]);
    return (await c.keys()).map((r) => new URL(r.url).pathname);
  });
  check(cached.includes('/index.html') && cached.includes('/manifest.webmanifest'), 'the cache holds ' + cached.join(', '));
  // The work proposals are served as links that open them ready.
  const html = await (await fetch(origin + '/experiments.html')).text();
  const links = [...html.matchAll(/<a href="([^"]*)"/g)].map((m) => m[1]);
  check(links.length === 9 && links.every((l) => l.startsWith('./#experiment=1.')), 'the proposals\' links: ' + links.join(' '));
  await new Promise((r) => server.close(r));
  server.closeAllConnections && server.closeAllConnections();
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => typeof Brivanto !== 'undefined' && [...Brivanto.windows.values()].some((w) => !w.panel.hidden),
    { timeout: 30000 });
  check(outside.length === 0, 'the site asked for ' + outside.join(', '));
  console.log('site test passed: ' + cached.length + ' files kept for use without a network');
} catch (e) {
  failed = String(e && e.stack || e);
} finally {
  await browser.close().catch(() => {});
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
if (failed) {
  console.error(failed);
  process.exit(1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures in headless Chromium beside the native ones, in one run:
//   the simulator's tick with 343 dissolved particles, WebAssembly against native
//   (the same code as the native benchmark BM_TickWith343DissolvedParticles);
//   a whole frame of the running page (tick, sync and the canvas put again) at
//   1920x1080 and at 4K (1920x1080 CSS pixels at ratio 2);
//   the first painted frame of the page opened from a local file, against an
//   empty page with one canvas opened the same way in the same run;
//   the WebAssembly memory the 4K page frame ran in;
//   the page's size.
// usage: node bench.mjs --page dist-web/brivanto.html --native build/bench/brivanto_bench
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chooseMenu, openPage, sleep, waitForMenu, waitForWindow } from './browser.mjs';

const args = process.argv.slice(2);
const option = (k) => { const i = args.indexOf('--' + k); return i >= 0 ? args[i + 1] : ''; };
const pagePath = option('page');
const nativeBench = option('native');

// Both ticks are the best of several runs, taken in turns: on a shared
// machine the slower runs measure the other programs too, and a busy spell
// then falls on both sides alike. Each native run is a process of its own,
// as one process can be slower throughout than the next (where the loader put
// the code). The page is first warmed up as a running page is, by many short
// calls, which the browser answers by compiling the hot WebAssembly again
// with its optimising compiler, in the background.
function nativeTick() {
  const out = execFileSync(nativeBench, ['--benchmark_filter=^BM_TickWith343DissolvedParticles$', '--benchmark_format=json',
    '--benchmark_min_time=0.2'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
  const b = JSON.parse(out).benchmarks[0];
  return b.time_unit === 'us' ? b.real_time : b.real_time / 1000;
}

async function ticks() {
  const s = await openPage(pagePath, { viewport: { width: 1366, height: 768 }, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await s.page.evaluate(() => { for (let i = 0; i < 200; i++) Module._brivanto_bench_tick(20); });
    await sleep(1000);
    let native = Infinity, wasm = Infinity;
    for (let round = 0; round < 10; round++) {
      native = Math.min(native, nativeTick());
      for (let i = 0; i < 3; i++) wasm = Math.min(wasm, await s.page.evaluate(() => Module._brivanto_bench_tick(2000)));
    }
    return { native, wasm };
  } finally { await s.close(); }
}

// 343 particles: the calibration's count decides the block's side.
const calibration = 'brivanto-file-1:' + Buffer.from(' .07\r\n 343\r\n').toString('base64');

async function pageFrame(viewport) {
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { 'brivanto.calibratge': calibration } });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, 'Sal comuna');
    await chooseMenu(s.page, 'Afegir sòlid');
    await waitForMenu(s.page, 'Filtració', 120000);
    await sleep(500);
    return await s.page.evaluate(async () => {
      const times = { tick: [], frame: [] };
      const wrap = (name, into) => {
        const f = Module[name];
        Module[name] = (...a) => { const t = performance.now(); const r = f(...a); into.push(performance.now() - t); return r; };
      };
      wrap('_brivanto_timer', times.tick);
      wrap('_brivanto_frame', times.frame);
      await new Promise((r) => setTimeout(r, 4000));
      const count = [...Brivanto.controls.values()].find((c) => c.name === 'Caja' && !Brivanto.windows.get(c.windowId).panel.hidden);
      const mean = (a) => a.reduce((x, y) => x + y, 0) / Math.max(1, a.length);
      const p95 = (a) => { const b = [...a].sort((x, y) => x - y); return b[Math.floor(b.length * 0.95)] || 0; };
      return { ticks: times.tick.length, frames: times.frame.length, tick: mean(times.tick), paint: mean(times.frame),
        p95: p95(times.tick) + p95(times.frame), canvas: count ? count.canvas.width + 'x' + count.canvas.height : '',
        memory: Module.HEAP8.length / 1048576 };
    });
  } finally { await s.close(); }
}

// The best of three first frames of `path`, each in a browser of its own.
async function firstFrame(path) {
  const runs = [];
  for (let i = 0; i < 3; i++) {
    const s = await openPage(path, { viewport: { width: 1366, height: 768 } });
    try {
      await s.page.waitForFunction(() => window.Brivanto && Brivanto.firstFrame > 0, { timeout: 30000 });
      runs.push(await s.page.evaluate(() => Brivanto.firstFrame));
    } finally { await s.close(); }
  }
  return Math.min(...runs);
}

// An empty page with one canvas, its first frame noted as the page notes its own.
function emptyPage() {
  const folder = mkdtempSync(join(tmpdir(), 'brivanto-empty-'));
  const path = join(folder, 'empty.html');
  writeFileSync(path, '<!DOCTYPE html><html><body><canvas width="300" height="150"></canvas><script>' +
    'requestAnimationFrame(() => { window.Brivanto = { firstFrame: performance.now() }; });</script></body></html>');
  return { path, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

const rows = [];
const limit = (name, value, unit, max, extra = '') => rows.push({ name, value, unit, max, ok: value <= max, extra });

const { native, wasm } = await ticks();
limit('tick, 343 particles: WebAssembly / native', wasm / native, '×', 1.5, `${wasm.toFixed(1)} µs against ${native.toFixed(1)} µs`);
const hd = await pageFrame({ width: 1920, height: 1080 });
limit('frame (tick + paint) at 1920x1080', hd.tick + hd.paint, 'ms', 4, `tick ${hd.tick.toFixed(2)} + paint ${hd.paint.toFixed(2)}, p95 ${hd.p95.toFixed(2)}, canvas ${hd.canvas}, ${hd.ticks} ticks`);
const uhd = await pageFrame({ width: 1920, height: 1080, deviceScaleFactor: 2 });
limit('frame (tick + paint) at 4K', uhd.tick + uhd.paint, 'ms', 8, `tick ${uhd.tick.toFixed(2)} + paint ${uhd.paint.toFixed(2)}, p95 ${uhd.p95.toFixed(2)}, canvas ${uhd.canvas}, ${uhd.ticks} ticks`);
const empty = emptyPage();
const emptyFrame = await firstFrame(empty.path);
empty.remove();
const pageFirst = await firstFrame(pagePath);
limit('first painted frame from a local file / an empty page', pageFirst / emptyFrame, '×', 5,
  `${pageFirst.toFixed(1)} ms against ${emptyFrame.toFixed(1)} ms`);
limit('WebAssembly memory at 4K', uhd.memory, 'MiB', 96);
limit('the page', statSync(pagePath).size / 1e6, 'MB', 6);

for (const r of rows)
  console.log(`${r.ok ? 'ok  ' : 'OVER'} ${r.name}: ${r.value.toFixed(2)} ${r.unit} (at most ${r.max})${r.extra ? '  ' + r.extra : ''}`);
process.exit(rows.every((r) => r.ok) ? 0 : 1);

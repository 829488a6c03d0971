// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures in headless Chromium beside the native ones, in one run:
//   the simulator's tick with 343 dissolved particles, WebAssembly against native
//   (the same code as the native benchmark BM_TickWith343DissolvedParticles);
//   a whole frame of the running page with 343 dissolved particles at 1920x1080
//   and at 4K (1920x1080 CSS pixels at ratio 2): the CPU time of all the
//   browser's processes (the page's script and WebAssembly, style, layout,
//   paint, raster and compositing, wherever the browser does them) over a
//   fixed run of frames, beside the native window's frame
//   (BM_WindowFrameWith343DissolvedParticles, the CPU time of its process);
//   the first painted frame of the page opened from a local file, beside an
//   empty page with one canvas, the two taken in turns;
//   the page's size.
// Each figure is the median of several runs, and where there is a native
// reference its runs and the page's are taken in turns, with the same
// statistic on both sides: the mean of one run of fixed length, then the
// median over the runs.
// The tick is measured on the page's benchmark variant (build-web/bench-page/,
// made by `cmake --build build-web --target web-bench-page`), the only one
// that carries the benchmark's entry; the rest on the shipped page.
// usage: node bench.mjs --page dist-web/brivanto.html --bench-page build-web/bench-page/brivanto.html
//                       --native build/bench/brivanto_bench [--runner build-web/vesmora-headless.js]
//        node bench.mjs --page dist-web/brivanto.html --only first-frame   (that figure alone)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, chooseMenu, openPage, sleep, waitForMenu, waitForWindow } from './browser.mjs';
import { browserCpu, cpuBetween } from './process_cpu.mjs';

const args = process.argv.slice(2);
const option = (k) => { const i = args.indexOf('--' + k); return i >= 0 ? args[i + 1] : ''; };
const pagePath = option('page');
const benchPagePath = option('bench-page');
const nativeBench = option('native');
const runner = option('runner');
const only = option('only');

const TICK_ROUNDS = 9;    // runs of each side for the tick
const FRAME_ROUNDS = 5;   // runs of each side for a frame
const FRAMES = 250;       // frames in one run of the page (five seconds at the tick's 50 a second)
const START_ROUNDS = 7;   // first frames of each page

const median = (a) => { const b = [...a].sort((x, y) => x - y); const m = b.length >> 1; return b.length % 2 ? b[m] : (b[m - 1] + b[m]) / 2; };

// One run of a native benchmark, a process of its own (one process can be
// slower throughout than the next, where the loader put the code): the mean
// wall and CPU time of an iteration, in microseconds.
function nativeRun(name) {
  const out = execFileSync(nativeBench, [`--benchmark_filter=^${name}$`, '--benchmark_format=json',
    '--benchmark_min_time=0.2'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const b = JSON.parse(out).benchmarks[0];
  check(!b.error_occurred, `${name}: ${b.error_message}`);
  const us = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 }[b.time_unit];
  return { real: b.real_time * us, cpu: b.cpu_time * us };
}

// The tick: the page is first warmed up as a running page is, by many short
// calls, which the browser answers by compiling the hot WebAssembly again
// with its optimising compiler, in the background. Each page run is as long
// as a native one (about 0.2 s of ticks).
async function ticks() {
  const s = await openPage(benchPagePath, { viewport: { width: 1366, height: 768 }, hash: '#simulador' });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await s.page.evaluate(() => { for (let i = 0; i < 200; i++) Module._brivanto_bench_tick(20); });
    await sleep(1000);
    const perTick = await s.page.evaluate(() => Module._brivanto_bench_tick(2000));
    const count = Math.max(2000, Math.round(0.2e6 / perTick));
    const native = [], wasm = [];
    for (let round = 0; round < TICK_ROUNDS; round++) {
      native.push(nativeRun('BM_TickWith343DissolvedParticles').real);
      wasm.push(await s.page.evaluate((n) => Module._brivanto_bench_tick(n), count));
    }
    return { native: median(native), wasm: median(wasm), count };
  } finally { await s.close(); }
}

// The largest block the calibration gives is 6 a side (216); "Augmentar"
// makes it 7 (343). Common salt dissolves wholly in the beaker's water, so
// all 343 particles move.
const calibrationText = ' .07\r\n 216\r\n';
const calibration = 'brivanto-file-1:' + Buffer.from(calibrationText).toString('base64');
const SCENE = ['Sal comuna', 'Augmentar', 'Afegir sòlid'];

// The same commands through the headless runner of the same WebAssembly, on
// the same screen: the block has 343 particles and all of them dissolve.
function checkSceneInTheModel() {
  if (!runner) return;
  const dir = mkdtempSync(join(tmpdir(), 'brivanto-bench-'));
  try {
    const file = join(dir, 'Optim_boles.txt');
    writeFileSync(file, calibrationText);
    const script = SCENE.map((c) => 'menu ' + c).join('\n') + '\ntick-until-released\ntick 200\ndump\n';
    const out = execFileSync('node', [runner, '--screen', '1920x1080', '--calibration', file], { input: script, encoding: 'utf8' });
    const state = JSON.parse(out.slice(out.indexOf('{')));
    check(state.SolidCount === 343 && state.DissolvedCount === 343,
      `the scene has ${state.SolidCount} particles, ${state.DissolvedCount} dissolved, not 343`);
  } finally { rmSync(dir, { recursive: true, force: true }); }
}

async function augmentarEnabled(page) {
  return page.evaluate(() => [...Brivanto.menus.values()].some((m) => m.label.textContent === 'Augmentar' && m.enabled));
}

// The running page with the 343 particles dissolved; each page run is FRAMES
// frames long, between two readings of the browser's CPU time, and the
// program's own share (its timer and frame calls) is timed in the page.
async function pageFrame(viewport, nativeArg) {
  const s = await openPage(pagePath, { viewport, hash: '#simulador', storage: { 'brivanto.calibratge': calibration } });
  try {
    await waitForWindow(s.page, 'Separacio', 30000);
    await chooseMenu(s.page, SCENE[0]);
    await chooseMenu(s.page, SCENE[1]);
    // "Augmentar" is disabled only once the block has 7 a side.
    check(!(await augmentarEnabled(s.page)), 'the block did not grow to 7 a side');
    await chooseMenu(s.page, SCENE[2]);
    await waitForMenu(s.page, 'Filtració', 120000);
    await sleep(500);
    await s.page.evaluate(() => {
      window.benchProgram = 0;
      for (const name of ['_brivanto_timer', '_brivanto_frame']) {
        const f = Module[name];
        Module[name] = (...a) => { const t = performance.now(); const r = f(...a); window.benchProgram += performance.now() - t; return r; };
      }
    });
    const pid = s.browser.process().pid;
    const native = [], page = [], program = [], kinds = [];
    for (let round = 0; round < FRAME_ROUNDS; round++) {
      native.push(nativeRun(`BM_WindowFrameWith343DissolvedParticles/factor_x10:${nativeArg}`).cpu / 1000);
      const before = browserCpu(pid);
      const run = await s.page.evaluate(async (n) => {
        const f0 = Brivanto.frames, t0 = Brivanto.ticks, p0 = window.benchProgram;
        // Polled by a slow timer of its own, which asks the browser for no frame.
        while (Brivanto.frames - f0 < n) await new Promise((r) => setTimeout(r, 50));
        return { frames: Brivanto.frames - f0, ticks: Brivanto.ticks - t0, program: window.benchProgram - p0 };
      }, FRAMES);
      const used = cpuBetween(before, browserCpu(pid));
      page.push(used.total * 1000 / run.frames);
      program.push(run.program / run.frames);
      kinds.push({ ...used, frames: run.frames, ticks: run.ticks });
    }
    const share = (k) => median(kinds.map((u) => u[k] * 1000 / u.frames)).toFixed(2);
    const canvas = await s.page.evaluate(() => {
      const c = [...Brivanto.controls.values()].find((x) => x.name === 'Caja' && !Brivanto.windows.get(x.windowId).panel.hidden);
      return c ? c.canvas.width + 'x' + c.canvas.height : '';
    });
    return { page: median(page), native: median(native), program: median(program), canvas,
      parts: `renderer ${share('renderer')}, GPU ${share('gpu')}, browser ${share('browser')}, other ${share('other')}`,
      ticksPerFrame: median(kinds.map((u) => u.ticks / u.frames)) };
  } finally { await s.close(); }
}

// One first frame of `path`, in a browser of its own.
async function firstFrame(path) {
  const s = await openPage(path, { viewport: { width: 1366, height: 768 } });
  try {
    await s.page.waitForFunction(() => window.Brivanto && Brivanto.firstFrame > 0, { timeout: 30000 });
    return await s.page.evaluate(() => Brivanto.firstFrame);
  } finally { await s.close(); }
}

// An empty page with one canvas, its first frame noted as the page notes its own.
function emptyPage() {
  const folder = mkdtempSync(join(tmpdir(), 'brivanto-empty-'));
  const path = join(folder, 'empty.html');
  writeFileSync(path, '<!DOCTYPE html><html><body><canvas width="300" height="150"></canvas><script>' +
    'requestAnimationFrame(() => { window.Brivanto = { firstFrame: performance.now() }; });</script></body></html>');
  return { path, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// The page's first frame and the empty page's, in turns, so that both see
// the machine alike: the medians of START_ROUNDS each.
async function firstFrames() {
  const empty = emptyPage();
  const page = [], bare = [];
  try {
    for (let round = 0; round < START_ROUNDS; round++) {
      bare.push(await firstFrame(empty.path));
      page.push(await firstFrame(pagePath));
    }
  } finally { empty.remove(); }
  return { page: median(page), empty: median(bare) };
}

const rows = [];
const limit = (name, value, unit, max, extra = '') => rows.push({ name, value, unit, max, ok: value <= max, extra });

async function startFigures() {
  const first = await firstFrames();
  limit('first painted frame from a local file / an empty page', first.page / first.empty, '×', 5,
    `medians of ${START_ROUNDS}, in turns: ${first.page.toFixed(1)} ms against ${first.empty.toFixed(1)} ms`);
  limit('the page', statSync(pagePath).size / 1e6, 'MB', 6);
}

function report() {
  for (const r of rows)
    console.log(`${r.ok ? 'ok  ' : 'OVER'} ${r.name}: ${r.value.toFixed(2)} ${r.unit} (at most ${r.max})${r.extra ? '  ' + r.extra : ''}`);
  process.exit(rows.every((r) => r.ok) ? 0 : 1);
}

if (only === 'first-frame') {
  await startFigures();
  report();
}

const { native, wasm, count } = await ticks();
limit('tick, 343 particles: WebAssembly / native', wasm / native, '×', 1.5,
  `medians of ${TICK_ROUNDS} runs each: ${wasm.toFixed(1)} µs (runs of ${count} ticks) against ${native.toFixed(1)} µs`);
checkSceneInTheModel();
for (const [name, viewport, nativeArg, max] of [
  ['1920x1080', { width: 1920, height: 1080 }, 10, 4],
  ['4K', { width: 1920, height: 1080, deviceScaleFactor: 2 }, 25, 8]]) {
  const f = await pageFrame(viewport, nativeArg);
  limit(`frame, 343 particles, CPU of the browser's processes at ${name}`, f.page, 'ms', max,
    `medians of ${FRAME_ROUNDS} runs of ${FRAMES} frames: ${f.parts}; the program's own calls ${f.program.toFixed(2)}; ` +
    `native window ${f.native.toFixed(2)} ms (factor ${nativeArg / 10}, offscreen: no display server's part); canvas ${f.canvas}, ${f.ticksPerFrame.toFixed(2)} ticks a frame`);
}
await startFigures();
report();

// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU time a browser has used so far, every process of it together and by
// kind (the browser itself, the renderers, the GPU process that composites
// and rasterises, the rest), from the kernel's own count in /proc: user and
// system time of all the threads of each process, those that ended included.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';

const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).trim()) || 100;

function processes() {
  const all = [];
  for (const d of readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, 'utf8');
      // The fields after the command's name, which may hold spaces: state, ppid, … utime (14), stime (15).
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const command = readFileSync(`/proc/${d}/cmdline`, 'utf8');
      const type = /--type=([\w-]+)/.exec(command);
      all.push({ pid: Number(d), ppid: Number(f[1]), cpu: (Number(f[11]) + Number(f[12])) / ticksPerSecond,
        kind: !type ? 'browser' : type[1] === 'gpu-process' ? 'gpu' : type[1] === 'renderer' ? 'renderer' : 'other' });
    } catch { /* a process that ended meanwhile */ }
  }
  return all;
}

// Seconds of CPU of the process `root` and all its descendants, by kind and in all.
export function browserCpu(root) {
  const all = processes();
  const mine = new Set([root]);
  for (let grown = true; grown;) {
    grown = false;
    for (const p of all) if (!mine.has(p.pid) && mine.has(p.ppid)) { mine.add(p.pid); grown = true; }
  }
  const out = { total: 0, browser: 0, renderer: 0, gpu: 0, other: 0 };
  for (const p of all) if (mine.has(p.pid)) { out[p.kind] += p.cpu; out.total += p.cpu; }
  return out;
}

// What was used between two readings.
export function cpuBetween(before, after) {
  const out = {};
  for (const k of Object.keys(after)) out[k] = after[k] - (before[k] || 0);
  return out;
}

// SPDX-License-Identifier: GPL-2.0-or-later
// The web page's figures for docs/performance.md: the size of what a browser
// loads (raw and gzipped), load to the first picture on loopback and over a
// throttled 10 Mbit/s link with 40 ms latency, CPU of the whole browser idle
// in the main menu, the title animation beside the browser's own cost of an
// animation, and the heaviest topic page's drawing time.
//   node tests/web/measure_web.mjs BUILD_WEB VELMORA_SCRIPT [IDLE_SECONDS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {MIME, args, launch, openPage, serve, waitForPicture} from './browser.mjs';
import {topicPageWalk, walkPages} from './walk.mjs';

const {buildWeb, script} = args();
const idleSeconds = Number(process.argv[4] || 10);
const titleSeconds = 4;
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

let total = 0, totalGz = 0;
for (const file of ['velmora.wasm', 'velmora.js', 'index.html']) {  // what a first picture needs
  const raw = fs.readFileSync(path.join(buildWeb, file));
  const gz = zlib.gzipSync(raw, {level: 9}).length;
  total += raw.length;
  totalGz += gz;
  console.log(`${file}: ${kb(raw.length)}, gzipped ${kb(gz)}`);
}
console.log(`all: ${kb(total)}, gzipped ${kb(totalGz)} (target: under 250 KB gzipped)`);
const single = fs.statSync(path.join(buildWeb, 'velmora-single.html')).size;
console.log(`velmora-single.html: ${kb(single)}, gzipped ` +
            `${kb(zlib.gzipSync(fs.readFileSync(path.join(buildWeb, 'velmora-single.html'))).length)}`);

const browser = await launch();

// Milliseconds from the start of navigation to the first picture on the canvas.
async function firstPicture(url, network) {
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  if (network) await cdp.send('Network.emulateNetworkConditions', {offline: false, ...network});
  await page.goto(url);
  await page.waitForFunction(() => Module.velmora && Module.velmora.firstPictureMs, {timeout: 20000});
  const ms = await page.evaluate(() => Module.velmora.firstPictureMs);
  await page.close();
  return ms;
}

// Without the service worker, which would answer later loads from its cache
// and keep the throttling (set on the page) off its own fetches.
const throttled = {latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};
const octetStream = {...MIME, '.wasm': 'application/octet-stream'};
for (const [how, options] of [['uncompressed', {}], ['gzip', {gzip: true}],
                               ['uncompressed, .wasm as application/octet-stream', {types: octetStream}]]) {
  const server = await serve(buildWeb, {...options, hide: ['service-worker.js']});
  const loop = [], slow = [];
  for (let i = 0; i < 5; ++i) loop.push(await firstPicture(`${server.url}index.html`));
  for (let i = 0; i < 3; ++i) slow.push(await firstPicture(`${server.url}index.html`, throttled));
  console.log(`first picture, loopback, ${how}: median ${median(loop).toFixed(0)} ms ` +
              `(${loop.map((x) => x.toFixed(0)).join(' ')}) (target: under 100 ms)`);
  console.log(`first picture, 10 Mbit/s 40 ms, ${how}: median ${median(slow).toFixed(0)} ms ` +
              `(${slow.map((x) => x.toFixed(0)).join(' ')}) (target: under 500 ms)`);
  await server.close();
}

// CPU seconds of chromium and all its processes.
function browserCpuSeconds(rootPid) {
  const parents = new Map(), ticks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(pid), Number(fields[1]));
      ticks.set(Number(pid), Number(fields[11]) + Number(fields[12]));
    } catch {
      // the process has gone
    }
  }
  const inTree = (pid) => pid === rootPid || (parents.has(pid) && pid > 1 && inTree(parents.get(pid)));
  let sum = 0;
  for (const [pid, t] of ticks) if (inTree(pid)) sum += t;
  return sum / 100;  // clock ticks of 10 ms
}

const server = await serve(buildWeb, {hide: ['service-worker.js']});
const walk = topicPageWalk(script, 3);
const page = await openPage(browser, `${server.url}index.html?seed=3`);
await page.keyboard.press('Space');
await waitForPicture(page, walk.want.main);
// The program's idle wait has lengthened and the sound gone to sleep (5 s).
await new Promise((resolve) => setTimeout(resolve, 6000));
const pid = browser.process().pid;
async function cpuOver(seconds) {
  const cpu0 = browserCpuSeconds(pid), t0 = Date.now();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  return (browserCpuSeconds(pid) - cpu0) / ((Date.now() - t0) / 1000);
}
const idle = await cpuOver(idleSeconds);
console.log(`idle in the main menu, whole browser over ${idleSeconds} s: ` +
            `${(100 * idle).toFixed(2)} % of a core (target: under 1 %)`);
const blank = await browser.newPage();
await page.goto('about:blank');
const empty = await cpuOver(idleSeconds);
console.log(`the same browser with blank pages only: ${(100 * empty).toFixed(2)} % of a core`);
await blank.close();

// The title animation beside what any animation costs this browser: a page
// that changes one 8 x 8 square of a canvas 60 times a second, as the title
// changes a few small boxes. Rounds in turn, the least of each kept (other
// work on the machine only adds to a figure).
const square = `<!doctype html><body style="margin:0;background:#000"><canvas width="640" height="480"></canvas>
<script>
const ctx = document.querySelector('canvas').getContext('2d', {alpha: false});
const square = new ImageData(8, 8);
let n = 0;
(function frame() {
  square.data.fill(++n & 1 ? 255 : 0);
  ctx.putImageData(square, (n * 8) % 632, 0);
  setTimeout(frame, 1000 / 60);
})();
</script>`;
const titleCpu = [], squareCpu = [];
for (let round = 0; round < 3; ++round) {
  await page.goto(`${server.url}index.html?seed=3`);
  await page.waitForFunction(() => Module.calledRun, {timeout: 10000});
  await new Promise((resolve) => setTimeout(resolve, 1000));
  titleCpu.push(await cpuOver(titleSeconds));
  await page.setContent(square);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  squareCpu.push(await cpuOver(titleSeconds));
}
const least = (xs) => Math.min(...xs);
const percents = (xs) => xs.map((x) => (100 * x).toFixed(1)).join(' ');
console.log(`the title animation, whole browser: ${(100 * least(titleCpu)).toFixed(2)} % of a core ` +
            `(rounds ${percents(titleCpu)})`);
console.log(`a page changing one 8 x 8 square 60 times a second: ${(100 * least(squareCpu)).toFixed(2)} % ` +
            `(rounds ${percents(squareCpu)}); the title costs ${(least(titleCpu) / least(squareCpu)).toFixed(2)} times that`);

await page.goto(`${server.url}index.html?seed=3`);
await page.waitForFunction(() => Module.calledRun, {timeout: 10000});
await page.keyboard.press('Space');
await waitForPicture(page, walk.want.main);

const times = [];
const failed = await walkPages(page, walk, async (i, name) => {
  if (name.startsWith('page-')) {
    times.push([await page.evaluate(() => Module._velmora_probe_response_ms()), name.slice(5)]);
  }
});
if (failed) console.log(`walk stopped: ${failed}`);
times.sort((a, b) => b[0] - a[0]);
// From the key to the page's wait, less the waits (delays, frames): the menu's
// closing, the page's drawing and its presents. The native figures to set
// beside them: bench/velmora_bench --benchmark_filter=TopicPages.
console.log(`drawing time of the topic pages in the browser (menu digits): ` +
            times.slice(0, 4).map(([ms, p]) => `${p} ${ms.toFixed(1)} ms`).join(', ') +
            ` ... median ${median(times.map((t) => t[0])).toFixed(1)} ms`);
for (const [digits, what] of [['244', 'LASER OPERATION'], ['313', 'SCATTERING ANGLE']]) {
  const found = times.find(([, p]) => p === digits);
  if (found) console.log(`  ${what} (${digits}): ${found[0].toFixed(1)} ms`);
}
await browser.close();
await server.close();

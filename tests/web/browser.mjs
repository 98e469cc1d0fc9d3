// SPDX-License-Identifier: GPL-2.0-or-later
// What the browser tests share: headless chromium through puppeteer-core, the
// build served on loopback, velmora-script runs to compare with, and reading
// the page's framebuffer. A missing tool is a skip (exit 77), never a pass.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {decodePng} from './png.mjs';

export const SKIP = 77;
export const W = 640, H = 480;

export function skip(why) {
  console.log(`SKIP ${why}`);
  process.exit(SKIP);
}

// argv: BUILD_WEB VELMORA_SCRIPT
export function args() {
  const [buildWeb, script] = process.argv.slice(2);
  if (!buildWeb || !fs.existsSync(path.join(buildWeb, 'velmora.wasm'))) {
    skip(`no web build in ${buildWeb}`);
  }
  return {buildWeb: path.resolve(buildWeb), script: script && path.resolve(script)};
}

let puppeteer = null;
async function loadPuppeteer() {
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch {
    skip('puppeteer-core is not installed (npm ci in tests/web)');
  }
}

export function chromiumPath() {
  const found = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']
      .find((p) => p && fs.existsSync(p));
  if (!found) skip('chromium is not installed');
  return found;
}

// Headless chromium with a profile of its own; the sandbox only off for root,
// where chromium refuses to start with it. options go to puppeteer's launch.
export async function launch(extraArgs = [], options = {}) {
  if (!puppeteer) await loadPuppeteer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 `--user-data-dir=${profile}`, ...extraArgs];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true,
                                          args: flags, userDataDir: profile, ...options});
  browser.on('disconnected', () => {
    try {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
    } catch {
      // chromium's last writes may still land: a stray temporary folder is harmless
    }
  });
  return browser;
}

export const MIME = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
              '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

// Serves dir on 127.0.0.1, gzip-compressed to browsers that take it when
// asked, with the given types by file extension, on the given port (0: any
// free one), the files named in hide answered 404; {url, requests (the paths
// asked for, in order), close}.
export function serve(dir, {gzip = false, types = MIME, port = 0, hide = []} = {}) {
  const requests = [];
  const server = http.createServer((req, res) => {
    const asked = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    requests.push(asked);
    const name = path.join(dir, asked);
    if (!name.startsWith(dir) || !fs.existsSync(name) || fs.statSync(name).isDirectory() ||
        hide.includes(path.basename(name))) {
      res.writeHead(404).end();
      return;
    }
    const headers = {'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                     'Cache-Control': 'no-store'};
    let body = fs.readFileSync(name);
    if (gzip && /gzip/.test(req.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, {level: 9});
      headers['Content-Encoding'] = 'gzip';
    }
    res.writeHead(200, headers).end(body);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  })));
}

// Runs velmora-script on the script lines; {name: snapshot} of every snap,
// {NAME.json: dump} of every dump, and `sound`, the tones of its sound log.
export function headless(exe, lines, seed = 1) {
  if (!exe) skip('no velmora-script given');
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-web-'));
  const file = path.join(out, 'script.txt'), sound = path.join(out, 'sound.log');
  fs.writeFileSync(file, lines.join('\n') + '\n');
  spawnSync(exe, ['--out', out, '--seed', String(seed), '--sound-log', sound, file], {stdio: 'ignore'});
  const snaps = {sound: fs.readFileSync(sound, 'utf8').split('\n')
      .map((line) => line.split(' ')).filter((w) => w[1] === 'tone').map((w) => Number(w[2]))};
  for (const name of fs.readdirSync(out)) {
    if (name.endsWith('.png')) snaps[name.slice(0, -4)] = readSnapshot(path.join(out, name));
    if (name.endsWith('.json')) snaps[name.slice(0, -5) + '.json'] =
        JSON.parse(fs.readFileSync(path.join(out, name), 'utf8'));
  }
  fs.rmSync(out, {recursive: true, force: true});
  return snaps;
}

// A snapshot: palette indices and the palette's RGB.
export function readSnapshot(file) {
  const png = decodePng(fs.readFileSync(file));
  return {pixels: png.data, palette: png.palette};
}

// The page's framebuffer now: palette indices and the palette as 8-bit RGB,
// and whether the program waits at a poll (a key sent now is not flushed).
export async function frame(page) {
  const got = await page.evaluate(() => {
    if (typeof Module === 'undefined' || !Module._velmora_probe_pixels || !Module.calledRun) return null;
    const px = HEAPU8.subarray(Module._velmora_probe_pixels(), Module._velmora_probe_pixels() + 640 * 480);
    let s = '';
    for (let i = 0; i < px.length; i += 8192) s += String.fromCharCode.apply(null, px.subarray(i, i + 8192));
    const ega = Array.from(HEAPU8.subarray(Module._velmora_probe_palette(), Module._velmora_probe_palette() + 16));
    return {pixels: btoa(s), ega, idle: Module._velmora_probe_at_idle_point() === 1,
            idlePoints: Module._velmora_probe_idle_points()};
  });
  if (!got) return null;
  return {pixels: Buffer.from(got.pixels, 'base64'), palette: got.ega.map(egaToRgb), idle: got.idle,
          idlePoints: got.idlePoints};
}

// The canvas's pixels now, as 640 x 480 RGBA bytes.
export async function canvasPixels(page) {
  return Buffer.from(await page.evaluate(() => {
    const data = Module.velmora.ctx.getImageData(0, 0, 640, 480).data;
    let s = '';
    for (let i = 0; i < data.length; i += 8192) s += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
    return btoa(s);
  }), 'base64');
}

// A new tab on url with the program started; its console lines in page.notes.
export async function openPage(browser, url, viewport = {width: 800, height: 600}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.notes = [];
  page.on('console', (m) => page.notes.push(m.text()));
  await page.goto(url);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 10000});
  return page;
}

// 6-bit EGA value to 8-bit RGB: primary bits 2/3, secondary 1/3 of full scale.
export function egaToRgb(v) {
  const level = (primary, secondary) => (((v >> primary) & 1) * 2 + ((v >> secondary) & 1)) * 85;
  return [level(2, 5), level(1, 4), level(0, 3)];
}

// Where two pictures differ, at most `limit` points, in words.
export function differences(got, want, limit = 4) {
  const out = [];
  let count = 0;
  for (let i = 0; i < W * H; ++i) {
    if (got.pixels[i] !== want.pixels[i]) {
      if (out.length < limit) out.push(`(${i % W}, ${Math.floor(i / W)}) ${got.pixels[i]} not ${want.pixels[i]}`);
      ++count;
    }
  }
  const samePalette = JSON.stringify(got.palette.slice(0, 16)) === JSON.stringify(want.palette.slice(0, 16));
  if (!samePalette) out.push('the palette differs');
  return count === 0 && samePalette ? '' : `${count} pixels differ: ${out.join(', ')}`;
}

// The number of idle points the program has passed, to tell a picture that
// an input led to from the same picture before it.
export async function idlePoints(page) {
  const got = await frame(page);
  return got ? got.idlePoints : 0;
}

// Waits until the page shows the snapshot and waits at a poll, past idle point
// `after`; '' or what differs.
export async function waitForPicture(page, want, after = -1, timeoutMs = 8000) {
  const until = Date.now() + timeoutMs;
  let last = 'no picture yet';
  while (Date.now() < until) {
    const got = await frame(page);
    if (got) {
      last = differences(got, want);
      if (last === '' && got.idle && got.idlePoints > after) return '';
      if (last === '') last = 'the picture, but the program was not yet waiting';
    }
    await new Promise((r) => setTimeout(r, 15));
  }
  return last;
}

let failures = 0;
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) ++failures;
}
export function finish() {
  console.log(failures ? `${failures} failed` : 'all passed');
  process.exit(failures ? 1 : 0);
}

// SPDX-License-Identifier: GPL-2.0-or-later
// The picture fitted to phones, tablets and laptops in headless chromium: at
// each viewport and device pixel ratio the share of the viewport it uses, and
// whether every screen pixel is one block of one colour, exactly k x k device
// pixels where a whole scale is used, within one device pixel where not. The
// canvas is given a pattern in which neighbouring screen pixels differ, and a
// screenshot in device pixels is cut into runs of one colour. Also: the note
// to turn a phone held upright, outside the picture, and full screen. Each
// ratio is chromium's own (--force-device-scale-factor), as on a device: an
// emulated ratio lays pages out on CSS pixels and scales them after.
//   node test_fit.mjs BUILD_WEB VELMORA_SCRIPT
import {H, W, args, check, finish, launch, serve} from './browser.mjs';
import {decodePng} from './png.mjs';

const {buildWeb} = args();

// The screen pixel (x, y) of the pattern: four colours, none black.
const PATTERN = [[255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 255, 255]];
const patternAt = (x, y) => (x & 1) + 2 * (y & 1);

// [what, viewport, whole scale expected (0: the largest fit)]
const SCREENS = [
  ['phone upright', {width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true}, 0],
  ['phone sideways', {width: 915, height: 412, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true}, 2],
  ['tablet upright', {width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, 0],
  ['laptop', {width: 1366, height: 768, deviceScaleFactor: 1}, 0],
  ['laptop at 3', {width: 1280, height: 800, deviceScaleFactor: 3}, 5],
  ['laptop at 2.625', {width: 1280, height: 800, deviceScaleFactor: 2.625}, 4],
  ['window at 1.75', {width: 1100, height: 830, deviceScaleFactor: 1.75}, 3],
  ['window at 1.5', {width: 870, height: 700, deviceScaleFactor: 1.5}, 2],
  ['wide window at 1.5', {width: 1000, height: 800, deviceScaleFactor: 1.5}, 0],
  ['small window', {width: 700, height: 520, deviceScaleFactor: 1}, 1],
];

// The canvas shows the pattern (the program waits in its menu and draws
// nothing meanwhile).
async function showPattern(page) {
  await page.evaluate((pattern) => {
    const image = new ImageData(640, 480);
    for (let y = 0; y < 480; ++y) {
      for (let x = 0; x < 640; ++x) {
        const c = pattern[(x & 1) + 2 * (y & 1)];
        image.data.set([...c, 255], 4 * (y * 640 + x));
      }
    }
    Module.velmora.ctx.putImageData(image, 0, 0);
  }, PATTERN);
  await new Promise((resolve) => setTimeout(resolve, 100));
}

// The picture in a screenshot: its box in device pixels, the lengths of its
// runs of one colour along every row and column, and device pixels inside it
// that are no pattern colour or show the wrong one.
function measure(shot) {
  const at = (x, y) => (y * shot.width + x) * shot.channels;
  const colourAt = (x, y) => {
    const i = at(x, y);
    return PATTERN.findIndex((c) => c[0] === shot.data[i] && c[1] === shot.data[i + 1] &&
                                     c[2] === shot.data[i + 2]);
  };
  let left = shot.width, right = -1, top = shot.height, bottom = -1;
  for (let y = 0; y < shot.height; ++y) {
    for (let x = 0; x < shot.width; ++x) {
      if (colourAt(x, y) >= 0) {
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
    }
  }
  const runs = [];  // [count, min, max] along rows, then along columns
  let foreign = 0, misplaced = 0;
  const scan = (length, lines, colour, want) => {
    let count = 0, min = Infinity, max = 0;
    for (let line = 0; line < lines; ++line) {
      let n = 0, run = 0, previous = -2;
      for (let i = 0; i < length; ++i) {
        const c = colour(i, line);
        if (c < 0) ++foreign;
        if (c === previous) {
          ++run;
          continue;
        }
        if (previous !== -2) { min = Math.min(min, run); max = Math.max(max, run); }
        if (c >= 0 && n < want && !want.ok(c, n, line)) ++misplaced;
        ++n;
        run = 1;
        previous = c;
      }
      min = Math.min(min, run); max = Math.max(max, run);
      count = Math.max(count, n);
    }
    runs.push([count, min, max]);
  };
  const w = right - left + 1, h = bottom - top + 1;
  if (w <= 0 || h <= 0) return null;
  // Along a row the n-th run is screen column n of the row's screen row.
  const rowWant = Object.assign(new Number(W), {ok: (c, n, y) => (c & 1) === (n & 1)});
  const colWant = Object.assign(new Number(H), {ok: (c, n) => (c >> 1) === (n & 1)});
  scan(w, h, (i, line) => colourAt(left + i, top + line), rowWant);
  scan(h, w, (i, line) => colourAt(left + line, top + i), colWant);
  return {left, top, w, h, rows: runs[0], columns: runs[1], foreign, misplaced};
}

const server = await serve(buildWeb);

// A tab of the browser (which has the viewport's ratio) at the viewport's
// size, with touch where the viewport has it, the program started.
async function open(browser, viewport, fullScreen) {
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  // In full screen the window is the screen (--window-size): no override.
  if (!fullScreen) await cdp.send('Emulation.setDeviceMetricsOverride', {width: viewport.width, height: viewport.height,
                                                         deviceScaleFactor: 0, mobile: !!viewport.isMobile});
  if (viewport.hasTouch) await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  await page.goto(`${server.url}index.html?seed=1`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 10000});
  return page;
}

async function checkScreen(browser, [what, viewport, wantWhole], fullScreen = false) {
  const page = await open(browser, viewport, fullScreen);
  await page.keyboard.press('Space');
  // The main menu drawn and settled (its text read out), the title animation over.
  await page.waitForFunction(() => /^VELMORA menu/.test(document.getElementById('screen-text').textContent) &&
                                   Module._velmora_probe_at_idle_point() === 1, {timeout: 10000});
  if (fullScreen) {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
    await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 3000})
        .catch(() => {});
  }
  await showPattern(page);
  const shot = decodePng(Buffer.from(await page.screenshot({type: 'png'})));
  const m = measure(shot);
  const notes = await page.evaluate(() => {
    const c = document.getElementById('canvas').getBoundingClientRect();
    const t = document.getElementById('turn');
    const r = t.getBoundingClientRect();
    return {turn: t.textContent, turnTop: r.top, turnHeight: r.height, canvasBottom: c.bottom,
            full: document.fullscreenElement !== null};
  });
  await page.close();
  if (!m) return check(false, `${what}: no picture in the screenshot`);
  const share = Math.max(m.w / shot.width, m.h / shot.height);
  const fits = m.left + m.w <= shot.width && m.top + m.h <= shot.height;
  const whole = m.w % W === 0 && m.w / W === m.h / H ? m.w / W : 0;
  const blocks = (runs, count) => runs[0] === count && (wantWhole
    ? runs[1] === wantWhole && runs[2] === wantWhole : runs[2] - runs[1] <= 1);
  const pure = m.foreign === 0 && m.misplaced === 0;
  const exact = blocks(m.rows, W) && blocks(m.columns, H);
  const how = wantWhole ? `${wantWhole} x ${wantWhole} blocks` : 'blocks within one device pixel';
  check(fits && pure && exact && whole === wantWhole && notes.full === fullScreen,
        `${what} ${viewport.width} x ${viewport.height} at ${viewport.deviceScaleFactor}` +
        `${fullScreen ? ', full screen' : ''}: picture ${m.w} x ${m.h} of ${shot.width} x ` +
        `${shot.height} device pixels, ${(100 * share).toFixed(1)} % of the limiting dimension, ` +
        `${how}: runs along rows ${m.rows.join('/')}, columns ${m.columns.join('/')}, ` +
        `${m.foreign} blended, ${m.misplaced} misplaced`);
  const upright = viewport.isMobile && viewport.height > viewport.width && viewport.width < 600;
  const noted = upright ? notes.turn.includes('Turn') && notes.turnTop >= notes.canvasBottom &&
                          notes.turnHeight > 0
                        : notes.turn === '';
  check(noted, `${what}: ${upright ? 'a note to turn the device below the picture' : 'no note to turn'}` +
        ` ${JSON.stringify(notes)}`);
  return share;
}

try {
  for (const dpr of new Set(SCREENS.map(([, viewport]) => viewport.deviceScaleFactor))) {
    const browser = await launch([`--force-device-scale-factor=${dpr}`, '--window-size=1366,768',
                                  '--screen-info={1366x768}'],
                                 {defaultViewport: null});
    try {
      const ratio = await (await browser.pages())[0].evaluate(() => devicePixelRatio);
      check(Math.abs(ratio - dpr) < 1e-3, `chromium runs at device pixel ratio ${dpr}: ${ratio}`);
      for (const screen of SCREENS.filter(([, viewport]) => viewport.deviceScaleFactor === dpr)) {
        const share = await checkScreen(browser, screen);
        if (screen[0] === 'laptop') {
          const full = await checkScreen(browser, screen, true);
          check(full >= 0.999 && share >= 0.999,
                'on a 1366 x 768 laptop the picture fills the height, in full screen too');
        }
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.close();
}
finish();

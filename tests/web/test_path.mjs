// SPDX-License-Identifier: GPL-2.0-or-later
// One path through the program walked twice, in velmora-script and in headless
// chromium with the same seed: menus, a help box, a click, a topic page, the
// Wien's law explorer and the electron-cloud explorer. At every step the page's
// framebuffer equals the snapshot, and its canvas shows it through the palette
// (all but the arrow's box).
//   node test_path.mjs BUILD_WEB VELMORA_SCRIPT
import {H, W, args, canvasPixels, check, finish, headless, idlePoints, launch, openPage, serve,
        waitForPicture} from './browser.mjs';

const SEED = 7;
const CURSOR_W = 11, CURSOR_H = 19;
// [name, kind, value, the screen velmora-script's dump names]: a key by its
// script name, or a click at a screen pixel.
const PATH = [
  ['main', 'key', 'Space', 'menu'], ['help', 'key', 'F1', 'help'],
  ['help-closed', 'key', 'Space', 'menu'], ['atoms', 'click', [300, 315], 'menu'],
  ['main-again', 'key', 'Esc', 'menu'], ['quantum', 'key', '1', 'menu'],
  ['foundations', 'key', '1', 'menu'], ['thermal', 'key', '1', 'menu'],
  ['stefan-page', 'key', '2', 'topic'], ['thermal-again', 'key', 'Space', 'menu'],
  ['wien-intro', 'key', '1', 'wien-intro'], ['wien-explorer', 'key', 'Enter', 'wien-explorer'],
  ['wien-higher', 'key', 'Enter', 'wien-explorer'], ['wien-example', 'key', 'Esc', 'wien-example'],
  ['thermal-3', 'key', 'Esc', 'menu'], ['foundations-again', 'key', 'Esc', 'menu'],
  ['quantum-again', 'key', 'Esc', 'menu'], ['main-3', 'key', 'Esc', 'menu'],
  ['atoms-2', 'key', '2', 'menu'], ['hydrogen', 'key', '2', 'menu'],
  ['clouds-intro', 'key', '5', 'clouds-intro'], ['clouds-explorer', 'key', 'Enter', 'clouds-explorer'],
];
// Script key names as the browser's key names.
const BROWSER_KEYS = {Space: 'Space', Esc: 'Escape', Enter: 'Enter', F1: 'F1'};

const {buildWeb, script} = args();
const lines = [];
for (const [name, kind, value] of PATH) {
  if (kind === 'key') lines.push(`key ${value}`);
  else lines.push(`mouse ${value[0]} ${value[1]} 1`, `mouse ${value[0]} ${value[1]} 0`);
  lines.push('polls 2', `snap ${name}`, `dump ${name}`);
}
const want = headless(script, lines, SEED);
const screens = PATH.map(([name]) => want[name + '.json']?.screen);
check(screens.join(' ') === PATH.map((step) => step[3]).join(' '),
      `velmora-script walks the path: ${screens.join(' ')}`);

// The canvas's pixels against the snapshot through its palette, outside the arrow.
async function canvasDifferences(page, snap, dump) {
  const rgba = await canvasPixels(page);
  let count = 0, first = '';
  for (let y = 0; y < H; ++y) {
    for (let x = 0; x < W; ++x) {
      const underArrow = dump.mouse_visible && x >= dump.mouse_x && x < dump.mouse_x + CURSOR_W &&
          y >= dump.mouse_y && y < dump.mouse_y + CURSOR_H;
      if (underArrow) continue;
      const i = y * W + x, rgb = snap.palette[snap.pixels[i]];
      if (rgba[4 * i] !== rgb[0] || rgba[4 * i + 1] !== rgb[1] || rgba[4 * i + 2] !== rgb[2]) {
        if (!count++) first = `(${x}, ${y}) ${rgba.subarray(4 * i, 4 * i + 3).join(',')} not ${rgb}`;
      }
    }
  }
  return count ? `${count} canvas pixels differ, first ${first}` : '';
}

const server = await serve(buildWeb);
const browser = await launch();
try {
  const page = await openPage(browser, `${server.url}index.html?seed=${SEED}`);
  for (const [name, kind, value] of PATH) {
    const before = await idlePoints(page);
    if (kind === 'key') {
      await page.keyboard.press(BROWSER_KEYS[value] || value);
    } else {
      const box = await page.$eval('#canvas', (c) => {
        const r = c.getBoundingClientRect();
        return {x: r.left, y: r.top, k: r.width / 640};
      });
      await page.mouse.click(box.x + (value[0] + 0.5) * box.k, box.y + (value[1] + 0.5) * box.k);
    }
    const snap = want[name];
    if (!snap) {
      check(false, `${name}: velmora-script wrote no snapshot`);
      break;
    }
    const diff = await waitForPicture(page, snap, before);
    check(diff === '', `${name}: the page's framebuffer is velmora-script's ${diff}`);
    if (diff !== '') break;
    const canvas = await canvasDifferences(page, snap, want[name + '.json']);
    check(canvas === '', `${name}: the canvas shows it ${canvas}`);
  }
} finally {
  await browser.close();
  await server.close();
}
finish();

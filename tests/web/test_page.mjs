// SPDX-License-Identifier: GPL-2.0-or-later
// The web page's own behaviour in headless chromium: keys typed while the
// program loads and the browser's uses of keys stopped meanwhile, touch (a tap
// chooses once, a long press is F1, taps alone reach a topic page, two fingers
// zoom the page), the tones
// of a button press on the oscillator and silence after Ctrl+S, a held button
// let go when the page loses the focus, Alt+Enter's full screen, ?open=, the
// end of the program said below the picture, the single-file build from
// file://, a page without its canvas, and puts of only what changed.
//   node test_page.mjs BUILD_WEB VELMORA_SCRIPT
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {H, W, args, check, finish, headless, idlePoints, launch, openPage, serve,
        waitForPicture} from './browser.mjs';

const {buildWeb, script} = args();
const START = ['key Space', 'polls 2', 'snap main'];
const MENU_ITEM = (k) => [300, 269 + 45 * (k - 1)];  // item k of a five-item menu
const want = headless(script, [
  ...START, 'key 1', 'polls 2', 'key 1', 'polls 2', 'key 1', 'polls 2', 'key 2', 'polls 2',
  'snap stefan',
]);
const touchWant = headless(script, [
  'touch 320 100', 'polls 2', 'snap t-main', 'touch 300 269', 'polls 2', 'snap t-quantum',
  'touch 300 269', 'polls 2', 'snap t-foundations', 'touch 300 269', 'polls 2', 'snap t-thermal',
  'touch 300 314', 'polls 2', 'snap t-stefan', 'key Space', 'polls 2', 'touch-hold 300 314',
  'polls 1', 'snap t-help', 'touch 300 314', 'polls 2', 'snap t-thermal-again',
]);
const atomsWant = headless(script, [...START, 'touch 300 314', 'polls 5', 'snap atoms']);
const wienWant = headless(script, [...START, 'key 1', 'polls 2', 'key 1', 'polls 2', 'key 1', 'polls 2',
                                   'key 1', 'polls 2', 'snap intro', 'key Enter', 'polls 2',
                                   'snap wien']);
// The tones of choosing "1. QUANTUM MECHANICS" with Enter: those after the title screen's.
const enterTones = headless(script, [...START, 'key Enter', 'polls 3']).sound
    .slice(headless(script, START).sound.length);

// No service worker: the requests this test holds back or answers itself
// would go to it, out of the page's sight.
const server = await serve(buildWeb, {hide: ['service-worker.js']});
const browser = await launch();

function open(query = '?seed=1', viewport = {width: 800, height: 600}, url = null) {
  return openPage(browser, url || `${server.url}index.html${query}`, viewport);
}

async function press(page, key, picture) {
  const before = await idlePoints(page);
  await page.keyboard.press(key);
  return picture ? waitForPicture(page, picture, before) : '';
}

async function tap(page, [x, y], picture, hold = false) {
  const before = await idlePoints(page);
  const r = await page.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
  const at = {x: r.left + (x + 0.5) * r.width / W, y: r.top + (y + 0.5) * r.height / H};
  if (hold) {
    await page.touchscreen.touchStart(at.x, at.y);
    await new Promise((resolve) => setTimeout(resolve, 900));
    await page.touchscreen.touchEnd();
  } else {
    await page.touchscreen.tap(at.x, at.y);
  }
  return waitForPicture(page, picture, before);
}

// A tab whose program is held back until release() is called: the page is
// shown, velmora.wasm is not yet answered.
async function openHeld(query = '?seed=1') {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600});
  await page.setRequestInterception(true);
  let held = null;
  page.on('request', (request) => {
    if (request.url().endsWith('.wasm')) held = request;
    else request.continue();
  });
  await page.goto(`${server.url}index.html${query}`, {waitUntil: 'domcontentloaded'});
  page.release = async () => {
    for (const until = Date.now() + 10000; !held; await new Promise((resolve) => setTimeout(resolve, 10))) {
      if (Date.now() > until) throw new Error('the page never asked for velmora.wasm');
    }
    held.continue();
    await page.waitForFunction(() => Module.calledRun, {timeout: 10000});
  };
  return page;
}

// Keys typed while the program loads all arrive, in order: the title screen
// ends and the digits lead to Stefan's law, as typed one after the other.
async function checkEarlyKeys() {
  const page = await openHeld();
  for (const key of ['Space', '1', '1', '1', '2']) await page.keyboard.press(key);
  const loaded = await page.evaluate(() => typeof Module !== 'undefined' && !!Module.calledRun);
  await page.release();
  const diff = await waitForPicture(page, want.stefan);
  check(!loaded && diff === '', `Space 1 1 1 2 typed before the first picture reach page 1112 ${diff}`);
  await page.close();
}

// The browser's own use of a key is stopped from the first moment exactly
// when the running program stops it: F1 (help), Ctrl+S (save), the arrows,
// but not F5, Ctrl+R or Alt+F.
const KEY_USES = [
  ['F1', 'F1', {}], ['s', 'KeyS', {ctrlKey: true}], ['ArrowDown', 'ArrowDown', {}],
  [' ', 'Space', {}], ['Tab', 'Tab', {}], ['a', 'KeyA', {}], ['Enter', 'Enter', {altKey: true}],
  ['F5', 'F5', {}], ['r', 'KeyR', {ctrlKey: true}], ['f', 'KeyF', {altKey: true}], ['F3', 'F3', {}],
  ['c', 'KeyC', {metaKey: true}], ['Shift', 'ShiftLeft', {}],
];
async function stoppedKeys(page) {
  return page.evaluate((uses) => uses.map(([key, code, mods]) => !window.dispatchEvent(
      new KeyboardEvent('keydown', {key, code, ...mods, cancelable: true, bubbles: true}))), KEY_USES);
}
async function checkKeysStoppedEarly() {
  const page = await openHeld();
  const early = await stoppedKeys(page);
  await page.release();
  await page.evaluate(() => new Promise((resolve) => {
    const wait = () => (Module.velmoraEarlyKeys.length ? setTimeout(wait, 20) : resolve());
    wait();
  }));
  const running = await stoppedKeys(page);
  const names = KEY_USES.map(([key, , mods]) => [...Object.keys(mods).map((m) => m.replace('Key', '')), key]
      .join('+').replace(/^ $|\+ $/, (m) => m.replace(' ', 'Space')));
  check(JSON.stringify(early) === JSON.stringify(running) && early[0] && early[1] && !early[7],
        `the keys stopped while loading are those the program stops: ` +
        names.map((n, i) => `${n} ${early[i] ? 'stopped' : 'left'}${early[i] === running[i] ? '' : ' (not when running)'}`)
            .join(', '));
  await page.close();
}

async function checkTouch() {
  const page = await open('?seed=1', {width: 800, height: 600, hasTouch: true});
  let diff = '';
  const steps = [[[320, 100], 't-main'], [MENU_ITEM(1), 't-quantum'], [MENU_ITEM(1), 't-foundations'],
                 [MENU_ITEM(1), 't-thermal'], [MENU_ITEM(2), 't-stefan']];
  for (const [at, name] of steps) {
    diff = await tap(page, at, touchWant[name]);
    if (diff) {
      diff = `${name}: ${diff}`;
      break;
    }
  }
  check(diff === '', `taps alone pass the title screen and reach a topic page ${diff}`);
  await press(page, 'Space');
  const help = await tap(page, MENU_ITEM(2), touchWant['t-help'], true);
  const closed = help || await tap(page, MENU_ITEM(2), touchWant['t-thermal-again']);
  check(help === '' && closed === '', `a long press opens the help box, a tap closes it ${help}${closed}`);
  await page.close();

  const menu = await open('?seed=1', {width: 800, height: 600, hasTouch: true});
  await press(menu, 'Space', want.main);
  const chosen = await tap(menu, MENU_ITEM(2), atomsWant.atoms);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const stays = chosen || await waitForPicture(menu, atomsWant.atoms, await idlePoints(menu));
  check(chosen === '' && stays === '', `a tap on a menu item chooses it exactly once ${chosen}${stays}`);
  await menu.close();
}

// Two fingers spread on the picture zoom the page, as on any page.
async function checkPinchZoom() {
  const page = await open('?seed=1', {width: 915, height: 412, isMobile: true, hasTouch: true});
  await press(page, 'Space', want.main);
  const cdp = await page.createCDPSession();
  const fingers = (spread) => [{x: 450 - spread, y: 200, id: 1}, {x: 460 + spread, y: 200, id: 2}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(0)});
  for (let spread = 10; spread <= 150; spread += 10) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(spread)});
    await new Promise((resolve) => setTimeout(resolve, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await new Promise((resolve) => setTimeout(resolve, 300));
  const scale = await page.evaluate(() => visualViewport.scale);
  check(scale > 1.5, `two fingers spread on the picture zoom the page (scale ${scale})`);
  await page.close();
}

// A page that keeps in window.tones what the oscillator is told: its type and
// every frequency set on it.
async function openWithTones(query) {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600});
  await page.evaluateOnNewDocument(() => {
    window.tones = [];
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function() {
      const osc = create.call(this);
      const set = osc.frequency.setValueAtTime.bind(osc.frequency);
      osc.frequency.setValueAtTime = (hz, t) => {
        window.tones.push([osc.type, hz]);
        return set(hz, t);
      };
      return osc;
    };
  });
  await page.goto(`${server.url}index.html${query}`);
  await page.waitForFunction(() => Module.calledRun, {timeout: 10000});
  return page;
}

async function checkSound() {
  const page = await openWithTones('?seed=1');
  await press(page, 'Space', want.main);
  const before = (await page.evaluate(() => window.tones)).length;
  await press(page, 'Enter');  // presses "1. QUANTUM MECHANICS"
  await new Promise((resolve) => setTimeout(resolve, 300));
  const pressed = (await page.evaluate(() => window.tones)).slice(before);
  const expected = enterTones.map((hz) => ['square', hz]);
  check(enterTones.length >= 2 && enterTones[0] === 1000 && enterTones[1] === 500 &&
        JSON.stringify(pressed) === JSON.stringify(expected),
        `a button press sounds 1000 then 500 Hz on a square oscillator, as velmora-script's ` +
        `${enterTones}: ${JSON.stringify(pressed)}`);
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  await new Promise((resolve) => setTimeout(resolve, 100));
  const quiet = (await page.evaluate(() => window.tones)).length;
  await press(page, 'Enter');
  await new Promise((resolve) => setTimeout(resolve, 300));
  const after = (await page.evaluate(() => window.tones)).slice(quiet);
  check(after.length === 0, `after Ctrl+S a button press is silent: ${JSON.stringify(after)}`);
  await page.close();
}

// A button held over Wien's "Higher" presses it on every poll: at 3000 K each
// press sounds the limit. When the page loses the focus (the release then
// happens elsewhere and never arrives) the program lets the button go, and
// the presses and their sounds stop.
async function checkBlurReleases() {
  const page = await openWithTones('?seed=1&open=1111');
  const intro = await press(page, 'Space', wienWant.intro);
  const shown = intro || await press(page, 'Enter', wienWant.wien);
  const r = await page.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
  await page.mouse.move(r.left + 515.5 * r.width / W, r.top + 451.5 * r.height / H);
  await page.mouse.down();
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const tonesDuring = async (ms) => {
    const before = (await page.evaluate(() => window.tones)).length;
    await pause(ms);
    return (await page.evaluate(() => window.tones)).length - before;
  };
  await pause(1000);  // up to 3000 K
  const held = await tonesDuring(600);
  await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  await pause(300);
  const released = await tonesDuring(600);
  await page.mouse.up();
  check(shown === '' && held > 0, `a held Higher at 3000 K sounds its limit on and on: ${held} tones ${shown}`);
  check(released === 0, `once the page loses the focus the held button is let go: ${released} tones`);
  await page.close();
}

// Alt+Enter puts the page in full screen and takes it out again, and the
// program does not see an Enter: the main menu stays as it was.
async function checkFullScreen() {
  const page = await open();
  await press(page, 'Space', want.main);
  const altEnter = async () => {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
    await new Promise((resolve) => setTimeout(resolve, 500));
    return page.evaluate(() => document.fullscreenElement !== null);
  };
  const entered = await altEnter();
  const left = !(await altEnter());
  const menu = await waitForPicture(page, want.main, -1, 1000);
  check(entered && left && menu === '',
        `Alt+Enter enters full screen and leaves it, the menu untouched ${menu}`);
  await page.close();
}

async function checkOpenAndEnd() {
  const page = await open('?seed=1&open=1112');
  const diff = await press(page, 'Space', want.stefan);
  check(diff === '', `?open=1112 opens Stefan's law after the title screen ${diff}`);
  await page.close();

  const wrong = await open('?seed=1&open=9');
  await press(wrong, 'Space', want.main);
  check(wrong.notes.some((n) => n.includes('open=9: no page or lesson')),
        `?open=9 is noted on the console and the main menu shows: ${wrong.notes.join(' | ')}`);
  await wrong.keyboard.press('5');  // QUIT
  await wrong.waitForFunction(() => Module.velmoraEnded !== undefined, {timeout: 5000}).catch(() => {});
  const message = await wrong.$eval('#message', (m) => m.textContent);
  const below = await wrong.evaluate(() => document.getElementById('message').getBoundingClientRect().top >=
                                           document.getElementById('canvas').getBoundingClientRect().bottom);
  check(message.includes('VELMORA has ended') && below,
        `QUIT says so on the page, below the picture: ${JSON.stringify(message)} ${below ? '' : 'over it'}`);
  await wrong.close();
}

// The page puts on the canvas only what changed: the title animation's frames
// a few small boxes each (the two pairs of particles and the prompt), the
// main menu at rest nothing at all.
async function checkPutsWhatChanged() {
  const page = await open();
  const watch = () => page.evaluate(() => {
    const ctx = Module.velmora.ctx;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    const presents = window.presents = [];
    ctx.putImageData = function(image, dx, dy, x, y, w, h) {
      // One present puts its rectangles in one go: a group ends with the task.
      if (!presents.open) {
        presents.open = true;
        presents.push(0);
        queueMicrotask(() => { presents.open = false; });
      }
      presents[presents.length - 1] += w * h;
      return put.apply(this, arguments);
    };
  });
  const taken = async (ms) => {
    await page.evaluate(() => { window.presents.length = 0; });
    await new Promise((resolve) => setTimeout(resolve, ms));
    return page.evaluate(() => [...window.presents]);
  };
  await watch();
  const title = await taken(1000);
  const largest = Math.max(...title);
  check(title.length >= 10 && largest <= W * H / 20,
        `the title animation puts a few small boxes a frame: ${title.length} presents in a second, ` +
        `at most ${largest} pixels (a twentieth of the screen is ${W * H / 20})`);
  const diff = await press(page, 'Space', want.main);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const still = await taken(1000);
  check(diff === '' && still.length === 0,
        `nothing is put while the main menu rests: ${still.length} presents in a second ${diff}`);
  await page.close();
}

// A page without its canvas is the missing screen: the program's two lines on
// the page and the console.
async function checkNoScreen() {
  const page = await browser.newPage();
  const notes = [];
  page.on('console', (m) => notes.push(m.text()));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!request.url().includes('index.html')) return request.continue();
    const html = fs.readFileSync(path.join(buildWeb, 'index.html'), 'utf8')
        .replace(/<canvas[^>]*><\/canvas>/, '');
    return request.respond({status: 200, contentType: 'text/html', body: html});
  });
  await page.goto(`${server.url}index.html`);
  await page.waitForFunction(() => Module.velmoraEnded !== undefined, {timeout: 10000}).catch(() => {});
  const message = await page.$eval('#message', (m) => m.textContent);
  const lines = ['ERROR.  I could not find a VGA screen.', 'Program aborted.'];
  check(lines.every((l) => message.includes(l) && notes.includes(l)) &&
        await page.evaluate(() => Module.velmoraEnded) === 1,
        `without a canvas the two lines are on the page and the console: ${JSON.stringify(message)}`);
  await page.close();
}

async function checkSingleFile() {
  const file = pathToFileURL(path.join(buildWeb, 'velmora-single.html')).href + '?seed=1';
  const page = await open('', {width: 800, height: 600}, file);
  const diff = await press(page, 'Space', want.main);
  check(diff === '', `the single-file build runs from ${file} ${diff}`);
  await page.close();
}

try {
  await checkEarlyKeys();
  await checkKeysStoppedEarly();
  await checkTouch();
  await checkPinchZoom();
  await checkSound();
  await checkBlurReleases();
  await checkFullScreen();
  await checkOpenAndEnd();
  await checkSingleFile();
  await checkPutsWhatChanged();
  await checkNoScreen();
} finally {
  await browser.close();
  await server.close();
}
finish();

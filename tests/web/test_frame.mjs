// SPDX-License-Identifier: GPL-2.0-or-later
// VELMORA embedded in a course page of another site (tests/web/frame.html, a
// 640 x 480 frame): a click on the picture lets the keys that follow reach
// the program at once (Space 1 1 1 2 opens page 1112), and Tab then leaves
// the frame for the rest of the course page.
//   node test_frame.mjs BUILD_WEB VELMORA_SCRIPT
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {args, check, finish, headless, idlePoints, launch, serve, waitForPicture} from './browser.mjs';

const {buildWeb, script} = args();
const CLICK = [320, 100];  // on the title screen's picture
const KEYS = ['Space', '1', '1', '1', '2'];
const want = headless(script, [`mouse ${CLICK[0]} ${CLICK[1]} 1`, `mouse ${CLICK[0]} ${CLICK[1]} 0`,
                               ...KEYS.flatMap((k, i) => [`key ${k}`, 'polls 2', `snap k${i}`])]);

const program = await serve(buildWeb);
const course = await serve(path.dirname(fileURLToPath(import.meta.url)));
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 700});
  await page.goto(`${course.url}frame.html?src=${encodeURIComponent(`${program.url}index.html?seed=1`)}`);
  const frameHandle = await page.waitForSelector('#velmora');
  let frame = null;
  while (!(frame = await frameHandle.contentFrame()) || !frame.url().includes('index.html')) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  await frame.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 10000});
  const box = await frameHandle.boundingBox();
  const fit = await frame.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
  await page.mouse.click(box.x + fit.left + (CLICK[0] + 0.5) * fit.width / 640,
                         box.y + fit.top + (CLICK[1] + 0.5) * fit.height / 480);
  // Each key once the screen before it is shown, as a student types them.
  let diff = '';
  for (let i = 0; i < KEYS.length && !diff; ++i) {
    const before = await idlePoints(frame);
    await page.keyboard.press(KEYS[i]);
    diff = await waitForPicture(frame, want[`k${i}`], before);
  }
  check(fit.width === 640 && diff === '',
        `in a 640 x 480 frame (picture ${fit.width} x ${fit.height}) a click then ` +
        `${KEYS.join(' ')} reach page 1112 ${diff}`);

  const inside = await frame.evaluate(() => document.hasFocus());
  await page.keyboard.press('Tab');
  const after = await page.evaluate(() => document.activeElement.id);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  const back = await page.evaluate(() => document.activeElement.id);
  check(inside && after === 'after' && back === 'velmora',
        `from the program ${inside ? '(focused)' : '(not focused)'} Tab leaves the frame for the course ` +
        `page (focus on #${after}), Shift+Tab comes back (#${back})`);
} finally {
  await browser.close();
  await program.close();
  await course.close();
}
finish();

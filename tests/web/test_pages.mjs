// SPDX-License-Identifier: GPL-2.0-or-later
// Every topic page in headless chromium equals velmora-script's snapshot of it,
// and so does every screen on the walk from one to the next (walk.mjs).
//   node test_pages.mjs BUILD_WEB VELMORA_SCRIPT
import {args, check, finish, launch, openPage, serve, waitForPicture} from './browser.mjs';
import {topicPageWalk, walkPages} from './walk.mjs';

const PAGES = 70;
const SEED = 3;
const {buildWeb, script} = args();
const walk = topicPageWalk(script, SEED);
check(walk.pages.length === PAGES, `the menus lead to ${PAGES} topic pages (found ${walk.pages.length})`);

const server = await serve(buildWeb);
const browser = await launch();
try {
  const page = await openPage(browser, `${server.url}index.html?seed=${SEED}`);
  await page.keyboard.press('Space');
  let shown = 0;
  const failed = await waitForPicture(page, walk.want.main) ||
      await walkPages(page, walk, async (i, name) => { if (name.startsWith('page-')) ++shown; });
  check(!failed, `every screen on the walk is velmora-script's ${failed}`);
  check(shown === walk.pages.length, `${shown} topic pages shown as velmora-script shows them`);
} finally {
  await browser.close();
  await server.close();
}
finish();

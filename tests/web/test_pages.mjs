// Every topic page in headless chromium equals velmora-script's snapshot of it.
// The pages are found by walking the menus in velmora-script; then one session
// in each visits them all in menu order, going up a menu with Esc and down by
// digits, and every screen on the way is compared.
//   node test_pages.mjs BUILD_WEB VELMORA_SCRIPT
import {args, check, finish, headless, idlePoints, launch, serve, waitForPicture} from './browser.mjs';

const PAGES = 70;
const {buildWeb, script} = args();

const start = ['key Space', 'polls 2'];
const typed = (path) => [...path].flatMap((d) => [`key ${d}`, 'polls 2']);

// The menu paths of all topic pages, in menu order.
function findPages() {
  const pages = [];
  const todo = [''];
  while (todo.length) {
    const path = todo.shift();
    const dump = headless(script, [...start, ...typed(path), 'dump here'])['here.json'];
    if (!dump) continue;
    if (dump.screen === 'topic') pages.push(path);
    if (dump.screen === 'menu' && path.length < 6) {
      for (let i = 1; i < dump.menu_count; ++i) todo.push(path + i);  // the last item leaves
    }
  }
  return pages.sort();
}

// The keys from the main menu through every page: [key, step name].
function walk(pages) {
  const steps = [];
  let at = '';  // the menu path shown now
  for (const page of pages) {
    const menu = page.slice(0, -1);
    let common = 0;
    while (common < Math.min(at.length, menu.length) && at[common] === menu[common]) ++common;
    for (let up = at.length; up > common; --up) steps.push(['Esc', `up-${steps.length}`]);
    for (let i = common; i < menu.length; ++i) steps.push([menu[i], `menu-${menu.slice(0, i + 1)}`]);
    steps.push([page.at(-1), `page-${page}`]);
    steps.push(['Space', `back-${page}`]);  // a topic page returns to its menu on any key
    at = menu;
  }
  return steps;
}

const pages = findPages();
check(pages.length === PAGES, `the menus lead to ${PAGES} topic pages (found ${pages.length})`);
const steps = walk(pages);
const lines = [...start, 'snap main'];
steps.forEach(([key], i) => lines.push(`key ${key}`, 'polls 2', `snap s${i}`));
const want = headless(script, lines, 3);
// The laser page plays eight seconds of animation before it waits.
const PAGE_MS = 15000;

const server = await serve(buildWeb);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600});
  await page.goto(`${server.url}index.html?seed=3`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 10000});
  await page.keyboard.press('Space');
  let shown = 0, failed = await waitForPicture(page, want.main);
  for (let i = 0; i < steps.length && !failed; ++i) {
    const [key, name] = steps[i];
    const before = await idlePoints(page);
    await page.keyboard.press(key === 'Esc' ? 'Escape' : key);
    const diff = want[`s${i}`] ? await waitForPicture(page, want[`s${i}`], before, PAGE_MS) : 'no snapshot';
    if (diff) failed = `${name}: ${diff}`;
    else if (name.startsWith('page-')) ++shown;
  }
  check(!failed, `every screen on the walk is velmora-script's ${failed}`);
  check(shown === pages.length, `${shown} topic pages shown as velmora-script shows them`);
} finally {
  await browser.close();
  await server.close();
}
finish();

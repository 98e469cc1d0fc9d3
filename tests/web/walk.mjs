// SPDX-License-Identifier: GPL-2.0-or-later
// The walk through every topic page, for the page test and the measurements:
// the pages found by walking the menus in velmora-script, then one session
// that visits them all in menu order (up a menu with Esc, down by digits) with
// velmora-script's snapshot of every screen on the way.
import {headless, idlePoints, waitForPicture} from './browser.mjs';

const START = ['key Space', 'polls 2'];
const typed = (path) => [...path].flatMap((d) => [`key ${d}`, 'polls 2']);

// The menu paths of all topic pages, in menu order.
function findPages(script) {
  const pages = [];
  const todo = [''];
  while (todo.length) {
    const path = todo.shift();
    const dump = headless(script, [...START, ...typed(path), 'dump here'])['here.json'];
    if (!dump) continue;
    if (dump.screen === 'topic') pages.push(path);
    if (dump.screen === 'menu' && path.length < 6) {
      for (let i = 1; i < dump.menu_count; ++i) todo.push(path + i);  // the last item leaves
    }
  }
  return pages.sort();
}

// The keys from the main menu through every page: [key, step name].
function stepsThrough(pages) {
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

// {pages, steps, want}: want.main is the main menu, want[`s${i}`] the screen after step i.
export function topicPageWalk(script, seed) {
  const pages = findPages(script);
  const steps = stepsThrough(pages);
  const lines = [...START, 'snap main'];
  steps.forEach(([key], i) => lines.push(`key ${key}`, 'polls 2', `snap s${i}`));
  return {pages, steps, want: headless(script, lines, seed)};
}

// The laser page plays eight seconds of animation before it waits.
const STEP_MS = 15000;

// Walks the page (at the main menu) through the steps; calls onStep(i, name)
// after each screen is shown. '' or the first step that did not show its picture.
export async function walkPages(page, {steps, want}, onStep = async () => {}) {
  for (let i = 0; i < steps.length; ++i) {
    const [key, name] = steps[i];
    const before = await idlePoints(page);
    await page.keyboard.press(key === 'Esc' ? 'Escape' : key);
    const diff = want[`s${i}`] ? await waitForPicture(page, want[`s${i}`], before, STEP_MS) : 'no snapshot';
    if (diff) return `${name}: ${diff}`;
    await onStep(i, name);
  }
  return '';
}

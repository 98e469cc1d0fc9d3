// SPDX-License-Identifier: GPL-2.0-or-later
// The page for a screen reader, read through chromium's accessibility tree
// (the DevTools protocol): the canvas is an image with a name, described by
// the screen's text, and a polite live region announces what changes. On the
// title screen, the main menu, a topic page, the Wien's law explorer and a
// quiz question the tree holds what the screen shows; walking down the main
// menu announces each selected item once, a help box its lines, and a change
// of temperature the explorer's new readouts.
//   node test_reader.mjs BUILD_WEB VELMORA_SCRIPT
import {args, check, finish, headless, launch, openPage, serve} from './browser.mjs';

const {buildWeb, script} = args();
const START = ['key Space', 'polls 2'];
const typed = (keys) => keys.flatMap((k) => [`key ${k}`, 'polls 2']);
const menu = headless(script, [...START, 'dump main'])['main.json'];
const stefan = headless(script, [...START, ...typed(['1', '1', '1', '2']), 'dump page'])['page.json'];
const wienSteps = headless(script, [...START, ...typed(['1', '1', '1', '1', 'Enter']), 'dump explorer',
                                    ...typed(['Enter']), 'dump higher']);
const quiz = headless(script, [...START, ...typed(['1', '1', '2', '5', 'Enter']), 'dump quiz'])['quiz.json'];
const SETTLE_MS = 600;  // longer than the page waits for the text to settle
const tidy = (text) => text.replace(/ +/g, ' ').trim();

const server = await serve(buildWeb);
const browser = await launch();

// The canvas's name and description, the live region's politeness and text,
// from the accessibility tree.
async function tree(page) {
  page.cdp = page.cdp || await page.createCDPSession();
  const {nodes} = await page.cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const textUnder = (n) => (n ? [n.name?.value || '', ...(n.childIds || []).map((id) => textUnder(byId.get(id)))]
      .filter(Boolean).join('\n') : '');
  const canvas = nodes.find((n) => n.role?.value === 'image' || n.role?.value === 'img');
  const status = nodes.find((n) => n.role?.value === 'status');
  return {role: canvas?.role?.value, name: canvas?.name?.value || '', description: canvas?.description?.value || '',
          live: status?.properties?.find((p) => p.name === 'live')?.value?.value, said: textUnder(status)};
}

// The page with a log of every text the live region is given.
async function open(query) {
  const page = await openPage(browser, `${server.url}index.html?seed=1${query}`);
  await page.evaluate(() => {
    window.said = [];
    const reader = document.getElementById('reader');
    new MutationObserver(() => window.said.push(reader.textContent))
        .observe(reader, {childList: true, characterData: true, subtree: true});
  });
  return page;
}

async function press(page, key) {
  await page.keyboard.press(key);
  await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
}

async function said(page) {
  return page.evaluate(() => window.said.splice(0));
}

// Waits until the screen's text holds every one of the lines; the tree then.
async function shows(page, lines) {
  await page.waitForFunction((want) => {
    const text = document.getElementById('screen-text').textContent;
    return want.every((line) => text.includes(line));
  }, {timeout: 8000}, lines).catch(() => {});
  const t = await tree(page);
  return {t, missing: lines.filter((line) => !t.description.includes(line))};
}

try {
  const page = await open('');
  const title = await shows(page, ['VELMORA', 'Press any key']);
  check(title.t.role === 'image' && /VELMORA/.test(title.t.name) && title.t.live === 'polite' &&
        title.missing.length === 0 && /Press any key/.test(title.t.said),
        `the title screen: a named image, its text described and announced politely ` +
        `(${title.t.role} "${title.t.name}", live ${title.t.live}) ${title.missing.join(', ')}`);

  await said(page);
  await press(page, 'Space');
  const items = menu.menu_items.map(tidy);
  const main = await shows(page, [`${tidy(menu.menu_title)} menu`, ...items, `Selected: ${items[0]}`, 'Sound ON.']);
  const first = await said(page);
  check(main.missing.length === 0 && first.length === 1 && first[0].startsWith(`${tidy(menu.menu_title)} menu\n`),
        `the main menu's title, items, selection and status line, announced once: ` +
        `${main.missing.join(', ')} ${JSON.stringify(first)}`);

  // Walking down the menu reads out each item selected, once each.
  const walk = [];
  for (let i = 1; i < items.length; ++i) {
    await press(page, 'ArrowDown');
    walk.push(await said(page));
  }
  const wanted = items.slice(1).map((item) => [`Selected: ${item}\n`]);
  check(JSON.stringify(walk) === JSON.stringify(wanted),
        `walking down the menu announces each selected item once: ${JSON.stringify(walk)}`);

  // F1's help box is read out while up, and the menu again once it closes.
  await press(page, 'F1');
  const help = await said(page);
  await press(page, 'Space');
  const back = await said(page);
  check(help.length === 1 && help[0].startsWith('HELP\n') && !help[0].includes(items[0]) &&
        back.length === 1 && back[0].startsWith(`${tidy(menu.menu_title)} menu\n`),
        `the help box is announced, then the menu again: ${JSON.stringify([...help, ...back])}`);
  await page.close();

  const topic = await open('&open=1112');
  await press(topic, 'Space');
  const pageLines = await shows(topic, [tidy(stefan.page_title), 'Press any key or click a mouse button to return.']);
  const lines = (await topic.$eval('#screen-text', (e) => e.textContent)).split('\n').filter(Boolean);
  check(pageLines.missing.length === 0 && lines.length >= 6 && !/[\^_]\{/.test(pageLines.t.description),
        `a topic page: its title, ${lines.length} lines of its text (markup read as text) and the hint ` +
        `${pageLines.missing.join(', ')}`);
  await topic.close();

  const wien = await open('&open=1111');
  await press(wien, 'Space');
  await press(wien, 'Enter');
  const [before, after] = [wienSteps['explorer.json'], wienSteps['higher.json']].map((d) => `T = ${d.temperature} K`);
  const explorer = await shows(wien, [before, 'nm', 'Buttons: Lower, Quit, Higher']);
  await said(wien);
  await press(wien, 'Enter');  // Higher
  const higher = await said(wien);
  check(before !== after && explorer.missing.length === 0 && higher.length === 1 && higher[0].includes(after) &&
        !higher[0].includes('Buttons'),
        `the Wien's law explorer's readouts, and after Higher the new ones alone: ` +
        `${explorer.missing.join(', ')} ${JSON.stringify(higher)}`);
  await wien.close();

  const asked = await open('&open=1125');
  await press(asked, 'Space');
  await press(asked, 'Enter');
  const question = await shows(asked, [`Question 1 of ${quiz.questions}`, '1. ', '2. ', '3. ', 'Choose: 1 to']);
  await said(asked);
  await press(asked, '1');
  const verdict = await said(asked);
  check(quiz.screen === 'quiz' && question.missing.length === 0 && verdict.length === 1 &&
        /Right\.|Wrong: the answer is/.test(verdict[0]),
        `a quiz question with its choices, and the verdict announced once: ` +
        `${question.missing.join(', ')} ${JSON.stringify(verdict)}`);
  await asked.close();
} finally {
  await browser.close();
  await server.close();
}
finish();

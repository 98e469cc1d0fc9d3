// SPDX-License-Identifier: GPL-2.0-or-later
// What a school's server and network do to the page, in headless chromium:
// once opened, the page starts again with the server stopped (its service
// worker keeps the files) and a new version served is used on the next load;
// the page is an installable app; velmora.wasm served as application/wasm is
// fetched once, and gzip-compressed files work; a missing program says what
// failed; a bad ?seed= is noted and the clock's seed used.
//   node test_offline.mjs BUILD_WEB VELMORA_SCRIPT
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {MIME, args, check, finish, headless, launch, serve, waitForPicture} from './browser.mjs';

const {buildWeb, script} = args();
const want = headless(script, ['key Space', 'polls 2', 'snap main']);
const FILES = ['index.html', 'velmora.js', 'velmora.wasm', 'manifest.webmanifest', 'velmora-256.png'];

// A copy of the build in a folder of its own, so that a "new version" can be served.
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-site-'));
for (const file of FILES.concat('service-worker.js')) fs.copyFileSync(path.join(buildWeb, file), path.join(site, file));

async function started(page) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 10000});
  await page.keyboard.press('Space');
  return waitForPicture(page, want.main);
}

const browser = await launch();
try {
  // Offline after the first load, and the next version on the next load.
  let server = await serve(site);
  const url = server.url;
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600});
  await page.goto(`${url}index.html?seed=1`);
  const first = await started(page);
  const controlled = await page.evaluate(() => navigator.serviceWorker.ready.then(
      () => new Promise((resolve) => {
        if (navigator.serviceWorker.controller) return resolve(true);
        navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true));
        setTimeout(() => resolve(false), 5000);
      })));
  const cdp = await page.createCDPSession();
  const {installabilityErrors: errors} = await cdp.send('Page.getInstallabilityErrors');
  const manifest = await cdp.send('Page.getAppManifest');
  check(first === '' && controlled && errors.length === 0 && /"VELMORA"/.test(manifest.data || ''),
        `the page is an installable app with a service worker: ` +
        `${errors.map((e) => e.errorId).join(', ') || 'no installability errors'} ${first}`);

  const port = new URL(url).port;
  await server.close();
  await page.goto(`${url}index.html?seed=1`);
  await page.waitForFunction(() => /Press any key/.test(document.getElementById('screen-text').textContent),
                             {timeout: 8000}).catch(() => {});
  const offline = await started(page);
  check(offline === '', `with the server stopped a reload shows the title screen, then the menu ${offline}`);

  // A new version: the page marks itself so that the test can tell.
  fs.writeFileSync(path.join(site, 'index.html'), fs.readFileSync(path.join(buildWeb, 'index.html'), 'utf8')
      .replace('<title>VELMORA</title>', '<title>VELMORA 2</title>'));
  server = await serve(site, {port: Number(port)});
  await page.goto(`${url}index.html?seed=1`);
  const title = await page.title();
  check(server.url === url && title === 'VELMORA 2', `a new version served is used on the next load: ${title}`);
  await page.close();
  await server.close();

  // application/wasm: the program is fetched once; gzip works. (No service
  // worker from here on: it would fetch the files again to keep them.)
  const noWorker = 'service-worker.js';
  for (const [how, options] of [['application/wasm and gzip', {gzip: true}],
                                 ['application/octet-stream', {types: {...MIME, '.wasm': 'application/octet-stream'}}]]) {
    const served = await serve(buildWeb, {...options, hide: [noWorker]});
    const tab = await browser.newPage();
    await tab.goto(`${served.url}index.html?seed=1`);
    const shown = await started(tab);
    const fetched = served.requests.filter((p) => p === '/velmora.wasm').length;
    const wasm = how.startsWith('application/wasm');
    check(shown === '' && fetched === (wasm ? 1 : 2),
          `with .wasm as ${how} the program starts and velmora.wasm is fetched ${fetched} times ${shown}`);
    await tab.close();
    await served.close();
  }

  // A missing file says what failed and what to try; a bad seed is noted.
  for (const file of ['velmora.wasm', 'velmora.js']) {
    const broken = await serve(buildWeb, {hide: [noWorker, file]});
    const tab = await browser.newPage();
    await tab.goto(`${broken.url}index.html`);
    await tab.waitForFunction(() => document.getElementById('message').textContent !== '', {timeout: 10000})
        .catch(() => {});
    const said = await tab.evaluate(() => ({text: document.getElementById('message').textContent,
                                            below: document.getElementById('message').getBoundingClientRect().top >=
                                                   document.getElementById('canvas').getBoundingClientRect().bottom}));
    check(said.text.includes(`${file} did not load`) && said.text.includes('reload') && said.below,
          `without ${file} the page says so below the picture: ${JSON.stringify(said)}`);
    await tab.close();
    await broken.close();
  }
  const broken = await serve(buildWeb, {hide: [noWorker]});
  for (const seed of ['-1', '4294967296', '12x']) {
    const tab = await browser.newPage();
    const notes = [];
    tab.on('console', (m) => notes.push(m.text()));
    await tab.goto(`${broken.url}index.html?seed=${seed}`);
    await tab.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 10000});
    await new Promise((resolve) => setTimeout(resolve, 200));
    check(notes.some((n) => n.includes(`seed=${seed}: a seed is a whole number`)),
          `?seed=${seed} is noted on the console: ${notes.filter((n) => n.includes('seed')).join(' | ')}`);
    await tab.close();
  }
  const off = await browser.newPage();
  await off.setJavaScriptEnabled(false);
  await off.goto(`${broken.url}index.html`);
  const noscript = await off.$eval('#notes', (notes) => notes.textContent);
  check(/needs JavaScript/.test(noscript), `with JavaScript off the page says it needs it: ${noscript.trim()}`);
  await broken.close();
} finally {
  await browser.close();
  fs.rmSync(site, {recursive: true, force: true});
}
finish();

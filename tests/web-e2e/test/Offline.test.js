// Offline after the first visit. The service worker has every file once it controls the
// page; the network goes off (DevTools) while the shop is open: the game sees it at once
// and a hat bought then is stored in IndexedDB. Reloaded with the network still off, the
// page and the title come from the offline copy (nothing from the server), the purchase is
// in the player's files, and Play asks for the internet, as the game always does.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const {Launch, OpenGame, WaitForFirstFrame} = require('../lib/Browser');
const {Start} = require('../lib/StaticServer');
const {WaitForEnd, WaitForLine, Settled, DataFiles} = require('../lib/Game');

const WEB = path.resolve(__dirname, '../../../build-web/web');
const SCRIPTS = path.resolve(__dirname, '../scripts');
const SHOTS = path.resolve(__dirname, '../../../build-web/screenshots');

test('offline after the first visit: the title comes up and a purchase is stored', {timeout: 300000}, async () => {
  const server = await Start(WEB, SCRIPTS);
  const browser = await Launch();
  try {
    const page = await OpenGame(browser, server.url + 'index.html?script=extra/offline_purchase.txt', 'phone');
    await WaitForFirstFrame(page);
    // The worker activates once every file is in its cache, then takes the page over.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 60000});
    // Every file of the game is in the worker's cache once the page has loaded them.
    await page.waitForFunction(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('frillora-'));
      if (names.length !== 1) return false;
      const keys = (await (await caches.open(names[0])).keys()).map((request) => new URL(request.url).pathname);
      return ['frillora.js', 'frillora.wasm', 'frillora.data', 'index.html'].every((file) => keys.some((k) => k.endsWith('/' + file)));
    }, {timeout: 60000, polling: 250});
    await WaitForLine(page, /^print \d+: "100,000"/);
    await page.setOfflineMode(true);
    assert.strictEqual(await WaitForEnd(page), 0, page.lines.join('\n'));
    await Settled(page);
    const stored = await DataFiles(page);

    server.reset();
    const text = fs.readFileSync(path.join(SCRIPTS, 'offline_check.txt'), 'utf8');
    await page.evaluateOnNewDocument((t) => { window.frilloraScriptText = t; }, text);
    page.lines.length = 0;
    await page.reload({waitUntil: 'load'});
    await WaitForFirstFrame(page);
    assert.strictEqual(await page.evaluate(() => navigator.onLine), false);
    const status = await WaitForEnd(page);
    await page.screenshot({path: path.join(SHOTS, 'offline-title.png')});
    assert.strictEqual(status, 0, page.lines.join('\n'));
    assert.deepStrictEqual([...server.sent.keys()], [], 'nothing came from the server while offline');
    // What the purchase stored came back from IndexedDB as it was (the preferences are
    // written again at the end of every visit).
    const back = await DataFiles(page);
    for (const [name, text] of Object.entries(stored))
      if (name !== 'PlayerPrefs.json') assert.strictEqual(back[name], text, name);
    const all = Object.values(back).join('\n');
    assert.match(all, /96500/, 'the coins after the purchase');
    assert.match(all, /"ha_01"/, 'the hat owned');
  } finally {
    await browser.close();
    await server.close();
  }
});

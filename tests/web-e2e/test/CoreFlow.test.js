// The core flow at two phone sizes with touch and at a desktop size with the mouse: the
// title, Play by a real tap or click, dress, save slot 3, buy two hats; then a reload: the
// hats are owned, the slot loads and the coins are what the screen showed.
'use strict';
const assert = require('node:assert');
const path = require('node:path');
const {test} = require('node:test');
const {Launch, OpenGame, WaitForFirstFrame} = require('../lib/Browser');
const {Start} = require('../lib/StaticServer');
const {Tap, WaitForLine, WaitForEnd, Settled, DataFiles} = require('../lib/Game');

const WEB = path.resolve(__dirname, '../../../build-web/web');
const SCRIPTS = path.resolve(__dirname, '../scripts');
const SHOTS = path.resolve(__dirname, '../../../build-web/screenshots');
// Where the title's Play button is, in canvas units.
const PLAY = {x: 540, y: 545};

for (const size of ['phone', 'phoneLarge', 'desktop']) {
  test(`title, play, dress, save, buy, reload: all kept (${size})`, {timeout: 600000}, async () => {
    const server = await Start(WEB, SCRIPTS);
    const browser = await Launch();
    try {
      const page = await OpenGame(browser, server.url + 'index.html?script=extra/first_visit.txt', size);
      await WaitForFirstFrame(page);
      await WaitForLine(page, /^print \d+: "Play Now"/);
      await Tap(page, PLAY.x, PLAY.y);
      assert.strictEqual(await WaitForEnd(page), 0, page.lines.join('\n'));
      assert.ok(page.lines.some((line) => /script\.txt: passed/.test(line)), page.lines.join('\n'));
      await Settled(page);
      const files = await DataFiles(page);
      for (const [name, text] of Object.entries(files))
        if (name.endsWith('.json')) assert.doesNotThrow(() => JSON.parse(text), name);

      const next = await OpenGame(browser, server.url + 'index.html?script=extra/next_visit.txt', size);
      await page.close();
      await WaitForFirstFrame(next);
      const status = await WaitForEnd(next);
      await next.screenshot({path: path.join(SHOTS, `core-${size}.png`)});
      assert.strictEqual(status, 0, next.lines.join('\n'));
      assert.ok(next.lines.some((line) => /print \d+: "93,000"/.test(line)), next.lines.join('\n'));
    } finally {
      await browser.close();
      await server.close();
    }
  });
}

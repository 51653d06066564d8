// Shots of the game's page: node shoot.js SIZE OUT.png [SECONDS] [QUERY]. Serves the web
// build, opens the page at that size, waits for the first frame and SECONDS more, shoots.
'use strict';
const path = require('path');
const {Launch, OpenGame, WaitForFirstFrame} = require('./lib/Browser');
const {Start} = require('./lib/StaticServer');

(async () => {
  const [size = 'phone', out = 'shot.png', seconds = '3', query = ''] = process.argv.slice(2);
  const server = await Start(path.resolve(__dirname, '../../build-web/web'), path.resolve(__dirname, 'scripts'));
  const browser = await Launch();
  try {
    const page = await OpenGame(browser, server.url + 'index.html' + query, size);
    try {
      await WaitForFirstFrame(page);
    } catch (error) {
      console.log('no first frame: ' + error.message);
    }
    await new Promise((r) => setTimeout(r, Number(seconds) * 1000));
    await page.screenshot({path: out});
    console.log(page.lines.join('\n'));
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});

// Debian's Chromium, headless, driven over the DevTools protocol by puppeteer-core (which
// never downloads a browser). A fresh profile each launch; the sandbox goes only for root.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = '/usr/bin/chromium';

// The sizes the tests play at: two phones with touch (CSS pixels at the device pixel
// ratio: 390 x 844 and 1080 x 2400 device pixels at 3) and a desktop with a mouse.
const SIZES = {
  phone: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  phoneLarge: {width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  desktop: {width: 540, height: 960, deviceScaleFactor: 1, isMobile: false, hasTouch: false},
};

async function Launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'frillora-chromium-'));
  // With no GPU, WebGL is SwiftShader, which Chromium offers a page only when told to.
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic', `--user-data-dir=${profile}`,
                '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: CHROMIUM, headless: true, args, ignoreDefaultArgs: ['--headless=new']});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// OpenGame: a page of the game at `size`; console lines are kept in page.lines.
async function OpenGame(browser, url, size) {
  const page = await browser.newPage();
  page.lines = [];
  page.on('console', (message) => {
    page.lines.push(message.text());
    if (process.env.FRILLORA_E2E_VERBOSE) console.log('page: ' + message.text());
  });
  page.on('crash', () => page.lines.push('the page crashed'));
  page.on('pageerror', (error) => page.lines.push('pageerror: ' + error.message));
  await page.setViewport(SIZES[size]);
  await page.goto(url, {waitUntil: 'load'});
  return page;
}

// WaitForFirstFrame: the game's first frame is up (the page's loading text is gone).
async function WaitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.frilloraPage && window.frilloraPage.firstFrameAt !== null, {timeout});
}

module.exports = {Launch, OpenGame, WaitForFirstFrame, SIZES};

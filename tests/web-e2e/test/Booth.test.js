// The photo booth and the camera at phone size with touch: two fingers spreading over a
// placed decoration scale it up; a photo arrives as a PNG download of the canvas's size.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const {Launch, OpenGame, WaitForFirstFrame} = require('../lib/Browser');
const {Start} = require('../lib/StaticServer');
const {PagePoint, Tap, WaitForLine, WaitForEnd} = require('../lib/Game');

const WEB = path.resolve(__dirname, '../../../build-web/web');
const SCRIPTS = path.resolve(__dirname, '../scripts');

async function WithGame(script, body) {
  const server = await Start(WEB, SCRIPTS);
  const browser = await Launch();
  try {
    const page = await OpenGame(browser, server.url + 'index.html?script=extra/' + script, 'phone');
    await body(page);
  } finally {
    await browser.close();
    await server.close();
  }
}

// Pinch: two fingers around canvas point (x, y), from `from` to `to` units apart, in steps.
async function Pinch(page, x, y, from, to, steps = 12) {
  const cdp = await page.createCDPSession();
  const points = (distance) => {
    const a = PagePoint(page.viewport(), x - distance / 2, y);
    const b = PagePoint(page.viewport(), x + distance / 2, y);
    return [{x: a.x, y: a.y, id: 1}, {x: b.x, y: b.y, id: 2}];
  };
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points(from)});
  for (let i = 1; i <= steps; ++i) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: points(from + (to - from) * i / steps)});
    await new Promise((r) => setTimeout(r, 30));
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

test('two fingers spreading over a placed decoration scale it up', {timeout: 300000}, async () => {
  await WithGame('booth_pinch.txt', async (page) => {
    await WaitForFirstFrame(page);
    const before = await WaitForLine(page, /^print \d+: scale /);
    await Pinch(page, 540, 960, 200, 400);
    assert.strictEqual(await WaitForEnd(page), 0, page.lines.join('\n'));
    const scales = page.lines.filter((line) => /^print \d+: scale /.test(line)).map((line) => Number(line.split(' ')[3]));
    assert.strictEqual(scales.length, 2, page.lines.join('\n'));
    assert.ok(scales[1] > scales[0] * 1.5, `scale ${scales[0]} -> ${scales[1]} (${before})`);
  });
});

test('a photo arrives as a PNG download of the game canvas\'s size', {timeout: 300000}, async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'frillora-downloads-'));
  try {
    await WithGame('photo.txt', async (page) => {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
      await WaitForFirstFrame(page);
      assert.strictEqual(await WaitForEnd(page), 0, page.lines.join('\n'));
      const canvas = await page.evaluate(() => ({width: Module.canvas.width, height: Module.canvas.height}));
      let files = [];
      for (let i = 0; i < 100 && files.length === 0; ++i) {
        files = fs.readdirSync(downloads).filter((name) => name.endsWith('.png'));
        await new Promise((r) => setTimeout(r, 100));
      }
      assert.strictEqual(files.length, 1, `downloads: ${fs.readdirSync(downloads)}`);
      assert.match(files[0], /^Frillora_\d{8}_\d{6}(-\d+)?\.png$/);
      const png = fs.readFileSync(path.join(downloads, files[0]));
      assert.deepStrictEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
      // The photo is the game's 9:16 canvas as drawn in the page's canvas (no letter-box bars).
      const scale = Math.min(canvas.width / 1080, canvas.height / 1920);
      const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
      assert.ok(Math.abs(width - 1080 * scale) <= 1 && Math.abs(height - 1920 * scale) <= 1,
                `photo ${width} x ${height}, canvas ${canvas.width} x ${canvas.height}`);
    });
  } finally {
    fs.rmSync(downloads, {recursive: true, force: true});
  }
});

test('a tap on a text bubble opens the page\'s text field, which takes typed and composed text', {timeout: 300000}, async () => {
  await WithGame('booth_bubble.txt', async (page) => {
    await WaitForFirstFrame(page);
    await WaitForLine(page, /^print \d+: /);
    await Tap(page, 540, 960);
    await page.waitForFunction(() => document.activeElement === document.getElementById('textfield'), {timeout: 10000});
    const box = await page.evaluate(() => {
      const r = document.getElementById('textfield').getBoundingClientRect();
      return {x: r.x, y: r.y, width: r.width, height: r.height};
    });
    await page.keyboard.type('Hi! ');
    const cdp = await page.createCDPSession();
    await cdp.send('Input.insertText', {text: 'こんにちは'});
    await page.keyboard.press('Enter');
    assert.strictEqual(await WaitForEnd(page), 0, page.lines.join('\n'));
    const texts = page.lines.filter((line) => /^print \d+: /.test(line));
    assert.strictEqual(texts.length, 2, page.lines.join('\n'));
    assert.ok(texts[1].endsWith('Hi! こんにちは"'), texts.join('\n'));
    // The field sat over the bubble while it was edited (the middle of the canvas).
    const middle = PagePoint(page.viewport(), 540, 960);
    assert.ok(box.x <= middle.x + 200 && box.x + box.width >= middle.x - 200 && Math.abs(box.y - middle.y) < 300,
              `field at ${JSON.stringify(box)}, bubble near ${JSON.stringify(middle)}`);
  });
});

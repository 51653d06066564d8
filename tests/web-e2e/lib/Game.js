// What the tests do with the game's page: wait for its script's lines and its end, tap at a
// point of the game's canvas with a finger or the mouse, wait until its saves are in
// IndexedDB, read its files.
'use strict';

const CANVAS = {width: 1080, height: 1920};

// PagePoint: a point of the game's canvas (reference units, y up) in CSS pixels of the
// viewport, through the same letter-box the game draws with.
function PagePoint(viewport, x, y) {
  const scale = Math.min(viewport.width / CANVAS.width, viewport.height / CANVAS.height);
  const offsetX = (viewport.width - CANVAS.width * scale) / 2;
  const offsetY = (viewport.height - CANVAS.height * scale) / 2;
  return {x: offsetX + x * scale, y: offsetY + (CANVAS.height - y) * scale};
}

// Tap: a finger where the viewport has touch, else the mouse.
async function Tap(page, x, y) {
  const viewport = page.viewport();
  const point = PagePoint(viewport, x, y);
  if (viewport.hasTouch) {
    await page.touchscreen.tap(point.x, point.y);
  } else {
    await page.mouse.click(point.x, point.y);
  }
}

// WaitForLine: the first console line matching `pattern` (seen already or to come).
async function WaitForLine(page, pattern, timeout = 60000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const found = page.lines.find((line) => pattern.test(line));
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`no console line matching ${pattern}; lines:\n${page.lines.join('\n')}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// WaitForEnd: the game has ended (its script finished); resolves to the exit status.
async function WaitForEnd(page, timeout = 180000) {
  await page.waitForFunction(() => window.frilloraPage && window.frilloraPage.ended !== null, {timeout, polling: 200});
  return page.evaluate(() => window.frilloraPage.ended);
}

// Settled: every save asked for is committed to IndexedDB.
async function Settled(page) {
  await page.evaluate(() => Module.frilloraStorage.settled());
}

// DataFiles: the data folder's files (name -> text), as the page sees them now.
async function DataFiles(page) {
  return page.evaluate(() => {
    const files = {};
    for (const name of FS.readdir('/data')) {
      if (name === '.' || name === '..') continue;
      const stat = FS.stat('/data/' + name);
      if (FS.isFile(stat.mode)) files[name] = FS.readFile('/data/' + name, {encoding: 'utf8'});
    }
    return files;
  });
}

module.exports = {PagePoint, Tap, WaitForLine, WaitForEnd, Settled, DataFiles};

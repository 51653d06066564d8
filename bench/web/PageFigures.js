// The browser build's figures, in one run of Debian's headless Chromium against the page
// served on 127.0.0.1 (tests/web-e2e's server and browser): run with
//   node bench/web/PageFigures.js      (after cmake --build --preset web)
// and it prints one line per figure:
//   - download to the first frame and to the title, bytes and time, against the bare page
//     (bench/web/BarePage.cpp), each in a fresh browser context;
//   - the whole transfer of a first visit, the service worker's copy included;
//   - at rest on the title: frames drawn and the renderer processes' CPU over 10 s;
//   - the dress-up screen's frame (main thread, the frames a script draws one per
//     animation frame) at 540 x 960;
//   - the page's memory on the dress-up screen at 390 x 844, ratio 3.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {Launch, SIZES} = require('../../tests/web-e2e/lib/Browser');
const {Start} = require('../../tests/web-e2e/lib/StaticServer');

const WEB = path.resolve(__dirname, '../../build-web/web');
const SCRIPTS = path.resolve(__dirname, '../../tests/web-e2e/scripts');

const Sum = (map) => [...map.values()].reduce((a, b) => a + b, 0);
const Sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// CPU seconds (user + system) of the browser's renderer and GPU processes, from /proc.
function ProcessSeconds() {
  const ticks = 100;  // USER_HZ on Linux
  const out = {renderer: 0, gpu: 0};
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let cmdline;
    try {
      cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch {
      continue;
    }
    if (!cmdline.startsWith('/usr/lib/chromium/chromium')) continue;
    const kind = cmdline.includes('--type=renderer') ? 'renderer' : cmdline.includes('--type=gpu-process') ? 'gpu' : null;
    if (!kind) continue;
    const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
    out[kind] += (Number(fields[11]) + Number(fields[12])) / ticks;
  }
  return out;
}

// RendererRssMiB: the resident memory of those processes, in all and of the largest (the
// page's own renderer; the others are Chromium's spares and helpers).
function RendererRssMiB(pids) {
  let kib = 0, largest = 0;
  for (const pid of pids) {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    const rss = Number((status.match(/VmRSS:\s+(\d+)/) || [0, 0])[1]);
    kib += rss;
    largest = Math.max(largest, rss);
  }
  return `${(kib / 1024).toFixed(0)} MiB in all, the largest ${(largest / 1024).toFixed(0)} MiB`;
}

async function NewPage(browser, size) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(SIZES[size]);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  return {context, page};
}

(async () => {
  const server = await Start(WEB, SCRIPTS);
  const browser = await Launch();
  try {
    // The bare page.
    {
      server.reset();
      const {context, page} = await NewPage(browser, 'desktop');
      await page.goto(server.url + 'bare-page/bare-page.html');
      await page.waitForFunction(() => window.barePage !== undefined, {timeout: 60000});
      const at = await page.evaluate(() => window.barePage.frameDrawnAt);
      console.log(`bare page: frame drawn at ${at.toFixed(0)} ms, ${Sum(server.sent)} bytes`);
      await context.close();
    }
    // The game: first frame, title, then the service worker's copy.
    for (const size of ['desktop', 'phone']) {
      server.reset();
      const {context, page} = await NewPage(browser, size);
      await page.goto(server.url + 'index.html');
      await page.waitForFunction(() => window.frilloraPage.firstFrameAt !== null, {timeout: 60000});
      const first = await page.evaluate(() => window.frilloraPage.firstFrameAt);
      const bytesFirst = Sum(server.sent);
      await page.waitForFunction(() => (Module.frilloraScenes || []).some((s) => s.scene === 'Title'), {timeout: 60000});
      const title = await page.evaluate(() => Module.frilloraScenes.find((s) => s.scene === 'Title').at);
      console.log(`game (${size}): first frame at ${first.toFixed(0)} ms after ${bytesFirst} bytes; title scene at ${title.toFixed(0)} ms`);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 60000});
      await Sleep(1000);
      const perPath = [...server.sent.entries()].map(([p, b]) => `${p} ${b}`).join(', ');
      console.log(`game (${size}): first visit transferred ${Sum(server.sent)} bytes with the offline copy (${perPath})`);

      if (size === 'phone') {
        // At rest on the title: nothing moves after the splash and the title's entrance.
        await Sleep(3000);
        const framesBefore = await page.evaluate(() => Module.frilloraFramesDrawn);
        const cpuBefore = ProcessSeconds();
        await Sleep(10000);
        const framesAfter = await page.evaluate(() => Module.frilloraFramesDrawn);
        const cpuAfter = ProcessSeconds();
        console.log(`at rest (title, 10 s): ${framesAfter - framesBefore} frames drawn; renderer CPU ` +
                    `${((cpuAfter.renderer - cpuBefore.renderer) / 10 * 100).toFixed(1)} % of a core, GPU process ` +
                    `${((cpuAfter.gpu - cpuBefore.gpu) / 10 * 100).toFixed(1)} %`);
      }
      await context.close();
    }
    // The dress-up screen: frames under a script (each drawn), and the memory at phone size.
    for (const size of ['desktop', 'phone']) {
      // The phone's memory is read in a browser of its own, so its renderers are this page's.
      const host = size === 'phone' ? await Launch() : browser;
      const {context, page} = await NewPage(host, size);
      await page.goto(server.url + 'index.html?script=extra/dressup_frames.txt');
      const start = await (async () => {
        for (;;) {
          const line = page.lines.find((l) => /^print \d+: /.test(l));
          if (line) return page.evaluate(() => ({frames: Module.frilloraFramesDrawn, ms: Module.frilloraDrawingMs}));
          await Sleep(100);
        }
      })();
      for (;;) {
        if (page.lines.filter((l) => /^print \d+: /.test(l)).length >= 2) break;
        await Sleep(100);
      }
      const end = await page.evaluate(() => ({frames: Module.frilloraFramesDrawn, ms: Module.frilloraDrawingMs}));
      const perFrame = (end.ms - start.ms) / (end.frames - start.frames);
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      console.log(`dress-up frame (${size}, canvas ${canvas[0]} x ${canvas[1]}): ${perFrame.toFixed(2)} ms on the main ` +
                  `thread (mean of ${end.frames - start.frames} frames)`);
      if (size === 'phone') {
        const heap = await page.evaluate(() => Module.HEAP8.length);
        const cdp = await page.createCDPSession();
        const metrics = Object.fromEntries((await cdp.send('Performance.enable').then(() => cdp.send('Performance.getMetrics'))).metrics.map((m) => [m.name, m.value]));
        const profile = host.process().spawnargs.find((a) => a.startsWith('--user-data-dir='));
        const renderers = fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n)).filter((pid) => {
          try {
            const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
            return cmdline.includes('--type=renderer') && cmdline.includes(profile);
          } catch {
            return false;
          }
        });
        console.log(`memory on the dress-up screen (390 x 844, ratio 3): WebAssembly memory ${(heap / 1048576).toFixed(0)} MiB, ` +
                    `JS heap ${(metrics.JSHeapUsedSize / 1048576).toFixed(1)} MiB, renderer processes' RSS ` +
                    `${RendererRssMiB(renderers)} (${renderers.length} renderers)`);
      }
      await context.close();
      if (host !== browser) await host.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});

// Reloads at random moments while hats are being bought, 30 times: after each, every file
// of the player parses, each hat the pocket says was bought is in the closet and was paid
// for (the coins are the starting coins less the prices), and the next visit goes on
// buying. The money operations commit through the data folder's journal
// (engine::FileTransaction), the data folder is copied into IndexedDB after each save.
'use strict';
const assert = require('node:assert');
const path = require('node:path');
const {test} = require('node:test');
const {Launch, OpenGame, WaitForFirstFrame} = require('../lib/Browser');
const {Start} = require('../lib/StaticServer');
const {WaitForLine, DataFiles} = require('../lib/Game');

const WEB = path.resolve(__dirname, '../../../build-web/web');
const RELOADS = 30;
const STARTING_COINS = 100000;

// The script of one visit: into the shop (past its greeting on the first visit) and then
// the hats not owned yet, one purchase after the other.
function VisitScript(greeting, hats) {
  const lines = ['waitfor active /Canvas/PlayButton', 'wait 10', 'tap /Canvas/PlayButton', 'timeout 20s',
                 'waitfor active /Canvas/RightTools/ShopButton', 'wait 5', 'tap /Canvas/RightTools/ShopButton'];
  if (greeting) lines.push('waitfor active /CommonPopup_Instance/CommonPopup/Window/MiddleButton', 'wait 30',
                           'tap /CommonPopup_Instance/CommonPopup/Window/MiddleButton');
  lines.push('wait 30', 'print text /Canvas/MoneyBar/Coins/Amount');
  for (const hat of hats)
    lines.push(`tap /Canvas/Pages/ItemShop/Items/Content/${hat}`, 'tap /Canvas/Pages/ItemShop/CartBar/BuyButton', 'wait 2');
  lines.push('idle 30s');
  return lines.join('\n') + '\n';
}

// Agree: the player's files after a start (and its recovery of an interrupted operation).
function Agree(files, prices) {
  for (const [name, text] of Object.entries(files))
    if (name.endsWith('.json')) assert.doesNotThrow(() => JSON.parse(text), `${name} parses: ${text}`);
  if (!files['pocketSavedFileName.json']) return [];
  const pocket = JSON.parse(files['pocketSavedFileName.json']);
  const closet = JSON.parse(files['female_UserClosetJsonFileName.json']).AvailableIds;
  const bought = pocket.FemaleShopPurchasedItems;
  let paid = 0;
  for (const item of bought) {
    assert.ok(closet.includes(item), `${item} was paid for and is in the closet`);
    paid += prices.get(item);
  }
  assert.strictEqual(pocket.Coin, STARTING_COINS - paid, `coins ${pocket.Coin} for ${bought.join(' ')}`);
  return bought;
}

test(`reloads at ${RELOADS} random moments during purchases: charge and goods agree`, {timeout: 1200000}, async () => {
  const server = await Start(WEB);
  const browser = await Launch();
  try {
    const page = await OpenGame(browser, server.url + 'index.html', 'phone');
    await WaitForFirstFrame(page);
    const shop = await page.evaluate(() => JSON.parse(FS.readFile('/assets/StreamingAssets/shopMaster.json', {encoding: 'utf8'})));
    const hats = shop.FemaleItems.filter((item) => item.Category === 'ha' && item.PaymentType === 'coin');
    const prices = new Map(shop.FemaleItems.map((item) => [item.ImageName, item.Price]));
    let boughtBefore = 0;
    for (let visit = 0; visit < RELOADS; ++visit) {
      const files = await DataFiles(page);
      const bought = Agree(files, prices);
      assert.ok(bought.length >= boughtBefore, 'nothing confirmed is lost');
      boughtBefore = bought.length;
      const prefs = files['PlayerPrefs.json'] ? JSON.parse(files['PlayerPrefs.json']) : {};
      const left = hats.map((item) => item.ImageName).filter((name) => !bought.includes(name)).slice(0, 6);
      if (left.length === 0) break;
      const handOver = await page.evaluateOnNewDocument((t) => { window.frilloraScriptText = t; },
                                                         VisitScript(!prefs.kFirstTimeAccessKey, left));
      page.lines.length = 0;
      await page.reload({waitUntil: 'load'});
      await page.removeScriptToEvaluateOnNewDocument(handOver.identifier);
      await WaitForFirstFrame(page);
      await WaitForLine(page, /^print \d+: "[\d,]+"/);
      // A moment among the purchases (three frames each, six of them).
      await new Promise((r) => setTimeout(r, Math.random() * 600));
      await page.reload({waitUntil: 'load'});
      await WaitForFirstFrame(page);
    }
    assert.ok(boughtBefore > 0, 'some purchases were confirmed');
    console.log(`# ${boughtBefore} hats bought across the reloads`);
  } finally {
    await browser.close();
    await server.close();
  }
});

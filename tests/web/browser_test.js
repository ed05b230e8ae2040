// The browser build end to end, in a real headless browser at a phone's size (390 x 844 CSS
// pixels at 3x, touch, a notch and a home bar through the safe-area insets): the page loads with
// no console error, the home page shows, Play opens the lesson, the lesson's moves are made with
// touches (drags and taps), the records survive a reload, and the page loads again offline from
// its worker's cache. Screenshots of the home page, the dealt table and the result go to the
// screenshot folder.
//
// usage: node browser_test.js SITE_FOLDER SCREENSHOT_FOLDER
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const fs = require('node:fs');
const { startServer, launchPhone, waitForFirstFrame, touchTap, touchDrag } = require('./phone.js');

const [site, shots] = process.argv.slice(2);

// The notch and the home bar, in CSS pixels, and the same in the game's canvas units.
const insets = { top: 47, bottom: 34, left: 0, right: 0 };
const viewport = { width: 390, height: 844 };
const unitsPerPixel = 1080 / viewport.width;
const canvasHeight = viewport.height * unitsPerPixel;
const safeTop = Math.round(insets.top * unitsPerPixel);

// Canvas points (origin top left, y down) of the table's places, from its layout: seven columns
// across 1080 units, the row of piles under the banner, column cards 30 units apart face down and
// 70 face up, the first card's top 350 units under the safe top.
const columnX = (column) => (column + 0.5) * (1080 / 7);
const cardTop = (faceDown, faceUp) => safeTop + 350 + 30 * faceDown + 70 * faceUp;
const rowY = safeTop + 220;
const point = (x, y) => ({ x: x / unitsPerPixel, y: y / unitsPerPixel });
const cardAt = (column, faceDown, faceUp) => point(columnX(column), cardTop(faceDown, faceUp) + 100);

// The lesson's deal and its taught moves, each a touch as a player makes it.
const lesson = [
  ['drag QC onto KH', (phone) => touchDrag(phone, cardAt(4, 2, 0), cardAt(2, 1, 0))],
  ['tap JD', (phone) => touchTap(phone, cardAt(4, 1, 0))],
  ['tap AS', (phone) => touchTap(phone, cardAt(4, 0, 0))],
  ['drag KH with its run to the empty column', (phone) => touchDrag(phone, point(columnX(2), cardTop(1, 0) + 30), cardAt(4, 0, 0))],
  ['tap 2S', (phone) => touchTap(phone, cardAt(2, 0, 0))],
  ['tap the stock', (phone) => touchTap(phone, point(540 + 460, rowY))],
  ['drag 10S onto JD', (phone) => touchDrag(phone, point(540 + 228, rowY), cardAt(4, 0, 2))],
  ['drag 9H with 8S onto 10S', (phone) => touchDrag(phone, point(columnX(6), cardTop(1, 0) + 30), cardAt(4, 0, 3))],
];

async function readRecords(page) {
  return page.evaluate(() => JSON.parse(new TextDecoder().decode(Module.FS.readFile('/records/save.json'))).game.fields);
}

async function main() {
  if (!site || !fs.existsSync(path.join(site, 'solitaire.wasm')))
    throw new Error(`no browser build in ${site}: run scripts/setup.sh (it builds the site)`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await startServer(site);
  const phone = await launchPhone(viewport, insets);
  const { page } = phone;
  try {
    await page.goto(server.url);
    await waitForFirstFrame(page);
    const canvas = await page.evaluate(() => [canvas.width, canvas.height, Module.arguments.join(' ')]);
    assert.deepEqual(canvas.slice(0, 2), [viewport.width * 3, viewport.height * 3], 'the canvas is drawn at the pixel ratio');
    assert.equal(canvas[2], `--safe-area ${safeTop},${Math.round(insets.bottom * unitsPerPixel)},0,0`);
    await page.waitForTimeout(2000);
    await page.screenshot({ path: path.join(shots, 'home.png') });
    const announced = [];
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press('Tab');
      await page.waitForTimeout(200);
      announced.push(await page.evaluate(() => document.querySelector('[aria-live]')?.textContent ?? ''));
    }
    assert.ok(announced[0] !== '' && announced[1] !== announced[0], `Tab moves the focus and it is said: ${announced}`);
    await page.screenshot({ path: path.join(shots, 'home-focus.png') });

    await touchTap(phone, point(540, canvasHeight / 2 + 150));
    await page.waitForTimeout(3000);
    await page.screenshot({ path: path.join(shots, 'table.png') });
    for (const [move, touch] of lesson) {
      await touch(phone);
      await page.waitForTimeout(1500);
    }
    await touchTap(phone, point(540, canvasHeight - 250));
    await page.waitForTimeout(12000);
    await page.screenshot({ path: path.join(shots, 'result.png') });
    const played = await readRecords(page);
    assert.notEqual(played.LastWinTime, 0, 'the lesson is won once its taught moves are made');

    await page.reload();
    await waitForFirstFrame(page);
    const reloaded = await readRecords(page);
    assert.equal(reloaded.Tutorial, true, 'the lesson stays done after a reload');
    assert.equal(reloaded.LastWinTime, played.LastWinTime, 'the win stays after a reload');
    assert.ok(reloaded.CrownCount >= played.CrownCount, 'the crowns stay after a reload');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(shots, 'home-after-reload.png') });

    await page.evaluate(() => navigator.serviceWorker.ready);
    await phone.context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker serves the page');
    assert.deepEqual(phone.errors, [], 'no console errors');
    console.log('browser test passed; screenshots in ' + shots);
  } finally {
    await phone.browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

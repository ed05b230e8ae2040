// The browser build end to end, in a real headless browser at a phone's size (390 x 844 CSS
// pixels at 3x, touch, a notch and a home bar through the safe-area insets): the page loads with
// no console error, the home page shows, Play opens the lesson, the lesson's moves are made with
// touches (drags and taps), each said and landed, the result page follows the win, the records
// reach IndexedDB and survive a reload, a file written into their folder as the page is left is
// kept, a desk left out of the first download arrives when chosen, and the page loads again
// offline from its worker's cache, the pictures of the other themes with it. A deal's code is
// copied to the browser's clipboard, and the code field takes a code from the phone's keyboard.
// Screenshots of the home page, the dealt table, the result page, the refused code and the chosen
// desk go to the screenshot folder.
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

// The lesson's deal and its taught moves, each a touch as a player makes it, and the words the
// move is said with.
const lesson = [
  ['Moved Queen of clubs', (phone) => touchDrag(phone, cardAt(4, 2, 0), cardAt(2, 1, 0))],
  ['Moved Jack of diamonds', (phone) => touchTap(phone, cardAt(4, 1, 0))],
  ['Moved Ace of spades', (phone) => touchTap(phone, cardAt(4, 0, 0))],
  ['Moved King of hearts', (phone) => touchDrag(phone, point(columnX(2), cardTop(1, 0) + 30), cardAt(4, 0, 0))],
  ['Moved Two of spades', (phone) => touchTap(phone, cardAt(2, 0, 0))],
  ['Drew Ten of spades', (phone) => touchTap(phone, point(540 + 460, rowY))],
  ['Moved Ten of spades', (phone) => touchDrag(phone, point(540 + 228, rowY), cardAt(4, 0, 2))],
  ['Moved Nine of hearts', (phone) => touchDrag(phone, point(columnX(6), cardTop(1, 0) + 30), cardAt(4, 0, 3))],
];

// Waits for a condition in the page; a timeout fails with what was waited for.
async function waitUntil(page, condition, arg, what, timeout) {
  try {
    await page.waitForFunction(condition, arg, { timeout, polling: 100 });
  } catch (error) {
    throw new assert.AssertionError({ message: `${what} (not within ${timeout / 1000} s)` });
  }
}

const said = (page) => page.evaluate(() => document.querySelector('[aria-live]')?.textContent ?? '');

// Put in the page before its scripts run: the records as the game last wrote them into its
// folder, which is in the page's memory, or null before it has.
function installSavedRecords() {
  window.savedRecords = () => {
    try {
      return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/records/save.json')));
    } catch (error) {
      return null;
    }
  };
}

const keptTable = (page) => page.evaluate(() => JSON.stringify(savedRecords()?.current ?? null));

// The game keeps the table each time it comes to rest, so a move has landed once it is said and
// the kept table differs from the one before it.
async function makeMove(phone, words, touch, what = `the lesson's move is made: ${words}`) {
  const kept = await keptTable(phone.page);
  await touch(phone);
  await waitUntil(phone.page, ([start, before]) => document.querySelector('[aria-live]')?.textContent.startsWith(start) &&
    JSON.stringify(savedRecords()?.current ?? null) !== before, [words, kept], what, 10000);
  // The lesson's next step opens.
  await phone.page.waitForTimeout(500);
}

async function readRecords(page) {
  return page.evaluate(() => savedRecords().game.fields);
}

// The crowns are paid as the result page opens, and the game saves within seconds.
async function waitForCrownsAbove(page, crowns) {
  await waitUntil(page, (before) => savedRecords()?.game.fields.CrownCount > before, crowns, 'the won deal pays its crowns', 60000);
}

// The game's records folder lives in the page's memory; what outlasts the page is IndexedDB's
// copy of it, which the game stores after each save.
async function readStoredFile(page, file) {
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/records');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      try {
        const reading = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(name);
        reading.onerror = () => reject(reading.error);
        reading.onsuccess = () => resolve(reading.result ? new TextDecoder().decode(reading.result.contents) : null);
      } catch (error) {
        reject(error);
      } finally {
        db.close();
      }
    };
  }), file);
}

// Polls what the page answers (a promise's value, which waitForFunction would take as true) until
// it is what is wanted.
async function waitForAnswer(page, ask, wanted, what, timeout) {
  const until = Date.now() + timeout;
  for (;;) {
    const answer = await ask();
    if (wanted(answer)) return;
    if (Date.now() > until) assert.fail(`${what} (not within ${timeout / 1000} s): ${JSON.stringify(answer)}`);
    await page.waitForTimeout(200);
  }
}

async function waitForStoredRecords(page, wanted, timeout) {
  const stored = async () => JSON.parse((await readStoredFile(page, '/records/save.json')) ?? 'null')?.game.fields;
  await waitForAnswer(page, stored, (fields) => fields && Object.entries(wanted).every(([field, value]) => fields[field] === value),
    'the records reach IndexedDB', timeout);
}

async function readCurrentDeal(page) {
  return page.evaluate(() => savedRecords().current.fields);
}

// From the home page to the table, whose pause page's code goes to the browser's clipboard on a
// tap. A touch on the new-game page's code field opens the phone's keyboard (a focused page
// input); a code pasted there with a fault is refused and said, one typed and sent with the
// keyboard's Enter is dealt, and the keyboard goes with the page.
async function copyAndPasteDealCodes(phone, shots) {
  const { page } = phone;
  const [code, closePause] = [point(540, canvasHeight / 2 + 438), point(908, canvasHeight / 2 - 490)];
  // The new-game page's menu rests on the ad banner and above the home bar.
  const [homePlay, menuPlay, codeField] = [point(540, canvasHeight / 2 + 150), point(89, canvasHeight - 260),
    point(432, canvasHeight - 280)];
  await touchTap(phone, homePlay);
  await page.waitForTimeout(2500);
  const dealt = await readCurrentDeal(page);
  await page.evaluate(() => history.back());
  await page.waitForTimeout(1500);
  await touchTap(phone, code);
  await waitForAnswer(page, () => page.evaluate(() => navigator.clipboard.readText()), (text) => text === dealt.Code,
    'the code tapped is on the clipboard', 5000);
  await touchTap(phone, closePause);
  await page.waitForTimeout(1000);

  const typing = () => page.evaluate(() => document.activeElement && document.activeElement.tagName === 'INPUT');
  await touchTap(phone, menuPlay);
  await page.waitForTimeout(2500);
  await touchTap(phone, codeField);
  assert.ok(await typing(), 'a touch on the code field focuses an input, which opens the keyboard');
  // Its last card in place of its first, the code holds that card twice.
  const twice = dealt.Code.slice(0, -1) + dealt.Code[0];
  await page.evaluate((text) => navigator.clipboard.writeText(text), twice);
  await page.keyboard.press('Control+V');
  await page.keyboard.press('Enter');
  await waitUntil(page, () => document.querySelector('[aria-live]')?.textContent.startsWith('Not a deal code: repeats'),
    null, 'the refused code is said', 5000);
  assert.ok(await typing(), 'a refused code leaves the keyboard open');
  await page.screenshot({ path: path.join(shots, 'code-refused.png') });

  // Reversed, the code is another deal's.
  const other = [...dealt.Code].reverse().join('');
  // A few keys show each reaches the field once; the rest comes as a phone keyboard's word does.
  await page.keyboard.press('Control+A');
  await page.keyboard.type(other.slice(0, 4));
  await page.keyboard.insertText(other.slice(4));
  await page.keyboard.press('Enter');
  await waitUntil(page, (wanted) => savedRecords()?.current?.fields.Code === wanted, other, 'the code typed is dealt', 15000);
  // The deal is kept as it is dealt; the page and its field go with their closing animation.
  await waitUntil(page, () => document.activeElement?.tagName !== 'INPUT', null, 'the keyboard goes with the page', 5000);
}

// The theme page, from the table's menu bar: its blue desk is not in the first download; its
// picture is fetched once the desk is chosen, and the preview shows it.
async function chooseADeskNotYetDownloaded(phone, shots) {
  const { page } = phone;
  const desk = '/baked/atlas/desk_bg_3.png';
  assert.equal(await page.evaluate((file) => Module.FS.analyzePath(file).exists, desk), false, 'the blue desk is left for later');
  const [themeButton, blueDesk, cancel] = [point(269, canvasHeight - 260), point(470, 700), point(320, canvasHeight - 410)];
  await touchTap(phone, themeButton);
  await page.waitForTimeout(1500);
  await touchTap(phone, blueDesk);
  await page.waitForFunction((file) => Module.FS.analyzePath(file).exists, desk, { timeout: 20000 });
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(shots, 'desk-preview.png') });
  await touchTap(phone, cancel);
  await page.waitForTimeout(1000);
}

async function main() {
  if (!site || !fs.existsSync(path.join(site, 'solitaire.wasm')))
    throw new Error(`no browser build in ${site}: run scripts/setup.sh (it builds the site)`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await startServer(site);
  const phone = await launchPhone(viewport, insets);
  const { page } = phone;
  await phone.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.addInitScript(installSavedRecords);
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
      announced.push(await said(page));
    }
    assert.ok(announced[0] !== '' && announced[1] !== announced[0], `Tab moves the focus and it is said: ${announced}`);
    await page.screenshot({ path: path.join(shots, 'home-focus.png') });

    await touchTap(phone, point(540, canvasHeight / 2 + 150));
    await page.waitForTimeout(3000);
    await page.screenshot({ path: path.join(shots, 'table.png') });
    for (const [words, touch] of lesson) await makeMove(phone, words, touch);
    // The auto-collect books the win and clears the kept table as it starts.
    await makeMove(phone, '', (phone) => touchTap(phone, point(540, canvasHeight - 250)), 'the auto-collect starts');
    await waitForCrownsAbove(page, 0);
    // The crowns are paid as the result opens; its rows and buttons fade in within 2.5 s of that.
    await page.waitForTimeout(2500);
    await page.screenshot({ path: path.join(shots, 'result.png') });
    const played = await readRecords(page);
    assert.notEqual(played.LastWinTime, 0, 'the lesson is won once its taught moves are made');
    assert.equal(played.Tutorial, true, 'the lesson is done once it is won');
    // A reload before the store is done would race the page's last store as it goes.
    await waitForStoredRecords(page, { Tutorial: true, LastWinTime: played.LastWinTime }, 10000);

    await page.reload();
    await waitForFirstFrame(page);
    const reloaded = await readRecords(page);
    assert.equal(reloaded.Tutorial, true, 'the lesson stays done after a reload');
    assert.equal(reloaded.LastWinTime, played.LastWinTime, 'the win stays after a reload');
    assert.ok(reloaded.CrownCount >= played.CrownCount, 'the crowns stay after a reload');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(shots, 'home-after-reload.png') });
    await copyAndPasteDealCodes(phone, shots);
    await chooseADeskNotYetDownloaded(phone, shots);

    await page.evaluate(() => navigator.serviceWorker.ready);
    await phone.context.setOffline(true);
    // What the records folder holds as the page is left is stored as it goes: the last store was
    // dropped with the page while it waited behind a read of IndexedDB.
    await page.evaluate(() => Module.FS.writeFile('/records/left-at-once.txt', 'left at once'));
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await readStoredFile(page, '/records/left-at-once.txt'), 'left at once', 'a file written as the page is left is kept');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker serves the page');
    const later = await page.evaluate(() => fetch('baked/atlas/poker_2.png').then((response) => response.ok));
    assert.ok(later, 'a card set not yet downloaded is at hand offline');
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

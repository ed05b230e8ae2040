// The browser build on a phone-sized headless browser: the bytes downloaded before the first
// frame (as gzip would send them), the time from navigation to the first drawn frame, the
// script time of one frame of a dealt table, and the game's memory at its peak (the WebAssembly
// memory only grows, so its size is the most the game's heap ever held). Run after
// scripts/setup.sh:
//
//   node bench/web_first_frame.js [build/web/site]
'use strict';

const path = require('node:path');
const zlib = require('node:zlib');
const fs = require('node:fs');
const { startServer, launchPhone, waitForFirstFrame, touchTap } = require('../tests/web/phone.js');

const site = process.argv[2] || path.join(__dirname, '../build/web/site');
const viewport = { width: 390, height: 844 };

// The files fetched from the site before the first frame, gzip-compressed as a server would.
function compressedBytes(names) {
  return names.reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 6 }).length, 0);
}

async function scriptTimePerFrame(phone, seconds) {
  const metric = async () => {
    const { metrics } = await phone.cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'ScriptDuration').value;
  };
  await phone.page.evaluate(() => {
    window.benchFrames = 0;
    const count = () => { ++window.benchFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const before = await metric();
  const framesBefore = await phone.page.evaluate(() => window.benchFrames);
  await phone.page.waitForTimeout(seconds * 1000);
  const spent = (await metric()) - before;
  const frames = (await phone.page.evaluate(() => window.benchFrames)) - framesBefore;
  return (spent * 1000) / Math.max(1, frames);
}

async function main() {
  const server = await startServer(site);
  const phone = await launchPhone(viewport);
  try {
    await phone.cdp.send('Performance.enable');
    await phone.page.goto(server.url);
    await waitForFirstFrame(phone.page);
    const timing = await phone.page.evaluate(() => ({
      firstFrame: performance.getEntriesByName('solitaire-first-frame')[0].startTime,
      fetched: performance.getEntriesByType('resource')
        .filter((entry) => entry.startTime < performance.getEntriesByName('solitaire-first-frame')[0].startTime)
        .map((entry) => new URL(entry.name).pathname.slice(1)),
    }));
    const names = ['index.html', ...timing.fetched.filter((name) => fs.existsSync(path.join(site, name)))];
    await phone.page.waitForTimeout(1500);
    await touchTap(phone, { x: viewport.width / 2, y: viewport.height / 2 + 150 / (1080 / viewport.width) });
    await phone.page.waitForTimeout(3000);
    const frame = await scriptTimePerFrame(phone, 3);
    const wasmBytes = await phone.page.evaluate(() => (window.Module.HEAPU8 ? window.Module.HEAPU8.length : 0));
    console.log(`downloaded before the first frame: ${(compressedBytes(names) / 1e6).toFixed(2)} MB compressed (${names.join(', ')})`);
    console.log(`navigation to the first frame:     ${(timing.firstFrame / 1000).toFixed(2)} s`);
    console.log(`script time of a dealt table:      ${frame.toFixed(2)} ms a frame`);
    console.log(`the game's memory at its peak:     ${(wasmBytes / 1048576).toFixed(1)} MB of WebAssembly memory`);
  } finally {
    await phone.browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

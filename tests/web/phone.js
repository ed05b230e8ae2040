// A phone in the headless browser for the tests and the benchmark: Debian's chromium driven by
// playwright-core (installed into build/web/node by the set-up), our site served on 127.0.0.1,
// and touches sent as the touch screen sends them.
'use strict';

const path = require('node:path');
const { spawn } = require('node:child_process');

const nodeModules = process.env.SOLITAIRE_NODE_MODULES || path.join(__dirname, '../../build/web/node/node_modules');
const { chromium } = require(path.join(nodeModules, 'playwright-core'));

// Starts scripts/web-serve.py on a free port; resolves with its URL and a stop().
function startServer(site) {
  const script = path.join(__dirname, '../../scripts/web-serve.py');
  const child = spawn('python3', [script, '--port', '0', site], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error('the site server stopped with ' + code)));
    child.stdout.once('data', (line) => {
      const url = /on (http:\/\/\S+)/.exec(String(line));
      if (!url) return reject(new Error('the site server said: ' + line));
      resolve({ url: url[1], stop: () => child.kill() });
    });
  });
}

async function launchPhone(viewport, insets) {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'],
  });
  const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  const cdp = await context.newCDPSession(page);
  if (insets) await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  return { browser, context, page, cdp, errors };
}

async function waitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => performance.getEntriesByName('solitaire-first-frame').length > 0, null, { timeout });
}

// The touches go through the phone's own session: the browser follows a finger within one.
async function touch(phone, type, points) {
  await phone.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(({ x, y }) => ({ x, y })) });
}

async function touchTap(phone, at) {
  await touch(phone, 'touchStart', [at]);
  await phone.page.waitForTimeout(60);
  await touch(phone, 'touchEnd', []);
}

// One finger down at `from`, moved to `to` over `steps` frames, and lifted.
async function touchDrag(phone, from, to, steps = 12) {
  await touch(phone, 'touchStart', [from]);
  for (let i = 1; i <= steps; ++i) {
    await phone.page.waitForTimeout(16);
    const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await touch(phone, 'touchMove', [at]);
  }
  await phone.page.waitForTimeout(30);
  await touch(phone, 'touchEnd', []);
}

module.exports = { startServer, launchPhone, waitForFirstFrame, touchTap, touchDrag };

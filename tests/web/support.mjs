// What the browser tests share: the built site served on a free loopback
// port, Debian's Chromium with a fresh profile, the game window's pixels,
// the pictures the game shows, and the high-score table in the browser.
import { readFileSync, mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from '../../scripts/serve_site.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteFolder = process.env.ZARVO_SITE ?? path.join(root, 'build-web/site');
export const chromiumPath = process.env.ZARVO_CHROMIUM ?? '/usr/bin/chromium';
export { chromium };

// The play field under the menu bar, in the program's pixels.
export const FIELD = { width: 800, height: 640 };
// A hands-off game: the ball falls past the paddle three times, with the
// life-lost picture between, in about 15 s.
export const GAME_OUT_MS = 60_000;

// Starts the site's server; the caller closes it.
export async function startSite() {
  if (!existsSync(path.join(siteFolder, 'index.html'))) {
    throw new Error(`no site at ${siteFolder}: build it with scripts/web build`);
  }
  const server = await serveFolder(siteFolder, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export const flags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Chromium with a profile of its own, as a player's browser keeps one: the
// same folder opened again is a browser restart with its storage kept.
export async function openBrowser({ profile, deviceScaleFactor = 1, viewport } = {}) {
  const own = profile === undefined;
  const folder = own ? mkdtempSync(path.join(tmpdir(), 'zarvo-web-')) : profile;
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: chromiumPath,
    headless: true,
    args: flags,
    deviceScaleFactor,
    viewport: viewport ?? { width: 1024, height: 768 },
  });
  const errors = [];
  context.on('page', (page) => watch(page, errors));
  for (const page of context.pages()) watch(page, errors);
  return {
    context,
    profile: folder,
    errors,
    async close({ keepProfile = false } = {}) {
      await context.close();
      if (own && !keepProfile) rmSync(folder, { recursive: true, force: true });
    },
  };
}

function watch(page, errors) {
  page.on('pageerror', (error) => errors.push(`${page.url()}: ${error.message}`));
}

// A page of the context (the first one a persistent context opens, then new
// ones) with the game loaded and its first frame shown.
export async function openGame(browser, url) {
  const pages = browser.context.pages();
  const page = pages.length > 0 && pages[0].url() === 'about:blank' ? pages[0] : await browser.context.newPage();
  await page.goto(url);
  await waitReady(page);
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => window.zarvoPage?.ready === true, null, { polling: 50, timeout: 20_000 });
}

// The game window's canvas as the program drew it: RGBA rows of the backing
// store, with its size and the scale it is drawn at.
export async function readGameCanvas(page) {
  const shot = await page.evaluate(() => {
    const canvas = document.querySelector('#zarvo-game canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const bytes = context.getImageData(0, 0, copy.width, copy.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    const box = canvas.getBoundingClientRect();
    return {
      width: copy.width,
      height: copy.height,
      cssWidth: box.width,
      cssHeight: box.height,
      scale: window.zarvoPage.scale,
      data: btoa(text),
    };
  });
  const data = Buffer.from(shot.data, 'base64');
  const scale = shot.scale;
  const menuBar = shot.height / scale - FIELD.height;
  return {
    ...shot,
    data,
    menuBar,
    // The colour of a pixel of the play field, in the program's pixels, as
    // [r, g, b]: the top-left pixel of its block at a higher scale.
    field(x, y) {
      const i = ((y + menuBar) * scale * shot.width + x * scale) * 4;
      return [data[i], data[i + 1], data[i + 2]];
    },
    // Whether every pixel of each scale × scale block has one colour.
    blocksUniform() {
      for (let y = 0; y < shot.height; y++) {
        for (let x = 0; x < shot.width; x++) {
          const i = (y * shot.width + x) * 4;
          const j = ((y - (y % scale)) * shot.width + (x - (x % scale))) * 4;
          if (data.readUInt32LE(i) !== data.readUInt32LE(j)) return false;
        }
      }
      return true;
    },
  };
}

// A 24-bit bitmap file as the game's pictures are: [r, g, b] of (x, y).
export function readBmp(file) {
  const bytes = readFileSync(file);
  if (bytes.toString('latin1', 0, 2) !== 'BM') throw new Error(`${file} is not a bitmap`);
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const rawHeight = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  if (bits !== 24) throw new Error(`${file}: ${bits} bits a pixel, 24 expected`);
  const height = Math.abs(rawHeight);
  const stride = (width * 3 + 3) & ~3;
  return {
    width,
    height,
    pixel(x, y) {
      const row = rawHeight > 0 ? height - 1 - y : y;
      const i = offset + row * stride + x * 3;
      return [bytes[i + 2], bytes[i + 1], bytes[i]];
    },
  };
}

export function picture(name) {
  return readBmp(path.join(root, 'images_games', name));
}

// The columns of field row y where the paddle's dark red middle is.
export function paddleMiddle(shot, y = 630) {
  let first = -1;
  let last = -1;
  for (let x = 0; x < FIELD.width; x++) {
    const [r, g, b] = shot.field(x, y);
    if (r === 0x4d && g === 0 && b === 0) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return { first, last };
}

// Polls `probe` until it returns something truthy, or fails after `ms`.
export async function eventually(probe, ms, what) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${ms} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The name box: the top-level window titled "Classifica".
export function nameBox(page) {
  return page.locator('div.zarvo-window').filter({
    has: page.locator('.zarvo-title', { hasText: /^Classifica$/ }),
  });
}

// The high-score table as the browser stores it, found in whichever
// IndexedDB database holds .../Zarvo/Score/Classifica.txt, as ISO-8859-1
// text; null when there is none. Every other file under Score/ is listed
// too, so a test can see a temporary file left behind.
export async function readStoredScores(page) {
  return page.evaluate(async () => {
    const open = (name) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open(name);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    const all = (request) =>
      new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    const found = { table: null, files: [], pending: '' };
    for (const { name } of await indexedDB.databases()) {
      const db = await open(name);
      for (const storeName of db.objectStoreNames) {
        const store = db.transaction(storeName, 'readonly').objectStore(storeName);
        const keys = await all(store.getAllKeys());
        for (const key of keys) {
          if (typeof key !== 'string' || !key.includes('/Zarvo/Score/')) continue;
          const entry = await all(store.get(key));
          const contents = entry?.contents;
          if (contents === undefined || contents === null) continue;  // a folder
          found.files.push(key);
          const text = Array.from(new Uint8Array(contents), (c) => String.fromCharCode(c)).join('');
          if (key.endsWith('/Zarvo/Score/Classifica.txt')) found.table = text;
          if (key.endsWith('.pending')) found.pending += text;
        }
      }
      db.close();
    }
    return found;
  });
}

// The high scores in the browser: a game played out to the name box, the
// name stored in the browser's storage and shown by the intro after a reload
// and after the browser is started again; two tabs whose games end at once
// both keep their result.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import {
  startSite,
  openBrowser,
  openGame,
  waitReady,
  readGameCanvas,
  readStoredScores,
  nameBox,
  eventually,
  GAME_OUT_MS,
} from './support.mjs';

let site;
before(async () => {
  site = await startSite();
});
after(() => site?.server.close());

// A line of the table: the score in eight digits, the name in twelve
// columns, the level. The name box takes names in capitals, as on the
// desktop.
const line = (name) => new RegExp(`^\\d{8} ${name.toUpperCase().padEnd(12)} Level 1\\r$`, 'm');

// G, then no key at all: the ball falls past the paddle three times.
async function playOut(page) {
  await page.keyboard.press('g');
  await nameBox(page).waitFor({ state: 'visible', timeout: GAME_OUT_MS });
}

async function enterName(page, name) {
  await page.keyboard.type(name, { delay: 30 });
  await page.keyboard.press('Enter');
  await nameBox(page).waitFor({ state: 'hidden', timeout: 5000 });
}

async function storedTable(page, what) {
  let last = null;
  return eventually(
    async () => {
      last = await readStoredScores(page);
      return what(last.table ?? '') ? last : null;
    },
    10_000,
    'the table in storage',
  ).catch((error) => {
    throw new Error(`${error.message}; it holds ${JSON.stringify(last?.table)}`);
  });
}

// The intro's top strip shows a line of the table (black text on white)
// once the table has one; over an empty table it stays the splash picture.
async function introShowsATableLine(page) {
  return eventually(
    async () => {
      const shot = await readGameCanvas(page);
      let white = 0;
      let black = 0;
      for (let x = 0; x < 800; x++) {
        for (let y = 1; y < 20; y++) {
          const [r, g, b] = shot.field(x, y);
          if (r === 255 && g === 255 && b === 255) white++;
          if (r === 0 && g === 0 && b === 0) black++;
        }
      }
      return white > 800 * 19 * 0.6 && black > 50;
    },
    5000,
    'a line of the table on the intro',
  );
}

test('a game played out hands-off asks for a name, which the table keeps across a reload and a restart', async () => {
  let browser = await openBrowser();
  const profile = browser.profile;
  try {
    let page = await openGame(browser, site.url);
    assert.equal((await readStoredScores(page)).table, null, 'a fresh profile has no table');
    await playOut(page);
    await enterName(page, 'Ada');
    const stored = await storedTable(page, (table) => line('Ada').test(table));
    assert.equal(stored.table.split('\r\n').filter(Boolean).length, 1);
    assert.deepEqual(stored.files.filter((f) => f.endsWith('.tmp')), [], 'no temporary file stays');

    await page.reload();
    await waitReady(page);
    await introShowsATableLine(page);

    // The browser closed and opened again on the same profile.
    await browser.close({ keepProfile: true });
    browser = await openBrowser({ profile });
    page = await openGame(browser, site.url);
    assert.match((await readStoredScores(page)).table ?? '', line('Ada'));
    await introShowsATableLine(page);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('two tabs whose games end at once both keep their result', async () => {
  const browser = await openBrowser();
  try {
    const tabs = [await openGame(browser, site.url), await openGame(browser, site.url)];
    // The same start within milliseconds: the same path, the same end.
    await Promise.all(tabs.map((page) => page.keyboard.press('g')));
    await Promise.all(tabs.map((page) => nameBox(page).waitFor({ state: 'visible', timeout: GAME_OUT_MS })));
    for (const [i, page] of tabs.entries()) await page.keyboard.type(['Uno', 'Due'][i], { delay: 20 });
    await Promise.all(tabs.map((page) => page.keyboard.press('Enter')));

    // The tab that finds the table taken sets its result aside beside it,
    // in storage, and neither tab's write takes the other's away.
    const both = (text) => line('Uno').test(text) && line('Due').test(text);
    let last = null;
    await eventually(
      async () => {
        last = await readStoredScores(tabs[0]);
        return both((last.table ?? '') + last.pending);
      },
      10_000,
      'both results in storage',
    ).catch((error) => {
      throw new Error(`${error.message}; it holds ${JSON.stringify(last)}`);
    });
    // A key after the game over brings the intro back, which takes the
    // result set aside into the table.
    await tabs[0].keyboard.press('x');
    const stored = await storedTable(tabs[0], both);
    assert.equal(stored.table.split('\r\n').filter(Boolean).length, 2);
    assert.equal(stored.pending, '', 'nothing waits beside the table');
    assert.deepEqual(stored.files.filter((f) => f.endsWith('.tmp')), [], 'no temporary file stays');
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
});

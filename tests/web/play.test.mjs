// The game in headless Chromium: the splash as the picture file has it, at
// the page's scale; G, the paddle and the arrows; "Esci" and the end page.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  startSite,
  openBrowser,
  openGame,
  readGameCanvas,
  picture,
  paddleMiddle,
  eventually,
  FIELD,
} from './support.mjs';

let site;
before(async () => {
  site = await startSite();
});
after(() => site?.server.close());

// Where the intro draws over the splash picture: the marker pixels of the
// top row, the credit line (red text from (180, 120)) and the blinking
// prompt's box.
const credit = { x: 180, y: 120, width: 300, height: 40 };
const prompt = { x: 480, y: 570, width: 320, height: 20 };
const inside = (box, x, y) => x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;

describe('the splash', () => {
  for (const scale of [1, 2]) {
    test(`is logo.bmp pixel for pixel at device pixel ratio ${scale}`, async () => {
      const browser = await openBrowser({ deviceScaleFactor: scale });
      try {
        const page = await openGame(browser, site.url);
        assert.equal(await page.title(), 'Zarvo (c) 2026 Zarvo');
        let shot = await readGameCanvas(page);
        assert.equal(shot.scale, scale);
        assert.equal(shot.width, FIELD.width * scale, 'backing store width');
        assert.equal(shot.cssWidth, FIELD.width, 'the canvas is 800 CSS pixels wide');
        assert.equal(shot.cssHeight * scale, shot.height, 'the canvas is its height in CSS pixels');
        assert.ok(shot.menuBar > 0, `a menu bar above the field (${shot.menuBar})`);
        if (scale > 1) assert.ok(shot.blocksUniform(), 'each pixel is a crisp block');

        // The prompt's box comes with the intro's first tick, half a second in.
        const isBlue = ([r, g, b]) => r === 0 && g === 0 && b === 255;
        shot = await eventually(
          async () => {
            const s = await readGameCanvas(page);
            let blue = 0;
            for (let y = prompt.y; y < prompt.y + prompt.height; y++) {
              for (let x = prompt.x; x < prompt.x + prompt.width; x++) if (isBlue(s.field(x, y))) blue++;
            }
            return blue > (prompt.width * prompt.height) / 2 ? s : null;
          },
          5000,
          'the prompt box',
        );

        const logo = picture('logo.bmp');
        const wrong = [];
        let inked = 0;
        for (let y = 0; y < FIELD.height; y++) {
          for (let x = 0; x < FIELD.width; x++) {
            if ((y === 0 && x < 3) || inside(prompt, x, y)) continue;
            const got = shot.field(x, y);
            const want = logo.pixel(x, y);
            if (got.every((c, i) => c === want[i])) continue;
            // Red text, smoothed into the picture: redder, never anything else.
            if (inside(credit, x, y) && got[0] >= want[0] && got[1] <= want[1] && got[2] <= want[2]) {
              inked++;
              continue;
            }
            if (wrong.length < 5) wrong.push(`(${x}, ${y}) is ${got}, not ${want}`);
            else break;
          }
        }
        assert.deepEqual(wrong, []);
        assert.ok(inked > 50, `the credit line is drawn (${inked} pixels)`);
        assert.deepEqual(browser.errors, []);
      } finally {
        await browser.close();
      }
    });
  }
});

describe('a game', () => {
  let browser;
  let page;
  before(async () => {
    // A window lower than the game, so that a page that let the arrows
    // through would scroll.
    browser = await openBrowser({ viewport: { width: 900, height: 400 } });
    page = await openGame(browser, site.url);
  });
  after(() => browser?.close());

  test('G builds level 1; held arrows move the paddle and leave the page where it is', async () => {
    // The game has the keyboard from the start: no click first.
    await page.keyboard.press('g');
    const shot = await eventually(
      async () => {
        const s = await readGameCanvas(page);
        return paddleMiddle(s).first >= 0 ? s : null;
      },
      5000,
      'the paddle of level 1',
    );
    // The paddle starts in the middle; a brick of the first wall; the status line.
    assert.deepEqual(paddleMiddle(shot), { first: 382, last: 416 });
    assert.deepEqual(shot.field(80, 105), [255, 255, 0]);
    assert.deepEqual(shot.field(600, 10), [0, 0, 0]);

    const scrollable = await page.evaluate(() => document.scrollingElement.scrollHeight > innerHeight);
    for (const [key, way] of [
      ['ArrowLeft', -1],
      ['ArrowRight', 1],
    ]) {
      const before = paddleMiddle(await readGameCanvas(page)).first;
      await page.keyboard.down(key);
      await page.waitForTimeout(400);
      await page.keyboard.up(key);
      await page.waitForTimeout(100);
      const after = paddleMiddle(await readGameCanvas(page));
      const moved = (after.first - before) * way;
      assert.ok(moved > 0 && moved % 4 === 0, `${key}: the paddle moved ${moved} pixels`);
      assert.equal(after.last - after.first, 34, `${key}: the paddle is whole`);
    }
    for (const key of ['ArrowDown', 'ArrowDown', 'Space']) await page.keyboard.press(key);
    await page.waitForTimeout(500);  // a browser scrolls smoothly, over some frames
    const scroll = await page.evaluate(() => [window.scrollX, window.scrollY]);
    assert.ok(scrollable, 'the page is taller than the window');
    assert.deepEqual(scroll, [0, 0], 'the page scrolled');
    assert.deepEqual(browser.errors, []);
  });

  test('"Esci" ends the game; the page says so and starts again', async () => {
    // Alt+F opens "File", E chooses "Esci", as on the desktop.
    await page.keyboard.press('Alt+f');
    await page.waitForTimeout(300);
    await page.keyboard.press('e');
    await page.locator('#zarvo-ended').waitFor({ state: 'visible', timeout: 10_000 });
    assert.equal(await page.evaluate(() => window.zarvoPage.ended), true);
    assert.match(await page.locator('#zarvo-ended').innerText(), /terminat/i);

    await page.locator('#zarvo-restart').click();
    await page.waitForFunction(() => window.zarvoPage?.ready === true && !window.zarvoPage.ended, null, {
      polling: 50,
      timeout: 20_000,
    });
    assert.equal(await page.locator('#zarvo-ended').isVisible(), false);
    assert.deepEqual(browser.errors, []);
  });
});

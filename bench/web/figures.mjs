// Figures of the web build, printed, never judged: the size of the wasm and
// of the whole site (raw and gzip), the time from navigation to the game's
// first frame on localhost, and the CPU the whole headless Chromium takes
// at the intro and in a game played out without a key (whose length shows
// the game's pace). Run by hand after scripts/web build:
//   node bench/web/figures.mjs [--loads N] [--seconds S]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { execFileSync } from 'node:child_process';
import { loadavg, availableParallelism } from 'node:os';
import { startSite, siteFolder, chromium, chromiumPath, flags, nameBox } from '../../tests/web/support.mjs';

const { values } = parseArgs({
  options: { loads: { type: 'string', default: '5' }, seconds: { type: 'string', default: '10' } },
});
const loads = Number(values.loads);
const seconds = Number(values.seconds);

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB (${(bytes / 1e6).toFixed(2)} MB)`;

function files(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(folder, entry.name);
    return entry.isDirectory() ? files(full) : [full];
  });
}

function sizes() {
  let raw = 0;
  let gzip = 0;
  const rows = [];
  for (const file of files(siteFolder)) {
    const bytes = readFileSync(file);
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    rows.push([path.relative(siteFolder, file), bytes.length, packed]);
  }
  console.log('Site (build-web/site):');
  for (const [name, r, g] of rows.sort((a, b) => b[1] - a[1])) {
    console.log(`  ${name.padEnd(24)} ${String(r).padStart(10)} B raw ${String(g).padStart(10)} B gzip`);
  }
  console.log(`  wasm:        ${kb(statSync(path.join(siteFolder, 'zarvo.wasm')).size)}`);
  console.log(`  site raw:    ${kb(raw)}`);
  console.log(`  site gzip:   ${kb(gzip)}`);
}

// Notes the moment the page says its first frame is shown, on the page's
// own clock (milliseconds since the navigation began).
const noteReady = () => {
  let current;
  const mark = () => {
    if (window.zarvoReadyAt === undefined) window.zarvoReadyAt = performance.now();
  };
  Object.defineProperty(window, 'zarvoPage', {
    configurable: true,
    get: () => current,
    set(value) {
      current = new Proxy(value, {
        set(target, key, v) {
          if (key === 'ready' && v === true) mark();
          target[key] = v;
          return true;
        },
      });
      if (value?.ready === true) mark();
    },
  });
};

async function firstFrame(browser, url) {
  const times = [];
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    await context.addInitScript(noteReady);
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.zarvoPage?.ready === true, null, { polling: 50, timeout: 30_000 });
    times.push(await page.evaluate(() => window.zarvoReadyAt ?? performance.now()));
    await context.close();
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(
    `First frame after navigation: ${median.toFixed(0)} ms median of ${loads} fresh loads ` +
      `(${times[0].toFixed(0)} to ${times[times.length - 1].toFixed(0)} ms)`,
  );
}

// utime + stime of a process and all its descendants, in clock ticks.
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString());
function treeTicks(rootPid) {
  const parent = new Map();
  const ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, 'latin1');
    } catch {
      continue;  // gone meanwhile
    }
    // The command may hold spaces and parentheses: fields follow the last ')'.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parent.set(Number(name), Number(fields[1]));
    ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p) ?? 0) {
      if (p === rootPid) {
        total += t;
        break;
      }
    }
  }
  return total;
}

// The CPU share of the browser while `during` runs, and the presents a
// second meanwhile.
async function cpu(pid, page, what, during) {
  const frames0 = await page.evaluate(() => window.zarvoPage.frames);
  const ticks0 = treeTicks(pid);
  const start = process.hrtime.bigint();
  await during();
  const ticks1 = treeTicks(pid);
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  const frames1 = await page.evaluate(() => window.zarvoPage.frames);
  const share = ((ticks1 - ticks0) / ticksPerSecond / elapsed) * 100;
  console.log(
    `CPU of the whole headless Chromium ${what}: ${share.toFixed(1)} % of a core ` +
      `(${elapsed.toFixed(1)} s, ${((frames1 - frames0) / elapsed).toFixed(1)} presents a second)`,
  );
}

sizes();
// Times and CPU shares mean little on a machine busy with other work.
console.log(`Machine load: ${loadavg()[0].toFixed(1)} (one-minute average) on ${availableParallelism()} cores`);
const site = await startSite();
// Launched as a server, whose process is known, and driven through it.
const server = await chromium.launchServer({ executablePath: chromiumPath, headless: true, args: flags });
const browser = await chromium.connect(server.wsEndpoint());
try {
  await firstFrame(browser, site.url);
  const pid = server.process().pid;
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  // The browser's own share, with an empty page, to set the game's against.
  await page.goto('about:blank');
  await page.evaluate(() => (window.zarvoPage = { frames: 0 }));
  await page.waitForTimeout(1000);
  await cpu(pid, page, 'with an empty page', () => page.waitForTimeout(seconds * 1000));
  await page.goto(site.url);
  await page.waitForFunction(() => window.zarvoPage?.ready === true, null, { polling: 50, timeout: 30_000 });
  await page.waitForTimeout(1000);  // past the first frames' work
  await cpu(pid, page, 'at the intro', () => page.waitForTimeout(seconds * 1000));
  // A whole game without a key: the ball falls past the paddle three times,
  // the life-lost picture between; on the desktop it takes about 15 s.
  await cpu(pid, page, 'in play (G to the name box)', async () => {
    await page.keyboard.press('g');
    await nameBox(page).waitFor({ state: 'visible', timeout: 60_000 });
  });
} finally {
  await browser.close();
  await server.close();
  site.server.close();
}

// The site's static server: a request reaches files inside the site's
// folder only, whatever its spelling, and each file goes out with a type a
// browser acts on (the wasm's lets it compile while it downloads).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { request } from 'node:http';
import path from 'node:path';
import { resolveInside, serveFolder } from '../../scripts/serve_site.mjs';

test('request paths resolve inside the folder or not at all', () => {
  const root = '/srv/site';
  const cases = [
    ['/', '/srv/site/index.html'],
    ['/zarvo.wasm?v=2#x', '/srv/site/zarvo.wasm'],
    ['/sub/', '/srv/site/sub/index.html'],
    ['/a/../zarvo.js', '/srv/site/zarvo.js'],
    // Steps above the root stop at it, however they are spelt.
    ['/../secret', '/srv/site/secret'],
    ['/%2e%2e/secret', '/srv/site/secret'],
    ['/a/..%2f..%2f..%2fsecret', '/srv/site/secret'],
    ['/..', '/srv/site/index.html'],
    ['/..%5c..%5csecret', '/srv/site/..\\..\\secret'],  // a plain name here, inside
    ['/x%00.html', null],
    ['/%zz', null],
  ];
  for (const [url, want] of cases) assert.equal(resolveInside(root, url), want, url);
});

test('the server sends files of the folder with their types, and nothing else', async () => {
  const folder = mkdtempSync(path.join(tmpdir(), 'zarvo-site-'));
  const outside = `${folder}-secret`;
  mkdirSync(path.join(folder, 'sub'));
  writeFileSync(path.join(folder, 'index.html'), '<!doctype html>');
  writeFileSync(path.join(folder, 'zarvo.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  writeFileSync(outside, 'not for the web');
  const server = await serveFolder(folder, 0);
  const port = server.address().port;
  // Raw paths, as a client that does not tidy them sends them.
  const get = (rawPath, method = 'GET') =>
    new Promise((resolve, reject) => {
      const req = request({ host: '127.0.0.1', port, path: rawPath, method }, (res) => {
        let body = '';
        res.on('data', (chunk) => (body += chunk));
        res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body }));
      });
      req.on('error', reject);
      req.end();
    });
  try {
    assert.equal(server.address().address, '127.0.0.1');
    const page = await get('/');
    assert.deepEqual([page.status, page.type, page.body], [200, 'text/html; charset=utf-8', '<!doctype html>']);
    const wasm = await get('/zarvo.wasm');
    assert.deepEqual([wasm.status, wasm.type, wasm.body.length], [200, 'application/wasm', 4]);
    const head = await get('/zarvo.wasm', 'HEAD');
    assert.deepEqual([head.status, head.body], [200, '']);
    for (const raw of [`/../${path.basename(outside)}`, `/..%2f${path.basename(outside)}`, '/sub', '/nothing']) {
      assert.equal((await get(raw)).status, 404, raw);
    }
    assert.equal((await get('/', 'POST')).status, 405);
  } finally {
    server.close();
    rmSync(folder, { recursive: true, force: true });
    rmSync(outside, { force: true });
  }
});

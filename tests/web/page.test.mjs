// The page around the game in Debian's headless chromium: one game per browser however many tabs
// are open, and a rebuilt site served at the next load, offline too.
//
//   node --test tests/web/            (the site built: ./run.sh --web --build-only)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, root, serve, site } from './site.mjs';

const PHONE = { viewport: { width: 800, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// Resolves once check() holds in the page, across the page's own reloads.
async function until(page, check, what, seconds = 30) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await new Promise((r) => setTimeout(r, 100))) {
    try {
      if (await page.evaluate(check)) return;
    } catch {
      // The page was loading again.
    }
  }
  assert.fail(`${what} did not happen in ${seconds} s`);
}

const CLAIMS = [
  { name: 'Web Locks', hideLocks: false },
  { name: 'a BroadcastChannel where locks are missing', hideLocks: true },
];

for (const claim of CLAIMS) {
  test(`a second tab finds the game open, says so and does not start it, then takes over when the first closes (${claim.name})`, async () => {
    const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
    try {
      if (claim.hideLocks) {
        await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }));
      }
      const first = await context.newPage();
      const playing = first.waitForEvent('console', { predicate: (m) => m.text().includes('"EventName":"level_start"'), timeout: 30000 });
      await first.goto(server.address);
      await playing;

      const second = await context.newPage();
      const programs = [];
      second.on('request', (r) => { if (new URL(r.url()).pathname.endsWith('/vellmoor.js')) programs.push(r.url()); });
      await second.goto(server.address);
      await until(second, () => document.getElementById('status')?.textContent.includes('already open in another tab'),
                  'the second tab saying that the game is open');
      await second.waitForTimeout(1000);
      assert.deepEqual(programs, [], 'the second tab loaded the game while the first played');

      // As a player closes a tab: the page's unload handlers run.
      await first.close({ runBeforeUnload: true });
      await until(second, () => window.vellmoorStarted !== undefined, 'the second tab starting the game');
      assert.equal(programs.length, 1);
    } finally {
      await context.close();
    }
  });
}

test('a rebuilt site is what the next load plays, with the old cache gone, and offline after it', async () => {
  const copy = mkdtempSync(join(tmpdir(), 'vellmoor-site-'));
  cpSync(site, copy, { recursive: true });
  const served = await serve(copy);
  const context = await browser.newContext(PHONE);
  const rebuilt = () => document.querySelector('meta[name="vellmoor-rebuilt"]') !== null;
  try {
    const page = await context.newPage();
    await page.goto(served.address);
    await page.evaluate(() => window.vellmoorReady);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.evaluate(() => window.vellmoorReady);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'no service worker controls the page');
    const [old] = await page.evaluate(() => caches.keys());

    // A rebuild: one of the page's files changes, and the build writes the worker again.
    const index = join(copy, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', '<meta name="vellmoor-rebuilt" content="1">\n<title>'));
    execFileSync('cmake', [`-DSITE=${copy}`, `-DWORKER=${join(root, 'web', 'site', 'sw.js')}`,
                           '-P', join(root, 'web', 'StampServiceWorker.cmake')]);
    await page.reload();
    await until(page, () => document.querySelector('meta[name="vellmoor-rebuilt"]') !== null && window.vellmoorStarted !== undefined,
                'the rebuilt page starting the game');
    const caches = await page.evaluate(() => caches.keys());
    assert.equal(caches.length, 1, `caches: ${caches}`);
    assert.notEqual(caches[0], old);

    await context.setOffline(true);
    await page.reload();
    await page.evaluate(() => window.vellmoorReady);
    assert.ok(await page.evaluate(rebuilt), 'offline, the page is the old build again');
  } finally {
    await context.close();
    served.stop();
    rmSync(copy, { recursive: true, force: true });
  }
});

test('the manifest names PNG icons of the sizes it says, painted for the build', async () => {
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  try {
    const page = await context.newPage();
    await page.goto(server.address);
    const icons = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]').href;
      const manifest = await (await fetch(link)).json();
      return Promise.all(manifest.icons.filter((i) => i.type === 'image/png').map(async (icon) => {
        const picture = await createImageBitmap(await (await fetch(new URL(icon.src, link))).blob());
        return [icon.sizes, `${picture.width}x${picture.height}`];
      }));
    });
    assert.deepEqual(icons, [['192x192', '192x192'], ['512x512', '512x512']]);
  } finally {
    await context.close();
  }
});

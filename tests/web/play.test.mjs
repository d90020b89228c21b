// The browser build played in Debian's headless chromium through playwright-core, on phone-shaped
// touch screens: level 1 won through real touch events at the items' screen rectangles, the
// progress found again after a reload, and screenshots kept in build/web/screenshots/.
//
//   node --test tests/web/            (the site built: ./run.sh --web --build-only)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchChromium, root, serve } from './site.mjs';

const shots = join(root, 'build', 'web', 'screenshots');

// 20:9 phones, landscape and portrait, in device pixels (viewport × scale).
const PHONES = [
  { name: 'landscape-2400x1080', viewport: { width: 800, height: 360 }, scale: 3 },
  { name: 'portrait-1080x2400', viewport: { width: 540, height: 1200 }, scale: 2 },
];

let server;
let address;
let browser;

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve();
  address = server.address;
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function openSim(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(address + '?sim');
  await page.evaluate(() => window.vellmoorReady);
  const sim = async (line) => {
    const text = await page.evaluate((l) => window.vellmoorSim(l), line);
    const reply = JSON.parse(text);
    if (reply.ok === false) throw new Error(`${line}: ${reply.error}`);
    return reply;
  };
  return { page, sim, errors };
}

// A finger put down and lifted at a point of the screen (pixels, origin lower-left, as the
// snapshot has them), a frame run between and after, as a player's tap.
async function touch(page, sim, phone, [x, y]) {
  const cdp = await page.context().newCDPSession(page);
  const point = { x: x / phone.scale, y: (phone.viewport.height * phone.scale - y) / phone.scale };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await sim('frames 1');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sim('frames 1');
  await cdp.detach();
}

// Two fingers spread apart around the middle of the scene's camera, then brought together: the
// camera zooms in, then back out.
async function pinchChecked(page, sim, phone) {
  const cdp = await page.context().newCDPSession(page);
  const cx = phone.viewport.width > phone.viewport.height ? phone.viewport.width * 0.35 : phone.viewport.width * 0.5;
  const cy = phone.viewport.height * 0.55;
  const fingers = (d) => [{ x: cx - d, y: cy, id: 1 }, { x: cx + d, y: cy, id: 2 }];
  const pinch = async (distances) => {
    const before = (await sim('dump')).scene.camera.ortho_size;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(distances[0]) });
    await sim('frames 1');
    for (const d of distances.slice(1)) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
      await sim('frames 1');
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sim('frames 30');
    return [before, (await sim('dump')).scene.camera.ortho_size];
  };
  const spread = [20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120];
  const [wide, near] = await pinch(spread);
  assert.ok(near < wide, `spreading the fingers did not zoom in: ${wide} → ${near}`);
  const [, back] = await pinch([...spread].reverse());
  assert.ok(back > near, `closing the fingers did not zoom out: ${near} → ${back}`);
  await cdp.detach();
}

// One finger moved by (dx, dy) CSS pixels around the middle of the screen.
async function drag(page, sim, phone, dx, dy = 0) {
  const cdp = await page.context().newCDPSession(page);
  const x0 = phone.viewport.width / 2 - dx / 2;
  const y0 = phone.viewport.height * 0.55 - dy / 2;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0 }] });
  await sim('frames 1');
  for (let i = 1; i <= 10; ++i) {
    const point = { x: x0 + (dx * i) / 10, y: y0 + (dy * i) / 10 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
    await sim('frames 1');
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sim('frames 20');
  await cdp.detach();
}

const centre = ([x, y, w, h]) => [x + w / 2, y + h / 2];

for (const phone of PHONES) {
  test(`level 1 played by touch and kept over a reload, ${phone.name}`, async () => {
    const context = await browser.newContext({
      viewport: phone.viewport, deviceScaleFactor: phone.scale, hasTouch: true, isMobile: true,
      serviceWorkers: 'block',
    });
    try {
      const { page, sim, errors } = await openSim(context);
      await sim('start');
      await sim('wait_until state.game_state == InGame 10');
      await sim('wait 1.5');
      let snapshot = await sim('dump start');
      assert.equal(snapshot.state.level, 1);
      // The canvas is the screen: its device pixels are the harness's.
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(canvas, [phone.viewport.width * phone.scale, phone.viewport.height * phone.scale]);
      await page.screenshot({ path: join(shots, `${phone.name}-level1.png`) });

      let pinched = false;
      for (let round = 0; snapshot.screens.top !== 'FinishScreen'; ++round) {
        assert.ok(round < 20, 'the level does not end');
        const left = snapshot.scene.in_search.filter((i) => !i.found && i.active);
        if (left.length === 0) break;
        const item = left.find((i) => i.screen_rect && i.on_screen > 0.5 && i.covered < 0.5);
        if (item) {
          await touch(page, sim, phone, centre(item.screen_rect));
        } else {
          // Where the camera shows a part of the scene, a finger drags the next item into view.
          const [x, y] = centre(left[0].screen_rect);
          const [w, h] = [phone.viewport.width * phone.scale, phone.viewport.height * phone.scale];
          const clamp = (v, side) => Math.max(-0.4 * side, Math.min(0.4 * side, v));
          await drag(page, sim, phone, clamp((w / 2 - x) / phone.scale, phone.viewport.width),
                     clamp((y - h / 2) / phone.scale, phone.viewport.height));
          snapshot = await sim('dump');
          continue;
        }
        await sim('wait 1.2');
        snapshot = await sim('dump');
        const touched = snapshot.scene.in_search.find((i) => i.name === item.name);
        assert.ok(!touched || touched.found, `${item.name} was not found by its touch`);
        if (!pinched) {
          await pinchChecked(page, sim, phone);
          pinched = true;
          snapshot = await sim('dump');
        }
      }
      await sim('wait_until screens.top == FinishScreen 10');
      const shot = await sim('screenshot finish.png');
      assert.match(shot.png, /^data:image\/png;base64,/);
      writeFileSync(join(shots, `${phone.name}-finish-sim.png`), Buffer.from(shot.png.split(',')[1], 'base64'));
      await sim('wait 6');
      await sim('press FinishScreen/closeBtn');
      await sim('wait_until screens.top == StartPauseScreen 10');
      await sim('expect state.level == 2');
      const coins = (await sim('dump won')).state.coins;
      await page.screenshot({ path: join(shots, `${phone.name}-won.png`) });

      // A reload hides the page first, which is a focus loss (the game saves); once the save has
      // reached IndexedDB, the reloaded page is a cold start on it.
      await sim('focus lost');
      await page.evaluate(() => window.vellmoorPersisted());
      await page.reload();
      await page.evaluate(() => window.vellmoorReady);
      await sim('start');
      await sim('wait 3');
      const again = await sim('dump reloaded');
      assert.equal(again.state.level, 2);
      assert.equal(again.state.coins, coins);
      assert.equal(again.prefs.vnellmoor_corvand_level, 2);
      await page.screenshot({ path: join(shots, `${phone.name}-reloaded.png`) });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('the page plays without the harness, fetches one scene for level 1, and starts again offline', async () => {
  const phone = PHONES[0];
  const context = await browser.newContext({
    viewport: phone.viewport, deviceScaleFactor: phone.scale, hasTouch: true, isMobile: true,
  });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    const scenes = new Set();
    page.on('request', (r) => {
      const path = new URL(r.url()).pathname;
      if (path.includes('/content/bundles/crimescenes/')) scenes.add(path);
    });
    await page.goto(address);
    await page.evaluate(() => window.vellmoorReady);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => performance.getEntriesByType('resource')
      .some((e) => e.name.includes('/content/bundles/crimescenes/')), null, { timeout: 20000 });
    await page.waitForTimeout(3000);
    await page.screenshot({ path: join(shots, `${phone.name}-game.png`) });
    assert.equal(scenes.size, 1, `level 1 fetches its scene alone: ${[...scenes]}`);

    // Installed and played once, the page starts without a network.
    await page.reload();
    await page.evaluate(() => window.vellmoorReady);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'no service worker controls the page');
    await context.setOffline(true);
    await page.reload();
    await page.evaluate(() => window.vellmoorReady);
    await page.waitForTimeout(3000);
    await page.screenshot({ path: join(shots, `${phone.name}-offline.png`) });
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

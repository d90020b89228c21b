// Figures of the browser build in Debian's headless chromium (software WebGL), on a 20:9 phone
// screen (800 × 360 at a device scale of 3): the download to the first playable level as served
// with gzip, the time from navigation to the first frame drawn, to the first scene in hand and to
// the first playable frame, and the work of one frame while a finger pans the scene. Not a test:
// prints the figures.
//
// The first playable frame is the one in which the game reports level 1's start: its analytics
// record "level_start" reaches the console during that frame, which is presented as it ends.
//
//   node tests/web/figures.mjs         (the site built: ./run.sh --web --build-only)
import { launchChromium, serve } from './site.mjs';

const server = await serve();
const address = server.address;
const browser = await launchChromium();
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const runs = Number(process.env.RUNS || 5);
const firstFrame = [], sceneInHand = [], playable = [], bytes = [], frameWork = [];
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ viewport: { width: 800, height: 360 }, deviceScaleFactor: 3,
                                             hasTouch: true, isMobile: true, serviceWorkers: 'block' });
  const page = await context.newPage();
  let transferred = 0;
  page.on('response', async (r) => {
    const length = Number((await r.allHeaders())['content-length'] || 0);
    transferred += length;
  });
  await page.addInitScript(() => {
    window.vellmoorFrames = [];
    const log = console.log;
    console.log = (...args) => {
      if (window.vellmoorLevelStart === undefined && String(args[0]).includes('"EventName":"level_start"')) {
        window.vellmoorLevelStart = performance.now();
      }
      log.apply(console, args);
    };
    const hook = () => {
      if (!window.Module) return setTimeout(hook, 0);
      let start = 0;
      Module.preMainLoop = () => { start = performance.now(); };
      Module.postMainLoop = () => window.vellmoorFrames.push([start, performance.now() - start]);
    };
    hook();
  });
  await page.goto(address);
  await page.waitForFunction(() => window.vellmoorLevelStart !== undefined, null, { timeout: 30000 });
  await page.waitForTimeout(1000);
  const times = await page.evaluate(() => ({
    first: window.vellmoorFrames[0]?.[0] + window.vellmoorFrames[0]?.[1],
    playable: window.vellmoorFrames.map(([start, work]) => start + work).find((end) => end >= window.vellmoorLevelStart),
    scene: performance.getEntriesByType('resource').find((e) => e.name.includes('/content/bundles/crimescenes/')).responseEnd,
  }));
  firstFrame.push(times.first);
  sceneInHand.push(times.scene);
  playable.push(times.playable);
  bytes.push(transferred);
  // A finger pans the scene for about two seconds, back and forth.
  const cdp = await context.newCDPSession(page);
  const from = await page.evaluate(() => window.vellmoorFrames.length);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 150, y: 200 }] });
  for (let i = 0; i < 120; ++i) {
    const x = 150 + 100 * Math.sin(i / 10);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: 200 + 40 * Math.cos(i / 15) }] });
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const works = await page.evaluate((n) => window.vellmoorFrames.slice(n).map((f) => f[1]), from);
  frameWork.push(median(works));
  await context.close();
}
console.log(`runs: ${runs} (medians)`);
console.log(`served to the first playable level (gzip where it compresses): ${(median(bytes) / 1e6).toFixed(2)} MB`);
console.log(`navigation to the first frame drawn: ${median(firstFrame).toFixed(0)} ms`);
console.log(`navigation to the first scene bundle in hand: ${median(sceneInHand).toFixed(0)} ms`);
console.log(`navigation to the first playable frame (level 1 started): ${median(playable).toFixed(0)} ms`);
console.log(`one frame's work while panning: ${median(frameWork).toFixed(2)} ms`);
await browser.close();
server.stop();

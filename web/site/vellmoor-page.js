// The page around the game: starts it with the page's own addresses once this tab holds the game
// (vellmoor-claim.js) and runs the newest build, offers the harness on "?sim", and registers the
// service worker that makes the page installable and playable offline.
(function () {
  'use strict';
  const sim = new URLSearchParams(location.search).has('sim');
  const here = new URL('./', location.href).href;
  const status = document.getElementById('status');
  const args = [
    '--set', 'CONTENT_HOST=' + new URL('content/', here).href,
    // The connectivity probe asks the page's own server: it answers wherever the page came from.
    '--set', 'PROBE_URL=' + new URL('probe', here).href,
  ];
  if (sim) args.unshift('--sim');

  let ready;
  window.vellmoorReady = new Promise((resolve) => { ready = resolve; });
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
    postRun: [() => {
      status.remove();
      window.vellmoorStarted = performance.now();
      ready();
    }],
  };
  if (sim) {
    window.vellmoorSim = (line) => Module.ccall('vellmoor_sim_line', 'string', ['string'], [String(line)]);
  }
  // Resolves once the persistent folder has been copied to IndexedDB (nothing is pending).
  window.vellmoorPersisted = () => new Promise((resolve) => {
    const check = () => {
      const s = Module.vellmoorStorage;
      if (!s || (!s.running && !s.again)) resolve(); else setTimeout(check, 20);
    };
    check();
  });
  window.addEventListener('error', (e) => { status.textContent = 'Error: ' + e.message; });

  // A service worker that finds a new build on the network caches it and takes the page over;
  // the page then loads again from it, before the game has started, rather than play the old
  // build once more. Offline, on the first visit, or where the network is too slow to answer in
  // UPDATE_CHECK_MS, the page goes on with what it has.
  const UPDATE_CHECK_MS = 3000;
  async function newest() {
    if (!('serviceWorker' in navigator) || sim) return;
    let registration;
    try {
      registration = await navigator.serviceWorker.register('sw.js');
    } catch (e) {
      console.warn('service worker: ' + e);
      return;
    }
    if (!navigator.serviceWorker.controller) return;
    const checked = await Promise.race([
      registration.update().then(() => true, () => false),
      new Promise((resolve) => setTimeout(() => resolve(false), UPDATE_CHECK_MS)),
    ]);
    if (!checked) return;
    const incoming = registration.installing || registration.waiting;
    if (!incoming) return;
    status.textContent = 'Updating…';
    await new Promise((resolve) => {
      const settled = () => { if (incoming.state === 'activated' || incoming.state === 'redundant') resolve(); };
      incoming.addEventListener('statechange', settled);
      settled();
    });
    if (incoming.state !== 'activated') return;
    location.reload();
    await new Promise(() => {});
  }

  window.vellmoorClaim(() => {
    status.textContent = 'Vellmoor is already open in another tab of this browser. It starts here when that tab is closed.';
  }).then(() => {
    status.textContent = 'Loading…';
    return newest();
  }).then(() => {
    const script = document.createElement('script');
    script.src = 'vellmoor.js';
    script.async = true;
    document.body.appendChild(script);
  });
})();

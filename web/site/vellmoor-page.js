// The page around the game: starts it with the page's own addresses, offers the harness on
// "?sim", and registers the service worker that makes the page installable and playable offline.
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
  if ('serviceWorker' in navigator && !sim) {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker: ' + e));
  }
  window.addEventListener('error', (e) => { status.textContent = 'Error: ' + e.message; });
})();

// Runs inside vellmoor.js before the game starts: mounts the persistent folder on IndexedDB and
// reads it back, holding the start until it is there.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('vellmoor-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('[WebStorage] reading IndexedDB failed', error);
    removeRunDependency('vellmoor-data');
  });
});

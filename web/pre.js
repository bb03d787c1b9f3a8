// Before main: the store's folder is mounted on IndexedDB and read back, and main waits for it.
// A browser that refuses storage (private windows, no quota) leaves the app a store in memory.
Module.preRun = Module.preRun || [];
// One tab writes the store: the first takes a Web Lock and holds it while it lives; another
// finds it taken, reads the store and keeps nothing, so that neither undoes the other's taps.
Module.preRun.push(function () {
  if (!navigator.locks) return;
  addRunDependency('store-lock');
  navigator.locks.request('esma-store', { ifAvailable: true }, function (lock) {
    Module.storeHeldElsewhere = !lock;
    removeRunDependency('store-lock');
    return lock ? new Promise(function () {}) : undefined;
  }).catch(function () {
    removeRunDependency('store-lock');
  });
});
Module.preRun.push(function () {
  FS.mkdir('/store');
  try {
    FS.mount(IDBFS, {}, '/store');
  } catch (e) {
    Module.storageRefused = true;
    return;
  }
  addRunDependency('store');
  FS.syncfs(true, function (error) {
    if (error) {
      Module.storageRefused = true;
      try { FS.unmount('/store'); } catch (e) {}
    }
    removeRunDependency('store');
  });
});

// Before main: the store's folder is mounted on IndexedDB and read back, and main waits for it.
// A browser that refuses storage (private windows, no quota) leaves the app a store in memory.
Module.preRun = Module.preRun || [];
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

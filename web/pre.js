// Before main: the store's folder is mounted on IndexedDB and read back, and main waits for it.
// A browser that refuses storage (private windows, no quota) leaves the app a store in memory.
// The folder goes to IndexedDB a page at a time, each sync whole or not at all (storefs.js).
//
// One tab writes the store: the first takes a Web Lock and holds it while it lives; another
// finds it taken, reads the store and keeps nothing, so that neither undoes the other's taps.
// The store is read only once the lock has answered: a tab that gets it as the last holder
// leaves must start from what that holder wrote, not from a copy read before it let go.
// A browser without Web Locks, or one that refuses this page a lock, writes as the only tab.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('store');
  function read() {
    FS.mkdir('/store');
    try {
      FS.mount(STOREFS, {}, '/store');
    } catch (e) {
      Module.storageRefused = true;
      removeRunDependency('store');
      return;
    }
    FS.syncfs(true, function (error) {
      if (error) {
        Module.storageRefused = true;
        try { FS.unmount('/store'); } catch (e) {}
      }
      removeRunDependency('store');
    });
  }
  // Once only: a lock taken and later lost (another page may steal it) is not a second answer.
  var answered = false;
  function answer(heldElsewhere) {
    if (answered) return;
    answered = true;
    Module.storeHeldElsewhere = heldElsewhere;
    try {
      read();
    } catch (e) {
      abort(e);  // as a failure in preRun itself would: the page says that the app could not start
    }
  }
  if (!navigator.locks) return answer(false);
  try {
    navigator.locks.request('esma-store', { ifAvailable: true }, function (lock) {
      answer(!lock);
      return lock ? new Promise(function () {}) : undefined;
    }).catch(function () { answer(false); });
  } catch (e) {
    answer(false);
  }
});

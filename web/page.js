// The app's calls into the page (engine/sdl/Browser.cpp). Each hands over to window.esmaPage,
// which index.html defines, so that the page's behaviour lives in one place.
mergeInto(LibraryManager.library, {
  esma_fit_canvas: function (width, height) {
    var size = window.esmaPage.fit();
    HEAP32[width >> 2] = size.width;
    HEAP32[height >> 2] = size.height;
    return 1;
  },
  esma_vibrate: function () {
    return navigator.vibrate && navigator.vibrate(200) ? 1 : 0;
  },
  esma_keep_awake: function (on) {
    window.esmaPage.keepAwake(!!on);
  },
  esma_storage_refused: function () {
    return Module.storageRefused ? 1 : 0;
  },
  esma_store_held_elsewhere: function () {
    return Module.storeHeldElsewhere ? 1 : 0;
  },
  // One sync at a time; a write during one is carried by the next, which starts as it ends.
  // A tab that another holds the store for never writes it: its copy is stale.
  esma_keep_store__deps: ['$FS'],
  esma_keep_store: function () {
    if (Module.storageRefused || Module.storeHeldElsewhere) return;
    if (Module.storeSyncing) {
      Module.storeDirty = true;
      return;
    }
    Module.storeSyncing = true;
    FS.syncfs(false, function done(error) {
      if (error) console.warn('esma: the store could not be written to IndexedDB', error);
      else window.esmaPage.stored();
      if (Module.storeDirty) {
        Module.storeDirty = false;
        FS.syncfs(false, done);
      } else {
        Module.storeSyncing = false;
      }
    });
  },
  esma_show_closed: function () {
    window.esmaPage.closed();
  },
  esma_show_failure: function () {
    window.esmaPage.fail(window.esmaPage.lastError() || 'the app stopped');
  },
  // The interface's language, for the page's own words and for a screen reader.
  esma_set_language: function (id, rightToLeft) {
    window.esmaPage.speak(UTF8ToString(id), !!rightToLeft);
  },
  // SDL's sound calls emscripten's autoResumeAudioContext, which only this pulls in; the page
  // itself starts the sound inside a gesture (index.html), as WebKit requires.
  esma_audio_unlock__deps: ['$autoResumeAudioContext', '$dynCall'],
  esma_audio_unlock: function () {},
});

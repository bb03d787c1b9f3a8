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
  // A sync that IndexedDB refuses, or leaves unanswered, is told to the app, which says so; what
  // it carried is still in memory, and goes with the next write or a few seconds later, later
  // and later while IndexedDB goes on refusing. The app hears of each answer after the call that
  // asked, never inside it.
  esma_keep_store__deps: ['$FS'],
  esma_keep_store: function () {
    if (Module.storageRefused || Module.storeHeldElsewhere) return;
    if (Module.storeSyncing) {
      Module.storeDirty = true;
      return;
    }
    clearTimeout(Module.storeRetry);
    Module.storeSyncing = true;
    var answered = false;
    var unanswered = setTimeout(function () { done(new Error('IndexedDB did not answer')); }, 15000);
    function done(error) {
      if (answered) return;
      answered = true;
      clearTimeout(unanswered);
      Module.storeSyncing = false;
      Module.storeFailed = !!error;
      if (error) {
        console.warn('esma: the store could not be written to IndexedDB', error);
        Module.storeRetryDelay = Math.min(2 * (Module.storeRetryDelay || 1000), 60000);
        Module.storeRetry = setTimeout(_esma_keep_store, Module.storeRetryDelay);
      } else {
        Module.storeRetryDelay = 0;
        window.esmaPage.stored();
      }
      setTimeout(function () {
        window.esmaPage.wake();  // what the app says of it needs a frame
        try {
          Module['_esma_store_kept'](error ? 0 : 1);
        } catch (e) {}  // an app that has stopped hears nothing
      }, 0);
      if (Module.storeDirty) {
        Module.storeDirty = false;
        _esma_keep_store();
      }
    }
    FS.syncfs(false, done);
  },
  // Nothing to draw for this long: the page asks no frames until then, or until input comes.
  esma_sleep: function (ms) {
    window.esmaPage.sleep(ms);
  },
  // The input fields the screen shows, for the page's text boxes over them.
  esma_show_fields: function (json) {
    window.esmaPage.showFields(JSON.parse(UTF8ToString(json)));
  },
  // The buttons that ask for a file: the page opens its picker inside a tap on one, and hands
  // the file chosen to the app. The app takes it into a buffer of its own, or refuses one larger
  // than it reads (none given).
  esma_show_file_buttons: function (json) {
    window.esmaPage.showFileButtons(JSON.parse(UTF8ToString(json)), function (file) {
      function chosen(at, size) {
        window.esmaPage.wake();
        try {
          Module['_esma_file_chosen'](at, size);
        } catch (e) {}  // an app that has stopped takes nothing
      }
      if (!file) return chosen(0, -1);
      var at = Module['_esma_file_buffer'](file.size);
      if (!at) return chosen(0, file.size);
      file.arrayBuffer().then(function (bytes) {
        if (bytes.byteLength !== file.size) return chosen(0, -1);
        HEAPU8.set(new Uint8Array(bytes), at);
        chosen(at, bytes.byteLength);
      }, function () { chosen(0, -1); });
    });
  },
  esma_choose_file: function () {
    window.esmaPage.chooseFile();
  },
  // A backup the app made, offered as a download of a JSON file.
  esma_download: function (name, text, size) {
    return window.esmaPage.download(UTF8ToString(name), HEAPU8.slice(text, text + size)) ? 1 : 0;
  },
  // The screen's buttons and texts, for the page's list that a screen reader reads.
  esma_show_reading: function (json) {
    window.esmaPage.showReading(JSON.parse(UTF8ToString(json)));
  },
  esma_first_frame_shown: function () {
    window.esmaPage.firstFrameShown();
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
  // Emscripten's own, but for one size. As SDL makes its window it sizes the canvas 1×1, reads
  // the canvas's size on the page to learn whether CSS sizes it (here CSS always does: fit), then
  // sizes it for drawing. Each new size given a canvas with WebGL reallocates its drawing buffers:
  // the 1×1 and the size back again were a tenth of a second on a mid phone, for nothing. The
  // canvas keeps its buffers through that look, which reads the same without it.
  emscripten_set_canvas_element_size__deps: ['$findCanvasEventTarget'],
  emscripten_set_canvas_element_size: function (target, width, height) {
    var canvas = findCanvasEventTarget(target);
    if (!canvas) return -4;  // EMSCRIPTEN_RESULT_UNKNOWN_TARGET
    if (width === 1 && height === 1 && canvas.style.width) return 0;
    canvas.width = width;
    canvas.height = height;
    return 0;
  },
  // SDL's sound calls emscripten's autoResumeAudioContext, which only this pulls in; the page
  // itself starts the sound inside a gesture (index.html), as WebKit requires.
  esma_audio_unlock__deps: ['$autoResumeAudioContext', '$dynCall'],
  esma_audio_unlock: function () {},
});

// The JavaScript side of the engine in a page, linked with --js-library.
mergeInto(LibraryManager.library, {
  // Copies the data folder (the store) to IndexedDB and tells the program when it is kept.
  // SDL2's audio reaches autoResumeAudioContext and dynCall from its inline JavaScript, where
  // the linker cannot see them: they ride along here, with a function that is always linked.
  // The copy's answer goes in as the browser's own callbacks do: the run may end in it.
  dade_storage_copy__deps: ["$autoResumeAudioContext", "$dynCall", "$callUserCallback"],
  dade_storage_copy: function () {
    FS.syncfs(false, function (err) {
      if (err) console.warn("dade: the browser storage refused the save: " + err);
      // Once the first save is kept, ask the browser not to evict it under storage pressure.
      if (!err && !Module.dadePersistAsked && navigator.storage && navigator.storage.persist) {
        Module.dadePersistAsked = true;
        navigator.storage.persist().then(function (granted) {
          console.log("dade: the browser " + (granted ? "keeps" : "did not agree to keep") + " the save as persistent storage");
        }, function (why) {
          console.warn("dade: persistent storage could not be asked for: " + why);
        });
      }
      callUserCallback(function () {
        _dade_storage_copied(err ? 0 : 1);
      });
    });
  },

  // A field is being edited: the page's text box takes the keyboard (web/index.html) and hands
  // back its whole text after each change, and Enter (engine/BrowserTyping.h).
  dade_typing_begin__deps: ["$callUserCallback"],
  dade_typing_begin: function (text, limit) {
    if (!Module.dadeTypingBegin) return;
    Module.dadeTypingBegin(UTF8ToString(text), limit, function (value) {
      callUserCallback(function () {
        var size = lengthBytesUTF8(value) + 1;
        var copy = _malloc(size);
        stringToUTF8(value, copy, size);
        _dade_typing_changed(copy);
        _free(copy);
      });
    }, function () {
      callUserCallback(function () {
        _dade_typing_submitted();
      });
    });
  },
  dade_typing_end: function () {
    if (Module.dadeTypingEnd) Module.dadeTypingEnd();
  },

  // The program's first frame is on the canvas: the page shows it in place of its loading screen.
  dade_frame_shown: function () {
    if (Module.dadeFrameShown) Module.dadeFrameShown();
  },

  // Whether this tab holds the page's lock on the store (src/engine/browser/pre.js).
  dade_store_locked: function () {
    return Module.dadeStoreLocked ? 1 : 0;
  },

  // The atlas pages the page has decoded (src/engine/browser/pre.js), each taken once: its size
  // first, then its pixels into the surface the program made for them. Before that, pictures may
  // be cut from it. And whether some are still being decoded.
  dade_decoding: function () {
    return Module.dadeDecoding > 0 ? 1 : 0;
  },
  dade_decoded_size: function (path, width, height) {
    var page = Module.dadeDecoded && Module.dadeDecoded[UTF8ToString(path)];
    if (!page) return 0;
    HEAP32[width >> 2] = page.width;
    HEAP32[height >> 2] = page.height;
    return 1;
  },
  dade_take_decoded: function (path, pixels, pitch) {
    var name = UTF8ToString(path);
    var page = Module.dadeDecoded && Module.dadeDecoded[name];
    if (!page) return 0;
    delete Module.dadeDecoded[name];
    var row = page.width * 4;
    if (pitch === row) {
      HEAPU8.set(page.data, pixels);
    } else {
      for (var y = 0; y < page.height; ++y) HEAPU8.set(page.data.subarray(y * row, (y + 1) * row), pixels + y * pitch);
    }
    return 1;
  },
  dade_cut_decoded: function (path, x, y, w, h, pixels, pitch) {
    var page = Module.dadeDecoded && Module.dadeDecoded[UTF8ToString(path)];
    if (!page || x < 0 || y < 0 || x + w > page.width || y + h > page.height) return 0;
    var row = page.width * 4;
    for (var r = 0; r < h; ++r) {
      var from = (y + r) * row + x * 4;
      HEAPU8.set(page.data.subarray(from, from + w * 4), pixels + r * pitch);
    }
    return 1;
  },
});

// The JavaScript side of the engine in a page, linked with --js-library.
mergeInto(LibraryManager.library, {
  // Copies the data folder (the store) to IndexedDB and tells the program when it is kept.
  // SDL2's audio reaches autoResumeAudioContext and dynCall from its inline JavaScript, where
  // the linker cannot see them: they ride along here, with a function that is always linked.
  dade_storage_copy__deps: ["$autoResumeAudioContext", "$dynCall"],
  dade_storage_copy: function () {
    FS.syncfs(false, function (err) {
      if (err) console.warn("dade: the browser storage refused the save: " + err);
      _dade_storage_copied(err ? 0 : 1);
    });
  },

  // Whether this tab holds the page's lock on the store (src/engine/browser/pre.js).
  dade_store_locked: function () {
    return Module.dadeStoreLocked ? 1 : 0;
  },
});

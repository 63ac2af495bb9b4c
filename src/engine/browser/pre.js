// Runs before the program: the store's folder lives in the browser's IndexedDB, and is read
// back before main starts, so the program opens the save the player left. Without that storage
// (a private window that refuses it) the game still starts, with a save that lasts the visit.
(function () {
  if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("dade-data");
    FS.syncfs(true, function (err) {
      if (err) console.warn("dade: the browser storage could not be read: " + err);
      removeRunDependency("dade-data");
    });
  });
})();

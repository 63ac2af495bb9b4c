// Runs before the program: the store's folder lives in the browser's IndexedDB, and is read
// back before main starts, so the program opens the save the player left. Without that storage
// (a private window that refuses it) the game still starts, with a save that lasts the visit.
//
// A second tab of the game is a second copy of it: like a second desktop copy it must not
// write over the first one's save. The first tab holds a Web Lock on the store for as long as
// it is open, or until the player quits; a tab that cannot have it plays in memory (the store
// reads the lock as flock's).
(function () {
  var ART_DIR = "/assets/baked";
  var DECODED_ART_KEPT_MS = 20000;
  if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
  Module.preRun = Module.preRun || [];
  Module.dadeStoreLocked = true;

  // From here the decoded copies are the program's to cut from (engine/BrowserImages.h), and the
  // files are in its folder: nothing of the page's may keep holding them, or every decoded page
  // would stay for the page's whole life.
  function takeArt(art) {
    Module.dadeArt = null;
    Module.dadeDecoded = {};
    Module.dadeDecoding = art.pixels.length;
    var expired = false;
    addRunDependency("dade-art");
    art.files.then(function (files) {
      FS.mkdirTree(ART_DIR);
      files.forEach(function (file, i) {
        if (file.bytes) FS.writeFile(ART_DIR + "/" + file.name, file.bytes);
        file.bytes = null;
        art.pixels[i].then(function (pixels) {
          if (pixels && !expired) Module.dadeDecoded[ART_DIR + "/" + file.name] = pixels;
          Module.dadeDecoding--;
        });
      });
      art = null;
      removeRunDependency("dade-art");
    });
    // The program cuts the pictures of its first scenes from these copies (BakedArt::Draw); after
    // that they would only hold memory, and a page is read from its file when a picture needs it.
    setTimeout(function () {
      expired = true;
      Module.dadeDecoded = {};
    }, DECODED_ART_KEPT_MS);
  }
  Module.preRun.push(function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("dade-data");
    FS.syncfs(true, function (err) {
      if (err) console.warn("dade: the browser storage could not be read: " + err);
      removeRunDependency("dade-data");
    });
    // The art's atlas pages come beside the package: the page fetched them, and has them
    // decoded where the browser can, while the program downloaded (web/index.html). Their files
    // go where the package would have put them, to be read again once the program has let a
    // page go; the program starts with the files, and draws its first frame once the decoded
    // copies are in too (engine/BrowserImages.h).
    if (Module.dadeArt) takeArt(Module.dadeArt);
    if (typeof navigator !== "undefined" && navigator.locks) {
      addRunDependency("dade-lock");
      navigator.locks
        .request("dade-store", { ifAvailable: true }, function (lock) {
          Module.dadeStoreLocked = !!lock;
          removeRunDependency("dade-lock");
          if (!lock) return null;
          // Held until the tab closes, or the run ends with its last save kept: a tab opened
          // after the player quit saves again (Module.dadeReleaseStore, web/index.html).
          return new Promise(function (release) {
            Module.dadeReleaseStore = release;
          });
        })
        .catch(function (err) {
          console.warn("dade: no lock on the store: " + err);
          removeRunDependency("dade-lock");
        });
    }
  });
})();

// Runs in the page before the game starts. The page's address carries the command line
// (lexicomb.html?args=--autoplay+3+--seed+1); the data folder (SDL's /libsdl/) lives in
// IndexedDB: it is read from there before the game starts, and every change to it is flushed back
// as soon as the game's call returns to the page, and again when the page is hidden.
Module["arguments"] = (new URLSearchParams(location.search).get("args") || "").split(/\s+/).filter(Boolean);

Module["preRun"] = (Module["preRun"] || []).concat(function () {
  const folder = "/libsdl";
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);

  // One flush at a time; a change made meanwhile asks for another after it.
  const storage = { pending: false, flushing: false, flushes: 0, failures: 0, idle: Promise.resolve() };
  let settle = null;
  function flush() {
    if (storage.flushing) {
      storage.pending = true;
      return;
    }
    storage.flushing = true;
    storage.pending = false;
    FS.syncfs(false, function (error) {
      storage.flushing = false;
      if (error) {
        storage.failures++;
        console.error("lexicomb: the data folder could not be written to IndexedDB: " + error);
      } else {
        storage.flushes++;
      }
      if (storage.pending) {
        flush();
      } else if (settle) {
        settle();
        settle = null;
      }
    });
  }
  function changed(path) {
    if (typeof path !== "string" || !path.startsWith(folder + "/")) return;
    if (!storage.pending && !storage.flushing) {
      storage.idle = new Promise(function (resolve) { settle = resolve; });
      setTimeout(flush, 0);
    }
    storage.pending = true;
  }
  // Every change to a file or folder of the data folder passes through these.
  ["write", "truncate", "ftruncate", "unlink", "rename", "mkdir", "rmdir"].forEach(function (name) {
    const original = FS[name];
    FS[name] = function (target, other) {
      const result = original.apply(this, arguments);
      if (name === "ftruncate") changed(FS.getStream(target) && FS.getStream(target).path);
      else changed(typeof target === "string" ? target : target && target.path);
      if (name === "rename") changed(other);
      return result;
    };
  });
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") flush();
  });
  window.addEventListener("pagehide", flush);
  Module["storage"] = storage;

  addRunDependency("data folder");
  FS.syncfs(true, function (error) {
    if (error) console.error("lexicomb: the data folder could not be read from IndexedDB: " + error);
    removeRunDependency("data folder");
  });
});

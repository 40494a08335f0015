// Runs in the page before the game starts. The page's address carries the command line
// (lexicomb.html?args=--autoplay+3+--seed+1). The data folder (SDL's /libsdl/) lives in
// IndexedDB, in emscripten's IDBFS layout: it is read from there before the game starts, and each
// changed file is written back in one IndexedDB transaction, committed in the same task as the
// change, so that a page closed right after a win keeps it. The logs (lexicomb.log*,
// analytics.jsonl*), which change at every line, are written back every few seconds and when the
// page is hidden.
Module["arguments"] = (new URLSearchParams(location.search).get("args") || "").split(/\s+/).filter(Boolean);

// A file the game fetched (a level's compressed layout) goes into the service worker's cache as well,
// which may not have been watching yet on a first visit.
Module["keepOffline"] = function (url, bytes) {
  if (!self.caches) return;
  caches.open("lexicomb")
    .then(function (cache) { return cache.put(url, new Response(bytes, { headers: { "Content-Type": "application/gzip" } })); })
    .catch(function () {});
};

Module["preRun"] = (Module["preRun"] || []).concat(function () {
  const folder = "/libsdl";
  const kLogDelayMs = 5000;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);

  const storage = { writes: 0, failures: 0, pending: 0 };
  const durable = new Set();
  const logs = new Set();
  let durableQueued = false;
  let logTimer = 0;
  const isLog = (path) => /\/(lexicomb\.log|analytics\.jsonl)(\.\d+)?$/.test(path);

  // One transaction over the changed paths: a path's file or folder as it is now, or its removal.
  function write(paths) {
    if (paths.size === 0) return;
    const db = IDBFS.dbs[folder];
    if (!db) {
      FS.syncfs(false, function () {});
      paths.clear();
      return;
    }
    const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    paths.forEach(function (path) {
      let entry = null;
      IDBFS.loadLocalEntry(path, function (error, found) { entry = error ? null : found; });
      if (entry) store.put(entry, path);
      else store.delete(path);
    });
    paths.clear();
    storage.pending++;
    transaction.oncomplete = function () { storage.pending--; storage.writes++; };
    transaction.onerror = transaction.onabort = function () {
      storage.pending--;
      storage.failures++;
      console.error("lexicomb: the data folder could not be written to IndexedDB: " + transaction.error);
    };
    if (transaction.commit) transaction.commit();
  }
  function flushLogs() {
    clearTimeout(logTimer);
    logTimer = 0;
    write(logs);
  }
  function changed(path) {
    if (typeof path !== "string" || !path.startsWith(folder + "/")) return;
    if (isLog(path)) {
      logs.add(path);
      if (!logTimer) logTimer = setTimeout(flushLogs, kLogDelayMs);
      return;
    }
    durable.add(path);
    // Once the game's call into the page returns, still in its task.
    if (!durableQueued) {
      durableQueued = true;
      queueMicrotask(function () { durableQueued = false; write(durable); });
    }
  }
  // Every change to a file or folder of the data folder passes through these.
  ["write", "truncate", "ftruncate", "unlink", "rename", "mkdir", "rmdir", "symlink"].forEach(function (name) {
    const original = FS[name];
    FS[name] = function (target, other) {
      const result = original.apply(this, arguments);
      if (name === "ftruncate") changed(FS.getStream(target) && FS.getStream(target).path);
      else changed(typeof target === "string" ? target : target && target.path);
      if (name === "rename" || name === "symlink") changed(other);
      return result;
    };
  });
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") flushLogs();
  });
  window.addEventListener("pagehide", flushLogs);
  Module["storage"] = storage;

  addRunDependency("data folder");
  FS.syncfs(true, function (error) {
    if (error) console.error("lexicomb: the data folder could not be read from IndexedDB: " + error);
    removeRunDependency("data folder");
  });
});

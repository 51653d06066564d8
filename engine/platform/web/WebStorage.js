// The player's data folder in the browser (linked with --pre-js): /data is Emscripten's
// IDBFS over IndexedDB. Before main starts it is mounted and read back; after every
// durable save the engine asks for a copy into IndexedDB (os::FolderStored), which one
// transaction commits. Copies never overlap: one asked for during another follows it.
// Module.frilloraStorage tells the page (and the tests) what is committed.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('frillora-data');
  FS.syncfs(true, function(error) {
    if (error) console.error('frillora: the saved data cannot be read: ' + error);
    removeRunDependency('frillora-data');
  });
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function(granted) {
      Module.frilloraStorage.persistent = granted;
    });
  }
});

Module.frilloraStorage = {
  asked : 0,       // copies asked for
  committed : 0,   // the copies asked for up to this one are in IndexedDB
  failed : 0,
  inFlight : false,
  again : false,
  persistent : false,
  waiters : [],
  store : function() {
    const storage = Module.frilloraStorage;
    storage.asked++;
    if (storage.inFlight) {
      storage.again = true;
      return;
    }
    storage.copy();
  },
  // copy: one syncfs; it holds every change made before it starts.
  copy : function() {
    const storage = Module.frilloraStorage;
    storage.inFlight = true;
    const through = storage.asked;
    FS.syncfs(false, function(error) {
      storage.inFlight = false;
      // A failed copy is told and counted, and the screen goes on: holding it back for
      // good would only freeze the game; the next save copies these changes again.
      if (error) {
        storage.failed++;
        console.error('frillora: saving into the browser failed: ' + error);
      }
      storage.committed = Math.max(storage.committed, through);
      if (storage.again) {
        storage.again = false;
        storage.copy();
        return;
      }
      const waiters = storage.waiters;
      storage.waiters = [];
      waiters.forEach(function(resolve) { resolve(); });
    });
  },
  // pending: a save is not committed yet (what it changed must not show as done).
  pending : function() {
    const storage = Module.frilloraStorage;
    return storage.inFlight || storage.committed < storage.asked;
  },
  // settled: a promise that resolves once every copy asked for so far is committed.
  settled : function() {
    const storage = Module.frilloraStorage;
    if (!storage.pending()) return Promise.resolve();
    return new Promise(function(resolve) { storage.waiters.push(resolve); });
  },
};

// Before the program starts: the browser's storage is where the program's
// data folder is (XDG_DATA_HOME, set by the host), read in full first.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('zarvo-storage');
  FS.syncfs(true, function() {
    // Storage that cannot be read (turned off, private mode) leaves an
    // empty folder: the game starts with an empty table and says so when
    // it cannot write one. What was read is what this tab has seen of the
    // storage (the host's reads and writes change only what changed since).
    IDBFS.getLocalSet(FS.lookupPath('/data').node.mount, function(error, local) {
      var seen = {};
      if (!error) {
        Object.keys(local.entries).forEach(function(path) {
          seen[path] = local.entries[path]['timestamp'].getTime();
        });
      }
      Module['zarvoStorageSeen'] = seen;
      removeRunDependency('zarvo-storage');
    });
  });
});

// Runs inside the game's script, before main(): where the game finds its data, and the progress
// folder, which lives in memory and is kept in the browser's IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The packed data (orbit-hop.data) unpacks here.
  ENV.ORBIT_HOP_DATA_DIR = '/orbit-hop';
  // The store's usual folder: $HOME/.local/share/orbit-hop, HOME being /home/web_user here.
  var folder = '/home/web_user/.local/share/orbit-hop';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  // The game starts once the kept files are back in the folder.
  addRunDependency('progress');
  FS.syncfs(true, function (error) {
    if (error) err('progress: cannot read the browser storage: ' + error);
    removeRunDependency('progress');
  });
});

// The store asks for this after each write it completed: the folder goes to IndexedDB, which
// takes it in one transaction, whole or not at all. One copy runs at a time; a request during
// a copy makes one more copy after it, of the latest state.
Module.keepFiles = (function () {
  var copying = false;
  var again = false;
  function copy() {
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) err('progress: cannot save to the browser storage: ' + error);
      copying = false;
      if (again) {
        again = false;
        copy();
      } else if (Module.onFilesKept) {
        Module.onFilesKept(!error);
      }
    });
  }
  return function () {
    if (copying) again = true;
    else copy();
  };
})();

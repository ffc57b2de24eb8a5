// Runs inside the game's script, before main(): where the game finds its data, and the progress
// folder, kept in the browser's IndexedDB. The folder lives in memory; each fsync the store
// makes (its new file's bytes, then the folder after the rename) copies the folder to IndexedDB
// in one transaction and waits for it, so the store's writes are as durable as on a disk.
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

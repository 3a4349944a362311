// Runs in the game's JavaScript before main(): the saves folder on IndexedDB.
//
// /saves is an IDBFS folder: files live in memory, and FS.syncfs copies them
// from IndexedDB (before main, so the progress store and the settings open on
// last visit's files) and back to it (after every store write and settings
// change, see browser_loop.cpp).
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var dir = '/saves';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  ENV['GAME_STORE'] = dir + '/progress.db';
  ENV['GAME_SETTINGS'] = dir + '/settings.ini';  // the settings screens' choices last too
  addRunDependency('saves');
  FS.syncfs(true, function (e) {
    // No IndexedDB (some private windows): the game runs, but forgets on reload.
    if (e) console.warn('saves: cannot read IndexedDB (' + e + '); progress lasts this visit only');
    removeRunDependency('saves');
  });
});

// One copy to IndexedDB at a time; writes during a copy ask for one more after it.
Module['saves'] = {
  copies: 0,    // copies finished
  failures: 0,
  busy: false,
  again: false,
  copy: function () {
    var saves = Module['saves'];
    if (saves.busy) {
      saves.again = true;
      return;
    }
    saves.busy = true;
    FS.syncfs(false, function (e) {
      saves.busy = false;
      if (e) {
        saves.failures++;
        console.warn('saves: cannot write IndexedDB (' + e + ')');
      } else {
        saves.copies++;
      }
      if (saves.again) {
        saves.again = false;
        saves.copy();
      }
    });
  },
};

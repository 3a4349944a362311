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
  ENV['XDG_DATA_HOME'] = dir;  // custom levels: <dir>/skyrunner/levels, imported below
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

// Level maps picked on the custom levels screen are copied into the custom levels
// folder (in the saves folder, so they last) under a safe file name.
Module['levels'] = {
  imported: 0,  // imports finished
  pick: function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.tmj,application/json';
    input.multiple = true;
    input.addEventListener('change', function () {
      var folder = ENV['XDG_DATA_HOME'] + '/skyrunner/levels';
      var files = Array.prototype.slice.call(input.files || []);
      Promise.all(files.map(function (file) {
        return file.text().then(function (text) {
          var stem = file.name.replace(/\.tmj$/i, '').replace(/[^A-Za-z0-9_-]/g, '_').slice(0, 64) || 'level';
          FS.mkdirTree(folder);
          FS.writeFile(folder + '/' + stem + '.tmj', text);
        });
      })).then(function () {
        Module['saves'].copy();
        Module['levels'].imported++;
      }, function (e) {
        console.warn('levels: cannot import (' + e + ')');
      });
    });
    input.click();
  },
};

// Runs in the game's JavaScript before main(): the saves, kept in IndexedDB.
//
// Database "skyrunner-saves": the store "progress" holds one record per progress
// key ({key, kind, value}); the store "files" holds the settings file
// ({name: "settings.ini", text}). Each commit is one IndexedDB transaction,
// committed at once: a write outside a group, or all the writes of a group (a
// level exit, a purchase). Nothing rewrites the whole progress, so a tab that
// merely reads never undoes another tab's writes, and a tab closed a few
// milliseconds after a write keeps it. Other tabs of the game hear every commit
// on a BroadcastChannel and update the copy the game reads from.
//
// Before main() the records are read into `Module.saves.loaded` and the settings
// file into /saves/settings.ini (an in-memory file). Saves of an earlier build
// (the whole SQLite file in the IDBFS database "/saves") are read once into
// /saves/progress.db, which the game carries over into the records.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var dir = '/saves';
  FS.mkdir(dir);
  ENV['GAME_STORE'] = dir + '/progress.db';
  ENV['GAME_SETTINGS'] = dir + '/settings.ini';  // the settings screens' choices last too
  ENV['XDG_DATA_HOME'] = dir;  // custom levels: <dir>/skyrunner/levels, imported below
  addRunDependency('saves');
  Module['saves'].open(function () { removeRunDependency('saves'); });
});

Module['saves'] = {
  name: 'skyrunner-saves',
  db: null,
  loaded: [],      // the progress records as they were at the start
  legacy: false,   // /saves/progress.db came from an earlier build
  settingsText: null,  // the settings file as saved or heard last
  commits: 0,      // commits finished
  pending: 0,      // commits started and not finished
  failures: 0,
  onCommit: null,  // (for tests) called as each commit starts
  channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel('skyrunner-saves') : null,
  live: false,     // the game reads from its copy: remote commits go to it

  warn: function (what, e) {
    console.warn('saves: ' + what + ' (' + (e && e.message ? e.message : e) + ')');
  },

  open: function (done) {
    var saves = this;
    var request;
    try {
      request = indexedDB.open(saves.name, 1);
    } catch (e) {
      saves.warn('no IndexedDB here; progress lasts this visit only', e);
      return done();
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      if (!db.objectStoreNames.contains('progress')) db.createObjectStore('progress', { keyPath: 'key' });
      if (!db.objectStoreNames.contains('files')) db.createObjectStore('files', { keyPath: 'name' });
    };
    request.onerror = function () {
      saves.warn('cannot open IndexedDB; progress lasts this visit only', request.error);
      done();
    };
    request.onsuccess = function () {
      saves.db = request.result;
      saves.db.onversionchange = function () { saves.db.close(); };
      saves.readAll(done);
    };
  },

  readAll: function (done) {
    var saves = this;
    var tx = saves.db.transaction(['progress', 'files'], 'readonly');
    var records = tx.objectStore('progress').getAll();
    var settings = tx.objectStore('files').get('settings.ini');
    var files = tx.objectStore('files').getAll();
    tx.oncomplete = function () {
      (files.result || []).forEach(function (f) { Module['levels'].restore(f); });
      // What other tabs committed while this read ran came in on the channel
      // already (heard): it goes after the records read, so it wins.
      saves.loaded = (records.result || []).concat(saves.loaded);
      var file = settings.result;
      if (file && typeof file.text === 'string' && saves.settingsText === null) {  // else a newer one was heard
        FS.writeFile('/saves/settings.ini', file.text);
        saves.settingsText = file.text;
      }
      if ((records.result || []).length > 0 || file) return done();
      saves.readLegacy(done);
    };
    tx.onerror = function () {
      saves.warn('cannot read IndexedDB; progress lasts this visit only', tx.error);
      done();
    };
  },

  // An earlier build kept the SQLite file and the settings file in IDBFS's
  // database "/saves": copy them in once, leaving that database as it is.
  readLegacy: function (done) {
    var saves = this;
    var request = indexedDB.open('/saves');
    request.onupgradeneeded = function () { request.transaction.abort(); };  // there is none
    request.onerror = function () { done(); };
    request.onsuccess = function () {
      var db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return done(); }
      var tx = db.transaction('FILE_DATA', 'readonly');
      var files = tx.objectStore('FILE_DATA');
      var progress = files.get('/saves/progress.db');
      var settings = files.get('/saves/settings.ini');
      tx.oncomplete = function () {
        db.close();
        if (progress.result && progress.result.contents) {
          FS.writeFile('/saves/progress.db', progress.result.contents);
          saves.legacy = true;
        }
        if (settings.result && settings.result.contents) {
          var text = new TextDecoder().decode(settings.result.contents);
          FS.writeFile('/saves/settings.ini', text);
          saves.putFile('settings.ini', text);
        }
        done();
      };
      tx.onerror = function () { db.close(); done(); };
    };
  },

  // One transaction for the records, committed without waiting for the task to end.
  commit: function (records) {
    var saves = this;
    if (saves.onCommit) saves.onCommit(records);
    if (saves.channel) saves.channel.postMessage({ progress: records });
    saves.write('progress', records);
  },

  // The settings file as the game wrote it, if it differs from what is saved.
  saveSettings: function () {
    var text;
    try {
      text = FS.readFile('/saves/settings.ini', { encoding: 'utf8' });
    } catch (e) {
      return;  // not written yet
    }
    if (text !== this.settingsText) this.putFile('settings.ini', text);
  },

  putFile: function (name, text) {
    var saves = this;
    if (name === 'settings.ini') saves.settingsText = text;
    if (saves.channel) saves.channel.postMessage({ file: { name: name, text: text } });
    saves.write('files', [{ name: name, text: text }]);
  },

  write: function (store, records) {
    var saves = this;
    if (!saves.db) return;
    var tx;
    try {
      tx = saves.db.transaction(store, 'readwrite');
      var os = tx.objectStore(store);
      for (var i = 0; i < records.length; i++) os.put(records[i]);
    } catch (e) {
      saves.failures++;
      return saves.warn('cannot write IndexedDB', e);
    }
    saves.pending++;
    tx.oncomplete = function () { saves.pending--; saves.commits++; };
    tx.onabort = function () {
      saves.pending--;
      saves.failures++;
      saves.warn('cannot write IndexedDB', tx.error);
    };
    if (tx.commit) tx.commit();
  },

  // What another tab committed.
  heard: function (message) {
    var saves = this;
    if (message.progress) {
      if (saves.live) {
        Module.ccall('web_saves_heard', null, ['string'], [JSON.stringify(message.progress)]);
      } else {
        saves.loaded = saves.loaded.concat(message.progress);  // main() reads them in order
      }
    }
    if (message.file) Module['levels'].restore(message.file);
    if (message.file && message.file.name === 'settings.ini' && typeof message.file.text === 'string') {
      saves.settingsText = message.file.text;  // heard, so not to be sent back
      try {
        FS.writeFile('/saves/settings.ini', message.file.text);
      } catch (e) {
        return;  // the file system is not up yet: this tab reads IndexedDB's copy when it is
      }
      if (saves.live) Module.ccall('web_settings_heard', null, [], []);
    }
  },
};
if (Module['saves'].channel) {
  Module['saves'].channel.onmessage = function (e) { Module['saves'].heard(e.data || {}); };
}

// Level maps picked on the custom levels screen are copied into the custom levels
// folder under a safe file name, and kept in IndexedDB's files beside the settings.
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
          Module['saves'].putFile('levels/' + stem + '.tmj', text);
        });
      })).then(function () {
        Module['levels'].imported++;
      }, function (e) {
        console.warn('levels: cannot import (' + e + ')');
      });
    });
    input.click();
  },
  // A level imported earlier, or by another tab, back into the custom levels folder.
  restore: function (file) {
    if (!file || typeof file.name !== 'string' || typeof file.text !== 'string') return;
    if (!/^levels\/[A-Za-z0-9_-]{1,64}\.tmj$/.test(file.name)) return;
    try {
      var folder = ENV['XDG_DATA_HOME'] + '/skyrunner/levels';
      FS.mkdirTree(folder);
      FS.writeFile(folder + '/' + file.name.slice('levels/'.length), file.text);
    } catch (e) {
      console.warn('levels: cannot restore ' + file.name + ' (' + e + ')');
    }
  },
};

// The store's folder in IndexedDB, each file as its pages of 4 KB (STOREFS; pre.js mounts it).
// The folder lives in memory as MEMFS keeps it. A sync out writes the pages that differ from
// what IndexedDB holds, so a tap costs the few pages SQLite changed, not its files whole; it
// writes them in one transaction, with the files' sizes, so IndexedDB holds one write or the
// next whole, never a page of each, whether it refuses a page or the tab closes meanwhile.
// What IndexedDB holds is known from the last sync it took: a sync it refused is carried
// whole by the next. Syncs run one after another, each from the folder as it is when it starts.
// Each write stamps the folder's record. A stamp not this tab's own says that another wrote
// meanwhile (two tabs where the browser has no Web Locks): then the folder goes whole, as this
// tab has it, since its pages beside the other's would make a file of neither.
//
// Earlier builds kept the folder in emscripten's IDBFS, a record a file. A folder found there
// and not here is read from there; that database goes once its files are here.
var STOREFS = {
  NAME: 'esma-store',
  EARLIER: '/store',  // IDBFS's database for the folder, named after its mount point
  PAGE: 4096,
  db: null,
  held: {},  // what IndexedDB holds: each entry by its path in the folder ('' the folder itself)
  stamp: undefined,  // the folder record's stamp when this tab last read or wrote it
  tab: Math.random().toString(36).slice(2),
  writes: 0,
  earlierToGo: false,
  queue: Promise.resolve(),

  mount: function () {
    return MEMFS.mount.apply(null, arguments);
  },

  syncfs: function (mount, populate, callback) {
    STOREFS.queue = STOREFS.queue.then(function () {
      return new Promise(function (next) {
        (populate ? STOREFS.load : STOREFS.save)(mount, function (error) {
          next();
          callback(error || null);
        });
      });
    });
  },

  open: function (callback) {
    if (STOREFS.db) return callback(null, STOREFS.db);
    var request;
    try {
      request = indexedDB.open(STOREFS.NAME, 1);
    } catch (e) {
      return callback(e);
    }
    request.onupgradeneeded = function () {
      request.result.createObjectStore('files');  // path → { mode, size }
      request.result.createObjectStore('pages');  // [path, n] → the bytes of its page n
    };
    request.onsuccess = function () {
      STOREFS.db = request.result;
      // A later build that changes the database's form is not kept waiting by this tab.
      STOREFS.db.onversionchange = function () {
        STOREFS.db.close();
        STOREFS.db = null;
      };
      callback(null, STOREFS.db);
    };
    request.onerror = function (e) {
      e.preventDefault();
      callback(request.error || new Error('IndexedDB refused the store'));
    };
  },

  // Sync in: the folder as IndexedDB holds it, or as an earlier build's IDBFS left it.
  load: function (mount, callback) {
    STOREFS.open(function (error, db) {
      if (error) return callback(error);
      STOREFS.readHeld(db, function (error, held) {
        if (error) return callback(error);
        // Let go after this tab's first write: from then on this database holds the whole folder.
        STOREFS.earlierToGo = true;
        if (held) {
          STOREFS.held = held;
          STOREFS.stamp = held[''].stamp;
          return STOREFS.place(mount, held, callback);
        }
        STOREFS.readEarlier(mount, function (error, earlier) {
          if (error) return callback(error);
          STOREFS.held = {};  // nothing here yet: the first sync out writes every file whole
          STOREFS.place(mount, earlier || {}, callback);
        });
      });
    });
  },

  // Every file and its pages, or null when IndexedDB holds no folder yet.
  readHeld: function (db, callback) {
    var entries = {}, pages = [], transaction;
    try {
      transaction = db.transaction(['files', 'pages'], 'readonly');
      STOREFS.each(transaction.objectStore('files'), function (key, value) {
        entries[key] = { mode: value.mode, bytes: FS.isFile(value.mode) ? new Uint8Array(value.size) : null, stamp: value.stamp };
      });
      STOREFS.each(transaction.objectStore('pages'), function (key, value) { pages.push([key, value]); });
    } catch (e) {
      return callback(e);
    }
    transaction.oncomplete = function () {
      pages.forEach(function (page) {
        var entry = entries[page[0][0]], at = page[0][1] * STOREFS.PAGE;
        if (entry && entry.bytes && at < entry.bytes.length) entry.bytes.set(page[1].subarray(0, entry.bytes.length - at), at);
      });
      callback(null, entries[''] ? entries : null);
    };
    transaction.onabort = function () { callback(transaction.error || new Error('IndexedDB did not read the store')); };
  },

  // Each record of an object store with its key: all the keys, then all the values, in two
  // requests rather than one a record (a request costs a trip to the browser's storage). The
  // second is answered after the first, in the same order.
  each: function (store, take) {
    var keys = store.getAllKeys();
    store.getAll().onsuccess = function (e) {
      e.target.result.forEach(function (value, i) { take(keys.result[i], value); });
    };
  },

  // IDBFS's records of the folder, by path in it; null when there is no such database. Opening
  // one that is not there would make it: that is taken back.
  readEarlier: function (mount, callback) {
    var request, absent = false, prefix = mount.mountpoint + '/';
    try {
      request = indexedDB.open(STOREFS.EARLIER);
    } catch (e) {
      return callback(e);
    }
    request.onupgradeneeded = function () {
      absent = true;
      request.transaction.abort();
    };
    request.onerror = function (e) {
      e.preventDefault();
      callback(absent ? null : request.error, null);
    };
    request.onsuccess = function () {
      var db = request.result, entries = { '': { mode: FS.stat(mount.mountpoint).mode, bytes: null } };
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        return callback(null, null);
      }
      var transaction = db.transaction('FILE_DATA', 'readonly');
      STOREFS.each(transaction.objectStore('FILE_DATA'), function (path, record) {
        if (typeof path !== 'string' || path.indexOf(prefix) !== 0 || !record) return;
        var file = FS.isFile(record.mode);
        entries[path.slice(prefix.length)] = { mode: record.mode, bytes: file ? new Uint8Array(record.contents || []) : null };
      });
      transaction.oncomplete = function () {
        db.close();
        callback(null, entries);
      };
      transaction.onabort = function () {
        db.close();
        callback(transaction.error || new Error('IndexedDB did not read the earlier store'));
      };
    };
  },

  // The folder made to hold these entries and nothing else; each file gets a copy of its own.
  place: function (mount, entries, callback) {
    try {
      var local = STOREFS.snapshot(mount, false);
      Object.keys(local).sort().reverse().forEach(function (path) {
        if (path && !entries[path]) STOREFS.remove(mount.mountpoint + '/' + path);
      });
      Object.keys(entries).sort().forEach(function (path) {
        var entry = entries[path], full = path ? mount.mountpoint + '/' + path : mount.mountpoint;
        if (entry.bytes) FS.writeFile(full, new Uint8Array(entry.bytes), { canOwn: true });
        else if (path) FS.mkdirTree(full, entry.mode);
        FS.chmod(full, entry.mode);
      });
    } catch (e) {
      return callback(e);
    }
    callback(null);
  },

  remove: function (full) {
    if (FS.isDir(FS.stat(full).mode)) FS.rmdir(full);
    else FS.unlink(full);
  },

  // Every entry of the folder as it is now, each file with a copy of its bytes (or with none).
  snapshot: function (mount, withBytes) {
    var entries = {}, check = [''];
    while (check.length) {
      var path = check.pop(), full = path ? mount.mountpoint + '/' + path : mount.mountpoint;
      var lookup = FS.lookupPath(full), mode = lookup.node.mode;
      if (FS.isDir(mode)) {
        FS.readdir(full).forEach(function (name) {
          if (name !== '.' && name !== '..') check.push(path ? path + '/' + name : name);
        });
        entries[path] = { mode: mode, bytes: null };
      } else if (FS.isFile(mode)) {
        entries[path] = { mode: mode, bytes: withBytes ? MEMFS.getFileDataAsTypedArray(lookup.node).slice() : null };
      }
    }
    return entries;
  },

  // Sync out: what differs from what IndexedDB holds, in one transaction.
  save: function (mount, callback) {
    STOREFS.open(function (error, db) {
      if (error) return callback(error);
      var now;
      try {
        now = STOREFS.snapshot(mount, true);
      } catch (e) {
        return callback(e);
      }
      if (!STOREFS.changes(STOREFS.held, now).length) return callback(null);
      var stamp = STOREFS.tab + ':' + ++STOREFS.writes;
      STOREFS.write(db, now, stamp, function (error) {
        if (error) return callback(error);
        STOREFS.held = now;
        STOREFS.stamp = stamp;
        if (STOREFS.earlierToGo) {
          STOREFS.earlierToGo = false;
          try {
            indexedDB.deleteDatabase(STOREFS.EARLIER);
          } catch (e) {}  // kept a while longer: it is read only when this database holds nothing
        }
        callback(null);
      });
    });
  },

  // The changes that make what IndexedDB holds (`was`) what the folder holds (`now`), each a
  // call on the transaction's stores; the folder's own record is the write's (below).
  changes: function (was, now) {
    var changes = [], page = STOREFS.PAGE;
    Object.keys(was).forEach(function (path) {
      if (path && !now[path]) changes.push(STOREFS.removal(path, 0));
    });
    Object.keys(now).forEach(function (path) {
      if (!path) return;
      var before = was[path], after = now[path];
      var size = after.bytes ? after.bytes.length : 0, sizeBefore = before && before.bytes ? before.bytes.length : 0;
      if (!before || before.mode !== after.mode || sizeBefore !== size) {
        changes.push(function (files) { files.put({ mode: after.mode, size: size }, path); });
      }
      for (var at = 0; at < size; at += page) {
        var bytes = after.bytes.subarray(at, Math.min(size, at + page));  // a view: compared, not kept
        if (before && before.bytes && STOREFS.same(bytes, before.bytes.subarray(at, at + page))) continue;
        changes.push(STOREFS.pagePut(path, at / page, bytes.slice()));  // a view would carry the whole file
      }
      if (sizeBefore > size) changes.push(STOREFS.removal(path, Math.ceil(size / page), true));
    });
    return changes;
  },

  pagePut: function (path, n, bytes) {
    return function (files, pages) { pages.put(bytes, [path, n]); };
  },

  // The pages of a file from the nth on, and the file's own record unless only pages go.
  removal: function (path, n, pagesOnly) {
    return function (files, pages) {
      if (!pagesOnly) files.delete(path);
      pages.delete(IDBKeyRange.bound([path, n], [path, Infinity]));
    };
  },

  same: function (a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  },

  // One transaction: the folder's record read, the changes since this tab's last write (or, when
  // another tab wrote since, everything), and the record stamped. A change IndexedDB refuses, by
  // throwing or later, takes back all of it.
  write: function (db, now, stamp, callback) {
    var answered = false, transaction;
    function end(error) {
      if (answered) return;
      answered = true;
      callback(error);
    }
    function refuse(error) {
      try {
        transaction.abort();
      } catch (ended) {}  // already ended: nothing of it to take back
      end(error);
    }
    try {
      transaction = db.transaction(['files', 'pages'], 'readwrite');
      transaction.oncomplete = function () { end(null); };
      transaction.onabort = function () { end(transaction.error || new Error('IndexedDB refused a write')); };
      var files = transaction.objectStore('files'), pages = transaction.objectStore('pages'), last = files.get('');
      last.onsuccess = function () {
        try {
          var ours = (last.result ? last.result.stamp : undefined) === STOREFS.stamp;
          if (!ours) files.clear(), pages.clear();
          STOREFS.changes(ours ? STOREFS.held : {}, now).forEach(function (change) { change(files, pages); });
          files.put({ mode: now[''].mode, size: 0, stamp: stamp }, '');
        } catch (e) {
          refuse(e);
        }
      };
    } catch (e) {
      refuse(e);
    }
  },
};

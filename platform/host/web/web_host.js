// The web host's side in the page: what platform/host/web/page_calls.h
// declares. Windows, input and the end go to the page's own script
// (window.zarvoPage, web/page.js); sound, gamepads, the tab's number, the
// locks and the storage are kept here.
mergeInto(LibraryManager.library, {
  $ZarvoHost__deps: ['$FS', '$IDBFS'],
  // Sound starts on the page's first key or click, where a browser lets it.
  // Closing a file lets go of a lock its descriptor still holds, as flock
  // does on the desktop.
  $ZarvoHost__postset: 'window.zarvoPage.onGesture = function() { ZarvoHost.resumeAudio(); };' +
      'ZarvoHost.closeFile = FS.close;' +
      'FS.close = function(stream) { ZarvoHost.letGo(stream.fd); ' +
      'return ZarvoHost.closeFile.apply(FS, arguments); };',
  $ZarvoHost: {
    tabId: 0,
    audio: null,
    voice: null,
    held: {},  // descriptor: the function that lets the lock go

    letGo: function(descriptor) {
      var release = ZarvoHost.held[descriptor];
      if (!release) return false;
      delete ZarvoHost.held[descriptor];
      release();
      return true;
    },

    page: function() {
      return window.zarvoPage;
    },

    // Makes `dst` (the files in memory or the browser's storage) hold what
    // `src` holds, in one transaction, and tells the outcome once. A step
    // that fails, or a storage that refuses the transaction when it
    // commits (full), is an error, and the storage then keeps what it had.
    reconcile: function(src, dst, callback) {
      var create = [], remove = [];
      Object.keys(src.entries).forEach(function(path) {
        var mine = src.entries[path], theirs = dst.entries[path];
        if (!theirs || mine['timestamp'].getTime() != theirs['timestamp'].getTime()) {
          create.push(path);
        }
      });
      Object.keys(dst.entries).forEach(function(path) {
        if (!src.entries[path]) remove.push(path);
      });
      if (!create.length && !remove.length) return callback(null);
      var told = false, failed = null, transaction;
      var finish = function(error) {
        if (told) return;
        told = true;
        callback(error);
      };
      var step = function(error) {
        if (!error || failed) return;
        failed = error;
        try {
          transaction.abort();
        } catch (e) {
          finish(failed);
        }
      };
      try {
        var db = src.type === 'remote' ? src.db : dst.db;
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return finish(e);
      }
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      transaction.onerror = function(e) {
        step(e.target.error || new Error('storage request failed'));
      };
      transaction.onabort = function() {
        finish(failed || transaction.error || new Error('storage refused the write'));
      };
      transaction.oncomplete = function() {
        finish(failed);
      };
      try {
        // Folders before the files in them; files removed before their folders.
        create.sort().forEach(function(path) {
          if (dst.type === 'local') {
            IDBFS.loadRemoteEntry(store, path, function(error, entry) {
              if (error) return step(error);
              IDBFS.storeLocalEntry(path, entry, step);
            });
          } else {
            IDBFS.loadLocalEntry(path, function(error, entry) {
              if (error) return step(error);
              IDBFS.storeRemoteEntry(store, path, entry, step);
            });
          }
        });
        remove.sort().reverse().forEach(function(path) {
          if (dst.type === 'local') {
            IDBFS.removeLocalEntry(path, step);
          } else {
            IDBFS.removeRemoteEntry(store, path, step);
          }
        });
      } catch (e) {
        step(e);
      }
    },
    sets: function(callback) {
      var mount = FS.lookupPath('/data').node.mount;
      IDBFS.getRemoteSet(mount, function(error, remote) {
        if (error) return callback(error);
        IDBFS.getLocalSet(mount, function(error, local) {
          callback(error, local, remote);
        });
      });
    },
    // What this tab last saw in the browser's storage (path: time), read
    // when the program started (pre.js) and after each read or write since.
    // Other tabs write the same storage between, so a read or a write
    // changes only what changed on its own side since then: a file another
    // tab stored is never taken away by a tab that has not seen it, and a
    // file another tab removed goes from memory too.
    seen: function() {
      return Module['zarvoStorageSeen'] || {};
    },
    remember: function(entries) {
      var seen = {};
      Object.keys(entries).forEach(function(path) {
        seen[path] = entries[path]['timestamp'].getTime();
      });
      Module['zarvoStorageSeen'] = seen;
    },
    same: function(entry, time) {
      return time !== undefined && entry['timestamp'].getTime() === time;
    },
    // The storage's changes since it was last seen, taken into memory;
    // what was made in memory since (a folder, a lock file, a write under
    // way) stays.
    readStorage: function(callback) {
      ZarvoHost.sets(function(error, local, remote) {
        if (error) return callback(error);
        var seen = ZarvoHost.seen();
        var source = {type: remote.type, db: remote.db, entries: {}};
        Object.keys(local.entries).forEach(function(path) {
          var removedThere = !remote.entries[path] && seen[path] !== undefined;
          if (!removedThere) source.entries[path] = local.entries[path];
        });
        Object.keys(remote.entries).forEach(function(path) {
          source.entries[path] = remote.entries[path];
        });
        var target = local;
        ZarvoHost.reconcile(source, target, function(error) {
          if (!error) ZarvoHost.remember(remote.entries);
          callback(error);
        });
      });
    },
    // The files in memory made what the storage holds, nothing else.
    restoreStorage: function(callback) {
      ZarvoHost.sets(function(error, local, remote) {
        if (error) return callback(error);
        ZarvoHost.reconcile(remote, local, function(error) {
          if (!error) ZarvoHost.remember(remote.entries);
          callback(error);
        });
      });
    },
    // What changed in memory since the storage was last seen, written to
    // it: files made or rewritten here stored, files removed here removed
    // there; what another tab stored meanwhile stays as it is.
    writeStorage: function(callback) {
      ZarvoHost.sets(function(error, local, remote) {
        if (error) return callback(error);
        var seen = ZarvoHost.seen();
        var target = {type: remote.type, db: remote.db, entries: {}};
        var source = {type: local.type, entries: {}};
        Object.keys(remote.entries).forEach(function(path) {
          var removedHere = !local.entries[path] && seen[path] !== undefined;
          if (removedHere) target.entries[path] = remote.entries[path];
          else source.entries[path] = target.entries[path] = remote.entries[path];
        });
        Object.keys(local.entries).forEach(function(path) {
          if (!ZarvoHost.same(local.entries[path], seen[path])) {
            source.entries[path] = local.entries[path];
            if (!target.entries[path] && remote.entries[path]) target.entries[path] = remote.entries[path];
          }
        });
        ZarvoHost.reconcile(source, target, function(error) {
          if (error) return callback(error);
          var now = {};
          Object.keys(source.entries).forEach(function(path) {
            now[path] = source.entries[path];
          });
          ZarvoHost.remember(now);
          callback(null);
        });
      });
    },

    // Web Audio, made at the first sound or the first key or click; a
    // browser that holds sound back until then starts it on that gesture.
    context: function() {
      if (!ZarvoHost.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        ZarvoHost.audio = new Context();
        ZarvoHost.page().onGesture = ZarvoHost.resumeAudio;
      }
      return ZarvoHost.audio;
    },
    resumeAudio: function() {
      var context = ZarvoHost.context();
      if (context && context.state === 'suspended') context.resume().catch(function() {});
    },
  },

  zarvo_page_create_window__deps: ['$ZarvoHost'],
  zarvo_page_create_window: function(id, title, left, top, width, height, titled, menu, anchor) {
    ZarvoHost.page().createWindow(id, UTF8ToString(title), left, top, width, height,
                                  titled !== 0, menu !== 0, anchor !== 0);
  },
  zarvo_page_destroy_window__deps: ['$ZarvoHost'],
  zarvo_page_destroy_window: function(id) {
    ZarvoHost.page().destroyWindow(id);
  },
  zarvo_page_set_title__deps: ['$ZarvoHost'],
  zarvo_page_set_title: function(id, title) {
    ZarvoHost.page().setTitle(id, UTF8ToString(title));
  },
  zarvo_page_set_icon__deps: ['$ZarvoHost'],
  zarvo_page_set_icon: function(id, rgba, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    ZarvoHost.page().setIcon(id, new ImageData(new Uint8ClampedArray(bytes), width, height));
  },
  zarvo_page_place_window__deps: ['$ZarvoHost'],
  zarvo_page_place_window: function(id, left, top, width, height, titled) {
    ZarvoHost.page().placeWindow(id, left, top, width, height, titled !== 0);
  },
  zarvo_page_show_window__deps: ['$ZarvoHost'],
  zarvo_page_show_window: function(id, shown) {
    ZarvoHost.page().showWindow(id, shown !== 0);
  },
  zarvo_page_raise_window__deps: ['$ZarvoHost'],
  zarvo_page_raise_window: function(id) {
    ZarvoHost.page().raiseWindow(id);
  },
  zarvo_page_present__deps: ['$ZarvoHost'],
  zarvo_page_present: function(id, frameWidth, frameHeight, rgba, rects, count) {
    var page = ZarvoHost.page();
    var offset = rgba;
    for (var i = 0; i < count; i++) {
      var x = HEAP32[(rects >> 2) + i * 4], y = HEAP32[(rects >> 2) + i * 4 + 1];
      var w = HEAP32[(rects >> 2) + i * 4 + 2], h = HEAP32[(rects >> 2) + i * 4 + 3];
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, offset, w * h * 4);
      page.paint(id, frameWidth, frameHeight, new ImageData(pixels, w, h), x, y);
      offset += w * h * 4;
    }
    page.presented(id);
  },
  zarvo_page_set_scale__deps: ['$ZarvoHost'],
  zarvo_page_set_scale: function(scale) {
    ZarvoHost.page().setScale(scale);
  },
  zarvo_page_room_above__deps: ['$ZarvoHost'],
  zarvo_page_room_above: function() {
    return ZarvoHost.page().roomAbove();
  },
  zarvo_page_screen_width: function() {
    return document.documentElement.clientWidth | 0;
  },
  zarvo_page_screen_height: function() {
    return document.documentElement.clientHeight | 0;
  },

  // The record's layout is PageEvent's in web_host.cpp.
  zarvo_page_next_event__deps: ['$ZarvoHost'],
  zarvo_page_next_event: function(record) {
    var e = ZarvoHost.page().events.shift();
    if (!e) return 0;
    var at = record >> 2;
    HEAP32[at] = e.kind;
    HEAPU32[at + 1] = e.window || 0;
    HEAP32[at + 2] = e.x || 0;
    HEAP32[at + 3] = e.y || 0;
    HEAP32[at + 4] = e.button || 0;
    HEAP32[at + 5] = e.wheel || 0;
    HEAPU32[at + 6] = e.modifiers || 0;
    HEAP32[at + 7] = e.repeat ? 1 : 0;
    HEAP32[at + 8] = e.altGraph ? 1 : 0;
    var key = e.key || '';
    var units = key.length <= 8 ? key.length : 0;
    HEAP32[at + 9] = units;
    for (var i = 0; i < units; i++) HEAPU16[(record + 40 >> 1) + i] = key.charCodeAt(i);
    stringToUTF8((e.code || '').slice(0, 31), record + 56, 32);
    return 1;
  },
  zarvo_page_wait__deps: ['$ZarvoHost'],
  zarvo_page_wait: function(timeoutMs) {
    return Asyncify.handleSleep(function(wakeUp) {
      ZarvoHost.page().waitForEvent(timeoutMs, wakeUp);
    });
  },
  zarvo_page_wake__deps: ['$ZarvoHost'],
  zarvo_page_wake: function() {
    ZarvoHost.page().wake();
  },

  // One voice: a new sound replaces the one playing.
  zarvo_page_stop_sound__deps: ['$ZarvoHost'],
  zarvo_page_stop_sound: function() {
    if (!ZarvoHost.voice) return;
    try {
      ZarvoHost.voice.stop();
    } catch (e) {
    }
    ZarvoHost.voice = null;
  },
  zarvo_page_play_sound__deps: ['$ZarvoHost', 'zarvo_page_stop_sound'],
  zarvo_page_play_sound: function(planes, channels, frames, rate, loop) {
    _zarvo_page_stop_sound();
    var context = ZarvoHost.context();
    if (!context) return 0;
    try {
      var buffer = context.createBuffer(channels, frames, rate);
      for (var c = 0; c < channels; c++) {
        buffer.copyToChannel(new Float32Array(HEAPF32.buffer, planes + c * frames * 4, frames), c);
      }
      var voice = context.createBufferSource();
      voice.buffer = buffer;
      voice.loop = loop !== 0;
      voice.connect(context.destination);
      voice.onended = function() {
        if (ZarvoHost.voice === voice) ZarvoHost.voice = null;
      };
      voice.start();
      ZarvoHost.voice = voice;
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // The first two gamepads the browser numbers are joysticks 1 and 2.
  zarvo_page_gamepad_slots: function() {
    return navigator.getGamepads ? 2 : 0;
  },
  zarvo_page_read_gamepad: function(index, axes, axisCount, buttons, buttonCount, name, size) {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var pad = index < 2 ? pads[index] : null;
    if (!pad || !pad.connected) return 0;
    for (var i = 0; i < 3; i++) {
      HEAPF64[(axes >> 3) + i] = i < pad.axes.length ? pad.axes[i] : 0;
    }
    HEAP32[axisCount >> 2] = pad.axes.length;
    var mask = 0;
    for (var b = 0; b < pad.buttons.length && b < 32; b++) {
      var button = pad.buttons[b];
      if (button.pressed || button.value > 0.5) mask |= 1 << b;
    }
    HEAPU32[buttons >> 2] = mask >>> 0;
    HEAP32[buttonCount >> 2] = pad.buttons.length;
    stringToUTF8(pad.id || '', name, size);
    return 1;
  },

  zarvo_page_set_cursor__deps: ['$ZarvoHost'],
  zarvo_page_set_cursor: function(cursor) {
    ZarvoHost.page().setCursor(cursor);
  },
  zarvo_page_open_address: function(target) {
    try {
      // With noopener the browser gives no handle back: no handle is no failure.
      window.open(UTF8ToString(target), '_blank', 'noopener');
      return 1;
    } catch (e) {
      return 0;
    }
  },
  zarvo_page_tab_id__deps: ['$ZarvoHost'],
  zarvo_page_tab_id: function() {
    while (ZarvoHost.tabId === 0) {
      var word = new Uint32Array(1);
      crypto.getRandomValues(word);
      ZarvoHost.tabId = word[0];
    }
    return ZarvoHost.tabId;
  },
  zarvo_page_program_ended__deps: ['$ZarvoHost', 'zarvo_page_stop_sound'],
  zarvo_page_program_ended: function(status) {
    _zarvo_page_stop_sound();
    ZarvoHost.page().programEnded(status);
  },

  // The lock is the browser's, named after the file, so that tabs of one
  // browser profile take turns; with it taken, the files are read again from
  // the storage, where another tab may have written since.
  zarvo_page_lock_file__deps: ['$ZarvoHost', '$FS'],
  zarvo_page_lock_file: function(descriptor, wait) {
    return Asyncify.handleSleep(function(wakeUp) {
      var stream = FS.getStream(descriptor);
      if (!stream) return wakeUp(-1);
      // Locking again through the descriptor that holds the lock keeps it.
      if (ZarvoHost.held[descriptor]) return wakeUp(0);
      var path = stream.path;
      var reread = function(release) {
        ZarvoHost.readStorage(function(error) {
          if (error) {
            release();
            return wakeUp(-1);
          }
          ZarvoHost.held[descriptor] = release;
          wakeUp(0);
        });
      };
      if (!navigator.locks) return reread(function() {});
      navigator.locks.request('zarvo:' + path, {ifAvailable: wait === 0}, function(lock) {
        if (!lock) {
          wakeUp(1);
          return;
        }
        // The lock is held until the promise settles.
        return new Promise(function(release) {
          reread(release);
        });
      }).catch(function() {
        wakeUp(-1);
      });
    });
  },
  // What the holder changed besides its write-through moves (a file it
  // took in and removed, say) reaches the storage before another tab may
  // take the lock.
  zarvo_page_unlock_file__deps: ['$ZarvoHost'],
  zarvo_page_unlock_file: function(descriptor) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (!ZarvoHost.held[descriptor]) return wakeUp(-1);
      ZarvoHost.writeStorage(function() {
        wakeUp(ZarvoHost.letGo(descriptor) ? 0 : -1);
      });
    });
  },
  // A file's own sync writes nothing to the browser's storage: a finished
  // write is stored as a whole when it takes its name (KeepFiles), so that
  // a half-made temporary file never reaches the storage.
  fd_sync__deps: ['$FS'],
  fd_sync: function(fd) {
    try {
      SYSCALLS.getStreamFromFD(fd);
      return 0;
    } catch (e) {
      if (!(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
  },

  zarvo_page_keep_files__deps: ['$ZarvoHost', '$FS'],
  zarvo_page_keep_files: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      ZarvoHost.writeStorage(function(error) {
        if (!error) return wakeUp(1);
        // Refused (full, or storage turned off): what is in memory goes
        // back to what the storage holds, the old files whole.
        ZarvoHost.restoreStorage(function() {
          wakeUp(0);
        });
      });
    });
  },
});

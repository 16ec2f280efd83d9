// The page around the game: each top-level window of the program is an
// element on the desk (a title bar and a canvas of its picture), the page's
// keyboard, mouse and gamepads become the program's events, and the end of
// the program leaves a page that offers to start again.
(function() {
  'use strict';

  var desk = document.getElementById('zarvo-desk');
  var windows = {};  // id: {element, canvas, context, frame, frameContext, menu, titled}
  var topLayer = 10;
  var capture = 0;  // the window a mouse button went down in
  var cursors = ['default', 'wait', 'pointer', 'text', 'move', 'not-allowed'];

  var page = window.zarvoPage = {
    frames: 0,
    ready: false,
    ended: false,
    scale: 1,
    events: [],
    waiter: null,
    timer: 0,
    woken: false,
    onGesture: null,

    // The program's side of events: taken in order by the web host.
    push: function(event) {
      if (page.ended) return;
      page.events.push(event);
      if (page.waiter) page.release();
    },
    release: function() {
      var waiter = page.waiter;
      if (!waiter) return;
      page.waiter = null;
      if (page.timer) clearTimeout(page.timer);
      page.timer = 0;
      waiter();
    },
    // Called while the program is suspended in its wait for the next event.
    waitForEvent: function(timeoutMs, wakeUp) {
      if (page.events.length || page.woken) {
        page.woken = false;
        wakeUp();
        return;
      }
      page.waiter = wakeUp;
      if (timeoutMs >= 0) page.timer = setTimeout(page.release, timeoutMs);
    },
    wake: function() {
      page.woken = true;
    },

    setScale: function(scale) {
      page.scale = scale;
    },
    // How far the desk's origin is below the top of the page.
    roomAbove: function() {
      return desk.offsetTop;
    },

    createWindow: function(id, title, left, top, width, height, titled, menu, anchor) {
      var element = document.createElement('div');
      element.className = 'zarvo-window' + (menu ? ' zarvo-menu' : '');
      element.setAttribute('data-window', String(id));
      element.hidden = true;
      if (anchor) element.id = 'zarvo-game';
      var record = {element: element, menu: menu, titled: titled, anchor: anchor, title: null};
      if (titled) {
        var bar = document.createElement('div');
        bar.className = 'zarvo-caption';
        var text = document.createElement('div');
        text.className = 'zarvo-title';
        bar.appendChild(text);
        var close = document.createElement('button');
        close.className = 'zarvo-close';
        close.type = 'button';
        close.tabIndex = -1;
        close.textContent = '\u00d7';
        close.title = 'Chiudi';
        close.addEventListener('mousedown', function(e) {
          e.preventDefault();
          e.stopPropagation();
        });
        close.addEventListener('click', function(e) {
          e.preventDefault();
          page.push({kind: 8, window: id});
        });
        bar.appendChild(close);
        element.appendChild(bar);
        record.title = text;
      }
      var canvas = document.createElement('canvas');
      element.appendChild(canvas);
      record.canvas = canvas;
      record.frame = document.createElement('canvas');
      windows[id] = record;
      element.style.zIndex = String(menu ? 100000 + ++topLayer : ++topLayer);
      desk.appendChild(element);
      page.setTitle(id, title);
      page.placeWindow(id, left, top, width, height, titled);
      canvas.addEventListener('mouseleave', function() {
        if (!capture) page.push({kind: 7, window: id});
      });
      canvas.addEventListener('wheel', function(e) {
        e.preventDefault();
        if (e.deltaY === 0) return;
        var at = pointIn(record, e);
        page.push({kind: 6, window: id, x: at.x, y: at.y, wheel: e.deltaY < 0 ? 1 : -1,
                   modifiers: modifiersOf(e)});
      }, {passive: false});
    },
    destroyWindow: function(id) {
      var record = windows[id];
      if (!record) return;
      if (capture === id) capture = 0;
      record.element.remove();
      delete windows[id];
    },
    setTitle: function(id, title) {
      var record = windows[id];
      if (!record) return;
      if (record.title) record.title.textContent = title;
      if (record.anchor) document.title = title;
    },
    setIcon: function(id, image) {
      var record = windows[id];
      if (!record || !record.anchor) return;
      var canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      canvas.getContext('2d').putImageData(image, 0, 0);
      var link = document.querySelector('link[rel="icon"]');
      if (!link) {
        link = document.createElement('link');
        link.rel = 'icon';
        document.head.appendChild(link);
      }
      link.href = canvas.toDataURL('image/png');
    },
    placeWindow: function(id, left, top, width, height, titled) {
      var record = windows[id];
      if (!record) return;
      record.element.style.left = left + 'px';
      record.element.style.top = top + 'px';
      resize(record, width, height);
      if (record.anchor) desk.style.width = width + 'px';
    },
    showWindow: function(id, shown) {
      var record = windows[id];
      if (record) record.element.hidden = !shown;
    },
    // The window that takes the keyboard comes to the front; the open
    // drop-downs stay above it.
    raiseWindow: function(id) {
      var record = windows[id];
      if (!record || record.menu) return;
      record.element.style.zIndex = String(++topLayer);
      Object.keys(windows).forEach(function(key) {
        var other = windows[key];
        if (!other.menu) other.element.classList.toggle('zarvo-inactive', other !== record);
      });
    },

    // A rectangle of the window's picture, at (x, y) of its frame.
    paint: function(id, frameWidth, frameHeight, image, x, y) {
      var record = windows[id];
      if (!record) return;
      resize(record, frameWidth, frameHeight);
      var s = page.scale;
      if (s === 1) {
        record.context.putImageData(image, x, y);
        return;
      }
      record.frameContext.putImageData(image, x, y);
      record.context.drawImage(record.frame, x, y, image.width, image.height, x * s, y * s,
                               image.width * s, image.height * s);
    },
    presented: function(id) {
      page.frames++;
      var record = windows[id];
      if (record && record.anchor && !page.ready) {
        page.ready = true;
        document.getElementById('zarvo-loading').hidden = true;
      }
    },

    setCursor: function(cursor) {
      desk.style.cursor = cursors[cursor] || 'default';
    },

    programEnded: function() {
      page.ended = true;
      page.events.length = 0;
      desk.hidden = true;
      document.getElementById('zarvo-loading').hidden = true;
      document.getElementById('zarvo-ended').hidden = false;
      document.getElementById('zarvo-restart').focus();
    },
  };

  function resize(record, width, height) {
    width = Math.max(1, width | 0);
    height = Math.max(1, height | 0);
    var s = page.scale;
    var canvas = record.canvas;
    if (canvas.width === width * s && canvas.height === height * s && record.context) return;
    canvas.width = width * s;
    canvas.height = height * s;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    record.context = canvas.getContext('2d');
    record.context.imageSmoothingEnabled = false;
    record.frame.width = width;
    record.frame.height = height;
    record.frameContext = record.frame.getContext('2d');
  }

  function modifiersOf(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  }

  // Program pixels are CSS pixels.
  function pointIn(record, e) {
    var box = record.canvas.getBoundingClientRect();
    return {x: Math.floor(e.clientX - box.left), y: Math.floor(e.clientY - box.top)};
  }

  function windowIdOf(target) {
    var element = target && target.closest ? target.closest('.zarvo-window') : null;
    return element ? Number(element.getAttribute('data-window')) : 0;
  }

  function gesture() {
    if (page.onGesture) page.onGesture();
  }

  // The keys stay with the game: nothing scrolls, no browser shortcut runs,
  // apart from the browser's own function keys and its Ctrl shortcuts.
  function keptFromBrowser(e) {
    if (e.key === 'F5' || e.key === 'F11' || e.key === 'F12') return false;
    if ((e.ctrlKey || e.metaKey) && !e.altKey) return false;
    return true;
  }

  function onKey(e, down) {
    if (page.ended) return;
    if (down) gesture();
    page.push({kind: down ? 1 : 2, code: e.code, key: e.key, repeat: e.repeat,
               modifiers: modifiersOf(e), altGraph: e.getModifierState &&
               e.getModifierState('AltGraph')});
    if (keptFromBrowser(e)) e.preventDefault();
  }

  window.addEventListener('keydown', function(e) { onKey(e, true); }, true);
  window.addEventListener('keyup', function(e) { onKey(e, false); }, true);

  desk.addEventListener('mousedown', function(e) {
    gesture();
    var id = windowIdOf(e.target);
    var record = windows[id];
    e.preventDefault();
    if (!record || e.target !== record.canvas || e.button > 2) return;
    capture = id;
    var at = pointIn(record, e);
    page.push({kind: 4, window: id, x: at.x, y: at.y, button: e.button + 1,
               modifiers: modifiersOf(e)});
  });
  document.addEventListener('mousemove', function(e) {
    var id = capture || windowIdOf(e.target);
    var record = windows[id];
    if (!record || (!capture && e.target !== record.canvas)) return;
    var at = pointIn(record, e);
    page.push({kind: 3, window: id, x: at.x, y: at.y, modifiers: modifiersOf(e)});
  });
  document.addEventListener('mouseup', function(e) {
    var id = capture || windowIdOf(e.target);
    var record = windows[id];
    if (!record || e.button > 2) return;
    if (capture && e.buttons === 0) capture = 0;
    var at = pointIn(record, e);
    page.push({kind: 5, window: id, x: at.x, y: at.y, button: e.button + 1,
               modifiers: modifiersOf(e)});
  });
  desk.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  window.addEventListener('focus', function() { page.push({kind: 9}); });
  window.addEventListener('blur', function() { page.push({kind: 10}); });
  window.addEventListener('gamepadconnected', function() { page.push({kind: 11}); });
  window.addEventListener('gamepaddisconnected', function() { page.push({kind: 12}); });

  document.getElementById('zarvo-restart').addEventListener('click', function() {
    location.reload();
  });

  // The keyboard is the game's from the start, without a click.
  window.focus();
  desk.focus({preventScroll: true});

  window.Module = {
    canvas: null,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    onAbort: function() { page.programEnded(1); },
  };
})();

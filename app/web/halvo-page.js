// The page around the game: the module's settings, touch and keys as a phone needs them,
// sound after the first touch, the Back button, the offline cache, and what the page shows
// while the game loads, fails or has quit. `window.halvo` is what a test (or a curious
// player's console) can read.
(function () {
  'use strict';
  var params = new URLSearchParams(location.search);
  var statusBox = document.getElementById('status');
  var canvas = document.getElementById('canvas');
  var halvo = (window.halvo = { events: [], log: [], started: false, quit: false });

  function show(text) {
    statusBox.textContent = text || '';
    statusBox.hidden = !text;
  }

  // Browsers keep sound off until the player touches the page: every audio context the game
  // makes is resumed at the first touch, click or key.
  var audioContexts = [];
  ['AudioContext', 'webkitAudioContext'].forEach(function (name) {
    var Base = window[name];
    if (!Base) return;
    window[name] = class extends Base {
      constructor(options) {
        super(options);
        audioContexts.push(this);
      }
    };
  });
  function resumeSound() {
    audioContexts.forEach(function (c) {
      if (c.state === 'suspended') c.resume();
    });
  }
  ['touchstart', 'touchend', 'pointerdown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  });

  // No scrolling, zooming, selecting or long-press menus: the whole page is the game.
  function block(e) {
    e.preventDefault();
  }
  ['touchmove', 'gesturestart', 'gesturechange', 'dblclick', 'contextmenu', 'selectstart'].forEach(
    function (type) {
      document.addEventListener(type, block, { passive: false });
    });
  canvas.addEventListener('touchstart', function () {
    canvas.focus();
  }, { passive: true });

  // The browser's Back button is the game's back key; the page stays where it is.
  history.replaceState({ halvo: 'base' }, '');
  history.pushState({ halvo: 'game' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ halvo: 'game' }, '');
    if (halvo.started && !halvo.quit) Module._halvo_press_back();
  });

  var served = /^https?:$/.test(location.protocol);
  var args = ['--data-dir', '/halvo-data'];
  if (served) args.push('--config', '/page-server.json');
  if (params.has('benchmark')) args.push('--benchmark');

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (text) {
      halvo.log.push(text);
      console.log(text);
      // The benchmark's report is one line of JSON on standard output.
      if (params.has('benchmark') && text.charAt(0) === '{') {
        try {
          var report = JSON.parse(text);
          if (report.mode === 'Benchmark') halvo.benchmark = report;
        } catch (e) {
          // another line that starts with a brace
        }
      }
    },
    printErr: function (text) {
      halvo.log.push(text);
      console.warn(text);
    },
    setStatus: function (text) {
      if (!halvo.started && text) show('Loading Halvo… ' + text.replace(/^Downloading data\.\.\. /, ''));
    },
    onAbort: function (what) {
      show('Halvo stopped: ' + what);
      console.error('halvo: aborted: ' + what);
    },
    onHalvoEvent: function (name, text) {
      halvo.events.push({ name: name, text: text, at: performance.now() });
      if (name === 'started') {
        halvo.started = true;
        show('');
      } else if (name === 'first-frame') {
        halvo.firstFrameMs = performance.now();
      } else if (name === 'quit') {
        halvo.quit = true;
        show(text);
      } else if (name === 'storage-unreadable') {
        // The player must know that this visit's progress will not be kept.
        var notice = document.getElementById('notice');
        notice.textContent = 'Your saved progress could not be read from this browser, so this ' +
          'visit\'s progress will not be kept either (' + text + ').';
        notice.hidden = false;
        setTimeout(function () { notice.hidden = true; }, 10000);
      } else if (name === 'failed') {
        show('Halvo could not start: ' + text);
        console.error('halvo: ' + text);
      }
    }
  };

  halvo.exportSave = function () {
    var p = Module._halvo_export_save();
    var text = Module.UTF8ToString(p);
    Module._free(p);
    return text ? JSON.parse(text) : null;
  };

  // "running" once some sound can be heard, "none" before the game opened its sound.
  halvo.soundState = function () {
    if (!audioContexts.length) return 'none';
    return audioContexts.every(function (c) { return c.state === 'running'; }) ? 'running' : 'suspended';
  };

  // True while written files are still on their way to the browser's storage.
  halvo.storing = function () {
    return !!(Module.halvoStoreFiles && Module.halvoStoreFiles.busy());
  };

  halvo.widgetPoint = function (path) {
    var p = Module.ccall('halvo_widget_point', 'number', ['string'], [path]);
    var text = Module.UTF8ToString(p);
    Module._free(p);
    if (!text) return null;
    var xy = text.split(',');
    return { x: parseFloat(xy[0]), y: parseFloat(xy[1]) };
  };

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.halvoStoreFiles) Module.halvoStoreFiles();
  });

  if (served && 'serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(function (e) {
      console.warn('halvo: no offline copy: ' + e);
    });
  }
})();

// Runs inside the module before main(): the data folder comes back from the browser's
// persistent storage, and the game's server is the page's own.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dataDir = '/halvo-data';
  FS.mkdir(dataDir);
  FS.mount(IDBFS, {}, dataDir);
  addRunDependency('halvo-data');
  FS.syncfs(true, function (err) {
    if (err) {
      // The game starts on a fresh folder; what is stored stays untouched, so nothing of
      // this run is stored over it.
      Module.halvoStoreDisabled = true;
      console.warn('halvo: the stored data could not be read from the browser: ' + err);
      if (Module.onHalvoEvent) Module.onHalvoEvent('storage-unreadable', String(err));
    }
    removeRunDependency('halvo-data');
  });
  if (typeof location !== 'undefined' && /^https?:$/.test(location.protocol)) {
    var server = {
      scheme: location.protocol.slice(0, -1),
      dayHost: location.host,
      apiHost: location.host
    };
    FS.writeFile('/page-server.json', JSON.stringify({ server: server }));
  }
});

// Copies the data folder to the browser's persistent storage. The engine asks after every
// batch of written files, the page when it is hidden; a copy asked for while one runs is made
// once more after it, so what is stored is never older than the last write.
Module.halvoStoreFiles = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    again = false;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('halvo: the saved files could not be stored in the browser: ' + err);
      if (Module.onHalvoEvent) Module.onHalvoEvent('stored', err ? 'failed' : 'ok');
      if (again) run();
    });
  }
  var store = function () {
    if (Module.halvoStoreDisabled) return;
    if (running) again = true;
    else run();
  };
  store.busy = function () {
    return running || again;
  };
  return store;
})();

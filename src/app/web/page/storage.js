// The saves' storage in the page, run inside the game's module before it starts: the data
// folder is emscripten's IDBFS, loaded from IndexedDB before the game reads it and written back
// after each save. Flushes run one after another, each one whole (one IndexedDB transaction),
// under a lock that tabs share; and only the tab that holds the writer lock plays and saves, so
// a second tab can never put older progress over newer.
var jeepStorage = {
  dir: "/data",
  begun: 0,
  finished: 0,
  failed: 0,
  failure: null,
  queue: Promise.resolve(),
  writer: true,

  // Runs `work` (returning a promise) while no other tab touches the saves.
  exclusive(work) {
    if (!navigator.locks) return work();
    return navigator.locks.request("jeep-saves", work);
  },
  sync(populate) {
    return new Promise((resolve, reject) => FS.syncfs(populate, (error) =>
      error ? reject(error) : resolve()));
  },
  // Starts writing the data folder through; returns the flush's number.
  flush() {
    const number = ++this.begun;
    this.queue = this.queue.then(() => {
      if (!this.writer) throw new Error("the game is playing in another tab now");
      return this.exclusive(() => this.sync(false));
    }).then(() => { this.finished = number; }, (error) => {
      this.failed = number;
      this.failure = "the browser's storage refused it (" + (error && error.message || error) + ")";
    });
    return number;
  },
  takeFailure() {
    const text = this.failure;
    this.failure = null;
    return text;
  },
  // Resolves once every flush begun so far has ended.
  idle() {
    return this.queue;
  },
  load() {
    FS.mkdir(this.dir);
    FS.mount(IDBFS, {}, this.dir);
    addRunDependency("jeep-saves");
    this.exclusive(() => this.sync(true)).catch((error) => {
      console.error("jeep: the saves could not be loaded from the browser's storage:", error);
    }).then(() => removeRunDependency("jeep-saves"));
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(() => jeepStorage.load());
Module.jeepStorage = jeepStorage;

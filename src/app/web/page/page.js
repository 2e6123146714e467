// The page around the game's canvas: starts the game in the tab that may save, sizes nothing
// (the game sizes its canvas), asks for full screen and landscape on the first tap, turns the
// browser's back button into the game's back key, keeps the screen awake while the game asks,
// shows the page's cards, and gives this page's own scripts the game's console as
// `jeep.console(line)`. Nothing here listens to other origins: no message handlers.
"use strict";
(() => {
  const canvas = document.getElementById("canvas");
  let game = 0;  // the running game's address in the module's memory
  let wakeLock = null;
  let wantAwake = false;
  let startedAt = performance.now();
  let readyResolve;
  const ready = new Promise((resolve) => { readyResolve = resolve; });

  function show(id, text) {
    for (const card of document.querySelectorAll(".card:not(#turn):not(#loading)"))
      card.hidden = card.id !== id;
    if (text !== undefined) document.getElementById("why").textContent = text;
  }

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };

  window.jeepPage = {
    ready(address) {
      game = address;
      document.body.classList.add("running");
      readyResolve(performance.now() - startedAt);
    },
    fail(why) { show("failed", why); },
    // `saved`: every save reached the browser's storage.
    thanks(saved) {
      game = 0;
      if (!saved)
        document.querySelector("#thanks p").textContent =
          "The browser refused to store your latest progress.";
      show("thanks");
    },
    async keepAwake(on) {
      wantAwake = on;
      try {
        if (on && !wakeLock && navigator.wakeLock && document.visibilityState === "visible") {
          wakeLock = await navigator.wakeLock.request("screen");
          wakeLock.addEventListener("release", () => { wakeLock = null; });
        } else if (!on && wakeLock) {
          await wakeLock.release();
        }
      } catch (error) { /* refused (no gesture yet, or a saving mode): the screen may dim */ }
    },
  };

  const notRunning = JSON.stringify({ ok: false, error: "the game is not running in this page" });
  Object.defineProperty(window, "jeep", {
    value: Object.freeze({
      console(line) {
        if (!game) return notRunning;
        return Module.ccall("jeep_page_console", "string", ["number", "string"], [game, String(line)]);
      },
      // The buttons a finger can press now: [{object, text, rect: [x, y, w, h]}] in CSS pixels.
      controls() {
        if (!game) return [];
        return JSON.parse(Module.ccall("jeep_page_controls", "string", ["number"], [game]));
      },
      // Resolves with the milliseconds from the page's start to the game's first frame.
      ready: () => ready,
    }),
  });

  // The first tap: full screen in landscape where the browser allows it (sound starts on it too).
  document.addEventListener("pointerdown", () => {
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement)
      root.requestFullscreen({ navigationUI: "hide" }).then(() =>
        screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    if (wantAwake) jeepPage.keepAwake(true);
  }, { once: true, capture: true });

  // The browser's back button or gesture is the game's back key; the page stays.
  history.pushState({ jeep: true }, "");
  window.addEventListener("popstate", () => {
    if (game) Module._jeep_page_back(game);
    history.pushState({ jeep: true }, "");
  });

  // A hidden page may be closed without a word: save what changed now.
  const saveNow = () => { if (game) Module._jeep_page_save(game); };
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") saveNow();
    else if (wantAwake) jeepPage.keepAwake(true);
  });
  window.addEventListener("pagehide", saveNow);

  document.getElementById("again").addEventListener("click", () => location.reload());

  function start() {
    startedAt = performance.now();
    const script = document.createElement("script");
    script.src = "game.js";
    document.body.appendChild(script);
  }

  // One tab plays: it holds the writer lock for as long as it is open. Another tab offers to
  // take over; the first then stops (its loop and its saves) before the second loads the saves.
  function holdWriterLock(options) {
    return navigator.locks.request("jeep-writer", options, (lock) => {
      if (!lock) {
        show("elsewhere");
        return undefined;
      }
      show(null);
      start();
      return new Promise(() => {});  // held until the page goes
    }).catch(() => {
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      if (Module.jeepStorage) Module.jeepStorage.writer = false;
      game = 0;
      show("elsewhere");
    });
  }
  document.getElementById("here").addEventListener("click", () => {
    if (!game) holdWriterLock({ steal: true });
  });
  if (navigator.locks) holdWriterLock({ ifAvailable: true });
  else start();

  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
})();

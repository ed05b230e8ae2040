// The page around the game's canvas: the loading screen, the safe area handed to the game, the
// back control, the page being hidden or closed, sound after the first touch, and the offline
// worker. The game itself is solitaire.js (the emscripten build of the same game the desktop runs).
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const text = document.getElementById('loading-text');
  let running = false;

  // The CSS safe area in canvas units (the canvas is 1080 units across the page's width).
  function safeAreaArgument() {
    const style = getComputedStyle(document.getElementById('safe-area-probe'));
    const unitsPerPixel = 1080 / window.innerWidth;
    const inset = (side) => Math.round((parseFloat(style['padding' + side]) || 0) * unitsPerPixel);
    return ['Top', 'Bottom', 'Left', 'Right'].map(inset).join(',');
  }

  // The game's log: its error lines are the page's errors, the rest is information.
  function logLine(line) {
    if (line.startsWith('[error]')) console.error(line);
    else if (line.startsWith('[warning]')) console.warn(line);
    else console.log(line);
  }

  window.Module = {
    canvas: canvas,
    arguments: ['--safe-area', safeAreaArgument()],
    print: logLine,
    printErr: logLine,
    // The file packager reports "Downloading data... (done/total)".
    setStatus: function (status) {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status);
      if (progress) fill.style.width = Math.min(100, (100 * progress[1]) / progress[2]) + '%';
      if (status) text.textContent = status.replace(/\s*\(.*\)/, '');
    },
    onFirstFrame: function () {
      running = true;
      fill.style.width = '100%';
      loading.remove();
      performance.mark('solitaire-first-frame');
      // The offline copy downloads every file of the version, so it waits for the game to run.
      if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy:', error));
    },
    onAbort: function (what) {
      text.textContent = 'The game stopped: ' + what;
    },
  };

  // Browsers start sound only after the player touches the page.
  function startSound() {
    const audio = window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  for (const kind of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(kind, startSound, { capture: true, passive: true });

  // The browser's back (a phone's back gesture) is the game's back control; the page stays.
  history.pushState({ solitaire: true }, '');
  window.addEventListener('popstate', function () {
    if (running) window.Module._solitaire_back();
    history.pushState({ solitaire: true }, '');
  });

  document.addEventListener('visibilitychange', function () {
    if (running) window.Module._solitaire_hidden(document.hidden ? 1 : 0);
  });
  window.addEventListener('pagehide', function () {
    if (running) window.Module._solitaire_leave();
  });

  // No page gestures over the game: no pinch zoom, no double-tap zoom, no long-press menu.
  for (const kind of ['gesturestart', 'dblclick', 'contextmenu'])
    document.addEventListener(kind, (event) => event.preventDefault(), { passive: false });
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });

})();

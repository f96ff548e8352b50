// The page's half of OhmChromatix: it sizes the canvas, queues the user's input for the program
// and shows what the program draws and writes. All decisions about keys and positions are made
// by the program (the browser backend in C++): listeners here only queue what happened, and the
// program takes it from the queue when it waits, so nothing runs it while it is suspended.
'use strict';

(() => {
  const screenWidth = 640;
  const screenHeight = 480;
  const unitsPerCssPixel = 64; // positions go to the program in 1/64 CSS pixels

  // The kinds of queued input, as the program reads them (platform/web/PageBridge.h).
  const eventMove = 1;
  const eventPress = 2;
  const eventRelease = 3;
  const eventKey = 4;
  const eventFocusLost = 5;

  const root = document.documentElement;
  const player = document.getElementById('player');
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const messages = document.getElementById('messages');
  const endedNote = document.getElementById('ended-note');
  const restartButton = document.getElementById('restart');
  const rightButton = document.getElementById('right-button');
  const fullscreenButton = document.getElementById('fullscreen');

  window.ohmFrames = 0;

  // ---- Layout: whole multiples of the picture where they fit, else the largest 4:3 size. ----

  function layout() {
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    if (width <= 0 || height <= 0) return;
    const ratio = window.devicePixelRatio || 1;
    // Where the picture fits at its own size or larger, a whole number of device pixels for each
    // picture pixel, so that all are the same size; below that, the largest 4:3 size.
    const fit = Math.min(width / screenWidth, height / screenHeight);
    const scale = fit >= 1 ? Math.floor(fit * ratio) : fit * ratio;
    const shownWidth = (screenWidth * scale) / ratio;
    const shownHeight = (screenHeight * scale) / ratio;
    // With fewer device pixels than picture pixels, nearest neighbour would drop whole rows and
    // columns (lines and parts of letters vanish): there the picture is smoothed instead.
    canvas.classList.toggle('reduced', scale < 1);
    canvas.style.width = `${shownWidth}px`;
    canvas.style.height = `${shownHeight}px`;
    canvas.style.left = `${Math.round(((width - shownWidth) / 2) * ratio) / ratio}px`;
    canvas.style.top = `${Math.round(((height - shownHeight) / 2) * ratio) / ratio}px`;
  }

  if (window.ResizeObserver) new ResizeObserver(layout).observe(stage);
  window.addEventListener('resize', layout);
  layout();

  // ---- The input queue and the program's wait. ----

  const queue = [];
  let waiter = null; // resumes the program's wait
  let waitTimer = 0;

  function wake() {
    if (!waiter) return;
    const resume = waiter;
    waiter = null;
    clearTimeout(waitTimer);
    resume();
  }

  function enqueue(event) {
    if (root.dataset.state === 'ended') return; // nobody would take it
    const last = queue[queue.length - 1];
    if (event.kind === eventMove && last && last.kind === eventMove) queue[queue.length - 1] = event;
    else queue.push(event);
    // The program resumes after this listener has returned, never inside it.
    if (waiter) queueMicrotask(wake);
  }

  // ---- Pointer: mouse buttons as they are; a finger or pen as the left button, or the right
  // one while the right-button switch is on. ----

  function position(event) {
    const box = canvas.getBoundingClientRect();
    return [
      Math.round((event.clientX - box.left) * unitsPerCssPixel),
      Math.round((event.clientY - box.top) * unitsPerCssPixel),
      Math.round(box.width * unitsPerCssPixel),
      Math.round(box.height * unitsPerCssPixel),
    ];
  }

  function pointerEvent(kind, event, button) {
    enqueue({ kind, fields: [...position(event), button] });
  }

  let touch = null; // the finger or pen held down: { id, button }

  function releaseHeld() {
    touch = null;
    enqueue({ kind: eventFocusLost });
  }

  // The mouse buttons' bits in PointerEvent.buttons, by button number 0 left, 1 middle, 2 right.
  const buttonBits = [1, 4, 2];

  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus({ preventScroll: true });
    if (event.pointerType === 'mouse') {
      if (event.button > 2) return;
      canvas.setPointerCapture(event.pointerId);
      pointerEvent(eventPress, event, event.button);
      return;
    }
    event.preventDefault();
    if (!event.isPrimary || touch) return;
    touch = { id: event.pointerId, button: rightButton.getAttribute('aria-pressed') === 'true' ? 2 : 0 };
    canvas.setPointerCapture(event.pointerId);
    pointerEvent(eventPress, event, touch.button);
  });

  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') {
      // A second button pressed or released while another is held comes as a move.
      if (event.button >= 0 && event.button <= 2) {
        const held = (event.buttons & buttonBits[event.button]) !== 0;
        pointerEvent(held ? eventPress : eventRelease, event, event.button);
      } else {
        pointerEvent(eventMove, event, -1);
      }
      return;
    }
    if (touch && event.pointerId === touch.id) pointerEvent(eventMove, event, -1);
  });

  function pointerUp(event) {
    if (event.pointerType === 'mouse') {
      if (event.button <= 2 && event.button >= 0) pointerEvent(eventRelease, event, event.button);
      return;
    }
    if (!touch || event.pointerId !== touch.id) return;
    pointerEvent(eventRelease, event, touch.button);
    touch = null;
  }
  canvas.addEventListener('pointerup', pointerUp);
  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerType === 'mouse' || (touch && event.pointerId === touch.id)) releaseHeld();
  });

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('wheel', (event) => event.preventDefault(), { passive: false });
  // The middle button would start the browser's autoscroll.
  canvas.addEventListener('mousedown', (event) => { if (event.button === 1) event.preventDefault(); });
  canvas.addEventListener('touchstart', (event) => event.preventDefault(), { passive: false });

  // ---- Keys: while no page control has the focus, every key goes to the program. ----

  function onControl(target) {
    return target instanceof Element && target !== canvas && target.closest('button, summary, a, input, select, textarea') !== null;
  }

  document.addEventListener('keydown', (event) => {
    if (event.isComposing || onControl(event.target) || root.dataset.state === 'ended') return;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (event.metaKey || (event.ctrlKey && !altGraph)) return; // the browser's and the system's
    // Tab moves the keyboard between the picture and the page's buttons, as on any page; the
    // program has no use for it (only "any key" screens would have taken it).
    if (event.key === 'Tab') return;
    event.preventDefault();
    enqueue({ kind: eventKey, fields: [event.altKey && !altGraph ? 1 : 0, event.repeat ? 1 : 0], key: event.key, code: event.code });
  });

  // The on-screen keys take the same way as the keyboard's.
  const screenKeys = {
    escape: ['Escape', 'Escape'],
    y: ['y', 'KeyY'],
    n: ['n', 'KeyN'],
    any: [' ', 'Space'],
    // The menus without dragging: Alt and the title's letter open one, a tap chooses an item.
    desk: ['d', 'KeyD', 1],
    options: ['o', 'KeyO', 1],
  };
  const keyButtons = document.querySelectorAll('button[data-key]');
  for (const button of keyButtons) {
    const [key, code, alt = 0] = screenKeys[button.dataset.key];
    button.addEventListener('click', () => enqueue({ kind: eventKey, fields: [alt, 0], key, code }));
  }
  // A click on a page control leaves the keyboard with the picture.
  for (const button of document.querySelectorAll('#controls button')) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }

  rightButton.addEventListener('click', () => {
    rightButton.setAttribute('aria-pressed', rightButton.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
  });

  // ---- Losing the focus or the page being hidden releases held buttons. ----

  window.addEventListener('blur', releaseHeld);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') releaseHeld(); });

  // ---- Full screen: the picture with its keys. ----

  const requestFullscreen = player.requestFullscreen || player.webkitRequestFullscreen;
  const fullscreenElement = () => document.fullscreenElement || document.webkitFullscreenElement || null;
  function toggleFullscreen() {
    try {
      if (fullscreenElement()) {
        const exit = document.exitFullscreen || document.webkitExitFullscreen;
        Promise.resolve(exit.call(document)).catch(() => {});
      } else if (requestFullscreen) {
        Promise.resolve(requestFullscreen.call(player)).catch(() => {});
      }
    } catch {
      // Not allowed here (no user gesture, or an embedding that forbids it).
    }
  }
  if (!requestFullscreen || document.fullscreenEnabled === false) fullscreenButton.hidden = true;
  fullscreenButton.addEventListener('click', toggleFullscreen);
  function fullscreenChanged() {
    fullscreenButton.textContent = fullscreenElement() ? 'Leave full screen' : 'Full screen';
    layout();
  }
  document.addEventListener('fullscreenchange', fullscreenChanged);
  document.addEventListener('webkitfullscreenchange', fullscreenChanged);

  // ---- Frames: drawn at once when none was drawn since the last display refresh, otherwise
  // kept (the newest only) and drawn at the next refresh. ----

  let context = null;
  let image = null;
  let framePending = false; // a frame waits for the next refresh
  let refreshAwaited = false; // a frame was drawn since the last refresh
  let pointerShown = false;
  let firstFrameMarked = false;

  function draw() {
    framePending = false;
    if (!context || !image) return;
    context.putImageData(image, 0, 0);
    canvas.style.cursor = pointerShown ? 'default' : 'none';
    if (!firstFrameMarked) {
      firstFrameMarked = true;
      performance.mark('ohm-first-frame'); // for measurements: load to the first picture
    }
    window.ohmFrames += 1;
  }

  function refreshed() {
    refreshAwaited = false;
    if (!framePending) return;
    draw();
    refreshAwaited = true;
    requestAnimationFrame(refreshed);
  }

  function showFrame() {
    if (refreshAwaited) {
      framePending = true;
      return;
    }
    draw();
    refreshAwaited = true;
    requestAnimationFrame(refreshed);
  }

  function blank() {
    if (!context) return;
    context.fillStyle = '#000';
    context.fillRect(0, 0, screenWidth, screenHeight);
  }

  // ---- The screen's characters as text: the canvas is described by them, and a new value on
  // the main screen is announced once ("2, 9, 0, none: 290.00 Ω"). ----

  const screenText = document.getElementById('screen-text');
  const screenNews = document.getElementById('screen-news');
  let lastReading = null;

  // The main screen's reading from its text: the band table's values (figures and multiplier)
  // and tolerance colour, and the value line; null on any other screen.
  function mainScreenReading(lines) {
    const cells = (name) => {
      const line = lines.find((text) => text.trimStart().startsWith(`${name} `));
      return line ? line.trim().split(/\s{2,}/).slice(1) : null;
    };
    const values = cells('Value');
    const colours = cells('Color');
    const value = lines.find((text) => /^\s*[\d,]+\.\d\d Ω\s*$/.test(text));
    if (!values || !colours || values.length < 4 || colours.length < 4 || !value) return null;
    return `${values.slice(0, 3).join(', ')}, ${colours[3].toLowerCase()}: ${value.trim()}`;
  }

  function showText(text) {
    screenText.textContent = text;
    const reading = mainScreenReading(text.split('\n'));
    if (reading === null) return;
    if (lastReading !== null && reading !== lastReading) screenNews.textContent = reading;
    lastReading = reading;
  }

  // ---- One run of the program: a fresh instance, from start-up to its end. ----

  let wasmModule = null;
  function compiledProgram() {
    if (!wasmModule) {
      const fallback = () => fetch('ohmchromatix.wasm').then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
      wasmModule = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch('ohmchromatix.wasm')).catch(fallback) : fallback();
      wasmModule.catch(() => { wasmModule = null; });
    }
    return wasmModule;
  }

  // The smallest module with a SIMD instruction: the program is built for WebAssembly SIMD.
  const simdProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);
  function notStarted(error) {
    if (!WebAssembly.validate(simdProbe)) return 'OhmChromatix needs a browser with WebAssembly SIMD (Chrome 91, Firefox 89, Safari 16.4 or newer).';
    return `OhmChromatix could not start: ${error}`;
  }

  function setState(state) {
    root.dataset.state = state;
  }

  let run = 0;

  function ended(note) {
    setState('ended');
    endedNote.textContent = note || 'OhmChromatix has ended.';
    endedNote.hidden = false;
    restartButton.hidden = false;
    for (const button of keyButtons) button.disabled = true;
    canvas.style.cursor = 'default';
    if (document.activeElement === canvas || document.activeElement === document.body) restartButton.focus({ preventScroll: true });
  }

  function start() {
    const thisRun = ++run;
    const current = () => thisRun === run;
    setState('loading');
    messages.textContent = '';
    endedNote.hidden = true;
    restartButton.hidden = true;
    for (const button of keyButtons) button.disabled = false;
    queue.length = 0;
    waiter = null;
    touch = null;
    image = null;
    blank();
    screenText.textContent = '';
    lastReading = null;

    const page = {
      hasPointer: () => !window.matchMedia('(any-pointer: none)').matches,
      startVideo: () => {
        context = context || canvas.getContext('2d', { alpha: false });
        return context !== null;
      },
      openScreen: () => {
        if (!page.startVideo()) return false;
        image = context.createImageData(screenWidth, screenHeight);
        blank();
        return true;
      },
      closeScreen: () => {
        image = null;
        blank();
      },
      present: (heap, address, pointerVisible) => {
        if (!image) return;
        image.data.set(heap.subarray(address, address + image.data.length));
        pointerShown = pointerVisible;
        showFrame();
      },
      toggleFullscreen,
      pending: () => (current() ? queue.length : 0),
      nextEvent: () => (current() ? queue.shift() : undefined),
      wait: (milliseconds, resume) => {
        if (!current()) return;
        if (root.dataset.state === 'loading') setState('running');
        if (queue.length > 0) return resume();
        waiter = resume;
        if (milliseconds >= 0) waitTimer = setTimeout(wake, milliseconds); // < 0: until input
      },
      text: (text) => { if (current()) showText(text); },
      write: (text) => { if (current()) messages.textContent += text; },
      clearText: () => { if (current()) messages.textContent = ''; },
      ended: () => { if (current()) ended(); },
    };

    compiledProgram()
      .then(() => createOhmChromatix({
        page,
        instantiateWasm: (imports, receive) => {
          compiledProgram()
            .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
            .catch((error) => { if (current()) ended(notStarted(error)); });
          return {};
        },
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: (what) => { if (current()) ended(`OhmChromatix stopped: ${what}`); },
      }))
      .catch((error) => { if (current()) ended(notStarted(error)); });
    canvas.focus({ preventScroll: true });
  }

  restartButton.addEventListener('click', start);

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('./sw.js').catch(() => {});
    });
  }

  start();
})();

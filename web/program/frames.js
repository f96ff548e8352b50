// Frames and the canvas: owns the canvas' 2D context and the picture at its own size (640 x
// 480) that frames are put into and then scaled, without smoothing, to the backing store's
// whole multiple. A frame is drawn at once when none was drawn since the last display refresh,
// otherwise kept (the newest only) and drawn at the next refresh. Also what the workbench, the
// tests and the measurements wait for: the first frame, and the number drawn so far.

import { screenHeight, screenWidth } from './layout.js';

// Frames drawn to the canvas so far, across restarts (read by the tests through an import).
export let framesDrawn = 0;

let firstFrameDrawn;
// Resolves true once the first frame is drawn (then `performance.mark('ohm-first-frame')` is
// set), or false when the program ended without drawing one.
export const firstFrame = new Promise((resolve) => { firstFrameDrawn = resolve; });
export function noFirstFrame() {
  firstFrameDrawn(false);
}

export function createFrames(canvas) {
  let context = null; // the canvas on the page
  let source = null; // the picture at its own size
  let sourceContext = null;
  let image = null; // the open screen's pixels
  let framePending = false; // a frame waits for the next refresh
  let refreshAwaited = false; // a frame was drawn since the last refresh
  let pointerShown = false;
  let marked = false;

  // The picture, scaled to the backing store's whole multiple.
  function paint() {
    if (!context || !source) return;
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
  }

  function blank() {
    if (!context) return;
    sourceContext.fillStyle = '#000';
    sourceContext.fillRect(0, 0, screenWidth, screenHeight);
    paint();
  }

  function draw() {
    framePending = false;
    if (!context || !image) return;
    sourceContext.putImageData(image, 0, 0);
    paint();
    canvas.style.cursor = pointerShown ? 'default' : 'none';
    framesDrawn += 1;
    if (!marked) {
      marked = true;
      performance.mark('ohm-first-frame'); // for measurements: load to the first picture
      firstFrameDrawn(true);
    }
  }

  function refreshed() {
    refreshAwaited = false;
    if (!framePending) return;
    draw();
    refreshAwaited = true;
    requestAnimationFrame(refreshed);
  }

  function startVideo() {
    if (!context) {
      source = document.createElement('canvas');
      source.width = screenWidth;
      source.height = screenHeight;
      sourceContext = source.getContext('2d', { alpha: false });
      context = sourceContext && canvas.getContext('2d', { alpha: false });
    }
    return Boolean(context);
  }

  return {
    paint,
    startVideo,
    // The program's screen: black until its first frame.
    openScreen() {
      if (!startVideo()) return false;
      image = sourceContext.createImageData(screenWidth, screenHeight);
      blank();
      return true;
    },
    closeScreen() {
      image = null;
      blank();
    },
    // A frame of 640 x 480 RGBA pixels at `address` in `heap`.
    present(heap, address, pointerVisible) {
      if (!image) return;
      image.data.set(heap.subarray(address, address + image.data.length));
      pointerShown = pointerVisible;
      if (refreshAwaited) {
        framePending = true;
        return;
      }
      draw();
      refreshAwaited = true;
      requestAnimationFrame(refreshed);
    },
    // A new run: no screen open, the canvas black.
    reset() {
      image = null;
      blank();
    },
  };
}

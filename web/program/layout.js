// Layout and scaling: owns the canvas' size and place on the page. The canvas is shown at the
// largest 4:3 size that fits its stage, in whole device pixels and on whole device pixels; its
// backing store holds the picture at the smallest whole multiple at least that size, each
// picture pixel a block of N x N (drawn without smoothing). Shown at exactly that size (class
// `exact`) every block lands on whole device pixels; between whole multiples the browser
// reduces it smoothly, so strokes keep one width and edges stay sharp (nearest neighbour at a
// fractional scale would draw strokes of uneven widths, and below 640 x 480 drop whole rows).
// It follows the stage (ResizeObserver), the window and the browser's zoom.

export const screenWidth = 640;
export const screenHeight = 480;

// Lays the canvas out now and whenever its stage, the window or the zoom changes; `repaint`
// draws the picture again after the backing store was resized (which clears it). Returns the
// layout function, for changes it cannot see (full screen).
export function startLayout({ stage, canvas, repaint }) {
  let multiple = 1; // the whole multiple the backing store holds

  function layout() {
    const box = stage.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    const ratio = window.devicePixelRatio || 1;
    // The stage's whole device pixels, from the first whole one inside it.
    const x0 = Math.ceil(box.left * ratio - 1e-6);
    const y0 = Math.ceil(box.top * ratio - 1e-6);
    const deviceWidth = Math.floor(box.right * ratio + 1e-6) - x0;
    const deviceHeight = Math.floor(box.bottom * ratio + 1e-6) - y0;
    const shownWidth = Math.max(1, Math.min(deviceWidth, Math.floor((deviceHeight * screenWidth) / screenHeight)));
    const shownHeight = Math.max(1, Math.round((shownWidth * screenHeight) / screenWidth));
    const wanted = Math.max(1, Math.ceil(shownWidth / screenWidth));
    if (wanted !== multiple) {
      multiple = wanted;
      canvas.width = screenWidth * multiple; // clears it: painted again
      canvas.height = screenHeight * multiple;
      repaint();
    }
    const exact = shownWidth === canvas.width && shownHeight === canvas.height;
    canvas.classList.toggle('exact', exact);
    canvas.style.width = `${shownWidth / ratio}px`;
    canvas.style.height = `${shownHeight / ratio}px`;
    // On whole device pixels of the screen, wherever the stage itself lies.
    const left = (x0 + Math.floor((deviceWidth - shownWidth) / 2)) / ratio - box.left;
    const top = (y0 + Math.floor((deviceHeight - shownHeight) / 2)) / ratio - box.top;
    canvas.style.left = `${left}px`;
    canvas.style.top = `${top}px`;
  }

  if (window.ResizeObserver) new ResizeObserver(layout).observe(stage);
  window.addEventListener('resize', layout);
  // A change of the browser's zoom changes devicePixelRatio without always resizing the stage.
  (function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      layout();
      watchRatio();
    }, { once: true });
  })();
  layout();
  return layout;
}

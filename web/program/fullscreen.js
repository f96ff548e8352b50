// Full screen: the player (the picture with its keys) on the whole screen, by its button or
// when the program asks (Alt+Enter, F11: decided in C++). The button is hidden where the page
// cannot go full screen.

// Returns the toggle; `changed` runs after each change (the layout follows it).
export function startFullscreen({ player, button, changed }) {
  const request = player.requestFullscreen || player.webkitRequestFullscreen;
  const current = () => document.fullscreenElement || document.webkitFullscreenElement || null;
  function toggle() {
    try {
      if (current()) {
        const exit = document.exitFullscreen || document.webkitExitFullscreen;
        Promise.resolve(exit.call(document)).catch(() => {});
      } else if (request) {
        Promise.resolve(request.call(player)).catch(() => {});
      }
    } catch {
      // Not allowed here (no user gesture, or an embedding that forbids it).
    }
  }
  if (!request || document.fullscreenEnabled === false) button.hidden = true;
  button.addEventListener('click', toggle);
  function onChange() {
    button.textContent = current() ? 'Leave full screen' : 'Full screen';
    changed();
  }
  document.addEventListener('fullscreenchange', onChange);
  document.addEventListener('webkitfullscreenchange', onChange);
  return toggle;
}

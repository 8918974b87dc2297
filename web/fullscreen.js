// Full screen: the picture and its keyboard. The button or Alt+Enter (as in
// the window) goes in; Esc then reaches the game where the browser lets the
// page keep it (keyboard.lock), and a button shows the way out.
import { backToGame } from "./picture.js";

const play = document.getElementById("play");
const fullScreen = {
  request: play.requestFullscreen || play.webkitRequestFullscreen,
  exit: document.exitFullscreen || document.webkitExitFullscreen,
  element: () => document.fullscreenElement || document.webkitFullscreenElement || null,
};
export let escapeLocked = false;

async function enterFullScreen() {
  await fullScreen.request.call(play);
  if (navigator.keyboard && navigator.keyboard.lock) {
    try {
      await navigator.keyboard.lock(["Escape"]);
      escapeLocked = true;
    } catch {
      escapeLocked = false;
    }
  }
}

function leaveFullScreen() {
  if (navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
  escapeLocked = false;
  return fullScreen.exit.call(document);
}

export function toggleFullScreen() {
  if (!fullScreen.request) return;
  (fullScreen.element() ? leaveFullScreen() : enterFullScreen()).catch(() => {});
}

for (const change of ["fullscreenchange", "webkitfullscreenchange"]) {
  document.addEventListener(change, () => {
    if (!fullScreen.element()) escapeLocked = false;
    backToGame();
  });
}
const fullScreenButton = document.getElementById("fullscreen");
fullScreenButton.hidden = typeof fullScreen.request !== "function";
fullScreenButton.addEventListener("click", toggleFullScreen);
document.getElementById("leave-fullscreen").addEventListener("click", () => {
  leaveFullScreen().catch(() => {});
  backToGame();
});

// Where the picture and the keyboard go. The picture: whole multiples of
// 320x200 device pixels when the area holds it at least twice (so that
// every stroke is as thick as the others), else the largest 4:3 area (the
// PC's pixels were taller than wide). With the keyboard: under the picture
// or beside it, whichever leaves the larger picture. The keyboard shows
// where the screen is touched, or when asked for (remembered).
import { buildKeyboard, kColumnForms, keyboard, rowsOf } from "./keyboard.js";
import { kFingerRow } from "./keys.js";
import { backToGame, canvas } from "./picture.js";
import { stored } from "./storage.js";

const play = document.getElementById("play");
const leaveFullScreen = document.getElementById("leave-fullscreen");
const kMinKey = 44; // CSS px: a child's finger
const kGap = 4;
export let picture = null; // the picture's size, and its multiple when whole

function pictureSize(width, height) {
  const dpr = window.devicePixelRatio || 1;
  const times = Math.floor(Math.min((width * dpr) / 320, (height * dpr) / 200));
  if (times >= 2) return { width: (320 * times) / dpr, height: (200 * times) / dpr, exact: times };
  const w = Math.floor(Math.min(width, (height * 4) / 3));
  return { width: w, height: Math.floor((w * 3) / 4), exact: 0 };
}

// The keyboard's size in an arrangement, or null when its keys would be
// under 44 px there.
function keyboardSize(columns, beside, width, height) {
  const rows = rowsOf(columns);
  const gaps = (n) => (n - 1) * kGap + 2 * kGap;
  let keyWidth;
  let keyHeight;
  if (beside) {
    // Beside the picture every pixel of the keys is taken from it.
    keyHeight = kMinKey;
    keyWidth = kMinKey;
  } else {
    // The picture takes the whole width first, the keys what is left.
    keyWidth = Math.min(72, Math.floor((width - gaps(columns)) / columns));
    const left = height - pictureSize(width, height).height;
    keyHeight = Math.max(kMinKey, Math.min(56, keyWidth, Math.floor((left - gaps(rows)) / rows)));
  }
  if (keyWidth < kMinKey || keyHeight < kMinKey) return null;
  const size = { columns, keyWidth, keyHeight, width: columns * keyWidth + gaps(columns), height: rows * keyHeight + gaps(rows) };
  if (size.width > width || size.height > height) return null;
  return size;
}

function layout() {
  // Its size to the fraction of a pixel (clientWidth rounds it); in full
  // screen, less the way out above the picture.
  const box = play.getBoundingClientRect();
  const above = leaveFullScreen.offsetHeight ? leaveFullScreen.offsetTop + leaveFullScreen.offsetHeight : 0;
  const width = box.width;
  const height = box.height - above;
  let best = { beside: false, keys: null, picture: pictureSize(width, height) };
  if (!keyboard.hidden) {
    best = null;
    for (const columns of kColumnForms) {
      for (const beside of [false, true]) {
        const keys = keyboardSize(columns, beside, width, height);
        if (!keys) continue;
        const picture = beside ? pictureSize(width - keys.width, height) : pictureSize(width, height - keys.height);
        if (!best || picture.width > best.picture.width + 1) best = { beside, keys, picture };
      }
    }
    if (best) {
      buildKeyboard(best.keys.columns);
      keyboard.style.setProperty("--key-width", best.keys.keyWidth + "px");
      keyboard.style.setProperty("--key-height", best.keys.keyHeight + "px");
    } else {
      best = { beside: false, keys: null, picture: pictureSize(width, height) };
    }
  }
  play.classList.toggle("beside", best.beside);
  // The screen area's own size, once the keyboard took its place.
  const areaWidth = best.beside ? width - best.keys.width : width;
  const areaHeight = best.keys && !best.beside ? height - best.keys.height : height;
  const { width: w, height: h } = best.picture;
  canvas.style.width = w + "px";
  canvas.style.height = h + "px";
  // Rounded, not floored: the two margins then differ by a pixel at most.
  canvas.style.left = Math.round((areaWidth - w) / 2) + "px";
  canvas.style.top = above + Math.round((areaHeight - h) / 2) + "px";
  picture = best.picture;
  showHint();
}
new ResizeObserver(layout).observe(play);
// The way out of full screen shows with it.
for (const change of ["fullscreenchange", "webkitfullscreenchange"]) document.addEventListener(change, layout);

const keyboardToggle = document.getElementById("keyboard-toggle");
// The hint under the picture: how to answer in the game being played, as
// its help says it (the program gives it), else how to choose a game: by
// its digit, or by taps (two where the lines are too small for a finger).
let answerHint = "";
function showHint() {
  const tapStarts = picture && picture.height / 25 >= kFingerRow;
  document.getElementById("hint").textContent =
    answerHint ||
    (keyboard.hidden
      ? "Tapez un chiffre pour choisir un jeu ; F1 ou ? donne son aide."
      : tapStarts
        ? "Touchez un jeu pour jouer ; ? donne son aide."
        : "Touchez un jeu pour le choisir, puis encore pour jouer.");
}
export function gameHint(text) {
  answerHint = text;
  showHint();
}
function showKeyboard(shown) {
  keyboard.hidden = !shown;
  keyboardToggle.setAttribute("aria-pressed", String(shown));
  layout();
}
keyboardToggle.addEventListener("click", () => {
  const shown = keyboard.hidden;
  stored.set("keyboard", shown ? "1" : "0");
  showKeyboard(shown);
  backToGame();
});

const touchScreen = matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
showKeyboard(stored.get("keyboard") === null ? touchScreen : stored.get("keyboard") === "1");

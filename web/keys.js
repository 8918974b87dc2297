// The keys the program reads: real keys, the on-screen keyboard's and taps
// on the picture, queued as typed text, a letter with Ctrl, the browser's
// name of a key without text (the program maps them), or a tap's PC codes
// as the program gave them, each with the time it was typed.
import { kKey, program } from "./bridge.js";
import { toggleFullScreen } from "./fullscreen.js";
import { backToGame, canvas } from "./picture.js";
import { isReady, wakeProgram } from "./program.js";
import { startSound } from "./sound.js";

const keys = []; // { item, at }: at is the event's time on the page's clock

// A key enters the queue with the time it was typed: the program stamps it
// with that moment of its virtual clock, not with its next wake-up; it ends
// the program's sleep in a key wait.
export function queueKey(item, event) {
  keys.push({ item, at: event.timeStamp });
  wakeProgram();
}

export const nextKey = () => (keys.length ? keys.shift() : null);

const kBrowserKeys = new Set(["F5", "F11", "F12"]);
const kModifiers = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock", "Dead"]);
// Tab and Shift+Tab move between the page's controls (no game reads Tab);
// on a control, Entrée and Espace press it, and any other key goes back to
// the game, so that a stray Tab does not keep the keys from it.
const kControlKeys = new Set(["Enter", " "]);
document.addEventListener("keydown", (e) => {
  // The developer's script, and a text field (the device's name) keep their keys.
  if (e.target.closest && e.target.closest("textarea, input:not([type=file])")) return;
  if (e.altKey && e.key === "Enter") {
    toggleFullScreen();
    e.preventDefault();
    return;
  }
  if (e.key === "Tab" || e.isComposing || kModifiers.has(e.key) || e.metaKey) return;
  if (e.target !== canvas) {
    if (kControlKeys.has(e.key) && e.target.closest && e.target.closest("button, input, summary")) return;
    backToGame();
  }
  startSound();
  const altGr = e.ctrlKey && e.altKey;
  if (e.ctrlKey && !e.altKey && /^[a-zA-Z]$/.test(e.key)) {
    queueKey(kKey.ctrl + e.key, e);
  } else if ([...e.key].length === 1 && (!e.ctrlKey || altGr)) {
    queueKey(kKey.typed + e.key, e);
  } else if (!e.ctrlKey && !e.altKey) {
    queueKey(kKey.named + e.key, e);
  } else {
    return;
  }
  if (!kBrowserKeys.has(e.key)) e.preventDefault();
});

// A tap (or a click) on the picture types what the program says for the
// text cell tapped: on a line of the menu, it marks that game, and a tap on
// the marked line starts it; where the lines are at least 32 CSS px tall,
// too tall for a finger to miss, the first tap starts it. On the end screen
// it starts the program again.
export const kFingerRow = 32;
canvas.addEventListener("pointerdown", (e) => {
  canvas.focus({ preventScroll: true });
  if (!isReady()) return;
  startSound();
  const box = canvas.getBoundingClientRect();
  const row = Math.floor(((e.clientY - box.top) / box.height) * 25) + 1;
  const col = Math.floor(((e.clientX - box.left) / box.width) * 40) + 1;
  const keys = program.tapKeys(row, col, box.height / 25 >= kFingerRow);
  if (keys) queueKey(kKey.pc + keys, e);
});

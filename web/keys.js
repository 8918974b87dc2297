// The keys the program reads: real keys, the on-screen keyboard's and taps
// on the picture, queued as typed text, a letter with Ctrl, or the
// browser's name of a key without text (the program maps them), each with
// the time it was typed.
import { kKey, program } from "./bridge.js";
import { toggleFullScreen } from "./fullscreen.js";
import { canvas } from "./picture.js";
import { isReady } from "./program.js";
import { startSound } from "./sound.js";

const keys = []; // { item, at }: at is the event's time on the page's clock
// The program's sleep in a key wait ends at its time or with the next key.
let wakeOnKey = null;

// A key enters the queue with the time it was typed: the program stamps it
// with that moment of its virtual clock, not with its next wake-up.
export function queueKey(item, event) {
  keys.push({ item, at: event.timeStamp });
  if (wakeOnKey) wakeOnKey();
}

export const nextKey = () => (keys.length ? keys.shift() : null);

export const sleepUntilKey = (ms) =>
  new Promise((resolve) => {
    const end = () => {
      clearTimeout(timer);
      wakeOnKey = null;
      resolve();
    };
    const timer = setTimeout(end, ms);
    wakeOnKey = end;
  });

const kBrowserKeys = new Set(["F5", "F11", "F12"]);
const kModifiers = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock", "Dead"]);
document.addEventListener("keydown", (e) => {
  if (e.target.closest && e.target.closest("textarea, input, summary")) return;
  if (e.altKey && e.key === "Enter") {
    toggleFullScreen();
    e.preventDefault();
    return;
  }
  if (e.isComposing || kModifiers.has(e.key) || e.metaKey) return;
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

// A tap on the picture: on a line of the menu it starts that game, on the
// end screen it starts the program again (the program says which key).
canvas.addEventListener("pointerdown", (e) => {
  canvas.focus({ preventScroll: true });
  if (!isReady()) return;
  startSound();
  const box = canvas.getBoundingClientRect();
  const row = Math.floor(((e.clientY - box.top) / box.height) * 25) + 1;
  const key = program.tapKey(row);
  if (key) queueKey(kKey.typed + String.fromCharCode(key), e);
  for (const k of program.classTapKeys(row, Math.floor(((e.clientX - box.left) / box.width) * 320))) {
    queueKey(k === "\r" ? kKey.named + "Enter" : kKey.typed + k, e);
  }
});

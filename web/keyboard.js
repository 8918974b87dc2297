// The on-screen keyboard: French AZERTY, capitals as the games want them.
// Each key is queued as the real key would be. Two forms: rows of ten, or
// each row in two halves where ten keys of 44 px do not fit (layout.js
// picks one).
import { kKey } from "./bridge.js";
import { queueKey } from "./keys.js";
import { startSound } from "./sound.js";

export const keyboard = document.getElementById("keyboard");
const kKeySpecials = {
  Entrée: kKey.named + "Enter",
  Effacer: kKey.named + "Backspace",
  Échap: kKey.named + "Escape",
  Espace: kKey.typed + " ",
  "←": kKey.named + "ArrowLeft",
  "↑": kKey.named + "ArrowUp",
  "↓": kKey.named + "ArrowDown",
  "→": kKey.named + "ArrowRight",
};
// What a screen reader says for the arrows.
const kKeyNames = { "←": "Flèche gauche", "↑": "Flèche haut", "↓": "Flèche bas", "→": "Flèche droite" };
// A row: labels, a label followed by "*N" spans N columns.
const kKeyForms = {
  10: [
    "1 2 3 4 5 6 7 8 9 0",
    "A Z E R T Y U I O P",
    "Q S D F G H J K L M",
    "W X C V B N Effacer*2 Entrée*2",
    "Échap*2 ← ↑ ↓ → ? Espace*3",
  ],
  5: [
    "1 2 3 4 5",
    "6 7 8 9 0",
    "A Z E R T",
    "Y U I O P",
    "Q S D F G",
    "H J K L M",
    "W X C V B",
    "N ? Espace Effacer Entrée",
    "Échap ← ↑ ↓ →",
  ],
};
export const kColumnForms = [10, 5];
export const rowsOf = (columns) => kKeyForms[columns].length;
let keyboardForm = 0;

export function buildKeyboard(columns) {
  if (keyboardForm === columns) return;
  keyboardForm = columns;
  keyboard.textContent = "";
  keyboard.style.gridTemplateColumns = `repeat(${columns}, var(--key-width))`;
  keyboard.style.gridAutoRows = "var(--key-height)";
  for (const row of kKeyForms[columns]) {
    for (const item of row.split(" ")) {
      const [label, span] = item.split("*");
      const button = document.createElement("button");
      button.type = "button";
      button.tabIndex = -1;
      button.textContent = label;
      if (kKeyNames[label]) button.setAttribute("aria-label", kKeyNames[label]);
      button.dataset.key = kKeySpecials[label] ?? kKey.typed + label;
      if (kKeySpecials[label]) button.className = "special";
      if (span) button.style.gridColumn = `span ${span}`;
      keyboard.append(button);
    }
  }
}

keyboard.addEventListener("pointerdown", (e) => {
  const button = e.target.closest("button");
  e.preventDefault(); // the game keeps the focus
  if (!button) return;
  startSound();
  queueKey(button.dataset.key, e);
  button.classList.add("down");
  setTimeout(() => button.classList.remove("down"), 120);
});
keyboard.addEventListener("contextmenu", (e) => e.preventDefault());

// What the browser keeps for this page, under "alir." names (a browser that
// keeps nothing, or refuses, gives null and keeps on playing), and the
// request that it keep the page's storage for good.
import { program } from "./bridge.js";
import { redrawMenu } from "./program.js";

export const stored = {
  get(name) {
    try {
      return localStorage.getItem("alir." + name);
    } catch {
      return null;
    }
  },
  // Gives whether it was kept; null removes it.
  set(name, value) {
    try {
      if (value === null) localStorage.removeItem("alir." + name);
      else localStorage.setItem("alir." + name, value);
      return true;
    } catch {
      return false;
    }
  },
};

// Asked once the journal or a list holds something, once a visit: the
// browser is to keep the page's storage for good, or else it may empty it
// when space runs short, or (Safari) after days without a visit. A refusal
// is said on the menu.
let lastingAsked = false;
export function askToKeepForGood() {
  if (lastingAsked || !navigator.storage || !navigator.storage.persist) return;
  lastingAsked = true;
  navigator.storage.persisted().then((kept) => kept || navigator.storage.persist())
    .then((kept) => {
      if (kept) return;
      program.storageTransient();
      redrawMenu(); // the menu says it at once
    })
    .catch(() => {});
}

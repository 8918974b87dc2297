// What the browser keeps for this page, under "alir." names; a browser that
// keeps nothing (or refuses) gives null and keeps on playing.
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

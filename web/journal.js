// The players' journal, in this browser's IndexedDB: a store of the players
// ("name", "chosen": the order of the choices) and one of the sessions,
// with the fields of the native journal. The program reads it once at start
// and writes each session as it ends; a browser without IndexedDB (or one
// that refuses it) plays on keeping nothing, and one that emptied it
// (storage evicted) has lost what it kept: the program is told which, and
// the menu says it. "Parties (CSV)" downloads the sessions as the native
// journal exports them.
import { kJournal, kSessionFields, program } from "./bridge.js";
import { backToGame } from "./picture.js";
import { askToKeepForGood, stored } from "./storage.js";

let journal = null;
let journalMade = false; // made by this visit: one kept before was emptied
// Once something is kept; localStorage outlives an eviction of IndexedDB.
const keptSomething = () => {
  stored.set("journalKept", "1");
  askToKeepForGood();
};

function openJournal() {
  if (!journal) {
    journal = new Promise((done, failed) => {
      const request = indexedDB.open("alir-journal", 1);
      request.onupgradeneeded = (event) => {
        journalMade = event.oldVersion === 0;
        request.result.createObjectStore("players", { keyPath: "name" });
        request.result.createObjectStore("sessions", { autoIncrement: true });
      };
      request.onsuccess = () => done(request.result);
      request.onerror = () => failed(request.error);
    });
  }
  return journal;
}

async function journalStore(name, mode) {
  return (await openJournal()).transaction(name, mode).objectStore(name);
}

const all = (store) => new Promise((done, failed) => {
  const request = store.getAll();
  request.onsuccess = () => done(request.result);
  request.onerror = () => failed(request.error);
});

// The journal as the program reads it (kJournal says how).
async function readJournal() {
  const { unkept, refused, emptied, player, session, separator } = kJournal;
  try {
    const players = await all(await journalStore("players", "readonly"));
    players.sort((a, b) => b.chosen - a.chosen);
    const sessions = await all(await journalStore("sessions", "readonly"));
    const lost = journalMade && stored.get("journalKept") === "1";
    return (lost ? unkept + separator + emptied + "\n" : "") +
      players.map((p) => player + separator + p.name + "\n").join("") +
      sessions.map((s) => session + separator + kSessionFields.map((f) => s[f.name] ?? "").join(separator) + "\n").join("");
  } catch (e) {
    console.warn("the journal cannot be read: " + e);
    return unkept + separator + refused + "\n";
  }
}

// Read once as the page loads, while the program is fetched and compiled,
// for the program's first read at its start; each later start reads again.
let readAtLoad = location.protocol === "file:" ? null : readJournal();
export function journalRead() {
  // Asked once the program reads, never before it runs: a refusal is said on its menu.
  if (stored.get("journalKept")) askToKeepForGood();
  const text = readAtLoad ?? readJournal();
  readAtLoad = null;
  return text;
}

// A session as it ends: its fields.
export function journalAdd(line) {
  const values = line.split(kJournal.separator);
  const session = {};
  kSessionFields.forEach((f, i) => {
    session[f.name] = values[i] === "" ? null : f.number ? Number(values[i]) : values[i];
  });
  journalStore("sessions", "readwrite").then((store) => { store.add(session).onsuccess = keptSomething; })
    .catch((e) => console.warn("the session cannot be kept: " + e));
}

// A session gone (a child forgotten in the class): the one kept with these
// fields (as journalAdd is given them).
export function journalForget(line) {
  const values = line.split(kJournal.separator);
  const same = (kept) => kSessionFields.every((f, i) => String(kept[f.name] ?? "") === values[i]);
  journalStore("sessions", "readwrite").then((store) => {
    store.openCursor().onsuccess = (event) => {
      const cursor = event.target.result;
      if (!cursor) return;
      if (same(cursor.value)) cursor.delete();
      cursor.continue();
    };
  }).catch((e) => console.warn("the session cannot be forgotten: " + e));
}

export function journalChoose(name) {
  journalStore("players", "readwrite").then((store) => {
    store.put({ name, chosen: Date.now() }).onsuccess = keptSomething;
  }).catch((e) => console.warn("the player cannot be kept: " + e));
}

document.getElementById("journal-csv").addEventListener("click", () => {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([program.journalCsv()], { type: "text/csv;charset=utf-8" }));
  link.download = "parties-alir.csv";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  backToGame();
});

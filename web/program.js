// The program in the page (alir.*.js and alir.*.wasm, or the teacher's,
// alir-enseignant.*, on a page opened with ?enseignant), started by
// index.html: the page's calls it is given, and the status line, which
// follows it from its start to its end.
import { pageCalls, program } from "./bridge.js";

const statusLine = document.getElementById("status");
let ready = false;

// Whether the program has started once.
export const isReady = () => ready;

// The program's sleep in a key wait ends at its time, or when the page
// wakes it: a key queued, or something the program is to look at.
let wakeOnKey = null;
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
export function wakeProgram() {
  if (wakeOnKey) wakeOnKey();
}

// What the menu shows changed: it draws itself again, once it waits for a
// key.
export function redrawMenu() {
  program.menuChanged();
  wakeProgram();
}

// Gives the program, started by index.html, the page's answers to its
// calls (Module.alirPage); its main runs once it has them. started: called
// at its first start.
export function startProgram(calls, started) {
  Object.assign(window.Module, {
    alirPage: pageCalls({
      ...calls,
      programStarted() {
        if (!ready) {
          ready = true;
          started();
        }
        statusLine.textContent = program.name() + " : en marche";
      },
      programEnded(code, note) {
        let text = program.name() + " est arrêté";
        if (code !== 0) text += " (code " + code + ")";
        if (note) text += " : " + note;
        statusLine.textContent = text + ". Une touche le relance.";
      },
    }),
    onAbort: (what) => {
      statusLine.textContent = "Le programme s'est arrêté sur une erreur : " + what;
    },
  });
  Module.pageReady();
}

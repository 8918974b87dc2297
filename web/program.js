// The program in the page: its emscripten settings, its script (alir.*.js
// and alir.*.wasm, named by page.js's tag in index.html; the teacher's,
// alir-enseignant.*, on a page opened with ?enseignant), and the status
// line, which follows it from its start to its end.
import { pageCalls, program } from "./bridge.js";

const statusLine = document.getElementById("status");
let ready = false;

// Whether the program has started once.
export const isReady = () => ready;

// Loads the program. calls: the page's answers to the program's calls
// (Module.alirPage); started: called at its first start.
export function loadProgram(calls, started) {
  const tag = document.querySelector("script[data-program]").dataset;
  const teacher = new URLSearchParams(location.search).has("enseignant");
  const files = teacher ? { program: tag.teacherProgram, module: tag.teacherModule } : tag;
  window.Module = {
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
    locateFile: (path) => (path.endsWith(".wasm") ? files.module : path),
    onAbort: (what) => {
      statusLine.textContent = "Le programme s'est arrêté sur une erreur : " + what;
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  const script = document.createElement("script");
  script.src = files.program;
  script.onerror = () => {
    statusLine.textContent = "Le programme n'a pas pu être chargé : rechargez la page.";
  };
  document.body.append(script);
}

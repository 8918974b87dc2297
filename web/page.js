// The page around the program: it starts the page's jobs, each a module of
// its own (the picture, its layout and the on-screen keyboard, the keys, the
// sound, full screen, the word list, the journal, the developer's tools),
// then the program (see web/browser_backend.cpp and web/page_main.cpp) and
// the service worker that keeps the page for use with no network.
import { classOpened, classRead, classSessionAdd, classSessionForget, deviceLabel, startClass } from "./class.js";
import "./class_view.js";
import "./dev.js";
import { journalAdd, journalChoose, journalRead } from "./journal.js";
import { nextKey } from "./keys.js";
import { gameHint } from "./layout.js";
import { backToGame, present } from "./picture.js";
import { sleepUntilKey, startProgram } from "./program.js";
import { speaker } from "./sound.js";
import { startLists } from "./word_list.js";

const kWorkerWaitMs = 5000;

// Opened as a file (where a browser runs the module at all) the page loads
// no program: index.html says to serve it.
if (location.protocol !== "file:") {
  // The school's list and the class's files are asked for under the
  // service worker, which answers for one that is not there (no failed
  // request in the console); the worker is registered once the program is
  // on its way.
  let inControl = Promise.resolve(null);
  const classCalls = { classRead, classOpened, classSessionAdd, classSessionForget, deviceLabel };
  startProgram({ nextKey, sleepUntilKey, present, speaker, journalRead, journalAdd, journalChoose, gameHint, ...classCalls }, () => {
    backToGame();
    startLists(inControl);
  });
  if ("serviceWorker" in navigator) {
    inControl = navigator.serviceWorker.register("sw.js").then(
      () =>
        navigator.serviceWorker.controller ||
        new Promise((done) => {
          navigator.serviceWorker.addEventListener("controllerchange", done, { once: true });
          setTimeout(done, kWorkerWaitMs); // a worker that fails to install: ask without it
        }),
      () => null,
    );
  }
  startClass(inControl);
}

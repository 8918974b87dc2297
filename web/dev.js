// A developer's tools, with ?dev in the address only: the key-script panel
// ("Script de touches" replays a script on the virtual clock, as
// `PROGRAM --replay FILE --screen -` does; "Enregistrement" puts there the
// keys of the run in the canvas as a key script), and window.alirPage, what
// the page's tests read and drive. Without ?dev neither is there.
import { program } from "./bridge.js";
import * as fullscreen from "./fullscreen.js";
import * as layout from "./layout.js";
import * as picture from "./picture.js";
import { isReady } from "./program.js";
import { soundState, speaker } from "./sound.js";
import * as lists from "./word_list.js";

const byId = (id) => document.getElementById(id);

if (new URLSearchParams(location.search).has("dev")) {
  const scriptPanel = byId("script-panel");
  scriptPanel.hidden = false;
  scriptPanel.addEventListener("toggle", () => {
    if (!scriptPanel.open) picture.backToGame();
  });
  byId("show-recording").addEventListener("click", () => {
    if (isReady()) byId("script").value = program.recording().script;
  });
  byId("run-script").addEventListener("click", () => {
    if (!isReady()) return;
    const result = program.runScript(byId("script").value);
    byId("script-result").textContent = "statut " + result.status + "\n" + result.errors + "\n" + result.screen;
  });

  window.alirPage = {
    ready: isReady,
    get firstFrameMs() {
      return picture.firstFrameMs;
    },
    get picture() {
      return layout.picture;
    },
    get escapeLocked() {
      return fullscreen.escapeLocked;
    },
    get wordList() {
      return lists.wordList;
    },
    get listChosen() {
      return lists.listChosen;
    },
    soundState,
    speaker,
    program: program.name,
    liveScreen: program.liveScreen,
    liveMs: program.liveMs,
    font: program.font,
    runScript: program.runScript,
    recording: program.recording,
  };
}

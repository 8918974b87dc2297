// The page around the program: the canvas and its layout, the key queue
// (real keys, the on-screen keyboard, taps on the picture), the sound and
// its mute button, full screen, the word list in use, the key-script replay
// (with ?dev in the address), and the service worker that keeps the page
// for use with no network. The program (alir.*.js, alir.*.wasm, named by
// this script's tag) calls Module.alirPage; see
// console/backend/browser_backend.cpp and web/page_main.cpp.
"use strict";

var alirPage = (() => {
  const byId = (id) => document.getElementById(id);
  const canvas = byId("canvas");
  const play = byId("play");
  const screenArea = byId("screen");
  const keyboard = byId("keyboard");
  const context = canvas.getContext("2d", { alpha: false });
  const statusLine = byId("status");
  const keys = []; // { item, at }: at is the event's time on the page's clock
  // The program's sleep in a key wait ends at its time or with the next key.
  let wakeOnKey = null;
  // A key enters the queue with the time it was typed: the program stamps
  // it with that moment of its virtual clock, not with its next wake-up.
  const queueKey = (item, event) => {
    keys.push({ item, at: event.timeStamp });
    if (wakeOnKey) wakeOnKey();
  };
  let image = null;
  let ready = false;

  const page = {
    firstFrameMs: null, // page clock when the first frame was drawn
    frames: 0,
  };

  // What the browser keeps for this page.
  const stored = {
    get(name) {
      try {
        return localStorage.getItem("alir." + name);
      } catch {
        return null;
      }
    },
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

  // Focus goes back to the game after any button, panel or file choice.
  const backToGame = () => canvas.focus({ preventScroll: true });

  // --- the on-screen keyboard: French AZERTY, capitals as the games want
  // them. Each key is queued as the real key would be. Two forms: rows of
  // ten, or each row in two halves where ten keys of 44 px do not fit.
  const kKeySpecials = {
    Entrée: "dEnter",
    Effacer: "dBackspace",
    Échap: "dEscape",
    Espace: "t ",
    "←": "dArrowLeft",
    "↑": "dArrowUp",
    "↓": "dArrowDown",
    "→": "dArrowRight",
  };
  // A row: labels, a label followed by "*N" spans N columns.
  const kKeyForms = {
    10: [
      "1 2 3 4 5 6 7 8 9 0",
      "A Z E R T Y U I O P",
      "Q S D F G H J K L M",
      "W X C V B N Effacer*2 Entrée*2",
      "Échap*2 ← ↑ ↓ → Espace*4",
    ],
    5: [
      "1 2 3 4 5",
      "6 7 8 9 0",
      "A Z E R T",
      "Y U I O P",
      "Q S D F G",
      "H J K L M",
      "W X C V B",
      "N Espace Effacer Entrée*2",
      "Échap ← ↑ ↓ →",
    ],
  };
  const kMinKey = 44; // CSS px: a child's finger
  const kGap = 4;
  let keyboardForm = 0;

  function buildKeyboard(columns) {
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
        button.dataset.key = kKeySpecials[label] ?? "t" + label;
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

  const touchScreen = matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  const keyboardToggle = byId("keyboard-toggle");
  // The hint under the picture: how to answer in the game being played, as
  // its help says it (the program gives it), else how to choose a game.
  let gameHint = "";
  const showHint = () => {
    byId("hint").textContent =
      gameHint ||
      (keyboard.hidden
        ? "Tapez un chiffre pour choisir un jeu ; Échap revient au menu."
        : "Touchez une ligne du menu pour jouer ; Échap revient au menu.");
  };
  page.gameHint = (text) => {
    gameHint = text;
    showHint();
  };
  function showKeyboard(shown) {
    keyboard.hidden = !shown;
    keyboardToggle.setAttribute("aria-pressed", String(shown));
    showHint();
    layout();
  }
  keyboardToggle.addEventListener("click", () => {
    const shown = keyboard.hidden;
    stored.set("keyboard", shown ? "1" : "0");
    showKeyboard(shown);
    backToGame();
  });

  // --- layout. The picture: whole multiples of 320x200 device pixels when
  // the area holds it at least twice (in CSS pixels), else the largest 4:3
  // area (the PC's pixels were taller than wide). With the keyboard: under
  // the picture or beside it, whichever leaves the larger picture.
  function pictureSize(width, height) {
    if (Math.min(width / 320, height / 200) >= 2) {
      const dpr = window.devicePixelRatio || 1;
      const times = Math.floor(Math.min((width * dpr) / 320, (height * dpr) / 200));
      return { width: (320 * times) / dpr, height: (200 * times) / dpr, exact: times };
    }
    const w = Math.floor(Math.min(width, (height * 4) / 3));
    return { width: w, height: Math.floor((w * 3) / 4), exact: 0 };
  }

  // The keyboard's size in an arrangement, or null when its keys would be
  // under 44 px there.
  function keyboardSize(columns, beside, width, height) {
    const rows = kKeyForms[columns].length;
    const gaps = (n) => (n - 1) * kGap + 2 * kGap;
    let keyWidth;
    let keyHeight;
    if (beside) {
      // Beside the picture every pixel of the keys is taken from it.
      keyHeight = kMinKey;
      keyWidth = kMinKey;
    } else {
      // The picture takes the whole width first, the keys what is left.
      keyWidth = Math.min(72, Math.floor((width - gaps(columns)) / columns));
      const left = height - pictureSize(width, height).height;
      keyHeight = Math.max(kMinKey, Math.min(56, keyWidth, Math.floor((left - gaps(rows)) / rows)));
    }
    if (keyWidth < kMinKey || keyHeight < kMinKey) return null;
    const size = { columns, keyWidth, keyHeight, width: columns * keyWidth + gaps(columns), height: rows * keyHeight + gaps(rows) };
    if (size.width > width || size.height > height) return null;
    return size;
  }

  function layout() {
    const width = play.clientWidth;
    const height = play.clientHeight;
    let best = { beside: false, keys: null, picture: pictureSize(width, height) };
    if (!keyboard.hidden) {
      best = null;
      for (const columns of [10, 5]) {
        for (const beside of [false, true]) {
          const keys = keyboardSize(columns, beside, width, height);
          if (!keys) continue;
          const picture = beside ? pictureSize(width - keys.width, height) : pictureSize(width, height - keys.height);
          if (!best || picture.width > best.picture.width + 1) best = { beside, keys, picture };
        }
      }
      if (best) {
        buildKeyboard(best.keys.columns);
        keyboard.style.setProperty("--key-width", best.keys.keyWidth + "px");
        keyboard.style.setProperty("--key-height", best.keys.keyHeight + "px");
      } else {
        best = { beside: false, keys: null, picture: pictureSize(width, height) };
      }
    }
    play.classList.toggle("beside", best.beside);
    // The screen area's own size, once the keyboard took its place.
    const areaWidth = best.beside ? width - best.keys.width : width;
    const areaHeight = best.keys && !best.beside ? height - best.keys.height : height;
    const { width: w, height: h } = best.picture;
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
    canvas.style.left = Math.floor((areaWidth - w) / 2) + "px";
    canvas.style.top = Math.floor((areaHeight - h) / 2) + "px";
    page.picture = best.picture;
  }
  new ResizeObserver(layout).observe(play);

  page.present = (rgba, width, height) => {
    if (!image || image.width !== width || image.height !== height) {
      canvas.width = width;
      canvas.height = height;
      image = new ImageData(width, height);
    }
    image.data.set(rgba);
    context.putImageData(image, 0, 0);
    page.frames += 1;
    if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
  };

  // --- the speaker: a square wave, started by the first key (browsers let
  // a page make sound only after the user did something). The mute button
  // is remembered. A running audio context renders all the time, silence
  // too, at a cost of about 2 % of a core: it sleeps after a while silent.
  const sound = { context: null, oscillator: null, gain: null, hz: 0, beepUntil: 0, timer: 0, sleepTimer: 0, asleep: false };
  const kVolume = 0.06;
  const kSleepAfterMs = 2000;
  const muteButton = byId("mute");
  let muted = stored.get("mute") === "1";
  function showMute() {
    muteButton.setAttribute("aria-pressed", String(muted));
    muteButton.textContent = muted ? "Son coupé" : "Son";
  }
  showMute();
  muteButton.addEventListener("click", () => {
    muted = !muted;
    stored.set("mute", muted ? "1" : "0");
    showMute();
    applySound();
    backToGame();
  });
  function applySound() {
    if (!sound.context) return;
    const at = sound.context.currentTime;
    const hz = performance.now() < sound.beepUntil ? 800 : sound.hz;
    if (hz > 0 && !muted) {
      clearTimeout(sound.sleepTimer);
      sound.sleepTimer = 0;
      wakeSound();
      sound.oscillator.frequency.setValueAtTime(hz, at);
      sound.gain.gain.setValueAtTime(kVolume, at);
    } else {
      sound.gain.gain.setValueAtTime(0, at);
      if (!sound.sleepTimer && !sound.asleep) {
        sound.sleepTimer = setTimeout(() => {
          sound.sleepTimer = 0;
          sound.asleep = true;
          sound.context.suspend().catch(() => {});
        }, kSleepAfterMs);
      }
    }
  }
  function wakeSound() {
    sound.asleep = false;
    if (sound.context.state === "suspended") sound.context.resume().catch(() => {});
  }
  function startSound() {
    if (sound.context) {
      // Asleep by its own choice, it wakes for the next sound, not a key.
      if (!sound.asleep) wakeSound();
      return;
    }
    sound.context = new AudioContext();
    sound.oscillator = sound.context.createOscillator();
    sound.oscillator.type = "square";
    sound.gain = sound.context.createGain();
    sound.gain.gain.value = 0;
    sound.oscillator.connect(sound.gain).connect(sound.context.destination);
    sound.oscillator.start();
    applySound();
  }
  // kind: 0 a tone of hz, 1 silence, 2 a beep of 800 Hz for a quarter second.
  page.speaker = (kind, hz) => {
    if (kind === 0) sound.hz = hz;
    if (kind === 1) {
      sound.hz = 0;
      sound.beepUntil = 0;
    }
    if (kind === 2) {
      sound.beepUntil = performance.now() + 250;
      clearTimeout(sound.timer);
      sound.timer = setTimeout(applySound, 251);
    }
    applySound();
  };

  // What is playing, for the tests: null before the first key.
  page.soundState = () =>
    sound.context && {
      state: sound.context.state,
      type: sound.oscillator.type,
      hz: sound.oscillator.frequency.value,
      volume: sound.gain.gain.value,
      muted,
    };

  // --- keys: queued as "t" + typed text, "c" + a letter with Ctrl, or
  // "d" + the browser's name of a key without text; the program maps them.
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
      queueKey("c" + e.key, e);
    } else if ([...e.key].length === 1 && (!e.ctrlKey || altGr)) {
      queueKey("t" + e.key, e);
    } else if (!e.ctrlKey && !e.altKey) {
      queueKey("d" + e.key, e);
    } else {
      return;
    }
    if (!kBrowserKeys.has(e.key)) e.preventDefault();
  });
  page.nextKey = () => (keys.length ? keys.shift() : null);
  page.sleepUntilKey = (ms) =>
    new Promise((resolve) => {
      const end = () => {
        clearTimeout(timer);
        wakeOnKey = null;
        resolve();
      };
      const timer = setTimeout(end, ms);
      wakeOnKey = end;
    });

  // A tap on the picture: on a line of the menu it starts that game, on the
  // end screen it starts the program again (the program says which key).
  canvas.addEventListener("pointerdown", (e) => {
    canvas.focus({ preventScroll: true });
    if (!ready) return;
    startSound();
    const box = canvas.getBoundingClientRect();
    const row = Math.floor(((e.clientY - box.top) / box.height) * 25) + 1;
    const key = Module._alir_tap_key(row);
    if (key) queueKey("t" + String.fromCharCode(key), e);
  });

  page.programStarted = () => {
    if (!ready) started();
    statusLine.textContent = page.program() + " : en marche";
  };
  page.programEnded = (code, note) => {
    let text = page.program() + " est arrêté";
    if (code !== 0) text += " (code " + code + ")";
    if (note) text += " : " + note;
    statusLine.textContent = text + ". Une touche le relance.";
  };

  // --- full screen: the picture and its keyboard. The button or Alt+Enter
  // (as in the window) goes in; Esc then reaches the game where the browser
  // lets the page keep it (keyboard.lock), and a button shows the way out.
  const fullScreen = {
    request: play.requestFullscreen || play.webkitRequestFullscreen,
    exit: document.exitFullscreen || document.webkitExitFullscreen,
    element: () => document.fullscreenElement || document.webkitFullscreenElement || null,
  };
  page.escapeLocked = false;
  async function enterFullScreen() {
    await fullScreen.request.call(play);
    if (navigator.keyboard && navigator.keyboard.lock) {
      try {
        await navigator.keyboard.lock(["Escape"]);
        page.escapeLocked = true;
      } catch {
        page.escapeLocked = false;
      }
    }
  }
  function leaveFullScreen() {
    if (navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
    page.escapeLocked = false;
    return fullScreen.exit.call(document);
  }
  function toggleFullScreen() {
    if (!fullScreen.request) return;
    (fullScreen.element() ? leaveFullScreen() : enterFullScreen()).catch(() => {});
  }
  for (const change of ["fullscreenchange", "webkitfullscreenchange"]) {
    document.addEventListener(change, () => {
      if (!fullScreen.element()) page.escapeLocked = false;
      backToGame();
    });
  }
  const fullScreenButton = byId("fullscreen");
  fullScreenButton.hidden = typeof fullScreen.request !== "function";
  fullScreenButton.addEventListener("click", toggleFullScreen);
  byId("leave-fullscreen").addEventListener("click", () => {
    leaveFullScreen().catch(() => {});
    backToGame();
  });

  // --- calls into the program. Not through ccall: while the program sleeps
  // ccall would wait for it to finish.
  function withBytes(bytes, use) {
    const pointer = Module._malloc(Math.max(1, bytes.length));
    try {
      Module.HEAPU8.set(bytes, pointer);
      return use(pointer);
    } finally {
      Module._free(pointer);
    }
  }
  function withString(text, use) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const pointer = Module._malloc(size);
    try {
      Module.stringToUTF8(text, pointer, size);
      return use(pointer);
    } finally {
      Module._free(pointer);
    }
  }
  const text = (pointer) => Module.UTF8ToString(pointer);

  // --- the word list in use: a teacher's own (kept in this browser until
  // removed), else the school's (MOTLST or motlst.txt beside the page on the
  // server), else the shipped one.
  const kMaxListBytes = 64 * 1024; // 5,000 words and more: any real list
  const listLine = byId("list-in-use");
  const removeListButton = byId("remove-list");
  const reportBox = byId("word-list-box");
  const report = byId("word-list-report");
  page.wordList = { kind: "shipped", name: "", words: 0 };

  function showList(kind, name, words) {
    page.wordList = { kind, name, words };
    const count = words + (words === 1 ? " mot" : " mots");
    listLine.textContent =
      kind === "own"
        ? `Liste : ${name} (gardée dans ce navigateur), ${count}`
        : kind === "school"
          ? `Liste de l'école (${name}), ${count}`
          : `Liste livrée avec alir, ${count}`;
    removeListButton.hidden = kind !== "own";
  }
  function showReport(message, fine) {
    report.textContent = message;
    reportBox.classList.toggle("fine", fine);
    reportBox.hidden = false;
  }
  byId("close-report").addEventListener("click", () => {
    reportBox.hidden = true;
    backToGame();
  });

  // Makes bytes the list in use; gives the number of its words (0: refused,
  // the list in use stays) and the French report.
  page.loadWordList = (name, bytes) => {
    if (bytes.length > kMaxListBytes) {
      return { words: 0, report: tooLarge(name, bytes.length) };
    }
    const words = withString(name, (namePointer) =>
      withBytes(bytes, (pointer) => Module._alir_load_word_list(namePointer, pointer, bytes.length)),
    );
    return { words, report: text(Module._alir_word_list_report()) };
  };
  function tooLarge(name, size) {
    return `${name} : ${Math.round(size / 1024)} Ko, trop grand pour une liste de mots (au plus ${kMaxListBytes / 1024} Ko). Il n'est pas lu.\n`;
  }
  const kStayName = { own: "votre liste", school: "la liste de l'école", shipped: "la liste livrée" };
  function refused(result) {
    showReport(result.report + `La liste en place reste : ${kStayName[page.wordList.kind] ?? kStayName.shipped}.`, false);
  }

  function toBase64(bytes) {
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary);
  }
  const fromBase64 = (data) => Uint8Array.from(atob(data), (c) => c.charCodeAt(0));

  async function useFile(file) {
    if (file.size > kMaxListBytes) {
      refused({ report: tooLarge(file.name, file.size) });
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const result = page.loadWordList(file.name, bytes);
    if (!result.words) {
      refused(result);
      return;
    }
    const kept = stored.set("wordList", JSON.stringify({ name: file.name, data: toBase64(bytes) }));
    showList("own", file.name, result.words);
    showReport(result.report + (kept ? "Elle est gardée dans ce navigateur." : "Ce navigateur ne peut pas la garder."), true);
  }
  let pendingFile = null; // chosen before the program was ready
  const wordListInput = byId("word-list");
  wordListInput.addEventListener("change", () => {
    const file = wordListInput.files[0];
    wordListInput.value = "";
    backToGame();
    if (!file) return;
    if (ready) useFile(file);
    else pendingFile = file;
  });

  // The school's list, asked of the server each time (the service worker
  // keeps the last one for use with no network).
  async function schoolList() {
    for (const name of ["MOTLST", "motlst.txt"]) {
      let response;
      try {
        response = await fetch(name, { cache: "no-cache" });
      } catch {
        continue;
      }
      if (!response.ok) continue;
      const bytes = new Uint8Array(await response.arrayBuffer());
      return { name, bytes };
    }
    return null;
  }

  async function chooseList() {
    const own = stored.get("wordList");
    if (own) {
      try {
        const { name, data } = JSON.parse(own);
        const result = page.loadWordList(name, fromBase64(data));
        if (result.words) {
          showList("own", name, result.words);
          return;
        }
      } catch {}
      stored.set("wordList", null);
    }
    const school = await schoolList();
    if (school && page.wordList.kind !== "own") {
      const result = page.loadWordList(school.name, school.bytes);
      if (result.words) {
        showList("school", school.name, result.words);
        return;
      }
      showReport("La liste de l'école n'est pas utilisée.\n" + result.report, false);
    }
    if (page.wordList.kind !== "own") showList("shipped", "", Module._alir_use_shipped_word_list());
  }
  removeListButton.addEventListener("click", () => {
    stored.set("wordList", null);
    page.wordList = { kind: "removed", name: "", words: 0 };
    reportBox.hidden = true;
    backToGame();
    page.listChosen = chooseList();
  });

  // --- a key script replayed on the virtual clock, as `PROGRAM --replay
  // FILE --screen -` does: the status, the final screen as text, the
  // messages. A developer's tool: shown with ?dev in the address.
  page.runScript = (script) => {
    const status = withString(script, (pointer) => Module._alir_run_script(pointer));
    return { status, screen: text(Module._alir_script_screen()), errors: text(Module._alir_script_errors()) };
  };
  const scriptPanel = byId("script-panel");
  scriptPanel.hidden = !new URLSearchParams(location.search).has("dev");
  scriptPanel.addEventListener("toggle", () => {
    if (!scriptPanel.open) backToGame();
  });
  // The run in the canvas as --record and --log keep a window's: its keys
  // as a key script that replays it, its event log, and the screen it left
  // (empty while it runs). "Enregistrement" puts the script in the panel.
  page.recording = () => ({
    script: text(Module._alir_recorded_script()),
    log: text(Module._alir_run_log()),
    endScreen: text(Module._alir_run_end_screen()),
  });
  byId("show-recording").addEventListener("click", () => {
    if (ready) byId("script").value = page.recording().script;
  });
  byId("run-script").addEventListener("click", () => {
    if (!ready) return;
    const result = page.runScript(byId("script").value);
    byId("script-result").textContent = "statut " + result.status + "\n" + result.errors + "\n" + result.screen;
  });

  // --- the players' journal, in this browser's IndexedDB: a store of the
  // players ("name", "chosen": the order of the choices) and one of the
  // sessions, with the fields of the native journal. The program reads it
  // once at start and writes each session as it ends; a browser without
  // IndexedDB (or one that refuses it) plays on keeping nothing, and one
  // that emptied it (storage evicted) has lost what it kept: the program is
  // told which ("U", why), and the menu says it.
  const sessionFields = ["player", "game", "started", "ended", "level", "right_answers", "asked", "score",
    "ending", "error_code"];
  const numberFields = new Set(["level", "right_answers", "asked", "score", "error_code"]);
  let journal = null;
  let journalMade = false; // made by this visit: one kept before was emptied
  // Once something is kept; localStorage outlives an eviction of IndexedDB.
  const keptSomething = () => stored.set("journalKept", "1");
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
  page.journalRead = async () => {
    try {
      const players = await all(await journalStore("players", "readonly"));
      players.sort((a, b) => b.chosen - a.chosen);
      const sessions = await all(await journalStore("sessions", "readonly"));
      const emptied = journalMade && stored.get("journalKept") === "1";
      return (emptied ? "U\temptied\n" : "") + players.map((p) => "P\t" + p.name + "\n").join("") +
        sessions.map((s) => "S\t" + sessionFields.map((f) => s[f] ?? "").join("\t") + "\n").join("");
    } catch (e) {
      console.warn("the journal cannot be read: " + e);
      return "U\trefused\n";
    }
  };
  page.journalAdd = (line) => {
    const values = line.split("\t");
    const session = {};
    sessionFields.forEach((f, i) => {
      session[f] = values[i] === "" ? null : numberFields.has(f) ? Number(values[i]) : values[i];
    });
    journalStore("sessions", "readwrite").then((store) => { store.add(session).onsuccess = keptSomething; })
      .catch((e) => console.warn("the session cannot be kept: " + e));
  };
  page.journalChoose = (name) => {
    journalStore("players", "readwrite").then((store) => {
      store.put({ name, chosen: Date.now() }).onsuccess = keptSomething;
    }).catch((e) => console.warn("the player cannot be kept: " + e));
  };
  page.journalCsv = () => text(Module._alir_journal_csv());
  byId("journal-csv").addEventListener("click", () => {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([page.journalCsv()], { type: "text/csv;charset=utf-8" }));
    link.download = "parties-alir.csv";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    backToGame();
  });

  page.program = () => text(Module._alir_page_program());
  page.liveScreen = () => text(Module._alir_live_screen());
  page.liveMs = () => Module._alir_live_ms();
  page.font = () => {
    const pointer = Module._alir_font();
    return Array.from(Module.HEAPU8.subarray(pointer, pointer + 256 * 8));
  };
  page.ready = () => ready;
  page.listChosen = null; // a promise, once the program runs
  function started() {
    ready = true;
    canvas.focus({ preventScroll: true });
    page.listChosen = chooseList().then(() => {
      if (pendingFile) return useFile(pendingFile);
    });
  }

  // --- start: the keyboard where the screen is touched (or asked for), the
  // program unless the page was opened as a file, the service worker.
  showKeyboard(stored.get("keyboard") === null ? touchScreen : stored.get("keyboard") === "1");
  const tag = document.currentScript;
  page.openedAsFile = location.protocol === "file:";
  if (page.openedAsFile) {
    byId("file-message").hidden = false;
    statusLine.textContent = "Page à ouvrir par un serveur web (voir le message).";
  } else {
    page.programFile = tag.dataset.program;
    page.moduleFile = tag.dataset.module;
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  }
  return page;
})();

var Module = {
  alirPage,
  locateFile: (path) => (path.endsWith(".wasm") ? alirPage.moduleFile : path),
  onAbort: (what) => {
    document.getElementById("status").textContent = "Le programme s'est arrêté sur une erreur : " + what;
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
if (!alirPage.openedAsFile) {
  const program = document.createElement("script");
  program.src = alirPage.programFile;
  program.onerror = () => {
    document.getElementById("status").textContent = "Le programme n'a pas pu être chargé : rechargez la page.";
  };
  document.body.append(program);
}

// The page around the program: the canvas, the key queue, the sound, the
// full-screen button, a teacher's word list and the key-script replay. The
// program (alir.js, alir.wasm) calls Module.alirPage; see
// console/backend/browser_backend.cpp.
"use strict";

var alirPage = (() => {
  const canvas = document.getElementById("canvas");
  const screenArea = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const statusLine = document.getElementById("status");
  const keys = [];
  let image = null;
  let ready = false;

  const page = {
    firstFrameMs: null,  // page clock when the first frame was drawn
    frames: 0,
  };

  // The picture fills the largest 4:3 area of the screen area: the PC's
  // pixels were taller than wide.
  function layout() {
    const w = screenArea.clientWidth;
    const h = screenArea.clientHeight;
    const width = Math.floor(Math.min(w, (h * 4) / 3));
    const height = Math.floor((width * 3) / 4);
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    canvas.style.left = Math.floor((w - width) / 2) + "px";
    canvas.style.top = Math.floor((h - height) / 2) + "px";
  }
  new ResizeObserver(layout).observe(screenArea);
  layout();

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
  // a page make sound only after the user did something).
  const sound = { context: null, oscillator: null, gain: null, hz: 0, beepUntil: 0, timer: 0 };
  const kVolume = 0.06;
  function applySound() {
    if (!sound.context) return;
    const at = sound.context.currentTime;
    const hz = performance.now() < sound.beepUntil ? 800 : sound.hz;
    if (hz > 0) {
      sound.oscillator.frequency.setValueAtTime(hz, at);
      sound.gain.gain.setValueAtTime(kVolume, at);
    } else {
      sound.gain.gain.setValueAtTime(0, at);
    }
  }
  function startSound() {
    if (sound.context) {
      if (sound.context.state === "suspended") sound.context.resume();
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
      keys.push("c" + e.key);
    } else if ([...e.key].length === 1 && (!e.ctrlKey || altGr)) {
      keys.push("t" + e.key);
    } else if (!e.ctrlKey && !e.altKey) {
      keys.push("d" + e.key);
    } else {
      return;
    }
    if (!kBrowserKeys.has(e.key)) e.preventDefault();
  });
  page.nextKey = () => (keys.length ? keys.shift() : null);

  page.programEnded = (code, note) => {
    let text = "Le programme est terminé";
    if (code !== 0) text += " (code " + code + ")";
    if (note) text += " : " + note;
    statusLine.textContent = text + ". Une touche le relance.";
  };

  // --- full screen: the screen area, the picture letterboxed in it; the
  // button or Alt+Enter (as in the window) goes in, Alt+Enter or the
  // browser's own Esc comes out.
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else screenArea.requestFullscreen();
  }
  document.getElementById("fullscreen").addEventListener("click", (e) => {
    e.currentTarget.blur();
    toggleFullScreen();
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

  // A teacher's word list for this session, checked as `motlst check` does;
  // the shipped one stays when the file has a problem.
  page.loadWordList = (name, bytes) => {
    const report = withString(name, (namePointer) =>
      withBytes(bytes, (pointer) => text(Module._alir_load_word_list(namePointer, pointer, bytes.length))));
    return { ok: report === "", report };
  };
  const wordListInput = document.getElementById("word-list");
  const wordListReport = document.getElementById("word-list-report");
  wordListInput.addEventListener("change", async () => {
    const file = wordListInput.files[0];
    wordListInput.value = "";
    if (!file || !ready) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const result = page.loadWordList(file.name, bytes);
    wordListReport.hidden = false;
    wordListReport.classList.toggle("fine", result.ok);
    wordListReport.textContent = result.ok
      ? file.name + " : " + Math.floor(bytes.length / 10) + " mots, la liste de cette séance."
      : result.report + "La liste livrée reste en place.";
    canvas.focus();
  });

  // A key script replayed on the virtual clock, as `PROGRAM --replay FILE
  // --screen -` does: the status, the final screen as text, the messages.
  page.runScript = (script) => {
    const status = withString(script, (pointer) => Module._alir_run_script(pointer));
    return { status, screen: text(Module._alir_script_screen()), errors: text(Module._alir_script_errors()) };
  };
  document.getElementById("run-script").addEventListener("click", () => {
    if (!ready) return;
    const result = page.runScript(document.getElementById("script").value);
    document.getElementById("script-result").textContent =
      "statut " + result.status + "\n" + result.errors + "\n" + result.screen;
  });

  page.program = () => text(Module._alir_page_program());
  page.liveScreen = () => text(Module._alir_live_screen());
  page.liveMs = () => Module._alir_live_ms();
  page.font = () => {
    const pointer = Module._alir_font();
    return Array.from(Module.HEAPU8.subarray(pointer, pointer + 256 * 8));
  };
  page.ready = () => ready;
  page.started = () => {
    ready = true;
    statusLine.textContent = page.program();
    canvas.focus();
  };
  return page;
})();

var Module = {
  alirPage,
  onRuntimeInitialized: () => alirPage.started(),
  onAbort: (what) => {
    document.getElementById("status").textContent = "Le programme s'est arrêté sur une erreur : " + what;
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};

// The page's calls into the program: its exports (Module._alir_*, see
// web/page_main.cpp, web/word_list.cpp and web/page_journal.cpp). Not
// through ccall: while the program sleeps ccall would wait for it to finish.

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

export const program = {
  // The program's name (the native program of that name replays the same
  // scripts).
  name: () => text(Module._alir_page_program()),
  // The key a tap on text row `row` (from 1) of the picture types, or 0.
  tapKey: (row) => Module._alir_tap_key(row),
  // Makes bytes the word list in use: the number of its words (0: refused,
  // the list in use stays) and the report, in French.
  loadWordList: (name, bytes) => {
    const words = withString(name, (namePointer) =>
      withBytes(bytes, (pointer) => Module._alir_load_word_list(namePointer, pointer, bytes.length)),
    );
    return { words, report: text(Module._alir_word_list_report()) };
  },
  // Puts the shipped list back in use: the number of its words.
  useShippedWordList: () => Module._alir_use_shipped_word_list(),
  // A key script replayed on the virtual clock, as `PROGRAM --replay FILE
  // --screen -` does: the status, the final screen as text, the messages.
  runScript: (script) => {
    const status = withString(script, (pointer) => Module._alir_run_script(pointer));
    return { status, screen: text(Module._alir_script_screen()), errors: text(Module._alir_script_errors()) };
  },
  // The run in the canvas as --record and --log keep a window's: its keys
  // as a key script that replays it, its event log, and the screen it left
  // (empty while it runs).
  recording: () => ({
    script: text(Module._alir_recorded_script()),
    log: text(Module._alir_run_log()),
    endScreen: text(Module._alir_run_end_screen()),
  }),
  // The players' sessions as the native journal's CSV.
  journalCsv: () => text(Module._alir_journal_csv()),
  // The program in the canvas: its screen as text, its virtual clock.
  liveScreen: () => text(Module._alir_live_screen()),
  liveMs: () => Module._alir_live_ms(),
  // The 8x8 glyphs, 8 bytes a character.
  font: () => {
    const pointer = Module._alir_font();
    return Array.from(Module.HEAPU8.subarray(pointer, pointer + 256 * 8));
  },
};

// The contract between the program and the page, the page's side
// (web/bridge.h is the program's): the page's functions the program calls,
// the program's exports the page calls, and the numbers and letters they
// pass.

// A session's fields as the journal keeps them, in their order (made by
// the build from journal/session_fields.h).
export { kSessionFields } from "./session_fields.js";

// What the speaker does: speaker(kind, hz).
export const kSpeaker = { tone: 0, silence: 1, beep: 2 };

// The first letter of a queued key says what the rest is.
export const kKey = {
  typed: "t", // text typed
  ctrl: "c", // a letter typed with Ctrl
  named: "d", // the browser's name of a key without text
  pc: "k", // keys as the PC's codes, "code,scan" each, separated by blanks (a tap's, from tapKeys)
};

// The journal as journalRead gives it: first, when the browser refused its
// storage or emptied it, a line that says which (unkept, refused or
// emptied); then one line a player (player, name), the last chosen first,
// then one line a session (session, its fields), the oldest first.
// journalAdd is given a session's fields alone. The parts of a line are
// separated by tabs.
export const kJournal = {
  unkept: "U",
  refused: "refused",
  emptied: "emptied",
  player: "P",
  session: "S",
  separator: "\t",
};

// The page's functions the program calls, as Module.alirPage (the calls of
// web/bridge.cpp).
const kPageCalls = [
  "nextKey", // () => { item, at } or null: the next key queued, and when it was typed
  "sleepUntilKey", // (ms) => a promise, settled after ms or at the next key queued
  "present", // (rgba, width, height): a frame
  "speaker", // (kind, hz)
  "programStarted", // (): the program runs
  "programEnded", // (code, note): it has ended
  "journalRead", // () => a promise of the journal's lines
  "journalAdd", // (fields): a session has ended
  "journalChoose", // (name): a player is chosen
  "gameHint", // (text): how to answer in the game being played, or "" on the menu
  "classRead", // () => a promise of { files: [{ name, bytes }], sessions: lines }: the class and its sessions
  "classOpened", // (problem): the class read is in use (""), or why not, in French
  "classSessionAdd", // (line): a class session has ended
  "classSessionForget", // (id, fields): a class session of a child forgotten in the class, gone
  "deviceLabel", // () => the label the teacher gave this device, or ""
];

// Module.alirPage from the page's jobs' functions: those the program calls,
// each there.
export function pageCalls(functions) {
  const calls = {};
  for (const name of kPageCalls) {
    if (typeof functions[name] !== "function") throw new Error(`the page has no ${name} for the program`);
    calls[name] = functions[name];
  }
  return calls;
}

// The program's exports the page calls (Module._alir_*). Not through
// ccall: while the program sleeps ccall would wait for it to finish.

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
  // The keys a tap on the text cell row, col (from 1) of the picture types,
  // as kKey.pc gives them ("" for none). atOnce: a tap on a line of a list
  // chooses it at once, else a first tap marks it.
  tapKeys: (row, col, atOnce) => text(Module._alir_tap_keys(row, col, atOnce ? 1 : 0)),
  // What the menu shows changed (the word list, the storage's notice): it
  // is to draw itself again, once it waits for a key (the program's sleep
  // is then to end).
  menuChanged: () => Module._alir_menu_changed(),
  // Makes bytes the word list in use: the number of its distinct words (0:
  // refused, the list in use stays) and the report, in French.
  // school: the school's list, beside the page.
  loadWordList: (name, bytes, school) => {
    const words = withString(name, (namePointer) =>
      withBytes(bytes, (pointer) => Module._alir_load_word_list(namePointer, pointer, bytes.length, school ? 1 : 0)),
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
  // The class's words (mots.txt's bytes) as the list in use, as loadWordList.
  loadClassWordList: (bytes) => ({
    words: withBytes(bytes, (pointer) => Module._alir_load_class_word_list(pointer, bytes.length)),
    report: text(Module._alir_word_list_report()),
  }),
  // This device's results file for the class ("" without a class).
  classResults: () => text(Module._alir_class_results()),
  // A results file's bytes join the class view: the number of its sessions
  // new to it, or -1 when it is refused (cut short, or no results file).
  classViewAdd: (bytes) => withBytes(bytes, (pointer) => Module._alir_class_view_add(pointer, bytes.length)),
  // The class view of the files added, one HTML page; now: local time,
  // "YYYY-MM-DD HH:MM:SS".
  classViewHtml: (now) => withString(now, (pointer) => text(Module._alir_class_view_html(pointer))),
  // The players' sessions as the native journal's CSV.
  journalCsv: () => text(Module._alir_journal_csv()),
  // The browser refused to keep the page's storage for good: the menu says
  // it may empty the journal.
  storageTransient: () => Module._alir_storage_transient(),
  // The program in the canvas: its screen as text, its virtual clock.
  liveScreen: () => text(Module._alir_live_screen()),
  liveMs: () => Module._alir_live_ms(),
  // The 8x8 glyphs, 8 bytes a character.
  font: () => {
    const pointer = Module._alir_font();
    return Array.from(Module.HEAPU8.subarray(pointer, pointer + 256 * 8));
  },
};

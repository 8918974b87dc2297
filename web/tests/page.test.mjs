// The page in headless Chromium, played with real keys: what the canvas
// shows, the picture's size, full screen, the mute button, a teacher's word
// list, the end of the program, the key-script panel (?dev) and where the
// focus goes. A screenshot of each screen is kept in build-web/artifacts/.
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { artifacts, kListLate, menuBack, openPage, programRuns, quitSuite, waitForScreen } from "./browser.mjs";
import { canvasText } from "./canvas-text.mjs";

let session;
let page;
before(async () => {
  session = await openPage({ query: "?dev" });
  page = session.page;
});
after(async () => session && (await session.close()));

// Waits until the canvas shows text at row, col (from 1).
async function canvasShows(row, col, text, timeout = 20000) {
  const until = Date.now() + timeout;
  let rows = [];
  while (Date.now() < until) {
    rows = await canvasText(page);
    if (rows[row - 1].substr(col - 1, text.length) === text) return rows;
    await new Promise((done) => setTimeout(done, 50));
  }
  assert.fail(`the canvas does not show "${text}" at ${row},${col}; it shows:\n${rows.join("\n")}`);
}

async function screenshot(name) {
  await page.screenshot({ path: join(artifacts, `${name}.png`) });
}

// Waits until the page has laid itself out again: the picture's size is set
// when the page's area has been measured, in the frame after a change.
const laidOut = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

test("the canvas shows the menu, a game's title and its level question after real keys", async () => {
  const menu = await canvasShows(1, 8, " A L I R : JEUX DE LECTURE ");
  assert.equal(menu[2].substr(4, 24), "1 PREMIER JEU DE LECTURE");
  assert.equal(menu[10].substr(4, 12), "9 RECHERCHES");
  await screenshot("menu");
  assert.equal(await page.textContent("#hint"), "Tapez un chiffre pour choisir un jeu ; F1 ou ? donne son aide.");
  assert.equal(await page.isVisible("#keyboard"), false, "no keyboard on a screen that is not touched");
  assert.equal(await page.evaluate(() => alirPage.soundState()), null, "no sound before the first key");
  await page.keyboard.press("7");
  await canvasShows(12, 11, "   A  L  I  R  5    ");
  // Under the picture, how to answer in this game, as its help says it.
  assert.equal(
    await page.textContent("#hint"),
    "Chaque mot retrouvé, en majuscules ou en minuscules, puis Entrée, avant la fin du temps",
  );
  await screenshot("title");
  await canvasShows(1, 8, "REGLE DU JEU : ");
  await page.keyboard.press("Space");
  await canvasShows(22, 3, "Quel est votre niveau (DE 1 A 9) ? _");
  await screenshot("level");
});

test("typed letters, Backspace and Enter reach the answer field", async () => {
  await page.keyboard.type("1");
  await page.keyboard.press("Enter");
  await canvasShows(22, 10, ". . . . . . . . . . ", 20000);
  await page.keyboard.type("chaz");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("t");
  const rows = await canvasShows(22, 10, "c h a t . ");
  assert.match(rows[19], /TEMPS/);
  await screenshot("answer");
  // A French keyboard's é, and Ctrl+L, get their PC codes (130, 12).
  const answerRow = () => page.evaluate(() => alirPage.liveScreen().split("\n")[21].substr(9, 14));
  await page.evaluate(() => document.getElementById("canvas").dispatchEvent(
    new KeyboardEvent("keydown", { key: "é", code: "Digit2", bubbles: true })));
  await page.keyboard.press("Control+l");
  await page.waitForFunction(() => alirPage.liveScreen().split("\n")[21].substr(9, 14) === "c h a t é ♀ . ");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.waitForFunction(() => alirPage.liveScreen().split("\n")[21].substr(9, 14) === "c h a t . . . ");
  assert.equal(await answerRow(), "c h a t . . . ");
  await page.keyboard.press("Enter");
  const until = Date.now() + 3000;
  let said = "";
  while (!said && Date.now() < until) said = (await canvasText(page))[23].match(/Tres Bien|recommencez/)?.[0];
  assert.ok(said, "no answer to the typed word");
  // The message stays 1.5 s and swallows the keys typed meanwhile.
  await page.waitForFunction(() => !/Tres Bien|recommencez/.test(alirPage.liveScreen().split("\n")[23]));
});

test("the speaker is a square wave; a beep is 800 Hz for a quarter second", async () => {
  const sound = () => page.evaluate(() => alirPage.soundState());
  assert.equal((await sound()).type, "square");
  await page.evaluate(() => alirPage.speaker(0, 440));
  await page.waitForFunction(() => alirPage.soundState().hz === 440 && alirPage.soundState().volume > 0);
  await page.evaluate(() => alirPage.speaker(2, 800));
  await page.waitForFunction(() => alirPage.soundState().hz === 800);
  await page.waitForFunction(() => alirPage.soundState().hz === 440, null, { timeout: 1000 });
  await page.evaluate(() => alirPage.speaker(1, 0));
  await page.waitForFunction(() => alirPage.soundState().volume === 0);
});

test("the picture: whole multiples of 320x200 where twice fits, else 4:3; centred, its pixels sharp", async () => {
  // The viewport, and the picture's size in the screen area then.
  for (const [width, height, expected] of [
    [1200, 760, "960x600"],
    [700, 1000, "640x400"],
    [600, 500, "4:3"],
    [1000, 420, "4:3"],
  ]) {
    await page.setViewportSize({ width, height });
    await laidOut();
    const box = await page.evaluate(() => {
      const canvas = document.getElementById("canvas").getBoundingClientRect();
      const area = document.getElementById("screen").getBoundingClientRect();
      const style = getComputedStyle(document.getElementById("canvas"));
      return { canvas: canvas.toJSON(), area: area.toJSON(), rendering: style.imageRendering };
    });
    const { canvas, area } = box;
    const shown = `${width}x${height}: ${canvas.width}x${canvas.height} in ${area.width}x${area.height}`;
    if (expected === "4:3") {
      assert.ok(Math.abs(canvas.width / canvas.height - 4 / 3) < 0.01, `${shown} is not 4:3`);
      assert.ok(Math.abs(canvas.width - area.width) <= 1 || Math.abs(canvas.height - area.height) <= 1, `${shown}: fills one way`);
      assert.ok(area.width < 640 || area.height < 400, `${shown}: twice would fit`);
    } else {
      assert.equal(`${canvas.width}x${canvas.height}`, expected, shown);
    }
    assert.ok(Math.abs(canvas.left - area.left - (area.right - canvas.right)) <= 1, "centred across");
    assert.ok(Math.abs(canvas.top - area.top - (area.bottom - canvas.bottom)) <= 1, "centred down");
    assert.equal(box.rendering, "pixelated");
    await screenshot(`picture-${width}x${height}`);
  }
  await page.setViewportSize({ width: 1024, height: 800 });
});

test("full screen keeps Esc for the game where the browser lets it, and shows the way out", async () => {
  await page.click("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement?.id === "play");
  await laidOut();
  const full = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
  assert.ok(full.width >= 640 && full.width % 320 === 0, `${full.width} px: a whole multiple in full screen too`);
  assert.equal(await page.evaluate(() => alirPage.escapeLocked), true, "Esc is the game's (keyboard.lock)");
  assert.ok(await page.isVisible("#leave-fullscreen"), "a way out is shown");
  await screenshot("full-screen");
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas", "the game has the focus");
  // Esc goes to the game (word_recall, from the tests above): it leaves for
  // the menu, in full screen still.
  await page.keyboard.press("Escape");
  await waitForScreen(page, " A L I R : JEUX DE LECTURE ", 30000);
  assert.equal(await page.textContent("#hint"), "Tapez un chiffre pour choisir un jeu ; F1 ou ? donne son aide.");
  assert.equal(await page.evaluate(() => document.fullscreenElement?.id), "play");
  await page.click("#leave-fullscreen");
  await page.waitForFunction(() => !document.fullscreenElement);
  await page.keyboard.press("Alt+Enter");
  await page.waitForFunction(() => document.fullscreenElement?.id === "play");
  await page.keyboard.press("Alt+Enter");
  await page.waitForFunction(() => !document.fullscreenElement);
  await page.waitForFunction(() => document.activeElement.id === "canvas");
});

test("the mute button silences the speaker, and is remembered", async () => {
  await page.click("#mute");
  await page.evaluate(() => alirPage.speaker(0, 440));
  let sound = await page.evaluate(() => alirPage.soundState());
  assert.deepEqual([sound.muted, sound.volume], [true, 0]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas");
  await page.reload();
  await programRuns(page);
  await page.keyboard.press("ArrowDown");
  await page.evaluate(() => alirPage.speaker(0, 440));
  sound = await page.evaluate(() => alirPage.soundState());
  assert.deepEqual([sound.muted, sound.volume], [true, 0], "still muted after a reload");
  assert.equal(await page.getAttribute("#mute", "aria-pressed"), "true");
  await page.click("#mute");
  await page.waitForFunction(() => alirPage.soundState().volume > 0);
  await page.evaluate(() => alirPage.speaker(1, 0));
  await page.keyboard.press("ArrowUp");
  await canvasShows(3, 3, "> 1");
});

const inUse = () => page.textContent("#list-in-use");
const reportShown = () => page.textContent("#word-list-report");
// The report box covers neither the picture nor the keyboard, once laid out
// (before the next frame is painted).
async function reportApart() {
  await laidOut();
  const [report, ...others] = await page.$$eval("#word-list-box, #canvas, #keyboard", (all) =>
    all.filter((e) => !e.hidden).map((e) => e.getBoundingClientRect().toJSON()),
  );
  for (const other of others) {
    const overlap = report.left < other.right && other.left < report.right && report.top < other.bottom && other.top < report.bottom;
    assert.ok(!overlap, `the report ${JSON.stringify(report)} covers ${JSON.stringify(other)}`);
  }
}

test("a teacher's text list with errors is refused in French, first ten problems with their lines", async () => {
  const folder = mkdtempSync(join(tmpdir(), "alir-list-"));
  const lines = ["chat", "", "la mer", "anticonstitutionnellement", "l'âne", "École"];
  for (let i = 0; i < 12; ++i) lines.push("mot" + i);
  const list = join(folder, "mots.txt");
  writeFileSync(list, lines.join("\n") + "\n");
  await page.setInputFiles("#word-list", list);
  await page.waitForFunction(() => !document.getElementById("word-list-box").hidden);
  assert.equal(
    await reportShown(),
    [
      "mots.txt : la liste est refusée, corrigez ces lignes.",
      "ligne 2 : ligne vide",
      "ligne 3 : « la mer » : une espace dans le mot (un mot par ligne)",
      "ligne 4 : « anticonstitutionnellemen… » a 25 lettres, plus de 10",
      "ligne 5 : « l'âne » : « ' » n'est pas une lettre",
      "ligne 7 : « mot0 » : « 0 » n'est pas une lettre",
      "ligne 8 : « mot1 » : « 1 » n'est pas une lettre",
      "ligne 9 : « mot2 » : « 2 » n'est pas une lettre",
      "ligne 10 : « mot3 » : « 3 » n'est pas une lettre",
      "ligne 11 : « mot4 » : « 4 » n'est pas une lettre",
      "ligne 12 : « mot5 » : « 5 » n'est pas une lettre",
      "… et 6 autres problèmes.",
      "La liste en place reste : la liste livrée.",
    ].join("\n"),
  );
  await reportApart();
  assert.match(await inUse(), /^Liste livrée avec alir, 469 mots$/);
  await screenshot("word-list-refused");
  await page.click("#close-report");
  assert.equal(await page.isVisible("#word-list-box"), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas");

  // A built MOTLST is checked as motlst check does, in French.
  const built = join(folder, "MOTLST");
  writeFileSync(built, "LA MER    chat      ");
  await page.setInputFiles("#word-list", built);
  await page.waitForFunction(() => /enregistrement/.test(document.getElementById("word-list-report").textContent));
  assert.equal(
    await reportShown(),
    "MOTLST : cette liste MOTLST ne convient pas aux jeux.\nenregistrement 1 : une espace dans le mot\n" +
      "enregistrement 2 : un caractère autre qu'une lettre capitale\n" +
      "seulement 2 enregistrements : les jeux tirent leurs mots des 300 premiers et s'arrêtent sur un manquant\n" +
      "La liste en place reste : la liste livrée.",
  );
  await page.click("#close-report");
});

// A test of latency: the refusal comes from the file's size alone, before
// any of it is read.
test("realtime: a file far too large is refused at once, unread", async () => {
  const large = join(mkdtempSync(join(tmpdir(), "alir-list-")), "gros.bin");
  writeFileSync(large, Buffer.alloc(5 * 1024 * 1024, 65));
  const started = Date.now();
  await page.setInputFiles("#word-list", large);
  await page.waitForFunction(() => /trop grand/.test(document.getElementById("word-list-report").textContent));
  assert.ok(Date.now() - started < 2000, `refused in ${Date.now() - started} ms`);
  assert.match(await reportShown(), /^gros\.bin : 5120 Ko, trop grand pour une liste de mots \(au plus 64 Ko\)\. Il n'est pas lu\./);
  await reportApart();
  await page.click("#close-report");
});

test("a short text list is repeated up to 300 records, used by the games, and kept across a reload", async () => {
  const folder = mkdtempSync(join(tmpdir(), "alir-list-"));
  const list = join(folder, "mes-mots.txt");
  writeFileSync(list, "\uFEFFhibou\r\nHibou\r\n");
  await page.setInputFiles("#word-list", list);
  await page.waitForFunction(() => alirPage.wordList.kind === "own");
  assert.equal(
    await reportShown(),
    "mes-mots.txt : 1 mot, répétés dans l'ordre jusqu'à 300 (chacun revient plus souvent).\nElle est gardée dans ce navigateur.",
  );
  // The same count under the picture and on it, on the menu at once; the
  // report of a list taken goes by itself.
  assert.equal(await inUse(), "Liste : mes-mots.txt (gardée dans ce navigateur), 1 mot");
  await canvasShows(16, 3, "LISTE : MES MOTS, 1 MOT");
  await page.waitForSelector("#word-list-box", { state: "hidden" });
  const drawsHibou = () =>
    page.evaluate(() =>
      alirPage.runScript(
        'key "7"\nuntil 1 8 "REGLE DU JEU : "\nkey SPACE\nuntil 22 3 "Quel est votre niveau"\ntype "1\\r"\nuntil 3 2 "HIBOU" 5000\n',
      ),
    );
  let replay = await drawsHibou();
  assert.deepEqual([replay.errors, replay.status], ["", 0]);
  await screenshot("word-list-own");

  await page.reload();
  await programRuns(page);
  await page.evaluate(() => alirPage.listChosen);
  assert.equal(await inUse(), "Liste : mes-mots.txt (gardée dans ce navigateur), 1 mot");
  replay = await drawsHibou();
  assert.deepEqual([replay.errors, replay.status], ["", 0], "the games still draw from it");
  // The menu says whose list it is, each time it is drawn (here after its help).
  const menuLine = async (text) => {
    await page.keyboard.press("?");
    await canvasShows(1, 3, " AIDE : 1  PREMIER JEU DE LECTURE ");
    await page.keyboard.press("Space");
    await canvasShows(16, 3, text);
  };
  await menuLine("LISTE : MES MOTS, 1 MOT");

  // Removing asks first.
  await page.click("#remove-list");
  await page.click("#remove-no");
  assert.equal(await page.isVisible("#remove-list"), true);
  assert.equal(await inUse(), "Liste : mes-mots.txt (gardée dans ce navigateur), 1 mot");
  await page.click("#remove-list");
  await page.click("#remove-yes");
  await page.evaluate(() => alirPage.listChosen);
  assert.equal(await inUse(), "Liste livrée avec alir, 469 mots");
  await canvasShows(16, 3, "LISTE DU JEU, 469 MOTS");
  assert.equal(await page.isVisible("#remove-list"), false);
  replay = await drawsHibou();
  assert.equal(replay.status, 90, "the shipped list is back");
  await page.reload();
  await programRuns(page);
  await page.evaluate(() => alirPage.listChosen);
  assert.equal(await inUse(), "Liste livrée avec alir, 469 mots");
  await menuLine("LISTE DU JEU, 469 MOTS");
});

// The menu draws a list that came late once it waits for a choice: ESC's
// question stays for the child to answer.
test("a word list that comes while ESC asks to quit leaves the question up", async () => {
  const late = await openPage({ init: kListLate });
  try {
    const { page } = late;
    await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
    await page.waitForFunction(() => window.releaseList);
    await page.keyboard.press("Escape");
    await waitForScreen(page, "QUITTER ALIR ? (O/N)");
    await page.evaluate(() => window.releaseList());
    await page.waitForFunction(() => document.getElementById("list-in-use").textContent !== "");
    await page.keyboard.press("n");
    // Its answer, then the menu's redraw for the list.
    await page.waitForFunction(() => /^key F5$/m.test(alirPage.recording().script));
    const keys = await page.evaluate(() => alirPage.recording().script.match(/^key .*/gm));
    assert.deepEqual(keys, ["key ESC", 'key "n"', "key F5"]);
    assert.deepEqual(late.problems, []);
  } finally {
    await late.close();
  }
});

test("ESC leaves the game for the menu; leaving the menu says on the picture how to come back", async () => {
  await page.keyboard.press("7");
  await canvasShows(1, 8, "REGLE DU JEU : ");
  await page.keyboard.press("Escape");
  await canvasShows(1, 8, " A L I R : JEUX DE LECTURE ", 30000);
  assert.equal(await page.textContent("#status"), "alir : en marche");
  await menuBack(page);
  await quitSuite(page);
  const screen = await page.evaluate(() => alirPage.liveScreen());
  assert.match(screen, /Touchez l'écran ou tapez une touche/);
  assert.match(screen, /pour revenir au menu\./);
  assert.equal(await page.textContent("#status"), "alir est arrêté. Une touche le relance.");
  await screenshot("ended");
  await page.keyboard.press("Space");
  await canvasShows(1, 8, " A L I R : JEUX DE LECTURE ");
  assert.equal(await page.textContent("#status"), "alir : en marche", "the status line follows");
});

test("the key-script panel replays on the virtual clock; keys typed there stay out of the game", async () => {
  // On the menu, where a leaked digit would start a game.
  const before = await page.evaluate(() => alirPage.liveScreen());
  assert.match(before, / A L I R : JEUX DE LECTURE /);
  await page.click("#script-panel summary");
  await page.fill("#script", "");
  await page.click("#script");
  await page.keyboard.type('until 1 8 " A L I R : JEUX DE LECTURE "\nkey "7"\nuntil 12 11 "   A  L  I  R  5    "\n');
  await page.click("#run-script");
  const result = await page.textContent("#script-result");
  assert.match(result, /^statut 0\n/);
  assert.match(result, /   A  L  I  R  5    /);
  await screenshot("script-panel");
  await page.click("#script-panel summary");
  // Long enough, on the program's own clock, for a key that leaked to show.
  const closed = await page.evaluate(() => alirPage.liveMs());
  await page.waitForFunction((t) => alirPage.liveMs() >= t + 300, closed);
  assert.equal(await page.evaluate(() => alirPage.liveScreen()), before, "the menu saw no key");
  // The panel closed, the keys are the game's again: Space does not reopen it.
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas");
  await page.keyboard.press("Space");
  await page.keyboard.press("ArrowDown");
  await canvasShows(4, 3, ">");
  assert.equal(await page.evaluate(() => document.getElementById("script-panel").open), false);
  await page.keyboard.press("ArrowUp");
  await canvasShows(3, 3, ">");
  assert.deepEqual(session.problems, []);
});

test("the on-screen keyboard on request: its keys reach the game as real ones, the focus stays there", async () => {
  await page.click("#keyboard-toggle");
  await page.waitForSelector("#keyboard", { state: "visible" });
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas");
  const key = (label) => page.locator("#keyboard").getByRole("button", { name: label, exact: true });
  await key("Flèche bas").click();
  await canvasShows(4, 3, ">");
  await key("Flèche haut").click();
  await canvasShows(3, 3, ">");
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas");
  await screenshot("keyboard-on-request");
  await page.click("#keyboard-toggle");
  await page.waitForSelector("#keyboard", { state: "hidden" });
});

// A test of pacing: the tune is heard as it plays, in real time.
test("realtime: a game's tones reach the speaker: letter_pair's opening tune", async (t) => {
  await page.keyboard.press("9");
  await page.waitForFunction(() => {
    const screen = alirPage.liveScreen();
    return screen.includes("N'EST PAS INSTALLE") || !screen.includes(" A L I R : JEUX DE LECTURE ");
  });
  if ((await page.evaluate(() => alirPage.liveScreen())).includes("N'EST PAS INSTALLE")) {
    t.skip("letter_pair is not in this build");
    return;
  }
  // Thirty notes of 100 ms rising from 190 Hz to 480 Hz, then silence.
  const heard = new Set();
  const until = Date.now() + 6000;
  let sound = null;
  while (Date.now() < until) {
    sound = await page.evaluate(() => alirPage.soundState());
    if (sound.volume > 0) heard.add(sound.hz);
    else if (heard.size > 0) break;
    await page.waitForTimeout(20);
  }
  assert.equal(sound.type, "square");
  assert.ok(heard.size >= 10, `only ${[...heard]} Hz heard`);
  for (const hz of heard) assert.ok(hz >= 190 && hz <= 480 && (780 - hz) % 10 === 0, `${hz} Hz`);
  assert.equal(sound.volume, 0, "silence after the tune");
});

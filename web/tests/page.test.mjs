// The page in headless Chromium, played with real keys: what the canvas
// shows, the 4:3 letterbox, a teacher's word list, the end of the program.
// A screenshot of each screen is kept in build-web/artifacts/.
import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { artifacts, nativeBin, openPage } from "./browser.mjs";
import { canvasText } from "./canvas-text.mjs";

let session;
let page;
before(async () => {
  session = await openPage();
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

test("the canvas shows the menu, a game's title and its level question after real keys", async () => {
  const menu = await canvasShows(1, 8, " A L I R : JEUX DE LECTURE ");
  assert.equal(menu[2].substr(4, 25), "1  PREMIER JEU DE LECTURE");
  assert.equal(menu[10].substr(4, 13), "9  RECHERCHES");
  await screenshot("menu");
  assert.equal(await page.evaluate(() => alirPage.soundState()), null, "no sound before the first key");
  await page.keyboard.press("7");
  await canvasShows(12, 11, "   A  L  I  R  5    ");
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

test("the picture is 4:3, centred and letterboxed, its pixels sharp", async () => {
  for (const [width, height] of [
    [1200, 700],
    [700, 1000],
  ]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(100);
    const box = await page.evaluate(() => {
      const canvas = document.getElementById("canvas").getBoundingClientRect();
      const area = document.getElementById("screen").getBoundingClientRect();
      const style = getComputedStyle(document.getElementById("canvas"));
      return { canvas: canvas.toJSON(), area: area.toJSON(), rendering: style.imageRendering };
    });
    const { canvas, area } = box;
    assert.ok(Math.abs(canvas.width / canvas.height - 4 / 3) < 0.01, `${canvas.width}x${canvas.height} is not 4:3`);
    assert.ok(canvas.width === Math.floor(area.width) || canvas.height === Math.floor(area.height), "fills one way");
    assert.ok(Math.abs(canvas.left - area.left - (area.right - canvas.right)) <= 1, "centred across");
    assert.ok(Math.abs(canvas.top - area.top - (area.bottom - canvas.bottom)) <= 1, "centred down");
    assert.equal(box.rendering, "pixelated");
  }
  await screenshot("letterboxed");
  await page.setViewportSize({ width: 1024, height: 800 });

  await page.click("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement?.id === "screen");
  await page.waitForTimeout(100);
  const full = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
  assert.ok(Math.abs(full.width / full.height - 4 / 3) < 0.01, "4:3 in full screen too");
  await screenshot("full-screen");
  assert.notEqual(await page.evaluate(() => document.activeElement.id), "fullscreen", "the button keeps no focus");
  await page.keyboard.press("Alt+Enter");
  await page.waitForFunction(() => !document.fullscreenElement);
  await page.keyboard.press("Alt+Enter");
  await page.waitForFunction(() => document.fullscreenElement?.id === "screen");
  await page.keyboard.press("Alt+Enter");
  await page.waitForFunction(() => !document.fullscreenElement);
});

test("a teacher's word list is checked as motlst check does", async () => {
  const folder = mkdtempSync(join(tmpdir(), "alir-list-"));
  const bad = join(folder, "LISTE");
  // Blanks inside a word, a small letter, too few records.
  writeFileSync(bad, "LA MER    chat      ");
  const native = spawnSync(join(nativeBin, "motlst"), ["check", "LISTE"], {
    cwd: folder,
    env: { ...process.env, LANGUAGE: "", LC_ALL: "C" },
    encoding: "utf8",
  });
  assert.notEqual(native.stderr, "");
  await page.setInputFiles("#word-list", bad);
  await page.waitForFunction(() => !document.getElementById("word-list-report").hidden);
  const report = await page.textContent("#word-list-report");
  assert.equal(report, native.stderr + "La liste livrée reste en place.");
  await screenshot("word-list-refused");

  // A good list becomes the session's: a replay in the page draws from it.
  const good = join(folder, "MOTLST");
  writeFileSync(good, "HIBOU     ".repeat(300));
  await page.setInputFiles("#word-list", good);
  await page.waitForFunction(() => document.getElementById("word-list-report").classList.contains("fine"));
  const replay = await page.evaluate(() =>
    alirPage.runScript(
      'key "7"\nuntil 1 8 "REGLE DU JEU : "\nkey SPACE\nuntil 22 3 "Quel est votre niveau"\ntype "1\\r"\nuntil 3 2 "HIBOU" 5000\n',
    ),
  );
  assert.equal(replay.errors, "");
  assert.equal(replay.status, 0);
  assert.match(replay.screen, /HIBOU/);
});

test("ESC leaves the game for the menu, ESC on the menu ends it; a key starts it again", async () => {
  await page.keyboard.press("Escape");
  await canvasShows(1, 8, " A L I R : JEUX DE LECTURE ", 30000);
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => /terminé/.test(document.getElementById("status").textContent), null, {
    timeout: 30000,
  });
  await screenshot("ended");
  await page.keyboard.press("Space");
  await canvasShows(1, 8, " A L I R : JEUX DE LECTURE ");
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
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => alirPage.liveScreen()), before, "the menu saw no key");
  assert.deepEqual(session.problems, []);
});

test("a game's tones reach the speaker: letter_pair's opening tune", async (t) => {
  await page.click("#canvas");
  await page.keyboard.press("9");
  await page.waitForTimeout(300);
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

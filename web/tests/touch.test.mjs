// The page on a phone and on tablets, in touch emulation: the on-screen
// keyboard (keys of at least 44 CSS px, the picture full width in portrait),
// and every game played from the menu to its first answer by taps alone,
// each marked by a first tap on its line and started by a second.
// The phone has no full-screen call on elements (as an iPhone): the button
// is not shown. Screenshots land in build-web/artifacts/.
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";
import { artifacts, missed, openPage, programRuns } from "./browser.mjs";
import { games } from "./tap-games.mjs";

const kSizes = [
  { width: 390, height: 844, name: "phone", noFullScreen: true },
  { width: 768, height: 1024, name: "tablet-portrait" },
  { width: 1024, height: 768, name: "tablet-landscape" },
];

const kNoFullScreen = () => {
  delete Element.prototype.requestFullscreen;
  delete Element.prototype.webkitRequestFullscreen;
};

// Taps the key of that label on the on-screen keyboard.
const tapKey = (page, label) => page.locator("#keyboard").getByRole("button", { name: label, exact: true }).tap();

// Taps the picture on text row `row` (from 1), across its middle.
async function tapRow(page, row) {
  const box = await page.locator("#canvas").boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + ((row - 0.5) * box.height) / 25);
}

// Waits until the menu marks the game of that line (from 1).
const marked = (page, line) =>
  page.waitForFunction((row) => alirPage.liveScreen().split("\n")[row - 1][2] === ">", 2 + line, { polling: 10 });

const screenShows = (page, pattern, timeout = 30000) =>
  page.waitForFunction((p) => new RegExp(p).test(alirPage.liveScreen()), pattern, { timeout, polling: 10 }).catch(async (e) => {
    throw await missed(page, `/${pattern}/`, e);
  });
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

test("on a phone and on tablets, every game plays from the menu to its first answer by taps", { concurrency: true }, async (t) => {
  await Promise.all(
    kSizes.map((size) =>
      t.test(`${size.name} ${size.width}x${size.height}`, async () => {
        const session = await openPage({ ...size, touch: true, init: size.noFullScreen ? kNoFullScreen : undefined });
        const { page } = session;
        try {
          const shot = (name) => page.screenshot({ path: join(artifacts, `touch-${size.name}-${name}.png`) });
          await screenShows(page, escaped(" A L I R : JEUX DE LECTURE "));
          assert.equal(await page.isVisible("#keyboard"), true, "the keyboard shows on a touch screen");
          const keys = await page.$$eval("#keyboard button", (all) => all.map((b) => b.getBoundingClientRect().toJSON()));
          assert.ok(keys.length >= 10 + 26 + 8, `${keys.length} keys`);
          for (const key of keys) assert.ok(key.width >= 44 && key.height >= 44, `a key of ${key.width}x${key.height}`);
          const picture = await page.locator("#canvas").boundingBox();
          const keyboard = await page.locator("#keyboard").boundingBox();
          assert.ok(picture.y + picture.height <= keyboard.y + 1 || picture.x + picture.width <= keyboard.x + 1, "apart");
          // In portrait the picture takes the width: all of it, or the
          // largest whole multiple of 320 device pixels that fits.
          if (size.height > size.width) {
            const exact = await page.evaluate(() => alirPage.picture.exact);
            const whole = exact >= 2 && size.width - picture.width < 320 / 2;
            assert.ok(picture.width >= size.width - 1 || whole, `${picture.width} px of ${size.width}`);
          }
          assert.ok(keyboard.y + keyboard.height <= size.height && keyboard.x + keyboard.width <= size.width, "on screen");
          assert.equal(await page.isVisible("#fullscreen"), !size.noFullScreen, "the full-screen button where the call is");
          await shot("menu");

          assert.equal(
            await page.textContent("#hint"),
            "Touchez un jeu pour le choisir, puis encore pour jouer.",
          );
          for (const game of games) {
            // Lines too small for a finger: a first tap marks the game, a
            // tap on the marked line (the first game's, at the start) starts it.
            await tapRow(page, 2 + game.line);
            if (game.line !== 1) {
              await marked(page, game.line);
              assert.match(await page.evaluate(() => alirPage.liveScreen()), / A L I R : JEUX DE LECTURE /, "not started yet");
              await tapRow(page, 2 + game.line);
            }
            for (const step of game.steps) {
              await screenShows(page, step.until instanceof RegExp ? step.until.source : escaped(step.until)).catch((e) => {
                throw new Error(`${game.name}: ${e.message}`);
              });
              for (const label of step.taps) {
                await tapKey(page, label);
                await page.waitForTimeout(150); // a child's pace
              }
            }
            await screenShows(page, game.answer, 10000).catch((e) => {
              throw new Error(`${game.name}, its answer: ${e.message}`);
            });
            await shot(game.name);
            await page.reload();
            await programRuns(page);
            await screenShows(page, escaped(" A L I R : JEUX DE LECTURE "));
          }
          assert.deepEqual(session.problems, []);
        } finally {
          await session.close();
        }
      }),
    ),
  );
});

// Taps the picture on text row `row`, column `col` (from 1).
async function tapCell(page, row, col) {
  const box = await page.locator("#canvas").boundingBox();
  await page.touchscreen.tap(box.x + ((col - 0.5) * box.width) / 40, box.y + ((row - 0.5) * box.height) / 25);
}

test("on a phone and on tablets, the keys the screens name answer taps: who plays, the results, the help", { concurrency: true }, async (t) => {
  await Promise.all(kSizes.map((size) => t.test(`${size.name} ${size.width}x${size.height}`, () => keyLines(size))));
});

async function keyLines(size) {
  const session = await openPage({ ...size, touch: true, init: size.noFullScreen ? kNoFullScreen : undefined });
  const { page } = session;
  const shot = (name) => page.screenshot({ path: join(artifacts, `touch-${size.name}-${name}.png`) });
  const shows = (text) => screenShows(page, escaped(text));
  const menu = " A L I R : JEUX DE LECTURE ";
  try {
    await shows(menu);
    // J : JOUEUR; no one known yet, the name is asked; ESC : RETOUR AU MENU.
    await tapCell(page, 20, 5);
    await shows("TAPE TON PRENOM");
    await tapCell(page, 23, 10);
    await shows(menu);
    await tapCell(page, 20, 5);
    await shows("TAPE TON PRENOM");
    for (const label of ["L", "E", "A", "Entrée"]) await tapKey(page, label);
    await shows("JOUEUR : LEA");
    // The list: I : INVITE; then LEA, marked, by a tap on her line.
    await tapCell(page, 20, 5);
    await shows("I : INVITE");
    await tapCell(page, 17, 30);
    await shows("JOUEUR : INVITE");
    await tapCell(page, 20, 5);
    await shows("> 1  LEA");
    await tapCell(page, 3, 10);
    await shows("JOUEUR : LEA");
    // R : RESULTATS, a game's sessions, back, ESC : RETOUR.
    await tapCell(page, 20, 30);
    await shows(" RESULTATS : LEA ");
    await shot("results");
    await tapCell(page, 7, 10);
    await shows(" 2 DEUXIEME JEU DE LECTURE ");
    await tapCell(page, 12, 20);
    await shows(" RESULTATS : LEA ");
    await tapCell(page, 24, 30);
    await shows(menu);
    // ? on the keyboard: the help of the marked game; a tap leaves it.
    await tapRow(page, 6);
    await marked(page, 4);
    await shot("marked");
    await tapKey(page, "?");
    await shows(" AIDE : 4  9eme JEU DE LECTURE ");
    await tapCell(page, 12, 20);
    await shows(menu);
    // Entrée starts the marked game; the hint says how this one ends.
    await tapKey(page, "Entrée");
    await shows("Appuyez sur une touche -->");
    assert.match(await page.textContent("#hint"), /le mot STOP, en majuscules, termine le jeu/);
    assert.deepEqual(session.problems, []);
  } finally {
    await session.close();
  }
}

test("where the menu's lines are at least 32 CSS px tall, one tap starts a game", async () => {
  const session = await openPage({ width: 1400, height: 1300, touch: true });
  const { page } = session;
  try {
    await screenShows(page, escaped(" A L I R : JEUX DE LECTURE "));
    const box = await page.locator("#canvas").boundingBox();
    assert.ok(box.height / 25 >= 32, `lines of ${box.height / 25} px`);
    assert.equal(await page.textContent("#hint"), "Touchez un jeu pour jouer ; ? donne son aide.");
    await tapRow(page, 9);
    await screenShows(page, "REGLE DU JEU");
    assert.match(await page.textContent("#hint"), /^Chaque mot retrouvé/);
  } finally {
    await session.close();
  }
});

// The page by keyboard and for a screen reader: Tab and Shift+Tab move
// between its controls, and a key other than Entrée or Espace on a control
// goes back to the game; axe-core, injected into the page, finds no
// violation on the menu, in a game, and with the word-list report open.
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, violations, waitForScreen } from "./browser.mjs";

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.textContent.trim());

test("Tab and Shift+Tab move between the controls; a key on a control goes to the game", async () => {
  const session = await openPage();
  const { page } = session;
  try {
    await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
    assert.equal(await focused(page), "canvas");
    const order = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press("Shift+Tab");
      order.push(await focused(page));
    }
    assert.deepEqual(order, ["journal-csv", "word-list", "mute", "keyboard-toggle", "fullscreen"]);
    for (let i = 0; i < 4; ++i) await page.keyboard.press("Tab");
    assert.equal(await focused(page), "journal-csv");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "canvas", "Tab reaches the game again");
    assert.match(await page.evaluate(() => alirPage.liveScreen()), /> 1 PREMIER/, "Tab never reached the game");

    // Entrée and Espace press the control, which gives the game its keys back.
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(page), "mute");
    for (const [key, pressed] of [["Enter", "true"], [" ", "false"]]) {
      if ((await focused(page)) !== "mute") await page.focus("#mute");
      await page.keyboard.press(key === " " ? "Space" : key);
      assert.equal(await page.getAttribute("#mute", "aria-pressed"), pressed, key);
      assert.equal(await focused(page), "canvas");
    }
    // Any other key on a control goes back to the game and reaches it.
    await page.focus("#fullscreen");
    await page.keyboard.press("ArrowDown");
    await waitForScreen(page, "> 2 DEUXIEME");
    assert.equal(await focused(page), "canvas");
    await page.focus("#keyboard-toggle");
    await page.keyboard.press("7");
    await waitForScreen(page, "REGLE DU JEU");
    assert.equal(await focused(page), "canvas");
    assert.equal(await page.getAttribute("#keyboard-toggle", "aria-pressed"), "false", "the control was not pressed");
    assert.deepEqual(session.problems, []);
  } finally {
    await session.close();
  }
});

test("axe-core finds no violation on the menu, in a game, with the word-list report open", async () => {
  // Without a touch screen, and on a phone and tablets with the keyboard.
  for (const size of [{}, { width: 390, height: 844 }, { width: 768, height: 1024 }, { width: 1024, height: 768 }]) {
    const touch = "width" in size;
    const session = await openPage({ ...size, touch });
    const { page } = session;
    const where = touch ? ` at ${size.width}x${size.height}` : "";
    try {
      await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
      assert.deepEqual(await violations(page), [], `the menu${where}`);
      await page.keyboard.press("7");
      await waitForScreen(page, "REGLE DU JEU");
      await page.waitForFunction(() => document.getElementById("hint").textContent.startsWith("Chaque mot"));
      assert.deepEqual(await violations(page), [], `in a game${where}`);
      const list = join(mkdtempSync(join(tmpdir(), "alir-list-")), "mots.txt");
      writeFileSync(list, "chat\nla mer\n");
      await page.setInputFiles("#word-list", list);
      await page.waitForFunction(() => !document.getElementById("word-list-box").hidden);
      assert.deepEqual(await violations(page), [], `with the word-list report open${where}`);
    } finally {
      await session.close();
    }
  }
});

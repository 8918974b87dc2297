// The page asks the browser to keep its storage for good once the journal
// or a list holds something, once a visit, and says on the menu when the
// browser refused (it may then empty the journal and the list), in headless
// Chromium with the browser's answer given by the test.
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, programRuns, waitForScreen } from "./browser.mjs";

// The browser's answer, and how many times it was asked.
const answering = (granted) => `
  window.lastingAsked = 0;
  StorageManager.prototype.persisted = async () => false;
  StorageManager.prototype.persist = async () => {
    window.lastingAsked += 1;
    return ${granted};
  };`;

const row = async (page, r) => (await page.evaluate(() => alirPage.liveScreen())).split("\n")[r - 1];
const asked = (page) => page.evaluate(() => window.lastingAsked);

// What the page keeps first: a player chosen on the menu, or a teacher's list.
async function choosePlayer(page) {
  await page.keyboard.press("j");
  await waitForScreen(page, "TAPE TON PRENOM");
  await page.keyboard.type("lea");
  await page.keyboard.press("Enter");
  await waitForScreen(page, "JOUEUR : LEA");
}
async function loadList(page) {
  const folder = mkdtempSync(join(tmpdir(), "alir-lasting-"));
  writeFileSync(join(folder, "mots.txt"), "hibou\n");
  await page.setInputFiles("#word-list", join(folder, "mots.txt"));
  await page.waitForFunction(() => alirPage.wordList.kind === "own");
}

for (const { granted, keep, said } of [
  { granted: true, keep: choosePlayer, said: "" },
  { granted: false, keep: choosePlayer, said: "LE NAVIGATEUR PEUT VIDER LE JOURNAL" },
  { granted: false, keep: loadList, said: "LE NAVIGATEUR PEUT VIDER LE JOURNAL" },
]) {
  test(`${granted ? "granted" : "refused"} after ${keep.name}: "${said}" on the menu`, async () => {
    const session = await openPage({ init: answering(granted) });
    const { page } = session;
    try {
      await waitForScreen(page, "ESC POUR QUITTER");
      assert.equal(await asked(page), 0, "not asked while nothing is kept");
      await keep(page);
      await page.waitForFunction(() => window.lastingAsked === 1);
      // A refusal is said at once; and the menu drawn again after the answer
      // says the same.
      if (said) await waitForScreen(page, said);
      await page.keyboard.press("r");
      await waitForScreen(page, " RESULTATS : ");
      await page.keyboard.press("Escape");
      await waitForScreen(page, "ESC POUR QUITTER");
      assert.equal((await row(page, 17)).substr(2, 35).trim(), said);
      assert.equal(await asked(page), 1, "once a visit");

      // The next visit asks at once: something is kept.
      await page.reload();
      await programRuns(page);
      await page.waitForFunction(() => window.lastingAsked === 1);
      assert.deepEqual(session.problems, []);
    } finally {
      await session.close();
    }
  });
}

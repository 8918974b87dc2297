// The players' journal of the page, in headless Chromium: a player chosen
// on the menu, a game played as that player kept in IndexedDB with the
// native journal's fields, remembered after a reload, shown on the results
// page, and downloaded as CSV; IndexedDB emptied or refused by the browser,
// said on the menu.
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openPage, programRuns, waitForScreen } from "./browser.mjs";

let session;
let page;
before(async () => {
  session = await openPage();
  page = session.page;
});
after(async () => session && (await session.close()));

const row = async (r) => (await page.evaluate(() => alirPage.liveScreen())).split("\n")[r - 1];

test("the page plays as the guest until a player is chosen on the menu", async () => {
  await waitForScreen(page, "ESC POUR QUITTER");
  assert.equal((await row(19)).substr(2, 15), "JOUEUR : INVITE");
  await page.keyboard.press("j");
  await waitForScreen(page, "TAPE TON PRENOM");
  await page.keyboard.type("lea");
  await page.keyboard.press("Enter");
  await waitForScreen(page, "JOUEUR : LEA");
});

test("a game played is kept with the journal's fields, and remembered after a reload", async () => {
  await page.keyboard.press("7");
  await waitForScreen(page, "REGLE DU JEU");
  await page.keyboard.press("Space");
  await waitForScreen(page, "Quel est votre niveau");
  await page.keyboard.type("1");
  await page.keyboard.press("Enter");
  await waitForScreen(page, ". . . . . . . . . . ");
  await page.keyboard.type("zzz");
  await page.keyboard.press("Enter");
  await waitForScreen(page, "Non, recommencez");
  await page.waitForFunction(() => !alirPage.liveScreen().includes("recommencez"));
  await page.keyboard.press("Escape");
  await waitForScreen(page, "JOUEUR : LEA", 30000);
  const kept = await page.evaluate(() => new Promise((done, failed) => {
    const request = indexedDB.open("alir-journal");
    request.onerror = () => failed(request.error);
    request.onsuccess = () => {
      const all = request.result.transaction("sessions").objectStore("sessions").getAll();
      all.onsuccess = () => done(all.result);
    };
  }));
  assert.equal(kept.length, 1);
  const { started, ended, ...fields } = kept[0];
  assert.match(started, /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/);
  assert.ok(ended >= started);
  assert.deepEqual(fields, {
    player: "LEA", game: "word_recall", level: 1, right_answers: 0, asked: 2, score: 0, ending: "esc",
    error_code: null,
  });

  await page.reload();
  await programRuns(page);
  await waitForScreen(page, "JOUEUR : LEA");
  await page.keyboard.press("r");
  await waitForScreen(page, " RESULTATS : LEA ");
  assert.equal((await row(17)).substr(2, 12), "7    1     0");
  await page.keyboard.press("Escape");
});

test("the sessions download as the native journal's CSV", async () => {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#journal-csv")]);
  assert.equal(download.suggestedFilename(), "parties-alir.csv");
  const lines = readFileSync(await download.path(), "utf8").split("\r\n");
  assert.equal(lines[0], "Joueur,Jeu,Programme,Début,Fin,Niveau,Justes,Questions,Score,Score maximal,Sortie,Code d'erreur");
  assert.match(lines[1], /^LEA,A {2}L {2}I {2}R {2}5,word_recall,[-0-9: ]+,[-0-9: ]+,1,0,2,0,2,Échap,$/);
  assert.equal(lines[2], "");
});

// The browser evicts the page's IndexedDB (localStorage stays): the menu
// says that the sessions kept before are lost, and keeps the new ones.
test("storage the browser emptied is said on the menu", async () => {
  const cdp = await session.context.newCDPSession(page);
  await cdp.send("Storage.clearDataForOrigin", { origin: new URL(session.url).origin, storageTypes: "indexeddb" });
  await page.reload();
  await programRuns(page);
  await waitForScreen(page, "ESC POUR QUITTER");
  assert.equal((await row(17)).substr(2, 31), "LE NAVIGATEUR A VIDE LE JOURNAL");
  assert.equal((await row(18)).substr(2, 32), "LES PARTIES D'AVANT SONT PERDUES");
  assert.equal((await row(19)).substr(2, 15), "JOUEUR : INVITE");
});

// A browser that refuses IndexedDB (a private window of some browsers):
// the menu says that nothing is kept.
test("storage the browser refuses is said on the menu", async () => {
  await session.context.addInitScript(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException("refused", "InvalidStateError");
    };
  });
  await page.reload();
  await programRuns(page);
  await waitForScreen(page, "ESC POUR QUITTER");
  assert.equal((await row(17)).substr(2, 31), "LE NAVIGATEUR REFUSE LE JOURNAL");
  assert.equal((await row(18)).substr(2, 31), "LES PARTIES NE SONT PAS GARDEES");
});

// The page opened for a class, ?classe=cp-a, with classes/cp-a/ beside it
// (its files in Windows-1252, with a byte-order mark and CRLF, as a
// teacher's editor may write them): the device's label asked once, "QUI
// JOUE ?" with the class's names and a tap choosing a child, the class's
// words and sentences in use, the results file downloaded and read, the
// reminder to send it, the class view of results files, a child forgotten,
// and the class played again with the network cut.
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { artifacts, menuBack, nativeBin, openPage, pageFolder, programRuns, violations, waitForScreen } from "./browser.mjs";

const kClassId = "0123456789abcdef0123456789abcdef";
const folder = mkdtempSync(join(tmpdir(), "alir-class-"));
cpSync(pageFolder, folder, { recursive: true });
const classFolder = join(folder, "classes", "cp-a");
mkdirSync(classFolder, { recursive: true });
writeFileSync(join(classFolder, "classe.txt"), `\uFEFFnom : CP de Mme Martin\r\nid : ${kClassId}\r\n`);
writeFileSync(join(classFolder, "eleves.txt"), Buffer.from("# la classe\r\nL\xe9a ; chat\r\n\r\nChlo\xe9\r\nNo\xe9 ; lune\r\n", "latin1"));
writeFileSync(join(classFolder, "mots.txt"), "Hibou\nhibou\nHIBOU\n");
writeFileSync(join(classFolder, "phrases.txt"), "Le hibou / dort / dans le creux / du vieux chêne.\n");
const otherClass = join(folder, "classes", "ce1");
mkdirSync(otherClass);
writeFileSync(join(otherClass, "classe.txt"), "nom : CE1\nid : 00000000000000000000000000000001\n");
writeFileSync(join(otherClass, "eleves.txt"), "Sami\nJean-Christophe\n"); // line 2: a name too long
for (const [name, text] of [
  ["ce2", `nom : CE2\nid : ${"2".repeat(32)}\nfermee : 2026-07-03\n`],
  ["sans-id", "nom : CM1\n"],
]) {
  mkdirSync(join(folder, "classes", name));
  writeFileSync(join(folder, "classes", name, "classe.txt"), text);
  writeFileSync(join(folder, "classes", name, "eleves.txt"), "Yanis\n");
  writeFileSync(join(folder, "classes", name, "mots.txt"), "Castor\n");
}
// A classe.txt above classes/, which no class name reaches.
writeFileSync(join(folder, "classe.txt"), `nom : Pas une classe\nid : ${"3".repeat(32)}\n`);
// The school's own list beside the page: the class's comes first.
writeFileSync(join(folder, "motlst.txt"), "Lapin\n");

let session;
let page;
before(async () => {
  session = await openPage({ folder, query: "?dev&classe=cp-a", touch: true, width: 768, height: 1024 });
  page = session.page;
});
after(async () => session && (await session.close()));

let resultsFile = null; // the download, for the class view
const screenRows = async () => (await page.evaluate(() => alirPage.liveScreen())).split("\n");
const storedDevice = () => page.evaluate(() => new Promise((done, failed) => {
  const request = indexedDB.open("alir-class");
  request.onerror = () => failed(request.error);
  request.onsuccess = () => {
    const get = request.result.transaction("device").objectStore("device").get("device");
    get.onsuccess = () => done(get.result);
  };
}));

test("the teacher is asked once for the device's name, kept with an id made once", async () => {
  await page.waitForSelector("#device-box", { state: "visible" });
  await page.screenshot({ path: join(artifacts, "class-label.png") });
  assert.deepEqual(await violations(page), [], "the question of the name");
  // Typed with real keys: they stay in the field, and Entrée answers.
  await page.type("#device-label", "Tablette 3");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#device-box", { state: "hidden" });
  const device = await storedDevice();
  assert.equal(device.label, "Tablette 3");
  assert.match(device.id, /^[0-9a-f]{32}$/);

  await page.reload();
  await programRuns(page);
  await waitForScreen(page, "QUI JOUE ?");
  assert.equal(await page.isVisible("#device-box"), false, "not asked again");
  assert.equal((await storedDevice()).id, device.id, "the same id");
});

test("QUI JOUE ? shows the class's names and signs, and taps on one choose that child", async () => {
  await waitForScreen(page, "QUI JOUE ?");
  const rows = await screenRows();
  const at = (name) => rows.findIndex((r) => r.includes(name)) + 1;
  // Read in Windows-1252 as written; a sign is a picture beside the name.
  for (const [name, sign] of [["1 Léa", true], ["2 Chloé", false], ["3 Noé", true]]) {
    assert.ok(at(name) > 0, `${name}:\n${rows.join("\n")}`);
    assert.equal(rows[at(name) - 1].includes("¤¤"), sign, name);
  }
  await page.screenshot({ path: join(artifacts, "class-who-plays.png") });
  // Lines a finger may miss: a first tap marks the name, a second chooses it.
  const box = await page.locator("#canvas").boundingBox();
  const tap = () => page.touchscreen.tap(box.x + box.width * 0.3, box.y + ((at("2 Chloé") - 0.5) * box.height) / 25);
  await tap();
  await page.waitForFunction(() => /> *2 Chloé/.test(alirPage.liveScreen()));
  await tap();
  await waitForScreen(page, "JOUEUR : Chloé");
});

test("the menu and the page say the class's lists are in use, and the games read them", async () => {
  await page.evaluate(() => alirPage.listChosen);
  assert.equal(await page.textContent("#list-in-use"), "Liste de la classe (cp-a), 1 mot");
  await waitForScreen(page, "LISTE DE LA CLASSE, 1 MOT");
  await waitForScreen(page, "PHRASES : CELLES DE LA CLASSE");
  await page.keyboard.press("7");
  await waitForScreen(page, "REGLE DU JEU");
  await page.keyboard.press("Space");
  await waitForScreen(page, "Quel est votre niveau");
  await page.keyboard.type("1\r");
  await waitForScreen(page, "HIBOU");
});

test("a game played goes into the device's results file, named by its label and the day, which alir journal import reads once", async () => {
  await waitForScreen(page, ". . . . . . . . . . ");
  await page.keyboard.type("zzz\r");
  await waitForScreen(page, "Non, recommencez");
  await page.waitForFunction(() => !alirPage.liveScreen().includes("recommencez"));
  await page.keyboard.press("Escape");
  await menuBack(page);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#class-results")]);
  const today = await page.evaluate(() => new Date().toLocaleDateString("sv"));
  assert.equal(download.suggestedFilename(), `Tablette-3-${today}.txt`);
  resultsFile = join(folder, download.suggestedFilename());
  await download.saveAs(resultsFile);
  const lines = readFileSync(resultsFile, "utf8").split("\n");
  // docs/results-format.md: the format and its version, the columns, a
  // session a line, the end line with the count.
  assert.equal(lines[0], "alir-parties 1");
  const columns = lines[1].split("\t");
  const session = Object.fromEntries(lines[2].split("\t").map((value, i) => [columns[i], value]));
  assert.match(session.id, /^[0-9a-f]{32}$/);
  assert.match(session.started, /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/);
  const { class_id, device, player, game, level, right_answers, asked, ending } = session;
  assert.deepEqual(
    { class_id, device, player, game, level, right_answers, asked, ending },
    { class_id: kClassId, device: "Tablette 3", player: "CHLOE", game: "word_recall", level: "1", right_answers: "0",
      asked: "2", ending: "esc" },
  );
  assert.deepEqual(lines.slice(3), ["fin 1", ""]);
  // The suite's own reader takes it, once.
  const data = mkdtempSync(join(tmpdir(), "alir-import-"));
  const alir = (...args) =>
    execFileSync(join(nativeBin, "alir"), ["journal", ...args], { encoding: "utf8", env: { ...process.env, XDG_DATA_HOME: data } });
  alir("import", resultsFile);
  alir("import", resultsFile);
  const rows = alir("export", "--csv", "-").replace(/^\uFEFF/, "").split("\r\n");
  assert.equal(rows.length, 3, rows.join("\n"));
  assert.match(rows[1], /^CHLOE,A {2}L {2}I {2}R {2}5,word_recall,/);
});

test("F10 on QUI JOUE ? opens the class view of this device's sessions, ESC back", async () => {
  await page.keyboard.press("Escape"); // the child's question: she has finished
  await waitForScreen(page, "TU AS FINI ? (O/N)");
  await page.keyboard.press("o");
  await waitForScreen(page, "QUI JOUE ?");
  await page.keyboard.press("F10");
  await page.waitForFunction(() => !alirPage.liveScreen().includes("QUI JOUE ?"));
  const shown = await page.evaluate(() => alirPage.liveScreen());
  await page.screenshot({ path: join(artifacts, "class-teacher-view.png") });
  assert.match(shown, /CP DE MME MARTIN : LA CLASSE/, shown);
  const chloe = shown.split("\n").find((r) => /^ *CHLOE /.test(r)) ?? "";
  assert.match(chloe, /^ *CHLOE( +\.){6} +1 N1 +\. +\. *$/, `her game 7 this week, at level 1:\n${shown}`);
  await page.keyboard.press("Escape");
  await waitForScreen(page, "QUI JOUE ?");
  await page.keyboard.type("2\r");
  await waitForScreen(page, "JOUEUR : Chloé");
});

test("the teacher's page (?enseignant) reads results files into the class view, each session once, a broken file refused", async () => {
  const copy = join(folder, "Tablette-3 (1).txt"); // a sync tool's conflict copy
  cpSync(resultsFile, copy);
  const cut = join(folder, "coupe.txt");
  writeFileSync(cut, readFileSync(resultsFile, "utf8").replace(/fin 1\n$/, ""));
  assert.equal(await page.isVisible("#class-view-button"), false, "not on the children's page");
  await page.goto(session.url + "&enseignant");
  await programRuns(page);
  assert.equal(await page.isVisible("#class-view-button"), true);
  await page.setInputFiles("#class-view", [resultsFile, copy, cut]);
  await page.waitForSelector("#class-view-box", { state: "visible" });
  const name = resultsFile.split("/").pop();
  assert.deepEqual((await page.textContent("#class-view-report")).split("\n"), [
    `${name} : 1 partie nouvelle`, "Tablette-3 (1).txt : 0 parties nouvelles",
    "coupe.txt : refusé, ce n'est pas un fichier de parties entier",
  ]);
  await page.screenshot({ path: join(artifacts, "class-view-box.png") });
  assert.deepEqual(await violations(page), [], "the class view's box");
  const [view] = await Promise.all([session.context.waitForEvent("page"), page.click("#class-view-link")]);
  await view.waitForLoadState();
  assert.equal(await view.title(), "La classe : CP de Mme Martin");
  const cell = (player, game) => view.getAttribute(`tr[data-player="${player}"] td[data-game="${game}"]`, "data-sessions");
  assert.equal(await cell("CHLOE", "word_recall"), "1");
  assert.equal(await cell("LEA", "word_recall"), "0");
  await view.screenshot({ path: join(artifacts, "class-view.png") });
  await view.close();
  await page.click("#close-class-view");
  await page.goto(session.url);
  await programRuns(page);
});

test("after 7 days without a results file the page reminds to send one, until it is downloaded", async () => {
  assert.equal(await page.isVisible("#class-line"), false);
  await page.evaluate(() => new Promise((done) => {
    indexedDB.open("alir-class").onsuccess = (e) => {
      const store = e.target.result.transaction("device", "readwrite").objectStore("device");
      store.get("device").onsuccess = (g) => {
        store.put({ ...g.target.result, lastResults: Date.now() - 8 * 24 * 3600 * 1000 }).onsuccess = done;
      };
    };
  }));
  await page.reload();
  await programRuns(page);
  await page.waitForSelector("#class-line", { state: "visible" });
  assert.match(await page.textContent("#class-line"), /^Pensez à envoyer les parties/);
  await page.screenshot({ path: join(artifacts, "class-reminder.png") });
  assert.deepEqual(await violations(page), [], "the reminder, QUI JOUE ?");
  await Promise.all([page.waitForEvent("download"), page.click("#class-results")]);
  await page.waitForSelector("#class-line", { state: "hidden" });
});

// alir journal forget CHLOE --class writes oublis.txt: at its next start
// the page forgets her sessions of the class, in its class sessions, its
// results file and its journal.
test("a child forgotten in the class's oublis.txt is forgotten by the page at its next start, and by its class view", async () => {
  const journalCsv = async () => {
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#journal-csv")]);
    return readFileSync(await download.path(), "utf8");
  };
  assert.match(await journalCsv(), /\r\nCHLOE,/);
  writeFileSync(join(classFolder, "oublis.txt"), "2027-01-02 ; Chloé\n");
  try {
    await page.reload();
    await programRuns(page);
    await waitForScreen(page, "QUI JOUE ?");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#class-results")]);
    assert.deepEqual(readFileSync(await download.path(), "utf8").split("\n").slice(2), ["fin 0", ""]);
    await page.reload(); // what the journal kept, read again
    await programRuns(page);
    await waitForScreen(page, "QUI JOUE ?");
    assert.doesNotMatch(await journalCsv(), /CHLOE/);
    // Nor does the teacher's class view count her, from any device's file.
    await page.goto(session.url + "&enseignant");
    await programRuns(page);
    await page.setInputFiles("#class-view", resultsFile);
    await page.waitForSelector("#class-view-box", { state: "visible" });
    assert.match(await page.textContent("#class-view-report"), / : 0 parties nouvelles$/);
    await page.click("#close-class-view");
    await page.goto(session.url);
    await programRuns(page);
  } finally {
    rmSync(join(classFolder, "oublis.txt"));
  }
});

test("a class without words or sentences plays the school's list, and its missing files are no console error", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const errors = [];
  const listen = (m) => m.type() === "error" && errors.push(`${m.text()} ${m.location().url}`);
  page.on("console", listen);
  try {
    await page.goto(session.url.replace("classe=cp-a", "classe=ce1"));
    await programRuns(page);
    await waitForScreen(page, "QUI JOUE ?");
    assert.ok((await screenRows()).some((r) => r.includes("1 Sami")));
    await page.evaluate(() => alirPage.listChosen);
    assert.equal(await page.textContent("#list-in-use"), "Liste de l'école (motlst.txt), 1 mot");
    assert.deepEqual(errors.filter((e) => e.includes("/classes/")), []);
  } finally {
    page.off("console", listen);
  }
});

test("with the network cut and no class in the address, the page opens on its class again, its names and its list", async () => {
  await page.goto(session.url); // under the service worker, which keeps the class's files
  await programRuns(page);
  await waitForScreen(page, "QUI JOUE ?");
  await session.context.setOffline(true);
  session.server.closeAllConnections();
  await new Promise((done) => session.server.close(done));
  // Without ?classe= (a page added to the home screen): the class it was
  // last opened for.
  await page.goto(session.url.replace("&classe=cp-a", ""));
  await programRuns(page);
  await waitForScreen(page, "QUI JOUE ?");
  assert.ok((await screenRows()).some((r) => r.includes("1 Léa")));
  await page.keyboard.type("1\r");
  await waitForScreen(page, "JOUEUR : Léa");
  await waitForScreen(page, "LISTE DE LA CLASSE, 1 MOT");
  assert.deepEqual(session.problems, []);
});

test("a bad line of the class's files is said on the menu, and the good lines play", async () => {
  // A browser that keeps the page's storage: the menu's message rows are free.
  const init = () => { StorageManager.prototype.persisted = async () => true; };
  const other = await openPage({ folder, query: "?dev&classe=ce1", init });
  try {
    await other.page.waitForSelector("#device-box", { state: "visible" });
    await other.page.type("#device-label", "PC 1");
    await other.page.keyboard.press("Enter");
    await waitForScreen(other.page, "QUI JOUE ?");
    const rows = (await other.page.evaluate(() => alirPage.liveScreen())).split("\n");
    assert.ok(rows.some((r) => r.includes("1 Sami")) && !rows.some((r) => r.includes("Jean")), rows.join("\n"));
    await other.page.keyboard.type("1\r");
    await waitForScreen(other.page, "JOUEUR : Sami");
    await waitForScreen(other.page, "ELEVES.TXT LIGNE 2 A CORRIGER");
    await waitForScreen(other.page, "ALIR CLASS CHECK DIT POURQUOI");
    assert.deepEqual(other.problems, []);
    assert.deepEqual(other.failed, [], "no mots.txt nor phrases.txt: no failed request, at the first visit too");
  } finally {
    await other.close();
  }
});

// A class the page cannot use: said on the page, no results offered, and
// the games play as without a class.
test("a class not on the server, closed, or without an id plays as without a class, and the page says why", async () => {
  for (const [name, said] of [
    ["cp-b", /^La classe « cp-b » n'est pas sur ce serveur/],
    ["..", /^La classe « .. » n'est pas sur ce serveur/], // never classes/../
    ["ce2", /^La classe « CE2 » est fermée depuis le 2026-07-03/],
    ["sans-id", /^classe.txt n'a pas de nom et d'identifiant valables/],
  ]) {
    const other = await openPage({ folder, query: `?dev&classe=${name}` });
    try {
      await waitForScreen(other.page, " A L I R : JEUX DE LECTURE ");
      await other.page.waitForSelector("#class-line", { state: "visible" });
      assert.match(await other.page.textContent("#class-line"), said);
      assert.equal(await other.page.isVisible("#class-results"), false, name);
      assert.equal(await other.page.isVisible("#device-box"), false, name);
      await other.page.evaluate(() => alirPage.listChosen);
      assert.equal(await other.page.textContent("#list-in-use"), "Liste de l'école (motlst.txt), 1 mot");
      assert.deepEqual(other.problems, []);
      assert.deepEqual(other.failed, [], name);
    } finally {
      await other.close();
    }
  }
});

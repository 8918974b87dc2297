// The check every engine passes, driving the page from outside as a child
// and a teacher would: keys, taps on the on-screen keyboard and the picture,
// the canvas read back, IndexedDB and the service worker. It serves a copy
// of the page with a school's list beside it, then: the menu; a player
// chosen and a drill played by keys, and the browser's refusal to keep the
// page's storage for good said on the menu; an exercise played by taps; a
// text list uploaded; a reload under the service worker, the journal and the
// list kept; the server stopped and a reload offline; and no console error
// nor uncaught one all along. It gives the canvas, read back, of screens
// every engine must draw alike.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import { serve } from "../../serve.mjs";
import { artifacts, kQuietAfterGameMs, nativeBin, pageFolder } from "../browser.mjs";
import { canvasRows } from "../canvas-text.mjs";
import { kVerdict } from "../tap-games.mjs";

export const kViewport = { width: 1024, height: 768 };

// Before the page's own scripts: its console errors and warnings and its
// uncaught errors, kept across reloads, for an engine whose driver does not
// report them.
const kProblemNotes = `<script>
(() => {
  const note = (what) => {
    const notes = JSON.parse(sessionStorage.getItem("check.problems") ?? "[]");
    sessionStorage.setItem("check.problems", JSON.stringify([...notes, what]));
  };
  for (const level of ["error", "warn"]) {
    const original = console[level];
    console[level] = (...args) => { note("console " + level + ": " + args.join(" ")); original.apply(console, args); };
  }
  addEventListener("error", (e) => note("uncaught: " + (e.message || "a resource failed: " + (e.target.src || e.target.href))), true);
  addEventListener("unhandledrejection", (e) => note("uncaught: " + e.reason));
})();
</script>
`;

// The built page in a folder of its own, with the notes above and a school's
// list beside it (made by the native motlst, as a school would make it).
function schoolPage() {
  const folder = mkdtempSync(join(tmpdir(), "alir-engines-"));
  cpSync(pageFolder, folder, { recursive: true });
  const index = join(folder, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("<head>", "<head>\n" + kProblemNotes));
  rmSync(index + ".gz", { force: true });
  writeFileSync(join(folder, "ecole.txt"), "hibou\nchouette\nlapin\n");
  execFileSync(join(nativeBin, "motlst"), ["build", join(folder, "ecole.txt"), join(folder, "MOTLST")]);
  rmSync(join(folder, "ecole.txt"));
  writeFileSync(join(folder, "ma-liste.txt"), "tortue\nbaleine\n");
  return folder;
}

// The picture's pixels, read back from the canvas.
function canvasPixels() {
  const canvas = document.getElementById("canvas");
  const { width, height } = canvas;
  const copy = document.createElement("canvas");
  Object.assign(copy, { width, height });
  const context = copy.getContext("2d", { willReadFrequently: true });
  context.drawImage(canvas, 0, 0);
  const { data } = context.getImageData(0, 0, width, height);
  let binary = "";
  for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
  return { width, height, pixels: btoa(binary) };
}

function readJournal() {
  return new Promise((done, failed) => {
    const request = indexedDB.open("alir-journal");
    request.onerror = () => failed(request.error);
    request.onsuccess = () => {
      const all = request.result.transaction("sessions").objectStore("sessions").getAll();
      all.onsuccess = () => done(all.result.map((s) => ({ player: s.player, game: s.game, ending: s.ending })));
      all.onerror = () => failed(all.error);
    };
  });
}

// Where an element is on the page, in CSS pixels: the first that the
// selector finds, or the first of those with that text.
function boxOf([selector, text]) {
  const element = [...document.querySelectorAll(selector)].find((e) => text === undefined || e.textContent === text);
  const box = element.getBoundingClientRect();
  return { x: box.x, y: box.y, width: box.width, height: box.height };
}
const center = (box) => [box.x + box.width / 2, box.y + box.height / 2];

// Asks probe a few times a frame until what it gives passes test, at most
// 30 s; gives that.
async function until(what, probe, test) {
  const deadline = Date.now() + 30000;
  for (;;) {
    const value = await probe();
    if (test(value)) return value;
    if (Date.now() > deadline) throw new Error(`${what}, after 30 s:\n${Array.isArray(value) ? value.join("\n") : value}`);
    await new Promise((done) => setTimeout(done, 20));
  }
}

export async function runCheck(browser) {
  const folder = schoolPage();
  const server = await serve(folder);
  const failed = [];
  server.on("request", (request, response) =>
    response.on("finish", () => response.statusCode >= 400 && failed.push(`${response.statusCode} ${request.url}`)),
  );
  const url = `http://127.0.0.1:${server.address().port}/?dev`;
  const screens = {};
  const shot = (name) => browser.screenshot(join(artifacts, `engines-${browser.name}-${name}.png`));
  let font = null;

  // Waits until the canvas shows text (a string or a pattern), or no longer
  // shows it; gives its rows.
  function shows(text, shown = true) {
    const pattern = text instanceof RegExp ? text : new RegExp(text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"));
    return until(
      `${browser.name}: ${shown ? "no" : "still"} ${pattern} on the canvas`,
      () => browser.evaluate(canvasRows, font),
      (rows) => pattern.test(rows.join("\n")) === shown,
    );
  }
  const gone = (text) => shows(text, false);
  const keep = async (name, text) => {
    const rows = await shows(text);
    screens[name] = { rows, ...(await browser.evaluate(canvasPixels)) };
  };
  const text = (id) => browser.evaluate((id) => document.getElementById(id).textContent, id);
  const listIs = (line) => until(`${browser.name}: the list line is not "${line}"`, () => text("list-in-use"), (t) => t === line);
  async function running() {
    await until(`${browser.name}: the program does not run`, () => text("status"), (t) => t === "alir : en marche");
    font ??= await browser.evaluate(() => alirPage.font());
    return shows(" A L I R : JEUX DE LECTURE ");
  }
  // Back on the menu after a game, once it takes keys again (it ignores them
  // for a moment of the program's clock).
  async function menuBack() {
    await shows("JOUEUR : LEA");
    const back = await browser.evaluate(() => alirPage.liveMs());
    await until(
      `${browser.name}: the program's clock does not run`,
      () => browser.evaluate(() => alirPage.liveMs()),
      (ms) => ms >= back + kQuietAfterGameMs,
    );
  }
  const tapKey = async (label) => browser.tap(...center(await browser.evaluate(boxOf, ["#keyboard button", label])));
  const click = async (selector) => browser.click(...center(await browser.evaluate(boxOf, [selector])));
  // Taps text row `row` (from 1) of the picture, across its middle.
  async function tapRow(row) {
    const box = await browser.evaluate(boxOf, ["#canvas"]);
    await browser.tap(box.x + box.width / 2, box.y + ((row - 0.5) * box.height) / 25);
  }

  try {
    await browser.goto(url);
    await running();
    // Asked for once the service worker has the page.
    await until(`${browser.name}: no school's list`, () => text("list-in-use"), (t) => /^Liste de l'école \(MOTLST\), \d+ mots$/.test(t));
    await shows("LISTE DE L'ECOLE, ");
    await shot("menu");

    // A player chosen, and a drill played, by keys.
    await browser.type("j");
    await shows("TAPE TON PRENOM");
    await browser.type("lea");
    await browser.press("Enter");
    // Asked once the journal held a player, each engine as tested refused
    // to keep the page's storage for good (Firefox answering as a person
    // who says no), and the menu says it at once.
    await shows("JOUEUR : LEA");
    await keep("menu", "LE NAVIGATEUR PEUT VIDER LE JOURNAL");
    await browser.type("7");
    await keep("drill", "REGLE DU JEU");
    await browser.type(" ");
    await shows("Quel est votre niveau");
    await browser.type("1");
    await browser.press("Enter");
    await shows(". . . . . . . . . . ");
    await browser.type("zzz");
    await browser.press("Enter");
    await shows("Non, recommencez");
    await shot("drill");
    await gone("recommencez");
    await browser.press("Escape");
    await menuBack();

    // An exercise played by taps: the on-screen keyboard ("Clavier" shows
    // it where the screen is not touched), the menu's line of the game.
    if (!(await browser.evaluate(() => !document.getElementById("keyboard").hidden))) {
      await click("#keyboard-toggle");
    }
    // A first tap marks the game, a tap on the marked line starts it.
    await tapRow(3);
    await shows(/> 1 PREMIER JEU DE LECTURE/);
    await tapRow(3);
    await keep("exercise", "POUR VALIDER : ENTREE");
    await tapKey("Entrée");
    await shows("exercices");
    await tapKey("1");
    await shows("?");
    await tapKey("Entrée");
    await shows(new RegExp(kVerdict));
    await shot("exercise");
    await tapKey("Échap");
    await menuBack();

    // A teacher's text list, uploaded: it takes the school's place.
    await browser.upload("#word-list", join(folder, "ma-liste.txt"));
    const own = "Liste : ma-liste.txt (gardée dans ce navigateur), 2 mots";
    await listIs(own);
    // Its report goes by itself.
    await until(`${browser.name}: the report of a list taken stays`, () => browser.evaluate(() => document.getElementById("word-list-box").hidden), (hidden) => hidden);

    // Reloaded under the service worker: the journal and the list kept.
    await browser.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await browser.reload();
    await running();
    assert.equal(await browser.evaluate(() => navigator.serviceWorker.controller !== null), true, "the service worker has the page");
    assert.deepEqual(await browser.evaluate(readJournal), [
      { player: "LEA", game: "word_recall", ending: "esc" },
      { player: "LEA", game: "char_spot", ending: "esc" },
    ]);
    await shows("JOUEUR : LEA");
    await listIs(own);

    // Offline: the server is gone, the service worker opens the page.
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await browser.reload();
    await running();
    await shows("JOUEUR : LEA");
    await listIs(own);
    await browser.type("7");
    await shows("REGLE DU JEU");
    await shot("offline");

    const noted = await browser.evaluate(() => JSON.parse(sessionStorage.getItem("check.problems") ?? "[]"));
    assert.deepEqual([...new Set([...browser.problems(), ...noted])], [], "no console error");
    assert.deepEqual(failed, [], "no request failed");
    return screens;
  } finally {
    server.closeAllConnections();
    server.close();
    rmSync(folder, { recursive: true, force: true });
  }
}

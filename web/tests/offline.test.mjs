// The page as an app: a school's list beside it is used, the service worker
// keeps the page so that it opens and plays with the network cut (and the
// teacher's program, which a child's page never fetches, once a teacher's
// page has), the files carry stamped names with .gz copies, its module runs
// whatever type the server gives it, a list chosen while the page loads is
// taken, the page plays without ?dev, and opened as a file it says in
// French to serve it.
import { cpSync, mkdtempSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { test } from "node:test";
import assert from "node:assert/strict";
import { artifacts, launchBrowser, openPage, pageFolder, programRuns, waitForScreen } from "./browser.mjs";
import { serve } from "../serve.mjs";

test("stamped script and module, compressed copies, manifest, icons and favicon", () => {
  const files = readdirSync(pageFolder);
  for (const pattern of [/^alir\.[0-9a-f]{12}\.js$/, /^alir\.[0-9a-f]{12}\.wasm$/, /^page\.[0-9a-f]{12}\.js$/]) {
    const file = files.find((f) => pattern.test(f));
    assert.ok(file, `no ${pattern}`);
    assert.ok(files.includes(file + ".gz"), `no ${file}.gz`);
  }
  for (const file of ["index.html", "sw.js", "manifest.webmanifest", "icon-48.png", "icon-192.png", "icon-528.png"]) {
    assert.ok(files.includes(file), file);
  }
});

// The module as a server gives it: under another type than
// application/wasm it still runs; missing, the status line says so.
test("a module served under another type runs; a missing one is said", async () => {
  const server = await serve(pageFolder);
  const browser = await launchBrowser();
  try {
    for (const { status, type, runs } of [
      { status: 200, type: "application/octet-stream", runs: true },
      { status: 404, type: "text/html", runs: false },
    ]) {
      const context = await browser.newContext({ serviceWorkers: "block" });
      await context.route(/\.wasm$/, async (route) => {
        const response = await route.fetch();
        await route.fulfill({ status, contentType: type, body: status === 200 ? await response.body() : "absent" });
      });
      const page = await context.newPage();
      await page.goto(`http://127.0.0.1:${server.address().port}/?dev`);
      if (runs) await programRuns(page);
      else await page.waitForFunction(() => document.getElementById("status").textContent.includes("n'a pas pu être chargé"));
      await context.close();
    }
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
});

test("a school's list beside the page is used, and the page plays with the network cut", async () => {
  const folder = mkdtempSync(join(tmpdir(), "alir-school-"));
  cpSync(pageFolder, folder, { recursive: true });
  writeFileSync(join(folder, "motlst.txt"), "Hibou\nhibou\nHIBOU\n");
  const session = await openPage({ folder });
  const { page, context, server } = session;
  const missing = [];
  page.on("response", (r) => r.status() >= 400 && missing.push(r.url()));
  try {
    await page.evaluate(() => alirPage.listChosen);
    assert.equal(await page.textContent("#list-in-use"), "Liste de l'école (motlst.txt), 1 mot");
    // The menu says so at once, with the same count.
    await waitForScreen(page, "LISTE DE L'ECOLE, 1 MOT");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload(); // now under the service worker
    await programRuns(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "the service worker has the page");
    assert.deepEqual(missing, [], "nothing missing (a favicon, the absent MOTLST included)");

    await context.setOffline(true);
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await page.reload();
    await programRuns(page);
    await page.evaluate(() => alirPage.listChosen);
    await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
    assert.equal(await page.textContent("#list-in-use"), "Liste de l'école (motlst.txt), 1 mot", "kept too");
    await page.keyboard.press("7");
    await waitForScreen(page, "REGLE DU JEU");
    await page.keyboard.press("Space");
    await waitForScreen(page, "Quel est votre niveau");
    await page.keyboard.type("1\r");
    await waitForScreen(page, "HIBOU");
    await page.screenshot({ path: join(artifacts, "offline.png") });
    assert.deepEqual(session.problems, []);
  } finally {
    await session.close();
  }
});

test("a child's page never fetches the teacher's program; a teacher's page keeps it, and opens with the network cut", async () => {
  const session = await openPage();
  const { page, context, server, url } = session;
  const teachers = [];
  context.on("request", (r) => /alir-enseignant\./.test(r.url()) && teachers.push(r.url()));
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload(); // now under the service worker
    await programRuns(page);
    const teachersProgram = () => page.evaluate(() => typeof Module._alir_class_view_add === "function");
    assert.deepEqual(teachers, [], "a child's page");
    assert.equal(await teachersProgram(), false);

    await page.goto(url + "&enseignant");
    await programRuns(page);
    assert.equal(await teachersProgram(), true);
    assert.ok(teachers.some((u) => u.endsWith(".js")) && teachers.some((u) => u.endsWith(".wasm")), teachers.join(", "));

    await context.setOffline(true);
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await page.reload();
    await programRuns(page);
    assert.equal(await teachersProgram(), true, "kept for use with no network");
    assert.deepEqual(session.problems, []);
  } finally {
    await session.close();
  }
});

test("a list chosen while the program is still loading is taken once it runs", async () => {
  const server = await serve(pageFolder);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    let letGo;
    const held = new Promise((done) => (letGo = done));
    await page.route(/\.wasm$/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/?dev`);
    const folder = mkdtempSync(join(tmpdir(), "alir-early-"));
    writeFileSync(join(folder, "tot.txt"), "chouette\n");
    await page.setInputFiles("#word-list", join(folder, "tot.txt"));
    assert.equal(await page.evaluate(() => alirPage.ready()), false, "chosen before the program runs");
    letGo();
    await programRuns(page);
    await page.waitForFunction(() => alirPage.wordList.kind === "own");
    assert.equal(await page.textContent("#list-in-use"), "Liste : tot.txt (gardée dans ce navigateur), 1 mot");
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
});

// The other tests open the page with ?dev, for window.alirPage.
test("without ?dev the program runs, and the page has no test hooks and no key-script panel", async () => {
  const server = await serve(pageFolder);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(String(e)));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => document.getElementById("status").textContent === "alir : en marche");
    await page.waitForFunction(() => /^Liste livrée avec alir, \d+ mots$/.test(document.getElementById("list-in-use").textContent));
    assert.equal(await page.evaluate(() => typeof window.alirPage), "undefined");
    assert.equal(await page.isVisible("#script-panel"), false);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
});

test("opened as a file, the page tells the teacher in French to open it through the school's server", async () => {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const scripts = [];
    page.on("request", (r) => r.resourceType() === "script" && scripts.push(r.url()));
    await page.goto(pathToFileURL(join(pageFolder, "index.html")).href);
    await page.waitForSelector("#file-message", { state: "visible" });
    const message = await page.textContent("#file-message");
    assert.match(message, /serveur de l'école/);
    assert.match(message, /Le guide d'alir/);
    assert.doesNotMatch(message, /scripts\/|python|http\.server|127\.0\.0\.1/, "no developer's command");
    assert.match(await page.textContent("#status"), /serveur de l'école/);
    assert.ok(!scripts.some((url) => /alir\.[0-9a-f]+\.js$/.test(url)), "the program is not loaded");
    await page.screenshot({ path: join(artifacts, "opened-as-file.png") });
  } finally {
    await browser.close();
  }
});

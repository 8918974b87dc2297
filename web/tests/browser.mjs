// What the tests share: the built page served on 127.0.0.1, headless
// Chromium from Debian driven by playwright-core, the native programs.
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

export const repo = fileURLToPath(new URL("../..", import.meta.url));
export const pageFolder = process.env.ALIR_PAGE ?? join(repo, "build-web", "page");
export const nativeBin = process.env.ALIR_NATIVE_BIN ?? join(repo, "build", "bin");
export const artifacts = process.env.ALIR_ARTIFACTS ?? join(repo, "build-web", "artifacts");
mkdirSync(artifacts, { recursive: true });

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// Headless Chromium from Debian.
export function launchBrowser() {
  const args = [
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--autoplay-policy=user-gesture-required",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// The page open in a fresh browser, its program running. touch: a phone or
// tablet's screen (touch events, no mouse); query: added to the address
// (?dev gives the tests window.alirPage); folder: the page's folder; init: a
// script run before the page's own.
export async function openPage({ width = 1024, height = 800, touch = false, query = "?dev", folder = pageFolder, init } = {}) {
  const server = await serve(folder);
  const browser = await launchBrowser();
  const context = await browser.newContext({
    viewport: { width, height },
    ...(touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 2 } : {}),
  });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(String(e)));
  const failed = []; // the requests the server answered with an error, from the first
  page.on("response", (r) => r.status() >= 400 && failed.push(r.url()));
  page.on("console", (m) => { if (process.env.ALIR_DEBUG) console.log("page:", m.text()); });
  const url = `http://127.0.0.1:${server.address().port}/${query}`;
  const start = Date.now();
  await page.goto(url);
  await programRuns(page);
  const close = async () => {
    await browser.close();
    server.closeAllConnections();
    server.close();
  };
  return { page, context, browser, server, url, close, problems, failed, loadedInMs: Date.now() - start };
}

// An init script for openPage: the school's word list is held back until
// window.releaseList() (defined once it is asked for), so that it comes
// once the menu shows.
export const kListLate = () => {
  const fetchNow = window.fetch;
  window.fetch = (what, options) =>
    /MOTLST$/.test(String(what))
      ? new Promise((release) => (window.releaseList = release)).then(() => fetchNow(what, options))
      : fetchNow(what, options);
};

// Waits until the page's program runs and has drawn its first frame.
export async function programRuns(page) {
  await page.waitForFunction(() => window.alirPage && alirPage.ready() && alirPage.firstFrameMs !== null);
}

// Waits until the program's screen (as text) shows text, on the page's clock.
export async function waitForScreen(page, text, timeout = 20000) {
  await page.waitForFunction((t) => alirPage.liveScreen().includes(t), text, { timeout, polling: 20 }).catch(async (e) => {
    throw await missed(page, `"${text}"`, e);
  });
}

// A wait that timed out, with the screen then and the keys the program read.
export async function missed(page, what, error) {
  const { screen, script } = await page.evaluate(() => ({ screen: alirPage.liveScreen(), script: alirPage.recording().script }));
  return new Error(`no ${what}\n${screen}\n${script}\n${error}`);
}

// The menu ignores keys for a moment after a game (kQuietAfterGameMs of
// suite/menu.h, on the program's clock).
export const kQuietAfterGameMs = 300;

// Waits until the menu is back after a game and takes keys again.
export async function menuBack(page, timeout = 30000) {
  await waitForScreen(page, " A L I R : JEUX DE LECTURE ", timeout);
  const back = await page.evaluate(() => alirPage.liveMs());
  await page.waitForFunction((t) => alirPage.liveMs() >= t, back + kQuietAfterGameMs, { polling: 20 });
}

// ESC on the menu, and O to the question it asks: the suite ends.
export async function quitSuite(page) {
  await page.keyboard.press("Escape");
  await waitForScreen(page, "QUITTER ALIR ? (O/N)");
  await page.keyboard.press("o");
  await waitForScreen(page, "Vous avez quitt\u00e9 les jeux.");
}

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// The violations axe-core finds in the page as it stands, with where.
export async function violations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axePath });
  const found = await page.evaluate(async () => (await axe.run(document)).violations);
  return found.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
}

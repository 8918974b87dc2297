// A run played in the page with real keys, typed in a burst during a game's
// title, at their prompts and during a message's pause, replays natively from the page's
// own recording (`build/bin/alir --replay FILE --log FILE --screen -`) to
// the same event log and the same screen.
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { nativeBin, openPage, waitForScreen } from "./browser.mjs";

let session;
before(async () => {
  session = await openPage({ query: "?dev" });
});
after(async () => session && (await session.close()));

function replayNatively(program, script) {
  const folder = mkdtempSync(join(tmpdir(), "alir-record-"));
  try {
    copyFileSync(join(nativeBin, "MOTLST"), join(folder, "MOTLST"));
    const run = spawnSync(join(nativeBin, program), ["--replay", "-", "--log", "log.txt", "--screen", "-"], {
      cwd: folder,
      input: script,
      encoding: "utf8",
      timeout: 60000,
    });
    return { status: run.status, screen: run.stdout, errors: run.stderr, log: readFileSync(join(folder, "log.txt"), "utf8") };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("a run typed into the page replays natively to the same log and screen", async () => {
  const { page } = session;
  const program = await page.evaluate(() => alirPage.program());
  await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
  await page.keyboard.press("7");
  await page.waitForTimeout(150);
  await page.keyboard.type("abc"); // a burst during the game's title
  await page.waitForTimeout(6500);
  await page.keyboard.press("Space");
  await page.waitForTimeout(2000);
  await page.keyboard.type("1\r", { delay: 50 });
  await waitForScreen(page, ". . . . . . . . . . ", 20000); // the list was shown and hidden
  await page.keyboard.type("chat\r", { delay: 30 });
  const message = () => /Tres Bien|recommencez/.test(alirPage.liveScreen().split("\n")[23]);
  await page.waitForFunction(message, null, { polling: 10 });
  await page.waitForTimeout(300);
  await page.keyboard.type("xy", { delay: 60 }); // during the message's pause
  await page.waitForFunction(() => !/Tres Bien|recommencez/.test(alirPage.liveScreen().split("\n")[23]));
  await page.waitForTimeout(500);
  await page.keyboard.press("Escape");
  await waitForScreen(page, " A L I R : JEUX DE LECTURE ", 30000);
  await page.waitForTimeout(300);
  await page.keyboard.press("Escape");
  await waitForScreen(page, "Vous avez quitt\u00e9 les jeux.");

  const recorded = await page.evaluate(() => alirPage.recording());
  assert.match(recorded.log, /\d+ exit 0\n$/, "the log ends with the run");
  assert.notEqual(recorded.endScreen, "");
  const native = replayNatively(program, recorded.script);
  // (The native program says on standard error which word list it reads.)
  assert.equal(native.status, 0, native.errors + recorded.script);
  assert.equal(native.log, recorded.log, recorded.script);
  assert.equal(native.screen, recorded.endScreen, recorded.script);

  // The ?dev panel shows the same recording as a key script.
  await page.click("#script-panel summary");
  await page.click("#show-recording");
  assert.equal(await page.inputValue("#script"), recorded.script);
  assert.deepEqual(session.problems, []);
});

// A run played in the page with real keys, typed in a burst during a game's
// title, at their prompts and during a message's pause, replays natively from the page's
// own recording (`build/bin/alir --replay FILE --log FILE --screen -`) to
// the same event log and the same screen. The keys go in once the screen
// shows the moment they are for.
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { menuBack, nativeBin, openPage, quitSuite, waitForScreen } from "./browser.mjs";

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
  await waitForScreen(page, "   A  L  I  R  5    ");
  // A burst during the game's title: the title drops the keys that came
  // before its end, and a key of the burst that comes after it passes the
  // rules, or is dropped by the level question, as the page's timing has it.
  // The replay must agree either way.
  await page.keyboard.type("abc");
  const rulesOrLevel = /POUR CONTINUER, TAPEZ UNE TOUCHE|Quel est votre niveau/;
  await page.waitForFunction((r) => new RegExp(r).test(alirPage.liveScreen()), rulesOrLevel.source, { polling: 20 });
  if (!(await page.evaluate(() => alirPage.liveScreen().includes("Quel est votre niveau")))) {
    await page.keyboard.press("Space");
  }
  await waitForScreen(page, "Quel est votre niveau");
  // A key of the burst, or the Space, may stand in the answer's line: cleared.
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("1\r", { delay: 50 });
  await waitForScreen(page, ". . . . . . . . . . ", 20000); // the list was shown and hidden
  await page.keyboard.type("chat\r", { delay: 30 });
  const message = () => /Tres Bien|recommencez/.test(alirPage.liveScreen().split("\n")[23]);
  await page.waitForFunction(message, null, { polling: 10 });
  await page.keyboard.type("xy", { delay: 60 }); // during the message's pause
  await page.waitForFunction(() => !/Tres Bien|recommencez/.test(alirPage.liveScreen().split("\n")[23]));
  await page.keyboard.press("Escape");
  await menuBack(page);
  await quitSuite(page);

  const recorded = await page.evaluate(() => alirPage.recording());
  assert.match(recorded.log, /\d+ exit 0\n$/, "the log ends with the run");
  assert.notEqual(recorded.endScreen, "");
  const native = replayNatively(program, recorded.script);
  // (The native program says on standard error which word list it reads.)
  assert.equal(native.status, 0, native.errors + recorded.script);
  assert.match(recorded.script, /^#@ program alir\n#@ version \S+\n#@ MOTLST sha256:[0-9a-f]{64}\n#@ PHRASES none\ntime /);
  assert.doesNotMatch(native.errors, /replay: warning/, "the page's header is the native run's");
  assert.equal(native.log, recorded.log, recorded.script);
  assert.equal(native.screen, recorded.endScreen, recorded.script);

  // The ?dev panel shows the same recording as a key script.
  await page.click("#script-panel summary");
  await page.click("#show-recording");
  assert.equal(await page.inputValue("#script"), recorded.script);
  assert.deepEqual(session.problems, []);
});

// Keys typed while a game waits for them (its level question, then the
// answer under a running turn clock), in bursts too, are stamped with the
// ms they were typed: the recording's gaps between them are the gaps
// between their events on the page's clock. A test of pacing: it types with
// pauses of its own (drawn from a seeded sequence, so that every run types
// alike) and compares real times, within the rounding to whole ms.
test("realtime: keys typed while a game waits enter at the ms they were typed", async () => {
  const run = await openPage({ query: "?dev" });
  try {
    const { page } = run;
    await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
    await page.keyboard.press("7");
    await waitForScreen(page, "POUR CONTINUER, TAPEZ UNE TOUCHE");
    await page.keyboard.press("Space");
    await waitForScreen(page, "Quel est votre niveau");
    const stamps = async () => {
      const { script } = await page.evaluate(() => alirPage.recording());
      const at = [];
      let t = 0;
      for (const line of script.split("\n")) {
        const [word, value] = line.split(" ");
        if (word === "wait") t += Number(value);
        if (word === "key" || word === "type") at.push(t);
      }
      return { script, at };
    };
    const before = (await stamps()).at.length;
    await page.evaluate(() => {
      window.typedAt = [];
      window.addEventListener("keydown", (e) => window.typedAt.push(e.timeStamp), { capture: true });
    });
    const pauses = [0, 8, 22, 37, 73, 151, 260];
    let seed = 22; // Park and Miller's generator: exact in a double
    const nextPause = () => {
      seed = (seed * 16807) % 2147483647;
      return pauses[seed % pauses.length];
    };
    const typeWithPauses = async (keys) => {
      for (const key of keys) {
        await page.waitForTimeout(nextPause());
        await page.keyboard.press(key);
      }
    };
    await typeWithPauses(["1", "Enter"]);
    await waitForScreen(page, ". . . . . . . . . . ", 20000); // the list was shown and hidden
    await typeWithPauses(["c", "h", "a", "t", "o", "n"]);
    const typedAt = await page.evaluate(() => window.typedAt);
    const keysRecorded = (n) => (alirPage.recording().script.match(/^key /gm) ?? []).length >= n;
    await page.waitForFunction(keysRecorded, before + typedAt.length);

    const { script, at } = await stamps();
    const last = at.slice(before);
    assert.equal(last.length, 8, script);
    for (let i = 1; i < last.length; ++i) {
      const recorded = last[i] - last[i - 1];
      const typed = typedAt[i] - typedAt[i - 1];
      assert.ok(Math.abs(recorded - typed) <= 2, `key ${i}: ${recorded} ms after the one before, typed ${typed.toFixed(1)} ms after\n${script}`);
    }
    assert.deepEqual(run.problems, []);
  } finally {
    await run.close();
  }
});

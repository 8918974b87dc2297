// The page runs the same code as the native program: every key script in
// scripts/<program>/ gives the same exit status, messages and final screen
// in headless Chromium as `build/bin/<program> --replay FILE --screen -`.
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { nativeBin, openPage } from "./browser.mjs";

let session;
let program;
before(async () => {
  session = await openPage();
  program = await session.page.evaluate(() => alirPage.program());
});
after(async () => session && (await session.close()));

// The lines where the native suite says which lists it found: the page
// has only its own.
const listLines = /^alir: (word list|sentence list|skipped|no word list) .*\n/gm;

function runNative(script) {
  // A folder of its own with the shipped word list, as the page has; the
  // suite, which looks for the player's list first, runs beside the shipped
  // list for a player who has none.
  const folder = mkdtempSync(join(tmpdir(), "alir-native-"));
  try {
    copyFileSync(join(nativeBin, "MOTLST"), join(folder, "MOTLST"));
    const run = spawnSync(join(nativeBin, program), ["--replay", "-", "--screen", "-"], {
      cwd: program === "alir" ? nativeBin : folder,
      env: { ...process.env, XDG_DATA_HOME: folder, LANGUAGE: "", LC_ALL: "C" },
      input: script,
      encoding: "utf8",
      timeout: 60000,
    });
    return { status: run.status, screen: run.stdout, errors: run.stderr.replace(listLines, "") };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("every script gives the same screen natively and in the page", async (t) => {
  const folder = new URL(`./scripts/${program}/`, import.meta.url);
  const scripts = readdirSync(folder).filter((name) => name.endsWith(".txt")).sort();
  assert.ok(scripts.length > 0, `no scripts for ${program}`);
  for (const name of scripts) {
    await t.test(name, async () => {
      const script = readFileSync(new URL(name, folder), "utf8");
      const native = runNative(script);
      const inPage = await session.page.evaluate((s) => alirPage.runScript(s), script);
      assert.equal(inPage.errors, native.errors, "messages");
      assert.equal(inPage.status, native.status, "exit status");
      assert.equal(inPage.screen, native.screen, "final screen");
    });
  }
  assert.deepEqual(session.problems, []);
});

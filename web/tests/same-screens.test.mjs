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

function runNative(script) {
  // A folder of its own with the shipped word list, as the page has.
  const folder = mkdtempSync(join(tmpdir(), "alir-native-"));
  try {
    copyFileSync(join(nativeBin, "MOTLST"), join(folder, "MOTLST"));
    const run = spawnSync(join(nativeBin, program), ["--replay", "-", "--screen", "-"], {
      cwd: folder,
      input: script,
      encoding: "utf8",
      timeout: 60000,
    });
    return { status: run.status, screen: run.stdout, errors: run.stderr };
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

// The page in three engines: Chromium, WebKit (WebKitGTK, the engine
// family of Safari) and Firefox ESR each pass the same check
// (engines/check.mjs), side by side, and draw its screens pixel for pixel
// alike on the canvas. Screenshots land in build-web/artifacts/.
import { test } from "node:test";
import assert from "node:assert/strict";
import { kViewport, runCheck } from "./engines/check.mjs";
import * as chromium from "./engines/chromium.mjs";
import * as firefox from "./engines/firefox.mjs";
import * as webkit from "./engines/webkit.mjs";

const kEngines = { chromium, webkit, firefox };

// Where two reads of the canvas differ: how many pixels, and the first.
function difference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return `${a.width}x${a.height} and ${b.width}x${b.height}`;
  const x = Buffer.from(a.pixels, "base64");
  const y = Buffer.from(b.pixels, "base64");
  let count = 0;
  let first = -1;
  for (let i = 0; i < x.length; i += 4) {
    if (x.readUInt32BE(i) !== y.readUInt32BE(i)) {
      count += 1;
      if (first < 0) first = i / 4;
    }
  }
  return count ? `${count} pixels, the first at ${first % a.width},${Math.floor(first / a.width)}` : null;
}

test("the same check passes in Chromium, WebKit and Firefox, with the same screens", { concurrency: true }, async (t) => {
  const screens = {};
  await Promise.all(
    Object.entries(kEngines).map(([name, engine]) =>
      t.test(name, async () => {
        const browser = await engine.launch(kViewport);
        try {
          t.diagnostic(`${name}: ${browser.version}`);
          screens[name] = await runCheck(browser);
        } finally {
          await browser.close();
        }
      }),
    ),
  );
  assert.deepEqual(Object.keys(screens).sort(), Object.keys(kEngines).sort(), "every engine passed");
  const [first, ...others] = Object.keys(kEngines);
  for (const name of others) {
    for (const screen of Object.keys(screens[first])) {
      const a = screens[first][screen];
      const b = screens[name][screen];
      assert.equal(difference(a, b), null, `${screen}: ${first} and ${name} differ\n${a.rows.join("\n")}\n\n${b.rows.join("\n")}`);
    }
  }
});

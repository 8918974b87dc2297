// The page on a phone and on tablets, in touch emulation: the on-screen
// keyboard (keys of at least 44 CSS px, the picture full width in portrait),
// and every game played from the menu to its first answer by taps alone.
// The phone has no full-screen call on elements (as an iPhone): the button
// is not shown. Screenshots land in build-web/artifacts/.
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";
import { artifacts, openPage, programRuns } from "./browser.mjs";
import { games } from "./tap-games.mjs";

const kSizes = [
  { width: 390, height: 844, name: "phone", noFullScreen: true },
  { width: 768, height: 1024, name: "tablet-portrait" },
  { width: 1024, height: 768, name: "tablet-landscape" },
];

const kNoFullScreen = () => {
  delete Element.prototype.requestFullscreen;
  delete Element.prototype.webkitRequestFullscreen;
};

// Taps the key of that label on the on-screen keyboard.
const tapKey = (page, label) => page.locator("#keyboard").getByRole("button", { name: label, exact: true }).tap();

// Taps the picture on text row `row` (from 1), across its middle.
async function tapRow(page, row) {
  const box = await page.locator("#canvas").boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + ((row - 0.5) * box.height) / 25);
}

const screenShows = (page, pattern, timeout = 30000) =>
  page.waitForFunction((p) => new RegExp(p).test(alirPage.liveScreen()), pattern, { timeout, polling: 10 });
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

test("on a phone and on tablets, every game plays from the menu to its first answer by taps", { concurrency: true }, async (t) => {
  await Promise.all(
    kSizes.map((size) =>
      t.test(`${size.name} ${size.width}x${size.height}`, async () => {
        const session = await openPage({ ...size, touch: true, init: size.noFullScreen ? kNoFullScreen : undefined });
        const { page } = session;
        try {
          const shot = (name) => page.screenshot({ path: join(artifacts, `touch-${size.name}-${name}.png`) });
          await screenShows(page, escaped(" A L I R : JEUX DE LECTURE "));
          assert.equal(await page.isVisible("#keyboard"), true, "the keyboard shows on a touch screen");
          const keys = await page.$$eval("#keyboard button", (all) => all.map((b) => b.getBoundingClientRect().toJSON()));
          assert.ok(keys.length >= 10 + 26 + 8, `${keys.length} keys`);
          for (const key of keys) assert.ok(key.width >= 44 && key.height >= 44, `a key of ${key.width}x${key.height}`);
          const picture = await page.locator("#canvas").boundingBox();
          const keyboard = await page.locator("#keyboard").boundingBox();
          assert.ok(picture.y + picture.height <= keyboard.y + 1 || picture.x + picture.width <= keyboard.x + 1, "apart");
          // In portrait the picture takes the width: all of it, or the
          // largest whole multiple of 320 device pixels that fits.
          if (size.height > size.width) {
            const exact = await page.evaluate(() => alirPage.picture.exact);
            const whole = exact >= 2 && size.width - picture.width < 320 / 2;
            assert.ok(picture.width >= size.width - 1 || whole, `${picture.width} px of ${size.width}`);
          }
          assert.ok(keyboard.y + keyboard.height <= size.height && keyboard.x + keyboard.width <= size.width, "on screen");
          assert.equal(await page.isVisible("#fullscreen"), !size.noFullScreen, "the full-screen button where the call is");
          await shot("menu");

          for (const game of games) {
            await tapRow(page, 2 + game.line);
            for (const step of game.steps) {
              await screenShows(page, step.until instanceof RegExp ? step.until.source : escaped(step.until)).catch(async (e) => {
                throw new Error(`${game.name}: no "${step.until}"\n${await page.evaluate(() => alirPage.liveScreen())}\n${e}`);
              });
              for (const label of step.taps) {
                await tapKey(page, label);
                await page.waitForTimeout(150); // a child's pace
              }
            }
            await screenShows(page, game.answer, 10000).catch(async (e) => {
              throw new Error(`${game.name}: no answer\n${await page.evaluate(() => alirPage.liveScreen())}\n${e}`);
            });
            await shot(game.name);
            await page.reload();
            await programRuns(page);
            await screenShows(page, escaped(" A L I R : JEUX DE LECTURE "));
          }
          assert.deepEqual(session.problems, []);
        } finally {
          await session.close();
        }
      }),
    ),
  );
});

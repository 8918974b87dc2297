// The page's own controls around the picture, on a phone and on tablets in
// touch emulation: nothing covers the picture or the keyboard (the header,
// the lines under them, a word list's report, "Retirer ma liste" and its
// question, the way out of full screen), "Retirer ma liste" is in view and a
// finger's height, the picture is a whole multiple of its device pixels
// where twice fits, the phone's header is one row, and a word list that
// comes after the menu leaves the picture where it was. Screenshots land in
// build-web/artifacts/.
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";
import { artifacts, kListLate, openPage } from "./browser.mjs";

const kSizes = [
  { width: 390, height: 844, name: "phone" },
  { width: 768, height: 1024, name: "tablet-portrait" },
  { width: 1024, height: 768, name: "tablet-landscape" },
];
const kFinger = 44; // CSS px

const folder = mkdtempSync(join(tmpdir(), "alir-layout-"));
const goodList = join(folder, "ma-liste-de-mots-pour-la-classe.txt");
writeFileSync(goodList, "chat\nchien\n\n");
const badList = join(folder, "fautes.txt");
writeFileSync(badList, Array.from({ length: 14 }, (_, i) => `mot ${i}`).join("\n"));

// The boxes of the picture, the keyboard and the page's visible controls,
// once laid out (before the next frame is painted).
const boxes = (page) =>
  page.evaluate(async () => {
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const box = (e) => ({ id: e.id || e.textContent.trim(), ...e.getBoundingClientRect().toJSON() });
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
    const keyboard = document.getElementById("keyboard");
    return {
      picture: box(document.getElementById("canvas")),
      keyboard: keyboard.hidden ? null : box(keyboard),
      controls: [
        ...document.querySelectorAll("header, footer p, #word-list-box, button, .button"),
      ]
        // In full screen only what is in it shows.
        .filter((e) => shown(e) && !keyboard.contains(e) && (document.fullscreenElement ?? document.body).contains(e))
        .map(box),
      dpr: devicePixelRatio,
    };
  });

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

function nothingCovers(laid, what) {
  for (const control of laid.controls) {
    for (const game of [laid.picture, laid.keyboard]) {
      if (game) assert.ok(!overlap(control, game), `${what}: "${control.id}" ${JSON.stringify(control)} covers ${game.id}`);
    }
  }
}

// In view and a finger's height.
async function tappable(page, selector, size) {
  const box = await page.locator(selector).boundingBox();
  assert.ok(box, `${selector} is shown`);
  assert.ok(box.height >= kFinger, `${selector} is ${box.height} px tall`);
  assert.ok(box.x >= 0 && box.x + box.width <= size.width && box.y + box.height <= size.height, `${selector} at ${JSON.stringify(box)}`);
}

test("on a phone and on tablets the page's controls leave the picture and the keyboard alone", { concurrency: true }, async (t) => {
  await Promise.all(
    kSizes.map((size) =>
      t.test(`${size.name} ${size.width}x${size.height}`, async () => {
        const session = await openPage({ ...size, touch: true });
        const { page } = session;
        const shot = (name) => page.screenshot({ path: join(artifacts, `layout-${size.name}-${name}.png`) });
        try {
          await page.evaluate(() => alirPage.listChosen);
          // The developer's panel (?dev, for alirPage) is no control of a class.
          await page.evaluate(() => (document.getElementById("script-panel").hidden = true));
          let laid = await boxes(page);
          nothingCovers(laid, "the menu");
          // Whole device pixels: the largest multiple that fits its area.
          const { exact } = await page.evaluate(() => alirPage.picture);
          const area = await page.locator("#screen").boundingBox();
          const fits = Math.floor(Math.min((area.width * laid.dpr) / 320, (area.height * laid.dpr) / 200));
          if (fits >= 2) {
            assert.equal(exact, fits, "the largest whole multiple");
            assert.equal(laid.picture.width * laid.dpr, 320 * exact, "across");
            assert.equal(laid.picture.height * laid.dpr, 200 * exact, "down");
          }
          if (size.name === "phone") {
            const header = await page.locator("header").boundingBox();
            assert.ok(header.height <= kFinger + 12, `the header is one row (${header.height} px)`);
          }
          await shot("menu");

          // A list refused: its report stays, under the game.
          await page.setInputFiles("#word-list", badList);
          await page.waitForFunction(() => /refusée/.test(document.getElementById("word-list-report").textContent));
          nothingCovers(await boxes(page), "a refused list's report");
          await shot("refused");
          await page.locator("#close-report").tap();

          // A list taken: said for a moment; Retirer ma liste in view, and
          // it asks first.
          await page.setInputFiles("#word-list", goodList);
          await page.waitForFunction(() => alirPage.wordList.kind === "own");
          await tappable(page, "#remove-list", size);
          nothingCovers(await boxes(page), "a list taken");
          await page.waitForSelector("#word-list-box", { state: "hidden" });
          await page.locator("#remove-list").tap();
          await tappable(page, "#remove-yes", size);
          await tappable(page, "#remove-no", size);
          nothingCovers(await boxes(page), "Retirer's question");
          await shot("remove-asks");
          await page.locator("#remove-no").tap();
          assert.equal(await page.evaluate(() => alirPage.wordList.kind), "own", "kept");

          // Full screen: its way out above the picture.
          if (await page.isVisible("#fullscreen")) {
            await page.locator("#fullscreen").tap();
            await page.waitForFunction(() => document.fullscreenElement?.id === "play");
            await page.waitForFunction(() => document.getElementById("canvas").getBoundingClientRect().top > document.getElementById("leave-fullscreen").getBoundingClientRect().bottom - 0.5);
            laid = await boxes(page);
            nothingCovers(laid, "full screen");
            await shot("full-screen");
          }
          assert.deepEqual(session.problems, []);
        } finally {
          await session.close();
        }
      }),
    ),
  );
});

test("on a phone and on tablets the picture stays where it is when the word list comes after the menu", { concurrency: true }, async (t) => {
  await Promise.all(
    kSizes.map((size) =>
      t.test(`${size.name} ${size.width}x${size.height}`, async () => {
        const session = await openPage({ ...size, touch: true, init: kListLate });
        const { page } = session;
        try {
          await page.waitForFunction(() => window.releaseList);
          const before = (await boxes(page)).picture;
          await page.evaluate(() => window.releaseList());
          await page.waitForFunction(() => document.getElementById("list-in-use").textContent !== "");
          assert.deepEqual((await boxes(page)).picture, before);
          assert.deepEqual(session.problems, []);
        } finally {
          await session.close();
        }
      }),
    ),
  );
});

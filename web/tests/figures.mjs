// Figures of the page in headless Chromium, printed, never asserted:
//   weight     the bytes of the files a first visit fetches, as they are
//              and as their .gz copies
//   load       from navigation to the first frame drawn in the canvas
//   idle CPU   CPU time of all of Chromium's processes over 10 s of wall
//              time, the suite's menu waiting for a key
//   ticks      wall time of 10,000 drill ticks (the turn clock from 1 to 11)
// Run after scripts/build-web.sh: node web/tests/figures.mjs
import { existsSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { openPage, pageFolder, waitForScreen } from "./browser.mjs";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function chromiumCpuSeconds(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  return processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
}

const fetched = readdirSync(pageFolder).filter((f) => /^(index\.html|sw\.js|manifest\.webmanifest|icon-48\.png|(page|alir)\.[0-9a-f]+\.(js|css|wasm))$/.test(f));
const size = (f) => statSync(join(pageFolder, f)).size;
const plain = fetched.reduce((sum, f) => sum + size(f), 0);
const gzipped = fetched.reduce((sum, f) => sum + (existsSync(join(pageFolder, f + ".gz")) ? size(f + ".gz") : size(f)), 0);
console.log(`page weight: ${(plain / 1000).toFixed(0)} kB, ${(gzipped / 1000).toFixed(0)} kB gzipped (${fetched.join(", ")})`);

const loads = [];
for (let i = 0; i < 5; ++i) {
  const session = await openPage();
  loads.push(await session.page.evaluate(() => alirPage.firstFrameMs));
  await session.close();
}
console.log(`load to first frame: median ${median(loads).toFixed(0)} ms (${loads.map((t) => t.toFixed(0)).join(", ")})`);

const { page, browser, close } = await openPage();
await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
await page.waitForTimeout(500);
const cpuBefore = await chromiumCpuSeconds(browser);
const wallBefore = Date.now();
await page.waitForTimeout(10000);
const cpu = (await chromiumCpuSeconds(browser)) - cpuBefore;
const wall = (Date.now() - wallBefore) / 1000;
console.log(`idle page: ${(cpu * 1000).toFixed(0)} ms CPU over ${wall.toFixed(1)} s wall (${((100 * cpu) / wall).toFixed(1)} %)`);

await page.keyboard.press("7");
await waitForScreen(page, "POUR CONTINUER, TAPEZ UNE TOUCHE");
await page.keyboard.press("Space");
await waitForScreen(page, "Quel est votre niveau");
await page.keyboard.type("1\r");
const clockShows = (seconds) =>
  page.waitForFunction((s) => alirPage.liveScreen().split("\n")[21].startsWith(`¤ ${s} `), seconds, {
    polling: 2,
    timeout: 60000,
  });
await clockShows(1);
const start = { wall: Date.now(), virtual: await page.evaluate(() => alirPage.liveMs()) };
await clockShows(11);
const end = { wall: Date.now(), virtual: await page.evaluate(() => alirPage.liveMs()) };
console.log(
  `10,000 drill ticks: ${end.wall - start.wall} ms wall (virtual clock moved ${end.virtual - start.virtual} ms)`,
);
await close();

// Figures of the page in headless Chromium, printed with their goals; exits
// 1 naming the goals missed (weight, load):
//   weight     the bytes of the files a first visit fetches, as they are
//              and as their .gz copies
//   load       from navigation to the first frame drawn in the canvas
//   CPU        CPU time over 10 s of wall time, by kind of Chromium's
//              process (its browser, the page's renderer, GPU, audio, ...)
//              and in all: an empty tab, the suite's menu waiting for a key,
//              and word_recall waiting for an answer at level 9 (after keys,
//              so with the sound started); the page's figures raw and less
//              the empty tab's
//   ticks      wall time of 10,000 drill ticks (the turn clock from 1 to 11)
// Run after scripts/build-web.sh: node web/tests/figures.mjs
import { launchBrowser, menuBack, openPage, waitForScreen } from "./browser.mjs";
import { kFirstFrameGoalMs, kWeightGoalKb, pageWeight } from "./page-goals.mjs";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// CPU seconds of Chromium's processes by kind, and in all.
async function chromiumCpuSeconds(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  const kinds = { all: 0 };
  for (const p of processInfo) {
    const kind = p.type.replace(/\.mojom\.\w+$/, "").replace(/^(\w+)\.mojom$/, "$1");
    kinds[kind] = (kinds[kind] ?? 0) + p.cpuTime;
    kinds.all += p.cpuTime;
  }
  return kinds;
}

// Percent of a core by kind of process over 10 s of wall time.
async function cpuOver10s(browser, page) {
  const before = await chromiumCpuSeconds(browser);
  const wallBefore = Date.now();
  await page.waitForTimeout(10000);
  const after = await chromiumCpuSeconds(browser);
  const wall = (Date.now() - wallBefore) / 1000;
  return Object.fromEntries(Object.keys(after).map((k) => [k, (100 * (after[k] - (before[k] ?? 0))) / wall]));
}
const percent = (cpu) =>
  Object.entries(cpu)
    .filter(([k, v]) => k === "all" || v > 0)
    .map(([k, v]) => `${k} ${v.toFixed(1)} %`)
    .join(", ");
let empty;
function printCpu(what, cpu) {
  const less = (k) => (cpu[k] ?? 0) - (empty[k] ?? 0);
  console.log(
    `${what}: ${less("all").toFixed(1)} % of a core less the empty tab (renderer ${less("renderer").toFixed(1)} %); raw: ${percent(cpu)}`,
  );
}

const missed = [];
const { files, plain, gzipped } = pageWeight();
if (gzipped > kWeightGoalKb * 1000) missed.push("page weight");
console.log(
  `page weight: ${(plain / 1000).toFixed(0)} kB, ${(gzipped / 1000).toFixed(0)} kB gzipped (goal: ${kWeightGoalKb} kB at most; ${files.join(", ")})`,
);

const loads = [];
for (let i = 0; i < 5; ++i) {
  const session = await openPage();
  loads.push(await session.page.evaluate(() => alirPage.firstFrameMs));
  await session.close();
}
if (median(loads) > kFirstFrameGoalMs) missed.push("load to first frame");
console.log(
  `load to first frame: median ${median(loads).toFixed(0)} ms (goal: ${kFirstFrameGoalMs} ms at most; ${loads.map((t) => t.toFixed(0)).join(", ")})`,
);

{
  const browser = await launchBrowser();
  const page = await (await browser.newContext({ viewport: { width: 1024, height: 800 } })).newPage();
  await page.goto("about:blank");
  await page.waitForTimeout(500);
  empty = await cpuOver10s(browser, page);
  console.log(`empty tab: ${percent(empty)}`);
  await browser.close();
}

const { page, browser, close } = await openPage();
const clockShows = (seconds) =>
  page.waitForFunction((s) => alirPage.liveScreen().split("\n")[21].startsWith(`¤ ${s} `), seconds, {
    polling: 2,
    timeout: 60000,
  });

await waitForScreen(page, " A L I R : JEUX DE LECTURE ");
// The browser goes on compiling the program in the background for a few
// seconds after the load: the menu is idle after that.
await page.waitForTimeout(5000);
printCpu("idle menu", await cpuOver10s(browser, page));

// word_recall at a level, from the menu to its turn's clock running: the
// list is shown, then hidden, and the clock runs while it waits.
async function turnClockAtLevel(level) {
  await page.keyboard.press("7");
  await waitForScreen(page, "POUR CONTINUER, TAPEZ UNE TOUCHE");
  await page.keyboard.press("Space");
  await waitForScreen(page, "Quel est votre niveau");
  await page.keyboard.type(`${level}\r`);
  await clockShows(1);
}

await turnClockAtLevel(9);
printCpu("waiting for an answer at level 9", await cpuOver10s(browser, page));
await page.keyboard.press("Escape");
await menuBack(page);

await turnClockAtLevel(1);
const start = { wall: Date.now(), virtual: await page.evaluate(() => alirPage.liveMs()) };
await clockShows(11);
const end = { wall: Date.now(), virtual: await page.evaluate(() => alirPage.liveMs()) };
console.log(
  `10,000 drill ticks: ${end.wall - start.wall} ms wall (virtual clock moved ${end.virtual - start.virtual} ms)`,
);
await close();
if (missed.length) {
  console.log(`goals missed: ${missed.join("; ")}`);
  process.exitCode = 1;
}

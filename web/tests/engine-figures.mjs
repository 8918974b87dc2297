// Figures of the page in Chromium, WebKit and Firefox, each driven as the
// engines' check drives it (engines/*.mjs), printed beside their goals:
//   weight   the bytes a first visit fetches, served gzipped (the same in
//            every engine)
//   load     from navigation to the first frame drawn in the canvas, the
//            page's first visit in a fresh browser
//   CPU      of the browser's processes (every process under this one, from
//            /proc/<pid>/stat: the browser, its helpers, and WebKit's virtual
//            display) over 10 s at the suite's menu waiting for a key, less
//            over 10 s of a blank page in the same browser
// Load and CPU are the median of three fresh browsers. Exits 1 naming the
// goals missed, and the engines that could not be measured.
// Run after scripts/build-web.sh:
//   node web/tests/engine-figures.mjs [chromium|webkit|firefox ...]
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { serve } from "../serve.mjs";
import { pageFolder } from "./browser.mjs";
import { kViewport } from "./engines/check.mjs";
import * as chromium from "./engines/chromium.mjs";
import * as firefox from "./engines/firefox.mjs";
import * as webkit from "./engines/webkit.mjs";
import { kFirstFrameGoalMs, kWeightGoalKb, pageWeight } from "./page-goals.mjs";

const kEngines = { chromium, webkit, firefox };
const kRuns = 3;
const kLookMs = 10000;
// Firefox goes on starting for 15 s or so after it answers; and an engine
// goes on compiling the program for a few seconds after the menu is drawn.
const kBrowserSettleMs = 20000;
const kPageSettleMs = 5000;
const kTicksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Chromium's processes share a name: their kind is in their command line.
function kindOf(pid) {
  try {
    const kind = /\0--type=([\w-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, "utf8"));
    return kind ? ` ${kind[1]}` : "";
  } catch {
    return "";
  }
}

// CPU seconds of every process under this one, by pid: its own and that of
// the children it has reaped.
function cpuSeconds() {
  const children = new Map();
  for (const pid of readdirSync("/proc").filter((f) => /^\d+$/.test(f))) {
    let stat;
    try {
      stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    } catch {
      continue; // ended meanwhile
    }
    const end = stat.lastIndexOf(")");
    const name = stat.slice(stat.indexOf("(") + 1, end) + kindOf(pid);
    // From the state on: ppid is the 2nd, utime, stime, cutime, cstime the 12th to 15th.
    const fields = stat.slice(end + 2).split(" ").map(Number);
    const seconds = (fields[11] + fields[12] + fields[13] + fields[14]) / kTicksPerSecond;
    const ppid = fields[1];
    if (!children.has(ppid)) children.set(ppid, []);
    children.get(ppid).push({ pid: Number(pid), name, seconds });
  }
  const tree = new Map();
  const under = [...(children.get(process.pid) ?? [])];
  while (under.length) {
    const child = under.pop();
    tree.set(child.pid, child);
    under.push(...(children.get(child.pid) ?? []));
  }
  return tree;
}

// Percent of a core over kLookMs of wall time, in all and by name of
// process. A process that ends meanwhile counts only if one of the tree
// reaps it.
async function cpuOverLook() {
  const before = cpuSeconds();
  const start = performance.now();
  await pause(kLookMs);
  const after = cpuSeconds();
  const wall = (performance.now() - start) / 1000;
  const byName = {};
  for (const [pid, { name, seconds }] of after) {
    byName[name] = (byName[name] ?? 0) + (100 * (seconds - (before.get(pid)?.seconds ?? 0))) / wall;
  }
  return { all: Object.values(byName).reduce((sum, p) => sum + p, 0), byName };
}
const busiest = ({ byName }) =>
  Object.entries(byName)
    .filter(([, p]) => p >= 0.05)
    .sort(([, a], [, b]) => b - a)
    .map(([name, p]) => `${name} ${p.toFixed(1)}`)
    .join(", ");

// Polls a few times a frame until the page answers true, at most 60 s.
async function until(what, browser, probe) {
  const deadline = Date.now() + 60000;
  while (!(await browser.evaluate(probe))) {
    if (Date.now() > deadline) throw new Error(`${browser.name}: ${what} after 60 s`);
    await pause(20);
  }
}

// One fresh browser: a blank page, then the page's first visit to its menu.
async function run(engine, url) {
  const browser = await engine.launch(kViewport);
  try {
    await browser.goto("about:blank");
    await pause(kBrowserSettleMs);
    const blank = await cpuOverLook();
    await browser.goto(url);
    await until("no menu", browser, () =>
      Boolean(window.alirPage && alirPage.ready() && alirPage.firstFrameMs !== null && alirPage.liveScreen().includes(" A L I R : JEUX DE LECTURE ")),
    );
    const firstFrameMs = await browser.evaluate(() => alirPage.firstFrameMs);
    await pause(kPageSettleMs);
    const menu = await cpuOverLook();
    return { version: browser.version, firstFrameMs, blank, menu };
  } finally {
    await browser.close();
  }
}

const missed = [];
const { gzipped } = pageWeight();
console.log(`page weight, every engine: ${(gzipped / 1000).toFixed(0)} kB gzipped (goal: ${kWeightGoalKb} kB at most)`);
if (gzipped > kWeightGoalKb * 1000) missed.push("page weight");

const names = process.argv.slice(2).length ? process.argv.slice(2) : Object.keys(kEngines);
for (const name of names) if (!kEngines[name]) throw new Error(`no engine ${name}: ${Object.keys(kEngines).join(", ")}`);
const server = await serve(pageFolder);
const url = `http://127.0.0.1:${server.address().port}/?dev`;
try {
  for (const name of names) {
    const runs = [];
    try {
      for (let i = 0; i < kRuns; ++i) runs.push(await run(kEngines[name], url));
    } catch (e) {
      console.log(`${name}: not measured: ${e.message}`);
      missed.push(`${name}: not measured`);
      continue;
    }
    const loads = runs.map((r) => r.firstFrameMs);
    const idle = runs.map((r) => r.menu.all - r.blank.all);
    const load = median(loads);
    console.log(`${runs[0].version}:`);
    console.log(
      `  load to first frame: median ${load.toFixed(0)} ms (goal: ${kFirstFrameGoalMs} ms at most; ${loads.map((t) => t.toFixed(0)).join(", ")})`,
    );
    if (load > kFirstFrameGoalMs) missed.push(`${name}: load to first frame`);
    console.log(
      `  idle menu less a blank page: median ${median(idle).toFixed(1)} % of a core (no goal set; ${idle.map((p) => p.toFixed(1)).join(", ")}; counted in ${1000 / kTicksPerSecond} ms ticks a process)`,
    );
    for (const [i, r] of runs.entries()) {
      console.log(`    run ${i + 1}: menu ${r.menu.all.toFixed(1)} % (${busiest(r.menu)}); blank ${r.blank.all.toFixed(1)} % (${busiest(r.blank)})`);
    }
  }
} finally {
  server.closeAllConnections();
  server.close();
}
if (missed.length) {
  console.log(`goals missed: ${missed.join("; ")}`);
  process.exitCode = 1;
} else {
  console.log("every goal met");
}

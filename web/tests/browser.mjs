// What the tests share: the built page served on 127.0.0.1, headless
// Chromium from Debian driven by playwright-core, the native programs.
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

export const repo = fileURLToPath(new URL("../..", import.meta.url));
export const pageFolder = process.env.ALIR_PAGE ?? join(repo, "build-web", "page");
export const nativeBin = process.env.ALIR_NATIVE_BIN ?? join(repo, "build", "bin");
export const artifacts = process.env.ALIR_ARTIFACTS ?? join(repo, "build-web", "artifacts");
mkdirSync(artifacts, { recursive: true });

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// The page open in a fresh browser, its program running.
export async function openPage({ width = 1024, height = 800 } = {}) {
  const server = await serve(pageFolder);
  const args = [
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--autoplay-policy=user-gesture-required",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
  const page = await browser.newPage({ viewport: { width, height } });
  const problems = [];
  page.on("pageerror", (e) => problems.push(String(e)));
  page.on("console", (m) => { if (process.env.ALIR_DEBUG) console.log("page:", m.text()); });
  const start = Date.now();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.alirPage && alirPage.ready() && alirPage.firstFrameMs !== null);
  const close = async () => {
    await browser.close();
    server.close();
  };
  return { page, browser, close, problems, loadedInMs: Date.now() - start };
}

// Waits until the program's screen (as text) shows text, on the page's clock.
export async function waitForScreen(page, text, timeout = 20000) {
  await page.waitForFunction((t) => alirPage.liveScreen().includes(t), text, { timeout, polling: 20 });
}

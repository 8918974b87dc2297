// Chromium: Debian's, headless, driven by playwright-core over its DevTools
// protocol, with a touch screen.
import { launchBrowser } from "../browser.mjs";
import { pageDriver } from "./page-driver.mjs";

export async function launch({ width, height }) {
  const browser = await launchBrowser();
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: true });
  const page = await context.newPage();
  return pageDriver(page, {
    name: "chromium",
    version: `Chromium ${browser.version()}`,
    upload: (selector, path) => page.setInputFiles(selector, path),
    close: () => browser.close(),
  });
}

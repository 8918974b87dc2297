// Firefox: Debian's Firefox ESR, headless, driven by puppeteer-core over
// WebDriver BiDi (no geckodriver).
import puppeteer from "puppeteer-core";
import { pageDriver } from "./page-driver.mjs";

export async function launch({ width, height }) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: "/usr/bin/firefox-esr",
    headless: true,
    // navigator.storage.persist() answers at once, refused, where a person
    // would be asked.
    extraPrefsFirefox: { "dom.storageManager.prompt.testing": true, "dom.storageManager.prompt.testing.allow": false },
  });
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  return pageDriver(page, {
    name: "firefox",
    version: (await browser.version()).replace(/^firefox\//, "Firefox "),
    upload: async (selector, path) => (await page.$(selector)).uploadFile(path),
    close: () => browser.close(),
  });
}

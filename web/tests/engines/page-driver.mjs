// What the check asks of an engine, made of a Playwright or Puppeteer page
// (their pages answer the same calls); the console's errors and warnings and
// the page's uncaught errors are kept as problems.
export function pageDriver(page, { name, version, upload, close }) {
  const problems = [];
  page.on("console", (m) => /^(error|warn|warning)$/.test(m.type()) && problems.push(`console ${m.type()}: ${m.text()}`));
  page.on("pageerror", (e) => problems.push(`uncaught: ${e}`));
  return {
    name,
    version,
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg ?? null),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    tap: (x, y) => page.touchscreen.tap(x, y),
    click: (x, y) => page.mouse.click(x, y),
    upload,
    screenshot: (path) => page.screenshot({ path }),
    problems: () => problems,
    close,
  };
}

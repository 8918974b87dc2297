// WebKit: WebKitGTK's MiniBrowser driven by WebKitWebDriver (Debian's
// webkit2gtk-driver) over classic WebDriver, on a virtual display of its
// own. Its WebDriver has no console log and no touch: taps arrive as the
// mouse, and the page's own errors are read by the check.
import { execFileSync, spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createServer } from "node:net";

// WebKitWebDriver's own browser, which it starts with our options only when
// named.
const miniBrowser = () =>
  execFileSync("dpkg", ["-L", "libwebkit2gtk-4.1-0"], { encoding: "utf8" }).split("\n").find((f) => f.endsWith("/MiniBrowser"));
// WebDriver's codes for the keys without text.
const kKeys = { Enter: "\uE007", Escape: "\uE00C" };

// Xvfb on the first free display number, which it writes on fd 3.
function virtualDisplay() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  return new Promise((done, failed) => {
    let number = "";
    xvfb.once("error", failed);
    xvfb.once("exit", (code) => failed(new Error(`Xvfb ended with ${code}`)));
    xvfb.stdio[3].on("data", (d) => {
      number += d;
      if (number.endsWith("\n")) done({ display: ":" + number.trim(), stop: () => xvfb.kill() });
    });
  });
}

function freePort() {
  return new Promise((done, failed) => {
    const server = createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
    server.once("error", failed);
  });
}

async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (value && value.error) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}

// The driver answers once it is up.
async function driverUp(base, driver) {
  for (;;) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${driver.exitCode}`);
    try {
      return await request(base, "GET", "/status");
    } catch {
      await new Promise((done) => setTimeout(done, 50));
    }
  }
}

export async function launch({ width, height }) {
  const screen = await virtualDisplay();
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: { ...process.env, DISPLAY: screen.display },
    stdio: "ignore",
  });
  const base = `http://127.0.0.1:${port}`;
  let session;
  try {
    await driverUp(base, driver);
    // The Storage API, as Safari has it (WebKitGTK leaves it off).
    const options = { binary: miniBrowser(), args: ["--automation", "--features=+StorageAPI"] };
    session = await request(base, "POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": options } },
    });
  } catch (e) {
    driver.kill();
    screen.stop();
    throw e;
  }
  const call = (method, path, body) => request(base, method, `/session/${session.sessionId}${path}`, body);
  const actions = (source) => call("POST", "/actions", { actions: [source] });
  const pointer = (x, y) =>
    actions({
      type: "pointer",
      id: "mouse",
      parameters: { pointerType: "mouse" },
      actions: [
        { type: "pointerMove", x: Math.round(x), y: Math.round(y) },
        { type: "pointerDown", button: 0 },
        { type: "pointerUp", button: 0 },
      ],
    });
  const keys = (values) =>
    actions({ type: "key", id: "keys", actions: values.flatMap((value) => [{ type: "keyDown", value }, { type: "keyUp", value }]) });
  const self = {
    name: "webkit",
    version: `WebKitGTK ${session.capabilities.browserVersion}`,
    goto: (url) => call("POST", "/url", { url }),
    reload: () => call("POST", "/refresh", {}),
    evaluate: (fn, arg) =>
      call("POST", "/execute/async", {
        script: `const done = arguments[1];
          Promise.resolve().then(() => (${fn})(arguments[0])).then(done, (e) => done({ evaluateFailed: String(e) }));`,
        args: [arg ?? null],
      }).then((value) => {
        if (value && value.evaluateFailed) throw new Error(value.evaluateFailed);
        return value;
      }),
    press: (key) => keys([kKeys[key]]),
    type: (text) => keys([...text]),
    tap: pointer,
    click: pointer,
    upload: async (selector, path) => {
      const element = await call("POST", "/element", { using: "css selector", value: selector });
      await call("POST", `/element/${Object.values(element)[0]}/value`, { text: path });
    },
    screenshot: async (path) => writeFileSync(path, Buffer.from(await call("GET", "/screenshot"), "base64")),
    problems: () => [],
    close: async () => {
      await call("DELETE", "").catch(() => {});
      driver.kill();
      screen.stop();
    },
  };
  try {
    // The window's size less its toolbar: the viewport asked for.
    const outer = await call("POST", "/window/rect", { width, height });
    const inner = await self.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    await call("POST", "/window/rect", { width: outer.width + width - inner.width, height: outer.height + height - inner.height });
  } catch (e) {
    await self.close();
    throw e;
  }
  return self;
}

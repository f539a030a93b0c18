// WebKitGTK's MiniBrowser, driven by Debian's WebKitWebDriver on an X
// server of its own (Xvfb, started here and ended on close). The driver
// holds one window at a time: each page has a driver of its own, so that a
// test may hold several. Its pages offer the Playwright
// calls of driver_page.mjs.
//
// The driver reports nothing the page logs, so a script installed once the
// page has loaded collects its later console errors, uncaught errors and
// rejections; every evaluate hands them over. What went wrong while the page
// was loading is not seen here.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

import { Builder, Key, Origin } from 'selenium-webdriver';

import { DriverPage, once } from './driver_page.mjs';
import { findProgram } from './programs.mjs';

const MINIBROWSER = [
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser',
];
// Larger than any window a test asks for.
const SCREEN = '2560x1600x24';

// Playwright's names of the keys, as WebDriver codes them.
const KEYS = {
  Enter: Key.ENTER,
  Space: Key.SPACE,
  Tab: Key.TAB,
  Escape: Key.ESCAPE,
  Backspace: Key.BACK_SPACE,
  ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  Home: Key.HOME,
  End: Key.END,
  PageUp: Key.PAGE_UP,
  PageDown: Key.PAGE_DOWN,
  Shift: Key.SHIFT,
  Control: Key.CONTROL,
  Alt: Key.ALT,
  Meta: Key.META,
};

function keyCode(key) {
  if (KEYS[key]) return KEYS[key];
  if ([...key].length === 1) return key;
  throw new Error(`no WebDriver code for the key ${key}`);
}

// Starts Xvfb on the first free display and answers its name.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    let errors = '';
    let number = '';
    xvfb.stdio[2].on('data', (chunk) => (errors += chunk));
    xvfb.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve({ process: xvfb, display: `:${number.trim()}` });
    });
    xvfb.once('error', reject);
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${errors.trim()}`)));
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForDriver(url, driver) {
  const end = Date.now() + 10000;
  for (;;) {
    if (driver.exitCode !== null || driver.signalCode !== null) throw new Error(`WebKitWebDriver ended (${driver.exitCode ?? driver.signalCode})`);
    try {
      if ((await fetch(`${url}/status`)).ok) return;
    } catch {
      // not listening yet
    }
    if (Date.now() > end) throw new Error('WebKitWebDriver did not answer within 10 s');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Ends a child process and waits until it has gone; one that does not end
// on SIGTERM within a few seconds is killed.
function stop(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const kill = setTimeout(() => child.kill('SIGKILL'), 3000);
    child.once('exit', () => {
      clearTimeout(kill);
      resolve();
    });
    child.kill();
  });
}

// Starts a driver for one page and answers its address and process.
async function startDriver(program, display) {
  const port = await freePort();
  const driver = spawn(program, [`--port=${port}`], { stdio: 'ignore', env: { ...process.env, DISPLAY: display } });
  const server = `http://127.0.0.1:${port}`;
  try {
    await waitForDriver(server, driver);
  } catch (error) {
    await stop(driver);
    throw error;
  }
  return { server, driver };
}

export async function launchWebKit() {
  const miniBrowser = findProgram('HALYARD_MINIBROWSER', MINIBROWSER);
  const driverProgram = findProgram('HALYARD_WEBKIT_DRIVER', ['WebKitWebDriver']);
  const xvfb = await startXvfb();
  const capabilities = {
    browserName: 'MiniBrowser',
    // Full-screen mode leaves out the toolbar, whose width would be the
    // window's least.
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', '--full-screen'] },
  };
  return {
    engine: 'webkit',
    async openPage({ width, height, ...others } = {}) {
      if (Object.keys(others).length > 0) throw new Error(`webkit pages take a window size only, not ${Object.keys(others).join(', ')}`);
      const { server, driver } = await startDriver(driverProgram, xvfb.display);
      try {
        return await openWebKitPage(server, capabilities, { width, height }, () => stop(driver));
      } catch (error) {
        await stop(driver);
        throw error;
      }
    },
    close: () => stop(xvfb.process),
  };
}

// Installed once per loaded document: keeps what goes wrong in the page.
const WATCH_PROBLEMS = () => {
  if (window.halyardProblems) return;
  const problems = (window.halyardProblems = []);
  const error = console.error;
  console.error = (...args) => {
    problems.push(`console error: ${args.map(String).join(' ')}`);
    error.apply(console, args);
  };
  addEventListener('error', (event) => problems.push(`page error: ${event.message}`));
  addEventListener('unhandledrejection', (event) => problems.push(`page error: ${event.reason}`));
};

async function openWebKitPage(server, capabilities, { width = 800, height = 600 } = {}, stopDriver) {
  const webdriver = await new Builder().usingServer(server).withCapabilities(capabilities).build();
  await webdriver.manage().setTimeouts({ script: 60000, pageLoad: 30000 });
  const problems = [];
  const close = once(async () => {
    try {
      await webdriver.quit();
    } finally {
      await stopDriver();
    }
  });

  const run = async (script, arg) => {
    const answer = await webdriver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
      (${WATCH_PROBLEMS})();
      const drain = () => window.halyardProblems.splice(0);
      Promise.resolve()
        .then(() => (${script})(arguments[0]))
        .then((value) => done({ value: value === undefined ? null : value, problems: drain() }),
              (error) => done({ error: String((error && error.stack) || error), problems: drain() }));`,
      arg ?? null,
    );
    problems.push(...answer.problems);
    if (answer.error !== undefined) throw new Error(`evaluate: ${answer.error}`);
    return answer.value === null ? undefined : answer.value;
  };

  const actions = () => webdriver.actions({ async: true });
  const page = new DriverPage({
    engine: 'webkit',
    async goto(address) {
      await webdriver.get(address);
      await run('() => undefined');
    },
    evaluate: run,
    async movePointer(points) {
      let chain = actions();
      for (const { x, y } of points) chain = chain.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT, duration: 0 });
      await chain.perform();
    },
    pointerButton: (down) => (down ? actions().press().perform() : actions().release().perform()),
    async keys(strokes) {
      let chain = actions();
      for (const { key, down } of strokes) chain = down ? chain.keyDown(keyCode(key)) : chain.keyUp(keyCode(key));
      await chain.perform();
    },
    currentUrl: () => webdriver.getCurrentUrl(),
    // Without its toolbar the window is as large as its page.
    setViewportSize: ({ width, height }) => webdriver.manage().window().setRect({ x: 0, y: 0, width, height }),
    screenshot: async () => Buffer.from(await webdriver.takeScreenshot(), 'base64'),
    close,
  });
  try {
    await page.setViewportSize({ width, height });
  } catch (error) {
    await close();
    throw error;
  }
  return { page, context: { close }, problems };
}

// Debian's Firefox ESR, headless, driven through WebDriver BiDi. Its pages
// offer the Playwright calls of driver_page.mjs, and report console errors,
// page errors, dialogs, failed requests and HTTP errors like Chromium's.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { DriverPage, once } from './driver_page.mjs';
import { findProgram } from './programs.mjs';

// A desktop with a mouse: headless Firefox otherwise answers that its
// pointer can neither hover nor point finely. Nothing is fetched but the
// page itself.
const PREFERENCES = {
  'ui.primaryPointerCapabilities': 6,
  'ui.allPointerCapabilities': 6,
  'browser.shell.checkDefaultBrowser': false,
  'network.captive-portal-service.enabled': false,
  'app.update.disabledForTesting': true,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
};

// The keys that Playwright names otherwise than Puppeteer's BiDi keyboard.
const KEY_NAMES = { Space: ' ' };

const isIcon = (url) => url?.endsWith('/favicon.ico');

// What a visitor's system asks of pages, as Playwright's context options
// name it, and the Firefox preferences that ask it; Firefox reads them at
// its start only.
const MEDIA_PREFERENCES = {
  forcedColors: { active: { 'browser.display.document_color_use': 2 } },
  reducedMotion: { reduce: { 'ui.prefersReducedMotion': 1 }, 'no-preference': { 'ui.prefersReducedMotion': 0 } },
  // A touch screen beside the mouse: touch events as well as touch pointers.
  hasTouch: { true: { 'dom.w3c_touch_events.enabled': 1 }, false: {} },
  isMobile: { false: {} },
};

function mediaPreferences(media) {
  const preferences = {};
  for (const [option, value] of Object.entries(media)) {
    const set = MEDIA_PREFERENCES[option]?.[value];
    if (!set) throw new Error(`firefox pages take a window size, forcedColors, reducedMotion and hasTouch only, not ${option}: ${value}`);
    Object.assign(preferences, set);
  }
  return preferences;
}

async function startFirefox(preferences) {
  // Firefox keeps caches under HOME; as root, or with a HOME that is not
  // writable, it would not start. A folder of the run's own serves.
  const home = await mkdtemp(path.join(tmpdir(), 'halyard-firefox-'));
  try {
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: findProgram('HALYARD_FIREFOX', ['firefox-esr', 'firefox']),
      headless: true,
      env: { ...process.env, HOME: home, MOZ_CRASHREPORTER_DISABLE: '1' },
      extraPrefsFirefox: { ...PREFERENCES, ...preferences },
    });
    return {
      browser,
      async close() {
        await browser.close();
        await rm(home, { recursive: true, force: true });
      },
    };
  } catch (error) {
    await rm(home, { recursive: true, force: true });
    throw error;
  }
}

// One Firefox for plain pages, and one more, started when first asked for,
// per set of media options that pages ask for.
export async function launchFirefox() {
  const started = new Map([['{}', Promise.resolve(await startFirefox({}))]]);
  return {
    engine: 'firefox',
    async openPage({ width, height, ...media } = {}) {
      const preferences = mediaPreferences(media);
      const key = JSON.stringify(preferences);
      if (!started.has(key)) started.set(key, startFirefox(preferences));
      return openFirefoxPage((await started.get(key)).browser, { width, height });
    },
    async close() {
      for (const firefox of started.values()) await (await firefox.catch(() => null))?.close();
    },
  };
}

async function openFirefoxPage(browser, { width = 800, height = 600 } = {}) {
  const context = await browser.createBrowserContext();
  const close = once(() => context.close());
  const native = await context.newPage();
  const problems = [];
  native.on('console', (message) => {
    if (message.type() !== 'error' || isIcon(message.location()?.url)) return;
    problems.push(`console error: ${message.text()}`);
  });
  native.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  native.on('dialog', async (dialog) => {
    problems.push(`dialog (${dialog.type()}): ${dialog.message()}`);
    await dialog.dismiss();
  });
  native.on('requestfailed', (request) => {
    if (!isIcon(request.url())) problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`);
  });
  native.on('response', (response) => {
    if (response.status() >= 400 && !isIcon(response.url())) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });

  const page = new DriverPage({
    engine: 'firefox',
    goto: (address) => native.goto(address, { waitUntil: 'load' }),
    // Arguments travel as JSON inside the script's text.
    evaluate: (script, arg) => native.evaluate(`${script}(${JSON.stringify(arg) ?? 'undefined'})`),
    async movePointer(points) {
      for (const { x, y } of points) await native.mouse.move(x, y);
    },
    pointerButton: (down) => (down ? native.mouse.down() : native.mouse.up()),
    touch: (x, y) => native.touchscreen.tap(x, y),
    async keys(strokes) {
      for (const { key, down } of strokes) {
        const name = KEY_NAMES[key] ?? key;
        await (down ? native.keyboard.down(name) : native.keyboard.up(name));
      }
    },
    currentUrl: async () => native.url(),
    setViewportSize: (size) => native.setViewport(size),
    screenshot: async () => Buffer.from(await native.screenshot()),
    close,
  });
  await page.setViewportSize({ width, height });
  return { page, context: { close }, problems };
}

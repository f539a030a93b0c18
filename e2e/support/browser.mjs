// Starts one of the machine's three browser engines and opens published
// pages in it, keeping what each page reports: console errors, uncaught
// exceptions, dialogs it tried to show and requests that failed. Chromium
// is driven by Playwright; Firefox and WebKit through WebDriver, with pages
// that offer the part of Playwright's Page the tests use (driver_page.mjs).
import { mkdir } from 'node:fs/promises';
import path from 'node:path';

import { chromium } from 'playwright-core';

import { launchFirefox } from './firefox.mjs';
import { findProgram } from './programs.mjs';
import { BUILD_DIR } from './publish.mjs';
import { launchWebKit } from './webkit.mjs';

export const SCREENSHOT_DIR = path.join(BUILD_DIR, 'e2e-screenshots');

export const ENGINES = ['chromium', 'firefox', 'webkit'];

// HALYARD_CHROMIUM names the browser; otherwise the first of the usual
// names found on PATH.
export function findChromium() {
  return findProgram('HALYARD_CHROMIUM', ['chromium', 'chromium-browser']);
}

export function launchBrowser(engine = 'chromium') {
  if (engine === 'firefox') return launchFirefox();
  if (engine === 'webkit') return launchWebKit();
  if (engine !== 'chromium') throw new Error(`no browser engine ${engine}`);
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // The page is served on 127.0.0.1 only; the browser's own background
    // traffic would only fail and slow the start.
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// Opens url in a fresh context of the given window size and waits until the
// menu's ready handler has run and the page's fonts have settled. Any other
// option is passed to the context (hasTouch: true for a touch screen); of
// those, Firefox takes forcedColors, reducedMotion and hasTouch, WebKit none.
// Answers { page, context, problems } where problems lists every console
// error, page error, dialog and failed request of the page.
export async function openPage(browser, url, { width = 800, height = 600, ...contextOptions } = {}) {
  if (browser.openPage) {
    const opened = await browser.openPage({ width, height, ...contextOptions });
    try {
      await opened.page.goto(url);
      await waitUntilReady(opened.page);
    } catch (error) {
      await opened.context.close();
      throw error;
    }
    return opened;
  }
  const context = await browser.newContext({ viewport: { width, height }, ...contextOptions });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    // The browser asks every site for its icon by itself; a site without
    // one is not a fault of the page.
    if (message.type() !== 'error' || message.location().url?.endsWith('/favicon.ico')) return;
    problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('dialog', async (dialog) => {
    problems.push(`dialog (${dialog.type()}): ${dialog.message()}`);
    await dialog.dismiss();
  });
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  await page.goto(url, { waitUntil: 'load' });
  await waitUntilReady(page);
  return { page, context, problems };
}

export async function waitUntilReady(page) {
  await page.waitForFunction(() => window.jQuery !== undefined && window.jQuery.isReady === true);
  await page.evaluate(() => document.fonts.ready.then(() => undefined));
}

// Keeps a picture of the page's present state for a person to look at, in
// a folder per engine for Firefox and WebKit.
export async function screenshot(page, name) {
  const folder = page.engine ? path.join(SCREENSHOT_DIR, page.engine) : SCREENSHOT_DIR;
  await mkdir(folder, { recursive: true });
  const file = path.join(folder, `${name.replace(/[^A-Za-z0-9._-]+/g, '-')}.png`);
  await page.screenshot({ path: file });
  return file;
}

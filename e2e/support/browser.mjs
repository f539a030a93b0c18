// Starts the machine's Chromium headless and opens published pages in it,
// keeping what each page reports: console errors, uncaught exceptions,
// dialogs it tried to show and requests that failed.
import { accessSync, constants } from 'node:fs';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';

import { chromium } from 'playwright-core';

import { BUILD_DIR } from './publish.mjs';

export const SCREENSHOT_DIR = path.join(BUILD_DIR, 'e2e-screenshots');

// HALYARD_CHROMIUM names the browser; otherwise the first of the usual
// names found on PATH.
export function findChromium() {
  if (process.env.HALYARD_CHROMIUM) return process.env.HALYARD_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
      if (!dir) continue;
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no Chromium found: install it (chromium) or set HALYARD_CHROMIUM to its path');
}

export function launchBrowser() {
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
// option is passed to the context (hasTouch: true for a touch screen).
// Answers { page, context, problems } where problems lists every console
// error, page error, dialog and failed request of the page.
export async function openPage(browser, url, { width = 800, height = 600, ...contextOptions } = {}) {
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

// Keeps a picture of the page's present state for a person to look at.
export async function screenshot(page, name) {
  await mkdir(SCREENSHOT_DIR, { recursive: true });
  const file = path.join(SCREENSHOT_DIR, `${name.replace(/[^A-Za-z0-9._-]+/g, '-')}.png`);
  await page.screenshot({ path: file });
  return file;
}

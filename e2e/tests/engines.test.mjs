// What the three engines' pages report and refuse: a page's console errors
// and uncaught errors reach the problems list (every test's last check
// relies on it), and an engine asked for what its driver cannot do says so
// instead of showing some other page.
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';

import { launchBrowser, openPage } from '../support/browser.mjs';
import { serveFolder } from '../support/publish.mjs';
import { eachEngine, useBrowser } from '../support/suite.mjs';

// Goes wrong a moment after it has loaded, and again when asked to.
const FAULTY_PAGE = `<!DOCTYPE html><html lang="en"><head><title>Faults</title>
<script>window.jQuery = { isReady: true };
addEventListener('load', () => setTimeout(() => { console.error('late fault'); throw new Error('thrown late'); }, 100));</script>
</head><body><p>Faults</p></body></html>
`;

async function serveFaultyPage(t) {
  const root = await mkdtemp(path.join(tmpdir(), 'halyard-e2e-engines-'));
  await writeFile(path.join(root, 'index.html'), FAULTY_PAGE);
  const server = await serveFolder(root);
  t.after(async () => {
    await server.close();
    await rm(root, { recursive: true, force: true });
  });
  return server.url;
}

eachEngine('engine pages', (browser) => {
  it('report the page\'s console errors and uncaught errors', async (t) => {
    const { page, context, problems } = await openPage(browser.browser, await serveFaultyPage(t));
    t.after(() => context.close());
    await page.waitForTimeout(300);
    await page.evaluate(() => setTimeout(() => Promise.reject(new Error('rejected')), 0));
    await page.waitForTimeout(100);
    await page.evaluate(() => undefined);
    const seen = problems.join('\n');
    for (const fault of ['late fault', 'thrown late', 'rejected']) assert.match(seen, new RegExp(fault), seen);
  });

  it('move the pointer, press chords and size the window as asked', async (t) => {
    const { page, context } = await openPage(browser.browser, await serveFaultyPage(t), { width: 640, height: 480 });
    t.after(() => context.close());
    assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight]), [640, 480]);
    await page.evaluate(() => {
      window.seen = [];
      addEventListener('mousemove', (e) => window.seen.push(`move ${e.clientX},${e.clientY}`));
      addEventListener('keydown', (e) => window.seen.push(`key ${e.shiftKey ? 'Shift+' : ''}${e.code}`));
    });
    await page.mouse.move(10, 10);
    await page.mouse.move(50, 30, { steps: 4 });
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Space');
    const seen = await page.evaluate(() => window.seen);
    assert.deepEqual(seen.filter((s) => s.startsWith('move')).slice(-4), ['move 20,15', 'move 30,20', 'move 40,25', 'move 50,30']);
    assert.deepEqual(seen.filter((s) => s.startsWith('key')), ['key Shift+ShiftLeft', 'key Shift+Tab', 'key Space']);
  });
});

it('an engine that is not one of the three is refused by name', () => {
  assert.throws(() => launchBrowser('lynx'), /no browser engine lynx/);
});

// Chromium's Playwright takes every option; the others refuse what their
// drivers cannot do.
for (const [engine, asks] of [['firefox', { isMobile: true }], ['webkit', { hasTouch: true }]]) {
  describe(`options ${engine} cannot take`, () => {
    const browser = useBrowser(engine);
    it(`are refused by name: ${Object.keys(asks)}`, async (t) => {
      await assert.rejects(openPage(browser.browser, await serveFaultyPage(t), asks), new RegExp(`${engine} pages take`));
    });
  });
}

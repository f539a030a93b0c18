// Without JavaScript the page still lets a visitor reach every link: a
// sub-menu shows while the pointer is on its main item or the focus inside
// it, below the item in the wide layout and inside the column in the narrow.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { mainLink } from '../support/menu_page.mjs';
import { header, link } from '../support/menu_record.mjs';
import { publishMenu } from '../support/publish.mjs';
import { useBrowser } from '../support/suite.mjs';

const browser = useBrowser();

async function openWithoutScripts(t, width, menu = {}) {
  const site = await publishMenu(menu);
  t.after(() => site.close());
  const context = await browser.browser.newContext({ javaScriptEnabled: false, viewport: { width, height: 600 } });
  t.after(() => context.close());
  const page = await context.newPage();
  await page.goto(site.url, { waitUntil: 'load' });
  return page;
}

// The focused link's caption, and whether it can be seen at its middle.
const focusedLink = (page) =>
  page.evaluate(() => {
    const a = document.activeElement;
    const r = a.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { caption: a.textContent.replace(/\u00a0/g, '').trim(), seen: hit !== null && a.contains(hit) };
  });

const EVERY_LINK = ['Home', 'Web Design', 'Hosting', 'Projects', 'Current projects', 'Older project', 'Under development', 'About', 'History', 'Executives'];

describe('without JavaScript', () => {
  for (const width of [800, 400]) {
    it(`reaches every link with Tab and shows a sub-menu on hover at ${width} px`, async (t) => {
      const page = await openWithoutScripts(t, width);
      const reached = [];
      for (let i = 0; i < EVERY_LINK.length; i++) {
        await page.keyboard.press('Tab');
        // The links fade in over 0.2 s; a person sees them once they have.
        await page.evaluate(() => document.getAnimations().forEach((animation) => animation.finish()));
        reached.push(await focusedLink(page));
      }
      assert.deepEqual(reached, EVERY_LINK.map((caption) => ({ caption, seen: true })));
      await screenshot(page, `no-script-${width}-focus-in-about`);

      await page.hover(mainLink(1));
      const shown = await page.evaluate(() => {
        const style = getComputedStyle(document.querySelectorAll('.halyard1-submenu')[1]);
        return { visibility: style.visibility, display: style.display };
      });
      assert.deepEqual(shown, { visibility: 'visible', display: 'block' });
      await screenshot(page, `no-script-${width}-hover-projects`);
    });
  }

  it('keeps a long closed sub-menu from lengthening the page', async (t) => {
    const links = Array.from({ length: 60 }, (_, n) => link(`Link ${n + 1}`, '', `https://example.org/${n + 1}`));
    const page = await openWithoutScripts(t, 800, { items: [header('Home', 'home', links), header('About', 'user')] });
    const length = await page.evaluate(() => ({ height: document.scrollingElement.scrollHeight, window: innerHeight }));
    assert.ok(length.height <= length.window, JSON.stringify(length));
  });
});

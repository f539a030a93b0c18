// What a cold load of a published page moves, read from the browser's
// resource timing (without compression, as the test server sends it): the
// page loads a font cut to its menu's icons and their few rules instead of
// the whole icon font, and those icons look exactly as the whole font draws
// them.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { showMenu, useBrowser } from '../support/suite.mjs';

const browser = useBrowser();

const FIFTY_ICONS = [
  'home', 'globe', 'server', 'folder-o', 'folder-open', 'folder', 'hourglass-o', 'user', 'history', 'users',
  'envelope', 'file', 'file-text-o', 'pencil', 'ban', 'star', 'heart', 'search', 'cog', 'camera',
  'music', 'film', 'trash', 'clock-o', 'road', 'download', 'upload', 'inbox', 'refresh', 'lock',
  'flag', 'headphones', 'tag', 'tags', 'book', 'bookmark', 'print', 'picture-o', 'map-marker', 'calendar',
  'comment', 'shopping-cart', 'bell', 'car', 'leaf', 'fire', 'gift', 'eye', 'plane', 'phone',
];
// Five main items of ten icons each: the item's own and its nine links'.
const fiftyIconMenu = {
  items: [0, 1, 2, 3, 4].map((h) => {
    const icons = FIFTY_ICONS.slice(h * 10, h * 10 + 10);
    return header(`Item ${h + 1}`, icons[0], icons.slice(1).map((icon) => link(icon, icon, `https://example.org/${icon}`)));
  }),
};

// Every response of the page, the page itself included; the browser's own
// request for the site's icon is not the page's.
function responses(page) {
  return page.evaluate(() =>
    [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
      .map((entry) => ({ name: new URL(entry.name).pathname.split('/').pop() || 'index.html', bytes: entry.transferSize }))
      .filter((entry) => entry.name !== 'favicon.ico'),
  );
}

const total = (list) => list.reduce((sum, entry) => sum + entry.bytes, 0);

const WEIGHTS = [
  { name: 'the default menu', menu: {}, limit: 115000, icons: 10 },
  { name: 'a menu of fifty different icons', menu: fiftyIconMenu, limit: 130000, icons: 50 },
];

describe('page weight', () => {
  for (const { name, menu, limit, icons } of WEIGHTS) {
    it(`moves at most ${limit.toLocaleString('en')} bytes for ${name}, without the whole icon font`, async (t) => {
      const { page, problems } = await showMenu(t, browser, menu, {}, { width: 1280, height: 600 });
      const list = await responses(page);
      t.diagnostic(`${total(list)} bytes in ${list.length} responses: ${list.map((e) => `${e.name} ${e.bytes}`).join(', ')}`);
      assert.ok(total(list) <= limit, `${total(list)} bytes`);
      assert.deepEqual(list.filter((e) => /fontawesome-webfont|font-awesome/.test(e.name)), []);
      assert.equal(list.filter((e) => e.name.endsWith('-icons.woff2')).length, 1);
      assert.equal(await page.locator('#halyard1 i.fa').count(), icons);
      assert.deepEqual(problems, []);
    });
  }

  it('draws each of fifty icons from the cut font exactly as the whole font does', async (t) => {
    const { page, problems } = await showMenu(t, browser, fiftyIconMenu, {}, { width: 1280, height: 600 });
    // Every sub-menu shown in place, without fades.
    await page.addStyleTag({
      content: '* { transition: none !important; animation: none !important; }\n' +
        '.halyard1-submenu { visibility: visible !important; opacity: 1 !important; position: static !important; margin: 0 !important; }',
    });
    const iconShots = async () => {
      await page.evaluate(() => document.fonts.ready.then(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))));
      const boxes = await page.evaluate(() =>
        Array.from(document.querySelectorAll('#halyard1 i.fa'), (i) => {
          const r = i.getBoundingClientRect();
          return { name: i.className.split(' ')[1], clip: { x: r.left - 4, y: r.top - 4, width: r.width + 8, height: r.height + 8 } };
        }),
      );
      const shots = [];
      for (const box of boxes) shots.push({ ...box, png: await page.screenshot({ clip: box.clip }) });
      return shots;
    };
    const cut = await iconShots();
    await screenshot(page, 'fifty-icons-cut-font');
    // The whole font with its rules, which publishing leaves beside the cut.
    await page.evaluate(() => new Promise((resolve) => {
      const rules = document.querySelector('link[rel="stylesheet"]');
      rules.addEventListener('load', resolve, { once: true });
      rules.href = 'font-awesome.css';
    }));
    await page.waitForFunction(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/fontawesome-webfont.ttf?v=4.7.0')));
    const whole = await iconShots();
    await screenshot(page, 'fifty-icons-whole-font');
    assert.equal(cut.length, 50);
    assert.deepEqual(whole.map((s) => s.clip), cut.map((s) => s.clip), 'every icon in the same place');
    const differing = cut.filter((shot, i) => !shot.png.equals(whole[i].png)).map((shot) => shot.name);
    assert.deepEqual(differing, []);
    assert.deepEqual(problems, []);
  });
});

// The default menu opens its sub-menus on hover: the pointer on a main item
// shows that item's bubble, below the bar at the top of the window, and
// leaving the item hides it again.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { mainLink, movePointerAway, readMenu, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, showMenu } from '../support/suite.mjs';

eachEngine('hover menu', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    describe(`with ${jquery.name}`, () => {
      const show = (t, windowSize) => showMenu(t, browser, {}, { jquery: jquery.file, folders: 'js|js' }, windowSize);

      it('loads with every sub-menu hidden and no errors', async (t) => {
        const { page, problems } = await show(t);
        const menu = await readMenu(page);
        assert.deepEqual(
          menu.map((item) => item.caption),
          ['\u00a0Home', '\u00a0Projects', '\u00a0About'],
        );
        for (const item of menu) {
          assert.equal(item.open || item.up || item.down, false);
          assert.equal(item.submenu.visibility, 'hidden');
          assert.equal(item.submenu.opacity, 0);
        }
        // The bar lies across the window, its items side by side.
        assert.ok(menu.every((item) => item.box.top === menu[0].box.top && item.box.height > 20));
        await screenshot(page, `${jquery.name}-hover-closed`);
        assert.deepEqual(problems, []);
      });

      it('shows the hovered item\'s sub-menu below the bar and hides it on leaving', async (t) => {
        const { page, problems } = await show(t);
        await page.hover(mainLink(0));
        await waitForSubmenuShown(page, 0);
        let menu = await readMenu(page);
        assert.deepEqual(
          menu.map(({ open, up, down }) => ({ open, up, down })),
          [
            { open: true, up: false, down: true },
            { open: false, up: false, down: false },
            { open: false, up: false, down: false },
          ],
        );
        const [home] = menu;
        assert.equal(home.submenu.opacity, 1);
        assert.ok(home.submenu.box.top >= home.box.bottom - 1, 'the bubble starts below the item');
        assert.deepEqual(
          home.submenu.links.map((l) => l.caption),
          ['\u00a0Web Design', '\u00a0Hosting'],
        );
        await screenshot(page, `${jquery.name}-hover-home-open`);

        // Moving down into the bubble keeps it open: the bubble is part of the item.
        await page.hover(`${mainLink(0)} + ul li:last-child a`);
        await page.waitForTimeout(50);
        assert.equal((await readMenu(page))[0].open, true);

        await movePointerAway(page);
        await page.waitForFunction(() => !document.querySelector('#halyard1 > li.halyard1-open'));
        menu = await readMenu(page);
        assert.equal(menu[0].up || menu[0].down, false);
        assert.equal(menu[0].submenu.visibility, 'hidden');
        assert.equal(menu[0].submenu.opacity, 0);
        await screenshot(page, `${jquery.name}-hover-home-left`);
        assert.deepEqual(problems, []);
      });

      it('keeps only one sub-menu open when the pointer moves along the bar', async (t) => {
        const { page, problems } = await show(t);
        for (const index of [0, 1, 2, 1]) {
          await page.hover(mainLink(index));
          await waitForSubmenuShown(page, index);
          const menu = await readMenu(page);
          assert.deepEqual(
            menu.map((item) => item.open),
            menu.map((_, i) => i === index),
            `only item ${index} is open`,
          );
          assert.deepEqual(
            menu.filter((_, i) => i !== index).map((item) => item.submenu.visibility),
            ['hidden', 'hidden'],
          );
          await screenshot(page, `${jquery.name}-hover-item-${index}-open`);
        }
        assert.deepEqual(problems, []);
      });
    });
  }
});

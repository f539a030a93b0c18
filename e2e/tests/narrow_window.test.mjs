// At and below the breakpoint width the bar becomes a column: the main items
// stand one above another, and a sub-menu takes room in the column only
// while its item is open.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { mainLink, movePointerAway, readMenu, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, showMenu } from '../support/suite.mjs';

function isStacked(menu) {
  return menu.every(
    (item, i) => i === 0 || (item.box.top >= menu[i - 1].box.bottom - 1 && item.box.left === menu[0].box.left),
  );
}

function isSideBySide(menu) {
  return menu.every((item, i) => i === 0 || (item.box.top === menu[0].box.top && item.box.left >= menu[i - 1].box.right - 1));
}

// breakpoint: the menu's setting (480 by default); width: the window's.
const LAYOUTS = [
  { breakpoint: 480, width: 400, stacked: true },
  { breakpoint: 480, width: 480, stacked: true },
  { breakpoint: 480, width: 481, stacked: false },
  { breakpoint: 700, width: 600, stacked: true },
  { breakpoint: 300, width: 400, stacked: false },
];

eachEngine('narrow window', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    describe(`narrow window with ${jquery.name}`, () => {
      for (const { breakpoint, width, stacked } of LAYOUTS) {
        it(`${stacked ? 'stacks' : 'keeps side by side'} the items at width ${width} with breakpoint ${breakpoint}`, async (t) => {
          const menu = breakpoint === 480 ? {} : { settings: { m_nBreakpoint: breakpoint } };
          const { page, problems } = await showMenu(t, browser, menu, { jquery: jquery.file }, { width, height: 600 });
          const items = await readMenu(page);
          assert.equal(isStacked(items), stacked);
          assert.equal(isSideBySide(items), !stacked);
          if (stacked) {
            // Closed sub-menus take no room: each item is as tall as its link.
            assert.deepEqual(
              items.map((item) => item.submenu.display),
              ['none', 'none', 'none'],
            );
            assert.ok(items.every((item) => item.box.height === item.anchorBox.height));
          }
          await screenshot(page, `${jquery.name}-narrow-${width}-breakpoint-${breakpoint}`);
          assert.deepEqual(problems, []);
        });
      }

      it('takes the font sizes of a breakpoint at and below its width', async (t) => {
        const menu = { breakpoints: { '-1': '10|10', 768: '14|12' } };
        for (const [width, main, sub] of [
          [700, '19px', '16px'],
          [768, '19px', '16px'],
          [769, '13px', '13px'],
        ]) {
          const { page, problems } = await showMenu(t, browser, menu, { jquery: jquery.file, breakpoints: [768] }, { width, height: 600 });
          const sizes = await page.evaluate(() => {
            const size = (selector) => getComputedStyle(document.querySelector(selector)).fontSize;
            return [size('#halyard1 > li > a'), size('.halyard1-submenu > li > a'), size('.main-icon'), size('.sub-icon')];
          });
          assert.deepEqual(sizes, [main, sub, main, sub], `window width ${width}`);
          assert.deepEqual(problems, []);
        }
      });

      // Hovering alone changes nothing there: the column would move under the pointer.
      it('opens a sub-menu inside the column on a click and closes it on a second', async (t) => {
        const { page, problems } = await showMenu(t, browser, {}, { jquery: jquery.file }, { width: 400, height: 600 });
        const closed = await readMenu(page);
        await page.hover(mainLink(1));
        await page.waitForTimeout(100);
        assert.deepEqual((await readMenu(page)).map((item) => item.open), [false, false, false]);
        await page.click(mainLink(1));
        await waitForSubmenuShown(page, 1);
        const open = await readMenu(page);
        assert.deepEqual(
          open.map((item) => item.open),
          [false, true, false],
        );
        assert.deepEqual(
          open.map((item) => item.submenu.display),
          ['none', 'block', 'none'],
        );
        const projects = open[1];
        // The links fill the column's width below their item and push the next
        // item down.
        assert.ok(projects.submenu.box.top >= projects.anchorBox.bottom - 1);
        assert.ok(projects.submenu.links.every((l) => Math.abs(l.box.width - projects.box.width) <= 1));
        assert.ok(open[2].box.top >= projects.submenu.box.bottom - 1);
        assert.ok(isStacked(open));
        await screenshot(page, `${jquery.name}-narrow-projects-open`);

        await movePointerAway(page);
        await page.waitForTimeout(100);
        assert.equal((await readMenu(page))[1].open, true, 'leaving the column leaves it open');
        await page.click(mainLink(1));
        await page.waitForFunction(() => !document.querySelector('#halyard1 > li.halyard1-open'));
        const again = await readMenu(page);
        assert.deepEqual(
          again.map((item) => item.box),
          closed.map((item) => item.box),
          'the column is as before',
        );
        assert.equal(again[1].submenu.display, 'none');
        assert.deepEqual(problems, []);
      });
    });
  }
});

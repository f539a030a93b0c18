// Every open sub-menu stays inside the window, its arrow still pointing at
// the middle of its item: at several window widths, under a CSS zoom that
// makes a bubble wider than the window, and on landscape phones and a
// tablet, whose taps open the items.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { deviceWindow } from '../support/devices.mjs';
import { waitForOpenItems } from '../support/menu_modes.mjs';
import { mainLink, movePointerAway, waitForSubmenuShown } from '../support/menu_page.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';

// Each open sub-menu, and the arrow that points at its item, as the window
// shows them: boxes in window pixels, the arrow's middle from its resolved
// style (its box is a border around nothing).
function readBubble(page, index) {
  return page.evaluate((index) => {
    const li = document.querySelectorAll('#halyard1 > li')[index];
    const submenu = li.querySelector('.halyard1-submenu');
    const box = submenu.getBoundingClientRect();
    const item = li.getBoundingClientRect();
    const after = getComputedStyle(submenu, '::after');
    const scale = box.width / submenu.offsetWidth;
    const arrowLeft = parseFloat(after.left) + parseFloat(after.marginLeft) + parseFloat(after.borderLeftWidth);
    return {
      left: box.left,
      right: box.right,
      window: window.innerWidth,
      sideways: document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth,
      itemMiddle: item.left + item.width / 2,
      arrowMiddle: after.display === 'none' ? null : box.left + arrowLeft * scale,
    };
  }, index);
}

// Window sizes and devices, with the bar at the top of the page; zoom is a
// CSS zoom on the page, under which a bubble is wider than some windows.
const WINDOWS = [
  { name: '480 px', window: { width: 480, height: 600 } },
  { name: '800 px', window: { width: 800, height: 600 } },
  { name: '1280 px', window: { width: 1280, height: 600 } },
  { name: 'zoom 4 at 1280 px', window: { width: 1280, height: 900 }, zoom: 4 },
  { name: 'zoom 4 at 800 px', window: { width: 800, height: 900 }, zoom: 4 },
  { name: 'Pixel 5 landscape', window: deviceWindow('Pixel 5 landscape') },
  { name: 'iPhone 12 landscape', window: deviceWindow('iPhone 12 landscape') },
  { name: 'iPad Mini', window: deviceWindow('iPad Mini') },
];

// Phones and tablets are Playwright's emulation of Chromium: a touch screen,
// a pixel ratio and a mobile viewport.
const NO_DEVICES = {
  firefox: 'its driver emulates no phone or tablet',
  webkit: 'its driver emulates no phone or tablet',
};

// WebKit answers an element's box under a CSS zoom in unzoomed pixels,
// while it hits and paints zoomed ones: the boxes read cannot be judged.
const NO_ZOOMED_BOXES = { webkit: 'its element boxes leave out a CSS zoom' };

eachEngine('window edges', (browser) => {
  describe('sub-menus inside the window', () => {
    for (const { name, window, zoom } of WINDOWS) {
      itIn(browser, `keeps every open sub-menu inside the window, its arrow on its item: ${name}`, (window.hasTouch && NO_DEVICES) || (zoom && NO_ZOOMED_BOXES), async (t) => {
        const { page, problems } = await showMenu(t, browser, {}, {}, window);
        if (zoom) await page.addStyleTag({ content: `html { zoom: ${zoom}; }` });
        for (const index of [0, 1, 2]) {
          if (window.hasTouch) {
            await page.tap(mainLink(index));
          } else if (window.width <= 480) {
            // The narrow layout's column opens on a click.
            await page.click(mainLink(index));
          } else {
            // Under a zoom the bar wraps, and an open bubble may cover the next item.
            await movePointerAway(page);
            await waitForOpenItems(page, []);
            await page.hover(mainLink(index));
          }
          await waitForSubmenuShown(page, index);
          const bubble = await readBubble(page, index);
          const seen = `item ${index}: ${JSON.stringify(bubble)}`;
          assert.ok(bubble.left >= -0.5 && bubble.right <= bubble.window + 0.5, seen);
          assert.equal(bubble.sideways, 0, seen);
          if (bubble.arrowMiddle !== null) assert.ok(Math.abs(bubble.arrowMiddle - bubble.itemMiddle) <= 1, seen);
          await screenshot(page, `inside-window-${name}-item-${index}`);
        }
        assert.deepEqual(problems, []);
      });
    }
  });
});

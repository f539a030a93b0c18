// In forced colours (a high-contrast theme) the arrow of an open sub-menu
// stays an arrow, drawn in the text colour, and the open item's caption
// stays as readable as when the item is closed.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { mainLink, movePointerAway, readMenu, waitForSubmenuShown } from '../support/menu_page.mjs';
import { waitForOpenItems } from '../support/menu_modes.mjs';
import { pixelAt, shareOfPixelsUnlike } from '../support/pixels.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';

// The box of the arrow of item index's open sub-menu: a 32 pixel square
// whose one coloured border is the arrow.
function arrowBox(page, index) {
  return page.evaluate((index) => {
    const submenu = document.querySelectorAll('.halyard1-submenu')[index];
    const box = submenu.getBoundingClientRect();
    const after = getComputedStyle(submenu, '::after');
    const left = box.left + parseFloat(after.left) + parseFloat(after.marginLeft);
    const top = after.top === 'auto' ? box.top - parseFloat(after.marginBottom) - 32 : box.top + parseFloat(after.top);
    return { left, top, right: left + 32, bottom: top + 32 };
  }, index);
}

const NO_FORCED_COLOURS = { webkit: 'its driver cannot turn forced colours on' };

eachEngine('forced colours, the arrow', (browser) => {
  describe('forced colours', () => {
    itIn(browser, 'keeps the arrow an arrow and the open item\'s caption readable', NO_FORCED_COLOURS, async (t) => {
      const { page, problems } = await showMenu(t, browser, {}, {}, { forcedColors: 'active' });
      const page0 = await page.screenshot();
      const { height } = page.viewportSize();
      const background = await pixelAt(page, page0, 2, height - 2);
      for (const index of [0, 1, 2]) {
        const caption = (await readMenu(page))[index].anchorBox;
        const closed = await shareOfPixelsUnlike(page, await page.screenshot(), caption, background);
        await page.hover(mainLink(index));
        await waitForSubmenuShown(page, index);
        const shown = await page.screenshot();
        const open = await shareOfPixelsUnlike(page, shown, caption, background);
        assert.ok(open <= closed + 0.05, `item ${index}: ${open} of the caption's box is drawn, ${closed} when closed`);
        // A triangle fills a quarter of its square box.
        const arrow = await shareOfPixelsUnlike(page, shown, await arrowBox(page, index), background);
        assert.ok(arrow > 0.15 && arrow < 0.45, `item ${index}: the arrow fills ${arrow} of its box`);
        await screenshot(page, `forced-colours-item-${index}-open`);
        await movePointerAway(page);
        await waitForOpenItems(page, []);
      }
      assert.deepEqual(problems, []);
    });
  });
});

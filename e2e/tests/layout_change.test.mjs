// Every sub-menu closes when the window is resized across a menu's
// breakpoint (the width of its narrow layout) or turned between portrait
// and landscape; a resize that changes neither leaves it open.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { MODES, openItems, openWithPointer, waitForOpenItems } from '../support/menu_modes.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { useBrowser } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

const browser = useBrowser();

for (const jquery of JQUERY_BUILDS) {
  for (const mode of MODES) {
    describe(`window changes, ${mode.name} menu with ${jquery.name}`, () => {
      it('closes the sub-menus of a menu whose breakpoint the width crosses, and all on turning', async (t) => {
        // The first menu changes layout at 480 pixels, the second at 700.
        const first = { settings: mode.settings };
        const second = { settings: { ...mode.settings, m_nBreakpoint: 700 } };
        const { page, problems } = await showTwoMenus(t, browser, first, second, { jquery: jquery.file }, { width: 800, height: 600 });
        const openBoth = async () => {
          if (!(await openItems(page))[2]) await openWithPointer(page, mode, 2);
          // The pointer cannot open a second menu while it keeps the first
          // open; the classes are set as the ready script sets them.
          await page.evaluate((id) => document.querySelector(`#${id} > li:nth-child(2)`).classList.add(`${id}-open`, `${id}-open-down`), SECOND_ID);
          assert.deepEqual(await openItems(page), [false, false, true]);
          assert.deepEqual(await openItems(page, SECOND_ID), [false, true, false]);
        };
        const resize = async (width, height) => {
          await page.setViewportSize({ width, height });
          await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
        };

        await openBoth();
        await resize(760, 600);
        assert.deepEqual(await openItems(page), [false, false, true], 'no breakpoint crossed');
        assert.deepEqual(await openItems(page, SECOND_ID), [false, true, false], 'no breakpoint crossed');
        await resize(650, 600);
        await waitForOpenItems(page, [], SECOND_ID);
        assert.deepEqual(await openItems(page), [false, false, true], 'only the second menu\'s breakpoint crossed');
        await resize(800, 600);
        await openBoth();
        await resize(600, 800);
        await waitForOpenItems(page, []);
        await waitForOpenItems(page, [], SECOND_ID);
        assert.deepEqual(problems, []);
      });
    });
  }
}

// Every sub-menu closes when the window is resized across a menu's
// breakpoint (the width of its narrow layout) or turned between portrait
// and landscape; a resize that changes neither leaves it open.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { MODES, openItems, openWithPointer, waitForOpenItems } from '../support/menu_modes.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, itIn } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

eachEngine('layout change', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    for (const mode of MODES) {
      describe(`window changes, ${mode.name} menu with ${jquery.name}`, () => {
        it('closes the sub-menus of a menu whose breakpoint the width crosses, and all on turning', async (t) => {
          // The first menu changes layout at 480 pixels, the second at 700.
          const first = { settings: mode.settings };
          const second = { settings: { ...mode.settings, m_nBreakpoint: 700 } };
          const { page, problems } = await showTwoMenus(t, browser, first, second, { jquery: jquery.file }, { width: 800, height: 600 });
          const resize = async (width, height) => {
            await page.setViewportSize({ width, height });
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
          };

          // One sub-menu is open at a time on the page, so each menu is tried in turn.
          await openWithPointer(page, mode, 2);
          await resize(760, 600);
          assert.deepEqual(await openItems(page), [false, false, true], 'no breakpoint crossed');
          await resize(650, 600);
          assert.deepEqual(await openItems(page), [false, false, true], 'only the second menu\'s breakpoint crossed');
          await resize(760, 600);
          await openWithPointer(page, mode, 1, SECOND_ID);
          await waitForOpenItems(page, []);
          await resize(650, 600);
          await waitForOpenItems(page, [], SECOND_ID);
          await resize(800, 600);
          await openWithPointer(page, mode, 2);
          await resize(600, 800);
          await waitForOpenItems(page, []);
          assert.deepEqual(problems, []);
        });
      });
    }
  }
});

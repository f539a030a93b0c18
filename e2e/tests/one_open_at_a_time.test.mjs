// Two menus on one page: opening a sub-menu in either, by pointer or by
// keyboard, closes whatever the other has open, in a hover menu too, where
// the pointer and the keyboard could otherwise each keep one open.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { MODES, openItems, waitForOpenItems } from '../support/menu_modes.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, itIn } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

const [HOVER] = MODES;

const byKeyboard = async (page, index, id) => {
  await page.focus(mainLink(index, id));
  await page.keyboard.press('Enter');
};
const byPointer = (page, index, id) => page.hover(mainLink(index, id));

// first opens an item of the first menu, then second one of the other.
const CASES = [
  { name: 'the keyboard, then the pointer in the other menu', first: byKeyboard, second: byPointer },
  { name: 'the pointer, then the keyboard in the other menu', first: byPointer, second: byKeyboard },
];

eachEngine('one open at a time', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    describe(`two hover menus on a page with ${jquery.name}`, () => {
      for (const { name, first, second } of CASES) {
        it(`keeps one sub-menu open on the page: ${name}`, async (t) => {
          const { page, problems } = await showTwoMenus(t, browser, { settings: HOVER.settings }, { settings: HOVER.settings }, { jquery: jquery.file });
          await first(page, 1, 'halyard1');
          await waitForSubmenuShown(page, 1);
          await second(page, 0, SECOND_ID);
          await waitForSubmenuShown(page, 0, SECOND_ID);
          await waitForOpenItems(page, []);
          assert.deepEqual(await openItems(page, SECOND_ID), [true, false, false]);
          await screenshot(page, `${jquery.name}-two-menus-${name}`);
          assert.deepEqual(problems, []);
        });
      }
    });
  }
});

// What a visitor meets on a published menu: clicks on a hover menu's
// items, tall sub-menus, the mouse and the keyboard together, the narrow
// column, Escape, right-to-left pages, landmarks, the page's length,
// scrolling boxes, resizing and unknown icons (the table's entries), in
// each browser engine.
import { openPage } from '../support/browser.mjs';
import { BEHAVIOURS } from '../support/menu_behaviours.mjs';
import { eachEngine, itIn } from '../support/suite.mjs';

eachEngine('what a visitor meets', (browser) => {
  for (const behaviour of BEHAVIOURS) {
    itIn(browser, behaviour.name, behaviour.cannot, (t) => behaviour.run(t, browser.browser, openPage));
  }
});

// What a visitor meets on a published menu: clicks on a hover menu's
// items, tall sub-menus, the mouse and the keyboard together, the narrow
// column, Escape, right-to-left pages, landmarks, the page's length,
// scrolling boxes, resizing and unknown icons (the table's entries).
import { describe, it } from 'node:test';

import { openPage } from '../support/browser.mjs';
import { BEHAVIOURS } from '../support/menu_behaviours.mjs';
import { useBrowser } from '../support/suite.mjs';

const browser = useBrowser();

describe('what a visitor meets', () => {
  for (const behaviour of BEHAVIOURS) it(behaviour.name, (t) => behaviour.run(t, browser.browser, openPage));
});

// A menu set to open on click: a click on a main item opens its sub-menu,
// the pointer leaving does not close it, a click on another main item
// switches to that one and a second click on the open one closes it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { mainLink, movePointerAway, readMenu, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';

const CLICK_MENU = { settings: { m_nEvent: 1 } };

const openStates = async (page) => (await readMenu(page)).map((item) => item.open);

eachEngine('click menu', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    describe(`click menu with ${jquery.name}`, () => {
      it('opens nothing on hover', async (t) => {
        const { page, problems } = await showMenu(t, browser, CLICK_MENU, { jquery: jquery.file });
        await page.hover(mainLink(1));
        await page.waitForTimeout(400);
        const menu = await readMenu(page);
        assert.deepEqual(
          menu.map((item) => [item.open, item.submenu.visibility]),
          [
            [false, 'hidden'],
            [false, 'hidden'],
            [false, 'hidden'],
          ],
        );
        assert.deepEqual(problems, []);
      });

      it('opens on a click, stays open without the pointer, switches on a click elsewhere and closes on a second click', async (t) => {
        const { page, problems, site } = await showMenu(t, browser, CLICK_MENU, { jquery: jquery.file });
        await page.click(mainLink(0));
        await waitForSubmenuShown(page, 0);
        assert.deepEqual(await openStates(page), [true, false, false]);
        const [home] = await readMenu(page);
        assert.equal(home.down, true);
        // The "#" address of the item is not followed.
        assert.equal(await page.url(), site.url);
        await screenshot(page, `${jquery.name}-click-home-open`);

        await movePointerAway(page);
        await page.waitForTimeout(400);
        assert.deepEqual(await openStates(page), [true, false, false], 'leaving does not close it');
        await waitForSubmenuShown(page, 0);

        await page.click(mainLink(2));
        await waitForSubmenuShown(page, 2);
        const menu = await readMenu(page);
        assert.deepEqual(
          menu.map((item) => item.open),
          [false, false, true],
        );
        assert.equal(menu[0].submenu.visibility, 'hidden');
        assert.equal(menu[0].up || menu[0].down, false, 'the closed item keeps no side class');
        await screenshot(page, `${jquery.name}-click-about-open`);

        // A second click on the open item closes it.
        await page.click(mainLink(2));
        await page.waitForFunction(() => !document.querySelector('#halyard1 > li.halyard1-open'));
        assert.deepEqual(await openStates(page), [false, false, false]);
        assert.equal(await page.url(), site.url);
        assert.deepEqual(problems, []);
      });

      // The ready script's click handler sits on the main item and cancels
      // the default action of every click that reaches it; the menu's script
      // file keeps the clicks on the sub-menu's links from reaching it.
      it('follows a sub-menu link that is clicked', async (t) => {
        const menu = (root) => ({
          ...CLICK_MENU,
          items: [header('Pages', 'file', [link('Notes', 'file-text-o', `file://${root}/notes.html`), link('Other', '')])],
        });
        const files = { 'notes.html': '<!DOCTYPE html><title>Notes</title>' };
        const { page, problems, site } = await showMenu(t, browser, menu, { jquery: jquery.file, files });
        await page.click(mainLink(0));
        await waitForSubmenuShown(page, 0);
        await page.click('text=Notes');
        await page.waitForURL(`${site.url}notes.html`, { timeout: 2000 });
        assert.deepEqual(problems, []);
      });
    });
  }
});

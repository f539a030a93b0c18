// What a screen reader is told about the menu: a main link that opens a
// sub-menu says so and names it, says whether it is open whoever opened it,
// icons are left out, and the link to the page shown is marked. The page
// passes the axe-core checks of serious and critical impact.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { seriousViolations } from '../support/axe.mjs';
import { header, link } from '../support/menu_record.mjs';
import { itemStates, MODES, openWithPointer, outsidePoint, waitForOpenItems } from '../support/menu_modes.mjs';
import { mainLink, movePointerAway, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, showMenu } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

// Sub-menu colours with enough contrast for their 13 pixel text: white on
// a dark blue, and that blue on white when hovered.
const READABLE_COLOURS = { m_clrSubBackground: '#2A6496', m_clrSubTextHover: '#2A6496' };

const expandedOf = async (page, id) => (await itemStates(page, id)).map((item) => item.expanded);

// Closes whatever is open the way a mouse user does in that mode.
async function closeWithPointer(page, mode) {
  if (mode.name === 'hover') await movePointerAway(page);
  else await page.mouse.click(outsidePoint(page).x, outsidePoint(page).y);
}

eachEngine('accessibility', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    for (const mode of MODES) {
      describe(`screen readers, ${mode.name} menu with ${jquery.name}`, () => {
        const menu = (settings = {}) => ({ settings: { ...mode.settings, ...settings } });

        it('names each sub-menu on its main link and keeps aria-expanded in step with it', async (t) => {
          const { page, problems } = await showTwoMenus(t, browser, menu(), menu(), { jquery: jquery.file });
          const marks = await page.evaluate(() =>
            Array.from(document.querySelectorAll('#halyard1 > li > a, #halyard2 > li > a'), (a) => {
              const controlled = document.getElementById(a.getAttribute('aria-controls'));
              return {
                haspopup: a.getAttribute('aria-haspopup'),
                controlsOwnSubmenu: controlled !== null && controlled === a.nextElementSibling,
              };
            }),
          );
          assert.equal(marks.length, 6);
          assert.ok(marks.every((m) => m.haspopup === null && m.controlsOwnSubmenu), JSON.stringify(marks));
          const ids = await page.evaluate(() => Array.from(document.querySelectorAll('ul[id]'), (ul) => ul.id));
          assert.equal(new Set(ids).size, ids.length, 'every id on the page is unique');
          const icons = await page.evaluate(() =>
            Array.from(document.querySelectorAll('.main-icon, .sub-icon'), (i) => i.getAttribute('aria-hidden')),
          );
          assert.equal(icons.length, 20);
          assert.ok(icons.every((hidden) => hidden === 'true'));

          assert.deepEqual(await expandedOf(page, 'halyard1'), ['false', 'false', 'false']);
          // Opened by the page's own script.
          await openWithPointer(page, mode, 1);
          assert.deepEqual(await expandedOf(page, 'halyard1'), ['false', 'true', 'false']);
          assert.deepEqual(await expandedOf(page, SECOND_ID), ['false', 'false', 'false']);
          await openWithPointer(page, mode, 0, SECOND_ID);
          await waitForOpenItems(page, [], 'halyard1');
          assert.deepEqual(await expandedOf(page, 'halyard1'), ['false', 'false', 'false']);
          assert.deepEqual(await expandedOf(page, SECOND_ID), ['true', 'false', 'false']);
          await closeWithPointer(page, mode);
          await waitForOpenItems(page, [], SECOND_ID);
          assert.deepEqual(await expandedOf(page, SECOND_ID), ['false', 'false', 'false']);
          // Opened from the keyboard.
          await page.focus(mainLink(2));
          await page.keyboard.press('Enter');
          assert.deepEqual(await expandedOf(page, 'halyard1'), ['false', 'false', 'true']);
          assert.deepEqual(problems, []);
        });

        it('has no serious or critical axe violations, closed and with a sub-menu open', async (t) => {
          const { page, problems } = await showTwoMenus(t, browser, menu(), menu(), { jquery: jquery.file });
          assert.deepEqual(await seriousViolations(page), [], 'closed');
          await openWithPointer(page, mode, 1);
          // The default sub-menu colours, white on #428BCA (and the reverse
          // when hovered), have a contrast of 3.6:1, less than the 4.5:1 that
          // text of 13 pixels needs. They come from the menu's style settings,
          // which the page's scripts must not change; the next test checks
          // contrast with colours that meet it.
          assert.deepEqual(await seriousViolations(page, { skipRules: ['color-contrast'] }), [], 'open');
          assert.deepEqual(problems, []);
        });

        it('has no axe violations with readable colours and a sub-menu open', async (t) => {
          const { page, problems } = await showMenu(t, browser, menu(READABLE_COLOURS), { jquery: jquery.file });
          await page.focus(mainLink(1));
          await page.keyboard.press('ArrowDown');
          await waitForSubmenuShown(page, 1);
          assert.deepEqual(await seriousViolations(page), []);
          assert.deepEqual(problems, []);
        });

        it('marks the link to the page shown, minding the hash only when the link has one', async (t) => {
          const currentPageMenu = {
            ...menu(),
            items: [
              header('Here', 'home', [link('Here', '', './')]),
              header('Pages', 'file', [
                link('This page', '', './'),
                link('Part', '', './#part'),
                link('Empty', ''),
                link('Elsewhere', '', 'https://example.org/'),
              ]),
              header('Nothing', 'ban', []),
            ],
          };
          const { page, problems } = await showMenu(t, browser, currentPageMenu, { jquery: jquery.file });
          const current = () =>
            page.evaluate(() => Array.from(document.querySelectorAll('#halyard1 a'), (a) => a.getAttribute('aria-current')));
          // Here, Pages ("#"), This page, Part, Empty (""), Elsewhere, Nothing ("").
          assert.deepEqual(await current(), ['page', null, 'page', null, null, null, null]);
          await page.evaluate(() => {
            location.hash = 'part';
          });
          await page.waitForFunction(() => document.querySelector('a[href="./#part"]').getAttribute('aria-current') === 'page');
          assert.deepEqual(await current(), ['page', null, 'page', 'page', null, null, null]);
          assert.deepEqual(problems, []);
        });
      });
    }
  }
});

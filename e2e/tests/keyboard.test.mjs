// The menu without a mouse: Tab reaches every main link, Enter, Space and
// the arrow keys open a sub-menu and move through it, Escape closes it, the
// focus leaving a menu closes its sub-menus, and links are followed with
// Enter, in a hover menu and in a click menu alike.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { focused, MODES, openItems, waitForOpenItems } from '../support/menu_modes.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, showMenu } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

const NOTES_HTML = '<!DOCTYPE html><html lang="en"><head><title>Notes</title></head><body><p>Notes</p></body></html>\n';

// A sub-menu, a header with one link (a plain link on the bar) and a header
// without links, whose main link has the empty address.
const mixedMenu = (settings) => (root) => ({
  settings,
  items: [
    header('Pages', 'file', [link('Notes', 'file-text-o', `file://${root}/notes.html`), link('Other', ''), link('Last', '')]),
    header('Contact', 'envelope', [link('Write', '', `file://${root}/notes.html`)]),
    header('Empty', 'ban', []),
  ],
});
const publishOptions = (jquery) => ({ jquery: jquery.file, files: { 'notes.html': NOTES_HTML } });

eachEngine('keyboard', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    for (const mode of MODES) {
      describe(`keyboard, ${mode.name} menu with ${jquery.name}`, () => {
        it('reaches every main link with Tab, past closed sub-menus, across two menus', async (t) => {
          const { page, problems } = await showTwoMenus(t, browser, mixedMenu(mode.settings), { settings: mode.settings }, publishOptions(jquery));
          const reached = [];
          for (let i = 0; i < 6; i++) {
            await page.keyboard.press('Tab');
            reached.push(await focused(page));
          }
          assert.deepEqual(reached, [
            { caption: 'Pages', menu: 'halyard1' },
            { caption: 'Contact', menu: 'halyard1' },
            { caption: 'Empty', menu: 'halyard1' },
            { caption: 'Home', menu: SECOND_ID },
            { caption: 'Projects', menu: SECOND_ID },
            { caption: 'About', menu: SECOND_ID },
          ]);
          assert.deepEqual(await openItems(page), [false, false, false]);
          assert.deepEqual(problems, []);
        });

        it('opens with Enter, Space and the arrows, moves with the arrows and closes with Escape', async (t) => {
          const { page, problems, site } = await showMenu(t, browser, { settings: mode.settings }, { jquery: jquery.file });
          const expect = async (open, caption, message) => {
            assert.deepEqual(await openItems(page), open, message);
            assert.equal((await focused(page)).caption, caption, message);
          };
          await page.focus(mainLink(0));
          for (const key of ['Enter', 'Space']) {
            await page.keyboard.press(key);
            await expect([true, false, false], 'Home', `${key} opens`);
            await page.keyboard.press(key);
            await expect([false, false, false], 'Home', `${key} again closes`);
          }
          await page.keyboard.press('Enter');
          await page.keyboard.press('Escape');
          await expect([false, false, false], 'Home', 'Escape closes');

          await page.keyboard.press('ArrowDown');
          await waitForSubmenuShown(page, 0);
          await expect([true, false, false], 'Web Design', 'Down opens and enters the sub-menu');
          await screenshot(page, `${jquery.name}-${mode.name}-keyboard-home-open`);
          for (const [key, caption] of [['ArrowDown', 'Hosting'], ['ArrowDown', 'Web Design'], ['ArrowUp', 'Hosting']]) {
            await page.keyboard.press(key);
            await expect([true, false, false], caption, key);
          }

          await page.keyboard.press('ArrowRight');
          await expect([false, false, false], 'Projects', 'Right goes to the next main link');
          await page.keyboard.press('ArrowUp');
          await expect([false, true, false], 'Under development', 'Up opens and enters at the end');
          await page.keyboard.press('Escape');
          await expect([false, false, false], 'Projects', 'Escape goes back to the main link');
          for (const [key, caption] of [['ArrowLeft', 'Home'], ['ArrowLeft', 'About'], ['ArrowRight', 'Home']]) {
            await page.keyboard.press(key);
            await expect([false, false, false], caption, key);
          }
          // None of the keys followed the main links' "#".
          assert.equal(await page.url(), site.url);
          assert.deepEqual(problems, []);
        });

        it('closes a menu\'s sub-menu when the focus leaves it', async (t) => {
          const { page, problems } = await showTwoMenus(t, browser, { settings: mode.settings }, { settings: mode.settings }, { jquery: jquery.file });
          await page.focus(mainLink(2));
          await page.keyboard.press('ArrowDown');
          assert.deepEqual(await openItems(page), [false, false, true]);
          // History, Executives, then the second menu's Home.
          await page.keyboard.press('Tab');
          assert.equal((await focused(page)).caption, 'Executives');
          assert.deepEqual(await openItems(page), [false, false, true], 'moving inside the menu keeps it open');
          await page.keyboard.press('Tab');
          assert.deepEqual(await focused(page), { caption: 'Home', menu: SECOND_ID });
          await waitForOpenItems(page, []);
          await page.keyboard.press('Enter');
          assert.deepEqual(await openItems(page, SECOND_ID), [true, false, false]);
          await page.keyboard.press('Shift+Tab');
          await waitForOpenItems(page, [], SECOND_ID);
          assert.deepEqual(await openItems(page), [false, false, false]);
          assert.deepEqual(problems, []);
        });

        it('follows a main link without a sub-menu on Enter', async (t) => {
          const { page, problems, site } = await showMenu(t, browser, mixedMenu(mode.settings), publishOptions(jquery));
          await page.focus(mainLink(1));
          await Promise.all([page.waitForURL(`${site.url}notes.html`, { timeout: 3000 }), page.keyboard.press('Enter')]);
          assert.deepEqual(problems, []);
        });

        it('follows a sub-menu link on Enter', async (t) => {
          const { page, problems, site } = await showMenu(t, browser, mixedMenu(mode.settings), publishOptions(jquery));
          await page.focus(mainLink(0));
          await page.keyboard.press('ArrowDown');
          assert.equal((await focused(page)).caption, 'Notes');
          await Promise.all([page.waitForURL(`${site.url}notes.html`, { timeout: 3000 }), page.keyboard.press('Enter')]);
          assert.deepEqual(problems, []);
        });
      });
    }
  }

  // The names of the links that the browser's accessibility tree holds, read
  // through Chromium's DevTools protocol; the other engines' drivers offer no
  // such tree.
  async function linksInAccessibilityTree(page) {
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    return nodes.filter((node) => !node.ignored && node.role?.value === 'link').map((node) => node.name?.value.trim());
  }

  for (const mode of MODES) {
    describe(`quick keyboards, ${mode.name} menu`, () => {
      it('moves to the first and last link with Home and End, on the bar and in a sub-menu', async (t) => {
        const { page, problems } = await showMenu(t, browser, { settings: mode.settings });
        const steps = [
          ['End', 'About', [false, false, false]],
          ['Home', 'Home', [false, false, false]],
          ['ArrowRight', 'Projects', [false, false, false]],
          ['ArrowDown', 'Current projects', [false, true, false]],
          ['End', 'Under development', [false, true, false]],
          ['Home', 'Current projects', [false, true, false]],
          ['ArrowRight', 'About', [false, false, false]],
          ['Home', 'Home', [false, false, false]],
        ];
        await page.focus(mainLink(1));
        await page.keyboard.press('Enter');
        for (const [key, caption, open] of steps) {
          await page.keyboard.press(key);
          assert.deepEqual({ key, caption: (await focused(page)).caption, open: await openItems(page) }, { key, caption, open });
        }
        assert.deepEqual(problems, []);
      });

      it(`leaves a closed sub-menu out of the tab order${browser.engine === 'chromium' ? ' and the accessibility tree' : ''} at once`, async (t) => {
        const { page, problems } = await showMenu(t, browser, { settings: mode.settings });
        // The style sheet fades the links out over 0.2 s; a Tab at any moment
        // of it goes to the next main link and the focus stays there.
        for (const delay of [0, 50, 100, 150, 200, 250, 300]) {
          await page.focus(mainLink(0));
          await page.keyboard.press('ArrowDown');
          assert.equal((await focused(page)).caption, 'Web Design');
          await page.keyboard.press('Escape');
          if (delay === 0 && browser.engine === 'chromium') {
            const links = await linksInAccessibilityTree(page);
            assert.deepEqual(links.filter((name) => ['Web Design', 'Hosting'].includes(name)), [], 'right after Escape');
          }
          await page.waitForTimeout(delay);
          await page.keyboard.press('Tab');
          assert.deepEqual(await focused(page), { caption: 'Projects', menu: 'halyard1' }, `Tab ${delay} ms after Escape`);
        }
        await page.waitForFunction(() => document.getAnimations().length === 0);
        assert.deepEqual(await focused(page), { caption: 'Projects', menu: 'halyard1' }, 'once the fade is over');
        assert.deepEqual(problems, []);
      });

      it('closes a sub-menu when Tab leaves it for the next main link', async (t) => {
        const { page, problems } = await showMenu(t, browser, { settings: mode.settings });
        await page.focus(mainLink(0));
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Tab');
        assert.deepEqual({ caption: (await focused(page)).caption, open: await openItems(page) }, { caption: 'Hosting', open: [true, false, false] });
        await page.keyboard.press('Tab');
        assert.equal((await focused(page)).caption, 'Projects');
        await waitForOpenItems(page, []);
        // Back from a sub-menu to its own main link keeps it open.
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Shift+Tab');
        assert.deepEqual({ caption: (await focused(page)).caption, open: await openItems(page) }, { caption: 'Projects', open: [false, true, false] });
        assert.deepEqual(problems, []);
      });
    });
  }
});

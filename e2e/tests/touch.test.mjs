// The menu on a touch screen (Chromium's touch emulation and Firefox's
// touch events, and phones and a tablet as Playwright describes them). In a
// hover menu the first tap on a main item opens its sub-menu without
// following the item's link and a second tap follows it; in a click menu taps work as clicks. In both, a
// tap acts on what was under the finger, a tap on another main item opens
// that one, a tap outside closes the sub-menu and a tap on a sub-menu link
// follows it.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { MODES, openItems, outsidePoint, waitForOpenItems } from '../support/menu_modes.mjs';
import { deviceWindow } from '../support/devices.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

const TOUCH_SCREEN = { width: 800, height: 600, hasTouch: true, isMobile: false };
const [HOVER, CLICK] = MODES;

const NOTES_HTML = '<!DOCTYPE html><html lang="en"><head><title>Notes</title></head><body><p>Notes</p></body></html>\n';
const notesMenu = (settings) => (root) => ({
  settings,
  items: [
    header('Pages', 'file', [link('Notes', 'file-text-o', `file://${root}/notes.html`), link('Other', '')]),
    header('More', 'plus', [link('One', ''), link('Two', '')]),
  ],
});

// Playwright emulates a touch screen in Chromium; Firefox is started with
// touch events for it; WebKit's driver has no touch input. Phones and a
// tablet (a pixel ratio, a mobile viewport) are Chromium's alone.
const NO_TOUCH = { webkit: 'its driver has no touch input' };
const NO_DEVICES = {
  firefox: 'its driver emulates no phone or tablet',
  webkit: 'its driver emulates no phone or tablet',
};

eachEngine('touch', (browser) => {
  function show(t, jquery, mode) {
    const menu = notesMenu(mode.settings);
    return showTwoMenus(t, browser, menu, menu, { jquery: jquery.file, files: { 'notes.html': NOTES_HTML } }, TOUCH_SCREEN);
  }

  async function tapOutside(page) {
    const { x, y } = outsidePoint(page);
    await page.touchscreen.tap(x, y);
  }

  for (const jquery of JQUERY_BUILDS) {
    describe(`touch screen, hover menu with ${jquery.name}`, () => {
      itIn(browser, 'opens on the first tap, closes on the second and on a tap outside, never following "#"', NO_TOUCH, async (t) => {
        const { page, problems, site } = await show(t, jquery, HOVER);
        await page.tap(mainLink(0));
        await waitForSubmenuShown(page, 0);
        assert.equal(await page.url(), site.url, 'the first tap does not follow "#"');
        await screenshot(page, `${jquery.name}-touch-hover-first-tap`);
        await tapOutside(page);
        await waitForOpenItems(page, []);

        await page.tap(mainLink(1));
        await waitForSubmenuShown(page, 1);
        await page.tap(mainLink(0, SECOND_ID));
        await waitForSubmenuShown(page, 0, SECOND_ID);
        await waitForOpenItems(page, []);
        assert.equal(await page.url(), site.url);
        await page.tap(mainLink(0, SECOND_ID));
        await waitForOpenItems(page, [], SECOND_ID);
        await page.tap(mainLink(0, SECOND_ID));
        await waitForOpenItems(page, [0], SECOND_ID);
        assert.equal(await page.url(), site.url);
        assert.deepEqual(problems, []);
      });

      itIn(browser, 'follows a sub-menu link on a tap', NO_TOUCH, async (t) => {
        const { page, problems, site } = await show(t, jquery, HOVER);
        await page.tap(mainLink(0));
        await waitForSubmenuShown(page, 0);
        await Promise.all([page.waitForURL(`${site.url}notes.html`, { timeout: 3000 }), page.tap('#halyard1 >> text=Notes')]);
        assert.deepEqual(problems, []);
      });
    });

    describe(`touch screen, click menu with ${jquery.name}`, () => {
      itIn(browser, 'opens on a tap, closes on a second tap and on a tap outside', NO_TOUCH, async (t) => {
        const { page, problems, site } = await show(t, jquery, CLICK);
        await page.tap(mainLink(1));
        await waitForSubmenuShown(page, 1);
        await page.tap(mainLink(1));
        await waitForOpenItems(page, []);
        await page.tap(mainLink(0));
        await waitForSubmenuShown(page, 0);
        await page.tap(mainLink(1, SECOND_ID));
        await waitForSubmenuShown(page, 1, SECOND_ID);
        assert.deepEqual(await openItems(page), [false, false], 'a tap in the other menu closes this one');
        await tapOutside(page);
        await waitForOpenItems(page, [], SECOND_ID);
        assert.equal(await page.url(), site.url);
        assert.deepEqual(problems, []);
      });

      itIn(browser, 'follows a sub-menu link on a tap', NO_TOUCH, async (t) => {
        const { page, problems, site } = await show(t, jquery, CLICK);
        await page.tap(mainLink(0));
        await waitForSubmenuShown(page, 0);
        await Promise.all([page.waitForURL(`${site.url}notes.html`, { timeout: 3000 }), page.tap('#halyard1 >> text=Notes')]);
        assert.deepEqual(problems, []);
      });
    });
  }

  // The phones show the bar as a column, where an opening sub-menu pushes the
  // items below it down; the tablet side by side.
  const DEVICES = [
    { device: 'Pixel 5', mode: HOVER },
    { device: 'iPhone 12', mode: HOVER },
    { device: 'iPad Mini', mode: HOVER },
    { device: 'Pixel 5', mode: CLICK },
  ];

  for (const jquery of JQUERY_BUILDS) {
    describe(`phones and a tablet with ${jquery.name}`, () => {
      for (const { device, mode } of DEVICES) {
        itIn(browser, `opens the tapped main item and follows nothing else, ${mode.name} menu on ${device}`, NO_DEVICES, async (t) => {
          const { page, problems, site } = await showMenu(t, browser, { settings: mode.settings }, { jquery: jquery.file }, deviceWindow(device));
          // Which links the taps' clicks reached, and a mark that a reload would wipe.
          await page.evaluate(() => {
            window.tapped = [];
            document.addEventListener('click', (event) => window.tapped.push(event.target.closest('a')?.textContent.trim()), true);
          });
          for (const index of [0, 1, 2, 1, 0]) {
            await page.tap(mainLink(index));
            await waitForSubmenuShown(page, index);
            await waitForOpenItems(page, [index]);
          }
          await screenshot(page, `${jquery.name}-${mode.name}-${device}-taps`);
          assert.deepEqual(await page.evaluate(() => window.tapped), ['Home', 'Projects', 'About', 'Projects', 'Home']);
          assert.equal(await page.url(), site.url, 'no link was followed and the page was not loaded again');
          assert.deepEqual(problems, []);
        });
      }
    });
  }
});

// How an open sub-menu closes and how its links lead on. In a click menu a
// click outside the menu or a second click on the open item closes it, and
// links inside a main item are followed as the browser follows any link
// (new windows and modifier keys included), although the page's ready
// script cancels the clicks that reach a main item. A hover menu closes on
// a click outside too, and keeps to its own rules otherwise.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { MODES, openItems, openWithPointer, outsidePoint, waitForOpenItems } from '../support/menu_modes.mjs';
import { mainLink } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

const [HOVER, CLICK] = MODES;

const page = (title) => `<!DOCTYPE html><html lang="en"><head><title>${title}</title></head><body><p>${title}</p></body></html>\n`;
const files = { 'notes.html': page('Notes'), 'report.html': page('Report'), 'contact.html': page('Contact') };
const linkedMenu = (settings) => (root) => ({
  settings,
  items: [
    header('Pages', 'file', [
      link('Notes', 'file-text-o', `file://${root}/notes.html`),
      link('Report', '', `file://${root}/report.html`, '_blank'),
    ]),
    header('Contact', 'envelope', [link('Write', '', `file://${root}/contact.html`)]),
  ],
});

async function clickOutside(p) {
  const { x, y } = outsidePoint(p);
  await p.mouse.click(x, y);
}

// Runs action and answers the page that it opened in a new window: a
// Playwright context's event, which the other engines' pages do not offer.
const NEW_WINDOWS = {
  firefox: 'its pages here do not follow windows the page opens',
  webkit: 'its pages here do not follow windows the page opens',
};
async function newWindowFrom(p, action) {
  const [opened] = await Promise.all([p.context().waitForEvent('page', { timeout: 3000 }), action()]);
  await opened.waitForLoadState();
  return opened;
}

eachEngine('closing a click menu', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    describe(`closing and following links, click menu with ${jquery.name}`, () => {
      it('closes on a click outside the menu, a click in another menu included', async (t) => {
        const { page: p, problems, site } = await showTwoMenus(t, browser, { settings: CLICK.settings }, { settings: CLICK.settings }, { jquery: jquery.file });
        await openWithPointer(p, CLICK, 0);
        await openWithPointer(p, CLICK, 1, SECOND_ID);
        await waitForOpenItems(p, []);
        assert.deepEqual(await openItems(p, SECOND_ID), [false, true, false]);
        await clickOutside(p);
        await waitForOpenItems(p, [], SECOND_ID);
        await openWithPointer(p, CLICK, 2);
        await p.click(mainLink(2));
        await waitForOpenItems(p, []);
        assert.equal(await p.url(), site.url, 'no "#" was followed');
        await screenshot(p, `${jquery.name}-click-closed-again`);
        assert.deepEqual(problems, []);
      });

      itIn(browser, 'follows sub-menu links in a new window, with a modifier key and plainly', NEW_WINDOWS, async (t) => {
        const { page: p, problems, site } = await showMenu(t, browser, linkedMenu(CLICK.settings), { jquery: jquery.file, files });
        await openWithPointer(p, CLICK, 0);
        const report = await newWindowFrom(p, () => p.click('text=Report'));
        assert.equal(report.url(), `${site.url}report.html`);
        assert.deepEqual(await openItems(p), [false, false], 'a link followed closes the sub-menu');
        await openWithPointer(p, CLICK, 0);
        const modified = await newWindowFrom(p, () => p.click('text=Notes', { modifiers: ['Control'] }));
        assert.equal(modified.url(), `${site.url}notes.html`);
        const middle = await newWindowFrom(p, () => p.click('text=Notes', { button: 'middle' }));
        assert.equal(middle.url(), `${site.url}notes.html`);
        assert.equal(await p.url(), site.url, 'the menu page stayed');
        assert.deepEqual(await openItems(p), [true, false], 'links opened in the background leave it open');
        await Promise.all([p.waitForURL(`${site.url}notes.html`, { timeout: 3000 }), p.click('text=Notes')]);
        assert.deepEqual(problems, []);
      });

      it('follows a main link without a sub-menu', async (t) => {
        const { page: p, problems, site } = await showMenu(t, browser, linkedMenu(CLICK.settings), { jquery: jquery.file, files });
        await Promise.all([p.waitForURL(`${site.url}contact.html`, { timeout: 3000 }), p.click(mainLink(1))]);
        assert.deepEqual(problems, []);
      });
    });

    describe(`closing, hover menu with ${jquery.name}`, () => {
      it('closes a sub-menu opened from the keyboard on a click outside', async (t) => {
        const { page: p, problems } = await showTwoMenus(t, browser, { settings: HOVER.settings }, { settings: HOVER.settings }, { jquery: jquery.file });
        await p.focus(mainLink(1));
        await p.keyboard.press('Enter');
        await p.focus(mainLink(0, SECOND_ID));
        await p.keyboard.press('Enter');
        assert.deepEqual(await openItems(p, SECOND_ID), [true, false, false]);
        // The first menu closes when the focus goes to the second, once the
        // focus has settled (the check is deferred by a timer).
        await waitForOpenItems(p, []);
        await clickOutside(p);
        await waitForOpenItems(p, [], SECOND_ID);
        assert.deepEqual(problems, []);
      });

      it('keeps a hovered sub-menu open when its main item is clicked', async (t) => {
        const { page: p, problems } = await showMenu(t, browser, { settings: HOVER.settings }, { jquery: jquery.file });
        await openWithPointer(p, HOVER, 1);
        await p.click(mainLink(1));
        await p.waitForTimeout(100);
        assert.deepEqual(await openItems(p), [false, true, false]);
        assert.deepEqual(problems, []);
      });
    });
  }
});

// Icons are drawn in the Font Awesome face, a header with a single link is a
// plain link on the bar, and links to local files lead to the copies that
// publishing placed beside the page.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { showMenu, useBrowser } from '../support/suite.mjs';

const browser = useBrowser();

// The bytes of a small PDF file; only that they arrive unchanged matters.
const REPORT_PDF = '%PDF-1.4\n% Halyard test report\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n';
const NOTES_HTML = '<!DOCTYPE html><html><head><title>Notes</title></head><body><p>Meeting notes</p></body></html>\n';

const linkedMenu = (root) => ({
  items: [
    header('Contact', 'envelope', [link('Write to us', 'pencil', 'https://example.org/contact?a=1&b=2', '_blank')]),
    header('Documents', 'file', [
      link('Report', 'file-pdf-o', `file://${root}/docs/Report.pdf`, '_blank'),
      link('Notes', 'file-text-o', `file://${root}/docs/notes.html`),
    ]),
    header('Empty', 'ban', []),
  ],
});

const publishLinked = (jquery) => ({
  jquery: jquery.file,
  folders: 'js|js,pdf|files,html|files',
  files: { 'docs/Report.pdf': REPORT_PDF, 'docs/notes.html': NOTES_HTML },
});

for (const jquery of JQUERY_BUILDS) {
  describe(`links and icons with ${jquery.name}`, () => {
    it('draws every icon in the loaded Font Awesome face', async (t) => {
      const { page, problems } = await showMenu(t, browser, {}, { jquery: jquery.file });
      const fonts = await page.evaluate(async () => {
        await document.fonts.ready;
        const face = Array.from(document.fonts).find((f) => f.family.replace(/["']/g, '') === 'FontAwesome');
        return { status: face?.status, check: document.fonts.check('14px FontAwesome') };
      });
      assert.deepEqual(fonts, { status: 'loaded', check: true });

      const icons = await page.evaluate(() =>
        Array.from(document.querySelectorAll('#halyard1 i'), (i) => {
          const glyph = getComputedStyle(i, '::before').content;
          return {
            className: i.className,
            family: getComputedStyle(i).fontFamily,
            // One private-use code point of the icon font, quoted.
            glyph: /^"[\ue000-\uf8ff]"$/u.test(glyph),
            width: i.getBoundingClientRect().width,
          };
        }),
      );
      assert.equal(icons.length, 10);
      for (const icon of icons) {
        assert.equal(icon.family, 'FontAwesome', icon.className);
        assert.ok(icon.glyph, `${icon.className} has a glyph`);
        assert.ok(icon.width > 0, `${icon.className} takes room`);
      }
      assert.deepEqual(problems, []);
    });

    it('makes a header with one link a plain link to it', async (t) => {
      const { page, problems } = await showMenu(t, browser, linkedMenu, publishLinked(jquery));
      const contact = await page.evaluate(() => {
        const li = document.querySelector('#halyard1 > li');
        const a = li.querySelector('a');
        return {
          href: a.href,
          target: a.target,
          text: a.textContent,
          anchors: li.querySelectorAll('a').length,
          lists: li.querySelectorAll('ul').length,
        };
      });
      assert.deepEqual(contact, {
        href: 'https://example.org/contact?a=1&b=2',
        target: '_blank',
        text: '\u00a0Contact',
        anchors: 1,
        lists: 0,
      });
      // A header without links stays a bar item whose address is the page itself.
      const empty = await page.evaluate(() => {
        const li = document.querySelectorAll('#halyard1 > li')[2];
        return { href: li.querySelector('a').getAttribute('href'), lists: li.querySelectorAll('ul').length };
      });
      assert.deepEqual(empty, { href: '', lists: 0 });
      await screenshot(page, `${jquery.name}-links-bar`);
      assert.deepEqual(problems, []);
    });

    it('points file links at the published copies, which the page can fetch', async (t) => {
      const { page, problems, site } = await showMenu(t, browser, linkedMenu, publishLinked(jquery));
      const links = await page.evaluate(() =>
        Array.from(document.querySelectorAll('.halyard1-submenu a'), (a) => ({
          href: a.getAttribute('href'),
          resolved: a.href,
          target: a.getAttribute('target'),
        })),
      );
      assert.deepEqual(
        links.map(({ href, target }) => ({ href, target })),
        [
          { href: './files/Report.pdf', target: '_blank' },
          { href: './files/notes.html', target: null },
        ],
      );
      const report = await page.evaluate(async (address) => {
        const response = await fetch(address);
        return { status: response.status, type: response.headers.get('content-type'), text: await response.text() };
      }, links[0].resolved);
      assert.deepEqual(report, { status: 200, type: 'application/pdf', text: REPORT_PDF });
      assert.equal(links[0].resolved, `${site.url}files/Report.pdf`);

      // A person opens the sub-menu and follows the second link.
      await page.hover(mainLink(1));
      await waitForSubmenuShown(page, 1);
      await screenshot(page, `${jquery.name}-links-documents-open`);
      await Promise.all([page.waitForURL(`${site.url}files/notes.html`), page.click('text=Notes')]);
      assert.equal(await page.title(), 'Notes');
      assert.deepEqual(problems, []);
    });

    it('leaves the icon font out of a menu without icons', async (t) => {
      const plain = { items: [header('Home', '', [link('One', '', 'https://example.org/1'), link('Two', '', 'https://example.org/2')])] };
      const { page, problems, site } = await showMenu(t, browser, plain, { jquery: jquery.file });
      assert.doesNotMatch(site.indexHtml, /font-awesome|fontawesome/);
      assert.equal(await page.locator('#halyard1 i').count(), 0);
      await page.hover(mainLink(0));
      await waitForSubmenuShown(page, 0);
      await screenshot(page, `${jquery.name}-links-no-icons`);
      assert.deepEqual(problems, []);
    });
  });
}

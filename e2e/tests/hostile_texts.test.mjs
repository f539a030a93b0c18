// Texts from a project file reach the page as data only: captions with
// markup characters read exactly as typed, and a quote in an address, a
// target, an icon name, the font name or the page title can add no element,
// attribute, rule or script to the page.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { mainLink, readMenu, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { showMenu, useBrowser } from '../support/suite.mjs';

const browser = useBrowser();

const CAPTIONS = {
  header: `Q&A <b>bold</b> "quoted" 'single'`,
  links: [`a < b && c > d`, `"Caf\u00e9" \u2603 &amp; &#60;`, `</a></li></ul><script>alert(1)</script>`],
};

const HOSTILE_FONT = 'Arial"; } body { display:none } </style><script>alert(1)</script>';
const HOSTILE_TITLE = '</title><script>alert(4)</script> & "T"';

const hostileMenu = {
  items: [
    header(CAPTIONS.header, '', CAPTIONS.links.map((caption) => link(caption, '', 'https://example.org/'))),
    header('Evil', 'home" onmouseover="alert(3)', [
      link('Address', 'globe', 'x" onmouseover="alert(1)', '_self" onclick="alert(2)'),
      link('Icon', 'user" style="display:none', "y' onfocus='alert(5)"),
    ]),
  ],
  settings: { m_strFontName: HOSTILE_FONT },
};

// Every element inside the menu's container with its attribute names.
const readMarkupShape = (page) =>
  page.evaluate(() =>
    Array.from(document.querySelector('.halyard1-container').querySelectorAll('*'), (element) =>
      [element.tagName, ...element.getAttributeNames().sort()].join(' '),
    ),
  );

for (const jquery of JQUERY_BUILDS) {
  describe(`hostile texts with ${jquery.name}`, () => {
    it('shows captions with markup characters and quotes as plain text', async (t) => {
      const { page, problems } = await showMenu(t, browser, hostileMenu, { jquery: jquery.file, title: HOSTILE_TITLE });
      const menu = await readMenu(page);
      assert.equal(menu[0].caption, CAPTIONS.header);
      const links = await page.evaluate(() =>
        Array.from(document.querySelectorAll('#halyard1 > li:first-child .halyard1-submenu a'), (a) => ({
          text: a.textContent,
          title: a.title,
        })),
      );
      assert.deepEqual(
        links,
        CAPTIONS.links.map((caption) => ({ text: caption, title: caption })),
      );
      assert.equal(await page.title(), HOSTILE_TITLE);

      await page.hover(mainLink(0));
      await waitForSubmenuShown(page, 0);
      await screenshot(page, `${jquery.name}-hostile-captions`);
      assert.deepEqual(problems, []);
    });

    // A character outside the Basic Multilingual Plane is one reference to
    // its code point, not two references to lone surrogates.
    it('shows a caption with a character outside the Basic Multilingual Plane as typed', async (t) => {
      const caption = 'Smile \ud83d\ude00';
      const menu = { items: [header('Faces', '', [link(caption, '', 'https://example.org/'), link('Other', '')])] };
      const { page, problems } = await showMenu(t, browser, menu, { jquery: jquery.file });
      await page.hover(mainLink(0));
      await waitForSubmenuShown(page, 0);
      await screenshot(page, `${jquery.name}-hostile-astral-caption`);
      const shown = await page.evaluate(() => {
        const a = document.querySelector('.halyard1-submenu a');
        return { text: a.textContent, title: a.title };
      });
      assert.deepEqual(problems, []);
      assert.deepEqual(shown, { text: caption, title: caption });
    });

    it('keeps quotes in addresses, icon names and the font name from changing the page', async (t) => {
      const { page, problems } = await showMenu(t, browser, hostileMenu, { jquery: jquery.file, title: HOSTILE_TITLE });
      assert.deepEqual(
        (await readMarkupShape(page)).join('\n'),
        // collapse.js adds the ARIA state of the main links, ids for the
        // sub-menus they control, inert on the closed sub-menus and
        // aria-hidden on the icons, and hides those the icon rules do not
        // know, as they draw nothing.
        [
          'UL class id',
          'LI',
          'A aria-controls aria-expanded href',
          'UL class id inert',
          ...CAPTIONS.links.flatMap(() => ['LI', 'A href title']),
          'LI',
          'A aria-controls aria-expanded href',
          'I aria-hidden class style',
          'UL class id inert',
          'LI',
          'A href target title',
          'I aria-hidden class',
          'LI',
          'A href title',
          'I aria-hidden class style',
        ].join('\n'),
        'only the elements and attributes the menu and its scripts write',
      );
      const evil = await page.evaluate(() => {
        const [address, icon] = document.querySelectorAll('#halyard1 > li:nth-child(2) .halyard1-submenu a');
        return {
          href: address.getAttribute('href'),
          target: address.getAttribute('target'),
          iconClass: document.querySelector('#halyard1 > li:nth-child(2) > a > i').className,
          secondHref: icon.getAttribute('href'),
          secondIconClass: icon.querySelector('i').className,
        };
      });
      assert.deepEqual(evil, {
        href: 'x" onmouseover="alert(1)',
        target: '_self" onclick="alert(2)',
        iconClass: 'fa fa-home" onmouseover="alert(3) main-icon',
        secondHref: "y' onfocus='alert(5)",
        secondIconClass: 'fa fa-user" style="display:none sub-icon',
      });

      // The page keeps exactly its own scripts and one style sheet, and
      // the font name stays one family name of the menu's links.
      const rendered = await page.evaluate(() => ({
        scripts: document.scripts.length,
        styles: document.querySelectorAll('style').length,
        bodyDisplay: getComputedStyle(document.body).display,
        barHeight: document.getElementById('halyard1').getBoundingClientRect().height,
        linkFont: getComputedStyle(document.querySelector('#halyard1 > li > a')).fontFamily,
      }));
      assert.equal(rendered.scripts, 4, 'jQuery, transition.js, collapse.js and the ready handler');
      assert.equal(rendered.styles, 3, 'the menu\'s, and the rules that collapse.js and transition.js add');
      assert.equal(rendered.bodyDisplay, 'block');
      assert.ok(rendered.barHeight > 20);
      assert.match(rendered.linkFont, /^"Arial\\"; \} body \{ display:none \} <\/style><script>alert\(1\)<\/script>"$/);

      // A person moves over every link; nothing runs.
      await page.hover(mainLink(1));
      await waitForSubmenuShown(page, 1);
      for (const caption of ['Address', 'Icon']) await page.hover(`.halyard1-submenu a:has-text("${caption}")`);
      await page.focus('.halyard1-submenu a:has-text("Icon")');
      await page.waitForTimeout(100);
      await screenshot(page, `${jquery.name}-hostile-evil-open`);
      assert.deepEqual(problems, []);
    });
  });
}

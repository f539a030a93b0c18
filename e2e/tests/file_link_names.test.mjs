// Links to local files whose names hold characters that mean something in
// an address ("#", "?", "%", "&", spaces, a line break, letters outside
// ASCII), published into a subfolder whose name has a space: each link
// leads to its own copy.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { header, link } from '../support/menu_record.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { showMenu, useBrowser } from '../support/suite.mjs';

const browser = useBrowser();

const NAMES = ['a#b.html', 'what?x=1.html', '100%.html', 'x&y z.html', 'two\nlines.html', 'Über café.html'];

const page = (name) => `<!DOCTYPE html><html><head><title>${name.replace('\n', ' ')}</title></head><body>${name}</body></html>\n`;

const menu = (root) => ({
  items: [
    header('Home', 'home', [link('Start', '', 'https://example.org/')]),
    header('Files', 'file', NAMES.map((name, i) => link(`File ${i}`, '', `file://${root}/docs/${name}`))),
  ],
});

describe('links to files with any name', () => {
  it('lead to the copies of the files they name', async (t) => {
    const files = Object.fromEntries(NAMES.map((name) => [`docs/${name}`, page(name)]));
    const { page: tab, problems, site } = await showMenu(t, browser, menu, {
      jquery: JQUERY_BUILDS[0].file,
      folders: 'js|js,html|my docs',
      files,
    });
    const links = await tab.evaluate(() =>
      Array.from(document.querySelectorAll('.halyard1-submenu a'), (a) => ({ href: a.getAttribute('href'), resolved: a.href })),
    );
    assert.deepEqual(
      links.map((l) => l.href),
      [
        './my%20docs/a%23b.html',
        './my%20docs/what%3Fx%3D1.html',
        './my%20docs/100%25.html',
        './my%20docs/x%26y%20z.html',
        './my%20docs/two%0Alines.html',
        './my%20docs/%C3%9Cber%20caf%C3%A9.html',
      ],
    );
    for (const [i, name] of NAMES.entries()) {
      const body = await tab.evaluate(async (address) => (await fetch(address)).text(), links[i].resolved);
      assert.equal(body, page(name), name);
    }

    // A person opens the sub-menu and follows the link with "#" in its name.
    await tab.hover(mainLink(1));
    await waitForSubmenuShown(tab, 1);
    await screenshot(tab, 'file-link-names-open');
    await Promise.all([tab.waitForURL(`${site.url}my%20docs/a%23b.html`), tab.click('text=File 0')]);
    assert.equal(await tab.title(), 'a#b.html');
    assert.deepEqual(problems, []);
  });
});

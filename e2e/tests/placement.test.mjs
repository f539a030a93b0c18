// A sub-menu opens towards the larger space of the window: downwards from a
// bar near the top of the window, upwards from a bar near the bottom, also
// when the page is scrolled.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { mainLink, readMenu, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';

// Each case places the bar with page styles and, on a long page, scrolls it
// to an edge of the window; expected is the side the bubble opens to.
const CASES = [
  { name: 'top of the page', css: '', expected: 'down' },
  {
    name: 'fixed to the bottom of the window',
    css: '.halyard1-container { position: fixed; left: 0; right: 0; bottom: 0; }',
    expected: 'up',
  },
  {
    name: 'scrolled to the top of the window',
    css: 'body { padding: 1500px 0; }',
    scrollBarTo: 'top',
    expected: 'down',
  },
  {
    name: 'scrolled to the bottom of the window',
    css: 'body { padding: 1500px 0; }',
    scrollBarTo: 'bottom',
    expected: 'up',
  },
];

eachEngine('placement', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    describe(`sub-menu placement with ${jquery.name}`, () => {
      for (const placement of CASES) {
        it(`opens ${placement.expected} from a bar at the ${placement.name}`, async (t) => {
          const { page, problems } = await showMenu(t, browser, {}, { jquery: jquery.file });
          if (placement.css) await page.addStyleTag({ content: placement.css });
          if (placement.scrollBarTo) {
            // Scrolls so that the bar sits 20 pixels inside that edge of the window.
            await page.evaluate((edge) => {
              const bar = document.getElementById('halyard1').getBoundingClientRect();
              const y = edge === 'top' ? bar.top - 20 : bar.bottom - window.innerHeight + 20;
              window.scrollTo(0, window.scrollY + y);
            }, placement.scrollBarTo);
          }
          await page.hover(mainLink(1));
          await waitForSubmenuShown(page, 1);

          const [, projects] = await readMenu(page);
          assert.equal(projects.open, true);
          assert.deepEqual({ up: projects.up, down: projects.down }, {
            up: placement.expected === 'up',
            down: placement.expected === 'down',
          });
          const bubble = projects.submenu.box;
          if (placement.expected === 'up') assert.ok(bubble.bottom <= projects.box.top + 1, 'the bubble lies above the item');
          else assert.ok(bubble.top >= projects.box.bottom - 1, 'the bubble lies below the item');
          // All of it can be seen: the window holds every link of the bubble.
          const { height } = page.viewportSize();
          assert.ok(projects.submenu.links.every((l) => l.box.top >= 0 && l.box.bottom <= height));
          await screenshot(page, `${jquery.name}-placement-${placement.name}`);
          assert.deepEqual(problems, []);
        });
      }
    });

    describe(`sub-menu width with ${jquery.name}`, () => {
      // A bubble is 16em wide and centred on its item by the style sheet;
      // the first item of a bar at the left edge of the window is narrower
      // than that, and the script moves its bubble into the window.
      it('keeps the sub-menu of every item inside the window', async (t) => {
        const { page, problems } = await showMenu(t, browser, {}, { jquery: jquery.file });
        const { width } = page.viewportSize();
        for (const index of [0, 1, 2]) {
          await page.hover(mainLink(index));
          await waitForSubmenuShown(page, index);
          const bubble = (await readMenu(page))[index].submenu.box;
          assert.ok(bubble.left >= 0 && bubble.right <= width, `item ${index}: bubble from ${bubble.left} to ${bubble.right}`);
        }
        assert.deepEqual(problems, []);
      });
    });
  }
});

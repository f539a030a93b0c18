// Hover intent in a hover menu: the pointer moving from an open item towards
// its sub-menu across a neighbouring item keeps the sub-menu open, and the
// neighbour opens only when the pointer rests on it; a move along the bar
// opens the next item at once, and for a visitor who asks for reduced
// motion nothing waits.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { waitForOpenItems } from '../support/menu_modes.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { middleOf } from '../support/visitor.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';

// The page notes which items are open whenever the pointer has moved (after
// every handler has run), so that what a move did is read without timing.
async function recordMoves(page) {
  await page.evaluate(() => {
    window.moves = [];
    window.addEventListener('mousemove', () => {
      const open = Array.from(document.querySelectorAll('#halyard1 > li'), (li) => li.classList.contains('halyard1-open'));
      window.moves.push({ time: performance.now(), open });
    });
  });
}

const openAtMoves = async (page) => (await page.evaluate(() => window.moves)).map((move) => move.open);

// A pointer held still this long, between two steps of a move, counts as
// resting; a machine too busy to keep the steps closer cannot show a move.
const REST_MS = 300;
async function skipIfTheMovePaused(t, page) {
  const times = await page.evaluate(() => window.moves.map((move) => move.time));
  const longest = Math.max(0, ...times.slice(1).map((time, i) => time - times[i]));
  if (longest >= REST_MS * 0.8) t.skip(`the browser held the pointer for ${Math.round(longest)} ms between two steps`);
  return longest >= REST_MS * 0.8;
}

// From the upper left of "Projects" to the left end of its sub-menu's first
// link, a path that crosses "Home" on its way; and where on it Home holds
// the pointer.
async function diagonalPath(page) {
  return page.evaluate(() => {
    const [home, projects] = Array.from(document.querySelectorAll('#halyard1 > li'), (li) => li.getBoundingClientRect());
    const first = document.querySelector('#halyard1 > li:nth-child(2) .halyard1-submenu a').getBoundingClientRect();
    const from = { x: projects.left + 6, y: projects.top + 6 };
    const to = { x: first.left + 12, y: first.top + first.height / 2 };
    const at = (t) => ({ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
    const inHome = (p) => p.x > home.left + 2 && p.x < home.right - 2 && p.y > home.top + 2 && p.y < home.bottom - 2;
    let stop = null;
    for (let t = 0.05; t < 1 && !stop; t += 0.05) if (inHome(at(t))) stop = at(t);
    return { from, to, stop };
  });
}

const NO_MEDIA_EMULATION = { webkit: 'its driver cannot ask for reduced motion' };

eachEngine('hover intent', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    describe(`hover intent with ${jquery.name}`, () => {
      const show = (t) => showMenu(t, browser, {}, { jquery: jquery.file });

      it('keeps the sub-menu open while the pointer crosses a neighbour towards it', async (t) => {
        const { page, problems } = await show(t);
        await page.hover(mainLink(1));
        await waitForSubmenuShown(page, 1);
        const { from, to, stop } = await diagonalPath(page);
        assert.ok(stop, 'the path crosses Home');
        await page.mouse.move(from.x, from.y);
        await recordMoves(page);
        await page.mouse.move(to.x, to.y, { steps: 12 });
        if (await skipIfTheMovePaused(t, page)) return;
        assert.ok((await openAtMoves(page)).every((open) => open.join() === 'false,true,false'), JSON.stringify(await openAtMoves(page)));
        const under = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).closest('a').textContent.trim(), to);
        assert.equal(under, 'Current projects');
        await screenshot(page, `${jquery.name}-hover-intent-arrived`);
        assert.deepEqual(problems, []);
      });

      it('opens the neighbour once the pointer rests on it', async (t) => {
        const { page, problems } = await show(t);
        await page.hover(mainLink(1));
        await waitForSubmenuShown(page, 1);
        const { from, stop } = await diagonalPath(page);
        await page.mouse.move(from.x, from.y);
        await recordMoves(page);
        await page.mouse.move(stop.x, stop.y, { steps: 4 });
        if (await skipIfTheMovePaused(t, page)) return;
        assert.deepEqual((await openAtMoves(page)).at(-1), [false, true, false], 'still open where the pointer stopped');
        await waitForOpenItems(page, [0]);
        assert.deepEqual(problems, []);
      });

      it('opens the next item at once on a move along the bar', async (t) => {
        const { page, problems } = await show(t);
        await page.hover(mainLink(1));
        await waitForSubmenuShown(page, 1);
        const about = await middleOf(page, mainLink(2));
        await recordMoves(page);
        await page.mouse.move(about.x, about.y, { steps: 8 });
        assert.deepEqual((await openAtMoves(page)).at(-1), [false, false, true]);
        assert.deepEqual(problems, []);
      });

      itIn(browser, 'waits for nothing under reduced motion', NO_MEDIA_EMULATION, async (t) => {
        const { page, problems } = await showMenu(t, browser, {}, { jquery: jquery.file }, { reducedMotion: 'reduce' });
        await page.hover(mainLink(1));
        await waitForSubmenuShown(page, 1);
        const { from, to } = await diagonalPath(page);
        await page.mouse.move(from.x, from.y);
        await recordMoves(page);
        await page.mouse.move(to.x, to.y, { steps: 12 });
        assert.ok((await openAtMoves(page)).some((open) => open[0]), 'Home opened as the pointer crossed it');
        assert.deepEqual(problems, []);
      });
    });
  }
});

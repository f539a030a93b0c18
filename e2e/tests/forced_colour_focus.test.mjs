// In forced colours (a high-contrast theme) a focused or hovered sub-menu
// link carries a ring of its own, at least 2 px wide and at least 3:1
// against what lies either side of it.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { moveMouseTo, tabToMainItem, waitForShown } from '../support/visitor.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';

const NO_FORCED_COLOURS = { webkit: 'its driver cannot turn forced colours on' };

// The ring of the link the selector names and the colours beside it: the
// link's border outside the ring and its background inside.
function ringOf(page, selector) {
  return page.evaluate((selector) => {
    const luminance = (css) => {
      const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map((v) => {
        const c = Number(v) / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => {
      const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
      return (hi + 0.05) / (lo + 0.05);
    };
    // What shows through a transparent background (Firefox leaves a forced
    // link's background so) is the nearest ancestor's.
    const backgroundOf = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const colour = getComputedStyle(e).backgroundColor;
        if (colour !== 'transparent' && !/^rgba\(.*, 0\)$/.test(colour)) return colour;
      }
      return 'rgb(255, 255, 255)';
    };
    const link = document.querySelector(selector);
    const style = getComputedStyle(link);
    const ring = style.outlineColor;
    return {
      style: style.outlineStyle,
      width: parseFloat(style.outlineWidth),
      contrast: Math.min(ratio(ring, style.borderTopColor), ratio(ring, backgroundOf(link))),
    };
  }, selector);
}

eachEngine('forced colours', (browser) => {
  describe('forced colours', () => {
    for (const way of ['focused', 'hovered']) {
      itIn(browser, `rings a ${way} sub-menu link visibly`, NO_FORCED_COLOURS, async (t) => {
        const { page, problems } = await showMenu(t, browser, {}, {}, { forcedColors: 'active' });
        const target = '#halyard1 > li:nth-child(2) > ul > li:nth-child(2) > a';
        if (way === 'focused') {
          await tabToMainItem(page, 1);
          await page.keyboard.press('ArrowDown');
          await page.keyboard.press('ArrowDown');
        } else {
          await moveMouseTo(page, '#halyard1 > li:nth-child(2) > a');
          await waitForShown(page, 1);
          await moveMouseTo(page, target);
        }
        await waitForShown(page, 1);
        await page.waitForTimeout(300); // the links' own transition
        const ring = await ringOf(page, target);
        await screenshot(page, `forced-colours-${way}-link`);
        assert.equal(ring.style, 'solid', JSON.stringify(ring));
        assert.ok(ring.width >= 2 && ring.contrast >= 3, JSON.stringify(ring));
        assert.deepEqual(problems, []);
      });
    }
  });
});

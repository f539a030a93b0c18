// The animation "slide": while a sub-menu fades in it also moves a short
// way into its place, up from below when it opens downwards and down from
// above when it opens upwards, over the 0.3 s of the fade. Not with the
// animation "none", not in the narrow layout, and for a visitor who asks
// for reduced motion neither the slide nor the fade runs.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { screenshot } from '../support/browser.mjs';
import { MODES } from '../support/menu_modes.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { JQUERY_BUILDS } from '../support/publish.mjs';
import { eachEngine, itIn, showMenu } from '../support/suite.mjs';
import { SECOND_ID, showTwoMenus } from '../support/two_menus.mjs';

const SLIDE = { m_nAnimation: 1 };
const NO_ANIMATION = { m_nAnimation: 0 };
const AT_THE_BOTTOM = '.halyard1-container { position: fixed; left: 0; right: 0; bottom: 0; }';

// Holds every animation of the page as soon as it starts, so that a test
// can catch one before it ends (holdAt then sets its time), in every engine.
function holdAnimations(page) {
  return page.evaluate(() => {
    const hold = () => document.getAnimations().forEach((animation) => animation.playState === 'running' && animation.pause());
    document.addEventListener('transitionrun', hold, true);
    document.addEventListener('animationstart', hold, true);
  });
}

// Points at main item index as a mouse user of that mode does, without
// waiting for anything.
async function pointAt(page, mode, index, id = 'halyard1') {
  if (mode.name === 'hover') await page.hover(mainLink(index, id));
  else await page.click(mainLink(index, id));
}

// The animations running on main item index's sub-menu, each held at the
// given time (in milliseconds), and what the sub-menu looks like then:
// its vertical offset from its place and its opacity.
function holdAt(page, index, time, id = 'halyard1') {
  return page.evaluate(
    ([id, index, time]) => {
      const submenu = document.querySelectorAll(`#${id} > li`)[index].querySelector(`.${id}-submenu`);
      const running = submenu.getAnimations().map((animation) => {
        animation.pause();
        animation.currentTime = time;
        return {
          what: animation.animationName ?? animation.transitionProperty,
          duration: animation.effect.getComputedTiming().duration,
        };
      });
      const style = getComputedStyle(submenu);
      const offset = style.transform === 'none' ? 0 : new DOMMatrixReadOnly(style.transform).m42;
      return { running, offset, opacity: Number(style.opacity) };
    },
    [id, index, time],
  );
}

function finishAnimations(page) {
  return page.evaluate(() => document.getAnimations().forEach((animation) => animation.finish()));
}

const NO_REDUCED_MOTION = { webkit: 'its driver cannot ask for reduced motion' };

eachEngine('slide', (browser) => {
  for (const jquery of JQUERY_BUILDS) {
    for (const mode of MODES) {
      describe(`slide, ${mode.name} menu with ${jquery.name}`, () => {
        const settings = (animation) => ({ settings: { ...mode.settings, ...animation } });

        it('slides a sub-menu up into place below the bar while it fades in, in each menu of the page', async (t) => {
          const { page, problems } = await showTwoMenus(t, browser, settings(SLIDE), settings(SLIDE), { jquery: jquery.file });
          await holdAnimations(page);
          await pointAt(page, mode, 1);
          const start = await holdAt(page, 1, 0);
          assert.deepEqual(start.running.sort((a, b) => a.what.localeCompare(b.what)), [
            { what: 'halyard1-slide-down', duration: 300 },
            { what: 'opacity', duration: 300 },
          ]);
          assert.ok(start.offset > 5 && start.opacity === 0, `starts below its place, unseen: ${JSON.stringify(start)}`);
          const halfway = await holdAt(page, 1, 150);
          assert.ok(halfway.offset > 0 && halfway.offset < start.offset, `halfway: ${JSON.stringify(halfway)}`);
          assert.ok(halfway.opacity > 0 && halfway.opacity < 1, `halfway: ${JSON.stringify(halfway)}`);
          await screenshot(page, `${jquery.name}-${mode.name}-slide-halfway`);
          await finishAnimations(page);
          await waitForSubmenuShown(page, 1);
          assert.deepEqual(await holdAt(page, 1, 0), { running: [], offset: 0, opacity: 1 });

          // The second bar stands lower, where its sub-menus may open upwards.
          await pointAt(page, mode, 0, SECOND_ID);
          const second = await holdAt(page, 0, 150, SECOND_ID);
          const side = await page.evaluate((id) => (document.querySelector(`.${id}-open-up`) ? 'up' : 'down'), SECOND_ID);
          assert.ok(second.running.some((r) => r.what === `${SECOND_ID}-slide-${side}`), JSON.stringify(second));
          assert.ok(side === 'up' ? second.offset < 0 : second.offset > 0, JSON.stringify(second));
          assert.deepEqual(problems, []);
        });

        it('slides a sub-menu down into place above a bar at the bottom of the window', async (t) => {
          const { page, problems } = await showMenu(t, browser, settings(SLIDE), { jquery: jquery.file });
          await page.addStyleTag({ content: AT_THE_BOTTOM });
          await holdAnimations(page);
          await pointAt(page, mode, 2);
          const start = await holdAt(page, 2, 0);
          assert.ok(start.running.some((r) => r.what === 'halyard1-slide-up'), JSON.stringify(start));
          assert.ok(start.offset < -5, `starts above its place: ${JSON.stringify(start)}`);
          const halfway = await holdAt(page, 2, 150);
          assert.ok(halfway.offset < 0 && halfway.offset > start.offset, `halfway: ${JSON.stringify(halfway)}`);
          await screenshot(page, `${jquery.name}-${mode.name}-slide-up-halfway`);
          assert.deepEqual(problems, []);
        });

        itIn(browser, 'neither slides nor fades for a visitor who asks for reduced motion', NO_REDUCED_MOTION, async (t) => {
          const { page, problems } = await showMenu(t, browser, settings(SLIDE), { jquery: jquery.file }, { reducedMotion: 'reduce' });
          await holdAnimations(page);
          await pointAt(page, mode, 1);
          assert.deepEqual(await holdAt(page, 1, 0), { running: [], offset: 0, opacity: 1 });
          assert.deepEqual(problems, []);
        });

        it('does not slide with the animation "none" nor in the narrow layout', async (t) => {
          for (const [animation, width] of [[NO_ANIMATION, 800], [SLIDE, 400]]) {
            const { page, problems, site } = await showMenu(t, browser, settings(animation), { jquery: jquery.file }, { width, height: 600 });
            assert.equal(site.indexHtml.includes('transition.js'), animation === SLIDE);
            await holdAnimations(page);
            await pointAt(page, mode, 1);
            const held = await holdAt(page, 1, 150);
            assert.ok(held.running.every((r) => r.what === 'opacity'), `width ${width}: ${JSON.stringify(held)}`);
            assert.equal(held.offset, 0);
            assert.deepEqual(problems, []);
          }
        });
      });
    }
  }
});

// What a visitor meets on a published menu, as a table: each entry's run
// takes (t, browser, openPage) so that one table serves every browser
// engine. Only page.goto, evaluate, waitForFunction, waitForTimeout, the
// mouse, the keyboard, setViewportSize and screenshot are used.
import assert from 'node:assert/strict';

import { screenshot } from './browser.mjs';
import { header, link } from './menu_record.mjs';
import { waitForOpenItems as waitForOpen } from './menu_modes.mjs';
import { clickAt, moveMouseTo, tabToMainItem, visitMenu, waitForShown, withStyle } from './visitor.mjs';

const HOVER = { m_nEvent: 0 };
const main = (index) => `#halyard1 > li:nth-child(${index + 1}) > a`;

const links = (count, prefix = 'Link') =>
  Array.from({ length: count }, (_, n) => link(`${prefix} ${n + 1}`, '', `https://example.org/${n + 1}`));

// The box of the element the selector names, and the window's size.
function boxOf(page, selector) {
  return page.evaluate((selector) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: innerWidth, height: innerHeight };
  }, selector);
}

// Whether the focused link can be seen: its middle, inside the window,
// shows that link.
function focusedLinkSeen(page) {
  return page.evaluate(() => {
    const a = document.activeElement;
    const r = a.getBoundingClientRect();
    const x = r.left + r.width / 2;
    const y = r.top + r.height / 2;
    const hit = x >= 0 && y >= 0 && x < innerWidth && y < innerHeight ? document.elementFromPoint(x, y) : null;
    return { caption: a.textContent.trim(), seen: hit !== null && a.contains(hit) };
  });
}

// A tall sub-menu: twenty links under the first item.
const TALL = { items: [header('Home', 'home', links(20)), header('About', 'user', links(2, 'Team'))], settings: HOVER };

async function readsTallSubmenuToTheEnd(t, browser, openPage, css, name) {
  const { page, problems } = await visitMenu(t, browser, openPage, TALL, { window: { width: 800, height: 500 }, rewrite: withStyle(css) });
  await tabToMainItem(page, 0);
  await page.keyboard.press('ArrowDown');
  await waitForShown(page, 0);
  const bubble = await boxOf(page, '#halyard1 > li:first-child > ul');
  assert.ok(bubble.top >= -0.5 && bubble.bottom <= bubble.height + 0.5, `the sub-menu lies inside the window: ${JSON.stringify(bubble)}`);
  assert.deepEqual(await focusedLinkSeen(page), { caption: 'Link 1', seen: true });
  await page.keyboard.press('End');
  assert.deepEqual(await focusedLinkSeen(page), { caption: 'Link 20', seen: true });
  await screenshot(page, `visitor-tall-submenu-${name}`);
  await page.keyboard.press('ArrowUp');
  assert.deepEqual(await focusedLinkSeen(page), { caption: 'Link 19', seen: true });
  assert.deepEqual(problems, []);
}

// Where the scroll bar and the address stand, and which items are open.
function pageState(page) {
  return page.evaluate(() => ({
    scrollY: Math.round(scrollY),
    hash: location.hash,
    open: Array.from(document.querySelectorAll('#halyard1 > li'), (li) => li.classList.contains('halyard1-open')),
  }));
}

// The gap between each main link's icon and its caption, along the line.
function iconGaps(page) {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll('#halyard1 > li > a'), (a) => {
      const icon = a.querySelector('i').getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(a.lastChild);
      const text = range.getBoundingClientRect();
      return Math.round(Math.max(text.left - icon.right, icon.left - text.right));
    }),
  );
}

const HEBREW = {
  items: [
    header('בית', 'home', [link('עיצוב אתרים', 'globe'), link('אחסון', 'server')]),
    header('פרויקטים', 'folder-o', [link('פרויקטים נוכחיים', 'folder-open'), link('פרויקט ישן', 'folder'), link('בפיתוח', 'hourglass-o')]),
    header('אודות', 'user', [link('היסטוריה', 'history'), link('הנהלה', 'users')]),
  ],
  settings: HOVER,
};

export const BEHAVIOURS = [
  {
    name: 'a click on a hover menu\'s main item opens its sub-menu and never follows "#", also for an activation without a pointer',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage, {}, {
        rewrite: withStyle('.halyard1-container { position: sticky; top: 0; } body { height: 4000px; }'),
      });
      await page.evaluate(() => window.scrollTo(0, 1300));
      await clickAt(page, main(1));
      await waitForShown(page, 1);
      assert.deepEqual(await pageState(page), { scrollY: 1300, hash: '', open: [false, true, false] });
      await page.mouse.move(5, 595);
      await waitForOpen(page, []);
      // As screen readers and voice control activate a link.
      await page.evaluate((selector) => document.querySelector(selector).click(), main(1));
      await waitForShown(page, 1);
      assert.deepEqual(await pageState(page), { scrollY: 1300, hash: '', open: [false, true, false] });
      await page.evaluate((selector) => document.querySelector(selector).click(), main(1));
      await waitForOpen(page, []);
      assert.deepEqual(await pageState(page), { scrollY: 1300, hash: '', open: [false, false, false] });
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'a sub-menu taller than the room above a bar low in the window scrolls inside it, the focused link in view',
    run: (t, browser, openPage) => readsTallSubmenuToTheEnd(t, browser, openPage, '.halyard1-container { margin-top: 400px; }', 'low-bar'),
  },
  {
    name: 'a sub-menu taller than the room of a fixed header scrolls inside it, the focused link in view',
    run: (t, browser, openPage) =>
      readsTallSubmenuToTheEnd(t, browser, openPage, '.halyard1-container { position: fixed; top: 400px; left: 0; right: 0; }', 'fixed'),
  },
  {
    name: 'moving the mouse onto another main item keeps the keyboard focus in the menu',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage);
      await tabToMainItem(page, 0);
      await page.keyboard.press('ArrowDown');
      await waitForShown(page, 0);
      await moveMouseTo(page, main(2), 10);
      await waitForShown(page, 2);
      await page.waitForTimeout(100);
      const focus = await page.evaluate(() => ({
        inMenu: document.getElementById('halyard1').contains(document.activeElement),
        caption: document.activeElement.textContent.trim(),
        open: Array.from(document.querySelectorAll('#halyard1 > li'), (li) => li.classList.contains('halyard1-open')),
      }));
      assert.deepEqual(focus, { inMenu: true, caption: 'Home', open: [false, false, true] });
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'the narrow column holds still under the mouse: moving down reaches every item, a click opens',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage, {}, { window: { width: 400, height: 600 } });
      // Notes, on every mouse move, the caption under the pointer and whether anything is open.
      await page.evaluate(() => {
        window.seen = [];
        document.addEventListener('mousemove', (event) => {
          const li = document.elementFromPoint(event.clientX, event.clientY)?.closest('#halyard1 > li');
          window.seen.push({ over: li ? li.firstElementChild.textContent.trim() : null, open: document.querySelectorAll('.halyard1-open').length });
        });
      });
      const bar = await boxOf(page, '#halyard1');
      const x = (bar.left + bar.right) / 2;
      await page.mouse.move(x, bar.top + 2);
      await page.mouse.move(x, bar.bottom - 2, { steps: Math.ceil((bar.bottom - bar.top) / 6) });
      const seen = await page.evaluate(() => window.seen);
      assert.deepEqual([...new Set(seen.map((s) => s.over))].filter(Boolean), ['Home', 'Projects', 'About']);
      assert.ok(seen.every((s) => s.open === 0), 'hovering opens nothing in the column');
      await clickAt(page, main(1));
      await waitForShown(page, 1);
      const before = await boxOf(page, main(2));
      await moveMouseTo(page, main(2), 8);
      await page.waitForTimeout(100);
      assert.deepEqual(await boxOf(page, main(2)), before);
      assert.deepEqual(await pageState(page), { scrollY: 0, hash: '', open: [false, true, false] });
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'Escape closes a sub-menu opened by hovering',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage);
      await moveMouseTo(page, main(1));
      await waitForShown(page, 1);
      await page.keyboard.press('Escape');
      await waitForOpen(page, []);
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'on a right-to-left page every sub-menu stays inside the window, arrows follow the screen, icons keep their gap',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage, HEBREW, {
        rewrite: (html) => html.replace('<html lang="en">', '<html lang="he" dir="rtl">'),
      });
      for (const index of [0, 1, 2]) {
        await moveMouseTo(page, main(index));
        await waitForShown(page, index);
        const bubble = await boxOf(page, `#halyard1 > li:nth-child(${index + 1}) > ul`);
        assert.ok(bubble.left >= -0.5 && bubble.right <= bubble.width + 0.5, `item ${index}: ${JSON.stringify(bubble)}`);
        await screenshot(page, `visitor-right-to-left-item-${index}`);
        await page.mouse.move(5, 595);
        await waitForOpen(page, []);
      }
      assert.ok((await iconGaps(page)).every((gap) => gap >= 3), `icon gaps ${await iconGaps(page)}`);
      await tabToMainItem(page, 1);
      const middle = await boxOf(page, main(1));
      await page.keyboard.press('ArrowRight');
      const right = await page.evaluate(() => document.activeElement.getBoundingClientRect().left);
      assert.ok(right > middle.left, 'ArrowRight moves to the item on the right');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      const left = await page.evaluate(() => document.activeElement.getBoundingClientRect().left);
      assert.ok(left < middle.left, 'ArrowLeft moves to the item on the left');
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'main links are disclosures in a navigation landmark named "Site menu"',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage);
      const marks = await page.evaluate(() => {
        const bar = document.getElementById('halyard1');
        const landmark = bar.closest('nav, [role=navigation]');
        return {
          landmark: landmark && landmark.getAttribute('aria-label'),
          links: Array.from(bar.querySelectorAll(':scope > li > a'), (a) => [
            a.getAttribute('aria-haspopup'),
            a.getAttribute('aria-expanded'),
            document.getElementById(a.getAttribute('aria-controls')) === a.nextElementSibling,
          ]),
        };
      });
      assert.deepEqual(marks, { landmark: 'Site menu', links: [[null, 'false', true], [null, 'false', true], [null, 'false', true]] });
      assert.deepEqual(problems, []);
    },
  },
  ...[
    { name: 'a sixty-link sub-menu on an empty page', menu: { items: [header('Home', 'home', links(60)), header('About', 'user', links(2))] } },
    { name: 'the default menu as a footer', menu: {}, css: 'body::before { content: ""; display: block; height: 1000px; }' },
  ].map(({ name, menu, css }) => ({
    name: `closed sub-menus make the page no longer: ${name}`,
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage, menu, { rewrite: css && withStyle(css) });
      const below = await page.evaluate(() => {
        const bar = document.getElementById('halyard1').getBoundingClientRect();
        const page = document.scrollingElement;
        return Math.round(page.scrollHeight - Math.max(page.clientHeight, bar.bottom + scrollY));
      });
      // The body's own margin lies below the bar.
      assert.ok(below <= 8, `${below} px of page below the bar`);
      assert.deepEqual(problems, []);
    },
  })),
  {
    name: 'in a scrolling box the sub-menu opens towards the box\'s larger room and stays inside the box',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage, {}, {
        rewrite: (html) =>
          html
            .replace('<div class="halyard1-container">', '<div id="box" style="height: 220px; overflow: auto"><div style="height: 160px"></div><div class="halyard1-container">')
            .replace('</ul>\r\n</div>', '</ul>\r\n</div><div style="height: 10px"></div></div>'),
      });
      await moveMouseTo(page, main(1));
      await waitForShown(page, 1);
      const seen = await page.evaluate(() => {
        const box = document.getElementById('box').getBoundingClientRect();
        const li = document.querySelector('#halyard1 > li:nth-child(2)');
        const bubble = li.querySelector('ul').getBoundingClientRect();
        return { up: li.classList.contains('halyard1-open-up'), inside: bubble.top >= box.top - 0.5 && bubble.bottom <= box.bottom + 0.5 };
      });
      assert.deepEqual(seen, { up: true, inside: true });
      await screenshot(page, 'visitor-scrolling-box');
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'an open sub-menu is placed again when the window is resized',
    async run(t, browser, openPage) {
      const { page, problems } = await visitMenu(t, browser, openPage, {}, {
        window: { width: 760, height: 600 },
        rewrite: withStyle('.halyard1-container { margin-top: 200px; }'),
      });
      await tabToMainItem(page, 1);
      await page.keyboard.press('ArrowDown');
      await waitForShown(page, 1);
      await page.setViewportSize({ width: 760, height: 300 });
      await page.waitForFunction(() => innerHeight === 300);
      await page.waitForTimeout(100);
      const seen = await page.evaluate(() => {
        const li = document.querySelector('#halyard1 > li:nth-child(2)');
        const bubble = li.querySelector('ul').getBoundingClientRect();
        return { up: li.classList.contains('halyard1-open-up'), inside: bubble.top >= -0.5 && bubble.bottom <= innerHeight + 0.5 };
      });
      await screenshot(page, 'visitor-resized');
      assert.deepEqual(seen, { up: true, inside: true });
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'an icon name the icon font does not have leaves no gap before the caption',
    async run(t, browser, openPage) {
      const menu = { items: [header('Home', 'doesnotexist', [link('Notes', 'doesnotexist'), link('News', 'globe')])] };
      const { page, problems } = await visitMenu(t, browser, openPage, menu);
      await moveMouseTo(page, main(0));
      await waitForShown(page, 0);
      const gaps = await page.evaluate(() =>
        Array.from(document.querySelectorAll('#halyard1 a'), (a) => {
          const range = document.createRange();
          range.selectNodeContents(a.lastChild);
          const style = getComputedStyle(a);
          const start = a.getBoundingClientRect().left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
          return Math.round(range.getBoundingClientRect().left - start);
        }),
      );
      // The link with a real icon keeps the icon and its gap.
      assert.deepEqual(gaps.map((gap) => gap === 0), [true, true, false]);
      assert.deepEqual(problems, []);
    },
  },
];


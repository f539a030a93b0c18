// A published menu opened as a visitor meets it, through the few page calls
// every browser engine's driver offers: going to the page, running script
// in it, waiting, the mouse, the keyboard and the window size. Geometry and
// states are read inside the page.
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';

import { publishMenu } from './publish.mjs';

// Adds page styles before the end of the head.
export function withStyle(css) {
  return (html) => html.replace('</head>', `<style>${css}</style>\n</head>`);
}

// Publishes the menu, lets rewrite change the page's text (html -> html)
// before the browser sees it, and opens it with openPage (a function of
// browser, url and window size answering { page, context, problems }).
// Everything is closed when test t ends.
export async function visitMenu(t, browser, openPage, menu = {}, { publish = {}, window = {}, rewrite } = {}) {
  const site = await publishMenu(menu, publish);
  t.after(() => site.close());
  if (rewrite) {
    const file = path.join(site.site, 'index.html');
    await writeFile(file, rewrite(await readFile(file, 'utf8')));
  }
  const { page, context, problems } = await openPage(browser, site.url, window);
  t.after(() => context.close());
  return { page, problems, site };
}

// The middle of the first element the selector names, in window pixels.
export function middleOf(page, selector) {
  return page.evaluate((selector) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);
}

export async function moveMouseTo(page, selector, steps = 5) {
  const { x, y } = await middleOf(page, selector);
  await page.mouse.move(x, y, { steps });
}

export async function clickAt(page, selector) {
  const { x, y } = await middleOf(page, selector);
  await page.mouse.move(x, y, { steps: 3 });
  await page.mouse.click(x, y);
}

// Waits until main item index's sub-menu has faded in.
export function waitForShown(page, index, id = 'halyard1') {
  return page.waitForFunction(
    ([id, index]) => {
      const submenu = document.querySelectorAll(`#${id} > li`)[index].querySelector(`ul.${id}-submenu`);
      const style = getComputedStyle(submenu);
      return style.visibility === 'visible' && style.opacity === '1' && style.display !== 'none';
    },
    [id, index],
    { timeout: 3000 },
  );
}

// Tab from the top of the page until main item index's link has the focus.
export async function tabToMainItem(page, index, id = 'halyard1') {
  for (let presses = 0; presses <= index; presses++) await page.keyboard.press('Tab');
  await page.waitForFunction(
    ([id, index]) => document.activeElement === document.querySelector(`#${id} > li:nth-child(${index + 1}) > a`),
    [id, index],
    { timeout: 3000 },
  );
}

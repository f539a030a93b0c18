// The two ways a menu opens its sub-menus, and what the tests of the page's
// script files read of a menu: which items are open, what a screen reader
// is told, and where the keyboard focus is.
import { mainLink, waitForSubmenuShown, DEFAULT_ID } from './menu_page.mjs';

// name: as the tests call it; settings: the menu's opening event.
export const MODES = [
  { name: 'hover', settings: { m_nEvent: 0 } },
  { name: 'click', settings: { m_nEvent: 1 } },
];

// Opens main item index the way a mouse user does in that mode and waits
// until its sub-menu can be seen.
export async function openWithPointer(page, mode, index, id = DEFAULT_ID) {
  if (mode.name === 'hover') await page.hover(mainLink(index, id));
  else await page.click(mainLink(index, id));
  await waitForSubmenuShown(page, index, id);
}

// One entry per main item: whether it is open, and its link's aria-expanded.
export function itemStates(page, id = DEFAULT_ID) {
  return page.evaluate((id) =>
    Array.from(document.querySelectorAll(`#${id} > li`), (li) => ({
      open: li.classList.contains(`${id}-open`),
      expanded: li.querySelector(':scope > a').getAttribute('aria-expanded'),
    })), id);
}

export async function openItems(page, id = DEFAULT_ID) {
  return (await itemStates(page, id)).map((item) => item.open);
}

// Waits until exactly the items whose indexes are given are open.
export function waitForOpenItems(page, indexes, id = DEFAULT_ID) {
  return page.waitForFunction(
    ([id, indexes]) =>
      Array.from(document.querySelectorAll(`#${id} > li`)).every(
        (li, i) => li.classList.contains(`${id}-open`) === indexes.includes(i),
      ),
    [id, indexes],
    { timeout: 3000 },
  );
}

// The caption of the focused element (without the icon's no-break space)
// and the id of the menu that holds it, if any.
export function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    let menu = element;
    while (menu && !(menu.tagName === 'UL' && menu.id && menu.getAttribute('class') === menu.id)) menu = menu.parentElement;
    return { caption: element.textContent.replace(/\u00a0/g, '').trim(), menu: menu ? menu.id : null };
  });
}

// A point of the page where no menu is: the bottom left corner.
export function outsidePoint(page) {
  const { height } = page.viewportSize();
  return { x: 5, y: height - 5 };
}

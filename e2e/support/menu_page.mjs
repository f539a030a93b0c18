// What a person sees of the menu on a page: each main item with its state
// classes, its box and its sub-menu's visibility, read from the live page.

export const DEFAULT_ID = 'halyard1';

// Answers one entry per main item of the bar, in order.
export function readMenu(page, id = DEFAULT_ID) {
  return page.evaluate((id) => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const items = document.querySelectorAll(`#${id} > li`);
    return Array.from(items, (li) => {
      const anchor = li.querySelector(':scope > a');
      const submenu = li.querySelector(`:scope > ul.${id}-submenu`);
      const style = submenu && getComputedStyle(submenu);
      return {
        caption: anchor.textContent,
        open: li.classList.contains(`${id}-open`),
        up: li.classList.contains(`${id}-open-up`),
        down: li.classList.contains(`${id}-open-down`),
        box: box(li),
        anchorBox: box(anchor),
        submenu: submenu && {
          visibility: style.visibility,
          opacity: Number(style.opacity),
          display: style.display,
          box: box(submenu),
          links: Array.from(submenu.querySelectorAll(':scope > li > a'), (a) => ({ caption: a.textContent, box: box(a) })),
        },
      };
    });
  }, id);
}

// Whether the sub-menu of main item index (from 0) can be seen: visible,
// fully faded in, and on top at the middle of its first link.
export function waitForSubmenuShown(page, index, id = DEFAULT_ID) {
  return page.waitForFunction(
    ([id, index]) => {
      const submenu = document.querySelectorAll(`#${id} > li`)[index].querySelector(`ul.${id}-submenu`);
      const style = getComputedStyle(submenu);
      if (style.visibility !== 'visible' || style.opacity !== '1' || style.display === 'none') return false;
      const first = submenu.querySelector('a');
      const r = first.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return hit !== null && first.contains(hit);
    },
    [id, index],
    { timeout: 3000 },
  );
}

// The selector of main item index's own link.
export function mainLink(index, id = DEFAULT_ID) {
  return `#${id} > li:nth-child(${index + 1}) > a`;
}

// Moves the pointer to a corner of the window where the menu is not.
export async function movePointerAway(page) {
  const { height } = page.viewportSize();
  await page.mouse.move(2, height - 2);
}

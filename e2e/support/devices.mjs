// Phones and tablets as Playwright describes them (window size, pixel
// ratio, touch screen, mobile viewport), in the form showMenu takes.
import { devices } from 'playwright-core';

export function deviceWindow(name) {
  const { viewport, defaultBrowserType, ...options } = devices[name];
  return { ...viewport, ...options };
}

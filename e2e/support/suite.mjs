// The frame of a browser test file: one browser for the whole file, and a
// published page per test that is cleaned up when the test ends.
import { after, before } from 'node:test';

import { launchBrowser, openPage } from './browser.mjs';
import { publishMenu } from './publish.mjs';

// Starts one browser before the file's first test and closes it after the
// last. Call at the top level of a test file.
export function useBrowser() {
  const holder = { browser: undefined };
  before(async () => {
    holder.browser = await launchBrowser();
  });
  after(async () => {
    await holder.browser?.close();
  });
  return holder;
}

// Publishes the menu, opens it in a window of the given size and answers
// { page, problems, site }; everything is closed when test t ends.
//   publishOptions: as publishMenu's (jquery, folders, files, ...)
//   windowSize: { width, height }
export async function showMenu(t, holder, menu, publishOptions = {}, windowSize = {}) {
  const site = await publishMenu(menu, publishOptions);
  t.after(() => site.close());
  const { page, context, problems } = await openPage(holder.browser, site.url, windowSize);
  t.after(() => context.close());
  return { page, problems, site };
}

// The frame of a browser test file: one browser for the whole file (or for
// each engine of a table of engines), and a published page per test that is
// cleaned up when the test ends.
import { after, before, describe, it } from 'node:test';

import { ENGINES, launchBrowser, openPage } from './browser.mjs';
import { publishMenu } from './publish.mjs';

// Starts one browser of the engine before the first test of the enclosing
// file or describe, and closes it after the last. Call at the top level of
// a test file, or of a describe.
export function useBrowser(engine = 'chromium') {
  const holder = { browser: undefined, engine };
  before(async () => {
    holder.browser = await launchBrowser(engine);
  });
  after(async () => {
    await holder.browser?.close();
  });
  return holder;
}

// A table of engines: body(holder) declares its tests once per engine,
// inside a describe named title and the engine, with a browser of its own.
export function eachEngine(title, body) {
  for (const engine of ENGINES) {
    describe(`${title}, in ${engine}`, () => body(useBrowser(engine)));
  }
}

// it() for a table of engines. cannot maps an engine to the reason it cannot
// run the test: there the test's name says so and it skips with the reason.
export function itIn(holder, name, cannot, fn) {
  const reason = cannot?.[holder.engine];
  if (reason) return it(`${name} (${holder.engine} cannot: ${reason})`, { skip: reason }, fn);
  return it(name, fn);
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

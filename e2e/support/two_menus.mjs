// Two menus on one page, as a host places two menu objects: the second menu
// is published on its own under another id, and its head tags, style sheet,
// markup and ready script are added to the first page's index.html. Its
// script files are the same as the first's; any the first page lacks (the
// slide script of a second menu that slides, its own icons) are copied
// beside them. A gap between the two bars keeps the first's open sub-menus
// off the second.
import { cp, writeFile } from 'node:fs/promises';
import path from 'node:path';

import { openPage } from './browser.mjs';
import { publishMenu } from './publish.mjs';

export const SECOND_ID = 'halyard2';
const GAP = '<div style="height: 240px"></div>\n';

// The pieces of a published index.html that belong to its menu.
function menuParts(indexHtml) {
  const headTags = [
    ...(indexHtml.match(/<link rel="stylesheet" href="[^"]*-icons\.css">\n/g) ?? []),
    ...(indexHtml.match(/<script type="text\/javascript" src="[^"]*(?:collapse|transition)\.js"><\/script>\r\n/g) ?? []),
  ];
  const style = indexHtml.match(/<style>\n[\s\S]*?<\/style>\n/);
  const body = indexHtml.match(/<div class="[^"]+-container">\n[\s\S]*?<\/div>\n<script type="text\/javascript">\n[\s\S]*?<\/script>\n/);
  if (!style || !body) throw new Error('the published page does not have the expected parts');
  return { head: headTags.join('') + style[0], body: body[0] };
}

// Publishes first (id halyard1, or options.id) and second (id halyard2)
// with the same options onto one page; answers what publishMenu answers.
export async function publishTwoMenus(first, second, options = {}) {
  const site = await publishMenu(first, options);
  try {
    const other = await publishMenu(second, { ...options, id: SECOND_ID });
    try {
      const parts = menuParts(other.indexHtml);
      site.indexHtml = site.indexHtml.replace('</head>', `${parts.head}</head>`).replace('</body>', `${GAP}${parts.body}</body>`);
      await cp(other.site, site.site, { recursive: true, force: false, filter: (file) => path.basename(file) !== 'index.html' });
      await writeFile(path.join(site.site, 'index.html'), site.indexHtml);
    } finally {
      await other.close();
    }
  } catch (error) {
    await site.close();
    throw error;
  }
  return site;
}

// showMenu of suite.mjs for a page with two menus.
export async function showTwoMenus(t, holder, first, second, publishOptions = {}, windowSize = {}) {
  const site = await publishTwoMenus(first, second, publishOptions);
  t.after(() => site.close());
  const { page, context, problems } = await openPage(holder.browser, site.url, windowSize);
  t.after(() => context.close());
  return { page, context, problems, site };
}

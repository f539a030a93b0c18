// Takes the manual's pictures of published menus: each menu is published by
// the halyard program, served on 127.0.0.1 and shown in headless Chromium,
// exactly as the browser tests see it, and the part of the window that
// holds the menu is saved as a PNG at twice the pixel density. The pictures
// of the design surface are drawn by `halyard preview`.
//
//   node e2e/manual/menu_pictures.mjs OUTPUT_FOLDER
//
// HALYARD_BUILD names the build folder whose halyard program publishes.
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { launchBrowser, openPage } from '../support/browser.mjs';
import { encodeMenuRecord, header, link } from '../support/menu_record.mjs';
import { mainLink, waitForSubmenuShown } from '../support/menu_page.mjs';
import { HALYARD, publishMenu } from '../support/publish.mjs';

const run = promisify(execFile);

const SCALE = 2;

// The bar at the bottom of the window, as on a page whose menu is placed
// in a footer: its sub-menus open upwards.
const BAR_AT_BOTTOM = '.halyard1-container { position: fixed; left: 0; right: 0; bottom: 0; }';

// A few lines of page text under the bar, so that a picture shows the
// sub-menu lying over the page.
const PAGE_TEXT = `
  body { font: 15px/1.5 "Liberation Serif", serif; color: #333; }
  .page-text { margin: 24px 16px; max-width: 36em; }`;
const PAGE_TEXT_HTML =
  '<div class="page-text"><h2 style="margin:0 0 8px">Our work</h2><p>We design and host web sites for small firms, ' +
  'clubs and schools. Our projects page lists what we are building now and what we have built before.</p></div>';

const FILE_LINK_MENU = (root) => ({
  items: [
    header('Home', 'home', [link('Web Design', 'globe', './design.html'), link('Hosting', 'server', './hosting.html')]),
    header('Downloads', 'download', [
      link('Price list (PDF)', 'file-pdf-o', `file://${root}/pricelist.pdf`, '_blank'),
      link('Terms (PDF)', 'file-text-o', `file://${root}/terms.pdf`, '_blank'),
    ]),
    header('Contact', 'envelope', [link('Write to us', 'envelope-o', 'mailto:office@example.org')]),
  ],
});

// Each picture: the menu to publish and the publish options, the window,
// what to do before the picture is taken, and the part of the window to keep
// (CSS pixels; `bottom` counts from the window's lower edge).
const PICTURES = [
  { name: 'menu-closed', window: [640, 240], clip: { top: 0, height: 64 } },
  { name: 'menu-open-down', window: [640, 300], text: true, act: (page) => hoverAndWait(page, 1), clip: { top: 0, height: 210 } },
  {
    name: 'menu-open-up',
    window: [640, 300],
    css: BAR_AT_BOTTOM,
    act: (page) => hoverAndWait(page, 1),
    clip: { bottom: 0, height: 210 },
  },
  { name: 'menu-narrow', window: [360, 360], clip: { top: 0, height: 150 } },
  { name: 'menu-narrow-open', window: [360, 360], act: (page) => clickAndWait(page, 1), clip: { top: 0, height: 270 } },
  {
    name: 'menu-keyboard-focus',
    window: [640, 300],
    act: async (page) => {
      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      await page.keyboard.press('ArrowDown');
      await waitForSubmenuShown(page, 1);
      await page.keyboard.press('ArrowDown');
    },
    clip: { top: 0, height: 210 },
  },
  {
    name: 'menu-forced-colours',
    window: [640, 300],
    act: async (page) => {
      await page.emulateMedia({ forcedColors: 'active' });
      await hoverAndWait(page, 1);
    },
    clip: { top: 0, height: 210 },
  },
  {
    name: 'menu-click-mode',
    menu: { settings: { m_nEvent: 1 } },
    window: [640, 300],
    act: async (page) => {
      await page.click(mainLink(2));
      await waitForSubmenuShown(page, 2);
      await page.mouse.move(320, 280);
    },
    clip: { top: 0, height: 170 },
  },
  {
    name: 'breakpoint-wide',
    menu: { breakpoints: { '-1': '10|10', 768: '14|12' } },
    publish: { breakpoints: [768] },
    window: [820, 240],
    clip: { top: 0, height: 64 },
  },
  {
    name: 'breakpoint-768',
    menu: { breakpoints: { '-1': '10|10', 768: '14|12' } },
    publish: { breakpoints: [768] },
    window: [700, 300],
    act: (page) => hoverAndWait(page, 1),
    clip: { top: 0, height: 240 },
  },
  {
    name: 'published-page',
    menu: FILE_LINK_MENU,
    publish: { folders: 'js|js,pdf|files', files: { 'pricelist.pdf': '%PDF-1.4\n', 'terms.pdf': '%PDF-1.4\n' } },
    window: [640, 300],
    text: true,
    act: (page) => hoverAndWait(page, 1),
    clip: { top: 0, height: 190 },
  },
  {
    name: 'icons-missing',
    window: [640, 300],
    blockFonts: true,
    act: (page) => hoverAndWait(page, 1),
    clip: { top: 0, height: 210 },
  },
  {
    name: 'submenu-cut-off',
    window: [640, 300],
    // The dashed outline shows the box's edge in the picture.
    css: '.halyard1-container { overflow: hidden; height: 90px; outline: 2px dashed #c0392b; outline-offset: 0; }',
    act: (page) => hoverAndWait(page, 1),
    clip: { top: 0, height: 120 },
  },
];

// Pictures of the design surface, drawn by the module through
// `halyard preview` at its own size: the menu, then the preview's options.
const PREVIEWS = [
  { name: 'design-preview', menu: {}, args: [] },
  {
    name: 'preview-breakpoint',
    menu: { settings: { m_bBold: 1, m_nTextAlign: 1 }, breakpoints: { '-1': '10|10', 768: '14|12' } },
    args: ['--width', '700', '--breakpoint', '768'],
  },
];

async function drawPreview(preview, folder) {
  const work = await mkdtemp(path.join(tmpdir(), 'halyard-manual-'));
  try {
    const project = path.join(work, 'menu.hmenu');
    await writeFile(project, encodeMenuRecord(preview.menu));
    await run(HALYARD, ['preview', project, path.join(folder, `${preview.name}.png`), ...preview.args]);
  } finally {
    await rm(work, { recursive: true, force: true });
  }
}

async function hoverAndWait(page, index) {
  await page.hover(mainLink(index));
  await waitForSubmenuShown(page, index);
}

// The narrow layout's column opens on a click, also in hover mode.
async function clickAndWait(page, index) {
  await page.click(mainLink(index));
  await waitForSubmenuShown(page, index);
}

async function take(browser, picture, folder) {
  const site = await publishMenu(picture.menu ?? {}, picture.publish ?? {});
  const [width, height] = picture.window;
  const { page, context } = await openPage(browser, site.url, { width, height, deviceScaleFactor: SCALE });
  try {
    if (picture.blockFonts) {
      // As on a server where the icon font and its class rules were not
      // uploaded (a font of that name on the visitor's machine would
      // otherwise stand in for the missing file).
      await page.route(/(fontawesome-webfont\.ttf|font-awesome\.css|-icons\.(css|ttf|woff2))/, (route) => route.abort());
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.jQuery !== undefined && window.jQuery.isReady === true);
    }
    if (picture.text) {
      await page.addStyleTag({ content: PAGE_TEXT });
      await page.evaluate((html) => document.body.insertAdjacentHTML('beforeend', html), PAGE_TEXT_HTML);
    }
    if (picture.css) await page.addStyleTag({ content: picture.css });
    // Nothing hovered until the picture asks for it.
    await page.mouse.move(width - 2, height - 2);
    if (picture.act) await picture.act(page);
    // Let the sub-menu's fade and the links' colour transition end.
    await page.waitForTimeout(450);
    const top = picture.clip.bottom !== undefined ? height - picture.clip.bottom - picture.clip.height : picture.clip.top;
    await page.screenshot({
      path: path.join(folder, `${picture.name}.png`),
      clip: { x: 0, y: top, width, height: picture.clip.height },
    });
  } finally {
    await context.close();
    await site.close();
  }
}

async function main() {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node e2e/manual/menu_pictures.mjs OUTPUT_FOLDER');
    process.exit(2);
  }
  await mkdir(folder, { recursive: true });
  const browser = await launchBrowser();
  try {
    for (const picture of PICTURES) {
      await rm(path.join(folder, `${picture.name}.png`), { force: true });
      await take(browser, picture, folder);
    }
  } finally {
    await browser.close();
  }
  for (const preview of PREVIEWS) await drawPreview(preview, folder);
  console.log(`wrote ${PICTURES.length} pictures of published menus and ${PREVIEWS.length} of the design surface to ${folder}`);
}

await main();

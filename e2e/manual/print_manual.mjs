// Prints the manual's HTML to an A4 PDF with the project's Chromium: tagged
// (so its text is selectable in reading order and its language is stated),
// with an outline of the headings and links in the table of contents.
//
//   node e2e/manual/print_manual.mjs MANUAL.html OUT.pdf
//
// The table of contents gets page numbers in a second pass: the first print
// tells on which page every heading the contents link to begins (the PDF's
// named destinations, read with poppler's pdfinfo), the numbers are written
// into the contents, and the manual is printed again. Each number takes a
// box of fixed width, so writing them moves nothing; the passes repeat
// until the pages agree.
import { execFile } from 'node:child_process';
import { rename, rm } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { launchBrowser } from '../support/browser.mjs';

const run = promisify(execFile);

const PDF_OPTIONS = {
  format: 'A4',
  printBackground: true,
  outline: true,
  tagged: true,
  displayHeaderFooter: true,
  headerTemplate: '<span></span>',
  footerTemplate:
    '<div style="width:100%;font:8pt Liberation Sans,Arial,sans-serif;color:#666;text-align:center">' +
    '<span class="title"></span> · <span class="pageNumber"></span></div>',
  margin: { top: '18mm', bottom: '20mm', left: '20mm', right: '20mm' },
};

// Pages of the named destinations: { id: page }.
async function destinationPages(pdf) {
  const { stdout } = await run('pdfinfo', ['-dests', pdf]);
  const pages = {};
  for (const line of stdout.split('\n')) {
    const match = /^\s*(\d+)\s+\[.*\]\s+"(.*)"\s*$/.exec(line);
    if (match) pages[match[2]] = Number(match[1]);
  }
  return pages;
}

// Puts each contents entry's text and page number into boxes of their own
// and shows every picture at its size in CSS pixels: the pictures are taken
// at twice the density (data-scale names another), so that they print sharp.
async function prepare(page) {
  await page.evaluate(() => {
    for (const link of document.querySelectorAll('#contents a')) {
      const text = document.createElement('span');
      text.className = 'toc-text';
      while (link.firstChild) text.appendChild(link.firstChild);
      const number = document.createElement('span');
      number.className = 'toc-page';
      link.append(text, number);
    }
    for (const image of document.images) {
      const scale = Number(image.dataset.scale || 2);
      image.style.width = `${image.naturalWidth / scale}px`;
    }
  });
}

async function writePageNumbers(page, pages) {
  return page.evaluate((pages) => {
    const missing = [];
    for (const link of document.querySelectorAll('#contents a')) {
      const id = decodeURIComponent(link.getAttribute('href').slice(1));
      if (!(id in pages)) missing.push(id);
      link.querySelector('.toc-page').textContent = pages[id] ?? '';
    }
    return missing;
  }, pages);
}

async function main() {
  const [source, target] = process.argv.slice(2);
  if (!source || !target) {
    console.error('usage: node e2e/manual/print_manual.mjs MANUAL.html OUT.pdf');
    process.exit(2);
  }
  const draft = `${target}.draft.pdf`;
  const browser = await launchBrowser();
  try {
    const page = await (await browser.newContext()).newPage();
    await page.goto(pathToFileURL(path.resolve(source)).href, { waitUntil: 'load' });
    await page.evaluate(() => document.fonts.ready.then(() => undefined));
    const broken = await page.evaluate(() =>
      Array.from(document.images).filter((image) => !image.complete || image.naturalWidth === 0).map((image) => image.getAttribute('src')),
    );
    if (broken.length > 0) throw new Error(`pictures missing from the manual: ${broken.join(', ')}`);
    await prepare(page);

    let pages = {};
    for (let pass = 1; ; pass++) {
      const missing = await writePageNumbers(page, pages);
      await page.pdf({ ...PDF_OPTIONS, path: draft });
      const printed = await destinationPages(draft);
      const settled = missing.length === 0 && Object.keys(pages).every((id) => printed[id] === pages[id]);
      if (settled) break;
      if (pass === 4) throw new Error('the pages of the contents do not settle');
      pages = printed;
    }
    await rename(draft, target);
  } finally {
    await browser.close();
    await rm(draft, { force: true });
  }
}

await main();

// Checks the built help manual, BUILD/lib/libhalyard.pdf, with poppler's
// tools, against the chapters in docs/manual/: every chapter's title is in
// the text and in the outline, the contents link to the pages the chapters
// begin on and name those pages, every chapter holds at least as many
// pictures as its source shows, and the PDF is A4, tagged, in English and
// carries the module's versions on its title page.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { before, describe, it } from 'node:test';
import { promisify } from 'node:util';

import { BUILD_DIR, HALYARD, REPO_ROOT } from '../support/publish.mjs';

const run = promisify(execFile);
const MANUAL = path.join(BUILD_DIR, 'lib', 'libhalyard.pdf');
const SOURCES = path.join(REPO_ROOT, 'docs', 'manual');

async function tool(name, ...args) {
  const { stdout } = await run(name, args, { maxBuffer: 64 * 1024 * 1024 });
  return stdout;
}

// One entry per chapter source, in order: its number, its title (the first
// heading without its id) and the number of pictures it shows.
async function chapters() {
  const files = (await readdir(SOURCES)).filter((name) => /^\d\d-.*\.md$/.test(name)).sort();
  return Promise.all(
    files.map(async (file, index) => {
      const text = await readFile(path.join(SOURCES, file), 'utf8');
      const title = /^# (.+?)(?:\s+\{#[^}]*\})?\s*$/m.exec(text)[1];
      return { number: index + 1, title, pictures: (text.match(/!\[[^\]]*\]\([^)]+\)/g) ?? []).length, file };
    }),
  );
}

const squeeze = (text) => text.replace(/\s+/g, ' ').trim();
const unescapeXml = (text) =>
  text.replace(/<[^>]+>/g, '').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');

// The outline's top-level entries ({ title, page }) from pdftohtml's XML.
function topLevelOutline(xml) {
  const start = xml.indexOf('<outline>');
  assert.ok(start >= 0, 'the PDF has an outline');
  const entries = [];
  let depth = 0;
  const pattern = /<outline>|<\/outline>|<item page="(\d+)">([^<]*)<\/item>/g;
  pattern.lastIndex = start;
  for (let match; (match = pattern.exec(xml)); ) {
    if (match[0] === '<outline>') depth++;
    else if (match[0] === '</outline>') {
      if (--depth === 0) break;
    } else if (depth === 1) entries.push({ title: unescapeXml(match[2]), page: Number(match[1]) });
  }
  return entries;
}

// The links of the contents pages: text and the page they lead to.
function contentsLinks(xml) {
  return Array.from(xml.matchAll(/<a href="[^"#]*#(\d+)">(.*?)<\/a>/g), (m) => ({ page: Number(m[1]), text: squeeze(unescapeXml(m[2])) }));
}

describe('the help manual', () => {
  let chapterList;
  let outline;
  let pageCount;

  before(async () => {
    chapterList = await chapters();
    const info = await tool('pdfinfo', MANUAL);
    pageCount = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
    outline = topLevelOutline(await tool('pdftohtml', '-xml', '-stdout', '-i', '-q', MANUAL));
  });

  it('has ten chapters in its sources', () => {
    assert.equal(chapterList.length, 10, chapterList.map((c) => c.file).join(', '));
  });

  it('lists every chapter in its outline, in order, each on a page of its own', () => {
    assert.deepEqual(
      outline.map((entry) => entry.title),
      chapterList.map((c) => `${c.number} ${c.title}`),
    );
    for (let i = 1; i < outline.length; i++) assert.ok(outline[i].page > outline[i - 1].page, `chapter ${i + 1} starts on a later page`);
  });

  it('begins every chapter with its title, as selectable text', async () => {
    for (const [i, chapter] of chapterList.entries()) {
      const page = squeeze(await tool('pdftotext', '-f', String(outline[i].page), '-l', String(outline[i].page), '-layout', MANUAL, '-'));
      assert.ok(page.startsWith(`${chapter.number} ${chapter.title}`), `page ${outline[i].page} begins with "${page.slice(0, 60)}"`);
    }
  });

  it('links each chapter from the contents to its first page and names that page', async () => {
    const contentsEnd = outline[0].page - 1;
    const xml = await tool('pdftohtml', '-xml', '-stdout', '-i', '-q', '-f', '2', '-l', String(contentsEnd), MANUAL);
    const links = contentsLinks(xml);
    for (const [i, chapter] of chapterList.entries()) {
      const entry = links.filter((link) => link.page === outline[i].page);
      const texts = entry.map((link) => link.text);
      assert.ok(texts.includes(`${chapter.number} ${chapter.title}`), `a contents link to page ${outline[i].page} reads "${chapter.title}": ${texts}`);
      assert.ok(texts.includes(String(outline[i].page)), `the contents name page ${outline[i].page} for "${chapter.title}"`);
    }
  });

  it('holds the pictures each chapter shows', async () => {
    const list = await tool('pdfimages', '-list', MANUAL);
    const imagePages = list
      .split('\n')
      .slice(2)
      .filter((line) => /\bimage\b/.test(line))
      .map((line) => Number(line.trim().split(/\s+/)[0]));
    for (const [i, chapter] of chapterList.entries()) {
      const first = outline[i].page;
      const last = i + 1 < outline.length ? outline[i + 1].page - 1 : pageCount;
      const count = imagePages.filter((page) => page >= first && page <= last).length;
      assert.ok(chapter.pictures >= 1, `chapter ${chapter.number} shows a picture`);
      assert.ok(count >= chapter.pictures, `chapter ${chapter.number} (pages ${first}-${last}) holds ${count} of its ${chapter.pictures} pictures`);
    }
  });

  it('is A4 throughout, tagged and in English', async () => {
    const info = await tool('pdfinfo', '-f', '1', '-l', String(pageCount), MANUAL);
    const sizes = info.match(/^Page\s+\d+ size:.*$/gm);
    assert.equal(sizes.length, pageCount);
    assert.deepEqual(sizes.filter((line) => !line.endsWith('(A4)')), []);
    assert.match(info, /^Tagged:\s+yes$/m);
    assert.match(info, /^Title:\s+Halyard manual$/m);
    const bytes = await readFile(MANUAL, 'latin1');
    assert.match(bytes, /\/Lang \(en\)/);
  });

  it('carries the module version and the host interface version on its title page', async () => {
    const folder = await mkdtemp(path.join(tmpdir(), 'halyard-manual-'));
    try {
      const menu = path.join(folder, 'menu.hmenu');
      await run(HALYARD, ['new', menu]);
      const { interfaceVersion } = JSON.parse((await run(HALYARD, ['info', '--json', menu])).stdout);
      const cache = await readFile(path.join(BUILD_DIR, 'CMakeCache.txt'), 'utf8');
      const moduleVersion = /^CMAKE_PROJECT_VERSION:STATIC=(.*)$/m.exec(cache)[1];
      const titlePage = squeeze(await tool('pdftotext', '-f', '1', '-l', '1', MANUAL, '-'));
      assert.ok(titlePage.startsWith('Halyard'), titlePage);
      assert.ok(titlePage.includes(`Module version ${moduleVersion} · host interface version ${interfaceVersion}`), titlePage);
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
  });
});

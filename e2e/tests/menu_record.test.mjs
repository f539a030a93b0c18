// The tests' own record writer must write exactly what the module stores,
// or every page test below would be testing a different menu.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { encodeMenuRecord, header, link } from '../support/menu_record.mjs';
import { HALYARD, REPO_ROOT } from '../support/publish.mjs';

const run = promisify(execFile);

async function readHexFixture(name) {
  const text = await readFile(path.join(REPO_ROOT, 'tests', 'core', 'fixtures', name), 'utf8');
  const hex = text
    .split('\n')
    .map((line) => line.replace(/#.*/, ''))
    .join(' ')
    .trim()
    .split(/\s+/);
  return Buffer.from(hex.map((byte) => parseInt(byte, 16)));
}

// The menu as the module reads it back, through `halyard info --json`.
async function readBack(record) {
  const dir = await mkdtemp(path.join(tmpdir(), 'halyard-record-'));
  try {
    const file = path.join(dir, 'menu.hmenu');
    await writeFile(file, record);
    const { stdout, stderr } = await run(HALYARD, ['info', '--json', file]);
    assert.equal(stderr, '', 'the module reads the whole record and nothing is left over');
    return JSON.parse(stdout);
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

describe('menu record writer', () => {
  it('writes the default menu as the 784 bytes a new menu object stores', async () => {
    const expected = await readHexFixture('default_record.hex');
    const record = encodeMenuRecord();
    assert.equal(record.length, 784);
    assert.deepEqual(record, expected);
  });

  it('places every setting where the module reads it', async () => {
    // A distinct value per field, so that two swapped fields show.
    const settings = {
      m_nAnimation: 0,
      m_strFontName: 'Verdana',
      m_nFontSize: 14,
      m_nTextAlign: 1,
      m_nSubTextAlign: 2,
      m_rcPadding: [1, 2, 3, 4],
      m_rcSubPadding: [5, 6, 7, 8],
      m_bBold: 1,
      m_bItalic: 2,
      m_bUnderline: 3,
      m_bSubBold: 4,
      m_bSubItalic: 5,
      m_bSubUnderline: 6,
      m_strSubFontName: 'Georgia',
      m_nSubFontSize: 9,
      m_clrText: 0x010203,
      m_clrTextHover: '#040506',
      m_clrBackground: 0x070809,
      m_clrBackgroundHover: 0x0a0b0c,
      m_clrBorder: 0x0d0e0f,
      m_clrSubText: 0x101112,
      m_clrSubTextHover: 0x131415,
      m_clrSubBackground: 0x161718,
      m_clrSubBackgroundHover: 0x191a1b,
      m_nBorderRadius: 21,
      m_nBorderWidth: 22,
      m_nDisplayMode: 23,
      m_nBreakpoint: 777,
      m_nIconOffset: 25,
      m_nEvent: 1,
    };
    const info = await readBack(encodeMenuRecord({ items: [], settings, breakpoints: { 777: '14|9' } }));
    const colour = (value) => `0x${value.toString(16).toUpperCase().padStart(8, '0')}`;
    assert.deepEqual(info.settings, {
      animation: 0,
      fontName: 'Verdana',
      fontSize: 14,
      textAlign: 1,
      subTextAlign: 2,
      padding: [1, 2, 3, 4],
      subPadding: [5, 6, 7, 8],
      bold: 1,
      italic: 2,
      underline: 3,
      subBold: 4,
      subItalic: 5,
      subUnderline: 6,
      subFontName: 'Georgia',
      subFontSize: 9,
      textColor: colour(0x010203),
      textHoverColor: colour(0x060504),
      backgroundColor: colour(0x070809),
      backgroundHoverColor: colour(0x0a0b0c),
      borderColor: colour(0x0d0e0f),
      subTextColor: colour(0x101112),
      subTextHoverColor: colour(0x131415),
      subBackgroundColor: colour(0x161718),
      subBackgroundHoverColor: colour(0x191a1b),
      borderRadius: 21,
      borderWidth: 22,
      displayMode: 23,
      breakpoint: 777,
      iconOffset: 25,
      event: 1,
    });
    assert.deepEqual(info.breakpoints, { '-1': '10|10', 777: '14|9' });
  });

  it('writes long and non-ASCII texts in the forms the module reads', async () => {
    const cases = ['x'.repeat(254), 'y'.repeat(255), 'z'.repeat(70000), 'é ☃ 😀 "q" <b>'];
    const items = [header('Texts', '', cases.map((text, i) => link(text, '', `https://example.org/${i}`)))];
    const info = await readBack(encodeMenuRecord({ items }));
    assert.deepEqual(
      info.menu[0].links.map((child) => child.text),
      cases,
    );
  });
});

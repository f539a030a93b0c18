// Writes the stored record of one menu object from a plain description, so
// that a test can make any menu without going through the editor:
//
//   encodeMenuRecord({
//     items: [header('Home', 'home', [link('Web', 'globe', 'https://example.org/')])],
//     settings: { m_nEvent: 1 },
//   })
//
// Items left out give the default menu; settings left out keep their
// defaults. The encoding is written here on its own, byte by byte, so that
// it checks the module's reader instead of repeating it.

export const RECORD_VERSION = 100;

// A main item of the bar. Headers are marked by the address "PARENT"; the
// ones a new menu gets carry the target "1".
export function header(text, icon = '', links = [], extra = {}) {
  return { text, url: 'PARENT', target: '1', icon, linkText: '', children: links, ...extra };
}

// A link of a header's sub-menu.
export function link(text, icon = '', url = '', target = '', extra = {}) {
  return { text, url, target, icon, linkText: '', children: [], ...extra };
}

export function defaultItems() {
  return [
    header('Home', 'home', [link('Web Design', 'globe'), link('Hosting', 'server')]),
    header('Projects', 'folder-o', [
      link('Current projects', 'folder-open'),
      link('Older project', 'folder'),
      link('Under development', 'hourglass-o'),
    ]),
    header('About', 'user', [link('History', 'history'), link('Executives', 'users')]),
  ];
}

// The settings of a new menu. Colours are COLORREF values: red in the low
// byte, so 0xCA8B42 is the CSS colour #428BCA. Rectangles are
// [left, top, right, bottom].
export const DEFAULT_SETTINGS = Object.freeze({
  m_nAnimation: 1,
  m_strFontName: 'Arial',
  m_nFontSize: 10,
  m_nTextAlign: 0,
  m_nSubTextAlign: 0,
  m_rcPadding: [15, 10, 15, 10],
  m_rcSubPadding: [15, 8, 15, 8],
  m_bBold: 0,
  m_bItalic: 0,
  m_bUnderline: 0,
  m_bSubBold: 0,
  m_bSubItalic: 0,
  m_bSubUnderline: 0,
  m_strSubFontName: undefined, // the main font name unless given
  m_nSubFontSize: undefined, // the main font size unless given
  m_clrText: 0x212121,
  m_clrTextHover: 0x212121,
  m_clrBackground: 0xf5f5f5,
  m_clrBackgroundHover: 0xf5f5f5,
  m_clrBorder: 0xd3d3d3,
  m_clrSubText: 0xffffff,
  m_clrSubTextHover: 0xca8b42,
  m_clrSubBackground: 0xca8b42,
  m_clrSubBackgroundHover: 0xffffff,
  m_nBorderRadius: 4,
  m_nBorderWidth: 1,
  m_nDisplayMode: 1,
  m_nBreakpoint: 480,
  m_nIconOffset: 4,
  m_nEvent: 0,
});

// Fields 3 to 32 of the record, in stored order: note the radius before
// the width, and the sub-menu font after the six style flags.
const RECORD_FIELDS = [
  ['m_nAnimation', 'int'],
  ['m_strFontName', 'string'],
  ['m_nFontSize', 'int'],
  ['m_nTextAlign', 'int'],
  ['m_nSubTextAlign', 'int'],
  ['m_rcPadding', 'rect'],
  ['m_rcSubPadding', 'rect'],
  ['m_bBold', 'int'],
  ['m_bItalic', 'int'],
  ['m_bUnderline', 'int'],
  ['m_bSubBold', 'int'],
  ['m_bSubItalic', 'int'],
  ['m_bSubUnderline', 'int'],
  ['m_strSubFontName', 'string'],
  ['m_nSubFontSize', 'int'],
  ['m_clrText', 'colour'],
  ['m_clrTextHover', 'colour'],
  ['m_clrBackground', 'colour'],
  ['m_clrBackgroundHover', 'colour'],
  ['m_clrBorder', 'colour'],
  ['m_clrSubText', 'colour'],
  ['m_clrSubTextHover', 'colour'],
  ['m_clrSubBackground', 'colour'],
  ['m_clrSubBackgroundHover', 'colour'],
  ['m_nBorderRadius', 'int'],
  ['m_nBorderWidth', 'int'],
  ['m_nDisplayMode', 'int'],
  ['m_nBreakpoint', 'int'],
  ['m_nIconOffset', 'int'],
  ['m_nEvent', 'int'],
];

class RecordWriter {
  constructor() {
    this.chunks = [];
  }

  bytes(...values) {
    this.chunks.push(Buffer.from(values));
  }

  int(value) {
    const b = Buffer.alloc(4);
    b.writeInt32LE(value);
    this.chunks.push(b);
  }

  uint32(value) {
    const b = Buffer.alloc(4);
    b.writeUInt32LE(value >>> 0);
    this.chunks.push(b);
  }

  uint16(value) {
    const b = Buffer.alloc(2);
    b.writeUInt16LE(value);
    this.chunks.push(b);
  }

  count(value) {
    if (value < 0xffff) {
      this.uint16(value);
    } else {
      this.uint16(0xffff);
      this.uint32(value);
    }
  }

  // The UTF-16 string form: the mark FF FE FF, the shortest length form,
  // then the code units little-endian. JavaScript strings are UTF-16
  // already, so length and charCodeAt count code units.
  string(text) {
    this.bytes(0xff, 0xfe, 0xff);
    const length = text.length;
    if (length < 0xff) {
      this.bytes(length);
    } else if (length < 0xfffe) {
      this.bytes(0xff);
      this.uint16(length);
    } else {
      this.bytes(0xff);
      this.uint16(0xffff);
      this.uint32(length);
    }
    const units = Buffer.alloc(length * 2);
    for (let i = 0; i < length; i++) units.writeUInt16LE(text.charCodeAt(i), i * 2);
    this.chunks.push(units);
  }

  colour(value) {
    this.uint32(typeof value === 'string' ? cssColourToColorref(value) : value);
  }

  rect(value) {
    if (!Array.isArray(value) || value.length !== 4) throw new Error(`a rectangle is [left, top, right, bottom]: ${value}`);
    for (const side of value) this.int(side);
  }

  item(item) {
    this.string(item.text ?? '');
    this.string(item.url ?? '');
    this.string(item.target ?? '');
    this.string(item.icon ?? '');
    this.string(item.linkText ?? '');
    this.items(item.children ?? []);
  }

  items(list) {
    this.count(list.length);
    for (const item of list) this.item(item);
  }

  map(entries) {
    this.count(entries.length);
    for (const [key, value] of entries) {
      this.string(key);
      this.string(value);
    }
  }

  result() {
    return Buffer.concat(this.chunks);
  }
}

// "#428BCA" to the COLORREF 0xCA8B42.
export function cssColourToColorref(css) {
  const match = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(css);
  if (!match) throw new Error(`not a colour: ${css}`);
  const [r, g, b] = match.slice(1).map((hex) => parseInt(hex, 16));
  return r | (g << 8) | (b << 16);
}

// The settings with every default filled in, the sub-menu font following
// the main font where it is not given.
export function resolveSettings(overrides = {}) {
  for (const name of Object.keys(overrides))
    if (!(name in DEFAULT_SETTINGS)) throw new Error(`unknown setting ${name}`);
  const settings = { ...DEFAULT_SETTINGS, ...overrides };
  settings.m_strSubFontName ??= settings.m_strFontName;
  settings.m_nSubFontSize ??= settings.m_nFontSize;
  return settings;
}

// description: { items, settings, breakpoints }. breakpoints is the stored
// map of breakpoint number to "main size|sub size"; by default it holds the
// one entry a new object has, "-1" with the record's two font sizes.
export function encodeMenuRecord(description = {}) {
  const items = description.items ?? defaultItems();
  const settings = resolveSettings(description.settings);
  const breakpoints = description.breakpoints ?? { '-1': `${settings.m_nFontSize}|${settings.m_nSubFontSize}` };

  const writer = new RecordWriter();
  writer.int(RECORD_VERSION);
  writer.items(items);
  for (const [name, kind] of RECORD_FIELDS) writer[kind](settings[name]);
  writer.map(Object.entries(breakpoints));
  return writer.result();
}

// The part of Playwright's Page that the browser tests use, for the engines
// driven through WebDriver (Firefox, WebKit). An engine's page supplies the
// primitives (run a script, move the pointer, press a key, take a picture,
// size the window); everything the tests call by selector, waiting or
// chords of keys is built here on them, the same for every engine.
import { readFile, writeFile } from 'node:fs/promises';

// The text of a function of one argument that answers what fn answers: fn
// itself, or an expression's text, as Playwright takes either.
export function scriptOf(fn) {
  return typeof fn === 'function' ? `(${fn})` : `(() => (${fn}))`;
}

// Playwright's key names for chords: "Shift+Tab" is Shift held over Tab.
export function splitChord(key) {
  const parts = key.split('+');
  // "+" alone, or a chord ending in "+", presses the plus key itself.
  if (parts.at(-1) === '') parts.splice(-2, 2, '+');
  return { modifiers: parts.slice(0, -1), key: parts.at(-1) };
}

// The points a pointer passes moving from one point to another in steps, as
// Playwright moves it: evenly spaced, the last one the target.
export function stepsBetween(from, to, steps = 1) {
  const count = Math.max(1, Math.floor(steps));
  return Array.from({ length: count }, (_, i) => ({
    x: from.x + ((to.x - from.x) * (i + 1)) / count,
    y: from.y + ((to.y - from.y) * (i + 1)) / count,
  }));
}

// fn, run on the first call only; later calls answer the first's promise.
export function once(fn) {
  let result;
  return () => (result ??= fn());
}

export class DriverPage {
  constructor(primitives) {
    this.primitives = primitives;
    this.engine = primitives.engine;
    this.pointer = { x: 0, y: 0 };
    this.size = { width: 0, height: 0 };
    const page = this;
    this.mouse = {
      async move(x, y, { steps = 1 } = {}) {
        await primitives.movePointer(stepsBetween(page.pointer, { x, y }, steps));
        page.pointer = { x, y };
      },
      down: () => primitives.pointerButton(true),
      up: () => primitives.pointerButton(false),
      async click(x, y) {
        await page.mouse.move(x, y);
        await primitives.pointerButton(true);
        await primitives.pointerButton(false);
      },
    };
    this.touchscreen = {
      tap(x, y) {
        if (!primitives.touch) throw new Error(`${primitives.engine} pages here have no touch screen`);
        return primitives.touch(x, y);
      },
    };
    this.keyboard = {
      down: (key) => primitives.keys([{ key, down: true }]),
      up: (key) => primitives.keys([{ key, down: false }]),
      press(chord) {
        const { modifiers, key } = splitChord(chord);
        return primitives.keys([
          ...modifiers.map((m) => ({ key: m, down: true })),
          { key, down: true },
          { key, down: false },
          ...modifiers.reverse().map((m) => ({ key: m, down: false })),
        ]);
      },
    };
  }

  goto(url) {
    return this.primitives.goto(url);
  }

  evaluate(fn, arg) {
    return this.primitives.evaluate(scriptOf(fn), arg);
  }

  // Waits until fn(arg) is truthy, checking it every 16 ms inside the page;
  // throws when it is not within timeout milliseconds.
  async waitForFunction(fn, arg, { timeout = 30000 } = {}) {
    const found = await this.primitives.evaluate(
      `(async ([arg, timeout]) => {
        const check = ${scriptOf(fn)};
        const end = performance.now() + timeout;
        for (;;) {
          const value = await check(arg);
          if (value) return { value };
          if (performance.now() > end) return null;
          // A timer, not a frame: a window that another covers gets no frames.
          await new Promise((resolve) => setTimeout(resolve, 16));
        }
      })`,
      [arg, timeout],
    );
    if (!found) throw new Error(`waitForFunction: ${timeout} ms passed without ${String(fn).slice(0, 200)}`);
    return found.value;
  }

  waitForTimeout(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
  }

  // Waits until the page's address is url (a navigation may be under way).
  async waitForURL(url, { timeout = 30000 } = {}) {
    const end = Date.now() + timeout;
    const address = () => this.primitives.currentUrl().catch(() => null); // none while the page changes
    while ((await address()) !== url) {
      if (Date.now() > end) throw new Error(`waitForURL: ${timeout} ms passed without reaching ${url}`);
      await this.waitForTimeout(50);
    }
  }

  // A promise, where Playwright's answers at once: the tests await it.
  url() {
    return this.primitives.currentUrl();
  }

  // Sizes the window's page and waits until the page has taken the size: a
  // window manager or a busy machine may take a while, and a window may not
  // be made as small as asked.
  async setViewportSize(size) {
    await this.primitives.setViewportSize(size);
    this.size = { ...size };
    const reached = await this.evaluate(async ({ width, height }) => {
      const end = performance.now() + 3000;
      while ((innerWidth !== width || innerHeight !== height) && performance.now() < end)
        await new Promise((resolve) => setTimeout(resolve, 16));
      return { width: innerWidth, height: innerHeight };
    }, size);
    if (reached.width !== size.width || reached.height !== size.height)
      throw new Error(`the window's page is ${reached.width}×${reached.height}, not ${size.width}×${size.height}`);
  }

  viewportSize() {
    return { ...this.size };
  }

  async screenshot({ path } = {}) {
    const png = await this.primitives.screenshot();
    if (path) await writeFile(path, png);
    return png;
  }

  // The element's middle, brought into view first as Playwright does. The
  // selector is CSS, or Playwright's chain of parts joined by " >> " where a
  // part "text=..." is the innermost element holding that text.
  async centreOf(selector) {
    const box = await this.evaluate((selector) => {
      const holds = (element, text) => element.textContent.toLowerCase().includes(text);
      let element = document.documentElement;
      for (const part of selector.split(' >> ')) {
        if (!element) break;
        if (part.startsWith('text=')) {
          const text = part.slice(5).replace(/^"(.*)"$/, '$1').toLowerCase();
          const all = [element, ...element.querySelectorAll('*')].filter((e) => holds(e, text));
          element = all.find((e) => !Array.from(e.children).some((child) => holds(child, text))) ?? null;
        } else {
          element = element.querySelector(part);
        }
      }
      if (!element) return null;
      let r = element.getBoundingClientRect();
      if (r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth) {
        element.scrollIntoView({ block: 'center', inline: 'center' });
        r = element.getBoundingClientRect();
      }
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
    if (!box) throw new Error(`no element matches ${selector}`);
    return box;
  }

  async hover(selector) {
    const { x, y } = await this.centreOf(selector);
    await this.mouse.move(x, y);
  }

  async click(selector) {
    const { x, y } = await this.centreOf(selector);
    await this.mouse.click(x, y);
  }

  async tap(selector) {
    const { x, y } = await this.centreOf(selector);
    await this.touchscreen.tap(x, y);
  }

  focus(selector) {
    return this.evaluate((selector) => document.querySelector(selector).focus(), selector);
  }

  addStyleTag({ content }) {
    return this.evaluate(
      (content) =>
        new Promise((resolve) => {
          const style = document.createElement('style');
          style.textContent = content;
          document.head.appendChild(style);
          requestAnimationFrame(() => resolve());
        }),
      content,
    );
  }

  // Runs a script file (path) or text (content) in the page, as a script
  // element of its head.
  async addScriptTag({ path, content }) {
    const text = content ?? (await readFile(path, 'utf8'));
    await this.evaluate((text) => {
      const script = document.createElement('script');
      script.textContent = text;
      document.head.appendChild(script);
    }, text);
  }

  close() {
    return this.primitives.close();
  }
}

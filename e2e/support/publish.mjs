// Publishes a menu with the halyard program into a temporary folder and
// serves the result on 127.0.0.1, as a web server would.
import { execFile } from 'node:child_process';
import { mkdtemp, mkdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { encodeMenuRecord } from './menu_record.mjs';

const run = promisify(execFile);

export const REPO_ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

// The build folder whose halyard program is tested; screenshots go there too.
export const BUILD_DIR = path.resolve(process.env.HALYARD_BUILD ?? path.join(REPO_ROOT, 'build'));
export const HALYARD = path.join(BUILD_DIR, 'bin', 'halyard');

// The jQuery builds the page is tried with: the system's current one, and
// the oldest 1.x browser build that the package registry carries.
export const JQUERY_BUILDS = [
  { name: 'jquery-3.6', file: '/usr/share/javascript/jquery/jquery.min.js' },
  { name: 'jquery-1.9.1', file: path.join(REPO_ROOT, 'e2e', 'node_modules', 'jquery', 'jquery.js') },
];

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.ttf': 'font/ttf',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.pdf': 'application/pdf',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Serves the files under root; anything that is not a file there is 404.
export async function serveFolder(root) {
  const server = createServer(async (request, response) => {
    try {
      const { pathname } = new URL(request.url, 'http://127.0.0.1');
      let file = path.join(root, decodeURIComponent(pathname));
      if (file !== root && !file.startsWith(root + path.sep)) throw new Error('outside the site');
      if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const body = await readFile(file);
      const type = CONTENT_TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type, 'Content-Length': body.length, 'Cache-Control': 'no-store' });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    // The browser keeps its connections open; end them so that close returns.
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

// Publishes one menu and serves it.
//   menu: a description for encodeMenuRecord, or a function of the
//         temporary folder answering one (for links to files in it).
//   options: { files: { relative path: content } written into the temporary
//              folder first, id, folders, breakpoints: [widths], title,
//              jquery: file }
// Answers { root, site, url, indexHtml, stdout, close }.
export async function publishMenu(menu = {}, options = {}) {
  const root = await mkdtemp(path.join(tmpdir(), 'halyard-e2e-'));
  for (const [name, content] of Object.entries(options.files ?? {})) {
    const file = path.join(root, name);
    await mkdir(path.dirname(file), { recursive: true });
    await writeFile(file, content);
  }
  const description = typeof menu === 'function' ? menu(root) : menu;
  const project = path.join(root, 'menu.hmenu');
  await writeFile(project, encodeMenuRecord(description));

  const site = path.join(root, 'site');
  const args = ['publish', project, site];
  if (options.id) args.push('--id', options.id);
  if (options.folders) args.push('--folders', options.folders);
  if (options.breakpoints) args.push('--breakpoints', options.breakpoints.join(','));
  if (options.title !== undefined) args.push('--title', options.title);
  if (options.jquery) args.push('--jquery', options.jquery);
  let stdout;
  try {
    ({ stdout } = await run(HALYARD, args));
  } catch (error) {
    await rm(root, { recursive: true, force: true });
    throw new Error(`halyard ${args.join(' ')} failed: ${error.stderr || error.message}`);
  }

  const server = await serveFolder(site);
  return {
    root,
    site,
    url: server.url,
    stdout,
    indexHtml: await readFile(path.join(site, 'index.html'), 'utf8'),
    async close() {
      await server.close();
      await rm(root, { recursive: true, force: true });
    },
  };
}

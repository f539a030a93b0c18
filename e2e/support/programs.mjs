// Finds the browsers and drivers the tests run: the program that an
// environment variable names, else the first of the usual names on PATH
// (or a full path among them).
import { accessSync, constants } from 'node:fs';
import path from 'node:path';

const executable = (file) => {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
};

export function findProgram(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const name of names) {
    if (path.isAbsolute(name)) {
      if (executable(name)) return name;
      continue;
    }
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
      if (dir && executable(path.join(dir, name))) return path.join(dir, name);
    }
  }
  throw new Error(`none of ${names.join(', ')} found: install it (scripts/setup.sh --test) or set ${variable} to its path`);
}

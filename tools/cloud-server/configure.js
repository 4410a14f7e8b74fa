'use strict';
// Points the program at a preset library: writes the service's address and
// keys into the per-user configuration file as top-level entries, keeping
// everything else in it.
//   node configure.js FILE   with ORVEL_CLOUD_URL (the client's base URL),
//                            ORVEL_CLOUD_APP_ID and ORVEL_CLOUD_REST_KEY set
// The file is the toolkit's configuration format: "name=value" lines, the
// top-level ones before the first "[group]" line.

const fs = require('node:fs');
const path = require('node:path');
const { env } = require('./rest');

const entries = [
  ['cloudUrl', env('ORVEL_CLOUD_URL')],
  ['cloudAppId', env('ORVEL_CLOUD_APP_ID')],
  ['cloudRestKey', env('ORVEL_CLOUD_REST_KEY')],
];

// Values the toolkit reads back unchanged without quoting or escapes.
for (const [name, value] of entries) {
  if (!/^[A-Za-z0-9:/._-]+$/.test(value)) {
    throw new Error(`${name} holds characters the configuration file would change: ${value}`);
  }
}

function updated(text) {
  const lines = text === '' ? [] : text.replace(/\n$/, '').split('\n');
  let topEnd = lines.findIndex((line) => /^\s*\[/.test(line));
  if (topEnd < 0) {
    topEnd = lines.length;
  }
  const top = lines.slice(0, topEnd);
  const rest = lines.slice(topEnd);
  for (const [name, value] of entries) {
    const line = `${name}=${value}`;
    const at = top.findIndex((existing) => existing.split('=')[0].trim() === name);
    if (at >= 0) {
      top[at] = line;
    } else {
      // After the last entry, before the blank lines that part it from a group.
      let insertAt = top.length;
      while (insertAt > 0 && top[insertAt - 1].trim() === '') {
        insertAt--;
      }
      top.splice(insertAt, 0, line);
    }
  }
  return `${[...top, ...rest].join('\n')}\n`;
}

function main() {
  const file = process.argv[2];
  if (!file) {
    throw new Error('usage: configure.js FILE');
  }
  fs.mkdirSync(path.dirname(file), { recursive: true, mode: 0o700 });
  let text = '';
  let mode = 0o600;
  try {
    text = fs.readFileSync(file, 'utf8');
    mode = fs.statSync(file).mode & 0o777;
  } catch (error) {
    if (error.code !== 'ENOENT') {
      throw error;
    }
  }
  // A complete new file replaces the old one, so a failure leaves it as it was.
  const partial = `${file}.partial-${process.pid}`;
  const handle = fs.openSync(partial, 'w', mode);
  try {
    fs.writeSync(handle, updated(text));
    fs.fsyncSync(handle);
  } finally {
    fs.closeSync(handle);
  }
  fs.chmodSync(partial, mode);
  fs.renameSync(partial, file);
}

try {
  main();
} catch (error) {
  console.error(`configure: ${error.message}`);
  process.exit(1);
}

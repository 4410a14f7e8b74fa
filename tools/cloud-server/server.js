'use strict';
// The preset-library service: a Parse server under "/parse" on 127.0.0.1,
// backed by PostgreSQL, storing files in the working folder.
//
// Everything comes from the environment, never from the command line, so
// that the keys do not show in the process list:
//   ORVEL_CLOUD_DATABASE_URI  postgres://user[:password]@127.0.0.1:PORT/DB
//   ORVEL_CLOUD_APP_ID, ORVEL_CLOUD_REST_KEY, ORVEL_CLOUD_MASTER_KEY
//   ORVEL_CLOUD_MAINTENANCE_KEY  optional: lets the tests' seed set creation
//                             dates; without it no such key exists
//   ORVEL_CLOUD_PORT          the port to listen on; 0 lets the system choose
//   ORVEL_CLOUD_READY_FILE    written with the port once requests are served
//
// The port is bound before the server is configured, so that the URL the
// server writes into file records names the port it really listens on and
// no other process can take it in between.

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
// The log goes to standard output, which the caller keeps; parse-server
// would also write files of its own below the working folder, and its first
// logger reads this before any option is seen.
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';
const express = require('express');
const { ParseServer } = require('parse-server');
const FSFilesAdapter = require('@parse/fs-files-adapter');

const HOST = '127.0.0.1';
const MOUNT = '/parse';

function required(name) {
  const value = process.env[name];
  if (!value) {
    console.error(`server: ${name} is not set`);
    process.exit(2);
  }
  return value;
}

function listen(server, port) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => {
      server.off('error', reject);
      resolve(server.address().port);
    });
  });
}

// Written under another name and renamed, so a reader never sees half a port.
function writeReadyFile(file, port) {
  const partial = `${file}.partial`;
  fs.writeFileSync(partial, `${port}\n`);
  fs.renameSync(partial, file);
}

async function main() {
  const databaseURI = required('ORVEL_CLOUD_DATABASE_URI');
  const appId = required('ORVEL_CLOUD_APP_ID');
  const restAPIKey = required('ORVEL_CLOUD_REST_KEY');
  const masterKey = required('ORVEL_CLOUD_MASTER_KEY');
  const wantedPort = Number.parseInt(process.env.ORVEL_CLOUD_PORT || '0', 10);
  const readyFile = process.env.ORVEL_CLOUD_READY_FILE;
  const maintenanceKey = process.env.ORVEL_CLOUD_MAINTENANCE_KEY || undefined;

  let app = null;
  const server = http.createServer((req, res) => {
    if (app) {
      app(req, res);
      return;
    }
    res.writeHead(503, { 'Content-Type': 'application/json' });
    res.end('{"status":"initialized"}');
  });
  const port = await listen(server, Number.isInteger(wantedPort) ? wantedPort : 0);

  // The client's base URL is this with a final "/".
  const serverURL = `http://${HOST}:${port}${MOUNT}`;
  const parseServer = new ParseServer({
    databaseURI,
    appId,
    restAPIKey,
    masterKey,
    masterKeyIps: ['127.0.0.1', '::1'],
    maintenanceKey,
    maintenanceKeyIps: ['127.0.0.1', '::1'],
    serverURL,
    publicServerURL: serverURL,
    // Files land below the working folder.
    filesAdapter: new FSFilesAdapter(),
    allowClientClassCreation: false,
    logsFolder: null,
  });
  await parseServer.start();

  const expressApp = express();
  expressApp.use(MOUNT, parseServer.app);
  app = expressApp;

  // A shutdown that hangs (the database already gone) must not keep the
  // process alive.
  const stop = () => {
    setTimeout(() => process.exit(0), 3000).unref();
    server.close();
    server.closeAllConnections();
    parseServer.handleShutdown().finally(() => process.exit(0));
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);

  if (readyFile) {
    writeReadyFile(path.resolve(readyFile), port);
  }
  console.log(`server: listening on ${serverURL}`);
}

main().catch((error) => {
  console.error(`server: ${error && error.stack ? error.stack : error}`);
  process.exit(1);
});

'use strict';
// A small client of the service's REST interface for the set-up scripts.
// The address and keys come from the environment:
//   ORVEL_CLOUD_URL (the server URL, e.g. http://127.0.0.1:PORT/parse),
//   ORVEL_CLOUD_APP_ID, ORVEL_CLOUD_REST_KEY and, where a script needs them,
//   ORVEL_CLOUD_MASTER_KEY and ORVEL_CLOUD_MAINTENANCE_KEY.

const REQUEST_TIMEOUT_MS = 60000;

function env(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set`);
  }
  return value;
}

class RestError extends Error {
  constructor(method, path, status, body) {
    super(`${method} ${path} answered ${status}: ${JSON.stringify(body)}`);
    this.status = status;
    this.body = body;
  }
}

// Sends one request and returns the parsed reply; throws on any status
// other than the ones in `accept`.
//   options.body         an object (sent as JSON) or a Buffer (sent as is)
//   options.contentType  for a Buffer body
//   options.sessionToken acts for that user
//   options.master       adds the master key
//   options.maintenance  adds the maintenance key
//   options.accept       the statuses that count as success (default 200, 201)
async function call(method, path, options = {}) {
  const url = `${env('ORVEL_CLOUD_URL')}/${path}`;
  const headers = {
    'X-Parse-Application-Id': env('ORVEL_CLOUD_APP_ID'),
    'X-Parse-REST-API-Key': env('ORVEL_CLOUD_REST_KEY'),
  };
  if (options.master) {
    headers['X-Parse-Master-Key'] = env('ORVEL_CLOUD_MASTER_KEY');
  }
  if (options.maintenance) {
    headers['X-Parse-Maintenance-Key'] = env('ORVEL_CLOUD_MAINTENANCE_KEY');
  }
  if (options.sessionToken) {
    headers['X-Parse-Session-Token'] = options.sessionToken;
  }
  let body;
  if (Buffer.isBuffer(options.body)) {
    headers['Content-Type'] = options.contentType || 'application/octet-stream';
    body = options.body;
  } else if (options.body !== undefined) {
    headers['Content-Type'] = 'application/json';
    body = JSON.stringify(options.body);
  }
  // A server that stops answering ends the script instead of holding it.
  const reply = await fetch(url, { method, headers, body, signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS) });
  const text = await reply.text();
  let parsed;
  try {
    parsed = text ? JSON.parse(text) : {};
  } catch {
    parsed = text;
  }
  const accept = options.accept || [200, 201];
  if (!accept.includes(reply.status)) {
    throw new RestError(method, path, reply.status, parsed);
  }
  return { status: reply.status, body: parsed };
}

// Runs `work` over `items` with at most `limit` requests in flight; the
// results keep the order of the items.
async function inParallel(items, limit, work) {
  const results = new Array(items.length);
  let next = 0;
  const runners = Array.from({ length: Math.min(limit, items.length) }, async () => {
    while (next < items.length) {
      const index = next++;
      results[index] = await work(items[index], index);
    }
  });
  await Promise.all(runners);
  return results;
}

module.exports = { call, env, inParallel, RestError };

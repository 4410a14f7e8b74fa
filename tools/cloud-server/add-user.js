'use strict';
// Creates an account in the preset library: node add-user.js NAME [EMAIL],
// with the password as the first line of standard input (never on the
// command line, where other users could read it). The service's address and
// keys come from the environment (see rest.js).

const fs = require('node:fs');
const { createAccount } = require('./accounts');
const { RestError } = require('./rest');

async function main() {
  const [username, email = ''] = process.argv.slice(2);
  if (!username) {
    throw new Error('usage: add-user.js NAME [EMAIL] < password');
  }
  const password = fs.readFileSync(0, 'utf8').split('\n')[0];
  if (!password) {
    throw new Error('the password is empty');
  }
  await createAccount({ username, password, email: email || undefined });
  console.log(`The account "${username}" can log in now.`);
}

main().catch((error) => {
  // The service's own words say best what went wrong ("Account already exists
  // for this username.").
  const reason = error instanceof RestError && error.body && error.body.error ? error.body.error : error.message;
  console.error(`add-user: ${reason}`);
  process.exit(1);
});

'use strict';
// Creates the classes the program's cloud client reads and writes, with
// every field it uses declared and the rights it assumes. Adding fields is
// closed to clients, so a field that is not declared here is refused.
// Safe to run again: existing classes get the fields they lack and their
// rights set anew. Uses the master key (see rest.js for the environment).

const { call } = require('./rest');

const string = { type: 'String' };
const number = { type: 'Number' };
const boolean = { type: 'Boolean' };
const file = { type: 'File' };
const pointerTo = (targetClass) => ({ type: 'Pointer', targetClass });

// The fields of a preset, published or kept in a user's library.
const presetFields = {
  previewCode: string,
  username: string,
  presetType: string,
  effectName: string,
  name: string,
  orvelVersion: string,
  description: string,
  preset: string,
  creatorName: string,
  creatorID: string,
  tags: string,
  tokenName: string,
  tokenDescription: string,
  effectID: number,
  productID: number,
  likes_count: number,
  instrumentId: number,
  featured: boolean,
  artist: boolean,
  factory: boolean,
  presetFile: file,
  userObject: pointerTo('_User'),
  userInfoObject: pointerTo('userInfoObject'),
};

const everybody = { '*': true };
const nobody = {};

// Anyone reads, changes and deletes (the objects carry no ACL); only a
// logged-in user creates.
const sharedRights = {
  find: everybody,
  count: everybody,
  get: everybody,
  create: { requiresAuthentication: true },
  update: everybody,
  delete: everybody,
  addField: nobody,
};

const classes = [
  {
    className: 'userInfoObject',
    fields: {
      artist: boolean,
      ninja: boolean,
      bandName: string,
      description: string,
      firstName: string,
      lastName: string,
      orvelVersion: string,
      username: string,
      email: string,
      artistLink: string,
      presetCount: number,
      downloadCount: number,
      publishCount: number,
      likeCount: number,
      photo: file,
      socialLinks: { type: 'Object' },
      liked_presets: { type: 'Array' },
      joinDate: { type: 'Date' },
    },
    rights: sharedRights,
  },
  { className: 'presetPublished', fields: presetFields, rights: sharedRights },
  { className: 'userPedal', fields: presetFields, rights: sharedRights },
  {
    className: '_User',
    fields: {
      firstName: string,
      lastName: string,
      description: string,
      bandName: string,
      artist: boolean,
      publishCount: number,
      userInfoObject: pointerTo('userInfoObject'),
    },
    // Anyone signs up; the users' own ACLs guard their rows.
    rights: { ...sharedRights, create: everybody },
  },
  {
    className: 'desktopVersionInfo',
    fields: { version: number, title: string, description: string },
    rights: {
      find: everybody,
      count: everybody,
      get: everybody,
      create: nobody,
      update: nobody,
      delete: nobody,
      addField: nobody,
    },
  },
];

async function declare({ className, fields, rights }, known) {
  const existing = known.get(className);
  if (!existing) {
    await call('POST', `schemas/${className}`, {
      master: true,
      body: { className, fields, classLevelPermissions: rights },
    });
    return;
  }
  const missing = {};
  for (const [name, type] of Object.entries(fields)) {
    if (!existing[name]) {
      missing[name] = type;
    } else if (existing[name].type !== type.type) {
      throw new Error(`${className}.${name} is a ${existing[name].type}, not a ${type.type}`);
    }
  }
  await call('PUT', `schemas/${className}`, {
    master: true,
    body: { className, fields: missing, classLevelPermissions: rights },
  });
}

async function main() {
  const reply = await call('GET', 'schemas', { master: true });
  const known = new Map(reply.body.results.map((schema) => [schema.className, schema.fields]));
  for (const definition of classes) {
    await declare(definition, known);
  }
}

main().catch((error) => {
  console.error(`schema: ${error.message}`);
  process.exit(1);
});

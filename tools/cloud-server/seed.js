'use strict';
// Fills a fresh service with the data the tests read: two users with info
// objects (the first with a picture), 60 published presets (6 of them
// factory presets), a library of 26 presets of the first user, and release
// notes in no particular order. Every preset has its own preset file.
//
// Creation dates are set one per preset, seven hours apart, so that every
// order the client asks for is total and pages never overlap; likes counts
// are all different for the same reason. This needs the maintenance key
// (ORVEL_CLOUD_MAINTENANCE_KEY); the release notes need the master key.
//
// Writes what the tests need to know (the users' names, passwords and ids)
// as JSON to the file named by ORVEL_SEED_OUT, readable by its owner only.

const crypto = require('node:crypto');
const fs = require('node:fs');
const { call, env, inParallel } = require('./rest');
const { createAccount } = require('./accounts');

// An 8x8 PNG picture: the photo of both users.
const PHOTO_PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAgAAAAIAQMAAAD+wSzIAAAABlBMVEU6bqXywU6p9JA5AAAAD0lEQVQI12NgAAIbKAQCAAeQAPG4sx+hAAAAAElFTkSuQmCC',
  'base64',
);

const users = [
  {
    username: 'Blue Sky',
    email: 'bluesky@example.com',
    photo: { name: 'img_profile_placeholder.png', bytes: PHOTO_PNG },
    profile: { artist: true, bandName: 'The Blue Skies', description: 'Ambient guitar' },
  },
  {
    username: 'lofi_anna',
    email: 'anna@example.com',
    photo: { name: 'anna.png', bytes: PHOTO_PNG },
  },
];

// Published presets the queries of the tests pick out. creator: index in
// `users`, or none for a factory preset.
const namedPresets = [
  { name: 'Clean Machine', productID: 240, creator: 0, tags: 'clean, bright', description: 'Chorus for clean chords' },
  { name: 'Edge of CLEAN', productID: 242, creator: 1, tags: 'edge', description: 'Almost breaking up' },
  { name: 'Cleanroom Phaser', productID: 243, creator: 0, tags: 'phaser', description: 'Slow sweep' },
  { name: 'Bass Ladder', productID: 249, instrumentId: 2, creator: 1, tags: 'bass', description: 'Low octave' },
  { name: 'Ambient Swell', productID: 250, creator: 0, tags: 'ambient', description: 'Volume swells' },
  { name: 'Spring Tank', productID: 251, instrumentId: 0, creator: 1, tags: 'spring', description: 'Surf drip' },
  { name: 'LO FI Dreams', productID: 244, creator: 1, tags: 'dreamy', description: 'Wobbly' },
  { name: 'Dusty Tape', productID: 245, creator: 0, tags: 'lo fi, tape', description: 'Warped' },
  { name: 'Warm Wash', productID: 246, creator: 1, tags: 'warm', description: 'A lo fi wash of warm modulation' },
  { name: 'Lofi Crunch', productID: 247, creator: 1, tags: 'lofi', description: 'Crunchy' },
  { name: 'Factory Clean', productID: 240, factory: true, tags: 'clean', description: 'Factory chorus' },
  { name: 'Factory Flanger', productID: 241, factory: true, tags: 'flanger', description: 'Factory flanger' },
  { name: 'Factory Phaser', productID: 242, factory: true, tags: 'phaser', description: 'Factory phaser' },
  { name: 'Factory Tremolo', productID: 243, factory: true, tags: 'tremolo', description: 'Factory tremolo' },
  { name: 'Factory Vibe', productID: 244, factory: true, tags: 'vibe', description: 'Factory vibe' },
  { name: 'Factory Drive', productID: 248, factory: true, tags: 'drive', description: 'Factory drive' },
];

// The rest of the 60, named so that no query of the tests matches them.
const fillerWords = {
  first: ['Velvet', 'Glass', 'Copper', 'Midnight', 'Harbor', 'Orbit', 'Cedar', 'Signal', 'Neon', 'Paper', 'Quartz'],
  second: ['Chorus', 'Flanger', 'Phaser', 'Tremolo', 'Drive', 'Echo', 'Shimmer', 'Wobble'],
};
const PUBLISHED_COUNT = 60;
const LIBRARY_COUNT = 26;
const FACTORY_CREATOR = 'Orvel';

const releaseNotes = [
  { version: 0.872, title: 'Faster preset lists', description: 'Pages load in the background.' },
  { version: 1.02, description: 'A note without a title.' },
  { version: 0, title: 'Version zero', description: 'Sorts last.' },
  { version: 0.95, title: 'Cloud library', description: 'Presets of your own in the cloud.' },
  { version: 0.871, title: 'The running version', description: 'Not news to anyone.' },
];

function fillers(count) {
  return Array.from({ length: count }, (_, i) => ({
    name: `${fillerWords.first[i % fillerWords.first.length]} ${fillerWords.second[i % fillerWords.second.length]} ${i + 1}`,
    productID: 240 + (i % 9),
    creator: i % 2,
    tags: 'demo',
    description: `Demo preset ${i + 1}`,
  }));
}

function presetDocument(preset) {
  return [
    '<orvel_preset>',
    '\t<info>',
    `\t\t<product_id>${preset.productID}</product_id>`,
    `\t\t<name>${preset.name}</name>`,
    '\t</info>',
    '</orvel_preset>',
    '',
  ].join('\n');
}

function password() {
  return crypto.randomBytes(18).toString('base64url');
}

const pointer = (className, objectId) => ({ __type: 'Pointer', className, objectId });

// The record as the program's upload writes it, with a creation date.
function record(preset, file, creator, createdAt) {
  const body = {
    previewCode: '',
    effectID: preset.productID * 100,
    presetFile: { __type: 'File', name: file.name, url: file.url },
    featured: false,
    username: creator.username,
    presetType: preset.factory ? 'factory' : 'user',
    effectName: `Effect ${preset.productID}`,
    name: preset.name,
    productID: preset.productID,
    orvelVersion: '0.6.0',
    description: preset.description,
    preset: presetDocument(preset).replace(/[\n\t]/g, ''),
    creatorName: creator.username,
    factory: Boolean(preset.factory),
    creatorID: creator.userId || '',
    likes_count: preset.likes,
    tags: preset.tags,
    createdAt: { __type: 'Date', iso: createdAt.toISOString() },
  };
  if (creator.userId) {
    body.userObject = pointer('_User', creator.userId);
    body.userInfoObject = pointer('userInfoObject', creator.infoObjectId);
    body.artist = Boolean(creator.artist);
  }
  if (preset.instrumentId !== undefined) {
    body.instrumentId = preset.instrumentId;
  }
  return body;
}

async function uploadPresetFile(preset, creator) {
  const fileName = `preset_${creator.username.replace(/ /g, '_')}.pre`;
  const reply = await call('POST', `files/${fileName}`, {
    body: Buffer.from(presetDocument(preset)),
    contentType: 'application/xml',
    ...(creator.sessionToken ? { sessionToken: creator.sessionToken } : { master: true }),
    accept: [201],
  });
  return reply.body;
}

// Creates the records in batches, oldest first.
async function createRecords(className, presets, creatorOf, firstDate) {
  const files = await inParallel(presets, 8, (preset) => uploadPresetFile(preset, creatorOf(preset)));
  const requests = presets.map((preset, i) => ({
    method: 'POST',
    path: `/parse/classes/${className}`,
    body: record(preset, files[i], creatorOf(preset), new Date(firstDate.getTime() + i * 7 * 3600 * 1000)),
  }));
  for (let start = 0; start < requests.length; start += 50) {
    const reply = await call('POST', 'batch', {
      body: { requests: requests.slice(start, start + 50) },
      maintenance: true,
    });
    const failed = reply.body.find((result) => !result.success);
    if (failed) {
      throw new Error(`batch into ${className}: ${JSON.stringify(failed)}`);
    }
  }
}

async function main() {
  const outFile = env('ORVEL_SEED_OUT');
  const accounts = [];
  for (const user of users) {
    const secret = password();
    const created = await createAccount({ ...user, password: secret });
    accounts.push({ ...user, ...created, password: secret, artist: Boolean(user.profile && user.profile.artist) });
  }
  const factoryCreator = { username: FACTORY_CREATOR };
  const creatorOf = (preset) => (preset.factory ? factoryCreator : accounts[preset.creator]);

  const published = [...namedPresets, ...fillers(PUBLISHED_COUNT - namedPresets.length)].map((preset, i) => ({
    ...preset,
    likes: (i * 37) % PUBLISHED_COUNT, // a permutation of 0..59
  }));
  const library = Array.from({ length: LIBRARY_COUNT }, (_, i) => ({
    name: `Library Preset ${String(i + 1).padStart(2, '0')}`,
    productID: 240 + (i % 4),
    creator: 0,
    tags: 'library',
    description: `Kept for later ${i + 1}`,
    likes: 0,
  }));
  const now = Date.now();
  const daysAgo = (days) => new Date(now - days * 24 * 3600 * 1000);
  await createRecords('presetPublished', published, creatorOf, daysAgo(30));
  await createRecords('userPedal', library, creatorOf, daysAgo(10));

  // The counter the program keeps in each user's info object, as it would
  // stand after these publications.
  for (const [index, account] of accounts.entries()) {
    const publishCount = published.filter((preset) => !preset.factory && preset.creator === index).length;
    await call('PUT', `classes/userInfoObject/${account.infoObjectId}`, {
      body: { publishCount },
      sessionToken: account.sessionToken,
    });
  }

  for (const note of releaseNotes) {
    await call('POST', 'classes/desktopVersionInfo', { body: note, master: true, accept: [201] });
  }

  const summary = {
    users: accounts.map(({ username, email, password: secret, userId, infoObjectId }, index) => ({
      username,
      email,
      password: secret,
      userId,
      infoObjectId,
      published: published.filter((preset) => !preset.factory && preset.creator === index).length,
      library: library.filter((preset) => preset.creator === index).length,
    })),
    published: published.length,
    factory: published.filter((preset) => preset.factory).length,
    library: library.length,
    releaseNotes: releaseNotes.length,
  };
  fs.writeFileSync(outFile, `${JSON.stringify(summary, null, 2)}\n`, { mode: 0o600 });
}

main().catch((error) => {
  console.error(`seed: ${error.message}`);
  process.exit(1);
});

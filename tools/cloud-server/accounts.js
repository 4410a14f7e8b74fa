'use strict';
// Creates an account the way the program's sign-up does: the user, an
// optional picture, the user's info object with its join date, and the link
// from the user to the info object. Acts with the new user's session only.

const { call } = require('./rest');

// The profile a new account starts with.
function emptyProfile(username, email) {
  return {
    artist: false,
    bandName: '',
    description: '',
    firstName: '',
    lastName: '',
    orvelVersion: '',
    presetCount: 0,
    downloadCount: 0,
    publishCount: 0,
    likeCount: 0,
    ninja: false,
    username,
    email,
    artistLink: '',
    socialLinks: { youtube: '', facebook: '', twitter: '' },
    liked_presets: [],
  };
}

// photo: { name, bytes } of a PNG picture, or none. profile: fields that
// replace those of the empty profile. Returns the ids and the session token.
async function createAccount({ username, password, email, photo, profile }) {
  const signUp = await call('POST', 'users', { body: { username, password, email }, accept: [201] });
  const userId = signUp.body.objectId;
  const sessionToken = signUp.body.sessionToken;

  const info = { ...emptyProfile(username, email || ''), ...(profile || {}) };
  if (photo) {
    const uploaded = await call('POST', `files/${userId}_${photo.name}`, {
      body: photo.bytes,
      contentType: 'image/png',
      sessionToken,
      accept: [201],
    });
    info.photo = { __type: 'File', name: uploaded.body.name, url: uploaded.body.url };
  }
  const created = await call('POST', 'classes/userInfoObject', { body: info, sessionToken, accept: [201] });
  const infoObjectId = created.body.objectId;
  await call('PUT', `classes/userInfoObject/${infoObjectId}`, {
    body: { joinDate: { __type: 'Date', iso: created.body.createdAt } },
    sessionToken,
  });
  await call('PUT', `users/${userId}`, {
    body: { userInfoObject: { __type: 'Pointer', className: 'userInfoObject', objectId: infoObjectId } },
    sessionToken,
  });
  return { userId, infoObjectId, sessionToken };
}

module.exports = { createAccount };

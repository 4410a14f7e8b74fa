#pragma once
// The one platform question the knobs ask: which greys a knob paints behind
// itself inside a static box. The light and dark greys suit boxes that follow
// the desktop's appearance; macOS before 10.14 draws paler boxes of its own,
// for which the knob has an older set. Other systems always take the light or
// dark greys, whatever their version numbers say (a Linux kernel 10.13 is no
// old macOS).

struct OsVersion {
    bool macOS = false;
    int major = 0;
    int minor = 0;
};

// The running system as the toolkit reports it.
OsVersion currentOsVersion();

// False only for macOS before 10.14.
bool boxColoursFollowAppearance(const OsVersion& os);

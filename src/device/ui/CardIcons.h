#pragma once
// The icons of the device cards' buttons: white glyphs on a transparent
// background, loaded from the resource folder once and kept for the run. A
// missing or unreadable file gives an empty bitmap, which the cards skip.
// GUI thread only.

#include <wx/bitmap.h>

namespace orvel {

enum class CardIcon { Update, Options, Editor };

// The device-card icon, resampled at high quality from its 48-pixel image to
// `size` x `size` pixels.
const wxBitmap& deviceCardIcon(CardIcon icon, int size);
// The 16-pixel pedal-card icon, as drawn (unscaled).
const wxBitmap& pedalCardIcon(CardIcon icon);

// Forgets the loaded icons (tests that change the resource folder).
void clearCardIcons();

}  // namespace orvel

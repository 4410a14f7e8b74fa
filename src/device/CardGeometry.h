#pragma once
// Geometry and label of the device cards in the "Connections" pane: what the
// device objects need to answer hit tests. The drawing lives in the GUI layer
// (device/ui).

#include <wx/string.h>

namespace orvel::card {

// The card the device list gives every device it creates.
inline constexpr int kWidth = 220;
inline constexpr double kScale = 1.0;
inline constexpr int kHeight = 45;
inline constexpr int kX = 10;
inline constexpr int kTop = 10;  // y of the first card
inline constexpr int kGap = 10;  // between one card's bottom and the next card

// The device card's buttons, in the order of m_buttonRects / m_buttonRegions.
enum Button { kUpdateButton = 0, kOptionsButton = 1, kEditorButton = 2 };

// Scaled length: the length times the card's scale, cut to an integer.
inline int scaled(double length, double scale) { return static_cast<int>(length * scale); }

// The card's label: the plain name for the first device of a model, "Name 2"
// for the second (instance 1), "Name 3" for the third.
inline wxString deviceLabel(const wxString& name, int instance) {
    return instance < 1 ? name : wxString::Format("%s %d", name, instance + 1);
}

}  // namespace orvel::card

#pragma once
// What more than one group's layout uses besides the shared makers: the white
// of the output rows, the red of the test knobs, the spacer between a row's
// blocks and the tremolo's signal-path switches.

#include "engineering/TestEditorLayout.h"

namespace orvel::engineering::layout {

inline const wxColour kWhite(255, 255, 255);
// Red, so nobody mistakes a test knob for a real control.
inline const wxColour kTest(255, 0, 0);

// A 5 x 5 spacer between the blocks of a row, centred vertically, with
// `border` all round.
inline Node gap(int border = 5) { return spacer(5, 5, kCentreV, border); }

// A tremolo's signal-path switch, with a border of 3 all round.
inline Node switchCheck(int id, const char* label, const char* name, Member<wxCheckBox> member) {
    return check({.id = id, .label = label, .name = name, .member = member, .flags = wxALL, .border = 3});
}

}  // namespace orvel::engineering::layout

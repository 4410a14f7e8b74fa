#pragma once
// What the layout tests hold the editor's windows to: its palette, the text
// a custom choice shows while nothing is selected, and the check of a table
// of rows that prints the whole layout when it fails.

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/string.h>
#include <wx/window.h>

#include <vector>

namespace orvel::test {

inline const wxColour kWhite(255, 255, 255);
// A choice's, spin's or toggle's fill.
inline const wxColour kFill(82, 82, 82);
// A group panel, and a group nested in another.
inline const wxColour kGroupGrey(126, 126, 126);
inline const wxColour kNestedGrey(64, 64, 64);
// The pale yellow some captions and choices are written in; the knobs' orange.
inline const wxColour kPaleYellow(255, 255, 128);
inline const wxColour kKnobOrange(255, 182, 0);

// What a custom choice shows while nothing is selected.
inline const wxString kChoiceLabel = "Pitch Detect Input 1";

using Rows = std::vector<ExpectedWindow>;

inline void expectLayout(const wxWindow& root, const Rows& rows) {
    const auto mismatches = checkLayout(root, rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches) << "\n" << dumpLayout(root);
}

}  // namespace orvel::test

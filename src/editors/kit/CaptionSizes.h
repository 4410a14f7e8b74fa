#pragma once
// The static texts and lists an editor makes, each caption and each list of
// items measured once per process.
// Measuring a label (its style and the layout of its text) is the dearest
// part of making one, and an editor makes a few hundred, mostly the same
// captions every time it opens, each measured two or three times while it is
// made. A text made again with the same caption, style, size and font starts
// at the size measured the first time and measures nothing while it is made;
// its minimum size is left as the toolkit leaves it (only the components
// given) and its best size is measured when its layout first asks, so the
// layout is the one a measured label gets. A list
// (the toolkit's choice) measures every item's text, and once more while it
// is still empty: a list made again with the same items, size, style and
// font takes its first measure.

#include "widgets/ToolkitWrappers.h"

#include <wx/arrstr.h>
#include <wx/string.h>

namespace orvel::builders {

wxtyChoice* makeChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxArrayString& items, long style = 0,
                       const wxString& name = "choice");

// A valid `foreground` is the text's colour from the start.
wxtyStaticText* makeStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxSize& size, long style,
                               const wxString& name = "staticText", const wxColour& foreground = wxNullColour);

}  // namespace orvel::builders

#pragma once
// Adding a window to a sizer as its Placement says: the one helper the
// builders and the section panels share, for the kit's .cpp files.

#include "editors/kit/EditorBuilders.h"

#include <wx/sizer.h>

namespace orvel::builders::placing {

inline void place(wxSizer& sizer, wxWindow* window, const Placement& p) {
    sizer.Add(window, p.proportion, p.flags, p.border);
}

}  // namespace orvel::builders::placing

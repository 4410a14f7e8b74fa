#pragma once
// What the layout tables of both editors share: the scrolled window every
// group sits in, their white, and a table put together from its parts'.

#include "support/LayoutCheck.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

namespace orvel::test {

inline const wxString kScrolledContent = "scrolledWindow";
inline const wxColour kLayoutWhite(255, 255, 255);

inline void appendRows(std::vector<ExpectedWindow>& to, const std::vector<ExpectedWindow>& rows) {
    to.insert(to.end(), rows.begin(), rows.end());
}

}  // namespace orvel::test

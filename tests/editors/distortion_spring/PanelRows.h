#pragma once
// What the distortion and spring layout tables have in common: the status
// labels' grey and white, the orange of the filter and shelf knobs, the
// external control group's caption, and the rows of the group boxes and
// toggles, made alike on both panels.

#include "support/LayoutCheck.h"

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <vector>

namespace orvel::test::pedal_rows {

inline const wxColour kGrey(120, 120, 120);
inline const wxColour kWhite(255, 255, 255);
inline const wxColour kOrange(255, 128, 0);

inline const wxString kExternal = "External Control";

inline ExpectedWindow group(const wxString& caption, int id = wxID_ANY) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxStaticBox";
    r.name = "groupBox";
    r.parent = "scrolledWindow";
    r.label = caption;
    return r;
}

inline ExpectedWindow toggle(int id, const wxString& name, const wxString& parent, const wxString& label) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyToggleButton";
    r.name = name;
    r.parent = parent;
    r.label = label;
    r.value = 0;
    return r;
}

inline void append(std::vector<ExpectedWindow>& to, const std::vector<ExpectedWindow>& rows) {
    to.insert(to.end(), rows.begin(), rows.end());
}

}  // namespace orvel::test::pedal_rows

#pragma once
// A sizer's tree as text, item by item and level by level: each item's
// placement (proportion, flags, border), spacers by size, nested rows and
// columns, windows by class, id (relative to `base`, so two rows built alike
// from different ids read the same) and label. A layout test compares it
// with the text the page's intended placements give, so a misplaced control
// shows as a one-line difference.

#include <wx/sizer.h>
#include <wx/window.h>

#include <string>
#include <utility>

namespace orvel::test {

// "ALL", or the sides named, then EXPAND and the alignments ("0": none).
inline std::string sizerFlagNames(int flags) {
    std::string s;
    auto add = [&s](const char* name) { s += (s.empty() ? "" : "|") + std::string(name); };
    if ((flags & wxALL) == wxALL) {
        add("ALL");
    } else {
        const std::pair<int, const char*> sides[] = {
            {wxLEFT, "LEFT"}, {wxRIGHT, "RIGHT"}, {wxTOP, "TOP"}, {wxBOTTOM, "BOTTOM"}};
        for (const auto& [flag, name] : sides) {
            if ((flags & flag) != 0) {
                add(name);
            }
        }
    }
    const std::pair<int, const char*> others[] = {{wxEXPAND, "EXPAND"},
                                                  {wxALIGN_CENTER_HORIZONTAL, "CH"},
                                                  {wxALIGN_CENTER_VERTICAL, "CV"},
                                                  {wxALIGN_RIGHT, "ARIGHT"},
                                                  {wxALIGN_BOTTOM, "ABOTTOM"}};
    for (const auto& [flag, name] : others) {
        if ((flags & flag) != 0) {
            add(name);
        }
    }
    return s.empty() ? "0" : s;
}

inline std::string sizerOutline(const wxSizer& sizer, int base, const std::string& indent = "") {
    std::string s;
    for (const wxSizerItem* item : sizer.GetChildren()) {
        s += indent + "(" + std::to_string(item->GetProportion()) + ", " + sizerFlagNames(item->GetFlag()) + ", " +
             std::to_string(item->GetBorder()) + ") ";
        if (item->IsSpacer()) {
            s += "spacer " + std::to_string(item->GetSpacer().x) + "x" + std::to_string(item->GetSpacer().y) + "\n";
        } else if (item->IsSizer()) {
            const auto* box = dynamic_cast<const wxBoxSizer*>(item->GetSizer());
            s += std::string(box != nullptr && box->GetOrientation() == wxHORIZONTAL ? "row" : "column") + "\n";
            s += sizerOutline(*item->GetSizer(), base, indent + "  ");
        } else {
            const wxWindow* w = item->GetWindow();
            const int id = w->GetId();
            wxString label = w->GetLabel();
            label.Replace("\n", "/");
            s += wxString(w->GetClassInfo()->GetClassName()).utf8_string() + " " +
                 (id == wxID_STATIC ? std::string("static") : std::to_string(id - base)) + " " + label.utf8_string() +
                 "\n";
        }
    }
    return s;
}

}  // namespace orvel::test

#pragma once
// Checking one group box of the engineering panel against a hand-written
// table of every window in it, in creation order: what the layout checker
// compares (ids, classes, names, labels, ranges, values, colours, tooltips)
// and what it cannot see (a caption's alignment and wrapping, a spin's width,
// increment, decimals and shown text).

#include "engineering/TY261_Test_Editor.h"
#include "support/LayoutCheck.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvel::test::group {

// How a caption is drawn: centred or not, wrapped at a width or not (0).
struct CaptionLook {
    bool centred = true;
    int wrap = 60;
};
inline const CaptionLook kFree{false, 0};

// One window of a box.
struct Control {
    ExpectedWindow row;
    std::optional<CaptionLook> caption;
    const char* captionText = nullptr;
    // A spin's width; 0: the toolkit's default width.
    int width = 0;
    std::optional<double> increment;
    std::optional<int> digits;
    const char* shown = nullptr;
    // Whether the window itself is enabled (a few captions and knobs are
    // greyed on purpose).
    bool enabled = true;
    // Whether the window is hidden on purpose.
    bool hidden = false;
    // A width the window is given (a caption or choice); 0: its own.
    int fixedWidth = 0;
};

// Whether the box stands in a panel that Create finished: the sizing rule
// ran there, so a spin or a fixed-width window has at least the builder's
// width and what its content needs; a description built alone keeps the
// builder's sizes exactly.
inline bool fittedByPanel(const wxWindow& box) {
    for (const wxWindow* w = box.GetParent(); w != nullptr; w = w->GetParent()) {
        if (dynamic_cast<const TY261_Test_Editor*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// A width the builder gave: exactly as given where nothing fitted the box,
// else at least as given and at least the window's best size.
inline void expectWidth(const wxWindow& box, const wxWindow& w, int width) {
    if (!fittedByPanel(box)) {
        EXPECT_EQ(w.GetSize().x, width);
        return;
    }
    EXPECT_GE(w.GetSize().x, width);
    EXPECT_GE(w.GetSize().x, w.GetBestSize().x) << "its content whole (a spin: both buttons)";
}

inline void collect(const wxWindow& parent, std::vector<const wxWindow*>& out) {
    for (const wxWindow* child : parent.GetChildren()) {
        out.push_back(child);
        collect(*child, out);
    }
}

// What a caption of `look` reads under `parent`: the toolkit's own wrapping
// of the text, as a plain static text of the same font wraps it.
inline wxString wrapped(wxWindow& parent, const char* text, const CaptionLook& look) {
    auto* reference =
        new wxStaticText(&parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, look.centred ? wxALIGN_CENTRE : 0);
    if (look.wrap > 0) {
        reference->Wrap(look.wrap);
    }
    const wxString result = reference->GetLabel();
    reference->Destroy();
    return result;
}

// The width a spin of the toolkit's default size takes for the same range
// and text.
inline int defaultSpinWidth(wxWindow& parent, const wxSpinCtrlDouble& like) {
    auto* reference = new wxSpinCtrlDouble(&parent, wxID_ANY, like.GetTextValue(), wxDefaultPosition, wxDefaultSize,
                                           wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, like.GetMin(), like.GetMax(),
                                           like.GetValue(), like.GetIncrement());
    const int width = reference->GetSize().x;
    reference->Destroy();
    return width;
}

// Compares the box's windows with the table: the table lists every window of
// the box, so the rows and the windows pair up one to one, in order.
inline void expectGroup(wxStaticBox& box, const char* label, std::vector<Control> table) {
    EXPECT_EQ(box.GetLabel(), label);
    EXPECT_EQ(box.GetName(), "groupBox");
    std::vector<ExpectedWindow> rows;
    for (Control& c : table) {
        if (c.caption) {
            c.row.label = wrapped(box, c.captionText, *c.caption);
        }
        rows.push_back(c.row);
    }
    const auto mismatches = checkLayout(box, rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);

    std::vector<const wxWindow*> windows;
    collect(box, windows);
    ASSERT_EQ(windows.size(), table.size()) << "windows in the box that the table does not list, or missing ones";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Control& c = table[i];
        const wxWindow* w = windows[i];
        SCOPED_TRACE("row " + std::to_string(i) + ", id " + std::to_string(c.row.id) +
                     (c.captionText ? std::string(" ") + c.captionText : std::string()));
        EXPECT_EQ(w->IsShown(), !c.hidden);
        EXPECT_TRUE(w->IsEnabled());
        if (c.caption) {
            EXPECT_EQ(w->HasFlag(wxALIGN_CENTRE_HORIZONTAL), c.caption->centred) << "centred caption";
        }
        if (dynamic_cast<const wxtyColorKnob*>(w) != nullptr) {
            EXPECT_EQ(w->GetBorder(), wxBORDER_NONE);
            EXPECT_EQ(w->GetForegroundColour().Alpha(), 255);
            EXPECT_EQ(w->GetBackgroundColour().Alpha(), 255);
        }
        if (const auto* spin = dynamic_cast<const wxSpinCtrlDouble*>(w)) {
            ASSERT_TRUE(c.increment && c.digits);
            const int width = c.width == 0 ? defaultSpinWidth(box, *spin) : c.width;
            expectWidth(box, *spin, width);
            EXPECT_TRUE(spin->HasFlag(wxSP_ARROW_KEYS));
            EXPECT_TRUE(spin->HasFlag(wxTE_PROCESS_ENTER));
            EXPECT_DOUBLE_EQ(spin->GetIncrement(), *c.increment);
            EXPECT_EQ(int(spin->GetDigits()), *c.digits);
            EXPECT_EQ(spin->GetTextValue(), c.shown);
        }
    }
}

// The window created next to `w` (`step` +1 after it, -1 before it) among
// its parent's children; null past either end.
inline const wxWindow* siblingOf(const wxWindow& w, int step) {
    const wxWindowList& siblings = w.GetParent()->GetChildren();
    const std::vector<const wxWindow*> all(siblings.begin(), siblings.end());
    const auto it = std::find(all.begin(), all.end(), &w);
    const auto at = (it - all.begin()) + step;
    return at < 0 || at >= std::ptrdiff_t(all.size()) ? nullptr : all[std::size_t(at)];
}

// A window's label on one line (a wrapped caption's lines joined by blanks);
// empty for none.
inline wxString labelOnOneLine(const wxWindow* w) {
    wxString label = w == nullptr ? wxString() : w->GetLabel();
    label.Replace("\n", " ");
    return label;
}

// Like expectGroup, for a group whose last window is an inner box that the
// panel fills later: the table lists the box's direct children only, the
// inner box last (its id taken from the box found, as the toolkit picks it),
// and each window's own enabled state is compared with the row's.
inline void expectGroupWithInnerBox(wxStaticBox& box, const char* label, const wxStaticBox* inner,
                                    std::vector<Control> table) {
    ASSERT_NE(inner, nullptr);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(box.GetLabel(), label);
    EXPECT_EQ(box.GetName(), "groupBox");
    EXPECT_LT(inner->GetId(), 0) << "an id of the toolkit's own";
    table.back().row.id = inner->GetId();
    std::vector<ExpectedWindow> rows;
    for (Control& c : table) {
        if (c.caption) {
            c.row.label = wrapped(box, c.captionText, *c.caption);
        }
        rows.push_back(c.row);
    }
    const auto mismatches = checkLayout(box, rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);

    const std::vector<const wxWindow*> windows(box.GetChildren().begin(), box.GetChildren().end());
    ASSERT_EQ(windows.size(), table.size()) << "windows in the box that the table does not list, or missing ones";
    EXPECT_EQ(windows.back(), inner);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Control& c = table[i];
        const wxWindow* w = windows[i];
        SCOPED_TRACE("row " + std::to_string(i) + ", id " + std::to_string(c.row.id) +
                     (c.captionText ? std::string(" ") + c.captionText : std::string()));
        EXPECT_EQ(w->IsShown(), !c.hidden);
        EXPECT_EQ(w->IsThisEnabled(), c.enabled);
        if (c.caption) {
            EXPECT_EQ(w->HasFlag(wxALIGN_CENTRE_HORIZONTAL), c.caption->centred) << "centred caption";
        }
        if (c.fixedWidth > 0) {
            expectWidth(box, *w, c.fixedWidth);
        } else if (c.caption) {
            EXPECT_EQ(w->GetSize().x, w->GetBestSize().x) << "a caption of its text's width";
        }
        if (dynamic_cast<const wxtyColorKnob*>(w) != nullptr) {
            EXPECT_EQ(w->GetBorder(), wxBORDER_NONE);
            EXPECT_EQ(w->GetForegroundColour().Alpha(), 255);
            EXPECT_EQ(w->GetBackgroundColour().Alpha(), 255);
        }
        if (const auto* spin = dynamic_cast<const wxSpinCtrlDouble*>(w)) {
            ASSERT_TRUE(c.increment && c.digits);
            const int width = c.width == 0 ? defaultSpinWidth(box, *spin) : c.width;
            expectWidth(box, *spin, width);
            EXPECT_TRUE(spin->HasFlag(wxSP_ARROW_KEYS));
            EXPECT_TRUE(spin->HasFlag(wxTE_PROCESS_ENTER));
            EXPECT_DOUBLE_EQ(spin->GetIncrement(), *c.increment);
            EXPECT_EQ(int(spin->GetDigits()), *c.digits);
            EXPECT_EQ(spin->GetTextValue(), wxString(c.shown));
        }
    }
}

}  // namespace orvel::test::group

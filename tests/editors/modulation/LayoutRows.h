#pragma once
// Rows of the layout tables of the modulation and tremolo editors, one maker
// per kind of window, and the test panel both layouts are built into.

#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace orvel::test::layout {

inline const wxColour kLabelText(255, 255, 255);
inline const wxColour kLabelFill(120, 120, 120);
inline const wxColour kEqLevel(255, 128, 0);
inline const wxColour kEqShape(255, 255, 0);
inline const wxColour kWhite(255, 255, 255);

inline ExpectedWindow scrolled(int id) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtyScrolledWindow";
    row.name = "scrolledWindow";
    row.parent = "editor";
    return row;
}

inline ExpectedWindow box(int id, const wxString& caption, const wxString& parent) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxStaticBox";
    row.name = "groupBox";
    row.label = caption;
    row.parent = parent;
    return row;
}

// Every knob of both editors starts at 127 of 0..255 with the tool tip "127".
inline ExpectedWindow knob(int id, const wxString& name, const wxString& parent, const wxColour& colour,
                           const wxSize& size = wxSize(60, 55)) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtyColorKnob";
    row.name = name;
    row.parent = parent;
    row.size = size;
    row.range = std::pair{0.0, 255.0};
    row.value = 127;
    row.toolTip = "127";
    row.foreground = colour;
    row.background = colour;
    return row;
}

// A caption or unit text; `toolTip` "" means it has none.
inline ExpectedWindow text(const wxString& label, const wxString& parent, const wxString& toolTip = "") {
    ExpectedWindow row;
    row.id = wxID_STATIC;
    row.className = "wxtyStaticText";
    row.name = "staticText";
    row.label = label;
    row.parent = parent;
    row.toolTip = toolTip;
    return row;
}

inline ExpectedWindow status(const wxString& label, const wxString& parent, const wxSize& size) {
    ExpectedWindow row;
    row.id = wxID_STATIC;
    row.className = "wxtyStatusLabel";
    row.name = "panel";
    row.label = label;
    row.parent = parent;
    row.size = size;
    row.foreground = kLabelText;
    row.background = kLabelFill;
    return row;
}

inline ExpectedWindow choice(int id, const wxString& name, const wxString& parent, const std::vector<wxString>& items,
                             const wxString& selection) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtyChoice";
    row.name = name;
    row.parent = parent;
    row.items = items;
    row.selection = selection;
    return row;
}

inline ExpectedWindow spin(int id, const wxString& name, const wxString& parent, double minimum, double maximum) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtySpinCtrlDouble";
    row.name = name;
    row.parent = parent;
    row.range = std::pair{minimum, maximum};
    return row;
}

inline ExpectedWindow spin(int id, const wxString& name, const wxString& parent, double minimum, double maximum,
                           double value) {
    ExpectedWindow row = spin(id, name, parent, minimum, maximum);
    row.value = value;
    return row;
}

// A button, check box or toggle; `value` is left out for a push button.
inline ExpectedWindow control(int id, const std::string& className, const wxString& name, const wxString& parent,
                              const wxString& label, std::optional<double> value = std::nullopt) {
    ExpectedWindow row;
    row.id = id;
    row.className = className;
    row.name = name;
    row.parent = parent;
    row.label = label;
    row.value = value;
    return row;
}

// The texts of the captions under `root` in creation order, with the line
// breaks that wrapping inserts turned back into blanks.
inline std::vector<wxString> unwrappedCaptions(const wxWindow& root) {
    std::vector<wxString> texts;
    for (const wxWindow* child : root.GetChildren()) {
        if (dynamic_cast<const wxStaticText*>(child) != nullptr) {
            wxString label = child->GetLabel();
            label.Replace("\n", " ");
            texts.push_back(label);
        }
        const std::vector<wxString> below = unwrappedCaptions(*child);
        texts.insert(texts.end(), below.begin(), below.end());
    }
    return texts;
}

inline std::size_t windowCount(const wxWindow& root) {
    const std::string dump = dumpLayout(root);
    return static_cast<std::size_t>(std::count(dump.begin(), dump.end(), '\n'));
}

// The width and the Return handling of a spin control, which the layout
// table does not compare.
struct SpinShape {
    int id;
    int width;  // -1: the toolkit's default
    bool processEnter;
};

inline void expectSpinShapes(const wxWindow& root, const std::vector<SpinShape>& shapes) {
    std::size_t enterCount = 0;
    for (const SpinShape& shape : shapes) {
        SCOPED_TRACE(shape.id);
        const wxWindow* window = root.FindWindow(shape.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->HasFlag(wxTE_PROCESS_ENTER), shape.processEnter);
        EXPECT_TRUE(window->HasFlag(wxSP_ARROW_KEYS));
        if (shape.width > 0) {
            EXPECT_EQ(window->GetSize().GetWidth(), shape.width);
        }
        enterCount += shape.processEnter ? 1 : 0;
    }
    // No other window of the editor reacts to Return in its own text.
    std::vector<const wxWindow*> pending{&root};
    std::size_t found = 0;
    while (!pending.empty()) {
        const wxWindow* w = pending.back();
        pending.pop_back();
        if (w != &root && dynamic_cast<const wxSpinCtrlDouble*>(w) != nullptr && w->HasFlag(wxTE_PROCESS_ENTER)) {
            ++found;
        }
        for (const wxWindow* child : w->GetChildren()) {
            pending.push_back(child);
        }
    }
    EXPECT_EQ(found, enterCount);
}

// ---- Sizer placements ------------------------------------------------------

// The sizer under `root` that holds `target` (a window or a sizer), or null.
template <class T>
wxSizer* holderOf(wxSizer& root, const T* target) {
    for (wxSizerItem* item : root.GetChildren()) {
        const void* held =
            item->IsWindow() ? static_cast<const void*>(item->GetWindow()) : static_cast<const void*>(item->GetSizer());
        if (held != nullptr && held == static_cast<const void*>(target)) {
            return &root;
        }
        if (item->IsSizer()) {
            if (wxSizer* found = holderOf(*item->GetSizer(), target)) {
                return found;
            }
        }
    }
    return nullptr;
}

// How one window or sizer sits in the sizer that holds it.
struct Placement {
    const char* what;
    int flags;
    int border;
};

template <class T>
void expectPlaced(wxSizer& root, const T* target, const Placement& expected) {
    SCOPED_TRACE(expected.what);
    wxSizer* holder = holderOf(root, target);
    ASSERT_NE(holder, nullptr);
    const wxSizerItem* item = nullptr;
    for (wxSizerItem* candidate : holder->GetChildren()) {
        if (candidate->GetWindow() == static_cast<const void*>(target) ||
            candidate->GetSizer() == static_cast<const void*>(target)) {
            item = candidate;
        }
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetFlag(), expected.flags);
    EXPECT_EQ(item->GetBorder(), expected.border);
    EXPECT_EQ(item->GetProportion(), 0);
}

// The group sizer of a box, the column sizer of a knob, the row sizer
// around a column: the sizers the layouts keep no pointer to.
inline wxSizer* sizerOf(const wxWindow* window) { return window->GetContainingSizer(); }
inline wxSizer* outerOf(wxSizer& root, const wxSizer* sizer) { return holderOf(root, sizer); }

// The panel an editor would be: a named panel in a shown frame.
class LayoutPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(900, 1000));
        editor = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "editor");
    }
    void TearDown() override { frame->Destroy(); }

    void show() {
        frame->Show();
        flushToolkitEvents();
    }

    void expectLayout(const std::vector<ExpectedWindow>& table) {
        EXPECT_EQ(describeMismatches(checkLayout(*editor, table)), "");
        EXPECT_EQ(windowCount(*editor), table.size()) << dumpLayout(*editor);
    }

    wxFrame* frame = nullptr;
    wxPanel* editor = nullptr;
};

}  // namespace orvel::test::layout

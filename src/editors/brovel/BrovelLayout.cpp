/*
 * Builds the editor page from the outside in: a sizer on the editor, the scrolled window in it, a
 * column sizer in that, then the panels from top to bottom. The panel builders take the scrolled
 * window as parent and record their controls in the shared BrovelControls, so that window must
 * exist before they run. The page's panel style is defined here too.
 */
#include "editors/brovel/BrovelLayout.h"
#include "editors/brovel/BrovelLayoutParts.h"

#include "widgets/ToolkitWrappers.h"

#include <wx/sizer.h>

namespace orvel::brovel {

namespace layout {

// Built on the first call and then shared by reference, so it does not depend on the start-up
// order of source files.
const b::PanelStyle& brovelPanelStyle() {
    static const b::PanelStyle style{.knob = {237, 234, 214},
                                     .text = {255, 255, 255},
                                     .controlFill = {82, 82, 82},
                                     .knobSize = {60, 50},
                                     .knobMaximum = 254,
                                     .cornerRadius = 5,
                                     .translateToggleLabels = true};
    return style;
}

}  // namespace layout

namespace {

// Bigger than the page needs, so the editor's size hints ask for room to
// scroll through every panel.
const wxSize kScrolledMinimum(850, 3000);
constexpr int kScrollRate = 10;

// The column owns the row once it is added; callers only borrow the pointer to fill it.
wxSizer* addRow(wxSizer& column) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    column.Add(row, 0, wxALL, 0);
    return row;
}

}  // namespace

void buildBrovelLayout(wxWindow& editor, BrovelControls& controls) {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    editor.SetSizer(top);  // deletes a sizer set before

    controls.m_scrolled_window = new wxtyScrolledWindow(&editor, kScrolledWindowId, wxDefaultPosition, wxDefaultSize,
                                                        wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
    top->Add(controls.m_scrolled_window, 0, wxEXPAND | wxALL, 0);
    // The unit counts of 0 set no extent here; that is left to the column sizer.
    controls.m_scrolled_window->SetScrollbars(kScrollRate, kScrollRate, 0, 0, 0, 0);
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    controls.m_scrolled_window->SetSizer(column);
    wxWindow& scrolled = *controls.m_scrolled_window;

    buildCompressorPanel(scrolled, *column, controls);
    buildEqAndAssignmentRow(scrolled, *addRow(*column), controls);
    addRow(*column);  // an empty box between the two rows of panels
    buildGlobalRow(scrolled, *addRow(*column), controls);

    controls.m_scrolled_window->SetMinSize(kScrolledMinimum);
}

}  // namespace orvel::brovel

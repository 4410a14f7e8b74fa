#pragma once
// The compressor pedal's editor page (model 252): the window ids, the 116
// controls the editor keeps, and the one construction pass that builds the
// scrolled page: the "Compressor/Expander" panel (top row, compressor rows
// A and B), then the rows of the EQ, knob assignment, external control,
// on/off and makeup panels.
//
// The ids are fixed: the editor's handlers know the controls by them.
// Builders create windows in table order, bind nothing and raise no event;
// choice items, pictures and start values come afterwards (BrovelLists).

class wxWindow;
class wxtyScrolledWindow;

namespace orvel::brovel {

// ==== Ids and kept controls (being completed with the layout) ====
inline constexpr int kScrolledWindowId = 25201;

// In the order the construction pass creates them; all null until then.
struct BrovelControls {
    wxtyScrolledWindow* m_scrolled_window = nullptr;
};
// ==== End of ids and kept controls ====

// ==== Construction pass (BrovelLayout.cpp and the row files) ====
// Builds the whole page on `editor` (its sizer, the scrolled window and
// everything in it) and fills `controls`. Sends nothing, binds nothing, puts
// no item into any choice.
void buildBrovelLayout(wxWindow& editor, BrovelControls& controls);
// ==== End of construction pass ====

}  // namespace orvel::brovel

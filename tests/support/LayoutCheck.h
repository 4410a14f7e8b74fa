#pragma once
// Compares an editor's window tree with a table of expected windows, so an
// editor's layout test is a table of rows rather than a run of asserts per
// control.
//
// The rows are matched in order against the windows under the root, walked
// depth first with siblings in creation order (the order ids and tab order
// come from). A row matches the next window, after the previous row's match,
// whose id equals the row's id (and whose class equals the row's class when
// the row gives one); windows the table leaves out are skipped. Every other
// field of a row is optional and is compared only when given.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class wxWindow;

namespace orvel::test {

struct ExpectedWindow {
    int id = 0;
    // The window's dynamic C++ class, e.g. "wxtyColorKnob", "wxStaticBox".
    std::optional<std::string> className;
    // The window name (GetName).
    std::optional<wxString> name;
    // The parent window: its label when it has one (a group box's caption),
    // otherwise its window name.
    std::optional<wxString> parent;
    std::optional<wxSize> size;
    // Minimum and maximum of a knob, slider or spin control (the program's
    // own spin and two-thumb slider included).
    std::optional<std::pair<double, double>> range;
    // Value of a knob, slider, spin control, toggle or check box (0 or 1); of
    // a two-thumb slider its first thumb.
    std::optional<double> value;
    std::optional<wxString> toolTip;
    // The help text (context help), "" for none.
    std::optional<wxString> helpText;
    // The label (a caption's text, a button's label, the text the program's
    // own choice shows while nothing is selected, a group panel's title).
    std::optional<wxString> label;
    // How the program's own choice shows its entries: 0 text, 1 pictures,
    // 2 text and pictures.
    std::optional<int> displayMode;
    // The entries of a choice or list, in order, and the selected entry's text
    // ("" for no selection).
    std::optional<std::vector<wxString>> items;
    std::optional<wxString> selection;
    std::optional<wxColour> foreground;
    std::optional<wxColour> background;
    // The text the program's own spin draws: its number and unit.
    std::optional<wxString> shownText;
    // Whether a group panel's header has the ON/OFF switch and the reset link.
    std::optional<bool> hasSwitch;
    std::optional<bool> hasResetLink;
};

struct LayoutMismatch {
    std::size_t row = 0;  // index into the table
    int id = 0;
    std::string field;
    std::string expected;
    std::string found;
};

// Every difference between the table and the windows under `root` (the root
// itself is not one of the windows). An empty result means the tree matches.
std::vector<LayoutMismatch> checkLayout(const wxWindow& root, const std::vector<ExpectedWindow>& table);

// One line per mismatch: "row 3, id 10002: items: expected [A, B], found [A, C]";
// empty for none. Meant for a test's failure message.
std::string describeMismatches(const std::vector<LayoutMismatch>& mismatches);

// The windows under `root` in the order the rows are matched against:
// "id class name" per line, for writing a table from an existing panel.
std::string dumpLayout(const wxWindow& root);

}  // namespace orvel::test

#pragma once
// A hardware options dialog's settings as a table of rows: each row is a list
// or a check box standing for one field of the settings block. One builder
// lays the rows out, one function shows a block in them and one tells which
// option and value a user's change sends, so a dialog is its table plus what
// is its own.
//
// GUI thread only.

#include "device/models/GlobalSettingsLayout.h"

#include <wx/arrstr.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class wxCommandEvent;
class wxSizer;
class wxWindow;

namespace orvel {

struct OptionRow {
    enum class Kind { list, check };
    Kind kind;
    int id;               // the control's window id
    const char* caption;  // translated when shown
    // A list's entries in value order, translated when shown; empty: the MIDI
    // channels "1" to "16" (value = channel - 1).
    std::initializer_list<const char*> items;
    // Where the block holds the setting; its id is the option a change sends.
    family24x::GlobalField field;
    // A list row of the label-and-field arrangement ends with a 5 x 5 spacer.
    bool trailingSpacer = true;
    enum class Placement {
        indented,  // at the arrangement's place
        // The row's box centred in the column (label-and-field arrangement).
        centred,
        // Made, shown and sent like the others, but never on screen (a
        // setting the pedal keeps that the user is not offered); give such
        // a row no trailing spacer, or it leaves a gap.
        hidden
    };
    Placement placement = Placement::indented;
};

enum class OptionRowArrangement {
    // Every row a horizontal box indented 10 px; a list row is its caption (a
    // column `captionWidth` wide, grown to the widest caption where the
    // toolkit's font needs more) beside the list; a check-box row is the
    // check box alone.
    labelAndField,
    // Every row a horizontal box led by a 5 x 5 spacer, then the check box,
    // or the caption (at its own width) above the list; no trailing spacer.
    stacked
};

// How the rows look; a list is `listWidth` wide in either arrangement.
struct OptionRowShape {
    int captionWidth = 130;
    int listWidth = 200;
    OptionRowArrangement arrangement = OptionRowArrangement::labelAndField;
};

// The entries of a list row, translated (the channel numbers are not).
wxArrayString optionRowItems(const OptionRow& row);

// Builds the rows under `parent` into `sizer` in table order, each control in
// its first state (first entry, unchecked). Returns the controls in row order.
std::vector<wxWindow*> addOptionRows(wxWindow& parent, wxSizer& sizer, std::span<const OptionRow> rows,
                                     const OptionRowShape& shape);

// What a list that has the keyboard focus does when a block is shown.
enum class FocusedList {
    keep,  // keeps its selection: the user is operating it
    set    // shows the block like the others
};

// Shows the block in the controls (`controls` in row order): a list selects
// the field's value, or nothing for a value beyond its entries; a check box is
// checked for any non-zero value. Setting from code raises no event. A field
// the block is too short for is left as it is.
void showOptionRows(std::span<const OptionRow> rows, std::span<wxWindow* const> controls,
                    std::span<const std::uint8_t> block, FocusedList focused);

// The option and value a user's change of a row's control sends: a list's
// selected index, or 1 / 0 for a check box; nothing for an id no row has.
std::optional<std::pair<int, int>> optionChange(std::span<const OptionRow> rows, const wxCommandEvent& event);

}  // namespace orvel

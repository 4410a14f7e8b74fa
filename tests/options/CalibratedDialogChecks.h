#pragma once
// The parts of a hardware options dialog's expected window tree that the
// dialogs with the two-input calibration pane share: rows of captions, lists
// and check boxes, the collapsible pane and its calibration groups, and the
// pane's indicators and their colours.
// Each dialog's test keeps its own rows for what differs; the forms below say
// what a dialog's calibration rows carry, so a test checks exactly what it
// checked when it wrote the rows itself.

#include "options/MidiChannelItems.h"
#include "options/OptionsDialogDriver.h"
#include "support/LayoutCheck.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/collpane.h>
#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace orvel::test::options {

// The calibration indicator's colours: grey at rest, green while a run
// blinks it.
inline const wxColour kGreen(0, 255, 0);
inline const wxColour kGrey(128, 128, 128);

// The indicators in the calibration pane `paneId`, expression group first.
inline std::vector<wxWindow*> calibrationIndicators(wxWindow& dialog, int paneId) {
    std::vector<wxWindow*> found;
    for (wxWindow* child : dynamic_cast<wxCollapsiblePane&>(find(dialog, paneId)).GetPane()->GetChildren()) {
        if (dynamic_cast<wxtyStatusLabel*>(child) != nullptr) {
            found.push_back(child);
        }
    }
    return found;
}

// Appends the rows of captions, captioned lists and check boxes as the
// options dialogs make them.
class OptionRows {
public:
    explicit OptionRows(std::vector<orvel::test::ExpectedWindow>& rows) : m_rows(rows) {}

    void text(int id, const wxString& caption, const char* name = "staticText") {
        orvel::test::ExpectedWindow r;
        r.id = id;
        r.className = "wxtyStaticText";
        r.name = name;
        r.label = caption;
        m_rows.push_back(r);
    }
    // The list's caption, then the list showing `selection` ("" for none).
    void list(int id, const char* caption, std::vector<wxString> items, const wxString& selection) {
        text(wxID_STATIC, caption);
        orvel::test::ExpectedWindow r;
        r.id = id;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = std::move(items);
        r.selection = selection;
        m_rows.push_back(r);
    }
    void check(int id, const char* caption, double value) {
        orvel::test::ExpectedWindow r;
        r.id = id;
        r.className = "wxCheckBox";
        r.name = "check";
        r.label = caption;
        r.value = value;
        m_rows.push_back(r);
    }

private:
    std::vector<orvel::test::ExpectedWindow>& m_rows;
};

// The collapsible pane's own row. Its caption lives in the native expander,
// out of the toolkit's reach, so only its id, class and name are compared.
inline orvel::test::ExpectedWindow collapsiblePaneRow(int id) {
    orvel::test::ExpectedWindow pane;
    pane.id = id;
    pane.className = "wxCollapsiblePane";
    pane.name = "collapsiblePane";
    return pane;
}

// One calibration group: its heading and the ids of its controls.
struct CalibrationGroupIds {
    const char* heading;
    int minimum;
    int range;
    int calibrate;
    int reset;
};

// What a dialog's calibration rows carry beyond id, class, range, value and
// label: by default named spins, no indicator and unnamed buttons.
struct CalibrationRowForm {
    bool spinsNamed = true;             // the spins' window name is compared
    std::optional<wxColour> indicator;  // the group's indicator row, with its colour, where the dialog has one
    bool buttonsNamed = false;          // the buttons' window name is compared

    CalibrationRowForm withUnnamedSpins() const {
        CalibrationRowForm form = *this;
        form.spinsNamed = false;
        return form;
    }
    CalibrationRowForm withIndicator(const wxColour& colour) const {
        CalibrationRowForm form = *this;
        form.indicator = colour;
        return form;
    }
    CalibrationRowForm withNamedButtons() const {
        CalibrationRowForm form = *this;
        form.buttonsNamed = true;
        return form;
    }
};

// Appends each group's rows: heading, Min and Range spins (0 to 1023,
// showing `spins[2g]` and `spins[2g + 1]`), the indicator where the form has
// one, then Calibrate and Reset.
inline void appendCalibrationGroups(std::vector<orvel::test::ExpectedWindow>& rows,
                                    const std::vector<CalibrationGroupIds>& groups, const std::vector<double>& spins,
                                    const CalibrationRowForm& form) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const CalibrationGroupIds& group = groups[g];
        orvel::test::ExpectedWindow heading;
        heading.id = wxID_STATIC;
        heading.className = "wxtyStaticText";
        heading.name = "staticText";
        heading.label = group.heading;
        rows.push_back(heading);
        for (const auto& [id, value] :
             {std::pair{group.minimum, spins.at(2 * g)}, {group.range, spins.at(2 * g + 1)}}) {
            orvel::test::ExpectedWindow r;
            r.id = id;
            r.className = "wxtySpinCtrlDouble";
            if (form.spinsNamed) {
                r.name = "wxSpinCtrlDouble";
            }
            r.range = std::pair{0.0, 1023.0};
            r.value = value;
            rows.push_back(r);
        }
        if (form.indicator) {
            orvel::test::ExpectedWindow lamp;
            lamp.id = wxID_STATIC;
            lamp.className = "wxtyStatusLabel";
            lamp.background = *form.indicator;
            rows.push_back(lamp);
        }
        for (const auto& [id, caption] : {std::pair{group.calibrate, "Calibrate"}, {group.reset, "Reset"}}) {
            orvel::test::ExpectedWindow r;
            r.id = id;
            r.className = "wxtyButton";
            if (form.buttonsNamed) {
                r.name = "button";
            }
            r.label = caption;
            rows.push_back(r);
        }
    }
}

}  // namespace orvel::test::options

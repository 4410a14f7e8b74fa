// "Sample Rate".

#include "editors/quintar/QuintarDestructionParts.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

#include <vector>

namespace orvel::quintar {

namespace b = orvel::builders;

namespace destruction {

std::span<const ControlRow> sampleRateRows() {
    // Static, because the returned span points into this vector and is used after the call ends.
    // In these four rows the user parameter and the refresh byte carry the same number, 68 to 71,
    // so a change to one usually means a change to both.
    static const std::vector<ControlRow> rows = {
        {.id = 25394,
         .name = "m_srr_panel",
         .kind = ControlKind::panel,
         .userParam = 68,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 165, .rule = WordRule::flagInverted}}},
         .refreshByte = 68},
        {.id = 25395,
         .name = "m_dm_srr_rate",
         .kind = ControlKind::knob,
         .userParam = 69,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 162}}},
         .refreshByte = 69},
        {.id = 25397,
         .name = "m_dm_srr_mod",
         .kind = ControlKind::knob,
         .userParam = 70,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 163}}},
         .refreshByte = 70},
        {.id = 25398,
         .name = "m_dm_srr_level",
         .kind = ControlKind::slider,
         .userParam = 71,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 164}}},
         .refreshByte = 71},
    };
    return rows;
}

// 25394 is the id of the panel row above, and the two must stay equal.
void startSampleRate(TY253_Quintar_Editor& editor) { startSwitchedOff(editor, 25394); }

}  // namespace destruction

void fillSampleRate(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace destruction;
    // The panel must already have its sizer, as the pointer is followed without a check.
    wxSizer& sizer = *panel.GetSizer();
    b::addSectionHeaderSpacer(sizer);
    const b::Placement column{0, wxALIGN_TOP | wxALL, 2};
    const b::Placement inColumn{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0};
    // These entries are descriptions in creation order. The first end() closes the Rate column,
    // the last one the row opened by row(), so an entry added here must keep the pairs balanced.
    b::Items items = {
        row(),
        // The Rate knob, its caption and the status box under them.
        b::beginColumn(column),
        b::colourKnob(25395, "127", wxSize(60, 50), inColumn, keepIn(editor)),
        b::caption("Rate", inColumn, wxALIGN_CENTRE),
        // Nothing writes this box.
        b::readout(25396, wxSize(60, 22), inColumn, keepIn(editor)),
        b::end(),
        knobOver(editor, 25397, "0", "Mod Depth"),
        b::end(),
    };
    // Added after the row is closed, so the mix items for slider 25398 go below the knobs instead
    // of beside them.
    appendMixRow(editor, items, 25398, MixGroup::sampleRate);
    // The controls are made from the list here, so an item appended after this call would not
    // appear.
    b::buildPanelItems(panel, sizer, items, style());
}

}  // namespace orvel::quintar

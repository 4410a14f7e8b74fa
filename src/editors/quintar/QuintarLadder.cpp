// "Ladder Filter".

#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

#include <wx/sizer.h>

namespace orvel::quintar {

namespace {

// Shared by the row table and startLadder, so the panel that sends is also the one switched off at
// start.
constexpr int kLadderPanelId = 25344;

// Each knob maps its ratio linearly onto its own range.
ControlRow ladderKnob(int id, const char* name, int parameter, int index, double k, double c) {
    // k is the slope and c the word's value at ratio 0. For "Freq", 0.625 and 0.375 give 0.375 to
    // 1; for "Drive", 7 and 1 give 1 to 8. A negative k, as for "Q", runs downwards from 0.
    return {.id = id,
            .name = name,
            .kind = ControlKind::knob,
            .userParam = parameter,
            .path = SendPath::twoPaths,
            .writes = {{{index, WordRule::encRatio, k, c}}},
            .refreshByte = parameter};
}

}  // namespace

// The rows are static because the returned span only points at them.
std::span<const ControlRow> ladderRows() {
    static const std::array<ControlRow, 6> rows = {{
        {.id = kLadderPanelId,
         .name = "m_ladder_panel",
         .kind = ControlKind::panel,
         .userParam = 23,
         .path = SendPath::twoPaths,
         .writes = {{{190, WordRule::flagInverted}}},
         .refreshByte = 23},
        ladderKnob(25345, "m_ladder_freq", 24, 184, 0.625, 0.375),
        ladderKnob(25346, "m_ladder_q", 25, 185, -3.99, 0),
        ladderKnob(25347, "m_ladder_drive", 26, 186, 7, 1),
        ladderKnob(25348, "m_ladder_depth", 27, 187, 0.5, 0),
        ladderKnob(25349, "m_ladder_self", 28, 188, -1, 0),
    }};
    return rows;
}

void fillLadder(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Keep keep = keepIn(editor);
    const Placement column{0, wxALL, 3};
    // The ids must match those in ladderRows, since the id is what links a knob to its row. The
    // single end() closes the row.
    const Items items{groupHeaderSpacer(),
                      beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}),
                      knobOverCaption(25345, "Freq", "127", column, keep),
                      knobOverCaption(25346, "Q", "127", column, keep),
                      knobOverCaption(25347, "Drive", "0", column, keep),
                      knobOverCaption(25348, "Depth", "0", column, keep),
                      knobOverCaption(25349, "Self-Mod", "0", column, keep),
                      end()};
    buildPanelItems(panel, *panel.GetSizer(), items, effectGroupStyle());
    keepHeaderVisible(panel);
}

// Does nothing if the panel cannot be found, so the controls must exist first.
void startLadder(TY253_Quintar_Editor& editor) { startSwitchedOff(editor, kLadderPanelId); }

}  // namespace orvel::quintar

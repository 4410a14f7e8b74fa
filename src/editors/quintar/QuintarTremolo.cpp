// "Tremolo" and "Bad Cable".

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

namespace orvel::quintar {

namespace {

constexpr int kTremoloPanelId = 25327;
constexpr int kBadCablePanelId = 25329;
constexpr int kThresholdId = 25330;
constexpr int kThresholdIndex = 179;
// Below any signal: the cable never drops out.
constexpr double kThresholdOff = -0.001;

std::uint32_t thresholdWord(double value, double /*ratio*/) { return enc(logStep(value, 0.002, 0.2)); }

}  // namespace

// The group has no index of its own: off parks the threshold below any
// signal, on puts the knob's threshold back (asking the box again).
void OnBadCablePanelSwitch(TY253_Quintar_Editor& editor) {
    auto* panel = editor.ControlAs<wxtyCustomPanel>(kBadCablePanelId);
    if (panel == nullptr) {
        return;
    }
    if (editor.UsesUserControls()) {
        editor.Submit(kBadCablePanelId, 0, Sequence().user(11, panel->IsOn() ? 1 : 0));
        return;
    }
    if (panel->IsOn()) {
        editor.RunControlHandler(kThresholdId, ControlKind::knob);
    } else {
        editor.Submit(kBadCablePanelId, 0, Sequence().dsp(kThresholdIndex, enc(kThresholdOff)));
    }
}

std::span<const ControlRow> tremoloRows() {
    static const std::array<ControlRow, 8> rows = {{
        {.id = kTremoloPanelId,
         .name = "m_trem_panel",
         .kind = ControlKind::panel,
         .userParam = 9,
         .path = SendPath::twoPaths,
         .writes = {{{193, WordRule::flagInverted}}},
         .refreshByte = 9},
        {.id = 25328,
         .name = "m_trem_depth",
         .kind = ControlKind::knob,
         .userParam = 10,
         .path = SendPath::twoPaths,
         .writes = {{{191, WordRule::encRatio}}},
         .refreshByte = 10},
        {.id = kBadCablePanelId,
         .name = "m_bad_panel",
         .kind = ControlKind::panel,
         .userParam = 11,
         .path = SendPath::twoPaths,
         .refreshByte = 11,
         .special = OnBadCablePanelSwitch},
        {.id = kThresholdId,
         .name = "m_bc_threshold",
         .kind = ControlKind::knob,
         .userParam = 12,
         .path = SendPath::twoPaths,
         .writes = {{{kThresholdIndex, WordRule::custom, 1, 0, thresholdWord}}},
         .refreshByte = 12},
        // The two step choices have no user-control parameter.
        {.id = 25331,
         .name = "m_bc_inter",
         .kind = ControlKind::choice,
         .path = SendPath::alwaysDsp,
         .writes = {{{182, WordRule::encValue}}}},
        {.id = 25332,
         .name = "m_bc_bounce",
         .kind = ControlKind::knob,
         .userParam = 13,
         .path = SendPath::twoPaths,
         .writes = {{{180, WordRule::encRatio}}},
         .refreshByte = 13},
        {.id = 25333,
         .name = "m_bc_inter_rate",
         .kind = ControlKind::choice,
         .path = SendPath::alwaysDsp,
         .writes = {{{183, WordRule::raw}}}},
        {.id = 25334,
         .name = "m_bc_noise",
         .kind = ControlKind::knob,
         .userParam = 14,
         .path = SendPath::twoPaths,
         .writes = {{{181, WordRule::encRatio, 0.1}}},
         .refreshByte = 14},
    }};
    return rows;
}

void fillTremolo(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Items items{groupHeaderSpacer(), knobOverCaption(25328, "Depth", "254",
                                                           {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}, keepIn(editor))};
    buildPanelItems(panel, *panel.GetSizer(), items, effectGroupStyle());
    keepHeaderVisible(panel);
}

void fillBadCable(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Keep keep = keepIn(editor);
    // The step choices show their items in pale yellow.
    const Keep keepStep = [&editor](wxWindow* w) {
        w->SetForegroundColour(wxColour(255, 255, 128));
        editor.KeepControl(w);
    };
    const Placement column{0, wxALL, 3};
    const Placement centred{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2};
    const Items items{groupHeaderSpacer(),
                      beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}),
                      beginColumn(column),
                      knobOverCaption(kThresholdId, "Threshold", "127", centred, keep),
                      choice(25331, wxSize(50, 22), centred, keepStep, "Pitch Detect Input 1"),
                      end(),
                      beginColumn(column),
                      knobOverCaption(25332, "Bounce", "127", centred, keep),
                      choice(25333, wxSize(50, 22), centred, keepStep, "Pitch Detect Input 1"),
                      end(),
                      knobOverCaption(25334, "From Noise\nGen", "0", column, keep),
                      end()};
    buildPanelItems(panel, *panel.GetSizer(), items, effectGroupStyle());
    keepHeaderVisible(panel);
}

void startTremolo(TY253_Quintar_Editor& editor) {
    for (const int id : {25331, 25333}) {
        startChoice(editor, id, {"0 - Low", "1", "2", "3 - High"}, 0);
    }
    startSwitchedOff(editor, kTremoloPanelId);
    startSwitchedOff(editor, kBadCablePanelId);
}

}  // namespace orvel::quintar

// "Compressor".

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomChoice.h"

#include <wx/sizer.h>

namespace orvel::quintar {

namespace {

constexpr int kCompressorPanelId = 25350;
constexpr int kLocationId = 25351;
// The pedal needs this long between the steps of a location change.
constexpr int kLocationPauseMs = 40;

std::uint32_t amountWord(double /*value*/, double ratio) { return enc(ratio * -60.0 / 192.0); }
std::uint32_t compressorSpeedWord(double value, double /*ratio*/) { return enc(logStep(value, 0.0002, 0.02)); }

}  // namespace

// Moving the compressor opens the new path before closing the old one, so
// the signal is never cut: "Pre" is 0, anything else "Post".
void OnCompressorLocationChanged(TY253_Quintar_Editor& editor) {
    auto* location = editor.ControlAs<wxtyCustomChoice>(kLocationId);
    if (location == nullptr) {
        return;
    }
    const int selection = location->GetSelection();
    if (editor.UsesUserControls()) {
        editor.Submit(kLocationId, 0, Sequence().user(30, selection));
        return;
    }
    const bool post = selection != 0;
    Sequence s;
    s.dsp(105, kFlagOn).dsp(106, 0).pause(kLocationPauseMs).dsp(104, flag(post)).pause(kLocationPauseMs);
    if (post) {
        s.dsp(106, kFlagOn);
    } else {
        s.dsp(105, 0);
    }
    editor.Submit(kLocationId, 0, s);
}

std::span<const ControlRow> compressorRows() {
    static const std::array<ControlRow, 5> rows = {{
        {.id = kCompressorPanelId,
         .name = "m_comp_panel",
         .kind = ControlKind::panel,
         .userParam = 29,
         .path = SendPath::twoPaths,
         .writes = {{{107, WordRule::flagInverted}}},
         .refreshByte = 29},
        {.id = kLocationId,
         .name = "m_comp_location",
         .kind = ControlKind::choice,
         .userParam = 30,
         .path = SendPath::twoPaths,
         .refreshByte = 30,
         .special = OnCompressorLocationChanged},
        {.id = 25352,
         .name = "m_comp_amount",
         .kind = ControlKind::knob,
         .userParam = 31,
         .path = SendPath::twoPaths,
         .writes = {{{103, WordRule::custom, 1, 0, amountWord}}},
         .refreshByte = 31},
        {.id = 25353,
         .name = "m_comp_speed",
         .kind = ControlKind::knob,
         .userParam = 32,
         .path = SendPath::twoPaths,
         .writes = {{{101, WordRule::custom, 1, 0, compressorSpeedWord}}},
         .refreshByte = 32},
        {.id = 25354,
         .name = "m_comp_makeup",
         .kind = ControlKind::knob,
         .userParam = 33,
         .path = SendPath::twoPaths,
         .writes = {{{102, WordRule::encRatio, 2.99, 1}}},
         .refreshByte = 33},
    }};
    return rows;
}

void fillCompressor(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Keep keep = keepIn(editor);
    const Placement column{0, wxALL, 3};
    const Items items{
        groupHeaderSpacer(),
        choice(kLocationId, wxSize(120, 22), {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}, keep, "Pitch Detect Input 1"),
        beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}),
        knobOverCaption(25352, "Compression", "127", column, keep),
        knobOverCaption(25353, "Speed", "127", column, keep),
        knobOverCaption(25354, "Make-up", "10", column, keep),
        end()};
    buildPanelItems(panel, *panel.GetSizer(), items, effectGroupStyle());
    keepHeaderVisible(panel);
}

void startCompressor(TY253_Quintar_Editor& editor) {
    startChoice(editor, kLocationId, {"Pre", "Post"}, 0);
    startSwitchedOff(editor, kCompressorPanelId);
}

}  // namespace orvel::quintar

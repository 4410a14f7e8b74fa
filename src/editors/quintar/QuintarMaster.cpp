// "Master Controls": mix, the three-band tone control and the output level.

#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

#include <array>

namespace orvel::quintar {

namespace {

constexpr int kMixId = 25319;
constexpr int kBassId = 25320;
constexpr int kBassFrequencyId = 25321;
constexpr int kMidId = 25322;
constexpr int kMidFrequencyId = 25323;
constexpr int kTrebleId = 25324;
constexpr int kTrebleFrequencyId = 25325;
constexpr int kOutputId = 25326;

// The tone controls have no signal-processor path: they are user controls
// in either mode. Each control shows again from the block byte of its
// parameter; the bass frequency counts from 25 Hz on the pedal.
constexpr ControlRow tone(int id, const char* name, ControlKind kind, int parameter, int offset = 0) {
    return {.id = id,
            .name = name,
            .kind = kind,
            .userParam = parameter,
            .userOffset = offset,
            .path = SendPath::alwaysUser,
            .refreshByte = parameter,
            .refreshOffset = offset};
}

constexpr std::array<ControlRow, 9> kMasterRows{{
    {.id = 25318, .name = "m_master_panel"},
    {.id = kMixId,
     .name = "m_mix",
     .kind = ControlKind::knob,
     .userParam = 1,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 81, .rule = WordRule::encRatio}}},
     .refreshByte = 1},
    tone(kBassId, "m_bass", ControlKind::knob, 2),
    tone(kBassFrequencyId, "m_bass_frequency", ControlKind::spin, 3, 25),
    tone(kMidId, "m_mid", ControlKind::knob, 4),
    tone(kMidFrequencyId, "m_mid_frequency", ControlKind::spin, 5),
    tone(kTrebleId, "m_treble", ControlKind::knob, 6),
    tone(kTrebleFrequencyId, "m_treble_frequency", ControlKind::spin, 7),
    // 0..2: the middle of the knob is unity gain.
    {.id = kOutputId,
     .name = "m_output",
     .kind = ControlKind::knob,
     .userParam = 8,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 80, .rule = WordRule::encRatio, .k = 2}}},
     .refreshByte = 8},
}};

}  // namespace

std::span<const ControlRow> masterRows() { return kMasterRows; }

void fillMasterControls(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Placement contentRow{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5};
    const Keep keep = [&editor](wxWindow* window) { editor.KeepControl(window); };
    const Placement column{0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5};
    const Placement centred{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1};
    const wxSize knobSize(60, 50);
    const wxSize spinSize(60, 22);
    const wxColour white(255, 255, 255);
    const wxColour fill(82, 82, 82);
    // The bass spin shows its own value in hertz; mid and treble show their
    // step on a logarithmic scale.
    const SpinRange bassHz{.minimum = 25, .maximum = 275, .displayLow = 1, .displayHigh = 100, .unit = "Hz"};
    const SpinRange midHz{
        .minimum = 0, .maximum = 254, .displayLow = 200, .displayHigh = 2500, .unit = "Hz", .logarithmic = true};
    const SpinRange trebleHz{
        .minimum = 0, .maximum = 254, .displayLow = 1000, .displayHigh = 6000, .unit = "Hz", .logarithmic = true};
    const auto spin = [&](int id, const SpinRange& range) {
        return withColours(customSpin(id, range, spinSize, centred, keep), white, fill);
    };

    const Items items{
        beginRow(contentRow),
        beginColumn(column),
        colourKnob(kMixId, "254", knobSize, centred, keep),
        caption("Mix", centred),
        end(),
        beginColumn(column),
        colourKnob(kBassId, "127", knobSize, centred, keep),
        caption("Bass", centred),
        spin(kBassFrequencyId, bassHz),
        end(),
        beginColumn(column),
        colourKnob(kMidId, "127", knobSize, centred, keep),
        caption("Mid", centred),
        spin(kMidFrequencyId, midHz),
        end(),
        beginColumn(column),
        colourKnob(kTrebleId, "127", knobSize, centred, keep),
        caption("Treble", centred),
        spin(kTrebleFrequencyId, trebleHz),
        end(),
        beginColumn(column),
        colourKnob(kOutputId, "127", knobSize, centred, keep),
        caption("Output", centred),
        end(),
        end(),
    };
    PanelStyle style;
    style.knob = wxColour(255, 182, 0);
    style.text = white;
    style.controlFill = fill;
    style.knobSize = knobSize;
    // Below the header that straddles the panel's top edge, as in the other
    // groups.
    addSectionHeaderSpacer(*panel.GetSizer());
    buildPanelItems(panel, *panel.GetSizer(), items, style);
}

}  // namespace orvel::quintar

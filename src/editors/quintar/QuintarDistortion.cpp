// "Distortion".

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarDestructionParts.h"
#include "editors/quintar/QuintarGroupConstants.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"

#include <wx/sizer.h>

#include <vector>

namespace orvel::quintar {

namespace b = orvel::builders;

namespace destruction {

// The cut filters' coefficients are computed for the processor's rate.
std::uint32_t distortionLowCutWord(double step, double /*ratio*/) {
    // The limits 10 and 300 must equal the display limits of the spin control in fillDistortion(),
    // or the shown frequency would differ from the one sent. The ratio is unused, but the
    // signature has to fit DspWrite::word.
    return enc(onePole(logStep(step, 10, 300), kSampleRate));
}

// The coefficient falls as the cut-off rises, reaches 0 at a quarter of the sample rate and is
// negative above it, where enc() gives the two's complement form.
std::uint32_t distortionHighCutWord(double step, double /*ratio*/) {
    return enc(onePole(logStep(step, 1000, 20000), kSampleRate));
}

// Parameter and refresh byte are the same number in each row that has them, but they do not follow
// the layout order: the LFO depth is 61, while the high cut and slew after it are 59 and 60. Drive
// at its start position 80 gives 15.499 * 80 / 254 + 0.5, about 5.38.
std::span<const ControlRow> distortionRows() {
    static const std::vector<ControlRow> rows = {
        {.id = 25378,
         .name = "m_dist_panel",
         .kind = ControlKind::panel,
         .userParam = 56,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 16, .rule = WordRule::flagInverted}}},
         .refreshByte = 56},
        // The type's number itself, not a fixed-point word.
        {.id = 25379,
         .name = "m_dm_dist_type",
         .kind = ControlKind::choice,
         .userParam = 57,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 11, .rule = WordRule::raw}}},
         .refreshByte = 57},
        // No user-control parameter: always the processor's word.
        {.id = 25380,
         .name = "m_dm_dist_hp",
         .kind = ControlKind::spin,
         .path = SendPath::alwaysDsp,
         .writes = {{{.index = 14, .rule = WordRule::custom, .word = distortionLowCutWord}}}},
        // 0.5 to 15.999: below the word's limit of 16.
        {.id = 25381,
         .name = "m_dm_dist_drive",
         .kind = ControlKind::knob,
         .userParam = 58,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 9, .k = 15.499, .c = 0.5}}},
         .refreshByte = 58},
        {.id = 25382,
         .name = "m_dm_dist_drive_lfo",
         .kind = ControlKind::knob,
         .userParam = 61,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 10, .k = 15.99}}},
         .refreshByte = 61},
        {.id = 25383,
         .name = "m_dm_dist_lp",
         .kind = ControlKind::knob,
         .userParam = 59,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 13, .rule = WordRule::custom, .word = distortionHighCutWord}}},
         .refreshByte = 59},
        {.id = 25384,
         .name = "m_dm_dist_slew",
         .kind = ControlKind::choice,
         .userParam = 60,
         .path = SendPath::twoPaths,
         .refreshByte = 60,
         .special = OnDistortionSlewChanged},
        {.id = 25385,
         .name = "m_dm_dist_level",
         .kind = ControlKind::slider,
         .userParam = 62,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 15}}},
         .refreshByte = 62},
    };
    return rows;
}

void startDistortion(TY253_Quintar_Editor& editor) {
    // The position in this list is the number sent as the type, both as parameter 57 and as raw
    // word 11: "Fold" is 9. Inserting or reordering names would therefore select other types on
    // the pedal. The start selection 1 is "Basic".
    startChoice(editor, 25379,
                {"Clean", "Basic", "Asymmetric", "Hard Clip", "Diode", "Smooth Diode", "Gated", "Octave",
                 "Smooth Octave", "Fold", "More Fold", "Fold Octave", "Diode Octave", "Fold, Smooth Octave",
                 "Gate, Diode, Octave", "Gate, Fold, Octave"},
                1);
    startChoice(editor, 25384, {"Silicon", "Germanium"}, 0);
    startSwitchedOff(editor, 25378);
    // Step 0 is the bottom of the logarithmic scale, 10 Hz.
    if (auto* lowCut = editor.ControlAs<wxtyCustomSpin>(25380)) {
        lowCut->SetValue(0);
    }
}

}  // namespace destruction

// Three rows of controls followed by the mix row. The spin control works in steps and only
// displays hertz, so its value goes through logStep() again when the word is made.
void fillDistortion(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace destruction;
    wxSizer& sizer = *panel.GetSizer();
    b::addSectionHeaderSpacer(sizer);
    const b::Placement inRow{0, wxALIGN_CENTER_VERTICAL | wxALL, 2};
    b::Items items = {
        row(),
        sideCaption("Type"),
        groupChoice(editor, 25379),
        sideCaption("Low Cut", kHighlightCaption),
        b::customSpin(25380, {.displayLow = 10, .displayHigh = 300, .unit = "Hz", .logarithmic = true}, wxSize(60, 22),
                      inRow, keepIn(editor)),
        b::end(),
        row(),
        knobOver(editor, 25381, "80", "Drive"),
        knobOver(editor, 25382, "0", "LFO Depth"),
        knobOver(editor, 25383, "0", "High Cut"),
        b::end(),
        row(),
        sideCaption("Slew"),
        groupChoice(editor, 25384),
        b::end(),
    };
    // The list ends with a closed row here, as appendMixRow() opens its own.
    appendMixRow(editor, items, 25385, MixGroup::distortion);
    b::buildPanelItems(panel, sizer, items, style());
}

// The row has no writes, so word 12 is sent from here alone; the user-control path is left to the
// generic handler.
void OnDistortionSlewChanged(TY253_Quintar_Editor& editor) {
    const ControlRow* row = findControlRow(25384, ControlKind::choice);
    if (row == nullptr) {
        return;
    }
    if (editor.UsesUserControls()) {
        editor.RunGenericHandler(*row);
        return;
    }
    // "Silicon" 0, "Germanium" 1.0; without a selection nothing.
    const int selection = static_cast<int>(editor.StateOf(*row).value);
    Sequence sequence;
    // Tested for both values because a plain flag rule would take any number other than 0 as
    // "Germanium". Otherwise the sequence stays empty, and Submit() still gets it.
    if (selection == 0 || selection == 1) {
        sequence.dsp(12, flag(selection == 1));
    }
    editor.Submit(row->id, 0, sequence);
}

}  // namespace orvel::quintar

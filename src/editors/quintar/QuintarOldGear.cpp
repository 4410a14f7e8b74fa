// "Old Gear": the equaliser types, low and high cut, bands and output.

#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarOldGearCurves.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>

#include <cmath>

namespace orvel::quintar {

namespace {

constexpr int kOldGearPanelId = 25355;
constexpr int kTypeId = 25356;
constexpr int kFlatId = 25357;
constexpr int kLowCutId = 25358;
constexpr int kLowCutLabelId = 25359;
constexpr int kHighCutId = 25360;
constexpr int kHighCutLabelId = 25361;
// The eight bands take the ids from here up to 25369, directly below kOutId. Code that loops over
// the bands adds k to this id, so the run must stay unbroken.
constexpr int kFirstBandId = 25362;
constexpr int kOutId = 25370;
// Band gains fill 20 to 27, which ends just before the first equaliser stage at address 28.
constexpr int kFirstBandIndex = 20;

std::uint32_t bandWord(double value, double /*ratio*/) { return eqBandWord(static_cast<int>(value)); }
// The gain passed to enc goes above one: the top of the slider gives 8.0.
std::uint32_t outputGainWord(double value, double /*ratio*/) { return enc(oldGearOutputGain(value)); }

// Builds the row of band k, with id, parameter and address all counting up together. Band 3, for
// example, is control 25365, parameter 41 and address 23. With k up to 7 the parameters end at 45,
// just below the 46 of the equaliser type.
ControlRow bandRow(int k, const char* name) {
    return {.id = kFirstBandId + k,
            .name = name,
            .kind = ControlKind::slider,
            .userParam = 38 + k,
            .path = SendPath::twoPaths,
            .writes = {{{kFirstBandIndex + k, WordRule::custom, 1, 0, bandWord}}},
            .refreshByte = 38 + k};
}

// A cut knob's handler: its parameter, or its stage and value label.
void runCut(TY253_Quintar_Editor& editor, int knobId, int parameter, int labelId, int address, bool highPass) {
    auto* knob = editor.ControlAs<wxtyColorKnob>(knobId);
    if (knob == nullptr) {
        return;
    }
    const double value = knob->GetValue();
    if (editor.UsesUserControls()) {
        // The parameter is a whole number, so any fraction of the knob value is dropped. The
        // processor path below uses the value unrounded.
        editor.Submit(knobId, 0, Sequence().user(parameter, static_cast<int>(std::trunc(value))));
        return;
    }
    // A low cut removes what lies below its frequency, so it is a high-pass filter, and a high cut
    // is a low-pass. The one flag picks both the frequency scale and the design, which keeps the
    // two matched.
    const double hertz = highPass ? lowCutHertz(value) : highCutHertz(value);
    const BiquadCoefficients stage = highPass ? biquadHighPass(hertz, 1.0, 0.0, kOldGearSampleRate)
                                              : biquadLowPass(hertz, 1.0, 0.0, kOldGearSampleRate);
    editor.Submit(knobId, 0, Sequence().biquad(address, stage));
    // The readout shows the frequency that was just designed, to two decimals. It is looked up
    // after the submit, so a panel without the label still sends its filter.
    if (auto* label = editor.ControlAs<wxtyStatusLabel>(labelId)) {
        label->SetLabel(wxString::Format("%.2f", hertz));
    }
}

}  // namespace

// Covers the eight band sliders only; "Out" has the next id and stays as it is. Bands that do not
// exist are skipped.
void EnableEqBands(TY253_Quintar_Editor& editor, bool enable) {
    for (int k = 0; k < kEqStageCount; ++k) {
        if (wxWindow* band = editor.Control(kFirstBandId + k)) {
            band->Enable(enable);
        }
    }
}

void OnOldGearTypeChanged(TY253_Quintar_Editor& editor) {
    auto* type = editor.ControlAs<wxtyCustomChoice>(kTypeId);
    if (type == nullptr) {
        return;
    }
    const int selection = type->GetSelection();
    // With user controls the list position goes out as parameter 46, and the function returns
    // before it touches the enabled state of the bands.
    if (editor.UsesUserControls()) {
        editor.Submit(kTypeId, 0, Sequence().user(46, selection));
        return;
    }
    // The bands follow the type at once; the writes go out behind what is
    // queued, with their pauses.
    EnableEqBands(editor, selection == 0);
    editor.Submit(kTypeId, 0, eqTypeSequence(selection));
}

// The row's handler takes nothing but the editor, so this function supplies the knob, parameter,
// label and address that belong together; OnHighCutChanged does the same for the other cut.
void OnLowCutChanged(TY253_Quintar_Editor& editor) {
    runCut(editor, kLowCutId, 35, kLowCutLabelId, kLowCutAddress, true);
}

void OnHighCutChanged(TY253_Quintar_Editor& editor) {
    runCut(editor, kHighCutId, 36, kHighCutLabelId, kHighCutAddress, false);
}

// Ties the group's controls to their parameters and addresses. The type and the two cuts have a
// handler in place of a write, because one change of theirs sends several words. The two label
// rows carry just an id.
std::span<const ControlRow> oldGearRows() {
    // The size is fixed by hand: seven rows, eight bands and "Out" make 16. One row too many does
    // not compile, while one too few leaves a default row at the end. The array is static because
    // the returned span points into it.
    static const std::array<ControlRow, 16> rows = {{
        {.id = kOldGearPanelId,
         .name = "m_og_panel",
         .kind = ControlKind::panel,
         .userParam = 34,
         .path = SendPath::twoPaths,
         .writes = {{{17, WordRule::flagInverted}}},
         .refreshByte = 34},
        {.id = kTypeId,
         .name = "m_og_type",
         .kind = ControlKind::choice,
         .userParam = 46,
         .path = SendPath::twoPaths,
         .refreshByte = 46,
         .special = OnOldGearTypeChanged},
        {.id = kFlatId, .kind = ControlKind::button, .staticTable = true},
        {.id = kLowCutId,
         .name = "m_og_param1",
         .kind = ControlKind::knob,
         .userParam = 35,
         .path = SendPath::twoPaths,
         .refreshByte = 35,
         .special = OnLowCutChanged},
        {.id = kLowCutLabelId},
        {.id = kHighCutId,
         .name = "m_og_param2",
         .kind = ControlKind::knob,
         .userParam = 36,
         .path = SendPath::twoPaths,
         .refreshByte = 36,
         .special = OnHighCutChanged},
        {.id = kHighCutLabelId},
        bandRow(0, "m_eq_0"),
        bandRow(1, "m_eq_1"),
        bandRow(2, "m_eq_2"),
        bandRow(3, "m_eq_3"),
        bandRow(4, "m_eq_4"),
        bandRow(5, "m_eq_5"),
        bandRow(6, "m_eq_6"),
        bandRow(7, "m_eq_7"),
        {.id = kOutId,
         .name = "m_og_out",
         .kind = ControlKind::slider,
         .userParam = 37,
         .path = SendPath::twoPaths,
         .writes = {{{19, WordRule::custom, 1, 0, outputGainWord}}},
         .refreshByte = 37},
    }};
    return rows;
}

void fillOldGear(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Keep keep = keepIn(editor);
    const PanelStyle style = effectGroupStyle();
    const wxColour white(255, 255, 255);
    const wxColour groupGrey(126, 126, 126);
    const Placement centred{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2};

    // Both helpers return a complete column, from beginColumn to end(), so their result can be
    // appended inside any open row.
    const auto knobColumn = [&](int id, const char* text, const char* start, int labelId) {
        return Items{beginColumn({0, wxALL, 3}), colourKnob(id, start, wxSize(60, 50), centred, keep),
                     caption(text, centred), readout(labelId, wxSize(60, 22), centred, keep), end()};
    };
    // 127 is the centre of the range. It stands for a zero gain word on a band and for a gain of
    // 1.0 on "Out".
    const auto sliderColumn = [&](int id, const char* text) {
        return Items{beginColumn({0, wxALL, 1}),
                     withColours(singleSlider(id, {.value = 127, .vertical = true}, wxSize(30, 100), centred, keep),
                                 white, groupGrey),
                     caption(text, centred, wxALIGN_CENTRE, wxSize(25, -1)), end()};
    };

    // This list ends with a row still open. The knob columns are appended to it next, and the
    // end() pushed after them closes it.
    Items items{groupHeaderSpacer(),
                beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}),
                choice(kTypeId, wxSize(100, 22), {0, wxALIGN_CENTER_VERTICAL | wxALL, 3}, keep, "Pitch Detect Input 1"),
                {.kind = PanelItem::button,
                 .id = kFlatId,
                 .text = "Flat",
                 .size = wxSize(40, -1),
                 .place = {0, wxALIGN_CENTER_VERTICAL | wxALL, 3},
                 .keep = keep},
                end(),
                beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0})};
    // The knobs start at opposite ends, 0 and 254, where the cuts take the least away: 10 Hz for
    // the low cut and 20000 Hz for the high cut.
    for (const Items& part : {knobColumn(kLowCutId, "Low Cut", "0", kLowCutLabelId),
                              knobColumn(kHighCutId, "High Cut", "254", kHighCutLabelId)}) {
        items.insert(items.end(), part.begin(), part.end());
    }
    items.push_back(end());
    items.push_back(beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}));
    // One caption for each band in id order. The loop runs to kEqStageCount, so the two must keep
    // the same length.
    static constexpr const char* kBandCaptions[] = {"62", "125", "250", "500", "1k", "2k", "4k", "8k"};
    for (int k = 0; k < kEqStageCount; ++k) {
        const Items part = sliderColumn(kFirstBandId + k, kBandCaptions[k]);
        items.insert(items.end(), part.begin(), part.end());
    }
    // "Out" is appended before the row is closed, which puts it to the right of the 8k band.
    const Items out = sliderColumn(kOutId, "Out");
    items.insert(items.end(), out.begin(), out.end());
    items.push_back(end());
    buildPanelItems(panel, *panel.GetSizer(), items, style);
    keepHeaderVisible(panel);
}

void startOldGear(TY253_Quintar_Editor& editor) {
    // The first entry is the custom bank and the other seven follow the order of deviceCurves(),
    // where entry n uses curve n - 1. Moving a name here without moving its curve would load the
    // wrong sound.
    startChoice(
        editor, kTypeId,
        {"Custom EQ", "Portable Amp", "Victrola", "Clock Radio", "Bullhorn", "Antique Phone", "Cell Phone", "Intercom"},
        0);
    startSwitchedOff(editor, kOldGearPanelId);
}

}  // namespace orvel::quintar

// Centres the bands without their events, then zeroes their gains in band
// order, whatever "Use User Controls" says.
void TY253_Quintar_Editor::OnFlatClicked(wxCommandEvent& event) {
    (void)event;
    // The numbers in this function repeat kFirstBandId, kFirstBandIndex and kFlatId, so a change
    // to one of those has to be made here too.
    constexpr int kFirstBand = 25362;
    orvel::quintar::Sequence zeroes;
    for (int k = 0; k < orvel::quintar::kEqStageCount; ++k) {
        if (auto* band = ControlAs<wxtyCustomSingleSlider>(kFirstBand + k)) {
            band->SetValue(127, false);
        }
        // A zero word is what EqBandGainTable holds at 127, so the pedal agrees with the centred
        // slider. It is added even when the slider is not found.
        zeroes.dsp(20 + k, 0);
    }
    // All eight gains go out as one sequence under the button's own id.
    Submit(25357, 0, zeroes);
}

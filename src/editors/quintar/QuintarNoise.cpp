// "Vinyl Noise" and "Noise Gen.".

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarGroupConstants.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomChoice.h"

#include <wx/sizer.h>

namespace orvel::quintar {

namespace {

constexpr int kVinylPanelId = 25335;
constexpr int kNoisePanelId = 25341;
constexpr int kNoiseTypeId = 25342;

// The record's revolutions per sample; "33" turns at 33.3 rpm, and a speed
// outside the list at the first one's.
std::uint32_t vinylSpeedWord(double value, double /*ratio*/) {
    static constexpr double kRpm[] = {16.0, 33.3, 45.0, 78.0};
    // The index arrives as a double and is cut back to an integer. A negative index such as -1
    // fails the range test before it can reach the table.
    const int selection = static_cast<int>(value);
    const double rpm = selection >= 0 && selection < 4 ? kRpm[selection] : kRpm[0];
    // Turns per minute become turns per second, then turns per sample. At 45 rpm that is 0.75
    // turns a second, so the encoded value is 0.75 / kSampleRate.
    return enc(rpm / 60.0 / kSampleRate);
}

// Levels divide by the knob's full scale.
std::uint32_t noiseLevelWord(double value, double /*ratio*/) { return enc(value / 254.0); }

}  // namespace

// A hum takes its mains frequency, a noise colour its kind; the selector
// (159) goes last either way. A type outside the list sends nothing.
void OnNoiseTypeChanged(TY253_Quintar_Editor& editor) {
    auto* type = editor.ControlAs<wxtyCustomChoice>(kNoiseTypeId);
    if (type == nullptr) {
        return;
    }
    const int selection = type->GetSelection();
    // With user controls the pedal gets only the list index, as parameter 21, and none of the
    // addresses below are written. Pink Noise, for example, goes out as 3.
    if (editor.UsesUserControls()) {
        editor.Submit(kNoiseTypeId, 0, Sequence().user(21, selection));
        return;
    }
    Sequence s;
    switch (selection) {
        case 0:
            // The hum frequency is encoded as cycles per sample, so both hum types depend on
            // kSampleRate. Neither writes 157, which only the noise colours use.
            s.dsp(158, enc(60.0 / kSampleRate)).dsp(159, enc(1.0));
            break;
        case 1:
            s.dsp(158, enc(50.0 / kSampleRate)).dsp(159, enc(1.0));
            break;
        case 2:
        case 3:
        case 4:
            // The colours follow the two hums in the list, so 2 is subtracted: white, pink and red
            // become 0, 1 and 2. This is a plain integer, unlike the encoded words around it, and
            // 159 gets 0.0 where a hum sends 1.0.
            s.dsp(157, static_cast<std::uint32_t>(selection - 2)).dsp(159, enc(0.0));
            break;
        default:
            break;
    }
    // All types share this one call, so the writes of a type travel as one sequence and keep their
    // order. An index outside the list arrives here with an empty sequence.
    editor.Submit(kNoiseTypeId, 0, s);
}

// Ties each control of the two groups to its parameter and its processor address. The noise type
// has no write of its own here: its addresses depend on the selection, so OnNoiseTypeChanged
// builds them. A new control needs both a row here and an item with the same id in one of the fill
// functions.
std::span<const ControlRow> noiseRows() {
    // The array is static because the function returns a span onto it; a plain local would be gone
    // once the caller reads the rows.
    static const std::array<ControlRow, 9> rows = {{
        {.id = kVinylPanelId,
         .name = "m_vinyl_panel",
         .kind = ControlKind::panel,
         .userParam = 15,
         .path = SendPath::twoPaths,
         .writes = {{{156, WordRule::flag}}},
         .refreshByte = 15},
        {.id = 25336,
         .name = "m_vn_speed",
         .kind = ControlKind::choice,
         .userParam = 19,
         .path = SendPath::twoPaths,
         .writes = {{{134, WordRule::custom, 1, 0, vinylSpeedWord}}},
         .refreshByte = 19},
        // Sent as its number of scratches, 2 to 15.
        {.id = 25337,
         .name = "m_vn_scratches",
         .kind = ControlKind::choice,
         .userParam = 18,
         .path = SendPath::twoPaths,
         .writes = {{{135, WordRule::raw, 1, 2}}},
         .refreshByte = 18},
        // Hidden, and never a user-control parameter.
        {.id = 25338,
         .name = "m_vn_level",
         .kind = ControlKind::knob,
         .path = SendPath::alwaysDsp,
         .writes = {{{155, WordRule::custom, 1, 0, noiseLevelWord}}}},
        {.id = 25339,
         .name = "m_vn_age",
         .kind = ControlKind::knob,
         .userParam = 17,
         .path = SendPath::twoPaths,
         .writes = {{{136, WordRule::encRatio}}},
         .refreshByte = 17},
        {.id = 25340,
         .name = "m_vn_noise",
         .kind = ControlKind::knob,
         .userParam = 16,
         .path = SendPath::twoPaths,
         .writes = {{{137, WordRule::encRatio}}},
         .refreshByte = 16},
        {.id = kNoisePanelId,
         .name = "m_noise_panel",
         .kind = ControlKind::panel,
         .userParam = 20,
         .path = SendPath::twoPaths,
         .writes = {{{161, WordRule::flag}}},
         .refreshByte = 20},
        {.id = kNoiseTypeId,
         .name = "m_noise_type",
         .kind = ControlKind::choice,
         .userParam = 21,
         .path = SendPath::twoPaths,
         .refreshByte = 21,
         .special = OnNoiseTypeChanged},
        {.id = 25343,
         .name = "m_noise_level",
         .kind = ControlKind::knob,
         .userParam = 22,
         .path = SendPath::twoPaths,
         .writes = {{{160, WordRule::custom, 1, 0, noiseLevelWord}}},
         .refreshByte = 22},
    }};
    return rows;
}

// Lays out the vinyl group as two rows, the choices above and the knobs below. The level knob and
// its caption are built but hidden, so id 25338 still has a control behind its row.
void fillVinylNoise(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Keep keep = keepIn(editor);
    const Placement inRow{0, wxALIGN_CENTER_VERTICAL | wxALL, 3};
    const Placement column{0, wxALL, 3};
    const Placement centred{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0};
    // The list is flat and nesting comes only from begin and end items, so each beginRow or
    // beginColumn needs its own end(). A missing one would put the items that follow inside the
    // wrong row.
    const Items items{groupHeaderSpacer(),
                      beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}),
                      caption("RPMs", inRow),
                      choice(25336, wxSize(50, 22), inRow, keep, "Pitch Detect Input 1"),
                      caption("Scratches", inRow),
                      choice(25337, wxSize(50, 22), inRow, keep, "Pitch Detect Input 1"),
                      end(),
                      beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}),
                      beginColumn(column),
                      hidden(colourKnob(25338, "127", wxSize(60, 50), centred, keep)),
                      hidden(caption("Level", centred, wxALIGN_CENTRE)),
                      end(),
                      knobOverCaption(25339, "Scratch Level", "127", column, keep),
                      knobOverCaption(25340, "Surface Noise", "127", column, keep),
                      end()};
    buildPanelItems(panel, *panel.GetSizer(), items, effectGroupStyle());
    keepHeaderVisible(panel);
}

// Stacks the type choice over the level knob without a row of its own. The knob starts at 10 where
// the vinyl knobs start at 127; noiseLevelWord turns 10 into about 0.04 of full scale.
void fillNoiseGen(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Keep keep = keepIn(editor);
    const Items items{groupHeaderSpacer(),
                      choice(kNoiseTypeId, wxSize(100, 22), {0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 15}, keep,
                             "Pitch Detect Input 1"),
                      knobOverCaption(25343, "Level", "10", {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3}, keep)};
    buildPanelItems(panel, *panel.GetSizer(), items, effectGroupStyle());
    keepHeaderVisible(panel);
}

// Gives the three choices their entries and first selection, and starts both groups switched off.
// The handlers work on list positions and not on the texts, so the order of the entries is part of
// the protocol.
void startNoise(TY253_Quintar_Editor& editor) {
    // These entries run parallel to kRpm in vinylSpeedWord: position 1, shown as "33", selects
    // 33.3.
    startChoice(editor, 25336, {"16", "33", "45", "78"}, 0);
    // The row adds 2 to the position, so the list has to start at "2" and rise without gaps;
    // position 13 is then sent as 15.
    startChoice(editor, 25337, {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}, 0);
    // The order matches the cases in OnNoiseTypeChanged: USA is the 60 Hz case, UK the 50 Hz one,
    // and the colours follow from position 2.
    startChoice(editor, kNoiseTypeId, {"USA Hum/Buzz", "UK Hum/Buzz", "White Noise", "Pink Noise", "Red Noise"}, 0);
    startSwitchedOff(editor, kVinylPanelId);
    startSwitchedOff(editor, kNoisePanelId);
}

}  // namespace orvel::quintar

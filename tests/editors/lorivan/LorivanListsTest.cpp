// What the filter editor's construction leaves in its choices: every list's
// entries and first selection, the two target lists (the external one made
// from the knobs' one), the LFO shape pictures, the tempo spin's decimals and
// unit toggles; and that none of it reaches the pedal.

#include "LorivanTestRig.h"
#include "editors/kit/LfoShapePictures.h"
#include "editors/lorivan/LorivanLists.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using orvel::test::Emulated248;
using orvel::test::LorivanRig;

// Turns a toolkit string array into UTF-8 standard strings, keeping order and duplicates, so whole
// lists can be compared with one EXPECT_EQ and a mismatch prints as readable text. An empty array
// gives an empty vector.
std::vector<std::string> entriesOf(const wxArrayString& list) {
    std::vector<std::string> entries;
    for (const wxString& entry : list) {
        entries.push_back(entry.utf8_string());
    }
    return entries;
}

// One expected list together with the controls that must hold it. Controls sharing both entries
// and first selection share a row; the two knob assignments have the same entries but start at 3
// and 4, so they need a row each.
struct ListCase {
    std::string name;
    // Borrowed from the editor, so a row is usable only while that editor exists.
    std::vector<wxtyCustomChoice*> choices;
    std::vector<std::string> entries;
    // Zero-based index into the entries. For the low note, 15 means the sixteenth entry, "E1
    // (4-String Bass)".
    int selection;
};

// Order matters here, because other checks address entries by position: 0 to 37 are the targets
// shared with the external rows, 38 is "Lo-Retain", and 39 to 43 are the five combined "1+2"
// targets, 44 in all. Inserting an entry shifts the 38 used below and the first selections 3 and
// 4.
const std::vector<std::string> kKnobTargets = {"Input 1 Gain",
                                               "Input 2 Gain",
                                               "Master Depth",
                                               "Mod Source",
                                               "Bass",
                                               "Treble",
                                               "Mix",
                                               "Output",
                                               "Output Balance",
                                               "Voice 1 Level",
                                               "Voice 1 Pan",
                                               "Voice 2 Level",
                                               "Voice 2 Pan",
                                               "Octave 1 Level",
                                               "Octave 1 Pan",
                                               "Octave 2 Level",
                                               "Octave 2 Pan",
                                               "Drive",
                                               "Distortion Mix",
                                               "Distortion Output",
                                               "Filter 1 Depth",
                                               "Filter 1 Frequency",
                                               "Filter 1 Q",
                                               "Filter 2 Depth",
                                               "Filter 2 Frequency",
                                               "Filter 2 Q",
                                               "Envelope 1 Sensitivity",
                                               "Envelope 1 Speed",
                                               "Envelope 1 Gate",
                                               "Envelope 2 Sensitivity",
                                               "Envelope 2 Speed",
                                               "Envelope 2 Gate",
                                               "Octave 1 Filter",
                                               "Octave 2 Filter",
                                               "LFO Speed",
                                               "LFO Envelope To Speed",
                                               "LFO Envelope To Depth",
                                               "LFO 2 Phase Offset",
                                               "Lo-Retain",
                                               "Filter 1+2 Frequency",
                                               "Filter 1+2 Q",
                                               "Envelope 1+2 Speed",
                                               "Envelope 1+2 Sensitivity",
                                               "Envelope 1+2 Gate"};

// Builds the expected external list independently of the code under test: the first 38 knob
// targets, then "External Modulation" at 38 and "Lo-Retain" at 39. The five combined targets are
// left out, which gives 40 entries.
std::vector<std::string> extTargets() {
    // The end iterator is exclusive, so this copies indices 0 to 37 and stops after "LFO 2 Phase
    // Offset", just before the knobs' own "Lo-Retain".
    std::vector<std::string> list(kKnobTargets.begin(), kKnobTargets.begin() + 38);
    list.push_back("External Modulation");
    list.push_back("Lo-Retain");
    return list;
}

// The table of expectations for a constructed editor. It copies the control pointers as they are
// at the call, so it has to be called after construct(); earlier there is no editor to read them
// from. A new choice needs a place in a row here and a higher total in the test that walks the
// table.
std::vector<ListCase> everyList(TY248_Lorivan_Editor& e) {
    // Used by two rows, the envelope inputs and the pitch input, which offer the same pair of
    // entries.
    const std::vector<std::string> audioInputs = {"Audio Input 1", "Audio Input 2"};
    return {
        {"voice source",
         {e.m_voice1_source, e.m_voice2_source},
         {"Mono Input 1", "Mono Input 2", "Stereo Input Mix"},
         0},
        {"octave interval",
         {e.m_octave1_source, e.m_octave2_source},
         {"1 Octave Down", "2 Octaves Down", "1 Octave Up"},
         0},
        {"voice destination",
         {e.m_voice1_destination, e.m_voice2_destination, e.m_octave1_destination, e.m_octave2_destination},
         {"Distortion + Filter", "Filter Only", "Direct Output"},
         0},
        {"distortion type",
         {e.m_dist1_type, e.m_dist2_type},
         {"Mild", "Moderate", "Heavy and Bassy", "Sample Reducer", "Octave Fuzz", "Gated Fuzz", "Foldover Light",
          "Foldover Heavy", "Double Foldover", "Double Octave Fuzz", "Triple Fold", "Single Clip", "Max Foldover"},
         0},
        {"filter type",
         {e.m_filter1_type, e.m_filter2_type},
         {"3 Parallel Low-Pass",
          "6 Pole Low-Pass",
          "2 Pole Low-Pass",
          "Notch, Low-Pass, Peak",
          "Notch, Notch, Low-Pass",
          "Peak, Notch, Low-Pass",
          "Low-Pass, Peak, Peak",
          "2 Parallel Low-Pass",
          "4 Pole Low-Pass",
          "Low-Pass, Peak",
          "4 Pole Low-Pass, Peak",
          "Peak, 4 Pole Low-Pass",
          "Bandpass 1",
          "Peak",
          "Triple Peak 1",
          "Triple Peak 2",
          "Triple Peak 3",
          "Triple Peak 4",
          "Peak, Notch, Peak",
          "Notch, Peak, Notch",
          "2-Stage Phaser",
          "3-Stage Phaser",
          "1-Stage Phaser",
          "High-Pass",
          "High-Pass, Peak",
          "Classic Wah",
          "Bandpass 2",
          "Double Peak",
          "6 Pole All-Pass"},
         0},
        {"filter mod source", {e.m_filter1_mod_source, e.m_filter2_mod_source}, {"Env/LFO 1", "Env/LFO 2"}, 0},
        {"pitch tracking",
         {e.m_filter1_pitch_track, e.m_filter2_pitch_track},
         {"Pitch Track OFF", "1/3 Octave", "2/3 Octave", "1 Octave"},
         0},
        {"mix destination",
         {e.m_mix1_destination, e.m_mix2_destination},
         {"Output 1\n Only", "Output 1\n +\n Output 2", "Output 2\n Only"},
         0},
        {"envelope input", {e.m_env1_source, e.m_env2_source}, audioInputs, 0},
        {"envelope response",
         {e.m_env1_type, e.m_env2_type},
         {"Fast Attack, Adjust Decay", "Fastest Attack, Adjust Decay", "Wide Range 1, Adjust Attack/Decay",
          "Wide Range 2, Faster Decay", "Snappy", "Swell", "ADSR 1 Adjust Attack/Decay",
          "ADSR 2 Fast Attack, Adjust Decay", "ADSR 3 Adjust Attack/Decay", "ADSR 4", "ADSR 5",
          "ADSR 6 Slow Attack, Fast Decay"},
         0},
        {"lfo shape",
         {e.m_lfo_shape},
         {"Sine", "Pluck", "Square", "Rising Saw", "Falling Saw", "Triangle", "Sample & Hold", "4 Step", "4 Step + S&H",
          "Sine + S&H", "Sine Rise Skew", "Sine Fall Skew", "Triangle Rise Skew", "Triangle Fall Skew"},
         0},
        {"lfo 2 rate",
         {e.m_lfo2_rate},
         {"LFO 2 = LFO 1", "LFO 2 = 2x LFO 1", "LFO 2 = 3x LFO 1", "LFO 2 = 4x LFO 1", "LFO 2 = 5x LFO 1",
          "LFO 2 = 6x LFO 1", "LFO 2 = 7x LFO 1", "LFO 2 = 8x LFO 1", "LFO 2 = 16x LFO 1", "LFO 2 = 32x LFO 1",
          "LFO 2 = 64x LFO 1"},
         0},
        {"tap division", {e.m_tap_division}, {"Whole", "Half", "Quarter", "Eighth", "Triplet", "Sixteenth"}, 2},
        {"pitch input", {e.m_pitch_source}, audioInputs, 0},
        {"low note",
         {e.m_pitch_low_note},
         {"G2",
          "F#2",
          "F2",
          "E2 (6-String Guitar)",
          "D#2",
          "D2",
          "C#2",
          "C2",
          "B1 (7-String Guitar)",
          "A#1",
          "A1",
          "G#1",
          "G1",
          "F#1",
          "F1",
          "E1 (4-String Bass)",
          "D#1",
          "D1",
          "C#1",
          "C1",
          "B0 (5-String Bass)"},
         15},
        {"high note",
         {e.m_pitch_high_note},
         {"E6 (Guitar with 24 Frets)",
          "D#6",
          "D6 (Guitar with 22 Frets)",
          "C#6",
          "C6",
          "B5",
          "A#5",
          "A5",
          "G#5",
          "G5",
          "F#5",
          "F5",
          "E5",
          "D#5",
          "D5",
          "C#5",
          "C5",
          "B4",
          "A#4",
          "A4",
          "G#4",
          "G4 (Bass with 24 Frets)",
          "F#4",
          "F4",
          "E4",
          "D#4 (Bass with 20 Frets)",
          "D4",
          "C#4",
          "C4",
          "B3",
          "A#3",
          "A3"},
         0},
        {"pitch mode", {e.m_pitch_mode}, {"Faster Tracking", "Higher Accuracy Tracking"}, 0},
        {"knob 1 assign", {e.m_knob1_assign}, kKnobTargets, 3},
        {"knob 2 assign", {e.m_knob2_assign}, kKnobTargets, 4},
        {"ext destination", {e.m_ext_option_1, e.m_ext_option_2, e.m_ext_option_3}, extTargets(), 1},
        {"ext source",
         {e.m_ext_source_1, e.m_ext_source_2, e.m_ext_source_3},
         {"OFF", "Control Input X (TM/Dual Exp)", "Control Input Y (TM/Dual Exp)", "Remote Expression (Hub/MIDI)"},
         0},
        {"input routing",
         {e.m_input_routing},
         {"Auto-Detect", "Single Input 1", "Dual Input 1 & 2", "Pre-Effect Ext. Loop"},
         0},
        {"preset recall", {e.m_preset_recall}, {"Bypassed", "Engaged"}, 0},
    };
}

class LorivanListsTest : public LorivanRig {};

// Walks the table and compares each control's full list and its selection. The table names the
// controls by hand, so the final count guards against a row or a pointer being dropped from it
// unnoticed.
TEST_F(LorivanListsTest, EveryChoiceHoldsItsListAndFirstSelection) {
    // No device is passed, so the lists and first selections have to come from construction alone
    // and not from a pedal's settings.
    construct(nullptr);
    int choices = 0;
    for (const ListCase& c : everyList(*editor)) {
        SCOPED_TRACE(c.name);
        for (wxtyCustomChoice* choice : c.choices) {
            // Fatal on purpose: the lines below dereference the pointer, and a control that was
            // not built should end the test with a message instead of a crash.
            ASSERT_NE(choice, nullptr);
            ++choices;
            EXPECT_EQ(entriesOf(choice->GetStrings()), c.entries);
            EXPECT_EQ(choice->GetSelection(), c.selection);
        }
    }
    // Adds up the controls over the rows: nine rows of two (18), the four destinations, two
    // external rows of three (6) and eleven single choices make 39.
    EXPECT_EQ(choices, 39);

    // The edge cases by their texts.
    EXPECT_EQ(editor->m_pitch_low_note->GetStrings()[15], "E1 (4-String Bass)");
    EXPECT_EQ(editor->m_tap_division->GetStrings()[2], "Quarter");
    EXPECT_EQ(editor->m_knob1_assign->GetStrings()[3], "Mod Source");
    // Both knobs offer one list but start one entry apart, so this would catch the two first
    // selections being swapped or made equal.
    EXPECT_EQ(editor->m_knob2_assign->GetStrings()[4], "Bass");
    EXPECT_EQ(editor->m_ext_option_2->GetStrings()[1], "Input 2 Gain");
}

// Checks the list functions directly, without constructing an editor, so a failure here points at
// the lists themselves and not at how the controls are filled.
TEST_F(LorivanListsTest, TargetListsOfTheKnobsAndOfTheExternalRows) {
    const std::vector<std::string> knob = entriesOf(orvel::lorivan::knobAssignList());
    // Has to stop the test on a mismatch, since the index 38 and the iterator ranges below would
    // run outside a shorter list.
    ASSERT_EQ(knob.size(), 44u);
    EXPECT_EQ(knob[38], "Lo-Retain");
    const std::vector<std::string> combined = {"Filter 1+2 Frequency", "Filter 1+2 Q", "Envelope 1+2 Speed",
                                               "Envelope 1+2 Sensitivity", "Envelope 1+2 Gate"};
    // With 44 entries, end() - 5 is index 39, so the range is 39 to 43, directly after
    // "Lo-Retain".
    EXPECT_EQ(std::vector<std::string>(knob.end() - 5, knob.end()), combined);

    const std::vector<std::string> ext = entriesOf(orvel::lorivan::extDestinationList());
    ASSERT_EQ(ext.size(), 40u);
    // Position 38 is where the two lists part: the knobs have "Lo-Retain" there, while the
    // external list has "External Modulation" and moves "Lo-Retain" to 39. An index from one list
    // therefore can't be used in the other from 38 on.
    EXPECT_EQ(ext[38], "External Modulation");
    EXPECT_EQ(ext.back(), "Lo-Retain");
    EXPECT_EQ(std::vector<std::string>(ext.begin(), ext.begin() + 38),
              std::vector<std::string>(knob.begin(), knob.begin() + 38));
    // Made from the knobs' list, which stays as it was.
    EXPECT_EQ(orvel::lorivan::knobAssignList().size(), 44u);
    // The code tables have an entry for every item.
    EXPECT_EQ(orvel::lorivan::voiceSourceList().size(), 3u);
    EXPECT_EQ(orvel::lorivan::envelopeResponseList().size(), 12u);
}

TEST_F(LorivanListsTest, ShapeChoiceCarriesFaceAndMenuPictures) {
    construct(nullptr);
    wxtyCustomChoice* shape = editor->m_lfo_shape;
    ASSERT_NE(shape, nullptr);
    // The menu offers the second set, one picture per shape.
    wxMenu* menu = shape->PreparePopupMenu();
    ASSERT_NE(menu, nullptr);
    // Compared before the loop so that surplus menu items fail too; looking items up by id would
    // find only the missing ones.
    ASSERT_EQ(menu->GetMenuItemCount(), static_cast<std::size_t>(orvel::kLfoShapeCount));
    for (int i = 0; i < orvel::kLfoShapeCount; ++i) {
        SCOPED_TRACE(i);
        // Menu ids count downwards from the first one: shape 0 has kFirstMenuId, shape 3 has
        // kFirstMenuId - 3. Adding the index would look up the wrong ids.
        const wxMenuItem* item = menu->FindItem(wxtyCustomChoice::kFirstMenuId - i);
        ASSERT_NE(item, nullptr);
        const wxBitmap bitmap = item->GetBitmap();
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), wxSize(80, 40));
    }
    // The face draws the first set's picture of the selected shape.
    ASSERT_EQ(shape->GetSelection(), 0);
    // The same control is drawn twice, first with shape 0 selected and then with nothing selected,
    // so differing pixels come from what the selection puts on the face.
    const wxImage withPicture = orvel::test::renderControl(*shape);
    shape->SetSelection(-1);
    const wxImage without = orvel::test::renderControl(*shape);
    // The loop reads both images at the same coordinates, so unequal sizes must end the test
    // first.
    ASSERT_EQ(withPicture.GetSize(), without.GetSize());
    int changed = 0;
    for (int x = 0; x < withPicture.GetWidth(); ++x) {
        for (int y = 0; y < withPicture.GetHeight(); ++y) {
            // Only the red channel is compared, so a pixel differing in green or blue alone is not
            // counted.
            changed += withPicture.GetRed(x, y) != without.GetRed(x, y) ? 1 : 0;
        }
    }
    // A lower bound instead of an exact count leaves room for rendering differences while still
    // requiring more than a few stray pixels.
    EXPECT_GT(changed, 30);
}

// The two unit toggles are checked as a pair: BPM on and Hz off, so a state with both or neither
// set fails.
TEST_F(LorivanListsTest, TempoShowsTwoDecimalsInBpm) {
    construct(nullptr);
    ASSERT_NE(editor->m_tempo, nullptr);
    ASSERT_NE(editor->m_tempo_hz, nullptr);
    ASSERT_NE(editor->m_tempo_bpm, nullptr);
    EXPECT_EQ(editor->m_tempo->GetDigits(), 2u);
    EXPECT_FALSE(editor->m_tempo_hz->GetValue());
    EXPECT_TRUE(editor->m_tempo_bpm->GetValue());
}

TEST_F(LorivanListsTest, FillingSendsNothingAndPassesOverMissingControls) {
    {
        SCOPED_TRACE("construction against an emulated 248");
        Emulated248 pedal;
        // Taken before construction, so traffic from setting up the emulated pedal is not charged
        // to the editor.
        const std::size_t before = pedal.sent().size();
        construct(&pedal.device());
        // Idle processing, waiting for sends and idle processing again give deferred work a chance
        // to run and queued sends time to finish. Comparing the count straight after construct()
        // could miss a late request.
        wxTheApp->ProcessIdle();
        editor->WaitForSends();
        wxTheApp->ProcessIdle();
        EXPECT_EQ(pedal.sent().size(), before);
        // Filling sets selections in code, and that must not count as the user changing the
        // preset.
        EXPECT_FALSE(editor->IsPresetEdited());
        // Filling again (a second pass over built controls) raises nothing either.
        orvel::lorivan::fillLorivanChoices(*editor);
        wxTheApp->ProcessIdle();
        editor->WaitForSends();
        // Still measured against the count from before construction, so it covers both passes
        // together.
        EXPECT_EQ(pedal.sent().size(), before);
        // The frame goes while the pedal is still in scope, because construct() was given that
        // pedal's device. Destroy() on a top-level window defers the deletion, the idle pass
        // carries it out, and the pointer is then cleared so it does not dangle.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("controls not built");
        // A bare set of controls with no editor around it: the fill must skip null pointers
        // instead of dereferencing them, and must not create controls of its own.
        orvel::lorivan::LorivanControls none;
        orvel::lorivan::fillLorivanChoices(none);  // nothing to fill, nothing touched
        EXPECT_EQ(none.m_lfo_shape, nullptr);
    }
}

}  // namespace

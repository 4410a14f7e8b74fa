// The synth editor's choice lists without a window: their items as the pedal
// names them, the lists that grow from firmware 1.13 on, the generated high
// notes, the sequencer patterns, the index/value rules read against the
// items they name, and the LFO shape pictures.

#include "editors/qy9/QY9Lists.h"
#include "editors/qy9/QY9Values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::qy9;

// Compares the texts and sizes of the choice lists with fixed tables, then runs the index/value
// rules against the items those lists return. indexOf joins the two halves: a rule test looks an
// item up by its text and passes the index found to the rule, so a reordered list shows up as a
// wrong value. A text that is absent gives wxNOT_FOUND, which is -1. Firmware is passed as a whole
// number of hundredths, 113 for 1.13, with 0 for no device. The tests share no state and can run
// in any order.
int indexOf(const wxArrayString& list, const char* text) { return list.Index(wxString::FromUTF8(text)); }

TEST(QY9ListsTest, EachListHasItsItemsInOrder) {
    struct Case {
        const char* name;
        // Held by reference, so the table copies no list. A list returned by value would also live
        // as long as the table, since brace initialisation of the aggregate extends the
        // temporary's life.
        const wxArrayString& list;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"voice source", voiceSourceList(), 13, "Stereo Input Mix", "Mono Input 2"},
        {"voice envelope", voiceEnvelopeList(), 3, "Envelope OFF", "Envelope 2"},
        {"octave", octaveList(), 7, "Oct +3", "Oct -3"},
        {"semitone", semitoneList(), 23, "Semi +11", "Semi -11"},
        {"voice mode", voiceModeList(), 3, "Fixed Interval", "Interval + Sequencer 1"},
        {"tremolo source", tremoloSourceList(), 2, "LFO 1", "LFO 2"},
        {"fm input", fmInputList(), 2, "Input", "Other"},
        {"voice destination", voiceDestinationList(), 3, "Distortion\n +\n Filter", "Direct\n Output"},
        {"distortion type", distortionTypeList(), 13, "Mild", "Max Foldover"},
        {"filter envelope", filterEnvelopeList(), 2, "Env/LFO 1", "Env/LFO 2"},
        {"pitch track", pitchTrackList(), 4, "Pitch Track OFF", "1 Octave"},
        {"mix destination", mixDestinationList(), 3, "Output 1\n Only", "Output 2\n Only"},
        {"audio input", audioInputList(), 2, "Audio Input 1", "Audio Input 2"},
        {"envelope type", envelopeTypeList(), 12, "Fast Attack, Adjust Decay", "ADSR 6 Slow Attack, Fast Decay"},
        {"lfo shape", lfoShapeList(), 14, "Sine", "Triangle Fall Skew"},
        {"lfo multiply", lfoMultiplyList(), 11, "LFO 2 = LFO 1", "LFO 2 = 64x LFO 1"},
        {"beat division", beatDivisionList(), 6, "Whole", "Sixteenth"},
        {"sequencer steps", sequencerStepsList(), 15, "2 Steps", "16 Steps"},
        {"sequencer preset", sequencerPresetList(), 17, "Groove: Octaves 1", "Blank Sequence"},
        {"low note", lowNoteList(), 21, "G2", "B0 (5-String Bass)"},
        {"tracking mode", trackingModeList(), 2, "Faster Tracking", "Higher Accuracy Tracking"},
        {"harmony key", harmonyKeyList(), 12, "A", "G#"},
        {"harmony mode", harmonyModeList(), 23, "Ionian (Major)", "Whole-Half"},
        {"harmony interval", harmonyIntervalList(), 6, "+2nd", "+7th"},
        {"external source", externalSourceList(), 4, "OFF", "Remote Expression (Hub/MIDI)"},
        {"routing option", routingOptionList(), 4, "Auto-Detect", "Pre-Effect Ext. Loop"},
        {"on/off status", onOffStatusList(), 2, "Bypassed", "Engaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be fatal: front() and back() below are invalid on an empty list. It also ends the
        // whole test, so cases after a wrong count are not reached.
        ASSERT_EQ(c.list.size(), c.count);
        EXPECT_EQ(c.list.front(), wxString::FromUTF8(c.first));
        EXPECT_EQ(c.list.back(), wxString::FromUTF8(c.last));
        // No item twice: a duplicate would make two indexes send one text.
        const std::set<wxString> unique(c.list.begin(), c.list.end());
        EXPECT_EQ(unique.size(), c.list.size());
    }
}

// Items inside the lists that handlers, refresh and reset rely on by index.
TEST(QY9ListsTest, NamedItemsSitAtTheirIndexes) {
    struct Case {
        const wxArrayString& list;
        int index;
        const char* text;
    };
    // The neutral items sit in the middle of their lists: seven octaves from +3 down to -3 put
    // "Oct --" at 3, and 23 semitones from +11 down to -11 put "Semi --" at 11. The step list
    // begins at 2 steps, so "16 Steps" is at 14.
    const Case cases[] = {
        {voiceSourceList(), 5, "Saw 1"},
        {voiceSourceList(), 7, "Sine 1"},
        {voiceSourceList(), 8, "Sine 2"},
        {voiceSourceList(), 11, "Mono Input 1"},
        {octaveList(), 3, "Oct --"},
        {semitoneList(), 11, "Semi --"},
        {mixDestinationList(), 1, "Output 1\n +\n Output 2"},
        {envelopeTypeList(), 1, "Fastest Attack, Adjust Decay"},
        {envelopeTypeList(), 6, "ADSR 1 Adjust Attack/Decay"},
        {lfoShapeList(), 6, "Sample & Hold"},
        {beatDivisionList(), 2, "Quarter"},
        {sequencerStepsList(), 14, "16 Steps"},
        {sequencerPresetList(), 7, "Texture: Minor b13"},
        {lowNoteList(), 15, "E1 (4-String Bass)"},
        {harmonyIntervalList(), 1, "+3rd"},
        {harmonyIntervalList(), 3, "+5th"},
    };
    for (const Case& c : cases) {
        // Stops before the subscript below would read past the end of a list that has become
        // shorter.
        ASSERT_LT(c.index, static_cast<int>(c.list.size())) << c.text;
        EXPECT_EQ(c.list[c.index], wxString::FromUTF8(c.text)) << c.index;
    }
}

// The notes fall one semitone per index. E6 down to A3 is 31 semitones, which makes 32 items with
// both ends counted.
TEST(QY9ListsTest, HighNotesRunFromE6DownToA3WithTheirRemarks) {
    const wxArrayString& notes = highNoteList();
    ASSERT_EQ(notes.size(), 32u);
    struct Sample {
        int index;
        const char* text;
    };
    // The samples cover the places where the octave number changes, between C and the B below it:
    // 4 to 5, 16 to 17 and 28 to 29, each pair 12 items after the one before.
    const Sample samples[] = {
        {0, "E6 (Guitar with 24 Frets)"},
        {1, "D#6"},
        {2, "D6 (Guitar with 22 Frets)"},
        {3, "C#6"},
        {4, "C6"},
        {5, "B5"},
        {6, "A#5"},
        {7, "A5"},
        {16, "C5"},
        {17, "B4"},
        {21, "G4 (Bass with 24 Frets)"},
        {25, "D#4 (Bass with 20 Frets)"},
        {28, "C4"},
        {29, "B3"},
        {30, "A#3"},
        {31, "A3"},
    };
    for (const Sample& s : samples) {
        EXPECT_EQ(notes[s.index], s.text) << s.index;
    }
    // The four remarks are those at 0, 2, 21 and 25 in the samples; the count catches a remark
    // added to a note that is not sampled.
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const wxString& n) { return n.Contains("("); }), 4);
}

// One firmware value with the sizes the three lists must have there. The sizes are counts, so 54
// knob targets end at index 53.
struct GateCase {
    int firmware;
    std::size_t filterTypes;
    const char* lastFilterType;
    std::size_t knobTargets;
    std::size_t externalTargets;
};

TEST(QY9ListsTest, ThreeListsGrowFromFirmware113On) {
    // 112 and 113 stand on either side of the change, so a comparison that is off by one fails.
    // Having no device gives the same short lists as old firmware.
    const GateCase cases[] = {
        {0, 28, "Double Peak", 48, 49},  // no device
        {112, 28, "Double Peak", 48, 49},
        {113, 29, "6 Pole All-Pass", 54, 50},
        {120, 29, "6 Pole All-Pass", 54, 50},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE("firmware hundredths " + std::to_string(c.firmware));
        const wxArrayString filters = filterTypeList(c.firmware);
        ASSERT_EQ(filters.size(), c.filterTypes);
        // The item that ends the short list must keep its index in the long one, because new items
        // may only be appended; the same holds for 47 and 48 below.
        EXPECT_EQ(filters[27], "Double Peak");
        EXPECT_EQ(filters.back(), c.lastFilterType);

        const wxArrayString knob = knobTargetList(c.firmware);
        ASSERT_EQ(knob.size(), c.knobTargets);
        EXPECT_EQ(knob[47], "LFO 2 Phase Offset");
        // The knob list leaves this target out while the external list has it at 48. From there on
        // a knob item's index is one lower than its target's number.
        EXPECT_EQ(indexOf(knob, "External Modulation"), wxNOT_FOUND);

        const wxArrayString external = externalTargetList(c.firmware);
        ASSERT_EQ(external.size(), c.externalTargets);
        EXPECT_EQ(external[48], "External Modulation");
        EXPECT_EQ(indexOf(external, "Filter 1+2 Frequency"), wxNOT_FOUND);
    }
    const wxArrayString knob = knobTargetList(113);
    const char* const late[] = {"Lo-Retain",          "Filter 1+2 Frequency",     "Filter 1+2 Q",
                                "Envelope 1+2 Speed", "Envelope 1+2 Sensitivity", "Envelope 1+2 Gate"};
    // Indexes 48 to 53 are the whole growth of the knob list from 48 to 54 items.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(knob[48 + i], late[i]) << 48 + i;
    }
    EXPECT_EQ(externalTargetList(113)[49], "Lo-Retain");
}

// Every item sends the number of the target its text names, so a knob and an
// external destination showing the same text send the same value.
TEST(QY9ListsTest, TargetItemsSendTheTargetTheyName) {
    for (const int firmware : {112, 113}) {
        SCOPED_TRACE(firmware);
        const wxArrayString knob = knobTargetList(firmware);
        for (int i = 0; i < static_cast<int>(knob.size()); ++i) {
            // Item to value to name, then value back to item: with 113, index 48 gives 49, whose
            // name is "Lo-Retain", and 49 must lead back to 48.
            const int value = knobTargetValueOfIndex(i);
            EXPECT_EQ(knob[i], modulationTargetName(value)) << i;
            EXPECT_EQ(knobTargetIndexOfValue(value), i) << i;
        }
        const wxArrayString external = externalTargetList(firmware);
        for (int i = 0; i < static_cast<int>(external.size()); ++i) {
            // An external item's index is the target number itself, so no conversion stands
            // between them.
            EXPECT_EQ(external[i], modulationTargetName(i)) << i;
        }
    }
    // 55 is one past the highest target a knob item sends. The result must be an empty text and
    // not a null pointer, as EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(modulationTargetName(55), "");
    EXPECT_STREQ(modulationTargetName(-1), "");
}

// The index/value rules, each checked on the item text it is about.
TEST(QY9ListsTest, IndexValueRulesOnTheirItems) {
    // The values run against the list order: octave indexes 0, 3 and 6 give 7, 4 and 1, and
    // semitone indexes 0, 11 and 22 give 22, 11 and 0.
    EXPECT_EQ(octaveValueOfIndex(indexOf(octaveList(), "Oct --")), 4);
    EXPECT_EQ(octaveValueOfIndex(indexOf(octaveList(), "Oct +3")), 7);
    EXPECT_EQ(octaveValueOfIndex(indexOf(octaveList(), "Oct -3")), 1);
    EXPECT_EQ(semitoneValueOfIndex(indexOf(semitoneList(), "Semi --")), 11);
    EXPECT_EQ(semitoneValueOfIndex(indexOf(semitoneList(), "Semi +11")), 22);
    EXPECT_EQ(semitoneValueOfIndex(indexOf(semitoneList(), "Semi -11")), 0);
    EXPECT_EQ(envelopeTypeValueOfIndex(indexOf(envelopeTypeList(), "Fastest Attack, Adjust Decay")), 13);
    EXPECT_EQ(envelopeTypeValueOfIndex(indexOf(envelopeTypeList(), "ADSR 1 Adjust Attack/Decay")), 0);
    EXPECT_EQ(envelopeTypeIndexOfValue(0), 6);
    const wxArrayString knob = knobTargetList(113);
    EXPECT_EQ(knobTargetValueOfIndex(48), 49);
    EXPECT_EQ(knobTargetValueOfIndex(53), 54);
    EXPECT_EQ(knobTargetIndexOfValue(54), 53);
    EXPECT_EQ(knob[knobTargetIndexOfValue(49)], "Lo-Retain");
    // Selection 0 means 2 active steps, so taking 2 off the step count leads back to index 0.
    EXPECT_EQ(sequencerStepsList()[activeStepsOfSelection(0) - 2], "2 Steps");
    EXPECT_EQ(activeStepsOfSelection(indexOf(sequencerStepsList(), "16 Steps")), 16);
}

// Refresh reads stored values back: the values without an item show none.
TEST(QY9ListsTest, StoredValuesWithoutAnItemSelectNothing) {
    struct Case {
        const char* what;
        // A pointer to the rule under test. Inside Case the name hides the file's indexOf helper,
        // so c.indexOf(...) calls the rule.
        int (*indexOf)(int);
        int value;
        int index;
    };
    // Octaves are stored as 1 to 7 and semitones as 0 to 22, so 0, 8 and 23 lie just outside. The
    // envelope values have a gap instead: 11, 12 and 14 have no item although 13 has one.
    const Case cases[] = {
        {"octave", octaveIndexOfValue, 0, -1},
        {"octave", octaveIndexOfValue, 8, -1},
        {"octave", octaveIndexOfValue, 1, 6},
        {"semitone", semitoneIndexOfValue, 23, -1},
        {"semitone", semitoneIndexOfValue, 0, 22},
        {"envelope type", envelopeTypeIndexOfValue, 11, -1},
        {"envelope type", envelopeTypeIndexOfValue, 12, -1},
        {"envelope type", envelopeTypeIndexOfValue, 13, 1},
        {"envelope type", envelopeTypeIndexOfValue, 14, -1},
        {"envelope type", envelopeTypeIndexOfValue, 31, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.indexOf(c.value), c.index) << c.what << " value " << c.value;
    }
    // Every envelope item reads back from the value it sends.
    for (int i = 0; i < static_cast<int>(envelopeTypeList().size()); ++i) {
        // Getting each index back also shows that no two envelope items send the same value.
        EXPECT_EQ(envelopeTypeIndexOfValue(envelopeTypeValueOfIndex(i)), i) << i;
    }
}

TEST(QY9ListsTest, SequencerPatternsGiveStepValuesInTheBarRange) {
    // The loop runs on the constant, so it must equal the list's size for every item to have a
    // pattern.
    ASSERT_EQ(static_cast<int>(sequencerPresetList().size()), kSequencerPresetCount);
    for (int p = 0; p < kSequencerPresetCount; ++p) {
        const auto pattern = sequencerPresetPattern(p);
        ASSERT_EQ(pattern.size(), 16u) << p;
        for (const int offset : pattern) {
            EXPECT_GE(stepValueOfOffset(offset), 0) << p;
            EXPECT_LE(stepValueOfOffset(offset), 48) << p;
        }
    }
    // Relies on the text being in the list, where the index test expects it at 7: a miss would
    // give -1, and the pattern for -1 is empty and has no front().
    const auto minorB13 = sequencerPresetPattern(indexOf(sequencerPresetList(), "Texture: Minor b13"));
    EXPECT_EQ(stepValueOfOffset(minorB13.front()), 0);
    EXPECT_EQ(stepValueOfOffset(minorB13.back()), 44);
    const auto blank = sequencerPresetPattern(indexOf(sequencerPresetList(), "Blank Sequence"));
    EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](int offset) { return stepValueOfOffset(offset) == 24; }));
    // begin() and end() come from two separate calls, so the function has to hand out the same
    // storage each time; a container returned by value would break this range.
    const std::vector<int> octaves2(sequencerPresetPattern(1).begin(), sequencerPresetPattern(1).end());
    EXPECT_EQ(octaves2, (std::vector<int>{-12, 12, 0, -12, 12, 0, -12, 12, -12, 12, 24, 0, -12, 24, 0, 12}));
    EXPECT_TRUE(sequencerPresetPattern(-1).empty());
    EXPECT_TRUE(sequencerPresetPattern(kSequencerPresetCount).empty());
}

}  // namespace

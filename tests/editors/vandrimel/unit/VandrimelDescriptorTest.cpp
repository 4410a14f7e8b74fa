// The descriptors of the eight Vandrimel-line pedals and the block rules they
// share, written by hand from the pedals' tables.

#include "device/models/ModelCatalog.h"
#include "documents/PresetKeyTables.h"
#include "editors/vandrimel/VandrimelDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvel::vandrimel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// Copies each C string into a std::string, so two lists are compared by their text, blanks
// included, and not by pointer, and a failure prints the entries. An item must not be null.
Strings strings(std::span<const char* const> items) { return {items.begin(), items.end()}; }

// One expected knob. Its place in the vector, its byte and its parameter id are three separate
// things: the 220 lays Drive out first, yet Drive sits in byte 1 and has id 0, while Sustain, laid
// out second, sits in byte 0 with id 1.
struct Knob {
    std::string caption;
    int byte;
    int paramId;
};

// One model's row: d points at the descriptor under test, and the other fields are what it must
// say. The rows use designated initialisers, which C++ accepts only in declaration order, so
// moving a field here means moving it in every row of models().
struct Expected {
    const VandrimelDescriptor* d;
    int model;
    const char* className;
    std::size_t blockSize;
    // Where the 13 shared tail bytes begin. With the tail at 8 they end a 21-byte block (8 + 13),
    // with it at 10 a 23-byte one; the 25-byte blocks have two reserved bytes after that.
    int tailOffset;
    int reservedCount;  // bytes 23 and 24 of the 25-byte members
    wxColour colour;
    bool leftBorder;
    // Indexed by selection, holding the byte stored for it: {0, 3, 1} stores 3 for selection 1 and
    // 1 for selection 2.
    std::array<std::uint8_t, 3> modeCodes;  // Off, Expression, Trelmo
    int effectByte;
    int effectId;
    std::vector<Knob> knobs;  // layout order
    // How many entries of knobs, counted from the front, belong to the first row: 6 takes in all
    // the knobs of a 21-byte member, 5 leaves four of the nine for later.
    std::size_t firstRowKnobs;
    // Set for the 21-byte members alone, where the gate's byte 7 lies between the effect at 6 and
    // the tail at 8. The nine-knob members have the effect at 9 and the tail directly after it, so
    // they hold nullopt.
    std::optional<std::pair<int, int>> gate;  // byte, parameter id
    Strings effects;
    Strings targets;
    const char* optionCaption;
    Strings options;
    // Compared by address: the descriptor must point at this very table, not at one with equal
    // content.
    const PresetKeyTable* keys;
    int paneId;  // the pane entry of the class's event table
};

// Shared by the 220 and the 221. For entries 0 to 22 the number that ends the text is the entry's
// index, which makes a shifted list easy to spot; entry 23 has none.
const Strings kPirrowEffects = {
    "Multi-Band Normal 0",   "Multi-Band Normal 1",     "Multi-Band Normal 2",     "Multi-Band Normal 3",
    "Multi-Band Foldback 4", "Multi-Band Foldback 5",   "Multi-Band Foldback 6",   "Multi-Band Foldback 7",
    "Multi-Band Foldback 8", "Multi-Band Foldback 9",   "Multi-Band Octave 10",    "Multi-Band Octave 11",
    "Multi-Band Octave 12",  "Multi-Band Octave 13",    "Multi-Band Octave 14",    "Single-Band Normal 15",
    "Single-Band Normal 16", "Single-Band Foldback 17", "Single-Band Foldback 18", "Single-Band Foldback 19",
    "Single-Band Octave 20", "Single-Band Octave 21",   "Single-Band Octave 22",   "Clean Boost w/EQ"};
// The blanks that end many entries are part of the expected text and are compared, so an editor
// that trims inside literals would fail the test. Positions count too: wendricFilters() and the
// table of telling texts address entries by index (10, 17, 18, 23), and an entry inserted ahead of
// them shifts them all.
const Strings kCavellFilters = {"2-Pole Low Pass",
                                "6-Pole Low Pass ",
                                "4-Pole Low Pass Filter ",
                                "4-Pole Low Pass Offset Peaks ",
                                "Two Parallel Low Pass ",
                                "Peak > 4-Pole Low Pass ",
                                "Three Parallel Low Pass  ",
                                "4-Pole Low Pass > Peak  ",
                                "Notch > Low Pass",
                                "Peak > Notch > 2-Pole Low Pass ",
                                "Single Peak  ",
                                "Band Pass  ",
                                "Low Pass > Two Peaks ",
                                "Peak > Notch > Peak  ",
                                "Triple Peak A ",
                                "Notch > Peak > Notch  ",
                                "Triple Peak B ",
                                "Triple Peak D ",
                                "Triple Peak C ",
                                "Single Notch  ",
                                "Dual Notch  ",
                                "Dual Notch > 2-Pole Low Pass ",
                                "Triple Notch  ",
                                "High Pass"};
// The 224's list differs in entry 10 alone, which has no trailing blanks.
Strings wendricFilters() {
    // Works on a copy, so the 223's list keeps its own entry 10 with the two blanks.
    Strings items = kCavellFilters;
    items[10] = "Single Peak";
    return items;
}
const Strings kJvtEffects = {"Tube Drive", "Smooth Tube", "Power Stage", "Crunch Tube",
                             "TS9000",     "Big Pi",      "El Raton",    "Fuzz Fa\u00e7ade",
                             "Bender",     "Metal",       "Octave Fuzz", "Gated Fuzz"};
// Serves as the option list of the five models captioned "Tone Shape Select" that choose among
// these three: 220, 221, 224, 227 and 228. The 225 has the same caption but six options of its
// own.
const Strings kToneShape = {"Treble", "Mid", "Bass"};
// For the 223 and the 224 only. The 226 has a similar list with other names and another order from
// entry 5 on, so it is written out in its own row.
const Strings kFilterTargets = {
    "Direct Modulation", "Depth", "Mod Source", "Frequency", "Resonance", "Mix", "Volume", "Drive", "Tone", "Speed"};

// The code order of the 21-byte members: Expression is stored as 1 and Trelmo as 3.
constexpr std::array<std::uint8_t, 3> kOneThenThree = {0, 1, 3};
// The code order of the 23-byte and 25-byte members, with the two codes swapped: a stored 1 means
// Trelmo here and Expression in the other group.
constexpr std::array<std::uint8_t, 3> kThreeThenOne = {0, 3, 1};

// The table that the tests below walk, built on the first call and handed out by reference. Its
// order matters: the first test compares row i with entry i of allDescriptors(), so a new model
// goes in at the same position in both.
const std::vector<Expected>& models() {
    static const std::vector<Expected> all = {
        {.d = &kPirrowDescriptor,
         .model = 220,
         .className = "TY220_Pirrow_Editor",
         .blockSize = 21,
         .tailOffset = 8,
         .reservedCount = 0,
         .colour = wxColour(128, 255, 255),
         .leftBorder = true,
         .modeCodes = kOneThenThree,
         .effectByte = 6,
         .effectId = 6,
         .knobs =
             {{"Drive", 1, 0}, {"Sustain", 0, 1}, {"Output", 2, 2}, {"Treble", 3, 3}, {"Mid", 4, 4}, {"Bass", 5, 5}},
         .firstRowKnobs = 6,
         .gate = std::pair{7, 9},
         .effects = kPirrowEffects,
         .targets = {"Morph", "Sustain", "Drive", "Treble", "Mid", "Bass", "Output"},
         .optionCaption = "Tone Shape Select",
         .options = kToneShape,
         .keys = &kVandrimel220PresetKeys,
         .paneId = 22011},
        {.d = &kPirrowBassDescriptor,
         .model = 221,
         .className = "TY221_Pirrow_Bass_Editor",
         .blockSize = 21,
         .tailOffset = 8,
         .reservedCount = 0,
         .colour = wxColour(121, 211, 255),
         .leftBorder = false,
         .modeCodes = kOneThenThree,
         .effectByte = 6,
         .effectId = 18,
         .knobs =
             {{"Drive", 1, 12}, {"Mix", 0, 13}, {"Output", 2, 14}, {"Treble", 3, 15}, {"Mid", 4, 16}, {"Bass", 5, 17}},
         .firstRowKnobs = 6,
         .gate = std::pair{7, 21},
         .effects = kPirrowEffects,
         // "Sustain" although the 221 has a Mix knob there.
         .targets = {"Morph", "Sustain", "Drive", "Treble", "Mid", "Bass", "Output"},
         .optionCaption = "Tone Shape Select",
         .options = kToneShape,
         .keys = &kVandrimel221PresetKeys,
         .paneId = 22111},
        {.d = &kCavellDescriptor,
         .model = 223,
         .className = "TY223_Cavell_Editor",
         .blockSize = 25,
         .tailOffset = 10,
         .reservedCount = 2,
         .colour = wxColour(163, 70, 255),
         .leftBorder = false,
         .modeCodes = kThreeThenOne,
         .effectByte = 9,
         .effectId = 45,
         .knobs = {{"Depth", 0, 36},
                   {"Speed", 2, 39},
                   {"Frequency", 1, 37},
                   {"Resonance", 4, 40},
                   {"Mod Source", 3, 38},
                   {"Mix", 7, 41},
                   {"Volume", 8, 42},
                   {"Drive", 5, 43},
                   {"Drive Type", 6, 44}},
         .firstRowKnobs = 5,
         .gate = std::nullopt,
         .effects = kCavellFilters,
         .targets = kFilterTargets,
         .optionCaption = "Option Select",
         .options = {"Frequency", "Resonance", "Mix", "Volume", "Drive", "Drive Type"},
         .keys = &kVandrimel223PresetKeys,
         .paneId = 22313},
        {.d = &kWendricDescriptor,
         .model = 224,
         .className = "TY224_Wendric_Editor",
         .blockSize = 25,
         .tailOffset = 10,
         .reservedCount = 2,
         .colour = wxColour(0, 88, 176),
         .leftBorder = false,
         .modeCodes = kThreeThenOne,
         .effectByte = 9,
         .effectId = 57,
         .knobs = {{"Depth", 0, 48},
                   {"Speed", 2, 51},
                   {"Frequency", 1, 49},
                   {"Resonance", 4, 52},
                   {"Mod Source", 3, 50},
                   {"Mix", 7, 53},
                   {"Volume", 8, 54},
                   {"Drive", 5, 55},
                   {"Tone", 6, 56}},
         .firstRowKnobs = 5,
         .gate = std::nullopt,
         .effects = wendricFilters(),
         .targets = kFilterTargets,
         .optionCaption = "Tone Shape Select",
         .options = kToneShape,
         .keys = &kVandrimel224PresetKeys,
         .paneId = 22413},
        {.d = &kOrsoloDescriptor,
         .model = 225,
         .className = "TY225_Orsolo_Editor",
         .blockSize = 23,
         .tailOffset = 10,
         .reservedCount = 0,
         .colour = wxColour(0, 202, 0),
         .leftBorder = false,
         .modeCodes = kThreeThenOne,
         .effectByte = 9,
         .effectId = 69,
         .knobs = {{"Time", 0, 60},
                   {"Treble", 1, 67},
                   {"Mix", 2, 68},
                   {"Pre-Delay", 3, 61},
                   {"Output", 4, 62},
                   {"Diffusion", 5, 63},
                   {"Bass", 7, 65},
                   {"Mod Depth", 8, 66},
                   {"Mod Rate", 6, 64}},
         .firstRowKnobs = 5,
         .gate = std::nullopt,
         .effects = {"Room", "Club", "Stage", "Arena", "E-Dome", "Plate 1", "Plate 2", "Spring 1", "Spring 2",
                     "Modverb", "Metal Box", "Echo"},
         .targets = {"Time", "Pre-delay", "Output", "Diffusion", "Modulation Rate", "Bass", "Modulation Depth",
                     "Treble", "Mix", "Reverb Send"},
         .optionCaption = "Tone Shape Select",
         .options = {"Pre-Delay", "Output", "Diffusion", "Rate", "Bass", "Depth"},
         .keys = &kVandrimel225PresetKeys,
         .paneId = 22513},
        {.d = &kTembraDescriptor,
         .model = 226,
         .className = "TY226_Tembra_Editor",
         .blockSize = 25,
         .tailOffset = 10,
         .reservedCount = 2,
         .colour = wxColour(255, 128, 0),
         .leftBorder = false,
         .modeCodes = kThreeThenOne,
         .effectByte = 9,
         .effectId = 81,
         .knobs = {{"Depth", 0, 73},
                   {"Speed", 2, 74},
                   {"Delay/Freq", 1, 72},
                   {"Feedback", 4, 76},
                   {"Mod Source", 3, 75},
                   {"Volume", 8, 77},
                   {"Lo-Retain", 5, 78},
                   {"Tremolo", 6, 79},
                   {"Mix", 7, 80}},
         .firstRowKnobs = 5,
         .gate = std::nullopt,
         .effects = {"Dual Chorus", "Quad Chorus", "Classic Chorus/Flanger", "Thru-Zero Flanger", "Shadow Flanger",
                     "Resonator 1", "Resonator 2", "Vibe", "4 Stage Phaser", "6 Stage Phaser", "8 Stage Phaser",
                     "12 Stage Phaser"},
         .targets = {"Direct Modulation", "Depth", "Mod Source", "Frequency", "Resonance", "Output", "Lo-Retain",
                     "Tremolo", "Mix", "Speed"},
         .optionCaption = "Option Select Select",
         .options = {"Frequency", "Resonance", "Volume", "Lo-Retain", "Tremolo", "Mix"},
         .keys = &kVandrimel226PresetKeys,
         .paneId = 22613},
        {.d = &kJvtDescriptor,
         .model = 227,
         .className = "TY227_JVT_Editor",
         .blockSize = 21,
         .tailOffset = 8,
         .reservedCount = 0,
         .colour = wxColour(0, 128, 64),
         .leftBorder = true,
         .modeCodes = kOneThenThree,
         .effectByte = 6,
         .effectId = 90,
         .knobs = {{"Drive", 0, 85},
                   {"Voice", 1, 84},
                   {"Output", 2, 86},
                   {"Treble", 3, 87},
                   {"Mid", 4, 88},
                   {"Bass", 5, 89}},
         .firstRowKnobs = 6,
         .gate = std::pair{7, 93},
         .effects = kJvtEffects,
         .targets = {"Morph", "Drive", "Voice", "Treble", "Mid", "Bass", "Output"},
         .optionCaption = "Tone Shape Select",
         .options = kToneShape,
         .keys = &kVandrimel227PresetKeys,
         .paneId = 22711},
        {.d = &kJvtBassDescriptor,
         .model = 228,
         .className = "TY228_JVT_Bass_Editor",
         .blockSize = 21,
         .tailOffset = 8,
         .reservedCount = 0,
         .colour = wxColour(0, 64, 128),
         .leftBorder = true,
         .modeCodes = kOneThenThree,
         .effectByte = 6,
         .effectId = 102,
         .knobs = {{"Drive", 0, 97},
                   {"Mix", 1, 96},
                   {"Output", 2, 98},
                   {"Treble", 3, 99},
                   {"Mid", 4, 100},
                   {"Bass", 5, 101}},
         .firstRowKnobs = 6,
         .gate = std::pair{7, 105},
         .effects = kJvtEffects,
         // "Voice" on the 228 too, whose second knob is Mix.
         .targets = {"Morph", "Drive", "Voice", "Treble", "Mid", "Bass", "Output"},
         .optionCaption = "Tone Shape Select",
         .options = kToneShape,
         .keys = &kVandrimel228PresetKeys,
         .paneId = 22811},
    };
    return all;
}

TEST(VandrimelDescriptor, ModelRowsAsThePedalsDefineThem) {
    // An ASSERT, because the loop indexes both lists with one counter and would read past the end
    // of a shorter allDescriptors().
    ASSERT_EQ(allDescriptors().size(), models().size());
    for (std::size_t i = 0; i < models().size(); ++i) {
        const Expected& e = models()[i];
        const VandrimelDescriptor& d = *e.d;
        SCOPED_TRACE(e.model);
        // Pointers are compared here and in the lookup below, so the list and descriptorFor() must
        // both give the one descriptor object and not an equal copy.
        EXPECT_EQ(allDescriptors()[i], e.d) << "in model order";
        EXPECT_EQ(descriptorFor(e.model), e.d);
        EXPECT_EQ(d.model, e.model);
        EXPECT_STREQ(d.className, e.className);
        EXPECT_EQ(d.blockSize, e.blockSize);
        // The block size is stated in three places: the descriptor, the hub scene's record count
        // and the preset key table. All three must agree with the row, so changing a size in one
        // of them alone fails here.
        EXPECT_EQ(hubScenePedalParamSize(e.model), static_cast<int>(e.blockSize)) << "the hub's record count";
        EXPECT_EQ(d.keys, e.keys);
        EXPECT_EQ(d.keys->blockSize, e.blockSize);
        EXPECT_EQ(d.tailOffset, e.tailOffset);
        EXPECT_EQ(d.reservedCount, e.reservedCount);
        // The offset is checked only where there are reserved bytes; it is the first byte after
        // the tail, 10 + 13 = 23. For the other members nothing is required of it.
        if (e.reservedCount != 0) {
            EXPECT_EQ(d.reservedOffset, 23);
        }
        EXPECT_EQ(d.knobColour, e.colour);
        EXPECT_EQ(d.controlRowLeftBorder, e.leftBorder);
        EXPECT_EQ(d.modeCodes, e.modeCodes);
        EXPECT_EQ(d.windowId(), 30000 + e.model);

        EXPECT_STREQ(d.effect.caption, "Effect Type");
        EXPECT_EQ(d.effect.byte, e.effectByte);
        EXPECT_EQ(d.effect.paramId, e.effectId);
        // Presence is compared first and reported by itself. The details are read only if both
        // sides have a gate, so neither optional is dereferenced while empty.
        EXPECT_EQ(d.gate.has_value(), e.gate.has_value());
        if (d.gate && e.gate) {
            EXPECT_STREQ(d.gate->caption, "Noise Gate");
            EXPECT_EQ(d.gate->byte, e.gate->first);
            EXPECT_EQ(d.gate->paramId, e.gate->second);
        }

        // A differing knob count ends the whole test at this model, since the loop below would
        // index past the shorter list; the models after it are then not checked in that run.
        ASSERT_EQ(d.knobs.size(), e.knobs.size());
        for (std::size_t k = 0; k < e.knobs.size(); ++k) {
            // The expected caption is a std::string, so this compares text and not addresses.
            EXPECT_EQ(d.knobs[k].caption, e.knobs[k].caption) << "knob " << k;
            EXPECT_EQ(d.knobs[k].byte, e.knobs[k].byte) << e.knobs[k].caption;
            EXPECT_EQ(d.knobs[k].paramId, e.knobs[k].paramId) << e.knobs[k].caption;
        }
        EXPECT_EQ(d.firstRowKnobs, e.firstRowKnobs);

        EXPECT_EQ(strings(d.effectItems), e.effects);
        EXPECT_EQ(strings(d.targetItems), e.targets);
        EXPECT_STREQ(d.optionCaption, e.optionCaption);
        EXPECT_EQ(strings(d.optionItems), e.options);
    }
    // Numbers without a descriptor must give null: 219 and 229 lie just outside the line, 222 is
    // the gap inside it, and 0 and 240 are farther off.
    for (int model : {0, 219, 222, 229, 240}) EXPECT_EQ(descriptorFor(model), nullptr) << model;
}

// The entries whose exact text is easiest to lose: blanks that end an entry,
// an order that is not alphabetical, a doubled word, and two spellings of one
// setting in one model.
TEST(VandrimelDescriptor, TellingTextsAreKeptExactly) {
    struct Case {
        const char* what;
        // A view of the descriptor's own entries, so the case reads the real list and not the
        // expected copy from models().
        std::span<const char* const> items;
        std::size_t index;
        const char* text;
    };
    // The last case spells out the two UTF-8 bytes and splits its literal after \xA7. A \x escape
    // takes in as many hex digits as follow, and a, d and e are hex digits, so without the split
    // they would be read as part of the escape.
    const Case cases[] = {
        {"223 filter 10 ends in two blanks", kCavellDescriptor.effectItems, 10, "Single Peak  "},
        {"224 filter 10 has none", kWendricDescriptor.effectItems, 10, "Single Peak"},
        {"223 filter 17 is D", kCavellDescriptor.effectItems, 17, "Triple Peak D "},
        {"223 filter 18 is C", kCavellDescriptor.effectItems, 18, "Triple Peak C "},
        {"224 filter 17 is D", kWendricDescriptor.effectItems, 17, "Triple Peak D "},
        {"filter 0 has no blank", kCavellDescriptor.effectItems, 0, "2-Pole Low Pass"},
        {"filter 6 ends in two blanks", kWendricDescriptor.effectItems, 6, "Three Parallel Low Pass  "},
        {"filter 23 has no blank", kWendricDescriptor.effectItems, 23, "High Pass"},
        {"225 target 1 is lower-case", kOrsoloDescriptor.targetItems, 1, "Pre-delay"},
        {"225 option 0 is capitalised", kOrsoloDescriptor.optionItems, 0, "Pre-Delay"},
        {"223 names a Tone it lacks", kCavellDescriptor.targetItems, 8, "Tone"},
        {"221 names a Sustain it lacks", kPirrowBassDescriptor.targetItems, 1, "Sustain"},
        {"220 effect 23 carries no number", kPirrowDescriptor.effectItems, 23, "Clean Boost w/EQ"},
        {"227 cedilla is two UTF-8 bytes", kJvtDescriptor.effectItems, 7,
         "Fuzz Fa\xC3\xA7"
         "ade"},
    };
    for (const Case& c : cases) {
        // Ends the test before an index beyond a shortened list is read.
        ASSERT_LT(c.index, c.items.size()) << c.what;
        EXPECT_EQ(std::string(c.items[c.index]), c.text) << c.what;
    }
    EXPECT_EQ(std::string(kTembraDescriptor.optionCaption), "Option Select Select");
    EXPECT_EQ(std::string(kCavellDescriptor.optionCaption), "Option Select");
}

// Collects the ids in the order the controls are created and compares the whole list, so a gap, a
// duplicate or two swapped ids all show.
TEST(VandrimelDescriptor, ControlIdsRunInCreationOrderWithOneUnusedNumber) {
    for (const Expected& e : models()) {
        const VandrimelDescriptor& d = *e.d;
        SCOPED_TRACE(e.model);
        // Each model has a hundred ids to itself: the 223 starts from 22300, so its pane is 22313.
        const int base = 22000 + 100 * (e.model - 220);
        std::vector<int> ids = {d.effectId()};
        for (std::size_t k = 0; k < d.knobs.size(); ++k) ids.push_back(d.knobId(k));
        // The gate takes a number only where there is one. With six knobs the effect is 1, the
        // knobs 2-7, the gate 8, the mode 9, the target 10 and the pane 11; with nine knobs the
        // effect is 1, the knobs 2-10, the mode 11, the target 12 and the pane 13.
        if (d.gate) ids.push_back(d.gateId());
        ids.push_back(d.modeId());
        ids.push_back(d.targetId());
        ids.push_back(d.paneId());
        // Nine advanced rows follow after one skipped number: 13-21 for the six-knob members,
        // 15-23 for the nine-knob ones.
        for (int row = 0; row < 9; ++row) ids.push_back(d.advancedId(row));

        // 21-byte members: 01-21 without 12; nine-knob members: 01-23 without 14.
        const bool sixKnobs = e.blockSize == 21;
        const int last = sixKnobs ? 21 : 23;
        // The number directly after the pane's. Closing the gap would renumber all the advanced
        // rows.
        const int unused = sixKnobs ? 12 : 14;
        std::vector<int> expected;
        for (int n = 1; n <= last; ++n)
            if (n != unused) expected.push_back(base + n);
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(d.paneId(), e.paneId);
        // The pane's index is its id without the model's base: 22011 gives 11 and 22313 gives 13.
        EXPECT_EQ(d.paneIndex(), sixKnobs ? 11 : 13);
        EXPECT_EQ(d.modeId(), base + (sixKnobs ? 9 : 11));
    }
}

// Tail bytes at the model's tail offset: option, mode, target, assign min and
// max, axis, depth, smoothing, X lo/hi, Y lo/hi, current preset.
Bytes defaultsFor(std::size_t size, int tail) {
    // Bytes not named below stay 0. With the tail at 8, the maximum lands in byte 12, depth and
    // smoothing in 14 and 15, and the calibrations' high bytes in 17 and 19.
    Bytes block(size, 0);
    block[tail + 4] = 255;
    block[tail + 6] = 127;
    block[tail + 7] = 127;
    // The high byte of X; its low byte stays 0, so the value is 2 * 256 = 512. The Y pair two
    // bytes on is built the same way.
    block[tail + 9] = 2;
    block[tail + 11] = 2;
    return block;
}

TEST(VandrimelDescriptor, DefaultsFillTheWholeBlock) {
    // Written out for one member of each size; the other members follow the
    // same positions.
    EXPECT_EQ(defaultsFor(21, 8), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 127, 127, 0, 2, 0, 2, 0}));
    // Checking the helper against literal blocks first keeps the loop below from resting on a
    // helper that is wrong in the same way as the code under test.
    EXPECT_EQ(defaultsFor(25, 10),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 127, 127, 0, 2, 0, 2, 0, 0, 0}));
    for (const Expected& e : models()) {
        SCOPED_TRACE(e.model);
        // Filled with a value that is no default, so a byte that applyDefaults() fails to write
        // shows up in the comparison.
        Bytes block(e.blockSize, 0x5A);
        applyDefaults(*e.d, block);
        EXPECT_EQ(block, defaultsFor(e.blockSize, e.tailOffset)) << "the reserved bytes start at 0 too";
        EXPECT_EQ(calibration(*e.d, block, Tail::xCalLow), 512);
        EXPECT_EQ(calibration(*e.d, block, Tail::yCalLow), 512);
    }
}

// Lays nine tail bytes over a block of nonzero filler, runs the repair and checks both the
// returned mask and every byte of the block.
TEST(VandrimelDescriptor, RepairTouchesOnlyZeroRangesGainsAndCalibrations) {
    // From the tail's assign minimum on: min, max, axis, depth, smoothing, X lo/hi, Y lo/hi.
    using Tail9 = std::array<std::uint8_t, 9>;
    // The repair reports what it changed as a mask in which bit n stands for the Tail enumerator
    // of value n.
    auto bit = [](Tail t) { return 1u << static_cast<int>(t); };
    struct Case {
        const char* what;
        Tail9 before;
        Tail9 after;
        unsigned changed;
    };
    // A calibration is reported under its low byte's enumerator, although the repair from 0, 0 to
    // 0, 2 changes only the high byte.
    const unsigned all =
        bit(Tail::assignMax) | bit(Tail::depth) | bit(Tail::smoothing) | bit(Tail::xCalLow) | bit(Tail::yCalLow);
    // The range and the calibrations are judged as pairs: a minimum of 10 with a maximum of 0
    // stays, and so do calibrations of 1, 0 (the value 1) and 0, 1 (the value 256). Only when both
    // bytes are 0 is the default put in. Depth and smoothing are judged alone, and an axis of 0 is
    // left as it is.
    const Case cases[] = {
        {"everything zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 255, 0, 127, 127, 0, 2, 0, 2}, all},
        {"minimum 10, maximum 0 is a range", {10, 0, 1, 5, 6, 0, 2, 0, 2}, {10, 0, 1, 5, 6, 0, 2, 0, 2}, 0},
        {"maximum alone set", {0, 7, 0, 1, 1, 1, 0, 0, 1}, {0, 7, 0, 1, 1, 1, 0, 0, 1}, 0},
        {"only depth zero", {3, 9, 0, 0, 200, 4, 0, 0, 3}, {3, 9, 0, 127, 200, 4, 0, 0, 3}, bit(Tail::depth)},
        {"only smoothing zero", {3, 9, 1, 9, 0, 0, 1, 255, 3}, {3, 9, 1, 9, 127, 0, 1, 255, 3}, bit(Tail::smoothing)},
        {"Y calibration zero", {3, 9, 1, 9, 9, 255, 3, 0, 0}, {3, 9, 1, 9, 9, 255, 3, 0, 2}, bit(Tail::yCalLow)},
    };
    for (const Expected& e : models()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(e.model) + ": " + c.what);
            Bytes block(e.blockSize);
            // Gives each byte a different nonzero value, so a repair that strays outside its
            // fields, or moves bytes, is seen.
            for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i + 1);
            block[e.tailOffset + 1] = 2;  // the mode byte and the others are none of the repair's business
            if (e.reservedCount != 0) block[23] = block[24] = 0;  // zero, yet no default of theirs
            // The assign minimum is the fourth tail byte: 8 + 3 = 11 or 10 + 3 = 13. The nine
            // bytes end at 19 or 21, which leaves the current preset behind them with its filler
            // value.
            const std::size_t from = static_cast<std::size_t>(e.tailOffset) + 3;
            std::copy(c.before.begin(), c.before.end(), block.begin() + static_cast<std::ptrdiff_t>(from));
            // Copied once the block is fully set up and before the repair runs; only the nine
            // bytes then differ from the input, so everything else is required to stay unchanged.
            Bytes expected = block;
            std::copy(c.after.begin(), c.after.end(), expected.begin() + static_cast<std::ptrdiff_t>(from));
            // This call also changes the block, so it has to come before the comparison below.
            EXPECT_EQ(repairDefaults(*e.d, block), c.changed);
            EXPECT_EQ(block, expected);
        }
    }
}

TEST(VandrimelDescriptor, ModeCodesBothWays) {
    // One selection with the byte expected under each code order. Selection -1, which wxWidgets
    // uses for nothing selected, and 3, one past the last entry, must give no byte at all instead
    // of a default.
    struct ToByte {
        int selection;
        std::optional<std::uint8_t> oneThenThree, threeThenOne;
    };
    // Selections Off, Expression, Trelmo.
    const ToByte toByte[] = {
        {0, 0, 0}, {1, 1, 3}, {2, 3, 1}, {-1, std::nullopt, std::nullopt}, {3, std::nullopt, std::nullopt}};
    // The way back is not an exact inverse: byte 2 reads as selection 0, which is written as byte
    // 0, so a stored 2 does not survive a round trip. Codes from 4 up give no selection.
    struct ToSelection {
        std::uint8_t byte;
        std::optional<int> oneThenThree, threeThenOne;
    };
    const ToSelection toSelection[] = {
        {0, 0, 0},
        {1, 1, 2},  // 21-byte members: Expression; the others: Trelmo
        {2, 0, 0},  // no entry stores 2: "Off"
        {3, 2, 1},  // 21-byte members: Trelmo; the others: Expression
        {4, std::nullopt, std::nullopt},
        {7, std::nullopt, std::nullopt},
        {255, std::nullopt, std::nullopt},
    };
    for (const Expected& e : models()) {
        SCOPED_TRACE(e.model);
        // The block size picks the column: 21 bytes means one-then-three, and the 23-byte 225 goes
        // with the 25-byte members.
        const bool drive = e.blockSize == 21;
        // The mode is the second tail byte, so 8 + 1 or 10 + 1.
        EXPECT_EQ(tailByte(*e.d, Tail::mode), drive ? 9 : 11);
        for (const ToByte& c : toByte)
            EXPECT_EQ(modeByteFor(*e.d, c.selection), drive ? c.oneThenThree : c.threeThenOne) << c.selection;
        for (const ToSelection& c : toSelection)
            EXPECT_EQ(modeSelectionFor(*e.d, c.byte), drive ? c.oneThenThree : c.threeThenOne) << int(c.byte);
    }
}

// Writes Y first and then X into one block, comparing the whole block after each step, so a write
// that reaches into the neighbouring pair is caught in either direction.
TEST(VandrimelDescriptor, CalibrationIsLittleEndianOverTwoBytes) {
    struct Case {
        int value;
        std::uint8_t low, high;
    };
    // 1023 is 3 * 256 + 255, hence 255 and 3. The last value needs 17 bits: only its lower 16 are
    // stored, both bytes become 255, and the setter does not clamp.
    const Case cases[] = {{1023, 255, 3}, {512, 0, 2}, {256, 0, 1}, {1, 1, 0}, {0x1FFFF, 255, 255}};
    for (const Expected& e : models()) {
        // X at bytes 16-17 and Y at 18-19 with the tail at 8; 18-19 and 20-21 with it at 10.
        const std::size_t x = e.tailOffset == 8 ? 16 : 18;
        const std::size_t y = e.tailOffset == 8 ? 18 : 20;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(e.model) + ": " + std::to_string(c.value));
            Bytes block(e.blockSize, 0);
            setCalibration(*e.d, block, Tail::yCalLow, c.value);
            Bytes expected(e.blockSize, 0);
            expected[y] = c.low;
            expected[y + 1] = c.high;
            EXPECT_EQ(block, expected) << "X untouched, nothing else written";
            // Masked because the value read back is what fits two bytes: 0x1FFFF returns as
            // 0xFFFF, while the smaller values return unchanged.
            EXPECT_EQ(calibration(*e.d, block, Tail::yCalLow), c.value & 0xFFFF);

            setCalibration(*e.d, block, Tail::xCalLow, c.value);
            // Added to the same expected block, which still holds Y, so writing X must leave the
            // earlier Y in place.
            expected[x] = c.low;
            expected[x + 1] = c.high;
            EXPECT_EQ(block, expected);
            EXPECT_EQ(calibration(*e.d, block, Tail::xCalLow), c.value & 0xFFFF);
        }
    }
}

}  // namespace
}  // namespace orvel::vandrimel

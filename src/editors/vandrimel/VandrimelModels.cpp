// The models of the Vandrimel line as data: each pedal's bytes, parameter
// numbers, lists and looks. Captions and list entries are kept exactly as
// the pedals name them (trailing blanks, and target entries naming a knob
// only another member has, included): they are also the keys of the
// translation catalogues. Where a pedal's effect list is the one its hub
// scene cell names the effect with, it is that table; the filter and JVT
// lists differ from the cell's in their texts (trailing blanks, the
// cedilla) and stay the editors' own.

#include "documents/EngineNameTables.h"
#include "documents/PresetKeyTables.h"
#include "editors/vandrimel/VandrimelDescriptor.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace orvel::vandrimel {

namespace {

// The codes stored for "Off", "Expression", "Trelmo": the 21-byte members
// store Expression as 1, the others as 3.
constexpr std::array<std::uint8_t, 3> kDriveModeCodes = {0, 1, 3};
constexpr std::array<std::uint8_t, 3> kFilterModeCodes = {0, 3, 1};

constexpr const char* kToneShapeOptions[] = {"Treble", "Mid", "Bass"};

// ---- 220 and 221: the multiband distortion and its bass twin ----

// Both models list "Sustain", the 221 too (its byte 0 is Mix).
constexpr const char* kPirrowTargets[] = {"Morph", "Sustain", "Drive", "Treble", "Mid", "Bass", "Output"};

constexpr ByteParam kPirrowKnobs[] = {
    {"Drive", 1, 0}, {"Sustain", 0, 1}, {"Output", 2, 2}, {"Treble", 3, 3}, {"Mid", 4, 4}, {"Bass", 5, 5},
};
constexpr ByteParam kPirrowBassKnobs[] = {
    {"Drive", 1, 12}, {"Mix", 0, 13}, {"Output", 2, 14}, {"Treble", 3, 15}, {"Mid", 4, 16}, {"Bass", 5, 17},
};

// ---- 223 and 224: the filter pedals ----

// Entries 17 and 18 stand D before C.
constexpr const char* kCavellFilters[] = {
    "2-Pole Low Pass",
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
    "High Pass",
};
// The 224's list: the same but for entry 10, without its blanks.
constexpr auto kWendricFilters = [] {
    std::array<const char*, std::size(kCavellFilters)> items{};
    std::copy(std::begin(kCavellFilters), std::end(kCavellFilters), items.begin());
    items[10] = "Single Peak";
    return items;
}();
// Both filter pedals list "Tone", the 223 too (it has Drive Type there).
constexpr const char* kFilterTargets[] = {
    "Direct Modulation", "Depth", "Mod Source", "Frequency", "Resonance", "Mix", "Volume", "Drive", "Tone", "Speed"};
constexpr const char* kCavellOptions[] = {"Frequency", "Resonance", "Mix", "Volume", "Drive", "Drive Type"};

constexpr ByteParam kCavellKnobs[] = {
    {"Depth", 0, 36}, {"Speed", 2, 39},  {"Frequency", 1, 37}, {"Resonance", 4, 40},  {"Mod Source", 3, 38},
    {"Mix", 7, 41},   {"Volume", 8, 42}, {"Drive", 5, 43},     {"Drive Type", 6, 44},
};
constexpr ByteParam kWendricKnobs[] = {
    {"Depth", 0, 48}, {"Speed", 2, 51},  {"Frequency", 1, 49}, {"Resonance", 4, 52}, {"Mod Source", 3, 50},
    {"Mix", 7, 53},   {"Volume", 8, 54}, {"Drive", 5, 55},     {"Tone", 6, 56},
};

// ---- 225: the reverb ----

constexpr const char* kOrsoloTargets[] = {"Time", "Pre-delay",        "Output", "Diffusion", "Modulation Rate",
                                          "Bass", "Modulation Depth", "Treble", "Mix",       "Reverb Send"};
constexpr const char* kOrsoloOptions[] = {"Pre-Delay", "Output", "Diffusion", "Rate", "Bass", "Depth"};

constexpr ByteParam kOrsoloKnobs[] = {
    {"Time", 0, 60},      {"Treble", 1, 67}, {"Mix", 2, 68},       {"Pre-Delay", 3, 61}, {"Output", 4, 62},
    {"Diffusion", 5, 63}, {"Bass", 7, 65},   {"Mod Depth", 8, 66}, {"Mod Rate", 6, 64},
};

// ---- 226: the modulator ----

constexpr const char* kTembraTargets[] = {
    "Direct Modulation", "Depth",   "Mod Source", "Frequency", "Resonance", "Output",
    "Lo-Retain",         "Tremolo", "Mix",        "Speed"};
constexpr const char* kTembraOptions[] = {"Frequency", "Resonance", "Volume", "Lo-Retain", "Tremolo", "Mix"};

constexpr ByteParam kTembraKnobs[] = {
    {"Depth", 0, 73},  {"Speed", 2, 74},     {"Delay/Freq", 1, 72}, {"Feedback", 4, 76}, {"Mod Source", 3, 75},
    {"Volume", 8, 77}, {"Lo-Retain", 5, 78}, {"Tremolo", 6, 79},    {"Mix", 7, 80},
};

// ---- 227 and 228: the drive and fuzz pedal and its bass twin ----

constexpr const char* kJvtEffects[] = {
    "Tube Drive",
    "Smooth Tube",
    "Power Stage",
    "Crunch Tube",
    "TS9000",
    "Big Pi",
    "El Raton",
    "Fuzz Fa\xC3\xA7"
    "ade",
    "Bender",
    "Metal",
    "Octave Fuzz",
    "Gated Fuzz",
};
// Both models list "Voice" third, the 228 too (its second knob is Mix).
constexpr const char* kJvtTargets[] = {"Morph", "Drive", "Voice", "Treble", "Mid", "Bass", "Output"};

constexpr ByteParam kJvtKnobs[] = {
    {"Drive", 0, 85}, {"Voice", 1, 84}, {"Output", 2, 86}, {"Treble", 3, 87}, {"Mid", 4, 88}, {"Bass", 5, 89},
};
constexpr ByteParam kJvtBassKnobs[] = {
    {"Drive", 0, 97}, {"Mix", 1, 96}, {"Output", 2, 98}, {"Treble", 3, 99}, {"Mid", 4, 100}, {"Bass", 5, 101},
};

// The 21-byte members: six knobs in a row, the noise gate, the tail from
// byte 8. The others: nine knobs in rows of five and four, no gate, the
// tail from byte 10.
constexpr std::size_t kSixKnobs = 6;
constexpr std::size_t kFiveOverFour = 5;
constexpr int kDriveTail = 8;
constexpr int kFilterTail = 10;
// The 25-byte members' two bytes after the tail.
constexpr int kReservedOffset = 23;
constexpr int kReservedCount = 2;

}  // namespace

const VandrimelDescriptor kPirrowDescriptor{
    .className = "TY220_Pirrow_Editor",
    .model = 220,
    .blockSize = 21,
    .tailOffset = kDriveTail,
    .reservedOffset = 0,
    .reservedCount = 0,
    .knobColour = wxColour(128, 255, 255),
    .controlRowLeftBorder = true,
    .modeCodes = kDriveModeCodes,
    .effect = {"Effect Type", 6, 6},
    .effectItems = multiBandDriveEffectNames.names(),
    .knobs = kPirrowKnobs,
    .firstRowKnobs = kSixKnobs,
    .gate = ByteParam{"Noise Gate", 7, 9},
    .targetItems = kPirrowTargets,
    .optionCaption = "Tone Shape Select",
    .optionItems = kToneShapeOptions,
    .keys = &kVandrimel220PresetKeys,
};

const VandrimelDescriptor kPirrowBassDescriptor{
    .className = "TY221_Pirrow_Bass_Editor",
    .model = 221,
    .blockSize = 21,
    .tailOffset = kDriveTail,
    .reservedOffset = 0,
    .reservedCount = 0,
    .knobColour = wxColour(121, 211, 255),
    .controlRowLeftBorder = false,
    .modeCodes = kDriveModeCodes,
    .effect = {"Effect Type", 6, 18},
    .effectItems = multiBandDriveEffectNames.names(),
    .knobs = kPirrowBassKnobs,
    .firstRowKnobs = kSixKnobs,
    .gate = ByteParam{"Noise Gate", 7, 21},
    .targetItems = kPirrowTargets,
    .optionCaption = "Tone Shape Select",
    .optionItems = kToneShapeOptions,
    .keys = &kVandrimel221PresetKeys,
};

const VandrimelDescriptor kCavellDescriptor{
    .className = "TY223_Cavell_Editor",
    .model = 223,
    .blockSize = 25,
    .tailOffset = kFilterTail,
    .reservedOffset = kReservedOffset,
    .reservedCount = kReservedCount,
    .knobColour = wxColour(163, 70, 255),
    .controlRowLeftBorder = false,
    .modeCodes = kFilterModeCodes,
    .effect = {"Effect Type", 9, 45},
    .effectItems = kCavellFilters,
    .knobs = kCavellKnobs,
    .firstRowKnobs = kFiveOverFour,
    .gate = std::nullopt,
    .targetItems = kFilterTargets,
    .optionCaption = "Option Select",
    .optionItems = kCavellOptions,
    .keys = &kVandrimel223PresetKeys,
};

const VandrimelDescriptor kWendricDescriptor{
    .className = "TY224_Wendric_Editor",
    .model = 224,
    .blockSize = 25,
    .tailOffset = kFilterTail,
    .reservedOffset = kReservedOffset,
    .reservedCount = kReservedCount,
    .knobColour = wxColour(0, 88, 176),
    .controlRowLeftBorder = false,
    .modeCodes = kFilterModeCodes,
    .effect = {"Effect Type", 9, 57},
    .effectItems = kWendricFilters,
    .knobs = kWendricKnobs,
    .firstRowKnobs = kFiveOverFour,
    .gate = std::nullopt,
    .targetItems = kFilterTargets,
    .optionCaption = "Tone Shape Select",
    .optionItems = kToneShapeOptions,
    .keys = &kVandrimel224PresetKeys,
};

const VandrimelDescriptor kOrsoloDescriptor{
    .className = "TY225_Orsolo_Editor",
    .model = 225,
    .blockSize = 23,
    .tailOffset = kFilterTail,
    .reservedOffset = 0,
    .reservedCount = 0,
    .knobColour = wxColour(0, 202, 0),
    .controlRowLeftBorder = false,
    .modeCodes = kFilterModeCodes,
    .effect = {"Effect Type", 9, 69},
    .effectItems = reverbEffectNames.names(),
    .knobs = kOrsoloKnobs,
    .firstRowKnobs = kFiveOverFour,
    .gate = std::nullopt,
    .targetItems = kOrsoloTargets,
    .optionCaption = "Tone Shape Select",
    .optionItems = kOrsoloOptions,
    .keys = &kVandrimel225PresetKeys,
};

const VandrimelDescriptor kTembraDescriptor{
    .className = "TY226_Tembra_Editor",
    .model = 226,
    .blockSize = 25,
    .tailOffset = kFilterTail,
    .reservedOffset = kReservedOffset,
    .reservedCount = kReservedCount,
    .knobColour = wxColour(255, 128, 0),
    .controlRowLeftBorder = false,
    .modeCodes = kFilterModeCodes,
    .effect = {"Effect Type", 9, 81},
    .effectItems = modulatorEffectNames.names(),
    .knobs = kTembraKnobs,
    .firstRowKnobs = kFiveOverFour,
    .gate = std::nullopt,
    .targetItems = kTembraTargets,
    .optionCaption = "Option Select Select",
    .optionItems = kTembraOptions,
    .keys = &kVandrimel226PresetKeys,
};

const VandrimelDescriptor kJvtDescriptor{
    .className = "TY227_JVT_Editor",
    .model = 227,
    .blockSize = 21,
    .tailOffset = kDriveTail,
    .reservedOffset = 0,
    .reservedCount = 0,
    .knobColour = wxColour(0, 128, 64),
    .controlRowLeftBorder = true,
    .modeCodes = kDriveModeCodes,
    .effect = {"Effect Type", 6, 90},
    .effectItems = kJvtEffects,
    .knobs = kJvtKnobs,
    .firstRowKnobs = kSixKnobs,
    .gate = ByteParam{"Noise Gate", 7, 93},
    .targetItems = kJvtTargets,
    .optionCaption = "Tone Shape Select",
    .optionItems = kToneShapeOptions,
    .keys = &kVandrimel227PresetKeys,
};

const VandrimelDescriptor kJvtBassDescriptor{
    .className = "TY228_JVT_Bass_Editor",
    .model = 228,
    .blockSize = 21,
    .tailOffset = kDriveTail,
    .reservedOffset = 0,
    .reservedCount = 0,
    .knobColour = wxColour(0, 64, 128),
    .controlRowLeftBorder = true,
    .modeCodes = kDriveModeCodes,
    .effect = {"Effect Type", 6, 102},
    .effectItems = kJvtEffects,
    .knobs = kJvtBassKnobs,
    .firstRowKnobs = kSixKnobs,
    .gate = ByteParam{"Noise Gate", 7, 105},
    .targetItems = kJvtTargets,
    .optionCaption = "Tone Shape Select",
    .optionItems = kToneShapeOptions,
    .keys = &kVandrimel228PresetKeys,
};

std::span<const VandrimelDescriptor* const> allDescriptors() {
    static const VandrimelDescriptor* const kAll[] = {
        &kPirrowDescriptor, &kPirrowBassDescriptor, &kCavellDescriptor, &kWendricDescriptor,
        &kOrsoloDescriptor, &kTembraDescriptor,     &kJvtDescriptor,    &kJvtBassDescriptor,
    };
    return kAll;
}

}  // namespace orvel::vandrimel

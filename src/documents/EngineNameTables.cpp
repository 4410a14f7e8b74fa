/*
 * Turns the numbers stored in presets into display names. Each array lists names so that the index
 * is the stored value, and a NameTable object lays a view over it; nameOf checks the range and
 * picks the entry. The views own nothing, so the arrays behind them must last as long as the
 * program. Since position is the meaning, a name inserted or moved in the middle renames every
 * value after it, while one appended at the end leaves the existing values alone. The delay names
 * come from the device model, and the twelve-engine drive table is a view of the start of a longer
 * list.
 */
#include "documents/EngineNameTables.h"

#include "device/models/TY260_USB.h"

// The tables are constant data, set up before any code runs: a static
// initialiser elsewhere may already look a name up.

namespace orvel {
namespace {

// Entries 12-23 repeat entries 0-11 with "Bass" in front, so 5 is "Big Pi" and 17 is "Bass Big
// Pi". A spelling corrected here has to be corrected in kDriveEngineNames as well, which holds its
// own copy of the text.
constexpr const char* kDistortionEngineNames[] = {
    "Tube Drive",
    "Smooth Tube",
    "Power Stage",
    "Crunch Tube",
    "TS9000",
    "Big Pi",
    "El Raton",
    "Fuzz Facade",
    "Bender",
    "Metal",
    "Octave Fuzz",
    "Gated Fuzz",
    "Bass Tube Drive",
    "Bass Smooth Tube",
    "Bass Power Stage",
    "Bass Crunch Tube",
    "Bass TS9000",
    "Bass Big Pi",
    "Bass El Raton",
    "Bass Fuzz Facade",
    "Bass Bender",
    "Bass Metal",
    "Bass Octave Fuzz",
    "Bass Gated Fuzz",
    "Gated Fuzz II",
    "Gated Fuzz III",
    "TS 9001",
    "Maestro FZ-1A",
    "Bigger Pi",
    "Foldover",
    "OhSeeDee",
    "Fuzz Face II",
    "DS-1",
    "Rat II",
    "Bender II",
    "Metal II",
    "Octave II",
    "Smoked Glass QY9L",
    "38 Special",
    "Smooth Tube II",
    "Power Stage II",
    "Crunch Tube II",
    "Grated Bass",
    "Clean - No Distortion",
    "Smoked Glass D5M",
    "The Klone",
    "Pepperface Fuzz",
    "Vari-Screamer",
    "Foldover II - Warped Drive",
    "Germanium Muffin",
};

// Values 0-13, counted along the rows: "Shimmer" starts the second row and is 7.
constexpr const char* kReverbEngineNames[] = {
    "Room",    "Hall L",   "E-Dome", "Yelvin",    "Plate",   "Lo-Fi",           "ModVerb",
    "Shimmer", "EchoVerb", "Swell",  "Offspring", "Reverse", "Outboard Spring", "Metal Box",
};

// Shares names with the reverb list above but not its numbers: 3 is "Reverse" here and "Yelvin"
// there, where "Reverse" is 11. A value must be looked up in the table of its own model.
constexpr const char* kDelayReverbEngineNames[] = {
    "Digital", "Analog", "Tape", "Reverse", "Oil Can", "Room", "Hall", "Yelvin", "Plate", "Shimmer", "E-Dome", "Swell",
};

// Not the numbering of kModulatorEffectNames, although the effects are much the same: 0 is the
// classic flange/chorus here and "Dual Chorus" there.
constexpr const char* kModulationEffectNames[] = {
    "Classic Flange/Chorus", "Shadow Flange", "Thru-Zero",      "Resonator 1",    "Resonator 2",    "Dual Chorus",
    "Quad Chorus",           "Vibe",          "4-Stage Phaser", "6-Stage Phaser", "8-Stage Phaser", "12-Stage Phaser",
};

constexpr const char* kSpringEngineNames[] = {
    "Short",
    "Long",
    "Tank",
    "Tiny Tank",
    "Triple Spring",
    "Space Spring",
    "Drip Machine",
    "Hall S",
    "Trash Can Spring",
    "Oskaran Yelvin",
    "Oskaran Outboard",
};

// The trailing blanks are part of the text that nameOf returns, so a comparison with "Bias" does
// not match entry 2, "Bias ".
constexpr const char* kTremoloEffectNames[] = {
    "Normal Opto",
    "Harmonic",
    "Bias ",
    "Filtered Tremolo ",
    "Tilt-A-Whirl Flanger ",
    "Interstellar Sequencer ",
    "Fun House Chorus ",
    "Trance Tremolo ",
    "The Pendulum",
    "Vortex ",
    "Scrambler ",
    "Double Bounce",
    "Phasolo",
    "Sequence Sweep",
    "Animator",
    "Double Dip",
    "Normal w/ Alternate Shapes",
    "Sweep Flange",
    "Slow Phase",
    "Slow Sweep",
    "Filters Only",
    "Lesloid",
    "Pitchy",
    "Hot Bias",
};

// The four voices take four entries each from 9 on, in the order level, pan, detune, tremolo.
// Voice 3 Detune is therefore 9 + 2 * 4 + 2 = 19.
constexpr const char* kSynthControlNames[] = {
    "Input 1 Gain",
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
    "Voice 1 Detune",
    "Voice 1 Tremolo",
    "Voice 2 Level",
    "Voice 2 Pan",
    "Voice 2 Detune",
    "Voice 2 Tremolo",
    "Voice 3 Level",
    "Voice 3 Pan",
    "Voice 3 Detune",
    "Voice 3 Tremolo",
    "Voice 4 Level",
    "Voice 4 Pan",
    "Voice 4 Detune",
    "Voice 4 Tremolo",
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
    "FM Depth 1",
    "FM Depth 2",
    "Octaver Filter 1",
    "Octaver Filter 2",
    "LFO Speed",
    "LFO Envelope To Speed",
    "LFO Envelope To Depth",
    "LFO 2 Phase Offset",
};

// The order follows the stored values, not any grouping: the two-, three- and one-stage phasers
// are 20, 21 and 22, and "Bandpass 2" is 26, far from "Bandpass 1" at 12. Sorting the list would
// mislabel presets.
constexpr const char* kFilterTypeNames[] = {
    "3 Parallel Low-Pass",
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
    "6 Pole All-Pass",
};

// The hub scene cell's own lists. The drive list differs from the distortion
// engine list above in one name (entry 37), so it is a table of its own; the
// twelve-engine drive pedals use its first twelve names.
constexpr const char* kDriveEngineNames[] = {
    "Tube Drive",
    "Smooth Tube",
    "Power Stage",
    "Crunch Tube",
    "TS9000",
    "Big Pi",
    "El Raton",
    "Fuzz Facade",
    "Bender",
    "Metal",
    "Octave Fuzz",
    "Gated Fuzz",
    "Bass Tube Drive",
    "Bass Smooth Tube",
    "Bass Power Stage",
    "Bass Crunch Tube",
    "Bass TS9000",
    "Bass Big Pi",
    "Bass El Raton",
    "Bass Fuzz Facade",
    "Bass Bender",
    "Bass Metal",
    "Bass Octave Fuzz",
    "Bass Gated Fuzz",
    "Gated Fuzz II",
    "Gated Fuzz III",
    "TS 9001",
    "Maestro FZ-1A",
    "Bigger Pi",
    "Foldover",
    "OhSeeDee",
    "Fuzz Face II",
    "DS-1",
    "Rat II",
    "Bender II",
    "Metal II",
    "Octave II",
    "Smoked Glass C4L",
    "38 Special",
    "Smooth Tube II",
    "Power Stage II",
    "Crunch Tube II",
    "Grated Bass",
    "Clean - No Distortion",
    "Smoked Glass D5M",
    "The Klone",
    "Pepperface Fuzz",
    "Vari-Screamer",
    "Foldover II - Warped Drive",
    "Germanium Muffin",
};

// The number at the end of a name equals its index, up to 22; the last entry, 23, has none. An
// entry added in between would make text and value disagree.
constexpr const char* kMultiBandDriveEffectNames[] = {
    "Multi-Band Normal 0",   "Multi-Band Normal 1",     "Multi-Band Normal 2",     "Multi-Band Normal 3",
    "Multi-Band Foldback 4", "Multi-Band Foldback 5",   "Multi-Band Foldback 6",   "Multi-Band Foldback 7",
    "Multi-Band Foldback 8", "Multi-Band Foldback 9",   "Multi-Band Octave 10",    "Multi-Band Octave 11",
    "Multi-Band Octave 12",  "Multi-Band Octave 13",    "Multi-Band Octave 14",    "Single-Band Normal 15",
    "Single-Band Normal 16", "Single-Band Foldback 17", "Single-Band Foldback 18", "Single-Band Foldback 19",
    "Single-Band Octave 20", "Single-Band Octave 21",   "Single-Band Octave 22",   "Clean Boost w/EQ",
};

// Entries 16-18 run B, D, C: the order the pedals number them in.
constexpr const char* kFilterEffectNames[] = {
    "2-Pole Low Pass",
    "6-Pole Low Pass",
    "4-Pole Low Pass Filter",
    "4-Pole Low Pass Offset Peaks",
    "Two Parallel Low Pass",
    "Peak > 4-Pole Low Pass",
    "Three Parallel Low Pass",
    "4-Pole Low Pass > Peak",
    "Notch > Low Pass",
    "Peak > Notch > 2-Pole Low Pass",
    "Single Peak",
    "Band Pass",
    "Low Pass > Two Peaks",
    "Peak > Notch > Peak",
    "Triple Peak A",
    "Notch > Peak > Notch",
    "Triple Peak B",
    "Triple Peak D",
    "Triple Peak C",
    "Single Notch",
    "Dual Notch",
    "Dual Notch > 2-Pole Low Pass",
    "Triple Notch",
    "High Pass",
};

// A different list from kReverbEngineNames despite the similar identifier: 4 is "E-Dome" here and
// "Plate" there.
constexpr const char* kReverbEffectNames[] = {
    "Room",    "Club",     "Stage",    "Arena",   "E-Dome",    "Plate 1",
    "Plate 2", "Spring 1", "Spring 2", "Modverb", "Metal Box", "Echo",
};

// From 7 on the entries name the same effects as kModulationEffectNames, with other spelling; 0-6
// are ordered differently.
constexpr const char* kModulatorEffectNames[] = {
    "Dual Chorus", "Quad Chorus", "Classic Chorus/Flanger", "Thru-Zero Flanger", "Shadow Flanger", "Resonator 1",
    "Resonator 2", "Vibe",        "4 Stage Phaser",         "6 Stage Phaser",    "8 Stage Phaser", "12 Stage Phaser",
};

}  // namespace

// An out-of-range value is an ordinary result here, not an error, so callers have to test the
// optional before using the name.
std::optional<std::string_view> NameTable::nameOf(long long value) const {
    // The sign is tested first, so the cast to unsigned only ever decides for values of 0 and up.
    // With the 14 reverb engines 13 passes, while 14 and -1 give nothing; an empty table gives
    // nothing for any value.
    if (value < 0 || static_cast<unsigned long long>(value) >= m_names.size()) {
        return std::nullopt;
    }
    // The range check makes the narrowing to size_t harmless even where size_t has 32 bits. The
    // string_view measures the text up to its terminator, so no entry may be null, and it points
    // at the table's own text without copying it.
    return std::string_view(m_names[static_cast<std::size_t>(value)]);
}

// With constinit the build fails if the table would need initialising at run time, which keeps it
// usable from other static initialisers. The count is deduced from the array, so an appended name
// extends the accepted range by itself.
constinit const NameTable distortionEngineNames{kDistortionEngineNames};
// The delay pedal's own engine list.
const NameTable delayEngineNames{TY260_USB::engineNames()};
constinit const NameTable reverbEngineNames{kReverbEngineNames};
constinit const NameTable delayReverbEngineNames{kDelayReverbEngineNames};
constinit const NameTable modulationEffectNames{kModulationEffectNames};
constinit const NameTable springEngineNames{kSpringEngineNames};
constinit const NameTable tremoloEffectNames{kTremoloEffectNames};
constinit const NameTable synthControlNames{kSynthControlNames};
constinit const NameTable filterTypeNames{kFilterTypeNames};
constinit const NameTable driveEngineNames{kDriveEngineNames};
constinit const NameTable multiBandDriveEffectNames{kMultiBandDriveEffectNames};
constinit const NameTable filterEffectNames{kFilterEffectNames};
constinit const NameTable reverbEffectNames{kReverbEffectNames};
constinit const NameTable modulatorEffectNames{kModulatorEffectNames};
// The explicit span is needed to take a part: passing the array itself would select the
// constructor that covers all fifty names. The last value with a name is 11, "Gated Fuzz"; 12
// gives nothing here but "Bass Tube Drive" in driveEngineNames. The first twelve entries of the
// array thus serve two tables.
constinit const NameTable driveEffectNames{std::span<const char* const>(kDriveEngineNames).first(12)};

}  // namespace orvel

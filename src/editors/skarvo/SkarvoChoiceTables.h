#pragma once
// The Skarvo editor's choice lists and the two tables behind them (band-split
// presets, assignable parameters). A choice's row index is the value it stands
// for: it is what the pedal is sent and what the parameter block and preset
// files hold, so the order of every list here belongs to the device's format.
// Row texts are shown as they stand and never pass through translation.

#include "documents/AssignableParam.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

namespace orvel::skarvo {

// One list as the editor's constructor fills a choice from it.
struct ChoiceTable {
    const char* name;                   // what the list is, for messages and tests
    std::span<const char* const> rows;  // position = the value the row stands for
    std::optional<int> initialRow;      // none: no selection until the first refresh
};

// Compressor/Expander.
extern const ChoiceTable kCompressorModeList;      // "Mode": "Compressor", "Expander"
extern const ChoiceTable kCompressorLocationList;  // "Location"
extern const ChoiceTable kSoftKneeWidthList;       // "Soft Knee Width"
// Distortion Controls.
extern const ChoiceTable kBandSplitList;           // "Band Splitting": the names of bandSplitPresets()
extern const ChoiceTable kCleanOptionList;         // "Clean Option"
extern const ChoiceTable kDistortionTypeList;      // "Distortion Type", low and high
extern const ChoiceTable kDriveShapeList;          // "Multi-Band Drive Shape", low and high; never sent
extern const ChoiceTable kMidpointAdjustmentList;  // "Midpoint Adj."
// Multiband Tremolo.
extern const ChoiceTable kMultibandTremoloPositionList;  // "Mode": starts on "Post-Distortion"
extern const ChoiceTable kPhasePatternList;              // "Band Phase Offsets"
// LFO.
extern const ChoiceTable kWaveformList;     // "Waveform"
extern const ChoiceTable kLfoDivisionList;  // no caption
extern const ChoiceTable kChannelSyncList;  // "Ch.1 : Ch.2 Sync"
// Single Tremolo/Envelope: the same rows as the multiband position, starting on "OFF".
extern const ChoiceTable kEnvelopeToVolumeList;  // "Envelope To Volume"
// Noise Gate/Input Filter and Envelope Generator.
extern const ChoiceTable kInputHighPassList;  // "Input High Pass"
extern const ChoiceTable kEnvelopeInputList;  // "Envelope Input"
// Header, Knob Assignment and External Control: no selection after construction.
extern const ChoiceTable kRoutingList;         // "Routing Option"
extern const ChoiceTable kKnobAssignmentList;  // "Default", then the assignable-parameter names
extern const ChoiceTable kControlSourceList;   // "Control Source", slots 0 to 2
extern const ChoiceTable kControlOptionList;   // "Control Option": the assignable-parameter names alone

// One band-split preset: the row of "Band Splitting" with the same index.
struct BandSplitPreset {
    // `frequencies` is padded with zeros; every zero is dropped wherever it
    // stands, so `frequencies` below holds only the listed ones, in order.
    BandSplitPreset(const wxString& name, bool multiband, const std::array<double, 10>& frequencies);

    wxString name;
    // Set: one frequency per band (bands = frequencies). Clear: the split
    // points between bands (bands = frequencies + 1).
    bool multiband;
    std::vector<double> frequencies;  // Hz, 0 to 10 entries
};

// The 37 band-split presets, in list order.
std::vector<BandSplitPreset> bandSplitPresets();

// The 57 parameters offered for assignment, in list order: raw values 0..254,
// each with the number its own control sends. The editor uses only the names;
// a knob assignment stores row + 1 (0 is "Default"), an external control the row.
std::vector<AssignableParam> assignableParams();

}  // namespace orvel::skarvo

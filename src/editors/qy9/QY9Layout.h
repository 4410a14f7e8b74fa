#pragma once
// The synth pedal's editor page (model 249): the window ids, the controls the
// editor keeps, and the one construction pass that builds the scrolled page
// of twenty-one titled sections in eleven rows.
//
// The frame (scrolled window, the section table, the rows) and the master
// section are built in QY9Layout.cpp; each other section's contents by its
// builder below, called by the frame with the section's panel and content
// row already made. Builders create windows in table order, bind nothing and
// raise no event; choice items and selections come afterwards (QY9ChoiceFill).

#include "editors/kit/PanelSections.h"

#include <array>
#include <cstddef>

class wxWindow;
class wxtyButton;
class wxtyColorKnob;
class wxtyCustomChoice;
class wxtyCustomMonitor;
class wxtyCustomPanel;
class wxtyCustomSequencer;
class wxtyCustomToggle;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;
class wxtyStatusLabel;

namespace orvel::qy9 {

// ---- Window ids -----------------------------------------------------------------

inline constexpr int kScrolledWindow = 24900;
// The section panels, kSectionPanel + Section (the panel's switch raises its
// event with this id).
inline constexpr int kSectionPanel = 24901;
// The ten master knobs, kMasterKnob + record byte.
inline constexpr int kMasterKnob = 24930;

// Voice strip N (0-3): kVoiceBase + N * kVoiceStride + the VoiceId offset.
inline constexpr int kVoiceBase = 25000;
inline constexpr int kVoiceStride = 20;
enum VoiceId : int {
    kVoiceSource = 0,
    kVoiceEnvelope,
    kVoiceOctave,
    kVoiceSemitone,
    kVoiceMode,
    kVoiceLevel,
    kVoicePan,
    kVoiceTremolo,
    kVoiceTremoloSource,
    kVoiceDetune,
    kVoiceModulate,
    kVoiceFm,
    kVoiceFmInput,
    kVoiceFiltering,
    kVoiceDestination,
};
constexpr int voiceId(int voice, VoiceId which) { return kVoiceBase + voice * kVoiceStride + which; }

// Processor P (0, 1): kProcessorBase + P * kProcessorStride + the offset.
inline constexpr int kProcessorBase = 25100;
inline constexpr int kProcessorStride = 20;
enum ProcessorId : int {
    kDistortionType = 0,
    kDistortionDrive,
    kDistortionMix,
    kDistortionOutput,
    kDistortionMonitor,
    kFilterType,
    kFilterInvert,
    kFilterDepth,
    kFilterFrequency,
    kFilterQ,
    kFilterEnvelope,
    kFilterPitchTrack,
    kFilterMonitor,
    kMixDestination,
    kMixMonitor,
};
constexpr int processorId(int processor, ProcessorId which) {
    return kProcessorBase + processor * kProcessorStride + which;
}

// Envelope E (0, 1).
inline constexpr int kEnvelopeBase = 25200;
inline constexpr int kEnvelopeStride = 10;
enum EnvelopeId : int { kEnvelopeInput = 0, kEnvelopeType, kEnvelopeSpeed, kEnvelopeSensitivity, kEnvelopeGate };
constexpr int envelopeId(int envelope, EnvelopeId which) { return kEnvelopeBase + envelope * kEnvelopeStride + which; }

// "LFO 1 & 2".
inline constexpr int kLfoShape = 25220;
inline constexpr int kLfoRestart = 25221;
inline constexpr int kLfoMultiply = 25222;
inline constexpr int kLfoSpeed = 25223;
inline constexpr int kLfoEnvToSpeed = 25224;
inline constexpr int kLfoEnvToDepth = 25225;
inline constexpr int kLfoPhase = 25226;
inline constexpr int kLfoTap = 25227;
inline constexpr int kLfoBeatDivision = 25228;
inline constexpr int kLfoHz = 25229;
inline constexpr int kLfoBpm = 25230;
inline constexpr int kLfoTempo = 25231;
inline constexpr int kLfoMidiClock = 25232;

// Sequencer S (0, 1).
inline constexpr int kSequencerBase = 25240;
inline constexpr int kSequencerStride = 10;
enum SequencerId : int { kSequencerPattern = 0, kSequencerSteps, kSequencerReadout, kSequencerDisplay };
constexpr int sequencerId(int sequencer, SequencerId which) {
    return kSequencerBase + sequencer * kSequencerStride + which;
}

inline constexpr int kPitchInput = 25260;
inline constexpr int kPitchLowNote = 25261;
inline constexpr int kPitchHighNote = 25262;
inline constexpr int kPitchMode = 25263;

inline constexpr int kHarmonyKey = 25270;
inline constexpr int kHarmonyTuning = 25271;
inline constexpr int kHarmonyMode = 25272;
inline constexpr int kHarmonyInterval1 = 25273;
inline constexpr int kHarmonyInterval2 = 25274;

inline constexpr int kKnob1Assign = 25280;
inline constexpr int kKnob2Assign = 25281;

// External control row R (0-2): kExternalBase + R * kExternalStride + offset.
inline constexpr int kExternalBase = 25290;
inline constexpr int kExternalStride = 4;
enum ExternalId : int { kExternalSource = 0, kExternalDestination, kExternalMin, kExternalMax };
constexpr int externalId(int row, ExternalId which) { return kExternalBase + row * kExternalStride + which; }

inline constexpr int kRoutingOption = 25310;
inline constexpr int kOnOffStatus = 25311;

// The tap button's one-shot timer.
inline constexpr int kTapTimerId = 25099;

// ---- Sections -------------------------------------------------------------------

// The sections in construction order (the order of the section table).
enum Section : int {
    kMasterSection = 0,
    kVoice1Section,
    kVoice2Section,
    kVoice3Section,
    kVoice4Section,
    kDistortion1Section,
    kFiltering1Section,
    kMix1Section,
    kDistortion2Section,
    kFiltering2Section,
    kMix2Section,
    kEnvelope1Section,
    kEnvelope2Section,
    kLfoSection,
    kSequencer1Section,
    kSequencer2Section,
    kPitchDetectorSection,
    kHarmonySection,
    kKnobAssignmentSection,
    kExternalControlSection,
    kRoutingSection,
    kSectionCount,
};
constexpr int sectionId(Section section) { return kSectionPanel + section; }

// ---- The controls the editor keeps -----------------------------------------------

struct VoiceStripControls {
    wxtyCustomChoice* source = nullptr;
    wxtyCustomChoice* envelope = nullptr;
    wxtyCustomChoice* octave = nullptr;
    wxtyCustomChoice* semitone = nullptr;
    wxtyCustomChoice* mode = nullptr;
    wxtyColorKnob* level = nullptr;
    wxtyColorKnob* pan = nullptr;
    wxtyColorKnob* tremolo = nullptr;
    wxtyCustomChoice* tremoloSource = nullptr;
    wxtyColorKnob* detune = nullptr;
    wxtyCustomToggle* modulate = nullptr;
    wxtyColorKnob* fm = nullptr;
    wxtyCustomChoice* fmInput = nullptr;
    wxtyColorKnob* filtering = nullptr;
    wxtyCustomChoice* destination = nullptr;
};

// One processor's three sections (the panels are in QY9Controls::sections).
struct ProcessorControls {
    wxtyCustomMonitor* distortionMonitor = nullptr;
    wxtyCustomChoice* distortionType = nullptr;
    wxtyColorKnob* drive = nullptr;
    wxtyColorKnob* distortionMix = nullptr;
    wxtyColorKnob* distortionOutput = nullptr;
    wxtyCustomMonitor* filterMonitor = nullptr;
    wxtyCustomChoice* filterType = nullptr;
    wxtyCustomToggle* invert = nullptr;
    wxtyColorKnob* depth = nullptr;
    wxtyColorKnob* frequency = nullptr;
    wxtyColorKnob* q = nullptr;
    wxtyCustomChoice* filterEnvelope = nullptr;
    wxtyCustomChoice* pitchTrack = nullptr;
    wxtyCustomMonitor* mixMonitor = nullptr;
    wxtyCustomChoice* mixDestination = nullptr;
};

struct EnvelopeControls {
    wxtyCustomChoice* input = nullptr;
    wxtyCustomChoice* type = nullptr;
    wxtyColorKnob* speed = nullptr;
    wxtyColorKnob* sensitivity = nullptr;
    wxtyColorKnob* gate = nullptr;
};

struct LfoControls {
    wxtyCustomChoice* shape = nullptr;
    wxtyCustomToggle* restart = nullptr;
    wxtyCustomChoice* multiply = nullptr;
    wxtyColorKnob* speed = nullptr;
    wxtyColorKnob* envToSpeed = nullptr;
    wxtyColorKnob* envToDepth = nullptr;
    wxtyColorKnob* phase = nullptr;
    wxtyButton* tap = nullptr;
    wxtyCustomChoice* beatDivision = nullptr;
    wxtyCustomToggle* hz = nullptr;
    wxtyCustomToggle* bpm = nullptr;
    wxtySpinCtrlDouble* tempo = nullptr;
    wxtyCustomToggle* midiClock = nullptr;
};

struct SequencerControls {
    wxtyCustomChoice* pattern = nullptr;
    wxtyCustomChoice* steps = nullptr;
    wxtyStatusLabel* readout = nullptr;
    wxtyCustomSequencer* display = nullptr;
};

struct PitchDetectorControls {
    wxtyCustomChoice* input = nullptr;
    wxtyCustomChoice* lowNote = nullptr;
    wxtyCustomChoice* highNote = nullptr;
    wxtyCustomChoice* mode = nullptr;
};

struct HarmonyControls {
    wxtyCustomChoice* key = nullptr;
    wxtySpinCtrlDouble* tuning = nullptr;
    wxtyCustomChoice* mode = nullptr;
    wxtyCustomChoice* interval1 = nullptr;
    wxtyCustomChoice* interval2 = nullptr;
};

struct ExternalRowControls {
    wxtyCustomChoice* source = nullptr;
    wxtyCustomChoice* destination = nullptr;
    wxtySpinCtrlDouble* min = nullptr;
    wxtySpinCtrlDouble* max = nullptr;
};

struct QY9Controls {
    wxtyScrolledWindow* scrolled = nullptr;
    std::array<wxtyCustomPanel*, kSectionCount> sections{};
    // Element i edits record byte i (parameter i).
    std::array<wxtyColorKnob*, 10> master{};
    std::array<VoiceStripControls, 4> voices{};
    std::array<ProcessorControls, 2> processors{};
    std::array<EnvelopeControls, 2> envelopes{};
    LfoControls lfo{};
    std::array<SequencerControls, 2> sequencers{};
    PitchDetectorControls pitch{};
    HarmonyControls harmony{};
    wxtyCustomChoice* knob1Assign = nullptr;
    wxtyCustomChoice* knob2Assign = nullptr;
    std::array<ExternalRowControls, 3> external{};
    wxtyCustomChoice* routingOption = nullptr;
    wxtyCustomChoice* onOffStatus = nullptr;
};

// ---- The construction pass ---------------------------------------------------

// The whole page on `editor`: its sizer (replacing one set before), the
// scrolled window, the sections in table order with their contents, and the
// scrolled window's minimum size 800 x 1600 last. Fills every pointer.
void buildQY9Layout(wxWindow& editor, QY9Controls& controls);

// The colours and sizes every section shares.
const builders::PanelStyle& qy9PanelStyle();

// The section builders. Each receives its section's panel (already stored in
// controls.sections) and its content row (orientation from the section
// table), or, for a section that builds its own header (the pitch detector),
// the panel's own vertical sizer as `content`.
void buildMasterSection(const builders::Section& section, QY9Controls& controls);
void buildVoiceStrip(const builders::Section& section, int voice, QY9Controls& controls);
void buildDistortionSection(const builders::Section& section, int processor, QY9Controls& controls);
void buildFilteringSection(const builders::Section& section, int processor, QY9Controls& controls);
void buildMixSection(const builders::Section& section, int processor, QY9Controls& controls);
void buildEnvelopeSection(const builders::Section& section, int envelope, QY9Controls& controls);
void buildLfoSection(const builders::Section& section, QY9Controls& controls);
void buildSequencerSection(const builders::Section& section, int sequencer, QY9Controls& controls);
void buildPitchDetectorSection(const builders::Section& section, QY9Controls& controls);
void buildHarmonySection(const builders::Section& section, QY9Controls& controls);
void buildKnobAssignmentSection(const builders::Section& section, QY9Controls& controls);
void buildExternalControlSection(const builders::Section& section, QY9Controls& controls);
void buildRoutingSection(const builders::Section& section, QY9Controls& controls);

}  // namespace orvel::qy9

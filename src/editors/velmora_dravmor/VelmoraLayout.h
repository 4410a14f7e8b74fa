#pragma once
// The Velmora delay editor's controls (model 260) and the one pass that
// builds them: the scrolled content window; the "Basic Controls" group with
// its four bands (engine; delay time and tap tempo; feedback and mix;
// modulation and the hardware knob assignments); then the filtering, wow and
// flutter, sweep filter, tap level, routing, pitch interval, on/off and
// external control groups with the expression-to-knob mapping table; last
// the content window's minimum size.
//
// The pass creates, names, colours and arranges windows and fills the lists.
// It binds no event and sends nothing; the editor's Create does that after.

#include <array>
#include <span>

#include <wx/string.h>

class wxStaticBox;
class wxWindow;
class wxtyButton;
class wxtyChoice;
class wxtyColorKnob;
class wxtyCustomSpin;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;
class wxtyStatusLabel;
class wxtyToggleButton;

namespace orvel::velmora {

// Window ids the editor's handlers are bound by.
enum VelmoraId : int {
    kScrolledWindowId = 10001,
    kEngineChoice = 26000,
    kTimeKnob = 26001,
    kMaxTimeSpin = 26002,
    kMsSpin = 26003,
    kBpmSpin = 26004,
    kTapButton = 26005,
    kTapDivisionChoice = 26006,
    kFeedbackKnob = 26007,
    kFeedbackMaxChoice = 26008,
    kMultiFeedbackChoice = 26009,
    kWetDryKnob = 26010,
    kOutputKnob = 26011,
    kInvertLeftToggle = 26012,
    kInvertRightToggle = 26013,
    kSumMonoToggle = 26014,
    kModDepthKnob = 26015,
    kModRateKnob = 26016,
    kIntensityKnob = 26017,
    kLockToDelayToggle = 26018,
    kAssignModChoice = 26019,
    kAssignRateChoice = 26020,
    kAssignIntensityChoice = 26021,
    kLowPassKnob = 26022,
    kHighPassKnob = 26023,
    kDistortionKnob = 26024,
    kDiffusionKnob = 26025,
    kSampleRateKnob = 26026,
    kInputLowPassKnob = 26027,
    kWowDepthKnob = 26028,
    kWowRateKnob = 26029,
    kWowNoiseKnob = 26030,
    kSweepDepthKnob = 26031,
    kSweepQKnob = 26032,
    kSweepMixKnob = 26033,
    kSweepFrequencyKnob = 26034,
    kRoutingChoice = 26035,
    kPitchChoice = 26036,
    kTap1LevelKnob = 26037,
    kTap1PanKnob = 26038,
    kTap2LevelKnob = 26039,
    kTap2PanKnob = 26040,
    kTap2TimeKnob = 26041,
    kTap2RatioChoice = 26042,
    kOnOffChoice = 26043,
    kTremoloKnob = 26056,
    kMidiClockSyncToggle = 26057,
    kSendBlockButton = 26058,
    kTapTimerId = 26099,
    kExternalEnableToggle = 26447,
    kControlSourceChoice = 26448,
    kControlDestChoice = 26449,
    kControlRangeSpin = 26458,
    kControlMinSpin = 26459,
};

// The expression-to-knob mapping rows, in table order: Time, Mix, Feedback,
// Mod, Rate, Intensity. Row r's minimum is byte 37 + r, its maximum 43 + r.
inline constexpr int kMappingRows = 6;
inline constexpr std::array<int, kMappingRows> kMappingMinIds = {26044, 26054, 26052, 26050, 26048, 26046};
inline constexpr std::array<int, kMappingRows> kMappingMaxIds = {26045, 26055, 26053, 26051, 26049, 26047};

// The four knobs with a frequency label, in the order of FilterKnob
// (VelmoraValues.h): input high cut, feedback high cut, feedback low cut,
// sample rate reduction.
inline constexpr int kFilterKnobs = 4;
inline constexpr std::array<int, kFilterKnobs> kFilterKnobIds = {kInputLowPassKnob, kLowPassKnob, kHighPassKnob,
                                                                 kSampleRateKnob};

inline constexpr int kGroupCount = 9;

// Every control the editor reaches again after the pass. The window tree owns
// every window; the pointers are null until the pass has run.
struct VelmoraControls {
    wxtyScrolledWindow* m_scrolledWindow = nullptr;
    // The nine group boxes in build order, "Basic Controls" first.
    std::array<wxStaticBox*, kGroupCount> m_groupBoxes{};

    // Basic Controls.
    wxtyChoice* m_engine = nullptr;
    wxtyButton* m_sendBlockButton = nullptr;  // hidden
    wxtyColorKnob* m_timeKnob = nullptr;
    wxtyCustomSpin* m_maxTime = nullptr;
    wxtyCustomSpin* m_msSpin = nullptr;
    wxtyCustomSpin* m_bpmSpin = nullptr;
    wxtyButton* m_tapButton = nullptr;
    wxtyChoice* m_tapDivision = nullptr;
    wxtyChoice* m_tap2Ratio = nullptr;
    wxtyColorKnob* m_tap2Time = nullptr;
    wxtyColorKnob* m_feedback = nullptr;
    wxtyChoice* m_feedbackMax = nullptr;
    wxtyChoice* m_multiFeedback = nullptr;
    wxtyColorKnob* m_wetDry = nullptr;
    wxtyToggleButton* m_invertLeft = nullptr;
    wxtyToggleButton* m_invertRight = nullptr;
    wxtyToggleButton* m_sumMono = nullptr;
    wxtyColorKnob* m_output = nullptr;
    wxtyColorKnob* m_modDepth = nullptr;
    wxtyColorKnob* m_modRate = nullptr;
    wxtyToggleButton* m_lockToDelay = nullptr;
    wxtyColorKnob* m_intensity = nullptr;
    wxtyChoice* m_assignMod = nullptr;
    wxtyChoice* m_assignRate = nullptr;
    wxtyChoice* m_assignIntensity = nullptr;

    // Filtering and Destructive Controls; the filter knobs and their labels
    // in FilterKnob order.
    std::array<wxtyColorKnob*, kFilterKnobs> m_filterKnobs{};
    std::array<wxtyStatusLabel*, kFilterKnobs> m_filterLabels{};
    wxtyColorKnob* m_diffusion = nullptr;
    wxtyColorKnob* m_distortion = nullptr;
    wxtyColorKnob* m_tremolo = nullptr;
    // Wow and Flutter, Sweep Filter, Tap Levels and Panning.
    wxtyColorKnob* m_wowDepth = nullptr;
    wxtyColorKnob* m_wowRate = nullptr;
    wxtyColorKnob* m_wowNoise = nullptr;
    wxtyColorKnob* m_sweepDepth = nullptr;
    wxtyColorKnob* m_sweepFrequency = nullptr;
    wxtyColorKnob* m_sweepQ = nullptr;
    wxtyColorKnob* m_sweepMix = nullptr;
    wxtyColorKnob* m_tap1Level = nullptr;
    wxtyColorKnob* m_tap1Pan = nullptr;
    wxtyColorKnob* m_tap2Level = nullptr;
    wxtyColorKnob* m_tap2Pan = nullptr;
    wxtyChoice* m_routing = nullptr;
    wxtyChoice* m_pitch = nullptr;
    wxtyChoice* m_onOff = nullptr;

    // External Control Options.
    wxtyToggleButton* m_externalEnable = nullptr;
    wxtyToggleButton* m_midiClockSync = nullptr;
    wxtyChoice* m_controlSource = nullptr;
    wxtyChoice* m_controlDest = nullptr;
    wxtySpinCtrlDouble* m_controlRange = nullptr;
    wxtySpinCtrlDouble* m_controlMin = nullptr;
    // In mapping row order.
    std::array<wxtyStatusLabel*, kMappingRows> m_mappingLabels{};
    std::array<wxtyColorKnob*, kMappingRows> m_mappingMin{};
    std::array<wxtyColorKnob*, kMappingRows> m_mappingMax{};
};

// Builds every control of the editor on `editor` (whose window exists) into
// `controls`: the editor's sizer, the scrolled content window and all groups.
void buildVelmoraLayout(wxWindow& editor, VelmoraControls& controls);

// The pitch shift intervals, 126 of them, by the stored value: 63 forward
// shifts from +2 octaves and a perfect fifth down to -2 octaves and a
// perfect fifth, then the same shifts reversed in rising order.
std::span<const wxString> pitchIntervalNames();

}  // namespace orvel::velmora

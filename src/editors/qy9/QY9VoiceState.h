#pragma once
// What a voice strip's sound source and routing decide about the rest of the
// page: which sources the other voices may still pick, which of the voice's
// controls apply to its source, how its mode and FM-input items name the
// partner source, and where the voice lights up in the six Inputs monitors.
//
// Pure state over a small view, so the rules run without windows; the editor
// adapts its controls to the view. Nothing is sent and the record is not
// touched. GUI thread.

#include <string_view>

namespace orvel::qy9 {

inline constexpr int kVoiceCount = 4;

// Voice source items (the index is the source field's value).
enum VoiceSource : int {
    kStereoInputMix = 0,
    kPolyPitch1 = 1,
    kPolyPitch2 = 2,
    kMonoPitch1 = 3,
    kMonoPitch2 = 4,
    kSaw1 = 5,
    kSaw2 = 6,
    kSine1 = 7,
    kSine2 = 8,
    kSquare1 = 9,
    kSquare2 = 10,
    kMonoInput1 = 11,
    kMonoInput2 = 12,
};

// The six Inputs monitors, in the order a voice's flags are set.
enum class InputsMonitor : int { distortion1, filtering1, distortion2, filtering2, mix1, mix2 };
inline constexpr int kInputsMonitorCount = 6;

// Voice destinations.
inline constexpr int kDestinationDistortionAndFilter = 0;
inline constexpr int kDestinationFilterOnly = 1;
inline constexpr int kDestinationDirectOutput = 2;

// The sources an input feeds straight through: no pitch to shift.
constexpr bool isInputSource(int source) {
    return source == kStereoInputMix || source == kMonoInput1 || source == kMonoInput2;
}
// The oscillators, which sound nothing without an envelope.
constexpr bool isOscillatorSource(int source) { return source >= kSaw1 && source <= kSquare2; }

// The controls the rules read and set, voice 0-3.
class VoiceStateView {
public:
    virtual ~VoiceStateView() = default;

    // The source choice's selection; -1 for none.
    virtual int sourceOf(int voice) const = 0;
    // Whether the voice's section is switched on.
    virtual bool isOn(int voice) const = 0;
    // The destination choice's selection; -1 for none.
    virtual int destinationOf(int voice) const = 0;

    // The source choice's items: all selectable again, then one greyed (an
    // item outside the list, -1 included, is ignored).
    virtual void enableAllSourceItems(int voice) = 0;
    virtual void disableSourceItem(int voice, int item) = 0;

    virtual void enableFm(int voice, bool enabled) = 0;
    virtual void enableFmInput(int voice, bool enabled) = 0;
    virtual void enableFiltering(int voice, bool enabled) = 0;
    // Octave, semitone and mode choices, the detune knob and the modulate toggle.
    virtual void enablePitchControls(int voice, bool enabled) = 0;

    // The FM-input choice's item 1 (the other sine).
    virtual void setFmPartnerItem(int voice, std::string_view text) = 0;
    // The mode choice's items 1 and 2.
    virtual void setModeItems(int voice, std::string_view harmony, std::string_view sequencer) = 0;

    virtual void setMonitorActive(InputsMonitor monitor, int voice, bool active) = 0;
};

// After voice `voice`'s source changed: the other voices' source items (each
// greys the sources the other three voices hold; an input any number of
// voices may share, so it is never greyed), the voice's FM, FM-input and Filtering controls for the
// sources they belong to, the partner names in its items, and its pitch
// controls, which inputs do not have. A voice switched off keeps its controls
// disabled: its section restores them when switched on, and the caller then
// runs this again, so the states follow the source the voice has by then.
void updateVoiceControls(VoiceStateView& view, int voice);

// The voice's flags in the six Inputs monitors from its switch and
// destination. Switched on without a destination, the flags stay.
void updateVoiceRouting(VoiceStateView& view, int voice);

}  // namespace orvel::qy9

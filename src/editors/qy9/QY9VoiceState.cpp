/*
 * Works out a voice's dependent controls and monitor flags afresh from what the view reports,
 * keeping no state between calls, so a repeated call with unchanged selections asks for the same
 * states. updateVoiceControls starts from the sources of all the voices, updateVoiceRouting from
 * one voice's switch and destination; neither calls the other.
 */
#include "editors/qy9/QY9VoiceState.h"

#include <array>
#include <cstddef>

namespace orvel::qy9 {

namespace {

constexpr bool isValidVoice(int voice) { return voice >= 0 && voice < kVoiceCount; }

// Odd sources are the first of a pair, even ones the second.
constexpr bool isFirstOfPair(int source) {
    // Named one by one because parity alone would not do: 0, 11 and 12 are inputs and belong to no
    // pair.
    return source == kPolyPitch1 || source == kMonoPitch1 || source == kSaw1 || source == kSine1 || source == kSquare1;
}
constexpr bool isSecondOfPair(int source) {
    return source == kPolyPitch2 || source == kMonoPitch2 || source == kSaw2 || source == kSine2 || source == kSquare2;
}

}  // namespace

void updateVoiceControls(VoiceStateView& view, int voice) {
    if (!isValidVoice(voice)) {
        return;
    }
    // All four selections are needed even though one voice changed, because each other voice's
    // greyed items depend on three holders.
    std::array<int, kVoiceCount> sources{};
    for (int v = 0; v < kVoiceCount; ++v) {
        sources[static_cast<std::size_t>(v)] = view.sourceOf(v);
    }

    // Every other voice greys what the three voices besides it hold; its own
    // selection stays selectable.
    for (int other = 0; other < kVoiceCount; ++other) {
        if (other == voice) {
            continue;
        }
        // Clearing first frees the source the voice has just left. With sources 8, 5, 0 and -1
        // after voice 0 moved from 7 to 8, voice 2 gets 7 back and greys 8 and 5.
        view.enableAllSourceItems(other);
        for (int holder = 0; holder < kVoiceCount; ++holder) {
            const int held = sources[static_cast<std::size_t>(holder)];
            // Two voices holding the same source grey it in each other's lists, as just the
            // holder's own entry is skipped.
            if (holder != other && held >= 0 && !isInputSource(held)) {
                view.disableSourceItem(other, held);
            }
        }
    }

    const int source = sources[static_cast<std::size_t>(voice)];
    const bool on = view.isOn(voice);
    const bool sine = source == kSine1 || source == kSine2;
    view.enableFm(voice, on && sine);
    view.enableFmInput(voice, on && sine);
    view.enableFiltering(voice, on && (source == kMonoPitch1 || source == kMonoPitch2));
    // For other sources the old partner name stays, on a choice disabled just above.
    if (source == kSine1) {
        view.setFmPartnerItem(voice, "Sine 2");
    } else if (source == kSine2) {
        view.setFmPartnerItem(voice, "Sine 1");
    }

    // An input keeps the names the last pitch or oscillator source gave.
    if (isFirstOfPair(source)) {
        view.setModeItems(voice, "Interval + Harmony 1", "Interval + Sequencer 1");
    } else if (isSecondOfPair(source)) {
        view.setModeItems(voice, "Interval + Harmony 2", "Interval + Sequencer 2");
    }

    // No selection (-1) does not count as an input, so a voice that is on keeps these enabled.
    view.enablePitchControls(voice, on && !isInputSource(source));
}

void updateVoiceRouting(VoiceStateView& view, int voice) {
    if (!isValidVoice(voice)) {
        return;
    }
    // A voice switched off leaves all three false, which darkens its flags whatever its
    // destination.
    bool distortion = false;
    bool filtering = false;
    bool mix = false;
    if (view.isOn(voice)) {
        switch (view.destinationOf(voice)) {
            case kDestinationDistortionAndFilter:
                distortion = filtering = mix = true;
                break;
            case kDestinationFilterOnly:
                filtering = mix = true;
                break;
            case kDestinationDirectOutput:
                mix = true;
                break;
            default:
                return;  // no destination: the flags stay as they are
        }
    }
    // False is written too, so lights from an earlier destination go out: moving from 0 to 2
    // clears distortion and filtering and leaves both mix flags lit.
    view.setMonitorActive(InputsMonitor::distortion1, voice, distortion);
    view.setMonitorActive(InputsMonitor::filtering1, voice, filtering);
    view.setMonitorActive(InputsMonitor::distortion2, voice, distortion);
    view.setMonitorActive(InputsMonitor::filtering2, voice, filtering);
    view.setMonitorActive(InputsMonitor::mix1, voice, mix);
    view.setMonitorActive(InputsMonitor::mix2, voice, mix);
}

}  // namespace orvel::qy9

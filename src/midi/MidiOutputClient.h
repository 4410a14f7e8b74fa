#pragma once
// The program's MIDI output client. RtMidi throws when the system has no MIDI
// service (no ALSA sequencer in a container or on a build machine); the
// program then runs without a client and treats it as a client with no ports.

#include <functional>
#include <memory>

class RtMidiOut;

namespace orvel::midi {

inline constexpr const char* kOutputClientName = "RtMidi Output Client";

using OutputClientFactory = std::function<std::unique_ptr<RtMidiOut>()>;

// The client on the default MIDI interface, named kOutputClientName; null
// when the system refuses it.
std::unique_ptr<RtMidiOut> openOutputClient();
// The same through another factory (tests use one that throws).
std::unique_ptr<RtMidiOut> openOutputClient(const OutputClientFactory& factory);

// The client's output ports; 0 without a client or when asking fails.
unsigned int outputPortCount(RtMidiOut* client);

}  // namespace orvel::midi

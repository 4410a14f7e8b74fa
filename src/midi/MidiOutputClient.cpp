#include "midi/MidiOutputClient.h"

#include <RtMidi.h>
#include <wx/log.h>

#include <exception>

namespace orvel::midi {

std::unique_ptr<RtMidiOut> openOutputClient() {
    return openOutputClient([] { return std::make_unique<RtMidiOut>(RtMidi::UNSPECIFIED, kOutputClientName); });
}

std::unique_ptr<RtMidiOut> openOutputClient(const OutputClientFactory& factory) {
    try {
        return factory();
    } catch (const RtMidiError& error) {
        wxLogDebug("No MIDI output client: %s", error.getMessage());
    } catch (const std::exception& error) {
        wxLogDebug("No MIDI output client: %s", error.what());
    }
    return nullptr;
}

unsigned int outputPortCount(RtMidiOut* client) {
    if (client == nullptr) {
        return 0;
    }
    try {
        return client->getPortCount();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace orvel::midi

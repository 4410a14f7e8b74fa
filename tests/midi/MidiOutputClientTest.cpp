// The MIDI output client is optional: a system without a MIDI service makes
// RtMidi throw, and the program goes on without a client.

#include "midi/MidiOutputClient.h"

#include <RtMidi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MidiOutputClientTest, ARefusedClientLeavesNoClientAndNoPorts) {
    // What RtMidi throws without an ALSA sequencer, and anything else a
    // driver may throw.
    EXPECT_EQ(orvel::midi::openOutputClient([]() -> std::unique_ptr<RtMidiOut> {
                  throw RtMidiError("MidiOutAlsa::initialize: error creating ALSA sequencer client object.",
                                    RtMidiError::DRIVER_ERROR);
              }),
              nullptr);
    EXPECT_EQ(orvel::midi::openOutputClient([]() -> std::unique_ptr<RtMidiOut> { throw std::runtime_error("x"); }),
              nullptr);
    EXPECT_EQ(orvel::midi::outputPortCount(nullptr), 0u);
}

TEST(MidiOutputClientTest, TheSystemsClientIsOpenedOrCleanlyAbsent) {
    // Either way the call returns; a client that exists answers for its ports.
    auto client = orvel::midi::openOutputClient();
    if (client != nullptr) {
        EXPECT_EQ(orvel::midi::outputPortCount(client.get()), client->getPortCount());
    }
}

}  // namespace

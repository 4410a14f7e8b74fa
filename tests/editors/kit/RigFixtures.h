#pragma once
// Fixtures over a kit editor's test rig. `Rig` is an editor's rig:
// `open(device)`, `construct(device)`, `editor`, `frame`, `record()` and a TearDown that
// destroys the frame.

#include "editors/kit/ReadBackSupport.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace orvel::test {

// The editor made offline around a record of the test's choosing, and closed
// mid-test so a second editor can load what the first saved.
template <typename Rig>
class OfflineRecordFixture : public Rig {
protected:
    // An offline editor holding `held`.
    void offlineWith(const std::vector<std::uint8_t>& held) {
        this->construct(nullptr);
        this->editor->WriteBlock(held);
        ASSERT_EQ(this->record(), held);
    }
    void closeEditor() {
        this->TearDown();
        this->frame = nullptr;
    }
};

// The editor on an emulated pedal of its model, and what the pedal was sent
// since the last look.
template <typename Rig, typename Pedal>
class OnPedalFixture : public Rig {
protected:
    // The pedal outlives the editor, which goes in TearDown.
    Pedal pedal;

    auto& onPedal() {
        this->construct(&pedal.device());
        pedal.transport().clearRecord();
        return *this->editor;
    }
    auto sent() {
        this->editor->WaitForSends();
        flushToolkitEvents();
        auto reports = pedal.sent();
        pedal.transport().clearRecord();
        return reports;
    }
};

// The editor opened on an emulated pedal of its model before each test, and
// polled as the editor's polling thread polls it.
template <typename Rig, typename Pedal>
class PolledPedalFixture : public Rig {
protected:
    void SetUp() override {
        this->open(&pedal.device());
        flushToolkitEvents();
    }
    // One poll, recorded afresh.
    void poll() {
        pedal.transport().clearRecord();
        pollOnAnotherThread(*this->editor);
    }
    // A poll whose read is made, but whose hand-over waits for the caller.
    void readWithoutHandOver() {
        pedal.transport().clearRecord();
        std::thread poller([this] { this->editor->ReadDevicePreset(); });
        poller.join();
    }

    Pedal pedal;
};

}  // namespace orvel::test

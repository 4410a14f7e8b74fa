#pragma once
// What the read-back tests of a kit editor share: the events a poll hands to
// the GUI thread, counted by kind; a poll made as the polling thread makes
// it; the requests of one command a device received; records that differ
// from one another by seed; a value put into a masked field of a record; a
// pedal behind the hub beside a scene slot of its own; a hub whose replies
// name the wrong pedal; the keyboard focus put on a control.

#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/DeviceEmulator.h"
#include "sim/EmulatedHub.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"

#include <wx/event.h>
#include <wx/window.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace orvel::test {

// Counts the hand-over events the GUI thread processes, by kind.
class HandOverEvents : public wxEventFilter {
public:
    HandOverEvents() { wxEvtHandler::AddFilter(this); }
    ~HandOverEvents() override { wxEvtHandler::RemoveFilter(this); }
    HandOverEvents(const HandOverEvents&) = delete;
    HandOverEvents& operator=(const HandOverEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_EDITOR_REFRESH) {
            ++refreshes;
        } else if (type == wxEVT_EDITOR_CURRENT_PRESET) {
            presets.push_back(static_cast<wxCommandEvent&>(event).GetInt());
        } else if (type == wxEVT_EDITOR_BLOCK_READ) {
            ++reads;
        }
        return Event_Skip;
    }

    int reads = 0;
    int refreshes = 0;
    std::vector<int> presets;
};

// One poll on a thread of its own, as the editor base's polling thread
// makes it, then its hand-over on the GUI thread.
inline void pollOnAnotherThread(wxtyEditorBase& editor) {
    std::thread poller([&editor] { editor.ReadDevicePreset(); });
    poller.join();
    flushToolkitEvents();
}

// The requests among `sent` whose command byte is `command`.
inline std::vector<sim::Report> requestsOf(const std::vector<sim::Report>& sent, std::uint8_t command) {
    std::vector<sim::Report> found;
    for (const sim::Report& report : sent) {
        if (!report.empty() && report[0] == command) {
            found.push_back(report);
        }
    }
    return found;
}

// How a record is made from a seed: byte i is
// (seed * perSeed + i * perByte + offset) % below.
struct RecordPattern {
    int perSeed = 0;
    int perByte = 0;
    int offset = 0;
    int below = 200;
    std::size_t size = 128;
};

// A record that differs for each seed, every byte below `pattern.below`.
inline std::vector<std::uint8_t> patternedRecord(int seed, const RecordPattern& pattern) {
    std::vector<std::uint8_t> bytes(pattern.size);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(
            (seed * pattern.perSeed + static_cast<int>(i) * pattern.perByte + pattern.offset) % pattern.below);
    }
    return bytes;
}

// Puts `value` into the bits of `mask` of byte `at`.
inline void putMasked(std::vector<std::uint8_t>& record, std::size_t at, std::uint8_t mask, int value) {
    int shift = 0;
    while (shift < 8 && ((mask >> shift) & 1) == 0) {
        ++shift;
    }
    record[at] = static_cast<std::uint8_t>((record[at] & ~mask) | ((value << shift) & mask));
}

// Behind the hub: the pedal of `model` on `port` holds `onPedal` (bypassed,
// firmware x.21), and the scene's slot 0 holds that model with a header of
// its own (engaged, firmware 1.17) and every setting `slotMark`, so what a
// read took shows whose it was.
inline void plugPedalBesideOwnSlot(HubScene& scene, int model, int port, int midiChannel,
                                   const std::vector<std::uint8_t>& onPedal, std::uint8_t slotMark) {
    scene.hub.unplugPedal(port);
    scene.hub.plugPedal({.port = port,
                         .productId = model,
                         .midiChannel = static_cast<std::uint8_t>(midiChannel),
                         .firmwareMinor = 21,
                         .engaged = 0,
                         .settings = onPedal});
    scene.hub.hub().updateSubDevices();
    HUB_PEDAL_DATA& own = *scene.document.slot(0);
    own.params.fill(slotMark);
    own.firmwareMajor = 1;
    own.firmwareMinor = 17;
    own.engaged = 1;
}

// A hub whose pedal-record replies name the port code `namedPortCode`
// instead of the one asked for, as a reply from the pedal of another model
// would.
class PortMisnamingHub : public sim::TY164Emulator {
public:
    explicit PortMisnamingHub(std::uint8_t namedPortCode) : m_namedPortCode(namedPortCode) {}

protected:
    std::optional<std::vector<sim::Report>> handleModelCommand(const sim::Report& report) override {
        constexpr std::uint8_t kReadPedal = 0x6C;
        auto replies = TY164Emulator::handleModelCommand(report);
        if (replies && !report.empty() && report[0] == kReadPedal && !replies->empty() && (*replies)[0].size() > 5) {
            (*replies)[0][5] = m_namedPortCode;  // the entry's port code
        }
        return replies;
    }

private:
    std::uint8_t m_namedPortCode;
};

// Gives `control` the keyboard focus (it or a window inside it); false when
// the display gives no window the focus.
inline bool focusOn(wxWindow& frame, wxWindow& control) {
    frame.Raise();
    control.SetFocus();
    return waitForToolkit([&] {
        for (const wxWindow* w = wxWindow::FindFocus(); w != nullptr; w = w->GetParent()) {
            if (w == &control) {
                return true;
            }
        }
        return false;
    });
}

}  // namespace orvel::test

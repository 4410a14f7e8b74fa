#pragma once
// What the equaliser editor's reading tests share: blocks that differ by
// seed, the current-preset announcements with the object they carry, the
// editor opened on a pedal and polled as its polling thread polls, and the
// pedal behind the hub beside a scene whose slot 2 holds it.

#include "ZorbTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/PresetDocSupport.h"
#include "editors/kit/ReadBackSupport.h"
#include "support/GuiTest.h"

#include <wx/event.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace orvel::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kIdentifyCommand = 0x45;
inline constexpr std::uint8_t kReadBufferCommand = 0x75;
inline constexpr std::uint8_t kWriteBufferCommand = 0x76;
inline constexpr std::uint8_t kReadPedalCommand = 0x6C;
inline constexpr std::uint8_t kPassThroughCommand = 0x71;
inline constexpr std::size_t kMasterVolumeByte = 81;

// A 120-byte block that differs for each seed, every byte below 200 (the
// master volume knob shows byte 81 as it is).
inline Bytes zorbSound(int seed) {
    return patternedRecord(seed, {.perSeed = 41, .perByte = 13, .offset = 7, .below = 200, .size = kZorbBlockSize});
}

// The current-preset events the GUI thread processes: number and object.
class PresetAnnouncements : public wxEventFilter {
public:
    PresetAnnouncements() { wxEvtHandler::AddFilter(this); }
    ~PresetAnnouncements() override { wxEvtHandler::RemoveFilter(this); }
    PresetAnnouncements(const PresetAnnouncements&) = delete;
    PresetAnnouncements& operator=(const PresetAnnouncements&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_EDITOR_CURRENT_PRESET) {
            presets.push_back(static_cast<wxCommandEvent&>(event).GetInt());
            objects.push_back(event.GetEventObject());
        }
        return Event_Skip;
    }

    std::vector<int> presets;
    std::vector<wxObject*> objects;
};

// The editor made as the frame makes it on a model-270 pedal, and polled.
class ZorbOnPedal : public ZorbRig {
protected:
    void openOn(Emulated270& on) {
        pedal = &on;
        construct(&on.device());
        flushToolkitEvents();
        on.transport().clearRecord();
    }
    // One poll on a thread of its own, its hand-over on the GUI thread.
    void poll() {
        pedal->transport().clearRecord();
        pollOnAnotherThread(*editor);
    }
    // A poll whose read is made, but whose hand-over waits for the caller.
    void readWithoutHandOver() {
        pedal->transport().clearRecord();
        std::thread poller([this] { editor->ReadDevicePreset(); });
        poller.join();
    }
    void closeEditor() {
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
            wxTheApp->ProcessIdle();
        }
        editor = nullptr;
    }
    std::size_t requests(std::uint8_t command) const { return requestsOf(pedal->sent(), command).size(); }
    double volumeShown() const { return editor->m_outputVolumeKnob->GetValue(); }

    Emulated270* pedal = nullptr;
};

// The hub with the 270 on port 2 (MIDI channel 4, firmware 1.`minor`,
// holding `onPedal`); the scene holds a 252 in slot 0, a 248 in slot 1 and
// a 270 in slot 2 with settings `slotMark` and a header of its own.
class ZorbBehindHub : public ZorbRig {
protected:
    static constexpr int kPort = 2;
    static constexpr int kChannel = 4;
    static constexpr int kSlot = 2;
    static constexpr std::uint8_t kSlotMark = 0xEE;

    void openOnHub(const Bytes& onPedal, int port, int slot, int minor = 16, bool misnaming = false) {
        scene = std::make_unique<HubScene>(252, 4, 2, 112);
        if (misnaming) {
            scene->hub.plug(std::make_shared<PortMisnamingHub>(48));  // a model 248's port code
        }
        scene->hub.plugPedal({.port = kPort,
                              .productId = kZorbModel,
                              .midiChannel = kChannel,
                              .firmwareMinor = static_cast<std::uint8_t>(minor),
                              .engaged = 0,
                              .settings = onPedal});
        scene->hub.hub().updateSubDevices();
        HUB_PEDAL_DATA filter;
        filter.paramCount = 128;
        filter.params.fill(0x55);
        scene->document.addPedal(248, filter);
        HUB_PEDAL_DATA equaliser;
        equaliser.midiChannel = kChannel;
        equaliser.paramCount = kZorbBlockSize;
        equaliser.params.fill(kSlotMark);
        equaliser.firmwareMajor = 1;
        equaliser.firmwareMinor = 17;
        equaliser.engaged = 1;
        scene->document.addPedal(kZorbModel, equaliser);
        construct(&scene->hub.hub(), wxID_ANY, [&](TY270_Zorb_Editor& e) {
            e.m_sceneDocument = &scene->document;
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
            e.m_midiChannel = kChannel;
        });
        flushToolkitEvents();
        scene->document.setModified(false);
        editor->ClearPresetEditedQuietly();
        scene->hub.transport().clearRecord();
    }
    // The frame and the hub header call it on the GUI thread.
    void read() {
        editor->ReadDevicePreset();
        flushToolkitEvents();
    }
    HUB_PEDAL_DATA& ownSlot() const { return *scene->document.slot(kSlot); }
    Bytes slotBytes() const { return Bytes(ownSlot().params.begin(), ownSlot().params.begin() + kZorbBlockSize); }
    void closeEditor() {
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
            wxTheApp->ProcessIdle();
        }
        editor = nullptr;
        scene.reset();
    }
    void TearDown() override {
        closeEditor();
        ZorbRig::TearDown();
    }

    std::unique_ptr<HubScene> scene;
};

}  // namespace orvel::test

#pragma once
// The JVT editors (227, 228) behind the emulated hub, made as the frame makes
// them: the hub with a 227 on port 0 and a 228 on port 1, a scene "Drives"
// whose slot 0 holds the 227 and slot 1 the 228 (each with settings of its
// own, another MIDI channel than the port's and a header of its own), and an
// editor constructed with the hub, given its model and its port's channel,
// then linked to a port, a slot and the scene before ShowHubSceneSettings.
// The frame and the editor go in TearDown, before the hub and the scene.

#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/vandrimel/VandrimelEditors.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/frame.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kJvtBlockSize = 21;
inline constexpr int kJvtPort = 0;
inline constexpr int kJvtBassPort = 1;
// The ports' channels (what the frame gives the editor) and the scene's own.
inline constexpr int kJvtChannel = 3;
inline constexpr int kJvtBassChannel = 6;
inline constexpr int kSceneChannel = 9;
inline constexpr std::uint8_t kPedalFirmwareMinor = 21;
inline constexpr std::uint8_t kSceneFirmwareMinor = 17;

// What each pedal holds, and what the scene holds for it: every byte
// different, so a block shows where it came from. The tails are valid
// (mode 1, calibrations within 0-1023).
inline Bytes pedalSettings(int model) {
    Bytes b = {200, 90, 150, 140, 110, 60, 7, 2, 1, 1, 2, 10, 240, 1, 180, 100, 0, 2, 88, 2, 1};
    if (model == 228) {
        b = {120, 220, 130, 100, 160, 190, 11, 1, 2, 3, 6, 0, 255, 0, 127, 127, 255, 3, 0, 1, 0};
    }
    return b;
}
inline Bytes sceneSettings(int model) {
    Bytes b = {11, 22, 33, 44, 55, 66, 3, 1, 0, 0, 4, 5, 250, 1, 60, 70, 0, 1, 20, 3, 1};
    if (model == 228) {
        b = {12, 23, 34, 45, 56, 67, 9, 3, 1, 1, 5, 6, 200, 0, 80, 90, 44, 2, 10, 1, 0};
    }
    return b;
}

// The model's registered class, as the frame makes it (window id 30000 +
// model); `device` the hub or null.
inline VandrimelEditor* newVandrimelEditor(int model, wxWindow* parent, wxtyUsbDevice* device) {
    const wxWindowID id = 30000 + model;
    const auto at = wxDefaultPosition;
    const auto size = wxDefaultSize;
    switch (model) {
        case 220:
            return new TY220_Pirrow_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        case 221:
            return new TY221_Pirrow_Bass_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        case 223:
            return new TY223_Cavell_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        case 224:
            return new TY224_Wendric_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        case 225:
            return new TY225_Orsolo_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        case 226:
            return new TY226_Tembra_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        case 227:
            return new TY227_JVT_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        case 228:
            return new TY228_JVT_Bass_Editor(parent, id, at, size, wxTAB_TRAVERSAL, device);
        default:
            return nullptr;
    }
}

// A hub report as the hub receives it (no report id, 38 bytes).
inline sim::Report hubReport(std::initializer_list<std::uint8_t> head) { return testing::outReport(head); }

// The record write of the older line's pedals as the hub receives it: 0x6D
// with port code and channel, five 0x6E of 32 payload bytes (port code,
// channel, firmware minor, engaged, 42, then the 21 bytes as 7-bit pairs),
// and 0x6F repeating the last. Written out here, not by the program's coder.
inline std::vector<sim::Report> recordWrite(int model, int channel, std::uint8_t firmwareMinor, std::uint8_t engaged,
                                            const Bytes& block) {
    Bytes payload(160, 0);
    payload[0] = static_cast<std::uint8_t>(model - 200);
    payload[1] = static_cast<std::uint8_t>(channel);
    payload[2] = firmwareMinor;
    payload[3] = engaged;
    payload[4] = static_cast<std::uint8_t>(2 * block.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
        payload[5 + 2 * i] = (block[i] & 0x80) != 0 ? 1 : 0;
        payload[6 + 2 * i] = block[i] & 0x7F;
    }
    std::vector<sim::Report> reports;
    reports.push_back(hubReport({0x6D, static_cast<std::uint8_t>(model - 200), static_cast<std::uint8_t>(channel)}));
    for (std::uint8_t index = 0; index < 5; ++index) {
        sim::Report r = hubReport({0x6E, 0, 0, 5, 0, index});
        std::copy_n(payload.begin() + 32 * index, 32, r.begin() + 6);
        reports.push_back(r);
    }
    sim::Report closing = reports.back();
    closing[0] = 0x6F;
    reports.push_back(closing);
    return reports;
}

// Counts the editor-base events an editor queues, by kind.
class EditorEvents : public wxEventFilter {
public:
    EditorEvents() { wxEvtHandler::AddFilter(this); }
    ~EditorEvents() override { wxEvtHandler::RemoveFilter(this); }
    EditorEvents(const EditorEvents&) = delete;
    EditorEvents& operator=(const EditorEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_EDITOR_HUB_PEDAL_CHANGED) {
            hubPedalChanged.push_back(static_cast<wxCommandEvent&>(event).GetInt());
        } else if (type == wxEVT_EDITOR_PRESET_EDITED) {
            ++edited;
        } else if (type == wxEVT_EDITOR_REFRESH) {
            ++refreshes;
        }
        return Event_Skip;
    }

    std::vector<int> hubPedalChanged;
    int edited = 0;
    int refreshes = 0;
};

// Public: a test's table rows reach the hub and the scene through it.
class VandrimelRig : public ::testing::Test {
public:
    VandrimelRig()
        : hub({{.port = kJvtPort,
                .productId = 227,
                .midiChannel = kJvtChannel,
                .firmwareMinor = kPedalFirmwareMinor,
                .engaged = 0,
                .settings = pedalSettings(227)},
               {.port = kJvtBassPort,
                .productId = 228,
                .midiChannel = kJvtBassChannel,
                .firmwareMinor = kPedalFirmwareMinor,
                .engaged = 0,
                .settings = pedalSettings(228)}}) {
        resetScene();
    }

    // The pedals on their ports and the scene "Drives" as at the start, the
    // hub open; not modified.
    void resetScene() {
        hub.hub().m_isOpen = true;
        for (int port = 0; port < 5; ++port) {
            hub.unplugPedal(port);
        }
        hub.plugPedal({.port = kJvtPort,
                       .productId = 227,
                       .midiChannel = kJvtChannel,
                       .firmwareMinor = kPedalFirmwareMinor,
                       .engaged = 0,
                       .settings = pedalSettings(227)});
        hub.plugPedal({.port = kJvtBassPort,
                       .productId = 228,
                       .midiChannel = kJvtBassChannel,
                       .firmwareMinor = kPedalFirmwareMinor,
                       .engaged = 0,
                       .settings = pedalSettings(228)});
        hub.hub().updateSubDevices();
        document.newNamedScene("Drives");
        for (const int model : {227, 228}) {
            HUB_PEDAL_DATA pedal;
            pedal.midiChannel = kSceneChannel;
            pedal.firmwareMajor = 1;
            pedal.firmwareMinor = kSceneFirmwareMinor;
            pedal.engaged = 1;
            pedal.paramCount = static_cast<std::uint8_t>(kJvtBlockSize);
            const Bytes settings = sceneSettings(model);
            std::copy(settings.begin(), settings.end(), pedal.params.begin());
            document.addPedal(model, pedal);
        }
        document.setModified(false);
        hub.transport().clearRecord();
    }

    void TearDown() override { closeEditor(); }

    void closeEditor() {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
        frame = nullptr;
        editor = nullptr;
    }

    // The frame's steps: construct with the hub (null: offline), set the
    // device, model and the port's channel; then the links and the scene.
    VandrimelEditor* open(int model, int port, int slot, wxtyUsbDevice* device, int channel) {
        closeEditor();
        frame = new wxFrame(nullptr, wxID_ANY, "vandrimel");
        editor = newVandrimelEditor(model, frame, device);
        editor->m_device = device;
        editor->m_productId = model;
        editor->m_midiChannel = channel;
        editor->m_hubPortIndex = port;
        editor->m_hubSceneSlot = slot;
        editor->m_sceneDocument = &document;
        editor->ShowHubSceneSettings();
        frame->Show();
        flushToolkitEvents();
        hub.transport().clearRecord();
        document.setModified(false);
        return editor;
    }
    // The model on its own port and slot, with its port's channel.
    VandrimelEditor* open(int model) {
        return model == 227 ? open(227, kJvtPort, 0, &hub.hub(), kJvtChannel)
                            : open(228, kJvtBassPort, 1, &hub.hub(), kJvtBassChannel);
    }

    // What the hub received since the last look, once the editor's sends ran.
    std::vector<sim::Report> sent() {
        editor->WaitForSends();
        flushToolkitEvents();
        auto reports = hub.sent();
        hub.transport().clearRecord();
        return reports;
    }

    Bytes block() const { return blockOf(*editor); }
    Bytes slotBytes(int slot) const {
        const HUB_PEDAL_DATA& s = *document.slot(slot);
        return Bytes(s.params.begin(), s.params.begin() + kJvtBlockSize);
    }

    sim::EmulatedHub hub;
    HubSceneDocument document;
    wxFrame* frame = nullptr;
    VandrimelEditor* editor = nullptr;
};

}  // namespace orvel::test

#pragma once
// The Vandrimel-line editors behind the emulated hub, made as the frame makes
// them. The models go on the hub in pairs (220 and 221, 223 and 224, 225 and
// 226, 227 and 228): the first on port 0, the second on port 1, and a scene
// "Drives" whose slot 0 holds the first and slot 1 the second, each with
// settings of its own, another MIDI channel than the port's and a header of
// its own. An editor is constructed with the hub, given its model and its
// port's channel, then linked to a port, a slot and the scene: the slot's
// settings shown, and where a test asks for it the pedal read through its
// port as the window's link reads it. The frame and the editor go in
// TearDown, before the hub and the scene.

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

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel::test {

using Bytes = std::vector<std::uint8_t>;

// The two ports' channels (what the frame gives the editor) and the scene's own.
inline constexpr int kFirstPort = 0;
inline constexpr int kSecondPort = 1;
inline constexpr int kFirstChannel = 3;
inline constexpr int kSecondChannel = 6;
inline constexpr int kSceneChannel = 9;
inline constexpr std::uint8_t kPedalFirmwareMinor = 21;
inline constexpr std::uint8_t kSceneFirmwareMinor = 17;
// The 227 and 228 pair on the hub, as most frame tests use it.
inline constexpr std::size_t kJvtBlockSize = 21;
inline constexpr int kJvtPort = kFirstPort;
inline constexpr int kJvtBassPort = kSecondPort;
inline constexpr int kJvtChannel = kFirstChannel;
inline constexpr int kJvtBassChannel = kSecondChannel;

// The model's port on the hub (its slot in the scene is the same number)
// and the other model plugged with it.
inline int portOf(int model) {
    switch (model) {
        case 221:
        case 224:
        case 226:
        case 228:
            return kSecondPort;
        default:
            return kFirstPort;
    }
}
inline int partnerOf(int model) { return portOf(model) == kFirstPort ? model + 1 : model - 1; }
inline int channelOf(int model) { return portOf(model) == kFirstPort ? kFirstChannel : kSecondChannel; }
inline std::uint8_t portCodeOf(int model) { return static_cast<std::uint8_t>(model - 200); }
// The pedal's record size.
inline std::size_t blockSizeOf(int model) {
    switch (model) {
        case 223:
        case 224:
        case 226:
            return 25;
        case 225:
            return 23;
        default:
            return 21;
    }
}
// The first byte of the common tail.
inline std::size_t tailOffsetOf(int model) { return blockSizeOf(model) == 21 ? 8 : 10; }

// What each pedal holds, and what the scene holds for it: every byte
// different, so a block shows where it came from. The tails are valid (a
// mode of the model's codes, targets and options within their lists,
// calibrations within 0-1023, nothing the control-input repair would touch);
// the 25-byte members carry nonzero bytes 23 and 24 on the pedal and in the
// scene, so a block shows whether they were carried.
inline Bytes pedalSettings(int model) {
    switch (model) {
        case 220:
            return {70, 210, 45, 99, 160, 30, 22, 3, 2, 3, 5, 12, 200, 0, 150, 90, 255, 3, 1, 0, 1};
        case 221:
            return {15, 240, 80, 130, 175, 205, 17, 1, 0, 1, 6, 30, 220, 1, 40, 60, 100, 1, 200, 2, 0};
        case 223:
            return {5,  250, 35, 120, 145, 66, 213, 99,  170, 21, 5,    3,   9,
                    14, 201, 1,  33,  77,  0,  2,   255, 1,   1,  0xA5, 0x5A};
        case 224:
            return {61, 122, 183, 244, 15, 76, 137, 198, 9, 10, 2, 1, 8, 0, 128, 0, 64, 32, 12, 1, 34, 2, 0, 200, 7};
        case 225:
            return {44, 88, 132, 176, 220, 8, 52, 96, 140, 11, 4, 1, 9, 25, 230, 1, 111, 222, 3, 3, 0, 1, 1};
        case 226:
            return {190, 170, 150, 130, 110, 90,  70, 50, 30, 7, 3,  1,  6,
                    50,  150, 0,   200, 20,  128, 2,  64, 3,  1, 17, 251};
        case 228:
            return {120, 220, 130, 100, 160, 190, 11, 1, 2, 3, 6, 0, 255, 0, 127, 127, 255, 3, 0, 1, 0};
        default:
            return {200, 90, 150, 140, 110, 60, 7, 2, 1, 1, 2, 10, 240, 1, 180, 100, 0, 2, 88, 2, 1};
    }
}
inline Bytes sceneSettings(int model) {
    switch (model) {
        case 220:
            return {11, 22, 33, 44, 55, 66, 5, 2, 1, 1, 3, 4, 240, 1, 50, 60, 0, 1, 30, 2, 0};
        case 221:
            return {101, 102, 103, 104, 105, 106, 23, 0, 2, 0, 1, 9, 199, 0, 80, 81, 5, 2, 6, 1, 1};
        case 223:
            return {1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 1, 1, 2, 3, 250, 0, 60, 70, 0, 1, 20, 3, 0, 77, 33};
        case 224:
            return {12, 24, 36, 48, 60, 72, 84, 96, 108, 10, 0, 3, 4, 5, 210, 1, 90, 91, 44, 1, 55, 2, 1, 66, 99};
        case 225:
            return {21, 31, 41, 51, 61, 71, 81, 91, 101, 5, 1, 0, 8, 2, 240, 0, 100, 101, 0, 2, 0, 2, 0};
        case 226:
            return {9, 19, 29, 39, 49, 59, 69, 79, 89, 3, 2, 3, 7, 6, 180, 1, 45, 46, 10, 3, 11, 3, 1, 123, 45};
        case 228:
            return {12, 23, 34, 45, 56, 67, 9, 3, 1, 1, 5, 6, 200, 0, 80, 90, 44, 2, 10, 1, 0};
        default:
            return {11, 22, 33, 44, 55, 66, 3, 1, 0, 0, 4, 5, 250, 1, 60, 70, 0, 1, 20, 3, 1};
    }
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

// The hub's command that reads a pedal's record through its port.
inline constexpr std::uint8_t kReadPedal = 0x6C;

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
    VandrimelRig() { resetScene(); }

    // The pair holding `model` on the ports and in the scene "Drives" as at
    // the start (any other pedal unplugged), the hub open; not modified.
    void resetScene(int model = 227) {
        const int first = portOf(model) == kFirstPort ? model : partnerOf(model);
        pluggedModels = {first, partnerOf(first)};
        hub.hub().m_isOpen = true;
        for (int port = 0; port < 5; ++port) {
            hub.unplugPedal(port);
        }
        for (const int plugged : pluggedModels) {
            hub.plugPedal({.port = portOf(plugged),
                           .productId = plugged,
                           .midiChannel = static_cast<std::uint8_t>(channelOf(plugged)),
                           .firmwareMinor = kPedalFirmwareMinor,
                           .engaged = 0,
                           .settings = pedalSettings(plugged)});
        }
        hub.hub().updateSubDevices();
        document.newNamedScene("Drives");
        for (const int plugged : pluggedModels) {
            HUB_PEDAL_DATA pedal;
            pedal.midiChannel = kSceneChannel;
            pedal.firmwareMajor = 1;
            pedal.firmwareMinor = kSceneFirmwareMinor;
            pedal.engaged = 1;
            pedal.paramCount = static_cast<std::uint8_t>(blockSizeOf(plugged));
            const Bytes settings = sceneSettings(plugged);
            std::copy(settings.begin(), settings.end(), pedal.params.begin());
            document.addPedal(plugged, pedal);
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

    // How much of the window's link (LinkHubPedal: the slot's settings
    // shown, then the pedal read through its port) open() makes.
    enum class Link {
        // The slot's settings alone (ShowHubSceneSettings), no read: the
        // block holds the scene's settings where the slot holds the model,
        // else what the page was built with. With a port and no such slot
        // every edit is refused, and the refused edit asks for the read.
        sceneSettings,
        // The whole link, its read queued on the editor's sender and not yet
        // taken in; what the hub receives from here on includes the read.
        readStarted,
        // The whole link with its read taken in: the block, and the slot
        // that holds the model, hold the pedal's record. Nothing recorded
        // or marked since.
        pedalRead,
    };

    // The frame's steps: construct with the hub (null: offline), set the
    // device, model and the port's channel; then the links and the scene.
    VandrimelEditor* open(int model, int port, int slot, wxtyUsbDevice* device, int channel,
                          Link link = Link::sceneSettings) {
        closeEditor();
        frame = new wxFrame(nullptr, wxID_ANY, "vandrimel");
        editor = newVandrimelEditor(model, frame, device);
        editor->m_device = device;
        editor->m_productId = model;
        editor->m_midiChannel = channel;
        if (link == Link::sceneSettings) {
            editor->m_hubPortIndex = port;
            editor->m_hubSceneSlot = slot;
            editor->m_sceneDocument = &document;
            editor->ShowHubSceneSettings();
        }
        frame->Show();
        flushToolkitEvents();
        hub.transport().clearRecord();
        document.setModified(false);
        // The window links a page it has shown.
        if (link == Link::readStarted) {
            editor->LinkHubPedal(&document, port, slot);
        } else if (link == Link::pedalRead) {
            editor->m_hubPortIndex = port;
            editor->m_hubSceneSlot = slot;
            editor->m_sceneDocument = &document;
            linkAsTheWindowDoes(*editor);
            flushToolkitEvents();
            hub.transport().clearRecord();
            document.setModified(false);
        }
        return editor;
    }
    // The model on its own port and slot, with its port's channel; a model
    // not on the hub is plugged first (its pair, the scene reset).
    VandrimelEditor* open(int model) {
        if (pluggedModels[0] != model && pluggedModels[1] != model) {
            resetScene(model);
        }
        return open(model, portOf(model), portOf(model), &hub.hub(), channelOf(model));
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
    // The parameter bytes of a slot, as many as its model's record holds.
    Bytes slotBytes(int slot) const {
        const HUB_PEDAL_DATA& s = *document.slot(slot);
        return Bytes(s.params.begin(), s.params.begin() + static_cast<std::ptrdiff_t>(blockSizeOf(s.productId)));
    }

    sim::EmulatedHub hub;
    HubSceneDocument document;
    std::array<int, 2> pluggedModels{};  // the models on ports and in slots 0 and 1
    wxFrame* frame = nullptr;
    VandrimelEditor* editor = nullptr;
};

}  // namespace orvel::test

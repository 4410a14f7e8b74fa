#pragma once
// An Oskaran editor in a shown frame, made by its own Create or by the
// frame's constructor, on an emulated model-262 pedal, behind the emulated
// hub, or offline. The frame and the editor go in TearDown, before the test's
// devices.

#include "device/models/TY262_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orvel::test {

using Oskaran262 = sim::EmulatedDevice<TY262_USB, sim::Family26xEmulator>;

// The pedal's block: 61 bytes, engine A's half from byte 0 and engine B's
// from byte 22, the mode in the low bits of byte 48.
inline constexpr std::size_t kOskaranBlockSize = 61;
inline constexpr std::size_t kEngineByte[2] = {0, 22};
inline constexpr std::size_t kModeByte = 48;

// The port code the hub gives the 262 in its pass-throughs and reads.
inline constexpr int kOskaranPortCode = 62;

// Engines the tests put on a group: Room and Plate build a basic panel of
// the same class, Yelvin builds none.
inline constexpr int kRoomEngine = 0;
inline constexpr int kYelvinEngine = 3;
inline constexpr int kPlateEngine = 4;

// An engine group's status label: its fill while the engine runs, and not.
inline const wxColour kStatusOn(126, 210, 0);
inline const wxColour kStatusOff(120, 120, 120);

// The Size items of the engines that size a venue (Room among them).
inline const std::vector<std::string> kVenueSizes{
    "Room",           "Club",           "Stage",           "Arena",           "E-Dome",
    "Orsolo Plate 1", "Orsolo Plate 2", "Orsolo Spring 1", "Orsolo Spring 2", "Orsolo Modverb",
    "Metal Box"};

// A choice's items, in order.
inline std::vector<std::string> choiceItems(const wxChoice& choice) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < choice.GetCount(); ++i) {
        items.push_back(choice.GetString(i).utf8_string());
    }
    return items;
}

inline std::shared_ptr<sim::Family26xEmulator> emulated262() {
    return std::dynamic_pointer_cast<sim::Family26xEmulator>(sim::createEmulator("262"));
}

// A whole sound of the pedal, different for each seed: engines from the
// list, every other byte under 200 so each knob can show it.
inline std::vector<std::uint8_t> oskaranSound(int seed) {
    std::vector<std::uint8_t> bytes(kOskaranBlockSize);
    for (std::size_t i = 0; i < kOskaranBlockSize; ++i) {
        bytes[i] = static_cast<std::uint8_t>((seed * 37 + static_cast<int>(i) * 11 + 5) % 200);
    }
    bytes[kEngineByte[0]] = static_cast<std::uint8_t>(seed % 8);
    bytes[kEngineByte[1]] = static_cast<std::uint8_t>((seed + 3) % 8);
    return bytes;
}

// Counts the hand-over events the GUI thread processes: the read block, the
// queued refresh and the marks the editor announces.
class HandOverEvents : public wxEventFilter {
public:
    HandOverEvents() { wxEvtHandler::AddFilter(this); }
    ~HandOverEvents() override { wxEvtHandler::RemoveFilter(this); }
    HandOverEvents(const HandOverEvents&) = delete;
    HandOverEvents& operator=(const HandOverEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_EDITOR_BLOCK_READ || type == wxEVT_EDITOR_REFRESH || type == wxEVT_EDITOR_PRESET_EDITED ||
            type == wxEVT_EDITOR_CURRENT_PRESET) {
            ++count;
        }
        return Event_Skip;
    }

    int count = 0;
};

// One engine-panel change behind the emulated hub, made after `before`
// pass-throughs, must have sent exactly one: parameter `param` with `value`
// on the scene's port code 62 and MIDI channel, and block byte `byte` holds
// it; scene slot 0 holds the block, the scene is marked modified and the
// preset edited.
inline void expectOnePanelPassThrough(const HubScene& scene, const TY262_Oskaran_Editor& editor, std::size_t before,
                                      int channel, int param, int value, std::size_t byte) {
    const auto through = scene.hub.passThroughs();
    ASSERT_EQ(through.size(), before + 1);
    EXPECT_EQ(through.back().command, 0x71);
    EXPECT_EQ(through.back().portCode, kOskaranPortCode);
    EXPECT_EQ(through.back().midiChannel, channel);
    EXPECT_EQ(through.back().paramId, param);
    EXPECT_EQ(through.back().value, value);
    const std::span<const std::uint8_t> block = editor.GetBlock();
    ASSERT_GT(block.size(), byte);
    EXPECT_EQ(block[byte], value);
    const auto& params = scene.document.slot(0)->params;
    EXPECT_TRUE(std::equal(block.begin(), block.end(), params.begin()));
    EXPECT_TRUE(scene.document.isModified());
    EXPECT_TRUE(editor.IsPresetEdited());
}

class OskaranRig : public ::testing::Test {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Makes the editor, lets `beforeDevice` set the factory's fields, gives
    // it the device (null: offline) and shows the frame.
    TY262_Oskaran_Editor* open(wxtyUsbDevice* device,
                               const std::function<void(TY262_Oskaran_Editor&)>& beforeDevice = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "oskaran");
        editor = new TY262_Oskaran_Editor();
        editor->Create(frame);
        if (beforeDevice) {
            beforeDevice(*editor);
        }
        editor->SetDevice(device);
        frame->Show();
        return editor;
    }

    // As the frame makes it: the constructor with the device (null: offline),
    // which builds the editor, adds the hub header for the hub and reads a
    // pedal on USB once.
    TY262_Oskaran_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY) {
        frame = new wxFrame(nullptr, wxID_ANY, "oskaran");
        editor = new TY262_Oskaran_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        // The read runs on the editor's thread: once it has ended its
        // hand-over waits for the GUI thread's next events.
        editor->WaitForReadOnce();
        frame->Show();
        return editor;
    }

    wxFrame* frame = nullptr;
    TY262_Oskaran_Editor* editor = nullptr;
};

}  // namespace orvel::test

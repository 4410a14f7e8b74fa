#pragma once
// A Velmora editor in a shown frame, made by its own Create or by the
// frame's constructor, on an emulated model-260 pedal, behind the emulated
// hub, or offline. The frame and the editor go in TearDown, before the test's
// devices.

#include "device/models/TY260_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvel::test {

using Velmora260 = sim::EmulatedDevice<TY260_USB, sim::Family26xEmulator>;

// "260", "260b" or another 260 entry of the emulator catalog.
inline std::shared_ptr<sim::Family26xEmulator> emulated260(const std::string& name = "260") {
    return std::dynamic_pointer_cast<sim::Family26xEmulator>(sim::createEmulator(name));
}

inline constexpr std::size_t kVelmoraBlockSize = 55;
inline constexpr int kVelmoraPortCode = 60;

// A whole sound of the pedal, different for each seed: an engine from the
// list, every other byte under 200.
inline std::vector<std::uint8_t> velmoraSound(int seed) {
    std::vector<std::uint8_t> bytes(kVelmoraBlockSize);
    for (std::size_t i = 0; i < kVelmoraBlockSize; ++i) {
        bytes[i] = static_cast<std::uint8_t>((seed * 37 + static_cast<int>(i) * 11 + 5) % 200);
    }
    bytes[0] = static_cast<std::uint8_t>(seed % 26);
    return bytes;
}

class VelmoraRig : public ::testing::Test {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Makes the editor, lets `beforeDevice` set the factory's fields, gives
    // it the device (null: offline) and shows the frame.
    TY260_Velmora_Editor* open(wxtyUsbDevice* device,
                               const std::function<void(TY260_Velmora_Editor&)>& beforeDevice = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "velmora");
        editor = new TY260_Velmora_Editor();
        editor->Create(frame);
        if (beforeDevice) {
            beforeDevice(*editor);
        }
        editor->SetDevice(device);
        frame->Show();
        return editor;
    }

    // As the frame makes it: the constructor with the device (null: offline),
    // which builds the editor, adds the hub header for the hub and reads the
    // pedal once.
    TY260_Velmora_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY) {
        frame = new wxFrame(nullptr, wxID_ANY, "velmora");
        editor = new TY260_Velmora_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        frame->Show();
        return editor;
    }

    wxFrame* frame = nullptr;
    TY260_Velmora_Editor* editor = nullptr;
};

}  // namespace orvel::test

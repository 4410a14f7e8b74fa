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
#include "sim/Reports.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>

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

// What the user does to the program's own spin (drag, step or typed value):
// the spin takes the value (clamped), then raises its change event.
inline void spinCustom(wxtyCustomSpin& spin, double value) {
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
    raiseControlEvent(spin, event);
}

// The parameter command the pedal gets: the value's four bytes, least
// significant first.
inline sim::Report velmoraParamReport(int param, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return testing::outReport({0x74, static_cast<std::uint8_t>(param), static_cast<std::uint8_t>(v & 0xFF),
                               static_cast<std::uint8_t>(v >> 8 & 0xFF), static_cast<std::uint8_t>(v >> 16 & 0xFF),
                               static_cast<std::uint8_t>(v >> 24)});
}

// The command of each report, in order.
inline std::vector<std::uint8_t> commandsOf(const std::vector<sim::Report>& reports) {
    std::vector<std::uint8_t> commands;
    for (const sim::Report& report : reports) {
        commands.push_back(report.empty() ? 0 : report[0]);
    }
    return commands;
}

// A click on a push button.
inline void click(wxButton& button) { raiseControlEvent(button, wxEVT_BUTTON); }

// The tap value, bytes 3-6 of a block, little-endian.
inline std::int32_t tapValueOf(const std::vector<std::uint8_t>& block) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(block.at(3)) | static_cast<std::uint32_t>(block.at(4)) << 8 |
        static_cast<std::uint32_t>(block.at(5)) << 16 | static_cast<std::uint32_t>(block.at(6)) << 24);
}

// Whether the label draws its green outline: rendered off screen, the middle
// of its top edge is the outline's green.
inline bool outlined(wxtyStatusLabel& label) {
    const wxSize size = label.GetSize();
    if (size.x < 8 || size.y < 8) {
        ADD_FAILURE() << "the label is too small to draw";
        return false;
    }
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        label.Render(*gc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const int x = size.x / 2;
    return image.GetRed(x, 1) < 100 && image.GetGreen(x, 1) > 200 && image.GetBlue(x, 1) < 100;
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
    // which builds the editor, adds the hub header for the hub and reads a
    // pedal on USB once.
    TY260_Velmora_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY) {
        frame = new wxFrame(nullptr, wxID_ANY, "velmora");
        editor = new TY260_Velmora_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        // The read runs on the editor's thread: once it has ended its
        // hand-over waits for the GUI thread's next events.
        editor->WaitForReadOnce();
        frame->Show();
        return editor;
    }

    wxFrame* frame = nullptr;
    TY260_Velmora_Editor* editor = nullptr;
};

}  // namespace orvel::test

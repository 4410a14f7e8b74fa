#pragma once
// A Dravmor editor in a shown frame, made by its own Create or by the
// frame's constructor, on an emulated model-263 pedal, behind the emulated
// hub, or offline. The frame and the editor go in TearDown, before the test's
// devices.

#include "device/models/TY263_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvel::test {

using Dravmor263 = sim::EmulatedDevice<TY263_USB, sim::Family26xEmulator>;

inline std::shared_ptr<sim::Family26xEmulator> emulated263() {
    return std::dynamic_pointer_cast<sim::Family26xEmulator>(sim::createEmulator("263"));
}

inline constexpr std::size_t kDravmorBlockSize = 57;
inline constexpr int kDravmorPortCode = 63;
// The routing mode, I/O routing and both engines' engaged bits.
inline constexpr std::size_t kDravmorFlagsByte = 45;

// The user clicks a group panel's header switch.
inline void switchPanel(wxtyCustomPanel& panel, bool on) {
    panel.SetOn(on);
    raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
}

// The parameter command the pedal gets directly: no acknowledgement asked.
inline sim::Report dravmorParamReport(int param, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return testing::outReport({0x74, static_cast<std::uint8_t>(param), static_cast<std::uint8_t>(v & 0xFF),
                               static_cast<std::uint8_t>(v >> 8 & 0xFF), static_cast<std::uint8_t>(v >> 16 & 0xFF),
                               static_cast<std::uint8_t>(v >> 24), 0x00});
}

// A 32-bit little-endian value of the block.
inline std::uint32_t le32At(const std::vector<std::uint8_t>& block, std::size_t at) {
    return static_cast<std::uint32_t>(block.at(at)) | static_cast<std::uint32_t>(block.at(at + 1)) << 8 |
           static_cast<std::uint32_t>(block.at(at + 2)) << 16 | static_cast<std::uint32_t>(block.at(at + 3)) << 24;
}

class DravmorRig : public ::testing::Test {
protected:
    void TearDown() override { close(); }

    // Makes the editor, lets `beforeDevice` set the factory's fields, gives
    // it the device (null: offline) and shows the frame.
    TY263_Dravmor_Editor* open(wxtyUsbDevice* device,
                               const std::function<void(TY263_Dravmor_Editor&)>& beforeDevice = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "dravmor");
        editor = new TY263_Dravmor_Editor();
        editor->Create(frame);
        if (beforeDevice) {
            beforeDevice(*editor);
        }
        editor->SetDevice(device);
        frame->Show();
        return editor;
    }

    // As the frame makes it: the constructor with the device (null: offline).
    TY263_Dravmor_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY) {
        frame = new wxFrame(nullptr, wxID_ANY, "dravmor");
        editor = new TY263_Dravmor_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        frame->Show();
        return editor;
    }

    // The editor goes before the devices and scenes it holds.
    void close() {
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
            editor = nullptr;
            wxTheApp->ProcessIdle();
        }
    }

    wxFrame* frame = nullptr;
    TY263_Dravmor_Editor* editor = nullptr;
};

}  // namespace orvel::test

#pragma once
// A synth editor (model 249) in a shown frame, made by its own Create or by
// the frame's constructor, on an emulated model-249 pedal, behind the
// emulated hub, or offline. The frame and the editor go in TearDown, before
// the test's devices.

#include "device/models/TY249_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/qy9/TY249_QY9_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyCustomChoice.h"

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

inline constexpr std::size_t kQY9RecordSize = 128;
inline constexpr int kQY9PortCode = 49;

// A model-249 pedal on the fake bus at the firmware given, identified (its
// firmware number set as the device list sets it).
class Emulated249 : public sim::EmulatedDevice<TY249_USB, sim::TY24XEmulator> {
public:
    explicit Emulated249(int major = 1, int minor = 20) : EmulatedDevice(makeEmulator(major, minor)) {
        device().queryDeviceInfo();
    }

private:
    static std::shared_ptr<sim::TY24XEmulator> makeEmulator(int major, int minor) {
        auto emulator = std::make_shared<sim::TY24XEmulator>(249);
        emulator->setFirmware(major, minor);
        return emulator;
    }
};

// The text a choice shows, "(none)" for a missing choice or no selection.
inline std::string choiceText(const wxtyCustomChoice* choice) {
    if (choice == nullptr || choice->GetSelection() < 0) {
        return "(none)";
    }
    return choice->GetStrings()[static_cast<std::size_t>(choice->GetSelection())].ToStdString();
}

class QY9Rig : public ::testing::Test {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Makes the editor, lets `beforeDevice` set the factory's fields, gives
    // it the device (null: offline) and shows the frame.
    TY249_QY9_Editor* open(wxtyUsbDevice* device, const std::function<void(TY249_QY9_Editor&)>& beforeDevice = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "qy9");
        editor = new TY249_QY9_Editor();
        editor->Create(frame);
        if (beforeDevice) {
            beforeDevice(*editor);
        }
        editor->SetDevice(device);
        frame->Show();
        return editor;
    }

    // As the frame makes it: the constructor with the device (null: offline),
    // which builds the editor and adds the hub header for the hub.
    TY249_QY9_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY) {
        frame = new wxFrame(nullptr, wxID_ANY, "qy9");
        editor = new TY249_QY9_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        frame->Show();
        return editor;
    }

    std::vector<std::uint8_t> record() const { return blockOf(*editor); }

    wxFrame* frame = nullptr;
    TY249_QY9_Editor* editor = nullptr;
};

}  // namespace orvel::test

#pragma once
// A filter editor (model 248) in a shown frame, made by its own Create or by
// the frame's constructor, on an emulated model-248 pedal, behind the
// emulated hub, or offline. The frame and the editor go in TearDown, before
// the test's devices.

#include "device/models/TY248_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvel::test {

inline constexpr std::size_t kLorivanRecordSize = 128;
inline constexpr int kLorivanPortCode = 48;

// A model-248 pedal on the fake bus, identified.
class Emulated248 : public sim::EmulatedDevice<TY248_USB, sim::TY24XEmulator> {
public:
    explicit Emulated248(int major = 1, int minor = 20) : EmulatedDevice(makeEmulator(major, minor)) {
        device().queryDeviceInfo();
    }

private:
    static std::shared_ptr<sim::TY24XEmulator> makeEmulator(int major, int minor) {
        auto emulator = std::make_shared<sim::TY24XEmulator>(248);
        emulator->setFirmware(major, minor);
        return emulator;
    }
};

class LorivanRig : public ::testing::Test {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Makes the editor, lets `beforeDevice` set the factory's fields, gives
    // it the device (null: offline) and shows the frame.
    TY248_Lorivan_Editor* open(wxtyUsbDevice* device,
                               const std::function<void(TY248_Lorivan_Editor&)>& beforeDevice = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "lorivan");
        editor = new TY248_Lorivan_Editor();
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
    TY248_Lorivan_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY) {
        frame = new wxFrame(nullptr, wxID_ANY, "lorivan");
        editor = new TY248_Lorivan_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        frame->Show();
        return editor;
    }

    std::vector<std::uint8_t> record() const { return blockOf(*editor); }

    wxFrame* frame = nullptr;
    TY248_Lorivan_Editor* editor = nullptr;
};

}  // namespace orvel::test

#pragma once
// A compressor editor (model 252) in a shown frame, made by its own Create or
// by the frame's constructor, on an emulated model-252 pedal, behind the
// emulated hub, or offline. The frame and the editor go in TearDown, before
// the test's devices.

#include "device/models/TY252_USB.h"
#include "editors/brovel/TY252_Brovel_Editor.h"
#include "editors/kit/KitTestBed.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvel::test {

inline constexpr std::size_t kBrovelRecordSize = 112;
inline constexpr int kBrovelPortCode = 52;

// No parameter (0x70) or edit-buffer (0x76) write among the reports.
inline bool writesNothing(const std::vector<sim::Report>& reports) {
    return std::none_of(reports.begin(), reports.end(),
                        [](const sim::Report& r) { return !r.empty() && (r[0] == 0x70 || r[0] == 0x76); });
}

// A model-252 pedal on the fake bus, identified.
class Emulated252 : public sim::EmulatedDevice<TY252_USB, sim::TY24XEmulator> {
public:
    Emulated252() : EmulatedDevice(std::make_shared<sim::TY24XEmulator>(252)) { device().queryDeviceInfo(); }
};

class BrovelRig : public ::testing::Test {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Makes the editor, lets `beforeDevice` set the factory's fields, gives
    // it the device (null: offline) and shows the frame.
    TY252_Brovel_Editor* open(wxtyUsbDevice* device,
                              const std::function<void(TY252_Brovel_Editor&)>& beforeDevice = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "brovel");
        editor = new TY252_Brovel_Editor();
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
    TY252_Brovel_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY) {
        frame = new wxFrame(nullptr, wxID_ANY, "brovel");
        editor = new TY252_Brovel_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        frame->Show();
        return editor;
    }

    std::vector<std::uint8_t> record() const { return blockOf(*editor); }

    wxFrame* frame = nullptr;
    TY252_Brovel_Editor* editor = nullptr;
};

}  // namespace orvel::test

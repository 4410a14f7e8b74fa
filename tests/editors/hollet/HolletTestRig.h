#pragma once
// The controller core's editor (model 230) in a shown frame, made as the
// frame makes it (the constructor with the device), on an emulated model-230
// device or offline; the expression controller's panel (model 163) in a test
// frame on an emulated model-163 device. With the user's actions on the
// controls and the device's side of the exchanges.

#include "device/models/TY163_USB.h"
#include "device/models/TY230_USB.h"
#include "editors/hollet/HolletTables.h"
#include "editors/hollet/TY163_Hollet_Editor.h"
#include "editors/hollet/TY230_Hollet_Editor.h"
#include "editors/kit/KitTestBed.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY163Emulator.h"
#include "sim/TY230Emulator.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvel::test {

inline constexpr int kCoreModel = 230;

// One output's group of controls on the controller core's page.
using Controls = TY230_Hollet_Editor::OutputControls;

// The controller core on the fake bus, identified.
class Emulated230 : public sim::EmulatedDevice<TY230_USB, sim::TY230Emulator> {
public:
    Emulated230() : EmulatedDevice(std::make_shared<sim::TY230Emulator>()) { device().queryDeviceInfo(); }
    // A device declared in a test body goes before the rig's editor: the
    // editor's sender and poll are closed first.
    ~Emulated230() {
        if (beforeGone) {
            beforeGone();
        }
    }
    Emulated230(const Emulated230&) = delete;
    Emulated230& operator=(const Emulated230&) = delete;
    static inline std::function<void()> beforeGone;
};

// The expression controller on the fake bus, identified.
class Emulated163 : public sim::EmulatedDevice<TY163_USB, sim::TY163Emulator> {
public:
    Emulated163() : EmulatedDevice(std::make_shared<sim::TY163Emulator>()) { device().queryDeviceInfo(); }
    ~Emulated163() {
        if (beforeGone) {
            beforeGone();
        }
    }
    Emulated163(const Emulated163&) = delete;
    Emulated163& operator=(const Emulated163&) = delete;
    static inline std::function<void()> beforeGone;
};

// What the user does to the controls this editor has beyond the kit bed's.
inline void spinTo(wxtyCustomSpin& spin, double value) {
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
    raiseControlEvent(spin, event);
}
inline void switchPanel(wxtyCustomPanel& panel, bool on) {
    panel.SetOn(on);
    raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
}

class HolletRig : public ::testing::Test {
protected:
    void SetUp() override {
        Emulated230::beforeGone = [this] {
            if (editor != nullptr) {
                editor->CloseKit();
            }
        };
        Emulated163::beforeGone = [this] {
            if (panel163 != nullptr) {
                panel163->StopPolling();
            }
        };
    }
    void TearDown() override {
        Emulated230::beforeGone = nullptr;
        Emulated163::beforeGone = nullptr;
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // As the frame makes it: the constructor with the device (null:
    // offline), then the base's device and model number set again.
    TY230_Hollet_Editor* construct(wxtyUsbDevice* device) {
        frame = new wxFrame(nullptr, wxID_ANY, "hollet");
        editor = new TY230_Hollet_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         device != nullptr ? wxBORDER_NONE : wxTAB_TRAVERSAL, device);
        editor->m_device = device;
        editor->m_productId = kCoreModel;
        frame->Show();
        return editor;
    }

    // The 163 panel in a test frame, with or without its settings device;
    // `baseDevice` becomes the base's device, as its creator would set it.
    TY163_Hollet_Editor* construct163(TY163_USB* settingsDevice, wxtyUsbDevice* baseDevice) {
        frame = new wxFrame(nullptr, wxID_ANY, "hollet 163");
        panel163 = settingsDevice != nullptr
                       ? new TY163_Hollet_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                                 settingsDevice)
                       : new TY163_Hollet_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        panel163->m_device = baseDevice;
        frame->Show();
        return panel163;
    }

    Controls& output(int n) { return editor->m_outputs[static_cast<std::size_t>(n - 1)]; }

    wxFrame* frame = nullptr;
    TY230_Hollet_Editor* editor = nullptr;
    TY163_Hollet_Editor* panel163 = nullptr;
};

}  // namespace orvel::test

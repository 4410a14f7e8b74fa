#pragma once
// The equaliser's editor (model 270) in a shown frame, made as the frame
// makes it (the constructor with the device), on an emulated model-270 pedal
// of a chosen firmware, behind the emulated hub, or offline; with the user's
// actions on its controls and the pedal's side of the sends.

#include "device/models/TY164_USB.h"
#include "device/models/TY270_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbParamBlock.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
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
#include <optional>
#include <vector>

namespace orvel::test {

inline constexpr int kZorbModel = 270;
inline constexpr int kZorbPortCode = 70;
inline constexpr std::size_t kZorbBlockSize = 120;

// A model-270 pedal on the fake bus, identified, at firmware 1.`minor`.
// Below 1.16 identification reports the edit buffer's length in its
// hardware byte: 120 unless the test says otherwise.
class Emulated270 : public sim::EmulatedDevice<TY270_USB, sim::TY24XEmulator> {
public:
    explicit Emulated270(int minor = 16, std::uint8_t hardwareByte = 120)
        : EmulatedDevice(makeEmulator(minor, hardwareByte)) {
        device().queryDeviceInfo();
    }
    // A pedal declared in a test body goes before the rig's editor: the
    // editor's sender and poll are closed first.
    ~Emulated270() {
        if (beforeGone) {
            beforeGone();
        }
    }
    Emulated270(const Emulated270&) = delete;
    Emulated270& operator=(const Emulated270&) = delete;
    static inline std::function<void()> beforeGone;

private:
    static std::shared_ptr<sim::TY24XEmulator> makeEmulator(int minor, std::uint8_t hardwareByte) {
        auto emulator = std::make_shared<sim::TY24XEmulator>(kZorbModel);
        emulator->setFirmware(1, minor);
        emulator->setHardwareByte(hardwareByte);
        return emulator;
    }
};

// Target rows of the editor's list (by position).
inline constexpr int kBand3LevelRow = 5;       // parameter 5, level in dB
inline constexpr int kBand3FrequencyRow = 25;  // parameter 25, Hz
inline constexpr int kBand3QRow = 45;          // parameter 45, Q

// The parameter command the pedal gets: the id, then the value's 16 bits
// high byte first.
inline sim::Report zorbParamReport(int id, int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return testing::outReport({0x70, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(bits >> 8),
                               static_cast<std::uint8_t>(bits & 0xFF)});
}

// What the user does to the equaliser's own kinds of control.
inline void slideTo(wxtyCustomEQ& slider, int value) {
    slider.SetValue(value, true);
    raiseControlEvent(slider, wxEVT_CUSTOM_EQ_CHANGED, slider.GetValue());
}
inline void spinTo(wxtyCustomSpin& spin, double value) {
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
    raiseControlEvent(spin, event);
}
inline void switchPanel(wxtyCustomPanel& panel, bool on) {
    panel.SetOn(on);
    raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
}
inline void resetPanel(wxtyCustomPanel& panel) { raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_RESET, 0); }
// A graph point event for handle `index`, as the graph raises it.
inline void raisePointEvent(wxtyCustomGraph& graph, wxEventType type, int index, long extra = 0) {
    wxCommandEvent event(type, graph.GetId());
    event.SetEventObject(index >= 0 && index < graph.GetPointCount() ? graph.GetPoint(index) : nullptr);
    event.SetInt(index);
    event.SetExtraLong(extra);
    graph.GetEventHandler()->ProcessEvent(event);
}

class ZorbRig : public ::testing::Test {
protected:
    void SetUp() override {
        Emulated270::beforeGone = [this] {
            if (editor != nullptr) {
                editor->CloseKit();
            }
        };
    }
    void TearDown() override {
        Emulated270::beforeGone = nullptr;
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // As the frame makes it: `beforeConstruct` may set nothing (the frame
    // sets the hub fields after construction; see `hubBind`). Null: offline.
    TY270_Zorb_Editor* construct(wxtyUsbDevice* device, wxWindowID id = wxID_ANY,
                                 const std::function<void(TY270_Zorb_Editor&)>& afterConstruct = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "zorb");
        editor = new TY270_Zorb_Editor(frame, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        if (afterConstruct) {
            afterConstruct(*editor);
        }
        frame->Show();
        return editor;
    }

    std::vector<std::uint8_t> block() const { return blockOf(*editor); }
    const zorb::ZorbParamBlock params() const { return editor->Params(); }

    wxFrame* frame = nullptr;
    TY270_Zorb_Editor* editor = nullptr;
};

}  // namespace orvel::test

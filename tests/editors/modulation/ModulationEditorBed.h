#pragma once
// The two editors of the modulation family as test subjects: how each is
// made, its model and block, and what the user does to any of its bound
// controls. The editor tests run one table of cases over both subjects.

#include "device/models/TY24X_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/ModulationFamilyEditor.h"
#include "editors/modulation/TY24X_Modulation_Editor.h"
#include "editors/modulation/TY24X_Tremolo_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvel::test {

// An emulated pedal of the model on USB, identified as the device list does
// (the model byte names which of the one-knob pedals it is).
class Pedal : public sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator> {
public:
    explicit Pedal(int model) : EmulatedDevice(std::make_shared<sim::TY24XEmulator>(model)) {
        device().queryDeviceInfo();
        transport().clearRecord();
    }
};

struct FamilySubject {
    std::string name;
    int model;
    std::function<wxtyModulationFamilyEditor*(wxWindow* parent, wxtyUsbDevice* device)> make;

    const ModulationFamily& family() const {
        return model == 243 ? TY24X_Tremolo_Editor::Family() : TY24X_Modulation_Editor::Family();
    }
    int chunkOffset() const { return model == 243 ? 25 : 29; }
    // The first of the pedal's tap-tempo bytes and its parameter.
    int tapOffset() const { return family().tapOffset; }
};

inline FamilySubject modulationSubject(int model) {
    return {"model" + std::to_string(model), model, [model](wxWindow* parent, wxtyUsbDevice* device) {
                return new TY24X_Modulation_Editor(parent, device != nullptr ? TY24X_Modulation_Editor::kWindowId : -1,
                                                   wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device, model);
            }};
}

inline FamilySubject tremoloSubject() {
    return {"model243", 243, [](wxWindow* parent, wxtyUsbDevice* device) {
                return new TY24X_Tremolo_Editor(parent, device != nullptr ? TY24X_Tremolo_Editor::kWindowId : -1,
                                                wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
            }};
}

// The subjects every editor test runs over: the three modulation models and
// the tremolo.
inline auto allSubjects() {
    return ::testing::Values(modulationSubject(240), modulationSubject(241), modulationSubject(242), tremoloSubject());
}

inline std::string subjectName(const ::testing::TestParamInfo<FamilySubject>& info) { return info.param.name; }

// What the user does to the control of that id: a knob turns to `value`, a
// choice picks entry `value`, a check box or toggle goes on for a non-zero
// value, a spin control takes `value`.
inline void actOn(wxWindow& editor, wxWindowID id, double value) {
    wxWindow* control = editor.FindWindow(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    if (auto* knob = dynamic_cast<wxtyColorKnob*>(control)) {
        turn(*knob, value);
    } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        choose(*choice, static_cast<int>(value));
    } else if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        tick(*check, value != 0);
    } else if (auto* toggle = dynamic_cast<wxToggleButton*>(control)) {
        press(*toggle, value != 0);
    } else if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(control)) {
        spinTo(*spin, value);
    } else {
        FAIL() << "control " << id << " is of no kind the editors bind";
    }
}

template <class T>
T& controlOf(wxWindow& editor, wxWindowID id) {
    auto* control = dynamic_cast<T*>(editor.FindWindow(id));
    if (control == nullptr) {
        throw std::logic_error("no control " + std::to_string(id) + " of the expected class");
    }
    return *control;
}

// A shown frame with one editor of the subject in it; both go in TearDown,
// before the test's devices.
class FamilyEditorFixture : public ::testing::TestWithParam<FamilySubject> {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Makes the editor on the device (null: offline); `afterCreation` sets
    // what the main window sets once the editor exists (the hub fields).
    wxtyModulationFamilyEditor* open(wxtyUsbDevice* device,
                                     const std::function<void(wxtyKitEditor&)>& afterCreation = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "modulation");
        editor = GetParam().make(frame, device);
        // The constructor's read runs on the editor's thread: once it has
        // ended its hand-over waits for the GUI thread's next events.
        editor->WaitForReadOnce();
        if (afterCreation) {
            afterCreation(*editor);
        }
        frame->Show();
        return editor;
    }

    // Replaces the editor's block as a preset load would, and lets the sends go.
    void setBlock(const std::vector<std::uint8_t>& block) {
        editor->WriteBlock(block);
        editor->WaitForSends();
    }

    // The subject's pedal on USB, kept until the editor has gone.
    Pedal& plugPedal() { return m_pedal.emplace(GetParam().model); }

    wxFrame* frame = nullptr;
    wxtyModulationFamilyEditor* editor = nullptr;

private:
    std::optional<Pedal> m_pedal;
};

}  // namespace orvel::test

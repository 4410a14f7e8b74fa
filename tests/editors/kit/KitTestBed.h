#pragma once
// The editor kit's test bed: what a user does to each kind of bound control,
// a frame that holds an editor of any kit editor class and lets it go while
// its device still exists, and the hub scene an editor of a pedal behind the
// hub works in (the hub emulator with the pedal on a port, a scene document
// whose slot holds it). The editors' own tests stand on it.

#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedHub.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace orvel::test {

// What the user does: the control changes, then raises its event as it does
// for a mouse or key action.
inline void turn(wxtyColorKnob& knob, double value) {
    knob.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
    raiseControlEvent(knob, event);
}
inline void choose(wxtyCustomChoice& choice, int index) {
    choice.SetSelection(index);
    raiseControlEvent(choice, wxEVT_CUSTOM_CHOICE_CHANGED, index);
}
inline void flip(wxtyCustomToggle& toggle, bool on) {
    toggle.SetValue(on);
    raiseControlEvent(toggle, wxEVT_CUSTOM_TOGGLE_CHANGED, on ? 1 : 0);
}

// The toolkit's own controls, with the event each raises for a user action.
inline void choose(wxChoice& choice, int index) {
    choice.SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE);
    event.SetInt(choice.GetSelection());
    if (choice.GetSelection() >= 0) {
        event.SetString(choice.GetString(static_cast<unsigned>(choice.GetSelection())));
    }
    raiseControlEvent(choice, event);
}
inline void tick(wxCheckBox& box, bool ticked) {
    box.SetValue(ticked);
    raiseControlEvent(box, wxEVT_CHECKBOX, ticked ? 1 : 0);
}
inline void press(wxToggleButton& button, bool pressed) {
    button.SetValue(pressed);
    raiseControlEvent(button, wxEVT_TOGGLEBUTTON, pressed ? 1 : 0);
}
inline void spinTo(wxSpinCtrlDouble& spin, double value) {
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin.GetId(), spin.GetValue());
    raiseControlEvent(spin, event);
}
inline void slide(wxSlider& slider, int position) {
    slider.SetValue(position);
    raiseControlEvent(slider, wxEVT_SLIDER, slider.GetValue());
}

// The ids of the bound knobs whose value is not the one the block holds
// (what a preset save would write).
inline std::vector<int> knobsNotShowingTheBlock(wxtyKitEditor& editor, std::span<const ControlBinding> bindings) {
    std::vector<int> wrong;
    for (const ControlBinding& binding : bindings) {
        auto* knob = dynamic_cast<wxtyColorKnob*>(editor.FindWindow(binding.controlId));
        if (binding.control != BoundControl::knob || binding.bitWidth != 0 || knob == nullptr) {
            continue;
        }
        const auto shown = controlValueOf(binding, editor.GetField(binding.key, binding.keyIndex));
        if (knob->GetValue() != static_cast<double>(shown)) {
            wrong.push_back(binding.controlId);
        }
    }
    return wrong;
}

inline std::vector<std::uint8_t> blockOf(const wxtyKitEditor& editor) {
    const auto block = editor.GetBlock();
    return {block.begin(), block.end()};
}

// A shown frame with one editor in it; the frame and editor go in TearDown,
// before the fixture's devices.
template <class Editor>
class EditorFrameFixture : public ::testing::Test {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Makes the editor, lets `beforeDevice` set the factory's fields, gives
    // it the device (null: offline) and shows the frame.
    Editor* open(wxtyUsbDevice* device, const std::function<void(Editor&)>& beforeDevice = {}) {
        frame = new wxFrame(nullptr, wxID_ANY, "kit");
        editor = new Editor(frame);
        if (beforeDevice) {
            beforeDevice(*editor);
        }
        editor->SetDevice(device);
        frame->Show();
        return editor;
    }

    wxFrame* frame = nullptr;
    Editor* editor = nullptr;
};

// What the main window does once it has set an editor's hub links (its
// port, scene slot and scene document): the slot's settings shown, the
// pedal read through its port, the read taken in. Until that read an editor
// with a port refuses every edit.
inline void linkAsTheWindowDoes(wxtyKitEditor& editor) {
    editor.LinkHubPedal(editor.m_sceneDocument, editor.m_hubPortIndex, editor.m_hubSceneSlot);
    editor.WaitForReadOnce();
    editor.WaitForSends();  // the older line's read runs on the sender
    for (int pass = 0; pass < 3; ++pass) {
        wxTheApp->ProcessPendingEvents();
    }
}

// The hub with one pedal on a port and the current scene holding that pedal
// in slot 0, as the hub editor sets them up before it opens a pedal editor.
class HubScene {
public:
    HubScene(int model, int port, int midiChannel, std::size_t recordSize)
        : hub({{.port = port, .productId = model, .midiChannel = static_cast<std::uint8_t>(midiChannel)}}),
          m_port(port),
          m_channel(midiChannel) {
        hub.hub().updateSubDevices();
        document.newScene();
        HUB_PEDAL_DATA pedal;
        pedal.midiChannel = static_cast<std::uint8_t>(midiChannel);
        pedal.engaged = 1;
        pedal.paramCount = static_cast<std::uint8_t>(recordSize);
        document.addPedal(model, pedal);
    }

    // The fields the factory sets on an editor of the pedal, before its device.
    void bind(wxtyKitEditor& editor) {
        editor.m_sceneDocument = &document;
        editor.m_hubSceneSlot = 0;
        editor.m_hubPortIndex = m_port;
        editor.m_midiChannel = m_channel;
    }

    sim::EmulatedHub hub;
    HubSceneDocument document;

private:
    int m_port;
    int m_channel;
};

}  // namespace orvel::test

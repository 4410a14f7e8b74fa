#include "editors/hollet/TY230_Hollet_Editor.h"

#include "device/models/TY230_USB.h"
#include "documents/HubSceneDocument.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/arrstr.h>

#include <cmath>
#include <string>
#include <vector>

using orvel::hollet::OutputField;

wxDEFINE_EVENT(wxEVT_OUTPUT_LEVELS, wxThreadEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TY230_Hollet_Editor, wxtyEditorBase);

// clang-format off
wxBEGIN_EVENT_TABLE(TY230_Hollet_Editor, wxtyKitEditor)
    wx__DECLARE_EVT1(wxEVT_OUTPUT_LEVELS, wxID_ANY, wxThreadEventHandler(TY230_Hollet_Editor::OnOutputLevels))
wxEND_EVENT_TABLE();
// clang-format on

namespace {

wxArrayString arrayOf(const std::vector<std::string>& items) {
    wxArrayString array;
    array.reserve(items.size());
    for (const std::string& item : items) {
        array.push_back(wxString::FromUTF8(item));
    }
    return array;
}

// A handler's number, truncated toward zero as the device takes it.
int truncated(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

TY230_Hollet_Editor::TY230_Hollet_Editor() = default;

TY230_Hollet_Editor::TY230_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, wxtyUsbDevice* device) {
    // The kit first (block, poll timing 25/50 from the model's row), then
    // its link to the device; the controller core is never behind the hub,
    // and the one-knob form sends only to an open device and marks the
    // preset edited after each send.
    InitKit(kModel, {}, HubForm::portThenSlot);
    wxtyKitEditor::SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
    BindHandlers();
    FillLists();
}

TY230_Hollet_Editor::~TY230_Hollet_Editor() {
    // No poll and no send may reach the controls on their way out.
    CloseKit();
}

bool TY230_Hollet_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

wxWindow* TY230_Hollet_Editor::GetScrolledWindow() { return m_scrolledWindow; }

// ---- Handlers ----

void TY230_Hollet_Editor::BindHandlers() {
    // One row per field: how its control's event reaches its handler. The
    // rows are bound for every output that has the field.
    struct HandlerRow {
        OutputField field;
        void (*bind)(TY230_Hollet_Editor& editor, int id);
    };
    static const HandlerRow kRows[] = {
        {OutputField::enabled,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_PANEL_SWITCH, &TY230_Hollet_Editor::OnOutputEnabledChanged, &e, id);
         }},
        {OutputField::invert,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &TY230_Hollet_Editor::OnInvertChanged, &e, id);
         }},
        {OutputField::minimum,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_SPIN_CHANGED, &TY230_Hollet_Editor::OnMinimumChanged, &e, id);
         }},
        {OutputField::maximum,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_SPIN_CHANGED, &TY230_Hollet_Editor::OnMaximumChanged, &e, id);
         }},
        {OutputField::midiChannel,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_SPIN_CHANGED, &TY230_Hollet_Editor::OnMidiChannelChanged, &e, id);
         }},
        {OutputField::messageType,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &TY230_Hollet_Editor::OnMessageTypeChanged, &e, id);
         }},
        {OutputField::shape,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &TY230_Hollet_Editor::OnShapeChanged, &e, id);
         }},
        {OutputField::depth,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_COLOR_KNOB_CHANGED, &TY230_Hollet_Editor::OnDepthChanged, &e, id);
         }},
        {OutputField::center,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_COLOR_KNOB_CHANGED, &TY230_Hollet_Editor::OnCenterChanged, &e, id);
         }},
        {OutputField::syncToLfo,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &TY230_Hollet_Editor::OnSyncToLfoChanged, &e, id);
         }},
        {OutputField::beatDivision,
         [](TY230_Hollet_Editor& e, int id) {
             e.Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &TY230_Hollet_Editor::OnBeatDivisionChanged, &e, id);
         }},
    };
    for (int output = 0; output < orvel::hollet::kOutputCount; ++output) {
        for (const HandlerRow& row : kRows) {
            if (orvel::hollet::hasField(output, row.field)) {
                row.bind(*this, orvel::hollet::controlId(output, row.field));
            }
        }
    }
    Bind(wxEVT_CUSTOM_SPIN_CHANGED, &TY230_Hollet_Editor::OnBpmChanged, this, orvel::hollet::kBpmId);
}

void TY230_Hollet_Editor::FillLists() {
    const wxArrayString shapes = arrayOf(orvel::hollet::shapeItems());
    const wxArrayString divisions = arrayOf(orvel::hollet::beatDivisionItems());
    const wxArrayString messages = arrayOf(orvel::hollet::messageItems());
    for (OutputControls& output : m_outputs) {
        if (output.shape != nullptr) {
            output.shape->Set(shapes);
            output.shape->SetSelection(orvel::hollet::kInitialShape);
        }
    }
    for (OutputControls& output : m_outputs) {
        if (output.beat_division != nullptr) {
            output.beat_division->Set(divisions);
            output.beat_division->SetSelection(orvel::hollet::kInitialBeatDivision);
        }
    }
    for (OutputControls& output : m_outputs) {
        if (output.message_type != nullptr) {
            output.message_type->Set(messages);
        }
    }
}

int TY230_Hollet_Editor::OutputOf(const wxEvent& event) {
    const auto at = orvel::hollet::controlAt(event.GetId());
    return at ? at->output : -1;
}

void TY230_Hollet_Editor::SendField(const wxEvent& event, OutputField field, int value) {
    const int id = orvel::hollet::parameterId(OutputOf(event), field);
    if (id >= 0) {
        SendParam(static_cast<std::uint8_t>(id), value, false);
    }
}

void TY230_Hollet_Editor::SendParam(std::uint8_t paramId, std::int32_t value, bool wide) {
    wxtyKitEditor::SendParam(
        orvel::ParamSend{wide ? orvel::SendForm::paramLong : orvel::SendForm::param, paramId, 0, value});
}

// Each handler reads its control's current value, not the event's.

void TY230_Hollet_Editor::OnOutputEnabledChanged(wxCommandEvent& event) {
    const int output = OutputOf(event);
    if (output >= 0 && m_outputs[static_cast<std::size_t>(output)].panel != nullptr) {
        SendField(event, OutputField::enabled, m_outputs[static_cast<std::size_t>(output)].panel->IsOn() ? 1 : 0);
    }
}

void TY230_Hollet_Editor::OnInvertChanged(wxCommandEvent& event) {
    if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(event.GetEventObject())) {
        SendField(event, OutputField::invert, toggle->GetValue() ? 1 : 0);
    }
}

void TY230_Hollet_Editor::OnMinimumChanged(wxSpinDoubleEvent& event) {
    if (auto* spin = dynamic_cast<wxtyCustomSpin*>(event.GetEventObject())) {
        SendField(event, OutputField::minimum, truncated(spin->GetValue()));
    }
}

void TY230_Hollet_Editor::OnMaximumChanged(wxSpinDoubleEvent& event) {
    if (auto* spin = dynamic_cast<wxtyCustomSpin*>(event.GetEventObject())) {
        SendField(event, OutputField::maximum, truncated(spin->GetValue()));
    }
}

void TY230_Hollet_Editor::OnMidiChannelChanged(wxSpinDoubleEvent& event) {
    if (auto* spin = dynamic_cast<wxtyCustomSpin*>(event.GetEventObject())) {
        SendField(event, OutputField::midiChannel, truncated(spin->GetValue()));
    }
}

void TY230_Hollet_Editor::OnMessageTypeChanged(wxCommandEvent& event) {
    if (auto* choice = dynamic_cast<wxtyCustomChoice*>(event.GetEventObject())) {
        SendField(event, OutputField::messageType, choice->GetSelection());
    }
}

void TY230_Hollet_Editor::OnShapeChanged(wxCommandEvent& event) {
    if (auto* choice = dynamic_cast<wxtyCustomChoice*>(event.GetEventObject())) {
        SendField(event, OutputField::shape, choice->GetSelection());
    }
}

void TY230_Hollet_Editor::OnDepthChanged(wxSpinDoubleEvent& event) {
    if (auto* knob = dynamic_cast<wxtyColorKnob*>(event.GetEventObject())) {
        SendField(event, OutputField::depth, truncated(knob->GetValue()));
    }
}

void TY230_Hollet_Editor::OnCenterChanged(wxSpinDoubleEvent& event) {
    if (auto* knob = dynamic_cast<wxtyColorKnob*>(event.GetEventObject())) {
        SendField(event, OutputField::center, truncated(knob->GetValue()));
    }
}

void TY230_Hollet_Editor::OnSyncToLfoChanged(wxCommandEvent& event) {
    if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(event.GetEventObject())) {
        SendField(event, OutputField::syncToLfo, toggle->GetValue() ? 1 : 0);
    }
}

void TY230_Hollet_Editor::OnBeatDivisionChanged(wxCommandEvent& event) {
    if (auto* choice = dynamic_cast<wxtyCustomChoice*>(event.GetEventObject())) {
        SendField(event, OutputField::beatDivision, choice->GetSelection());
    }
}

void TY230_Hollet_Editor::OnBpmChanged(wxSpinDoubleEvent& event) {
    (void)event;
    if (m_bpm == nullptr) {
        return;
    }
    SendParam(orvel::hollet::kTapTempoParam, static_cast<std::int32_t>(orvel::hollet::periodFromBpm(m_bpm->GetValue())),
              true);
}

// ---- Reading ----

void TY230_Hollet_Editor::OnDeviceStatePolled(const orvel::DeviceState& state) {
    (void)state;
    const auto* core = dynamic_cast<const TY230_USB*>(m_device);
    if (core == nullptr) {
        return;
    }
    // A copy of this poll's values: the device object's own fields change
    // with the next identification, on this thread.
    const LiveValues values = core->configBytes();
    // Each event costs the GUI thread a pass over every window.
    if (m_postedValues == values) {
        return;
    }
    m_postedValues = values;
    auto* event = new wxThreadEvent(wxEVT_OUTPUT_LEVELS, GetId());
    event->SetPayload(values);
    QueueEvent(event);
}

void TY230_Hollet_Editor::OnOutputLevels(wxThreadEvent& event) {
    const auto values = event.GetPayload<LiveValues>();
    for (std::size_t n = 0; n < m_outputs.size(); ++n) {
        if (m_outputs[n].level != nullptr) {
            m_outputs[n].level->SetValue(values[n]);
        }
    }
}

void TY230_Hollet_Editor::RefreshControls() {
    const std::span<const std::uint8_t> buffer = EditBuffer();
    auto value = [&buffer](int output, OutputField field) { return orvel::hollet::fieldValue(buffer, output, field); };
    for (int n = 0; n < orvel::hollet::kOutputCount; ++n) {
        OutputControls& c = m_outputs[static_cast<std::size_t>(n)];
        if (c.panel == nullptr) {
            continue;
        }
        // Switching a panel off also disables its controls.
        c.panel->SetOn(value(n, OutputField::enabled) != 0);
        c.invert->SetValue(value(n, OutputField::invert) != 0);
        c.minimum->SetValue(value(n, OutputField::minimum));
        c.maximum->SetValue(value(n, OutputField::maximum));
        if (c.midi_channel != nullptr) {
            c.midi_channel->SetValue(value(n, OutputField::midiChannel));
        }
        if (c.message_type != nullptr) {
            c.message_type->SetSelection(value(n, OutputField::messageType));
        }
        c.shape->SetSelection(value(n, OutputField::shape));
        c.depth->SetValue(value(n, OutputField::depth));
        c.center->SetValue(value(n, OutputField::center));
        c.sync_to_lfo->SetValue(value(n, OutputField::syncToLfo) != 0);
        // A negative division (255 read signed) clears the selection.
        c.beat_division->SetSelection(value(n, OutputField::beatDivision));
    }
    if (m_bpm != nullptr) {
        // A period of 0 is an infinite tempo: the spin shows its maximum.
        m_bpm->SetValue(orvel::hollet::bpmFromPeriod(orvel::hollet::tapPeriod(buffer)));
    }
}

// ---- Documents and the hub ----

void TY230_Hollet_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    (void)node;
    PollingPause pause(*this);
    if (m_device != nullptr) {
        SetPresetEdited(true);
    }
    RefreshControls();
}

void TY230_Hollet_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    (void)document;
    (void)node;
}

void TY230_Hollet_Editor::ShowHubSceneSettings() {
    if (m_sceneDocument == nullptr || m_sceneDocument->scene() == nullptr) {
        return;
    }
    if (m_hubSceneSlot != -1) {
        RefreshControls();
    }
    SetHubHeaderSceneName(m_sceneDocument->scene()->name);
}

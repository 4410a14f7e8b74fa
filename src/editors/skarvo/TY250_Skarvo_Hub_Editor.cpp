/*
 * Keeps the controls of one pedal behind the hub in step with its record, the pedal itself and its
 * slot in the current scene. Create makes the controls and then binds them to the kit's block; the
 * device is linked only after that, and SetPedalProduct repeats the binding and linking for
 * another model. After an edit, TraceUnreached reports the steps that WhyPortRefuses or
 * WhySlotRefuses rule out. Reads run the other way: ReadDevicePreset fetches the bytes, and
 * ApplyPedalRecord puts them into the block on the GUI thread, with the edit generation deciding
 * whether they are still current.
 */
#include "editors/skarvo/TY250_Skarvo_Hub_Editor.h"

#include "base/Trace.h"
#include "base/WorkerFlow.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/thread.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

using orvel::BoundControl;
using orvel::ControlBinding;

wxIMPLEMENT_DYNAMIC_CLASS(TY250_Skarvo_Hub_Editor, wxtyEditorBase);

namespace {

using Editor = TY250_Skarvo_Hub_Editor;

// The pedals this editor serves: the hub reaches each by its own port code.
struct PedalRow {
    int productId;
    int portCode;
};
constexpr PedalRow kPedalRows[] = {{250, 50}, {251, 51}};

// Null doubles as the test for a product this editor does not serve. A found row lies in the
// static table, so the pointer stays valid.
const PedalRow* pedalRow(int productId) {
    const auto found = std::find_if(std::begin(kPedalRows), std::end(kPedalRows),
                                    [&](const PedalRow& row) { return row.productId == productId; });
    return found == std::end(kPedalRows) ? nullptr : &*found;
}

// Every change is followed by a word in the trace when a step did not act.
constexpr int kTraceReach = 1;

// The key is only viewed, not copied, so it must outlive the table; the string literals passed
// below do.
constexpr ControlBinding bound(wxWindowID id, BoundControl control, std::string_view key, int paramId) {
    return {.controlId = id, .control = control, .key = key, .paramId = paramId, .followUp = kTraceReach};
}

// Record byte (by its key) and parameter id of each control. Bytes 5, 6 and
// 10-31 have no control and travel along unchanged.
constexpr auto kBindings = std::to_array<ControlBinding>({
    bound(Editor::kPedalPreset, BoundControl::choice, "current_preset", 8),  // row = preset number - 1
    bound(Editor::kExternalControl, BoundControl::toggle, "ext_control_enable", 9),
    bound(Editor::kDriveKnob, BoundControl::knob, "drive_knob", 0),
    bound(Editor::kLevelKnob, BoundControl::knob, "level_knob", 1),
    bound(Editor::kSustainKnob, BoundControl::knob, "sustain_knob", 2),
    bound(Editor::kTrebleKnob, BoundControl::knob, "treble_knob", 3),
    bound(Editor::kMidKnob, BoundControl::knob, "mid_knob", 7),
    bound(Editor::kBassKnob, BoundControl::knob, "bass_knob", 6),
});

const wxColour kPanelFill(126, 126, 126);
const wxColour kControlFill(82, 82, 82);
const wxColour kKnobColour(237, 234, 214);
const wxColour kWhite(255, 255, 255);

struct HubKnobRow {
    wxWindowID id;
    const char* caption;
    const char* start;
    wxtyColorKnob* Editor::*knob;
};
// Row order is the order on screen, left to right, and is independent of the parameter ids: Mid
// (7) stands before Bass (6). The start text also becomes the knob's first tooltip.
constexpr HubKnobRow kKnobs[] = {
    {Editor::kDriveKnob, "Drive\nKnob", "127", &Editor::m_driveKnob},
    {Editor::kLevelKnob, "Level\nKnob", "127", &Editor::m_levelKnob},
    {Editor::kSustainKnob, "Sustain\nKnob", "127", &Editor::m_sustainKnob},
    {Editor::kTrebleKnob, "Treble\nKnob", "254", &Editor::m_trebleKnob},
    {Editor::kMidKnob, "Mid\nKnob", "127", &Editor::m_midKnob},
    {Editor::kBassKnob, "Bass\nKnob", "127", &Editor::m_bassKnob},
};

wxtyStaticText* whiteCaption(wxWindow* parent, const wxString& text, long style) {
    auto* caption =
        new wxtyStaticText(parent, wxID_STATIC, text, wxDefaultPosition, wxDefaultSize, style, "staticText");
    caption->SetForegroundColour(kWhite);
    return caption;
}

}  // namespace

std::span<const ControlBinding> TY250_Skarvo_Hub_Editor::bindings() { return kBindings; }

TY250_Skarvo_Hub_Editor::TY250_Skarvo_Hub_Editor() = default;

TY250_Skarvo_Hub_Editor::TY250_Skarvo_Hub_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, wxtyUsbDevice* device) {
    Create(parent, id, pos, size, style);
    // The controls exist before the device: nothing during creation talks to it.
    SetDevice(device);
    CreateHubHeader();
    // The preset choice is still null here if Create failed, because the controls are made only
    // once the base window exists.
    if (m_pedalPreset != nullptr) {
        wxArrayString presets;
        // Captions count from 1 and rows from 0, so "Preset 128" is row 127.
        for (int n = 1; n <= kPresetRows; ++n) {
            presets.Add(wxString::Format("Preset %d", n));
        }
        m_pedalPreset->Set(presets);
    }
}

// CloseKit runs here, while the object is still a complete TY250_Skarvo_Hub_Editor; in a base
// destructor, virtual calls would no longer reach this class's overrides.
TY250_Skarvo_Hub_Editor::~TY250_Skarvo_Hub_Editor() { CloseKit(); }

bool TY250_Skarvo_Hub_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    // The kit binds the controls' events on the editor; the record starts zero-filled.
    InitKit(kDefaultProductId, kBindings, HubForm::portThenSlot);
    // The product is kept here as well as in the kit's model row: the port and slot checks compare
    // against m_productId, while GetPortCode goes by the model row. SetPedalProduct has to keep
    // the two in agreement.
    m_productId = kDefaultProductId;
    return true;
}

void TY250_Skarvo_Hub_Editor::CreateControls() {
    const orvel::builders::Scaffold scaffold = orvel::builders::beginScrolledPanel(*this, kScrolledWindow);
    m_scrolledWindow = scaffold.scrolled;

    auto* panel = new wxtyCustomPanel(m_scrolledWindow, kMasterControls, wxDefaultPosition, wxDefaultSize,
                                      wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, "Master Controls",
                                      false, false);
    panel->SetBackgroundColour(kPanelFill);
    scaffold.content->Add(panel, 0, wxALL, 5);
    wxSizer* box = panel->GetSizer();
    // Room for the panel's title, as the full editor's group panels keep.
    box->Add(5, 10, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* firstRow = new wxtyBoxSizer(wxHORIZONTAL);
    box->Add(firstRow, 0, wxALL, 5);
    firstRow->Add(whiteCaption(panel, "Pedal Preset", 0), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pedalPreset =
        new wxtyCustomChoice(panel, kPedalPreset, "Pitch Detect Input 1", wxDefaultPosition, wxSize(110, 22), 0, 5, 0);
    m_pedalPreset->SetForegroundColour(kWhite);
    m_pedalPreset->SetBackgroundColour(kControlFill);
    firstRow->Add(m_pedalPreset, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    firstRow->Add(whiteCaption(panel, "External Control", 0), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_externalControl =
        new wxtyCustomToggle(panel, kExternalControl, "On/Off", wxDefaultPosition, wxSize(85, 22), 0, 5);
    m_externalControl->SetForegroundColour(kWhite);
    m_externalControl->SetBackgroundColour(kControlFill);
    firstRow->Add(m_externalControl, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* knobRow = new wxtyBoxSizer(wxHORIZONTAL);
    box->Add(knobRow, 0, wxALL, 5);
    for (const HubKnobRow& row : kKnobs) {
        auto* column = new wxtyBoxSizer(wxVERTICAL);
        knobRow->Add(column, 0, wxALL, 5);
        auto* knob = new wxtyColorKnob(panel, row.id, wxDefaultPosition, wxSize(60, 50), wxBORDER_NONE, 0, 254, 127);
        // This runs before InitKit binds the events, so the start value is only what the knob
        // shows. The record does not take it: it holds zeros until a pedal read or a scene fills
        // it.
        knob->SetValueFromString(row.start);
        knob->SetToolTip(row.start);
        knob->SetForegroundColour(kKnobColour);
        knob->SetBackgroundColour(kKnobColour);
        // The table row names the member that receives the knob, so a new knob needs a member, a
        // row here and a binding with the same id.
        this->*row.knob = knob;
        column->Add(knob, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
        wxtyStaticText* caption = whiteCaption(panel, row.caption, wxALIGN_CENTRE);
        if (row.id == kSustainKnob) {
            m_sustainCaption = caption;
        }
        column->Add(caption, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    }
    orvel::builders::finishScrolledPanel(scaffold, wxSize(800, 3000));
}

// The id is checked before anything is assigned, which is what leaves the editor untouched on a
// refusal.
bool TY250_Skarvo_Hub_Editor::SetPedalProduct(int productId) {
    if (pedalRow(productId) == nullptr) {
        return false;
    }
    m_productId = productId;
    // Already bound to this model: returning here keeps the record and the link, where InitKit
    // would start again from zeros. A fresh editor asked for 250 takes this exit; asked for 251,
    // it goes on to rebind.
    if (GetModelRow() != nullptr && GetModelRow()->model == productId) {
        return true;
    }
    InitKit(productId, kBindings, HubForm::portThenSlot);
    // The link was made for the previous model: its port code goes with it.
    SetDevice(m_device);
    return true;
}

// Follows the model the kit is bound to: 50 for model 250, 51 for model 251.
int TY250_Skarvo_Hub_Editor::GetPortCode() const {
    const PedalRow* row = GetModelRow() != nullptr ? pedalRow(GetModelRow()->model) : nullptr;
    return row != nullptr ? row->portCode : 0;
}

void TY250_Skarvo_Hub_Editor::SetDevice(wxtyUsbDevice* device) {
    // The null test must come first, as the model is read through the pointer.
    const bool hub = device != nullptr && device->m_model.load() == kHubModel;
    wxtyKitEditor::SetDevice(hub ? device : nullptr);
    // Comes second so that the editor ends up holding the device it was given, even when the kit
    // was just handed null for a device that is not the hub.
    wxtyEditorBase::SetDevice(device);
}

wxWindow* TY250_Skarvo_Hub_Editor::GetScrolledWindow() { return m_scrolledWindow; }

// Naming wxtyEditorBase steps over wxtyKitEditor, so the block takes no part in preset files;
// SavePresetXml does the same.
void TY250_Skarvo_Hub_Editor::LoadPresetXml(rapidxml::xml_node<>* node) { wxtyEditorBase::LoadPresetXml(node); }

void TY250_Skarvo_Hub_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    wxtyEditorBase::SavePresetXml(document, node);
}

// ---- Sends ----

void TY250_Skarvo_Hub_Editor::SendParameter(int paramId, int value) {
    SendParam(orvel::ParamSend{orvel::SendForm::param, paramId, 0, value});
    // The trace does not use a result of the send: it runs the port and slot checks again, so it
    // describes the state just after the send.
    TraceUnreached(paramId);
}

void TY250_Skarvo_Hub_Editor::OnBindingApplied(const ControlBinding& binding) {
    if (binding.followUp == kTraceReach) {
        TraceUnreached(binding.paramId);
    }
}

TY164_USB* TY250_Skarvo_Hub_Editor::HubDevice() const {
    return IsHubBound() ? dynamic_cast<TY164_USB*>(m_device) : nullptr;
}

// Returns the first obstacle found. The order matters: the later tests use the hub pointer and a
// non-negative port index that the earlier ones have established.
wxString TY250_Skarvo_Hub_Editor::WhyPortRefuses() const {
    TY164_USB* hub = HubDevice();
    if (hub == nullptr) {
        return "the device is not the hub";
    }
    if (!hub->m_isOpen.load()) {
        return "the hub is not open";
    }
    if (m_hubPortIndex < 0) {
        return "the pedal is on no hub port";
    }
    const auto port = hub->port(m_hubPortIndex);
    if (!port) {
        return wxString::Format("hub port %d is empty", m_hubPortIndex);
    }
    if (port->productId != m_productId) {
        return wxString::Format("hub port %d holds model %d, not %d", m_hubPortIndex, port->productId, m_productId);
    }
    return {};
}

// Needs the hub as the device, but neither an open hub nor a port, so a pedal that cannot be
// reached can still have its scene slot changed. An empty result also guarantees that the
// document, the scene and the slot are not null, which the callers rely on when they dereference
// them.
wxString TY250_Skarvo_Hub_Editor::WhySlotRefuses() const {
    if (HubDevice() == nullptr) {
        return "the device is not the hub";
    }
    if (m_sceneDocument == nullptr || m_sceneDocument->scene() == nullptr) {
        return "no current scene";
    }
    if (m_hubSceneSlot == -1) {
        return "the pedal is not in the current scene";
    }
    const HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
    if (slot == nullptr) {
        return wxString::Format("scene slot %d does not exist", m_hubSceneSlot);
    }
    if (slot->productId != m_productId) {
        return wxString::Format("scene slot %d holds model %d, not %d", m_hubSceneSlot, slot->productId, m_productId);
    }
    return {};
}

// The two steps are judged separately, so one change can leave no line, one or two. For drive on a
// 251 with the hub closed, the first reads "Parameter 0 of model 251 (port code 51) not sent: the
// hub is not open".
void TY250_Skarvo_Hub_Editor::TraceUnreached(int paramId) const {
    const wxString port = WhyPortRefuses();
    if (!port.empty()) {
        traceMessage(wxString::Format("Parameter %d of model %d (port code %d) not sent: ", paramId, m_productId,
                                      GetPortCode()) +
                         port,
                     false);
    }
    const wxString slot = WhySlotRefuses();
    if (!slot.empty()) {
        traceMessage(
            wxString::Format("Parameter %d of model %d not copied into the scene: ", paramId, m_productId) + slot,
            false);
    }
}

// ---- Reads ----

void TY250_Skarvo_Hub_Editor::ReadDevicePreset() {
    TY164_USB* hub = HubDevice();
    if (hub == nullptr) {
        return;
    }
    if (m_hubPortIndex == -1) {
        // Not on a port: the scene slot is all there is, and it is the GUI thread's.
        const std::uint64_t generation = GetEditGeneration();
        CallAfter([this, generation] { ApplyPedalRecord({}, false, generation); });
        return;
    }
    // Checked ahead of the lock and the busy cursor, so a pedal that cannot be read costs neither.
    const wxString why = WhyPortRefuses();
    if (!why.empty()) {
        traceMessage("Model " + wxString::Format("%d", m_productId) + " not read: " + why, false);
        return;
    }
    HUB_PEDAL_DATA record;
    std::uint64_t generation = 0;
    const auto read = [&] {
        // Held over the whole exchange with the hub. The generation is taken under the lock just
        // before the request, so an edit during the transfer counts as newer than the read.
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || !IsDeviceReady()) {
            return false;
        }
        generation = GetEditGeneration();
        // The editor's own product id: the hub addresses the pedal by it.
        return hub->readPedalPreset(m_productId, m_midiChannel, record);
    };
    // Asked for by a handler (the header's read button): the hub is read on
    // a worker behind the busy cursor, the window painting. The poll reads
    // in place.
    const bool taken = wxThread::IsMain()
                           ? orvel::runBusy([&read](orvel::FlowProgress&) { return read(); }, orvel::FlowKind::Reads)
                           : read();
    if (!taken) {
        return;  // nothing changes; the next read tries again
    }
    // The copy below takes exactly kRecordSize bytes, so the count has to be proved first.
    if (record.productId != m_productId || record.paramCount != kRecordSize) {
        traceMessage(wxString::Format("Model %d not read: the hub answered for model %d with %d bytes", m_productId,
                                      record.productId, record.paramCount),
                     false);
        return;
    }
    // The bytes are copied and moved into the queued call because the local record is gone by the
    // time that call runs.
    std::vector<std::uint8_t> params(record.params.begin(),
                                     record.params.begin() + static_cast<std::ptrdiff_t>(kRecordSize));
    CallAfter([this, params = std::move(params), generation] { ApplyPedalRecord(params, true, generation); });
}

void TY250_Skarvo_Hub_Editor::ApplyPedalRecord(std::span<const std::uint8_t> params, bool fromPedal,
                                               std::uint64_t generation) {
    // An edit since the read began: the read may predate it. Not before the
    // block's first fill: every send was refused until then, so the pedal's
    // record is what it holds now.
    if (GetEditGeneration() != generation && !(fromPedal && AwaitsFirstHubRead())) {
        return;
    }
    // Checked now, not when the read began, because the scene or the slot may have changed in
    // between. A refusal only skips the slot copy after a pedal read, but ends a scene read, which
    // has no other source.
    const wxString why = WhySlotRefuses();
    HUB_PEDAL_DATA* slot = why.empty() ? m_sceneDocument->slot(m_hubSceneSlot) : nullptr;
    if (fromPedal) {
        if (slot != nullptr) {
            // As many bytes as the slot and the record both hold.
            slot->copyParametersFrom(params);
        }
        std::span<std::uint8_t> record = EditBlock();
        std::copy_n(params.begin(), std::min(params.size(), record.size()), record.begin());
    } else {
        if (slot == nullptr) {
            traceMessage("Model " + wxString::Format("%d", m_productId) + " not read from the scene: " + why, false);
            return;
        }
        slot->copyParametersTo(EditBlock());
    }
    // Comes after the copy, as it ends the wait for a first fill: from here on, a pedal read older
    // than an edit is dropped like any other.
    MarkHubBlockFilled();
    RefreshControls();
}

// Runs directly on the GUI thread with nothing queued, so no generation is compared. A pedal
// outside the scene, or a slot that refuses, leaves the record alone, yet the header still gets
// the scene's name.
void TY250_Skarvo_Hub_Editor::ShowHubSceneSettings() {
    if (m_sceneDocument == nullptr || m_sceneDocument->scene() == nullptr) {
        return;
    }
    if (m_hubSceneSlot != -1) {
        const wxString why = WhySlotRefuses();
        if (why.empty()) {
            m_sceneDocument->slot(m_hubSceneSlot)->copyParametersTo(EditBlock());
            MarkHubBlockFilled();
            RefreshControls();
        } else {
            traceMessage("Model " + wxString::Format("%d", m_productId) + " not shown from the scene: " + why, false);
        }
    }
    SetHubHeaderSceneName(m_sceneDocument->scene()->name);
}

#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"

#include "base/ByteFields.h"
#include "base/Trace.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY263_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/ChoiceSelection.h"
#include "editors/kit/EditorDeviceLink.h"
#include "editors/kit/SpinTextCommit.h"
#include "editors/velmora_dravmor/DravmorBindings.h"
#include "editors/velmora_dravmor/DravmorBlockFields.h"
#include "editors/velmora_dravmor/DravmorTables.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

wxIMPLEMENT_DYNAMIC_CLASS(TY263_Dravmor_Editor, wxtyKitEditor);

namespace {

constexpr int kEngineParameter[2] = {1, 15};
constexpr std::size_t kTapBytes[2] = {14, 32};  // 32 bits each, little-endian
constexpr int kTapParameter = 29;
constexpr int kModeParameter = 34;
constexpr int kSwitchIndex[2] = {TY263_USB::kDelayEngine, TY263_USB::kReverbEngine};
constexpr int kUnlockParameter[2] = {36, 37};

// The tempo field: its whole range, and what each unit takes when typed.
// The field also shows taps, the pedal's value and unit switches, and the
// toolkit pins a value beyond its range to the limit, a tempo the block does
// not hold. The fastest tempo the editor stores is a 1 ms tap, 60000 BPM;
// the slowest a 3000 ms tap, and no positive 32-bit tap value is longer than
// about 43691 ms. A pedal or file value faster than 1 ms (in BPM) or longer
// than 60 s (in ms; only a negative value read unsigned) shows as 60000.
constexpr double kTempoFieldMax = 60000;
constexpr double kMinBpm = 24;
constexpr double kMaxBpm = 1200;
constexpr double kMinMs = 10;
constexpr double kMaxMs = 2600;
constexpr int kBpmDigits = 2;
constexpr int kMsDigits = 1;

wxString tr(const char* text) { return wxGetTranslation(wxString::FromUTF8(text)); }

wxArrayString translated(std::span<const char* const> items) {
    wxArrayString list;
    for (const char* item : items) {
        list.Add(tr(item));
    }
    return list;
}

// Bits 6 (A) and 7 (B) of the routing byte.
constexpr unsigned kEngagedMask = (1u << orvel::dravmor::kEngagedBit[orvel::dravmor::kEngineA]) |
                                  (1u << orvel::dravmor::kEngagedBit[orvel::dravmor::kEngineB]);

// The engaged state of a scene pedal of this model from bits 6 (A) and 7 (B).
std::uint8_t engagedStateOf(std::uint8_t flags) {
    const bool a = (flags & (1u << orvel::dravmor::kEngagedBit[orvel::dravmor::kEngineA])) != 0;
    const bool b = (flags & (1u << orvel::dravmor::kEngagedBit[orvel::dravmor::kEngineB])) != 0;
    return static_cast<std::uint8_t>((a ? 1 : 0) | (b ? 2 : 0));
}

}  // namespace

TY263_Dravmor_Editor::TY263_Dravmor_Editor() { Init(); }

TY263_Dravmor_Editor::TY263_Dravmor_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device) {
    Init();
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
}

void TY263_Dravmor_Editor::Init() {
    static_cast<orvel::dravmor::DravmorControls&>(*this) = {};
    m_hubDelegate = nullptr;
    m_shownEngine = {-1, -1};
    m_appliedRouting = -1;
}

TY263_Dravmor_Editor::~TY263_Dravmor_Editor() {
    m_tapTimer.Stop();
    CloseKit();
}

bool TY263_Dravmor_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Centre(wxBOTH);

    m_tapTimer.SetOwner(this, orvel::dravmor::kTapTimerId);
    Bind(wxEVT_TIMER, &TY263_Dravmor_Editor::OnTapTimer, this, orvel::dravmor::kTapTimerId);
    SetTapWindow(std::chrono::milliseconds(kTapWindowMs));

    m_shownEngine = {-1, -1};
    m_appliedRouting = -1;
    for (orvel::dravmor::DravmorEngineControls& engine : m_engines) {
        if (engine.panel != nullptr) {
            // A bypassed engine's controls stay usable: the switch engages.
            engine.panel->m_switchesChildren = false;
        }
    }

    const wxArrayString divisions = translated(orvel::dravmor::tapDivisionItems());
    const wxArrayString stereo = translated(orvel::dravmor::stereoOptionItems());
    for (std::size_t i = 0; i < m_engines.size(); ++i) {
        orvel::dravmor::DravmorEngineControls& engine = m_engines[i];
        if (engine.engine != nullptr) {
            engine.engine->Set(translated(i == orvel::dravmor::kEngineA ? orvel::dravmor::delayEngineNames()
                                                                        : orvel::dravmor::reverbEngineNames()));
        }
        if (engine.tapDivision != nullptr) {
            engine.tapDivision->Set(divisions);
        }
        if (engine.stereo != nullptr) {
            engine.stereo->Set(stereo);
        }
    }
    // Engine B shows a reverb until the pedal says otherwise: no delay rows.
    for (wxWindow* window : {static_cast<wxWindow*>(m_engines[orvel::dravmor::kEngineB].tapDivisionLabel),
                             static_cast<wxWindow*>(m_engines[orvel::dravmor::kEngineB].tapDivision),
                             static_cast<wxWindow*>(m_engines[orvel::dravmor::kEngineB].stereoLabel),
                             static_cast<wxWindow*>(m_engines[orvel::dravmor::kEngineB].stereo)}) {
        if (window != nullptr) {
            window->Hide();
        }
    }
    if (m_engines[orvel::dravmor::kEngineB].panel != nullptr) {
        m_engines[orvel::dravmor::kEngineB].panel->Layout();
    }
    if (m_bpm != nullptr) {
        m_bpm->SetValue(true);
    }
    if (m_ms != nullptr) {
        m_ms->SetValue(false);
    }
    if (m_tempo != nullptr) {
        m_tempo->SetRange(0, kTempoFieldMax);
        m_tempo->SetDigits(kBpmDigits);
    }
    if (m_routingMode != nullptr) {
        m_routingMode->Set(translated(orvel::dravmor::routingModeItems()));
    }
    if (m_ioRouting != nullptr) {
        m_ioRouting->Set(translated(orvel::dravmor::ioRoutingItems()));
    }
    const wxArrayString sources = translated(orvel::dravmor::controlSourceItems());
    const wxArrayString options = translated(orvel::dravmor::controlOptionItems());
    for (std::size_t row = 0; row < orvel::dravmor::kExternalRows; ++row) {
        if (m_sources[row] != nullptr) {
            m_sources[row]->Set(sources);
        }
        if (m_options[row] != nullptr) {
            m_options[row]->Set(options);
        }
    }

    InitKit(kModel, orvel::dravmor::dravmorBindings(), HubForm::portThenSlot);

    // The toolkit commits a number typed into a spin control on Enter by
    // itself; the shared helper takes Enter away from it so the value is
    // committed once, by OnSpinTextEnter. Bound after the helper's own
    // text-enter handler, this one runs first and ends the event there.
    orvel::SpinTextCommit::attach(*this);
    Bind(wxEVT_TEXT_ENTER, &TY263_Dravmor_Editor::OnSpinTextEnter, this);
    if (m_scrolledWindow != nullptr) {
        m_scrolledWindow->Layout();
    }
    return true;
}

void TY263_Dravmor_Editor::CreateControls() { orvel::dravmor::buildDravmorLayout(*this, *this); }

wxWindow* TY263_Dravmor_Editor::GetScrolledWindow() { return m_scrolledWindow; }

void TY263_Dravmor_Editor::SendParameter(int number, int value, bool acknowledge) {
    // The adapter never asks the pedal for an acknowledgement, and no caller
    // of this editor does.
    (void)acknowledge;
    SendParam(orvel::ParamSend{orvel::SendForm::param, number, 0, value});
}

bool TY263_Dravmor_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    wxCommandEvent event(wxEVT_NULL, source.GetId());
    event.SetEventObject(&source);
    switch (row.rule) {
        case orvel::dravmor::kRuleEngineA:
            OnEngineAChoice(event);
            return true;
        case orvel::dravmor::kRuleEngineB:
            OnEngineBChoice(event);
            return true;
        case orvel::dravmor::kRuleUnlockA:
            OnUnlockA(event);
            return true;
        case orvel::dravmor::kRuleUnlockB:
            OnUnlockB(event);
            return true;
        case orvel::dravmor::kRuleRoutingMode:
            OnRoutingMode();
            return true;
        case orvel::dravmor::kRuleEngageA:
            OnEngineASwitch(event);
            return true;
        case orvel::dravmor::kRuleEngageB:
            OnEngineBSwitch(event);
            return true;
        case orvel::dravmor::kRuleTempo: {
            wxSpinDoubleEvent spin(wxEVT_SPINCTRLDOUBLE, source.GetId());
            spin.SetEventObject(&source);
            OnTapTempoSpin(spin);
            return true;
        }
        case orvel::dravmor::kRuleBpm:
            OnBpmToggle(event);
            return true;
        case orvel::dravmor::kRuleMs:
            OnMsToggle(event);
            return true;
        default:
            return false;
    }
}

void TY263_Dravmor_Editor::StoreBit(std::size_t byte, unsigned bit, bool on) {
    if (GetBlock().size() <= byte) {
        return;
    }
    std::span<std::uint8_t> block = EditBlock();
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    block[byte] = static_cast<std::uint8_t>(on ? (block[byte] | mask) : (block[byte] & ~mask));
}

// ---- Engines and their captions ----

void TY263_Dravmor_Editor::OnEngineAChoice(wxCommandEvent& event) {
    (void)event;
    wxtyCustomChoice* choice = m_engines[orvel::dravmor::kEngineA].engine;
    if (choice == nullptr || choice->GetSelection() < 0) {
        return;
    }
    ApplyEngine(orvel::dravmor::kEngineA, choice->GetSelection());
}

void TY263_Dravmor_Editor::OnEngineBChoice(wxCommandEvent& event) {
    (void)event;
    const orvel::dravmor::DravmorEngineControls& engine = m_engines[orvel::dravmor::kEngineB];
    if (engine.engine == nullptr || engine.engine->GetSelection() < 0) {
        return;
    }
    // Locked, the choice lists the reverbs alone, which start at code 5.
    const bool unlocked = engine.unlock != nullptr && engine.unlock->GetValue();
    ApplyEngine(orvel::dravmor::kEngineB,
                engine.engine->GetSelection() + (unlocked ? 0 : orvel::dravmor::kFirstReverbEngine));
}

void TY263_Dravmor_Editor::ApplyEngine(int engineIndex, int code) {
    const auto index = static_cast<std::size_t>(engineIndex);
    if (GetBlock().size() > orvel::dravmor::kEngineByte[index]) {
        EditBlock()[orvel::dravmor::kEngineByte[index]] = static_cast<std::uint8_t>(code);
    }
    SendParameter(kEngineParameter[index], code);
    UpdateEngineCaptions(engineIndex, code);
    NotifyHubPedalChanged();
}

void TY263_Dravmor_Editor::UpdateEngineACaptions(int engine) { UpdateEngineCaptions(orvel::dravmor::kEngineA, engine); }

void TY263_Dravmor_Editor::UpdateEngineBCaptions(int engine) { UpdateEngineCaptions(orvel::dravmor::kEngineB, engine); }

void TY263_Dravmor_Editor::UpdateEngineCaptions(int engineIndex, int engine) {
    if (engine < 0) {
        return;  // nothing selected: nothing to caption
    }
    const auto index = static_cast<std::size_t>(engineIndex);
    orvel::dravmor::DravmorEngineControls& controls = m_engines[index];
    const orvel::dravmor::EngineCaptions captions = orvel::dravmor::engineCaptions(engine);
    auto set = [&](orvel::dravmor::EngineCaption which, const char* text) {
        if (wxtyStaticText* caption = controls.captions[which]; caption != nullptr && text != nullptr) {
            orvel::showLabel(*caption, tr(text));
        }
    };
    set(orvel::dravmor::kTimeCaption, captions.time);
    set(orvel::dravmor::kFeedbackCaption, captions.feedback);
    set(orvel::dravmor::kToneCaption, captions.tone);
    set(orvel::dravmor::kControl1Caption, captions.control1);
    set(orvel::dravmor::kControl2Caption, captions.control2);
    for (wxWindow* window :
         {static_cast<wxWindow*>(controls.tapDivisionLabel), static_cast<wxWindow*>(controls.tapDivision),
          static_cast<wxWindow*>(controls.stereoLabel), static_cast<wxWindow*>(controls.stereo)}) {
        if (window != nullptr) {
            window->Show(captions.delayRows);
        }
    }
    // A caption wider than its knob goes onto more lines under it.
    for (orvel::dravmor::EngineCaption which : {orvel::dravmor::kTimeCaption, orvel::dravmor::kFeedbackCaption,
                                                orvel::dravmor::kControl1Caption, orvel::dravmor::kControl2Caption}) {
        if (wxtyStaticText* caption = controls.captions[which]) {
            orvel::dravmor::wrapKnobCaption(*caption);
        }
    }
    m_shownEngine[index] = engine;
    // The engine's own captions may need more room than the ones the editor
    // was sized for ("Pre-Delay" under a 60-pixel knob).
    orvel::fit::growToContent(*this);
    if (controls.panel != nullptr) {
        controls.panel->Layout();
    }
    if (m_scrolledWindow != nullptr) {
        m_scrolledWindow->Layout();
    }
}

void TY263_Dravmor_Editor::OnUnlockA(wxCommandEvent& event) {
    (void)event;
    OnUnlock(orvel::dravmor::kEngineA);
}

void TY263_Dravmor_Editor::OnUnlockB(wxCommandEvent& event) {
    (void)event;
    OnUnlock(orvel::dravmor::kEngineB);
}

void TY263_Dravmor_Editor::OnUnlock(int engineIndex) {
    const auto index = static_cast<std::size_t>(engineIndex);
    orvel::dravmor::DravmorEngineControls& controls = m_engines[index];
    if (controls.unlock == nullptr || controls.engine == nullptr) {
        return;
    }
    const bool unlocked = controls.unlock->GetValue();
    StoreBit(orvel::dravmor::kOptionsByte, orvel::dravmor::kUnlockBit[index], unlocked);
    const int noted = controls.engine->GetSelection();
    // Engine A's own family (the delays) starts at code 0, engine B's at 5.
    const int familyStart = engineIndex == orvel::dravmor::kEngineA ? 0 : orvel::dravmor::kFirstReverbEngine;
    const int familySize = engineIndex == orvel::dravmor::kEngineA
                               ? orvel::dravmor::kDelayEngineCount
                               : orvel::dravmor::kEngineCount - orvel::dravmor::kFirstReverbEngine;
    if (unlocked) {
        controls.engine->Set(translated(orvel::dravmor::allEngineNames()));
        // The same engine in the longer list; nothing selected stays so.
        controls.engine->SetSelection(noted < 0 ? -1 : noted + familyStart);
    } else {
        controls.engine->Set(translated(engineIndex == orvel::dravmor::kEngineA ? orvel::dravmor::delayEngineNames()
                                                                                : orvel::dravmor::reverbEngineNames()));
        const int ownIndex = noted - familyStart;
        if (noted >= 0 && (ownIndex < 0 || ownIndex >= familySize)) {
            // An engine of the other family: the family's first takes its
            // place on the pedal too, before the lock itself is sent.
            controls.engine->SetSelection(-1);
            controls.engine->SetSelection(0);
            ApplyEngine(engineIndex, familyStart);
        } else {
            controls.engine->SetSelection(-1);
            controls.engine->SetSelection(noted < 0 ? -1 : ownIndex);
        }
    }
    SendParameter(kUnlockParameter[index], unlocked ? 1 : 0);
}

// ---- Routing ----

void TY263_Dravmor_Editor::OnRoutingMode() {
    if (m_routingMode == nullptr) {
        return;
    }
    const int selection = m_routingMode->GetSelection();
    if (selection < 0) {
        return;
    }
    // Bits 0-1 hold 2 (parallel) or 3 (cascade); the parameter 0 or 1.
    if (GetBlock().size() > orvel::dravmor::kRoutingByte) {
        std::span<std::uint8_t> block = EditBlock();
        block[orvel::dravmor::kRoutingByte] =
            static_cast<std::uint8_t>((block[orvel::dravmor::kRoutingByte] & ~orvel::dravmor::kModeMask) |
                                      (static_cast<unsigned>(selection + 2) & orvel::dravmor::kModeMask));
    }
    SendParameter(kModeParameter, selection);
    // Splitting the stereo field and the dry level exist only in parallel.
    const bool parallel = selection == 0;
    if (m_splitStereo != nullptr) {
        m_splitStereo->Enable(parallel);
    }
    if (m_dryKnob != nullptr) {
        m_dryKnob->Enable(parallel);
    }
    m_appliedRouting = selection;
}

// ---- Engaging ----

void TY263_Dravmor_Editor::OnEngineASwitch(wxCommandEvent& event) {
    (void)event;
    OnEngineSwitch(orvel::dravmor::kEngineA);
}

void TY263_Dravmor_Editor::OnEngineBSwitch(wxCommandEvent& event) {
    (void)event;
    OnEngineSwitch(orvel::dravmor::kEngineB);
}

void TY263_Dravmor_Editor::OnEngineSwitch(int engineIndex) {
    const auto index = static_cast<std::size_t>(engineIndex);
    const wxtyCustomPanel* panel = m_engines[index].panel;
    if (panel == nullptr) {
        return;
    }
    const bool on = panel->IsOn();
    StoreBit(orvel::dravmor::kRoutingByte, orvel::dravmor::kEngagedBit[index], on);
    // A closed device takes nothing; the bits wait for the next write.
    if (!DeviceIsOpen()) {
        return;
    }
    if (IsHubBound()) {
        if (WriteEngagedToScene()) {
            SetPresetEdited(true);
            m_sceneDocument->setModified(true);
            if (m_hubDelegate != nullptr) {
                m_hubDelegate->DravmorEngagedChanged();
            }
        } else {
            // No scene carries the change: like a parameter passed through
            // to such a pedal, it marks nothing.
            WriteEngagedToPedal();
        }
        return;
    }
    if (auto* pedal = dynamic_cast<TY263_USB*>(m_device)) {
        // The engine switch is the pedal's own state, not a preset edit.
        const int engine = kSwitchIndex[index];
        QueueDeviceOperation([pedal, engine, on] { pedal->setSwitch(engine, on ? 1 : 0); });
    }
}

bool TY263_Dravmor_Editor::WriteEngagedToScene() {
    auto* hub = dynamic_cast<TY164_USB*>(m_device);
    if (hub == nullptr || m_sceneDocument == nullptr) {
        return false;
    }
    // Only this editor's own slot, and only while it holds this model: the
    // pedal the hub editor has selected may be another one, and another
    // model's pedal must never receive these settings.
    HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
    if (slot == nullptr || slot->productId != kModel) {
        return false;
    }
    const std::span<const std::uint8_t> block = GetBlock();
    HUB_PEDAL_DATA record = *slot;
    record.copyParametersFrom(block);
    record.engaged =
        block.size() > orvel::dravmor::kRoutingByte ? engagedStateOf(block[orvel::dravmor::kRoutingByte]) : 0;
    // A write refused (the pedal's settings not read yet) leaves the slot too.
    if (!QueueDeviceOperation([hub, record] { hub->writePedalPreset(record); })) {
        return false;
    }
    *slot = record;
    return true;
}

bool TY263_Dravmor_Editor::WriteEngagedToPedal() {
    orvel::HubPedalLink* link = GetHubLink();
    const std::span<const std::uint8_t> block = GetBlock();
    if (link == nullptr || !HubPortHoldsModel() || block.size() <= orvel::dravmor::kRoutingByte) {
        return false;
    }
    const unsigned engagedBits = block[orvel::dravmor::kRoutingByte] & kEngagedMask;
    // Read first: the rest of the pedal's record, its routing bits among
    // them, stays as the pedal holds it.
    return QueueDeviceOperation([link, engagedBits] {
        std::optional<HUB_PEDAL_DATA> record = link->readPedalRecord();
        if (!record || record->productId != kModel || record->paramCount <= orvel::dravmor::kRoutingByte) {
            traceMessage("The engines' switches were not written through the hub: the pedal's settings were not read",
                         false);
            return;
        }
        std::uint8_t& flags = record->params[orvel::dravmor::kRoutingByte];
        flags = static_cast<std::uint8_t>((flags & ~kEngagedMask) | engagedBits);
        record->engaged = engagedStateOf(flags);
        if (!link->writePedalRecord(*record)) {
            traceMessage("The engines' switches were not written through the hub", false);
        }
    });
}

void TY263_Dravmor_Editor::SetEngaged(bool engineA, bool engineB) {
    StoreBit(orvel::dravmor::kRoutingByte, orvel::dravmor::kEngagedBit[orvel::dravmor::kEngineA], engineA);
    StoreBit(orvel::dravmor::kRoutingByte, orvel::dravmor::kEngagedBit[orvel::dravmor::kEngineB], engineB);
    if (m_engines[orvel::dravmor::kEngineA].panel != nullptr) {
        m_engines[orvel::dravmor::kEngineA].panel->SetOn(engineA);
    }
    if (m_engines[orvel::dravmor::kEngineB].panel != nullptr) {
        m_engines[orvel::dravmor::kEngineB].panel->SetOn(engineB);
    }
}

// ---- Tap tempo ----

bool TY263_Dravmor_Editor::IsBpmMode() const { return m_bpm == nullptr || m_bpm->GetValue(); }

void TY263_Dravmor_Editor::StoreAndSendTap(double seconds) {
    const std::uint32_t value = orvel::dravmor::tapValueOfSeconds(seconds);
    // Both engines' tap fields hold the one tempo.
    if (GetBlock().size() >= kTapBytes[1] + 4) {
        std::span<std::uint8_t> block = EditBlock();
        for (const std::size_t at : kTapBytes) {
            orvel::putLe32(block, at, value);
        }
    }
    SendParameter(kTapParameter, static_cast<int>(value));
    DelayPolling(kTapSettleMs);
}

double TY263_Dravmor_Editor::TempoShownForBlock() const {
    const std::span<const std::uint8_t> block = GetBlock();
    if (block.size() < kTapBytes[0] + 4) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(block[kTapBytes[0] + i]) << (8 * i);
    }
    const double seconds = orvel::dravmor::secondsOfTapValue(value);
    if (seconds <= 0) {
        return 0;
    }
    return IsBpmMode() ? 60.0 / seconds : seconds * 1000.0;
}

void TY263_Dravmor_Editor::OnTapTempo(wxCommandEvent& event) {
    (void)event;
    // Every press gives the next one the whole window.
    m_tapTimer.StartOnce(kTapWindowMs);
    // A first press (or one after the window) only starts the sequence; a
    // 0 ms press is the same press seen twice and would mean no tempo.
    const std::optional<int> interval = MeasureTap();
    if (!interval || *interval <= 0) {
        return;
    }
    const double ms = *interval;
    const double seconds = ms / 1000.0;
    if (m_tempo != nullptr) {
        m_tempo->SetValue(IsBpmMode() ? 60.0 / seconds : ms);
    }
    StoreAndSendTap(seconds);
}

void TY263_Dravmor_Editor::OnTapTimer(wxTimerEvent& event) {
    (void)event;
    ResetTap();
}

void TY263_Dravmor_Editor::OnTapTempoSpin(wxSpinDoubleEvent& event) {
    (void)event;
    if (m_tempo == nullptr) {
        return;
    }
    const bool bpm = IsBpmMode();
    const double typed = m_tempo->GetValue();
    const double value = std::clamp(typed, bpm ? kMinBpm : kMinMs, bpm ? kMaxBpm : kMaxMs);
    if (value != typed) {
        m_tempo->SetValue(value);  // the user sees the tempo that was sent
    }
    StoreAndSendTap(bpm ? 60.0 / value : value / 1000.0);
}

void TY263_Dravmor_Editor::OnBpmToggle(wxCommandEvent& event) {
    (void)event;
    if (m_bpm == nullptr || m_ms == nullptr || m_tempo == nullptr) {
        return;
    }
    const bool bpm = m_bpm->GetValue();
    m_ms->SetValue(!bpm);
    // Milliseconds and beats per minute are each other's 60000 / v; an empty
    // field (0) has no tempo either way.
    const double shown = m_tempo->GetValue();
    const double converted = shown > 0 ? 60000.0 / shown : 0;
    m_tempo->SetDigits(bpm ? kBpmDigits : kMsDigits);
    m_tempo->SetValue(converted);
}

void TY263_Dravmor_Editor::OnMsToggle(wxCommandEvent& event) {
    if (m_bpm == nullptr || m_ms == nullptr) {
        return;
    }
    m_bpm->SetValue(!m_ms->GetValue());
    OnBpmToggle(event);
}

void TY263_Dravmor_Editor::OnSpinTextEnter(wxCommandEvent& event) {
    // Not skipped: the helper's own text-enter handler would commit again.
    auto* spin = dynamic_cast<wxSpinCtrlDouble*>(event.GetEventObject());
    if (spin == nullptr) {
        return;
    }
    double typed = 0;
    if (!spin->GetTextValue().Strip(wxString::both).ToCDouble(&typed)) {
        // The toolkit takes the value from the text, which no longer holds
        // it; the block does. The control shows it again; nothing is sent.
        if (spin == m_tempo) {
            spin->SetValue(TempoShownForBlock());
            return;
        }
        for (const orvel::ControlBinding& row : orvel::dravmor::dravmorBindings()) {
            if (row.controlId == spin->GetId() && row.control == orvel::BoundControl::spin) {
                spin->SetValue(static_cast<double>(orvel::controlValueOf(row, GetField(row.key, row.keyIndex))));
                return;
            }
        }
    }
    orvel::SpinTextCommit::commit(*GetEventHandler(), spin);
}

// The one static entry: the tap button, which no binding row carries.
// clang-format off
wxBEGIN_EVENT_TABLE(TY263_Dravmor_Editor, wxtyKitEditor)
    EVT_BUTTON(orvel::dravmor::kTapButton, TY263_Dravmor_Editor::OnTapTempo)
wxEND_EVENT_TABLE()
    // clang-format on

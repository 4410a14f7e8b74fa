#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"

#include "base/ByteFields.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorBuilders.h"
#include "editors/kit/SpinTextCommit.h"
#include "editors/velmora_dravmor/VelmoraBindings.h"
#include "editors/velmora_dravmor/VelmoraBlockFields.h"
#include "editors/velmora_dravmor/VelmoraValues.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(TY260_Velmora_Editor, wxtyKitEditor);

// clang-format off
wxBEGIN_EVENT_TABLE(TY260_Velmora_Editor, wxtyKitEditor)
    EVT_BUTTON(orvel::velmora::kSendBlockButton, TY260_Velmora_Editor::OnSendBlockButton)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
    constexpr std::size_t kTapValueByte = 3;  // 32 bits, little-endian
    constexpr std::size_t kRangeByte = 49;    // 16 bits, little-endian
    constexpr std::size_t kMinimumByte = 51;  // 16 bits, little-endian
    // The control source's bits in the external-control byte.
    constexpr unsigned kSourceMask = 0x07u << orvel::velmora::kSourceShift;

    constexpr int kMaxTimeParameter = 3;
    constexpr int kTapValueParameter = 4;
    constexpr int kTap2TimeParameter = 29;

    constexpr int kGroupFontPoints = 12;
    constexpr double kStartMaxSeconds = 2.6;
    constexpr double kStartMs = 500;
    constexpr double kStartBpm = 120;
    constexpr double kStartRange = 1023;
    constexpr double kStartMinimum = 0;

    // A 16-bit value in the pedal's byte order, where the block holds it.
    void putLe16(std::span<std::uint8_t> block, std::size_t at, int value) {
        if (at + 2 <= block.size()) {
            orvel::putLe16(block, at, static_cast<std::uint16_t>(value));
        }
    }

}  // namespace

TY260_Velmora_Editor::TY260_Velmora_Editor() { Init(); }

TY260_Velmora_Editor::TY260_Velmora_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style) {
    Init();
    Create(parent, id, pos, size, style);
}

TY260_Velmora_Editor::TY260_Velmora_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device) {
    Init();
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
    ReadPedalAtOpen();
}

void TY260_Velmora_Editor::Init() {
    static_cast<VelmoraControls&>(*this) = {};
    m_tapArmed = false;
}

TY260_Velmora_Editor::~TY260_Velmora_Editor() {
    m_tapTimer.Stop();
    CloseKit();
}

bool TY260_Velmora_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    Centre(wxBOTH);
    // The bound controls' events reach the kit from here on; the block is
    // the model's, all zeros.
    InitKit(kModel, orvel::velmora::velmoraBindings(), HubForm::portThenSlot);
    Bind(wxEVT_BUTTON, &TY260_Velmora_Editor::OnTapTempo, this, orvel::velmora::kTapButton);

    m_tapTimer.SetOwner(this, orvel::velmora::kTapTimerId);
    m_tapArmed = false;
    Bind(wxEVT_TIMER, &TY260_Velmora_Editor::OnTapTimer, this, orvel::velmora::kTapTimerId);
    SetTapWindow(std::chrono::milliseconds(kTapWindowMs));

    // Start values shown from code: no event, so the block stays zero.
    if (m_maxTime != nullptr) {
        m_maxTime->SetValue(kStartMaxSeconds);
    }
    if (m_msSpin != nullptr) {
        m_msSpin->SetValue(kStartMs);
    }
    if (m_bpmSpin != nullptr) {
        m_bpmSpin->SetValue(kStartBpm);
    }
    for (auto [spin, value] : {std::pair{m_controlRange, kStartRange}, std::pair{m_controlMin, kStartMinimum}}) {
        if (spin != nullptr) {
            spin->SetDigits(0);
            spin->SetIncrement(1);
            spin->SetValue(value);
        }
    }

    // The toolkit commits a number typed into a spin control on Enter by
    // itself; the shared helper takes Enter away from it so the value is
    // committed once, by OnSpinTextEnter. Bound after the helper's own
    // text-enter handler, this one runs first and ends the event there.
    orvel::SpinTextCommit::attach(*this);
    Bind(wxEVT_TEXT_ENTER, &TY260_Velmora_Editor::OnSpinTextEnter, this);

    for (wxStaticBox* box : m_groupBoxes) {
        if (box != nullptr) {
            orvel::builders::setTitleFontSize(*box, kGroupFontPoints);
        }
    }

    if (m_timeKnob != nullptr) {
        m_timeKnob->SetFocus();
    }
    // No edit yet, and no event telling the frame of one. The flag is clear
    // unless something marked the editor before its window existed; the
    // device's own flag is the pedal's and stays unless then.
    if (IsPresetEdited()) {
        ClearPresetEditedQuietly();
    }
    Layout();
    return true;
}

void TY260_Velmora_Editor::CreateControls() { buildVelmoraLayout(*this, *this); }

// ---- Sends ----

void TY260_Velmora_Editor::SendParameter(int number, int value) {
    SendParam(orvel::ParamSend{orvel::SendForm::param, number, 0, value});
}

void TY260_Velmora_Editor::SendExternalControl() { SendChunk(); }

std::int32_t TY260_Velmora_Editor::StoredTapValue() const {
    const std::span<const std::uint8_t> block = GetBlock();
    if (block.size() < kTapValueByte + 4) {
        return 0;
    }
    return static_cast<std::int32_t>(orvel::getLe32(block, kTapValueByte));
}

void TY260_Velmora_Editor::StoreTapValue(std::int32_t tapValue) {
    const std::span<std::uint8_t> block = EditBlock();
    if (block.size() < kTapValueByte + 4) {
        return;
    }
    orvel::putLe32(block, kTapValueByte, static_cast<std::uint32_t>(tapValue));
}

void TY260_Velmora_Editor::ZeroTapValueInSceneSlot() {
    // Only where a send just wrote the slot: the hub open and its slot
    // holding this model.
    if (!IsHubBound() || !DeviceIsOpen() || m_sceneDocument == nullptr) {
        return;
    }
    HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
    if (slot == nullptr || slot->productId != kModel) {
        return;
    }
    for (std::size_t i = kTapValueByte; i < kTapValueByte + 4 && i < slot->paramCount && i < slot->params.size(); ++i) {
        slot->params[i] = 0;
    }
}

// ---- Handlers ----

void TY260_Velmora_Editor::OnBindingApplied(const orvel::ControlBinding& binding) {
    const int code = binding.followUp;
    if (code == orvel::velmora::kFollowEngine) {
        // A tap value sets the time whatever the engine: the readouts show it.
        if (StoredTapValue() == 0) {
            UpdateTimeReadouts();
        }
    } else if (code == orvel::velmora::kFollowTimeKnob) {
        // The knob sets the time again; the pedal drops its tap value by
        // itself when it takes the knob, so the zero is not sent.
        StoreTapValue(0);
        // The scene slot took the block with the old tap value when the knob
        // was sent: recalled so, the scene would bring the tap value back
        // and the knob's time would be lost.
        ZeroTapValueInSceneSlot();
        UpdateTimeReadouts();
    } else if (code == orvel::velmora::kFollowTap2Time) {
        if (m_tap2Ratio != nullptr && GetBlock().size() > orvel::velmora::kTap2TimeByte) {
            m_tap2Ratio->SetSelection(orvel::velmora::tap2RatioIndex(GetBlock()[orvel::velmora::kTap2TimeByte]));
        }
    } else if (code >= orvel::velmora::kFollowFilter &&
               code < orvel::velmora::kFollowFilter + orvel::velmora::kFilterKnobs) {
        UpdateFilterLabel(code - orvel::velmora::kFollowFilter);
    } else if (code >= orvel::velmora::kFollowMapping &&
               code < orvel::velmora::kFollowMapping + orvel::velmora::kMappingRows) {
        UpdateMappingOutline(code - orvel::velmora::kFollowMapping);
    }
}

bool TY260_Velmora_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    switch (row.rule) {
        case orvel::velmora::kRuleMaxTime: {
            auto* spin = dynamic_cast<wxtyCustomSpin*>(&source);
            if (spin == nullptr) {
                return false;
            }
            const std::uint8_t byte = orvel::velmora::maxTimeByte(spin->GetValue());
            const std::span<std::uint8_t> block = EditBlock();
            if (block.size() > orvel::velmora::kMaxTimeByte) {
                block[orvel::velmora::kMaxTimeByte] = byte;
            }
            SendParameter(kMaxTimeParameter, byte);
            if (StoredTapValue() == 0) {
                UpdateTimeReadouts();
            }
            return true;
        }
        case orvel::velmora::kRuleTimeMs:
        case orvel::velmora::kRuleTimeBpm: {
            auto* spin = dynamic_cast<wxtyCustomSpin*>(&source);
            const double entered = spin != nullptr ? spin->GetValue() : 0;
            if (entered <= 0) {
                return false;  // no time to take (the spins' ranges start above 0)
            }
            // The tap value from the quantity entered, not from what the
            // other spin can show: 10 BPM is 6 s even though ms stops at 2600.
            const double seconds = row.rule == orvel::velmora::kRuleTimeMs ? entered / 1000.0 : 60.0 / entered;
            const std::int32_t tapValue = orvel::velmora::tapValueFromSeconds(seconds);
            StoreTapValue(tapValue);
            if (row.rule == orvel::velmora::kRuleTimeMs) {
                if (m_bpmSpin != nullptr) {
                    m_bpmSpin->SetValue(60.0 / seconds);
                }
            } else if (m_msSpin != nullptr) {
                m_msSpin->SetValue(seconds * 1000.0);
            }
            SendParameter(kTapValueParameter, tapValue);
            return true;
        }
        case orvel::velmora::kRuleTap2Ratio: {
            auto* choice = dynamic_cast<wxChoice*>(&source);
            if (choice == nullptr) {
                return false;
            }
            // The knob shows the new time at the next refresh.
            const std::uint8_t byte = orvel::velmora::tap2RatioByte(choice->GetSelection());
            const std::span<std::uint8_t> block = EditBlock();
            if (block.size() > orvel::velmora::kTap2TimeByte) {
                block[orvel::velmora::kTap2TimeByte] = byte;
            }
            SendParameter(kTap2TimeParameter, byte);
            return true;
        }
        case orvel::velmora::kRuleControlSource: {
            auto* choice = dynamic_cast<wxChoice*>(&source);
            const int selected = choice != nullptr ? choice->GetSelection() : wxNOT_FOUND;
            if (selected < 0) {
                return false;
            }
            const orvel::velmora::ControlSourceRange range = orvel::velmora::controlSourceRange(selected);
            if (m_controlRange != nullptr) {
                m_controlRange->SetValue(range.range);
            }
            if (m_controlMin != nullptr) {
                m_controlMin->SetValue(range.minimum);
            }
            const std::span<std::uint8_t> block = EditBlock();
            if (block.size() < kMinimumByte + 2) {
                return false;
            }
            const auto bits = static_cast<unsigned>(selected) << orvel::velmora::kSourceShift;
            block[kExternalOffset] =
                static_cast<std::uint8_t>((block[kExternalOffset] & ~kSourceMask) | (bits & kSourceMask));
            putLe16(block, kRangeByte, range.range);
            putLe16(block, kMinimumByte, range.minimum);
            SendExternalControl();
            return true;
        }
        default:
            return false;
    }
}

void TY260_Velmora_Editor::OnTapTempo(wxCommandEvent& event) {
    (void)event;
    // Every press gives the next one the whole window.
    m_tapTimer.StartOnce(kTapWindowMs);
    const bool wasArmed = m_tapArmed;
    m_tapArmed = true;
    const std::optional<int> interval = MeasureTap();
    // A first press (or one after the window) only arms; a 0 ms press is
    // the same press seen twice, and 0 would mean no tap value at all.
    if (!wasArmed || !interval || *interval <= 0) {
        return;
    }
    const std::int32_t tapValue = orvel::velmora::tapValueFromSeconds(*interval / 1000.0);
    StoreTapValue(tapValue);
    ShowTapValue(tapValue);
    SendParameter(kTapValueParameter, tapValue);
}

void TY260_Velmora_Editor::OnTapTimer(wxTimerEvent& event) {
    (void)event;
    m_tapArmed = false;
    ResetTap();
}

void TY260_Velmora_Editor::OnSendBlockButton(wxCommandEvent& event) {
    (void)event;
    // Only to the pedal itself: the hub object knows no pedal edit-buffer
    // command, and a resend of what the editor holds is not an edit.
    QueueDirectBlockWrite();
}

void TY260_Velmora_Editor::OnSpinTextEnter(wxCommandEvent& event) {
    // Not skipped: the helper's own text-enter handler would commit again.
    auto* spin = dynamic_cast<wxSpinCtrlDouble*>(event.GetEventObject());
    if (spin == nullptr) {
        return;
    }
    double typed = 0;
    if (!spin->GetTextValue().Strip(wxString::both).ToCDouble(&typed)) {
        // The toolkit takes the value from the text, which no longer holds
        // it; the block does. The control shows it again; nothing is sent.
        for (const orvel::ControlBinding& row : orvel::velmora::velmoraBindings()) {
            if (row.controlId == spin->GetId() && row.control == orvel::BoundControl::spin) {
                spin->SetValue(static_cast<double>(orvel::controlValueOf(row, GetField(row.key, row.keyIndex))));
                return;
            }
        }
    }
    orvel::SpinTextCommit::commit(*GetEventHandler(), spin);
}

// The compressor editor's side of the two type dialogs: opening them, the
// mirror written into a dialog, and the dialogs' six changes stored and sent.
//
// Each compressor's settings sit at the same places three apart: the mode,
// detector and instant-attack bits 0-2 (A) and 3-5 (B) of one byte, the
// three shaping bytes 95-97 (A) and 98-100 (B); the parameters run 101-106
// for A and 107-112 for B, in the same order.

#include "editors/brovel/TY252_Brovel_Editor.h"
#include "editors/brovel/TY252_Type_Editor.h"
#include "editors/kit/BlockFields.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/spinctrl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

namespace fields = orvel::block_fields;
using Editor = TY252_Brovel_Editor;

constexpr std::size_t kTypeBitsByte = 94;
constexpr std::size_t kFirstShapingByteA = 95;
constexpr int kCompressorBShift = 3;
constexpr int kFirstSettingParameterA = 101;
constexpr int kSettingsPerCompressor = 6;
// A compressor's type byte and parameter; 255 is the custom type, which the
// type choice shows as "Custom Settings".
constexpr std::array<std::size_t, 2> kTypeByte{1, 32};
constexpr std::array<int, 2> kTypeParameter{3, 37};
constexpr int kCustomType = 255;

constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
const wxSize kDialogSize(400, 300);

}  // namespace

void TY252_Brovel_Editor::OpenTypeEditor(Compressor compressor) {
    if (compressor != kCompressorA && compressor != kCompressorB) {
        return;
    }
    // Later clicks show what the dialog holds: a refresh keeps it current.
    if (TY252_Type_Editor* dialog = m_typeEditors[compressor]) {
        dialog->Show(true);
        return;
    }
    const bool isA = compressor == kCompressorA;
    const int id = isA ? kTypeEditorAId : kTypeEditorBId;
    auto* dialog = new TY252_Type_Editor(this, id, isA ? "Compressor A Type Editor" : "Compressor B Type Editor",
                                         wxDefaultPosition, kDialogSize, kDialogStyle);
    m_typeEditors[compressor] = dialog;
    Bind(wxEVT_TYPE_EDITOR_MODE_CHANGED, &Editor::OnTypeModeChanged, this, id);
    Bind(wxEVT_TYPE_EDITOR_DETECT_CHANGED, &Editor::OnTypeDetectChanged, this, id);
    Bind(wxEVT_TYPE_EDITOR_INSTANT_CHANGED, &Editor::OnTypeInstantChanged, this, id);
    Bind(wxEVT_TYPE_EDITOR_ATTACK_SD_CHANGED, &Editor::OnTypeAttackShapingChanged, this, id);
    Bind(wxEVT_TYPE_EDITOR_RELEASE_SD_CHANGED, &Editor::OnTypeReleaseShapingChanged, this, id);
    Bind(wxEVT_TYPE_EDITOR_SD_MIX_CHANGED, &Editor::OnTypeShapingMixChanged, this, id);
    WriteTypeSettingsToDialog(compressor);
    dialog->Show(true);
}

void TY252_Brovel_Editor::WriteTypeSettingsToDialog(Compressor compressor) {
    if (compressor != kCompressorA && compressor != kCompressorB) {
        return;
    }
    TY252_Type_Editor* dialog = m_typeEditors[compressor];
    if (dialog == nullptr) {
        return;
    }
    const TypeSettings& settings = m_typeSettings[compressor];
    // The choices take only an item they hold (a negative index would clear
    // them, and both always show one); none of these setters raises an
    // event, so nothing goes back to the pedal.
    if (settings.mode >= 0) {
        dialog->m_ate_mode->SetSelection(settings.mode);
    }
    if (settings.detect >= 0) {
        dialog->m_ate_detect->SetSelection(settings.detect);
    }
    dialog->m_ate_instant->SetValue(settings.instant != 0);
    dialog->m_ate_attack_sd->SetValue(settings.attackShaping);
    dialog->m_ate_release_sd->SetValue(settings.releaseShaping);
    dialog->m_ate_sd_mix->SetValue(settings.shapingMix);
    dialog->UpdateAttackSdLabel();
    dialog->UpdateReleaseSdLabel();
    dialog->UpdateSdMixLabel();
}

void TY252_Brovel_Editor::ApplyTypeSetting(wxWindowID dialogId, TypeSetting setting) {
    Compressor compressor = kCompressorA;
    if (dialogId == kTypeEditorAId) {
        compressor = kCompressorA;
    } else if (dialogId == kTypeEditorBId) {
        compressor = kCompressorB;
    } else {
        return;
    }
    TypeSettings& mirror = m_typeSettings[compressor];
    const TY252_Type_Editor* dialog = m_typeEditors[compressor];
    // The dialog's control decides (not the event's payload); without a
    // dialog the mirror stands. A choice always holds an item; one without
    // would keep the mirror's.
    const auto fromChoice = [](const wxtyCustomChoice& choice, int& kept) {
        if (choice.GetSelection() >= 0) {
            kept = choice.GetSelection();
        }
        return kept;
    };
    int value = 0;
    switch (setting) {
        case TypeSetting::mode:
            value = dialog != nullptr ? fromChoice(*dialog->m_ate_mode, mirror.mode) : mirror.mode;
            break;
        case TypeSetting::detect:
            value = dialog != nullptr ? fromChoice(*dialog->m_ate_detect, mirror.detect) : mirror.detect;
            break;
        case TypeSetting::instant:
            if (dialog != nullptr) {
                mirror.instant = dialog->m_ate_instant->GetValue() ? 1 : 0;
            }
            value = mirror.instant;
            break;
        case TypeSetting::attackShaping:
            if (dialog != nullptr) {
                mirror.attackShaping = dialog->m_ate_attack_sd->GetValue();
            }
            value = static_cast<int>(mirror.attackShaping);
            break;
        case TypeSetting::releaseShaping:
            if (dialog != nullptr) {
                mirror.releaseShaping = dialog->m_ate_release_sd->GetValue();
            }
            value = static_cast<int>(mirror.releaseShaping);
            break;
        case TypeSetting::shapingMix:
            if (dialog != nullptr) {
                mirror.shapingMix = dialog->m_ate_sd_mix->GetValue();
            }
            value = static_cast<int>(mirror.shapingMix);
            break;
    }

    const int index = static_cast<int>(setting);
    const int shift = compressor == kCompressorB ? kCompressorBShift : 0;
    const std::span<std::uint8_t> record = EditBlock();
    if (setting == TypeSetting::mode || setting == TypeSetting::detect || setting == TypeSetting::instant) {
        fields::putBits(record, kTypeBitsByte, 1, index + shift, value & 1);
    } else {
        const std::size_t shapingIndex = static_cast<std::size_t>(index - static_cast<int>(TypeSetting::attackShaping));
        fields::putByte(record, kFirstShapingByteA + shapingIndex + static_cast<std::size_t>(shift),
                        static_cast<std::uint8_t>(value));
    }
    // The record holds what the pedal is sent: its type is the custom one
    // now, so an export or the hub scene keeps the settings' meaning.
    fields::putByte(record, kTypeByte[compressor], kCustomType);

    SendParameter(kTypeParameter[compressor], kCustomType, 0);
    SendParameter(kFirstSettingParameterA + compressor * kSettingsPerCompressor + index, value, 0);
}

void TY252_Brovel_Editor::OnTypeModeChanged(wxCommandEvent& event) {
    ApplyTypeSetting(event.GetId(), TypeSetting::mode);
}
void TY252_Brovel_Editor::OnTypeDetectChanged(wxCommandEvent& event) {
    ApplyTypeSetting(event.GetId(), TypeSetting::detect);
}
void TY252_Brovel_Editor::OnTypeInstantChanged(wxCommandEvent& event) {
    ApplyTypeSetting(event.GetId(), TypeSetting::instant);
}
void TY252_Brovel_Editor::OnTypeAttackShapingChanged(wxSpinDoubleEvent& event) {
    ApplyTypeSetting(event.GetId(), TypeSetting::attackShaping);
}
void TY252_Brovel_Editor::OnTypeReleaseShapingChanged(wxSpinDoubleEvent& event) {
    ApplyTypeSetting(event.GetId(), TypeSetting::releaseShaping);
}
void TY252_Brovel_Editor::OnTypeShapingMixChanged(wxSpinDoubleEvent& event) {
    ApplyTypeSetting(event.GetId(), TypeSetting::shapingMix);
}

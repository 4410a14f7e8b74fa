// The Velmora editor's read-back side: the controls from the block, and the
// readouts and labels that follow other controls.

#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "editors/velmora_dravmor/VelmoraBlockFields.h"
#include "editors/velmora_dravmor/VelmoraValues.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyStatusLabel.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// The control source: bits 5-7 of the external-control byte, shifted down.
constexpr std::size_t kExternalByte = 36;
// Applied after the shift, so the result is 0 to 7 whatever the lower five bits of the byte hold.
constexpr unsigned kSourceValueMask = 0x07;

// A knob that has not been built reads as 0, which lets callers leave knobs out of their own null
// checks.
int knobValue(const wxtyColorKnob* knob) { return knob != nullptr ? static_cast<int>(knob->GetValue()) : 0; }

}  // namespace

wxWindow* TY260_Velmora_Editor::GetScrolledWindow() { return m_scrolledWindow; }

// Derives both readouts from the engine, the maximum time and the time knob: 0.5 seconds shows as
// 500 ms and 120 BPM. These controls must already hold their new values when this runs.
void TY260_Velmora_Editor::UpdateTimeReadouts() {
    if (m_engine == nullptr || m_maxTime == nullptr || m_msSpin == nullptr || m_bpmSpin == nullptr) {
        return;
    }
    // An engine beyond the list has no shortest time: the readouts stay.
    const std::optional<double> seconds =
        orvel::velmora::knobDelaySeconds(m_engine->GetSelection(), m_maxTime->GetValue(), knobValue(m_timeKnob));
    // Zero must be stopped here because the tempo is 60 divided by the seconds.
    if (!seconds || *seconds <= 0) {
        return;
    }
    m_msSpin->SetValue(*seconds * 1000.0);
    m_bpmSpin->SetValue(60.0 / *seconds);
}

// Shows a tapped time in place of the knob's: 24576000 becomes 500 ms and 120 BPM. Zero stands for
// no tapped time and would also divide by zero below.
void TY260_Velmora_Editor::ShowTapValue(std::int32_t tapValue) {
    if (m_msSpin == nullptr || m_bpmSpin == nullptr || tapValue == 0) {
        return;
    }
    const double ms = orvel::velmora::tapValueMilliseconds(tapValue);
    m_msSpin->SetValue(ms);
    m_bpmSpin->SetValue(60.0 / (ms / 1000.0));
}

// The one index picks both the knob to read and the label to write, so the two arrays must keep
// the same order.
void TY260_Velmora_Editor::UpdateFilterLabel(int filter) {
    if (filter < 0 || filter >= orvel::velmora::kFilterKnobs) {
        return;
    }
    const auto i = static_cast<std::size_t>(filter);
    if (m_filterLabels[i] == nullptr) {
        return;
    }
    m_filterLabels[i]->SetLabel(
        orvel::velmora::filterLabel(static_cast<orvel::velmora::FilterKnob>(filter), knobValue(m_filterKnobs[i])));
}

void TY260_Velmora_Editor::UpdateFilterLabels() {
    for (int filter = 0; filter < orvel::velmora::kFilterKnobs; ++filter) {
        UpdateFilterLabel(filter);
    }
}

// Highlights the row's label while its minimum and maximum differ. Equal ends, such as 80 and 80,
// clear the highlight.
void TY260_Velmora_Editor::UpdateMappingOutline(int row) {
    if (row < 0 || row >= orvel::velmora::kMappingRows) {
        return;
    }
    const auto r = static_cast<std::size_t>(row);
    if (m_mappingLabels[r] == nullptr) {
        return;
    }
    m_mappingLabels[r]->SetHighlight(knobValue(m_mappingMin[r]) != knobValue(m_mappingMax[r]));
}

// The order matters. The base class fills the bound controls first, since the readouts, filter
// labels and mapping outlines below are computed from the controls and not from the block.
void TY260_Velmora_Editor::RefreshControls() {
    // The bound controls: knobs, choices, toggles, the range and minimum.
    wxtyKitEditor::RefreshControls();
    const std::span<const std::uint8_t> block = GetBlock();
    // Byte 36 is read below, so the block must hold at least 37 bytes.
    if (block.size() <= kExternalByte || m_scrolledWindow == nullptr) {
        return;
    }
    // Must precede the time readouts, which take the maximum from this control.
    if (m_maxTime != nullptr) {
        m_maxTime->SetValue(orvel::velmora::maxTimeSeconds(block[orvel::velmora::kMaxTimeByte]));
    }
    // A stored tap time wins over the knob; only a zero falls back to the time computed from knob
    // and engine.
    const std::int32_t tapValue = StoredTapValue();
    if (tapValue != 0) {
        ShowTapValue(tapValue);
    } else {
        UpdateTimeReadouts();
    }
    // A list that has the focus is left alone, so a refresh does not change the selection under
    // the user.
    if (m_tap2Ratio != nullptr && !HasFocusWithin(*m_tap2Ratio)) {
        m_tap2Ratio->SetSelection(orvel::velmora::tap2RatioIndex(block[orvel::velmora::kTap2TimeByte]));
    }
    if (m_controlSource != nullptr && !HasFocusWithin(*m_controlSource)) {
        // A source beyond the list shows none; the block keeps it.
        const int source = static_cast<int>((block[kExternalByte] >> orvel::velmora::kSourceShift) & kSourceValueMask);
        m_controlSource->SetSelection(source < static_cast<int>(m_controlSource->GetCount()) ? source : wxNOT_FOUND);
    }
    UpdateFilterLabels();
    for (int row = 0; row < orvel::velmora::kMappingRows; ++row) {
        UpdateMappingOutline(row);
    }
}

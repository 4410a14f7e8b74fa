// The algorithm choice: re-arranges the panel for the selected reverb
// algorithm and tells an open reverb which one to run.

#include "device/models/TY262_USB.h"
#include "engineering/AlgorithmTable.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/statbox.h>

#include <algorithm>

namespace {

using orvel::engineering::Group;
using P = TY261_Test_Editor;

// The box of each group, in the order of the groups.
constexpr wxStaticBox* P::*kGroupBoxes[] = {
    &P::m_common_box,
    &P::m_lofi_duck_swell_box,
    &P::m_lofi_destructive_box,
    &P::m_lofi_formant_box,
    &P::m_tremolo_box,
    &P::m_pitch_detune_box,
    &P::m_pitch_sequencer_box,
    &P::m_pitch_double_box,
    &P::m_spring_box,
    &P::m_reverse_box,
    &P::m_hall_box,
    &P::m_laser_box,
    &P::m_plate_box,
    &P::m_comb_box,
};
static_assert(std::size(kGroupBoxes) == orvel::engineering::kGroupCount);

// Replaces the entries and selects the same position again (none when the
// new list is shorter).
void refill(wxtyChoice& choice, const wxArrayString& entries) {
    const int kept = choice.GetSelection();
    choice.Clear();
    choice.Append(entries);
    choice.SetSelection(kept < static_cast<int>(entries.size()) ? kept : wxNOT_FOUND);
}

}  // namespace

void TY261_Test_Editor::OnProgramTypeChanged(wxCommandEvent& /*event*/) {
    configText->Clear();
    wxArrayString names;
    for (const char* name : orvel::engineering::kFixedAssignNames) {
        names.push_back(wxGetTranslation(name));
    }
    m_dif_in_scale->Disable();
    m_dif_pd_scale->Disable();
    const int n = algorithm();
    m_sub_type->Enable(n != orvel::engineering::kAlgorithmEcho);
    if (const orvel::engineering::AlgorithmRow* row = orvel::engineering::algorithmRow(n)) {
        for (std::size_t g = 0; g < std::size(kGroupBoxes); ++g) {
            const bool shown =
                std::find(row->shown.begin(), row->shown.end(), static_cast<Group>(g)) != row->shown.end();
            (this->*kGroupBoxes[g])->Show(shown);
        }
        if (row->damping != orvel::engineering::AlgorithmRow::Damping::unchanged) {
            const bool enabled = row->damping == orvel::engineering::AlgorithmRow::Damping::enabled;
            m_lf_damping->Enable(enabled);
            m_lf_damp_cutoff->Enable(enabled);
        }
        m_dif_in_scale->Enable(row->scaleBoxes);
        m_dif_pd_scale->Enable(row->scaleBoxes);
        configBuffer.replace(row->bufferSize);
        for (const char* name : row->assignNames) {
            names.push_back(wxGetTranslation(name));
        }
    }
    refill(*m_control1_assign, names);
    refill(*m_control2_assign, names);
    Layout();
    if (TY262_USB* reverb = openReverb()) {
        // The engine switch first, then what the send all sends, together.
        RunBatched([&] {
            RunOnDevice([reverb, n] { static_cast<void>(reverb->setTestMode(static_cast<std::uint8_t>(n & 0xFF))); });
            if (forceOnAlgChangeCheck->GetValue()) {
                SendAll();
            }
        });
    }
}

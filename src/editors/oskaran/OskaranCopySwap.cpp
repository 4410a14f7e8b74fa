// The editor's two buttons: "Copy Settings A to B" and "Swap Settings A/B".
//
// Both change the engine groups' controls and the block's engine halves
// themselves (no control handler runs, so nothing is sent per control) and
// then write the whole block. The write refreshes the bound controls from
// the block, so the groups' new states are taken first and set after it:
// what the user sees is the copied or swapped state, the engine choices as
// set here, whatever the block held before.

#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// clang-format off
wxBEGIN_EVENT_TABLE(TY262_Oskaran_Editor, wxtyKitEditor)
    EVT_BUTTON(orvel::oskaran::kCopyAToBButton, TY262_Oskaran_Editor::OnCopySettingsButtonClick)
    EVT_BUTTON(orvel::oskaran::kSwapABButton, TY262_Oskaran_Editor::OnSwapSettingsButtonClick)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

using orvel::oskaran::EngineGroupControls;

// The block's engine halves: engine A at 0-21, engine B the same 22 bytes later.
constexpr std::size_t kHalf = 22;
// Bits 0-3 size and 4-6 input low cut; bit 7 belongs to neither and stays
// with its engine on a copy.
constexpr std::size_t kSizeLowCutByte = 12;
constexpr std::uint8_t kSizeLowCutBits = 0x7F;
constexpr std::uint8_t kOwnBit = 0x80;
// The copy takes bytes 0-20; byte 21, the tap/clock subdivision, stays.
constexpr std::size_t kCopiedBytes = 21;

// The twelve knobs in the order their values are carried.
constexpr std::array<wxtyColorKnob * EngineGroupControls::*, 12> kKnobs{
    &EngineGroupControls::time,
    &EngineGroupControls::mix,
    &EngineGroupControls::preDelay,
    &EngineGroupControls::treble,
    &EngineGroupControls::bass,
    &EngineGroupControls::output,
    &EngineGroupControls::diffusion,
    &EngineGroupControls::reverbModDepth,
    &EngineGroupControls::preDelayModDepth,
    &EngineGroupControls::modRate,
    &EngineGroupControls::preDelayFeedback,
    &EngineGroupControls::inputLowCut,
};

// Control 1 knob, control 2 knob, option tap, option press and hold.
constexpr std::array<wxtyChoice * EngineGroupControls::*, 4> kAssignments{
    &EngineGroupControls::control1,
    &EngineGroupControls::control2,
    &EngineGroupControls::optionTap,
    &EngineGroupControls::optionHold,
};

// What one engine group shows, carried to the other group.
struct GroupState {
    int engine = wxNOT_FOUND;
    int size = wxNOT_FOUND;
    // Knob values are whole numbers 0-255 (255: off).
    std::array<std::uint8_t, kKnobs.size()> knobs{};
    std::array<int, kAssignments.size()> assignments{};
    // Empty for an engine without a panel.
    std::vector<std::uint8_t> panel;
};

GroupState captureGroup(const EngineGroupControls& group, const wxtyEngineControlsBase* panel) {
    GroupState state;
    state.engine = group.engine->GetSelection();
    state.size = group.size->GetSelection();
    for (std::size_t k = 0; k < kKnobs.size(); ++k) {
        const double value = std::clamp((group.*kKnobs[k])->GetValue(), 0.0, 255.0);
        state.knobs[k] = static_cast<std::uint8_t>(value);
    }
    for (std::size_t a = 0; a < kAssignments.size(); ++a) {
        state.assignments[a] = (group.*kAssignments[a])->GetSelection();
    }
    if (panel != nullptr) {
        state.panel = panel->GetValues();
    }
    return state;
}

// Through the choice's own setter (a choice the user is operating keeps
// its row); a row the list does not have shows no selection.
void selectRow(wxChoice& choice, int row) {
    const bool has = row >= 0 && static_cast<unsigned>(row) < choice.GetCount();
    choice.SetSelection(has ? row : wxNOT_FOUND);
}

// Size, knobs and assignments; the group's lists are already its engine's.
void applyValues(const EngineGroupControls& group, const GroupState& state) {
    selectRow(*group.size, state.size);
    for (std::size_t k = 0; k < kKnobs.size(); ++k) {
        (group.*kKnobs[k])->SetValue(state.knobs[k]);
    }
    for (std::size_t a = 0; a < kAssignments.size(); ++a) {
        selectRow(*(group.*kAssignments[a]), state.assignments[a]);
    }
}

}  // namespace

void TY262_Oskaran_Editor::OnCopySettingsButtonClick(wxCommandEvent& event) {
    (void)event;
    using orvel::oskaran::kEngineA;
    using orvel::oskaran::kEngineB;
    PollingPause pause(*this);

    const GroupState a = captureGroup(m_engines[kEngineA], GetEnginePanel(kEngineA));

    const auto current = GetBlock();
    std::vector<std::uint8_t> block(current.begin(), current.end());
    // The block always holds both halves once the kit is set up.
    if (block.size() >= 2 * kHalf) {
        for (std::size_t i = 0; i < kCopiedBytes; ++i) {
            if (i == kSizeLowCutByte) {
                block[kHalf + i] =
                    static_cast<std::uint8_t>((block[i] & kSizeLowCutBits) | (block[kHalf + i] & kOwnBit));
            } else {
                block[kHalf + i] = block[i];
            }
        }
        WriteBlock(block);
    }

    const EngineGroupControls& b = m_engines[kEngineB];
    selectRow(*b.engine, a.engine);
    const int engineB = b.engine->GetSelection();
    if (engineB != m_builtEngine[kEngineB]) {
        CreateEngineControls(engineB, kEngineB);
        m_builtEngine[kEngineB] = engineB;
    }
    applyValues(b, a);
    if (wxtyEngineControlsBase* panelB = GetEnginePanel(kEngineB); panelB != nullptr && !a.panel.empty()) {
        panelB->SetValues(a.panel);
    }
}

void TY262_Oskaran_Editor::OnSwapSettingsButtonClick(wxCommandEvent& event) {
    (void)event;
    using orvel::oskaran::kEngineA;
    using orvel::oskaran::kEngineB;
    PollingPause pause(*this);

    const std::array<GroupState, 2> before{captureGroup(m_engines[kEngineA], GetEnginePanel(kEngineA)),
                                           captureGroup(m_engines[kEngineB], GetEnginePanel(kEngineB))};

    const auto current = GetBlock();
    std::vector<std::uint8_t> block(current.begin(), current.end());
    if (block.size() >= 2 * kHalf) {
        std::swap_ranges(block.begin(), block.begin() + kHalf, block.begin() + kHalf);
        WriteBlock(block);
    }

    for (const int flag : {kEngineB, kEngineA}) {
        const GroupState& from = before[static_cast<std::size_t>(1 - flag)];
        const EngineGroupControls& group = m_engines[static_cast<std::size_t>(flag)];
        selectRow(*group.engine, from.engine);
        const int engine = group.engine->GetSelection();
        if (engine != m_builtEngine[static_cast<std::size_t>(flag)]) {
            CreateEngineControls(engine, flag);
            m_builtEngine[static_cast<std::size_t>(flag)] = engine;
        }
        applyValues(group, from);
        if (wxtyEngineControlsBase* panel = GetEnginePanel(flag); panel != nullptr && !from.panel.empty()) {
            panel->SetValues(from.panel);
        }
    }
}

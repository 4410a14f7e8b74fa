// The Dravmor editor's read-back side: every control from the block. The
// kit's walk sets the bound controls; this file adds what the rule rows and
// the choice rows leave open.

#include "editors/kit/ControlBinding.h"
#include "editors/velmora_dravmor/DravmorBindings.h"
#include "editors/velmora_dravmor/DravmorBlockFields.h"
#include "editors/velmora_dravmor/DravmorTables.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// Engine A's own family (the delays) starts at code 0, engine B's at 5.
constexpr int kFamilyStart[2] = {0, orvel::dravmor::kFirstReverbEngine};

bool bitOf(std::uint8_t byte, unsigned bit) { return (byte & (1u << bit)) != 0; }

wxArrayString translatedNames(std::span<const char* const> items) {
    wxArrayString list;
    for (const char* item : items) {
        list.Add(wxGetTranslation(wxString::FromUTF8(item)));
    }
    return list;
}

// The assign choices show no selection for an assignment they do not list;
// every other choice keeps its row when the block holds a value it has no
// item for (the block keeps the value either way).
bool keepsRowForUnknownValue(const orvel::ControlBinding& row) {
    if (row.control != orvel::BoundControl::choice || row.rule != 0) {
        return false;
    }
    return row.controlId < orvel::dravmor::kOptionChoice1 ||
           row.controlId >= orvel::dravmor::kOptionChoice1 + orvel::dravmor::kExternalRows;
}

}  // namespace

void TY263_Dravmor_Editor::RefreshControls() {
    // The kit clears a choice whose value it cannot show; note the rows so
    // those choices can keep what they showed.
    struct Noted {
        wxtyCustomChoice* choice;
        const orvel::ControlBinding* row;
        int selection;
    };
    std::vector<Noted> noted;
    for (const orvel::ControlBinding& row : orvel::dravmor::dravmorBindings()) {
        if (!keepsRowForUnknownValue(row)) {
            continue;
        }
        // Choice ids are not shared with other controls.
        if (auto* choice = dynamic_cast<wxtyCustomChoice*>(FindWindow(row.controlId))) {
            noted.push_back({choice, &row, choice->GetSelection()});
        }
    }

    wxtyKitEditor::RefreshControls();

    for (const auto& [choice, row, selection] : noted) {
        const std::int64_t shown = orvel::controlValueOf(*row, GetField(row->key, row->keyIndex));
        const auto count = static_cast<std::int64_t>(choice->GetStrings().size());
        if (shown < 0 || shown >= count) {
            choice->SetSelection(selection);
        }
    }

    const std::span<const std::uint8_t> block = GetBlock();
    if (block.size() <= orvel::dravmor::kOptionsByte) {
        return;
    }
    RefreshEngine(orvel::dravmor::kEngineA);
    RefreshEngine(orvel::dravmor::kEngineB);

    // The tempo field shows engine A's tap value; engine B's copy is the same
    // tempo. A field being typed into keeps the typing.
    if (m_tempo != nullptr && !HasFocusWithin(*m_tempo)) {
        m_tempo->SetValue(TempoShownForBlock());
    }

    // Bits 0-1 hold 2 (parallel) or 3 (cascade); 0 and 1 are no mode the
    // choice lists, and a negative selection clears it.
    if (m_routingMode != nullptr) {
        m_routingMode->SetSelection(static_cast<int>(block[orvel::dravmor::kRoutingByte] & orvel::dravmor::kModeMask) -
                                    2);
        const int selection = m_routingMode->GetSelection();
        // Only a change of mode moves the enabled state, so a refresh does
        // not undo what the routing handler set for the same mode.
        if (selection != m_appliedRouting) {
            const bool parallel = selection == 0;
            if (m_splitStereo != nullptr) {
                m_splitStereo->Enable(parallel);
            }
            if (m_dryKnob != nullptr) {
                m_dryKnob->Enable(parallel);
            }
            m_appliedRouting = parallel ? 0 : 1;
        }
    }
}

void TY263_Dravmor_Editor::RefreshEngine(int engineIndex) {
    const auto index = static_cast<std::size_t>(engineIndex);
    const std::span<const std::uint8_t> block = GetBlock();
    orvel::dravmor::DravmorEngineControls& controls = m_engines[index];
    const int code = block[orvel::dravmor::kEngineByte[index]];

    if (controls.panel != nullptr) {
        controls.panel->SetOn(bitOf(block[orvel::dravmor::kRoutingByte], orvel::dravmor::kEngagedBit[index]));
    }
    const bool unlocked = bitOf(block[orvel::dravmor::kOptionsByte], orvel::dravmor::kUnlockBit[index]);
    if (controls.unlock != nullptr) {
        controls.unlock->SetValue(unlocked);
    }
    // Captions are laid out again only for an engine that changed.
    if (code != m_shownEngine[index]) {
        UpdateEngineCaptions(engineIndex, code);
    }
    if (controls.engine == nullptr) {
        return;
    }
    const std::span<const char* const> names =
        unlocked ? orvel::dravmor::allEngineNames()
                 : (engineIndex == orvel::dravmor::kEngineA ? orvel::dravmor::delayEngineNames()
                                                            : orvel::dravmor::reverbEngineNames());
    const int selection = unlocked ? code : code - kFamilyStart[index];
    const auto count = static_cast<int>(names.size());
    if (controls.engine->GetStrings().size() != names.size()) {
        // The lists differ in length (5, 7, 12), so the length tells which
        // one is shown. The row shown before named an engine of the other
        // list: it stays only where the block's engine is in the new one.
        controls.engine->Set(translatedNames(names));
        controls.engine->SetSelection(-1);
        controls.engine->SetSelection(selection >= 0 && selection < count ? selection : -1);
        return;
    }
    // Beyond the list the choice keeps its row; below it (a delay code on a
    // locked engine B) it clears.
    controls.engine->SetSelection(selection);
}

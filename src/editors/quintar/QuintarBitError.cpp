// "Bit Error", with its hidden level-adjust row.

#include "base/WorkerFlow.h"
#include "device/models/TY253_USB.h"
#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarDestructionParts.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"

#include <wx/sizer.h>

#include <vector>

namespace orvel::quintar {

namespace b = orvel::builders;

namespace {

constexpr int kBitErrorTypeId = 25387;
constexpr int kDepthId = 25388;
constexpr int kLevelAdjustId = 25393;

// The level-adjust index of the two choices as they stand, -1 without one.
int currentLevelAdjustIndex(const TY253_Quintar_Editor& editor) {
    const auto* type = editor.ControlAs<wxtyCustomChoice>(kBitErrorTypeId);
    const auto* depth = editor.ControlAs<wxtyCustomChoice>(kDepthId);
    if (type == nullptr || depth == nullptr) {
        return -1;
    }
    return destruction::levelAdjustIndex(type->GetSelection(), depth->GetSelection());
}

}  // namespace

namespace destruction {

std::uint32_t bitErrorHighCutWord(double step, double /*ratio*/) {
    return enc(onePole(logStep(step, 1000, 10000), 48000));
}

std::span<const ControlRow> bitErrorRows() {
    static const std::vector<ControlRow> rows = {
        {.id = 25386,
         .name = "m_be_panel",
         .kind = ControlKind::panel,
         .userParam = 63,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 172, .rule = WordRule::flagInverted}}},
         .refreshByte = 63},
        {.id = kBitErrorTypeId,
         .name = "m_dm_be_type",
         .kind = ControlKind::choice,
         .userParam = 64,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 167, .rule = WordRule::raw}}},
         .refreshByte = 64},
        // Item "1" is 0.
        {.id = kDepthId,
         .name = "m_dm_be_bits",
         .kind = ControlKind::choice,
         .userParam = 65,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 168, .rule = WordRule::raw}}},
         .refreshByte = 65},
        {.id = 25389,
         .name = "m_dm_be_lp",
         .kind = ControlKind::knob,
         .userParam = 66,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 170, .rule = WordRule::custom, .word = bitErrorHighCutWord}}},
         .refreshByte = 66},
        // 0 to 0.05; no user-control parameter.
        {.id = 25390,
         .name = "m_dm_be_gate",
         .kind = ControlKind::knob,
         .path = SendPath::alwaysDsp,
         .writes = {{{.index = 169, .k = 0.05}}}},
        {.id = 25391,
         .name = "m_dm_be_level",
         .kind = ControlKind::slider,
         .userParam = 67,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 171}}},
         .refreshByte = 67},
        {.id = 25392, .kind = ControlKind::button, .staticTable = true},
        {.id = kLevelAdjustId,
         .name = "m_be_level_adjust",
         .kind = ControlKind::spin,
         .path = SendPath::alwaysDsp,
         .special = OnBitErrorLevelAdjustChanged},
    };
    return rows;
}

void startBitError(TY253_Quintar_Editor& editor) {
    startChoice(editor, kBitErrorTypeId, {"Half", "Missing High", "Missing Low", "Single Bit"}, 0);
    startChoice(editor, kDepthId, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 0);
    startSwitchedOff(editor, 25386);
    if (auto* levelAdjust = editor.ControlAs<wxtyCustomSpin>(kLevelAdjustId)) {
        levelAdjust->SetValue(0.5);
    }
}

}  // namespace destruction

void fillBitError(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace destruction;
    wxSizer& sizer = *panel.GetSizer();
    b::addSectionHeaderSpacer(sizer);
    const b::Placement inRow{0, wxALIGN_CENTER_VERTICAL | wxALL, 2};
    b::Items items = {
        row(),
        sideCaption("Type"),
        groupChoice(editor, kBitErrorTypeId),
        b::end(),
        row(),
        sideCaption("Depth"),
        groupChoice(editor, kDepthId),
        b::end(),
        row(),
        knobOver(editor, 25389, "127", "High Cut"),
        knobOver(editor, 25390, "0", "Gate", kHighlightCaption),
        b::end(),
    };
    appendMixRow(editor, items, 25391, MixGroup::bitError);
    // The level-adjust row is made, named and bound, but never shown.
    b::PanelItemSpec readButton{.kind = b::PanelItem::button,
                                .id = 25392,
                                .text = "R",
                                .size = wxSize(20, 20),
                                .place = inRow,
                                .keep = keepIn(editor)};
    items.insert(items.end(), {
                                  row(),
                                  b::hidden(sideCaption("Adj.")),
                                  b::hidden(readButton),
                                  b::hidden(b::customSpin(kLevelAdjustId, {.maximum = 15.999, .increment = 0.1},
                                                          wxSize(60, 22), inRow, keepIn(editor))),
                                  b::end(),
                              });
    b::buildPanelItems(panel, sizer, items, style());
}

void OnBitErrorLevelAdjustChanged(TY253_Quintar_Editor& editor) {
    const auto* field = editor.ControlAs<wxtyCustomSpin>(kLevelAdjustId);
    const int index = currentLevelAdjustIndex(editor);
    if (field == nullptr || index < 0) {
        return;
    }
    Sequence sequence;
    sequence.dsp(index, enc(field->GetValue()));
    editor.Submit(kLevelAdjustId, 0, sequence);
}

}  // namespace orvel::quintar

void TY253_Quintar_Editor::OnBitErrorLevelAdjustRead(wxCommandEvent& /*event*/) {
    TY253_USB* device = QuintarDevice();
    auto* field = ControlAs<wxtyCustomSpin>(orvel::quintar::kLevelAdjustId);
    const int index = orvel::quintar::currentLevelAdjustIndex(*this);
    if (device == nullptr || !device->m_isOpen.load() || field == nullptr || index < 0) {
        return;
    }
    // After what is queued, so the word read is the one last written; the
    // wait and the read run off the GUI thread, the field shows the word.
    const double word = orvel::runBusy(
        [this, device, index](orvel::FlowProgress&) {
            WaitForSends();
            return device->readDspWord(index);
        },
        orvel::FlowKind::Reads);
    field->SetValue(word);
}

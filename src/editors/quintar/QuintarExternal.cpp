// "External Control" and "On/Off", created hidden. Nothing binds their
// controls and nothing sends or shows them; only the "Bypassed" toggle has a
// name, so configuration files keep its state.

#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

namespace orvel::quintar {

namespace {

// Builds the contents of two panels that the frame has already created, hiding each panel before
// filling it. A fill function adds the header spacer to the panel's own sizer, then hands
// buildPanelItems one flat list in which begin and end items mark the nesting. The controls are
// still made and kept through the editor, although their panel is hidden.
constexpr int kFirstSource = 25477;
constexpr int kFirstOption = 25480;
constexpr int kFirstMinimum = 25483;
constexpr int kFirstMaximum = 25486;
constexpr int kBypassed = 25490;
// Ids count up from each base, so the bases sit three apart: sources take 25477 to 25479 and
// options start at 25480. With 4 slots the fourth source would reuse 25480, and the fourth maximum
// would land on 25489, the "On/Off" panel's own id.
constexpr int kSlots = 3;

const ControlRow kExternalRows[] = {
    {.id = kBypassed, .name = "m_on_off", .kind = ControlKind::toggle},
};

builders::PanelStyle externalStyle() {
    builders::PanelStyle style;
    style.text = wxColour(255, 255, 255);
    style.controlFill = wxColour(82, 82, 82);
    return style;
}

// A column: its label over one control per slot.
void addColumn(builders::Items& items, const char* label, int firstId, bool spins, const builders::Keep& keep) {
    using namespace builders;
    const Placement control{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 1};
    items.push_back(beginColumn({0, wxRIGHT | wxBOTTOM, 2}));
    items.push_back(caption(label, {0, wxRIGHT | wxTOP | wxBOTTOM, 2}));
    for (int slot = 0; slot < kSlots; ++slot) {
        if (spins) {
            items.push_back(customSpin(firstId + slot, {.minimum = 0, .maximum = 254, .increment = 1}, wxSize(60, 22),
                                       control, keep));
        } else {
            items.push_back(choice(firstId + slot, wxSize(200, 22), control, keep, "Pitch Detect Input 1"));
        }
    }
    // Closes the column opened above, so the next call's column stands beside this one and not
    // inside it.
    items.push_back(end());
}

}  // namespace

std::span<const ControlRow> externalRows() { return kExternalRows; }

void fillExternalControl(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace builders;
    // A wxWidgets sizer skips hidden windows, so the panel takes no room in its row.
    panel.Hide();
    const Keep keep = keepIn(editor);
    wxSizer& sizer = *panel.GetSizer();
    addSectionHeaderSpacer(sizer);
    // The row stays open while the four calls append their columns, and the last end closes it.
    Items items = {beginRow({0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5})};
    addColumn(items, "Control Source", kFirstSource, false, keep);
    addColumn(items, "Control Option", kFirstOption, false, keep);
    addColumn(items, "Min", kFirstMinimum, true, keep);
    addColumn(items, "Max", kFirstMaximum, true, keep);
    items.push_back(end());
    buildPanelItems(panel, sizer, items, externalStyle());
}

void fillOnOff(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace builders;
    panel.Hide();
    const Keep keep = keepIn(editor);
    wxSizer& sizer = *panel.GetSizer();
    addSectionHeaderSpacer(sizer);
    const Items items = {
        beginColumn({0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}),
        caption("MIDI Preset\nRecall State", {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0}),
        toggle(kBypassed, "Bypassed", wxSize(65, 25), {0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 1},
               keep),
        end(),
    };
    buildPanelItems(panel, sizer, items, externalStyle());
}

}  // namespace orvel::quintar

// Five scene cells as the hub editor stacks them, in the hub editor's colours
// for the gallery's appearance: the two-engine delay with A engaged and B
// bypassed, an overdrive, the equaliser in its split arrangement (selected),
// a fixed-text pedal and a bypassed compressor.

#include "GalleryPages.h"
#include "documents/PedalEngineDescription.h"
#include "hub/HubEditorPalette.h"
#include "hub/HubSceneCell.h"
#include "ui/AppearanceManager.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/sizer.h>

#include <algorithm>
#include <initializer_list>

namespace orvel::gallery {

namespace {

struct ShownPedal {
    int productId;
    std::uint8_t engaged;
    std::uint8_t channel;
    std::initializer_list<std::uint8_t> engineBytes;  // the rule's fields, in order
    bool selected;
};

HUB_PEDAL_DATA sceneRecord(const ShownPedal& shown) {
    HUB_PEDAL_DATA record;
    record.productId = static_cast<std::uint16_t>(shown.productId);
    record.engaged = shown.engaged;
    record.midiChannel = shown.channel;
    record.paramCount = 40;
    const auto rules = pedalDescriptionRules();
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const DescriptionRule& r) {
        return shown.productId >= r.firstProductId && shown.productId <= r.lastProductId;
    });
    if (rule != rules.end()) {
        std::size_t field = 0;
        for (const std::uint8_t value : shown.engineBytes) {
            if (field < rule->fieldCount) {
                const DescriptionField& f = rule->fields[field++];
                record.params[f.offset] = static_cast<std::uint8_t>(record.params[f.offset] | (value << f.firstBit));
            }
        }
    }
    return record;
}

}  // namespace

void buildHubCellsPage(wxWindow* page, wxSizer* sizer) {
    const HubEditorPalette palette(AppearanceManager::getInstance().isDarkMode());
    auto* scene =
        new wxtyPanel(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    scene->SetBackgroundColour(palette.scene);
    auto* cells = new wxtyFlexGridSizer(5, 1, 0, 0);
    cells->AddGrowableCol(0);
    scene->SetSizer(cells);

    const ShownPedal shown[] = {
        {263, 1, 0, {3, 7}, false},  // engine A engaged, engine B bypassed
        {244, 1, 3, {12}, false},   {270, 1, 9, {1, 1, 0}, true}, {249, 1, 15, {}, false}, {252, 0, 4, {2}, false},
    };
    for (std::size_t slot = 0; slot < std::size(shown); ++slot) {
        auto* cell =
            new HubSceneCell(scene, 14510 + static_cast<int>(slot), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        cell->SetEngagedColours(palette.engaged, palette.bypassed);
        cell->SetHighlightColours(palette.selected, palette.scene);
        const HUB_PEDAL_DATA record = sceneRecord(shown[slot]);
        cell->SetPedalData(&record, static_cast<int>(slot));
        cell->SetSelected(shown[slot].selected);
        cells->Add(cell, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
    }
    scene->SetMinSize(wxSize(560, -1));
    sizer->Add(scene, 1, wxEXPAND | wxALL, 12);
}

}  // namespace orvel::gallery

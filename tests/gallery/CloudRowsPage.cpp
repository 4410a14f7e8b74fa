// Rows of the cloud browser as each list shows them: Community (heart and
// save to library), Factory (heart only), My Published (edit and unpublish)
// and My Library (edit, publish and delete, no heart); the second row is the
// selected one, with its outline. The creator's record is already loaded, so
// the photo shows without a service.

#include "GalleryPages.h"
#include "base/ResourceFolder.h"
#include "cloud/CloudRecords.h"
#include "cloud/ui/webPresetCell.h"
#include "ui/AppearanceManager.h"
#include "ui/PedalThumbnails.h"

#include <wx/sizer.h>

#include <array>
#include <memory>

namespace orvel::gallery {

namespace {

struct RowSample {
    const char* name;
    int productId;
    const char* effect;
    const char* description;
    int likes;
    bool liked;
    int daysAgo;
};

constexpr std::array<RowSample, 4> kSamples{{
    {"Glass Shimmer", 243, "Harmonic tremolo", "Slow and wide, for clean arpeggios & pads.", 1234, true, 3},
    {"Factory Drive", 248, "Low-pass sweep", "", 87, false, 41},
    {"Dusty Tape", 245, "", "Warped and lo fi; try it on a bass line as well as on chords.", 7, false, 0},
    {"Warm Wash", 246, "Modulated drive", "A lo fi wash of warm modulation", 0, false, 12},
}};

}  // namespace

void buildCloudRowsPage(wxWindow* page, wxSizer* sizer) {
    static CreatorInfo creator;
    creator.objectId = "Gallery1";
    creator.photo = std::make_shared<WebPresetManager::File>();
    creator.photo->localPath = (resourceFolder() + "/img_profile_placeholder.png").utf8_string();
    creator.loadState = CreatorInfo::loaded;
    static std::array<WebPresetManager::Preset, 4> presets;
    static std::unique_ptr<PedalThumbnailSet> thumbnails;
    thumbnails = std::make_unique<PedalThumbnailSet>(static_cast<float>(page->GetContentScaleFactor()));

    const bool dark = AppearanceManager::getInstance().isDarkMode();
    static const char* const lists[] = {"Community", "Factory", "My Published", "My Library"};
    for (int list = 0; list < 4; ++list) {
        const RowSample& sample = kSamples[static_cast<std::size_t>(list)];
        WebPresetManager::Preset& preset = presets[static_cast<std::size_t>(list)];
        preset.name = sample.name;
        preset.productID = sample.productId;
        preset.effectName = sample.effect;
        preset.description = sample.description;
        preset.creatorName = list == 1 ? "" : "lofi_anna";
        preset.likes_count = sample.likes;
        preset.liked = sample.liked;
        preset.selected = list == 1;
        preset.createdAt = std::make_shared<wxDateTime>(wxDateTime::Today() - wxDateSpan::Days(sample.daysAgo));
        preset.userInfoObject = &creator;

        auto* cell =
            new webPresetCell(page, wxID_ANY, wxDefaultPosition, wxSize(480, 150), wxTAB_TRAVERSAL, &silentService());
        cell->SetMinSize(wxSize(480, 150));
        cell->SetAppearance(dark ? 1 : 0);
        cell->ApplyColours();
        cell->ReloadButtonImages();
        cell->thumbnails = thumbnails.get();
        cell->SetPreset(list, &preset, list);
        auto* row = new wxBoxSizer(wxVERTICAL);
        row->Add(cell, 0, wxEXPAND);
        sizer->Add(labelled(page, lists[list], row), 0, wxLEFT | wxRIGHT | wxTOP, 6);
    }
    page->SetBackgroundColour(dark ? wxColour(0, 0, 0) : wxColour(216, 216, 216));
}

}  // namespace orvel::gallery

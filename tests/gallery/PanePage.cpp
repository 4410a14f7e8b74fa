// The "pane" page: the device preset list pane bound to an emulated model-262
// pedal (a few stored presets, one row marked edited) and, beside it, a
// second pane bound to the emulated hub (a few stored scenes); then the tab
// strips and the save-as dialog.

#include "GalleryPages.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "sim/TY164Emulator.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

namespace orvel::gallery {

void buildPaneDialogs(wxWindow* page, wxSizer* sizer);

namespace {

PresetViewer* paneFor(wxWindow* page, wxtyUsbDevice* device) {
    auto* pane = new PresetViewer(page, wxID_ANY, wxDefaultPosition, wxSize(360, 520));
    pane->SetMinSize(wxSize(360, 520));
    pane->SetDevice(device);
    return pane;
}

wxSizer* alone(wxWindow* window) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(window, 1, wxEXPAND);
    return box;
}

}  // namespace

void buildPanePage(wxWindow* page, wxSizer* sizer) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);

    if (wxtyUsbDevice* pedal = galleryDevice("262")) {
        pedal->savePreset(pedal->m_presetLocations.at(0).number, "Cathedral");
        pedal->savePreset(pedal->m_presetLocations.at(2).number, "Slap Room");
        pedal->readAllPresets();
        PresetViewer* pane = paneFor(page, pedal);
        pane->SetPresetLocations(pedal->m_presetLocations);
        pane->m_presetList->SetSelection(2);
        pane->MarkSelectionEdited(true);
        row->Add(labelled(page, "model 262", alone(pane)), 0, wxALL, 8);
    }

    if (auto* hub = dynamic_cast<TY164_USB*>(galleryDevice("164"))) {
        if (auto* emulator = dynamic_cast<sim::TY164Emulator*>(galleryEmulator("164"))) {
            emulator->storeScene(0, "Verse", {});
            emulator->storeScene(1, "Chorus", {});
            emulator->storeScene(4, "Solo", {});
        }
        hub->loadSceneNames();
        PresetViewer* pane = paneFor(page, hub);
        pane->SetDeviceSource([hub] { return std::vector<wxtyUsbDevice*>{hub}; });
        pane->SetHubScenes(hub->m_scenes);
        pane->m_presetList->SetSelection(1);
        row->Add(labelled(page, "hub scenes", alone(pane)), 0, wxALL, 8);
    }

    auto* dialogs = new wxBoxSizer(wxVERTICAL);
    buildPaneDialogs(page, dialogs);
    row->Add(dialogs, 0, wxALL, 8);
    sizer->Add(row, 0, wxALL, 0);
}

}  // namespace orvel::gallery

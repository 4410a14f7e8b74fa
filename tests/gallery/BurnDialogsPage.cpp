// The two windows a downloaded preset may meet on its way into a pedal:
// "burn" opens the burn dialog as the main window builds it, on an emulated
// overdrive's memory locations (two of them named), and the "Choose Pedal"
// list the main window offers for a fuzz preset and a hub scene of three
// pedals, with its padded lines. Both are windows of their own beside the
// gallery's frame. The page prints "burn: ready" once both are shown
// (tools/screenshot.sh --ready).

#include "GalleryPages.h"
#include "base/Prompts.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "device/wxtyUsbDevice.h"
#include "documents/ScenePresetChoice.h"

#include <wx/choicdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <cstdio>

namespace orvel::gallery {

namespace {

void openBurnDialog(wxWindow* frame) {
    wxtyUsbDevice* pedal = galleryDevice("244");
    if (pedal != nullptr) {
        // Identification tells the pedal its model, and with it its locations.
        pedal->queryDeviceInfo();
        pedal->readAllPresets();
    }
    if (pedal != nullptr && pedal->m_presetLocations.size() >= 3) {
        pedal->savePreset(pedal->m_presetLocations.at(0).number, "Crunch");
        pedal->savePreset(pedal->m_presetLocations.at(2).number, "Glass Fuzz");
        pedal->readAllPresets();
    }
    wxtySaveAsDialog* dialog = wxtySaveAsDialog::CreateBurnDialog(
        frame, pedal != nullptr ? pedal->m_presetLocations : std::vector<TYPresetLocation>{}, "Dusty Tape");
    const wxRect beside = frame->GetScreenRect();
    dialog->Move(beside.GetRight() + 20, beside.GetTop());
    dialog->Show();
}

wxDialog* openChoosePedal(wxWindow* frame) {
    HUB_SCENE_DATA scene;
    const struct {
        int productId;
        std::uint8_t channel;
    } pedals[] = {{260, 0}, {244, 5}, {262, 2}};
    for (std::size_t slot = 0; slot < std::size(pedals); ++slot) {
        scene.pedals[slot].productId = static_cast<std::uint16_t>(pedals[slot].productId);
        scene.pedals[slot].midiChannel = pedals[slot].channel;
    }
    scene.pedalCount = static_cast<std::uint16_t>(std::size(pedals));
    wxArrayString lines;
    for (const wxString& line : scenePresetChoice(scene, 245).lines) {
        lines.Add(line);
    }
    auto* dialog =
        new wxSingleChoiceDialog(frame, "Please select which pedal you want to apply the preset to:", "Choose Pedal",
                                 lines, nullptr, kSingleChoiceStyle);
    dialog->SetSelection(0);
    const wxRect below = frame->GetScreenRect();
    dialog->Move(below.GetLeft(), below.GetBottom() + 20);
    dialog->Show();
    return dialog;
}

}  // namespace

void buildBurnDialogsPage(wxWindow* page, wxSizer* sizer) {
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                "The burn dialog on an emulated overdrive (right) and the pedal choice for a "
                                "fuzz preset on a scene of three pedals (below)"),
               0, wxALL, 12);
    page->CallAfter([page] {
        wxWindow* frame = wxGetTopLevelParent(page);
        frame->Move(10, 10);
        openBurnDialog(frame);
        openChoosePedal(frame);
        std::printf("burn: ready\n");
        std::fflush(stdout);
    });
}

}  // namespace orvel::gallery

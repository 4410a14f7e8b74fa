// Attaching a device: the lists and toggles its firmware offers and the poll
// rate; recalling a preset; the settings a hub scene holds for the pedal.
#include "base/FirmwareNumbers.h"
#include "device/wxtyUsbDevice.h"
#include "documents/HubSceneDocument.h"
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/translation.h>

#include <algorithm>
#include <cstddef>

namespace {

// Replaces the items only when they differ, and shows the selection again
// from `stored` (the list's length may have changed under it).
void setItems(wxtyCustomChoice& choice, const wxArrayString& items, int stored) {
    if (choice.GetStrings() == items) {
        return;
    }
    choice.Set(items);
    choice.SetSelection(-1);
    if (stored >= 0 && stored < static_cast<int>(items.size())) {
        choice.SetSelection(stored);
    }
}

}  // namespace

void TY270_Zorb_Editor::SetDevice(wxtyUsbDevice* device) {
    wxtyKitEditor::SetDevice(device);
    if (m_scrolledWindow == nullptr) {
        return;  // made by class name and never created: no controls yet
    }
    const orvel::zorb::ZorbParamBlock p = Params();
    const int channel = ShownChannel();
    const auto toggles = {m_mute1Toggle, m_mute2Toggle, m_scaleQToggle};

    if (device != nullptr && NewFirmware()) {
        setItems(*m_inputHighPassChoice,
                 orvel::zorb::shownItems(orvel::zorb::highPassItems(orvel::zorb::kHighPassCount)),
                 p.inputHighPass(channel));
        // The pictures stay those the list was built with.
        setItems(*m_band10TypeChoice, orvel::zorb::shownItems(orvel::zorb::itemsOf(orvel::zorb::kBand10TypeItems)),
                 m_band10TypeChoice->GetSelection());
        // Appended to the older five-item list only, so never twice.
        if (m_routingChoice->GetStrings().size() + 1 == orvel::zorb::kRoutingItems.size()) {
            setItems(*m_routingChoice, orvel::zorb::shownItems(orvel::zorb::itemsOf(orvel::zorb::kRoutingItems)),
                     p.routingOption());
        }
        for (wxtyCustomToggle* toggle : toggles) {
            toggle->Show(true);
            toggle->Enable(true);
        }
        m_equalizerPanel->Layout();
    } else {
        if (static_cast<int>(m_inputHighPassChoice->GetStrings().size()) == orvel::zorb::kHighPassCount) {
            setItems(*m_inputHighPassChoice,
                     orvel::zorb::shownItems(orvel::zorb::highPassItems(orvel::zorb::kOldHighPassCount)),
                     p.inputHighPass(channel));
        }
        // Greyed, not hidden: the page keeps its shape.
        for (wxtyCustomToggle* toggle : toggles) {
            toggle->Enable(false);
        }
    }

    ApplyPollTiming(device);
}

void TY270_Zorb_Editor::ApplyPollTiming(const wxtyUsbDevice* device) {
    // The device's own firmware, whatever its class: a hub of 1.16 or later
    // polls fast even for an older pedal behind it. Any other device polls
    // at the model's usual rate, also after a faster one.
    if (device != nullptr && orvel::firmwareHundredths(device->m_firmwareVersion.load()) >= kNewFirmware) {
        SetPollTiming(kFastPollTickMs, kFastPollPeriodMs);
    } else if (const orvel::EditorModelRow* row = GetModelRow()) {
        SetPollTiming(row->pollTickMs, row->pollPeriodMs);
    }
}

int TY270_Zorb_Editor::RecallDevicePreset(int location) {
    const int result = wxtyKitEditor::RecallDevicePreset(location);
    // The recalled preset's settings arrive with the next poll, whole.
    m_presetChanged = true;
    return result;
}

void TY270_Zorb_Editor::ShowHubSceneSettings() {
    if (m_sceneDocument == nullptr || m_sceneDocument->scene() == nullptr) {
        return;
    }
    // A linked slot that holds another model's settings is not this pedal's:
    // the block stays, and the header still names the scene.
    const HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
    if (m_hubSceneSlot != -1 && (slot == nullptr || slot->productId != kModel)) {
        SetHubHeaderSceneName(m_sceneDocument->scene()->name);
        return;
    }
    // The whole block comes from the scene: the whole curve is redrawn. The
    // kit copies as many bytes as the slot holds, never more than the block.
    if (m_hubSceneSlot != -1) {
        m_presetChanged = true;
    }
    wxtyKitEditor::ShowHubSceneSettings();
}

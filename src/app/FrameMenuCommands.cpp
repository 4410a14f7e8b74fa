// The main window's menu commands: about, factory reset, the MIDI map
// editor, and the editor notebook's page changes.

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "editors/kit/DeviceDialogRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "midi/ui/MidiMapEditor.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/aui/auibook.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include <optional>

using orvel::asHub;

namespace {

constexpr const char* kProgramName = "Orvel Desktop";

constexpr const char* kFactoryResetCaption = "Factory Reset";
constexpr const char* kNoDeviceForReset =
    "Please select a device in the Connections Window to perform a Factory Reset.";
constexpr const char* kConfirmResetCaption = "Confirm Factory Reset!";
constexpr const char* kResettingMessage = "Resetting to Factory Defaults...";
constexpr const char* kResetStatusCaption = "Factory Reset Status";
constexpr const char* kResetFailed = "Factory Reset was not successful.";
constexpr const char* kResetDone = "Factory Reset successful.";

constexpr const char* kBuildingMidiMapCaption = "Building MIDI Map Editor";
constexpr const char* kBuildingMidiMapMessage = "Please wait while the MIDI Map Editor is built.";

constexpr long kOperationProgressStyle = orvel::kProgressAppModal | orvel::kProgressAutoHide;

wxString confirmResetText(const wxString& deviceName) {
    return "Are you sure you want to perform a Factory Reset of your " + deviceName +
           "?\r\nPlease Note: All User Presets and Hardware Settings (Globals) will be erased.";
}

}  // namespace

void OrvelDesktopFrame::bindMenuCommands() {
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnFactoryReset, this, kFactoryResetId);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnEditMidiMap, this, kEditMidiMapId);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSED, &OrvelDesktopFrame::OnEditorPageClosed, this, kNotebookId);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &OrvelDesktopFrame::OnEditorPageChanged, this, kNotebookId);
}

wxString OrvelDesktopFrame::VersionText(double version) {
    // Written without the locale: a decimal comma would end up in the version.
    wxString text = wxString::FromCDouble(version, 3);
    if (text.length() > 3) {
        text.insert(3, ".");
    }
    return text;
}

void OrvelDesktopFrame::OnAbout(wxCommandEvent& /*event*/) {
    orvel::AboutBox about;
    about.name = kProgramName;
    about.version = VersionText(kProgramVersion);
    about.webSite = kWebSite;
    about.makerLine = kMakerLine;
    orvel::prompter().aboutBox(about);
}

void OrvelDesktopFrame::OnFactoryReset(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    if (device == nullptr) {
        orvel::prompter().message(kNoDeviceForReset, kFactoryResetCaption, wxOK | wxCENTRE);
        return;
    }
    if (orvel::prompter().message(confirmResetText(device->m_name.load()), kConfirmResetCaption, wxYES_NO) != wxYES) {
        return;
    }

    // A device list tick meanwhile would talk to the device (or find it
    // gone while it restarts) in the middle of the reset.
    wxtyUsbManager::EnumerationPause enumeration(*m_usbManager);
    // The device's editor polls it from its own thread; neither the reset
    // nor the reading of the emptied memory may meet a poll on the device.
    wxtyEditorBase* editor = findEditorForDevice(device, 0);
    std::optional<PollingPause> polling;
    if (editor != nullptr) {
        polling.emplace(*editor);
    }

    bool reset = false;
    {
        const auto progress =
            orvel::prompter().progress(kFactoryResetCaption, kResettingMessage, 100, kOperationProgressStyle);
        // The window keeps painting while the device resets. The reset does
        // not wait for the window's first paint, which its pulse brings and
        // which is slow: the pulse is shown while the reset is on its way.
        reset = orvel::runFlow(*progress, [&](orvel::FlowProgress& reporter) {
            reporter.pulse();
            return device->factoryReset();
        });
    }
    if (!reset) {
        orvel::prompter().message(kResetFailed, kResetStatusCaption, wxOK | wxCENTRE);
        return;
    }
    orvel::prompter().message(kResetDone, kResetStatusCaption, wxOK | wxCENTRE);

    m_presetViewer->ClearList();
    setPresetPaneDevice(m_presetViewer, device);
    wxListBox* list = m_presetViewer->m_presetList;
    wxBusyCursor busy;
    if (TY164_USB* hub = asHub(device)) {
        // The emptied scene list and the current scene are read on a worker.
        const int current = orvel::runBusy(
            [&](orvel::FlowProgress&) {
                hub->loadSceneNames();
                return hub->readCurrentPreset();
            },
            orvel::FlowKind::Reads);
        m_presetViewer->SetHubScenes(hub->scenes());
        // The hub reports no current scene (-1) after a reset; a number
        // beyond the list selects nothing either.
        if ((current & 0xFF) != 0) {
            list->SetSelection(current >= 0 && static_cast<unsigned int>(current) < list->GetCount() ? current
                                                                                                     : wxNOT_FOUND);
        }
        return;
    }
    scanDevicePresets(*device, false);
    m_presetViewer->SetPresetLocations(device->m_presetLocations);
}

void OrvelDesktopFrame::OnEditMidiMap(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    // The hub has no MIDI map of its own; its pedals have theirs.
    if (device == nullptr || device->m_model.load() == kHubModel) {
        return;
    }
    wxDialog* editor = nullptr;
    {
        // Building the editor reads the device's MIDI map.
        const auto progress =
            orvel::prompter().progress(kBuildingMidiMapCaption, kBuildingMidiMapMessage, 100, kOperationProgressStyle);
        progress->pulse();
        // The editor's read runs on a worker under this window.
        const orvel::MidiMapReadProgress readProgress(*progress);
        orvel::DeviceDialogCreation creation;
        creation.parent = this;
        creation.device = device;
        creation.id = kMidiMapEditorId;
        creation.caption = device->m_name.load() + " MIDI Map Editor";
        creation.size = wxSize(430, 550);
        creation.style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
        editor = orvel::createDeviceDialog(orvel::kMidiMapEditorClass, creation);
    }
    if (editor == nullptr) {
        return;
    }
    Raise();
    editor->ShowModal();
    editor->Destroy();
}

void OrvelDesktopFrame::OnEditorPageClosed(wxAuiNotebookEvent& event) {
    event.Skip();
    if (m_notebook != nullptr && m_presetViewer != nullptr && m_notebook->GetPageCount() == 0) {
        m_presetViewer->setEditorOpen(false);
    }
}

void OrvelDesktopFrame::OnEditorPageChanged(wxAuiNotebookEvent& event) {
    // The frame's own page handler (the device of the page shown) runs too.
    event.Skip();
    if (m_notebook == nullptr) {
        return;
    }
    auto editorAt = [this](int index) -> wxtyEditorBase* {
        if (index < 0 || static_cast<std::size_t>(index) >= m_notebook->GetPageCount()) {
            return nullptr;
        }
        return dynamic_cast<wxtyEditorBase*>(m_notebook->GetPage(static_cast<std::size_t>(index)));
    };
    if (wxtyEditorBase* left = editorAt(event.GetOldSelection())) {
        left->SetPollingPaused(true);
    }
    if (wxtyEditorBase* shown = editorAt(event.GetSelection())) {
        shown->SetPollingPaused(false);
    }
}

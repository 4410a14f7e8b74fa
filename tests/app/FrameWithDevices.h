#pragma once
// The main window opened with emulated devices plugged in, in a temporary
// home, for the app tests: the devices listed, helpers to select them and to
// add editor pages.

#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/RunEvents.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/SettleManager.h"
#include "device/ui/wxtyUsbManager.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "support/GuiTest.h"
#include "support/TempHome.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/menu.h>

#include <memory>
#include <string>
#include <vector>

namespace orvel::test {

// The hub's model number.
inline constexpr int kHubModel = 164;

// A menu command as the menu bar hands it to the frame.
inline void chooseMenu(OrvelDesktopFrame& frame, int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    frame.ProcessWindowEvent(command);
}

// The path the transport knows a device by.
inline std::string pathOf(const wxtyUsbDevice& device) { return device.m_path.ToStdString(); }

class FrameWithDevices : public ::testing::Test {
protected:
    void TearDown() override {
        if (frame != nullptr) {
            frame->Close(true);
            orvel::test::flushToolkitEvents();
        }
    }

    // Plugs the emulators, opens the frame and waits until every one is listed.
    void open(const std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>& devices) {
        for (const auto& device : devices) {
            transport->plug(device);
        }
        frame = new OrvelDesktopFrame(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition, wxSize(400, 300),
                                      MyApp::kMainFrameStyle);
        frame->Show();
        manager = frame->GetUsbManager();
        pane = frame->GetPresetViewer();
        notebook = frame->GetNotebook();
        // A selection or refresh ends with the pane filled, unless a test
        // of the scan itself says otherwise.
        frame->m_presetScanWaits = presetScanWaits;
        orvel::testing::settleManager(*manager);
        // The list's first tick, which the program's timer runs right after
        // start: its list-changed event refreshes the frame's panes, so it
        // comes before the test acts, not in the middle of it.
        manager->GetList().tick();
        orvel::testing::settleManager(*manager);
        ASSERT_TRUE(waitForPresetScan());
        ASSERT_EQ(manager->GetDeviceList().size(), devices.size());
    }
    void open(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>> devices;
        for (const std::string& name : names) {
            devices.push_back(orvel::sim::createEmulator(name));
        }
        open(devices);
    }

    wxtyUsbDevice* device(int model) { return manager->FindDeviceByModel(model); }
    // The pane's device scan reads on a worker and fills the pane when it
    // ends: the loop runs until then. False when it never ended.
    bool waitForPresetScan() {
        return orvel::test::runEventsUntil([this] { return !frame->IsPresetScanRunning(); });
    }
    // A card pressed: the selection, then its scan has filled the pane.
    void select(wxtyUsbDevice* selected) {
        manager->SelectDevice(selected);
        ASSERT_TRUE(waitForPresetScan());
    }
    bool hasRecoveryItem() const {
        return frame->GetDeviceMenu()->FindItem(OrvelDesktopFrame::kFirmwareRecoveryId) != nullptr;
    }
    int recoveryItems() const {
        int count = 0;
        for (const wxMenuItem* item : frame->GetDeviceMenu()->GetMenuItems()) {
            count += item->GetId() == OrvelDesktopFrame::kFirmwareRecoveryId ? 1 : 0;
        }
        return count;
    }
    wxString paneTitle() const { return pane->m_presetsLabel->GetLabel(); }

    // A row of the "Presets" pane picked as the user does: selected, then the
    // list's event (a double-click with wxEVT_LISTBOX_DCLICK).
    void clickRow(int row, wxEventType type = wxEVT_LISTBOX) {
        wxListBox* list = pane->m_presetList;
        list->SetSelection(row);
        wxCommandEvent click(type, list->GetId());
        click.SetEventObject(list);
        click.SetInt(row);
        list->GetEventHandler()->ProcessEvent(click);
    }

    // An editor page of the notebook for a device (null: offline) and product.
    template <class Editor = wxtyEditorBase>
    wxtyEditorBase* addPage(wxtyUsbDevice* pageDevice, int productId, const wxString& title) {
        auto* editor = new Editor();
        editor->Create(notebook, wxID_ANY, wxDefaultPosition, wxSize(200, 200), wxBORDER_NONE);
        editor->m_device = pageDevice;
        editor->m_productId = productId;
        notebook->AddPage(editor, title, false);
        return editor;
    }

    // What open() sets the frame's m_presetScanWaits to.
    bool presetScanWaits = true;
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    OrvelDesktopFrame* frame = nullptr;
    wxtyUsbManager* manager = nullptr;
    PresetViewer* pane = nullptr;
    wxtyAuiNoteBook* notebook = nullptr;
};

}  // namespace orvel::test

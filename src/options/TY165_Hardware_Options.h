#pragma once
// The global settings of the model-165 MIDI foot controller and its memory
// backup. The settings are 22 bytes of the controller's own memory at
// 0x7FC0; every change stores the control's value in the dialog's copy and
// writes the block back at once, followed by the option and save commands.
// "Create Backup" saves the whole 64 KB memory to a file, "Load Backup"
// writes one back; a load that wrote every line leaves the backup-loaded
// flag set for the main window, which then reads an open editor again.
//
// The dialog reads the settings once, when it is made. When that read
// fails, the setting controls keep their creation values and stay disabled,
// so nothing made up is ever written to the controller; the backup buttons
// stay usable. A write sends the 32 bytes that were read, the settings part
// updated, so the bytes after the settings go back as the controller holds
// them.
//
// GUI thread only.

#include "options/HardwareOptionsRegistry.h"

#include <wx/dialog.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

class TY165_USB;
class wxButton;
class wxtyUsbDevice;

class TY165_Hardware_Options : public wxDialog, public orvel::HardwareOptionsHooks {
public:
    static constexpr wxWindowID kDialogId = 11316;
    static constexpr int kSettingsAddress = 0x7FC0;
    // What is read and written: one 32-byte memory block.
    static constexpr std::size_t kBlockLength = 32;
    // The settings part of the block.
    static constexpr std::size_t kSettingsLength = 22;
    static constexpr std::size_t kSettingCount = 12;

    // For the toolkit's creation by class name: no window yet; the window
    // and then SetOptionsDevice complete it.
    TY165_Hardware_Options();
    TY165_Hardware_Options(wxWindow* parent, TY165_USB* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the block and shows it; a failed read leaves the controls as
    // they are and disabled.
    void LoadSettings();
    // The block to the controller, then the option and save commands. Nothing
    // while no block was read.
    void WriteSettings();

    // True once a backup load wrote every line to the controller.
    bool IsBackupLoaded() const { return m_backupLoaded; }
    bool WasBackupLoaded() const override { return IsBackupLoaded(); }
    // The rest of the construction for a dialog made by class name; a dialog
    // that has its controls already only takes the device.
    void SetOptionsDevice(wxtyUsbDevice* device) override;
    // Taken around the backup's and the load's device work.
    void SetDeviceHold(orvel::DeviceHold hold) override { m_deviceHold = std::move(hold); }

private:
    void CreateControls();

    void OnOptionChanged(wxCommandEvent& event);
    void ExportMemoryBackup(wxCommandEvent& event);
    void ImportMemoryBackup(wxCommandEvent& event);

    // Stores the value of the setting control `id` in the block and writes it.
    void StoreSetting(int id);

    // The setting controls in the order of the settings table.
    std::array<wxWindow*, kSettingCount> m_settingControls{};
    wxButton* m_createBackup = nullptr;
    wxButton* m_loadBackup = nullptr;

    TY165_USB* m_device = nullptr;  // borrowed from the device list
    orvel::DeviceHold m_deviceHold;
    // The block as read, the settings in its first 22 bytes as the user
    // changed them.
    std::array<std::uint8_t, kBlockLength> m_block{};
    bool m_loaded = false;
    bool m_backupLoaded = false;

    wxDECLARE_DYNAMIC_CLASS(TY165_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY165HardwareOptions();

}  // namespace orvel

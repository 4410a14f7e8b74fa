#pragma once
// The program's one main window: the menu bar, the docked "Connections"
// (device list), "Presets" and flash read-back panes around the notebook of
// editor pages, the saved window geometry, the MIDI output client and the hub
// scene document every hub editor shares. Device events, menu commands and
// the panes' requests arrive here and are answered on the GUI thread.

#include "base/Prompts.h"
#include "cloud/ReleaseNote.h"
#include "documents/ProgrammingFileList.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvel {
class PresetDocument;
class Progress;
}  // namespace orvel
namespace WebPresetManager {
class Manager;
}
namespace orvel::midi {
class OutputPorts;
}
class FlashReadBack;
class HubSceneDocument;
class PresetViewer;
class wxTimer;
class RtMidiOut;
class wxAuiManagerEvent;
class wxAuiNotebookEvent;
class wxMenu;
class wxMenuBar;
class wxtyAuiNoteBook;
class wxtyEditorBase;
class wxtyUsbDevice;
class wxtyUsbManager;

// Points the preset pane at a device (none keeps the pane's name and title)
// and titles the pane after it.
void setPresetPaneDevice(PresetViewer* pane, wxtyUsbDevice* device);

class OrvelDesktopFrame : public wxFrame {
public:
    // Child window ids.
    static constexpr int kUsbManagerId = 20001;
    static constexpr int kFlashReadBackId = 20002;
    static constexpr int kNotebookId = 20004;
    static constexpr int kPresetViewerId = 20005;

    // Menu ids besides the toolkit's quit (5006) and about (5014).
    enum : int {
        kShowConnectionsId = 9000,
        kShowPresetsId = 9004,
        kFactoryResetId = 9005,
        kCreateBackupId = 9006,
        kLoadBackupId = 9007,
        kEditMidiMapId = 9008,
        kFirmwareRecoveryId = 9009,
        kPreferencesId = 10000,
    };
    static constexpr const char* kFirmwareRecoveryText = "Vandrimel 2 Firmware Recovery";

    // One entry of the "Show Offline Device Editor" submenu.
    struct OfflineEditorItem {
        const char* text;
        int id;
    };
    // The submenu's entries in menu order.
    static const std::vector<OfflineEditorItem>& offlineEditorItems();

    static constexpr const char* kConnectionsCaption = "Connections";
    static constexpr const char* kPresetsCaption = "Presets";
    static constexpr const char* kFlashReadBackCaption = "Flash Readback Window";

    // Sets the members up without creating the window.
    OrvelDesktopFrame();
    OrvelDesktopFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style);
    ~OrvelDesktopFrame() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // ---- Parts the handlers and tests reach ----

    wxtyUsbManager* GetUsbManager() const { return m_usbManager; }
    wxAuiManager& GetAuiManager() { return m_auiManager; }
    wxtyAuiNoteBook* GetNotebook() const { return m_notebook; }
    PresetViewer* GetPresetViewer() const { return m_presetViewer; }
    FlashReadBack* GetFlashReadBack() const { return m_flashReadBack; }
    HubSceneDocument* GetHubSceneDocument() const { return m_hubSceneDocument.get(); }
    // Null when the system offered no MIDI service.
    RtMidiOut* GetMidiOut() const { return m_midiOut.get(); }
    wxMenu* GetDeviceMenu() const { return m_deviceMenu; }
    wxMenu* GetViewMenu() const { return m_viewMenu; }
    wxMenu* GetOfflineEditorMenu() const { return m_offlineEditorMenu; }
    // The last size of the frame while it was not maximised.
    wxSize GetUnmaximizedSize() const { return {m_frameWidth, m_frameHeight}; }

    // The open editor page of a device: for the hub with a product id above
    // 0 the page of that pedal behind it, with 0 or less the hub's own
    // editor; for another device its page; without a device the page opened
    // for that product id (0 or less finds none). The earliest page wins;
    // null when none matches.
    wxtyEditorBase* findEditorForDevice(wxtyUsbDevice* device, int productId);

    // ---- Editors ----

    // Opens the editor of a model (0: the device's model) for a device (null:
    // offline) or, with a port index of 0 or more, for the pedal on that port
    // of the hub. A pedal whose firmware is too old gets the model's "Update
    // Needed" message and no editor; a model without an editor gets neither.
    // With the frame as parent the editor becomes the selected notebook page
    // and starts following its device; any other parent (the hub editor)
    // places it itself.
    wxtyEditorBase* OpenDeviceEditor(wxWindow* parent, wxtyUsbDevice* device, int model, int portIndex);
    // Opens the hub's scene editor as the selected page (null: refused, or no
    // hub editor in this program).
    wxtyEditorBase* OpenHubEditor(wxtyUsbDevice* device);
    // The page that should take a preset of a model: the selected page when
    // it fits, else the only page that fits, else the one the user picks
    // (none when the user cancels or no page fits).
    wxtyEditorBase* FindCompatibleEditor(int model);
    // Opens (or reuses) the notebook page of a scene pedal's editor.
    void OpenScenePedalEditorPage(int productId);
    // Links every open editor of a pedal behind the hub to the slot of the
    // current hub scene that holds its model.
    void LinkEditorsToCurrentScene();
    // Lists the selected device's presets (or the hub's scenes) in the
    // Presets pane again and selects its current one. The pane is emptied at
    // once and filled when the device has been read on a worker thread; the
    // window goes on meanwhile.
    void RefreshPresetList();

    // ---- The Presets pane's scan ----

    // A device's presets are being read for the pane, or a read waits for
    // the one running.
    bool IsPresetScanRunning() const;
    // Waits for the pane's scan (and the one waiting for it) to end and fills
    // the pane as its end does: for code that reads the device's locations
    // right after a selection. GUI thread.
    void settlePresetScan();
    // The same for a command about to talk to a device, with the window
    // painting while the read ends.
    void letPresetScanEnd();
    // For the frame's close, before its windows go: a running scan gives up
    // at its next read and its worker is joined; its list, and one waiting,
    // are dropped, and no scan starts any more. GUI thread.
    void stopPresetScan();
    // Set: a selection or a refresh returns only once its scan has ended and
    // the pane is filled, the window waiting meanwhile as it did when it read
    // the device itself. Tests of other flows set it, so that what they do after
    // a selection meets the pane as the user sees it then.
    bool m_presetScanWaits = false;
    // The open foot-controller editor reads all of its data again.
    void ReloadFootControllerEditor();

    // ---- Menu commands ----

    // The program's version number (one for the about box and the release
    // notes); the about box shows it as "0.8.71".
    static constexpr double kProgramVersion = orvel::kProgramReleaseVersion;
    // The about box's web address and the line naming the maker.
    static constexpr const char* kWebSite = orvel::kMakerWebSite;
    static constexpr const char* kMakerLine = orvel::kMakerLine;
    static constexpr int kMidiMapEditorId = 31000;

    // A version number as the about box writes it: three decimals with a
    // point before the last two (0.871 gives "0.8.71").
    static wxString VersionText(double version);

    // "&About": the about box with the program's name, version, web address
    // and maker.
    void OnAbout(wxCommandEvent& event);
    // "Factory Reset": after the user confirms, resets the selected device
    // behind a progress window, reports how it went and lists the device's
    // presets (the hub's scenes) again. The device list stops looking for
    // devices and the device's editor stops polling meanwhile.
    void OnFactoryReset(wxCommandEvent& event);
    // "Edit Device MIDI Map": the selected device's MIDI map editor, modal.
    // Nothing for the hub or without a selected device.
    void OnEditMidiMap(wxCommandEvent& event);
    // The last editor page closed: the preset pane learns that no editor is open.
    void OnEditorPageClosed(wxAuiNotebookEvent& event);
    // Polling follows the page shown: the page left pauses, the page shown resumes.
    void OnEditorPageChanged(wxAuiNotebookEvent& event);

    // ---- Preferences and the update notice ----

    // Shows the preferences dialog modally; it is gone when this returns.
    void OnPreferences(wxCommandEvent& event);
    // Shows the notes of newer releases that the update check queued
    // (wxEVT_UPDATE_NOTES_READY) in the update dialog, modally.
    void OnUpdatesAvailable(wxThreadEvent& event);

    // What the update check does with the cloud client's answer, on whatever
    // thread the client completes it: keeps the notes of versions newer than
    // this program and, when there are any, queues them to the frame as
    // wxEVT_UPDATE_NOTES_READY by way of the GUI thread, where `target` is
    // checked, so notes that arrive after the frame is gone are dropped. The
    // notes travel owned by the queued call and then by the event, so they
    // are freed whether or not anything handles them.
    // The frame's lifetime token: only the GUI thread reads or ends it, so it
    // needs no lock; worker threads merely carry weak references to it
    // through the queue (the update notice, the cloud upload's answers).
    struct UpdateNoticeTarget {
        OrvelDesktopFrame* frame;
    };
    static void ContinueUpdateCheck(const std::weak_ptr<UpdateNoticeTarget>& target,
                                    std::vector<WebPresetManager::ReleaseNote> notes);
    // The frame as ContinueUpdateCheck's target; expires with the frame.
    std::weak_ptr<UpdateNoticeTarget> GetUpdateNoticeTarget() const { return m_updateNoticeTarget; }
    std::shared_ptr<UpdateNoticeTarget> m_updateNoticeTarget;

    // ---- Programming files and update marks ----

    // Reads the programming-file folder into the list of programming files,
    // once, while the frame is created and before the device list's first
    // change; a folder that can be neither found nor created is told to the
    // user and leaves the list empty.
    void loadProgrammingFiles();
    // Recomputes the update marks of every listed device and of the hub's
    // pedals from the list, and repaints the device list when a mark it
    // shows changed. Runs on every device-list change.
    void refreshDeviceUpdateFlags();
    // Asks the release-note source (orvel::releaseNoteSource) for the
    // program's release notes and returns without waiting: the answer goes
    // to ContinueUpdateCheck, which queues the newer notes to the frame.
    void checkForUpdates();
    const std::vector<ProgrammingFileEntry>& GetProgrammingFiles() const { return m_programmingFiles; }

private:
    std::vector<ProgrammingFileEntry> m_programmingFiles;

public:
    // ---- Device backup files ----

    // "Create Device Backup" and "Load Device Backup" for the selected device:
    // the device list and the device's open editor leave it alone while the
    // command talks to it; after a load the Presets pane lists it again.
    void OnCreateDeviceBackup(wxCommandEvent& event);
    void OnLoadDeviceBackup(wxCommandEvent& event);

    // ---- Firmware and program download ----

    // Whether a programming file may be used for a device of
    // `expectedProduct` (the model number, or 261 for the model-260 variant):
    // it must name that product, and a beta file needs the user's Yes.
    bool checkProgrammingFileHeader(const wxString& path, int expectedProduct);
    // Writes the file's firmware through the device's boot loader, moving
    // `progress` along; -1 expects the device's own image size. True when the
    // device's checksum matched.
    bool downloadFirmware(const wxString& path, wxtyUsbDevice* device, orvel::Progress& progress, bool showMessages,
                          int expectedSize = -1);
    // Writes the file's program records into the device's flash and verifies
    // every block; the report shows when `showMessages`. True when all
    // verified.
    bool downloadProgram(const wxString& path, wxtyUsbDevice* device, orvel::Progress& progress, bool showMessages);

    // ---- Device firmware update flow ----

    // Opens the MIDI output client's port of a device (its product name and
    // instance number; see midi/DevicePort.h). False without a client, a
    // matching port or when the client fails; the update goes on either way.
    bool openDeviceMidiPort(const wxString& baseName, int instance);
    // Closes the client's port when one is open.
    void closeDeviceMidiPort();
    // The ports openDeviceMidiPort uses. Empty: the frame's RtMidi client.
    // Tests set a stand-in that records what is opened and closed.
    std::shared_ptr<orvel::midi::OutputPorts> m_deviceMidiPorts;
    // The longest real time the flow waits for the device list's worker to
    // identify devices; devices answer or time out well within it.
    static constexpr int kDeviceListWaitSeconds = 60;

private:
    // The flow's steps, one run per update.
    class FirmwareUpdate;

public:
    // ---- Display and older-line pedal firmware ----

    // Writes the "DISPLAY_FW" section of a model-270 programming file to the
    // device's display under `progress`: 1 written and verified, 0 failed or
    // refused, 255 the file has no such section (nothing was done).
    std::uint8_t UpdateDisplayFirmware(const wxString& path, wxtyUsbDevice* device, orvel::Progress& progress);

    // The update button of an older-line pedal's card under the selected hub
    // (wxEVT_USB_SUBDEVICE_UPDATE, int: the port index) and the menu command
    // "Vandrimel 2 Firmware Recovery" for a pedal that waits in its boot
    // loader on the hub's first port. Both write the file's firmware image
    // through the hub and tell the user whether the pedal's checksum matched.
    // The device list and every editor of the hub leave it alone meanwhile.
    void OnSubDeviceUpdate(wxCommandEvent& event);
    void OnFirmwareRecovery(wxCommandEvent& event);

private:
    // Run-time bindings of the two commands above.
    void bindPedalFirmware();

public:
    // ---- Preset and scene files ----

    // Loads a preset file (".pre") into the editor that can take it (opening
    // one for a connected device, or offline, when none is open); with a row
    // of 0 or more and a device of the preset's model, the Presets pane shows
    // the file's name on that row as an imported, edited preset. A file that
    // cannot be read or is no preset changes nothing and is refused with a
    // message; a preset no editor takes changes nothing.
    void ImportPresetFile(const wxString& fileName, const wxString& path, int row);
    // Loads a scene file (".scn") into the hub editor (opened first when
    // needed); with a hub and an existing row, the scene also goes into the
    // hub's scene list row and the pane marks that row imported and edited.
    // A file that cannot be read or holds no scene the hub editor takes
    // changes nothing and is refused with a message.
    void ImportSceneFile(const wxString& fileName, const wxString& path, int row);
    // What a preset file did to a slot of the current hub scene.
    enum class SlotPreset {
        // The slot holds the file's settings; a connected hub took them.
        written,
        // No preset the program can read: nothing changed.
        unreadable,
        // The slot cannot hold this preset (another model, or the full
        // preset of a pedal whose slot keeps a short record of its own), or
        // the hub did not take the write: the slot is as it was.
        notWritten,
    };
    // Puts a preset file's parameters into a slot (0-4) of the current hub
    // scene whose pedal takes that model, and sends the slot to the pedal
    // through the hub. Tells the user nothing; the caller does.
    SlotPreset ApplyPresetFileToSceneSlot(const wxString& fileName, const wxString& path, int slot);

    // Before another hub scene is recalled: when the current scene has
    // unsaved changes, asks whether to store it on the hub (its own location
    // or another one) or to drop the changes, does it and clears the edited
    // marks. False when the user chose to save and the scene was not stored
    // (the hub did not take it, or no location was chosen): the changed
    // scene must stay, marks and all, and nothing be recalled over it.
    bool PromptSaveChangedScene();

    // ---- The Presets pane's requests ----

    // A row was selected: the device (the hub: its scene) recalls it, through
    // its open editor page when there is one, which comes forward. The hub
    // first offers to store a changed scene. The list is disabled meanwhile.
    void OnPresetViewerSelect(wxCommandEvent& event);
    // A row was double-clicked: without an editor page of the device, one
    // opens and reads the preset the device recalled.
    void OnPresetViewerActivate(wxCommandEvent& event);
    // "Import": a scene file into the hub editor or a preset file into the
    // editor that takes it, for the pane's selected row.
    void OnPresetViewerImport(wxCommandEvent& event);
    // "Export": the device's open editor saved as a scene or preset file. The
    // file is replaced whole or not at all; a failed write is told.
    void OnPresetViewerExport(wxCommandEvent& event);
    // "Refresh": the pane lists the selected device again.
    void OnPresetViewerRefresh(wxCommandEvent& event);
    // "Save" and "Save As" of a hub scene: the pane's callable stores the
    // current scene; only when the hub took it are the unsaved marks cleared.
    void OnPresetViewerSaveScene(wxCommandEvent& event);
    void OnPresetViewerSaveSceneAs(wxCommandEvent& event);
    // "Save To Cloud": completes the pane's cloud preset from the device's
    // editor (opened when needed), uploads it and, for "Save and Publish",
    // publishes it. The pane always hears how it ended.
    void OnPresetViewerCloudSave(wxCommandEvent& event);
    // A cloud preset's file arrived (and the hub editor's request to apply a
    // preset): into a pedal of the current hub scene when the user wants,
    // otherwise into the editor of a compatible device (or an offline one).
    void OnPresetViewerPresetLoaded(wxCommandEvent& event);
    // A cloud preset to burn into a pedal: the pedal and the location are
    // chosen, the preset goes into the edit buffer and is stored there.
    void OnPresetViewerBurn(wxCommandEvent& event);

    // The cloud client the frame uploads through. Null: the process-wide one.
    // Tests set their own, the one the pane's cloud page uses.
    WebPresetManager::Manager* m_cloudManager = nullptr;

    static constexpr const char* kApplyPresetQuestion = "Do you want to apply this preset to current scene?";
    static constexpr const char* kChoosePedalCaption = "Choose Pedal";
    static constexpr const char* kChoosePedalMessage = "Please select which pedal you want to apply the preset to:";
    static constexpr const char* kNoCompatibleCaption = "No Compatible Device Connected";
    static constexpr const char* kNoCompatibleMessage = "Please connect a compatible device to burn this preset.";
    static constexpr const char* kPedalSelectionCaption = "Pedal Selection";
    static constexpr const char* kPedalSelectionMessage = "Select a pedal to burn the preset:";

private:
    void bindPresetPaneRequests();
    WebPresetManager::Manager& cloudManager();
    // Writes a downloaded preset into a device's location under a name;
    // false, with the user told, when the device did not take the preset.
    bool burnPreset(const orvel::PresetDocument& document, wxtyUsbDevice& device, int location, const wxString& name);

public:
    // ---- Handlers ----

    void OnSize(wxSizeEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    // The device list's selection changed: the preset pane lists the selected
    // device's presets (or the hub's scenes), its current preset is selected,
    // its editor page comes forward and the recovery command shows while the
    // hub is selected.
    void OnDeviceSelected(wxCommandEvent& event);
    // The editors' announcements.
    void OnEditorPresetEdited(wxCommandEvent& event);
    void OnEditorCurrentPreset(wxCommandEvent& event);
    void OnEditorHubPedalChanged(wxCommandEvent& event);
    // The hub editor's requests.
    void OnHubEditScenePedal(wxCommandEvent& event);
    void OnHubScenePedalsChanged(wxCommandEvent& event);
    void OnHubSceneListUpdate(wxCommandEvent& event);
    // The hub port's channel menu: item id kPortChannelMenuId + channel.
    void OnHubPortChannelMenu(wxCommandEvent& event);

    static constexpr int kPortChannelMenuId = 13000;

    // ---- Device events ----

    // The device manager's events (window id kUsbManagerId). Indexes that an
    // event carries are checked before they are used; an event whose device
    // or pedal is missing does nothing.

    // Editors whose device was unplugged and plugged in again get the new
    // device object (same path and model), then the update marks and the
    // preset pane are refreshed.
    void OnDeviceListChanged(wxCommandEvent& event);
    // The selected device's firmware update, with its editor's polling held
    // away from the device for the whole flow.
    void OnUpdateDevice(wxCommandEvent& event);
    // Shows the device's editor page, or opens it (the hub's scene editor for
    // the hub).
    void OnOpenEditor(wxCommandEvent& event);
    // A second press on the selected card: the hub re-reads its port table;
    // the device's editor page comes forward.
    void OnDeviceReselected(wxCommandEvent& event);
    // The selected device's hardware-options dialog, modal.
    void OnHardwareOptions(wxCommandEvent& event);
    // A pedal card of the hub: its editor, its hardware options (22X-line
    // pedals, modal), the scene editor's firmware prerequisites and the
    // pedal's MIDI channel menu.
    void OnSubDeviceOpenEditor(wxCommandEvent& event);
    void OnSubDeviceOptions(wxCommandEvent& event);
    void OnSubDeviceSelected(wxCommandEvent& event);
    void OnSubDeviceChannel(wxCommandEvent& event);

    // Replaces the firmware update flow OnUpdateDevice runs for a device.
    // Empty: the program's own flow runs. Tests set it to see what a flow
    // may do while the handler holds the editor's polling.
    std::function<void(wxtyUsbDevice&)> m_firmwareUpdateFlow;
    // How a pop-up menu is shown over the frame. Empty: at the mouse, until
    // it closes. Tests set it to read the menu and choose an item.
    std::function<void(wxMenu&)> m_showPopupMenu;

    static constexpr const char* kUpdateRequiredCaption = "Update Required";

private:
    void updateDeviceFirmware(wxtyUsbDevice& device);
    // The listed device at an event's index; null outside the list.
    wxtyUsbDevice* listedDevice(int index);

public:
    // ---- Flash read-back requests ----

    // The engineering panel's requests, answered for the selected device
    // (without one the user is told to select one; "Test" stays silent).
    // Dumps go into the panel's output box and show only bytes a read
    // returned. "Read" holds the device's editor's device mutex so its poll
    // cannot slip between the blocks; "Read To File" also offers to save the
    // dump; "Erase All" and "Test" ask first and send nothing on No.
    void OnFlashRead(wxCommandEvent& event);
    void OnFlashErase(wxCommandEvent& event);
    void OnFlashEraseAll(wxCommandEvent& event);
    void OnFlashReadRange(wxCommandEvent& event);
    void OnReadDspAddress(wxCommandEvent& event);
    void OnFlashTest(wxCommandEvent& event);

    // ---- View menu ----

    // The engineering item, offered only when the program runs with its
    // engineering option: it shows and hides the flash read-back pane.
    static constexpr int kShowFlashReadBackId = 9003;
    static constexpr const char* kShowFlashReadBackText = "Show Flash Readback Window";
    // The program's engineering option (--engineering), process-wide; a frame
    // reads it once, when it builds its menus.
    static void SetEngineeringMode(bool engineering);
    static bool IsEngineeringMode();
    // The View menu's commands: the pane toggles, the engineering item and
    // the offline editor pages of the "Show Offline Device Editor" submenu
    // (a new selected page without device each time). The event's id chooses.
    void OnViewCommand(wxCommandEvent& event);

private:
    // Binds the editor announcements named by `events` (EditorEvent bits) for
    // a window id, once.
    void bindEditorEvents(int windowId, unsigned events);
    // Run-time bindings of the device manager's events (Create's step 3), the
    // flash read-back panel's requests (step 6) and the View menu's commands.
    void bindDeviceEvents();
    void bindFlashReadBackRequests();
    void bindViewCommands();
    // Run-time bindings of the menu commands and of the preferences and
    // update notice.
    void bindMenuCommands();
    // Reads every preset location of a device (and, when asked, its current
    // preset) on a worker behind the busy cursor, once the pane's own scan
    // has ended. The device list holds still and the worker holds the mutex
    // of the device's open editor, so that editor's polling keeps away
    // meanwhile. Returns the current preset, -1 when not asked.
    int scanDevicePresets(wxtyUsbDevice& device, bool readCurrent);
    // Selects the Presets pane's row of a device's current preset when the
    // pane has that row; otherwise the selection stays.
    void selectPresetRow(int preset);
    // The pane's scan: what it reads, what its end fills the pane with.
    enum class PresetScanKind {
        Selection,  // every location (a hub: the scenes it listed when identified)
        Refresh,    // the same, but a hub reads its scene names again
    };
    struct PresetScan;
    struct PresetScanRequest {
        wxtyUsbDevice* device = nullptr;
        PresetScanKind kind = PresetScanKind::Selection;
        std::uint64_t generation = 0;
    };
    // Drops the result of the scan running (it gives up at its next read) and
    // of one waiting: the pane now shows another state.
    void abandonPresetScan();
    // Reads the device for the pane on a worker; after the scan running, when
    // there is one. Its end fills the pane from the event loop.
    void requestPresetScan(wxtyUsbDevice* device, PresetScanKind kind);
    void launchPresetScan(const PresetScanRequest& request);
    // The running scan's worker has ended (or ends now): joined, its result
    // shown unless abandoned, the device given back; then the scan waiting
    // starts.
    void finishPresetScan();
    // The worker's message that it ended, on the GUI thread.
    void presetScanEnded(std::uint64_t scanId);
    // Binds a handler for a window id once: a second binding replaces the first.
    void bindOnce(const wxEventTypeTag<wxCommandEvent>& type, void (OrvelDesktopFrame::*handler)(wxCommandEvent&),
                  int windowId);
    void bindUpdateNotice();
    // Run-time bindings of "Create Device Backup" and "Load Device Backup".
    void bindDeviceBackup();
    void buildMenus();
    void createPanes();
    void dockPanes();
    // Sizes (and maximises) the frame from the configuration, or to the
    // first-start geometry.
    void restoreGeometry();
    // The appearance listener: the palette's colour for the frame, the
    // empty notebook and the docking manager's background and sashes.
    void ApplyFramePalette(bool dark);

    wxMenuBar* m_menuBar = nullptr;
    wxMenu* m_deviceMenu = nullptr;
    wxMenu* m_fileMenu = nullptr;
    wxMenu* m_helpMenu = nullptr;
    wxMenu* m_viewMenu = nullptr;
    wxMenu* m_offlineEditorMenu = nullptr;
    std::unique_ptr<HubSceneDocument> m_hubSceneDocument;
    wxtyUsbManager* m_usbManager = nullptr;
    wxAuiManager m_auiManager;
    wxtyAuiNoteBook* m_notebook = nullptr;
    FlashReadBack* m_flashReadBack = nullptr;
    PresetViewer* m_presetViewer = nullptr;
    std::unique_ptr<RtMidiOut> m_midiOut;
    // Tries the close again once no device flow runs any more.
    std::unique_ptr<wxTimer> m_closeRetry;
    std::unique_ptr<PresetScan> m_presetScan;
    std::unique_ptr<PresetScanRequest> m_nextPresetScan;
    // Counts the pane's requests: a scan whose number is no longer the last
    // one's shows nothing.
    std::uint64_t m_presetScanGeneration = 0;
    std::uint64_t m_presetScanIds = 0;
    bool m_presetScansStopped = false;
    bool m_geometryReady = false;
    int m_frameWidth = 1200;
    int m_frameHeight = 650;
    bool m_listening = false;

    wxDECLARE_DYNAMIC_CLASS(OrvelDesktopFrame);
    wxDECLARE_EVENT_TABLE();
};

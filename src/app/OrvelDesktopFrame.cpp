#include "app/OrvelDesktopFrame.h"

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/FrameGeometry.h"
#include "app/FramePalette.h"
#include "base/AppConfig.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "engineering/FlashReadBack.h"
#include "midi/MidiOutputClient.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <RtMidi.h>
#include <wx/aui/dockart.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <algorithm>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

wxIMPLEMENT_DYNAMIC_CLASS(OrvelDesktopFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(OrvelDesktopFrame, wxFrame)
    EVT_SIZE(OrvelDesktopFrame::OnSize)
    EVT_MENU(wxID_EXIT, OrvelDesktopFrame::OnQuit)
    EVT_CLOSE(OrvelDesktopFrame::OnClose)
wxEND_EVENT_TABLE();
// clang-format on

const std::vector<OrvelDesktopFrame::OfflineEditorItem>& OrvelDesktopFrame::offlineEditorItems() {
    static const std::vector<OfflineEditorItem> items{
        {"Velmora Delay", 9100},        {"Oskaran Reverb", 9101}, {"Falvin Flanger", 9105},
        {"Nelvo Phaser", 9106},         {"Casko Chorus", 9107},   {"Druvel Tremolo", 9108},
        {"Ostrel Overdrive", 9102},     {"Baltrum Fuzz", 9103},   {"Glemmer Bass Distortion", 9104},
        {"Yelvin Reverb", 9109},        {"QY9 Synth", 9110},      {"Lorivan Filter", 9111},
        {"Dravmor Delay/Reverb", 9112}, {"Zorb", 9113},           {"Skarvo", 9114},
        {"Brovel Compressor", 9115},    {"Quintar Lo-Fi", 9116},  {"Hollet II", 9117},
    };
    return items;
}

namespace {

// wxGTK sends a top-level window a size event of its unchanged size once a
// window below it that took a font while hidden is first shown (its best size
// is measured anew then). The docked panes' layout does not follow those best
// sizes: laying out and painting the whole main window again, and saving its
// geometry, would only repeat what it shows, so such an event stops here.
// Until the frame stands every event passes: the first one after saves the
// geometry the frame was held to.
class UnchangedSizeFilter : public wxEvtHandler {
public:
    UnchangedSizeFilter(wxWindow* frame, const bool& standing) : m_frame(frame), m_standing(standing) {
        Bind(wxEVT_SIZE, &UnchangedSizeFilter::OnSize, this);
    }

private:
    void OnSize(wxSizeEvent& event) {
        if (!m_standing) {
            event.Skip();
            return;
        }
        // A bar shown or hidden changes the client area only: that is laid out.
        const wxSize size = event.GetSize();
        const wxSize client = m_frame->GetClientSize();
        if (event.GetEventObject() == m_frame && size == m_handled && client == m_handledClient) {
            return;
        }
        m_handled = size;
        m_handledClient = client;
        event.Skip();
    }

    wxWindow* m_frame;
    const bool& m_standing;
    wxSize m_handled = wxDefaultSize;
    wxSize m_handledClient = wxDefaultSize;
};

}  // namespace

OrvelDesktopFrame::OrvelDesktopFrame() = default;

OrvelDesktopFrame::OrvelDesktopFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style) {
    Create(parent, id, title, pos, size, style);
}

OrvelDesktopFrame::~OrvelDesktopFrame() {
    // The pane's scan posts to the frame and uses the device list.
    stopPresetScan();
    orvel::clearFlowStartHook(this);
    // Every flow of the frame has ended; the program's next frame (tests
    // make many) starts without the stop of this one's close.
    orvel::clearWorkStop();
    if (m_listening) {
        AppearanceManager::getInstance().removeListener(this);
    }
    m_midiOut.reset();
    for (wxEvtHandler* handler = GetEventHandler(); handler != nullptr && handler != this;
         handler = handler->GetNextHandler()) {
        if (dynamic_cast<UnchangedSizeFilter*>(handler) != nullptr) {
            RemoveEventHandler(handler);
            delete handler;
            break;
        }
    }
    m_auiManager.UnInit();
}

bool OrvelDesktopFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style) {
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    wxFont font = GetFont();
    font.SetPointSize(11);
    SetFont(font);
    m_geometryReady = false;

    m_usbManager = new wxtyUsbManager(this, kUsbManagerId);
    // A command that talks to a device lets the pane's reading of a new
    // selection end first, so the two never take turns on one device and
    // the list shows what was read.
    orvel::setFlowStartHook(this, [this] { letPresetScanEnd(); });
    Bind(wxEVT_USB_DEVICE_SELECTED, &OrvelDesktopFrame::OnDeviceSelected, this, kUsbManagerId);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnHubPortChannelMenu, this, kPortChannelMenuId, kPortChannelMenuId + 15);
    bindDeviceEvents();
    bindMenuCommands();
    bindUpdateNotice();
    bindDeviceBackup();
    bindPedalFirmware();
    bindPresetPaneRequests();

    // The image handlers are registered once, by the application's start-up.
    buildMenus();
    bindViewCommands();
    createPanes();
    bindFlashReadBackRequests();
    dockPanes();
    loadProgrammingFiles();
    restoreGeometry();
    Layout();
    Raise();
    m_geometryReady = true;

    m_midiOut = orvel::midi::openOutputClient();
    m_hubSceneDocument = std::make_unique<HubSceneDocument>();
    checkForUpdates();

    AppearanceManager::getInstance().addListener(this, [this](bool dark) { ApplyFramePalette(dark); });
    m_listening = true;
    return true;
}

void OrvelDesktopFrame::buildMenus() {
    m_menuBar = new wxMenuBar();

    m_fileMenu = new wxMenu();
    m_fileMenu->Append(wxID_EXIT, "&Quit", wxEmptyString, wxITEM_NORMAL);
    m_fileMenu->Append(kPreferencesId, "Preferences", wxEmptyString, wxITEM_NORMAL);

    m_deviceMenu = new wxMenu();
    m_deviceMenu->Append(kFactoryResetId, "Factory Reset", wxEmptyString, wxITEM_NORMAL);
    m_deviceMenu->Append(kCreateBackupId, "Create Device Backup", wxEmptyString, wxITEM_NORMAL);
    m_deviceMenu->Append(kLoadBackupId, "Load Device Backup", wxEmptyString, wxITEM_NORMAL);
    m_deviceMenu->Append(kEditMidiMapId, "Edit Device MIDI Map", wxEmptyString, wxITEM_NORMAL);

    m_viewMenu = new wxMenu();
    m_viewMenu->Append(kShowConnectionsId, "Show Connections Window", wxEmptyString, wxITEM_CHECK);
    m_viewMenu->Append(kShowPresetsId, "Show Presets Window", wxEmptyString, wxITEM_CHECK);
    m_offlineEditorMenu = new wxMenu();
    for (const OfflineEditorItem& item : offlineEditorItems()) {
        m_offlineEditorMenu->Append(item.id, item.text, wxEmptyString, wxITEM_NORMAL);
    }
    m_viewMenu->AppendSubMenu(m_offlineEditorMenu, "Show Offline Device Editor", wxEmptyString);
    m_viewMenu->Check(kShowConnectionsId, true);
    m_viewMenu->Check(kShowPresetsId, true);

    m_helpMenu = new wxMenu();
    m_helpMenu->Append(wxID_ABOUT, "&About", wxEmptyString, wxITEM_NORMAL);

    m_menuBar->Append(m_fileMenu, "&File");
    m_menuBar->Append(m_deviceMenu, "&Device");
    m_menuBar->Append(m_viewMenu, "&View");
    m_menuBar->Append(m_helpMenu, "&Help");
    SetMenuBar(m_menuBar);
}

void OrvelDesktopFrame::createPanes() {
    m_notebook = new wxtyAuiNoteBook(this, kNotebookId, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                                         wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                         wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_MIDDLE_CLICK_CLOSE | wxNO_BORDER);
    m_flashReadBack = new FlashReadBack(this, kFlashReadBackId, wxDefaultPosition, wxSize(400, 400), wxTAB_TRAVERSAL);
    m_presetViewer = new PresetViewer(this, kPresetViewerId, wxDefaultPosition, wxSize(500, 300),
                                      wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE);
    // Deferred scene writes find the hub in the device list as it is then.
    m_presetViewer->SetDeviceManager(m_usbManager);
}

void OrvelDesktopFrame::dockPanes() {
    m_auiManager.SetManagedWindow(this);
    PushEventHandler(new UnchangedSizeFilter(this, m_geometryReady));
    m_auiManager.AddPane(m_usbManager, wxAuiPaneInfo()
                                           .Name(kConnectionsCaption)
                                           .Caption(kConnectionsCaption)
                                           .Left()
                                           .Floatable(true)
                                           .MinSize(240, 500)
                                           .BestSize(240, 500)
                                           .Resizable(false));
    Bind(wxEVT_AUI_PANE_CLOSE, &OrvelDesktopFrame::OnPaneClose, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &OrvelDesktopFrame::OnNotebookPageChanged, this);
    m_auiManager.AddPane(m_notebook, wxAuiPaneInfo().Name("notebook").CentrePane().MinSize(475, 500));
    // At least as wide as the pane's content needs in this platform's font
    // (the logged-in user's strip is wider than the layout's 400 pixels).
    m_presetViewer->InvalidateBestSize();
    const int presetsWidth = std::max(400, m_presetViewer->GetBestSize().x);
    m_auiManager.AddPane(m_presetViewer, wxAuiPaneInfo()
                                             .Name(kPresetsCaption)
                                             .Caption(kPresetsCaption)
                                             .Right()
                                             .Resizable(true)
                                             .Floatable(true)
                                             .MinSize(presetsWidth, 400)
                                             .BestSize(presetsWidth, 400));
    m_auiManager.AddPane(m_flashReadBack, wxAuiPaneInfo()
                                              .Name(kFlashReadBackCaption)
                                              .Caption(kFlashReadBackCaption)
                                              .Right()
                                              .Resizable(false)
                                              .MinSize(240, 400)
                                              .Hide());
    m_auiManager.Update();
}

void OrvelDesktopFrame::restoreGeometry() {
    m_frameWidth = orvel::FrameGeometry::kDefaultWidth;
    m_frameHeight = orvel::FrameGeometry::kDefaultHeight;
    orvel::FrameGeometry saved;
    {
        const auto config = orvel::openAppConfig();
        saved = orvel::FrameGeometry::read(*config);
    }
    if (saved.found) {
        const wxSize size = saved.sizeWithin(wxDisplay(this).GetClientArea().GetSize());
        m_frameWidth = size.x;
        m_frameHeight = size.y;
        SetSize(size);
        if (saved.maximized) {
            Maximize(true);
        }
        Centre(wxBOTH);
    } else {
        SetSize(wxSize(orvel::FrameGeometry::kDefaultWidth, orvel::FrameGeometry::kDefaultHeight));
        Maximize(true);
    }
}

void OrvelDesktopFrame::ApplyFramePalette(bool dark) {
    const FramePalette palette = FramePalette::forAppearance(dark);
    SetBackgroundColour(palette.background);
    // The docking manager paints the frame's free area and the sashes with
    // its own art, over the frame's background: it needs the palette too.
    if (wxAuiDockArt* art = m_auiManager.GetArtProvider()) {
        art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, palette.background);
        art->SetColour(wxAUI_DOCKART_SASH_COLOUR, palette.second);
    }
    // The notebook without pages shows its own background in the centre.
    if (m_notebook != nullptr) {
        m_notebook->SetEmptyAreaColour(palette.background);
    }
    Refresh(true);
}

void OrvelDesktopFrame::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (!m_geometryReady) {
        return;
    }
    const bool maximized = IsMaximized();
    if (!maximized) {
        m_frameWidth = event.GetSize().GetWidth();
        m_frameHeight = event.GetSize().GetHeight();
    }
    {
        // Saved on every resize: a file that cannot be written is no news
        // worth a message box each time.
        wxLogNull quiet;
        const auto config = orvel::openAppConfig();
        orvel::FrameGeometry::write(*config, maximized, m_frameWidth, m_frameHeight);
    }
}

void OrvelDesktopFrame::OnQuit(wxCommandEvent& /*event*/) { Close(true); }

void OrvelDesktopFrame::OnClose(wxCloseEvent& event) {
    if (orvel::runningFlows() > 0) {
        // A device flow's window waits further down this thread's stack, and
        // the flow uses the frame. Read-only work stops at its next wait; a
        // write runs to its end, so no device is left half-written; the
        // frame goes once the flow has returned.
        orvel::requestWorkStop();
        if (event.CanVeto()) {
            event.Veto();
            if (!m_closeRetry) {
                m_closeRetry = std::make_unique<wxTimer>();
                m_closeRetry->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
                    if (orvel::runningFlows() == 0) {
                        m_closeRetry->Stop();
                        Close(true);
                    }
                });
            }
            m_closeRetry->Start(orvel::kStopSliceMs);
            return;
        }
    }
    if (m_closeRetry) {
        m_closeRetry->Stop();
    }
    // The pane's scan posts to the frame and uses the device list.
    stopPresetScan();
    // No device list tick may run into a frame that is going away.
    if (m_usbManager != nullptr) {
        m_usbManager->DisconnectTimer();
    }
    Destroy();
}

void OrvelDesktopFrame::OnPaneClose(wxAuiManagerEvent& event) {
    event.Skip();
    const wxAuiPaneInfo* pane = event.GetPane();
    if (pane == nullptr || m_viewMenu == nullptr) {
        return;
    }
    if (pane->caption == kConnectionsCaption) {
        m_viewMenu->FindItemByPosition(0)->Check(false);
    } else if (pane->caption == kPresetsCaption) {
        m_viewMenu->FindItemByPosition(1)->Check(false);
    }
}

void OrvelDesktopFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event) {
    event.Skip();
    if (m_notebook == nullptr || m_usbManager == nullptr) {
        return;
    }
    const int selection = m_notebook->GetSelection();
    if (selection == wxNOT_FOUND) {
        return;
    }
    auto* editor = dynamic_cast<wxtyEditorBase*>(m_notebook->GetPage(static_cast<std::size_t>(selection)));
    if (editor != nullptr && !editor->IsOffline()) {
        m_usbManager->SelectDevice(editor->m_device);
    }
}

void OrvelDesktopFrame::OnDeviceSelected(wxCommandEvent& /*event*/) {
    abandonPresetScan();
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    const bool listed = device != nullptr && !device->m_inBootMode.load();
    // The read starts first: the pane empties and the menus follow the
    // selection while the device answers.
    if (listed) {
        requestPresetScan(device, PresetScanKind::Selection);
    }
    m_presetViewer->ClearList();
    if (!listed) {
        return;
    }
    setPresetPaneDevice(m_presetViewer, device);

    // What depends on the model alone follows the selection at once; the
    // pane's rows follow when the device has been read.
    const int model = device->m_model.load();
    if (model != kFootControllerModel) {
        if (model == kHubModel && orvel::asHub(device) != nullptr) {
            if (m_deviceMenu->FindItem(kFirmwareRecoveryId) == nullptr) {
                m_deviceMenu->Append(kFirmwareRecoveryId, kFirmwareRecoveryText, wxEmptyString, wxITEM_NORMAL);
            }
        } else if (m_deviceMenu->FindItem(kFirmwareRecoveryId) != nullptr) {
            m_deviceMenu->Destroy(kFirmwareRecoveryId);
        }
    }
    if (wxtyEditorBase* editor = findEditorForDevice(device, 0)) {
        const int page = m_notebook->GetPageIndex(editor);
        if (page != wxNOT_FOUND) {
            m_notebook->SetSelection(static_cast<std::size_t>(page));
        }
    }
    if (m_presetScanWaits) {
        settlePresetScan();
    }
}

int OrvelDesktopFrame::scanDevicePresets(wxtyUsbDevice& device, bool readCurrent) {
    // The pane's own scan may be reading the same locations.
    letPresetScanEnd();
    // Hundreds of reports on a pedal with 128 locations, read on a worker
    // while the window paints. No list tick drops or re-identifies the
    // device meanwhile, and the open editor's polling keeps away: the worker
    // holds that editor's device lock.
    wxtyEditorBase* editor = findEditorForDevice(&device, 0);
    const wxtyUsbManager::EnumerationPause enumeration(*m_usbManager);
    return orvel::runBusy(
        [&](orvel::FlowProgress&) {
            std::optional<wxMutexLocker> lock;
            if (editor != nullptr) {
                lock.emplace(editor->m_deviceMutex);
            }
            device.readAllPresets();
            return readCurrent ? device.readCurrentPreset() : -1;
        },
        orvel::FlowKind::Reads);
}

// ---- The Presets pane's scan ----

namespace {

// The reads of a scan, on its worker; the device's current preset, -1 when
// it could not be read.
int readPresetsForPane(wxtyUsbDevice& device, bool sceneNames) {
    if (TY164_USB* hub = orvel::asHub(&device); hub != nullptr && sceneNames) {
        // The hub's 128 scene names, one exchange each.
        hub->loadSceneNames();
        return hub->readCurrentPreset();
    }
    device.readAllPresets();
    return device.readCurrentPreset();
}

}  // namespace

struct OrvelDesktopFrame::PresetScan {
    // Keeps an editor's polling away from its device while the pane's scan
    // reads it. The GUI thread goes on meanwhile, and the user may close the
    // editor's page: its hold went with it then.
    class PollingHold {
    public:
        explicit PollingHold(wxtyEditorBase& editor) : m_editor(&editor) { new (m_pause) PollingPause(editor); }
        ~PollingHold() {
            if (m_editor) {
                std::launder(reinterpret_cast<PollingPause*>(m_pause))->~PollingPause();
            }
        }
        PollingHold(const PollingHold&) = delete;
        PollingHold& operator=(const PollingHold&) = delete;

    private:
        wxWeakRef<wxtyEditorBase> m_editor;
        alignas(PollingPause) unsigned char m_pause[sizeof(PollingPause)];
    };

    // What a scan shows, made where the device was read: the pane's copy of
    // the records and the rows' texts, so that the window only hands them
    // over.
    struct Rows {
        std::vector<TYPresetLocation> locations;
        std::vector<HUB_SCENE_DATA> scenes;
        wxArrayString texts;
        // Unset: they could not be made, and the window takes the records
        // from the device itself.
        bool made = false;
    };
    static Rows rowsOf(wxtyUsbDevice& device) {
        Rows rows;
        rows.made = true;
        if (TY164_USB* hub = orvel::asHub(&device)) {
            rows.scenes = hub->scenes();
            rows.texts.reserve(rows.scenes.size());
            for (std::size_t row = 0; row < rows.scenes.size(); ++row) {
                rows.texts.Add(orvel::GetSceneLabel(rows.scenes, static_cast<int>(row)));
            }
        } else {
            rows.locations = device.m_presetLocations;
            rows.texts.reserve(rows.locations.size());
            for (std::size_t row = 0; row < rows.locations.size(); ++row) {
                rows.texts.Add(orvel::GetPresetLabel(rows.locations, static_cast<int>(row)));
            }
        }
        return rows;
    }

    PresetScanRequest request;
    std::uint64_t id = 0;
    // Set when nobody wants the result any more: the reads give up.
    std::atomic<bool> stop{false};
    // Written by the worker before it ends; read after the join.
    int current = -1;
    Rows rows;
    // Set by the worker when its reads are over.
    std::atomic<bool> read{false};
    // No list tick drops or re-identifies devices while the worker reads,
    // and the device's editor does not poll it; released after the result
    // was shown, the polling first.
    std::optional<wxtyUsbManager::EnumerationPause> enumeration;
    std::optional<PollingHold> polling;
    std::thread worker;
};

bool OrvelDesktopFrame::IsPresetScanRunning() const { return m_presetScan != nullptr || m_nextPresetScan != nullptr; }

void OrvelDesktopFrame::abandonPresetScan() {
    ++m_presetScanGeneration;
    m_nextPresetScan.reset();
    if (m_presetScan) {
        m_presetScan->stop = true;
    }
}

void OrvelDesktopFrame::requestPresetScan(wxtyUsbDevice* device, PresetScanKind kind) {
    if (m_presetScansStopped) {
        return;
    }
    const PresetScanRequest request{device, kind, m_presetScanGeneration};
    if (m_presetScan) {
        // One scan at a time: the device of the one running may be this one.
        m_nextPresetScan = std::make_unique<PresetScanRequest>(request);
    } else {
        launchPresetScan(request);
    }
}

void OrvelDesktopFrame::launchPresetScan(const PresetScanRequest& request) {
    auto scan = std::make_unique<PresetScan>();
    scan->request = request;
    scan->id = ++m_presetScanIds;
    scan->enumeration.emplace(*m_usbManager);
    if (wxtyEditorBase* editor = findEditorForDevice(request.device, 0)) {
        scan->polling.emplace(*editor);
    }
    PresetScan* running = scan.get();
    m_presetScan = std::move(scan);
    const bool sceneNames = request.kind == PresetScanKind::Refresh;
    try {
        running->worker = std::thread([this, running, sceneNames] {
            {
                // Only reads: the program's close cuts it short too.
                const orvel::StoppableWork stoppable(&running->stop);
                try {
                    running->current = readPresetsForPane(*running->request.device, sceneNames);
                } catch (const std::exception&) {
                    running->current = -1;
                }
                try {
                    running->rows = PresetScan::rowsOf(*running->request.device);
                } catch (const std::exception&) {
                    running->rows = PresetScan::Rows{};
                }
            }
            running->read = true;
            CallAfter([this, id = running->id] { presetScanEnded(id); });
        });
        // A new thread may start on this thread's processor and wait there
        // until the window has emptied the pane and painted it: it sends its
        // first request now and waits for the reply while the window works.
        std::this_thread::yield();
    } catch (const std::system_error& error) {
        // No thread to be had: the device is read here, as it always was,
        // and shown as a worker's end is, once the command that asked is over.
        wxLogDebug("preset scan on the GUI thread: %s", error.what());
        running->current = readPresetsForPane(*running->request.device, sceneNames);
        running->read = true;
        CallAfter([this, id = running->id] { presetScanEnded(id); });
    }
}

void OrvelDesktopFrame::presetScanEnded(std::uint64_t scanId) {
    // A scan already waited for (settled or stopped) sent this too.
    if (m_presetScan && m_presetScan->id == scanId) {
        finishPresetScan();
    }
}

void OrvelDesktopFrame::finishPresetScan() {
    std::unique_ptr<PresetScan> scan = std::move(m_presetScan);
    if (!scan) {
        return;
    }
    if (scan->worker.joinable()) {
        scan->worker.join();
    }
    const PresetScanRequest& request = scan->request;
    if (request.generation == m_presetScanGeneration && !m_presetScansStopped) {
        wxtyUsbDevice& device = *request.device;
        // The foot controller's selection lists nothing.
        const bool fill = request.kind == PresetScanKind::Refresh || device.m_model.load() != kFootControllerModel;
        if (fill) {
            PresetScan::Rows& rows = scan->rows;
            TY164_USB* hub = orvel::asHub(&device);
            if (hub != nullptr && rows.made) {
                m_presetViewer->SetHubScenes(std::move(rows.scenes), std::move(rows.texts));
            } else if (hub != nullptr) {
                m_presetViewer->SetHubScenes(hub->scenes());
            } else if (rows.made) {
                m_presetViewer->SetPresetLocations(std::move(rows.locations), std::move(rows.texts));
            } else {
                m_presetViewer->SetPresetLocations(device.m_presetLocations);
            }
            selectPresetRow(scan->current);
            wxListBox* list = m_presetViewer->m_presetList;
            if (list->GetCount() > 0) {
                list->EnsureVisible(0);
            }
        }
    }
    // Giving the device list back may list devices and so ask for a new
    // scan itself; a request waiting from before then is outdated.
    std::unique_ptr<PresetScanRequest> next = std::move(m_nextPresetScan);
    scan.reset();
    if (next && !m_presetScan && !m_presetScansStopped && next->generation == m_presetScanGeneration) {
        launchPresetScan(*next);
    }
}

void OrvelDesktopFrame::letPresetScanEnd() {
    // The window keeps painting while the read ends.
    if (m_presetScan && !m_presetScan->read) {
        const std::unique_ptr<orvel::Progress> busy = orvel::prompter().busy();
        while (m_presetScan && !m_presetScan->read) {
            busy->refresh();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    settlePresetScan();
}

void OrvelDesktopFrame::settlePresetScan() {
    while (m_presetScan) {
        finishPresetScan();
    }
}

void OrvelDesktopFrame::stopPresetScan() {
    m_presetScansStopped = true;
    abandonPresetScan();
    while (m_presetScan) {
        m_presetScan->stop = true;
        finishPresetScan();
    }
}

void OrvelDesktopFrame::selectPresetRow(int preset) {
    // The device's number, a signed byte, may lie beyond the pane's rows (a
    // scene number on a short scene list, a preset the tables do not hold):
    // no row then.
    wxListBox* list = m_presetViewer->m_presetList;
    const int row = static_cast<std::int8_t>(static_cast<std::uint8_t>(preset & 0xFF));
    if (row >= 0 && static_cast<unsigned int>(row) < list->GetCount()) {
        list->SetSelection(row);
    }
}

wxtyEditorBase* OrvelDesktopFrame::findEditorForDevice(wxtyUsbDevice* device, int productId) {
    if (m_notebook == nullptr) {
        return nullptr;
    }
    const bool hub = orvel::asHub(device) != nullptr;
    for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
        auto* editor = dynamic_cast<wxtyEditorBase*>(m_notebook->GetPage(i));
        if (editor == nullptr) {
            continue;
        }
        if (hub) {
            if (editor->m_device != device) {
                continue;
            }
            if (productId > 0 ? editor->m_productId == productId : orvel::isHubEditorPage(editor)) {
                return editor;
            }
        } else if (device != nullptr) {
            if (editor->m_device == device) {
                return editor;
            }
        } else if (productId > 0 && editor->m_productId == productId) {
            return editor;
        }
    }
    return nullptr;
}

void setPresetPaneDevice(PresetViewer* pane, wxtyUsbDevice* device) {
    if (pane == nullptr) {
        return;
    }
    // The pane's cloud browser learns the device with the cloud library.
    pane->SetDevice(device);
    if (device != nullptr && pane->m_headerSizer != nullptr) {
        pane->m_headerSizer->Layout();
    }
}

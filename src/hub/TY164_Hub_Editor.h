#pragma once
// The hub's scene editor: the scene the main window's one HubSceneDocument
// holds, shown as five scene cells, read from the hub when the user picks a
// scene in the hub's scene list, built and changed pedal by pedal with the
// scene operations, and loaded from and saved to scene files. At most one
// pedal editor is embedded below the cells.
//
// Every exchange with the hub runs on a flow's worker (base/WorkerFlow.h)
// while the window keeps painting and the busy cursor shows, with the main
// window's device list held still: the worker reads into copies, and the
// scene and its cells take them on the GUI thread once it has ended. A
// question in the middle of an operation is asked between two such phases.
// The editor's polling has nothing to read for the hub.

#include "base/WorkerFlow.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/wxtyEditorBase.h"
#include "hub/HubEditorEvents.h"
#include "hub/HubEditorPalette.h"
#include "hub/HubFirmwareNotes.h"
#include "hub/HubSceneCell.h"

#include <wx/arrstr.h>

#include <functional>
#include <vector>

class TY164_USB;
class wxtyButton;
class wxtyFlexGridSizer;
class wxtyPanel;
class wxtyScrolledWindow;
class wxtyStaticText;

class TY164_Hub_Editor : public wxtyEditorBase,
                         public HubSceneCellDelegate,
                         public HubEditorResizeDelegate,
                         public DravmorToHubDelegate,
                         public HubSceneEditorPage {
public:
    static constexpr int kMainPanelId = 10001;
    static constexpr int kSceneTextId = 5105;
    static constexpr int kScenePanelId = 30165;
    static constexpr int kScrollWindowId = 10002;
    static constexpr int kCreateSceneId = 10004;
    static constexpr int kAddPedalId = 10006;
    static constexpr int kDeletePedalId = 10007;
    static constexpr int kReadAllId = 10008;
    static constexpr int kFirstCellId = 14510;
    static constexpr int kCellCount = 5;

    // Members only; no window (the class factory's form).
    TY164_Hub_Editor();
    TY164_Hub_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    TY164_Hub_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     wxtyUsbDevice* device);
    ~TY164_Hub_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // ---- Editor base operations ----
    void ReadDevicePreset() override {}
    // Replaces the current scene by the scene of a scene file's element; the
    // hub's scene list entry at the current location takes it too.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    // Reads scene `location` from the hub, shows it and recalls it there.
    // 1 when the hub took the recall; 0 when nothing was sent.
    int RecallDevicePreset(int location) override;

    // ---- Cell, embedded editor and two-engine delay reports, in this order ----
    void SceneCellSelected(HubSceneCell* cell) override;
    void SceneCellEngagedChanged(HubSceneCell* cell, int engaged) override;
    void SceneCellChannelChanged(HubSceneCell* cell, int channel) override;
    void EditScenePedal(int productId, int slotIndex, int midiChannel, int open) override;
    void EmbeddedEditorResized(wxtyEditorBase* editor) override;
    void DravmorEngagedChanged() override;

    // ---- What the main window calls ----
    // Attaches the document and shows a new blank scene in five empty cells.
    void InitScene(HubSceneDocument* document) override;
    void ShowPedalEditor(wxtyEditorBase* editor, int slot) override;
    void RefreshPedalCell(int slot) override;
    void RefreshSceneView() override;
    void RefreshSceneName() override;
    // The scene location a scene file loaded next is meant for (-1: none).
    void SetTargetLocation(int location) override { m_currentSceneLocation = location; }
    wxWindow* GetPedalEditorParent() override;

    void NewBlankScene();
    void UpdateScrollbars();
    void UpdateAppearance(bool dark);
    // Hides the embedded pedal editor (it stays embedded until the next one
    // replaces it) and drops the selection.
    void CloseEmbeddedEditor();

    // The scene location last recalled or targeted; -1 before any.
    int GetCurrentSceneLocation() const { return m_currentSceneLocation; }
    const std::vector<HubSceneCell*>& GetCells() const { return m_cells; }
    HubSceneCell* GetSelectedCell() const { return m_selectedCell; }
    wxtyEditorBase* GetEmbeddedEditor() const { return m_embeddedEditor; }
    int GetEmbeddedRow() const { return m_embeddedRow; }
    const HubEditorPalette& GetPalette() const { return m_palette; }

    // ---- Members, in order ----
    wxtyPanel* m_mainPanel = nullptr;
    wxtyStaticText* m_viewerLabel = nullptr;
    wxtyStaticText* m_sceneTitle = nullptr;
    wxtyButton* m_readAllButton = nullptr;
    wxtyPanel* m_scenePanel = nullptr;
    wxtyFlexGridSizer* m_sceneSizer = nullptr;
    wxtyScrolledWindow* m_scrollWindow = nullptr;
    wxtyFlexGridSizer* m_scrollSizer = nullptr;
    HUB_SCENE_DATA m_sceneBuffer;
    wxtyEditorBase* m_embeddedEditor = nullptr;
    int m_embeddedRow = -1;
    std::vector<HubSceneCell*> m_cells;
    HubSceneCell* m_selectedCell = nullptr;
    wxArrayString m_pedalModelNames;
    wxArrayString m_newSceneOptions;
    std::vector<int> m_pedalProductIds;
    HubEditorPalette m_palette;

private:
    void InitMembers();
    void CreateControls();
    // The five cells, hidden, once.
    void CreateCells();
    TY164_USB* Hub() const;
    // Removes the embedded pedal editor, if any, from the view and destroys it.
    void DestroyEmbeddedEditor();
    // Sizes the embedded editor to show all of its content, so the hub's own
    // view scrolls instead of the editor's inner window.
    void FitEmbeddedEditor();
    // The slot's record when the index is 0-4 and a shown cell holds that
    // slot's pedal; null otherwise.
    HUB_PEDAL_DATA* PedalOfCell(const HubSceneCell* cell);
    // Deselects the selected cell and forgets it and the document's selection.
    void DropSelection();
    void LayoutScrollContent();
    // The hub's firmware in hundredths; 0 without a device.
    int HubFirmwareHundredths() const;
    // Tells the user that a pedal must be updated first; true when a note was shown.
    bool ShowFirmwareNote(int productId, int pedalFirmware, orvel::SceneOperation operation);
    // After pedal reads through a hub that passes them on as parameter writes
    // (firmware below 1.18): one closing pass-through of zeros. On the worker.
    void SendOldHubClosingWrite();
    // Whether reads of pedals need that closing write: their flow then writes.
    bool NeedsOldHubClosingWrite() const;
    // Runs `work`, which talks to the hub, on a flow's worker with the busy
    // cursor showing and no device list tick identifying the hub meanwhile.
    // `work` touches no window; it reads and writes only what the GUI thread
    // leaves alone until this returns.
    void RunOnHub(orvel::FlowKind kind, const std::function<void()>& work);
    // Reads the pedals through the hub on the worker, each into its own
    // record (a failed read leaves the record as it was), then sends the
    // closing write an older hub needs when `closing`. False when any read failed.
    bool ReadPedalsOnHub(const std::vector<HUB_PEDAL_DATA*>& pedals, bool closing);
    void QueueToSelf(wxEventType type);

    void OnCreateScene(wxCommandEvent& event);
    void OnAddNewPedal(wxCommandEvent& event);
    void OnDeletePedal(wxCommandEvent& event);
    void OnReadAllPedals(wxCommandEvent& event);
    void OnSceneRefresh(wxCommandEvent& event);
    void OnMainPanelUpdate(wxUpdateUIEvent& event);
    // Builds the content of one cell that has none yet, while the program is idle.
    void OnIdleBuildCell(wxIdleEvent& event);
    void OnEmbeddedMouseWheel(wxMouseEvent& event);
    void OnOpenPedalInNewWindow(wxMouseEvent& event);
    void CloseEmbeddedEditor(wxMouseEvent& event);

    int m_currentSceneLocation = -1;
    bool m_appearanceRegistered = false;

    wxDECLARE_DYNAMIC_CLASS(TY164_Hub_Editor);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// The 25 models "Add New Pedal" offers, in its order.
struct HubPedalChoice {
    wxString name;
    int productId;
};
const std::vector<HubPedalChoice>& hubPedalChoices();

// Makes the hub editor the class the main window creates for a hub.
void registerHubEditor();

}  // namespace orvel

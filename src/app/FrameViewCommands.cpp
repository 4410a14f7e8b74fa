// The View menu: the pane toggles, the engineering flash read-back item and
// the offline editors.

#include "app/OrvelDesktopFrame.h"
#include "device/ui/PresetViewer.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/aui/framemanager.h>
#include <wx/menu.h>

#include <atomic>

namespace {

std::atomic<bool> g_engineeringMode{false};

// One page of the "Show Offline Device Editor" submenu.
struct OfflineEditorPage {
    int id;
    const char* caption;
    const char* className;
    int productId;
    long style;
};

constexpr long kNoBorder = wxBORDER_NONE;
constexpr long kTabTraversal = wxTAB_TRAVERSAL;

constexpr OfflineEditorPage kOfflinePages[] = {
    {9100, "Velmora Delay (Offline)", "TY260_Velmora_Editor", 260, kNoBorder},
    {9101, "Oskaran Reverb (Offline)", "TY262_Oskaran_Editor", 262, kNoBorder},
    {9105, "Falvin Flanger (Offline)", "TY24X_Modulation_Editor", 240, kNoBorder},
    {9106, "Nelvo Phaser (Offline)", "TY24X_Modulation_Editor", 241, kNoBorder},
    {9107, "Casko Chorus (Offline)", "TY24X_Modulation_Editor", 242, kNoBorder},
    {9108, "Druvel Tremolo (Offline)", "TY24X_Tremolo_Editor", 243, kNoBorder},
    {9102, "Ostrel Overdrive (Offline)", "TY24X_Distortion_Editor", 244, kNoBorder},
    {9103, "Baltrum Fuzz (Offline)", "TY24X_Distortion_Editor", 245, kNoBorder},
    {9104, "Glemmer Bass Distortion (Offline)", "TY24X_Distortion_Editor", 246, kNoBorder},
    {9109, "Yelvin Reverb (Offline)", "TY24X_Spring_Editor", 247, kNoBorder},
    {9110, "QY9 Synth (Offline)", "TY249_QY9_Editor", 249, kTabTraversal},
    {9111, "Lorivan Filter (Offline)", "TY248_Lorivan_Editor", 248, kTabTraversal},
    {9112, "Dravmor Delay/Reverb (Offline)", "TY263_Dravmor_Editor", 263, kTabTraversal},
    {9113, "Zorb (Offline)", "TY270_Zorb_Editor", 270, kTabTraversal},
    {9114, "Skarvo (Offline)", "TY250_Skarvo_Editor", 250, kTabTraversal},
    {9115, "Brovel (Offline)", "TY252_Brovel_Editor", 252, kTabTraversal},
    {9116, "Quintar (Offline)", "TY253_Quintar_Editor", 253, kTabTraversal},
    {9117, "Hollet II (Offline)", "TY230_Hollet_Editor", 230, kTabTraversal},
};
constexpr int kFirstOfflineId = 9100;
constexpr int kLastOfflineId = 9117;
// The only offline page that polls: its thread reads nothing while the page
// has no device.
constexpr int kPolledOfflineId = 9106;

const OfflineEditorPage* offlinePageFor(int id) {
    for (const OfflineEditorPage& page : kOfflinePages) {
        if (page.id == id) {
            return &page;
        }
    }
    return nullptr;
}

// Hides a shown pane or shows a hidden one, ticks the item to match and lets
// the docking manager apply it.
void togglePane(wxAuiManager& manager, const char* paneName, wxMenuItem* item) {
    wxAuiPaneInfo& pane = manager.GetPane(paneName);
    if (!pane.IsOk()) {
        return;
    }
    const bool show = !pane.IsShown();
    pane.Show(show);
    if (item != nullptr) {
        item->Check(show);
    }
    manager.Update();
}

}  // namespace

void OrvelDesktopFrame::SetEngineeringMode(bool engineering) { g_engineeringMode = engineering; }

bool OrvelDesktopFrame::IsEngineeringMode() { return g_engineeringMode.load(); }

void OrvelDesktopFrame::bindViewCommands() {
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnViewCommand, this, kShowConnectionsId);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnViewCommand, this, kShowPresetsId);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnViewCommand, this, kFirstOfflineId, kLastOfflineId);
    if (!IsEngineeringMode() || m_viewMenu == nullptr) {
        return;
    }
    // Right below the presets toggle; the pane starts hidden, so unticked.
    std::size_t presetsPosition = 0;
    if (m_viewMenu->FindChildItem(kShowPresetsId, &presetsPosition) == nullptr) {
        return;
    }
    m_viewMenu->InsertCheckItem(presetsPosition + 1, kShowFlashReadBackId, kShowFlashReadBackText);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnViewCommand, this, kShowFlashReadBackId);
    // Closed by its own close button, the pane leaves no tick behind.
    Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& event) {
        event.Skip();
        const wxAuiPaneInfo* pane = event.GetPane();
        if (pane != nullptr && pane->name == kFlashReadBackCaption && m_viewMenu != nullptr) {
            m_viewMenu->Check(kShowFlashReadBackId, false);
        }
    });
}

void OrvelDesktopFrame::OnViewCommand(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == kShowConnectionsId) {
        togglePane(m_auiManager, kConnectionsCaption, m_viewMenu->FindItemByPosition(0));
        return;
    }
    if (id == kShowPresetsId) {
        togglePane(m_auiManager, kPresetsCaption, m_viewMenu->FindItemByPosition(1));
        return;
    }
    if (id == kShowFlashReadBackId) {
        togglePane(m_auiManager, kFlashReadBackCaption, m_viewMenu->FindItem(kShowFlashReadBackId));
        return;
    }
    const OfflineEditorPage* page = offlinePageFor(id);
    if (page == nullptr || m_notebook == nullptr) {
        return;
    }
    orvel::EditorRow row{};
    row.firstModel = page->productId;
    row.lastModel = page->productId;
    row.className = page->className;
    row.windowId = wxID_ANY;
    orvel::EditorCreation creation;
    creation.parent = m_notebook;
    creation.id = wxID_ANY;
    // The modulation editor serves three models and learns which one from
    // this; the other classes have a model of their own.
    creation.model = page->productId;
    wxtyEditorBase* editor = orvel::createEditor(row, creation);
    if (editor == nullptr) {
        return;
    }
    // The editor families make their windows with a style of their own; an
    // offline page carries the one its submenu entry asks for.
    editor->SetWindowStyleFlag(page->style);
    m_notebook->AddPage(editor, page->caption, true);
    if (page->id == kPolledOfflineId) {
        editor->StartPolling();
    }
    m_presetViewer->setEditorOpen(true);
    editor->m_productId = page->productId;
    m_notebook->Refresh();
}

// The hub editor's cells and the one pedal editor it embeds below a cell: a
// selected cell asks the main window for its pedal's editor, which comes back
// through ShowPedalEditor; engaged and channel changes made on a cell go into
// the scene (and the engaged state to the pedal); the embedded editor's own
// changes come back to the cells.

#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "hub/TY164_Hub_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"

#include <wx/scrolwin.h>

#include <memory>
#include <utility>

namespace {

// The two-engine delay keeps its engines' engaged flags in bits 6 and 7 of
// parameter 45.
constexpr std::size_t kEngagedFlagsParam = 45;
constexpr std::uint8_t kEngineAFlag = 0x40;
constexpr std::uint8_t kEngineBFlag = 0x80;
// Room for the hub header above an embedded editor's scrolled content.
constexpr int kHubHeaderHeight = 56;

bool engineAOn(int engaged) { return engaged == 1 || engaged == 3; }
bool engineBOn(int engaged) { return engaged == 2 || engaged == 3; }

DravmorHubLink* dravmorLink(wxtyEditorBase* editor) { return dynamic_cast<DravmorHubLink*>(editor); }

}  // namespace

HUB_PEDAL_DATA* TY164_Hub_Editor::PedalOfCell(const HubSceneCell* cell) {
    if (cell == nullptr || m_sceneDocument == nullptr || !cell->pedalData) {
        return nullptr;
    }
    HUB_PEDAL_DATA* pedal = m_sceneDocument->slot(cell->slotIndex);
    return pedal != nullptr && !pedal->isEmpty() ? pedal : nullptr;
}

void TY164_Hub_Editor::SceneCellSelected(HubSceneCell* cell) {
    if (cell == nullptr || cell == m_selectedCell) {
        return;
    }
    if (m_selectedCell != nullptr) {
        m_selectedCell->SetSelected(false);
    }
    m_selectedCell = cell;
    cell->SetSelected(true);
    if (m_sceneDocument != nullptr && m_sceneDocument->scene() != nullptr) {
        m_sceneDocument->setSelectedPedal(cell->slotIndex);
    }
    if (cell->pedalData) {
        EditScenePedal(cell->pedalData->productId, cell->slotIndex, cell->pedalData->midiChannel, 1);
    }
}

void TY164_Hub_Editor::EditScenePedal(int productId, int slotIndex, int midiChannel, int open) {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= m_cells.size()) {
        return;
    }
    HubSceneCell* cell = m_cells[static_cast<std::size_t>(slotIndex)];
    if (PedalOfCell(cell) == nullptr) {
        return;
    }
    auto request = std::make_shared<HubEditPedalRequest>();
    request->editor = this;
    request->cell = cell;
    request->slotIndex = slotIndex;
    request->midiChannel = midiChannel;
    request->productId = productId;
    request->openInHubEditor = open != 0;
    // The request belongs to the event: freed however the event ends.
    QueueEvent(new HubEditorRequestEvent(wxEVT_HUB_EDIT_SCENE_PEDAL, GetId(), std::move(request)));
}

void TY164_Hub_Editor::ShowPedalEditor(wxtyEditorBase* editor, int slot) {
    DestroyEmbeddedEditor();
    if (editor == nullptr) {
        return;
    }
    if (slot < 0 || slot >= kCellCount) {
        editor->StopPolling();
        editor->Destroy();
        return;
    }
    m_embeddedEditor = editor;
    FitEmbeddedEditor();
    if (wxWindow* inner = editor->GetScrolledWindow()) {
        inner->Bind(wxEVT_MOUSEWHEEL, &TY164_Hub_Editor::OnEmbeddedMouseWheel, this);
    }
    editor->m_resizeDelegate = this;
    HubEditorHeaderPanel* header = editor->GetHubHeader();
    if (header != nullptr && header->GetNewWindowButton() != nullptr) {
        header->GetNewWindowButton()->Bind(wxEVT_LEFT_DOWN, &TY164_Hub_Editor::OnOpenPedalInNewWindow, this);
    }
    editor->SetBackgroundColour(GetBackgroundColour());
    m_embeddedRow = slot + 1;
    editor->SetSplitEditorMode(true);
    if (header != nullptr && header->GetCloseButton() != nullptr) {
        header->GetCloseButton()->Bind(
            wxEVT_LEFT_DOWN,
            static_cast<void (TY164_Hub_Editor::*)(wxMouseEvent&)>(&TY164_Hub_Editor::CloseEmbeddedEditor), this);
    }
    m_scrollSizer->Insert(static_cast<std::size_t>(m_embeddedRow), editor, 1, wxEXPAND, 0);
    LayoutScrollContent();
    if (DravmorHubLink* link = dravmorLink(editor)) {
        link->SetDravmorToHubDelegate(this);
    }
}

void TY164_Hub_Editor::FitEmbeddedEditor() {
    wxtyEditorBase* editor = m_embeddedEditor;
    if (editor == nullptr) {
        return;
    }
    if (wxWindow* inner = editor->GetScrolledWindow()) {
        // A scrolled window asks for room for a scroll bar beyond its
        // content, so at its content's size it would still scroll by that
        // much: embedded, it does not scroll at all.
        if (auto* scroller = dynamic_cast<wxScrollHelperBase*>(inner)) {
            scroller->SetScrollRate(0, 0);
        }
        inner->SetMinSize(wxSize(1, 1));
        editor->Layout();
        const wxSize needed = inner->GetSizer() != nullptr ? inner->GetSizer()->CalcMin() : inner->GetBestVirtualSize();
        inner->FitInside();
        inner->SetMinSize(needed);
        editor->SetMinSize(wxSize(needed.GetWidth(), needed.GetHeight() + kHubHeaderHeight));
    } else {
        editor->FitInside();
        const wxSize needed = editor->GetBestSize();
        editor->SetMinSize(needed);
        editor->m_embeddedSize = needed;
    }
}

void TY164_Hub_Editor::DestroyEmbeddedEditor() {
    m_embeddedRow = -1;
    if (m_embeddedEditor == nullptr) {
        return;
    }
    wxtyEditorBase* editor = m_embeddedEditor;
    m_embeddedEditor = nullptr;
    if (DravmorHubLink* link = dravmorLink(editor)) {
        link->SetDravmorToHubDelegate(nullptr);
    }
    editor->m_resizeDelegate = nullptr;
    m_scrollSizer->Detach(editor);
    // Its reads stop before its members go.
    editor->StopPolling();
    editor->Destroy();
}

void TY164_Hub_Editor::OnEmbeddedMouseWheel(wxMouseEvent& event) {
    // The wheel scrolls the whole scene view, not the editor's inner window.
    // Handed to the view's scroll helper itself: GTK scrolls a window on
    // its native wheel signal only, so a wheel event passed to the view's
    // handlers would move nothing.
    wxMouseEvent forwarded(event);
    forwarded.SetEventObject(m_scrollWindow);
    m_scrollWindow->HandleOnMouseWheel(forwarded);
}

void TY164_Hub_Editor::EmbeddedEditorResized(wxtyEditorBase* editor) {
    if (editor != nullptr && editor == m_embeddedEditor && editor->GetScrolledWindow() != nullptr) {
        FitEmbeddedEditor();
    }
    Layout();
}

void TY164_Hub_Editor::CloseEmbeddedEditor(wxMouseEvent& /*event*/) { CloseEmbeddedEditor(); }

void TY164_Hub_Editor::CloseEmbeddedEditor() {
    if (m_embeddedEditor != nullptr) {
        if (DravmorHubLink* link = dravmorLink(m_embeddedEditor)) {
            link->SetDravmorToHubDelegate(nullptr);
        }
        m_embeddedEditor->Hide();
    }
    LayoutScrollContent();
    DropSelection();
    m_embeddedRow = -1;
    Refresh(true);
}

void TY164_Hub_Editor::OnOpenPedalInNewWindow(wxMouseEvent& /*event*/) {
    if (m_selectedCell == nullptr || m_embeddedEditor == nullptr) {
        return;
    }
    const int channel = m_selectedCell->pedalData ? m_selectedCell->pedalData->midiChannel : 0;
    EditScenePedal(m_embeddedEditor->m_productId, m_selectedCell->slotIndex, channel, 0);
    CloseEmbeddedEditor();
}

void TY164_Hub_Editor::SceneCellEngagedChanged(HubSceneCell* cell, int engaged) {
    HUB_PEDAL_DATA* pedal = PedalOfCell(cell);
    if (pedal == nullptr) {
        return;
    }
    pedal->engaged = static_cast<std::uint8_t>(engaged);
    // Only the two-engine delay keeps engine flags in this byte; in every
    // other model it is one of the pedal's settings. Set before the write, so
    // the pedal gets the record the scene holds.
    if (pedal->productId == orvel::kTwoEngineModel) {
        std::uint8_t& flags = pedal->params[kEngagedFlagsParam];
        flags = static_cast<std::uint8_t>(flags & ~(kEngineAFlag | kEngineBFlag));
        flags = static_cast<std::uint8_t>(flags | (engineAOn(engaged) ? kEngineAFlag : 0) |
                                          (engineBOn(engaged) ? kEngineBFlag : 0));
    }
    if (TY164_USB* hub = Hub()) {
        // The worker writes a copy: the scene's record stays the GUI thread's.
        const HUB_PEDAL_DATA record = *pedal;
        RunOnHub(orvel::FlowKind::Writes, [hub, &record] { hub->writePedalPreset(record); });
    }
    SetPresetEdited(true);
    m_sceneDocument->setModified(true);
    // Only the editor of this slot's two-engine delay shows these engines:
    // another model's byte would bypass engines the slot keeps engaged.
    if (m_embeddedEditor != nullptr && pedal->productId == orvel::kTwoEngineModel &&
        m_embeddedEditor->m_hubSceneSlot == cell->slotIndex) {
        if (DravmorHubLink* link = dravmorLink(m_embeddedEditor)) {
            link->SetEngaged(engineAOn(engaged), engineBOn(engaged));
        }
    }
}

void TY164_Hub_Editor::SceneCellChannelChanged(HubSceneCell* cell, int channel) {
    HUB_PEDAL_DATA* pedal = PedalOfCell(cell);
    if (pedal == nullptr) {
        return;
    }
    pedal->midiChannel = static_cast<std::uint8_t>(channel);
    SetPresetEdited(true);
    m_sceneDocument->setModified(true);
    // Only the editor of that slot's pedal takes the channel: another pedal's
    // editor would then talk to the wrong pedal.
    if (m_embeddedEditor != nullptr && m_embeddedEditor->m_hubSceneSlot == cell->slotIndex) {
        m_embeddedEditor->m_midiChannel = channel;
        m_embeddedEditor->RefreshControls();
    }
}

void TY164_Hub_Editor::RefreshPedalCell(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_cells.size()) {
        return;
    }
    HubSceneCell* cell = m_cells[static_cast<std::size_t>(slot)];
    const HUB_PEDAL_DATA* pedal = PedalOfCell(cell);
    if (pedal == nullptr) {
        return;
    }
    cell->UpdatePedalData(pedal);
    if (m_embeddedEditor != nullptr) {
        m_embeddedEditor->ShowHubSceneSettings();
    }
}

void TY164_Hub_Editor::DravmorEngagedChanged() {
    for (HubSceneCell* cell : m_cells) {
        const HUB_PEDAL_DATA* pedal = PedalOfCell(cell);
        if (pedal != nullptr && pedal->productId == orvel::kTwoEngineModel) {
            cell->SetDravmorEngaged(pedal->engaged);
        }
    }
}

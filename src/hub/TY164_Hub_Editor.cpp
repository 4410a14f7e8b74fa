#include "hub/TY164_Hub_Editor.h"

#include "device/models/ModelCatalog.h"
#include "device/models/TY164_USB.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "ui/AppearanceManager.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

wxFont headerFont(wxFontWeight weight) {
    // Asked for by face; where the face is missing the toolkit falls back and
    // the size and weight still hold.
    return wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, "SF Pro Display");
}

bool holdsPedal(const HUB_PEDAL_DATA& pedal) { return pedal.productId >= 200 && pedal.productId <= 299; }

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY164_Hub_Editor, wxtyEditorBase);

// clang-format off
wxBEGIN_EVENT_TABLE(TY164_Hub_Editor, wxtyEditorBase)
    EVT_BUTTON(TY164_Hub_Editor::kReadAllId, TY164_Hub_Editor::OnReadAllPedals)
    EVT_BUTTON(TY164_Hub_Editor::kCreateSceneId, TY164_Hub_Editor::OnCreateScene)
    EVT_BUTTON(TY164_Hub_Editor::kAddPedalId, TY164_Hub_Editor::OnAddNewPedal)
    EVT_BUTTON(TY164_Hub_Editor::kDeletePedalId, TY164_Hub_Editor::OnDeletePedal)
    EVT_COMMAND(wxID_ANY, wxEVT_HUB_SCENE_REFRESH, TY164_Hub_Editor::OnSceneRefresh)
    EVT_UPDATE_UI(TY164_Hub_Editor::kMainPanelId, TY164_Hub_Editor::OnMainPanelUpdate)
wxEND_EVENT_TABLE()
    // clang-format on

    TY164_Hub_Editor::TY164_Hub_Editor() {
    InitMembers();
}

TY164_Hub_Editor::TY164_Hub_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : TY164_Hub_Editor(parent, id, pos, size, style, nullptr) {}

TY164_Hub_Editor::TY164_Hub_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   wxtyUsbDevice* device) {
    InitMembers();
    m_device = device;
    Create(parent, id, pos, size, style);
}

TY164_Hub_Editor::~TY164_Hub_Editor() {
    // The embedded editor goes with the window tree after this body: its
    // reads end first.
    if (m_embeddedEditor != nullptr) {
        m_embeddedEditor->StopPolling();
    }
    if (m_appearanceRegistered) {
        AppearanceManager::getInstance().removeListener(&m_palette);
    }
}

void TY164_Hub_Editor::InitMembers() {
    for (const orvel::HubPedalChoice& choice : orvel::hubPedalChoices()) {
        m_pedalModelNames.Add(choice.name);
        m_pedalProductIds.push_back(choice.productId);
    }
    m_newSceneOptions.Add(_("Make a new blank scene"));
    m_newSceneOptions.Add(_("Create scene with current attached devices"));
    m_palette = HubEditorPalette(false);
}

bool TY164_Hub_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre();
    return true;
}

void TY164_Hub_Editor::CreateControls() {
    auto* editorSizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    editorSizer->AddGrowableRow(0);
    editorSizer->AddGrowableCol(0);
    SetSizer(editorSizer);

    m_mainPanel = new wxtyPanel(this, kMainPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    editorSizer->Add(m_mainPanel, 1, wxEXPAND, 0);

    auto* mainSizer = new wxtyFlexGridSizer(3, 1, 0, 0);
    mainSizer->AddGrowableRow(1);
    mainSizer->AddGrowableCol(0);
    m_mainPanel->SetSizer(mainSizer);
    mainSizer->Add(0, 0, 0, wxALIGN_CENTER | wxALL, 1);

    auto* contentSizer = new wxtyFlexGridSizer(3, 1, 0, 0);
    contentSizer->AddGrowableRow(1);
    contentSizer->AddGrowableCol(0);
    mainSizer->Add(contentSizer, 1, wxEXPAND, 0);

    auto* headerRow = new wxtyFlexGridSizer(1, 4, 0, 0);
    headerRow->AddGrowableCol(2);
    contentSizer->Add(headerRow, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    m_viewerLabel = new wxtyStaticText(m_mainPanel, kSceneTextId, _("Scene Viewer:"), wxDefaultPosition, wxDefaultSize,
                                       0, "staticText");
    m_viewerLabel->SetFont(headerFont(wxFONTWEIGHT_NORMAL));
    headerRow->Add(m_viewerLabel, 1, wxEXPAND | wxALIGN_BOTTOM | wxLEFT | wxTOP | wxBOTTOM, 8);
    m_sceneTitle = new wxtyStaticText(m_mainPanel, kSceneTextId, _("Scene Name"), wxDefaultPosition, wxDefaultSize, 0,
                                      "staticText");
    m_sceneTitle->SetFont(headerFont(wxFONTWEIGHT_BOLD));
    headerRow->Add(m_sceneTitle, 1, wxALIGN_BOTTOM | wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM | wxRIGHT, 8);
    headerRow->Add(5, 5, 1, wxEXPAND | wxALL, 5);
    m_readAllButton = new wxtyButton(m_mainPanel, kReadAllId, _("Read All Pedals"), wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "button");
    headerRow->Add(m_readAllButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);

    m_scenePanel = new wxtyPanel(m_mainPanel, kScenePanelId, wxDefaultPosition, wxSize(-1, 200),
                                 wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    contentSizer->Add(m_scenePanel, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

    auto* buttonRow = new wxtyFlexGridSizer(1, 4, 0, 0);
    contentSizer->Add(buttonRow, 1, wxALIGN_BOTTOM | wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    const struct {
        int id;
        const char* caption;
        int flags;
    } buttons[] = {
        {kCreateSceneId, "Create Scene", wxALIGN_CENTER},
        {kAddPedalId, "Add New Pedal", wxALIGN_CENTER},
        {kDeletePedalId, "Delete Pedal", wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT},
    };
    for (const auto& button : buttons) {
        buttonRow->Add(new wxtyButton(m_mainPanel, button.id, wxGetTranslation(button.caption), wxDefaultPosition,
                                      wxDefaultSize, 0, wxDefaultValidator, "button"),
                       0, button.flags | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    }

    m_sceneSizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    m_sceneSizer->AddGrowableRow(0);
    m_sceneSizer->AddGrowableCol(0);
    m_scenePanel->SetSizer(m_sceneSizer);

    m_scrollWindow = new wxtyScrolledWindow(m_scenePanel, kScrollWindowId, wxDefaultPosition, wxDefaultSize,
                                            wxHSCROLL | wxVSCROLL | wxCLIP_CHILDREN | wxBORDER_NONE, "scrolledWindow");
    m_scrollWindow->SetScrollRate(10, 10);
    m_sceneSizer->Add(m_scrollWindow, 0, wxEXPAND, 0);
    m_scrollSizer = new wxtyFlexGridSizer(6, 1, 0, 0);
    m_scrollSizer->AddGrowableCol(0);
    m_scrollWindow->SetSizer(m_scrollSizer);

    // Called at once with the present appearance, then on every change; the
    // destructor takes it back, so no change reaches a destroyed editor. The
    // editor base keeps its own listener under the editor's address, so this
    // one is kept under the palette's.
    AppearanceManager::getInstance().addListener(&m_palette, [this](bool dark) { UpdateAppearance(dark); });
    m_appearanceRegistered = true;
}

TY164_USB* TY164_Hub_Editor::Hub() const { return dynamic_cast<TY164_USB*>(m_device); }

wxWindow* TY164_Hub_Editor::GetPedalEditorParent() { return m_scrollWindow; }

void TY164_Hub_Editor::InitScene(HubSceneDocument* document) {
    m_sceneDocument = document;
    int current = -1;
    if (m_device != nullptr) {
        wxtyUsbDevice* device = m_device;
        TY164_USB* hub = Hub();
        // The worker reads into a copy; the document takes it only whole.
        std::optional<HUB_SCENE_DATA> read;
        if (document != nullptr && document->scene() != nullptr) {
            read = *document->scene();
        }
        bool sceneRead = false;
        RunOnHub(orvel::FlowKind::Reads, [&] {
            current = device->readCurrentPreset();
            if (current >= 1 && hub != nullptr && read) {
                sceneRead = hub->readScene(current, *read);
            }
        });
        if (sceneRead) {
            *document->scene() = *read;
        }
    }
    if (current < 1) {
        NewBlankScene();
    } else {
        // The view gets its five cells whatever the hub reported: every later
        // operation works on them.
        CreateCells();
    }
    RefreshSceneView();
}

void TY164_Hub_Editor::NewBlankScene() {
    if (m_sceneDocument != nullptr) {
        m_sceneDocument->newScene();
    }
    CreateCells();
}

void TY164_Hub_Editor::CreateCells() {
    if (!m_cells.empty()) {
        return;
    }
    // A cell's content is most of the editor's opening: the cells come
    // without it, and a cell builds its own when it first shows a pedal, or
    // else while the program is idle, one cell per turn, so the first
    // scene of five pedals does not build them all at once either.
    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new HubSceneCell();
        cell->CreateWithoutContent(m_scrollWindow, kFirstCellId + i, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        m_scrollSizer->Add(cell, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
        m_cells.push_back(cell);
        cell->delegate = this;
        cell->slotIndex = i;
        cell->contentPanel->Hide();
    }
    UpdateScrollbars();
    Bind(wxEVT_IDLE, &TY164_Hub_Editor::OnIdleBuildCell, this);
}

void TY164_Hub_Editor::OnIdleBuildCell(wxIdleEvent& event) {
    event.Skip();
    const auto unbuilt =
        std::find_if(m_cells.begin(), m_cells.end(), [](const HubSceneCell* cell) { return !cell->HasContent(); });
    if (unbuilt == m_cells.end()) {
        Unbind(wxEVT_IDLE, &TY164_Hub_Editor::OnIdleBuildCell, this);
        return;
    }
    (*unbuilt)->BuildContent();
    event.RequestMore();
}

int TY164_Hub_Editor::RecallDevicePreset(int location) {
    TY164_USB* hub = Hub();
    if (hub == nullptr) {
        return 0;
    }
    if (!hub->m_isOpen.load() || hub->m_inBootMode.load()) {
        DestroyEmbeddedEditor();
        return 0;
    }
    if (location < 0 || location >= orvel::kHubSceneCount || m_sceneDocument == nullptr) {
        return 0;
    }
    // The name and the scene are read on the worker, into copies, and the
    // recall is written right after a whole read, in one flow: the window is
    // closed to input once. The view takes the copies after.
    // A name the hub does not answer for is not an empty location: the scene
    // shown (maybe edited) stays, and the hub is not told to recall.
    // A scene named with blanks only is still a scene: only the hub's "no
    // scene" answer makes the location empty.
    std::optional<TY164_USB::SceneNameReply> name;
    HUB_SCENE_DATA read = m_sceneBuffer;
    bool sceneRead = false;
    bool recalled = false;
    RunOnHub(orvel::FlowKind::Writes, [&] {
        name = hub->readSceneNameReply(location);
        if (name && name->stored) {
            sceneRead = hub->readScene(location, read);
        }
        if (sceneRead) {
            recalled = hub->recallScene(location);
        }
    });
    if (!name) {
        return 0;
    }
    if (!name->stored) {
        m_currentSceneLocation = location;
        m_sceneDocument->newScene();
        DestroyEmbeddedEditor();
        DropSelection();
        RefreshSceneView();
        return 0;
    }
    // A scene that did not arrive whole changes nothing: showing the previous
    // read under the new name would pass another scene off as this one.
    if (!sceneRead) {
        return 0;
    }
    m_sceneBuffer = read;
    m_currentSceneLocation = location;

    HUB_SCENE_DATA scene = m_sceneDocument->loadScene(m_sceneBuffer);
    scene.name = name->name;  // already without its padding
    DropSelection();
    m_sceneDocument->setScene(std::move(scene));
    DestroyEmbeddedEditor();
    RefreshSceneView();
    return recalled ? 1 : 0;
}

void TY164_Hub_Editor::RunOnHub(orvel::FlowKind kind, const std::function<void()>& work) {
    wxtyUsbManager::RunBusyHeld(wxtyUsbManager::FindAround(this), kind, work);
}

void TY164_Hub_Editor::RefreshSceneView() {
    const HUB_SCENE_DATA* scene = m_sceneDocument != nullptr ? m_sceneDocument->scene() : nullptr;
    if (scene == nullptr) {
        return;
    }
    if (m_sceneTitle->GetLabel() != scene->name) {
        m_sceneTitle->SetLabel(scene->name);
    }
    // A cell that shows a pedal again stays shown: hiding it first would
    // make the toolkit unmap and map it again.
    std::size_t shown = 0;
    for (std::size_t slot = 0; slot < scene->pedals.size() && shown < m_cells.size(); ++slot) {
        const HUB_PEDAL_DATA& pedal = scene->pedals[slot];
        if (!holdsPedal(pedal)) {
            continue;
        }
        HubSceneCell* cell = m_cells[shown++];
        cell->SetEngagedColours(m_palette.engaged, m_palette.bypassed);
        cell->SetHighlightColours(m_palette.selected, m_palette.scene);
        cell->SetPedalData(&pedal, static_cast<int>(slot));
    }
    for (std::size_t i = shown; i < m_cells.size(); ++i) {
        m_cells[i]->ClearCell();
    }
    LayoutScrollContent();
}

void TY164_Hub_Editor::RefreshSceneName() {
    if (m_sceneDocument != nullptr && m_sceneDocument->scene() != nullptr) {
        m_sceneTitle->SetLabel(m_sceneDocument->scene()->name);
    }
}

void TY164_Hub_Editor::LayoutScrollContent() {
    m_scrollSizer->Layout();
    m_scrollWindow->Layout();
    m_scrollWindow->FitInside();
    UpdateScrollbars();
}

void TY164_Hub_Editor::UpdateScrollbars() {
    // What the content needs: the scroll sizer's own minimum (the window's
    // best size is only what it shows), never less than the window's minimum.
    const int needed = std::max(m_scrollSizer->CalcMin().GetHeight(), m_scrollWindow->GetMinSize().GetHeight());
    if (m_scrollWindow->GetClientSize().GetHeight() < needed) {
        m_scrollWindow->ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_DEFAULT);
    } else {
        m_scrollWindow->Scroll(0, 0);
        m_scrollWindow->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    }
}

void TY164_Hub_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    std::optional<HUB_SCENE_DATA> scene = HubSceneDocument::readXml(node);
    if (!scene || m_sceneDocument == nullptr) {
        return;
    }
    scene->location = static_cast<std::uint8_t>(m_currentSceneLocation & 0xFF);
    m_sceneDocument->setModified(true);
    m_sceneDocument->setScene(std::move(*scene));
    // The hub's scene list shows the loaded scene at its location: the scene
    // as installed, its pedals counted. Without a location (or a hub) there
    // is no entry to update.
    if (TY164_USB* hub = Hub()) {
        hub->setListedScene(m_currentSceneLocation, *m_sceneDocument->scene());
    }
    RefreshSceneView();
}

void TY164_Hub_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (m_sceneDocument != nullptr) {
        m_sceneDocument->writeXml(document, node);
    }
}

void TY164_Hub_Editor::UpdateAppearance(bool dark) {
    m_palette = HubEditorPalette(dark);
    m_mainPanel->SetBackgroundColour(m_palette.panel);
    m_scenePanel->SetBackgroundColour(m_palette.scene);
    m_scrollWindow->SetBackgroundColour(m_palette.scene);
    for (HubSceneCell* cell : m_cells) {
        cell->SetEngagedColours(m_palette.engaged, m_palette.bypassed);
        cell->SetHighlightColours(m_palette.selected, m_palette.scene);
    }
    Refresh();
}

void TY164_Hub_Editor::DropSelection() {
    if (m_selectedCell != nullptr) {
        m_selectedCell->SetSelected(false);
        m_selectedCell = nullptr;
    }
    if (m_sceneDocument != nullptr) {
        m_sceneDocument->setSelectedPedal(-1);
    }
}

void TY164_Hub_Editor::QueueToSelf(wxEventType type) {
    auto* event = new wxCommandEvent(type, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void TY164_Hub_Editor::OnMainPanelUpdate(wxUpdateUIEvent& event) { event.Skip(); }

namespace orvel {

const std::vector<HubPedalChoice>& hubPedalChoices() {
    // The order "Add New Pedal" offers them in. The newer pedals show their
    // display names; the older line, which has none, the names given here.
    struct Entry {
        int productId;
        const char* olderLineName;
    };
    static constexpr Entry kOrder[] = {
        {240, nullptr},
        {241, nullptr},
        {242, nullptr},
        {243, nullptr},
        {244, nullptr},
        {245, nullptr},
        {246, nullptr},
        {247, nullptr},
        {248, nullptr},
        {249, nullptr},
        {260, nullptr},
        {262, nullptr},
        {263, nullptr},
        {270, nullptr},
        {250, nullptr},
        {251, nullptr},
        {252, nullptr},
        {220, "Vandrimel 2 Pirrow"},
        {221, "Vandrimel 2 Pirrow Bass"},
        {223, "Vandrimel 2 Cavell Bass Filter"},
        {224, "Vandrimel 2 Wendric Filter"},
        {225, "Vandrimel 2 Orsolo Reverb"},
        {226, "Vandrimel 2 Tembra Modulator"},
        {227, "Vandrimel 2 JVT"},
        {228, "Vandrimel 2 JVT Bass"},
    };
    static const std::vector<HubPedalChoice> choices = [] {
        std::vector<HubPedalChoice> made;
        for (const Entry& entry : kOrder) {
            const ModelRow* row = findModelRow(entry.productId);
            made.push_back({entry.olderLineName != nullptr ? wxString(entry.olderLineName)
                                                           : wxString(row != nullptr ? row->displayName : ""),
                            entry.productId});
        }
        return made;
    }();
    return choices;
}

void registerHubEditor() {
    registerEditorFactory(kHubEditorClass, [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY164_Hub_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                    creation.device);
    });
}

}  // namespace orvel

/*
 * Shows one slot of a hub scene and lets the user select it, toggle its engines and change its
 * channel. The cell works on its own copy of the pedal record, which SetPedalData fills and the
 * handlers change before they tell the delegate, if there is one. Creation has two stages, a frame
 * with an empty content panel and then the controls inside it, and the second can wait until the
 * first pedal arrives. Changes coming from the scene enter through methods that do not call the
 * delegate themselves, so they are not reported back as user input.
 */
#include "hub/HubSceneCell.h"

#include "device/models/ModelCatalog.h"
#include "documents/PedalEngineDescription.h"
#include "ui/ImageCache.h"
#include "ui/PedalThumbnails.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageView.h"

#include <wx/font.h>
#include <wx/intl.h>

#include <cmath>
#include <string>

namespace {

constexpr int kThumbnailWidth = 90;

wxFont cellFont() {
    // Asked for by face; where the face is missing the toolkit falls back and
    // the size and weight still hold.
    return wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Lucida Grande");
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(HubSceneCell, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(HubSceneCell, wxPanel)
    EVT_LEFT_DOWN(HubSceneCell::OnMouseDown)
    EVT_BUTTON(HubSceneCell::kEngageAId, HubSceneCell::OnEngageAClicked)
    EVT_BUTTON(HubSceneCell::kEngageBId, HubSceneCell::OnEngageBClicked)
    EVT_SPINCTRL(HubSceneCell::kChannelId, HubSceneCell::OnSpinPassedOn)
wxEND_EVENT_TABLE()
    // clang-format on

    HubSceneCell::HubSceneCell() {
    // Models with an empty cell name are left out of the table, so SetPedalData shows a blank name
    // line for them, just as for a model the catalog does not list.
    for (const orvel::ModelRow& row : orvel::modelCatalog()) {
        const wxString name = orvel::hubSceneCellModelName(row.model);
        if (!name.empty()) {
            modelNames.emplace(row.model, name);
        }
    }
}

// The default constructor runs first and fills the name table without making a window; Create then
// makes the window and its controls.
HubSceneCell::HubSceneCell(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : HubSceneCell() {
    Create(parent, id, pos, size, style);
}

HubSceneCell::~HubSceneCell() = default;

bool HubSceneCell::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!CreateFrame(parent, id, pos, size, style)) {
        return false;
    }
    BuildContent();
    return true;
}

// Leaves the control pointers without controls until SetPedalData calls BuildContent. Code that
// may run before then has to check for them, as SetHighlightColours does with thumbnailView.
bool HubSceneCell::CreateWithoutContent(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                        long style) {
    if (!CreateFrame(parent, id, pos, size, style)) {
        return false;
    }
    contentPanel->Hide();
    return true;
}

// The stage both creation methods share. SetSelected, SetHighlightColours and ClearCell use
// contentPanel unchecked, so they may run only after this has succeeded.
bool HubSceneCell::CreateFrame(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) {
        return false;
    }
    cellSizer = new wxtyFlexGridSizer(2, 1, 0, 0);
    cellSizer->AddGrowableRow(0);
    cellSizer->AddGrowableRow(1);
    cellSizer->AddGrowableCol(0);
    SetSizer(cellSizer);

    contentPanel = new wxtyPanel(this, kContentPanelId, wxDefaultPosition, wxDefaultSize,
                                 wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    contentPanel->SetBackgroundColour(normalColour);
    cellSizer->Add(contentPanel, 0, wxEXPAND, 0);
    // Mouse events do not travel up to the parent window, so the event table's entry covers only
    // the cell's own surface and the panel needs a binding of its own.
    contentPanel->Bind(wxEVT_LEFT_DOWN, &HubSceneCell::OnMouseDown, this);
    // Spin events do travel up, and this binding goes by id, so it can be made before the channel
    // control exists.
    Bind(wxEVT_SPINCTRLDOUBLE, &HubSceneCell::OnChannelChanged, this, kChannelId);
    return true;
}

void HubSceneCell::BuildContent() {
    // SetPedalData calls this every time; once the controls exist there is nothing left to do.
    if (HasContent()) {
        return;
    }
    // Sized with its content showing, as a cell made whole is; the content
    // panel then stays as it was.
    const bool contentShown = contentPanel->IsShown();
    // Sizers give hidden windows no room, so Fit below would measure an empty cell if the panel
    // stayed hidden.
    contentPanel->Show();
    CreateControls();
    cellSizer->Fit(this);
    contentPanel->Show(contentShown);
}

void HubSceneCell::CreateControls() {
    // The content panel's colour may have changed since it was made.
    contentPanel->SetBackgroundColour(selected ? selectedColour : normalColour);

    auto* contentSizer = new wxtyFlexGridSizer(1, 6, 0, 0);
    contentSizer->AddGrowableRow(0);
    // Column 1 holds the info panel: extra width goes to the texts, while the thumbnail column
    // keeps its own width.
    contentSizer->AddGrowableCol(1);
    contentPanel->SetSizer(contentSizer);

    auto* thumbnailPanel = new wxtyPanel(contentPanel, kThumbnailPanelId, wxDefaultPosition, wxSize(100, 100),
                                         wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    contentSizer->Add(thumbnailPanel, 1, wxEXPAND, 0);
    auto* thumbnailSizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    thumbnailPanel->SetSizer(thumbnailSizer);
    thumbnailView =
        new wxtyImageView(thumbnailPanel, kThumbnailViewId, wxDefaultPosition, wxSize(90, 90), wxBORDER_NONE);
    // The selection highlight shows behind the thumbnail.
    thumbnailView->SetBackgroundWindow(contentPanel);
    thumbnailSizer->Add(thumbnailView, 0, wxALIGN_CENTER | wxALL, 8);

    auto* infoPanel = new wxtyPanel(contentPanel, kInfoPanelId, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    contentSizer->Add(infoPanel, 1, wxEXPAND, 0);
    auto* infoSizer = new wxtyFlexGridSizer(3, 1, 0, 0);
    infoSizer->AddGrowableRow(0);
    infoSizer->AddGrowableRow(2);
    infoSizer->AddGrowableCol(0);
    infoPanel->SetSizer(infoSizer);
    auto* rows = new wxtyFlexGridSizer(4, 1, 0, 0);
    rows->AddGrowableCol(0);
    infoSizer->Add(rows, 1, wxEXPAND, 0);

    modelNameText = new wxtyStaticText(infoPanel, kStaticItemId, _("Static text"), wxDefaultPosition, wxDefaultSize, 0,
                                       "staticText");
    modelNameText->SetFont(cellFont());
    rows->Add(modelNameText, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);

    engineText =
        new wxtyStaticText(infoPanel, kStaticItemId, _("---"), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    engineText->SetFont(cellFont());
    rows->Add(engineText, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 4);

    auto* buttonRow = new wxtyBoxSizer(wxHORIZONTAL);
    rows->Add(buttonRow, 0, wxALIGN_CENTER_VERTICAL, 0);
    // Looping over the addresses of the two members makes both buttons alike and stores each in
    // its member; the address also picks the id by which the event table finds the right click
    // handler.
    for (wxtyButton** button : {&engageButtonA, &engageButtonB}) {
        const int id = button == &engageButtonA ? kEngageAId : kEngageBId;
        *button = new wxtyButton(infoPanel, id, _("Engaged"), wxDefaultPosition, wxSize(-1, 25), wxBORDER_NONE,
                                 wxDefaultValidator, "button");
        (*button)->SetBackgroundColour(wxColour(0, 247, 44));
        (*button)->SetFont(cellFont());
        buttonRow->Add(*button, 0, wxALIGN_BOTTOM | wxLEFT | wxRIGHT, 4);
    }
    // Stays hidden until SetPedalData meets a two-engine model.
    engageButtonB->Hide();

    auto* channelRow = new wxtyBoxSizer(wxHORIZONTAL);
    rows->Add(channelRow, 0, wxALIGN_CENTER_VERTICAL, 0);
    channelRow->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL, 0);
    auto* channelLabel = new wxtyStaticText(infoPanel, kStaticItemId, _("Scene Data Channel:"), wxDefaultPosition,
                                            wxDefaultSize, 0, "staticText");
    channelRow->Add(channelLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
    // The user sees channels 1 to 16; the record stores them as 0 to 15.
    channelControl = new wxtySpinCtrlDouble(infoPanel, kChannelId, "1", wxDefaultPosition, wxSize(60, -1),
                                            wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 1, 16, 1, 1, "wxSpinCtrlDouble");
    channelRow->Add(channelControl, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    // Presses anywhere on what the cell shows select it; the buttons, the
    // channel label and the channel control keep their own meaning.
    for (wxWindow* window :
         std::initializer_list<wxWindow*>{thumbnailPanel, thumbnailView, infoPanel, modelNameText, engineText}) {
        window->Bind(wxEVT_LEFT_DOWN, &HubSceneCell::OnMouseDown, this);
    }
}

// Copies the record, so the caller's may change or go away afterwards. A null pedal leaves the
// cell as it was; emptying a slot is ClearCell's work.
void HubSceneCell::SetPedalData(const HUB_PEDAL_DATA* pedal, int slot) {
    if (pedal == nullptr) {
        return;
    }
    // Must come before pedalData is made: other methods take a set pedalData as proof that the
    // buttons and texts exist.
    BuildContent();
    if (!pedalData) {
        pedalData = std::make_unique<HUB_PEDAL_DATA>();
    }
    *pedalData = *pedal;
    slotIndex = slot;

    const int productId = pedalData->productId;
    const auto name = modelNames.find(productId);
    ShowText(modelNameText, name != modelNames.end() ? name->second : wxString());
    ShowText(engineText, orvel::pedalEngineDescription(*pedalData));
    // A stored channel 0 shows as 1, and 15 as 16. An unchanged value is not set again.
    if (channelControl->GetValue() != pedalData->midiChannel + 1) {
        channelControl->SetValue(pedalData->midiChannel + 1);
    }

    ShowThumbnail(productId);
    // Every pedal uses button A; only the two-engine model has a state for B, so B is shown and
    // updated for that model alone.
    engageButtonB->Show(productId == orvel::kTwoEngineModel);
    ShowButtonState(engageButtonA, orvel::engineEngaged(productId, orvel::EngageButton::a, pedalData->engaged));
    if (productId == orvel::kTwoEngineModel) {
        ShowButtonState(engageButtonB, orvel::engineEngaged(productId, orvel::EngageButton::b, pedalData->engaged));
    }

    // Undoes what ClearCell hid. Layout has to follow the Show calls, because sizers skip hidden
    // windows, and button B may just have appeared or gone.
    thumbnailView->Show();
    contentPanel->Show();
    Show();
    Layout();
    Enable();
}

void HubSceneCell::ShowThumbnail(int productId) {
    // Through the shared cache: a scene refresh shows the same few pedals again.
    const double scale = GetContentScaleFactor();
    // The key holds the width in real pixels: product 249 at scale 1.5 gives
    // "pedal-thumbnail:249@135". A change of display scale therefore makes a new key and fetches a
    // sharper or smaller picture.
    const std::string key =
        "pedal-thumbnail:" + std::to_string(productId) + "@" + std::to_string(std::lround(kThumbnailWidth * scale));
    // A scene of the same pedals again keeps the picture it shows.
    if (key == shownThumbnail) {
        return;
    }
    // Remembered even when no picture is found, so a pedal without one is not looked up again at
    // the next refresh.
    shownThumbnail = key;
    const wxImage image = getCachedImage(
        getImageCache(), key, [&](const std::string&) { return *pedalThumbnail(productId, kThumbnailWidth, scale); });
    // A pedal without a picture shows none rather than the previous pedal's.
    thumbnailView->SetImage(image.IsOk() ? new wxImage(image) : nullptr);
    thumbnailView->GetParent()->Layout();
}

// Takes over the parameters only. Product, channel and engaged state stay as the cell has them, so
// the engine text is the one thing to renew. Without an earlier SetPedalData there is no record to
// update and the call does nothing.
void HubSceneCell::UpdatePedalData(const HUB_PEDAL_DATA* pedal) {
    if (pedal == nullptr || !pedalData) {
        return;
    }
    pedalData->copyParametersFrom(pedal->params);
    ShowText(engineText, orvel::pedalEngineDescription(*pedalData));
}

// Hides the cell but keeps its controls and its record for reuse. A set pedalData therefore does
// not prove that the slot holds a pedal; TY164_Hub_Editor::PedalOfCell also asks the scene
// document.
void HubSceneCell::ClearCell() {
    if (contentPanel->IsShown()) {
        contentPanel->Hide();
    }
    if (IsShown()) {
        Hide();
    }
}

// Changes the highlight only. That a single cell is selected at a time is kept by
// TY164_Hub_Editor::SceneCellSelected, which clears the previous one first.
void HubSceneCell::SetSelected(bool isSelected) {
    selected = isSelected;
    contentPanel->SetBackgroundColour(selected ? selectedColour : normalColour);
    Refresh(true);
}

void HubSceneCell::SetHighlightColours(const wxColour& selectedBackground, const wxColour& normalBackground) {
    selectedColour = selectedBackground;
    normalColour = normalBackground;
    contentPanel->SetBackgroundColour(selected ? selectedColour : normalColour);
    // The view shows the content panel's colour behind its picture, so it must be redrawn when
    // that colour changes. It is null while the cell has no content.
    if (thumbnailView != nullptr) {
        thumbnailView->Refresh();
    }
}

// Without a record the colours are just stored, and ShowButtonState applies them once a pedal
// arrives.
void HubSceneCell::SetEngagedColours(const wxColour& engaged, const wxColour& bypassed) {
    engagedColour = engaged;
    bypassedColour = bypassed;
    if (!pedalData) {
        return;
    }
    const int productId = pedalData->productId;
    for (auto [button, which] :
         {std::pair{engageButtonA, orvel::EngageButton::a}, std::pair{engageButtonB, orvel::EngageButton::b}}) {
        // IsShown tells the button's own state, not its parents', so the buttons of a hidden cell
        // are recoloured too while an unused button B is passed over.
        if (button->IsShown()) {
            const bool on = orvel::engineEngaged(productId, which, pedalData->engaged);
            button->SetBackgroundColour(on ? engagedColour : bypassedColour);
        }
    }
}

// Shows an engaged value the scene already holds. Unlike Toggle it does not call the delegate,
// which would write the same state to the pedal again.
void HubSceneCell::SetDravmorEngaged(int engaged) {
    if (!pedalData || pedalData->productId != orvel::kTwoEngineModel) {
        return;
    }
    pedalData->engaged = static_cast<std::uint8_t>(engaged);
    ShowButtonState(engageButtonA,
                    orvel::engineEngaged(pedalData->productId, orvel::EngageButton::a, pedalData->engaged));
    ShowButtonState(engageButtonB,
                    orvel::engineEngaged(pedalData->productId, orvel::EngageButton::b, pedalData->engaged));
}

void HubSceneCell::ShowButtonState(wxtyButton* button, bool engaged) {
    // A native control restyles itself on each change, even to what it has:
    // a scene renewing every cell changes only what differs.
    const wxColour& colour = engaged ? engagedColour : bypassedColour;
    if (button->GetBackgroundColour() != colour) {
        button->SetBackgroundColour(colour);
    }
    const wxString label = engaged ? "Engaged" : "Bypassed";
    if (button->GetLabel() != label) {
        button->SetLabel(label);
    }
}

// Reads and writes the label as plain text, so an ampersand in a name is shown as such and not
// taken as a shortcut mark, and the comparison sees the same form that was set.
void HubSceneCell::ShowText(wxtyStaticText* text, const wxString& label) {
    if (text->GetLabelText() != label) {
        text->SetLabelText(label);
    }
}

// One engaged value covers both engines, so toggleEngaged returns two results: the new value for
// the record and the state of the pressed button alone.
void HubSceneCell::Toggle(orvel::EngageButton which) {
    if (!pedalData) {
        return;
    }
    const orvel::EngageToggle toggle = orvel::toggleEngaged(pedalData->productId, which, pedalData->engaged);
    pedalData->engaged = toggle.engaged;
    ShowButtonState(which == orvel::EngageButton::a ? engageButtonA : engageButtonB, toggle.buttonEngaged);
    // Told last, when record and button already agree. The hub editor then copies the value into
    // the scene and sends it to the pedal.
    if (delegate != nullptr) {
        delegate->SceneCellEngagedChanged(this, toggle.engaged);
    }
}

// Also receives the presses bound on the child windows; whichever was hit, the delegate is given
// the whole cell.
void HubSceneCell::OnMouseDown(wxMouseEvent&) {
    if (delegate != nullptr) {
        delegate->SceneCellSelected(this);
    }
}

void HubSceneCell::OnEngageAClicked(wxCommandEvent&) { Toggle(orvel::EngageButton::a); }

void HubSceneCell::OnEngageBClicked(wxCommandEvent&) { Toggle(orvel::EngageButton::b); }

void HubSceneCell::OnChannelChanged(wxSpinDoubleEvent&) {
    if (!pedalData) {
        return;
    }
    // Back to the stored form: 16 in the control becomes 15, and the delegate gets this zero-based
    // number as well.
    const int channel = static_cast<int>(channelControl->GetValue() - 1);
    pedalData->midiChannel = static_cast<std::uint8_t>(channel & 0xFF);
    if (delegate != nullptr) {
        delegate->SceneCellChannelChanged(this, pedalData->midiChannel);
    }
}

// The channel control sends the floating-point kind of spin event, handled by OnChannelChanged. An
// integer one with the same id is let through to further handlers.
void HubSceneCell::OnSpinPassedOn(wxSpinEvent& event) { event.Skip(); }

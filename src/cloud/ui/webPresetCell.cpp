/*
 * Builds and runs one row of the preset list: a painted card with a thumbnail, texts, action
 * buttons and the creator's line. SetPreset fills the row and may be called again to show another
 * preset; the row keeps a bare pointer, so the preset must live as long as it is shown. A
 * creator's photo takes a longer way: the row joins the creator's load request, the loading thread
 * calls userLoaded, and that queues an event whose handler shows the picture on the GUI thread.
 * Colours take two steps: SetAppearance stores them, then ApplyColours and ReloadButtonImages put
 * them on the controls.
 */
#include "cloud/ui/webPresetCell.h"

#include <wx/settings.h>

#include "base/Prompts.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/CappedPicture.h"
#include "cloud/ui/CloudCellText.h"
#include "cloud/ui/WindowLifeline.h"
#include "ui/DisplayFont.h"
#include "ui/ImageCache.h"
#include "ui/PedalThumbnails.h"
#include "ui/ResourceImages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

// Carries a CreatorInfo pointer as client data from userLoaded to OnUserLoaded.
wxDEFINE_EVENT(wxEVT_WEB_PRESET_CELL_USER_LOADED, wxCommandEvent);

namespace {

constexpr int kThumbnailSide = 44;
constexpr int kAvatarSide = 20;
constexpr int kButtonSide = 20;
// Below this width there is no room left for the effect line and the
// description, and fitting them would only cut them to nothing.
constexpr int kNarrowestFittedWidth = 66;
// What the texts leave free beside them: the thumbnail, margins and, on the
// effect line, the room the title's buttons take over the text column.
constexpr int kEffectInset = 85;
constexpr int kDescriptionInset = 65;

const wxColour kPlaceholderColour(192, 192, 192);
const wxColour kEffectColour(170, 170, 170);
const wxColour kAgeColour(155, 155, 155);
const wxColour kDescriptionColour(0, 0, 0);

// The labels given at creation are placeholders; SetPreset replaces them all.
wxtyStaticText* makeText(wxWindow* parent, const wxString& label, long style, const wxString& name = "staticText") {
    return new wxtyStaticText(parent, wxID_STATIC, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, style,
                              name);
}

// The button starts without a picture. ReloadButtonImages supplies those of the six title buttons,
// SetLiked that of the like button.
wxtyImageButton* makeButton(wxWindow* parent, wxWindowID id, int side) {
    return new wxtyImageButton(parent, id, wxNullBitmap, wxDefaultPosition, wxSize(side, side), wxBORDER_NONE);
}

// The thumbnail set's position of a model; none for a model it has no
// picture of.
std::optional<std::size_t> thumbnailPosition(int productId) {
    const auto& models = PedalThumbnailSet::kModels;
    const auto found = std::find(models.begin(), models.end(), productId);
    if (found == models.end()) return std::nullopt;
    // The order of kModels is also the order of the pictures: a model found third gives 2, the
    // position SetPreset asks the thumbnail set for.
    return static_cast<std::size_t>(std::distance(models.begin(), found));
}

// Creators' photos come from outside: decoded only within bounds.
wxImage readDownloadedPicture(const std::string& path) {
    return orvel::cloud::loadCappedPicture(wxString::FromUTF8(path));
}

}  // namespace

// Mode 0 gives the light set and mode 1 the dark one; `dark` also decides which button pictures
// ReloadButtonImages loads.
CellColours::CellColours(int mode) : dark(mode == 1) {
    if (mode == 0) {
        background = wxColour(255, 255, 255);
        separator = wxColour(170, 170, 170);
        outline = wxColour(0, 0, 0);
    } else {
        background = wxColour(72, 72, 72);
        separator = wxColour(52, 52, 52);
        outline = wxColour(255, 255, 255);
    }
}

// Creation by class name goes through the default constructor, which runs Init alone: such a row
// has no controls until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(webPresetCell, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(webPresetCell, wxPanel)
    EVT_SIZE(webPresetCell::OnSize)
    EVT_BUTTON(webPresetCell::ID_EDIT, webPresetCell::OnEditButtonClick)
    EVT_BUTTON(webPresetCell::ID_PUBLISH, webPresetCell::OnPublishButtonClick)
    EVT_BUTTON(webPresetCell::ID_UNPUBLISH, webPresetCell::OnUnpublishButtonClick)
    EVT_BUTTON(webPresetCell::ID_DELETE, webPresetCell::OnDeleteButtonClick)
    EVT_BUTTON(webPresetCell::ID_SAVE_TO_LIBRARY, webPresetCell::OnDownloadButtonClick)
    EVT_BUTTON(webPresetCell::ID_BURN, webPresetCell::OnBurnButtonClick)
    EVT_BUTTON(webPresetCell::ID_LIKE, webPresetCell::OnLikeButtonClick)
    EVT_COMMAND(wxID_ANY, wxEVT_WEB_PRESET_CELL_USER_LOADED, webPresetCell::OnUserLoaded)
wxEND_EVENT_TABLE();
// clang-format on

webPresetCell::webPresetCell() { Init(); }

webPresetCell::webPresetCell(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             WebPresetManager::Manager* manager) {
    // Init comes first because Create ends up in ReloadButtonImages, which reads the colours and
    // the ready flag that Init sets.
    Init();
    Create(parent, id, pos, size, style, manager);
}

webPresetCell::~webPresetCell() {
    // Nothing is queued to the row from here on; then the creator load
    // forgets the row, so its thread never calls into a freed one. The two
    // locks are taken one after the other, never together.
    m_lifeline->release();
    // Waits for a userLoaded call in progress, as that runs under the same creator lock. The
    // loading thread takes the creator's lock and then the lifeline's; holding the lifeline's
    // while asking for the creator's would be the opposite order and could deadlock.
    leavePendingRequest();
}

void webPresetCell::Init() {
    m_lifeline = WindowLifeline::create(this);
    m_preset = nullptr;
    m_index = 0;
    m_pressed = false;
    m_placeholder = _("No description");
    m_placeholderFont = orvel::displayFont(13, wxFONTWEIGHT_NORMAL);
    m_colours = CellColours(0);
    m_coloursReady = true;
}

bool webPresetCell::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           WebPresetManager::Manager* manager) {
    m_manager = manager;
    // On failure no controls are built, and the row must not be given a preset: SetPreset uses the
    // controls without testing them.
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
    CreateControls();
    Centre();
    return true;
}

// A null manager passed to Create means the shared instance.
WebPresetManager::Manager& webPresetCell::manager() {
    return m_manager != nullptr ? *m_manager : WebPresetManager::Manager::getInstance();
}

// Every control is a child of the card, not of the row itself, so the painted card lies behind
// them. Button clicks are command events and travel up through the card to the row's event table.
// Sizer positions count here: the growable rows and columns are given by index, so adding or
// moving an item means checking those numbers.
void webPresetCell::CreateControls() {
    auto* rowSizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    rowSizer->AddGrowableRow(0);
    rowSizer->AddGrowableCol(0);
    SetSizer(rowSizer);

    card = new wxtyPanel(this, ID_CARD, wxDefaultPosition, wxSize(-1, 133), wxBORDER_NONE, "panel");
    // Nothing erases the background before OnPaintCard, which avoids flicker;
    // wxAutoBufferedPaintDC requires this style.
    card->SetBackgroundStyle(wxBG_STYLE_PAINT);
    rowSizer->Add(card, 1, wxEXPAND | wxALL, 0);

    auto* cardSizer = new wxtyFlexGridSizer(0, 1, 0, 0);
    card->SetSizer(cardSizer);
    cardSizer->Add(4, 4);

    // Thumbnail beside the text column.
    auto* mainArea = new wxtyFlexGridSizer(1, 2, 0, 0);
    cardSizer->Add(mainArea, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    thumbnailView = new wxtyImageView(card, wxID_ANY, wxDefaultPosition, wxSize(kThumbnailSide, kThumbnailSide), 0);
    mainArea->Add(thumbnailView, 0, wxRIGHT | wxTOP, 4);

    auto* textColumn = new wxtyFlexGridSizer(4, 1, 0, 0);
    mainArea->Add(textColumn, 1, wxEXPAND | wxBOTTOM, 3);

    auto* titleLine = new wxtyFlexGridSizer(1, 7, 0, 0);
    textColumn->Add(titleLine, 1, wxEXPAND | wxRIGHT, 2);
    nameText = makeText(card, "Static text", wxST_NO_AUTORESIZE);
    titleLine->Add(nameText, 1, wxEXPAND, 0);
    burnButton = makeButton(card, ID_BURN, kButtonSide);
    editButton = makeButton(card, ID_EDIT, kButtonSide);
    publishButton = makeButton(card, ID_PUBLISH, kButtonSide);
    unpublishButton = makeButton(card, ID_UNPUBLISH, kButtonSide);
    deleteButton = makeButton(card, ID_DELETE, kButtonSide);
    saveToLibraryButton = makeButton(card, ID_SAVE_TO_LIBRARY, kButtonSide);
    for (wxWindow* button : {burnButton, editButton, publishButton, unpublishButton}) {
        titleLine->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT | wxRIGHT, 4);
    }
    for (wxWindow* button : {deleteButton, saveToLibraryButton}) {
        titleLine->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT, 4);
    }
    // Column 0 is the name. Hidden buttons take no room in a sizer, so the name gets whatever
    // width the list's visible buttons leave.
    titleLine->AddGrowableCol(0);

    effectText = makeText(card, "Static text", wxST_NO_AUTORESIZE, "effectTypeLabel");
    textColumn->Add(effectText, 0, wxEXPAND | wxBOTTOM, 4);
    descriptionText = makeText(card, "Static text", wxST_NO_AUTORESIZE | wxFULL_REPAINT_ON_RESIZE);
    textColumn->Add(descriptionText, 1, wxEXPAND, 0);
    noDescriptionPanel = new wxtyPanel(card, ID_NO_DESCRIPTION, wxDefaultPosition, wxDefaultSize,
                                       wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
    noDescriptionPanel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    textColumn->Add(noDescriptionPanel, 1, wxEXPAND | wxRIGHT, 12);
    noDescriptionPanel->Hide();
    textColumn->AddGrowableCol(0);
    // Rows 2 and 3 are the description and the panel that stands in for it. SetPreset shows
    // exactly one of them, and that one takes the spare height.
    textColumn->AddGrowableRow(2);
    textColumn->AddGrowableRow(3);
    mainArea->AddGrowableCol(1);
    mainArea->AddGrowableRow(0);

    separatorLine = new wxtyPanel(card, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxBORDER_NONE, "panel");
    cardSizer->Add(separatorLine, 0, wxEXPAND | wxALIGN_BOTTOM | wxLEFT | wxRIGHT, 10);

    // Creator, age and likes.
    auto* creatorLine = new wxtyFlexGridSizer(1, 8, 0, 0);
    cardSizer->Add(creatorLine, 0, wxEXPAND | wxALIGN_BOTTOM | wxTOP, 3);
    avatarView = new wxtyImageView(card, wxID_ANY, wxDefaultPosition, wxSize(kAvatarSide, kAvatarSide), 0);
    creatorLine->Add(avatarView, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    creatorText = makeText(card, "Static", 0);
    creatorLine->Add(creatorText, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    divider = new wxtyPanel(card, wxID_ANY, wxDefaultPosition, wxSize(1, 14), wxBORDER_NONE, "panel");
    creatorLine->Add(divider, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    ageText = makeText(card, "1d ago", 0);
    creatorLine->Add(ageText, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    auto* filler = new wxtyPanel(card, wxID_ANY, wxDefaultPosition, wxSize(-1, 14), wxTAB_TRAVERSAL, "panel");
    creatorLine->Add(filler, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    likesGroup = new wxtyFlexGridSizer(1, 3, 0, 0);
    creatorLine->Add(likesGroup, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    likesGroup->AddStretchSpacer();
    likeButton = makeButton(card, ID_LIKE, 24);
    likesGroup->Add(likeButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT, 8);
    likeCountText = makeText(card, "Static", 0);
    likesGroup->Add(likeCountText, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxRIGHT, 10);
    likeCountText->Hide();
    likesGroup->AddGrowableCol(0);
    // Columns 4 and 5, the filler and the likes, share the spare width. Within the likes group the
    // stretch spacer pushes the button and the count to the right edge.
    creatorLine->AddGrowableCol(4);
    creatorLine->AddGrowableCol(5);

    cardSizer->Add(4, 8);
    cardSizer->AddGrowableCol(0);
    // Row 0 is the small spacer added first, so row 1 is the main area. It takes the extra height,
    // which keeps the separator and the creator line at the bottom.
    cardSizer->AddGrowableRow(1);

    nameText->SetFont(orvel::displayFont(14, wxFONTWEIGHT_BOLD));
    for (wxWindow* text : {creatorText, effectText, ageText, descriptionText}) {
        text->SetFont(orvel::displayFont(12, wxFONTWEIGHT_NORMAL));
    }
    // The effect and the age keep these greys in both colour sets: ApplyColours changes only their
    // background.
    effectText->SetForegroundColour(kEffectColour);
    ageText->SetForegroundColour(kAgeColour);
    descriptionText->SetForegroundColour(kDescriptionColour);
    separatorLine->SetBackgroundColour(kEffectColour);
    divider->SetBackgroundColour(kEffectColour);
    for (wxWindow* window :
         {static_cast<wxWindow*>(card), static_cast<wxWindow*>(nameText), static_cast<wxWindow*>(effectText),
          static_cast<wxWindow*>(descriptionText), static_cast<wxWindow*>(creatorText), static_cast<wxWindow*>(ageText),
          static_cast<wxWindow*>(likeCountText)}) {
        window->SetBackgroundColour(*wxWHITE);
    }

    // The list decides which buttons show (SetPreset); the pictures follow
    // the colour set, light until an appearance is given.
    ReloadButtonImages();
    for (wxWindow* button :
         {burnButton, editButton, publishButton, unpublishButton, deleteButton, saveToLibraryButton}) {
        button->Hide();
    }

    // A press and a release anywhere on the row's picture and texts select
    // it; the buttons, the creator and the age do not.
    for (wxWindow* window :
         {static_cast<wxWindow*>(card), static_cast<wxWindow*>(thumbnailView), static_cast<wxWindow*>(nameText),
          static_cast<wxWindow*>(effectText), static_cast<wxWindow*>(descriptionText),
          static_cast<wxWindow*>(avatarView), static_cast<wxWindow*>(noDescriptionPanel)}) {
        // Unlike button clicks, mouse events do not travel up to the parent, so each window that
        // should react needs its own binding.
        window->Bind(wxEVT_LEFT_DOWN, &webPresetCell::OnMouseDown, this);
        window->Bind(wxEVT_LEFT_UP, &webPresetCell::OnMouseUp, this);
    }
    card->Bind(wxEVT_PAINT, &webPresetCell::OnPaintCard, this);
    noDescriptionPanel->Bind(wxEVT_PAINT, &webPresetCell::OnPaintNoDescription, this);
}

// With a null preset only the index and the pointer change: the old texts and buttons stay on
// screen, and later resizes, highlights and creator answers change no text, outline or photo.
// Otherwise m_preset must be set before the rest, since fitTexts reads the preset through it.
void webPresetCell::SetPreset(int index, WebPresetManager::Preset* preset, int list) {
    m_index = index;
    m_preset = preset;
    if (preset == nullptr) return;

    // The name and the creator are shown as typed, '&' included.
    nameText->SetLabelText(wxString::FromUTF8(preset->name));
    creatorText->SetLabelText(preset->creatorName.empty() ? wxString("noname")
                                                          : wxString::FromUTF8(preset->creatorName));
    effectText->SetLabelText(preset->effectName.empty() ? wxString("no engine")
                                                        : wxString::FromUTF8(preset->effectName));
    const bool described = !preset->description.empty();
    descriptionText->Show(described);
    noDescriptionPanel->Show(!described);
    // Fitted to the width of the moment; OnSize fits the texts again when the row is stretched.
    fitTexts(GetSize().GetWidth());
    // The age is worked out when the row is filled and does not advance by itself while the row
    // stays up.
    ageText->SetLabelText(orvel::cloud::ageText(preset->createdAt.get(), wxDateTime::Now()));
    SetLikeCount(preset->likes_count);

    // Equal minimum and maximum sizes pin the view, so the picture's own size cannot move the
    // texts beside it.
    thumbnailView->SetMinSize(wxSize(kThumbnailSide, kThumbnailSide));
    thumbnailView->SetMaxSize(wxSize(kThumbnailSide, kThumbnailSide));
    avatarView->SetMinSize(wxSize(kAvatarSide, kAvatarSide));
    avatarView->SetMaxSize(wxSize(kAvatarSide, kAvatarSide));
    // A model without a thumbnail shows none, rather than the picture of
    // whichever preset the row showed before.
    const auto position =
        orvel::cloud::isCloudPresetModel(preset->productID) ? thumbnailPosition(preset->productID) : std::nullopt;
    if (position && thumbnails != nullptr) {
        setThumbnail(new wxImage(thumbnails->image(*position)));
    } else {
        setThumbnail(nullptr);
    }
    thumbnailView->Layout();
    // Emptied before the creator is asked for: a creator already loaded has the photo set inside
    // askForCreator, and clearing afterwards would wipe it. While a load runs, this also keeps the
    // previous creator's face off the row.
    setAvatar(nullptr);
    SetLiked(preset->liked);
    // Without a creator record nothing is requested. The row may then still be listed with an
    // earlier creator, whose answer OnUserLoaded turns away.
    if (preset->userInfoObject != nullptr) askForCreator(preset->userInfoObject);

    // Which buttons show depends on the list alone: the same preset can offer other actions in
    // another list.
    const orvel::cloud::CellButtons buttons = orvel::cloud::buttonsForList(list);
    likeButton->Show(buttons.like);
    likeCountText->Show(buttons.like);
    burnButton->Show(buttons.burn);
    editButton->Show(buttons.edit);
    // Enable() does not walk over the edit button, so its own state is set here.
    editButton->Enable(buttons.edit);
    publishButton->Show(buttons.publish);
    // The browser disables these buttons in all its rows while a removal or a publish runs; a row
    // filled afresh must take clicks again.
    if (buttons.publish) publishButton->Enable(true);
    unpublishButton->Show(buttons.unpublish);
    if (buttons.unpublish) unpublishButton->Enable(true);
    deleteButton->Show(buttons.remove);
    if (buttons.remove) deleteButton->Enable(true);
    saveToLibraryButton->Show(buttons.saveToLibrary);

    // A preset on its way out of the list takes no more actions.
    Enable(!(preset->unpublishing || preset->deleting));
    // The visible buttons may have changed, so the card is laid out again; it is repainted because
    // the outline follows the new preset's `selected` flag.
    card->Layout();
    card->Refresh();
}

// Starts from the preset's full texts, not from the labels, so widening a row brings back words
// that an earlier fit cut off. In a row 400 pixels wide the effect gets 400 - 85 = 315 pixels and
// the description 400 - 65 = 335.
void webPresetCell::fitTexts(int width) {
    if (m_preset == nullptr) return;
    const orvel::cloud::TextMeasure measureText = [this](const wxString& text) { return measure(text); };
    const wxString effect =
        m_preset->effectName.empty() ? wxString("no engine") : wxString::FromUTF8(m_preset->effectName);
    // Set as labels: a single '&' marks a mnemonic and is not shown.
    effectText->SetLabel(orvel::cloud::fitTextToWidth(effect, width - kEffectInset, measureText));
    descriptionText->SetLabel(orvel::cloud::wrapTextToWidth(wxString::FromUTF8(m_preset->description),
                                                            width - kDescriptionInset, measureText));
}

// One font serves both fitted texts, because CreateControls gives the effect and the description
// the same one. If either font changes, this needs a measure for each, or lines will be cut at the
// wrong place.
int webPresetCell::measure(const wxString& text) {
    wxClientDC dc(this);
    dc.SetFont(descriptionText->GetFont());
    return dc.GetTextExtent(text).GetWidth();
}

// The highlight lives in the preset, not in the row: OnPaintCard reads it from there, so it
// follows the preset to whichever row shows it. For an unsupported model the flag stays as it was
// and the user is warned, when switching off as well as on, which is why callers should test
// `selected` before un-highlighting.
void webPresetCell::SetHighlighted(bool on) {
    if (m_preset == nullptr) return;
    if (!orvel::cloud::isCloudPresetModel(m_preset->productID)) {
        orvel::prompter().message(_("Device not supported"), _("Warning"), wxOK | wxCENTRE);
        return;
    }
    m_preset->selected = on;
    card->Refresh();
}

void webPresetCell::SetLikeCount(int count) {
    likeCountText->SetLabelText(orvel::cloud::likeCountText(count));
    // The width of the count changes with its text, so the group is laid out again to keep it at
    // the right edge.
    likesGroup->Layout();
}

// Changes the picture only; the preset's own `liked` value is left to the caller.
void webPresetCell::SetLiked(bool liked) {
    const wxString name = liked ? "Buttons/LikeButtonOn" : "Buttons/LikeButtonOff";
    likeButton->SetImage(loadResourceImage(name, "png", 0, GetContentScaleFactor()).release(), true);
}

// The null tests let this run before CreateControls has made the buttons. The edit button is not
// in the list, but a disabled panel takes no input for its children either. The result is the base
// class's and tells whether the row's own state changed, whatever happened to the buttons.
bool webPresetCell::Enable(bool enable) {
    for (wxWindow* button :
         {publishButton, unpublishButton, deleteButton, likeButton, saveToLibraryButton, burnButton}) {
        if (button != nullptr) button->Enable(enable);
    }
    return wxPanel::Enable(enable);
}

void webPresetCell::EnablePublishButton(bool enable) { publishButton->Enable(enable); }

// Both buttons remove a preset from a list, so they are switched together, whichever of them is
// visible. The controls must exist by now.
void webPresetCell::EnableDeleteButtons(bool enable) {
    deleteButton->Enable(enable);
    unpublishButton->Enable(enable);
}

// Only stores the set. ApplyColours and ReloadButtonImages have to follow, or the card, which
// paints from m_colours, would no longer match the texts and buttons on it.
void webPresetCell::SetAppearance(int mode) {
    m_colours = CellColours(mode);
    m_coloursReady = true;
}

void webPresetCell::ApplyColours() {
    // May be called before the controls exist; it then does nothing, and has to be called again
    // once they do.
    if (!m_coloursReady || card == nullptr) return;
    const wxColour& background = m_colours.background;
    for (wxWindow* window : {static_cast<wxWindow*>(card), static_cast<wxWindow*>(this),
                             static_cast<wxWindow*>(ageText), static_cast<wxWindow*>(nameText),
                             static_cast<wxWindow*>(likeCountText), static_cast<wxWindow*>(descriptionText),
                             static_cast<wxWindow*>(creatorText), static_cast<wxWindow*>(effectText)}) {
        window->SetBackgroundColour(background);
    }
    // The toolkit's own text colour reads on either card. It is set, not
    // inherited: the browser's list window has a text colour of its own
    // (the panel colour), which would vanish into a dark card.
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    for (wxWindow* label : {static_cast<wxWindow*>(descriptionText), static_cast<wxWindow*>(nameText),
                            static_cast<wxWindow*>(creatorText), static_cast<wxWindow*>(likeCountText)}) {
        label->SetForegroundColour(text);
    }
    separatorLine->SetBackgroundColour(m_colours.separator);
    divider->SetBackgroundColour(m_colours.separator);
    Refresh();
}

void webPresetCell::ReloadButtonImages() {
    // CreateControls makes the buttons together, so the first one stands for them all.
    if (!m_coloursReady || burnButton == nullptr) return;
    struct ButtonImage {
        wxtyImageButton* button;
        const char* light;
        const char* dark;
    };
    // Unpublish and delete share a picture. The like button is absent because its picture depends
    // on the liked state, not on the colour set; SetLiked chooses it.
    const ButtonImage images[] = {
        {burnButton, "Buttons/BurnButton", "DarkMode/Buttons/BurnButton"},
        {editButton, "Buttons/edit_icon", "DarkMode/Buttons/edit_icon"},
        {publishButton, "Buttons/PublishButton", "DarkMode/Buttons/PublishButton"},
        {unpublishButton, "Buttons/DeleteButton", "DarkMode/Buttons/DeleteButton"},
        {deleteButton, "Buttons/DeleteButton", "DarkMode/Buttons/DeleteButton"},
        // The resource folder spells this one with a small m.
        {saveToLibraryButton, "Buttons/SaveToLibrary", "Darkmode/Buttons/SaveToLibrary"},
    };
    const double scale = GetContentScaleFactor();
    for (const ButtonImage& image : images) {
        const wxString name = m_colours.dark ? image.dark : image.light;
        image.button->SetImage(loadResourceImage(name, "png", 0, scale).release(), true);
    }
}

void webPresetCell::askForCreator(CreatorInfo* creator) {
    // Off the last creator's list first: one creator lock at a time.
    leavePendingRequest();
    // Held from the test of the load state to the end. Were it dropped in between, the load could
    // finish before the row is listed, and the row would wait for an answer already given.
    std::lock_guard<std::mutex> lock(creator->lock);
    if (creator->loadState == CreatorInfo::loaded) {
        showCreatorPhoto(creator);
        return;
    }
    // A load is already under way: the row joins it, so ten rows by one creator start one load and
    // not ten.
    if (creator->pendingRequest) {
        creator->pendingRequest->listeners.push_back(this);
        m_pendingRequest = creator->pendingRequest;
        return;
    }
    // The request is filled in and stored with both the creator and the row before the load
    // starts. An answer then finds the row among the listeners, and the next row asking for this
    // creator finds the request.
    auto request = std::make_shared<CreatorLoadRequest>();
    request->creator = creator;
    request->listeners.push_back(this);
    creator->pendingRequest = request;
    m_pendingRequest = request;
    // Called with the creator's lock held: loadUser must not take that lock on this thread, nor
    // wait for the load to end.
    manager().loadUser(request);
    std::printf("Start loading\n");
}

// Takes only this row off the list; the load itself is not cancelled and still answers the other
// rows. Calling it with no request, or a second time for the same one, changes nothing, since a
// missing listener is simply not found.
void webPresetCell::leavePendingRequest() {
    if (!m_pendingRequest || m_pendingRequest->creator == nullptr) return;
    std::lock_guard<std::mutex> lock(m_pendingRequest->creator->lock);
    auto& listeners = m_pendingRequest->listeners;
    const auto found = std::find(listeners.begin(), listeners.end(), static_cast<LoadingTaskListener*>(this));
    if (found != listeners.end()) listeners.erase(found);
}

// Takes no lock itself: askForCreator calls it with the creator's lock held, and a std::mutex
// cannot be locked twice by one thread. Every early return leaves the avatar as it was, which
// after SetPreset means empty.
void webPresetCell::showCreatorPhoto(CreatorInfo* creator) {
    if (creator->loadState != CreatorInfo::loaded || !creator->photo) return;
    const std::string path = creator->photo->localPath;
    if (path.empty()) return;
    const wxString file = wxString::FromUTF8(path);
    {
        // A missing or foreign file leaves the avatar empty, without a log window.
        wxLogNull quiet;
        if (!wxFileExists(file) || !wxImage::CanRead(file)) return;
    }
    const wxImage picture = getCachedImage(getImageCache(), path, readDownloadedPicture);
    if (!picture.IsOk()) return;
    // Scaling makes a separate image, so the cached picture keeps its full size for other uses.
    std::unique_ptr<wxImage> scaled = scaleImageToWidth(kAvatarSide, &picture, GetContentScaleFactor());
    if (!scaled->IsOk()) return;
    // The unique_ptr gives the image up here and will not delete it at the end of the function.
    setAvatar(scaled.release());
    avatarView->Layout();
}

// A null image leaves the view without a picture.
void webPresetCell::setThumbnail(wxImage* image) {
    m_thumbnailImage = image;
    thumbnailView->SetImage(image);
}

void webPresetCell::setAvatar(wxImage* image) {
    m_avatarImage = image;
    avatarView->SetImage(image);
}

void webPresetCell::userLoaded(CreatorInfo* creator) {
    // A creator-load thread, holding the creator's lock: only queue.
    std::printf("User Loaded.\n");
    auto* event = new wxCommandEvent(wxEVT_WEB_PRESET_CELL_USER_LOADED, wxID_ANY);
    // The registry owns the record: the event only points at it.
    event->SetClientData(creator);
    // The event must not be touched after this call: it now belongs to the row's queue, or has
    // been deleted because the row has gone.
    m_lifeline->queue(event);
}

void webPresetCell::OnUserLoaded(wxCommandEvent& event) {
    // An answer may already be in the event queue when the row leaves the request. If the row went
    // from creator A to creator B meanwhile, A's event still arrives, and comparing the pointers
    // keeps A's photo off B's row.
    auto* creator = static_cast<CreatorInfo*>(event.GetClientData());
    // The row may show another creator's preset by now.
    if (creator != nullptr && m_preset != nullptr && m_preset->userInfoObject == creator) {
        showCreatorPhoto(creator);
    }
    avatarView->Layout();
    thumbnailView->Layout();
}

void webPresetCell::OnSize(wxSizeEvent& event) {
    // Lets the panel's own size handling run too, which lays out the sizers.
    event.Skip();
    // Size events also arrive while the row is being created, before there are any labels to fit.
    if (descriptionText == nullptr || m_preset == nullptr) return;
    const int width = GetSize().GetWidth();
    // At 65 pixels the description would be left 65 - 65 = 0, so below 66 the labels keep their
    // last fit.
    if (width < kNarrowestFittedWidth) return;
    fitTexts(width);
}

void webPresetCell::OnPaintCard(wxPaintEvent&) {
    // A paint handler has to create a paint DC even when it then draws nothing; otherwise Windows
    // regards the area as still unpainted and keeps sending paint events.
    wxAutoBufferedPaintDC dc(card);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc) return;
    const wxSize size = card->GetClientSize();
    // Round corners over the list's colour.
    const wxColour around = GetParent() != nullptr ? GetParent()->GetBackgroundColour() : m_colours.background;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(around));
    // Covers the whole client area, as nothing has erased it; what stays visible outside the
    // rounded shape is the list's colour.
    gc->DrawRectangle(0, 0, size.x, size.y);
    const bool selected = m_preset != nullptr && m_preset->selected;
    gc->SetBrush(wxBrush(m_colours.background));
    // An unselected card gets an outline in its own background colour, so selecting it changes a
    // colour and not the card's shape or size.
    gc->SetPen(wxPen(selected ? m_colours.outline : m_colours.background, 1, wxPENSTYLE_SOLID));
    // Set in by one pixel on each side to leave room for the outline: a card of 300 by 133 is
    // drawn from (1, 1) at 298 by 131.
    gc->DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, 8);
}

void webPresetCell::OnPaintNoDescription(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(noDescriptionPanel);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc) return;
    const wxSize size = noDescriptionPanel->GetClientSize();
    gc->SetPen(*wxTRANSPARENT_PEN);
    // Read from the card, not from m_colours, so this panel changes colour together with the
    // card's window when ApplyColours runs.
    gc->SetBrush(wxBrush(card->GetBackgroundColour()));
    gc->DrawRectangle(0, 0, size.x, size.y);
    // The font must be set before the text is measured, as the extent depends on it.
    gc->SetFont(m_placeholderFont, kPlaceholderColour);
    double textWidth = 0;
    double textHeight = 0;
    gc->GetTextExtent(m_placeholder, &textWidth, &textHeight);
    // Centres the text with whole-pixel halves: in a panel 200 wide, a text 81 wide starts at 100
    // - 40 = 60. A text wider than the panel gets a negative start and is cut at both ends alike.
    const int x = size.x / 2 - static_cast<int>(textWidth) / 2;
    // The same vertically, one pixel higher: a panel 40 high with a text 16 high gives 20 - 8 - 1
    // = 11.
    const int y = size.y / 2 - static_cast<int>(textHeight) / 2 - 1;
    gc->DrawText(m_placeholder, x, y);
}

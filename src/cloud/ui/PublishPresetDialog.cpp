/*
 * Runs the modal form that collects a preset's title, description, link and target choices and
 * hands them to a callback as one record. The form, a busy view and a success view share the
 * dialog, and the busy and result events switch between them. Values come in through ShowForPreset
 * and FitToProduct, live in the text fields, m_saveFor and m_instrument, and leave through
 * Confirm, which queues the busy event before it calls the callback. The work's outcome comes back
 * through NotifyResult: success shows a message and starts the closing timer, failure brings the
 * form back with its input kept. Create must have succeeded before the other methods run, since
 * they use the controls it makes.
 */
#include "cloud/ui/PublishPresetDialog.h"

#include "base/Prompts.h"
#include "cloud/MediaLink.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/CloudDialogColours.h"
#include "ui/AppearanceManager.h"
#include "ui/DisplayFont.h"
#include "ui/PedalThumbnails.h"
#include "ui/ResourceImages.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyStaticBitmap.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

using orvel::cloud::PublishData;

// Both events carry a flag in their int, 1 for busy or success and 0 otherwise. They are queued
// rather than handled in place, so the views change in the dialog's event loop and in the order of
// the calls.
wxDEFINE_EVENT(wxEVT_PUBLISH_BUSY, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PUBLISH_RESULT, wxCommandEvent);

namespace {

// The limit colour serves both appearances. The other three are the light palette's values; their
// dark counterparts are set in PublishDialogPalette.
const wxColour kCounterColour(80, 80, 80);
const wxColour kCounterLimitColour(250, 80, 80);
const wxColour kCaptionChosen(26, 22, 58);
const wxColour kCaptionOther(124, 124, 124);

using orvel::cloud_colours::kCancelColour;
using orvel::cloud_colours::kCancelPressedColour;
using orvel::cloud_colours::kLoaderBackground;

wxColour tileColour(bool chosen, bool dark) {
    if (dark) return chosen ? wxColour(206, 206, 206) : wxColour(61, 61, 61);
    return chosen ? wxColour(143, 169, 220) : wxColour(217, 217, 217);
}

// An image that failed to load becomes an empty bitmap instead of being passed to the conversion,
// which needs a valid one. The scale tells the toolkit how dense the pixels are: 100 pixels at
// scale 2 take up 50 logical units.
wxBitmap bitmapOf(const wxImage& image, double scale) {
    if (!image.IsOk()) return wxBitmap();
    return wxBitmap(image, -1, scale);
}

// Translates the text itself, so callers pass the untranslated string. The wxID_STATIC id matters:
// recolourForm recognises plain captions by it, and a text with another id is left alone.
wxtyStaticText* label(wxWindow* parent, const wxString& text) {
    auto* item = new wxtyStaticText(parent, wxID_STATIC, wxGetTranslation(text), wxDefaultPosition, wxDefaultSize, 0,
                                    "staticText");
    item->SetFont(orvel::displayFont(12));
    return item;
}

bool isDark() { return AppearanceManager::getInstance().isDarkMode(); }

// The buttons are 120 wide unless their label needs more: a longer label
// ("Save and Publish" in a large font, or a translation) is never clipped.
void fitButtonToLabel(wxButton* button) {
    constexpr int kWidth = 120;
    constexpr int kHeight = 30;
    // Some themes give a button hardly any padding: keep some around the text.
    constexpr int kPadding = 24;
    // The toolkit caches the best size, so the cache is dropped before measuring in case the label
    // or font has changed.
    button->InvalidateBestSize();
    const int needed =
        std::max(button->GetBestSize().GetWidth(), button->GetTextExtent(button->GetLabel()).GetWidth() + kPadding);
    // A text 60 wide needs 84 with its padding and stays at 120; one 130 wide asks for at least
    // 154. Only the minimum size is set, so a sizer may still stretch the button.
    button->SetMinSize(wxSize(std::max(kWidth, needed), kHeight));
}

// The form's own panels take the palette's background and its captions the
// palette's text colour; the counter, the save-for captions and the fields
// keep the colours their state gives them.
void recolourForm(wxWindow* window, const PublishDialogPalette& palette) {
    for (wxWindow* child : window->GetChildren()) {
        if (dynamic_cast<wxtyPanel*>(child) != nullptr) {
            child->SetBackgroundColour(palette.panelBackground);
            // Captions inside nested panels, such as "Save for", are reached only through this
            // recursion. It also recolours the panel behind the save-for tiles, whose background
            // PaintTile reads for the corners.
            recolourForm(child, palette);
        } else if (dynamic_cast<wxtyStaticText*>(child) != nullptr && child->GetId() == wxID_STATIC) {
            child->SetForegroundColour(palette.textColour);
        }
    }
}

}  // namespace

// Mode 1 selects the dark palette and every other value the light one.
PublishDialogPalette::PublishDialogPalette(int mode) : dark(mode == 1) {
    if (dark) {
        panelBackground = wxColour(52, 52, 52);
        textColour = wxColour(216, 216, 216);
        descriptionBackground = wxColour(50, 50, 50);
        counterColour = wxColour(150, 150, 150);
        captionChosen = wxColour(230, 230, 230);
        captionOther = wxColour(150, 150, 150);
    } else {
        panelBackground = wxColour(216, 216, 216);
        textColour = wxColour(64, 64, 64);
        descriptionBackground = wxColour(255, 255, 255);
        counterColour = kCounterColour;
        captionChosen = kCaptionChosen;
        captionOther = kCaptionOther;
    }
}

// Builds the resource name from a base and up to two suffixes, in this order: index 1, selected
// and dark gives "Instruments/instrument_guitar_selected_dark". An index outside 0 to 2 yields an
// empty image rather than null, so the result can still be dereferenced and bitmapOf turns it into
// an empty bitmap.
std::unique_ptr<wxImage> loadInstrumentImage(int index, bool selected, bool dark, double contentScale) {
    static const char* const names[] = {"Instruments/instrument_any", "Instruments/instrument_guitar",
                                        "Instruments/instrument_bass"};
    if (index < 0 || index > 2) return std::make_unique<wxImage>();
    wxString name = names[index];
    if (selected) name += "_selected";
    if (dark) name += "_dark";
    return loadResourceImage(name, "png", 0, contentScale);
}

wxIMPLEMENT_DYNAMIC_CLASS(PublishPresetDialog, wxDialog);

// The busy and result entries accept any id, so it makes no difference that NotifyBusy sends the
// dialog's id and NotifyResult sends wxID_ANY. The text, timer and mouse handlers are bound in
// CreateControls instead.
wxBEGIN_EVENT_TABLE(PublishPresetDialog, wxDialog) EVT_CLOSE(PublishPresetDialog::OnClose)
    EVT_BUTTON(PublishPresetDialog::ID_SAVE, PublishPresetDialog::OnSaveClicked)
        EVT_BUTTON(PublishPresetDialog::ID_SAVE_AND_PUBLISH, PublishPresetDialog::OnSaveAndPublishClicked)
            EVT_COMMAND(wxID_ANY, wxEVT_PUBLISH_BUSY, PublishPresetDialog::OnBusyEvent)
                EVT_COMMAND(wxID_ANY, wxEVT_PUBLISH_RESULT, PublishPresetDialog::OnResultEvent) wxEND_EVENT_TABLE()

                    PublishPresetDialog::PublishPresetDialog() {
    // First half of two-step construction: there is no window and there are no controls until
    // Create is called.
    Init();
}

PublishPresetDialog::PublishPresetDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style) {
    Init();
    Create(parent, id, title, pos, size, style);
}

PublishPresetDialog::~PublishPresetDialog() {
    // The appearance manager outlives every window: no call may reach this one
    // once it is gone.
    if (m_listening) AppearanceManager::getInstance().removeListener(this);
    // The timers name this dialog as their owner, so neither may fire into it during destruction.
    // The loader is a child window and still exists here, because the base class destroys the
    // children after this body.
    m_closeTimer.Stop();
    m_cancelTimer.Stop();
    if (m_loader) m_loader->Stop();
}

// Has to run before Create, since CreateControls already reads the palette for the counter. The
// defaults stand for "Guitar" in the save-for row and "any" in the instrument row.
void PublishPresetDialog::Init() {
    m_onSubmit = nullptr;
    m_record = PublishData();
    m_saveFor = 0;
    m_instrument = 0;
    m_lastDescription.clear();
    m_palette = PublishDialogPalette(0);
}

bool PublishPresetDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style) {
    // Keeps command events from this dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog")) return false;
    // Both timers report to the dialog and are told apart by id; the ids must match the timer
    // bindings in CreateControls.
    m_closeTimer.SetOwner(this, ID_CLOSE_TIMER);
    m_cancelTimer.SetOwner(this, ID_CANCEL_TIMER);
    CreateControls();
    orvel::fit::growToContent(*this);
    // Sized to fit its rows; FitToProduct then sets the height of the model's
    // form, so no minimum is fixed here.
    if (GetSizer()) GetSizer()->Fit(this);
    Centre(wxBOTH);
    return true;
}

void PublishPresetDialog::CreateControls() {
    // One row for each view. A hidden view takes no room in the sizer, so the visible one fills
    // the dialog after a Layout.
    auto* top = new wxtyFlexGridSizer(3, 1, 0, 0);
    top->AddGrowableRow(0);
    top->AddGrowableRow(1);
    top->AddGrowableRow(2);
    top->AddGrowableCol(0);
    SetSizer(top);

    // The form.
    m_formPanel =
        new wxtyPanel(this, ID_FORM_PANEL, wxDefaultPosition, wxSize(270, 400), wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    top->Add(m_formPanel, 0, wxEXPAND | wxALL, 4);
    auto* form = new wxtyFlexGridSizer(12, 1, 0, 0);
    // Row 4 is the description, which takes the spare height. Spacers count as rows too: title
    // caption 0, title 1, spacer 2, description caption 3, description 4, counter 5, save-for 6,
    // instrument 7, link caption 8, link 9, spacer 10, buttons 11. A row added above the
    // description shifts this index.
    form->AddGrowableRow(4);
    form->AddGrowableCol(0);
    m_formPanel->SetSizer(form);

    form->Add(label(m_formPanel, "Title"), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_title = new wxtyTextCtrl(m_formPanel, ID_TITLE, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_STATIC,
                               wxDefaultValidator, "text");
    form->Add(m_title, 0, wxEXPAND | wxALL, 4);
    form->Add(0, 10);
    form->Add(label(m_formPanel, "Description"), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_description = new wxtyTextCtrl(m_formPanel, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxTE_MULTILINE | wxBORDER_STATIC, wxDefaultValidator, "text");
    form->Add(m_description, 0, wxEXPAND | wxALL, 5);

    auto* counterRow = new wxtyFlexGridSizer(1, 2, 0, 0);
    counterRow->AddGrowableCol(0);
    counterRow->Add(5, 5);
    // A fixed width with right alignment and no autoresize keeps the counter in place as its
    // digits change. Its own id keeps recolourForm from overwriting the limit colour.
    m_counter = new wxtyStaticText(m_formPanel, ID_COUNTER, wxGetTranslation("0/170"), wxDefaultPosition,
                                   wxSize(100, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE, "staticText");
    m_counter->SetFont(orvel::displayFont(10));
    m_counter->SetForegroundColour(m_palette.counterColour);
    counterRow->Add(m_counter, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
    form->Add(counterRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    BuildSaveForPanel(m_formPanel, form);
    BuildInstrumentPanel(m_formPanel, form);

    form->Add(label(m_formPanel, "YouTube/SoundCloud link"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM,
              5);
    m_link = new wxtyTextCtrl(m_formPanel, ID_LINK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "text");
    m_link->SetName("linkTextField");
    form->Add(m_link, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    form->Add(5, 8);

    auto* buttons = new wxtyFlexGridSizer(1, 2, 0, 0);
    buttons->AddGrowableRow(0);
    buttons->AddGrowableCol(0);
    buttons->AddGrowableCol(1);
    m_save = new wxtyButton(m_formPanel, ID_SAVE, wxGetTranslation("Save"), wxDefaultPosition, wxSize(120, 30), 0,
                            wxDefaultValidator, "button");
    m_save->SetFont(orvel::displayFont(12));
    buttons->Add(m_save, 0, wxEXPAND, 5);
    m_saveAndPublish = new wxtyButton(m_formPanel, ID_SAVE_AND_PUBLISH, wxGetTranslation("Save and Publish"),
                                      wxDefaultPosition, wxSize(120, 30), 0, wxDefaultValidator, "button");
    m_saveAndPublish->SetFont(orvel::displayFont(12));
    fitButtonToLabel(m_save);
    fitButtonToLabel(m_saveAndPublish);
    FitFormWidth();
    buttons->Add(m_saveAndPublish, 0, wxEXPAND | wxLEFT, 5);
    form->Add(buttons, 0, wxEXPAND | wxALL, 5);

    // The busy view.
    m_busyPanel =
        new wxtyPanel(this, ID_BUSY_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    m_busyPanel->SetBackgroundColour(kLoaderBackground);
    m_busyPanel->Hide();
    top->Add(m_busyPanel, 0, wxEXPAND | wxALL, 0);
    auto* busy = new wxtyFlexGridSizer(2, 1, 0, 0);
    busy->AddGrowableRow(0);
    busy->AddGrowableRow(1);
    busy->AddGrowableCol(0);
    m_busyPanel->SetSizer(busy);
    auto* busyInner = new wxtyFlexGridSizer(2, 1, 0, 0);
    busy->Add(busyInner, 0, wxALIGN_CENTER | wxALL, 0);
    m_loader = new wxtyLoader(m_busyPanel, ID_LOADER, wxDefaultPosition, wxSize(50, 50), 0x200010);
    m_loader->SetBackgroundColour(kLoaderBackground);
    m_loader->m_reverse = true;
    m_animation = loadLoaderAnimation();
    m_loader->SetAnimation(&m_animation);
    busyInner->Add(m_loader, 0, wxALIGN_CENTER | wxALL, 0);
    // A text that acts as a button. It stays hidden until OnCancelTimer shows it, so a short wait
    // passes without offering a cancel.
    m_cancelText = new wxtyStaticText(m_busyPanel, ID_CANCEL_TEXT, wxGetTranslation("Cancel"), wxDefaultPosition,
                                      wxSize(56, 25), wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE, "staticText");
    m_cancelText->SetFont(orvel::displayFont(12));
    m_cancelText->SetForegroundColour(kCancelColour);
    m_cancelText->Hide();
    busyInner->Add(m_cancelText, 0, wxALIGN_CENTER | wxALL, 5);

    // The success view.
    m_resultPanel =
        new wxtyPanel(this, ID_RESULT_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    m_resultPanel->SetBackgroundColour(kLoaderBackground);
    m_resultPanel->Hide();
    top->Add(m_resultPanel, 0, wxEXPAND | wxALL, 0);
    auto* result = new wxtyFlexGridSizer(2, 1, 0, 0);
    result->AddGrowableRow(0);
    result->AddGrowableRow(1);
    result->AddGrowableCol(0);
    m_resultPanel->SetSizer(result);
    m_successText = new wxtyStaticText(m_resultPanel, wxID_STATIC, wxGetTranslation("Preset Successfully Published"),
                                       wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_successText->SetFont(orvel::displayFont(10, wxFONTWEIGHT_BOLD));
    m_successText->SetForegroundColour(wxColour(64, 64, 64));
    m_successText->Hide();
    result->Add(m_successText, 0, wxALIGN_CENTER | wxALL, 0);

    // Restricted to the description's id, because the title and link fields send the same event
    // and have no limit to enforce here.
    Bind(wxEVT_TEXT, &PublishPresetDialog::OnDescriptionText, this, ID_DESCRIPTION);
    Bind(wxEVT_TIMER, &PublishPresetDialog::OnCloseTimer, this, ID_CLOSE_TIMER);
    Bind(wxEVT_TIMER, &PublishPresetDialog::OnCancelTimer, this, ID_CANCEL_TIMER);
    // Mouse events do not propagate from a child to its parent, so they are bound on the text
    // itself.
    m_cancelText->Bind(wxEVT_LEFT_DOWN, &PublishPresetDialog::OnCancelLeftDown, this);
    m_cancelText->Bind(wxEVT_LEFT_UP, &PublishPresetDialog::OnCancelLeftUp, this);

    // No SetMaxLength: the toolkit supports it for single-line fields only
    // (on GTK a multi-line field then asserts and corrupts its buffer during
    // an insertion); OnDescriptionText holds the limit instead.

    AppearanceManager::getInstance().addListener(this, [this](bool dark) {
        std::printf("Appearance mode changed %d\n", dark ? 1 : 0);
        std::fflush(stdout);
        UpdateAppearance(dark);
    });
    // Lets the destructor know there is a listener to remove. The registration comes last because
    // UpdateAppearance uses the panels, texts and pictures made above.
    m_listening = true;
}

void PublishPresetDialog::BuildSaveForPanel(wxWindow* parent, wxSizer* sizer) {
    m_saveForPanel =
        new wxtyPanel(parent, ID_SAVE_FOR_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    sizer->Add(m_saveForPanel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* grid = new wxtyFlexGridSizer(2, 1, 0, 0);
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(0);
    m_saveForPanel->SetSizer(grid);
    grid->Add(label(m_saveForPanel, "Save for"), 0, wxALIGN_BOTTOM | wxRIGHT, 5);
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    grid->Add(row, 0, wxRIGHT | wxBOTTOM, 5);

    const double scale = GetContentScaleFactor();
    // Describes one tile for the loop below: the members that receive its panel and caption, the
    // function that supplies its picture, and the value m_saveFor takes when it is clicked, 0 for
    // guitar and 1 for bass.
    struct Tile {
        wxtyPanel** panel;
        wxtyStaticText** caption;
        int pictureId;
        int captionId;
        const char* text;
        std::unique_ptr<wxImage> (*thumbnail)(int, double);
        int choice;
        int flags;
    };
    const Tile tiles[] = {
        {&m_guitarTile, &m_guitarCaption, ID_GUITAR_PICTURE, ID_GUITAR_CAPTION, "Guitar", &pedalThumbSkarvo, 0,
         wxRIGHT | wxTOP | wxBOTTOM},
        {&m_bassTile, &m_bassCaption, ID_BASS_PICTURE, ID_BASS_CAPTION, "Bass", &pedalThumbSkarvoBass, 1, wxALL},
    };
    for (const Tile& t : tiles) {
        auto* tile =
            new wxtyPanel(m_saveForPanel, ID_GUITAR_TILE, wxDefaultPosition, wxSize(80, 80), wxTAB_TRAVERSAL, "panel");
        // Required by the buffered paint context in PaintTile, and it stops the system from
        // erasing the background first, which would flicker.
        tile->SetBackgroundStyle(wxBG_STYLE_PAINT);
        *t.panel = tile;
        row->Add(tile, 0, t.flags, 5);
        auto* tileGrid = new wxtyFlexGridSizer(2, 1, 0, 0);
        tileGrid->AddGrowableRow(0);
        tileGrid->AddGrowableCol(0);
        tile->SetSizer(tileGrid);
        auto* picture = new wxtyStaticBitmap(tile, t.pictureId, bitmapOf(*t.thumbnail(50, scale), scale),
                                             wxDefaultPosition, wxSize(50, 50), 0);
        tileGrid->Add(picture, 0, wxEXPAND | wxALL, 4);
        auto* caption = new wxtyStaticText(tile, t.captionId, wxGetTranslation(t.text), wxDefaultPosition,
                                           wxDefaultSize, 0, "staticText");
        caption->SetForegroundColour(*wxWHITE);
        *t.caption = caption;
        tileGrid->Add(caption, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 5);

        const bool chosenTile = t.choice == 0;
        // The choice is compared when the tile is painted, not when it is bound, so changing
        // m_saveFor needs only a refresh. The guitar tile looks for 0 and the bass tile for 1; at
        // -1 neither matches.
        tile->Bind(wxEVT_PAINT,
                   [this, tile, chosenTile](wxPaintEvent&) { PaintTile(tile, m_saveFor == (chosenTile ? 0 : 1)); });
        const int choice = t.choice;
        // The picture and caption cover much of the tile and would swallow clicks, so all three
        // windows get the same handler.
        for (wxWindow* target :
             {static_cast<wxWindow*>(tile), static_cast<wxWindow*>(picture), static_cast<wxWindow*>(caption)}) {
            target->Bind(wxEVT_LEFT_DOWN, [this, choice](wxMouseEvent& event) { ChooseSaveFor(choice, event); });
        }
    }
}

void PublishPresetDialog::BuildInstrumentPanel(wxWindow* parent, wxSizer* sizer) {
    m_instrumentPanel =
        new wxtyPanel(parent, ID_INSTRUMENT_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    sizer->Add(m_instrumentPanel, 0, wxEXPAND | wxLEFT | wxBOTTOM, 5);
    auto* grid = new wxtyFlexGridSizer(2, 1, 0, 0);
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(0);
    m_instrumentPanel->SetSizer(grid);
    grid->Add(label(m_instrumentPanel, "Instrument"), 0, wxALIGN_BOTTOM | wxRIGHT | wxBOTTOM, 5);
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    grid->Add(row, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    const int tileIds[] = {ID_INSTRUMENT_ANY, ID_INSTRUMENT_GUITAR, ID_INSTRUMENT_BASS};
    const int pictureIds[] = {ID_INSTRUMENT_ANY_PICTURE, ID_INSTRUMENT_GUITAR_PICTURE, ID_INSTRUMENT_BASS_PICTURE};
    // Gaps go between the tiles only, so the last one has none: 3 times 57 plus 2 times 4 makes a
    // row 179 wide.
    const int borders[] = {4, 4, 0};
    for (int i = 0; i < 3; ++i) {
        auto* tile =
            new wxtyPanel(m_instrumentPanel, tileIds[i], wxDefaultPosition, wxSize(57, 57), wxTAB_TRAVERSAL, "panel");
        row->Add(tile, 0, wxEXPAND | wxRIGHT, borders[i]);
        auto* tileGrid = new wxtyFlexGridSizer(1, 1, 0, 0);
        tileGrid->AddGrowableRow(0);
        tileGrid->AddGrowableCol(0);
        tile->SetSizer(tileGrid);
        // Starts without a picture; SelectInstrument or UpdateAppearance fills it in for the
        // current appearance.
        auto* picture =
            new wxtyStaticBitmap(tile, pictureIds[i], wxBitmapBundle(), wxDefaultPosition, wxDefaultSize, 0);
        // The position in this array is also the instrument value: 0 any, 1 guitar, 2 bass. The
        // order of the id arrays here and of the names in loadInstrumentImage must agree with it.
        m_instrumentPictures[i] = picture;
        tileGrid->Add(picture, 0, wxEXPAND | wxALL, 0);
        for (wxWindow* target : {static_cast<wxWindow*>(tile), static_cast<wxWindow*>(picture)}) {
            target->Bind(wxEVT_LEFT_DOWN, [this, i](wxMouseEvent& event) { ChooseInstrument(i, event); });
        }
    }
}

void PublishPresetDialog::PaintTile(wxWindow* tile, bool chosen) {
    wxAutoBufferedPaintDC dc(tile);
    // At -1 the save-for choice does not apply, so both tiles are drawn in the colour of an
    // unchosen one.
    const bool notOffered = m_saveFor == -1;
    const wxColour colour = tileColour(chosen && !notOffered, isDark());
    // The buffer starts undefined: clear it to the parent's colour so the
    // rounded corners do not show garbage.
    dc.SetBackground(wxBrush(tile->GetParent()->GetBackgroundColour()));
    dc.Clear();
    // Declared after the paint context so that it is destroyed first: its drawing must be finished
    // before the buffer is copied to the screen. If none can be created, the tile keeps just the
    // cleared background.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc) return;
    const wxSize size = tile->GetClientSize();
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(colour));
    gc->DrawRoundedRectangle(0, 0, size.GetWidth(), size.GetHeight(), 8);
}

// Brings captions and tiles in line with m_saveFor; call it after every change of that value. At
// -1 both captions take the chosen colour, although PaintTile draws both tiles as unchosen.
void PublishPresetDialog::UpdateSaveForLook() {
    const bool none = m_saveFor == -1;
    m_guitarCaption->SetForegroundColour(none || m_saveFor == 0 ? m_palette.captionChosen : m_palette.captionOther);
    m_bassCaption->SetForegroundColour(none || m_saveFor == 1 ? m_palette.captionChosen : m_palette.captionOther);
    m_guitarCaption->Refresh();
    m_bassCaption->Refresh();
    m_guitarTile->Refresh();
    m_bassTile->Refresh();
}

void PublishPresetDialog::ChooseSaveFor(int choice, wxMouseEvent& event) {
    // Skipping lets the control's default mouse handling, such as taking focus, go on.
    event.Skip();
    m_saveFor = choice;
    UpdateSaveForLook();
}

void PublishPresetDialog::ChooseInstrument(int index, wxMouseEvent& event) {
    event.Skip();
    SelectInstrument(index, isDark());
}

// Records the choice and reloads all three pictures, so that the previous one loses its highlight:
// index 2 gives plain "any" and "guitar" and a selected "bass". The appearance is a parameter so
// that UpdateAppearance can pass the mode it was just told of.
void PublishPresetDialog::SelectInstrument(int index, bool dark) {
    // Stored before the range check, so a value outside 0 to 2 is kept and submitted by Confirm
    // while the pictures stay as they were.
    m_instrument = index;
    if (index < 0 || index > 2) return;
    const double scale = GetContentScaleFactor();
    for (int i = 0; i < 3; ++i) {
        m_instrumentPictures[i]->SetBitmap(bitmapOf(*loadInstrumentImage(i, i == index, dark, scale), scale));
    }
    m_instrumentPanel->Layout();
}

void PublishPresetDialog::UpdateAppearance(bool dark) {
    // Replaced first, since the calls below read their colours from m_palette.
    m_palette = PublishDialogPalette(dark ? 1 : 0);
    SetBackgroundColour(m_palette.panelBackground);
    m_formPanel->SetBackgroundColour(m_palette.panelBackground);
    recolourForm(m_formPanel, m_palette);
    m_busyPanel->SetBackgroundColour(m_palette.panelBackground);
    m_resultPanel->SetBackgroundColour(m_palette.panelBackground);
    m_successText->SetForegroundColour(m_palette.textColour);
    m_description->SetBackgroundColour(m_palette.descriptionBackground);
    // This call replaces the whole style, so the multi-line flag has to be given again along with
    // the border.
    m_description->SetWindowStyle(wxTE_MULTILINE | (dark ? wxBORDER_NONE : wxBORDER_STATIC));
    // The instrument row shows "any" until a choice or a model says otherwise.
    SelectInstrument(m_instrument, dark);
    // SelectInstrument returns early for such a value, which would leave pictures of the previous
    // appearance. Here all three are reloaded as unselected.
    if (m_instrument < 0 || m_instrument > 2) {
        const double scale = GetContentScaleFactor();
        for (int i = 0; i < 3; ++i) {
            m_instrumentPictures[i]->SetBitmap(bitmapOf(*loadInstrumentImage(i, false, dark, scale), scale));
        }
    }
    if (m_guitarTile) UpdateSaveForLook();
    // Also recolours the counter, which recolourForm skips.
    if (m_counter) ShowDescriptionCount();
    Refresh();
}

// Takes the starting choices and the visible rows from the product. Both values are stored even
// when their row is hidden, because Confirm submits them either way.
void PublishPresetDialog::FitToProduct(int productId) {
    const orvel::cloud::ProductFit fit = orvel::cloud::fitToProduct(productId, m_instrument);
    m_saveFor = fit.saveFor;
    m_instrument = fit.instrument;
    m_saveForPanel->Show(fit.saveForRow);
    m_instrumentPanel->Show(fit.instrumentRow);
    if (fit.instrumentRow) {
        SelectInstrument(m_instrument, isDark());
        m_instrumentPanel->Refresh();
    }
    if (fit.saveForRow) UpdateSaveForLook();
    // The instrument pictures are in now: every row at least its content.
    orvel::fit::growToContent(*this);
    m_formPanel->Layout();
    // The model's height, or more where this platform's controls need it.
    const int needed = GetSizer() != nullptr ? ClientToWindowSize(GetSizer()->GetMinSize()).y : 0;
    SetSize(wxSize(GetSize().GetWidth(), std::max(fit.height, needed)));
    Layout();
}

void PublishPresetDialog::FitFormWidth() {
    // The form is 270 wide unless its rows (the buttons with their labels)
    // need more; its height stays as created unless its rows need more.
    constexpr int kFormWidth = 270;
    // The width is worked out from 270 each time, so a shorter label lets it shrink back. The
    // height starts from the current minimum and therefore only grows: a minimum of 400 with rows
    // of 430 becomes 430 and stays there.
    const wxSize current = m_formPanel->GetMinSize();
    const wxSize rows = m_formPanel->GetSizer()->CalcMin();
    m_formPanel->SetMinSize(wxSize(std::max(kFormWidth, rows.GetWidth()), std::max(current.y, rows.GetHeight())));
}

void PublishPresetDialog::ShowPublishButton(bool show) {
    // A hidden button gives up its column, and the Layout that follows lets "Save" spread over the
    // freed width.
    m_saveAndPublish->Show(show);
    m_formPanel->Layout();
}

void PublishPresetDialog::SetPresetTitle(const wxString& title) { m_title->SetValue(title); }

// Fills the form, shows it and does not return until the dialog closes. The answers arrive through
// onSubmit while it is still open, possibly more than once if an attempt fails. With a null preset
// the fields and choices stay as earlier calls left them.
void PublishPresetDialog::ShowForPreset(const std::string& dialogTitle, const std::string& saveLabel,
                                        std::function<void(PublishData)> onSubmit, bool edit,
                                        WebPresetManager::Preset* preset) {
    using orvel::cloud::fromUtf8;
    // Affects only the wording of the success message in OnSaveClicked.
    m_edit = edit;
    SetTitle(fromUtf8(dialogTitle));
    m_save->SetLabel(fromUtf8(saveLabel));
    fitButtonToLabel(m_save);
    FitFormWidth();
    // A longer label widens the dialog rather than pushing a button out.
    const int neededWidth = GetSizer()->CalcMin().GetWidth();
    if (GetClientSize().GetWidth() < neededWidth) SetClientSize(neededWidth, GetClientSize().GetHeight());
    Layout();
    m_onSubmit = std::move(onSubmit);
    Centre(wxBOTH);
    if (preset) {
        // Product 250 selects the guitar tile and 251 the bass tile. Product 249 has no save-for
        // choice, so it gets -1 and its stored instrument is translated to a tile index. Other
        // products keep the choices already set. Which rows are visible is not touched here;
        // FitToProduct decides that.
        if (preset->productID == 250 || preset->productID == 251) {
            m_saveFor = preset->productID == 250 ? 0 : 1;
            UpdateSaveForLook();
        } else if (preset->productID == 249) {
            m_saveFor = -1;
            SelectInstrument(orvel::cloud::instrumentOfStoredPreset(preset->instrumentId), isDark());
        }
        m_title->SetValue(fromUtf8(preset->name));
        // A description stored longer than the form allows keeps what fits
        // rather than coming up empty and being saved over.
        m_description->SetValue(orvel::cloud::fitDescription(fromUtf8(preset->description)));
        m_link->SetValue(fromUtf8(preset->mediaLink));
    }
    // An exception that leaves the modal loop is reported and goes no further than this call. The
    // return code is only printed, as the result travels through the callback.
    try {
        const int code = ShowModal();
        std::printf("%d", code);
    } catch (...) {
        std::printf("Error\n");
    }
    std::fflush(stdout);
}

void PublishPresetDialog::NotifyBusy(bool busy) {
    // QueueEvent takes ownership of the event, so it is allocated here and never deleted. The call
    // returns at once and OnBusyEvent runs later.
    auto* event = new wxCommandEvent(wxEVT_PUBLISH_BUSY, GetId());
    event->SetInt(busy ? 1 : 0);
    QueueEvent(event);
}

void PublishPresetDialog::NotifyResult(bool success) {
    auto* event = new wxCommandEvent(wxEVT_PUBLISH_RESULT, wxID_ANY);
    event->SetInt(success ? 1 : 0);
    QueueEvent(event);
}

void PublishPresetDialog::OnSaveClicked(wxCommandEvent& event) {
    event.Skip();
    // The result event carries just a flag, so the message is chosen now, while it is known which
    // button was pressed. It stays hidden until OnResultEvent reports success.
    m_successText->SetLabel(m_edit ? "Preset Successfully Edited" : "Preset Successfully Saved");
    Confirm(false);
}

void PublishPresetDialog::OnSaveAndPublishClicked(wxCommandEvent& event) {
    event.Skip();
    m_successText->SetLabel("Preset Successfully Published");
    Confirm(true);
}

// Checks the link, switches to the busy view and hands the collected answers to the callback. An
// empty link is allowed and leaves the embed code empty; a link that yields no embed code stops
// here with the form still open and unchanged.
void PublishPresetDialog::Confirm(bool publish) {
    using orvel::cloud::toUtf8;
    const wxString link = orvel::cloud::trimLink(m_link->GetValue());
    std::string embed;
    if (!link.empty()) {
        const std::optional<std::string> code = orvel::cloud::MakeEmbedCode(toUtf8(link));
        if (!code) {
            orvel::prompter().message("YouTube or SoundCloud link not valid.", "Social link error",
                                      wxOK | wxICON_INFORMATION);
            return;
        }
        embed = *code;
    }
    // Checked before the busy event is queued: without a callback nobody would report a result to
    // end the wait.
    if (!m_onSubmit) return;
    // Queued before the callback runs, so the busy view always comes before
    // any result the opener's work reports.
    NotifyBusy(true);
    try {
        // Starts from an empty record so that nothing from an earlier attempt is carried over.
        m_record = PublishData();
        m_record.publish = publish;
        m_record.title = toUtf8(m_title->GetValue());
        m_record.description = toUtf8(m_description->GetValue());
        m_record.link = toUtf8(link);
        m_record.embedCode = embed;
        m_record.instrument = m_instrument;
        m_record.saveFor = m_saveFor;
        m_onSubmit(m_record);
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        std::fflush(stdout);
    }
}

void PublishPresetDialog::OnDescriptionText(wxCommandEvent& event) {
    event.Skip();
    const wxString text = m_description->GetValue();
    if (text.length() <= orvel::cloud::kDescriptionLimit) {
        // Holds the last text that was within the limit; it is both what an undo restores and what
        // the counter counts.
        m_lastDescription = text;
    } else if (!m_undoPending) {
        // An edit past the limit is undone whole (a paste does not arrive
        // cut), once the insertion is over: GTK still holds positions into
        // the text while this event runs, and changing it now crashes.
        m_undoPending = true;
        CallAfter([this] {
            // Cleared first, so that a later overrun can queue its own undo. While it is set,
            // further overruns rely on the one already queued.
            m_undoPending = false;
            // The text may have become short enough again before this ran; then there is nothing
            // to undo.
            if (m_description->GetValue().length() <= orvel::cloud::kDescriptionLimit) return;
            // Read before the text is replaced, because replacing it moves the caret.
            const long caret = m_description->GetInsertionPoint();
            // ChangeValue sends no text event, unlike SetValue, so OnDescriptionText does not run
            // again and the counter is refreshed by hand below. If the limit is 170, pasting 10
            // characters after 165 makes 175, and this brings back the 165.
            m_description->ChangeValue(m_lastDescription);
            m_description->SetInsertionPoint(orvel::cloud::caretAfterUndo(caret));
            ShowDescriptionCount();
        });
    }
    ShowDescriptionCount();
}

void PublishPresetDialog::ShowDescriptionCount() {
    // Counts the accepted text rather than the field's content, so the number does not jump past
    // the limit while an undo is waiting.
    const orvel::cloud::DescriptionCount count = orvel::cloud::describeCount(m_lastDescription.length());
    m_counter->SetLabel(orvel::cloud::counterText(count));
    m_counter->SetForegroundColour(count.atLimit ? kCounterLimitColour : m_palette.counterColour);
    m_counter->Refresh();
}

// Empties the fields and returns to the form, ready for the next opening. It must run before new
// values are set, or it would wipe them. The save-for and instrument choices are left alone.
void PublishPresetDialog::ShowEditing() {
    m_title->Clear();
    // Clearing a filled field sends a text event, through which OnDescriptionText resets the
    // remembered text and the counter.
    m_description->Clear();
    m_link->Clear();
    m_formPanel->Show();
    m_resultPanel->Hide();
    m_successText->Hide();
    Layout();
}

// Swaps the form and the busy view. The fields are not cleared, so ending the busy state gives the
// user's input back.
void PublishPresetDialog::OnBusyEvent(wxCommandEvent& event) {
    const bool busy = event.GetInt() != 0;
    m_formPanel->Show(!busy);
    m_busyPanel->Show(busy);
    if (busy) {
        m_loader->Start();
        // "Cancel" is offered only if the wait is still going on after this delay.
        m_cancelTimer.StartOnce(kBusyDelayMs);
    } else {
        m_loader->Stop();
        m_cancelTimer.Stop();
        m_cancelText->Hide();
    }
    Layout();
}

void PublishPresetDialog::OnResultEvent(wxCommandEvent& event) {
    const bool success = event.GetInt() != 0;
    // Whatever the outcome the wait is over: a "Cancel" left armed would show
    // at once on the next opening.
    m_loader->Stop();
    m_cancelTimer.Stop();
    m_cancelText->Hide();
    // After a failure the form returns with its input intact, so the user can try again.
    m_formPanel->Show(!success);
    m_resultPanel->Show(success);
    m_successText->Show(success);
    m_busyPanel->Hide();
    Layout();
    // Leaves the success message readable for a moment; OnCloseTimer then closes the dialog.
    if (success) m_closeTimer.StartOnce(kCloseDelayMs);
}

void PublishPresetDialog::OnCloseTimer(wxTimerEvent&) {
    ShowEditing();
    // Goes through the normal close event, so OnClose runs and the modal loop started in
    // ShowForPreset ends.
    Close();
}

void PublishPresetDialog::OnCancelTimer(wxTimerEvent&) {
    // A press released outside the text never reaches OnCancelLeftUp and leaves the pressed colour
    // behind, so the normal one is set again before showing.
    m_cancelText->SetForegroundColour(kCancelColour);
    m_cancelText->Show();
    m_cancelText->Refresh();
    // The text took no room while hidden, so the panel has to be laid out again to place it.
    m_busyPanel->Layout();
}

// Gives visual feedback only; the upload is cancelled on release, in OnCancelLeftUp.
void PublishPresetDialog::OnCancelLeftDown(wxMouseEvent& event) {
    event.Skip();
    m_cancelText->SetForegroundColour(kCancelPressedColour);
    m_cancelText->Refresh();
}

void PublishPresetDialog::OnCancelLeftUp(wxMouseEvent& event) {
    event.Skip();
    m_cancelText->SetForegroundColour(kCancelColour);
    m_cancelText->Refresh();
    // The opener reports how the upload ended; until then the view stays busy.
    WebPresetManager::Manager& manager = m_manager ? *m_manager : WebPresetManager::Manager::getInstance();
    manager.cancelUpload();
}

void PublishPresetDialog::OnClose(wxCloseEvent& event) {
    // Lets the dialog's default close handling run, which ends the modal loop.
    event.Skip();
    // The user may close the dialog while the success message is showing. A timer left running
    // could then fire during the next opening, clear its fields and close it.
    m_closeTimer.Stop();
    ShowEditing();
}

#pragma once
// The form through which a preset goes into the cloud library or has its
// cloud information changed: title, description (at most 170 characters), an
// optional clip link and, for two pedal families, one extra choice. It never
// talks to the service: a confirm hands a PublishData record to the opener's
// callback, and the opener reports back with NotifyBusy / NotifyResult, from
// any thread. Meanwhile the form shows a loader and, after 2 s, "Cancel".

#include "cloud/PublishData.h"

#include <wx/animate.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <string>

class wxtyButton;
class wxtyLoader;
class wxtyPanel;
class wxtyStaticBitmap;
class wxtyStaticText;
class wxtyTextCtrl;
class wxImage;

namespace WebPresetManager {
class Manager;
struct Preset;
}  // namespace WebPresetManager

// Queued to the dialog by NotifyBusy and NotifyResult; the int carries the flag.
wxDECLARE_EVENT(wxEVT_PUBLISH_BUSY, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PUBLISH_RESULT, wxCommandEvent);

struct PublishDialogPalette {
    explicit PublishDialogPalette(int mode);  // 0 light, 1 dark

    wxColour panelBackground;
    wxColour textColour;
    wxColour descriptionBackground;
    // The character counter below its limit and the save-for captions; the
    // dark ones light enough to read on the dark panel.
    wxColour counterColour;
    wxColour captionChosen;
    wxColour captionOther;
    bool dark = false;
};

// The picture of instrument tile `index` (0 any, 1 guitar, 2 bass). Never
// null; empty when the file is missing.
std::unique_ptr<wxImage> loadInstrumentImage(int index, bool selected, bool dark, double contentScale);

class PublishPresetDialog : public wxDialog {
public:
    enum {
        ID_FORM_PANEL = 10501,
        ID_TITLE = 10502,
        ID_DESCRIPTION = 10503,
        ID_SAVE = 10504,
        ID_BUSY_PANEL = 10505,
        ID_SAVE_AND_PUBLISH = 10506,
        ID_LINK = 10507,
        ID_CANCEL_TEXT = 10567,
        ID_RESULT_PANEL = 10000,
        ID_COUNTER = 10016,
        ID_GUITAR_TILE = 10003,
        ID_SAVE_FOR_PANEL = 10005,
        ID_INSTRUMENT_PANEL = 10006,
        ID_INSTRUMENT_ANY = 10007,
        ID_INSTRUMENT_GUITAR = 10008,
        ID_INSTRUMENT_BASS = 10009,
        ID_GUITAR_PICTURE = 10023,
        ID_BASS_PICTURE = 10024,
        ID_INSTRUMENT_ANY_PICTURE = 10025,
        ID_INSTRUMENT_GUITAR_PICTURE = 10026,
        ID_INSTRUMENT_BASS_PICTURE = 10027,
        ID_GUITAR_CAPTION = 10028,
        ID_BASS_CAPTION = 10029,
        ID_LOADER = 2001,
        ID_CLOSE_TIMER = 30000,
        ID_CANCEL_TIMER = 33530,
    };
    static constexpr int kBusyDelayMs = 2000;
    static constexpr int kCloseDelayMs = 2000;

    PublishPresetDialog();
    PublishPresetDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~PublishPresetDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // Shows the extra row of the pedal model, sets the choices it implies and
    // the dialog's height (the width stays).
    void FitToProduct(int productId);
    void ShowPublishButton(bool show);
    void SetPresetTitle(const wxString& title);
    // Prepares the form (from the preset when there is one) and runs it
    // modally; returns when it closes. Texts are UTF-8.
    void ShowForPreset(const std::string& dialogTitle, const std::string& saveLabel,
                       std::function<void(orvel::cloud::PublishData)> onSubmit, bool edit,
                       WebPresetManager::Preset* preset);

    // Any thread: each queues one event to the dialog and returns at once.
    void NotifyBusy(bool busy);
    void NotifyResult(bool success);

    // Choice of instrument tile `index` (0-2) with its pictures for the
    // appearance; another index is kept but changes no picture.
    void SelectInstrument(int index, bool dark);
    int instrumentChoice() const { return m_instrument; }
    int saveForChoice() const { return m_saveFor; }
    const PublishDialogPalette& palette() const { return m_palette; }

    // The client whose upload "Cancel" stops; the process-wide one when none.
    void SetCloudManager(WebPresetManager::Manager* manager) { m_manager = manager; }

    wxTimer& closeTimer() { return m_closeTimer; }
    wxTimer& cancelDelayTimer() { return m_cancelTimer; }

private:
    void Init();
    void CreateControls();
    void BuildSaveForPanel(wxWindow* parent, wxSizer* sizer);
    void BuildInstrumentPanel(wxWindow* parent, wxSizer* sizer);
    void UpdateAppearance(bool dark);
    void UpdateSaveForLook();
    void FitFormWidth();
    void PaintTile(wxWindow* tile, bool chosen);
    void ShowEditing();

    void OnClose(wxCloseEvent& event);
    void OnSaveClicked(wxCommandEvent& event);
    void OnSaveAndPublishClicked(wxCommandEvent& event);
    void Confirm(bool publish);
    void OnBusyEvent(wxCommandEvent& event);
    void OnResultEvent(wxCommandEvent& event);
    void OnDescriptionText(wxCommandEvent& event);
    void ShowDescriptionCount();
    void OnCloseTimer(wxTimerEvent& event);
    void OnCancelTimer(wxTimerEvent& event);
    void OnCancelLeftDown(wxMouseEvent& event);
    void OnCancelLeftUp(wxMouseEvent& event);
    void ChooseSaveFor(int choice, wxMouseEvent& event);
    void ChooseInstrument(int index, wxMouseEvent& event);

    std::function<void(orvel::cloud::PublishData)> m_onSubmit;
    orvel::cloud::PublishData m_record;
    int m_saveFor = 0;
    int m_instrument = 0;
    bool m_edit = false;
    wxString m_lastDescription;
    bool m_undoPending = false;
    PublishDialogPalette m_palette{0};
    bool m_listening = false;
    WebPresetManager::Manager* m_manager = nullptr;

    wxTimer m_closeTimer;
    wxTimer m_cancelTimer;
    wxAnimation m_animation;

    wxtyPanel* m_formPanel = nullptr;
    wxtyTextCtrl* m_title = nullptr;
    wxtyTextCtrl* m_description = nullptr;
    wxtyStaticText* m_counter = nullptr;
    wxtyPanel* m_saveForPanel = nullptr;
    wxtyPanel* m_guitarTile = nullptr;
    wxtyPanel* m_bassTile = nullptr;
    wxtyStaticText* m_guitarCaption = nullptr;
    wxtyStaticText* m_bassCaption = nullptr;
    wxtyPanel* m_instrumentPanel = nullptr;
    wxtyStaticBitmap* m_instrumentPictures[3] = {};
    wxtyTextCtrl* m_link = nullptr;
    wxtyButton* m_save = nullptr;
    wxtyButton* m_saveAndPublish = nullptr;
    wxtyPanel* m_busyPanel = nullptr;
    wxtyLoader* m_loader = nullptr;
    wxtyStaticText* m_cancelText = nullptr;
    wxtyPanel* m_resultPanel = nullptr;
    wxtyStaticText* m_successText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PublishPresetDialog);
    wxDECLARE_EVENT_TABLE();
};

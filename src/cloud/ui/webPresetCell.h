#pragma once
// One row of the cloud preset browser: a rounded card with the model's
// thumbnail, the preset's name and action buttons, the effect line, the
// description (or a grey "No description"), the creator's photo and name,
// the preset's age and the heart with the like count. The browser makes 25
// once and gives each a preset of the page it shows. What the user does in
// a row (select, buttons, like, save to library) is handled here or handed
// to the delegate.
//
// The creator's photo is asked of the cloud client, which answers on its own
// threads; the answer reaches the row only as a queued event, and only
// while the row lives.

#include "cloud/CloudListeners.h"
#include "cloud/ui/webPresetCellDelegate.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <memory>

class CreatorInfo;
class PedalThumbnailSet;
class WindowLifeline;
class wxFlexGridSizer;
class wxtyImageButton;
class wxtyImageView;
class wxtyPanel;
class wxtyStaticText;
struct CreatorLoadRequest;

namespace WebPresetManager {
class Manager;
struct Preset;
}  // namespace WebPresetManager

// Queued to the row (id -1) by userLoaded; its client data is the creator
// record, which the event does not own.
wxDECLARE_EVENT(wxEVT_WEB_PRESET_CELL_USER_LOADED, wxCommandEvent);

// The row's colours for an appearance mode (0 light; any other mode the
// dark colours, dark only for 1).
struct CellColours {
    explicit CellColours(int mode = 0);

    wxColour background;
    wxColour separator;
    wxColour outline;  // the card's outline when its preset is selected
    bool dark = false;
};

class webPresetCell : public wxPanel, public WebPresetManager::LoadingTaskListener {
public:
    enum {
        ID_CARD = 10401,
        ID_UNPUBLISH = 10401,  // shares the card's id; only the button raises button events
        ID_PUBLISH = 10402,
        ID_DELETE = 10403,
        ID_SAVE_TO_LIBRARY = 10405,
        ID_BURN = 10406,
        ID_EDIT = 10407,
        ID_LIKE = 10411,
        ID_NO_DESCRIPTION = 10420,
    };

    webPresetCell();
    // `manager` null: the process-wide client.
    webPresetCell(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(-1, 150), long style = wxTAB_TRAVERSAL,
                  WebPresetManager::Manager* manager = nullptr);
    ~webPresetCell() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(-1, 150), long style = wxTAB_TRAVERSAL,
                WebPresetManager::Manager* manager = nullptr);

    // Shows `preset` (not owned; the client's registry keeps it) as the
    // row at `index` of a page of `list` (0 Community, 1 Factory, 2 My
    // Published, 3 My Library).
    void SetPreset(int index, WebPresetManager::Preset* preset, int list);
    // Marks the preset selected or not and repaints; for a model the
    // library does not know it only warns ("Device not supported").
    void SetHighlighted(bool on);
    void SetLikeCount(int count);
    void SetLiked(bool liked);
    // The publish, unpublish, delete, like, save-to-library and burn
    // buttons, then the row itself.
    bool Enable(bool enable = true) override;
    void EnablePublishButton(bool enable);
    void EnableDeleteButtons(bool enable);
    void SetAppearance(int mode);
    void ApplyColours();
    void ReloadButtonImages();

    // The client's creator-load threads: queues wxEVT_WEB_PRESET_CELL_USER_LOADED.
    void userLoaded(CreatorInfo* creator) override;

    WebPresetManager::Preset* preset() const { return m_preset; }
    int index() const { return m_index; }
    const CellColours& colours() const { return m_colours; }
    // The pictures the thumbnail and avatar views were last given (the
    // views own them); null for none.
    const wxImage* thumbnailImage() const { return m_thumbnailImage; }
    const wxImage* avatarImage() const { return m_avatarImage; }
    // The creator load the row last started or joined.
    const std::shared_ptr<CreatorLoadRequest>& pendingRequest() const { return m_pendingRequest; }

    // Set by the browser: not owned.
    webPresetCellDelegate* delegate = nullptr;
    PedalThumbnailSet* thumbnails = nullptr;

    // The controls, owned by the window tree.
    wxtyPanel* card = nullptr;
    wxtyImageView* thumbnailView = nullptr;
    wxtyStaticText* nameText = nullptr;
    wxtyImageButton* burnButton = nullptr;
    wxtyImageButton* editButton = nullptr;
    wxtyImageButton* publishButton = nullptr;
    wxtyImageButton* unpublishButton = nullptr;
    wxtyImageButton* deleteButton = nullptr;
    wxtyImageButton* saveToLibraryButton = nullptr;
    wxtyStaticText* effectText = nullptr;
    wxtyStaticText* descriptionText = nullptr;
    wxtyPanel* noDescriptionPanel = nullptr;
    wxtyPanel* separatorLine = nullptr;
    wxtyImageView* avatarView = nullptr;
    wxtyStaticText* creatorText = nullptr;
    wxtyPanel* divider = nullptr;
    wxtyStaticText* ageText = nullptr;
    wxFlexGridSizer* likesGroup = nullptr;
    wxtyImageButton* likeButton = nullptr;
    wxtyStaticText* likeCountText = nullptr;

private:
    void Init();
    void CreateControls();
    WebPresetManager::Manager& manager();
    // The effect line and the description for the row's width.
    void fitTexts(int width);
    int measure(const wxString& text);
    // Creator photo: leave the last request, then use, join or start the
    // load of the preset's creator.
    void askForCreator(CreatorInfo* creator);
    void leavePendingRequest();
    // Shows the creator's photo when it is loaded and readable.
    void showCreatorPhoto(CreatorInfo* creator);
    void setThumbnail(wxImage* image);
    void setAvatar(wxImage* image);

    void OnSize(wxSizeEvent& event);
    void OnPaintCard(wxPaintEvent& event);
    void OnPaintNoDescription(wxPaintEvent& event);
    void OnUserLoaded(wxCommandEvent& event);

    // The user's actions (webPresetCellActions.cpp).
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnEditButtonClick(wxCommandEvent& event);
    void OnPublishButtonClick(wxCommandEvent& event);
    void OnUnpublishButtonClick(wxCommandEvent& event);
    void OnDeleteButtonClick(wxCommandEvent& event);
    void OnDownloadButtonClick(wxCommandEvent& event);
    void OnBurnButtonClick(wxCommandEvent& event);
    void OnLikeButtonClick(wxCommandEvent& event);
    // Asks before an unpublish or a delete; the row stays disabled after Yes.
    bool confirmWithRowDisabled(const wxString& text, const wxString& caption);

    WebPresetManager::Manager* m_manager = nullptr;
    std::shared_ptr<WindowLifeline> m_lifeline;
    WebPresetManager::Preset* m_preset = nullptr;
    int m_index = 0;
    std::shared_ptr<CreatorLoadRequest> m_pendingRequest;
    bool m_pressed = false;
    wxString m_placeholder;
    wxFont m_placeholderFont;
    CellColours m_colours;
    bool m_coloursReady = false;
    const wxImage* m_thumbnailImage = nullptr;
    const wxImage* m_avatarImage = nullptr;

    wxDECLARE_DYNAMIC_CLASS(webPresetCell);
    wxDECLARE_EVENT_TABLE();
};

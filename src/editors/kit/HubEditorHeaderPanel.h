#pragma once
// The bar at the top of a pedal editor that reaches its pedal through the
// hub: the hub logo, a title and a subtitle saying which scene the shown
// settings come from, the "Read From Pedal" button and the split editor's
// open-in-new-window and close buttons (hidden until the hub editor embeds
// the editor). The panel only builds its windows; the editor base fills its
// texts, images, colours and fonts and handles the read button.

#include <wx/font.h>
#include <wx/panel.h>

class wxtyButton;
class wxtyImageButton;
class wxtyImageView;
class wxtyStaticText;

class HubEditorHeaderPanel : public wxPanel {
public:
    static constexpr wxWindowID kTextId = 5105;
    static constexpr wxWindowID kInnerPanelId = 10001;
    static constexpr wxWindowID kReadButtonId = 10002;
    static constexpr wxWindowID kNewWindowButtonId = 10003;
    static constexpr wxWindowID kCloseButtonId = 10004;

    // No window: what creation by class name makes.
    HubEditorHeaderPanel() = default;
    // Creates the panel (window name "panel") and its windows, sized as its
    // sizer needs and centred in its parent.
    HubEditorHeaderPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Builds the windows; the constructor runs it once.
    void CreateControls();

    wxtyImageView* GetLogo() const { return m_logo; }
    wxtyStaticText* GetTitleText() const { return m_title; }
    wxtyStaticText* GetSubtitleText() const { return m_subtitle; }
    wxtyButton* GetReadButton() const { return m_readButton; }
    wxtyImageButton* GetNewWindowButton() const { return m_newWindowButton; }
    wxtyImageButton* GetCloseButton() const { return m_closeButton; }

    // Lays the bar out again; where the bar is narrower than its title,
    // scene name and buttons need, the two texts take a smaller font first.
    bool Layout() override;

private:
    // Gives the title and the scene name the largest fonts, no larger than
    // the ones the editor set, at which both fit beside the bar's other
    // windows (down to 6 points, where what still does not fit is cut).
    void FitTexts();

    wxFont m_titleFont;  // the fonts the editor set
    wxFont m_subtitleFont;
    wxFont m_fittedTitle;  // the fonts last put on the texts
    wxFont m_fittedSubtitle;

    wxtyImageView* m_logo = nullptr;
    wxtyStaticText* m_title = nullptr;
    wxtyStaticText* m_subtitle = nullptr;
    wxtyButton* m_readButton = nullptr;
    wxtyImageButton* m_newWindowButton = nullptr;
    wxtyImageButton* m_closeButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(HubEditorHeaderPanel);
    wxDECLARE_EVENT_TABLE();
};

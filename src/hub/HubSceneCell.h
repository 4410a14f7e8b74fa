#pragma once
// One pedal slot of the hub's scene view: the pedal's thumbnail, model name,
// engine description, engage button(s) and MIDI channel. The cell keeps its
// own copy of the slot's record, changes only that copy, and reports every
// user action to its delegate (the hub editor); it never talks to a device.

#include "device/HubSceneRecords.h"

#include <wx/colour.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>

#include <map>
#include <memory>
#include <string>

class HubSceneCell;
class wxtyButton;
class wxtyFlexGridSizer;
class wxtyImageView;
class wxtyPanel;
class wxtySpinCtrlDouble;
class wxtyStaticText;

// How a cell reports to its owner. The owner reads the cell's slot index to
// find the scene slot.
class HubSceneCellDelegate {
public:
    // The user pressed the mouse on the cell.
    virtual void SceneCellSelected(HubSceneCell* cell) = 0;
    // The user toggled an engage button; `engaged` is the record's new byte.
    virtual void SceneCellEngagedChanged(HubSceneCell* cell, int engaged) = 0;
    // The owner calls this on itself once a cell is selected; cells never do.
    virtual void EditScenePedal(int productId, int slotIndex, int midiChannel, int open) = 0;
    // The user changed the channel; `channel` is 0-based.
    virtual void SceneCellChannelChanged(HubSceneCell* cell, int channel) = 0;
};

class HubSceneCell : public wxPanel {
public:
    static constexpr int kContentPanelId = 14221;
    static constexpr int kThumbnailPanelId = 14201;
    static constexpr int kThumbnailViewId = 14216;
    static constexpr int kInfoPanelId = 10001;
    static constexpr int kStaticItemId = 5105;
    static constexpr int kEngageAId = 10002;
    static constexpr int kChannelId = 10003;
    static constexpr int kEngageBId = 10004;

    // Members only; no window.
    HubSceneCell();
    HubSceneCell(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~HubSceneCell() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The same cell with only its (hidden) content panel: what the panel
    // holds is built when the cell first shows a pedal, or by BuildContent.
    // Until then the content's members are null. A view of several cells
    // opens faster this way; once built, the cell is the one Create makes.
    bool CreateWithoutContent(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // Builds what the content panel holds, once.
    void BuildContent();
    bool HasContent() const { return thumbnailView != nullptr; }

    // Shows a slot: takes a copy of the whole record.
    void SetPedalData(const HUB_PEDAL_DATA* pedal, int slotIndex);
    // Takes over only the parameter bytes (as many as the cell's own count
    // says, never more than a record holds) and renews the engine text.
    // Nothing before the first SetPedalData.
    void UpdatePedalData(const HUB_PEDAL_DATA* pedal);
    void ClearCell();
    void SetSelected(bool selected);
    void SetHighlightColours(const wxColour& selected, const wxColour& normal);
    void SetEngagedColours(const wxColour& engaged, const wxColour& bypassed);
    // Only for a model-263 pedal: takes the byte and shows both engines by it.
    void SetDravmorEngaged(int engaged);

    wxtyFlexGridSizer* cellSizer = nullptr;
    wxtyPanel* contentPanel = nullptr;
    wxtyImageView* thumbnailView = nullptr;
    wxtyStaticText* modelNameText = nullptr;
    wxtyStaticText* engineText = nullptr;
    wxtyButton* engageButtonA = nullptr;
    wxtySpinCtrlDouble* channelControl = nullptr;
    std::unique_ptr<HUB_PEDAL_DATA> pedalData;
    std::map<int, wxString> modelNames;
    HubSceneCellDelegate* delegate = nullptr;
    int slotIndex = 0;
    wxColour engagedColour{0, 244, 44};
    wxColour bypassedColour{238, 238, 238};
    bool selected = false;
    wxColour selectedColour{213, 242, 255};
    wxColour normalColour{226, 226, 226};
    wxtyButton* engageButtonB = nullptr;

private:
    bool CreateFrame(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();
    void ShowButtonState(wxtyButton* button, bool engaged);
    // Sets the text's label when it differs from the one shown.
    void ShowText(wxtyStaticText* text, const wxString& label);
    void ShowThumbnail(int productId);
    void Toggle(orvel::EngageButton button);

    void OnMouseDown(wxMouseEvent& event);
    void OnEngageAClicked(wxCommandEvent& event);
    void OnEngageBClicked(wxCommandEvent& event);
    void OnChannelChanged(wxSpinDoubleEvent& event);
    void OnSpinPassedOn(wxSpinEvent& event);

    // The cache key of the picture the thumbnail shows; empty before the first.
    std::string shownThumbnail;

    wxDECLARE_DYNAMIC_CLASS(HubSceneCell);
    wxDECLARE_EVENT_TABLE();
};

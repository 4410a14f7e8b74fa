#pragma once
// The strip of two tabs, "Device" and "Cloud", above the preset pane's pages.
// A click on a tab, its label or its icon chooses it and tells the delegate,
// which shows the matching page; a click on the chosen tab does nothing.
// Each tab is a coloured panel with its label above a 24 x 24 icon; the
// chosen one shows the "Pressed" icon and a white label. The strip follows
// the light and dark appearance through ApplyAppearance.

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageView.h"

#include <wx/panel.h>

class TabPanelDelegate {
public:
    virtual ~TabPanelDelegate() = default;
    // tab: 0 Device, 1 Cloud.
    virtual void tabSelected(int tab) = 0;
};

class TabPanel : public wxPanel {
public:
    static constexpr wxWindowID kDeviceTabId = 10001;
    static constexpr wxWindowID kCloudTabId = 10002;

    TabPanel() = default;
    TabPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    ~TabPanel() override;

    void CreateControls();

    // Marks `tab` as chosen, with its images and label colours; false when it
    // already was. Never calls the delegate.
    bool SelectTab(int tab);
    // Recolours for the mode and takes its images; the chosen tab stays.
    void ApplyAppearance(bool dark);

    wxtyPanel* m_separator = nullptr;  // 1 pixel at the left, shown only in dark mode
    wxtyPanel* m_deviceTab = nullptr;
    wxtyStaticText* m_deviceLabel = nullptr;
    wxtyImageView* m_deviceIcon = nullptr;
    wxtyPanel* m_cloudTab = nullptr;
    wxtyStaticText* m_cloudLabel = nullptr;
    wxtyImageView* m_cloudIcon = nullptr;
    int m_currentTab = 0;
    TabPanelDelegate* m_delegate = nullptr;  // not owned; set by the owner
    int m_darkMode = 0;

private:
    void OnDeviceTabClicked(wxMouseEvent& event);
    void OnCloudTabClicked(wxMouseEvent& event);
    void Choose(int tab);
    // Icons and label colours for the chosen tab in the mode in force.
    void ShowChosen(int tab);
    // One tab: a panel holding its label above its icon.
    wxtyPanel* MakeTab(wxWindowID id, const wxString& label, wxtyStaticText*& labelOut, wxtyImageView*& iconOut);
    void SetIcon(wxtyImageView* icon, const wxString& name);

    double m_contentScale = 1.0;

    wxDECLARE_DYNAMIC_CLASS(TabPanel);
    wxDECLARE_EVENT_TABLE();
};

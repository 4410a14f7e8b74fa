/*
 * Draws a two-way switch, a device tab beside a cloud tab, each with a caption over an icon, and
 * reports a change of tab to a delegate. A click on any part of a tab ends in Choose, which lets
 * SelectTab store and draw the new choice and tells the delegate only if the choice changed. The
 * stored tab and the dark flag together decide icons and caption colours, so both a tab change and
 * an appearance change redraw through ShowChosen. The child windows must exist before either is
 * called.
 */
#include "device/ui/TabPanel.h"

#include "ui/ResourceImages.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(TabPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(TabPanel, wxPanel)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// The tab colours of one appearance.
struct TabColours {
    wxColour background;
    wxColour chosenLabel;
    wxColour otherLabel;
};

// Both sets are built on the first call and kept, so the returned reference stays valid. Any
// non-zero value picks the dark set.
const TabColours& tabColours(int dark) {
    static const TabColours light{wxColour(120, 169, 217), wxColour(255, 255, 255), wxColour(206, 226, 244)};
    // The other tab's caption at 3.7:1 against the dark ground, so it reads.
    static const TabColours darkColours{wxColour(52, 52, 52), wxColour(255, 255, 255), wxColour(140, 140, 140)};
    return dark != 0 ? darkColours : light;
}

const wxColour kFirstBackground(8, 80, 207);
const wxColour kSeparatorColour(33, 33, 33);
constexpr int kIconSize = 24;

}  // namespace

// The base window is created before the controls, since they need it as their parent. The sizer
// then gives the panel a minimum size that fits both tabs.
TabPanel::TabPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
}

TabPanel::~TabPanel() = default;

// Builds one tab and hands its caption and icon back through the two reference parameters, for
// later recolouring and image changes. Both are children of the tab window, which destroys them
// with itself.
wxtyPanel* TabPanel::MakeTab(wxWindowID id, const wxString& label, wxtyStaticText*& labelOut, wxtyImageView*& iconOut) {
    auto* tab = new wxtyPanel(this, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    tab->SetBackgroundColour(tabColours(0).background);
    // The tab's cell grows so that the label and icon sit in its middle.
    auto* tabSizer = new wxFlexGridSizer(0, 2, 0, 0);
    tabSizer->AddGrowableRow(0);
    tabSizer->AddGrowableCol(0);
    tab->SetSizer(tabSizer);

    auto* column = new wxFlexGridSizer(2, 1, 0, 0);
    column->AddGrowableRow(0);
    column->AddGrowableRow(1);
    column->AddGrowableCol(0);
    tabSizer->Add(column, 0, wxALIGN_CENTRE | wxALL, 5);

    labelOut = new wxtyStaticText(tab, wxID_STATIC, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    labelOut->SetForegroundColour(*wxWHITE);
    column->Add(labelOut, 0, wxALIGN_CENTRE | wxTOP, 5);

    iconOut = new wxtyImageView(tab, wxID_STATIC, wxDefaultPosition, wxSize(kIconSize, kIconSize), wxTAB_TRAVERSAL);
    column->Add(iconOut, 0, wxALIGN_CENTRE | wxLEFT | wxRIGHT | wxTOP, 3);
    return tab;
}

void TabPanel::CreateControls() {
    // Read before the first SetIcon call, which loads its image at this scale.
    m_contentScale = GetContentScaleFactor();
    SetBackgroundColour(kFirstBackground);

    // The two tabs share the width; the separator keeps its one pixel.
    auto* sizer = new wxFlexGridSizer(1, 3, 0, 0);
    sizer->AddGrowableRow(0);
    sizer->AddGrowableCol(1);
    sizer->AddGrowableCol(2);
    SetSizer(sizer);

    m_separator = new wxtyPanel(this, wxID_STATIC, wxDefaultPosition, wxSize(1, -1), wxBORDER_NONE, "panel");
    m_separator->SetBackgroundColour(kSeparatorColour);
    // Hidden until ApplyAppearance turns dark; it still holds the first grid cell, so the tabs
    // stay in the growable columns 1 and 2.
    m_separator->Hide();
    sizer->Add(m_separator, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    m_deviceTab = MakeTab(kDeviceTabId, _("Device"), m_deviceLabel, m_deviceIcon);
    sizer->Add(m_deviceTab, 1, wxEXPAND | wxALL, 0);
    m_cloudTab = MakeTab(kCloudTabId, _("Cloud"), m_cloudLabel, m_cloudIcon);
    sizer->Add(m_cloudTab, 1, wxEXPAND | wxALL, 0);
    // The grid shares out only what is left above the minimum widths: equal
    // minimums keep the tabs equally wide whatever their labels.
    const wxSize tabMinimum(std::max(m_deviceTab->GetBestSize().x, m_cloudTab->GetBestSize().x), -1);
    // For example, best widths of 60 and 48 both become 60, and a 200 pixel row then splits into
    // 100 and 100 rather than 106 and 94.
    m_deviceTab->SetMinSize(tabMinimum);
    m_cloudTab->SetMinSize(tabMinimum);

    // The tab, its label and its icon all answer a click the same way.
    m_deviceTab->Bind(wxEVT_LEFT_DOWN, &TabPanel::OnDeviceTabClicked, this, kDeviceTabId);
    // Mouse events do not travel up to the parent window, so without these bindings a click on the
    // caption or icon would not reach the tab.
    m_deviceLabel->Bind(wxEVT_LEFT_DOWN, &TabPanel::OnDeviceTabClicked, this);
    m_deviceIcon->Bind(wxEVT_LEFT_DOWN, &TabPanel::OnDeviceTabClicked, this);
    m_cloudTab->Bind(wxEVT_LEFT_DOWN, &TabPanel::OnCloudTabClicked, this, kCloudTabId);
    m_cloudLabel->Bind(wxEVT_LEFT_DOWN, &TabPanel::OnCloudTabClicked, this);
    m_cloudIcon->Bind(wxEVT_LEFT_DOWN, &TabPanel::OnCloudTabClicked, this);

    const wxFont font(wxFontInfo(11).FaceName("SF Pro Display").Family(wxFONTFAMILY_DEFAULT));
    m_deviceLabel->SetFont(font);
    m_cloudLabel->SetFont(font);

    for (wxtyImageView* icon : {m_deviceIcon, m_cloudIcon}) {
        icon->SetSize(kIconSize, kIconSize);
        icon->SetMinSize(wxSize(kIconSize, kIconSize));
    }
    SetIcon(m_deviceIcon, "Buttons/DeviceTabPressed");
    SetIcon(m_cloudIcon, "Buttons/CloudTab");
    m_deviceLabel->SetForegroundColour(tabColours(0).chosenLabel);
    m_cloudLabel->SetForegroundColour(tabColours(0).otherLabel);
}

// In dark mode "Buttons/CloudTab" is loaded as "DarkMode/Buttons/CloudTab", so m_darkMode must be
// current before the call. release() gives up this function's ownership of the loaded image.
void TabPanel::SetIcon(wxtyImageView* icon, const wxString& name) {
    const wxString full = m_darkMode != 0 ? "DarkMode/" + name : name;
    icon->SetImage(loadResourceImage(full, "png", 0, m_contentScale).release());
}

// Any tab other than 0 is drawn as the cloud tab being chosen.
void TabPanel::ShowChosen(int tab) {
    const TabColours& colours = tabColours(m_darkMode);
    const bool cloud = tab != 0;
    SetIcon(m_deviceIcon, cloud ? "Buttons/DeviceTab" : "Buttons/DeviceTabPressed");
    SetIcon(m_cloudIcon, cloud ? "Buttons/CloudTabPressed" : "Buttons/CloudTab");
    m_deviceLabel->SetForegroundColour(cloud ? colours.otherLabel : colours.chosenLabel);
    m_cloudLabel->SetForegroundColour(cloud ? colours.chosenLabel : colours.otherLabel);
}

// Returns whether the choice changed, without telling the delegate, so a delegate may call it
// without being called back.
bool TabPanel::SelectTab(int tab) {
    if (tab == m_currentTab) {
        return false;
    }
    m_currentTab = tab;
    // Another number, such as 2, is stored and returns true but leaves icons and colours as they
    // were.
    if (tab == 0 || tab == 1) {
        ShowChosen(tab);
    }
    for (wxWindow* window : {static_cast<wxWindow*>(m_deviceLabel), static_cast<wxWindow*>(m_cloudLabel),
                             static_cast<wxWindow*>(m_deviceIcon), static_cast<wxWindow*>(m_cloudIcon)}) {
        window->Refresh();
    }
    return true;
}

void TabPanel::ApplyAppearance(bool dark) {
    // Set first, because ShowChosen and SetIcon read it.
    m_darkMode = dark ? 1 : 0;
    const TabColours& colours = tabColours(m_darkMode);
    SetBackgroundColour(colours.background);
    m_deviceTab->SetBackgroundColour(colours.background);
    m_cloudTab->SetBackgroundColour(colours.background);
    ShowChosen(m_currentTab);
    m_separator->Show(dark);
    // Showing or hiding the separator changes the width left for the tabs, so the grid is laid out
    // again.
    Layout();
    Refresh();
}

void TabPanel::Choose(int tab) {
    // SelectTab runs first, so the delegate already finds the new tab stored and drawn; a click on
    // the current tab ends here.
    if (SelectTab(tab) && m_delegate != nullptr) {
        m_delegate->tabSelected(tab);
    }
}

void TabPanel::OnDeviceTabClicked(wxMouseEvent& event) {
    // Lets the window's default handling of the press go on as well.
    event.Skip();
    Choose(0);
}

void TabPanel::OnCloudTabClicked(wxMouseEvent& event) {
    event.Skip();
    Choose(1);
}

// The Device/Cloud tab strip: which clicks choose a tab and reach the
// delegate, and what each tab shows in either appearance. The icons are read
// back by drawing them; a resource folder of one-colour pictures, one colour
// per image name, tells which image each icon holds.

#include "base/ResourceFolder.h"
#include "device/ui/TabPanel.h"
#include "support/GuiTest.h"
#include "ui/ResourceImages.h"
#include "widgets/WidgetTesting.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::sendMouse;

// The image names the strip may ask for, each drawn in a colour of its own.
const std::map<wxString, wxColour> kImageColours = {
    {"Buttons/DeviceTab", wxColour(200, 0, 0)},
    {"Buttons/DeviceTabPressed", wxColour(0, 200, 0)},
    {"Buttons/CloudTab", wxColour(0, 0, 200)},
    {"Buttons/CloudTabPressed", wxColour(200, 200, 0)},
    {"DarkMode/Buttons/DeviceTab", wxColour(0, 200, 200)},
    {"DarkMode/Buttons/DeviceTabPressed", wxColour(200, 0, 200)},
    {"DarkMode/Buttons/CloudTab", wxColour(100, 50, 0)},
    {"DarkMode/Buttons/CloudTabPressed", wxColour(0, 50, 100)},
};

// The expected colours are written out here and compared for equality, so a change to the strip's
// palette has to be made here too. The chosen tab's label has no constant of its own, since it is
// white in both looks.
const wxColour kLightBackground(120, 169, 217);
const wxColour kDarkBackground(52, 52, 52);
const wxColour kLightOtherLabel(206, 226, 244);
// Light enough to read on the dark ground (3.7:1).
const wxColour kDarkOtherLabel(140, 140, 140);

// Keeps each call in the order it came, so comparing the vector with {1, 0} checks both which tabs
// were told and that neither was told twice.
class RecordingDelegate : public TabPanelDelegate {
public:
    void tabSelected(int tab) override { tabs.push_back(tab); }
    std::vector<int> tabs;
};

// Gives each test a fresh panel in a frame that is never shown, reading its images from a
// temporary folder, with the recorder already attached.
class TabPanelTest : public ::testing::Test {
protected:
    TabPanelTest() {
        m_folder = wxFileName::CreateTempFileName("tabpanel");
        // CreateTempFileName leaves an empty file behind to reserve the name. It has to go before
        // a folder of that name can be made; wxPATH_MKDIR_FULL then creates m_folder itself along
        // with the folders below it.
        wxRemoveFile(m_folder);
        wxFileName::Mkdir(m_folder + "/DarkMode/Buttons", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(m_folder + "/Buttons", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // Image handlers belong to the whole process and this constructor runs for every test, so
        // the handler is added only when absent. Without it SaveFile could not write a PNG.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        for (const auto& [name, colour] : kImageColours) {
            std::unique_ptr<wxImage> image(orvel::test::solidImage(colour));
            EXPECT_TRUE(image->SaveFile(m_folder + "/" + name + ".png", wxBITMAP_TYPE_PNG));
        }
        // Set before the panel is made, because StartsOnDeviceWithLightLook reads the icons with
        // nothing but construction behind it.
        orvel::setResourceFolderOverride(m_folder);

        m_frame = new wxFrame(nullptr, wxID_ANY, "tabs", wxDefaultPosition, wxSize(300, 120));
        panel = new TabPanel(m_frame, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        panel->m_delegate = &delegate;
    }

    ~TabPanelTest() override {
        // The panel goes with its parent frame. Pending events are flushed next, while the
        // recorder it points to and the picture folder still exist; only then are the override and
        // the folder removed.
        m_frame->Destroy();
        orvel::test::flushToolkitEvents();
        orvel::setResourceFolderOverride({});
        wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    }

    // Which of the named images the icon shows, by the colour of its middle.
    static wxString imageOf(wxtyImageView& icon) {
        // The icon is 24 by 24, so (12, 12) is its middle. Any two colours of the map differ by at
        // least 100 in some channel, far more than the 4 allowed here, so the order of the map
        // cannot change the answer.
        const wxImage drawn = orvel::test::renderControl(icon);
        for (const auto& [name, colour] : kImageColours) {
            if (colourAt(drawn, wxPoint(12, 12), colour, 4)) {
                return name;
            }
        }
        // No image has this name, so a blank or foreign icon fails the comparison with a readable
        // text.
        return "(none)";
    }

    // The parts a user can click for tab 0 and tab 1.
    std::vector<wxWindow*> partsOf(int tab) const {
        // Both lists run tab, label, icon, so one index picks the same kind of part on either tab.
        if (tab == 0) {
            return {panel->m_deviceTab, panel->m_deviceLabel, panel->m_deviceIcon};
        }
        return {panel->m_cloudTab, panel->m_cloudLabel, panel->m_cloudIcon};
    }

    TabPanel* panel = nullptr;
    RecordingDelegate delegate;

private:
    wxString m_folder;
    wxFrame* m_frame = nullptr;
};

TEST_F(TabPanelTest, StartsOnDeviceWithLightLook) {
    EXPECT_EQ(panel->m_currentTab, 0);
    EXPECT_EQ(panel->GetName(), "panel");
    EXPECT_EQ(panel->m_deviceTab->GetId(), TabPanel::kDeviceTabId);
    EXPECT_EQ(panel->m_cloudTab->GetId(), TabPanel::kCloudTabId);
    EXPECT_EQ(panel->m_deviceLabel->GetLabel(), "Device");
    EXPECT_EQ(panel->m_cloudLabel->GetLabel(), "Cloud");
    EXPECT_EQ(imageOf(*panel->m_deviceIcon), "Buttons/DeviceTabPressed");
    EXPECT_EQ(imageOf(*panel->m_cloudIcon), "Buttons/CloudTab");
    EXPECT_EQ(panel->m_deviceLabel->GetForegroundColour(), *wxWHITE);
    EXPECT_EQ(panel->m_cloudLabel->GetForegroundColour(), kLightOtherLabel);
    EXPECT_EQ(panel->m_deviceIcon->GetSize(), wxSize(24, 24));
    EXPECT_FALSE(panel->m_separator->IsShown());
}

// Each round starts on tab 0. The first cloud click records 1 and the clicks on all three cloud
// parts add nothing; the first device click records 0 and three more add nothing, which leaves
// exactly {1, 0}. Ending on tab 0 gives the next round its start.
TEST_F(TabPanelTest, AClickOnTabLabelOrIconChoosesTheTabAndTellsTheDelegateOnce) {
    for (std::size_t part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        delegate.tabs.clear();
        sendMouse(*partsOf(1)[part], wxEVT_LEFT_DOWN);
        EXPECT_EQ(panel->m_currentTab, 1);
        EXPECT_EQ(imageOf(*panel->m_cloudIcon), "Buttons/CloudTabPressed");
        EXPECT_EQ(imageOf(*panel->m_deviceIcon), "Buttons/DeviceTab");
        // The chosen tab clicked again, on any of its parts: nothing more.
        for (wxWindow* again : partsOf(1)) {
            sendMouse(*again, wxEVT_LEFT_DOWN);
        }
        sendMouse(*partsOf(0)[part], wxEVT_LEFT_DOWN);
        for (wxWindow* again : partsOf(0)) {
            sendMouse(*again, wxEVT_LEFT_DOWN);
        }
        EXPECT_EQ(delegate.tabs, (std::vector<int>{1, 0}));
        EXPECT_EQ(panel->m_currentTab, 0);
        EXPECT_EQ(imageOf(*panel->m_deviceIcon), "Buttons/DeviceTabPressed");
        EXPECT_EQ(imageOf(*panel->m_cloudIcon), "Buttons/CloudTab");
    }
}

TEST_F(TabPanelTest, SelectTabChangesTheLookButNeverCallsTheDelegate) {
    // The return value tells whether the choice changed: tab 0 is chosen at the start, so 0 gives
    // false, then 1 gives true and 1 again gives false.
    EXPECT_FALSE(panel->SelectTab(0));
    EXPECT_TRUE(panel->SelectTab(1));
    EXPECT_FALSE(panel->SelectTab(1));
    EXPECT_TRUE(delegate.tabs.empty());
    EXPECT_EQ(panel->m_currentTab, 1);
    EXPECT_EQ(imageOf(*panel->m_deviceIcon), "Buttons/DeviceTab");
    EXPECT_EQ(imageOf(*panel->m_cloudIcon), "Buttons/CloudTabPressed");
    EXPECT_EQ(panel->m_deviceLabel->GetForegroundColour(), kLightOtherLabel);
    EXPECT_EQ(panel->m_cloudLabel->GetForegroundColour(), *wxWHITE);

    // Without a delegate a click still chooses the tab.
    panel->m_delegate = nullptr;
    // The recorder is detached but still exists, so its empty list also shows that the click did
    // not reach it through an earlier copy of the pointer.
    sendMouse(*panel->m_deviceIcon, wxEVT_LEFT_DOWN);
    EXPECT_EQ(panel->m_currentTab, 0);
    EXPECT_TRUE(delegate.tabs.empty());
}

TEST_F(TabPanelTest, AppearanceTakesTheModesImagesAndColoursAndKeepsTheChosenTab) {
    struct Case {
        bool dark;
        int tab;
        const char* deviceImage;
        const char* cloudImage;
    };
    // The order of the rows matters: from the second to the third only the mode changes, so
    // ApplyAppearance alone has to swap the icons and colours while tab 0 stays chosen. Going dark
    // and coming back are both covered.
    const Case cases[] = {
        {true, 1, "DarkMode/Buttons/DeviceTab", "DarkMode/Buttons/CloudTabPressed"},
        {true, 0, "DarkMode/Buttons/DeviceTabPressed", "DarkMode/Buttons/CloudTab"},
        {false, 0, "Buttons/DeviceTabPressed", "Buttons/CloudTab"},
        {false, 1, "Buttons/DeviceTab", "Buttons/CloudTabPressed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dark " << c.dark << ", tab " << c.tab);
        panel->SelectTab(c.tab);
        panel->ApplyAppearance(c.dark);
        EXPECT_EQ(panel->m_currentTab, c.tab);
        EXPECT_EQ(imageOf(*panel->m_deviceIcon), c.deviceImage);
        EXPECT_EQ(imageOf(*panel->m_cloudIcon), c.cloudImage);
        const wxColour background = c.dark ? kDarkBackground : kLightBackground;
        EXPECT_EQ(panel->GetBackgroundColour(), background);
        EXPECT_EQ(panel->m_deviceTab->GetBackgroundColour(), background);
        EXPECT_EQ(panel->m_cloudTab->GetBackgroundColour(), background);
        const wxColour other = c.dark ? kDarkOtherLabel : kLightOtherLabel;
        EXPECT_EQ(panel->m_deviceLabel->GetForegroundColour(), c.tab == 0 ? *wxWHITE : other);
        EXPECT_EQ(panel->m_cloudLabel->GetForegroundColour(), c.tab == 1 ? *wxWHITE : other);
        EXPECT_EQ(panel->m_separator->IsShown(), c.dark);
        // A tab chosen later in the same mode takes that mode's images.
        panel->SelectTab(1 - c.tab);
        // The other tab is chosen now, so the cloud image is the pressed one just when the row's
        // own tab was 0. For the first row, dark with tab 1, it is DarkMode/Buttons/CloudTab.
        EXPECT_EQ(imageOf(*panel->m_cloudIcon),
                  wxString(c.dark ? "DarkMode/" : "") + (c.tab == 0 ? "Buttons/CloudTabPressed" : "Buttons/CloudTab"));
        // Without this the second row would leave tab 1 chosen, and the third would then change
        // tab and mode together.
        panel->SelectTab(c.tab);
    }
    EXPECT_TRUE(delegate.tabs.empty());
}

TEST_F(TabPanelTest, TheTabsShareTheWidthAndTheDarkSeparatorKeepsOnePixel) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        panel->ApplyAppearance(dark);
        // 301 cannot be halved, so without the separator the tabs may differ by one pixel; with it
        // 300 remain, 150 for each.
        panel->SetSize(301, 60);
        panel->Layout();
        const int separator = dark ? 1 : 0;
        EXPECT_EQ(panel->m_deviceTab->GetPosition().x, separator);
        EXPECT_NEAR(panel->m_deviceTab->GetSize().x, panel->m_cloudTab->GetSize().x, 1);
        EXPECT_EQ(panel->m_deviceTab->GetSize().x + panel->m_cloudTab->GetSize().x, 301 - separator);
        if (dark) {
            EXPECT_EQ(panel->m_separator->GetSize().x, 1);
        }
        // The label and icon sit in the middle of their tab.
        const wxRect tab = panel->m_cloudTab->GetRect();
        const wxRect icon = panel->m_cloudIcon->GetRect();
        // GetRect is relative to the parent window, and the icon lies inside its tab, so the
        // middle is tab.width / 2 without adding tab.x.
        EXPECT_NEAR(icon.x + icon.width / 2, tab.width / 2, 2);
    }
}

TEST(TabPanelImagesTest, TheRepositoryHoldsEveryTabImageInBothModesAndScales) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    for (const wxString mode : {"", "DarkMode/"}) {
        for (const wxString name : {"DeviceTab", "DeviceTabPressed", "CloudTab", "CloudTabPressed"}) {
            for (const double scale : {1.0, 2.0}) {
                SCOPED_TRACE(mode + name + wxString::Format(" x%g", scale));
                // A scale of 2 must give a picture of 48 by 48, where 1 gives 24 by 24. IsOk is
                // asserted before the size, as an image that failed to load has none worth
                // comparing.
                const std::unique_ptr<wxImage> image = loadResourceImage(mode + "Buttons/" + name, "png", 0, scale);
                ASSERT_TRUE(image->IsOk());
                EXPECT_EQ(image->GetSize(), wxSize(24, 24) * static_cast<int>(scale));
            }
        }
    }
    orvel::setResourceFolderOverride({});
}

}  // namespace

namespace {

TEST(TabPanelClassTest, IsCreatableByItsClassName) {
    // wxCreateDynamicObject looks the name up among the classes registered with wxWidgets and
    // gives null for an unknown one, so this fails if TabPanel is no longer declared as a dynamic
    // class.
    wxObject* object = wxCreateDynamicObject("TabPanel");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(TabPanel)));
    delete object;  // never created as a window
}

}  // namespace

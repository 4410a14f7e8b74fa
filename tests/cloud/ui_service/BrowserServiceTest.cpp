// The cloud browser against the tests' own service, logged in as the seed's
// first user: the community list's pages, the user's library of 26 presets
// on two pages, a filter that matches nothing, lists that keep their page
// and filter when the user switches between them, a sort change that
// empties only the shown list's pages, and the button pictures after an
// appearance switch.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/webPresetCell.h"
#include "ui/ResourceImages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyTabButton.h"

#include "../service/ServiceUnderTest.h"
#include "support/GuiTest.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using WebPresetManager::communityList;
using WebPresetManager::factoryList;
using WebPresetManager::myLibraryList;

// What the button draws, as pixels.
wxImage drawn(wxtyImageButton* button) {
    // The bitmap takes the button's client size, so two buttons of different sizes give pictures
    // that samePixels tells apart before it looks at a single pixel.
    wxBitmap bitmap(button->GetClientSize());
    {
        // The inner block ends before the bitmap is converted. The graphics context goes first,
        // which flushes its drawing, and then the memory DC, which lets go of the bitmap.
        // Converting earlier could read a picture that is not finished.
        wxMemoryDC dc(bitmap);
        // A new bitmap has no defined contents. The white ground gives transparent parts of a
        // button the same background in both pictures that are compared.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        button->Render(*gc);
    }
    return bitmap.ConvertToImage();
}

// The order of the tests matters: the sizes are known to be equal before memcmp runs, so it cannot
// read past the smaller image. wxImage holds three bytes per pixel, so a 20 by 10 picture compares
// 600 bytes. Alpha is kept apart in wxImage and is not compared.
bool samePixels(const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(a.GetWidth() * a.GetHeight() * 3)) == 0;
}

// Each test gets its own temporary home, client, frame and browser. The tests read the browser's
// widgets directly and drive it through command events.
class BrowserOnService : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here leaves SetUp and skips the test body, but TearDown still runs. That
        // is why the pointers start as null and TearDown checks the manager.
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        installFileSessionStore(home.path());
        manager = managerOnService(home.path());
        ASSERT_NE(logIn(*manager, seededAccount(0)), nullptr);
        frame = new wxFrame(nullptr, wxID_ANY, "Cloud presets", wxDefaultPosition, wxSize(700, 700));
        // The frame is the parent and so owns the browser. The browser member is a plain pointer
        // that is valid until TearDown deletes the frame.
        browser = new WebPreset(frame, 2011, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, manager.get());
        frame->Show();
    }
    // The windows go before the client, because the browser was given a raw pointer to the
    // manager. Flushing then runs the events still queued while the manager exists, and only after
    // that is it shut down and released.
    void TearDown() override {
        delete frame;
        frame = nullptr;
        flushToolkitEvents();
        if (manager) manager->shutdown();
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // The event is handed to the browser's handlers directly and they have run when this returns.
    // What a handler changes at once can be checked on the next line, while a page that has to be
    // loaded needs rowsOnceLoaded().
    void click(int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(browser);
        browser->GetEventHandler()->ProcessEvent(event);
    }

    // The rows of a page are shown; the count of them, or -1 when the page
    // did not come.
    int rowsOnceLoaded() {
        if (!waitForToolkit([&] { return browser->listWindow->IsShown() && !browser->isLoading(); })) return -1;
        int shown = 0;
        // A short page leaves some of the browser's rows hidden, so the visible ones are counted,
        // not the size of the cells vector: the library's second page gives 1.
        for (webPresetCell* cell : browser->cells) shown += cell->IsShown() ? 1 : 0;
        return shown;
    }
    // Waits until the empty panel has replaced both the list and the loading panel, so a page that
    // is still on its way does not count as an empty result. False means that this state was not
    // reached in time.
    bool showsNoPresets() {
        return waitForToolkit([&] {
            return browser->emptyPanel->IsShown() && !browser->listWindow->IsShown() &&
                   !browser->loadingPanel->IsShown();
        });
    }
    std::vector<wxString> pageLabels() const {
        std::vector<wxString> labels;
        for (unsigned i = 0; i < browser->pageChoice->GetCount(); ++i)
            labels.push_back(browser->pageChoice->GetString(i));
        return labels;
    }
    // Looks in the list's cache without starting a load: a page that is not held gives null. The
    // lock covers the search and the reading of the entry. Tests compare two results of this to
    // tell whether a page was replaced, since a reload can bring the same rows in a new object.
    WebPresetManager::PresetList::Page cachedPage(int list, int page) {
        const WebPresetManager::PresetList& presets = manager->presetList(list);
        std::lock_guard<std::mutex> lock(presets.lock);
        const auto found = presets.pages.find(page);
        return found == presets.pages.end() ? nullptr : found->second;
    }

    // The picture the button shows is resource `name`, drawn the same way.
    bool shows(wxtyImageButton* button, const wxString& name) {
        // The reference button shares the parent and size of the real one, so a difference in
        // pixels comes from the picture or its state and not from the layout. It is destroyed
        // again before returning, or each call would leave another child in the panel.
        auto* reference = new wxtyImageButton(button->GetParent(), wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                              button->GetClientSize(), wxBORDER_NONE);
        reference->SetImage(loadResourceImage(name, "png", 0, browser->GetContentScaleFactor()).release(), true);
        const bool same = samePixels(drawn(button), drawn(reference));
        reference->Destroy();
        return same;
    }

    // The fields are set together under the filter's lock, which is released before notify(). The
    // mutex is not recursive, so a listener that takes it to read the filter would block if it
    // were still held here.
    void setCommunityFilter(const std::string& text) {
        FilterService& filter = manager->loader().filters[communityList];
        {
            std::lock_guard<std::mutex> lock(filter.lock);
            filter.searchText = text;
            filter.scope = FilterService::name;
        }
        filter.notify();
    }

    // Members are destroyed in reverse order, so the home folder, declared first, outlasts the
    // manager whose files lie in it.
    orvel::test::ScopedTempHome home;
    std::unique_ptr<WebPresetManager::Manager> manager;
    wxFrame* frame = nullptr;
    WebPreset* browser = nullptr;
};

TEST_F(BrowserOnService, ListsArePagedAndEachKeepsItsPage) {
    browser->ReloadPresets();
    // A full page has 25 rows. The three labels checked next follow from the number of community
    // presets, and on the first of them there is no way back.
    EXPECT_EQ(rowsOnceLoaded(), 25);
    EXPECT_EQ(pageLabels(), (std::vector<wxString>{"Page 1", "Page 2", "Page 3"}));
    EXPECT_FALSE(browser->previousButton->IsEnabled());
    EXPECT_TRUE(browser->nextButton->IsEnabled());

    click(WebPreset::ID_MY_LIBRARY_TAB);
    // Checked before any waiting: the click itself has to show the sort bar, whether or not the
    // library's page has arrived.
    EXPECT_TRUE(browser->sortBar->IsShown());
    EXPECT_EQ(rowsOnceLoaded(), 25);
    EXPECT_EQ(pageLabels(), (std::vector<wxString>{"Page 1", "Page 2"}));
    EXPECT_EQ(browser->pageChoice->GetSelection(), 0);
    EXPECT_FALSE(browser->previousButton->IsEnabled());
    EXPECT_TRUE(browser->nextButton->IsEnabled());

    click(WebPreset::ID_NEXT_PAGE);
    // 26 library presets make one page of 25 and one of 1. The page choice counts from zero, so
    // "Page 2" is selection 1, and as the last page it disables the next button.
    EXPECT_EQ(rowsOnceLoaded(), 1);
    EXPECT_EQ(browser->pageChoice->GetSelection(), 1);
    EXPECT_TRUE(browser->previousButton->IsEnabled());
    EXPECT_FALSE(browser->nextButton->IsEnabled());

    click(WebPreset::ID_FACTORY_TAB);
    EXPECT_FALSE(browser->sortBar->IsShown());
    EXPECT_EQ(rowsOnceLoaded(), 6);
    EXPECT_EQ(pageLabels(), std::vector<wxString>{"Page 1"});

    // Back to the library: the page it was left on.
    click(WebPreset::ID_MY_LIBRARY_TAB);
    // One row proves that the second page came back. A list that started over would show 25.
    EXPECT_EQ(rowsOnceLoaded(), 1);
    EXPECT_EQ(browser->pageChoice->GetSelection(), 1);
    // The shown tab is painted in the palette's text colour and the others in its panel colour, so
    // both are checked to see that the highlight moved.
    EXPECT_EQ(browser->tabs[myLibraryList]->GetBackgroundColour(), browser->palette.text);
    EXPECT_EQ(browser->tabs[factoryList]->GetBackgroundColour(), browser->palette.panel);

    // The page choice goes straight to a page.
    browser->pageChoice->SetSelection(0);
    // SetSelection() changes the control without sending an event, so the choice event that a
    // user's pick would cause is built and sent by hand.
    wxCommandEvent chosen(wxEVT_CHOICE, WebPreset::ID_PAGE_CHOICE);
    chosen.SetInt(0);
    browser->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(rowsOnceLoaded(), 25);
}

TEST_F(BrowserOnService, AFilterThatMatchesNothingStaysWithItsList) {
    browser->ReloadPresets();
    ASSERT_EQ(rowsOnceLoaded(), 25);

    // What the search panel does on submit.
    setCommunityFilter("no preset is named like this");
    // The button has to appear from notify() alone; the list is not told to load until the next
    // line.
    EXPECT_TRUE(browser->clearFilterButton->IsShown());
    browser->listChanged(communityList);
    ASSERT_TRUE(showsNoPresets());
    EXPECT_EQ(browser->emptyText->GetLabel(), "No presets found");
    EXPECT_EQ(browser->pageChoice->GetCount(), 0u);
    EXPECT_FALSE(browser->pageChoice->IsEnabled());
    EXPECT_FALSE(browser->previousButton->IsEnabled());
    EXPECT_FALSE(browser->nextButton->IsEnabled());

    click(WebPreset::ID_MY_LIBRARY_TAB);
    EXPECT_EQ(rowsOnceLoaded(), 25);
    // Filters are held per list, so the one set on Community must neither show its clear button
    // here nor reduce the library's 25 rows.
    EXPECT_FALSE(browser->clearFilterButton->IsShown()) << "the library has no filter";

    click(WebPreset::ID_COMMUNITY_TAB);
    ASSERT_TRUE(showsNoPresets());
    EXPECT_TRUE(browser->clearFilterButton->IsShown());

    click(WebPreset::ID_CLEAR_FILTER);
    // Unlike the submit above, no listChanged() call follows: the clear button's handler has to
    // reset the filter and reload the list itself.
    EXPECT_EQ(rowsOnceLoaded(), 25);
    EXPECT_FALSE(browser->clearFilterButton->IsShown());
    EXPECT_FALSE(manager->loader().filters[communityList].isActive());
    EXPECT_EQ(pageLabels().size(), 3u);
}

TEST_F(BrowserOnService, ASortChangeReloadsOnlyTheShownListAndTheButtonsFollowTheAppearance) {
    browser->ReloadPresets();
    ASSERT_EQ(rowsOnceLoaded(), 25);
    // Both first pages are remembered before the sort changes. Afterwards the library's entry must
    // be another object and the community's the same one.
    const WebPresetManager::PresetList::Page community = cachedPage(communityList, 0);
    click(WebPreset::ID_MY_LIBRARY_TAB);
    ASSERT_EQ(rowsOnceLoaded(), 25);
    const WebPresetManager::PresetList::Page library = cachedPage(myLibraryList, 0);
    ASSERT_NE(community, nullptr);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(shows(browser->sortFieldButton, "filterButtons/DateSortButton_osx"));
    EXPECT_TRUE(shows(browser->sortDirectionButton, "filterButtons/SortDescendingButton"));

    click(WebPreset::ID_SORT_FIELD);
    EXPECT_EQ(rowsOnceLoaded(), 25);
    EXPECT_EQ(manager->loader().sortByLikes.load(), 1);
    EXPECT_NE(cachedPage(myLibraryList, 0), library) << "the library was loaded again";
    EXPECT_EQ(cachedPage(communityList, 0), community) << "the community list keeps its pages";
    EXPECT_TRUE(shows(browser->sortFieldButton, "filterButtons/FavoriteSortButton_osx"));
    // Meaningful only where the pictures compared differ.
    ASSERT_FALSE(shows(browser->sortFieldButton, "filterButtons/DateSortButton_osx"));
    // These checks guard the ones after the switch. If the light and dark pictures were equal, or
    // the filter button already showed its other picture, the later comparisons would pass without
    // anything having changed.
    ASSERT_FALSE(shows(browser->sortFieldButton, "DarkMode/Buttons/FavoriteSortButton_osx"));
    ASSERT_FALSE(shows(browser->filterButton, "Buttons/FilterButtonDisable"));

    browser->UpdateAppearance(1);
    // Compared without waiting, so UpdateAppearance must have exchanged the pictures by the time
    // it returns.
    EXPECT_TRUE(shows(browser->sortFieldButton, "DarkMode/Buttons/FavoriteSortButton_osx"));
    EXPECT_TRUE(shows(browser->sortDirectionButton, "DarkMode/Buttons/SortDescendingButton"));
    EXPECT_TRUE(shows(browser->filterButton, "DarkMode/Buttons/FilterButton"));

    click(WebPreset::ID_FILTER);
    EXPECT_TRUE(browser->filterPanel->IsShown());
    EXPECT_TRUE(shows(browser->filterButton, "DarkMode/Buttons/FilterButtonDisable"));
    // The appearance changes while the filter panel is open. The button must keep the picture for
    // an open panel and take the light version of it, not fall back to the closed one.
    browser->UpdateAppearance(0);
    EXPECT_TRUE(shows(browser->filterButton, "Buttons/FilterButtonDisable"));
    EXPECT_TRUE(shows(browser->sortFieldButton, "filterButtons/FavoriteSortButton_osx"));
    click(WebPreset::ID_FILTER);
    EXPECT_FALSE(browser->filterPanel->IsShown());
    EXPECT_TRUE(shows(browser->filterButton, "Buttons/FilterButton"));

    click(WebPreset::ID_SORT_DIRECTION);
    EXPECT_EQ(rowsOnceLoaded(), 25);
    // The direction started as descending, as the first picture check showed, so one click turns
    // the flag to 0 and the arrow to ascending.
    EXPECT_EQ(manager->loader().sortDescending.load(), 0);
    EXPECT_TRUE(shows(browser->sortDirectionButton, "filterButtons/SortAscendingButton"));
}

}  // namespace

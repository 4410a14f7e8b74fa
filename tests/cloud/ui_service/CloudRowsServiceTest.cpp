// Rows of the cloud browser against the tests' own service: a page of the
// Community list is given to 25 rows, and every row whose creator has a
// photo shows it, each creator loaded once.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/webPresetCell.h"

#include "../service/ServiceUnderTest.h"
#include "support/GuiTest.h"
#include "support/TempHome.h"
#include "ui/PedalThumbnails.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;

// Tells when a page load of a list has ended.
class PageArrivals final : public WebPresetManager::LoadingTaskListener {
public:
    // The count is changed under the lock that wait() holds while it tests it, so an arrival
    // cannot slip in between the test and the sleep.
    void presetListLoaded(WebPresetManager::Manager*) override {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_count;
        m_changed.notify_all();
    }
    // `count` is the total since the object was made, not the number of further arrivals: wait(1)
    // returns at once when one load has already ended. The predicate also covers spurious
    // wake-ups, and the result is false once kServiceGuard has passed.
    bool wait(int count) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, kServiceGuard, [&] { return m_count >= count; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_count = 0;
};

TEST(CloudRowsOnService, TheRowsOfAPageShowTheirCreatorsPhotos) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    orvel::test::ScopedTempHome home;
    installFileSessionStore(home.path());
    auto manager = managerOnService(home.path());
    // Pages are loaded for a logged-in user.
    ASSERT_NE(logIn(*manager, seededAccount(0)), nullptr);
    PageArrivals arrivals;
    // Set before the page is asked for, so even a load that ends at once is counted.
    manager->setListListener(&arrivals);
    manager->loadPage(0, WebPresetManager::communityList);
    ASSERT_TRUE(arrivals.wait(1));
    const auto page = manager->currentPagePresets(WebPresetManager::communityList);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->size(), 25u);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Cloud rows", wxDefaultPosition, wxSize(520, 700));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    frame->SetSizer(sizer);
    // The rows get a pointer to this set, so it has to outlive them. The frame is destroyed
    // further down, while the set is still in scope.
    PedalThumbnailSet thumbnails(static_cast<float>(frame->GetContentScaleFactor()));
    std::vector<webPresetCell*> cells;
    std::set<std::string> creators;
    for (std::size_t i = 0; i < page->size(); ++i) {
        auto* cell =
            new webPresetCell(frame, wxID_ANY, wxDefaultPosition, wxSize(-1, 150), wxTAB_TRAVERSAL, manager.get());
        cell->thumbnails = &thumbnails;
        sizer->Add(cell, 0, wxEXPAND);
        cell->SetPreset(static_cast<int>(i), (*page)[i], WebPresetManager::communityList);
        cells.push_back(cell);
        if ((*page)[i]->userInfoObject != nullptr) creators.insert((*page)[i]->userInfoObject->objectId);
    }
    frame->Show();
    // Both seeded users have a photo; factory presets have no creator record.
    ASSERT_FALSE(creators.empty());
    const auto withCreator = [&](webPresetCell* cell) { return cell->preset()->userInfoObject != nullptr; };
    // Photos come in after the rows are filled, so the toolkit's events are run until no row with
    // a creator lacks its picture. Rows without a creator are passed over, or the wait could not
    // end.
    ASSERT_TRUE(waitForToolkit([&] {
        for (webPresetCell* cell : cells) {
            if (withCreator(cell) && cell->avatarImage() == nullptr) return false;
        }
        return true;
    })) << "every row with a creator shows the creator's photo";
    for (webPresetCell* cell : cells) {
        if (!withCreator(cell)) continue;
        // The photo is 20 units wide in the layout and is held in physical pixels: a scale factor
        // of 2 gives 40.
        EXPECT_EQ(cell->avatarImage()->GetWidth(), static_cast<int>(20 * frame->GetContentScaleFactor()));
        EXPECT_EQ(cell->preset()->userInfoObject->loadState.load(), CreatorInfo::loaded);
    }

    // Destroying a top-level window is put off until the event loop is idle, so the flush has to
    // follow. The rows hold the manager's pointer and must be gone before it shuts down. The
    // listener is a local too, so it is taken off the manager first.
    frame->Destroy();
    flushToolkitEvents();
    manager->setListListener(nullptr);
    manager->shutdown();
    orvel::cloud::installSessionStore(nullptr);
}

}  // namespace

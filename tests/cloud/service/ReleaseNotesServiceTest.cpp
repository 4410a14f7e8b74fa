// The cloud client's release-note check against the tests' own instance of
// the service (tests/cloud-server), through the real HTTP backend.

#include "ServiceUnderTest.h"
#include "cloud/WebPresetManager.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

namespace {

using WebPresetManager::Manager;
using WebPresetManager::ReleaseNote;

using orvel::cloud::test::serviceUnderTest;

// Waits for the check as the program's continuation would receive it, with a
// bound that only turns a hang into a failure.
std::vector<ReleaseNote> waitForNotes(Manager& manager) {
    pplx::task<std::vector<ReleaseNote>> check = manager.checkNewRelease();
    std::promise<std::vector<ReleaseNote>> received;
    check.then([&received](std::vector<ReleaseNote> notes) { received.set_value(std::move(notes)); });
    auto future = received.get_future();
    if (future.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the release-note check did not end";
        manager.shutdown();
    }
    return future.get();
}

class ReleaseNotesService : public ::testing::Test {
protected:
    orvel::test::ScopedTempHome home;  // the file cache's folder

    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
    }
};

TEST_F(ReleaseNotesService, SeededNotesArriveHighestVersionFirst) {
    Manager manager(serviceUnderTest());
    const std::vector<ReleaseNote> notes = waitForNotes(manager);
    struct Seeded {
        double version;
        const char* title;
        const char* description;
    };
    const Seeded seeded[] = {
        {1.02, "", "A note without a title."},
        {0.95, "Cloud library", "Presets of your own in the cloud."},
        {0.872, "Faster preset lists", "Pages load in the background."},
        {0.871, "The running version", "Not news to anyone."},
        {0.0, "Version zero", "Sorts last."},
    };
    ASSERT_EQ(notes.size(), std::size(seeded));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].version, seeded[i].version);
        EXPECT_EQ(notes[i].title, seeded[i].title);
        EXPECT_EQ(notes[i].description, seeded[i].description);
    }
}

TEST_F(ReleaseNotesService, AWrongApplicationIdIsRefusedAndGivesNoNotes) {
    orvel::cloud::ServiceSettings wrong = serviceUnderTest();
    wrong.applicationId = "NotTheApplicationOfThisService0123456789";
    Manager manager(wrong);

    orvel::cloud::HttpRequest request = manager.makeParseRequest("GET");
    request.target = "classes/desktopVersionInfo";
    const orvel::cloud::HttpResult refused = manager.send(request).get();
    ASSERT_TRUE(refused.answered()) << refused.failureText;
    EXPECT_EQ(refused.status, 403u);
    EXPECT_EQ(refused.body, R"({"error":"unauthorized"})");

    EXPECT_TRUE(waitForNotes(manager).empty());
}

}  // namespace

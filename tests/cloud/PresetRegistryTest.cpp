// The registry under the manager's threads: pages read on several threads at
// once must still make one record per service object.

#include "cloud/PresetJson.h"
#include "cloud/PresetRegistry.h"

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::cloud::PresetRegistry;
using WebPresetManager::Preset;

constexpr int kThreads = 8;

std::unique_ptr<Preset> namedPreset(const std::string& id, const std::string& name) {
    auto preset = std::make_unique<Preset>();
    preset->objectId = id;
    preset->name = name;
    return preset;
}

TEST(PresetRegistry, AddingAKnownIdReturnsTheRegisteredRecord) {
    PresetRegistry registry;
    Preset* first = registry.add(namedPreset("p", "first"));
    Preset* second = registry.add(namedPreset("p", "second"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->name, "first");
    EXPECT_EQ(registry.indexed(), 1u);
}

TEST(PresetRegistry, AKeptRecordIsNotFoundButOutlivesClearing) {
    PresetRegistry registry;
    Preset* kept = registry.keep(namedPreset("mine", "made here"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(registry.find("mine"), nullptr);
    EXPECT_EQ(registry.indexed(), 0u);

    // A reply naming the same id is a record of its own.
    Preset* read = registry.add(namedPreset("mine", "from the service"));
    EXPECT_NE(read, kept);
    registry.clear();
    EXPECT_EQ(kept->name, "made here");
    EXPECT_EQ(read->name, "from the service");
}

TEST(PresetRegistry, ThreadsReadingTheSameObjectsGetTheSameRecords) {
    PresetRegistry registry;
    std::latch start(kThreads);
    std::vector<std::vector<Preset*>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&registry, &start, &seen, t] {
            start.arrive_and_wait();
            // Every thread reads the same page; a creator shared by all.
            for (int i = 0; i < 50; ++i) {
                const std::string json = R"({"objectId":"p)" + std::to_string(i) +
                                         R"(","userInfoObject":{"objectId":"creator"},"name":"by )" +
                                         std::to_string(t) + R"("})";
                seen[t].push_back(orvel::cloud::parsePresetText(registry, json));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    EXPECT_EQ(registry.indexed(), 50u);
    std::set<CreatorInfo*> creators;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        Preset* registered = registry.find("p" + std::to_string(i));
        ASSERT_NE(registered, nullptr);
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_EQ(seen[t][i], registered) << "thread " << t;
        }
        creators.insert(registered->userInfoObject);
    }
    EXPECT_EQ(creators.size(), 1u);
    EXPECT_EQ(*creators.begin(), registry.findCreator("creator"));
}

}  // namespace

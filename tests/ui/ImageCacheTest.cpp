// The cache of preview images: each path is read once, failures included, and
// the process-wide cache lets go of its images when the toolkit shuts down.

#include "ui/ImageCache.h"
#include "ui/TestImages.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/module.h>

#include <cstdlib>
#include <filesystem>

namespace {

using orvel::test::centreColour;
using orvel::test::colourText;

class ImageCacheTest : public ::testing::Test {
protected:
    ImageCacheTest() { createImageCache(cache); }

    std::string pathOf(const char* name) const { return (folder.path() / name).string(); }

    orvel::test::TempFolder folder;
    ImageCache cache;
};

TEST_F(ImageCacheTest, KeepsTheFirstPixelsAfterTheFileChangesOrGoes) {
    const wxColour first(250, 10, 10), second(10, 10, 250);
    const std::string path = pathOf("preview.png");
    orvel::test::writeSolidPng(path, 8, 6, first);
    const wxImage loaded = getCachedImage(cache, path);
    ASSERT_TRUE(loaded.IsOk());
    EXPECT_EQ(centreColour(loaded), colourText(first));

    orvel::test::writeSolidPng(path, 16, 12, second);
    const wxImage again = getCachedImage(cache, path);
    EXPECT_EQ(again.GetSize(), wxSize(8, 6));
    EXPECT_EQ(centreColour(again), colourText(first));
    EXPECT_TRUE(again.IsSameAs(loaded)) << "look-ups share the decoded pixels";

    std::filesystem::remove(path);
    EXPECT_EQ(centreColour(getCachedImage(cache, path)), colourText(first));
    EXPECT_EQ(cache.images->size(), 1U);
}

TEST_F(ImageCacheTest, PathThatFailedOnceStaysEmpty) {
    const std::string missing = pathOf("later.png");
    const std::string broken = pathOf("broken.png");
    orvel::test::writeText(broken, "half a download");
    EXPECT_FALSE(getCachedImage(cache, missing).IsOk());
    EXPECT_FALSE(getCachedImage(cache, broken).IsOk());

    orvel::test::writeSolidPng(missing, 4, 4, *wxGREEN);
    orvel::test::writeSolidPng(broken, 4, 4, *wxGREEN);
    EXPECT_FALSE(getCachedImage(cache, missing).IsOk());
    EXPECT_FALSE(getCachedImage(cache, broken).IsOk());
    EXPECT_EQ(cache.images->size(), 2U);

    // A cache of its own reads the now good files.
    ImageCache fresh;
    EXPECT_TRUE(getCachedImage(fresh, missing).IsOk()) << "a cache without a map makes one";
    EXPECT_TRUE(getCachedImage(fresh, broken).IsOk());
}

TEST_F(ImageCacheTest, ProcessWideCacheIsEmptiedByTheToolkitCleanUp) {
    EXPECT_EQ(&getImageCache(), &getImageCache());
    const wxClassInfo* module = wxClassInfo::FindClass("ImageCacheModule");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->IsKindOf(wxCLASSINFO(wxModule)));

    // The real shut-down, in a process of its own: images left in the cache
    // after it would be destroyed by a static destructor, after the toolkit.
    const std::string path = pathOf("shown.png");
    orvel::test::writeSolidPng(path, 4, 4, *wxRED);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(
        {
            const bool filled = getCachedImage(getImageCache(), path).IsOk() && getImageCache().images->size() == 1;
            wxTheApp->OnExit();
            wxEntryCleanup();
            std::filesystem::remove_all(folder.path());  // _Exit skips the destructor
            std::_Exit(filled && getImageCache().images->empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

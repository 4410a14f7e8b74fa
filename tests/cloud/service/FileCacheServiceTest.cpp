// The file cache against the tests' own instance of the service
// (tests/cloud-server), through the real HTTP backend: a stored picture
// arrives byte for byte, a missing one leaves nothing behind.

#include "ServiceUnderTest.h"
#include "cloud/CacheManager.h"
#include "cloud/PresetJsonValue.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using orvel::cloud::CacheManager;
using WebPresetManager::Manager;

// The 8x8 picture the seed uploads as the first user's photo.
const unsigned char kSeededPhoto[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x01, 0x03, 0x00, 0x00, 0x00, 0xfe, 0xc1, 0x2c, 0xc8, 0x00, 0x00, 0x00,
    0x06, 0x50, 0x4c, 0x54, 0x45, 0x3a, 0x6e, 0xa5, 0xf2, 0xc1, 0x4e, 0xa9, 0xf4, 0x90, 0x39, 0x00, 0x00, 0x00,
    0x0f, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0x60, 0x00, 0x02, 0x1b, 0x28, 0x04, 0x02, 0x00, 0x07, 0x90,
    0x00, 0xf1, 0xb8, 0xb3, 0x1f, 0xa1, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

using orvel::cloud::test::fromEnvironment;
using orvel::cloud::test::serviceUnderTest;

// Binary mode keeps line-end bytes as they are on every platform. A file that cannot be opened
// reads as an empty string.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The folder must exist, or the iterator throws. The order of entries is unspecified, which does
// not matter to callers that expect one name or none.
std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class FileCacheService : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against an empty address.
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        m_folder = m_home.path() / "cache";
        // Created up front so that entriesOf() can list the folder even when the cache has written
        // nothing.
        fs::create_directories(m_folder);
    }

    // The service's file endpoint, as the program's manager gives it to the cache.
    static std::string fileEndpoint() { return serviceUnderTest().baseUrl + "files"; }

    // The cache and its HTTP client get the same endpoint, so request targets are relative to the
    // files address.
    CacheManager makeCache() const {
        return CacheManager(m_folder.string(), fileEndpoint(), orvel::cloud::makeCppRestHttpClient(fileEndpoint()));
    }

    orvel::test::ScopedTempHome m_home;
    fs::path m_folder;
};

// The seeded first user's picture as their info object names it.
WebPresetManager::File seededPhoto() {
    // The picture's name and address are not fixed in the test. The seed file gives the id of the
    // user's info object, and that row, fetched from the service, names the photo.
    std::ifstream seedFile(fromEnvironment("ORVEL_CLOUD_SEED"));
    std::stringstream seedText;
    seedText << seedFile.rdbuf();
    const web::json::value seed = web::json::value::parse(seedText.str());
    const std::string infoObjectId = seed.at("users").at(0).at("infoObjectId").as_string();

    Manager manager(serviceUnderTest());
    orvel::cloud::HttpRequest request = manager.makeParseRequest("GET");
    request.target = "classes/userInfoObject/" + infoObjectId;
    const orvel::cloud::HttpResult reply = manager.send(request).get();
    // The fatal checks work only in functions that return void, so a failure is recorded here and
    // the code goes on. If the body then lacks the photo, at() throws and the test fails there.
    EXPECT_TRUE(reply.answered()) << reply.failureText;
    EXPECT_EQ(reply.status, 200u) << reply.body;
    const web::json::value photo = web::json::value::parse(reply.body).at("photo");
    // The local path starts empty, and getFile() fills it in once the picture is stored.
    return WebPresetManager::File{photo.at("name").as_string(), photo.at("url").as_string(), ""};
}

TEST_F(FileCacheService, TheFirstUsersPictureArrivesAsUploaded) {
    WebPresetManager::File photo = seededPhoto();
    // Checks the form of the address first, so a change on the service's side is not mistaken for
    // a fault of the cache.
    ASSERT_TRUE(photo.url.starts_with(fileEndpoint() + "/" + serviceUnderTest().applicationId + "/")) << photo.url;
    ASSERT_TRUE(photo.name.ends_with("_img_profile_placeholder.png")) << photo.name;

    CacheManager cache = makeCache();
    const std::optional<std::string> path = cache.getFile(&photo);

    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, m_folder.string() + "/" + photo.name);
    EXPECT_EQ(photo.localPath, *path);
    // The expected string is built from both ends of the array because the picture contains zero
    // bytes: read as a C string it would stop after eight.
    EXPECT_EQ(readWhole(*path), std::string(std::begin(kSeededPhoto), std::end(kSeededPhoto)));
    // The picture must be the only entry, so a leftover partial or temporary file would fail this.
    EXPECT_EQ(entriesOf(m_folder), std::vector<std::string>{photo.name});
}

TEST_F(FileCacheService, AFileTheServiceDoesNotHaveLeavesNothing) {
    const std::string name = "0123456789abcdef0123456789abcdef_nobody.png";
    const std::string relative = "/" + serviceUnderTest().applicationId + "/" + name;

    // What the service says of it, asked directly.
    orvel::cloud::HttpRequest probe;
    probe.target = relative;
    const orvel::cloud::HttpResult missing = orvel::cloud::makeCppRestHttpClient(fileEndpoint())->send(probe).get();
    // A 404 counts as answered: the failure text is for requests that got no reply at all.
    ASSERT_TRUE(missing.answered()) << missing.failureText;
    ASSERT_EQ(missing.status, 404u);
    // The error reply has a body of its own, so a cache that stored it without looking at the
    // status would leave a 15-byte file under the picture's name.
    EXPECT_EQ(missing.body, "File not found.");

    WebPresetManager::File file{name, fileEndpoint() + relative, ""};
    CacheManager cache = makeCache();
    EXPECT_EQ(cache.getFile(&file), std::nullopt);
    // The path must stay empty along with the folder, or a caller could take the file for a cached
    // one.
    EXPECT_EQ(file.localPath, "");
    EXPECT_EQ(entriesOf(m_folder), std::vector<std::string>{});
}

}  // namespace

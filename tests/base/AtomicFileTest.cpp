// Saving a file replaces it whole or not at all: after a failed save the old file is still there
// with its old content, and no temporary file is left beside it.

#include "base/AtomicFile.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace orvel {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void put(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

mode_t permissionsOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mode & 07777;
}

class AtomicFileTest : public ::testing::Test {
protected:
    test::ScopedTempHome m_home;
    fs::path m_folder = m_home.path() / "scenes";
    fs::path m_target = m_folder / "Live Set.scn";

    void SetUp() override {
        fs::create_directories(m_folder);
        put(m_target, "old scene");
    }
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndKeepsItsPermissions) {
    ::chmod(m_target.c_str(), 0640);
    const std::string content(100000, 'x');  // more than one write's worth
    wxString error;
    ASSERT_TRUE(writeFileAtomically(m_target, content, &error)) << error;
    EXPECT_EQ(contentOf(m_target), content);
    EXPECT_EQ(permissionsOf(m_target), 0640u);
    EXPECT_EQ(namesIn(m_folder), std::set<std::string>{"Live Set.scn"}) << "no temporary file is left";

    const mode_t previous = ::umask(022);
    const fs::path fresh = m_folder / "new.scn";
    EXPECT_TRUE(writeFileAtomically(fresh, ""));
    ::umask(previous);
    EXPECT_EQ(contentOf(fresh), "");
    EXPECT_EQ(permissionsOf(fresh), 0644u) << "a new file is as readable as any other the user saves";
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileIntact) {
    // The disk filling up part-way: the process may not write files beyond 16 bytes.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    wxString error;
    const bool written = writeFileAtomically(m_target, std::string(4096, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(error.Contains("Live Set.scn")) << error;
    EXPECT_EQ(contentOf(m_target), "old scene");
    EXPECT_EQ(namesIn(m_folder), std::set<std::string>{"Live Set.scn"}) << "the temporary file is removed";
}

TEST_F(AtomicFileTest, ATargetThatCannotBeReplacedOrReachedIsReported) {
    const fs::path folderTarget = m_folder / "taken.scn";
    fs::create_directories(folderTarget / "inside");
    wxString error;
    EXPECT_FALSE(writeFileAtomically(folderTarget, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
    EXPECT_EQ(namesIn(m_folder), (std::set<std::string>{"Live Set.scn", "taken.scn"}));

    EXPECT_FALSE(writeFileAtomically(m_home.path() / "gone" / "x.scn", "new", &error));
    EXPECT_FALSE(fs::exists(m_home.path() / "gone"));
    EXPECT_FALSE(writeFileAtomically(m_folder / "", "new", &error)) << "a folder is no file name";
    EXPECT_EQ(contentOf(m_target), "old scene");
}

}  // namespace
}  // namespace orvel

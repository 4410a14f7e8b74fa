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
#include <utility>
#include <vector>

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

// A secret must never be readable by others, not even for the moment the
// temporary file exists, whatever the umask or the old file's bits.
TEST_F(AtomicFileTest, AnOwnerOnlyFileIsPrivateFromItsFirstByte) {
    const mode_t previous = ::umask(022);
    ::chmod(m_target.c_str(), 0644);
    const fs::path fresh = m_folder / "fresh-secret";
    EXPECT_TRUE(writeFileAtomically(m_target, "token", nullptr, FileAccess::ownerOnly));
    EXPECT_TRUE(writeFileAtomically(fresh, "token", nullptr, FileAccess::ownerOnly));
    ::umask(previous);
    EXPECT_EQ(permissionsOf(m_target), 0600u);
    EXPECT_EQ(permissionsOf(fresh), 0600u);
    EXPECT_EQ(contentOf(fresh), "token");
}

// A name the file system still takes (255 bytes) must not fail because the
// temporary file's name would be longer.
TEST_F(AtomicFileTest, ATargetWithTheLongestPossibleNameIsSaved) {
    for (const std::string& name : {std::string(255, 'n'), std::string(250, 'n') + "\xC3\xA9\xC3\xA9\x61"}) {
        SCOPED_TRACE(name.size());
        const fs::path target = m_folder / name;
        wxString error;
        ASSERT_TRUE(writeFileAtomically(target, "long", &error)) << error;
        EXPECT_EQ(contentOf(target), "long");
        fs::remove(target);
    }
    EXPECT_EQ(namesIn(m_folder), std::set<std::string>{"Live Set.scn"}) << "no temporary file is left";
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

// Users keep scenes in a library folder and link them from elsewhere: a save through the link
// updates the file it points to, in that file's folder, and the link stays a link.
TEST_F(AtomicFileTest, ASaveThroughALinkReplacesTheFileItPointsTo) {
    struct Link {
        std::string at;    // relative to the case's folder
        std::string text;  // what the link holds; "@" stands for the case's folder
    };
    struct Case {
        const char* what;
        std::vector<Link> links;
        std::string savedAs;  // the path the save is given
        std::string file;     // the regular file that must hold the new content
        bool fileExists;
    };
    const std::vector<Case> cases = {
        {"a link beside its file",
         {{"scenes/Live.scn", "Live Set.scn"}},
         "scenes/Live.scn",
         "scenes/Live Set.scn",
         true},
        {"a relative link into another folder",
         {{"scenes/Live.scn", "../library/Real.scn"}},
         "scenes/Live.scn",
         "library/Real.scn",
         true},
        {"a chain of two links",
         {{"scenes/Live.scn", "../library/Middle.scn"}, {"library/Middle.scn", "@/library/Real.scn"}},
         "scenes/Live.scn",
         "library/Real.scn",
         true},
        {"a link whose file is missing",
         {{"scenes/Live.scn", "../library/New.scn"}},
         "scenes/Live.scn",
         "library/New.scn",
         false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = m_home.path() / ("case" + std::to_string(number++));
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "library");
        put(root / "scenes" / "Live Set.scn", "old scene");
        put(root / "library" / "Real.scn", "old library scene");
        ::chmod((root / "scenes" / "Live Set.scn").c_str(), 0640);
        ::chmod((root / "library" / "Real.scn").c_str(), 0640);
        std::vector<std::pair<fs::path, std::string>> made;
        for (const Link& link : c.links) {
            std::string text = link.text;
            if (text.front() == '@') text = root.string() + text.substr(1);
            fs::create_symlink(text, root / link.at);
            made.emplace_back(root / link.at, text);
        }
        std::set<std::string> scenesAfter = namesIn(root / "scenes");
        std::set<std::string> libraryAfter = namesIn(root / "library");
        const fs::path file = root / c.file;
        (file.parent_path().filename() == "scenes" ? scenesAfter : libraryAfter).insert(file.filename().string());

        wxString error;
        ASSERT_TRUE(writeFileAtomically(root / c.savedAs, "new scene", &error)) << error;

        EXPECT_EQ(contentOf(file), "new scene");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        if (c.fileExists) {
            EXPECT_EQ(permissionsOf(file), 0640u);
        }
        for (const auto& [at, text] : made) {
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(at))) << at << " is still a link";
            EXPECT_EQ(fs::read_symlink(at).string(), text);
        }
        EXPECT_EQ(namesIn(root / "scenes"), scenesAfter) << "no temporary file is left";
        EXPECT_EQ(namesIn(root / "library"), libraryAfter) << "no temporary file is left";
        for (const char* other : {"scenes/Live Set.scn", "library/Real.scn"}) {
            if (root / other != file) {
                EXPECT_NE(contentOf(root / other), "new scene") << other;
            }
        }
    }
}

TEST_F(AtomicFileTest, ALinkThatLeadsNowhereUsableIsReported) {
    // A link into a folder that is gone: the save does not make the folder.
    fs::create_symlink("../gone/New.scn", m_folder / "dangling.scn");
    wxString error;
    EXPECT_FALSE(writeFileAtomically(m_folder / "dangling.scn", "new", &error));
    EXPECT_TRUE(error.Contains("dangling.scn")) << error;
    EXPECT_FALSE(fs::exists(m_home.path() / "gone"));

    // Two links pointing at each other.
    fs::create_symlink("b.scn", m_folder / "a.scn");
    fs::create_symlink("a.scn", m_folder / "b.scn");
    error.clear();
    EXPECT_FALSE(writeFileAtomically(m_folder / "a.scn", "new", &error));
    EXPECT_TRUE(error.Contains("a.scn")) << error;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_folder / "a.scn")));
    EXPECT_EQ(namesIn(m_folder), (std::set<std::string>{"Live Set.scn", "a.scn", "b.scn", "dangling.scn"}));
    EXPECT_EQ(contentOf(m_target), "old scene");
}

}  // namespace
}  // namespace orvel

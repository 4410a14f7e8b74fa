// The configuration file holds the window state, the cloud address and the
// service's key: every save replaces it whole, keeps a link a link, and
// leaves it readable by its owner only.

#include "base/AppConfig.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvel {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that tests compare exact bytes; a file that cannot be opened gives an empty
// string rather than a failure.
std::string configText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A set, because directory iteration has no fixed order. Links and any leftover temporary file are
// listed too, so comparing with the exact set of names shows that a save cleaned up after itself.
std::set<std::string> configFolderNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Follows links: for a linked configuration this describes the file behind the link. A failing
// stat is recorded as a test failure and the zeroed struct is still returned, so the caller goes
// on.
struct stat statOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st;
}

// The mask drops the file type bits: a regular file with st_mode 0100600 gives 0600.
mode_t modeOf(const fs::path& file) { return statOf(file).st_mode & 07777; }

// Collects what the program logs, in place of the toolkit's own log target.
class CollectedLog : public wxLog {
public:
    // `errors` is declared before `m_previous`, so it already exists when this object becomes the
    // active target.
    CollectedLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    // Log targets are not owned by the toolkit's setter, so the earlier one must be put back
    // before this stack object goes.
    ~CollectedLog() override { wxLog::SetActiveTarget(m_previous); }
    CollectedLog(const CollectedLog&) = delete;
    CollectedLog& operator=(const CollectedLog&) = delete;

    std::vector<wxString> errors;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        if (level == wxLOG_Error) errors.push_back(text);
    }

private:
    wxLog* m_previous;
};

// The first two keys stand before any group and are read as /cloudUrl and /restKey; the last is
// /MainFrame/width.
constexpr const char* kEarlierFile =
    "cloudUrl=https://cloud.example.test\n"
    "restKey=k-0123456789\n"
    "[MainFrame]\n"
    "width=900\n";

class AppConfigTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without the toolkit.
    void SetUp() override { ASSERT_TRUE(m_toolkit.IsOk()); }

    // Declaration order matters: the toolkit outlives the temporary home, and the two paths below
    // are built from `m_home`.
    wxInitializer m_toolkit;
    test::ScopedTempHome m_home;
    fs::path m_folder = m_home.path() / ".config";
    fs::path m_conf = m_folder / "OrvelDesktop.conf";
};

// Both ways a change reaches the disk, for a plain file and for one the user
// keeps elsewhere and links into the configuration folder.
TEST_F(AppConfigTest, EverySaveReplacesTheFileWholeAndPrivately) {
    struct Case {
        const char* name;
        bool linked;
        bool flushExplicitly;  // else the change is saved when the object goes
    };
    const Case cases[] = {
        {"plain file, Flush", false, true},
        {"plain file, destruction", false, false},
        {"linked file, Flush", true, true},
        {"linked file, destruction", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The case's index, 0 to 3, gives each its own folder. This works only while `c` is a
        // reference into `cases`, not a copy.
        const fs::path dotfiles = m_home.path() / ("dotfiles-" + std::to_string(&c - cases));
        fs::create_directories(dotfiles);
        const fs::path file = c.linked ? dotfiles / "OrvelDesktop.conf" : m_conf;
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the mode is changed.
        std::ofstream(file, std::ios::binary) << kEarlierFile;
        ::chmod(file.c_str(), 0644);
        if (c.linked) fs::create_symlink(file, m_conf);

        {
            // The inner block ends the object's life before the checks below; in the cases without
            // Flush, that is the only moment the change is saved.
            const auto config = openAppConfig();
            config->Write("/MainFrame/width", 1024L);
            config->Write("/Scenes/lastName", wxString::FromUTF8("Bühne ∆ 2"));
            if (c.flushExplicitly) {
                EXPECT_TRUE(config->Flush());
                EXPECT_EQ(modeOf(file), 0600u) << "on disk before the object goes";
                EXPECT_NE(configText(file).find("width=1024"), std::string::npos);
            }
        }

        // lstat looks at the link itself, where statOf would report the file behind it.
        struct stat link {};
        ASSERT_EQ(::lstat(m_conf.c_str(), &link), 0);
        EXPECT_EQ(S_ISLNK(link.st_mode), c.linked) << "a link stays a link, a file stays a file";
        EXPECT_TRUE(S_ISREG(statOf(file).st_mode));
        EXPECT_EQ(modeOf(file), 0600u) << "the file holds the service's key";
        EXPECT_EQ(configFolderNames(m_folder), std::set<std::string>{"OrvelDesktop.conf"}) << "nothing left beside";
        EXPECT_EQ(configFolderNames(dotfiles),
                  c.linked ? std::set<std::string>{"OrvelDesktop.conf"} : std::set<std::string>{});

        const std::string text = configText(file);
        EXPECT_NE(text.find("Bühne ∆ 2"), std::string::npos) << "UTF-8 on disk: " << text;
        // A second object parses the file afresh, showing that keys the test never wrote survived
        // the save beside the changed ones.
        const auto reread = openAppConfig();
        EXPECT_EQ(reread->Read("/cloudUrl", ""), "https://cloud.example.test");
        EXPECT_EQ(reread->Read("/restKey", ""), "k-0123456789");
        EXPECT_EQ(reread->Read("/MainFrame/width", 0L), 1024);
        EXPECT_EQ(reread->Read("/Scenes/lastName", ""), wxString::FromUTF8("Bühne ∆ 2"));
    }
}

TEST_F(AppConfigTest, AnEarlierWorldReadableFileIsTightenedAndAReadLeavesItAlone) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "plain");
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const fs::path file = linked ? m_home.path() / "elsewhere.conf" : m_conf;
        std::ofstream(file, std::ios::binary) << kEarlierFile;
        ::chmod(file.c_str(), 0644);
        if (linked) fs::create_symlink(file, m_conf);
        // A new file renamed over this one would bring another inode number, while a change of
        // mode keeps it. The comparison below thus tells tightening from replacing.
        const ino_t before = statOf(file).st_ino;

        {
            const auto config = openAppConfig();
            EXPECT_EQ(modeOf(file), 0600u) << "tightened as soon as it is opened";
            EXPECT_EQ(config->Read("/restKey", ""), "k-0123456789");
            config->Write("/MainFrame/width", 900L);  // the value it already has
            EXPECT_TRUE(config->Flush());
        }
        EXPECT_EQ(statOf(file).st_ino, before) << "no change, no rewrite";
        EXPECT_EQ(configText(file), kEarlierFile);
        EXPECT_TRUE(fs::is_symlink(m_conf) == linked);
    }

    // A first start that only reads does not make the file.
    fs::remove_all(m_folder);
    // The temporary object is destroyed at the end of this statement, so any save at destruction
    // has already happened when the next line looks for the file.
    openAppConfig()->Read("/restKey", "");
    EXPECT_FALSE(fs::exists(m_conf));
}

// The disk filling up part-way through the save, whether it is asked for or
// happens when the object goes at exit.
TEST_F(AppConfigTest, AFailedSaveLeavesTheOldFileAndTellsTheUser) {
    std::ofstream(m_conf, std::ios::binary) << kEarlierFile;
    CollectedLog log;
    // By default SIGXFSZ ends the process; ignored, it lets the write beyond the limit fail with
    // an error the program can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again. The 4096-character value
    // below cannot fit into 64 bytes.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool flushed = true;
    {
        // The object must also go while the limit holds: its change is still unsaved after the
        // failed Flush, so destruction tries again and logs the second error.
        const auto config = openAppConfig();
        config->Write("/Notes/long", wxString('n', 4096));
        flushed = config->Flush();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are restored before the checks, so a failing expectation can still write
    // its report.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    // Fatal on a mismatch, since front() below needs at least one entry.
    ASSERT_EQ(log.errors.size(), 2u) << "the Flush and the save at destruction each report";
    EXPECT_TRUE(log.errors.front().Contains("OrvelDesktop.conf")) << log.errors.front();
    EXPECT_EQ(configText(m_conf), kEarlierFile);
    EXPECT_EQ(configFolderNames(m_folder), std::set<std::string>{"OrvelDesktop.conf"}) << "nothing left beside";
}

}  // namespace
}  // namespace orvel

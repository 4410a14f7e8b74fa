// Which paths a reader of a chosen file may open: regular files, also behind
// a link, and nothing that would block the open or holds no document.

#include "base/RegularFile.h"
#include "support/FifoGuard.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, OnlyARegularFileOrALinkToOneIsAFileToOpen) {
    orvel::test::ScopedTempHome home;
    const fs::path dir = home.path();
    std::ofstream(dir / "preset.pre") << "<orvel_preset/>";
    // Opening the stream is enough to create the file with no content; being empty does not make
    // it less regular.
    std::ofstream(dir / "empty.pre");
    fs::create_directory(dir / "folder.pre");
    fs::create_symlink(dir / "preset.pre", dir / "link.pre");
    // Links are followed to their end: link-to-link.pre leads over link.pre to preset.pre and
    // counts as regular.
    fs::create_symlink(dir / "link.pre", dir / "link-to-link.pre");
    fs::create_symlink(dir / "folder.pre", dir / "link-to-folder.pre");
    fs::create_symlink(dir / "gone.pre", dir / "dangling.pre");
    // Opening a FIFO for reading normally blocks until a writer comes, so the check has to judge
    // the path without opening it.
    orvel::test::FifoGuard fifo(dir / "pipe.pre");
    fs::create_symlink(fifo.path(), dir / "link-to-pipe.pre");

    struct Case {
        fs::path path;
        bool regular;
    };
    // A missing path, a dangling link and an empty path all give a plain false, not an exception.
    const Case cases[] = {
        {dir / "preset.pre", true},    {dir / "empty.pre", true},
        {dir / "link.pre", true},      {dir / "link-to-link.pre", true},
        {dir / "pipe.pre", false},     {dir / "link-to-pipe.pre", false},
        {dir / "folder.pre", false},   {dir / "link-to-folder.pre", false},
        {dir / "dangling.pre", false}, {dir / "missing.pre", false},
        {"/dev/null", false},          {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orvel::isRegularFile(c.path), c.regular) << c.path;
    }
    // Asked after the loop, so it covers both the pipe itself and the link to it.
    EXPECT_FALSE(fifo.end()) << "the check opened the FIFO";
}

}  // namespace

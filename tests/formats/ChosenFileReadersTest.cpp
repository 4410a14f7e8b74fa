// Every reader of a file the user picks (documents: presets, scenes and
// configurations; programming and firmware files; controller backups)
// refuses a path that is no regular file before opening it: a FIFO would
// hold the reading thread until some writer came, and a folder holds
// nothing to read. A regular file, also behind a link, still reads.

#include "formats/GandrelBackupFile.h"
#include "formats/ScrambledFile.h"
#include "formats/XmlTextDocument.h"
#include "support/FifoGuard.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

enum class Outcome { read, refused };

struct Reader {
    const char* name;
    std::string goodText;  // what the reader takes from a regular file
    std::function<Outcome(const fs::path&)> read;
};

std::string gandrelBackupText() {
    std::string text;
    for (std::size_t line = 0; line < orvel::kGandrelBackupLines; ++line) {
        text += std::string(orvel::kGandrelBackupLineDigits, '0') + "\r\n";
    }
    return text;
}

const Reader kReaders[] = {
    {"document", "<orvel_preset/>",
     [](const fs::path& path) {
         std::string text;
         const orvel::XmlFileStatus status = orvel::readXmlFileText(path, text);
         EXPECT_NE(status, orvel::XmlFileStatus::unreadable);
         return status == orvel::XmlFileStatus::ok ? Outcome::read : Outcome::refused;
     }},
    {"programming file", "START_DATA\r\nEND_DATA\r\n",
     [](const fs::path& path) {
         wxString text;
         wxString error;
         const bool read = readProgrammingFileText(wxString::FromUTF8(path.string()), text, &error);
         EXPECT_TRUE(error.empty()) << error;
         return read ? Outcome::read : Outcome::refused;
     }},
    {"controller backup", gandrelBackupText(),
     [](const fs::path& path) { return orvel::readGandrelBackupFile(path) ? Outcome::read : Outcome::refused; }},
};

TEST(ChosenFileReaders, RefuseWhatIsNoRegularFileUnopenedAndReadOneBehindALink) {
    enum class Kind { fifo, linkToFifo, folder, file, linkToFile };
    struct Case {
        const char* name;
        Kind kind;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a FIFO", Kind::fifo, Outcome::refused},
        {"a link to a FIFO", Kind::linkToFifo, Outcome::refused},
        {"a folder", Kind::folder, Outcome::refused},
        {"a file", Kind::file, Outcome::read},
        {"a link to a file", Kind::linkToFile, Outcome::read},
    };
    for (const Reader& reader : kReaders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.name);
            orvel::test::ScopedTempHome home;
            const fs::path target = home.path() / "target";
            const fs::path link = home.path() / "link";
            std::optional<orvel::test::FifoGuard> fifo;
            switch (c.kind) {
                case Kind::fifo:
                case Kind::linkToFifo:
                    fifo.emplace(target);
                    break;
                case Kind::folder:
                    fs::create_directory(target);
                    break;
                case Kind::file:
                case Kind::linkToFile:
                    std::ofstream(target, std::ios::binary) << reader.goodText;
                    break;
            }
            const bool viaLink = c.kind == Kind::linkToFifo || c.kind == Kind::linkToFile;
            if (viaLink) {
                fs::create_symlink(target, link);
            }
            EXPECT_EQ(reader.read(viaLink ? link : target), c.outcome);
            if (fifo) {
                EXPECT_FALSE(fifo->end()) << "the reader opened the FIFO and waited for a writer";
            }
        }
    }
}

}  // namespace

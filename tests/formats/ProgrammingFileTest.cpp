// Programming files, plain and scrambled, and the firmware image inside them.

#include "formats/FirmwareFile.h"
#include "formats/ScrambledFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// scrambleBytes works in place, so the bytes are taken by value and the caller keeps its plain
// copy for comparison.
Bytes scrambled(Bytes bytes) {
    scrambleBytes(bytes);
    return bytes;
}

// An image whose bytes differ from record to record, so misplaced records show.
Bytes firmwareImage(std::size_t size) {
    Bytes image(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The i / 256 term shifts the pattern by one after each 256 bytes: byte 0 is 0 and byte
        // 256 is 1, where i * 7 alone would give 0 for both.
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    return image;
}

// Intel HEX data records of 16 bytes with real addresses and checksums.
std::string hexRecords(const Bytes& image) {
    std::string text;
    // The image length must be a multiple of 16, because the inner loop reads 16 bytes from each
    // offset without a check against the end. An empty image gives an empty text.
    for (std::size_t offset = 0; offset < image.size(); offset += 16) {
        // The checksum covers the length byte 0x10, both address bytes and the data. The record
        // type is 00 and adds nothing.
        unsigned sum = 0x10 + ((offset >> 8) & 0xFF) + (offset & 0xFF);
        char line[64];
        // The address field has four digits, so offsets from 64 KiB on wrap to 0000 again. No
        // extended address records are written, which means a reader of larger images has to go by
        // the order of the records.
        std::snprintf(line, sizeof line, ":10%04X00", static_cast<unsigned>(offset & 0xFFFF));
        text += line;
        for (std::size_t k = 0; k < 16; ++k) {
            std::snprintf(line, sizeof line, "%02X", image[offset + k]);
            text += line;
            sum += image[offset + k];
        }
        // The checksum is the two's complement of the sum's low byte. For the first record of a
        // test image the data adds up to 7 * 120 = 840, with 0x10 that is 0x358, and 0x100 - 0x58
        // gives A8. The outer mask turns 0x100 into 00 when the low byte is zero.
        std::snprintf(line, sizeof line, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
        text += line;
    }
    return text;
}

// The firmware stands between two other records, and PARAM has a SIZE of its own, so a reader that
// takes the wrong record's size is caught. The size line is inserted as given: callers supply its
// ";" and an empty string leaves a blank line.
std::string programmingFile(const std::string& sizeLine, const Bytes& image) {
    return "START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=260;\r\nFW_VERSION=1.10;\r\nDSP_PROGRAM=2.3;\r\nEND_DATA\r\n"
           "START_DATA\r\nFIRMWARE;\r\n" +
           sizeLine + "\r\n" + hexRecords(image) +
           "END_DATA\r\n"
           "START_DATA\r\nPARAM;\r\nSIZE=2;\r\n01,02;\r\nEND_DATA\r\n";
}

class ProgrammingFileTest : public ::testing::Test {
protected:
    wxString write(const std::string& name, const Bytes& bytes) {
        const std::filesystem::path path = home.path() / name;
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // a reader opens the returned path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return wxString::FromUTF8(path.string());
    }

    // GoogleTest builds a new fixture for each test, so every test starts with its own home and
    // can reuse file names freely.
    orvel::test::ScopedTempHome home;
};

TEST(ScrambleTest, IsItsOwnInverse) {
    // The length is no multiple of 256, so the data also ends partway through a run of that
    // length.
    Bytes text(3 * 256 + 17);
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<std::uint8_t>(i ^ (i >> 3));
    }
    const Bytes once = scrambled(text);
    // A scrambler that changed nothing would pass the inverse check below, so the scrambled bytes
    // must differ first.
    EXPECT_NE(once, text);
    EXPECT_EQ(scrambled(once), text);
}

TEST(ScrambleTest, KeyRunsFromItsStartAndWrapsBeforeTheLimit) {
    // This rules out a period of zero, which the modulo below would divide by, and an unsigned
    // difference that wraps.
    static_assert(kScrambleKey.start < kScrambleKey.limit, "the key counts up to its limit");
    const std::size_t period = kScrambleKey.limit - kScrambleKey.start;
    // Two whole periods and two bytes more show the key wrapping twice. Byte `period` must be the
    // start value again, so the limit itself does not occur as a key.
    const Bytes keys = scrambled(Bytes(2 * period + 2, 0x00));  // XOR with 0 shows the key itself
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(keys[i]), kScrambleKey.start + i % period) << "byte " << i;
    }
    EXPECT_EQ(scrambled(Bytes(1, 0x00))[0], kScrambleKey.start) << "every file starts at the start value";
}

TEST_F(ProgrammingFileTest, ScrambledFileReadsFromItsStartWhateverThePosition) {
    const std::string text = "START_DATA\r\nFIRMWARE;\r\nNAME=Überdrive Ω;\r\nEND_DATA\r\n";
    wxFile file(write("a.tyxf", scrambled(bytesOf(text))));
    ASSERT_TRUE(file.IsOpened());
    // The reader has to go back to the beginning by itself: a read from byte 10 would lose text
    // and also apply the key from the wrong place. The second call below starts from wherever the
    // first one left the file.
    file.Seek(10);
    EXPECT_EQ(readScrambledFile(file), wxString::FromUTF8(text)) << "text is UTF-8 whatever the locale";
    EXPECT_EQ(readScrambledFile(file), wxString::FromUTF8(text)) << "and again from the start";
}

TEST_F(ProgrammingFileTest, ScrambledTextThatIsNotUtf8IsReadAsLatin1) {
    // The byte E9 would open a three-byte sequence in UTF-8, but ";" follows it, so the text does
    // not decode. In Latin-1 the same byte is é.
    wxFile file(write("latin1.tyxf", scrambled(bytesOf("START_DATA\r\nNAME=Caf\xE9;\r\n"))));
    EXPECT_EQ(readScrambledFile(file), wxString::FromUTF8("START_DATA\r\nNAME=Café;\r\n"))
        << "one stray byte must not make the whole file unreadable";
}

TEST_F(ProgrammingFileTest, EmptyScrambledFileGivesEmptyText) {
    wxFile file(write("empty.tyxf", {}));
    EXPECT_TRUE(readScrambledFile(file).empty());
}

TEST_F(ProgrammingFileTest, OnlyFilesWithoutStartDataAreDescrambled) {
    // The words before the marker show that it is looked for anywhere in the text, not just at the
    // start.
    const std::string plain = "junk START_DATA\r\nVERSION_INFO;\r\nEND_DATA\r\n";
    wxString text;

    ASSERT_TRUE(readProgrammingFileText(write("plain.tyxf", bytesOf(plain)), text));
    EXPECT_EQ(text, plain);

    ASSERT_TRUE(readProgrammingFileText(write("scrambled.tyxf", scrambled(bytesOf(plain))), text));
    EXPECT_EQ(text, plain);

    // The byte-order mark must be gone from the text, or it would stand as an extra character
    // before the first marker.
    const std::string withBom =
        "\xEF\xBB\xBF"
        "START_DATA\r\nNAME=Déjà;\r\n";
    ASSERT_TRUE(readProgrammingFileText(write("bom.tyxf", bytesOf(withBom)), text));
    EXPECT_EQ(text, wxString::FromUTF8("START_DATA\r\nNAME=Déjà;\r\n"));

    // A plain text without the marker is taken for scrambled: descrambling it
    // gives something that has no marker either, and no reader accepts it.
    const std::string unmarked = "VERSION_INFO;\r\nEND_DATA\r\n";
    ASSERT_TRUE(readProgrammingFileText(write("unmarked.tyxf", bytesOf(unmarked)), text));
    EXPECT_EQ(text.length(), unmarked.size());
    EXPECT_NE(text, unmarked);

    // The text still holds the previous result at this point, so the emptiness checked next is the
    // failed read's doing.
    EXPECT_FALSE(readProgrammingFileText(wxString::FromUTF8((home.path() / "missing.tyxf").string()), text));
    EXPECT_TRUE(text.empty());
}

// Plain files are told from scrambled ones by their marker wherever the text's
// encoding puts it; text that does not decode is taken for scrambled.
TEST_F(ProgrammingFileTest, MarkerIsFoundInEveryEncoding) {
    // The length is given because the text holds NUL bytes, at which a plain conversion from a
    // literal would stop: two bytes of mark and eleven characters of two bytes make 24.
    const Bytes utf16 = bytesOf(std::string("\xFF\xFES\0T\0A\0R\0T\0_\0D\0A\0T\0A\0;\0", 24));
    struct Case {
        const char* what;
        Bytes bytes;
        wxString text;
    };
    // In UTF-16 a NUL follows each letter of the marker, so a search of the raw bytes for the word
    // would miss it; the text has to be decoded first, and for the second case descrambled before
    // that.
    const Case cases[] = {
        {"UTF-16 behind its mark", utf16, "START_DATA;"},
        {"scrambled UTF-16", scrambled(utf16), "START_DATA;"},
        {"Latin-1 with the marker", bytesOf("START_DATA\r\nNAME=Caf\xE9;"),
         wxString::FromUTF8("START_DATA\r\nNAME=Café;")},
    };
    for (const Case& c : cases) {
        wxString text;
        ASSERT_TRUE(readProgrammingFileText(write("encoded.tyxf", c.bytes), text)) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// The size is checked before anything is read: a sparse file costs no disk and
// shows that a refused file is not decoded.
TEST_F(ProgrammingFileTest, FilesLargerThanAnyProgrammingFileAreRefused) {
    // Writing an empty file first gives resize_file something to extend, and the added bytes read
    // as zeros. It also resets a file left by an earlier call under the same name.
    const auto sparse = [&](const std::string& name, std::uintmax_t size) {
        const wxString path = write(name, {});
        std::filesystem::resize_file(std::filesystem::path(path.utf8_string()), size);
        return path;
    };
    const std::uintmax_t limit = 8 * 1024 * 1024;
    // The expected message spells out 8 MiB, so a changed limit stops the build here and the
    // wording gets changed with it.
    static_assert(kMaxProgrammingFileSize == 8 * 1024 * 1024);

    // The old content shows that a refusal clears the text instead of leaving what the caller had.
    wxString text = "stale";
    wxString error;
    EXPECT_FALSE(readProgrammingFileText(sparse("over.tyxf", limit + 1), text, &error));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(error, "The file is larger than 8 MiB, far larger than any programming file, and was not read.");

    wxString firmwareError;
    EXPECT_TRUE(readFirmwareFile(sparse("over.tyxf", limit + 1), &firmwareError).empty());
    EXPECT_EQ(firmwareError, error) << "the firmware reader passes the message on";

    // A successful read must empty the error string too, so a caller can reuse one string for
    // several files.
    error = "stale";
    ASSERT_TRUE(readProgrammingFileText(sparse("at.tyxf", limit), text, &error)) << "the limit itself is read";
    EXPECT_EQ(text.length(), limit) << "zeros have no marker: descrambled, one character per byte";
    EXPECT_TRUE(error.empty());

    firmwareError = "stale";
    EXPECT_TRUE(readFirmwareFile(write("plain.tyxf", bytesOf("START_DATA\r\n")), &firmwareError).empty());
    EXPECT_TRUE(firmwareError.empty()) << "other unusable files leave the message to the caller";
}

TEST_F(ProgrammingFileTest, FirmwareImageComesFromTheFirmwareRecord) {
    const Bytes image = firmwareImage(25600);
    const std::string file = programmingFile("SIZE=25600;", image);
    EXPECT_EQ(readFirmwareFile(write("plain.tyxf", bytesOf(file))), image);
    EXPECT_EQ(readFirmwareFile(write("scrambled.tyxf", scrambled(bytesOf(file)))), image);

    std::string unixLines = file;
    // With the CRs gone the hex records end in LF alone, and the image must still be the same.
    std::erase(unixLines, '\r');
    EXPECT_EQ(readFirmwareFile(write("lf.tyxf", bytesOf(unixLines))), image);
}

// Every way a firmware file can be unusable gives an empty image, which the
// callers report; none of them reads outside the file's data.
TEST_F(ProgrammingFileTest, UnusableFirmwareFilesGiveNoImage) {
    const Bytes image = firmwareImage(64);
    struct Case {
        const char* what;
        std::string text;
    };
    // The image is four records of 16 bytes, so 80 claims five and 48 three. SIZE=0 goes with no
    // records at all and agrees with its data, yet it is refused. In the size-missing case only
    // PARAM has a SIZE, which must not be borrowed. 1048592 is 16 bytes over the 1 MiB limit and
    // has its full data, so the limit alone decides.
    const Case cases[] = {
        {"size one record larger", programmingFile("SIZE=80;", image)},
        {"size one record smaller", programmingFile("SIZE=48;", image)},
        {"size missing", programmingFile("", image)},
        {"size zero", programmingFile("SIZE=0;", {})},
        {"size negative", programmingFile("SIZE=-64;", image)},
        {"size beyond any image", programmingFile("SIZE=1048592;", firmwareImage(1048592))},
        {"no firmware record", "START_DATA\r\nPARAM;\r\nSIZE=2;\r\n01,02;\r\nEND_DATA\r\n"},
        {"no end marker", "START_DATA\r\nFIRMWARE;\r\nSIZE=64;\r\n" + hexRecords(image)},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(readFirmwareFile(write("bad.tyxf", bytesOf(c.text))).empty()) << c.what;
    }
    EXPECT_TRUE(readFirmwareFile(wxString::FromUTF8((home.path() / "missing.tyxf").string())).empty());

    // At 1048576 bytes the four-digit record addresses run through their range 16 times, and the
    // image must still come out in order.
    EXPECT_EQ(readFirmwareFile(write("max.tyxf", bytesOf(programmingFile("SIZE=1048576;", firmwareImage(1048576))))),
              firmwareImage(1048576))
        << "the largest image is still read";
}

}  // namespace

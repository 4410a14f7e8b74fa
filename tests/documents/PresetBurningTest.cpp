// Writing a preset file into a pedal: the reader and size each product id's
// block is made with, the device class that sends it, and the stored name.

#include "documents/PresetBurning.h"

#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvel {
namespace {

using Reader = void (*)(const rapidxml::xml_node<>*, std::span<std::uint8_t>);
using Writer = void (*)(rapidxml::xml_document<>&, rapidxml::xml_node<>*, std::span<const std::uint8_t>);

// Like bytes would hide a shifted or swapped read. With an odd step the values repeat only after
// 256 bytes, and the largest block here is 236. Seed 11 gives 11, 48, 85 and so on.
std::vector<std::uint8_t> burnPattern(std::size_t size, unsigned seed = 11) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + 37 * i);
    return bytes;
}

// Each product's block is the one its own key table reads from a file that
// model's editor wrote: a neighbour's reader (the Skarvo hub record instead of
// its full preset, say) reads other bytes from the same file.
TEST(PresetBurningTest, EachProductIdBurnsWithItsReaderSizeAndWriter) {
    // The reader and writer are the functions expected for that id, named here independently of
    // the table under test. Ranges are sampled at their ends, for example 240 and 242, or 244 and
    // 246.
    const struct {
        int productId;
        Reader reader;
        Writer writer;
        std::size_t blockSize;
        EditBufferWriter editBufferWriter;
    } cases[] = {
        {240, &readModulationPresetXml, &writeModulationPresetXml, 42, EditBufferWriter::family24x},
        {242, &readModulationPresetXml, &writeModulationPresetXml, 42, EditBufferWriter::family24x},
        {243, &readTremoloPresetXml, &writeTremoloPresetXml, 38, EditBufferWriter::family24x},
        {244, &readDistortionPresetXml, &writeDistortionPresetXml, 53, EditBufferWriter::family24x},
        {246, &readDistortionPresetXml, &writeDistortionPresetXml, 53, EditBufferWriter::family24x},
        {247, &readSpringPresetXml, &writeSpringPresetXml, 40, EditBufferWriter::family24x},
        {248, &readLorivanPresetXml, &writeLorivanPresetXml, 128, EditBufferWriter::family24x},
        {249, &readQY9PresetXml, &writeQY9PresetXml, 128, EditBufferWriter::family24x},
        {250, &readSkarvoFullPresetXml, &writeSkarvoFullPresetXml, 236, EditBufferWriter::family24x},
        {251, &readSkarvoFullPresetXml, &writeSkarvoFullPresetXml, 236, EditBufferWriter::family24x},
        {252, &readBrovelPresetXml, &writeBrovelPresetXml, 112, EditBufferWriter::family24x},
        {260, &readVelmoraPresetXml, &writeVelmoraPresetXml, 55, EditBufferWriter::model260},
        {262, &readOskaranPresetXml, &writeOskaranPresetXml, 61, EditBufferWriter::model262},
        {263, &readDravmorPresetXml, &writeDravmorPresetXml, 57, EditBufferWriter::model263},
        {270, &readZorbPresetXml, &writeZorbPresetXml, 120, EditBufferWriter::family24x},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        const PresetBurnRow* row = presetBurnRowFor(c.productId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->blockSize, c.blockSize);
        // This writer is the device class that sends the block, not the XML writer of the case.
        EXPECT_EQ(row->writer, c.editBufferWriter);

        PresetDocument doc;
        // The pattern goes into the document through the model's own XML writer, so the keys in
        // the tree are the ones that model's reader looks for.
        c.writer(doc.xml(), doc.create(static_cast<unsigned>(c.productId)), burnPattern(c.blockSize));
        std::vector<std::uint8_t> expected(c.blockSize, 0);
        // The expected block is what the reader returns, not the pattern itself, since a reader
        // may turn a stored value into another one. Comparing with the raw pattern would test the
        // reader instead of the table's choice of reader.
        c.reader(doc.preset(), expected);
        EXPECT_EQ(presetBurnBlock(*row, doc.preset()), expected);
        // Without a preset node the block still has its full size and is all zeros.
        EXPECT_EQ(presetBurnBlock(*row, nullptr), std::vector<std::uint8_t>(c.blockSize, 0));
    }

    // Most of these ids sit right beside a range: 239 before 240, 253 after 252, 261 between 260
    // and 262, and 271 after 270. A bound that is off by one would give them a row.
    for (int productId : {0, 164, 239, 253, 261, 271, 999}) {
        EXPECT_EQ(presetBurnRowFor(productId), nullptr) << productId;
    }
    // Rows must be in ascending order without overlap, so that an id belongs to at most one of
    // them. Starting from 0 also means that no row may cover id 0, the empty slot.
    int previous = 0;
    for (const PresetBurnRow& row : presetBurnTable()) {
        EXPECT_GT(row.firstProductId, previous);
        EXPECT_LE(row.firstProductId, row.lastProductId);
        previous = row.lastProductId;
    }
}

// A pedal on the test bed, of any class the table writes through.
struct Target {
    const char* name;
    int presetProductId;  // the row the pedal's own presets burn with
    // A factory and not a shared object: every bed gets a new emulator, so an edit buffer or a
    // failure from one step cannot leak into the next.
    std::function<std::shared_ptr<sim::DeviceEmulator>()> emulator;
    // Reads the buffer back through the concrete emulator class, because a bed hands out the base
    // type.
    std::function<std::vector<std::uint8_t>(sim::DeviceEmulator&)> editBuffer;
};

// The cast is to a reference, so pairing a target with the wrong emulator class throws
// std::bad_cast and does not read a wrong buffer.
template <class Emulator>
std::vector<std::uint8_t> editBufferOf(sim::DeviceEmulator& emulator) {
    return dynamic_cast<Emulator&>(emulator).editBuffer();
}

// One pedal for each of the four edit buffer writers that the burn table uses. A new writer needs
// a target here to be covered by the tests below.
std::vector<Target> targets() {
    using Model = sim::Family26xEmulator::Model;
    // Returns a factory that holds the model by value, so it stays valid after this function has
    // returned.
    const auto family26x = [](Model model) {
        return [model] { return std::make_shared<sim::Family26xEmulator>(model); };
    };
    return {
        {"244", 244, [] { return std::make_shared<sim::TY24XEmulator>(244); }, &editBufferOf<sim::TY24XEmulator>},
        {"260", 260, family26x(Model::Velmora), &editBufferOf<sim::Family26xEmulator>},
        {"262", 262, family26x(Model::Oskaran), &editBufferOf<sim::Family26xEmulator>},
        {"263", 263, family26x(Model::Dravmor), &editBufferOf<sim::Family26xEmulator>},
    };
}

using Bed = sim::EmulatedDevice<wxtyUsbDevice, sim::DeviceEmulator>;

TEST(PresetBurningTest, ThePedalsEditBufferHoldsTheBurnedBlock) {
    for (const Target& target : targets()) {
        SCOPED_TRACE(target.name);
        Bed bed(target.emulator());
        const PresetBurnRow& row = *presetBurnRowFor(target.presetProductId);
        // The seed differs from the default, and no run of the pattern is constant, so a buffer
        // left at a fill value cannot match.
        const std::vector<std::uint8_t> block = burnPattern(row.blockSize, 3);
        ASSERT_TRUE(writeBurnBlock(bed.device(), row, block));
        const std::vector<std::uint8_t> held = target.editBuffer(bed.emulator());
        // The edit buffer may be longer than the block, so only its first bytes are compared. This
        // check must come first, or the range below could run past the end.
        ASSERT_GE(held.size(), block.size());
        EXPECT_EQ(std::vector<std::uint8_t>(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(block.size())),
                  block);
    }
}

// Another class's write would send a sound of another layout (a model-263
// object is a model-262 one too): nothing reaches the pedal. Neither does a
// block of the wrong size.
TEST(PresetBurningTest, AWrongClassOrBlockSizeSendsNothing) {
    for (const Target& target : targets()) {
        Bed bed(target.emulator());
        // Taken after the bed is set up, so that reports sent during the setup do not count
        // against the refused writes.
        const std::size_t before = bed.sent().size();
        for (const Target& other : targets()) {
            if (other.presetProductId == target.presetProductId) continue;
            SCOPED_TRACE(std::string(target.name) + " pedal, " + other.name + " row");
            const PresetBurnRow& row = *presetBurnRowFor(other.presetProductId);
            // The block has the right size for the other row, which leaves the device class as the
            // only reason to refuse it.
            EXPECT_FALSE(writeBurnBlock(bed.device(), row, burnPattern(row.blockSize)));
        }
        const PresetBurnRow& own = *presetBurnRowFor(target.presetProductId);
        // One byte either side of the right size, so 52 and 54 for the 53-byte distortion block.
        // The class matches here, which leaves the size as the reason.
        EXPECT_FALSE(writeBurnBlock(bed.device(), own, burnPattern(own.blockSize - 1))) << target.name;
        EXPECT_FALSE(writeBurnBlock(bed.device(), own, burnPattern(own.blockSize + 1))) << target.name;
        // Compared after every refused write to this pedal, so a write that returned false but had
        // already sent a report is caught too.
        EXPECT_EQ(bed.sent().size(), before) << target.name;
    }
}

TEST(PresetBurningTest, AFailedReportFailsTheBurn) {
    for (const Target& target : targets()) {
        // With 0 the first report fails, with 1 the second. The second case shows that a burn
        // cannot succeed on the strength of its first report alone.
        for (int reportsBefore : {0, 1}) {
            SCOPED_TRACE(std::string(target.name) + ", failing report " + std::to_string(reportsBefore));
            Bed bed(target.emulator());
            const PresetBurnRow& row = *presetBurnRowFor(target.presetProductId);
            bed.transport().failWriteAfter(bed.path(), reportsBefore);
            EXPECT_FALSE(writeBurnBlock(bed.device(), row, burnPattern(row.blockSize)));
        }
    }
}

// The limit counts bytes of UTF-8, not characters. A character that would cross byte 32 is dropped
// whole and blanks take its place: 31 letters and a two-byte character store as 31 letters and one
// blank. The four-byte character after 28 letters ends exactly at 32, so it stays and the "b"
// after it goes.
TEST(PresetBurningTest, NamesAreCutAtWholeCharactersAndPaddedTo32Bytes) {
    const std::string fortyChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    const struct {
        const char* what;
        std::string name;
        // The exact bytes expected, blanks included. The accented name takes 11 bytes for its 8
        // characters, so it is followed by 21 blanks.
        std::string stored;
    } cases[] = {
        {"40 characters", fortyChars, fortyChars.substr(0, 32)},
        {"5 characters", "Warm!", "Warm!" + std::string(27, ' ')},
        {"exactly 32 bytes", fortyChars.substr(0, 32), fortyChars.substr(0, 32)},
        {"empty", "", std::string(32, ' ')},
        // "é" is two bytes at 31-32, "€" three at 30-32: each would be cut in half.
        {"two-byte character across byte 32", std::string(31, 'a') + "\xC3\xA9xyz", std::string(31, 'a') + " "},
        {"three-byte character across byte 32", std::string(30, 'a') + "\xE2\x82\xAC", std::string(30, 'a') + "  "},
        {"four-byte character ending at byte 32", std::string(28, 'a') + "\xF0\x9F\x8E\xB8" + "b",
         std::string(28, 'a') + "\xF0\x9F\x8E\xB8"},
        {"several whole characters", "Caf\xC3\xA9 \xC3\xA9t\xC3\xA9",
         "Caf\xC3\xA9 \xC3\xA9t\xC3\xA9" + std::string(21, ' ')},
    };
    for (const auto& c : cases) {
        const std::string stored = burnPresetName(c.name);
        EXPECT_EQ(stored.size(), kBurnNameSize) << c.what;
        EXPECT_EQ(stored, c.stored) << c.what;
    }
}

}  // namespace
}  // namespace orvel

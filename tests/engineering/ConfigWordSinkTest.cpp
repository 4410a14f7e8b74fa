// The engineering panel's word sink without the panel: the configuration
// buffer's words and bounds, the log line, and which pedal takes a word at
// which parameter id (emulated pedals, reports as they receive them).

#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
#include "engineering/ConfigWordSink.h"
#include "engineering/PanelDriver.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace orvel::engineering {
namespace {

using orvel::test::Bytes;
using orvel::test::kCreateSize;
using orvel::test::Pedal;

// Copies the bytes into a plain vector, so that whole contents can be compared with == and printed
// on failure.
Bytes bytesIn(const ConfigBuffer& buffer) { return Bytes(buffer.bytes().begin(), buffer.bytes().end()); }

class ConfigWordSinkTest : public ::testing::Test {
protected:
    // No window is needed here. The prompter is what catches the message a refused store shows.
    ConfigWordSinkTest() : m_previous(installPrompter(&m_prompter)) {}
    ~ConfigWordSinkTest() override { installPrompter(m_previous); }

    // Counts the message boxes asked for so far and checks the text, caption and style of each on
    // the way. Requests of other kinds are passed over. The count covers the whole test, not the
    // time since the last call.
    std::size_t boundsMessages() const {
        std::size_t n = 0;
        for (const auto& r : m_prompter.requests()) {
            if (r.kind == orvel::test::ScriptedPrompter::Kind::Message) {
                EXPECT_EQ(r.message, "Index outside bounds of config buffer");
                EXPECT_EQ(r.caption, "Message");
                EXPECT_EQ(r.style, wxOK | wxCENTRE);
                ++n;
            }
        }
        return n;
    }

    orvel::test::ScriptedPrompter m_prompter;
    Prompter* m_previous;
};

TEST_F(ConfigWordSinkTest, WordsAreStoredBigEndianAtFourTimesTheirIndex) {
    ConfigBuffer buffer;
    EXPECT_EQ(buffer.size(), 0u);
    // The buffer starts empty and gets its size from replace, which fills it with 0xFF. A word not
    // yet stored therefore reads as kUnsetWord.
    buffer.replace(kCreateSize);
    EXPECT_EQ(bytesIn(buffer), Bytes(kCreateSize, 0xFF));
    EXPECT_EQ(buffer.word(5), ConfigBuffer::kUnsetWord);

    EXPECT_TRUE(buffer.store(5, 0x400000));
    // Word 5 starts at byte 5 * 4 = 20, most significant byte first.
    EXPECT_EQ(Bytes(buffer.bytes().begin() + 20, buffer.bytes().begin() + 24), (Bytes{0x00, 0x40, 0x00, 0x00}));
    EXPECT_EQ(buffer.word(5), 0x400000u);
    // Index 73 is the last one that fits: its four bytes, 292 to 295, are the end of the buffer.
    EXPECT_TRUE(buffer.store(73, 0x0FC00000));
    EXPECT_EQ(Bytes(buffer.bytes().end() - 4, buffer.bytes().end()), (Bytes{0x0F, 0xC0, 0x00, 0x00}));
    EXPECT_EQ(boundsMessages(), 0u);

    // A new buffer drops every word.
    buffer.replace(688);
    EXPECT_EQ(bytesIn(buffer), Bytes(688, 0xFF));
    EXPECT_EQ(buffer.word(5), ConfigBuffer::kUnsetWord);
}

// Past the end, before the start, or so far that four times the index would
// wrap in 32 bits: one message each, nothing stored.
TEST_F(ConfigWordSinkTest, AWordOutsideTheBufferIsRefusedWithOneMessageEach) {
    ConfigBuffer buffer;
    buffer.replace(kCreateSize);
    const Bytes before(buffer.bytes().begin(), buffer.bytes().end());
    // 74 * 4 = 296 is the first byte past the end. 0x40000000 * 4 is 2^32, which wraps to 0 in 32
    // bits, so a check made on the wrapped offset would let it overwrite word 0.
    for (const int index : {74, 75, -1, INT_MIN, INT_MAX, 0x40000000}) {
        // Each refusal asks one message, so one answer is queued for each store.
        m_prompter.answerMessage(wxOK);
        EXPECT_FALSE(buffer.store(index, 0x12345678)) << index;
    }
    EXPECT_EQ(Bytes(buffer.bytes().begin(), buffer.bytes().end()), before);
    EXPECT_EQ(boundsMessages(), 6u);
    // Reading outside the buffer gives the same value as reading a word that was never stored, so
    // a caller cannot tell the two apart.
    EXPECT_EQ(buffer.word(74), ConfigBuffer::kUnsetWord);
}

TEST_F(ConfigWordSinkTest, TheLogLineReadsTheWordUnsigned) {
    const struct {
        std::uint32_t word;
        const char* line;
    } cases[] = {
        {0x400000, "400000, 0.50"}, {0x800000, "800000, 1.00"},       {0x0FC00000, "fc00000, 31.50"}, {0, "0, 0.00"},
        {0x808102, "808102, 1.00"}, {0xFFFFFFFF, "ffffffff, 512.00"},
    };
    // The value is the word divided by 2^23: 0x0FC00000 gives 31.50. 0xFFFFFFFF rounds up to
    // 512.00, where a signed reading would give a tiny negative number.
    for (const auto& c : cases) {
        EXPECT_EQ(wordLogLine(c.word), c.line) << c.line;
    }
}

// 0x71 as the pedal receives it: 26X family extra byte, id and value
// big-endian; 24X family id and value big-endian.
Bytes reverbWordBytes(std::uint8_t extra, std::uint16_t id, std::uint32_t value) {
    // Eight bytes, each cast keeping the low eight bits of its shift. Id 5 with 0x400000 becomes
    // 71 00 00 05 00 40 00 00.
    return {0x71,
            extra,
            static_cast<std::uint8_t>(id >> 8),
            static_cast<std::uint8_t>(id),
            static_cast<std::uint8_t>(value >> 24),
            static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}
// One byte shorter than the 26X form, as there is no extra byte: id 13 with 0x400000 becomes 71 00
// 0D 00 40 00 00.
Bytes pedalWordBytes(std::uint16_t id, std::uint32_t value) {
    return {0x71,
            static_cast<std::uint8_t>(id >> 8),
            static_cast<std::uint8_t>(id),
            static_cast<std::uint8_t>(value >> 24),
            static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

TEST_F(ConfigWordSinkTest, EachFamilyTakesTheWordAtItsOwnIdAndOthersNothing) {
    // Every case sends index 5. The 26X pedals receive it as id 5 and the 24X pedals as id 13. An
    // empty list means that no report may arrive, either because the family takes no words or
    // because the device is closed.
    const struct {
        const char* emulator;
        bool open;
        std::vector<Bytes> heads;  // the start of every report received
    } cases[] = {
        {"262", true, {reverbWordBytes(0, 5, 0x400000)}},
        {"263", true, {reverbWordBytes(0, 5, 0x400000)}},
        {"249", true, {pedalWordBytes(13, 0x400000)}},
        {"247", true, {pedalWordBytes(13, 0x400000)}},
        {"164", true, {}},
        {"262", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.emulator) + (c.open ? " open" : " closed"));
        Pedal pedal(orvel::sim::createEmulator(c.emulator));
        // Counted first, so that reports from setting up the pedal are left out.
        const std::size_t before = pedal.sent().size();
        pedal.device().m_isOpen = c.open;
        sendWord(&pedal.device(), 5, 0x400000);
        const auto sent = pedal.sent();
        // Fatal, because the loop below indexes a report for each expected head.
        ASSERT_EQ(sent.size() - before, c.heads.size());
        for (std::size_t i = 0; i < c.heads.size(); ++i) {
            const auto& report = sent[before + i];
            // Only the start is compared; a report may be longer than the word it carries.
            EXPECT_EQ(Bytes(report.begin(), report.begin() + static_cast<long>(c.heads[i].size())), c.heads[i]);
        }
        pedal.device().m_isOpen = true;
    }
    sendWord(nullptr, 5, 0x400000);  // no pedal: nothing to do, nothing fails
}

}  // namespace
}  // namespace orvel::engineering

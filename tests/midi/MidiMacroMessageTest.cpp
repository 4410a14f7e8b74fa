// Macro messages and records: the message texts and bytes, the parser that
// builds a message from raw bytes, a macro's 64-byte record decoded into
// messages and encoded back, the 49-byte limit, and records from erased or
// foreign memory, which must decode to something finite without reading
// outside the message area.

#include "midi/MidiMacroMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orvel::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One text per message in list order, so a whole macro is compared at once and a mismatch prints
// readable lines.
std::vector<std::string> describeAll(const std::vector<MidiMacroMessage>& messages) {
    std::vector<std::string> lines;
    for (const MidiMacroMessage& m : messages) {
        lines.push_back(m.describe());
    }
    return lines;
}

std::vector<std::string> hexAll(const std::vector<MidiMacroMessage>& messages) {
    std::vector<std::string> texts;
    for (const MidiMacroMessage& m : messages) {
        texts.push_back(m.hexText());
    }
    return texts;
}

// A macro's 64-byte slot with `messages` from byte 13 and `used` at 63.
Bytes macroSlot(const Bytes& messages, std::uint8_t used) {
    // The slot's layout is two reserved bytes, the number at 2, ten name characters at 3 to 12,
    // fifty message bytes at 13 to 62 and the used length at 63. `messages` may hold at most 50
    // bytes, or it would run into the used length.
    Bytes slot(64, 0);
    slot[0] = 0xA5;
    // Differs from the numbers the tests pass to decode(), so it shows which of the two a record
    // takes.
    slot[1] = 0x5A;
    slot[2] = 99;
    // Padded to the full ten characters, since the name field has no terminator and the messages
    // start right after it.
    const std::string name = "Verse     ";
    std::copy(name.begin(), name.end(), slot.begin() + 3);
    std::copy(messages.begin(), messages.end(), slot.begin() + 13);
    slot[63] = used;
    return slot;
}

// Each comma-separated token of a hex text as a byte, as a paste reads it.
Bytes tokens(const std::string& text) {
    Bytes bytes;
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty text still gives one token, which
    // reads as 0. For "FA" no comma is found, min() turns that into 2, the token is "FA", and
    // start becomes 3, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        // strtol skips the blank after a comma, so " 7" reads as 7, and the cast keeps the low
        // eight bits.
        bytes.push_back(static_cast<std::uint8_t>(std::strtol(text.substr(start, comma - start).c_str(), nullptr, 16)));
        start = comma + 1;
    }
    return bytes;
}

// A Control Change (3 bytes), a Program Change (2), a System Exclusive (5) and a Start (1): 11
// bytes, the used length passed with them.
const Bytes kFourMessages{0xB0, 0x07, 0x64, 0xC1, 0x05, 0xF0, 0x00, 0x01, 0x6C, 0xF7, 0xFA};

TEST(MacroRecord, DecodesAndEncodesBackTheSameBytes) {
    const Bytes slot = macroSlot(kFourMessages, 11);
    auto record = MacroRecord::decode(slot, 5);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->number, 5) << "the slot's own number, not the stored 99";
    EXPECT_EQ(record->nameText(), "Verse     ");

    const auto messages = decodeMacro(*record);
    // Channels are shown counted from 1 and data in decimal: status 0xB0 is channel 0, shown as
    // "Ch. 1", and 0x64 is shown as 100.
    EXPECT_EQ(describeAll(messages), (std::vector<std::string>{"Continuous Controller Ch. 1 7 100",
                                                               "Program Change Ch. 2 5", "System Exclusive", "Start"}));
    // The Program Change shows a second data byte, 0, that the slot does not hold. Encoding must
    // leave it out again, or the macro would grow from 11 to 12 bytes.
    EXPECT_EQ(hexAll(messages), (std::vector<std::string>{"B0, 7, 64", "C1, 5, 0", "F0, 0, 1, 6C, F7", "FA"}));

    // Only 11 of the 50 bytes are written with messages, so the other 39 would still read 0xEE if
    // encodeMacro did not clear them.
    record->messageBytes.fill(0xEE);  // whatever the copy held before
    EXPECT_TRUE(encodeMacro(*record, messages));
    Bytes expected = slot;
    // The one byte that differs from the slot as read: the number given to decode() replaces the
    // stored 99.
    expected[2] = 5;
    EXPECT_EQ(record->encode(), expected) << "same 11 bytes, zeros after, reserved bytes and name as read";

    // One byte short of a slot gives no record at all, not a partly filled one.
    EXPECT_FALSE(MacroRecord::decode(Bytes(63, 0), 0));
}

TEST(MacroRecord, EmptyMacros) {
    // The message bytes are there, but the used length alone decides how many are read.
    auto record = MacroRecord::decode(macroSlot(kFourMessages, 0), 0);
    ASSERT_TRUE(record);
    EXPECT_TRUE(decodeMacro(*record).empty()) << "used length 0";

    // The slot's area held eleven message bytes, so encoding an empty list has to zero them as
    // well as set the length to 0.
    EXPECT_TRUE(encodeMacro(*record, {}));
    EXPECT_EQ(record->messageBytes, (std::array<std::uint8_t, 50>{}));
    EXPECT_EQ(record->usedLength, 0);
}

TEST(MacroRecord, AListTooLongForTheAreaKeepsTheWholeMessagesThatFit) {
    // Sixteen messages take 48 bytes. The seventeenth would need bytes 48 to 50, but the area ends
    // at 49, so it is left out whole and the result is false while the first sixteen stay usable.
    const std::vector<MidiMacroMessage> messages(17, MidiMacroMessage(kControlChange, 0, 7, 100));  // 51 bytes
    MacroRecord record;
    EXPECT_FALSE(encodeMacro(record, messages));
    EXPECT_EQ(record.usedLength, 48);
    EXPECT_EQ(decodeMacro(record).size(), 16u);
}

TEST(MidiMacroMessage, SongSelectShowsTheDataBytesItHolds) {
    // Decoding stores the single data byte the message has in memory, while the constructor call
    // below stores two. hexText() prints what is held, so the texts differ although the encoded
    // bytes do not.
    const auto fromMemory = decodeMacroMessages(Bytes{0xF3, 0x05}, 2);
    ASSERT_EQ(fromMemory.size(), 1u);
    EXPECT_EQ(fromMemory[0].hexText(), "F3, 5");
    EXPECT_EQ(fromMemory[0].describe(), "Song Select 5");

    const MidiMacroMessage built(kSongSelect, 0, 5, 64);
    EXPECT_EQ(built.hexText(), "F3, 5, 40");
    EXPECT_EQ(built.encode(), (Bytes{0xF3, 0x05})) << "both encode the same two bytes";
    EXPECT_EQ(built.byteLength(), 2);
}

TEST(MidiMacroMessage, FromRawBytes) {
    struct Row {
        Bytes raw;
        bool valid;
        // This and the fields below are compared for valid rows only; rejected rows just fill them
        // in.
        std::int32_t type;
        std::uint8_t channel;
        Bytes data;
        Bytes sysex;
    };
    // A data byte with its top bit set becomes 0 and is not masked: in the Pitch Bend row 0xFF
    // gives 0, where masking would give 0x7F. `data` has two entries whatever the type needs, so a
    // Start holds {0, 0}. The channel is the low half of the status byte: 0x9F is a Note On on
    // channel 15.
    const Row rows[] = {
        {{0xC0}, false, 0, 0, {}, {}},  // a Program Change needs its data byte
        {{0xB0, 0x80, 0x7F}, true, kControlChange, 0, {0, 127}, {}},
        {{0xF0, 0x01}, true, kSystemExclusive, 0, {0, 0}, {0xF0, 0x01}},  // no closing F7 is asked for
        {{0xA0, 0x10, 0x20}, false, 0, 0, {}, {}},                        // aftertouch: not kept
        {{}, false, 0, 0, {}, {}},
        {{0x9F, 0x3C, 0x40, 0x11}, true, kNoteOn, 15, {0x3C, 0x40}, {}},  // bytes after those needed are ignored
        {{0x85, 0x3C}, false, 0, 0, {}, {}},
        {{0xE2, 0xFF, 0x40}, true, kPitchBend, 2, {0, 0x40}, {}},
        {{0xC3, 0x90}, true, kProgramChange, 3, {0, 0}, {}},
        {{0xFA}, true, kStart, 0, {0, 0}, {}},
        {{0xFC}, true, kStop, 0, {0, 0}, {}},
        {{0xFB}, true, kContinue, 0, {0, 0}, {}},
        {{0xF2, 0x01, 0x02}, true, kSongPosition, 0, {1, 2}, {}},
        {{0xF2, 0x01}, false, 0, 0, {}, {}},
        {{0xF3, 0x81}, true, kSongSelect, 0, {0, 0}, {}},
        {{0x07, 0x01, 0x02}, false, 0, 0, {}, {}},
        {{0xF1, 0x01}, false, 0, 0, {}, {}},
        {{0xFF}, false, 0, 0, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.raw));
        const MidiMacroMessage m = MidiMacroMessage::fromRawBytes(row.raw);
        EXPECT_EQ(m.valid, row.valid ? 1 : 0);
        if (!row.valid) {
            EXPECT_EQ(m.byteLength(), 0) << "an invalid message has no type to encode";
            EXPECT_TRUE(m.encode().empty());
            continue;
        }
        EXPECT_EQ(m.type, row.type);
        EXPECT_EQ(m.channel, row.channel);
        EXPECT_EQ(m.data, row.data);
        EXPECT_EQ(m.sysex, row.sysex);
    }
}

// The comparison is on encoded bytes, not on the held data or the text. A Program Change built
// with one data byte comes back holding two, the second 0, and yet encodes the same. That is why
// both forms of Program Change and Song Select are in the list.
TEST(MidiMacroMessage, HexTextReadsBackAsTheSameMessageBytes) {
    const std::vector<MidiMacroMessage> messages{
        MidiMacroMessage(kControlChange, 3, 7, 100),
        MidiMacroMessage(kProgramChange, 15, 5),
        MidiMacroMessage(kProgramChange, 1, 5, 0),
        MidiMacroMessage(kNoteOn, 0, 60, 127),
        MidiMacroMessage(kNoteOff, 9, 60, 0),
        MidiMacroMessage(kPitchBend, 4, 0, 64),
        MidiMacroMessage(kSystemExclusive, Bytes{0xF0, 0x00, 0x01, 0x6C, 0x10, 0xF7}),
        MidiMacroMessage(kStart),
        MidiMacroMessage(kStop),
        MidiMacroMessage(kContinue),
        MidiMacroMessage(kSongPosition, 0, 0x7F, 0x01),
        MidiMacroMessage(kSongSelect, 9),
        MidiMacroMessage(kSongSelect, 0, 9, 64),
    };
    for (const MidiMacroMessage& m : messages) {
        SCOPED_TRACE(m.hexText());
        const MidiMacroMessage parsed = MidiMacroMessage::fromRawBytes(tokens(m.hexText()));
        EXPECT_EQ(parsed.valid, 1);
        EXPECT_EQ(parsed.encode(), m.encode());
        // byteLength() is worked out apart from the encoding here, so the two must agree for each
        // type in the list.
        EXPECT_EQ(static_cast<std::int32_t>(m.encode().size()), m.byteLength());
    }
    EXPECT_EQ(MidiMacroMessage(kStart).hexText(), "FA");
    EXPECT_EQ(MidiMacroMessage(kStop).hexText(), "FC");
    EXPECT_EQ(MidiMacroMessage(kContinue).hexText(), "FB");
}

TEST(MidiMacroMessage, LengthsAndTexts) {
    const MidiMacroMessage sysex(kSystemExclusive, Bytes{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7});
    EXPECT_EQ(sysex.byteLength(), 9) << "F0 and F7 counted";
    EXPECT_EQ(sysex.encode(), sysex.sysex);

    EXPECT_EQ(MidiMacroMessage(kNoteOff, 15, 1, 2).describe(), "Note Off Ch. 16 1 2");
    EXPECT_EQ(MidiMacroMessage(kPitchBend, 0, 0, 64).describe(), "Pitch Bend Ch. 1 0 64");
    EXPECT_EQ(MidiMacroMessage(kSongPosition, 0, 3, 4).describe(), "Song Position 3 4");
    // 11 and -1 are not message types. Such a message has an empty text, length 0 and no bytes, so
    // it adds nothing to a macro.
    EXPECT_EQ(MidiMacroMessage(11).describe(), "");
    EXPECT_EQ(MidiMacroMessage(11).byteLength(), 0);
    EXPECT_TRUE(MidiMacroMessage(-1).encode().empty());

    // Built from its type alone, a channel message still encodes all its bytes.
    EXPECT_EQ(MidiMacroMessage(kControlChange).encode(), (Bytes{0xB0, 0, 0}));
    // A channel outside 0..15 cannot turn the status into another message.
    EXPECT_EQ(MidiMacroMessage(kControlChange, 17, 1, 2).encode()[0], 0xB1);
}

// The sum checked is the bytes already in the list, minus those of a message being replaced (the
// optional third argument), plus those of the new one. It may reach 49 but not 50, one less than
// the area itself could hold.
TEST(MidiMacroMessage, TheLimitKeepsAMacroBelowFiftyBytes) {
    const std::vector<MidiMacroMessage> sixteenCc(16, MidiMacroMessage(kControlChange, 0, 1, 2));  // 48
    const std::vector<MidiMacroMessage> fifteenCcAndPc = [] {
        std::vector<MidiMacroMessage> m(15, MidiMacroMessage(kControlChange, 0, 1, 2));
        m.emplace_back(kProgramChange, 0, 1);
        return m;
    }();  // 47
    auto withStart = sixteenCc;
    withStart.emplace_back(kStart);  // 49

    EXPECT_TRUE(macroHasRoomFor(sixteenCc, 1)) << "48 + Start = 49";
    EXPECT_FALSE(macroHasRoomFor(withStart, 1)) << "49 + 1 = 50";
    EXPECT_FALSE(macroHasRoomFor(fifteenCcAndPc, 3)) << "47 + 3 = 50";
    EXPECT_TRUE(macroHasRoomFor(fifteenCcAndPc, 5, 3)) << "47 - 3 + 5 = 49";
    EXPECT_FALSE(macroHasRoomFor(fifteenCcAndPc, 6, 3)) << "47 - 3 + 6 = 50";
    EXPECT_TRUE(macroHasRoomFor({}, 49));
    EXPECT_FALSE(macroHasRoomFor({}, 50));
}

// Message areas no writer of this program leaves. Each is decoded from a
// buffer of exactly 50 bytes, so a read past the area fails under ASan.
TEST(MacroRecord, BadRecordsDecodeWithinTheArea) {
    // Builds an area from `message` repeated `times` times, then `tail`, then zeros up to 50
    // bytes. The padding holds no 0xF7, so it cannot close a System Exclusive that a row leaves
    // open.
    auto repeat = [](const Bytes& message, std::size_t times, Bytes tail = {}) {
        Bytes area;
        for (std::size_t i = 0; i < times; ++i) {
            area.insert(area.end(), message.begin(), message.end());
        }
        area.insert(area.end(), tail.begin(), tail.end());
        area.resize(50, 0);
        return area;
    };
    const Bytes cc{0xB0, 0x07, 0x64};
    struct Row {
        const char* what;
        Bytes area;
        std::size_t used;
        std::size_t messages;
    };
    // Used lengths above 50 count as 50. Decoding stops at the first byte that starts no complete
    // known message and keeps what came before: a leading 0x07 gives 0 messages although a valid
    // CC follows it. With used length 5 the second CC would need bytes 3 to 5, but only 3 and 4
    // count, so one message is left. In the row with 0xC0 at byte 49, sixteen CCs and the Start at
    // 48 give 17, and the Program Change has no room for its data byte.
    const Row rows[] = {
        {"used length 51", repeat({0xFA}, 50), 51, 50},
        {"used length 255", repeat(cc, 16, {0xFA, 0xFA}), 255, 18},
        {"a data byte first", repeat({0x07}, 1, cc), 50, 0},
        {"F0 without F7", repeat({0xFA}, 1, {0xF0, 0x00, 0x01, 0x6C}), 50, 1},
        {"F7 only past the used length", repeat({0xF0, 0x01, 0xF7}, 1), 2, 0},
        {"a CC starting at byte 48", repeat(cc, 16, {0xB0, 0x07}), 50, 16},
        {"a Program Change at byte 49", repeat(cc, 16, {0xFA, 0xC0}), 50, 17},
        {"Song Position at byte 48", repeat(cc, 16, {0xF2, 0x01}), 50, 16},
        {"Song Select at byte 49", repeat(cc, 16, {0xFA, 0xF3}), 50, 17},
        {"a CC cut by the used length", repeat(cc, 2), 5, 1},
        {"all 0xFF", Bytes(50, 0xFF), 255, 0},
        {"aftertouch", repeat({0xA0, 0x01, 0x02}, 1), 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto area = std::make_unique<std::uint8_t[]>(50);  // nothing after byte 49 to read by chance
        std::copy(row.area.begin(), row.area.end(), area.get());
        const auto messages = decodeMacroMessages(std::span<const std::uint8_t>(area.get(), 50), row.used);
        EXPECT_EQ(messages.size(), row.messages);

        // The same through a whole record from memory.
        Bytes slot = macroSlot(row.area, static_cast<std::uint8_t>(std::min<std::size_t>(row.used, 255)));
        // A used length such as 255 does not make decode() refuse the slot; the limit is applied
        // when the messages are read, so both ways must give equal lists.
        const auto record = MacroRecord::decode(slot, 1);
        ASSERT_TRUE(record);
        EXPECT_EQ(decodeMacro(*record), messages);
    }
}

TEST(MacroRecord, ChannelDataBytesFromMemoryAreKeptAsStored) {
    // Only Song Position reads its data through the 0x80 rule; the rest keep
    // what the memory holds, so writing back changes nothing.
    const Bytes area{0xB2, 0x90, 0xFF, 0xF2, 0x90, 0x05};
    // The two messages carry the same first data byte, 0x90: the Control Change gives it back
    // unchanged, the Song Position turns it into 0. fromRawBytes() differs here, as it also zeroes
    // such bytes in channel messages.
    const auto messages = decodeMacroMessages(area, area.size());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].encode(), (Bytes{0xB2, 0x90, 0xFF}));
    EXPECT_EQ(messages[1].encode(), (Bytes{0xF2, 0x00, 0x05}));
}

}  // namespace
}  // namespace orvel::midi

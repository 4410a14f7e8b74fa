// The hub's scene records and their byte images: golden bytes at the offsets
// of each image, the bounds on every count read from one, and the pedal codes.
// (The models' sizes and port names are the model catalogue's, tested there.)

#include "device/HubSceneRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace orvel {
namespace {

// Values wrap at 256: ramp(32, 0xF0) runs from 0xF0 over 0xFF to 0x0F. Callers choose the first
// value so that copied data can be told from zero fill.
std::vector<std::uint8_t> ramp(std::size_t n, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

// A record filled to its limit of 129 parameters, with a different value in each header field so
// that swapped offsets show. Parameter values start at 0x80 and wrap, so the last one is 0x00.
HUB_PEDAL_DATA samplePedal() {
    HUB_PEDAL_DATA pedal;
    pedal.productId = 262;
    pedal.midiChannel = 14;
    pedal.firmwareMajor = 1;
    pedal.firmwareMinor = 21;
    pedal.engaged = 3;
    pedal.paramCount = 129;
    for (std::size_t i = 0; i < pedal.params.size(); ++i) {
        pedal.params[i] = static_cast<std::uint8_t>(0x80 + i);
    }
    return pedal;
}

TEST(HubPedalRecordTest, GoldenBytesAndRoundTrip) {
    const HUB_PEDAL_DATA pedal = samplePedal();
    const HubPedalRecordBytes bytes = encodePedalRecord(pedal);
    // Seven header bytes and the full 129 parameter bytes: the record has this size whatever the
    // count says.
    ASSERT_EQ(bytes.size(), 136u);
    EXPECT_EQ(bytes[0], 0x06) << "product id 262 = 0x0106, little-endian";
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[2], 14);   // MIDI channel
    EXPECT_EQ(bytes[3], 1);    // firmware major
    EXPECT_EQ(bytes[4], 21);   // firmware minor
    EXPECT_EQ(bytes[5], 3);    // engaged
    EXPECT_EQ(bytes[6], 129);  // parameter count
    EXPECT_EQ(bytes[7], 0x80);
    EXPECT_EQ(bytes[135], static_cast<std::uint8_t>(0x80 + 128)) << "the 129th parameter byte is the last";
    EXPECT_EQ(decodePedalRecord(bytes), pedal);
}

TEST(HubPedalRecordTest, CountsBeyondTheRecordAreRefused) {
    HubPedalRecordBytes bytes = encodePedalRecord(samplePedal());
    // Byte 6 is the count; 130 is one more than the record can hold, so decoding must give nothing
    // rather than a shortened record.
    bytes[6] = 130;
    EXPECT_EQ(decodePedalRecord(bytes), std::nullopt);
    EXPECT_EQ(decodePedalRecord(std::span(bytes).first(135)), std::nullopt) << "one byte short";

    HUB_PEDAL_DATA pedal;
    // setParameters checks the size before it touches anything, which the comparison with a fresh
    // record proves for the count as well as for the bytes.
    EXPECT_FALSE(pedal.setParameters(ramp(130, 0)));
    EXPECT_EQ(pedal, HUB_PEDAL_DATA{}) << "a refused set changes nothing";
    pedal.paramCount = 200;  // a record filled field by field may still hold a wild count
    // The view is clamped to the array, so readers of a record with a count of 200 still get no
    // more than the 129 bytes that exist.
    EXPECT_EQ(pedal.parameters().size(), 129u);
}

// An editor copies its block into its scene slot on every change, and back when it shows the
// slot; neither copy may run past the slot's 129 bytes or the editor's block, whatever the count.
TEST(HubPedalRecordTest, ParameterCopiesAreBoundedByTheSlotAndTheBlock) {
    // The expected copy length is the smallest of the slot's count, the block's size and 129:
    // count 200 with a block of 250 gives 129, count 255 with a block of 42 gives 42.
    struct Case {
        std::uint8_t count;
        std::size_t blockSize;
        std::size_t copied;
    };
    for (const Case& c : {Case{38, 42, 38}, Case{42, 38, 38}, Case{129, 200, 129}, Case{200, 250, 129},
                          Case{255, 42, 42}, Case{0, 42, 0}}) {
        HUB_PEDAL_DATA pedal;
        pedal.paramCount = c.count;
        // Starting at 1 keeps the first 129 values free of zeros, so a byte that was not copied
        // cannot be mistaken for one that was.
        const std::vector<std::uint8_t> block = ramp(c.blockSize, 1);
        EXPECT_EQ(pedal.copyParametersFrom(block), c.copied) << int(c.count) << " into " << c.blockSize;
        for (std::size_t i = 0; i < pedal.params.size(); ++i) {
            EXPECT_EQ(pedal.params[i], i < c.copied ? block[i] : 0) << i;
        }
        EXPECT_EQ(pedal.paramCount, c.count) << "the count stays the slot's";

        // 0xEE marks the bytes the copy back must leave alone: the editor's block beyond the
        // copied length keeps its old content and is not zeroed.
        std::vector<std::uint8_t> back(c.blockSize, 0xEE);
        EXPECT_EQ(pedal.copyParametersTo(back), c.copied);
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i], i < c.copied ? block[i] : 0xEE) << i;
        }
    }
}

TEST(HubSceneBlockTest, GoldenBytesAtTheBackupOffsets) {
    HUB_SCENE_DATA scene;
    scene.hubFirmwareMajor = 1;
    scene.hubFirmwareMinor = 17;
    // The two bytes differ to show their order. The value is carried as it stands: 0x0203 is far
    // more than the slots of a scene, yet the decode below accepts it.
    scene.pedalCount = 0x0203;
    scene.pedals[0] = samplePedal();
    scene.pedals[4].productId = 250;
    scene.pedals[4].paramCount = 2;
    scene.pedals[4].params[0] = 0xAB;
    scene.pedals[4].params[1] = 0xCD;
    // The texts and both flags are set on purpose, so that the scan for zero bytes below would
    // find them if they leaked into the block.
    scene.name = "Not in the block";
    scene.notes = "Nor this";
    scene.emptyFlag = 1;
    scene.secondEmptyFlag = 1;
    scene.location = 77;

    const HubSceneBlock block = encodeSceneBlock(scene);
    ASSERT_EQ(block.size(), 776u);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 17);
    EXPECT_EQ(block[2], 0x03) << "pedal count little-endian";
    EXPECT_EQ(block[3], 0x02);
    const HubPedalRecordBytes slot0 = encodePedalRecord(scene.pedals[0]);
    EXPECT_TRUE(std::equal(slot0.begin(), slot0.end(), block.begin() + 4));
    // Slot records follow the four header bytes back to back, 136 bytes each, so slot 4 starts at
    // 548 and ends at 683.
    const std::size_t slot4 = 4 + 136 * 4;
    EXPECT_EQ(block[slot4], 0xFA);
    EXPECT_EQ(block[slot4 + 1], 0x00);
    EXPECT_EQ(block[slot4 + 6], 2);
    EXPECT_EQ(block[slot4 + 7], 0xAB);
    EXPECT_EQ(block[slot4 + 8], 0xCD);
    EXPECT_EQ(block[729], 77);
    // From 684 to the end only byte 729, the location, may be set.
    for (std::size_t i = 684; i < 776; ++i) {
        if (i != 729) {
            EXPECT_EQ(block[i], 0) << "byte " << i << ": texts and flags are not part of the block";
        }
    }

    const auto back = decodeSceneBlock(block);
    ASSERT_TRUE(back);
    // What the block does not carry comes back as the default value, so the expected scene drops
    // the name, the notes and the flags but keeps the location.
    HUB_SCENE_DATA expected = scene;
    expected.name.clear();
    expected.notes.clear();
    expected.emptyFlag = 0;
    expected.secondEmptyFlag = 0;
    EXPECT_EQ(*back, expected);
    EXPECT_EQ(encodeSceneBlock(*back), block);
}

TEST(HubSceneBlockTest, ShortBlocksAreZeroFilledAndOversizedOnesRefused) {
    HUB_SCENE_DATA scene;
    scene.pedals[0] = samplePedal();
    const HubSceneBlock block = encodeSceneBlock(scene);

    // 140 bytes cover the header and slot 0 only. The decoder treats the missing rest as zeros,
    // which makes the other slots empty instead of failing the read.
    const auto head = decodeSceneBlock(std::span(block).first(4 + 136));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->pedals[0], scene.pedals[0]);
    EXPECT_TRUE(head->pedals[1].isEmpty());

    // One byte more than the 776 of a full block.
    const std::vector<std::uint8_t> tooLong(777, 0);
    EXPECT_EQ(decodeSceneBlock(tooLong), std::nullopt);

    HubSceneBlock wild = block;
    // The count sits at 4 + 272 + 6 = 282. One bad slot refuses the whole block, although the
    // slots before it are sound.
    wild[4 + 136 * 2 + 6] = 200;  // slot 2's count
    EXPECT_EQ(decodeSceneBlock(wild), std::nullopt);
}

TEST(HubPedalCodesTest, PortCodesAndRawModels) {
    // The code is the id's low byte plus 56, again cut to a byte: 250 + 56 = 306 gives 50. For the
    // ids used here that equals the id minus 200, which is how the decoders get back from code to
    // id.
    EXPECT_EQ(hubPortCode(250), 50);
    EXPECT_EQ(hubPortCode(225), 25);
    EXPECT_EQ(hubPortCode(260), 60) << "low byte 4 plus 56";
    EXPECT_EQ(hubPortCode(270), 70);

    // Checked over every byte value, so a code accepted by mistake fails just like a missing one.
    // The gaps are part of the rule: 29 to 39, 53 to 59, 61 and 64 to 69 are refused.
    const std::set<int> accepted{20, 21, 22, 23, 24, 25, 26, 27, 28, 40, 41, 42, 43,
                                 44, 45, 46, 47, 48, 49, 50, 51, 52, 60, 62, 63, 70};
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(isAcceptedPortCode(code), accepted.count(code) == 1) << code;
    }
    for (int id = 200; id < 300; ++id) {
        EXPECT_EQ(passesParametersRaw(id), (id >= 248 && id <= 252) || id == 270) << id;
    }
}

TEST(HubPedalEntryTest, RawAndPairedEntries) {
    HUB_PEDAL_DATA raw;
    raw.productId = 250;
    raw.midiChannel = 3;
    raw.firmwareMinor = 18;
    raw.engaged = 1;
    // 250 is one of the raw models, so its 32 bytes travel unchanged and the count byte says 32.
    // An entry holds code, channel, firmware minor, engaged and count, with the data from byte 5.
    ASSERT_TRUE(raw.setParameters(ramp(32, 0xF0)));
    const auto rawEntry = encodePedalEntry(raw, true);
    ASSERT_TRUE(rawEntry);
    EXPECT_EQ((std::vector<std::uint8_t>(rawEntry->begin(), rawEntry->begin() + 8)),
              (std::vector<std::uint8_t>{50, 3, 18, 1, 32, 0xF0, 0xF1, 0xF2}));
    // 0xF0 + 31 = 0x10F, cut to a byte.
    EXPECT_EQ((*rawEntry)[5 + 31], 0x0F);
    EXPECT_EQ((*rawEntry)[5 + 32], 0) << "bytes after the data are zero";
    EXPECT_EQ((*encodePedalEntry(raw, false))[2], 0) << "a scene entry carries no firmware byte";

    HUB_PEDAL_DATA paired;
    paired.productId = 243;
    paired.midiChannel = 9;
    // 243 sends each byte as two, first the top bit and then the low seven bits: 0x7F becomes 0
    // 7F, 0x80 becomes 1 00 and 0xFF becomes 1 7F. The count byte gives the bytes on the wire, 6,
    // not the 3 parameters.
    ASSERT_TRUE(paired.setParameters(std::vector<std::uint8_t>{0x7F, 0x80, 0xFF}));
    const auto pairedEntry = encodePedalEntry(paired, true);
    ASSERT_TRUE(pairedEntry);
    EXPECT_EQ((std::vector<std::uint8_t>(pairedEntry->begin(), pairedEntry->begin() + 12)),
              (std::vector<std::uint8_t>{43, 9, 0, 0, 6, 0, 0x7F, 1, 0x00, 1, 0x7F, 0}));

    // An entry holds 128 data bytes: 128 raw bytes fit, 65 bytes as pairs do not.
    ASSERT_TRUE(raw.setParameters(ramp(128, 0)));
    raw.productId = 249;
    EXPECT_TRUE(encodePedalEntry(raw, true));
    // setParameters still takes 129 bytes, as a record has room for them, so encodePedalEntry has
    // to refuse what its smaller entry cannot hold. For pairs the limit is 64 parameters, since 65
    // would need 130 bytes.
    ASSERT_TRUE(raw.setParameters(ramp(129, 0)));
    EXPECT_FALSE(encodePedalEntry(raw, true));
    ASSERT_TRUE(paired.setParameters(ramp(64, 0)));
    EXPECT_TRUE(encodePedalEntry(paired, true));
    ASSERT_TRUE(paired.setParameters(ramp(65, 0)));
    EXPECT_FALSE(encodePedalEntry(paired, true));
}

TEST(HubSceneImageTest, NameLocationAndEntries) {
    HUB_SCENE_DATA scene;
    // fitSceneName counts characters, so six blanks are added to reach 32. That makes 34 bytes in
    // UTF-8, and the 32-byte field of the image drops the last two blanks, leaving four.
    scene.name = fitSceneName(wxString::FromUTF8("Grüße an alle Gitarristen!"));  // 26 characters, 28 bytes
    scene.pedals[2].productId = 270;
    scene.pedals[2].paramCount = 1;
    scene.pedals[2].params[0] = 0x99;
    scene.hubFirmwareMajor = 9;  // the hub's own header bytes are never written
    scene.pedalCount = 5;
    // The location in the image comes from the argument, here 42, and is found again at byte 702.
    const auto image = encodeSceneImage(scene, 42);
    ASSERT_TRUE(image);
    EXPECT_EQ((*image)[0] | (*image)[1] | (*image)[2] | (*image)[3], 0);
    EXPECT_EQ((*image)[4], 0) << "empty slots stay zero";
    // Entries are 133 bytes apart here, not 136 as in the block: five bytes of header and 128 of
    // data. Slot 2 starts at 270, and the five slots end at 669, where the name begins.
    const std::size_t entry2 = 4 + 133 * 2;
    EXPECT_EQ((*image)[entry2], 70);
    EXPECT_EQ((*image)[entry2 + 4], 1);
    EXPECT_EQ((*image)[entry2 + 5], 0x99);
    const std::string name(image->begin() + 669, image->begin() + 701);
    EXPECT_EQ(wxString::FromUTF8(name.c_str()), wxString::FromUTF8("Grüße an alle Gitarristen!    "))
        << "32 bytes: the blank padding is cut where the UTF-8 bytes end";
    EXPECT_EQ((*image)[701], 0);
    EXPECT_EQ((*image)[702], 42);
    EXPECT_EQ((*image)[703], 0);
}

// The record sizes of the few models these tests use (the catalogue's own
// table is tested with the catalogue): 240 and 243 travel as 7-bit pairs,
// 249, 250 and 252 raw; 222 has no settings.
int testRecordSize(int productId) {
    // Sizes are parameter bytes, before any split into pairs. 222 falls to the default, and the
    // size 0 then demands a count of 0.
    switch (productId) {
        case 240:
            return 42;
        case 243:
            return 38;
        case 249:
            return 128;
        case 250:
            return 32;
        case 252:
            return 112;
        default:
            return 0;
    }
}

TEST(HubSceneImageTest, EachEntryIsReadByItsCountByteWhichMustBeItsModelsRecord) {
    std::vector<std::uint8_t> image(704, 0);
    image[0] = 1;
    image[1] = 17;
    // The two count bytes differ to show the order, which is the reverse of the little-endian
    // count in the scene block.
    image[2] = 0x01;  // pedal count big-endian on the wire
    image[3] = 0x02;

    // The decoder gets the number of bytes received, the location to store in the scene and a
    // function that tells each model's record size. With all entry codes at 0 this read must
    // succeed with empty slots.
    auto scene = decodeSceneImage(image, 704, 8, &testRecordSize);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->pedalCount, 0x0102);
    EXPECT_EQ(scene->hubFirmwareMinor, 17);
    EXPECT_EQ(scene->location, 8);

    struct Case {
        const char* name;
        std::size_t slot;
        std::uint8_t code;
        std::uint8_t count;
        // How much of the image counts as received. The buffer always has 704 bytes, so data
        // beyond this limit is present in memory and must still not be used.
        std::size_t received;
        bool ok;
        // The expected number of parameters after decoding, so half the wire count for a paired
        // model.
        int paramCount;
    };
    // For the limits at slot 0, the data starts at 4 + 5 = 9 and 32 raw bytes end at 41: 41
    // received bytes are enough and 36 are not. A 240 needs 42 * 2 = 84 on the wire. Code 29
    // belongs to no model, so its count of 255 is not looked at.
    const Case cases[] = {
        {"raw 128 bytes of a 249 fill the entry", 0, 49, 128, 704, true, 128},
        {"a 252's 112 raw bytes", 0, 52, 112, 704, true, 112},
        {"a 252 claiming 129 bytes", 0, 52, 129, 704, false, 0},
        {"a 252 record one byte short", 0, 52, 111, 704, false, 0},
        {"a 252 record one byte long", 0, 52, 113, 704, false, 0},
        {"a 240's 42 bytes as 84 pair bytes", 0, 40, 84, 704, true, 42},
        {"a 240 counting its bytes, not its pair bytes", 0, 40, 42, 704, false, 0},
        {"an odd pair count", 0, 40, 83, 704, false, 0},
        {"pair count 130 runs past the entry", 0, 40, 130, 704, false, 0},
        {"a model without settings, count 0", 0, 22, 0, 704, true, 0},
        {"a model without settings claiming 2 bytes", 0, 22, 2, 704, false, 0},
        {"data beyond the received bytes", 0, 50, 32, 36, false, 0},
        {"data ends exactly at the received bytes", 0, 50, 32, 41, true, 32},
        {"the last entry's wrong count fails the whole read", 4, 52, 100, 704, false, 0},
        {"unknown code 29 is an empty slot, whatever its count", 0, 29, 255, 704, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> trial = image;
        const std::size_t at = 4 + 133 * c.slot;
        trial[at] = c.code;
        trial[at + 4] = c.count;
        // Bytes right behind the data a wrong count would take in.
        std::fill(trial.begin() + static_cast<std::ptrdiff_t>(at + 5),
                  trial.begin() + static_cast<std::ptrdiff_t>(at + 133), std::uint8_t{0x5A});
        scene = decodeSceneImage(trial, c.received, 0, &testRecordSize);
        // An assertion, since the scene is read through the optional just below.
        ASSERT_EQ(scene.has_value(), c.ok);
        if (c.ok) {
            const HUB_PEDAL_DATA& pedal = scene->pedals[c.slot];
            EXPECT_EQ(pedal.paramCount, c.paramCount);
            // A known code maps back to its id by adding 200; an unknown one leaves product id 0,
            // the mark of an empty slot.
            EXPECT_EQ(pedal.productId, isAcceptedPortCode(c.code) ? c.code + 200 : 0);
            EXPECT_TRUE(std::all_of(pedal.params.begin() + c.paramCount, pedal.params.end(), [](std::uint8_t b) {
                return b == 0;
            })) << "nothing past the record is taken";
        }
    }
}

TEST(HubPedalPresetEntryTest, TheCountByteMustBeTheAskedModelsRecord) {
    struct Case {
        const char* name;
        std::uint8_t code;
        // Given in parameter bytes. The decoder works out the wire count itself, so 38 for a
        // paired model means that the entry must say 76.
        std::size_t paramSize;  // the record of the model asked for
        std::uint8_t count;
        std::size_t received;
        bool ok;
    };
    // The count has to match exactly; short counts are refused like long ones, because the bytes
    // behind the data are not the pedal's. For the 220 entry, 128 parameters would need 256 pair
    // bytes, so a count of 128 is wrong even though it equals the asked size.
    const Case cases[] = {
        {"222 has no settings", 22, 0, 0, 160, true},
        {"222 claiming 99 bytes", 22, 0, 99, 160, false},
        {"243: 38 bytes as 76 pair bytes", 43, 38, 76, 160, true},
        {"243: 76 pair bytes end at 81", 43, 38, 76, 80, false},
        {"243 counting 38 bytes where its pairs are 76", 43, 38, 38, 160, false},
        {"243 two pair bytes long", 43, 38, 78, 160, false},
        {"252: 112 raw bytes", 52, 112, 112, 160, true},
        {"252: a short record is not filled from what follows", 52, 112, 100, 160, false},
        {"252 claiming 129 bytes", 52, 112, 129, 160, false},
        {"the entry says 220 where 249 was asked: 256 pair bytes", 20, 128, 128, 160, false},
        {"port code 0: no pedal answered", 0, 38, 76, 160, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filler is not zero, so bytes taken from beyond the record would be noticed as wrong
        // values.
        std::vector<std::uint8_t> entry(160, 0x5A);
        entry[0] = c.code;
        entry[1] = 7;
        entry[2] = 18;
        entry[3] = 1;
        entry[4] = c.count;
        // The form follows the code in the entry itself, not the model that was asked for.
        const bool raw = passesParametersRaw(c.code + 200);
        // The second condition stops the pairs at the end of the buffer: for 128 parameters the
        // last pair written is i = 76, at bytes 157 and 158.
        for (std::size_t i = 0; i < c.paramSize && 6 + 2 * i < entry.size(); ++i) {
            if (raw) {
                entry[5 + i] = static_cast<std::uint8_t>(0x80 + i);
            } else {
                // Top bit i & 1 and low bits i, so parameter 3 is the pair 1, 3 and decodes to
                // 0x83. The raw form stores 0x80 + 3, the same value, which lets one check below
                // serve both forms.
                entry[5 + 2 * i] = static_cast<std::uint8_t>(i & 1);
                entry[6 + 2 * i] = static_cast<std::uint8_t>(i);
            }
        }
        const auto pedal = decodePedalPresetEntry(entry, c.received, c.paramSize);
        ASSERT_EQ(pedal.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(pedal->productId, c.code + 200);
            EXPECT_EQ(pedal->midiChannel, 7);
            EXPECT_EQ(pedal->firmwareMajor, 1);
            EXPECT_EQ(pedal->firmwareMinor, 18);
            EXPECT_EQ(pedal->engaged, 1);
            ASSERT_EQ(pedal->paramCount, c.paramSize);
            // Skips the model without settings, which has no parameter 3 to compare.
            if (c.paramSize > 3) {
                EXPECT_EQ(pedal->params[3], 0x83);
            }
        }
    }
}

TEST(HubSceneNameTest, CutAndPadded) {
    // 40 characters go in and the first 32 stay. Shorter names are filled with blanks on the
    // right, so the result has 32 characters in either case.
    EXPECT_EQ(fitSceneName("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(fitSceneName("Intro"), "Intro" + wxString(' ', 27));
    EXPECT_EQ(fitSceneName(""), wxString(' ', 32));
}

// The engage buttons' whole table: each row is the engaged byte before a
// press, the byte after it and whether the pressed button then shows engaged.
TEST(EngageToggleTest, EveryPressOfBothModelsKinds) {
    struct Case {
        int productId;
        EngageButton button;
        std::uint8_t before;
        std::uint8_t after;
        bool shown;
    };
    // For 263, button a is bit 0 and button b is bit 1, so b on 3 gives 1 and leaves the other
    // engine on. A byte above 3 is passed through unchanged. The other model treats the byte as
    // plain on or off, so 2, 3 and 200 all turn off to 0.
    const Case cases[] = {
        // Model 263: each button toggles its engine's bit.
        {263, EngageButton::a, 0, 1, true},
        {263, EngageButton::a, 1, 0, false},
        {263, EngageButton::a, 2, 3, true},
        {263, EngageButton::a, 3, 2, false},
        {263, EngageButton::a, 4, 4, false},  // no engine's state: kept, shown bypassed
        {263, EngageButton::b, 0, 2, true},
        {263, EngageButton::b, 1, 3, true},
        {263, EngageButton::b, 2, 0, false},
        {263, EngageButton::b, 3, 1, false},
        {263, EngageButton::b, 4, 4, false},
        // One engine: off goes on, anything else goes off.
        {244, EngageButton::a, 0, 1, true},
        {244, EngageButton::a, 1, 0, false},
        {244, EngageButton::a, 2, 0, false},
        {244, EngageButton::a, 3, 0, false},
        {244, EngageButton::a, 200, 0, false},
    };
    for (const Case& c : cases) {
        const EngageToggle toggled = toggleEngaged(c.productId, c.button, c.before);
        const char button = c.button == EngageButton::a ? 'A' : 'B';
        EXPECT_EQ(toggled.engaged, c.after) << c.productId << " " << button << " from " << int(c.before);
        EXPECT_EQ(toggled.buttonEngaged, c.shown) << c.productId << " " << button << " from " << int(c.before);
        // What the button shows afterwards is what the new byte says.
        EXPECT_EQ(engineEngaged(c.productId, c.button, toggled.engaged), c.shown)
            << c.productId << " " << button << " from " << int(c.before);
    }
}

TEST(EngageToggleTest, ButtonsShowTheirEnginesState) {
    // Model 263 with byte 2: A bypassed, B engaged; 3 both; above 3 neither.
    EXPECT_FALSE(engineEngaged(263, EngageButton::a, 2));
    EXPECT_TRUE(engineEngaged(263, EngageButton::b, 2));
    EXPECT_TRUE(engineEngaged(263, EngageButton::a, 3));
    EXPECT_TRUE(engineEngaged(263, EngageButton::b, 3));
    // 5 has bit 0 set and 6 has bit 1 set, yet both show bypassed: above 3 the byte is no longer
    // read as bits.
    EXPECT_FALSE(engineEngaged(263, EngageButton::a, 5));
    EXPECT_FALSE(engineEngaged(263, EngageButton::b, 6));
    // Other models: button A by any non-zero byte; they have no button B.
    EXPECT_TRUE(engineEngaged(270, EngageButton::a, 7));
    EXPECT_FALSE(engineEngaged(270, EngageButton::a, 0));
    // 7 has bit 1 set too, but that bit has a meaning for model 263 alone.
    EXPECT_FALSE(engineEngaged(270, EngageButton::b, 7));
}

}  // namespace
}  // namespace orvel

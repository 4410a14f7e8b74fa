// The Quintar Lo-Fi (253): locations without a parameter table, the packed
// preset byte of its identification, and its DSP commands.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"
#include "formats/FixedPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace orvel::testing {
namespace {

// With no parameter rows the reset map has nothing to assign, so all 128 entries keep the value
// 255.
TEST(TY253Tables, LocationsButNoParameters) {
    const auto device = makeFamilyDevice(productIdOfModel(253));
    EXPECT_EQ(locationsOf(device->m_presetLocations), presetMemoryLocations());
    EXPECT_TRUE(device->m_factoryLocations.empty());
    EXPECT_TRUE(device->m_paramInfos.empty());
    EXPECT_EQ(defaultMidiMap(device->m_paramInfos), std::vector<std::uint8_t>(128, 255));
}

class TY253Identification : public FamilyFixture {};

// Byte 3 is the hardware byte here, byte 37 the preset (bits 0-6) with the
// edited flag (bit 7), bytes 35-36 the counter; the model number stays.
TEST_F(TY253Identification, PackedPresetByteAndHardwareInByte3) {
    plug(253);
    // 0x40 is 64, so a device that took byte 3 for its model number would report 64 in place of
    // 253.
    pedal->setHardwareByte(0x40);
    pedal->setPresetIndex(5);
    pedal->setEdited(true);  // byte 37 = 0x85
    pedal->setPresetChangeCounter(0x0102);
    const std::vector<std::uint8_t> reply = device->queryDeviceInfo();
    // Index 37 is the last byte of a 38-byte reply, so the size must be asserted before it is
    // read.
    ASSERT_EQ(reply.size(), 38u);
    EXPECT_EQ(reply[37], 0x85);
    EXPECT_EQ(identifiedState(*device), (IdentifiedState{253, 0x40, 5, true, 0x0102}));

    // This is the opposite mix, byte 37 = 0x7F: all seven preset bits are set and the flag is
    // clear. It fails if the mask for the preset is too narrow or if the flag is taken from a
    // preset bit.
    pedal->setPresetIndex(127);
    pedal->setEdited(false);
    device->queryDeviceInfo();
    EXPECT_EQ(device->m_currentPreset, 127);
    EXPECT_FALSE(device->m_presetEdited);
}

// ---- DSP commands ----

class TY253Dsp : public FamilyFixture {
protected:
    void SetUp() override { plug(253); }
    // The cast is made on each call and throws std::bad_cast if the plugged device is of another
    // class, so a wrong model fails the test at once.
    TY253_USB& quintar() { return dynamic_cast<TY253_USB&>(*device); }
};

// Four bytes big-endian per word.
std::vector<std::uint8_t> words(std::initializer_list<std::uint32_t> values) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t w : values) {
        // The shift must be signed, as the loop ends when it reaches -8. 0x00400000 yields the
        // bytes 00, 40, 00, 00.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(w >> shift));
        }
    }
    return bytes;
}

// The report is taken by value, so the caller's head stays unchanged. Bytes 0 to 2 hold the
// command and the address, and the words start at byte 3; five of them fill bytes 3 to 22. The
// copy does not check bounds, so the report must be long enough.
sim::Report withWords(sim::Report head, std::initializer_list<std::uint32_t> values) {
    const auto bytes = words(values);
    std::copy(bytes.begin(), bytes.end(), head.begin() + 3);
    return head;
}

TEST_F(TY253Dsp, EachCommandSendsItsRequestBytes) {
    const BiquadCoefficients passThrough{0, 0, 1.0, 0, 0};
    // b1 is 0.7, not 0, so a four-word write that wrongly included it would differ from the
    // expected bytes. The first word is -1.9 times 0x800000, rounded to -0xF33333, and adding
    // 0x10000000 gives 0xF0CCCCD.
    const BiquadCoefficients withB1{-1.9, 0.5, 0.25, 0.7, -0.25};
    struct Case {
        const char* name;
        // One signature serves all commands, so the reads cast their double to int. The loop
        // ignores the result, since only the bytes sent matter here.
        std::function<int(TY253_USB&)> call;
        sim::Report expected;
    };
    const Case cases[] = {
        {"five-word pass-through stage at 60", [&](TY253_USB& d) { return d.writeBiquad(60, passThrough); },
         withWords(outReport({0x72, 0x00, 0x3C}), {0, 0, 0x800000, 0, 0})},
        {"four-word record form: a1, a2, b0, b2 and no b1", [&](TY253_USB& d) { return d.writeDspWords4(28, withB1); },
         withWords(outReport({0x73, 0x00, 0x1C}), {0xF0CCCCD, 0x400000, 0x200000, 0xFE00000})},
        {"four values in argument order; -1.9 as its 28-bit two's complement",
         [](TY253_USB& d) { return d.writeDspWords4Values(0x1234, -1.9, 1.0, -1.0, 0.5); },
         withWords(outReport({0x73, 0x12, 0x34}), {0x0F0CCCCD, 0x800000, 0xF800000, 0x400000})},
        {"word read at 237", [](TY253_USB& d) { return static_cast<int>(d.readDspWord(237)); },
         outReport({0x3B, 0x00, 0x00, 0xED})},
        {"bit-error level of type 2, depth 3 at 1102 + 10·2 + 3",
         [](TY253_USB& d) { return static_cast<int>(d.readDspWord(1102 + 10 * 2 + 3)); },
         outReport({0x3B, 0x00, 0x04, 0x65})},
        {"command 0x60 alone", [](TY253_USB& d) { return d.sendCommand60(); }, outReport({0x60})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the record first leaves just the request of this case, so the comparison also
        // fails if a command sends a second report.
        transport->clearRecord();
        c.call(quintar());
        EXPECT_EQ(sent(), std::vector<sim::Report>{c.expected});
    }
    EXPECT_EQ(pedal->command60Count(), 1);
}

TEST_F(TY253Dsp, StagesLandInDspMemoryAndWritesReturnTheWriteResult) {
    const BiquadCoefficients cut = biquadLowPass(500.0, 1.0, 0.0, 48000.0);
    EXPECT_EQ(quintar().writeBiquad(70, cut), 39);
    // This is the order in DSP memory, one word per address: a1 at 70 up to b2 at 74.
    const double written[] = {cut.a1, cut.a2, cut.b0, cut.b1, cut.b2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pedal->dspWord(static_cast<std::int16_t>(70 + i)),
                  static_cast<std::uint32_t>(encodeFixed28(written[i])))
            << i;
    }
    EXPECT_EQ(quintar().writeDspWords4Values(28, -1.99107936, 0.99114598, 0.00427, -0.00427), 39);
    EXPECT_EQ(pedal->dspWord(28), static_cast<std::uint32_t>(encodeFixed28(-1.99107936)));
    EXPECT_EQ(pedal->dspWord(31), static_cast<std::uint32_t>(encodeFixed28(-0.00427)));
    // The four values fill 28 to 31, so a word at 32 would mean that the five-word form had been
    // sent.
    EXPECT_EQ(pedal->dspWord(32), 0u) << "four words only";
    EXPECT_TRUE(replyTimeouts().empty()) << "no write waits for a reply";

    // Unplugging comes last because the same commands must then return -1, where the connected
    // writes above returned 39.
    transport->unplug(path);
    EXPECT_EQ(quintar().writeBiquad(70, cut), -1);
    EXPECT_EQ(quintar().writeDspWords4(28, cut), -1);
    EXPECT_EQ(quintar().sendCommand60(), -1);
}

// The word is read unsigned: a negative fixed-point word reads as 16 or more.
TEST_F(TY253Dsp, ReadDspWordScalesTheUnsignedWordAndGives0OnFailure) {
    struct Case {
        std::uint32_t word;
        double value;
    };
    // 0x0FFFFFFF is the largest 28-bit word and reads as one step of 2^-23 below 32; read as
    // signed it would be -2^-23.
    for (const Case c :
         {Case{0x00800000, 1.0}, Case{0x0FFFFFFF, 32.0 - std::ldexp(1.0, -23)}, Case{0, 0.0}, Case{0x00400000, 0.5}}) {
        SCOPED_TRACE(c.word);
        pedal->setDspWord(237, c.word);
        EXPECT_DOUBLE_EQ(quintar().readDspWord(237), c.value);
    }
    EXPECT_EQ(replyTimeouts().back(), 1000);

    // The stored word is 1.0, so each 0.0 below comes from the failed reply and not from memory. A
    // caller cannot tell such a failure from a stored 0, which reads the same.
    pedal->setDspWord(237, 0x00800000);
    transport->injectFault(path, sim::Fault::wrongReplyCode(0x3C));
    EXPECT_EQ(quintar().readDspWord(237), 0.0);
    transport->injectFault(path, sim::Fault::shortReport(4));
    EXPECT_EQ(quintar().readDspWord(237), 0.0);
    transport->injectFault(path, sim::Fault::noReply());
    EXPECT_EQ(quintar().readDspWord(237), 0.0);
    // Each fault affects one exchange only, so this read succeeds and shows that the three
    // failures left nothing behind.
    EXPECT_EQ(quintar().readDspWord(237), 1.0);
}

}  // namespace
}  // namespace orvel::testing

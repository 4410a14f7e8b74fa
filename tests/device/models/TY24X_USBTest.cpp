// The family's commands, end to end through the fake transport and the family
// emulator: the bytes each request carries, round trips of the edit buffer,
// EEPROM, MIDI map, globals and DSP words, and what a failed exchange leaves.

#include "FamilyFixture.h"

#include "sim/ScriptedDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace orvel::testing {
namespace {

using sim::Fault;

class TY24XCommands : public FamilyFixture {};

// ---- Requests, byte for byte ----

struct RequestCase {
    const char* name;
    std::function<void(TY24X_USB&)> call;
    std::vector<sim::Report> expected;  // every report sent, in order
};

std::vector<sim::Report> eepromQuarters(std::uint8_t command) {
    std::vector<sim::Report> reports;
    for (std::uint8_t address : {0x80, 0xA0, 0xC0, 0xE0}) {
        reports.push_back(outReport({command, address, 32}));
    }
    return reports;
}

sim::Report withData(sim::Report head, std::size_t at, const std::vector<std::uint8_t>& data) {
    std::copy(data.begin(), data.end(), head.begin() + static_cast<std::ptrdiff_t>(at));
    return head;
}

TEST_F(TY24XCommands, EachCommandSendsItsRequestBytes) {
    plug(245);
    const auto block = pattern(13);
    std::vector<std::uint8_t> map(128, 255);
    map[7] = 3;
    std::vector<sim::Report> mapWrites;
    for (int q = 0; q < 4; ++q) {
        const auto first = map.begin() + q * 32;
        mapWrites.push_back(withData(outReport({0x81, static_cast<std::uint8_t>(0x80 + q * 32), 32}), 3,
                                     std::vector<std::uint8_t>(first, first + 32)));
    }
    const RequestCase cases[] = {
        {"setParam: id, value big-endian",
         [](TY24X_USB& d) { d.setParam(5, 0x1234); },
         {outReport({0x70, 5, 0x12, 0x34})}},
        {"setParam: low 8 bits of the id", [](TY24X_USB& d) { d.setParam(0x1FF, 7); }, {outReport({0x70, 0xFF, 0, 7})}},
        {"setParamWide: id 300, value -2",
         [](TY24X_USB& d) { d.setParamWide(300, static_cast<std::uint32_t>(-2)); },
         {outReport({0x71, 0x01, 0x2C, 0xFF, 0xFF, 0xFF, 0xFE})}},
        {"readDspMemory: positive address",
         [](TY24X_USB& d) { d.readDspMemory(0x1234, 0); },
         {outReport({0x3B, 0x00, 0x12, 0x34, 0})}},
        {"readDspMemory: -1 sign-extended, bank",
         [](TY24X_USB& d) { d.readDspMemory(-1, 2); },
         {outReport({0x3B, 0xFF, 0xFF, 0xFF, 2})}},
        {"sendPresetChunk: apply sends mode 2",
         [&](TY24X_USB& d) { d.sendPresetChunk(block, 40, 13, 0, true); },
         {withData(outReport({0x76, 2, 40, 13}), 4, block)}},
        {"sendPresetChunk: without apply the mode goes as given",
         [&](TY24X_USB& d) { d.sendPresetChunk(block, 25, 13, 1, false); },
         {withData(outReport({0x76, 1, 25, 13}), 4, block)}},
        {"readEditBuffer of 53: two parts",
         [](TY24X_USB& d) {
             std::vector<std::uint8_t> buffer(53);
             d.readEditBuffer(buffer, 53);
         },
         {outReport({0x75, 0, 0, 32}), outReport({0x75, 0, 32, 21})}},
        {"readEeprom", [](TY24X_USB& d) { d.readEeprom(0x40, 32); }, {outReport({0x80, 0x40, 32})}},
        {"writeEeprom: data from byte 4",
         [&](TY24X_USB& d) { d.writeEeprom(0x20, 13, block); },
         {withData(outReport({0x81, 0x20, 13}), 3, block)}},
        {"readGlobals asks for the device information", [](TY24X_USB& d) { d.readGlobals(6); }, {outReport({0x45})}},
        {"setGlobal", [](TY24X_USB& d) { d.setGlobal(3, 0x81); }, {outReport({0x6F, 3, 0x81})}},
        {"readMidiMap: four quarters of EEPROM 128-255", [](TY24X_USB& d) { d.readMidiMap(); }, eepromQuarters(0x80)},
        {"writeMidiMap: four quarters", [&](TY24X_USB& d) { d.writeMidiMap(map); }, mapWrites},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        transport->clearRecord();
        c.call(*device);
        EXPECT_EQ(sent(), c.expected);
    }
}

TEST_F(TY24XCommands, CommandsWithoutReplyReturnTheWriteResult) {
    plug(240);
    EXPECT_EQ(device->setParam(1, 2), 39);
    EXPECT_EQ(device->setParamWide(1, 2), 39);
    EXPECT_EQ(device->setGlobal(1, 2), 39);
    EXPECT_EQ(device->sendPresetChunk(pattern(13), 29, 13, 0, true), 39);
    EXPECT_TRUE(replyTimeouts().empty()) << "none of them waits for a reply";

    transport->unplug(path);
    EXPECT_EQ(device->setParam(1, 2), -1);
    EXPECT_EQ(device->setParamWide(1, 2), -1) << "a lost write is not reported as sent";
    EXPECT_EQ(device->setGlobal(1, 2), -1);
    EXPECT_EQ(device->sendPresetChunk(pattern(13), 29, 13, 0, true), -1);
}

// Parts of a whole edit buffer: (mode, offset, size).
struct Part {
    int mode;
    int offset;
    int size;
    bool operator==(const Part&) const = default;
};

std::vector<Part> partsOf(const std::vector<sim::Report>& reports) {
    std::vector<Part> parts;
    for (const auto& r : reports) {
        if (r[0] == 0x76) {
            parts.push_back({r[1], r[2], r[3]});
        }
    }
    return parts;
}

TEST_F(TY24XCommands, WriteEditBufferCutsTheBufferIntoPartsTheLastWithMode1) {
    plug(250);
    struct Case {
        int length;
        std::vector<Part> parts;
    };
    const Case cases[] = {
        {42, {{0, 0, 32}, {1, 32, 10}}},
        {128, {{0, 0, 32}, {0, 32, 32}, {0, 64, 32}, {1, 96, 32}}},
        {236,
         {{0, 0, 32}, {0, 32, 32}, {0, 64, 32}, {0, 96, 32}, {0, 128, 32}, {0, 160, 32}, {0, 192, 32}, {1, 224, 12}}},
        {13, {{1, 0, 13}}},
        {256,
         {{0, 0, 32}, {0, 32, 32}, {0, 64, 32}, {0, 96, 32}, {0, 128, 32}, {0, 160, 32}, {0, 192, 32}, {1, 224, 32}}},
    };
    const auto data = pattern(256);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        transport->clearRecord();
        EXPECT_EQ(device->writeEditBuffer(data, c.length), 39);
        const auto reports = sent();
        EXPECT_EQ(partsOf(reports), c.parts);
        for (const auto& r : reports) {
            EXPECT_TRUE(std::equal(r.begin() + 4, r.begin() + 4 + r[3], data.begin() + r[2])) << "part at " << +r[2];
        }
    }
    transport->clearRecord();
    EXPECT_EQ(device->writeEditBuffer(data, 0), 0);
    EXPECT_TRUE(sent().empty());
}

// ---- Round trips with the emulated pedal ----

TEST_F(TY24XCommands, EditBufferRoundTripsAtEveryFamilyLength) {
    for (const auto& [model, length] : {std::pair{240, 42}, std::pair{249, 128}, std::pair{250, 236}}) {
        SCOPED_TRACE(model);
        plug(model);
        const auto sound = pattern(static_cast<std::size_t>(length), static_cast<std::uint8_t>(model));
        EXPECT_EQ(device->writeEditBuffer(sound, length), 39);
        EXPECT_EQ(pedal->editBuffer(), sound);
        EXPECT_EQ(pedal->completedEditBufferWrites(), 1) << "exactly one part said 'last'";

        std::vector<std::uint8_t> read(static_cast<std::size_t>(length), 0xEE);
        EXPECT_EQ(device->readEditBuffer(read, length), 38);
        EXPECT_EQ(read, sound);
        EXPECT_TRUE(device->m_presetEdited) << "a written buffer is an edited preset";
    }
}

TEST_F(TY24XCommands, EepromRoundTripsInStepsOf32) {
    plug(244);
    const auto image = pattern(256, 9);
    for (int address = 0; address < 256; address += 32) {
        device->writeEeprom(address, 32,
                            std::vector<std::uint8_t>(image.begin() + address, image.begin() + address + 32));
    }
    EXPECT_TRUE(std::equal(image.begin(), image.end(), pedal->eeprom().begin()));
    std::vector<std::uint8_t> read;
    for (int address = 0; address < 256; address += 32) {
        const auto part = device->readEeprom(address, 32);
        ASSERT_EQ(part.size(), 32u);
        read.insert(read.end(), part.begin(), part.end());
    }
    EXPECT_EQ(read, image);
    EXPECT_EQ(device->readEeprom(5, 3), std::vector<std::uint8_t>(image.begin() + 5, image.begin() + 8));
}

TEST_F(TY24XCommands, MidiMapRoundTripsThroughTheUpperHalfOfTheEeprom) {
    plug(242);
    pedal->loadEeprom(0, std::vector<std::uint8_t>(128, 0x11));  // the lower half is not the map
    std::vector<std::uint8_t> map(128, 255);
    map[0] = 4;
    map[93] = 250;
    map[127] = 0;
    device->writeMidiMap(map);
    const auto eeprom = pedal->eeprom();
    EXPECT_TRUE(std::equal(map.begin(), map.end(), eeprom.begin() + 128));
    EXPECT_EQ(eeprom[127], 0x11) << "nothing written below address 128";
    EXPECT_EQ(device->readMidiMap(), map);
}

TEST_F(TY24XCommands, GlobalsAndDspWordsRoundTrip) {
    plug(247);
    EXPECT_EQ(device->setGlobal(2, 9), 39);
    EXPECT_EQ(device->setGlobal(10, 0x7F), 39);
    const auto globals = device->readGlobals(12);
    ASSERT_EQ(globals.size(), 12u);
    EXPECT_EQ(globals[2], 9);
    EXPECT_EQ(globals[10], 0x7F);
    EXPECT_EQ(device->readGlobals(33).size(), 33u) << "reply bytes 5 to 37";

    device->setParamWide(12, 0x00800000);
    device->setParamWide(0xFFFF, 0x0F800000);  // DSP address -1
    auto words = device->readDspMemory(12, 0);
    ASSERT_EQ(words.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(words.begin(), words.begin() + 4), (std::vector<std::uint8_t>{0, 0x80, 0, 0}));
    words = device->readDspMemory(-1, 0);
    ASSERT_EQ(words.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(words.begin(), words.begin() + 4),
              (std::vector<std::uint8_t>{0x0F, 0x80, 0, 0}));
}

// ---- Edited flag and current preset from edit-buffer replies ----

struct ReplyFieldsCase {
    int model;
    std::uint8_t editedByte;
    std::uint8_t presetIndex;
    bool edited;
    int currentPreset;
};

TEST_F(TY24XCommands, EditBufferReplySetsEditedFlagAndCurrentPreset) {
    const ReplyFieldsCase cases[] = {
        // Pedal index 4 is toggle position 1.
        {.model = 245, .editedByte = 1, .presetIndex = 4, .edited = true, .currentPreset = 1},
        // Only 1 means edited; index 0 is user preset location 3.
        {.model = 245, .editedByte = 2, .presetIndex = 0, .edited = false, .currentPreset = 3},
        // Index 3 is the first toggle position, location 0.
        {.model = 240, .editedByte = 0, .presetIndex = 3, .edited = false, .currentPreset = 0},
        {.model = 240, .editedByte = 1, .presetIndex = 5, .edited = true, .currentPreset = 2},
        // Beyond the six-entry table: no location.
        {.model = 245, .editedByte = 1, .presetIndex = 6, .edited = true, .currentPreset = -1},
        {.model = 245, .editedByte = 1, .presetIndex = 255, .edited = true, .currentPreset = -1},
        // The 128-preset models report their own number.
        {.model = 249, .editedByte = 1, .presetIndex = 17, .edited = true, .currentPreset = 17},
        {.model = 270, .editedByte = 0, .presetIndex = 127, .edited = false, .currentPreset = 127},
        {.model = 253, .editedByte = 1, .presetIndex = 200, .edited = true, .currentPreset = 200},
    };
    for (const ReplyFieldsCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " byte33=" << +c.editedByte << " byte34=" << +c.presetIndex);
        auto scripted = std::make_shared<sim::ScriptedDevice>(sim::TY24XEmulator::productIdOf(c.model));
        std::vector<std::uint8_t> reply(35, 0);
        reply[0] = 0x75;
        reply[33] = c.editedByte;
        reply[34] = c.presetIndex;
        scripted->on({0x75}, reply);
        const auto answering = makeFamilyDevice(scripted->productId(), transport->plug(scripted));
        ASSERT_TRUE(answering->open());
        if (c.model < 248) {
            answering->m_model = c.model;
        }
        answering->m_presetEdited = !c.edited;
        std::vector<std::uint8_t> buffer(40);
        EXPECT_EQ(answering->readEditBuffer(buffer, 40), 38);
        EXPECT_EQ(answering->m_presetEdited, c.edited);
        EXPECT_EQ(answering->m_currentPreset, c.currentPreset);
    }
}

TEST_F(TY24XCommands, SavedAndRecalledLocationsAreReportedAsTheCurrentPreset) {
    plug(246);
    device->setParam(3, 100);
    ASSERT_TRUE(device->savePreset(4, "Mine"));  // location 4: the second user preset
    EXPECT_EQ(device->readCurrentPreset(), 4);
    EXPECT_FALSE(device->m_presetEdited);
    device->setParam(3, 101);
    EXPECT_EQ(device->readCurrentPreset(), 4);
    EXPECT_TRUE(device->m_presetEdited);
}

struct CurrentPresetCase {
    int model;
    double firmware;
    int expectedLength;  // 0: nothing is sent and the result is -1
};

TEST_F(TY24XCommands, ReadCurrentPresetReadsTheModelsEditBufferFromItsFirstFirmware) {
    const CurrentPresetCase cases[] = {
        {240, 1.10, 42}, {242, 1.09, 0}, {243, 1.10, 0},  {243, 1.11, 38},
        {244, 1.05, 53}, {246, 1.04, 0}, {246, 2.00, 53}, {247, 1.50, 0},  // model 247 never reports it this way
    };
    for (const CurrentPresetCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " fw " << c.firmware);
        plug(c.model, c.firmware);
        pedal->setPresetIndex(1);
        const int result = device->readCurrentPreset();
        const auto reports = sent();
        if (c.expectedLength == 0) {
            EXPECT_EQ(result, -1);
            EXPECT_TRUE(reports.empty());
            continue;
        }
        EXPECT_EQ(result, 4) << "index 1 is location 4";
        int total = 0;
        for (const auto& r : reports) {
            EXPECT_EQ(r[0], 0x75);
            total += r[3];
        }
        EXPECT_EQ(total, c.expectedLength);
    }
}

TEST_F(TY24XCommands, UnidentifiedOneKnobPedalHasNoCurrentPreset) {
    plug(240);
    device->m_model = 0;
    EXPECT_EQ(device->readCurrentPreset(), -1);
    EXPECT_TRUE(sent().empty());
}

// ---- Failures ----

TEST_F(TY24XCommands, FailedPartOfAnEditBufferReadChangesNothing) {
    // 80 bytes: three parts of 32, 32 and 16.
    struct Case {
        const char* name;
        int passBefore;  // replies that arrive before the faulty one
        Fault fault;
        std::size_t requests;  // parts asked for before the read gave up
    };
    const Case cases[] = {
        {"first part times out", 0, Fault::noReply(), 1},
        {"second part times out", 1, Fault::noReply(), 2},
        {"last part times out", 2, Fault::noReply(), 3},
        {"second part is short", 1, Fault::shortReport(37), 2},
        {"first part comes too late", 0, Fault::lateReply(std::chrono::milliseconds(1500)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plug(249);
        pedal->setEditBuffer(pattern(128));
        pedal->setEdited(true);
        pedal->setPresetIndex(9);
        device->m_presetEdited = false;
        device->m_currentPreset = 3;
        if (c.passBefore > 0) {
            passReplies(c.passBefore);
        }
        transport->injectFault(path, c.fault);

        std::vector<std::uint8_t> buffer(80, 0xEE);
        EXPECT_LE(device->readEditBuffer(buffer, 80), 0);
        EXPECT_EQ(buffer, std::vector<std::uint8_t>(80, 0xEE)) << "the caller's buffer is untouched";
        EXPECT_FALSE(device->m_presetEdited);
        EXPECT_EQ(device->m_currentPreset, 3);
        EXPECT_EQ(sent().size(), c.requests) << "no part is asked for after a failed one";
        EXPECT_EQ(replyTimeouts(), std::vector<int>(c.requests, 1000));

        // The next poll reads normally: nothing stale is taken as its reply.
        clock.advance(std::chrono::seconds(2));
        EXPECT_EQ(device->readEditBuffer(buffer, 80), 38);
        EXPECT_EQ(buffer, pattern(80));
        EXPECT_EQ(device->m_currentPreset, 9);
    }
}

TEST_F(TY24XCommands, FailedWriteEndsAnEditBufferWrite) {
    plug(249);
    transport->unplugAfter(path, 1);  // the first part arrives, then the pedal is gone
    EXPECT_EQ(device->writeEditBuffer(pattern(80), 80), 0);
    EXPECT_EQ(partsOf(sent()), (std::vector<Part>{{0, 0, 32}})) << "the third part is never sent";
    EXPECT_EQ(pedal->completedEditBufferWrites(), 0);
}

TEST_F(TY24XCommands, ReadsWithAReplyCodeRefuseAWrongOne) {
    plug(241);
    transport->injectFault(path, Fault::wrongReplyCode(0x81));
    EXPECT_TRUE(device->readEeprom(0, 32).empty());
    transport->injectFault(path, Fault::wrongReplyCode(0x3C));
    EXPECT_TRUE(device->readDspMemory(12, 0).empty()) << "an empty result, not 32 zero bytes that look like data";
    EXPECT_EQ(device->readEeprom(0, 32).size(), 32u) << "the next read is not disturbed";
}

TEST_F(TY24XCommands, FailedReadsReturnAnEmptyResult) {
    plug(247);
    struct Case {
        const char* name;
        Fault fault;
        std::function<std::vector<std::uint8_t>(TY24X_USB&)> read;
    };
    const Case cases[] = {
        {"readGlobals timed out", Fault::noReply(), [](TY24X_USB& d) { return d.readGlobals(6); }},
        {"readGlobals short", Fault::shortReport(20), [](TY24X_USB& d) { return d.readGlobals(6); }},
        {"readEeprom timed out", Fault::noReply(), [](TY24X_USB& d) { return d.readEeprom(0, 32); }},
        {"readEeprom short", Fault::shortReport(37), [](TY24X_USB& d) { return d.readEeprom(0, 32); }},
        {"readDspMemory timed out", Fault::noReply(), [](TY24X_USB& d) { return d.readDspMemory(0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport->injectFault(path, c.fault);
        EXPECT_TRUE(c.read(*device).empty());
        EXPECT_FALSE(c.read(*device).empty()) << "and the next read works";
    }
}

TEST_F(TY24XCommands, MidiMapWithAFailedQuarterIsEmpty) {
    plug(243);
    pedal->loadEeprom(128, std::vector<std::uint8_t>(128, 5));
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        if (failing > 0) {
            passReplies(failing);
        }
        transport->injectFault(path, Fault::noReply());
        EXPECT_TRUE(device->readMidiMap().empty()) << "never zeros that read as parameter 0";
    }
    EXPECT_EQ(device->readMidiMap(), std::vector<std::uint8_t>(128, 5));
}

TEST_F(TY24XCommands, LengthsThatOverrunARequestOrReplyAreRefusedWithoutSending) {
    plug(245);
    const auto data = pattern(300);
    std::vector<std::uint8_t> buffer(300, 0xEE);
    struct Case {
        const char* name;
        std::function<bool(TY24X_USB&)> refused;
    };
    const Case cases[] = {
        {"preset chunk of 33", [&](TY24X_USB& d) { return d.sendPresetChunk(data, 0, 33, 0, true) == -1; }},
        {"preset chunk of 0", [&](TY24X_USB& d) { return d.sendPresetChunk(data, 0, 0, 0, true) == -1; }},
        {"preset chunk beyond its data",
         [&](TY24X_USB& d) { return d.sendPresetChunk(std::span(data).first(12), 25, 13, 0, true) == -1; }},
        {"EEPROM read of 33", [](TY24X_USB& d) { return d.readEeprom(0, 33).empty(); }},
        {"EEPROM read of 0", [](TY24X_USB& d) { return d.readEeprom(0, 0).empty(); }},
        {"EEPROM write of 33",
         [&](TY24X_USB& d) {
             d.writeEeprom(0, 33, data);
             return true;
         }},
        {"EEPROM write beyond its data",
         [](TY24X_USB& d) {
             d.writeEeprom(0, 32, std::vector<std::uint8_t>(31));
             return true;
         }},
        {"globals beyond the reply", [](TY24X_USB& d) { return d.readGlobals(34).empty(); }},
        {"no globals", [](TY24X_USB& d) { return d.readGlobals(0).empty(); }},
        {"edit buffer write of 257", [&](TY24X_USB& d) { return d.writeEditBuffer(data, 257) == 0; }},
        {"edit buffer write beyond its data",
         [&](TY24X_USB& d) { return d.writeEditBuffer(std::span(data).first(41), 42) == 0; }},
        {"edit buffer read of 257", [&](TY24X_USB& d) { return d.readEditBuffer(buffer, 257) <= 0; }},
        {"edit buffer read beyond the destination",
         [&](TY24X_USB& d) { return d.readEditBuffer(std::span(buffer).first(41), 42) <= 0; }},
        {"MIDI map of 127",
         [](TY24X_USB& d) {
             d.writeMidiMap(std::vector<std::uint8_t>(127, 255));
             return true;
         }},
        {"MIDI map of 129",
         [](TY24X_USB& d) {
             d.writeMidiMap(std::vector<std::uint8_t>(129, 255));
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport->clearRecord();
        EXPECT_TRUE(c.refused(*device));
        EXPECT_TRUE(sent().empty());
    }
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(300, 0xEE));
    EXPECT_EQ(pedal->eeprom(), (std::array<std::uint8_t, 256>{})) << "nothing reached the EEPROM";
}

// ---- Two threads ----

// The editor's poll reads the edit buffer while the GUI thread sends
// parameters and the MIDI map editor reads EEPROM: no other report may fall
// between the parts of one buffer, in either direction.
TEST_F(TY24XCommands, NoForeignReportFallsBetweenThePartsOfOneEditBuffer) {
    plug(250);
    constexpr int kRounds = 60;
    std::atomic<bool> failed{false};
    std::thread poll([&] {
        std::vector<std::uint8_t> buffer(236);
        for (int i = 0; i < kRounds; ++i) {
            failed = failed || device->readEditBuffer(buffer, 236) != 38;
            failed = failed || device->writeEditBuffer(buffer, 236) != 39;
        }
    });
    std::thread gui([&] {
        for (int i = 0; i < kRounds * 4; ++i) {
            device->setParam(i % 100, i);
            failed = failed || device->readEeprom(128, 32).size() != 32;
        }
    });
    poll.join();
    gui.join();
    EXPECT_FALSE(failed);

    // Each series runs offset 0, 32, ..., 224 with nothing between.
    const auto reports = sent();
    int series = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const std::uint8_t command = reports[i][0];
        if (command != 0x75 && command != 0x76) {
            continue;
        }
        ASSERT_EQ(reports[i][2], 0) << "report " << i << " starts a series";
        ASSERT_LE(i + 8, reports.size());
        for (int part = 0; part < 8; ++part) {
            ASSERT_EQ(reports[i + part][0], command) << "foreign report inside the series at " << i;
            ASSERT_EQ(reports[i + part][2], part * 32);
        }
        i += 7;
        ++series;
    }
    EXPECT_EQ(series, 2 * kRounds);
}

}  // namespace
}  // namespace orvel::testing

// Preset records and the version information record in flash, and the preset
// memory commands, read and written through the device base.

#include "DeviceFixture.h"

#include <gtest/gtest.h>

namespace orvel::testing {
namespace {

class StoredRecordsTest : public DeviceFixture {
protected:
    // Addresses of the flash reads sent since the last clearRecord().
    std::vector<int> flashReads() const {
        std::vector<int> addresses;
        for (const auto& r : sent()) {
            if (r[0] == 0x36) {
                addresses.push_back(r[1] << 16 | r[2] << 8 | r[3]);
            }
        }
        return addresses;
    }
};

std::vector<std::uint8_t> nameField(const std::string& text) {
    std::vector<std::uint8_t> field(text.begin(), text.end());
    field.resize(32, ' ');
    return field;
}

wxString padded(const char* text) {
    wxString name(text);
    return name.Pad(32 - name.length());
}

TEST_F(StoredRecordsTest, PresetWrittenAsABlockReadsBackWithTheSameBytesAndName) {
    struct Case {
        std::size_t length;
        const char* name;  // null: unnamed
    };
    int address = kPresetArea;
    for (const Case c : {Case{20, nullptr}, Case{32, nullptr}, Case{100, nullptr}, Case{20, "Warm Lead"},
                         Case{64, "Fuzz"}, Case{1, "A name that fills all 32 bytes!!"}, Case{0, nullptr}}) {
        const auto preset = counting(c.length, static_cast<std::uint8_t>(c.length));
        auto block = preset;
        if (c.name != nullptr) {
            const auto name = nameField(c.name);
            block.insert(block.end(), name.begin(), name.end());
        }
        ASSERT_TRUE(device->writeFlashBlock(block, address, static_cast<int>(block.size()), kPresetBlockId, true, {},
                                            c.name != nullptr));

        TYPresetLocation location;
        location.name = "stale";
        location.listModified = true;
        ASSERT_TRUE(device->readPresetAt(address, location)) << "length " << c.length;
        EXPECT_TRUE(location.valid);
        EXPECT_EQ(location.data, preset) << "exactly the record's bytes";
        EXPECT_EQ(location.hasName, c.name != nullptr);
        EXPECT_FALSE(location.listModified);
        if (c.name != nullptr) {
            EXPECT_EQ(location.name, padded(c.name)) << "blanks included";
            EXPECT_EQ(location.nameBytes, nameField(c.name));
        } else {
            EXPECT_EQ(location.name, "");
        }
        address += 0x1000;
    }
}

// Which flash reads a record takes: header, data chunks, then the name right
// after the data (not aligned to 32).
TEST_F(StoredRecordsTest, ReadsTheHeaderTheDataChunksAndTheName) {
    const int at = kPresetArea;
    loadFlash(at, {0xEE, 0x37, 0x14, 0x00, 0x12, 0x34, 0x00, 0x03});
    loadFlash(at + 32, counting(20));
    TYPresetLocation location;
    ASSERT_TRUE(device->readPresetAt(at, location));
    EXPECT_EQ(location.data, counting(20));
    EXPECT_EQ(location.version, 3);
    EXPECT_FALSE(location.hasName);
    EXPECT_EQ(location.name, "");
    EXPECT_EQ(flashReads(), (std::vector<int>{at, at + 32}));

    transport->clearRecord();
    emulator->flash().eraseSector(at / 4096);
    loadFlash(at, {0xEE, 0x37, 0x40, 0x00, 0x00, 0x00, 0x01, 0x02});
    loadFlash(at + 96, nameField("Clean"));
    ASSERT_TRUE(device->readPresetAt(at, location));
    EXPECT_TRUE(location.hasName);
    EXPECT_EQ(location.version, 2);
    EXPECT_EQ(location.data.size(), 64u);
    EXPECT_EQ(location.name.Trim(), "Clean");
    EXPECT_EQ(flashReads(), (std::vector<int>{at, at + 32, at + 64, at + 96}));
}

TEST_F(StoredRecordsTest, LengthThatLeavesTheSectorIsNoRecord) {
    struct Case {
        std::uint16_t length;
        bool named;
        bool record;
    };
    for (const Case c : {Case{4064, false, true}, Case{4065, false, false}, Case{4032, true, true},
                         Case{4033, true, false}, Case{0xFFFF, false, false}}) {
        emulator->flash().eraseSector(kPresetArea / 4096);
        loadFlash(kPresetArea,
                  {0xEE, 0x37, static_cast<std::uint8_t>(c.length), static_cast<std::uint8_t>(c.length >> 8), 0, 0,
                   static_cast<std::uint8_t>(c.named ? 1 : 0), 0});
        transport->clearRecord();
        TYPresetLocation location;
        EXPECT_EQ(device->readPresetAt(kPresetArea, location), c.record) << "length " << c.length;
        if (!c.record) {
            EXPECT_EQ(flashReads().size(), 1u) << "nothing read past the header";
            EXPECT_FALSE(location.valid);
        }
    }
}

TEST_F(StoredRecordsTest, FailedChunkMakesTheLocationInvalidAndKeepsItsData) {
    struct Case {
        const char* what;
        bool named;
        int reportsBeforeUnplug;  // header, data, name
    };
    for (const Case c : {Case{"data", false, 2}, Case{"name", true, 3}}) {
        emulator->flash().eraseSector(kPresetArea / 4096);
        loadFlash(kPresetArea, {0xEE, 0x37, 20, 0, 0, 0, static_cast<std::uint8_t>(c.named ? 1 : 0), 0});
        TYPresetLocation location;
        location.valid = true;
        location.data = {9, 9, 9};
        location.name = "Before";
        transport->unplugAfter(path, c.reportsBeforeUnplug);
        EXPECT_FALSE(device->readPresetAt(kPresetArea, location)) << c.what;
        EXPECT_FALSE(location.valid) << c.what;
        EXPECT_EQ(location.data, (std::vector<std::uint8_t>{9, 9, 9})) << "no zeros posing as data";
        EXPECT_EQ(location.name, "Before");
        // A new device on the same path for the next case.
        device = &bed.plug(emulator, path);
    }
}

TEST_F(StoredRecordsTest, ReadAllPresetsRefreshesEveryUserLocation) {
    for (int n = 0; n < 3; ++n) {
        TYPresetLocation location;
        location.number = n;
        location.address = kPresetArea + n * 0x1000;
        location.valid = true;  // as if an earlier scan had found one
        device->m_presetLocations.push_back(location);
    }
    TYPresetLocation factory;
    factory.address = kPresetArea;
    device->m_factoryLocations.push_back(factory);
    emulator->setCurrentSound(counting(24), 4);
    ASSERT_TRUE(device->savePreset(1, "Mid"));
    loadFlash(kPresetArea + 0x2000, {0xEE, 0x36});

    device->readAllPresets();
    const auto& locations = device->m_presetLocations;
    EXPECT_FALSE(locations[0].valid) << "erased flash";
    EXPECT_TRUE(locations[1].valid);
    EXPECT_EQ(locations[1].data, counting(24));
    EXPECT_EQ(locations[1].version, 4);
    EXPECT_EQ(locations[1].name, "Mid" + wxString(' ', 29));
    EXPECT_FALSE(locations[2].valid) << "EE 36 is not a preset";
    EXPECT_FALSE(device->m_factoryLocations[0].valid) << "factory locations are not read";
}

TEST_F(StoredRecordsTest, SavedNamesReadBackAsTheDeviceStoredThem) {
    emulator->setCurrentSound(counting(8));
    struct Case {
        wxString saved;
        wxString readBack;
    };
    const wxString umlauts = wxString::FromUTF8(
        "Gr\xC3\xB6\xC3\x9F"
        "e");
    for (const Case& c : {Case{"Crunch", "Crunch" + wxString(' ', 26)}, Case{wxString('N', 40), wxString('N', 32)},
                          Case{umlauts, umlauts + wxString(' ', 25)},
                          // 33 bytes of UTF-8 cut at 32 splits the last character; it is dropped
                          Case{wxString('a', 31) + wxString::FromUTF8("\xC3\xA9"), wxString('a', 31)}, Case{"", ""}}) {
        ASSERT_TRUE(device->savePreset(2, c.saved));
        TYPresetLocation location;
        ASSERT_TRUE(device->readPresetAt(kPresetArea + 2 * 0x1000, location));
        EXPECT_EQ(location.hasName, !c.saved.empty());
        EXPECT_EQ(location.name, c.readBack);
        EXPECT_EQ(location.data, counting(8));
    }
    EXPECT_EQ(emulator->currentPreset(), 2);
}

TEST_F(StoredRecordsTest, SaveFailsOnAWrongReplyAndRecallLoadsThePreset) {
    transport->injectFault(path, sim::Fault::wrongReplyCode('x'));
    EXPECT_FALSE(device->savePreset(0, "X"));

    emulator->setCurrentSound({1, 2, 3});
    ASSERT_TRUE(device->savePreset(3, ""));
    emulator->setCurrentSound({7});
    EXPECT_EQ(device->recallPreset(3), 39);
    EXPECT_EQ(emulator->currentSound(), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(StoredRecordsTest, VersionRecordGivesTheProgramVersion) {
    struct Case {
        std::vector<std::uint8_t> record;
        const char* text;
        double version;
    };
    for (const Case& c : {Case{{0xBB, 0x88, 1, 2, 0x00, 0x01, 0x00, 0x05}, "1.05", 1.05},
                          Case{{0xBB, 0x88, 0, 0, 0x00, 0x01, 0x00, 0x0C}, "1.12", 1.12},
                          Case{{0xBB, 0x88, 0, 0, 0x00, 0x02, 0x00, 0x0A}, "2.10", 2.1},
                          Case{{0xBB, 0x88, 0, 0, 0x01, 0x00, 0x00, 0x00}, "256.00", 256.0},
                          Case{{0xBB, 0x89, 0, 0, 0x00, 0x01, 0x00, 0x05}, "", 0.0}}) {
        EXPECT_EQ(versionRecordText(c.record), c.text);
        emulator->flash().eraseSector(0x4000 / 4096);
        loadFlash(0x4000, c.record);
        device->m_programVersion = 9.0;
        EXPECT_DOUBLE_EQ(device->readFirmwareVersion(), c.version) << c.text;
        EXPECT_DOUBLE_EQ(device->m_programVersion, c.version);
    }
}

TEST_F(StoredRecordsTest, UnreadableVersionRecordKeepsTheKnownVersion) {
    loadFlash(0x4000, {0xBB, 0x88, 0, 0, 0x00, 0x01, 0x00, 0x05});
    ASSERT_DOUBLE_EQ(device->readFirmwareVersion(), 1.05);
    transport->injectFault(path, sim::Fault::noReply());
    EXPECT_EQ(device->readFirmwareVersion(), 0.0);
    EXPECT_DOUBLE_EQ(device->m_programVersion, 1.05) << "a failed read is not a missing record";
}

TEST(StoredNameTest, DecodesWhatTheDeviceKeeps) {
    const auto decode = [](std::vector<std::uint8_t> bytes) { return decodeStoredName(bytes); };
    EXPECT_EQ(decode({'A', 'b', 0, 'x'}), "Ab") << "stops at the first 0";
    EXPECT_EQ(decode({}), "");
    EXPECT_EQ(decode({0xFF, 0xFF}), wxString::FromUTF8("\xC3\xBF\xC3\xBF")) << "erased bytes are not UTF-8";
    // An encoded surrogate (ED AD AD) is no UTF-8 character: the name reads
    // as Latin-1, so it can be written to a file as UTF-8 again.
    const wxString withSurrogate = decode({0xED, 0xAD, 0xAD, 'B', 'C'});
    EXPECT_EQ(withSurrogate, wxString::FromUTF8("\xC3\xAD\xC2\xAD\xC2\xAD"
                                                "BC"));
    EXPECT_EQ(wxString::FromUTF8(withSurrogate.utf8_str()), withSurrogate);
    EXPECT_EQ(decode({'A', 0xC3, 0xA9}), wxString::FromUTF8("A\xC3\xA9")) << "real UTF-8 stays UTF-8";
}

}  // namespace
}  // namespace orvel::testing

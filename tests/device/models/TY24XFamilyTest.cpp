// What the seven 24X-family classes are before any exchange: the class each
// product id gets, its model number and name, the whole memory map, and the
// run-time class records that callers use to tell the models apart.

#include "FamilyFixture.h"

#include "sim/EmulatorCatalog.h"

#include <gtest/gtest.h>

#include <array>

namespace orvel::testing {
namespace {

// One expected row per product id with the values that may differ between members; those common to
// the family are written out in the test instead. Seven classes give eight rows, because product
// ids 771 and 772 are both served by TY250_USB and differ in model and name.
struct FamilyMap {
    int productId;
    const char* className;
    int model;         // 0: set by identification
    const char* name;  // empty: set by identification
    int globalsSize;
    int presetAddress;  // preset record base
    // Non-zero for product id 1024 alone, as are midiMapAddress and globalsAddress.
    int defaultMidiMapAddress;
    int userPresetCount;
    int userPresetAddress;
    int midiMapAddress;
    int globalsAddress;
    bool hasEeprom;
    // Compared with the device field m_factoryPresetAddress, which goes by another name.
    int fallbackPresetAddress;  // 0: none
    int firmwareImageSize;
    std::array<int, 6> presetNumberMap;
};

// Entry k is the preset number shown at list position k: the user presets 3, 4 and 5 come first
// and the toggle positions 0, 1 and 2 after them.
constexpr std::array<int, 6> kOneKnobIndexes = {3, 4, 5, 0, 1, 2};
// List position and preset number coincide.
constexpr std::array<int, 6> kIdentity = {0, 1, 2, 3, 4, 5};

// Designated initialisers have to keep the declaration order of FamilyMap. A member left out of a
// row would be compared as zero or null, so a new field needs a value in each row.
const FamilyMap kFamily[] = {
    {.productId = 768,
     .className = "TY24X_USB",
     .model = 0,
     .name = "",
     .globalsSize = 6,
     .presetAddress = 0x20000,
     .defaultMidiMapAddress = 0,
     .userPresetCount = 3,
     .userPresetAddress = 0x3F000,
     .midiMapAddress = 0,
     .globalsAddress = 0,
     .hasEeprom = true,
     .fallbackPresetAddress = 0,
     .firmwareImageSize = 0x6400,
     .presetNumberMap = kOneKnobIndexes},
    {.productId = 769,
     .className = "TY248_USB",
     .model = 248,
     .name = "Lorivan Filter",
     .globalsSize = 10,
     .presetAddress = 0x80000,
     .defaultMidiMapAddress = 0,
     .userPresetCount = 128,
     .userPresetAddress = 0x80000,
     .midiMapAddress = 0,
     .globalsAddress = 0,
     .hasEeprom = true,
     .fallbackPresetAddress = 0x3C000,
     .firmwareImageSize = 0x6000,
     .presetNumberMap = kIdentity},
    {.productId = 770,
     .className = "TY249_USB",
     .model = 249,
     .name = "QY9 Synth",
     .globalsSize = 10,
     .presetAddress = 0x80000,
     .defaultMidiMapAddress = 0,
     .userPresetCount = 128,
     .userPresetAddress = 0x80000,
     .midiMapAddress = 0,
     .globalsAddress = 0,
     .hasEeprom = true,
     .fallbackPresetAddress = 0x3C000,
     .firmwareImageSize = 0x6000,
     .presetNumberMap = kIdentity},
    {.productId = 771,
     .className = "TY250_USB",
     .model = 250,
     .name = "Skarvo",
     .globalsSize = 10,
     .presetAddress = 0x80000,
     .defaultMidiMapAddress = 0,
     .userPresetCount = 128,
     .userPresetAddress = 0x80000,
     .midiMapAddress = 0,
     .globalsAddress = 0,
     .hasEeprom = true,
     .fallbackPresetAddress = 0x3C000,
     .firmwareImageSize = 0x6000,
     .presetNumberMap = kIdentity},
    {.productId = 772,
     .className = "TY250_USB",
     .model = 251,
     .name = "Skarvo Bass",
     .globalsSize = 10,
     .presetAddress = 0x80000,
     .defaultMidiMapAddress = 0,
     .userPresetCount = 128,
     .userPresetAddress = 0x80000,
     .midiMapAddress = 0,
     .globalsAddress = 0,
     .hasEeprom = true,
     .fallbackPresetAddress = 0x3C000,
     .firmwareImageSize = 0x6000,
     .presetNumberMap = kIdentity},
    {.productId = 773,
     .className = "TY252_USB",
     .model = 252,
     .name = "Brovel Compressor",
     .globalsSize = 10,
     .presetAddress = 0x80000,
     .defaultMidiMapAddress = 0,
     .userPresetCount = 128,
     .userPresetAddress = 0x80000,
     .midiMapAddress = 0,
     .globalsAddress = 0,
     .hasEeprom = true,
     .fallbackPresetAddress = 0x36000,
     .firmwareImageSize = 0x6000,
     .presetNumberMap = kIdentity},
    {.productId = 774,
     .className = "TY253_USB",
     .model = 253,
     .name = "Quintar Lo-Fi",
     .globalsSize = 10,
     .presetAddress = 0x80000,
     .defaultMidiMapAddress = 0,
     .userPresetCount = 128,
     .userPresetAddress = 0x80000,
     .midiMapAddress = 0,
     .globalsAddress = 0,
     .hasEeprom = true,
     .fallbackPresetAddress = 0x36000,
     .firmwareImageSize = 0x6000,
     .presetNumberMap = kIdentity},
    {.productId = 1024,
     .className = "TY270_USB",
     .model = 270,
     .name = "Zorb",
     .globalsSize = 10,
     .presetAddress = 0x80000,
     .defaultMidiMapAddress = 0x5000,
     .userPresetCount = 128,
     .userPresetAddress = 0x80000,
     .midiMapAddress = 0x6000,
     .globalsAddress = 0x8000,
     .hasEeprom = false,
     .fallbackPresetAddress = 0,
     .firmwareImageSize = 0xE000,
     .presetNumberMap = kIdentity},
};

TEST(TY24XFamily, EachProductIdBuildsItsClassWithTheWholeMemoryMap) {
    for (const FamilyMap& expected : kFamily) {
        SCOPED_TRACE(expected.productId);
        const auto device = makeFamilyDevice(expected.productId);
        // Ends the test on a null device, which the next line would dereference.
        ASSERT_NE(device, nullptr);
        const wxtyUsbDevice& d = *device;

        // The wx class record gives the exact class, whereas a dynamic_cast to TY24X_USB succeeds
        // for the other six classes too.
        EXPECT_EQ(wxString(d.GetClassInfo()->GetClassName()), expected.className);
        EXPECT_EQ(d.m_productId, expected.productId);
        EXPECT_EQ(d.m_model, expected.model);
        EXPECT_EQ(d.m_name.load(), expected.name);

        // Values that differ between members.
        EXPECT_EQ(d.m_globalsSize, expected.globalsSize);
        EXPECT_EQ(d.m_presetAddress, expected.presetAddress);
        EXPECT_EQ(d.m_defaultMidiMapAddress, expected.defaultMidiMapAddress);
        EXPECT_EQ(d.m_userPresetCount, expected.userPresetCount);
        EXPECT_EQ(d.m_userPresetAddress, expected.userPresetAddress);
        EXPECT_EQ(d.m_midiMapAddress, expected.midiMapAddress);
        EXPECT_EQ(d.m_globalsAddress, expected.globalsAddress);
        EXPECT_EQ(d.m_hasEeprom, expected.hasEeprom);
        EXPECT_EQ(d.m_factoryPresetAddress, expected.fallbackPresetAddress);
        EXPECT_EQ(d.m_firmwareImageSize, expected.firmwareImageSize);
        EXPECT_EQ(d.m_presetNumberMap, expected.presetNumberMap);

        // Values the whole family shares.
        EXPECT_TRUE(d.m_hasVersionInfo);
        EXPECT_EQ(d.m_versionInfoAddress, 0x4000);
        EXPECT_EQ(d.m_programAddress, 0xA000);
        EXPECT_EQ(d.m_dspParamAddress, 0x14000);
        EXPECT_EQ(d.m_configAddress, 0x24000);
        EXPECT_EQ(d.m_configSize, 0x300);
        EXPECT_EQ(d.m_tableAddress, 0);
        EXPECT_EQ(d.m_waveformAddress, 0);
        EXPECT_EQ(d.m_postUpdateDelay, 2000);
        EXPECT_EQ(d.m_blockDelay, 10);
        EXPECT_FALSE(d.m_checkBootDuringUpdate);
        EXPECT_EQ(d.m_eepromSize, 256);
        EXPECT_EQ(d.m_selectorAddress, 0x3C000);
        // Set by this constructor for the whole family. For the one-knob class it is what makes
        // the first running answer build the name and the tables.
        EXPECT_TRUE(d.m_tablesPending);

        // State before any exchange.
        EXPECT_EQ(d.m_presetChecksum, 0);
        // -1 stands for no preset known yet, since 0 is a valid preset number.
        EXPECT_EQ(d.m_currentPreset, -1);
        EXPECT_FALSE(d.m_presetEdited);
        EXPECT_FALSE(d.m_inBootMode);
        EXPECT_FALSE(d.m_isOpen);
        EXPECT_EQ(d.m_firmwareVersion, 0.0);
        EXPECT_TRUE(d.m_selectorNames.IsEmpty());
        EXPECT_TRUE(d.m_factoryNames.IsEmpty());
        EXPECT_TRUE(d.m_factoryLocations.empty());
        EXPECT_EQ(d.m_instance, 0);
        // The path of a device built without one of its own; the tests that talk to an emulator
        // pass the path they got from plug.
        EXPECT_EQ(d.m_path, "test-path");
    }
}

TEST(TY24XFamily, OneKnobPedalHasNoNameModelOrTablesBeforeIdentification) {
    // Product id 768 stands for models 240 to 247, so the constructor cannot tell which pedal it
    // has. The model byte of the first running answer settles name, model and tables.
    const auto device = makeFamilyDevice(768);
    EXPECT_EQ(device->m_model, 0);
    EXPECT_TRUE(device->m_name.IsEmpty());
    EXPECT_TRUE(device->m_presetLocations.empty());
    EXPECT_TRUE(device->m_paramInfos.empty());
}

TEST(TY24XFamily, SkarvoClassWithAnotherProductIdGetsNoNameAndNoModel) {
    // 0x999 is 2457, neither 771 nor 772, the two ids for which this class has a name and a model.
    const TY250_USB device = sim::constructed<TY250_USB>({.productId = 0x999, .path = "p", .productString = "x"});
    EXPECT_TRUE(device.m_name.IsEmpty());
    EXPECT_EQ(device.m_model, 0);
    EXPECT_EQ(device.m_firmwareImageSize, 0x6000) << "the memory map is set all the same";
}

TEST(TY24XFamily, LevelReadingsAndGlobalsCopyStartAtZero) {
    const TY250_USB skarvo = sim::constructed<TY250_USB>({.productId = 771, .path = "p", .productString = "x"});
    // A reading taken before the first exchange must give 0.0 and not an indeterminate value, so
    // the elements are checked one by one.
    for (const auto& level : skarvo.m_levels) {
        EXPECT_EQ(level.load(), 0.0);
    }
    const TY252_USB brovel = sim::constructed<TY252_USB>({.productId = 773, .path = "p", .productString = "x"});
    EXPECT_EQ(brovel.m_levels.size(), 10u);
    for (const auto& level : brovel.m_levels) {
        EXPECT_EQ(level.load(), 0.0);
    }
    const TY270_USB zorb = sim::constructed<TY270_USB>({.productId = 1024, .path = "p", .productString = "x"});
    for (const auto& byte : zorb.m_globalsCopy) {
        EXPECT_EQ(byte.load(), 0);
    }
}

// Callers test the records one after another to tell the models apart, the
// TY24X_USB record first: it must match models 240-247 only.
TEST(TY24XFamily, KindTestAgainstTheOneKnobRecordMatchesOnlyTheOneKnobClass) {
    for (const FamilyMap& member : kFamily) {
        SCOPED_TRACE(member.className);
        const auto device = makeFamilyDevice(member.productId);
        const bool oneKnob = member.productId == 768;
        // The records name wxtyUsbDevice as their base, so to wx the seven classes are siblings
        // although C++ derives the others from TY24X_USB. If a record named TY24X_USB as its base
        // instead, a caller that tests that record first would take the model for a one-knob
        // pedal.
        EXPECT_EQ(device->IsKindOf(wxCLASSINFO(TY24X_USB)), oneKnob);
        EXPECT_TRUE(device->IsKindOf(wxCLASSINFO(wxtyUsbDevice)));
        EXPECT_EQ(wxString(device->GetClassInfo()->GetBaseClassName1()), "wxtyUsbDevice");
        // A null second base name means that the record declares a single base.
        EXPECT_EQ(device->GetClassInfo()->GetBaseClassName2(), nullptr);
    }
    const TY249_USB synth = sim::constructed<TY249_USB>({.productId = 770, .path = "p", .productString = "x"});
    EXPECT_FALSE(synth.IsKindOf(wxCLASSINFO(TY24X_USB))) << "although the C++ class derives from it";
    // The twin's record does not match either, so a caller that means both 248 and 249 has to test
    // for both.
    EXPECT_FALSE(synth.IsKindOf(wxCLASSINFO(TY248_USB)));
    EXPECT_TRUE(synth.IsKindOf(wxCLASSINFO(TY249_USB)));
}

TEST(TY24XFamily, CreationByClassNameGivesAnObjectWithoutMemoryMap) {
    for (const char* name :
         {"TY24X_USB", "TY248_USB", "TY249_USB", "TY250_USB", "TY252_USB", "TY253_USB", "TY270_USB"}) {
        SCOPED_TRACE(name);
        // wxCreateDynamicObject hands over a new, default-constructed object, or null for a name
        // it does not know; the unique_ptr takes ownership.
        std::unique_ptr<wxObject> object(wxCreateDynamicObject(name));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(wxString(object->GetClassInfo()->GetClassName()), name);
        // Uses C++ inheritance, under which all seven are TY24X_USB objects. IsKindOf with the
        // TY24X_USB record would accept the first name alone.
        const auto* device = dynamic_cast<TY24X_USB*>(object.get());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->m_model, 0);
        EXPECT_TRUE(device->m_name.IsEmpty());
        // The memory map is set by the constructor that takes the product id. The default one
        // leaves counts, sizes and flags at zero, and m_tablesPending is clear here where the
        // other constructor sets it.
        EXPECT_EQ(device->m_userPresetCount, 0);
        EXPECT_EQ(device->m_firmwareImageSize, 0);
        EXPECT_FALSE(device->m_hasEeprom);
        EXPECT_FALSE(device->m_tablesPending);
        EXPECT_TRUE(device->m_presetLocations.empty());
        EXPECT_TRUE(device->m_paramInfos.empty());
    }
}

// The emulated launcher plugs each member by its model number; each one is
// served by the class of its product id and keeps the model's edit buffer.
TEST(TY24XFamily, EveryCatalogMemberRoundTripsItsEditBufferThroughItsClass) {
    // The edit buffer's length depends on the model and not on the product id: 0x0300 alone covers
    // lengths of 38, 40, 42 and 53.
    struct Member {
        const char* name;
        std::uint16_t productId;
        int editBufferLength;
    };
    // The ids are those of kFamily in hexadecimal: 0x0300 to 0x0306 are 768 to 774, and 0x0400 is
    // 1024.
    const Member members[] = {
        {"240", 0x0300, 42},  {"241", 0x0300, 42},  {"242", 0x0300, 42},  {"243", 0x0300, 38},  {"244", 0x0300, 53},
        {"245", 0x0300, 53},  {"246", 0x0300, 53},  {"247", 0x0300, 40},  {"248", 0x0301, 128}, {"249", 0x0302, 128},
        {"250", 0x0303, 236}, {"251", 0x0304, 236}, {"252", 0x0305, 112}, {"253", 0x0306, 152}, {"270", 0x0400, 120},
    };
    // Clock and transport are declared outside the loop so that they outlive the devices made
    // inside it. The clock comes first because useClock refers to it.
    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock{clock};
    sim::ScopedFakeTransport transport;
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        // createEmulator returns a more general pointer. The cast yields null if the name gave no
        // emulator or one of another family, and the assert stops the test before it is used.
        const auto emulator = std::dynamic_pointer_cast<sim::TY24XEmulator>(sim::createEmulator(member.name));
        ASSERT_NE(emulator, nullptr);
        EXPECT_EQ(emulator->productId(), member.productId);
        const std::string path = transport->plug(emulator);
        const auto device = makeFamilyDevice(member.productId, path);
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(device->open());

        const auto sound = pattern(static_cast<std::size_t>(member.editBufferLength));
        // 39 is the result of a successful write and 38 that of a read for every length from 38 to
        // 236, so neither counts the sound bytes transferred.
        EXPECT_EQ(device->writeEditBuffer(sound, member.editBufferLength), 39);
        // Looked up in the emulator before reading back; otherwise a write and a read that
        // misplace bytes in the same way would cancel out.
        EXPECT_EQ(emulator->editBuffer(), sound);
        std::vector<std::uint8_t> read(sound.size());
        EXPECT_EQ(device->readEditBuffer(read, member.editBufferLength), 38);
        EXPECT_EQ(read, sound);
    }
}

// What the emulator answers to identification, running and in its boot
// loader: the one-knob pedals put the boot loader's version in byte 1 of a
// '2' reply, the others answer 'B'.
TEST(TY24XFamily, EmulatorIdentifiesAsItsModelAndFromItsBootLoader) {
    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock{clock};
    sim::ScopedFakeTransport transport;
    // Talks to the transport without a device class, so the checks see the emulator's raw bytes
    // and not what a class makes of them. Plugging, opening and closing are part of each call, so
    // the same pedal can be identified again after a change of mode.
    auto identify = [&](const std::shared_ptr<sim::TY24XEmulator>& pedal) {
        const std::string path = transport->plug(pedal);
        HidHandle* handle = transport->open(path);
        // The leading 0 takes the place of the report id and 0x45 is the request; the initialiser
        // zeroes the other 37 bytes.
        const std::uint8_t query[39] = {0, 0x45};
        EXPECT_EQ(transport->write(handle, query, sizeof query), 39);
        std::vector<std::uint8_t> reply(39);
        // The read fills the 39-byte vector first, then the vector is cut to the length received.
        // A negative result would turn into a huge size when cast to std::size_t, so it is raised
        // to 0 and gives an empty reply.
        reply.resize(static_cast<std::size_t>(std::max(0, transport->read(handle, reply.data(), reply.size(), 1000))));
        transport->close(handle);
        return reply;
    };
    // Expects reply to hold at least n bytes, since the iterator range is not checked.
    auto head = [](const std::vector<std::uint8_t>& reply, std::size_t n) {
        return std::vector<std::uint8_t>(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(n));
    };

    auto fuzz = std::make_shared<sim::TY24XEmulator>(245);
    fuzz->setFirmware(1, 5);
    fuzz->setHardwareByte(7);
    fuzz->setGlobalValue(0, 0x33);
    auto reply = identify(fuzz);
    ASSERT_EQ(reply.size(), 38u);
    // After the code come major, minor, model and hardware byte; byte 5 is the first global
    // setting on this one-knob pedal.
    EXPECT_EQ(head(reply, 6), (std::vector<std::uint8_t>{'2', 1, 5, 245, 7, 0x33}));
    fuzz->setBootMode(true);
    // The code is the same as in a running answer, and the boot loader's version stands where the
    // major number was, so the code alone does not tell the two apart on these pedals.
    EXPECT_EQ(head(identify(fuzz), 2), (std::vector<std::uint8_t>{'2', 3}));

    auto synth = std::make_shared<sim::TY24XEmulator>(249);
    synth->setPresetIndex(17);
    reply = identify(synth);
    ASSERT_EQ(reply.size(), 38u);
    // Same layout up to byte 4, but byte 5 carries the preset index here. Firmware 1.20 and
    // hardware 1 were not set by the test: they are the emulator's starting values.
    EXPECT_EQ(head(reply, 6), (std::vector<std::uint8_t>{'2', 1, 20, 249, 1, 17}));
    synth->setBootMode(true);
    EXPECT_EQ(head(identify(synth), 2), (std::vector<std::uint8_t>{'B', 3}));
}

// Each pedal the launcher plugs identifies through the class of its product id
// as its own model, from its firmware and from its boot loader.
TEST(TY24XFamily, EveryCatalogMemberIdentifiesThroughItsClass) {
    // bootName differs from deviceName where one class serves several models: 240 to 247 fall back
    // to the series name, and 251 falls back to the name of 250, whose class it shares.
    struct Member {
        const char* name;
        int model;
        const char* deviceName;
        const char* bootName;
    };
    const Member members[] = {
        {"240", 240, "Falvin Flanger", "Kalo Series"},  {"243", 243, "Druvel Tremolo", "Kalo Series"},
        {"247", 247, "Yelvin Reverb", "Kalo Series"},   {"248", 248, "Lorivan Filter", "Lorivan Filter"},
        {"249", 249, "QY9 Synth", "QY9 Synth"},         {"250", 250, "Skarvo", "Skarvo"},
        {"251", 251, "Skarvo Bass", "Skarvo"},          {"252", 252, "Brovel Compressor", "Brovel Compressor"},
        {"253", 253, "Quintar Lo-Fi", "Quintar Lo-Fi"}, {"270", 270, "Zorb", "Zorb"},
    };
    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock{clock};
    sim::ScopedFakeTransport transport;
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        const auto emulator = std::dynamic_pointer_cast<sim::TY24XEmulator>(sim::createEmulator(member.name));
        ASSERT_NE(emulator, nullptr);
        const auto device = makeFamilyDevice(emulator->productId(), transport->plug(emulator));
        ASSERT_TRUE(device->open());

        EXPECT_EQ(device->queryDeviceInfo().size(), 38u);
        EXPECT_EQ(device->m_model, member.model);
        EXPECT_EQ(device->m_name.load(), member.deviceName);
        EXPECT_EQ(device->m_firmwareText.load(), "fw 1.20");
        EXPECT_FALSE(device->m_inBootMode);

        emulator->setBootMode(true);
        // The same device is queried again. The empty result goes with a changed name, text and
        // mode, so it must not be read as no answer.
        EXPECT_TRUE(device->queryDeviceInfo().empty());
        EXPECT_TRUE(device->m_inBootMode);
        EXPECT_EQ(device->m_name.load(), member.bootName);
        EXPECT_EQ(device->m_firmwareText.load(), "bootloader v3");
    }
}

}  // namespace
}  // namespace orvel::testing

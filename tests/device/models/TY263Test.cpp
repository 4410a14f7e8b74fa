// The model-263 delay and reverb pedal: what it sets and does differently
// from the model 262 it is built on.

#include "Pedal26xFixture.h"

#include <gtest/gtest.h>

namespace orvel::testing {
namespace {

using sim::Report;

using DravmorTest = OnePedalTest<TY263_USB, Model::Dravmor, 514>;

// The flash addresses stay those of the model 262, but the name, model number and location list
// are the device's own. The selector address keeps its value although no location uses it.
TEST(TY263Construction, TablesReplaceTheModel262Ones) {
    const TY263_USB d = sim::constructed<TY263_USB>({.productId = 514, .path = "p", .productString = "s"});
    EXPECT_EQ(d.m_model, 263);
    EXPECT_EQ(d.m_name, "Dravmor Delay+Reverb");
    // The model 262's flash layout.
    EXPECT_EQ(d.m_firmwareImageSize, 0xE400);
    EXPECT_EQ(d.m_dspParamAddress, 0x28000);
    EXPECT_EQ(d.m_configAddress, 0x80000);
    EXPECT_EQ(d.m_presetAddress, 0x100000);
    EXPECT_EQ(d.m_tableAddress, 0x50000);
    EXPECT_EQ(d.m_userPresetAddress, 0x100000);
    EXPECT_EQ(d.m_selectorAddress, 0x180000);
    EXPECT_EQ(d.m_midiMapAddress, 0x06000);

    // There are 128 locations instead of 140: the twelve selector positions of the model 262 must
    // be gone, not merely left without names.
    ASSERT_EQ(d.m_presetLocations.size(), 128u);
    for (int i = 0; i < 128; ++i) {
        const TYPresetLocation& l = d.m_presetLocations[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.number, i);
        EXPECT_EQ(l.kind, 0);
        EXPECT_EQ(l.address, 0x100000 + 4096 * i);
        EXPECT_TRUE(l.name.empty());
    }
    EXPECT_TRUE(d.m_selectorNames.empty());
    EXPECT_TRUE(d.m_factoryNames.empty());
    EXPECT_TRUE(d.m_factoryLocations.empty());
}

// Each model keeps its own memory map table; the model 263's flash layout and
// update settings must stay those of the model 262.
TEST(TY263Construction, FlashLayoutAndUpdateSettingsAreTheModel262s) {
    // Both constructors get the same arguments except for the product id, so a difference in a
    // field below comes from the class or the id and not from a setting passed in.
    const TY262_USB reverb(513, "p", "s", 0, 220, 1.0, 45, 10, 10);
    const TY263_USB both(514, "p", "s", 0, 220, 1.0, 45, 10, 10);
    // Pointers to members let one loop compare all the integer fields, and the text names the
    // field in a failure message. A new integer address or delay needs one more row here to be
    // covered.
    const struct {
        const char* member;
        int wxtyUsbDevice::*field;
    } fields[] = {
        {"firmware image size", &wxtyUsbDevice::m_firmwareImageSize},
        {"program", &wxtyUsbDevice::m_programAddress},
        {"DSP parameters", &wxtyUsbDevice::m_dspParamAddress},
        {"version information", &wxtyUsbDevice::m_versionInfoAddress},
        {"configuration", &wxtyUsbDevice::m_configAddress},
        {"configuration size", &wxtyUsbDevice::m_configSize},
        {"presets", &wxtyUsbDevice::m_presetAddress},
        {"tables", &wxtyUsbDevice::m_tableAddress},
        {"default MIDI map", &wxtyUsbDevice::m_defaultMidiMapAddress},
        {"MIDI map", &wxtyUsbDevice::m_midiMapAddress},
        {"globals", &wxtyUsbDevice::m_globalsAddress},
        {"user preset count", &wxtyUsbDevice::m_userPresetCount},
        {"user presets", &wxtyUsbDevice::m_userPresetAddress},
        {"selector", &wxtyUsbDevice::m_selectorAddress},
        {"post-update delay", &wxtyUsbDevice::m_postUpdateDelay},
        {"block delay", &wxtyUsbDevice::m_blockDelay},
    };
    for (const auto& f : fields) EXPECT_EQ(both.*f.field, reverb.*f.field) << f.member;
    // The flags are compared one by one because the table's pointer type fits int members only.
    EXPECT_EQ(both.m_hasVersionInfo, reverb.m_hasVersionInfo);
    EXPECT_EQ(both.m_checkBootDuringUpdate, reverb.m_checkBootDuringUpdate);
    EXPECT_EQ(both.m_hasEeprom, reverb.m_hasEeprom);
}

TEST(TY263Construction, ParameterTable) {
    const TY263_USB d = sim::constructed<TY263_USB>({.productId = 514, .path = "p", .productString = "s"});
    // The total is ten delay rows, ten reverb rows and 16 shared ones.
    ASSERT_EQ(d.m_paramInfos.size(), 36u);
    for (std::size_t i = 0; i < 10; ++i) {
        // Delay ids run from 1 to 10 and reverb ids from 15 to 24, so the two halves are 14 apart
        // in id but 10 apart in the table.
        EXPECT_EQ(d.m_paramInfos[i]->paramId, static_cast<int>(i) + 1);
        EXPECT_EQ(d.m_paramInfos[10 + i]->paramId, static_cast<int>(i) + 15);
    }
    EXPECT_EQ(d.m_paramInfos[0]->name, "Delay (A) Engine");
    EXPECT_EQ(d.m_paramInfos[9]->name, "Delay (A) Stereo Division");
    EXPECT_EQ(d.m_paramInfos[10]->name, "Reverb (B) Engine");
    EXPECT_EQ(d.m_paramInfos[19]->name, "Reverb (B) Stereo Division");
    EXPECT_EQ(d.m_paramInfos[20]->name, "Preset Decrement");
    EXPECT_EQ(d.m_paramInfos[34]->name, "Both Bypass/Engage");
    EXPECT_EQ(d.m_paramInfos[34]->defaultCC, 110);
    EXPECT_EQ(d.m_paramInfos.back()->name, "Alternate Bypass/Engage");
    EXPECT_EQ(d.m_paramInfos.back()->paramId, 111);
    EXPECT_EQ(d.m_paramInfos.back()->defaultCC, -1);
    // The last row is left out because its controller is -1 while its id is 111. Writing the bound
    // as i + 1 < size() avoids the unsigned wrap that size() - 1 would have on an empty table.
    for (std::size_t i = 0; i + 1 < d.m_paramInfos.size(); ++i) {
        EXPECT_EQ(d.m_paramInfos[i]->defaultCC, d.m_paramInfos[i]->paramId) << d.m_paramInfos[i]->name;
    }
}

TEST(TY263Construction, RunTimeClassIsNotAModel262) {
    std::unique_ptr<wxObject> created(wxCreateDynamicObject("TY263_USB"));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(TY263_USB)));
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(wxtyUsbDevice)));
    // Run-time type information names the common device class as an ancestor but not the model
    // 262. Code that tests for TY262_USB therefore skips this pedal and has to test for TY263_USB
    // as well where both are meant.
    EXPECT_FALSE(created->IsKindOf(wxCLASSINFO(TY262_USB)));
}

TEST_F(DravmorTest, BootLoaderKeepsNameAndModel) {
    emulator->setBootMode(true);
    // As on the other models the result is empty in boot mode while the fields are still set. The
    // name and model stay those of this pedal.
    EXPECT_TRUE(pedal->queryDeviceInfo().empty());
    EXPECT_TRUE(pedal->m_inBootMode);
    EXPECT_EQ(pedal->m_name, "Dravmor Delay+Reverb");
    EXPECT_EQ(pedal->m_model, 263);
    EXPECT_EQ(pedal->m_firmwareText, "bootloader v4");
}

TEST_F(DravmorTest, IdentificationRecordsNoChecksum) {
    emulator->setPresetChecksum(0x0102);
    ASSERT_EQ(pedal->queryDeviceInfo().size(), 38u);
    // The pedal does report a checksum here, and identification succeeds. The field stays 0
    // because this model ignores the value, where the model 262 would record 258.
    EXPECT_EQ(pedal->m_presetChecksum, 0);
}

TEST_F(DravmorTest, EngineSwitchSendsStateBeforeEngine) {
    // The call takes engine then state, the wire carries state then engine. Reverb off goes out as
    // 80 00 01 and delay on as 80 01 00, so the delay is engine 0 and the reverb engine 1. The two
    // calls use opposite values, which makes a swap of the bytes visible.
    pedal->setSwitch(TY263_USB::kReverbEngine, 0);
    pedal->setSwitch(TY263_USB::kDelayEngine, 1);
    EXPECT_EQ(sent(), (std::vector<Report>{outReport({0x80, 0x00, 0x01}), outReport({0x80, 0x01, 0x00})}));
    EXPECT_TRUE(replyTimeouts().empty());
    // The emulator's view confirms the meaning of the bytes: entry 0, the delay, is on and entry
    // 1, the reverb, is off.
    EXPECT_EQ(emulator->engines(), (std::array<bool, 2>{true, false}));
}

TEST_F(DravmorTest, CurrentLocationIsReadWithTheModel262Lengths) {
    // The firmware version is set by hand because no identification runs first in this test.
    pedal->m_firmwareVersion = 1.18;
    emulator->setCurrentLocation(64);
    EXPECT_EQ(pedal->readCurrentPreset(), 64);
    // The location comes from reading the edit buffer in two parts, 32 bytes at offset 0 and 29 at
    // offset 32, together 61 bytes.
    EXPECT_EQ(sent(), (std::vector<Report>{outReport({0x75, 0, 0, 32}), outReport({0x75, 0, 32, 29})}));
}

TEST_F(DravmorTest, ParametersAndGlobalsAreTheModel262Commands) {
    // Parameter values go out low byte first with the acknowledge byte last, while the global
    // below goes high byte first, 0x0201 as 02 01.
    EXPECT_EQ(pedal->setParam(101, 1, true), 38);
    pedal->setGlobal(9, 0x0201);
    EXPECT_EQ(sent(), (std::vector<Report>{outReport({0x74, 101, 1, 0, 0, 0, 1}), outReport({0x6F, 9, 0x02, 0x01})}));
    // Reading the globals comes after the wire comparison, since its own requests would otherwise
    // be among the reports compared.
    EXPECT_EQ(pedal->readGlobals(34).size(), 34u);
}

}  // namespace
}  // namespace orvel::testing

// The model-262 reverb pedal: its tables, its identification and the
// commands it sends its own way (acknowledged parameters, 16-bit globals,
// DSP reads with a bank).

#include "Pedal26xFixture.h"

#include <gtest/gtest.h>

namespace orvel::testing {
namespace {

using sim::Fault;
using sim::Report;

using OskaranTest = OnePedalTest<TY262_USB, Model::Oskaran, 513>;

TEST(TY262Construction, MemoryMap) {
    // The user presets start at the general preset address here, and their 128 blocks of 4096
    // bytes end at 0x180000, exactly where the selector begins. A larger preset count would run
    // into the selector's blocks.
    const TY262_USB d = sim::constructed<TY262_USB>({.productId = 513, .path = "p", .productString = "s"});
    EXPECT_EQ(d.m_model, 262);
    EXPECT_EQ(d.m_name, "Oskaran Reverb");
    EXPECT_EQ(d.m_firmwareImageSize, 0xE400);
    EXPECT_TRUE(d.m_hasVersionInfo);
    EXPECT_FALSE(d.m_checkBootDuringUpdate);
    EXPECT_EQ(d.m_programAddress, 0x0A000);
    EXPECT_EQ(d.m_dspParamAddress, 0x28000);
    EXPECT_EQ(d.m_configAddress, 0x80000);
    EXPECT_EQ(d.m_presetAddress, 0x100000);
    EXPECT_EQ(d.m_tableAddress, 0x50000);
    EXPECT_EQ(d.m_defaultMidiMapAddress, 0x05000);
    EXPECT_EQ(d.m_userPresetCount, 128);
    EXPECT_EQ(d.m_userPresetAddress, 0x100000);
    EXPECT_EQ(d.m_midiMapAddress, 0x06000);
    EXPECT_EQ(d.m_globalsAddress, 0x08000);
    EXPECT_EQ(d.m_selectorAddress, 0x180000);
    EXPECT_EQ(d.m_versionInfoAddress, 0x4000);
    // A configuration address is set but its size is 0, so the address alone does not show that
    // there is configuration data of a known length.
    EXPECT_EQ(d.m_configSize, 0);
}

// Index and number agree throughout this list, 0 to 139, unlike the model 260, where user presets
// are numbered from 128 and selector positions from 0. Code shared by both models has to use the
// number field.
TEST(TY262Construction, LocationsNumberUserPresetsFrom0AndSelectorPositionsFrom128) {
    const TY262_USB d = sim::constructed<TY262_USB>({.productId = 513, .path = "p", .productString = "s"});
    ASSERT_EQ(d.m_presetLocations.size(), 140u);
    for (int i = 0; i < 128; ++i) {
        const TYPresetLocation& l = d.m_presetLocations[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.number, i);
        EXPECT_EQ(l.kind, 0);
        EXPECT_EQ(l.address, 0x100000 + 4096 * i);
        EXPECT_TRUE(l.name.empty());
    }
    const std::vector<std::string> names = {"Room",    "Hall L",  "E-Dome",   "Yelvin", "Plate",     "Lo-Fi",
                                            "Modverb", "Shimmer", "Echoverb", "Swell",  "Offspring", "Reverse"};
    ASSERT_EQ(d.m_selectorNames.size(), 12u);
    for (int j = 0; j < 12; ++j) {
        const TYPresetLocation& l = d.m_presetLocations[static_cast<std::size_t>(128 + j)];
        EXPECT_EQ(l.number, 128 + j);
        EXPECT_EQ(l.kind, 1);
        EXPECT_EQ(l.address, 0x180000 + 4096 * j);
        // Names are compared with literals in both the location and the selector table, so an
        // error common to the two tables cannot cancel out.
        EXPECT_EQ(l.name, names[static_cast<std::size_t>(j)]);
        EXPECT_EQ(l.label, names[static_cast<std::size_t>(j)]);
        EXPECT_EQ(d.m_selectorNames[static_cast<std::size_t>(j)], names[static_cast<std::size_t>(j)]);
    }
    // The last selector block starts at 0x180000 + 11 * 0x1000.
    EXPECT_EQ(d.m_presetLocations.back().address, 0x18B000);
    EXPECT_TRUE(d.m_factoryLocations.empty());
    EXPECT_TRUE(d.m_factoryNames.empty());
}

TEST(TY262Construction, ParameterTable) {
    const TY262_USB d = sim::constructed<TY262_USB>({.productId = 513, .path = "p", .productString = "s"});
    // The total is 20 rows for each engine plus the 19 rows of the tail below.
    ASSERT_EQ(d.m_paramInfos.size(), 59u);
    // Engine A (1-20), then engine B (25-44) in the same order.
    for (std::size_t i = 0; i < 20; ++i) {
        // A control on engine B has the id of its engine A counterpart plus 24, while its row lies
        // 20 further on. For example, row 11 with id 12 pairs with row 31 and id 36.
        const TYParamInfo& a = *d.m_paramInfos[i];
        const TYParamInfo& b = *d.m_paramInfos[20 + i];
        EXPECT_EQ(a.paramId, static_cast<int>(i) + 1);
        EXPECT_EQ(b.paramId, static_cast<int>(i) + 25);
        EXPECT_EQ(a.defaultCC, a.paramId);
        EXPECT_EQ(b.defaultCC, b.paramId);
    }
    EXPECT_EQ(d.m_paramInfos[0]->name, "Reverb Engine A");
    EXPECT_EQ(d.m_paramInfos[11]->name, "Pre-Delay Mod Depth");  // no letter on engine A's
    EXPECT_EQ(d.m_paramInfos[31]->name, "Pre-Delay Mod Depth B");
    EXPECT_EQ(d.m_paramInfos[39]->name, "Engine Special Control B");

    struct Row {
        int id;
        const char* name;
        int cc;
    };
    // The tail is in table order, not id order: 49 comes after 55 and 97 after 104, so a search
    // must not assume sorted ids. A controller of -1 lies outside MIDI's 0 to 127 and marks a row
    // without a default controller.
    const Row tail[] = {
        {50, "Dual/Single Mode", 50},
        {53, "I/O Routing Option", 53},
        {54, "Reverb Send", 54},
        {55, "A/B Crossfade (A+B Parallel Mode)", 55},
        {49, "Dual Mode - Analog Dry Level", -1},
        {57, "Dual Mode - Control 1", -1},
        {58, "Dual Mode - Control 2", -1},
        {66, "Both A & B Mix", -1},
        {67, "Both A & B Output", -1},
        {80, "Preset Decrement", 80},
        {82, "Preset Increment", 82},
        {93, "Remote Tap Function", 93},
        {100, "Remote Expression", 100},
        {101, "Bypass/Engage", 101},
        {102, "Toggle Bypass/Engage", 102},
        {103, "Recall Preset - Bypass", 103},
        {104, "Recall Preset - Engaged", 104},
        {97, "Remote Hold Function", 97},
        {109, "MIDI Clock Enable/Disable", 109},
    };
    // The tail starts at row 40, after both engines, and its last entry is row 58, the end of the
    // table.
    for (std::size_t k = 0; k < std::size(tail); ++k) {
        const TYParamInfo& info = *d.m_paramInfos[40 + k];
        EXPECT_EQ(info.paramId, tail[k].id);
        EXPECT_EQ(info.name, tail[k].name);
        EXPECT_EQ(info.defaultCC, tail[k].cc);
    }
}

TEST(TY262Construction, RunTimeClass) {
    std::unique_ptr<wxObject> created(wxCreateDynamicObject("TY262_USB"));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(TY262_USB)));
    // The model 263 shares much with this one, yet a run-time class check keeps the two apart.
    EXPECT_FALSE(created->IsKindOf(wxCLASSINFO(TY263_USB)));
    EXPECT_STREQ(wxCLASSINFO(TY262_USB)->GetBaseClassName1(), L"wxtyUsbDevice");
}

TEST_F(OskaranTest, IdentificationRecordsThePresetChecksum) {
    // The two bytes differ so that a swapped order would show: it would give 513 instead of 258.
    emulator->setPresetChecksum(0x0102);
    ASSERT_EQ(pedal->queryDeviceInfo().size(), 38u);
    EXPECT_EQ(pedal->m_presetChecksum, 258);

    // A failed identification keeps it.
    emulator->setPresetChecksum(0x0304);
    transport->injectFault(path, Fault::noReply());
    EXPECT_TRUE(pedal->queryDeviceInfo().empty());
    // The pedal now holds 0x0304, which is 772. Still seeing 258 shows that a failed
    // identification neither clears the field nor takes a new value.
    EXPECT_EQ(pedal->m_presetChecksum, 258);
}

TEST_F(OskaranTest, BootLoaderNamesTheModel) {
    // The name and model are spoilt first, since the constructor already sets the right ones. Only
    // an identification that writes them again can pass.
    pedal->m_name = wxString("renamed");
    pedal->m_model = 0;
    emulator->setBootMode(true);
    EXPECT_TRUE(pedal->queryDeviceInfo().empty());
    EXPECT_TRUE(pedal->m_inBootMode);
    EXPECT_EQ(pedal->m_name, "Oskaran Reverb");
    EXPECT_EQ(pedal->m_model, 262);
    EXPECT_EQ(pedal->m_firmwareText, "bootloader v4");
}

TEST_F(OskaranTest, ParameterWithAndWithoutAcknowledgement) {
    // Without: one report, no read.
    EXPECT_EQ(pedal->setParam(3, 0x11223344, false), 39);
    // The value goes out low byte first as on the model 260, but a seventh byte follows that says
    // whether an acknowledgement is wanted.
    EXPECT_EQ(sent(), std::vector<Report>{outReport({0x74, 3, 0x44, 0x33, 0x22, 0x11, 0})});
    EXPECT_TRUE(replyTimeouts().empty());

    // With: byte 7 set and the pedal's 't' awaited for 1000 ms.
    transport->clearRecord();
    // The return value depends on the mode: 39 after a plain write, 38 after an acknowledged one.
    // Callers should test for a positive result, not for one fixed number.
    EXPECT_EQ(pedal->setParam(3, 5, true), 38);
    EXPECT_EQ(sent(), std::vector<Report>{outReport({0x74, 3, 5, 0, 0, 0, 1})});
    EXPECT_EQ(replyTimeouts(), std::vector<int>{1000});
    EXPECT_EQ(emulator->parameters().at(3), 5);

    // Another answer, none, or a failed write: 0 or less.
    transport->injectFault(path, Fault::wrongReplyCode('u'));
    // A wrong reply code counts as a failure even though the report was written. The pedal may
    // have taken the value all the same, so 0 means unconfirmed, not unchanged.
    EXPECT_EQ(pedal->setParam(3, 6, true), 0);
    transport->injectFault(path, Fault::noReply());
    EXPECT_EQ(pedal->setParam(3, 7, true), 0);
    // Unplugging comes last because nothing can be sent afterwards. It shows that the form without
    // acknowledgement also notices a failed write.
    transport->unplug(path);
    EXPECT_LE(pedal->setParam(3, 8, true), 0);
    EXPECT_LE(pedal->setParam(3, 8, false), 0);
}

TEST_F(OskaranTest, GlobalsAreSixteenBitsAndDspReadsCarryTheBank) {
    // Globals go out high byte first, 12 34, the opposite of setParam's order. The model 260 sends
    // just the low byte of the same value.
    pedal->setGlobal(11, 0x1234);
    std::array<std::uint8_t, 32> block{};
    block[0] = 0x5A;
    emulator->setDspMemory(0xFF8000, 3, block);
    // The address widens to 0xFF8000 as on the model 260, but the bank follows as a fifth byte.
    // The emulator keeps separate contents for each bank, so leaving it out would read other data.
    const auto bytes = pedal->readDspMemory(static_cast<std::int16_t>(0x8000), 3);
    EXPECT_EQ(sent(), (std::vector<Report>{outReport({0x6F, 11, 0x12, 0x34}), outReport({0x3B, 0xFF, 0x80, 0x00, 3})}));
    EXPECT_EQ(bytes[0], 0x5A);
    EXPECT_EQ(emulator->globalWrites(), (std::vector<std::pair<int, int>>{{11, 0x1234}}));

    // Another bank holds other bytes; a silent pedal gives 32 zeros.
    EXPECT_EQ(pedal->readDspMemory(static_cast<std::int16_t>(0x8000), 4)[0], 0);
    transport->injectFault(path, Fault::noReply());
    // Bank 3 holds 0x5A at this address, so zeros cannot be mistaken for its real contents.
    EXPECT_EQ(pedal->readDspMemory(static_cast<std::int16_t>(0x8000), 3), std::vector<std::uint8_t>(32, 0));
}

}  // namespace
}  // namespace orvel::testing

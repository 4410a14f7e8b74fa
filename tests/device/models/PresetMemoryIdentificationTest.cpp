// Identification of the six 128-preset classes: what they share (request,
// version rules, boot-loader answer, failures), member by member.

#include "FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::testing {
namespace {

// Drives queryDeviceInfo on the 128-preset models through an emulated pedal and compares the
// device's fields with what a good, boot-loader, failed or missing answer may change. The looped
// tests walk one table, so a row states just the points where a model differs: its boot name, the
// lowest boot loader version it accepts and the source of its model number. A test sets the
// pedal's state first, then queries, since the device learns of a change only from the next
// answer.
struct PresetMemoryMember {
    int model;
    const char* bootName;
    // With 3, a version 2 answer leaves the device as it was; model 270 already enters boot mode
    // at 2.
    int minBootLoaderVersion;
    bool takesModelNumber;  // from byte 3; 253 and 270 keep the constructor's
};

// Models 250 and 251 share one boot name, so that name alone does not identify the model.
const PresetMemoryMember kMembers[] = {
    {248, "Lorivan Filter", 3, true}, {249, "QY9 Synth", 3, true},         {250, "Skarvo", 3, true},
    {251, "Skarvo", 3, true},         {252, "Brovel Compressor", 3, true}, {253, "Quintar Lo-Fi", 3, false},
    {270, "Zorb", 2, false},
};

class PresetMemoryIdentification : public FamilyFixture {};

TEST_F(PresetMemoryIdentification, SendsTheBareInfoRequestAndReturnsTheWholeReply) {
    for (const PresetMemoryMember& m : kMembers) {
        SCOPED_TRACE(m.model);
        plug(m.model);
        // The lists below are compared whole, so anything recorded while plugging in has to go
        // first.
        transport->clearRecord();
        const std::vector<std::uint8_t> result = device->queryDeviceInfo();
        EXPECT_EQ(sent(), std::vector<sim::Report>{outReport({0x45})});
        EXPECT_EQ(replyTimeouts(), std::vector<int>{1000});
        // Must be an ASSERT: the next check indexes the result, which is empty after a failed
        // query.
        ASSERT_EQ(result.size(), 38u);
        // 0x32 is the character '2', the reply code, so the returned bytes start with the code
        // itself and not with the first field.
        EXPECT_EQ(result[0], 0x32);
        EXPECT_FALSE(device->m_inBootMode);
    }
}

TEST_F(PresetMemoryIdentification, VersionTextAndNumberFollowTheMinorVersion) {
    struct Version {
        int minor;
        const char* text;
        double number;
    };
    // The minor version is padded to two digits and read as decimals: 5 gives 1.05, not 1.5.
    // Minors 10 and 100 both end up as 1.1, so only the text tells those two apart.
    const Version versions[] = {
        {5, "fw 1.05", 1.05}, {19, "fw 1.19", 1.19}, {10, "fw 1.10", 1.1}, {100, "fw 1.100", 1.1}};
    for (const PresetMemoryMember& m : kMembers) {
        plug(m.model);
        // The same device is asked four times, and the step from 19 down to 10 shows that a lower
        // version replaces a higher one.
        for (const Version& v : versions) {
            SCOPED_TRACE(::testing::Message() << m.model << " minor " << v.minor);
            pedal->setFirmware(1, v.minor);
            ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
            EXPECT_EQ(device->m_firmwareText.load(), v.text);
            EXPECT_DOUBLE_EQ(device->m_firmwareVersion, v.number);
        }
    }
}

TEST_F(PresetMemoryIdentification, ModelNumberComesFromTheReplyExceptOn253And270) {
    for (const PresetMemoryMember& m : kMembers) {
        SCOPED_TRACE(m.model);
        plug(m.model);
        // 0x60 is 96, which is no model in the table, so a byte copied by mistake cannot pass for
        // the constructor's number.
        pedal->setModelByte(0x60);  // where 253 and 270 put nothing of the kind
        pedal->setHardwareByte(0x40);
        ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
        EXPECT_EQ(device->m_model, m.takesModelNumber ? 0x60 : m.model);
        EXPECT_EQ(device->m_hardwareVersion, 0x40);
        // The reference is a second device created for the same product id, which has not been
        // queried here and so still has its constructor's name.
        EXPECT_EQ(device->m_name.load(), makeFamilyDevice(pedal->productId())->m_name.load())
            << "the running firmware never renames the device";
    }
}

// 'B' with the boot loader's version: boot mode and the member's boot name
// from its own bound on; model number and firmware number stay.
TEST_F(PresetMemoryIdentification, BootLoaderAnswerFromEachMembersBound) {
    for (const PresetMemoryMember& m : kMembers) {
        // The two versions lie on either side of the bound: 2 is refused by the models with bound
        // 3 and taken by 270, while 3 is taken by all.
        for (int version : {2, 3}) {
            SCOPED_TRACE(::testing::Message() << m.model << " boot loader v" << version);
            plug(m.model);
            pedal->setFirmware(1, 19);
            // A good answer comes first so that there is a known name, text and version 1.19 that
            // the boot loader's answer could disturb.
            ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
            const wxString name = device->m_name;
            const wxString firmwareText = device->m_firmwareText;
            const IdentifiedState before = identifiedState(*device);

            pedal->setBootMode(true);
            pedal->setBootLoaderVersion(static_cast<std::uint8_t>(version));
            // The result is empty whether or not the version is accepted, so a caller has to look
            // at m_inBootMode to tell a boot loader from a failed query.
            EXPECT_TRUE(device->queryDeviceInfo().empty());
            const bool enters = version >= m.minBootLoaderVersion;
            EXPECT_EQ(device->m_inBootMode, enters);
            EXPECT_EQ(device->m_name.load(), enters ? wxString(m.bootName) : name);
            EXPECT_EQ(device->m_firmwareText.load(),
                      enters ? wxString::Format("bootloader v%d", version) : firmwareText);
            // Only the text turns into the boot loader's; the number still belongs to the last
            // running firmware. Model 163 differs here and sets its number to 0.
            EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.19);
            EXPECT_EQ(identifiedState(*device), before);

            pedal->setBootMode(false);
            ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
            EXPECT_FALSE(device->m_inBootMode) << "the running firmware's answer ends boot mode";
        }
    }
}

// No answer, another reply code, or a report too short to hold the fields
// the answer carries: empty result, nothing changed, boot mode as it was.
TEST_F(PresetMemoryIdentification, FailedAnswersChangeNothing) {
    struct Failure {
        const char* label;
        sim::Fault fault;
    };
    // A full reply has 38 bytes, so 37 is the longest report that must still be refused, and 1
    // leaves room for the reply code alone.
    const Failure failures[] = {
        {"time-out", sim::Fault::noReply()},
        {"reply code C", sim::Fault::wrongReplyCode('C')},
        {"reply code 7", sim::Fault::wrongReplyCode('7')},
        {"37-byte report", sim::Fault::shortReport(37)},
        {"6-byte report", sim::Fault::shortReport(6)},
        {"1-byte report", sim::Fault::shortReport(1)},
    };
    for (const PresetMemoryMember& m : kMembers) {
        for (const Failure& f : failures) {
            // Both starting values are needed: a failure must neither enter boot mode nor end it.
            for (bool boot : {false, true}) {
                SCOPED_TRACE(::testing::Message() << m.model << ", " << f.label << (boot ? ", in boot mode" : ""));
                plug(m.model);
                // These marks differ from what the pedal is told to report below, such as 5.0
                // against 1.20 and edited against not edited, so an answer applied in part would
                // show up.
                device->m_model = 1;
                device->m_hardwareVersion = 2;
                device->m_currentPreset = 3;
                device->m_presetEdited = true;
                device->m_presetChecksum = 4;
                device->m_firmwareVersion = 5.0;
                device->m_firmwareText = "fw 5.00";
                device->m_inBootMode = boot;
                pedal->setFirmware(1, 20);
                pedal->setEdited(false);
                pedal->setPresetChangeCounter(900);
                transport->injectFault(path, f.fault);

                EXPECT_TRUE(device->queryDeviceInfo().empty());
                EXPECT_EQ(identifiedState(*device), (IdentifiedState{1, 2, 3, true, 4}));
                EXPECT_EQ(device->m_firmwareVersion, 5.0);
                EXPECT_EQ(device->m_firmwareText.load(), "fw 5.00");
                EXPECT_EQ(device->m_inBootMode, boot);
            }
        }
    }
}

TEST_F(PresetMemoryIdentification, UnpluggedPedalIsNoAnswer) {
    plug(249);
    transport->unplug(path);
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_EQ(device->m_firmwareVersion, 1.20);
    // The empty text shows that no answer has been taken, so 1.20 above is the number the device
    // starts with.
    EXPECT_EQ(device->m_firmwareText.load(), "");
}

// Identification never touches the tables the constructor built.
TEST_F(PresetMemoryIdentification, TablesOutliveIdentificationAndBootMode) {
    for (const PresetMemoryMember& m : kMembers) {
        SCOPED_TRACE(m.model);
        plug(m.model);
        const std::vector<Row> rows = rowsOf(*device);
        const std::vector<Location> locations = locationsOf(device->m_presetLocations);
        // The results are ignored on purpose: what counts is that the tables survive a normal
        // answer, a boot loader answer and the return to normal.
        device->queryDeviceInfo();
        pedal->setBootMode(true);
        device->queryDeviceInfo();
        pedal->setBootMode(false);
        device->queryDeviceInfo();
        EXPECT_EQ(rowsOf(*device), rows);
        EXPECT_EQ(locationsOf(device->m_presetLocations), locations);
        EXPECT_TRUE(device->m_factoryLocations.empty());
    }
}

}  // namespace
}  // namespace orvel::testing

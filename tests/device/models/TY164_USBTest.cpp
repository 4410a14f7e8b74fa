// The hub device end to end against the hub emulator: identification, ports,
// scene names, scene and pedal reads and writes with their wire formats, the
// pass-through writes and the older-line pedal firmware commands.

#include "HubPedalRecord.h"

#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "formats/Checksums.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "sim/TY164Emulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using namespace std::chrono_literals;
using sim::Fault;
using sim::Report;
using sim::TY164Emulator;

std::vector<std::uint8_t> paramsPattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 29);  // crosses 0x80 often
    }
    return bytes;
}

// Fails one write of the process-wide transport (counted from 1) and passes
// everything else to the fake transport it wraps.
class FailingWriteTransport final : public HidTransport {
public:
    FailingWriteTransport(HidTransport& inner, int failingWrite) : m_inner(inner), m_failingWrite(failingWrite) {}
    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return m_inner.enumerate(vendorId, productId);
    }
    HidHandle* open(const std::string& path) override { return m_inner.open(path); }
    int write(HidHandle* handle, const std::uint8_t* data, std::size_t length) override {
        return ++m_writes == m_failingWrite ? -1 : m_inner.write(handle, data, length);
    }
    int read(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) override {
        return m_inner.read(handle, data, length, timeoutMs);
    }
    void close(HidHandle* handle) override { m_inner.close(handle); }
    std::wstring errorText(HidHandle* handle) override { return m_inner.errorText(handle); }

private:
    HidTransport& m_inner;
    int m_failingWrite;
    int m_writes = 0;
};

class ScopedFailingWrite {
public:
    ScopedFailingWrite(sim::FakeHidTransport& fake, int failingWrite)
        : m_fake(installHidTransport(std::make_unique<FailingWriteTransport>(fake, failingWrite))) {}
    ~ScopedFailingWrite() { installHidTransport(std::move(m_fake)); }
    ScopedFailingWrite(const ScopedFailingWrite&) = delete;
    ScopedFailingWrite& operator=(const ScopedFailingWrite&) = delete;

private:
    std::unique_ptr<HidTransport> m_fake;
};

class HubTest : public ::testing::Test {
protected:
    std::vector<Report> sent() const { return bed.sent(); }
    std::vector<Report> sentWith(std::uint8_t command) const {
        std::vector<Report> reports;
        for (const Report& report : sent()) {
            if (!report.empty() && report[0] == command) {
                reports.push_back(report);
            }
        }
        return reports;
    }
    std::vector<int> replyTimeouts() const { return bed.replyTimeouts(); }
    void filterReplies(TY164Emulator::ReplyFilter filter) { emulator->setReplyFilter(std::move(filter)); }
    // Changes the replies to one command only.
    void filterRepliesTo(std::uint8_t command, std::function<void(std::vector<Report>&)> change) {
        filterReplies([command, change](const Report& request, std::vector<Report>& replies) {
            if (request[0] == command) {
                change(replies);
            }
        });
    }

    sim::EmulatedHub bed;  // no pedals: each test plugs its own
    sim::FakeClock& clock = bed.clock();
    sim::FakeHidTransport* const transport = &bed.transport();
    const std::shared_ptr<TY164Emulator> emulator = bed.sharedEmulator();
    const std::string path = bed.path();
    TY164_USB* const hub = &bed.hub();
};

// ---- Construction ----

TEST(HubConstructionTest, SettingsPortRecordsAndClass) {
    for (const double scale : {1.0, 1.5}) {
        const DeviceConstruction scaled{
            .productId = 256, .path = "p", .productString = "Orvel Hub", .cardScale = scale};
        TY164_USB hub = sim::constructed<TY164_USB>(scaled);
        EXPECT_EQ(hub.m_model, 164);
        EXPECT_EQ(hub.m_name, "Orvel Hub");
        EXPECT_TRUE(hub.m_hasSubDevices);
        EXPECT_EQ(hub.m_firmwareImageSize, 0x5C00);
        EXPECT_EQ(hub.m_userPresetCount, 128);
        EXPECT_FALSE(hub.m_checkBootDuringUpdate);
        EXPECT_EQ(hub.m_postUpdateDelay, 3000);
        EXPECT_EQ(hub.m_cardHeight, static_cast<int>(197 * scale));
        EXPECT_TRUE(hub.m_scenes.empty());
        ASSERT_EQ(hub.m_subDevices.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            const wxtySubDevice& port = *hub.m_subDevices[static_cast<std::size_t>(i)];
            EXPECT_EQ(port.m_productId, 0);
            EXPECT_EQ(port.m_portIndex, i);
            EXPECT_EQ(port.m_midiChannel, -1);
            EXPECT_FALSE(port.m_present);
            EXPECT_EQ(port.m_scale, 1.0) << "empty records keep their own scale";
            EXPECT_EQ(port.m_cardX, static_cast<int>(10 + 5 * scale));
            EXPECT_EQ(port.m_cardY, static_cast<int>(10 + 45 * scale + 30 * scale * i));
            EXPECT_EQ(port.m_cardWidth, static_cast<int>(220 - 10 * scale));
            EXPECT_EQ(port.m_cardHeight, static_cast<int>(26 * scale));
        }
    }

    TY164_USB hub =
        sim::constructed<TY164_USB>({.productId = 256, .path = "p", .productString = "Orvel Hub", .cardY = 0});
    hub.setCardY(10);
    std::vector<int> ys;
    for (const wxtySubDevice* port : hub.m_subDevices) {
        ys.push_back(port->m_cardY);
    }
    EXPECT_EQ(ys, (std::vector<int>{55, 85, 115, 145, 175}));

    std::unique_ptr<wxObject> created(wxCreateDynamicObject("TY164_USB"));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(wxtyUsbDevice)));
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(TY164_USB)));
    EXPECT_TRUE(static_cast<TY164_USB*>(created.get())->m_subDevices.empty()) << "default form: base defaults only";
}

// ---- Identification ----

TEST_F(HubTest, IdentificationVersionTextAndBootLoader) {
    struct Case {
        const char* name;
        std::uint8_t major;
        std::uint8_t minor;
        std::uint8_t midiChannel;
        bool bootLoader;
        const char* text;
        double version;
        bool readsPortsAndScenes;
    };
    const Case cases[] = {
        {.name = "minor below ten gets a leading zero",
         .major = 1,
         .minor = 5,
         .midiChannel = 0,
         .bootLoader = false,
         .text = "fw 1.05",
         .version = 1.05,
         .readsPortsAndScenes = true},
        {.name = "two-digit minor",
         .major = 1,
         .minor = 17,
         .midiChannel = 2,
         .bootLoader = false,
         .text = "fw 1.17",
         .version = 1.17,
         .readsPortsAndScenes = true},
        {.name = "boot loader answers 2.0 with byte 1 = 2",
         .major = 1,
         .minor = 17,
         .midiChannel = 0,
         .bootLoader = true,
         .text = "bootloader v2",
         .version = 2.0,
         .readsPortsAndScenes = false},
        {.name = "version 2.0 on MIDI channel 6 is a running hub",
         .major = 2,
         .minor = 0,
         .midiChannel = 5,
         .bootLoader = false,
         .text = "fw 2.00",
         .version = 2.0,
         .readsPortsAndScenes = true},
        {.name = "version 2.0 on MIDI channel 3 looks like the boot loader",
         .major = 2,
         .minor = 0,
         .midiChannel = 2,
         .bootLoader = false,
         .text = "bootloader v2",
         .version = 2.0,
         .readsPortsAndScenes = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator->setFirmwareVersion(c.major, c.minor);
        TY164Emulator::Globals globals;
        globals.midiChannel = c.midiChannel;
        emulator->setGlobals(globals);
        emulator->setBootMode(c.bootLoader);
        hub->m_name = wxString("changed");
        transport->clearRecord();

        const auto reply = hub->queryDeviceInfo();
        ASSERT_EQ(reply.size(), 38u);
        EXPECT_EQ(reply[0], '2');
        EXPECT_EQ(hub->m_firmwareText, c.text);
        EXPECT_DOUBLE_EQ(hub->m_firmwareVersion, c.version);
        EXPECT_EQ(hub->m_inBootMode, !c.readsPortsAndScenes);
        EXPECT_EQ(sentWith(0x46).size(), c.readsPortsAndScenes ? 1u : 0u);
        EXPECT_EQ(sentWith(0x44).size(), c.readsPortsAndScenes ? 128u : 0u);
        if (!c.readsPortsAndScenes) {
            EXPECT_EQ(hub->m_name, "Orvel Hub");
        }
    }
}

TEST_F(HubTest, IdentificationFillsPortsAndSceneList) {
    emulator->plugPedal(0, 250, 3, 18);
    emulator->plugPedal(3, 225, 9, 5, 0);
    emulator->storeScene(0, "Clean", {emulator->pedal(0)});
    emulator->storeScene(4, "Solo boost", {emulator->pedal(0), emulator->pedal(3)});

    ASSERT_FALSE(hub->queryDeviceInfo().empty());

    const wxtySubDevice& skarvo = *hub->m_subDevices[0];
    EXPECT_TRUE(skarvo.m_present);
    EXPECT_EQ(skarvo.m_productId, 250);
    EXPECT_EQ(skarvo.m_name, "Skarvo");
    EXPECT_EQ(skarvo.m_midiChannel, 3);
    EXPECT_EQ(skarvo.m_firmwareText, "fw 1.18");
    EXPECT_TRUE(skarvo.m_engaged);
    EXPECT_FALSE(skarvo.m_hasUpdateButton);
    const wxtySubDevice& orsolo = *hub->m_subDevices[3];
    EXPECT_EQ(orsolo.m_name, "Orsolo");
    EXPECT_EQ(orsolo.m_firmwareText, "fw 1.05");
    EXPECT_FALSE(orsolo.m_engaged);
    EXPECT_TRUE(orsolo.m_hasUpdateButton) << "older-line pedals are updated through the hub";
    EXPECT_EQ(orsolo.m_programSize, 0x7800);
    EXPECT_EQ(orsolo.m_programStart, 0x0400);
    EXPECT_EQ(orsolo.m_cardY, 10 + 45 + 90);
    EXPECT_FALSE(hub->m_subDevices[1]->m_present);

    ASSERT_EQ(hub->m_scenes.size(), 128u);
    const HUB_SCENE_DATA& named = hub->m_scenes[4];
    EXPECT_EQ(named.name, "Solo boost");
    EXPECT_EQ(named.notes, "Solo boost");
    EXPECT_EQ(named.location, 4);
    EXPECT_EQ(named.emptyFlag, 0);
    EXPECT_EQ(named.secondEmptyFlag, 0);
    EXPECT_TRUE(named.pedals[0].isEmpty()) << "the list holds names only";
    const HUB_SCENE_DATA& empty = hub->m_scenes[5];
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.location, 5);
    EXPECT_EQ(empty.emptyFlag, 1) << "a 0x11 name reply marks the location empty";
    EXPECT_EQ(empty.secondEmptyFlag, 1);
    EXPECT_EQ(hub->m_scenes[127].location, 127);
}

TEST_F(HubTest, HubThatStopsAnsweringNamesFailsIdentificationAtOnceWithoutAPartialList) {
    emulator->storeScene(2, "Verse", {});
    ASSERT_FALSE(hub->queryDeviceInfo().empty());
    ASSERT_EQ(hub->m_firmwareText, "fw 1.17");

    emulator->setFirmwareVersion(1, 18);
    filterReplies([](const Report& request, std::vector<Report>& replies) {
        if (request[0] == 0x44 && request[1] >= 10) {
            replies.clear();
        }
    });
    transport->clearRecord();
    const auto before = clock.elapsed();

    EXPECT_TRUE(hub->queryDeviceInfo().empty());
    EXPECT_TRUE(hub->m_scenes.empty()) << "no location is shown as free when it was never read";
    EXPECT_EQ(hub->m_firmwareText, "fw 1.17") << "a failed identification changes nothing";
    EXPECT_EQ(sentWith(0x44).size(), 11u) << "stops at the first name that did not come";
    EXPECT_EQ(clock.elapsed() - before, 1000ms) << "one time-out, not one per remaining location";

    // A reply that is neither a name nor "no scene" fails the same way.
    filterReplies([](const Report& request, std::vector<Report>& replies) {
        if (request[0] == 0x44 && request[1] == 3) {
            replies.front()[0] = 0x13;
        }
    });
    EXPECT_TRUE(hub->queryDeviceInfo().empty());
    EXPECT_EQ(hub->readSceneNameChecked(3), std::nullopt);
    EXPECT_EQ(hub->readSceneName(3), "");

    filterReplies(nullptr);
    ASSERT_FALSE(hub->queryDeviceInfo().empty()) << "the next refresh tries again";
    EXPECT_EQ(hub->m_scenes.size(), 128u);
    EXPECT_EQ(hub->m_scenes[2].name, "Verse");
    EXPECT_EQ(hub->m_firmwareText, "fw 1.18");
}

TEST_F(HubTest, FailedIdentificationChangesNothing) {
    transport->injectFault(path, Fault::wrongReplyCode('3'));
    EXPECT_TRUE(hub->queryDeviceInfo().empty());
    transport->injectFault(path, Fault::shortReport(20));
    EXPECT_TRUE(hub->queryHubInfo().empty());
    EXPECT_EQ(hub->m_firmwareText, "");
    EXPECT_EQ(hub->m_firmwareVersion, 0.0);
    EXPECT_TRUE(hub->m_scenes.empty());
    EXPECT_EQ(sentWith(0x46).size(), 0u);
}

TEST_F(HubTest, PortTableClearsAnEmptiedPortAndRenewsTheOthers) {
    emulator->plugPedal(0, 262, 1);
    emulator->plugPedal(2, 223, 4);
    ASSERT_TRUE(hub->updateSubDevices());
    wxtySubDevice* port2 = hub->m_subDevices[2];
    ASSERT_TRUE(port2->m_hasUpdateButton);
    ASSERT_TRUE(port2->m_hasOptionsButton);

    emulator->unplugPedal(2);
    emulator->plugPedal(0, 263, 7, 21);
    ASSERT_TRUE(hub->updateSubDevices());
    EXPECT_EQ(hub->m_subDevices[2], port2) << "records are refreshed in place";
    EXPECT_EQ(port2->m_productId, 0);
    EXPECT_EQ(port2->m_midiChannel, -1);
    EXPECT_EQ(port2->m_name, "");
    EXPECT_FALSE(port2->m_present);
    EXPECT_FALSE(port2->m_hasUpdateButton);
    EXPECT_FALSE(port2->m_hasOptionsButton);
    const wxtySubDevice& port0 = *hub->m_subDevices[0];
    EXPECT_EQ(port0.m_productId, 263);
    EXPECT_EQ(port0.m_name, "Dravmor");
    EXPECT_EQ(port0.m_midiChannel, 7);
    EXPECT_EQ(port0.m_firmwareText, "fw 1.21");

    transport->injectFault(path, Fault::noReply());
    emulator->unplugPedal(0);
    EXPECT_FALSE(hub->updateSubDevices());
    EXPECT_EQ(hub->m_subDevices[0]->m_productId, 263) << "no answer, no change";
    EXPECT_EQ(sentWith(0x46).back(), outReport({0x46, 0}));
}

// ---- Scene names ----

// The 22X-line pedals whose settings the program edits get the options
// button on their card; model 222, other pedals and empty ports do not.
TEST_F(HubTest, PortTableGivesTheOptionsButtonToThe22XLinePedalsOnly) {
    struct Case {
        int productId;  // 0: nothing plugged in
        bool optionsButton;
    };
    const Case cases[] = {{220, true}, {221, true}, {222, false}, {223, true},  {224, true},  {225, true}, {226, true},
                          {227, true}, {228, true}, {229, false}, {244, false}, {250, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        // The port held a pedal with the button before, so a stale flag shows.
        emulator->plugPedal(1, 225, 0);
        ASSERT_TRUE(hub->updateSubDevices());
        ASSERT_TRUE(hub->m_subDevices[1]->m_hasOptionsButton);
        if (c.productId == 0) {
            emulator->unplugPedal(1);
        } else {
            emulator->plugPedal(1, c.productId, 3);
        }
        ASSERT_TRUE(hub->updateSubDevices());
        EXPECT_EQ(hub->m_subDevices[1]->m_hasOptionsButton, c.optionsButton);
        EXPECT_EQ(wxtySubDevice::offersHardwareOptions(c.productId), c.optionsButton);
    }
}

TEST_F(HubTest, SceneNamesAreCutOrPaddedToThirtyTwoCharacters) {
    const wxString forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    HUB_SCENE_DATA longName;
    longName.name = forty;
    ASSERT_TRUE(hub->writeScene(1, longName, 0));
    EXPECT_EQ(longName.name, forty.Left(32)) << "cut in the caller's record";
    // The name reply carries 31 of the 32 stored bytes.
    EXPECT_EQ(hub->readSceneName(1), forty.Left(31));

    HUB_SCENE_DATA shortName;
    shortName.name = "Intro";
    ASSERT_TRUE(hub->writeScene(2, shortName, 0));
    EXPECT_EQ(shortName.name, "Intro" + wxString(' ', 27));
    const auto image = emulator->sceneImage(2);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::string(image->begin() + 669, image->begin() + 701), "Intro" + std::string(27, ' '));
    EXPECT_EQ(hub->readSceneName(2), "Intro") << "read back without the blanks";

    EXPECT_EQ(hub->readSceneNameChecked(3), std::optional<wxString>(wxString())) << "0x11: no scene there";
    EXPECT_EQ(sentWith(0x44).back(), outReport({0x44, 3}));
}

// ---- Scene writes ----

TEST_F(HubTest, SceneWriteReportsCarryTheImageFromByteFourAndCommitWithTheMode) {
    // The 704-byte image the hub should receive, built by hand.
    std::vector<std::uint8_t> image(704, 0);
    image[4] = 50;  // port code of product 250
    image[5] = 3;   // MIDI channel
    image[7] = 1;   // engaged
    image[8] = 32;  // raw count
    for (int i = 0; i < 32; ++i) {
        image[9 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xE0 + i);
    }
    const std::string name = "Wire" + std::string(28, ' ');
    std::copy(name.begin(), name.end(), image.begin() + 669);
    image[702] = 7;

    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        HUB_SCENE_DATA scene;
        scene.name = "Wire";
        std::vector<std::uint8_t> params(32);
        for (int i = 0; i < 32; ++i) {
            params[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xE0 + i);
        }
        scene.pedals[0] = pedalRecord(250, 3, params, 1, 18);
        transport->clearRecord();
        ASSERT_TRUE(hub->writeScene(7, scene, mode));

        const auto reports = sent();
        ASSERT_EQ(reports.size(), 24u);
        EXPECT_EQ(reports[0], outReport({0x4D}));
        for (std::size_t j = 0; j < 22; ++j) {
            Report expected = outReport({0x4E, 7, 0, 22, 0, static_cast<std::uint8_t>(j)});
            for (std::size_t i = 0; i < 32; ++i) {
                const std::size_t at = 4 + 32 * j + i;
                expected[6 + i] = at < image.size() ? image[at] : 0;  // the last report runs past the image
            }
            EXPECT_EQ(reports[1 + j], expected) << "data report " << j;
        }
        Report commit = reports[22];
        commit[0] = 0x4F;
        commit[1] = static_cast<std::uint8_t>(mode);
        commit[2] = 7;
        EXPECT_EQ(reports[23], commit) << "the last data report with command, mode and location";
        EXPECT_EQ(emulator->lastCommitMode(7), mode);
        EXPECT_EQ(emulator->sceneImage(7), image);
    }
}

TEST_F(HubTest, SceneWrittenAndReadBackIsByteIdentical) {
    HUB_SCENE_DATA scene;
    scene.name = "Round trip";
    scene.pedals[0] = pedalRecord(250, 0, paramsPattern(32, 0x80));     // raw
    scene.pedals[1] = pedalRecord(243, 1, paramsPattern(38, 0xF0), 0);  // 7-bit pairs
    scene.pedals[3] = pedalRecord(270, 4, paramsPattern(120, 0x11));    // raw, 120 bytes
    scene.pedals[4] = pedalRecord(262, 5, paramsPattern(61, 0xC3), 1);  // pairs, 122 bytes on the wire
    ASSERT_TRUE(hub->writeScene(9, scene, 1));

    HUB_SCENE_DATA back;
    back.name = "stale";
    back.notes = "stale";
    ASSERT_TRUE(hub->readScene(9, back));

    HUB_SCENE_DATA expected = scene;
    expected.name.clear();  // the name comes with readSceneName, not with the image
    expected.hubFirmwareMajor = 1;
    expected.hubFirmwareMinor = 17;
    expected.pedalCount = 4;
    expected.location = 9;
    EXPECT_EQ(encodeSceneBlock(back), encodeSceneBlock(expected));
    EXPECT_EQ(back, expected);
    EXPECT_EQ(sentWith(0x48).back(), outReport({0x48, 9}));
}

TEST_F(HubTest, SceneImageEntriesDecodeByPortCode) {
    std::vector<std::uint8_t> image(704, 0);
    const auto putEntry = [&image](std::size_t k, std::vector<std::uint8_t> head, std::vector<std::uint8_t> data) {
        std::copy(head.begin(), head.end(), image.begin() + 4 + 133 * static_cast<std::ptrdiff_t>(k));
        std::copy(data.begin(), data.end(), image.begin() + 9 + 133 * static_cast<std::ptrdiff_t>(k));
    };
    putEntry(0, {50, 2, 9, 1, 32}, paramsPattern(32, 0x90));  // product 250: raw
    std::vector<std::uint8_t> pairs;
    for (int i = 0; i < 21; ++i) {
        pairs.push_back(static_cast<std::uint8_t>(i % 2));
        pairs.push_back(static_cast<std::uint8_t>(i));
    }
    putEntry(1, {20, 6, 4, 0, 42}, pairs);                 // product 220: 42 pair bytes
    putEntry(3, {29, 1, 1, 1, 10}, paramsPattern(10, 1));  // 229 is no pedal the hub knows
    emulator->storeSceneImage(12, image);

    HUB_SCENE_DATA scene;
    ASSERT_TRUE(hub->readScene(12, scene));
    const HUB_PEDAL_DATA& raw = scene.pedals[0];
    EXPECT_EQ(raw.productId, 250);
    EXPECT_EQ(raw.midiChannel, 2);
    EXPECT_EQ(raw.firmwareMajor, 1);
    EXPECT_EQ(raw.firmwareMinor, 9);
    ASSERT_EQ(raw.paramCount, 32);
    EXPECT_EQ(std::vector<std::uint8_t>(raw.parameters().begin(), raw.parameters().end()), paramsPattern(32, 0x90));
    const HUB_PEDAL_DATA& decoded = scene.pedals[1];
    EXPECT_EQ(decoded.productId, 220);
    ASSERT_EQ(decoded.paramCount, 21) << "42 pair bytes give 21 parameter bytes";
    EXPECT_EQ(decoded.params[1], 0x81);
    EXPECT_EQ(decoded.params[2], 0x02);
    EXPECT_EQ(decoded.engaged, 0);
    EXPECT_TRUE(scene.pedals[2].isEmpty());
    EXPECT_EQ(scene.pedals[3], HUB_PEDAL_DATA{}) << "port code 29 leaves the slot empty";
    EXPECT_EQ(scene.pedalCount, 3) << "as the hub counts the entries";
    EXPECT_EQ(scene.location, 12);
}

TEST_F(HubTest, SceneReadFailsWholeAndLeavesTheRecordUntouched) {
    struct Case {
        const char* name;
        std::function<void(std::vector<Report>&)> change;
    };
    const Case cases[] = {
        {"no first reply", [](std::vector<Report>& r) { r.clear(); }},
        {"first reply with another code", [](std::vector<Report>& r) { r[0][0] = 0x11; }},
        {"fourth packet lost", [](std::vector<Report>& r) { r.erase(r.begin() + 3); }},
        {"fourth packet refused with 0x11", [](std::vector<Report>& r) { r[3][0] = 0x11; }},
        {"short packet", [](std::vector<Report>& r) { r[5].resize(20); }},
        {"packet count 0", [](std::vector<Report>& r) { r[0][2] = 0; }},
        {"packet count 23", [](std::vector<Report>& r) { r[0][2] = 23; }},
        {"raw entry count above 128",
         [](std::vector<Report>& r) {
             r[0][5 + 4] = 50;   // entry 0: port code of product 250
             r[0][5 + 8] = 129;  // its count byte
         }},
        {"pair entry count above 128",
         [](std::vector<Report>& r) {
             r[0][5 + 4] = 43;
             r[0][5 + 8] = 200;
         }},
        {"fewer packets than the entries need",
         [](std::vector<Report>& r) {
             r[0][5 + 4] = 50;
             r[0][5 + 8] = 32;  // entry 0's data runs to image byte 41
             r[0][2] = 1;       // but only 32 bytes come
             r.resize(1);
         }},
        // A count byte other than the model's record would take the bytes
        // behind a short record, or leave part of a long one behind.
        {"a 250 entry one byte short of its record",
         [](std::vector<Report>& r) {
             r[0][5 + 4] = 50;
             r[0][5 + 8] = 31;
         }},
        {"a 252 entry one byte longer than its record",
         [](std::vector<Report>& r) {
             r[0][5 + 4] = 52;
             r[0][5 + 8] = 113;
         }},
        {"a 243 entry counting its bytes, not its pair bytes",
         [](std::vector<Report>& r) {
             r[0][5 + 4] = 43;
             r[0][5 + 8] = 38;
         }},
    };
    emulator->storeScene(3, "Chorus", {});
    HUB_SCENE_DATA kept;
    kept.name = "keep";
    kept.location = 99;
    kept.pedals[2] = pedalRecord(243, 4, paramsPattern(38, 0));
    const HUB_SCENE_DATA original = kept;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filterRepliesTo(0x48, c.change);
        EXPECT_FALSE(hub->readScene(3, kept));
        EXPECT_EQ(kept, original);
        filterReplies(nullptr);
        HUB_SCENE_DATA fresh;
        EXPECT_TRUE(hub->readScene(3, fresh)) << "packets left over are not taken for the next read";
    }
}

TEST_F(HubTest, PedalThatDoesNotFitASceneEntryIsRefusedBeforeAnythingIsSent) {
    HUB_SCENE_DATA scene;
    scene.name = "Too big";
    scene.pedals[1] = pedalRecord(243, 0, paramsPattern(65, 3));  // 130 bytes as pairs
    EXPECT_FALSE(hub->writeScene(4, scene, 2));
    EXPECT_TRUE(sentWith(0x4E).empty());
    EXPECT_FALSE(emulator->sceneImage(4));

    scene.pedals[1] = pedalRecord(249, 0, paramsPattern(128, 3));  // 128 raw bytes fill an entry exactly
    EXPECT_TRUE(hub->writeScene(4, scene, 2));
    HUB_SCENE_DATA back;
    ASSERT_TRUE(hub->readScene(4, back));
    EXPECT_EQ(back.pedals[1].parameters().size(), 128u);
}

TEST_F(HubTest, SceneWriteChecksEveryReport) {
    for (const int failing : {1, 2, 12, 23, 24}) {  // begin, first, a middle and the last data report, commit
        SCOPED_TRACE(failing);
        const int location = failing;
        transport->clearRecord();
        HUB_SCENE_DATA scene;
        scene.name = "Partial";
        scene.pedals[0] = pedalRecord(250, 0, paramsPattern(32, 5));
        {
            ScopedFailingWrite fail(*transport, failing);
            EXPECT_FALSE(hub->writeScene(location, scene, 2));
        }
        EXPECT_EQ(sent().size(), static_cast<std::size_t>(failing - 1)) << "nothing is sent after a failed report";
        EXPECT_FALSE(emulator->sceneImage(location)) << "the hub commits no partial scene";
    }
}

TEST_F(HubTest, RecallAndEraseScenes) {
    emulator->plugPedal(1, 243, 2, 18, 0);
    TY164Emulator::Pedal stored = emulator->pedal(1);
    stored.engaged = 1;
    stored.settings = paramsPattern(38, 7);
    emulator->storeScene(20, "Bridge", {stored});

    EXPECT_TRUE(hub->recallScene(20));
    EXPECT_EQ(sentWith(0x43).back(), outReport({0x43, 20}));
    EXPECT_EQ(emulator->recalledScene(), 20);
    EXPECT_EQ(emulator->pedal(1).settings, paramsPattern(38, 7));
    EXPECT_TRUE(transport->readCalls().empty()) << "a recall reads no reply";

    transport->injectFault(path, Fault::lateReply(4500ms));
    EXPECT_TRUE(hub->eraseScenes());
    EXPECT_EQ(replyTimeouts().back(), 5000);
    EXPECT_FALSE(emulator->sceneImage(20));
    transport->injectFault(path, Fault::lateReply(5500ms));
    EXPECT_FALSE(hub->factoryReset());
    clock.advance(1s);

    emulator->storeScene(0, "Back", {});
    EXPECT_TRUE(hub->factoryReset());
    EXPECT_EQ(sentWith(0x4C).back(), outReport({0x4C}));
    ASSERT_TRUE(hub->loadSceneNames());
    EXPECT_TRUE(std::all_of(hub->m_scenes.begin(), hub->m_scenes.end(),
                            [](const HUB_SCENE_DATA& s) { return s.emptyFlag == 1; }));
}

TEST_F(HubTest, HubGlobalsAreWrittenAndReadBack) {
    EXPECT_TRUE(hub->writeHubGlobals(9, 1, 1, 20, 21, 4, 1, 0x0123, 0x03F0));
    EXPECT_EQ(sentWith(0x4A).back(), outReport({0x4A, 9, 1, 1, 20, 21, 4, 1, 0x01, 0x23, 0x03, 0xF0}));
    const auto info = hub->queryHubInfo();
    ASSERT_EQ(info.size(), 38u);
    EXPECT_EQ(std::vector<std::uint8_t>(info.begin(), info.begin() + 14),
              (std::vector<std::uint8_t>{'2', 9, 1, 17, 1, 1, 20, 21, 4, 1, 0x01, 0x23, 0x03, 0xF0}));
}

// ---- Pedals behind the hub ----

TEST_F(HubTest, PedalPresetReadsRawAndPairedSettings) {
    struct Case {
        int port;
        int productId;
        std::uint8_t channel;
    };
    for (const Case c : {Case{0, 250, 4}, Case{1, 243, 0}, Case{2, 270, 15}, Case{4, 262, 1}}) {
        SCOPED_TRACE(c.productId);
        emulator->plugPedal(c.port, c.productId, c.channel, 23, 1);
        HUB_PEDAL_DATA pedal;
        ASSERT_TRUE(hub->readPedalPreset(c.productId, c.channel, pedal));
        EXPECT_EQ(sentWith(0x6C).back(), outReport({0x6C, hubPortCode(c.productId), c.channel}));
        EXPECT_EQ(pedal.productId, c.productId);
        EXPECT_EQ(pedal.midiChannel, c.channel);
        EXPECT_EQ(pedal.firmwareMajor, 1);
        EXPECT_EQ(pedal.firmwareMinor, 23);
        EXPECT_EQ(pedal.engaged, 1);
        const auto settings = emulator->pedal(c.port).settings;
        EXPECT_EQ(std::vector<std::uint8_t>(pedal.parameters().begin(), pedal.parameters().end()), settings);
    }

    emulator->plugPedal(3, 222, 5);  // a model without settings
    HUB_PEDAL_DATA none;
    none.paramCount = 9;
    ASSERT_TRUE(hub->readPedalPreset(222, 5, none));
    EXPECT_EQ(none.productId, 222);
    EXPECT_EQ(none.paramCount, 0);
}

TEST_F(HubTest, PedalPresetReadFailsWholeAndLeavesTheRecordUntouched) {
    emulator->plugPedal(1, 243, 2);
    emulator->plugPedal(2, 250, 3);
    emulator->plugPedal(3, 249, 3);
    emulator->plugPedal(4, 252, 7);
    struct Case {
        const char* name;
        int productId;
        std::uint8_t channel;
        std::function<void(std::vector<Report>&)> change;
    };
    const auto noChange = [](std::vector<Report>&) {};
    const Case cases[] = {
        {"no pedal on that code and channel", 243, 5, noChange},
        {"no first reply", 243, 2, [](std::vector<Report>& r) { r.clear(); }},
        {"third packet lost", 243, 2, [](std::vector<Report>& r) { r.erase(r.begin() + 2); }},
        {"third packet with another code", 243, 2, [](std::vector<Report>& r) { r[2][0] = 0x11; }},
        {"packet count 0", 243, 2, [](std::vector<Report>& r) { r[0][2] = 0; }},
        {"packet count 6", 243, 2, [](std::vector<Report>& r) { r[0][2] = 6; }},
        {"one packet cannot hold 76 pair bytes", 243, 2,
         [](std::vector<Report>& r) {
             r[0][2] = 1;
             r.resize(1);
         }},
        {"the entry says 220 where 249 was asked: 256 pair bytes", 249, 3,
         [](std::vector<Report>& r) { r[0][5] = 20; }},
        // The entry is read by its own count byte, which must be the model's record.
        {"a 252 record 12 bytes short", 252, 7, [](std::vector<Report>& r) { r[0][5 + 4] = 100; }},
        {"a 252 claiming 129 bytes", 252, 7, [](std::vector<Report>& r) { r[0][5 + 4] = 129; }},
        {"a 243 record one pair short", 243, 2, [](std::vector<Report>& r) { r[0][5 + 4] = 74; }},
        {"a 250 record one byte long", 250, 3, [](std::vector<Report>& r) { r[0][5 + 4] = 33; }},
    };
    HUB_PEDAL_DATA kept = pedalRecord(252, 9, paramsPattern(112, 1));
    const HUB_PEDAL_DATA original = kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filterRepliesTo(0x6C, c.change);
        EXPECT_FALSE(hub->readPedalPreset(c.productId, c.channel, kept));
        EXPECT_EQ(kept, original);
        filterReplies(nullptr);
    }

    // Fewer packets are enough when the settings lie inside them.
    filterRepliesTo(0x6C, [](std::vector<Report>& r) {
        r[0][2] = 2;
        r.resize(2);
    });
    HUB_PEDAL_DATA shortRead;
    ASSERT_TRUE(hub->readPedalPreset(250, 3, shortRead));
    EXPECT_EQ(shortRead.parameters().size(), 32u);
}

TEST_F(HubTest, PedalPresetWriteReportsAndRoundTrip) {
    emulator->plugPedal(1, 243, 6, 12, 0);
    const HUB_PEDAL_DATA pedal = pedalRecord(243, 6, paramsPattern(38, 0xA5), 1, 12);
    TY164Emulator::Pedal written;
    written.productId = 243;
    written.midiChannel = 6;
    written.firmwareMinor = 12;
    written.engaged = 1;
    written.settings = paramsPattern(38, 0xA5);
    const std::vector<std::uint8_t> entry = TY164Emulator::pedalEntry(written);
    ASSERT_EQ(entry[4], 76);
    transport->clearRecord();
    ASSERT_TRUE(hub->writePedalPreset(pedal));

    const auto reports = sent();
    ASSERT_EQ(reports.size(), 7u);
    EXPECT_EQ(reports[0], outReport({0x6D, 43, 6}));
    for (std::size_t i = 0; i < 5; ++i) {
        Report expected = outReport({0x6E, 0, 0, 5, 0, static_cast<std::uint8_t>(i)});
        for (std::size_t b = 0; b < 32; ++b) {
            const std::size_t at = 32 * i + b;
            expected[6 + b] = at < entry.size() ? entry[at] : 0;  // the fifth report holds entry bytes 128-132
        }
        EXPECT_EQ(reports[1 + i], expected) << "data report " << i;
    }
    Report commit = reports[5];
    commit[0] = 0x6F;
    EXPECT_EQ(reports[6], commit);
    EXPECT_EQ(emulator->lastPedalWrite(), entry);
    EXPECT_EQ(emulator->pedal(1).settings, paramsPattern(38, 0xA5));
    EXPECT_EQ(emulator->pedal(1).engaged, 1);

    HUB_PEDAL_DATA back;
    ASSERT_TRUE(hub->readPedalPreset(243, 6, back));
    EXPECT_EQ(back, pedal);

    emulator->plugPedal(4, 252, 0);
    const HUB_PEDAL_DATA raw = pedalRecord(252, 0, paramsPattern(112, 0x33), 0, 18);
    ASSERT_TRUE(hub->writePedalPreset(raw));
    ASSERT_TRUE(hub->readPedalPreset(252, 0, back));
    EXPECT_EQ(back, raw);
}

TEST_F(HubTest, PedalPresetWriteChecksEveryReportAndRefusesOversizedSettings) {
    emulator->plugPedal(0, 250, 1);
    const HUB_PEDAL_DATA pedal = pedalRecord(250, 1, paramsPattern(32, 9));
    for (const int failing : {1, 3, 6, 7}) {
        SCOPED_TRACE(failing);
        transport->clearRecord();
        {
            ScopedFailingWrite fail(*transport, failing);
            EXPECT_FALSE(hub->writePedalPreset(pedal));
        }
        EXPECT_EQ(sent().size(), static_cast<std::size_t>(failing - 1));
        EXPECT_NE(emulator->pedal(0).settings, paramsPattern(32, 9));
    }

    transport->clearRecord();
    EXPECT_FALSE(hub->writePedalPreset(pedalRecord(243, 1, paramsPattern(65, 0))));
    EXPECT_FALSE(hub->writePedalPreset(pedalRecord(249, 1, paramsPattern(129, 0))));
    EXPECT_TRUE(sent().empty());
}

TEST_F(HubTest, PassThroughWritesTakeOnlyTheWriteMutex) {
    emulator->plugPedal(0, 250, 2);
    struct Seen {
        std::uint8_t command;
        bool writeMutexHeld;
        bool ioMutexHeld;
    };
    std::vector<Seen> seen;
    TY164_USB* device = hub;
    filterReplies([&seen, device](const Report& request, std::vector<Report>&) {
        // Probed from another thread: the writing thread holds what it holds.
        auto probe = std::async(std::launch::async, [device] {
            const bool writeFree = device->m_writeMutex.try_lock();
            if (writeFree) {
                device->m_writeMutex.unlock();
            }
            const bool ioFree = device->m_ioMutex.try_lock();
            if (ioFree) {
                device->m_ioMutex.unlock();
            }
            return std::pair{!writeFree, !ioFree};
        });
        const auto [writeHeld, ioHeld] = probe.get();
        seen.push_back({request[0], writeHeld, ioHeld});
    });

    EXPECT_EQ(hub->sendPedalParamByte(50, 2, 7, 0xC8), 39);
    EXPECT_EQ(hub->sendPedalParam(50, 2, 9, -2), 39);
    hub->recallScene(3);
    filterReplies(nullptr);
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.command);
        EXPECT_TRUE(s.writeMutexHeld);
        EXPECT_FALSE(s.ioMutexHeld);
    }
    EXPECT_EQ(sentWith(0x70).back(), outReport({0x70, 50, 2, 7, 0xC8}));
    EXPECT_EQ(sentWith(0x71).back(), outReport({0x71, 50, 2, 9, 0xFE, 0xFF, 0xFF, 0xFF}));
    // The 250 keeps parameter 7 (its Mid knob) in byte 8 of its hub record,
    // parameter 9 (external control) in byte 9.
    EXPECT_EQ(emulator->pedal(0).settings[8], 0xC8);
    EXPECT_EQ(emulator->pedal(0).settings[9], 0xFE);
    ASSERT_EQ(emulator->passThroughs().size(), 2u);
    EXPECT_EQ(emulator->passThroughs()[1].value, -2);

    // While a polling thread holds the I/O mutex mid-exchange, a control change
    // still goes out at once and takes none of that exchange's reply.
    transport->clearRecord();
    std::unique_lock exchangeInProgress(hub->m_ioMutex);
    auto change = std::async(std::launch::async, [this] { hub->sendPedalParamByte(50, 2, 3, 0x10); });
    ASSERT_EQ(change.wait_for(10s), std::future_status::ready);
    exchangeInProgress.unlock();
    EXPECT_TRUE(transport->readCalls().empty()) << "nothing read, nothing drained";
    EXPECT_EQ(sentWith(0x70).size(), 1u);
}

// Each passed-through parameter lands where the addressed pedal keeps it in
// the record the hub reports for it; nothing else of the record changes.
TEST_F(HubTest, APassedThroughParameterLandsWhereThePedalKeepsIt) {
    struct Case {
        const char* what;
        int model;
        bool wide;  // 0x71 with a 32-bit value, else 0x70 with a byte
        int id;
        std::int32_t value;
        int channel;                                             // the pedal listens on channel 2
        std::vector<std::pair<std::size_t, std::uint8_t>> held;  // record byte, value
    };
    const std::vector<Case> cases{
        {"older line: the numbers do not follow the bytes", 220, false, 0, 0x5A, 2, {{1, 0x5A}}},
        {"older line: the bass model's gate", 228, false, 105, 3, 2, {{7, 3}}},
        {"older line: a tail byte has no number", 223, false, 46, 9, 2, {}},
        {"Skarvo record: Mid is parameter 7, byte 8", 251, true, 7, 0xC8, 2, {{8, 0xC8}}},
        {"compressor EQ band without its element byte", 252, true, 83, 0x44, 2, {{76, 0x44}}},
        {"filter tap tempo: 32 bits, low byte first",
         248,
         true,
         255,
         0x01020304,
         2,
         {{71, 0x04}, {72, 0x03}, {73, 0x02}, {74, 0x01}}},
        {"one tap for both engines",
         263,
         true,
         29,
         0x0A0B0C0D,
         2,
         {{14, 0x0D}, {15, 0x0C}, {16, 0x0B}, {17, 0x0A}, {32, 0x0D}, {33, 0x0C}, {34, 0x0B}, {35, 0x0A}}},
        // Bits 0-6 of byte 28 take 0x05; bit 7 keeps the 1 around them.
        {"a packed field keeps the byte's other bits", 240, true, 33, 0x05, 2, {{28, 0x85}}},
        {"an id the pedal does not know", 270, true, 250, 7, 2, {}},
        {"another channel reaches no pedal", 240, true, 0, 7, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> settings(static_cast<std::size_t>(TY164Emulator::settingsSize(c.model)), 0xF0);
        emulator->plugPedal(0, c.model, 2, 18, 1, settings);
        const int code = c.model - 200;
        if (c.wide) {
            hub->sendPedalParam(code, c.channel, c.id, c.value);
        } else {
            hub->sendPedalParamByte(code, c.channel, c.id, static_cast<std::uint8_t>(c.value));
        }
        for (const auto& [at, value] : c.held) {
            settings[at] = value;
        }
        EXPECT_EQ(emulator->pedal(0).settings, settings);
    }
}

TEST_F(HubTest, PedalMidiChannel) {
    emulator->plugPedal(2, 262, 0);
    EXPECT_TRUE(hub->setPedalMidiChannel(2, 262, 11));
    EXPECT_EQ(sentWith(0x58).back(), outReport({0x58, 2, 62, 11}));
    EXPECT_EQ(emulator->pedal(2).midiChannel, 11);
}

// ---- Older-line pedal firmware ----

TEST_F(HubTest, PedalFirmwareUpdateThroughTheHub) {
    emulator->plugPedal(3, 225, 4);
    std::vector<std::uint8_t> image(0x7800);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(i * 13 + 1);
    }

    EXPECT_TRUE(hub->startPedalUpdate(3, 225, 4));
    EXPECT_TRUE(hub->enterPedalBootMode(3, 225));
    EXPECT_TRUE(hub->erasePedal(3, 225, 0));
    for (std::size_t k = 0; k < 960; ++k) {
        const std::vector<std::uint8_t> block(image.begin() + static_cast<std::ptrdiff_t>(32 * k),
                                              image.begin() + static_cast<std::ptrdiff_t>(32 * k + 32));
        ASSERT_TRUE(hub->writePedalBlock(3, 225, static_cast<int>(0x400 + 32 * k), block));
    }
    EXPECT_TRUE(hub->finishPedalUpdate(3, 225));
    const auto sum = hub->readPedalChecksumChecked(3, 225, 4);
    ASSERT_TRUE(sum);
    EXPECT_EQ(*sum, static_cast<std::uint16_t>(byteSum16(image)));
    EXPECT_EQ(*sum, emulator->pedalProgramChecksum(3));

    EXPECT_EQ(sentWith(0x50).back(), outReport({0x50, 3, 25, 4}));
    EXPECT_EQ(sentWith(0x53).back(), outReport({0x53, 3, 25}));
    EXPECT_EQ(sentWith(0x54).back(), outReport({0x54, 3, 25, 0}));
    Report lastBlock = outReport({0x55, 3, 25, 0x7B, 0xE0});
    std::copy(image.end() - 32, image.end(), lastBlock.begin() + 5);
    EXPECT_EQ(sentWith(0x55).back(), lastBlock) << "address big-endian, then the 32 bytes";
    EXPECT_EQ(sentWith(0x57).back(), outReport({0x57, 3, 25}));
    EXPECT_EQ(sentWith(0x51).back(), outReport({0x51, 3, 25, 4}));

    std::vector<std::uint8_t> longBlock(40, 0x5A);
    EXPECT_TRUE(hub->writePedalBlock(3, 225, 0x7FE0, longBlock));
    Report top = outReport({0x55, 3, 25, 0x7F, 0xE0});
    std::fill(top.begin() + 5, top.begin() + 37, 0x5A);
    EXPECT_EQ(sentWith(0x55).back(), top) << "only the first 32 bytes of a longer block";
}

TEST_F(HubTest, PedalFirmwareRepliesAndTimeouts) {
    emulator->plugPedal(0, 225, 0);

    // Product ids whose low byte is below 200 send no port code to the boot loader.
    transport->clearRecord();
    EXPECT_FALSE(hub->enterPedalBootMode(1, 260)) << "nothing answers";
    EXPECT_EQ(sentWith(0x53).back(), outReport({0x53, 1, 0}));

    filterRepliesTo(0x53, [](std::vector<Report>& r) { r[0][2] = '.'; });
    EXPECT_FALSE(hub->enterPedalBootMode(0, 225)) << "' ', 0, '.' is not the boot loader's answer";
    filterRepliesTo(0x53, [](std::vector<Report>& r) { r[0][1] = 1; });
    EXPECT_FALSE(hub->enterPedalBootMode(0, 225));
    filterReplies(nullptr);
    EXPECT_TRUE(hub->enterPedalBootMode(0, 225));

    transport->injectFault(path, Fault::lateReply(2500ms));
    EXPECT_TRUE(hub->erasePedal(0, 225, 1)) << "an erase may take up to 3 s";
    EXPECT_EQ(replyTimeouts().back(), 3000);
    transport->injectFault(path, Fault::lateReply(3500ms));
    EXPECT_FALSE(hub->erasePedal(0, 225, 1));
    clock.advance(1s);
    filterRepliesTo(0x54, [](std::vector<Report>& r) { r[0][2] = 0x1F; });
    EXPECT_FALSE(hub->erasePedal(0, 225, 1));
    filterReplies(nullptr);

    EXPECT_FALSE(hub->writePedalBlock(0, 225, 0x400, std::vector<std::uint8_t>(31, 0)));
    EXPECT_TRUE(sentWith(0x55).empty()) << "a short block is refused, not read past its end";
    EXPECT_TRUE(hub->finishPedalUpdate(0, 225));

    // The checksum travels as two 7-bit pairs, high byte first.
    filterRepliesTo(0x51, [](std::vector<Report>& r) {
        r[0][1] = 1;
        r[0][2] = 0x12;
        r[0][3] = 0;
        r[0][4] = 0x34;
    });
    EXPECT_EQ(hub->readPedalChecksum(0, 225, 0), 0x9234);
    EXPECT_EQ(replyTimeouts().back(), 1000);
    filterReplies(nullptr);
    transport->injectFault(path, Fault::lateReply(1500ms));
    EXPECT_EQ(hub->readPedalChecksumChecked(0, 225, 0), std::nullopt);
    clock.advance(1s);
    transport->injectFault(path, Fault::wrongReplyCode('!'));
    EXPECT_EQ(hub->readPedalChecksum(0, 225, 0), 0) << "a failed read gives 0";
}

}  // namespace
}  // namespace orvel::testing

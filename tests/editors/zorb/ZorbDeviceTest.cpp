// Attaching a device to the equaliser editor: a pedal of firmware 1.16 or
// later (directly, or behind the hub by its port's firmware byte) gets the
// 43 high-pass corners, band 10's "Low Pass", the cascade routing and the
// mute and Scale Q toggles; an older one, or none, the 29 corners and the
// toggles greyed but in place. Nothing is added twice. The poll speeds up for
// a device of 1.16 or later, whatever its class. A recalled preset redraws
// the whole curve at its next read; the hub scene's settings are shown from
// the linked slot that holds a 270, never more than 120 of its bytes.

#include "ZorbReadSupport.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>

#include <string>

namespace orvel::test {
namespace {

constexpr const char* kCascade = "Cascade\r\nChannels 1->2";

struct Offered {
    std::size_t highPass;
    bool togglesEnabled;
};

// What the page offers now.
Offered offered(const TY270_Zorb_Editor& e) {
    return {e.m_inputHighPassChoice->GetStrings().size(), e.m_mute1Toggle->IsEnabled()};
}

void expectToggles(const TY270_Zorb_Editor& e, bool enabled) {
    for (const wxtyCustomToggle* toggle : {e.m_mute1Toggle, e.m_mute2Toggle, e.m_scaleQToggle}) {
        EXPECT_EQ(toggle->IsEnabled(), enabled);
        EXPECT_TRUE(toggle->IsShown()) << "greyed, never hidden";
    }
}

void expectFullLists(const TY270_Zorb_Editor& e) {
    const wxArrayString band10 = e.m_band10TypeChoice->GetStrings();
    ASSERT_EQ(band10.size(), 3u);
    EXPECT_EQ(band10[2], "Low Pass");
    const wxArrayString routing = e.m_routingChoice->GetStrings();
    ASSERT_EQ(routing.size(), 6u);
    EXPECT_EQ(routing[5], kCascade);
}

using ZorbDevice = ZorbOnPedal;

TEST_F(ZorbDevice, APedalOf116OrLaterGetsTheLongListsAndTheTogglesAnOlderOneGreysThem) {
    struct Case {
        int minor;
        std::size_t highPass;
        bool toggles;
    };
    for (const Case c : {Case{16, 43, true}, Case{17, 43, true}, Case{15, 29, false}, Case{9, 29, false}}) {
        SCOPED_TRACE(c.minor);
        Emulated270 attached(c.minor);
        openOn(attached);
        editor->SetDevice(&attached.device());
        EXPECT_EQ(editor->NewFirmware(), c.toggles);
        EXPECT_EQ(offered(*editor).highPass, c.highPass);
        expectToggles(*editor, c.toggles);
        expectFullLists(*editor);
        EXPECT_EQ(editor->m_inputHighPassChoice->GetStrings().back(), c.highPass == 43 ? "250.0 Hz" : "80.0 Hz");
        closeEditor();
    }
}

// The older lists a page may hold (five routings, two band-10 types) grow
// once and only once, however often the device is set; band 10 keeps the
// pictures it was built with.
TEST_F(ZorbDevice, SettingANewDeviceTwiceAddsNothingTwice) {
    Emulated270 attached(16);
    openOn(attached);
    const wxArrayString routing = editor->m_routingChoice->GetStrings();
    wxArrayString five;
    for (std::size_t i = 0; i < 5; ++i) {
        five.Add(routing[i]);
    }
    editor->m_routingChoice->Set(five);
    wxArrayString twoTypes;
    twoTypes.Add("Peak");
    twoTypes.Add("Shelf");
    editor->m_band10TypeChoice->Set(twoTypes);
    editor->EditParams().setRoutingOption(5);
    editor->RefreshControls();
    ASSERT_EQ(editor->m_routingChoice->GetSelection(), -1) << "five items: the cascade is not there yet";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        editor->SetDevice(&attached.device());
        expectFullLists(*editor);
        EXPECT_EQ(offered(*editor).highPass, 43u);
    }
    EXPECT_EQ(editor->m_routingChoice->GetSelection(), 5) << "the stored cascade shows once it is offered";
}

TEST_F(ZorbDevice, GoingFromANewToAnOlderPedalShrinksTheHighPassListAndGreysTheToggles) {
    Emulated270 newer(16);
    Emulated270 older(15);
    openOn(newer);
    editor->SetDevice(&newer.device());
    auto p = editor->EditParams();
    p.setInputHighPass(0, 35);
    editor->RefreshControls();
    ASSERT_EQ(editor->m_inputHighPassChoice->GetSelection(), 35);

    editor->SetDevice(&older.device());
    EXPECT_EQ(offered(*editor).highPass, 29u);
    EXPECT_EQ(editor->m_inputHighPassChoice->GetSelection(), -1) << "a corner the list lacks shows none";
    EXPECT_EQ(editor->Params().inputHighPass(0), 35) << "the block keeps it";
    expectToggles(*editor, false);
    expectFullLists(*editor);

    editor->SetDevice(&newer.device());
    EXPECT_EQ(offered(*editor).highPass, 43u);
    EXPECT_EQ(editor->m_inputHighPassChoice->GetSelection(), 35);
    expectToggles(*editor, true);

    editor->SetDevice(nullptr);
    EXPECT_EQ(offered(*editor).highPass, 29u) << "offline: the older list";
    expectToggles(*editor, false);
}

TEST_F(ZorbDevice, ThePollSpeedsUpForADeviceOf116OrLater) {
    struct Case {
        int minor;
        int tick;
        int period;
    };
    for (const Case c : {Case{15, 50, 250}, Case{16, 25, 50}}) {
        SCOPED_TRACE(c.minor);
        Emulated270 attached(c.minor);
        openOn(attached);
        EXPECT_EQ(editor->GetPollTickMs(), c.tick) << "as constructed";
        EXPECT_EQ(editor->GetPollPeriodMs(), c.period);
        editor->SetDevice(&attached.device());
        EXPECT_EQ(editor->GetPollTickMs(), c.tick) << "as attached";
        EXPECT_EQ(editor->GetPollPeriodMs(), c.period);
        closeEditor();
    }
    Emulated270 newer(16);
    Emulated270 older(15);
    openOn(newer);
    editor->SetDevice(&older.device());
    EXPECT_EQ(editor->GetPollTickMs(), 50) << "an older pedal after a newer one polls at the usual rate";
    EXPECT_EQ(editor->GetPollPeriodMs(), 250);
}

TEST_F(ZorbDevice, ARecalledPresetIsRedrawnWholeAtItsNextRead) {
    Emulated270 attached(16);
    openOn(attached);
    poll();
    ASSERT_FALSE(editor->IsPresetChangePending());

    attached.transport().clearRecord();
    const auto guiBefore = attached.transport().guiThreadReportCount();
    editor->RecallDevicePreset(6);
    EXPECT_EQ(attached.transport().guiThreadReportCount(), guiBefore) << "the recall runs on a worker";
    EXPECT_TRUE(editor->IsPresetChangePending());
    const auto recalls = requestsOf(attached.sent(), 0x77);
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_EQ(recalls[0][1], 6);
}

// ---- Behind the hub ----

using ZorbHubDevice = ZorbBehindHub;

// The pedal's firmware is its port's firmware byte; a port index the hub
// does not list, or no port, counts as older firmware.
TEST_F(ZorbHubDevice, ThePortsFirmwareByteDecidesTheLists) {
    struct Case {
        const char* what;
        int minor;
        int port;
        std::size_t highPass;
        bool toggles;
    };
    const Case cases[] = {
        {"firmware byte 16", 16, kPort, 43, true},
        {"firmware byte 15", 15, kPort, 29, false},
        {"no port: only in the scene", 16, -1, 29, false},
        {"a port the hub does not list", 16, 9, 29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(zorbSound(1), c.port, kSlot, c.minor);
        editor->SetDevice(&scene->hub.hub());
        EXPECT_EQ(offered(*editor).highPass, c.highPass);
        expectToggles(*editor, c.toggles);
        expectFullLists(*editor);
        closeEditor();
    }
}

TEST_F(ZorbHubDevice, AHubOf116OrLaterPollsFastEvenForAnOlderPedal) {
    openOnHub(zorbSound(1), kPort, kSlot, 15);
    scene->hub.hub().m_firmwareVersion = 1.16;
    editor->SetDevice(&scene->hub.hub());
    EXPECT_EQ(editor->GetPollTickMs(), 25);
    EXPECT_EQ(editor->GetPollPeriodMs(), 50);
    scene->hub.hub().m_firmwareVersion = 1.15;
    editor->SetDevice(&scene->hub.hub());
    EXPECT_EQ(editor->GetPollTickMs(), 50);
    EXPECT_EQ(editor->GetPollPeriodMs(), 250);
}

// The frame shows what the scene holds for the pedal: the linked slot's
// settings when it holds a 270, never more than the block takes, and the
// scene's name in the header also without a slot. Nothing is sent.
TEST_F(ZorbHubDevice, SceneSettingsAreShownFromASlotHoldingA270BoundedToTheBlock) {
    struct Case {
        const char* what;
        int slot;
        int count;  // the slot's parameter count
        int model;
        bool shown;
    };
    const Case cases[] = {
        {"no linked slot: only the header's name", -1, 120, 270, false},
        {"the linked slot's 120 bytes", kSlot, 120, 270, true},
        {"a count of 200 copies no more than the block", kSlot, 200, 270, true},
        {"a slot holding a 248", 1, 128, 248, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(zorbSound(1), kPort, c.slot);
        scene->document.scene()->name = "Tilt";
        HUB_PEDAL_DATA& own = *scene->document.slot(kSlot);
        own.paramCount = static_cast<std::uint8_t>(c.count);
        const Bytes before = block();
        const double volumeBefore = editor->m_outputVolumeKnob->GetValue();
        scene->hub.transport().clearRecord();

        editor->ShowHubSceneSettings();
        EXPECT_EQ(block(), c.shown ? Bytes(kZorbBlockSize, kSlotMark) : before);
        EXPECT_EQ(editor->m_outputVolumeKnob->GetValue(), c.shown ? kSlotMark : volumeBefore);
        if (c.shown) {
            EXPECT_FALSE(editor->IsPresetChangePending()) << "a shown slot was drawn whole";
        }
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Tilt");
        editor->WaitForSends();
        EXPECT_TRUE(scene->hub.sent().empty());
        closeEditor();
    }
}

}  // namespace
}  // namespace orvel::test

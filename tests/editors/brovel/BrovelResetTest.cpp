// "Reset To Defaults": the reset image byte by byte, written whole to an
// open pedal only (four edit-buffer parts of 32, 32, 32 and 16 bytes), into
// the record and the panel alone offline or with the pedal closed, and
// behind the hub into the scene slot and the pedal's record.

#include "BrovelEditSupport.h"
#include "BrovelTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/brovel/BrovelLayout.h"
#include "editors/brovel/BrovelRecord.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <vector>

namespace {

namespace br = orvel::brovel;
using orvel::test::BrovelRig;
using orvel::test::Emulated252;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY252_Brovel_Editor;

// The image as the pedal's start values give it, byte by byte.
Bytes expectedImage() {
    const Bytes compressor{1,   0, 96,  127, 0, 254, 127, 0, 254, 127, 0, 254, 127, 0,  254,
                           127, 0, 254, 0,   0, 254, 0,   0, 254, 254, 0, 254, 99,  127};
    Bytes image(112, 0);
    std::copy(compressor.begin(), compressor.end(), image.begin());
    std::copy(compressor.begin(), compressor.end(), image.begin() + 31);
    image[62] = 127;
    for (int i = 65; i <= 72; ++i) {
        image[i] = 127;
    }
    image[73] = 3;
    for (int i = 75; i <= 82; ++i) {
        image[i] = 127;
    }
    image[83] = 1;
    image[95] = image[96] = image[98] = image[99] = 127;
    image[103] = image[106] = image[109] = 254;
    image[111] = 5;
    return image;
}

void resetLink(Editor& e) { raiseControlEvent(*e.m_comp_panel, wxEVT_CUSTOM_PANEL_RESET); }

// What the panel shows of the image: B off in single mode, the makeup and
// look-ahead start values, the flat EQ, the tone stage on at location 1.
void expectPanelOfImage(Editor& e) {
    EXPECT_EQ(e.m_comp_config->GetSelection(), 0);
    EXPECT_FALSE(e.m_comp_ratio_b->IsEnabled());
    EXPECT_FALSE(e.m_enable_b->IsEnabled());
    EXPECT_TRUE(e.m_enable_a->GetValue());
    EXPECT_DOUBLE_EQ(e.m_la_delay_a->GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(e.m_mug_ref_a->GetValue(), -24);
    EXPECT_DOUBLE_EQ(e.m_bass_frequency->GetValue(), 152);
    EXPECT_EQ(e.m_eq4->GetValue(), 127);
    EXPECT_TRUE(e.m_tone_panel->IsOn());
    EXPECT_EQ(e.m_tone_location->GetSelection(), 1);
}

TEST(BrovelResetImage, IsThePedalsStartRecord) {
    EXPECT_EQ(Bytes(br::brovelResetImage().begin(), br::brovelResetImage().end()), expectedImage());
}

class BrovelReset : public BrovelRig {
protected:
    void startFrom(const Bytes& bytes) {
        editor->WriteBlock(bytes);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        editor->UpdateRoutingView(3);
        editor->SetPresetEdited(false);
    }
};

TEST_F(BrovelReset, AnOpenPedalTakesTheImageInFourParts) {
    Emulated252 pedal;
    construct(&pedal.device());
    startFrom(orvel::test::brovelStartRecord());
    pedal.transport().clearRecord();

    resetLink(*editor);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    const Bytes image = expectedImage();
    EXPECT_EQ(record(), image);
    std::vector<int> sizes;
    for (const auto& report : pedal.sent()) {
        ASSERT_EQ(report[0], 0x76);
        sizes.push_back(report[3]);
    }
    EXPECT_EQ(sizes, (std::vector<int>{32, 32, 32, 16}));
    EXPECT_EQ(pedal.emulator().editBuffer(), image);
    EXPECT_TRUE(editor->IsPresetEdited());
    expectPanelOfImage(*editor);
}

// Offline, or with the pedal closed: the record and the panel, nothing sent
// and nothing marked.
TEST_F(BrovelReset, OfflineOrClosedTheRecordAndPanelAlone) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "offline");
        Emulated252 pedal;
        construct(closed ? &pedal.device() : nullptr);
        startFrom(orvel::test::brovelStartRecord());
        if (closed) {
            pedal.device().m_isOpen = false;
        }
        pedal.transport().clearRecord();

        resetLink(*editor);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        EXPECT_EQ(record(), expectedImage());
        EXPECT_TRUE(pedal.sent().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        expectPanelOfImage(*editor);
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// Behind the hub the image goes into the scene slot, the scene is marked,
// and with the port the pedal's record takes it: exactly the 112 bytes of the
// compressor's record, also from a slot that claims the 129 bytes a slot can
// hold (a record of 129 bytes is one the hub cannot carry).
TEST_F(BrovelReset, BehindTheHubTheSlotAndThePedalsRecordTakeIt) {
    struct Case {
        const char* what;
        int port;
        std::size_t slotCount;
    };
    const Case cases[] = {
        {"on port 1, a slot of the record's size", 1, orvel::test::kBrovelRecordSize},
        {"on port 1, a slot claiming 129 bytes", 1, HUB_PEDAL_DATA::kParamCapacity},
        {"on no port", -1, orvel::test::kBrovelRecordSize},
        {"on no port, a slot claiming 129 bytes", -1, HUB_PEDAL_DATA::kParamCapacity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orvel::sim::EmulatedHub hub({{.port = 1, .productId = 252, .midiChannel = 4}});
        hub.hub().updateSubDevices();
        HubSceneDocument document;
        document.newScene();
        HUB_PEDAL_DATA pedal;
        pedal.midiChannel = 4;
        pedal.paramCount = static_cast<std::uint8_t>(orvel::test::kBrovelRecordSize);
        ASSERT_TRUE(document.addPedal(252, pedal));
        open(&hub.hub(), [&](Editor& e) {
            e.m_sceneDocument = &document;
            e.m_hubSceneSlot = 0;
            e.m_hubPortIndex = c.port;
            e.m_midiChannel = 4;
        });
        startFrom(orvel::test::brovelStartRecord());
        // After the link's read (which gives the slot the pedal's record) the
        // scene may still take a slot of another count, as a backup's scene can.
        document.slot(0)->paramCount = static_cast<std::uint8_t>(c.slotCount);
        document.setModified(false);
        const Bytes onPedal = hub.pedal(1).settings;

        resetLink(*editor);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        const Bytes image = expectedImage();
        EXPECT_EQ(record(), image);
        const HUB_PEDAL_DATA& slot = *document.slot(0);
        EXPECT_EQ(Bytes(slot.params.begin(), slot.params.begin() + 112), image);
        EXPECT_EQ(slot.paramCount, c.slotCount) << "the scene's slot keeps its own count";
        EXPECT_TRUE(document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());
        EXPECT_EQ(hub.pedal(1).settings, c.port >= 0 ? image : onPedal);
        expectPanelOfImage(*editor);
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

}  // namespace

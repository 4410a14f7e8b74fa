// The synth editor's one send path: the value goes into the record first,
// whatever the device, then to an open pedal as `70 id hi lo` (or `74 id`
// with 32 bits for the long form), behind the hub through the port (port
// code 49, the pedal's MIDI channel) and into the scene slot that holds the
// pedal; offline or with the device closed the record alone changes.

#include "QY9SendSupport.h"
#include "QY9TestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "sim/DeviceEmulator.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::Emulated249;
using orvel::test::qy9LongReport;
using orvel::test::qy9ParamReport;
using orvel::test::QY9Rig;
using orvel::test::qy9StartRecord;
using Bytes = std::vector<std::uint8_t>;

constexpr int kSendChannel = 5;
constexpr std::uint8_t kUntouched = 0xEE;

struct SendCase {
    const char* what;
    int number;
    int value;
    bool longForm;
    // The byte the send stores into and what it holds before and after;
    // none where the record must stay as it was.
    std::optional<std::size_t> byte;
    std::uint8_t before = 0;
    std::uint8_t after = 0;
};

const SendCase kSendCases[] = {
    {"voice 1 source 5: bits 2-5 of byte 15", 17, 5, false, 15, 0xFF, 0xD7},
    {"phase step, long form: no byte changes", 255, 0x12345678, true, std::nullopt},
    {"mix 1 on: bit 4 of byte 42", 168, 1, false, 42, 0x00, 0x10},
    {"routing 2: bits 0-2 of byte 116, the correction bit kept", 170, 2, false, 116, 0x0F, 0x0A},
    {"filter 2 apply: sent, nothing stored", 248, 1, false, std::nullopt},
    {"300 into a whole byte: its low byte", 4, 300, false, 4, 0x00, 44},
};

Bytes expectedRecord(const SendCase& c) {
    Bytes bytes = qy9StartRecord();
    if (c.byte) {
        bytes[*c.byte] = c.after;
    }
    return bytes;
}

Bytes recordBefore(const SendCase& c) {
    Bytes bytes = qy9StartRecord();
    if (c.byte) {
        bytes[*c.byte] = c.before;
    }
    return bytes;
}

class QY9SendParamTest : public QY9Rig {
protected:
    // The case's start record, as a preset load would leave it, and nothing
    // marked since.
    void prepare(const SendCase& c) {
        const Bytes bytes = recordBefore(c);
        editor->WriteBlock(bytes);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        ASSERT_EQ(record(), bytes);
        editor->SetPresetEdited(false);
    }
};

TEST_F(QY9SendParamTest, DirectlyEachSendGoesOutOnceAndMarksThePreset) {
    Emulated249 pedal(1, 20);
    open(&pedal.device());
    for (const SendCase& c : kSendCases) {
        SCOPED_TRACE(c.what);
        prepare(c);
        pedal.transport().clearRecord();

        editor->SendParam(c.number, c.value, c.longForm);
        editor->WaitForSends();

        EXPECT_EQ(record(), expectedRecord(c));
        const Report expected = c.longForm ? qy9LongReport(c.number, static_cast<std::uint32_t>(c.value))
                                           : qy9ParamReport(c.number, c.value);
        EXPECT_EQ(pedal.sent(), std::vector<Report>{expected});
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

TEST_F(QY9SendParamTest, OfflineOrClosedTheRecordAloneChanges) {
    Emulated249 pedal(1, 20);
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "device closed" : "offline");
        open(closed ? &pedal.device() : nullptr);
        if (closed) {
            pedal.device().m_isOpen = false;
        }
        for (const SendCase& c : kSendCases) {
            SCOPED_TRACE(c.what);
            prepare(c);
            pedal.transport().clearRecord();

            editor->SendParam(c.number, c.value, c.longForm);
            editor->WaitForSends();

            EXPECT_EQ(record(), expectedRecord(c));
            EXPECT_TRUE(pedal.sent().empty());
            EXPECT_FALSE(editor->IsPresetEdited());
        }
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
        pedal.device().m_isOpen = true;
    }
}

// Behind the hub, the pedal on port 1 and the current scene holding a 247,
// a 248 and the pedal itself (slot 2): the port takes the pass-through, the
// slot the whole record, and only a slot that holds a 249 marks the scene
// and the preset.
TEST_F(QY9SendParamTest, BehindTheHubPortAndSlotTakeWhatTheirPlaceAllows) {
    struct Setting {
        const char* what;
        int port;
        int slot;
        int slotModel;  // the model the scene's slot 2 holds
    };
    const Setting settings[] = {
        {"port and slot", 1, 2, 249},
        {"port alone", 1, -1, 249},
        {"slot alone", -1, 2, 249},
        {"a slot holding another model", 1, 2, 248},
    };
    constexpr std::size_t kSlot = 2;
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        orvel::sim::EmulatedHub hub({{.port = 1, .productId = 249, .midiChannel = kSendChannel}});
        hub.hub().updateSubDevices();
        HubSceneDocument document;
        document.newScene();
        for (const int model : {247, 248, s.slotModel}) {
            HUB_PEDAL_DATA pedal;
            pedal.midiChannel = kSendChannel;
            pedal.paramCount = static_cast<std::uint8_t>(orvel::test::kQY9RecordSize);
            ASSERT_TRUE(document.addPedal(model, pedal));
        }
        open(&hub.hub(), [&](TY249_QY9_Editor& e) {
            e.m_sceneDocument = &document;
            e.m_hubSceneSlot = s.slot;
            e.m_hubPortIndex = s.port;
            e.m_midiChannel = kSendChannel;
        });
        ASSERT_TRUE(editor->IsHubBound());
        // Until the window's link has read the pedal (or shown its slot) every edit is refused.
        orvel::test::linkAsTheWindowDoes(*editor);

        const bool slotHolds = s.slot >= 0 && s.slotModel == 249;
        for (const SendCase& c : kSendCases) {
            SCOPED_TRACE(c.what);
            prepare(c);
            document.slot(kSlot)->params.fill(kUntouched);
            document.setModified(false);
            const std::size_t before = hub.passThroughs().size();

            editor->SendParam(c.number, c.value, c.longForm);
            editor->WaitForSends();

            const Bytes expected = expectedRecord(c);
            EXPECT_EQ(record(), expected);
            const auto through = hub.passThroughs();
            ASSERT_EQ(through.size() - before, s.port >= 0 ? 1u : 0u);
            if (s.port >= 0) {
                EXPECT_EQ(through.back().command, 0x71);
                EXPECT_EQ(through.back().portCode, orvel::test::kQY9PortCode);
                EXPECT_EQ(through.back().midiChannel, kSendChannel);
                EXPECT_EQ(through.back().paramId, c.number);
                EXPECT_EQ(through.back().value, c.value);
            }
            const auto& params = document.slot(kSlot)->params;
            Bytes expectedSlot(params.size(), kUntouched);
            if (slotHolds) {
                std::copy(expected.begin(), expected.end(), expectedSlot.begin());
            }
            EXPECT_EQ(Bytes(params.begin(), params.end()), expectedSlot);
            EXPECT_EQ(document.isModified(), slotHolds);
            EXPECT_EQ(editor->IsPresetEdited(), slotHolds);
        }
        // The editor goes before the hub and the scene it holds.
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

}  // namespace

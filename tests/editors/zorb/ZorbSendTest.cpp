// Every master, dynamics, routing, switch, external-control and engaged-state
// control, in each way the editor reaches the pedal: directly (`70 id hi lo`,
// the preset edited), behind the hub with the pedal on a port and in scene
// slot 2 (the pass-through `71 46 ch id` with 32 bits, the slot's bytes, the
// scene modified, the preset edited), in the scene but on no port (the slot
// alone), and offline (the block and the screen alone). One table of user
// actions, each with what it must send and store.
#include "ZorbTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/zorb/ZorbControls.h"
#include "editors/zorb/ZorbParamBlock.h"
#include "sim/Reports.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using Editor = TY270_Zorb_Editor;
using zorb::ZorbParamBlock;

// One parameter command a row expects. The value is kept as a signed int, so each test can compare
// it in its own transport's form: cut to 16 bits directly, whole behind the hub.
struct Sent {
    int id;
    int value;
};

// One user action with its expected results. The sends belong to the row alone, but the check may
// also rely on what earlier rows left in the block.
struct HandlerRow {
    const char* what;
    std::function<void(Editor&)> act;
    // In the order they must go out; the tests compare position by position, so a swapped pair
    // fails as a missing one does.
    std::vector<Sent> sends;
    std::function<void(Editor&)> check;  // the block and the screen afterwards
};

// A spin showing a target's range, as the refresh leaves it.
void showRange(wxtyCustomSpin& spin, double low, double high) {
    spin.SetMin(low);
    spin.SetMax(high);
}

// Builds the table afresh for each call. The rows run in order on one editor and their changes add
// up: "limiter off again" needs the link bit set a row earlier, and "engaged" still expects
// routing 5. Moving or inserting a row can therefore break the checks of later rows.
std::vector<HandlerRow> handlerRows() {
    using namespace zorb;
    return {
        {"output volume 64",
         [](Editor& e) { turn(*e.m_outputVolumeKnob, 64.9); },
         {{0, 64}},
         [](Editor& e) {
             // The knob was turned to 64.9, and the fraction is dropped, not rounded up to 65.
             EXPECT_EQ(e.Params().masterVolume(), 64);
             // Unity is 127, so 64 shows 20 * log10(64 / 127), which rounds to -6.0 dB.
             EXPECT_EQ(e.m_outputVolumeValue->GetLabel(), "-6.0 dB");
         }},
        {"input 1 trim 254",
         [](Editor& e) { turn(*e.m_input1TrimKnob, 254); },
         {{1, 254}},
         [](Editor& e) {
             // The block counts channels from 0, so input 1 is trim(0).
             EXPECT_EQ(e.Params().trim(0), 254);
             EXPECT_EQ(e.m_input1TrimValue->GetLabel(), "+6.0 dB");
         }},
        {"input 2 trim 200",
         [](Editor& e) { turn(*e.m_input2TrimKnob, 200); },
         {{2, 200}},
         [](Editor& e) {
             EXPECT_EQ(e.Params().trim(1), 200);
             EXPECT_EQ(e.m_input2TrimValue->GetLabel(), "+3.9 dB");
         }},
        {"limiter on",
         [](Editor& e) { flip(*e.m_limiterEnableToggle, true); },
         {{72, 1}},
         [](Editor& e) { EXPECT_TRUE(e.Params().limiterFlag(kLimiterEnableBit)); }},
        {"look-ahead on",
         [](Editor& e) { flip(*e.m_limiterLookAheadToggle, true); },
         {{73, 1}},
         [](Editor& e) { EXPECT_TRUE(e.Params().limiterFlag(kLimiterLookAheadBit)); }},
        {"limiter link on",
         [](Editor& e) { flip(*e.m_limiterLinkToggle, true); },
         {{74, 1}},
         [](Editor& e) { EXPECT_TRUE(e.Params().limiterFlag(kLimiterLinkBit)); }},
        {"limiter off again",
         [](Editor& e) { flip(*e.m_limiterEnableToggle, false); },
         {{72, 0}},
         [](Editor& e) {
             EXPECT_FALSE(e.Params().limiterFlag(kLimiterEnableBit));
             // Clearing the enable flag must leave the link flag, set one row earlier, as it was.
             EXPECT_TRUE(e.Params().limiterFlag(kLimiterLinkBit));
         }},
        {"gate mode 3",
         [](Editor& e) { choose(*e.m_gateModeChoice, 3); },
         {{75, 3}},
         [](Editor& e) { EXPECT_EQ(e.Params().gateEnable(), 3); }},
        {"gate threshold -60 dB",
         [](Editor& e) { spinTo(*e.m_gateThresholdSpin, -60); },
         {{76, 40}},
         [](Editor& e) { EXPECT_EQ(e.Params().gateThreshold(), 40); }},
        {"gate source channel 2",
         [](Editor& e) { choose(*e.m_gateSourceChoice, 1); },
         {{77, 1}},
         [](Editor& e) { EXPECT_EQ(e.Params().gateSource(), 1); }},
        {"routing 5",
         [](Editor& e) { choose(*e.m_routingChoice, 5); },
         {{80, 5}},
         [](Editor& e) {
             EXPECT_EQ(e.Params().routingOption(), 5);
             // Writing the routing must not touch the engaged state; the "engaged" row checks the
             // same the other way round.
             EXPECT_EQ(e.Params().engaged(), false);
         }},
        {"switch assign 4",
         [](Editor& e) { choose(*e.m_switchAssignChoice, 4); },
         {{81, 4}},
         [](Editor& e) {
             EXPECT_EQ(e.Params().switchAssign(), 4);
             // The assign and the action must be stored independently. Here the action is still at
             // zero, and the next row changes it and expects assign 4 to stay.
             EXPECT_EQ(e.Params().switchAction(), 0);
         }},
        {"switch action latching",
         [](Editor& e) { choose(*e.m_switchActionChoice, 1); },
         {{82, 1}},
         [](Editor& e) {
             EXPECT_EQ(e.Params().switchAction(), 1);
             EXPECT_EQ(e.Params().switchAssign(), 4);
         }},
        {"slot 1 source 1",
         [](Editor& e) { choose(*e.m_controlSource[0], 1); },
         {{83, 1}},
         [](Editor& e) { EXPECT_EQ(e.Params().extSource(0), 1); }},
        {"slot 2 source 2",
         [](Editor& e) { choose(*e.m_controlSource[1], 2); },
         {{84, 2}},
         [](Editor& e) { EXPECT_EQ(e.Params().extSource(1), 2); }},
        {"slot 3 source 1",
         [](Editor& e) { choose(*e.m_controlSource[2], 1); },
         {{85, 1}},
         [](Editor& e) {
             EXPECT_EQ(e.Params().extSource(2), 1);
             // Slot 4 is still at zero here, which shows that writing slot 3 did not spill into
             // its neighbour; the next row tests the reverse.
             EXPECT_EQ(e.Params().extSource(3), 0);
         }},
        {"slot 4 source 2",
         [](Editor& e) { choose(*e.m_controlSource[3], 2); },
         {{86, 2}},
         [](Editor& e) {
             EXPECT_EQ(e.Params().extSource(3), 2);
             EXPECT_EQ(e.Params().extSource(2), 1);
         }},
        // A target: its range's minimum and maximum first, then the target.
        {"slot 2 target band 3 level",
         [](Editor& e) { choose(*e.m_controlOption[1], kBand3LevelRow); },
         {{92, -90}, {96, 90}, {88, 5}},
         [](Editor& e) {
             // Picking a target also replaces the slot's stored range with the target's full
             // range, which is why one choice makes three sends.
             EXPECT_EQ(e.Params().extOption(1), 5);
             // Levels are stored in steps of 0.2 dB: -18 dB / 0.2 = -90, and +18 dB gives 90.
             EXPECT_EQ(e.Params().extMin(1), -90);
             EXPECT_EQ(e.Params().extMax(1), 90);
         }},
        {"slot 3 min -12 dB on a level target",
         [](Editor& e) {
             // The target is set without raising the choice's event, because choosing it as a user
             // would also send its range and the target, and this row expects the minimum alone.
             e.m_controlOption[2]->SetSelection(kBand3LevelRow);
             // With no choice event the spin has not been given the target's range, so the row
             // sets it before the value.
             showRange(*e.m_controlMin[2], -18, 18);
             // -12 dB / 0.2 dB per step = -60, the value the row expects under parameter 93.
             spinTo(*e.m_controlMin[2], -12);
         },
         {{93, -60}},
         [](Editor& e) { EXPECT_EQ(e.Params().extMin(2), -60); }},
        {"slot 4 max 5000 Hz on a frequency target",
         [](Editor& e) {
             e.m_controlOption[3]->SetSelection(kBand3FrequencyRow);
             showRange(*e.m_controlMax[3], 20, 20000);
             // A frequency is stored in whole Hz with the fraction dropped: 5000.7 becomes 5000.
             spinTo(*e.m_controlMax[3], 5000.7);
         },
         {{98, 5000}},
         [](Editor& e) {
             EXPECT_EQ(e.Params().extMax(3), 5000);
             // Slot 3 had only its minimum changed, so its maximum must still be zero.
             EXPECT_EQ(e.Params().extMax(2), 0);
         }},
        {"slot 1 min Q 3.3 on a Q target",
         [](Editor& e) {
             e.m_controlOption[0]->SetSelection(kBand3QRow);
             showRange(*e.m_controlMin[0], 0.5, 10);
             // A Q is stored as an index counted from 0.5 in steps of 0.1: (3.3 - 0.5) / 0.1 = 28.
             spinTo(*e.m_controlMin[0], 3.3);
         },
         {{91, 28}},
         [](Editor& e) { EXPECT_EQ(e.Params().extMin(0), 28); }},
        {"external control on",
         [](Editor& e) { switchPanel(*e.m_externalControlPanel, true); },
         {{99, 1}},
         [](Editor& e) { EXPECT_TRUE(e.Params().extControlEnabled()); }},
        {"phase 1 inverted",
         [](Editor& e) { flip(*e.m_invertPhase1Toggle, true); },
         {{100, 1}},
         [](Editor& e) {
             EXPECT_TRUE(e.Params().filterFlag(kPhaseLeftBit));
             // The two phase flags are set one at a time, so a write that hit both would show
             // here.
             EXPECT_FALSE(e.Params().filterFlag(kPhaseRightBit));
         }},
        {"phase 2 inverted",
         [](Editor& e) { flip(*e.m_invertPhase2Toggle, true); },
         {{101, 1}},
         [](Editor& e) { EXPECT_TRUE(e.Params().filterFlag(kPhaseRightBit)); }},
        {"engaged",
         [](Editor& e) { flip(*e.m_bypassToggle, true); },
         {{102, 1}},
         [](Editor& e) {
             EXPECT_TRUE(e.Params().engaged());
             // The routing chosen many rows earlier must survive the engaged flag being set.
             EXPECT_EQ(e.Params().routingOption(), 5);
             EXPECT_EQ(e.m_bypassToggle->GetLabel(), "Engaged");
         }},
        {"bypassed",
         [](Editor& e) { flip(*e.m_bypassToggle, false); },
         {{102, 0}},
         [](Editor& e) {
             EXPECT_FALSE(e.Params().engaged());
             EXPECT_EQ(e.m_bypassToggle->GetLabel(), "Bypassed");
         }},
        {"channel 1 muted",
         [](Editor& e) { flip(*e.m_mute1Toggle, true); },
         {{112, 1}},
         [](Editor& e) {
             EXPECT_TRUE(e.Params().channelFlag(kMuteLeftBit));
             // Channel 2 is muted only in the next row, so its flag must still be clear.
             EXPECT_FALSE(e.Params().channelFlag(kMuteRightBit));
         }},
        {"channel 2 muted",
         [](Editor& e) { flip(*e.m_mute2Toggle, true); },
         {{113, 1}},
         [](Editor& e) { EXPECT_TRUE(e.Params().channelFlag(kMuteRightBit)); }},
    };
}

// Port, channel and slot all differ, so code that mixed up two of them would fail the tests.
constexpr int kPort = 3;
constexpr int kChannel = 6;
constexpr int kSlot = 2;

// The hub with the equaliser on a port and the current scene holding two
// other pedals in slots 0 and 1 and the equaliser in slot 2. The pedal holds
// every setting at zero: once read, a row's neighbouring fields show they
// were left alone.
class HubSlot2 {
public:
    // Slots fill in the order of the addPedal calls, so the equaliser has to be added third to
    // land in kSlot.
    HubSlot2()
        : hub({{.port = kPort,
                .productId = kZorbModel,
                .midiChannel = kChannel,
                .settings = std::vector<std::uint8_t>(kZorbBlockSize, 0)}}) {
        // Done before any editor is made, so that the hub already knows which pedal sits on which
        // port.
        hub.hub().updateSubDevices();
        document.newScene();
        HUB_PEDAL_DATA other;
        other.paramCount = 20;
        document.addPedal(252, other);
        document.addPedal(248, other);
        HUB_PEDAL_DATA pedal;
        pedal.midiChannel = kChannel;
        pedal.engaged = 1;
        // The slot must claim the whole block, 120 bytes, for slotBytes() to compare equal to the
        // editor's block.
        pedal.paramCount = static_cast<std::uint8_t>(kZorbBlockSize);
        document.addPedal(kZorbModel, pedal);
        // Cleared after the scene is built, so that a later modified mark can only come from an
        // edit.
        document.setModified(false);
    }

    // The fields the frame sets after it made the editor.
    void bind(Editor& editor, bool onPort) {
        // The editor is given the address of this object's document, so its edits show up directly
        // in `document`.
        editor.m_sceneDocument = &document;
        editor.m_hubSceneSlot = kSlot;
        // -1 stands for no port; the scene slot is set in either case.
        editor.m_hubPortIndex = onPort ? kPort : -1;
        editor.m_midiChannel = kChannel;
    }

    // Copies the slot's settings into a vector, the type block() returns, so that the two compare
    // directly.
    std::vector<std::uint8_t> slotBytes() const {
        const auto bytes = document.slot(kSlot)->parameters();
        return {bytes.begin(), bytes.end()};
    }

    sim::EmulatedHub hub;
    HubSceneDocument document;
};

// Runs the shared table for the tests below, which differ in how the editor is bound and in what
// they verify after each row.
class ZorbSendTest : public ZorbRig {
protected:
    // Runs each row on the editor, `verify` says what the pedal's side holds.
    void runRows(const std::function<void()>& beforeRow, const std::function<void(const HandlerRow&)>& verify) {
        // The editor is kept from row to row; only the marks and records are reset, not the block.
        for (const HandlerRow& row : handlerRows()) {
            SCOPED_TRACE(row.what);
            beforeRow();
            // Cleared before the action, so that a mark found afterwards belongs to this row.
            editor->SetPresetEdited(false);
            row.act(*editor);
            // The sends may still be under way when the action returns; checking the pedal's side
            // without waiting could miss some of them.
            editor->WaitForSends();
            row.check(*editor);
            verify(row);
        }
    }
};

TEST_F(ZorbSendTest, DirectlyEachChangeGoesAsSetParamAndMarksThePresetEdited) {
    Emulated270 pedal(16);
    construct(&pedal.device());
    // Emptied before each row, so neither the traffic from making the editor nor that of the
    // previous row counts.
    runRows([&] { pedal.transport().clearRecord(); },
            [&](const HandlerRow& row) {
                std::vector<sim::Report> expected;
                for (const Sent& s : row.sends) {
                    // A negative value goes out as its 16-bit pattern: -90 becomes 0xFFA6, sent as
                    // FF then A6.
                    expected.push_back(zorbParamReport(s.id, s.value));
                }
                // The whole record is compared, so an extra or repeated report fails too.
                EXPECT_EQ(pedal.sent(), expected);
                EXPECT_TRUE(editor->IsPresetEdited());
                for (const Sent& s : row.sends) {
                    // The emulator holds the unsigned 16-bit pattern, hence the mask: -60 reads
                    // back as 65476.
                    EXPECT_EQ(pedal.emulator().paramValue(s.id), s.value & 0xFFFF) << "parameter " << s.id;
                }
            });
}

TEST_F(ZorbSendTest, BehindTheHubThePassThroughGoesAndSlot2TakesTheBlock) {
    HubSlot2 scene;
    // The binding runs after the constructor and before the frame is shown.
    construct(&scene.hub.hub(), Editor::kWindowId, [&](Editor& e) { scene.bind(e, true); });
    ASSERT_TRUE(editor->IsHubBound());
    // Until the window's link has read the pedal every edit is refused.
    linkAsTheWindowDoes(*editor);
    // A copy of the neighbouring slot taken before any edit, compared once all rows have run.
    const std::vector<std::uint8_t> otherSlot = [&] {
        const auto bytes = scene.document.slot(1)->parameters();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }();
    // The hub's list of pass-throughs is not cleared between rows, so this counts those already
    // checked and each row looks only at what follows.
    std::size_t seen = 0;
    runRows([&] { scene.document.setModified(false); },
            [&](const HandlerRow& row) {
                const auto through = scene.hub.passThroughs();
                // Stops this row's checks on a mismatch, since the loop below indexes the list by
                // the expected count.
                ASSERT_EQ(through.size(), seen + row.sends.size());
                for (std::size_t i = 0; i < row.sends.size(); ++i) {
                    const auto& got = through[seen + i];
                    EXPECT_EQ(got.command, 0x71);
                    EXPECT_EQ(got.portCode, kZorbPortCode);
                    EXPECT_EQ(got.midiChannel, kChannel);
                    EXPECT_EQ(got.paramId, row.sends[i].id);
                    // Compared without a mask, unlike the direct case: -90 must arrive as -90 and
                    // not as 65446.
                    EXPECT_EQ(got.value, row.sends[i].value);  // sign-extended
                }
                seen = through.size();
                // The slot must match the editor's entire block, not just the parameter that
                // changed.
                EXPECT_EQ(scene.slotBytes(), block());
                EXPECT_TRUE(scene.document.isModified());
                EXPECT_TRUE(editor->IsPresetEdited());
            });
    const auto bytes = scene.document.slot(1)->parameters();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), otherSlot);
}

TEST_F(ZorbSendTest, InTheSceneOnNoPortOnlyTheSlotTakesTheChange) {
    HubSlot2 scene;
    // No link step follows here: with no port there is no pedal to read, and the rows expect their
    // edits to be taken at once.
    construct(&scene.hub.hub(), Editor::kWindowId, [&](Editor& e) { scene.bind(e, false); });
    runRows([&] { scene.document.setModified(false); },
            [&](const HandlerRow&) {
                // The record is never cleared, so it has to stay empty through all rows.
                EXPECT_TRUE(scene.hub.passThroughs().empty());
                EXPECT_EQ(scene.slotBytes(), block());
                EXPECT_TRUE(scene.document.isModified());
                EXPECT_TRUE(editor->IsPresetEdited());
            });
}

TEST_F(ZorbSendTest, OfflineTheBlockAndTheScreenTakeEveryChange) {
    construct(nullptr);
    // Each row's own check still runs and proves the block and the screen; with no device and no
    // scene the preset must stay unmarked.
    runRows([] {}, [&](const HandlerRow&) { EXPECT_FALSE(editor->IsPresetEdited()); });
}

// A pedal whose device was closed: the block takes the change, nothing goes
// out and nothing is marked.
TEST_F(ZorbSendTest, AClosedPedalGetsNothing) {
    Emulated270 pedal(16);
    construct(&pedal.device());
    // Drops what making the editor sent, so the record can be expected to be empty.
    pedal.transport().clearRecord();
    // Set on the device object directly, after the editor was made with an open pedal.
    pedal.device().m_isOpen = false;
    flip(*editor->m_mute1Toggle, true);
    // Must come before the device is opened again, or a send still waiting could go out after all.
    editor->WaitForSends();
    pedal.device().m_isOpen = true;
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_TRUE(editor->Params().muted(0));
    EXPECT_FALSE(editor->IsPresetEdited());
}

// Behind the hub only a port and a scene slot that hold a 270 take a change;
// a slot record that claims more settings than the block has takes the
// block's 120 bytes and no more.
TEST_F(ZorbSendTest, BehindTheHubOnlyAPortAndASlotHoldingThePedalTakeTheChange) {
    // The pass-through and the slot are judged separately: a bad port must not keep the slot from
    // taking the change, nor a wrong slot the port from getting it.
    struct Case {
        const char* what;
        int portIndex;
        int slotIndex;
        std::uint8_t slotCount;
        bool passedThrough;
        bool slotTaken;
    };
    const std::vector<Case> cases{
        {"port and slot", kPort, kSlot, 120, true, true},
        {"port index beyond the ports", 9, kSlot, 120, false, true},
        {"an empty port", 1, kSlot, 120, false, true},
        {"a slot of another pedal", kPort, 1, 120, true, false},
        {"a slot claiming 129 bytes", kPort, kSlot, 129, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HubSlot2 scene;
        // Set before the snapshot and before the editor exists. It applies to the equaliser's slot
        // even when the case points the editor at another one.
        scene.document.slot(kSlot)->paramCount = c.slotCount;
        // A copy, not a reference, because the edit below may change the slot in place.
        const HUB_PEDAL_DATA untouched = *scene.document.slot(c.slotIndex);
        construct(&scene.hub.hub(), Editor::kWindowId, [&](Editor& e) {
            scene.bind(e, true);
            // Overrides what bind() has just set, so that each case changes only the port or the
            // slot.
            e.m_hubPortIndex = c.portIndex;
            e.m_hubSceneSlot = c.slotIndex;
        });
        linkAsTheWindowDoes(*editor);
        scene.document.setModified(false);
        editor->SetPresetEdited(false);
        flip(*editor->m_mute2Toggle, true);
        editor->WaitForSends();

        // One toggle makes one send, so a pass-through that goes must go exactly once.
        EXPECT_EQ(scene.hub.passThroughs().size(), c.passedThrough ? 1u : 0u);
        const HUB_PEDAL_DATA& slot = *scene.document.slot(c.slotIndex);
        if (c.slotTaken) {
            const auto held = block();
            EXPECT_TRUE(std::equal(held.begin(), held.end(), slot.params.begin()));
            // Everything past the block's 120 bytes must be as before, even where the record
            // claims 129.
            EXPECT_TRUE(std::equal(slot.params.begin() + kZorbBlockSize, slot.params.end(),
                                   untouched.params.begin() + kZorbBlockSize));
        } else {
            EXPECT_EQ(slot.params, untouched.params);
        }
        // Both marks follow the slot and not the port: with a slot of another pedal the
        // pass-through goes out, yet neither the scene nor the preset is marked.
        EXPECT_EQ(scene.document.isModified(), c.slotTaken);
        EXPECT_EQ(editor->IsPresetEdited(), c.slotTaken);

        // The window has to go before this case's scene does. Destroy() only schedules a top-level
        // window for deletion, and the idle processing below carries it out. The pointers are
        // nulled so that TearDown does not destroy the frame a second time.
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

}  // namespace
}  // namespace orvel::test

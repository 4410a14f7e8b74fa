// What a user's change of each bound control of the Oskaran editor does: the
// control's bits of the block change and nothing else (the bytes it shares
// with other fields keep their bits, the ids two controls share reach only
// the control that changed), and the parameter goes out once: directly to an
// emulated 262, behind the emulated hub through the port and into the scene
// slot, or nowhere offline.

#include "OskaranTestRig.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::kOskaranBlockSize;
using orvel::test::kOskaranPortCode;
using orvel::test::spinTo;
using orvel::test::tick;
using orvel::test::turn;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY262_Oskaran_Editor;

// The block every case starts from, but for its own byte: no two bytes alike
// and most bits set, so a change that reaches a neighbour's bits shows. The
// engine bytes keep engine 0, whose lists the choices show.
Bytes startBlock() {
    Bytes block(kOskaranBlockSize);
    for (std::size_t i = 0; i < kOskaranBlockSize; ++i) {
        block[i] = static_cast<std::uint8_t>(0x9B + i * 53);
    }
    block[0] = 0;
    block[22] = 0;
    return block;
}

struct ControlChange {
    std::string what;
    std::function<void(Editor&)> act;
    std::size_t byte;
    std::uint8_t before;
    std::uint8_t after;
    // The parameter and the value sent; no parameter: nothing stored or sent.
    std::optional<int> param;
    std::int32_t value = 0;
};

using KnobOf = wxtyColorKnob* EngineGroupControls::*;
using ChoiceOf = wxtyChoice* EngineGroupControls::*;

EngineGroupControls& groupOf(Editor& e, int flag) { return e.m_engines[static_cast<std::size_t>(flag)]; }

// Every bound control but the mode and engine choices (the editor's own rules).
std::vector<ControlChange> controlChanges() {
    std::vector<ControlChange> rows;
    // Engine A's byte and parameter; engine B's are 22 and 24 further.
    struct EngineKnob {
        const char* what;
        KnobOf knob;
        std::size_t byte;
        int param;
    };
    const EngineKnob knobs[] = {
        {"Time", &EngineGroupControls::time, 1, 2},
        {"Mix", &EngineGroupControls::mix, 2, 3},
        {"Pre-Delay", &EngineGroupControls::preDelay, 3, 4},
        {"Treble", &EngineGroupControls::treble, 4, 5},
        {"Output", &EngineGroupControls::output, 5, 6},
        {"Bass", &EngineGroupControls::bass, 6, 7},
        {"Diffusion", &EngineGroupControls::diffusion, 7, 8},
        {"Reverb Mod Depth", &EngineGroupControls::reverbModDepth, 8, 9},
        {"Mod Rate", &EngineGroupControls::modRate, 9, 10},
        {"Pre-Delay Feedback", &EngineGroupControls::preDelayFeedback, 10, 11},
        {"Pre-Delay Mod Depth", &EngineGroupControls::preDelayModDepth, 11, 12},
    };
    struct EngineChoice {
        const char* what;
        ChoiceOf choice;
        std::size_t byte;
        int paramA;
        int paramB;
        std::uint8_t before;
        int index;
        std::uint8_t after;
    };
    const EngineChoice choices[] = {
        // Size bits 0-3 under the Input Low Cut bits 4-6 and the pedal's bit 7.
        {"Size", &EngineGroupControls::size, 12, 59, 60, 0xD0, 9, 0xD9},
        {"Size, the low cut and bit 7 kept", &EngineGroupControls::size, 12, 59, 60, 0x7F, 2, 0x72},
        {"Control 1 Knob, bits 4-7", &EngineGroupControls::control1, 19, 21, 45, 0x35, 12, 0xC5},
        {"Control 2 Knob, bits 0-3", &EngineGroupControls::control2, 19, 22, 46, 0x35, 9, 0x39},
        {"Option Tap, bits 0-3", &EngineGroupControls::optionTap, 20, 23, 47, 0xA5, 9, 0xA9},
        {"Option Press and Hold, bits 4-7", &EngineGroupControls::optionHold, 20, 24, 48, 0xA5, 7, 0x75},
        {"Tap/Clock Subdivision, bits 3-7 kept", &EngineGroupControls::subdivision, 21, 63, 64, 0xFA, 4, 0xFC},
    };
    for (const int flag : {kEngineA, kEngineB}) {
        const std::string engine = flag == kEngineA ? "A " : "B ";
        const std::size_t at = flag == kEngineA ? 0 : 22;
        const int step = flag == kEngineA ? 0 : 24;
        int value = 200;
        for (const EngineKnob& k : knobs) {
            const int v = value++;
            rows.push_back({engine + k.what, [=](Editor& e) { turn(*(groupOf(e, flag).*k.knob), v); }, k.byte + at,
                            0x5A, static_cast<std::uint8_t>(v), k.param + step, v});
        }
        // Input Low Cut, bits 4-6 over the size's bits 0-3.
        rows.push_back({engine + "Input Low Cut up", [=](Editor& e) { turn(*groupOf(e, flag).inputLowCut, 5); },
                        12 + at, 0x8A, 0xDA, 14 + step, 5});
        rows.push_back({engine + "Input Low Cut down", [=](Editor& e) { turn(*groupOf(e, flag).inputLowCut, 0); },
                        12 + at, 0xF3, 0x83, 14 + step, 0});
        for (const EngineChoice& c : choices) {
            rows.push_back({engine + c.what, [=](Editor& e) { choose(*(groupOf(e, flag).*c.choice), c.index); },
                            c.byte + at, c.before, c.after, flag == kEngineA ? c.paramA : c.paramB, c.index});
        }
        // A size choice without a selection stores and sends nothing.
        rows.push_back({engine + "Size without a selection", [=](Editor& e) { choose(*groupOf(e, flag).size, -1); },
                        12 + at, 0xD3, 0xD3, std::nullopt});
    }

    const std::vector<ControlChange> shared{
        {"routing, bits 2-5", [](Editor& e) { choose(*e.m_routing, 8); }, 48, 0xC3, 0xE3, 53, 8},
        // Id 26253 is engine A's Input Low Cut knob as well.
        {"on/off on", [](Editor& e) { choose(*e.m_onOffStatus, 1); }, 48, 0xBF, 0xFF, 143, 1},
        {"on/off off", [](Editor& e) { choose(*e.m_onOffStatus, 0); }, 48, 0xFF, 0xBF, 143, 0},
        {"dual Control 1", [](Editor& e) { turn(*e.m_dualControl1, 17); }, 45, 0xEE, 17, 57, 17},
        {"dual Control 2", [](Editor& e) { turn(*e.m_dualControl2, 254); }, 46, 0x00, 254, 58, 254},
        {"dual Analog Dry Level", [](Editor& e) { turn(*e.m_dualDry, 99); }, 44, 0x10, 99, 49, 99},
        {"Dual Mode Option Tap, bits 0-3", [](Editor& e) { choose(*e.m_dualTap, 6); }, 60, 0x5A, 0x56, 61, 6},
        {"Dual Mode Option Press and Hold, bits 4-7", [](Editor& e) { choose(*e.m_dualHold, 3); }, 60, 0x5A, 0x3A, 62,
         3},
        {"Spillover Time, bits 0-5", [](Editor& e) { choose(*e.m_spilloverTime, 40); }, 47, 0xC0, 0xE8, 51, 40},
        {"Kill Reverb Send ticked", [](Editor& e) { tick(*e.m_killSend, true); }, 47, 0xBF, 0xFF, 52, 1},
        {"Kill Reverb Send cleared", [](Editor& e) { tick(*e.m_killSend, false); }, 47, 0x6A, 0x2A, 52, 0},
        // Id 26247 is the second row's Min spin as well.
        {"Enable External Control", [](Editor& e) { tick(*e.m_externalEnable, true); }, 58, 0xFE, 0xFF, 140, 1},
        {"Sync to MIDI Clock cleared", [](Editor& e) { tick(*e.m_midiClockSync, false); }, 58, 0xFF, 0xFD, 65, 0},
        // The sources' bits 6-7 over the targets' 0-5.
        {"row 1 source", [](Editor& e) { choose(*e.m_externalRows[0].source, 3); }, 49, 0x2A, 0xEA, 128, 3},
        {"row 2 source", [](Editor& e) { choose(*e.m_externalRows[1].source, 1); }, 52, 0xFF, 0x7F, 132, 1},
        {"row 3 source", [](Editor& e) { choose(*e.m_externalRows[2].source, 2); }, 55, 0x15, 0x95, 136, 2},
        // A target stores and sends the item's code, not its index.
        {"row 1 target Reverb Send", [](Editor& e) { choose(*e.m_externalRows[0].target, 39); }, 49, 0xC0, 0xF6, 129,
         54},
        {"row 2 target, first item", [](Editor& e) { choose(*e.m_externalRows[1].target, 0); }, 52, 0x7F, 0x42, 133, 2},
        {"row 3 target, last item", [](Editor& e) { choose(*e.m_externalRows[2].target, 40); }, 55, 0x80, 0xB7, 137,
         55},
        {"row 1 target, first shared item", [](Editor& e) { choose(*e.m_externalRows[0].target, 38); }, 49, 0x40, 0x71,
         129, 49},
        // A percentage goes out as v x 254 / 100, fraction dropped.
        {"row 1 Min 50%", [](Editor& e) { spinTo(*e.m_externalRows[0].minimum, 50); }, 50, 0x00, 127, 130, 127},
        {"row 1 Max 100%", [](Editor& e) { spinTo(*e.m_externalRows[0].maximum, 100); }, 51, 0x00, 254, 131, 254},
        {"row 2 Min 0%", [](Editor& e) { spinTo(*e.m_externalRows[1].minimum, 0); }, 53, 0x77, 0, 134, 0},
        {"row 2 Max 33%", [](Editor& e) { spinTo(*e.m_externalRows[1].maximum, 33); }, 54, 0x00, 83, 135, 83},
        {"row 3 Min 1%", [](Editor& e) { spinTo(*e.m_externalRows[2].minimum, 1); }, 56, 0x00, 2, 138, 2},
        {"row 3 Max 99%", [](Editor& e) { spinTo(*e.m_externalRows[2].maximum, 99); }, 57, 0x00, 251, 139, 251},
    };
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

Bytes expectedBlock(const ControlChange& c) {
    Bytes block = startBlock();
    block[c.byte] = c.after;
    return block;
}

class OskaranControlSend : public orvel::test::OskaranRig {
protected:
    // Before each change: the start block with the case's byte, written as a
    // preset load would, and nothing recorded or marked since.
    void prepare(const ControlChange& c) {
        Bytes block = startBlock();
        block[c.byte] = c.before;
        editor->WriteBlock(block);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        ASSERT_EQ(blockOf(*editor), block);
        editor->SetPresetEdited(false);
    }
};

class OskaranControlSendDirect : public OskaranControlSend {
protected:
    OskaranControlSendDirect() { bed.device().queryDeviceInfo(); }
    orvel::test::Oskaran262 bed{orvel::test::emulated262()};
};

TEST_F(OskaranControlSendDirect, EachChangeStoresItsBitsAndSendsItsParameterOnce) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    for (const ControlChange& c : controlChanges()) {
        SCOPED_TRACE(c.what);
        prepare(c);
        bed.transport().clearRecord();

        c.act(*editor);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor), expectedBlock(c));
        std::vector<orvel::sim::Report> expected;
        if (c.param) {
            const auto v = static_cast<std::uint32_t>(c.value);
            expected.push_back(orvel::testing::outReport(
                {0x74, static_cast<std::uint8_t>(*c.param), static_cast<std::uint8_t>(v & 0xFF),
                 static_cast<std::uint8_t>(v >> 8 & 0xFF), static_cast<std::uint8_t>(v >> 16 & 0xFF),
                 static_cast<std::uint8_t>(v >> 24), 0x00}));
        }
        EXPECT_EQ(bed.sent(), expected);
        EXPECT_EQ(editor->IsPresetEdited(), c.param.has_value());
    }
}

// Behind the hub: the port passes the parameter through under the model's
// port code while the editor has one; the scene slot takes the whole block
// while it has one, which marks the scene and the preset.
TEST_F(OskaranControlSend, BehindTheHubThePortPassesItThroughAndTheSlotTakesTheBlock) {
    struct Setting {
        const char* what;
        int port;  // the editor's hub port index
        int slot;  // the editor's scene slot
    };
    const Setting settings[] = {
        {"port 0 and slot 2", 0, 2},
        {"no port, slot 2", -1, 2},
        {"port 0, no slot", 0, -1},
    };
    constexpr int kChannel = 4;
    constexpr std::uint8_t kUntouched = 0xEE;
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        // The 262 in slot 0 and slot 2, another model between them: only the
        // editor's slot takes the block.
        orvel::test::HubScene scene(262, 0, kChannel, kOskaranBlockSize);
        HUB_PEDAL_DATA other;
        other.paramCount = 55;
        ASSERT_TRUE(scene.document.addPedal(260, other));
        HUB_PEDAL_DATA second;
        second.midiChannel = kChannel;
        second.paramCount = kOskaranBlockSize;
        ASSERT_TRUE(scene.document.addPedal(262, second));
        open(&scene.hub.hub(), [&](Editor& e) {
            scene.bind(e);
            e.m_hubPortIndex = s.port;
            e.m_hubSceneSlot = s.slot;
        });
        ASSERT_TRUE(editor->IsHubBound());
        ASSERT_EQ(editor->GetBlock().size(), kOskaranBlockSize);
        orvel::test::linkAsTheWindowDoes(*editor);

        for (const ControlChange& c : controlChanges()) {
            SCOPED_TRACE(c.what);
            prepare(c);
            scene.document.slot(0)->params.fill(kUntouched);
            scene.document.slot(2)->params.fill(kUntouched);
            scene.document.setModified(false);
            const std::size_t before = scene.hub.passThroughs().size();

            c.act(*editor);
            editor->WaitForSends();

            const Bytes block = expectedBlock(c);
            EXPECT_EQ(blockOf(*editor), block);
            const auto through = scene.hub.passThroughs();
            ASSERT_GE(through.size(), before);
            const bool passes = c.param && s.port >= 0;
            ASSERT_EQ(through.size() - before, passes ? 1u : 0u);
            if (passes) {
                const auto& sent = through.back();
                EXPECT_EQ(sent.command, 0x71);
                EXPECT_EQ(sent.portCode, kOskaranPortCode);
                EXPECT_EQ(sent.midiChannel, kChannel);
                EXPECT_EQ(sent.paramId, *c.param);
                EXPECT_EQ(sent.value, c.value);
            }

            const bool slotTakes = c.param && s.slot >= 0;
            const auto& slot2 = scene.document.slot(2)->params;
            Bytes expectedSlot(slot2.size(), kUntouched);
            if (slotTakes) {
                std::copy(block.begin(), block.end(), expectedSlot.begin());
            }
            EXPECT_EQ(Bytes(slot2.begin(), slot2.end()), expectedSlot);
            const auto& slot0 = scene.document.slot(0)->params;
            EXPECT_EQ(Bytes(slot0.begin(), slot0.end()), Bytes(slot0.size(), kUntouched));
            EXPECT_EQ(scene.document.isModified(), slotTakes);
            EXPECT_EQ(editor->IsPresetEdited(), slotTakes);
        }
        // The editor goes before the hub and the scene it holds.
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

TEST_F(OskaranControlSend, OfflineOnlyTheBlockChanges) {
    open(nullptr);
    ASSERT_EQ(editor->GetLink(), nullptr);
    for (const ControlChange& c : controlChanges()) {
        SCOPED_TRACE(c.what);
        prepare(c);

        c.act(*editor);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor), expectedBlock(c));
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

}  // namespace

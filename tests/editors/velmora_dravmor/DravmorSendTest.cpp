// What a user's change of each control of the Dravmor editor that stores one
// field and sends one parameter does: the control's bits of the block change
// and nothing else (bytes shared with other fields keep their bits; engine
// A's Control 1 knob and "Unlock" toggle share an id and reach only their own
// handler), and the parameter goes out once: directly to an emulated 263,
// behind the emulated hub through the port and into the scene slot, or
// nowhere offline.

#include "DravmorTestRig.h"
#include "HubSlotSupport.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::dravmor::DravmorEngineControls;
using orvel::dravmor::kEngineA;
using orvel::dravmor::kEngineB;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::flip;
using orvel::test::kDravmorBlockSize;
using orvel::test::kDravmorPortCode;
using orvel::test::kUntouchedSetting;
using orvel::test::spinTo;
using orvel::test::turn;
using Bytes = std::vector<std::uint8_t>;
using DravmorEditor = TY263_Dravmor_Editor;

constexpr int kDravmorSendChannel = 5;

// The block every case starts from, but for its own byte: no two bytes
// alike and most bits set, so a change that reaches a neighbour's bits shows.
// The engines are Digital (A) and Room (B), the ones the locked lists show.
Bytes dravmorStartBlock() {
    Bytes block(kDravmorBlockSize);
    for (std::size_t i = 0; i < kDravmorBlockSize; ++i) {
        block[i] = static_cast<std::uint8_t>(0x9B + i * 53);
    }
    block[0] = 0;
    block[18] = 5;
    return block;
}

struct DravmorChange {
    std::string what;
    std::function<void(DravmorEditor&)> act;
    std::size_t byte;
    std::uint8_t before;
    std::uint8_t after;
    // The parameter and the value sent; none: nothing stored or sent.
    std::optional<int> param;
    std::int32_t value = 0;
};

using EngineKnobOf = wxtyColorKnob* DravmorEngineControls::*;

DravmorEngineControls& engine(DravmorEditor& e, int index) { return e.m_engines[static_cast<std::size_t>(index)]; }

std::vector<DravmorChange> dravmorChanges() {
    std::vector<DravmorChange> rows;
    // Engine A's byte and parameter; engine B's are 18 bytes and 14
    // parameters further.
    struct Knob {
        const char* what;
        EngineKnobOf knob;
        std::size_t byte;
        int param;
    };
    const Knob knobs[] = {
        {"time", &DravmorEngineControls::time, 1, 2},          {"mix", &DravmorEngineControls::mix, 2, 3},
        {"feedback", &DravmorEngineControls::feedback, 3, 4},  {"tone", &DravmorEngineControls::tone, 4, 5},
        {"control 1", &DravmorEngineControls::control1, 5, 6}, {"control 2", &DravmorEngineControls::control2, 6, 7},
        {"output", &DravmorEngineControls::output, 7, 8},
    };
    for (const int index : {kEngineA, kEngineB}) {
        const std::string name = index == kEngineA ? "A " : "B ";
        const std::size_t at = index == kEngineA ? 0 : 18;
        const int step = index == kEngineA ? 0 : 14;
        int value = 200;
        for (const Knob& k : knobs) {
            const int v = value++;
            rows.push_back({name + k.what, [=](DravmorEditor& e) { turn(*(engine(e, index).*k.knob), v); }, k.byte + at,
                            0x5A, static_cast<std::uint8_t>(v), k.param + step, v});
        }
        rows.push_back({name + "tap division", [=](DravmorEditor& e) { choose(*engine(e, index).tapDivision, 6); },
                        9 + at, 0x01, 6, index == kEngineA ? 9 : 23, 6});
        // The stereo options store a ratio code.
        const std::uint8_t codes[] = {127, 170, 191, 254};
        for (int item = 0; item < 4; ++item) {
            rows.push_back({name + "stereo option " + std::to_string(item),
                            [=](DravmorEditor& e) { choose(*engine(e, index).stereo, item); }, 8 + at, 0x00,
                            codes[item], index == kEngineA ? 10 : 24, codes[item]});
        }
    }
    // Turning engine A's Control 2 leaves Control 1's byte as it is (the
    // start block's byte 5 is kept by every row but its own).
    const std::vector<DravmorChange> shared{
        {"cascade: bits 0-1 = 3, parameter 1, the other bits kept",
         [](DravmorEditor& e) { choose(*e.m_routingMode, 1); }, 45, 0xF2, 0xF3, 34, 1},
        {"parallel: bits 0-1 = 2, parameter 0", [](DravmorEditor& e) { choose(*e.m_routingMode, 0); }, 45, 0x07, 0x06,
         34, 0},
        {"I/O routing into bits 2-5", [](DravmorEditor& e) { choose(*e.m_ioRouting, 2); }, 45, 0xC3, 0xCB, 35, 2},
        {"split stereo on, bit 4", [](DravmorEditor& e) { flip(*e.m_splitStereo, true); }, 55, 0xEF, 0xFF, 38, 1},
        {"split stereo off", [](DravmorEditor& e) { flip(*e.m_splitStereo, false); }, 55, 0xFF, 0xEF, 38, 0},
        {"dry knob", [](DravmorEditor& e) { turn(*e.m_dryKnob, 99); }, 36, 0x10, 99, 30, 99},
        {"sync to MIDI clock on, bit 1", [](DravmorEditor& e) { flip(*e.m_midiClockSync, true); }, 55, 0x00, 0x02, 33,
         1},
        {"external control off, bit 0", [](DravmorEditor& e) { orvel::test::switchPanel(*e.m_externalPanel, false); },
         55, 0xFF, 0xFE, 128, 0},
        {"external control on", [](DravmorEditor& e) { orvel::test::switchPanel(*e.m_externalPanel, true); }, 55, 0x00,
         0x01, 128, 1},
        // The sources' bits 6-7 over the options' 0-5.
        {"source 1", [](DravmorEditor& e) { choose(*e.m_sources[0], 3); }, 46, 0x2A, 0xEA, 129, 3},
        {"source 2", [](DravmorEditor& e) { choose(*e.m_sources[1], 1); }, 49, 0xFF, 0x7F, 133, 1},
        {"source 3", [](DravmorEditor& e) { choose(*e.m_sources[2], 2); }, 52, 0x15, 0x95, 137, 2},
        // An option stores and sends the knob's parameter number, not its index.
        {"option 1 Reverb Mix", [](DravmorEditor& e) { choose(*e.m_options[0], 8); }, 46, 0xC0, 0xD1, 130, 17},
        {"option 2 Delay Time", [](DravmorEditor& e) { choose(*e.m_options[1], 0); }, 49, 0x7F, 0x42, 134, 2},
        {"option 3 Reverb Output", [](DravmorEditor& e) { choose(*e.m_options[2], 13); }, 52, 0x80, 0x96, 138, 22},
        {"option 1 Delay Output", [](DravmorEditor& e) { choose(*e.m_options[0], 6); }, 46, 0x40, 0x48, 130, 8},
        // A percentage goes out as v x 254 / 100, fraction dropped.
        {"Max 1 at 50%", [](DravmorEditor& e) { spinTo(*e.m_maxes[0], 50); }, 48, 0x00, 127, 132, 127},
        {"Max 1 at 100%", [](DravmorEditor& e) { spinTo(*e.m_maxes[0], 100); }, 48, 0x00, 254, 132, 254},
        {"Min 1 at 25%", [](DravmorEditor& e) { spinTo(*e.m_mins[0], 25); }, 47, 0x00, 63, 131, 63},
        {"Min 2 at 0%", [](DravmorEditor& e) { spinTo(*e.m_mins[1], 0); }, 50, 0x77, 0, 135, 0},
        {"Max 2 at 33%", [](DravmorEditor& e) { spinTo(*e.m_maxes[1], 33); }, 51, 0x00, 83, 136, 83},
        {"Min 3 at 1%", [](DravmorEditor& e) { spinTo(*e.m_mins[2], 1); }, 53, 0x00, 2, 139, 2},
        {"Max 3 at 99%", [](DravmorEditor& e) { spinTo(*e.m_maxes[2], 99); }, 54, 0x00, 251, 140, 251},
    };
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

Bytes expectedBlock(const DravmorChange& c) {
    Bytes block = dravmorStartBlock();
    block[c.byte] = c.after;
    return block;
}

class DravmorSend : public orvel::test::DravmorRig {
protected:
    // Before each change: the start block with the case's byte, written as a
    // preset load would, and nothing recorded or marked since.
    void prepare(const DravmorChange& c) {
        Bytes block = dravmorStartBlock();
        block[c.byte] = c.before;
        editor->WriteBlock(block);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        ASSERT_EQ(blockOf(*editor), block);
        editor->SetPresetEdited(false);
    }
};

class DravmorSendDirect : public DravmorSend {
protected:
    DravmorSendDirect() { bed.device().queryDeviceInfo(); }
    orvel::test::Dravmor263 bed{orvel::test::emulated263()};
};

TEST_F(DravmorSendDirect, EachChangeStoresItsBitsAndSendsItsParameterOnce) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    for (const DravmorChange& c : dravmorChanges()) {
        SCOPED_TRACE(c.what);
        prepare(c);
        bed.transport().clearRecord();

        c.act(*editor);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor), expectedBlock(c));
        std::vector<orvel::sim::Report> expected;
        if (c.param) {
            expected.push_back(orvel::test::dravmorParamReport(*c.param, c.value));
        }
        EXPECT_EQ(bed.sent(), expected);
        EXPECT_EQ(editor->IsPresetEdited(), c.param.has_value());
    }
}

// Engine A's Control 1 knob and "Unlock" toggle share id 26307: each reaches
// its own field and parameter only.
TEST_F(DravmorSendDirect, TheKnobAndTheToggleSharingAnIdReachOnlyTheirOwnHandler) {
    open(&bed.device());
    Bytes block = dravmorStartBlock();
    block[5] = 0x10;
    block[55] = 0x00;
    editor->WriteBlock(block);
    editor->WaitForSends();
    bed.transport().clearRecord();

    turn(*editor->m_engines[kEngineA].control1, 77);
    editor->WaitForSends();
    Bytes expected = block;
    expected[5] = 77;
    EXPECT_EQ(blockOf(*editor), expected);
    EXPECT_EQ(bed.sent(), std::vector<orvel::sim::Report>{orvel::test::dravmorParamReport(6, 77)});
    EXPECT_FALSE(editor->m_engines[kEngineA].unlock->GetValue());

    bed.transport().clearRecord();
    flip(*editor->m_engines[kEngineA].unlock, true);
    editor->WaitForSends();
    expected[55] = 0x04;
    EXPECT_EQ(blockOf(*editor), expected);
    EXPECT_EQ(bed.sent(), std::vector<orvel::sim::Report>{orvel::test::dravmorParamReport(36, 1)});
    EXPECT_EQ(editor->m_engines[kEngineA].control1->GetValue(), 77);
}

// Behind the hub: the port passes the parameter through under the model's
// port code while the editor has one; the scene slot takes the whole block
// while it has one, which marks the scene and the preset.
TEST_F(DravmorSend, BehindTheHubThePortPassesItThroughAndTheSlotTakesTheBlock) {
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
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        // The 263 in slot 0 and slot 2, another model between them: only the
        // editor's slot takes the block.
        orvel::test::HubScene scene(263, 0, kDravmorSendChannel, kDravmorBlockSize);
        HUB_PEDAL_DATA other;
        other.paramCount = 55;
        ASSERT_TRUE(scene.document.addPedal(260, other));
        HUB_PEDAL_DATA second;
        second.midiChannel = kDravmorSendChannel;
        second.paramCount = kDravmorBlockSize;
        ASSERT_TRUE(scene.document.addPedal(263, second));
        open(&scene.hub.hub(), [&](DravmorEditor& e) {
            scene.bind(e);
            e.m_hubPortIndex = s.port;
            e.m_hubSceneSlot = s.slot;
        });
        ASSERT_TRUE(editor->IsHubBound());
        ASSERT_EQ(editor->GetBlock().size(), kDravmorBlockSize);
        orvel::test::linkAsTheWindowDoes(*editor);

        for (const DravmorChange& c : dravmorChanges()) {
            SCOPED_TRACE(c.what);
            prepare(c);
            scene.document.slot(0)->params.fill(kUntouchedSetting);
            scene.document.slot(2)->params.fill(kUntouchedSetting);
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
                EXPECT_EQ(sent.portCode, kDravmorPortCode);
                EXPECT_EQ(sent.midiChannel, kDravmorSendChannel);
                EXPECT_EQ(sent.paramId, *c.param);
                EXPECT_EQ(sent.value, c.value);
            }

            const bool slotTakes = c.param && s.slot >= 0;
            const auto& slot2 = scene.document.slot(2)->params;
            Bytes expectedSlot(slot2.size(), kUntouchedSetting);
            if (slotTakes) {
                std::copy(block.begin(), block.end(), expectedSlot.begin());
            }
            EXPECT_EQ(Bytes(slot2.begin(), slot2.end()), expectedSlot);
            const auto& slot0 = scene.document.slot(0)->params;
            EXPECT_EQ(Bytes(slot0.begin(), slot0.end()), Bytes(slot0.size(), kUntouchedSetting));
            EXPECT_EQ(scene.document.isModified(), slotTakes);
            EXPECT_EQ(editor->IsPresetEdited(), slotTakes);
        }
        close();
    }
}

TEST_F(DravmorSend, OfflineOnlyTheBlockChanges) {
    open(nullptr);
    ASSERT_EQ(editor->GetLink(), nullptr);
    for (const DravmorChange& c : dravmorChanges()) {
        SCOPED_TRACE(c.what);
        prepare(c);

        c.act(*editor);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor), expectedBlock(c));
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

}  // namespace

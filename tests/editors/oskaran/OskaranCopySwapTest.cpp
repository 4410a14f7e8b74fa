// "Copy Settings A to B" and "Swap Settings A/B": the engine groups' controls
// and panels, the block's engine halves, and where the whole block goes
// afterwards (an emulated 262, a closed one, the emulated hub's pedal and
// scene slot, or nowhere offline).

#include "OskaranTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/Reports.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::kOskaranBlockSize;
using orvel::test::kPlateEngine;
using orvel::test::kRoomEngine;
using orvel::test::kYelvinEngine;
using Bytes = std::vector<std::uint8_t>;

constexpr int kHallLEngine = 1;

constexpr std::size_t kHalf = 22;
constexpr int kHubPort = 0;
constexpr int kHubChannel = 3;

// The twelve knobs and the block byte engine A keeps each in (engine B's is
// 22 further on); the input low cut sits in bits 4-6 of byte 12.
struct KnobField {
    wxtyColorKnob* EngineGroupControls::*knob;
    std::size_t byte;
};
constexpr std::array<KnobField, 11> kKnobBytes{{
    {&EngineGroupControls::time, 1},
    {&EngineGroupControls::mix, 2},
    {&EngineGroupControls::preDelay, 3},
    {&EngineGroupControls::treble, 4},
    {&EngineGroupControls::output, 5},
    {&EngineGroupControls::bass, 6},
    {&EngineGroupControls::diffusion, 7},
    {&EngineGroupControls::reverbModDepth, 8},
    {&EngineGroupControls::modRate, 9},
    {&EngineGroupControls::preDelayFeedback, 10},
    {&EngineGroupControls::preDelayModDepth, 11},
}};
constexpr std::array<wxtyChoice * EngineGroupControls::*, 4> kAssignments{
    &EngineGroupControls::control1, &EngineGroupControls::control2, &EngineGroupControls::optionTap,
    &EngineGroupControls::optionHold};

// What one engine group shows.
struct GroupShown {
    int engine = kRoomEngine;
    int size = 0;
    std::array<int, 11> knobs{};  // in kKnobBytes order
    int lowCut = 0;
    std::array<int, 4> assignments{};
    Bytes panel;  // empty: no panel

    bool operator==(const GroupShown&) const = default;
};

std::string describe(const GroupShown& s) {
    std::string text = "engine " + std::to_string(s.engine) + " size " + std::to_string(s.size) + " knobs";
    for (int k : s.knobs) {
        text += " " + std::to_string(k);
    }
    text += " low cut " + std::to_string(s.lowCut) + " assignments";
    for (int a : s.assignments) {
        text += " " + std::to_string(a);
    }
    text += " panel";
    for (int p : s.panel) {
        text += " " + std::to_string(p);
    }
    return text;
}

// Distinct states for A and B; every value differs between them.
GroupShown stateA(int engine) {
    return {engine, 2, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 5, {2, 9, 3, 1}, {11, 22, 33, 44, 55, 0}};
}
GroupShown stateB(int engine) {
    return {engine,
            1,
            {200, 190, 180, 170, 160, 150, 140, 130, 120, 254, 0},
            2,
            {4, 6, 0, 2},
            {201, 202, 203, 204, 205, 0}};
}

class OskaranCopySwap : public orvel::test::OskaranRig {
protected:
    void TearDown() override { closeAll(); }

    // The frame and editor go first, then the devices: the editor's sender
    // may still hold one.
    void closeAll() {
        OskaranRig::TearDown();
        frame = nullptr;
        editor = nullptr;
        pedal.reset();
        scene.reset();
    }

    void openDirect() {
        pedal = std::make_unique<orvel::test::Oskaran262>(orvel::test::emulated262());
        pedal->device().queryDeviceInfo();
        open(&pedal->device());
    }
    void openOnHub(int port) {
        scene = std::make_unique<orvel::test::HubScene>(262, kHubPort, kHubChannel, kOskaranBlockSize);
        open(&scene->hub.hub(), [&](TY262_Oskaran_Editor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
        });
        orvel::test::linkAsTheWindowDoes(*editor);
    }

    const EngineGroupControls& group(int flag) const { return editor->m_engines[static_cast<std::size_t>(flag)]; }

    // The engine as the engine choice's handler puts it there on its own
    // (an event of id -1: stored and rebuilt, nothing sent).
    void putOn(int flag, int engine) {
        group(flag).engine->SetSelection(engine);
        wxCommandEvent event(wxEVT_CHOICE, wxID_ANY);
        event.SetInt(engine);
        if (flag == kEngineA) {
            editor->OnEngineAChoice(event);
        } else {
            editor->OnEngineBChoice(event);
        }
        ASSERT_EQ(editor->GetBuiltEngine(flag), engine) << "the engine choice's handler did not rebuild";
    }

    // Both groups on their engines, the block holding what they show over a
    // pattern (bit 7 of byte 12 set on A alone, subdivisions 2 and 4), the
    // controls showing it too; what the setup sent is forgotten.
    void prepare(const GroupShown& a, const GroupShown& b) {
        for (const auto& [flag, s] : {std::pair{kEngineA, &a}, std::pair{kEngineB, &b}}) {
            if (editor->GetBuiltEngine(flag) != s->engine) {
                ASSERT_NO_FATAL_FAILURE(putOn(flag, s->engine));
            }
        }
        Bytes block(kOskaranBlockSize);
        for (std::size_t i = 0; i < kOskaranBlockSize; ++i) {
            block[i] = static_cast<std::uint8_t>(100 + i);
        }
        block[12] = 0x80;
        block[kHalf + 12] = 0x00;
        block[21] = 2;
        block[kHalf + 21] = 4;
        for (const auto& [flag, s] : {std::pair{kEngineA, &a}, std::pair{kEngineB, &b}}) {
            const std::size_t at = flag == kEngineA ? 0 : kHalf;
            block[at] = static_cast<std::uint8_t>(s->engine);
            for (std::size_t k = 0; k < kKnobBytes.size(); ++k) {
                block[at + kKnobBytes[k].byte] = static_cast<std::uint8_t>(s->knobs[k]);
            }
            block[at + 12] = static_cast<std::uint8_t>((block[at + 12] & 0x80) | s->lowCut << 4 | s->size);
            std::copy_n(s->panel.begin(), std::min<std::size_t>(s->panel.size(), 5), block.begin() + at + 13);
            block[at + 19] = static_cast<std::uint8_t>(s->assignments[0] << 4 | s->assignments[1]);
            block[at + 20] = static_cast<std::uint8_t>(s->assignments[3] << 4 | s->assignments[2]);
        }
        editor->WriteBlock(block);
        editor->WaitForSends();
        for (const auto& [flag, s] : {std::pair{kEngineA, &a}, std::pair{kEngineB, &b}}) {
            const EngineGroupControls& g = group(flag);
            g.size->SetSelection(s->size);
            for (std::size_t k = 0; k < kKnobBytes.size(); ++k) {
                (g.*kKnobBytes[k].knob)->SetValue(s->knobs[k]);
            }
            g.inputLowCut->SetValue(s->lowCut);
            for (std::size_t i = 0; i < kAssignments.size(); ++i) {
                (g.*kAssignments[i])->SetSelection(s->assignments[i]);
            }
            if (wxtyEngineControlsBase* panel = editor->GetEnginePanel(flag)) {
                panel->SetValues(s->panel);
            }
            g.subdivision->SetSelection(block[flag == kEngineA ? 21 : kHalf + 21]);
        }
        ASSERT_EQ(shown(kEngineA), a);
        ASSERT_EQ(shown(kEngineB), b);
        forgetSent();
    }

    GroupShown shown(int flag) const {
        const EngineGroupControls& g = group(flag);
        GroupShown s;
        s.engine = g.engine->GetSelection();
        s.size = g.size->GetSelection();
        for (std::size_t k = 0; k < kKnobBytes.size(); ++k) {
            s.knobs[k] = static_cast<int>((g.*kKnobBytes[k].knob)->GetValue());
        }
        s.lowCut = static_cast<int>(g.inputLowCut->GetValue());
        for (std::size_t i = 0; i < kAssignments.size(); ++i) {
            s.assignments[i] = (g.*kAssignments[i])->GetSelection();
        }
        if (const wxtyEngineControlsBase* panel = editor->GetEnginePanel(flag)) {
            s.panel = panel->GetValues();
        }
        return s;
    }

    void forgetSent() {
        if (pedal) {
            pedal->transport().clearRecord();
        }
        if (scene) {
            scene->hub.transport().clearRecord();
            scene->document.setModified(false);
        }
        editor->SetPresetEdited(false);
    }

    void click(int buttonId) {
        auto* button = dynamic_cast<wxButton*>(editor->FindWindow(buttonId));
        ASSERT_NE(button, nullptr);
        raiseControlEvent(*button, wxEVT_BUTTON);
        editor->WaitForSends();
    }
    void copy() { click(orvel::oskaran::kCopyAToBButton); }
    void swap() { click(orvel::oskaran::kSwapABButton); }

    std::unique_ptr<orvel::test::Oskaran262> pedal;
    std::unique_ptr<orvel::test::HubScene> scene;
};

std::vector<Report> ofCommand(const std::vector<Report>& reports, std::uint8_t command) {
    std::vector<Report> found;
    std::copy_if(reports.begin(), reports.end(), std::back_inserter(found),
                 [command](const Report& r) { return !r.empty() && r[0] == command; });
    return found;
}

// The whole block as the pedal takes it: two edit-buffer writes, 32 bytes
// from 0 and 29 from 32, and nothing else.
void expectWholeBlockWritten(const orvel::test::Oskaran262& pedal, const Bytes& block) {
    const std::vector<Report> sent = pedal.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(ofCommand(sent, 0x76).size(), 2u);
    EXPECT_EQ(sent[0][2], 0);
    EXPECT_EQ(sent[0][3], 32);
    EXPECT_EQ(sent[1][2], 32);
    EXPECT_EQ(sent[1][3], 29);
    EXPECT_EQ(pedal.emulator().editBuffer(), block);
}

// The copy makes B show what A shows (rebuilding B's engine controls only for
// another engine, its panel taking A's values when both have one) and copies
// A's half of the block over B's: bit 7 of byte 34 and the subdivision stay
// B's. A stays as it was; the whole block goes to the pedal.
TEST_F(OskaranCopySwap, CopyMakesEngineBShowEngineAAndCopiesTheBlockHalf) {
    struct Case {
        const char* what;
        int engineA;
        int engineB;
        bool newPanel;
    };
    const Case cases[] = {
        {"the same engine", kRoomEngine, kRoomEngine, false},
        // Plate's panel is of Room's class: B keeps it, with Plate's captions.
        {"another engine with a panel of the same class", kPlateEngine, kRoomEngine, false},
        {"to an engine without a panel", kYelvinEngine, kRoomEngine, true},
        {"from an engine without a panel", kRoomEngine, kYelvinEngine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openDirect();
        GroupShown a = stateA(c.engineA);
        GroupShown b = stateB(c.engineB);
        for (GroupShown* s : {&a, &b}) {
            if (s->engine == kYelvinEngine) {
                s->panel.clear();
            }
        }
        ASSERT_NO_FATAL_FAILURE(prepare(a, b));
        const Bytes before = blockOf(*editor);
        const wxtyEngineControlsBase* panelBefore = editor->GetEnginePanel(kEngineB);
        const int subdivisionA = group(kEngineA).subdivision->GetSelection();
        const int subdivisionB = group(kEngineB).subdivision->GetSelection();

        copy();

        EXPECT_EQ(editor->GetBuiltEngine(kEngineB), c.engineA);
        EXPECT_EQ(editor->GetEnginePanel(kEngineB) != panelBefore, c.newPanel);
        EXPECT_EQ(editor->GetEnginePanel(kEngineB) == nullptr, c.engineA == kYelvinEngine);
        // A rebuilt group gets A's panel values too: the panel is there by then.
        EXPECT_EQ(shown(kEngineB), a) << describe(shown(kEngineB));
        EXPECT_EQ(shown(kEngineA), a) << describe(shown(kEngineA));
        EXPECT_EQ(group(kEngineA).subdivision->GetSelection(), subdivisionA);
        EXPECT_EQ(group(kEngineB).subdivision->GetSelection(), subdivisionB);

        Bytes expected = before;
        std::copy_n(before.begin(), 21, expected.begin() + kHalf);
        expected[kHalf + 12] = static_cast<std::uint8_t>((before[12] & 0x7F) | (before[kHalf + 12] & 0x80));
        EXPECT_EQ(blockOf(*editor), expected);
        expectWholeBlockWritten(*pedal, expected);
        EXPECT_TRUE(editor->IsPresetEdited());
        closeAll();
    }
}

// The swap exchanges the two halves of the block, all 22 bytes each, and
// what the two groups show, each rebuilt for its new engine and its panel
// taking the other's former values; a second swap brings back every byte
// and every control.
TEST_F(OskaranCopySwap, SwapExchangesBothGroupsAndTwiceRestoresEverything) {
    struct Case {
        const char* what;
        int engineA;
        int engineB;
    };
    const Case cases[] = {
        {"both on Room", kRoomEngine, kRoomEngine},
        {"Room and Yelvin", kRoomEngine, kYelvinEngine},
        {"Plate and Hall L", kPlateEngine, kHallLEngine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openDirect();
        GroupShown a = stateA(c.engineA);
        GroupShown b = stateB(c.engineB);
        for (GroupShown* s : {&a, &b}) {
            if (s->engine == kYelvinEngine) {
                s->panel.clear();
            }
        }
        ASSERT_NO_FATAL_FAILURE(prepare(a, b));
        const Bytes original = blockOf(*editor);
        const int subdivisionA = group(kEngineA).subdivision->GetSelection();
        const int subdivisionB = group(kEngineB).subdivision->GetSelection();

        swap();

        EXPECT_EQ(shown(kEngineA), b) << describe(shown(kEngineA));
        EXPECT_EQ(shown(kEngineB), a) << describe(shown(kEngineB));
        EXPECT_EQ(editor->GetBuiltEngine(kEngineA), c.engineB);
        EXPECT_EQ(editor->GetBuiltEngine(kEngineB), c.engineA);
        EXPECT_EQ(editor->GetEnginePanel(kEngineA) == nullptr, c.engineB == kYelvinEngine);
        EXPECT_EQ(editor->GetEnginePanel(kEngineB) == nullptr, c.engineA == kYelvinEngine);
        // The subdivisions travel with the block's halves, and their choices
        // show them as the block does.
        EXPECT_EQ(group(kEngineA).subdivision->GetSelection(), subdivisionB);
        EXPECT_EQ(group(kEngineB).subdivision->GetSelection(), subdivisionA);
        Bytes exchanged = original;
        std::swap_ranges(exchanged.begin(), exchanged.begin() + kHalf, exchanged.begin() + kHalf);
        EXPECT_EQ(blockOf(*editor), exchanged);
        expectWholeBlockWritten(*pedal, exchanged);
        EXPECT_TRUE(editor->IsPresetEdited());

        pedal->transport().clearRecord();
        swap();

        EXPECT_EQ(blockOf(*editor), original);
        EXPECT_EQ(shown(kEngineA), a) << describe(shown(kEngineA));
        EXPECT_EQ(shown(kEngineB), b) << describe(shown(kEngineB));
        expectWholeBlockWritten(*pedal, original);
        closeAll();
    }
}

// Wherever the editor is, both buttons change the controls and the block;
// the block then goes to the pedal only while it is open, behind the hub
// through the pedal's own record (read first) while the port holds it and
// into the scene slot, and the marks follow what was written.
TEST_F(OskaranCopySwap, TheBlockGoesWhereTheEditorIs) {
    enum class Where { offline, closedPedal, hubPortAndSlot, hubSlotOnly };
    struct Case {
        const char* what;
        Where where;
        bool edited;
    };
    const Case cases[] = {
        {"offline", Where::offline, false},
        {"a closed pedal", Where::closedPedal, false},
        {"behind the hub, port and slot", Where::hubPortAndSlot, true},
        {"behind the hub, slot only", Where::hubSlotOnly, true},
    };
    for (const bool swapping : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(swapping ? "swap, " : "copy, ") + c.what);
            switch (c.where) {
                case Where::offline:
                    open(nullptr);
                    break;
                case Where::closedPedal:
                    openDirect();
                    break;
                case Where::hubPortAndSlot:
                    openOnHub(kHubPort);
                    break;
                case Where::hubSlotOnly:
                    openOnHub(-1);
                    break;
            }
            ASSERT_EQ(editor->GetBlock().size(), kOskaranBlockSize);
            ASSERT_NO_FATAL_FAILURE(prepare(stateA(kRoomEngine), stateB(kRoomEngine)));
            const GroupShown a = shown(kEngineA);
            const GroupShown b = shown(kEngineB);
            Bytes expected = blockOf(*editor);
            if (swapping) {
                std::swap_ranges(expected.begin(), expected.begin() + kHalf, expected.begin() + kHalf);
            } else {
                std::copy_n(expected.begin(), 12, expected.begin() + kHalf);
                std::copy_n(expected.begin() + 13, 8, expected.begin() + kHalf + 13);
                expected[kHalf + 12] = static_cast<std::uint8_t>(expected[12] & 0x7F);
            }
            if (pedal) {
                pedal->device().m_isOpen = false;
            }

            swapping ? swap() : copy();

            EXPECT_EQ(shown(kEngineB), a);
            EXPECT_EQ(shown(kEngineA), swapping ? b : a);
            EXPECT_EQ(blockOf(*editor), expected);
            EXPECT_EQ(editor->IsPresetEdited(), c.edited);
            if (pedal) {
                EXPECT_TRUE(pedal->sent().empty());
                pedal->device().m_isOpen = true;
            }
            if (scene) {
                const std::vector<Report> sent = scene->hub.sent();
                const bool port = c.where == Where::hubPortAndSlot;
                EXPECT_EQ(ofCommand(sent, 0x6C).size(), port ? 1u : 0u);
                EXPECT_EQ(ofCommand(sent, 0x6D).size(), port ? 1u : 0u);
                EXPECT_EQ(ofCommand(sent, 0x6E).size(), port ? 5u : 0u);
                EXPECT_EQ(ofCommand(sent, 0x6F).size(), port ? 1u : 0u);
                EXPECT_TRUE(scene->hub.passThroughs().empty()) << "a parameter went instead of the block";
                if (port) {
                    EXPECT_EQ(scene->hub.pedal(kHubPort).settings, expected);
                }
                const auto& params = scene->document.slot(0)->params;
                EXPECT_EQ(Bytes(params.begin(), params.begin() + kOskaranBlockSize), expected);
                EXPECT_TRUE(scene->document.isModified());
            }
            closeAll();
        }
    }
}

}  // namespace

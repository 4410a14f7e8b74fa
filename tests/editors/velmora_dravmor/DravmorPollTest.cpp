// The Dravmor editor's reads of a pedal on USB: a read made on another
// thread reaches the block, the edited mark and the current preset only once
// the GUI thread takes it; a failed read changes nothing and the next poll
// reads again; a read that overlaps the user's change is dropped.

#include "DravmorReadBackSupport.h"
#include "DravmorTestRig.h"
#include "VelmoraReadBackSupport.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/thread.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::sim::Fault;
using orvel::test::blockOf;
using orvel::test::dravmorSound;
using orvel::test::HandOverEvents;
using Bytes = std::vector<std::uint8_t>;

class DravmorPoll : public orvel::test::DravmorRig {
protected:
    DravmorPoll() { bed.device().queryDeviceInfo(); }

    void openEditor() {
        open(&bed.device());
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [this](wxCommandEvent& event) {
            announced.emplace_back(event.GetInt(), wxThread::IsMain());
            event.Skip();
        });
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
    }

    void readOnAnotherThread() { orvel::test::readOnAnotherThread(*editor); }
    void poll() {
        readOnAnotherThread();
        orvel::test::flushToolkitEvents();
    }

    orvel::test::Dravmor263 bed{orvel::test::emulated263()};
    std::vector<std::pair<int, bool>> announced;
};

// The block, the pedal's edited mark and its location are taken on the GUI
// thread; the current-preset event only when the location changes, received
// on the GUI thread.
TEST_F(DravmorPoll, AReadTakesTheBlockTheEditedMarkAndTheCurrentPresetOnTheGuiThread) {
    struct Step {
        const char* what;
        bool edited;
        int location;
        std::optional<int> announced;
    };
    const Step steps[] = {
        {"edited on the pedal, at another location", true, 5, 5},
        {"the mark cleared, the same location", false, 5, std::nullopt},
        {"moved to another location", false, 9, 9},
        {"edited again, same location", true, 9, std::nullopt},
        {"back to the first location", false, 0, 0},
    };
    openEditor();
    bed.transport().clearRecord();
    int seed = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Bytes onPedal = dravmorSound(seed++);
        bed.emulator().setEditBuffer(onPedal);
        bed.emulator().setEdited(step.edited);
        bed.emulator().setCurrentLocation(step.location);
        const Bytes before = blockOf(*editor);
        const bool editedBefore = editor->IsPresetEdited();
        announced.clear();

        readOnAnotherThread();
        EXPECT_EQ(blockOf(*editor), before) << "the polling thread changed the block itself";
        EXPECT_EQ(editor->IsPresetEdited(), editedBefore);
        EXPECT_TRUE(announced.empty());

        orvel::test::flushToolkitEvents();
        EXPECT_EQ(blockOf(*editor), onPedal);
        EXPECT_EQ(editor->IsPresetEdited(), step.edited);
        EXPECT_EQ(editor->GetCurrentPreset(), step.location);
        std::vector<std::pair<int, bool>> expected;
        if (step.announced) {
            expected.emplace_back(*step.announced, true);
        }
        EXPECT_EQ(announced, expected);
    }
    // A poll only reads: nothing but the edit buffer's reads went out.
    for (const orvel::sim::Report& report : bed.sent()) {
        ASSERT_FALSE(report.empty());
        EXPECT_NE(report[0], 0x74) << "a poll sent a parameter";
        EXPECT_NE(report[0], 0x76) << "a poll wrote the edit buffer";
    }
}

// A reply too late, too short or missing, on either of the two parts (32
// and 25 bytes) the block is read in: the block, the mark and the location
// stay, nothing is handed over, and the next poll takes the pedal's sound.
TEST_F(DravmorPoll, AFailedReadChangesNothingAndTheNextPollTakesTheBlock) {
    struct Case {
        const char* what;
        int repliesBefore;
        Fault fault;
    };
    const Case cases[] = {
        {"first part short", 0, Fault::shortReport(20)},  {"second part short", 1, Fault::shortReport(20)},
        {"first part late", 0, Fault::lateReply(3200ms)}, {"second part late", 1, Fault::lateReply(3200ms)},
        {"second part missing", 1, Fault::noReply()},
    };
    openEditor();
    bed.emulator().setEditBuffer(dravmorSound(1));
    bed.emulator().setCurrentLocation(3);
    poll();
    ASSERT_EQ(blockOf(*editor), dravmorSound(1));
    ASSERT_EQ(editor->GetCurrentPreset(), 3);

    int seed = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes shown = blockOf(*editor);
        const Bytes onPedal = dravmorSound(seed++);
        bed.emulator().setEditBuffer(onPedal);
        bed.emulator().setEdited(true);
        bed.emulator().setCurrentLocation(seed);
        announced.clear();
        bed.injectFaultAfter(c.repliesBefore, c.fault);
        {
            HandOverEvents events;
            poll();
            EXPECT_EQ(events.count, 0) << "a failed read queued something";
        }
        EXPECT_EQ(blockOf(*editor), shown);
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), 3);
        EXPECT_TRUE(announced.empty());
        bed.transport().clearFaults(bed.path());

        poll();
        EXPECT_EQ(blockOf(*editor), onPedal);
        EXPECT_TRUE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), seed);
        bed.emulator().setEdited(false);
        bed.emulator().setCurrentLocation(3);
        poll();
        ASSERT_FALSE(editor->IsPresetEdited());
    }
}

// The user turns a knob once the read is queued: the read may predate the
// change, so it is dropped, and the block keeps the user's value until the
// next poll.
TEST_F(DravmorPoll, AReadOverlappingAKnobChangeIsDroppedAndTheNextPollApplies) {
    constexpr std::size_t kFeedbackA = 3;
    openEditor();
    const Bytes start = dravmorSound(20);
    bed.emulator().setEditBuffer(start);
    poll();
    ASSERT_EQ(blockOf(*editor), start);

    const Bytes onPedal = dravmorSound(21);
    bed.emulator().setEditBuffer(onPedal);
    constexpr double kUserFeedback = 210;  // no sound holds it: their bytes stay under 200
    Bytes userBlock = start;
    userBlock[kFeedbackA] = static_cast<std::uint8_t>(kUserFeedback);
    const std::uint64_t generation = editor->GetEditGeneration();

    readOnAnotherThread();
    orvel::test::turn(*editor->m_engines[static_cast<std::size_t>(orvel::dravmor::kEngineA)].feedback, kUserFeedback);
    editor->WaitForSends();
    EXPECT_GT(editor->GetEditGeneration(), generation);

    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), userBlock) << "a read older than the user's change replaced it";
    const auto sent = bed.sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), orvel::test::dravmorParamReport(4, 210)), sent.end())
        << "the change did not reach the pedal";

    // The next poll reads what the pedal holds now.
    bed.emulator().setEditBuffer(onPedal);
    poll();
    EXPECT_EQ(blockOf(*editor), onPedal);
}

}  // namespace

// The Velmora editor's reads of a pedal on USB: the one read the frame's
// constructor makes fills the controls; a read made on another thread
// reaches the block, the edited mark, the current preset and the controls
// only once the GUI thread takes it; a failed read changes nothing and the
// next poll reads again; a read that overlaps the user's change is dropped.

#include "VelmoraReadBackSupport.h"
#include "VelmoraTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "editors/velmora_dravmor/VelmoraBindings.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "sim/FakeHidTransport.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/thread.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::sim::Fault;
using orvel::test::blockOf;
using orvel::test::velmoraSound;
using Bytes = std::vector<std::uint8_t>;

using orvel::test::HandOverEvents;

class VelmoraPoll : public orvel::test::VelmoraRig {
protected:
    VelmoraPoll() { bed.device().queryDeviceInfo(); }

    void openEditor() {
        open(&bed.device());
        listen();
    }

    void listen() {
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [this](wxCommandEvent& event) {
            announced.emplace_back(event.GetInt(), wxThread::IsMain());
            event.Skip();
        });
    }

    // A read as the polling thread makes it, on a thread of its own; its
    // hand-over is left queued.
    void readOnAnotherThread() {
        std::thread poller([this] { editor->ReadDevicePreset(); });
        poller.join();
    }
    void poll() {
        readOnAnotherThread();
        orvel::test::flushToolkitEvents();
    }

    // The controls show the block: the engine, every knob, the time knob's
    // readouts need no check here (the refresh test has them).
    void expectControlsShowTheBlock() {
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(editor->m_engine->GetSelection(), block[0] < 26 ? block[0] : -1);
        EXPECT_EQ(editor->m_tap2Time->GetValue(), block[31]);
        EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::velmora::velmoraBindings()).empty());
    }

    orvel::test::Velmora260 bed{orvel::test::emulated260()};
    std::vector<std::pair<int, bool>> announced;
};

// As the frame makes it: the constructor's one read shows the pedal's sound
// once the GUI thread has run, with the pedal's edited mark and location.
TEST_F(VelmoraPoll, TheConstructorsReadFillsTheControls) {
    const Bytes onPedal = velmoraSound(4);
    bed.emulator().setEditBuffer(onPedal);
    bed.emulator().setEdited(true);
    bed.emulator().setCurrentLocation(7);
    bed.transport().clearRecord();
    const auto guiBefore = bed.transport().guiThreadReportCount();

    construct(&bed.device(), 30260);
    listen();
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(bed.transport().guiThreadReportCount(), guiBefore) << "the read runs on the editor's thread";

    EXPECT_EQ(blockOf(*editor), onPedal);
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(editor->GetCurrentPreset(), 7);
    expectControlsShowTheBlock();
    // Only reads went to the pedal: two parts of the edit buffer.
    std::size_t reads = 0;
    for (const orvel::sim::Report& report : bed.sent()) {
        ASSERT_FALSE(report.empty());
        EXPECT_NE(report[0], 0x74);
        EXPECT_NE(report[0], 0x76);
        reads += report[0] == 0x75 ? 1 : 0;
    }
    EXPECT_EQ(reads, 2u);
}

// Offline the constructor reads nothing and the block stays zero.
TEST_F(VelmoraPoll, OfflineTheConstructorReadsNothing) {
    bed.transport().clearRecord();
    construct(nullptr);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), Bytes(orvel::test::kVelmoraBlockSize, 0));
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(editor->GetCurrentPreset(), -1);
}

TEST_F(VelmoraPoll, AReadTakesTheBlockTheEditedMarkAndTheCurrentPresetOnTheGuiThread) {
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
    int seed = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Bytes onPedal = velmoraSound(seed++);
        bed.emulator().setEditBuffer(onPedal);
        bed.emulator().setEdited(step.edited);
        bed.emulator().setCurrentLocation(step.location);
        const Bytes before = blockOf(*editor);
        const bool editedBefore = editor->IsPresetEdited();
        announced.clear();

        readOnAnotherThread();
        EXPECT_EQ(blockOf(*editor), before) << "the polling thread changed the block itself";
        EXPECT_EQ(editor->IsPresetEdited(), editedBefore);

        orvel::test::flushToolkitEvents();
        EXPECT_EQ(blockOf(*editor), onPedal);
        EXPECT_EQ(editor->IsPresetEdited(), step.edited);
        EXPECT_EQ(editor->GetCurrentPreset(), step.location);
        std::vector<std::pair<int, bool>> expected;
        if (step.announced) {
            expected.emplace_back(*step.announced, true);
        }
        EXPECT_EQ(announced, expected);
        expectControlsShowTheBlock();
    }
}

// A reply too late or too short, on either of the two parts (32 and 23
// bytes) the block is read in: the block, the controls, the mark and the
// location stay, and the next poll takes the pedal's sound.
TEST_F(VelmoraPoll, AFailedReadChangesNothingAndTheNextPollTakesTheBlock) {
    struct Case {
        const char* what;
        int repliesBefore;
        Fault fault;
    };
    const Case cases[] = {
        {"first part late", 0, Fault::lateReply(3200ms)}, {"second part late", 1, Fault::lateReply(3200ms)},
        {"first part short", 0, Fault::shortReport(20)},  {"second part short", 1, Fault::shortReport(20)},
        {"second part missing", 1, Fault::noReply()},
    };
    openEditor();
    bed.emulator().setEditBuffer(velmoraSound(1));
    bed.emulator().setCurrentLocation(3);
    poll();
    ASSERT_EQ(blockOf(*editor), velmoraSound(1));
    ASSERT_EQ(editor->GetCurrentPreset(), 3);

    int seed = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes shown = blockOf(*editor);
        const double timeShown = editor->m_timeKnob->GetValue();
        const double msShown = editor->m_msSpin->GetValue();
        const Bytes onPedal = velmoraSound(seed++);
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
        EXPECT_EQ(editor->m_timeKnob->GetValue(), timeShown);
        EXPECT_EQ(editor->m_msSpin->GetValue(), msShown);
        EXPECT_TRUE(announced.empty());
        bed.transport().clearFaults(bed.path());

        poll();
        EXPECT_EQ(blockOf(*editor), onPedal);
        EXPECT_TRUE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), seed);
        expectControlsShowTheBlock();
        bed.emulator().setEdited(false);
        bed.emulator().setCurrentLocation(3);
        poll();
        ASSERT_FALSE(editor->IsPresetEdited());
    }
}

// The user turns a knob once the read is queued: the read may predate the
// change, so it is dropped, and the knob and the block keep the user's value
// until the next poll.
TEST_F(VelmoraPoll, AReadOverlappingAKnobChangeIsDroppedAndTheNextPollApplies) {
    openEditor();
    const Bytes start = velmoraSound(20);
    bed.emulator().setEditBuffer(start);
    poll();
    ASSERT_EQ(blockOf(*editor), start);

    const Bytes onPedal = velmoraSound(21);
    bed.emulator().setEditBuffer(onPedal);
    constexpr double kUserFeedback = 210;  // no sound holds it: their bytes stay under 200
    Bytes userBlock = start;
    userBlock[7] = static_cast<std::uint8_t>(kUserFeedback);
    const std::uint64_t generation = editor->GetEditGeneration();

    readOnAnotherThread();
    orvel::test::turn(*editor->m_feedback, kUserFeedback);
    editor->WaitForSends();
    EXPECT_GT(editor->GetEditGeneration(), generation);

    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), userBlock);
    EXPECT_EQ(editor->m_feedback->GetValue(), kUserFeedback);
    // The pedal took the user's value too; the next poll reads what it holds.
    bed.emulator().setEditBuffer(onPedal);

    poll();
    EXPECT_EQ(blockOf(*editor), onPedal);
    EXPECT_EQ(editor->m_feedback->GetValue(), onPedal[7]);
    expectControlsShowTheBlock();
}

}  // namespace

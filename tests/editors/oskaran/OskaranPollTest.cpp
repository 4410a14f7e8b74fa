// The model-262 editor's poll on an emulated pedal: a read made on another
// thread reaches the block, the edited mark, the current preset and the
// controls only once the GUI thread takes it; a failed read changes nothing;
// a read that overlaps the user's change is dropped; and a real polling
// thread with the user editing ends on the block of the last source applied.

#include "OskaranTestRig.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranBindings.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"
#include "support/GuiTest.h"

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
using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::sim::Fault;
using orvel::test::blockOf;
using orvel::test::HandOverEvents;
using orvel::test::oskaranSound;
using Bytes = std::vector<std::uint8_t>;

class OskaranPoll : public orvel::test::OskaranRig {
protected:
    OskaranPoll() { bed.device().queryDeviceInfo(); }

    void SetUp() override {
        open(&bed.device());
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [this](wxCommandEvent& event) {
            announced.emplace_back(event.GetInt(), wxThread::IsMain());
            event.Skip();
        });
    }

    EngineGroupControls& group(int flag) { return editor->m_engines[static_cast<std::size_t>(flag)]; }

    // A read as the polling thread makes it, on a thread of its own; its
    // hand-over is left queued.
    void readOnAnotherThread() {
        std::thread poller([this] { editor->ReadDevicePreset(); });
        poller.join();
    }
    // The read, then the GUI thread's turn.
    void poll() {
        readOnAnotherThread();
        orvel::test::flushToolkitEvents();
    }

    // The controls show the block: the mode, both engines and every knob.
    void expectControlsShowTheBlock() {
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(editor->m_mode->GetSelection(), block[48] & 0x03);
        EXPECT_EQ(group(kEngineA).engine->GetSelection(), block[0]);
        EXPECT_EQ(group(kEngineB).engine->GetSelection(), block[22]);
        EXPECT_EQ(editor->GetBuiltEngine(kEngineA), block[0]);
        EXPECT_EQ(editor->GetBuiltEngine(kEngineB), block[22]);
        EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::oskaran::oskaranBindings()).empty());
    }

    orvel::test::Oskaran262 bed{orvel::test::emulated262()};
    // Each current-preset event the frame heard: the number, and whether it
    // came on the GUI thread.
    std::vector<std::pair<int, bool>> announced;
};

TEST_F(OskaranPoll, AReadTakesTheBlockTheEditedMarkAndTheCurrentPresetOnTheGuiThread) {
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
    int seed = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Bytes onPedal = oskaranSound(seed++);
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

// A reply that comes after the read gave up (while the device still waits
// for stragglers), or too short to hold the bytes asked for, on either of the
// two parts the block is read in.
TEST_F(OskaranPoll, AFailedReadChangesNothingAndTheNextPollTakesTheBlock) {
    struct Case {
        const char* what;
        int repliesBefore;
        Fault fault;
    };
    const Case cases[] = {
        {"first part late", 0, Fault::lateReply(3200ms)},
        {"second part late", 1, Fault::lateReply(3200ms)},
        {"first part short", 0, Fault::shortReport(20)},
        {"second part short", 1, Fault::shortReport(34)},
    };
    bed.emulator().setEditBuffer(oskaranSound(1));
    bed.emulator().setCurrentLocation(3);
    poll();
    ASSERT_EQ(blockOf(*editor), oskaranSound(1));
    ASSERT_EQ(editor->GetCurrentPreset(), 3);

    int seed = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes shown = blockOf(*editor);
        const int timeShown = static_cast<int>(group(kEngineA).time->GetValue());
        const int engineShown = group(kEngineA).engine->GetSelection();
        const Bytes onPedal = oskaranSound(seed++);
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
        EXPECT_EQ(static_cast<int>(group(kEngineA).time->GetValue()), timeShown);
        EXPECT_EQ(group(kEngineA).engine->GetSelection(), engineShown);
        EXPECT_TRUE(announced.empty());
        bed.transport().clearFaults(bed.path());

        poll();
        EXPECT_EQ(blockOf(*editor), onPedal);
        EXPECT_TRUE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), seed);
        expectControlsShowTheBlock();
        // The next case starts unmarked at location 3.
        bed.emulator().setEdited(false);
        bed.emulator().setCurrentLocation(3);
        poll();
        ASSERT_FALSE(editor->IsPresetEdited());
    }
}

// The block is read in two parts whose replies carry no offset: a reply
// that comes after its part gave up, by any delay up to three times the half
// second a device used to wait for stragglers beyond the time-out, must never
// fill another part or the next poll's block. What the page shows, and so
// what a save would store, is always a sound the pedal held.
TEST_F(OskaranPoll, ALateReplyNeverReachesTheBlockWhateverItsDelay) {
    int seed = 40;
    Bytes onPedal = oskaranSound(seed);
    bed.emulator().setEditBuffer(onPedal);
    poll();
    ASSERT_EQ(blockOf(*editor), onPedal);
    constexpr int kPartTimeoutMs = 3000;
    for (const int part : {0, 1}) {
        for (int delayMs = 0; delayMs <= kPartTimeoutMs + 3 * 500; delayMs += 250) {
            SCOPED_TRACE(::testing::Message() << "part " << part << ", reply " << delayMs << " ms late");
            const Bytes before = blockOf(*editor);
            onPedal = oskaranSound(++seed);
            bed.emulator().setEditBuffer(onPedal);
            bed.injectFaultAfter(part, Fault::lateReply(std::chrono::milliseconds(delayMs)));
            poll();
            const Bytes shown = blockOf(*editor);
            EXPECT_TRUE(shown == before || shown == onPedal) << "the page shows a block the pedal never held";
            EXPECT_EQ(shown == onPedal, delayMs <= kPartTimeoutMs) << "each part waits for its reply so long";

            // The pedal's sound changes; the next poll shows it whole.
            onPedal = oskaranSound(++seed);
            bed.emulator().setEditBuffer(onPedal);
            poll();
            EXPECT_EQ(blockOf(*editor), onPedal);
            expectControlsShowTheBlock();
        }
    }
}

// The user turns a knob between the start of a read and its hand-over: the
// read may predate the change, so it is dropped, and the knob and the block
// keep the user's value until the next poll, which shows the pedal's sound
// with the change it took after its own.
TEST_F(OskaranPoll, AReadOverlappingAKnobChangeIsDroppedAndTheNextPollApplies) {
    struct Case {
        const char* what;
        bool whileThePedalAnswers;  // else once the read is queued
    };
    const Case cases[] = {
        {"the change comes while the read waits for the pedal", true},
        {"the change comes once the read is queued", false},
    };
    int seed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes start = oskaranSound(seed++);
        bed.emulator().setEditBuffer(start);
        poll();
        ASSERT_EQ(blockOf(*editor), start);

        const Bytes onPedal = oskaranSound(seed++);
        bed.emulator().setEditBuffer(onPedal);
        const double userTime = 200;  // no sound holds it: their bytes stay under 200
        Bytes userBlock = start;
        userBlock[1] = static_cast<std::uint8_t>(userTime);
        wxtyColorKnob& time = *group(kEngineA).time;
        const std::uint64_t generation = editor->GetEditGeneration();

        if (c.whileThePedalAnswers) {
            // The pedal's reply takes long: the read waits for it, holding
            // the pedal, until the test lets the clock go on.
            orvel::test::GateClock gate{1s};
            orvel::sim::ScopedDeviceClock useGate{gate};
            bed.injectFault(Fault::lateReply(2s));
            std::thread poller([this] { editor->ReadDevicePreset(); });
            ASSERT_TRUE(gate.waitUntilHeld());
            orvel::test::turn(time, userTime);
            editor->WaitUntilSending();  // the send waits for the pedal the read holds
            gate.open();
            poller.join();
            editor->WaitForSends();
        } else {
            readOnAnotherThread();
            orvel::test::turn(time, userTime);
            editor->WaitForSends();
        }
        EXPECT_GT(editor->GetEditGeneration(), generation);

        orvel::test::flushToolkitEvents();
        EXPECT_EQ(blockOf(*editor), userBlock);
        EXPECT_EQ(time.GetValue(), userTime);

        // The pedal took the user's change after its own: the next poll
        // shows its sound with that change.
        Bytes held = onPedal;
        held[1] = static_cast<std::uint8_t>(userTime);
        EXPECT_EQ(bed.emulator().editBuffer(), held);
        poll();
        EXPECT_EQ(blockOf(*editor), held);
        EXPECT_EQ(time.GetValue(), userTime);
        expectControlsShowTheBlock();
    }
}

// A real polling thread on the real clock while the pedal's sound changes
// and the user edits after each change is shown; polling stops with the
// last edit still on its way. Run under the thread sanitizer too.
using OskaranPollHandOver = OskaranPoll;

TEST_F(OskaranPollHandOver, EditsWhilePollingEndOnTheBlockOfTheLastSourceApplied) {
    orvel::SteadyClock steady;
    orvel::sim::ScopedDeviceClock useSteady{steady};
    bed.transport().setRecordLimit(0);
    editor->SetPollTiming(2, 4);
    editor->StartPolling();
    ASSERT_TRUE(editor->IsPolling());

    constexpr int kRounds = 24;
    Bytes onPedal;
    Bytes edited;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        onPedal = oskaranSound(100 + round);
        bed.emulator().setEditBuffer(onPedal);
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return blockOf(*editor) == onPedal; }))
            << "the poll never showed the pedal's sound";
        edited = onPedal;
        if (round % 2 == 0) {
            const int value = onPedal[1] == 17 ? 18 : 17;
            orvel::test::turn(*group(kEngineA).time, value);
            edited[1] = static_cast<std::uint8_t>(value);
        } else {
            const int engine = (onPedal[22] + 1) % 8;
            orvel::test::choose(*group(kEngineB).engine, engine);
            edited[22] = static_cast<std::uint8_t>(engine);
        }
        ASSERT_EQ(blockOf(*editor), edited);
        // The edit reaches the pedal before the pedal's next sound replaces it.
        editor->WaitForSends();
    }
    editor->StopPolling();
    EXPECT_FALSE(editor->IsPolling());
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    // Either the last edit stands, or a poll after it took the pedal's sound:
    // never an older sound nor a mix of the two.
    const Bytes block = blockOf(*editor);
    EXPECT_TRUE(block == edited || block == onPedal);
    expectControlsShowTheBlock();
}

}  // namespace

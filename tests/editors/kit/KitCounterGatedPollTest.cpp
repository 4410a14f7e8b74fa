// The kit's editor of a pedal that keeps an edit counter (model 250 talked to
// directly): each poll asks identification first and reads the block only
// when the counter or the current preset moved; the editor's hook on every
// poll that got the state; whole-block writes that reach only an open pedal;
// and a DSP address and a parameter of the same number, both sent.
//
// The polls run on the test's thread (ReadDevicePreset called as the polling
// thread calls it) and their hand-over is waited for by running the queued
// toolkit events; sends are waited for on the sender.

#include "KitTestBed.h"
#include "device/models/TY250_USB.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyCodec.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

using orvel::ParamSend;
using orvel::SendForm;
using orvel::sim::Fault;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using Pedal250Bed = orvel::sim::EmulatedDevice<TY250_USB, TY24XEmulator>;

constexpr std::uint8_t kIdentify = 0x45;
constexpr std::uint8_t kReadEditBuffer = 0x75;
constexpr std::uint8_t kWriteEditBuffer = 0x76;
// The 236-byte edit buffer goes in pieces of 32.
constexpr std::size_t kPieces = 8;

// An editor of model 250 without controls: the kit's poll and whole-block
// writes are all it has, and it notes every state the poll hands it.
class GatedEditor : public wxtyKitEditor {
public:
    explicit GatedEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100), wxBORDER_NONE);
        InitKit(250, {});
    }
    ~GatedEditor() override { CloseKit(); }

    using wxtyKitEditor::EditBlock;
    using wxtyKitEditor::MeasureTap;
    using wxtyKitEditor::ResetTap;
    using wxtyKitEditor::SendParam;
    using wxtyKitEditor::SetTapWindow;

    std::vector<std::uint32_t> polledCounters;
    bool needsOpenDevice = true;

protected:
    void OnDeviceStatePolled(const orvel::DeviceState& state) override { polledCounters.push_back(state.counter); }
    bool BlockWritesNeedOpenDevice() const override { return needsOpenDevice; }
};

class KitCounterGated : public orvel::test::EditorFrameFixture<GatedEditor> {
protected:
    void SetUp() override { open(&bed.device()); }

    // The requests of a command the pedal received since the record was cleared.
    std::vector<orvel::sim::Report> requests(std::uint8_t command) const {
        std::vector<orvel::sim::Report> found;
        for (const auto& report : bed.sent()) {
            if (!report.empty() && report[0] == command) {
                found.push_back(report);
            }
        }
        return found;
    }
    // One poll and its hand-over to the GUI thread, recorded afresh.
    void poll() {
        bed.transport().clearRecord();
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
    }
    // A whole block of the model, different for each seed.
    std::vector<std::uint8_t> sound(int seed) const {
        std::vector<std::uint8_t> bytes(editor->GetModelRow()->blockSize);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(seed * 31 + static_cast<int>(i) * 7);
        }
        return bytes;
    }

    Pedal250Bed bed{std::make_shared<TY24XEmulator>(250)};
};

// ---- Polls ----

TEST_F(KitCounterGated, ReadsTheBlockOnlyWhenTheCounterOrThePresetMoved) {
    ASSERT_TRUE(editor->GetModelRow()->counterGated);
    struct Step {
        const char* what;
        std::function<void(TY24XEmulator&)> change;
        bool reads;
    };
    const std::vector<Step> steps{
        {"first poll", [](TY24XEmulator&) {}, true},
        {"nothing moved", [](TY24XEmulator&) {}, false},
        // The edited mark follows identification, read or not.
        {"the pedal marked edited, nothing else", [](TY24XEmulator& p) { p.setEdited(true); }, false},
        {"counter moved", [](TY24XEmulator& p) { p.setPresetChangeCounter(1); }, true},
        {"preset moved, counter not", [](TY24XEmulator& p) { p.setPresetIndex(5); }, true},
        {"the pedal's mark cleared, nothing else", [](TY24XEmulator& p) { p.setEdited(false); }, false},
        {"counter wrapped to 0", [](TY24XEmulator& p) { p.setPresetChangeCounter(0); }, true},
        {"nothing moved again", [](TY24XEmulator&) {}, false},
    };
    std::vector<std::uint8_t> shown = blockOf(*editor);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        // The pedal's sound changes each time: only a read shows it.
        const auto onPedal = sound(static_cast<int>(i) + 1);
        bed.emulator().setEditBuffer(onPedal);
        step.change(bed.emulator());
        poll();
        EXPECT_EQ(requests(kIdentify).size(), 1u);
        EXPECT_EQ(requests(kReadEditBuffer).size(), step.reads ? kPieces : 0u);
        if (step.reads) {
            shown = onPedal;
        }
        EXPECT_EQ(blockOf(*editor), shown);
        EXPECT_EQ(editor->IsPresetEdited(), bed.emulator().edited());
        EXPECT_EQ(editor->polledCounters.size(), i + 1) << "the hook runs on every poll that got the state";
        EXPECT_EQ(editor->polledCounters.back(), static_cast<std::uint32_t>(bed.emulator().presetChangeCounter()));
    }
}

TEST_F(KitCounterGated, APresetChangeWithAnUnchangedCounterIsReadAndAnnounced) {
    std::vector<int> announced;
    frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [&](wxCommandEvent& event) { announced.push_back(event.GetInt()); });
    bed.emulator().setPresetIndex(2);
    poll();

    bed.emulator().setPresetIndex(7);
    bed.emulator().setEditBuffer(sound(7));
    poll();
    EXPECT_EQ(requests(kReadEditBuffer).size(), kPieces);
    EXPECT_EQ(blockOf(*editor), sound(7));
    EXPECT_EQ(editor->GetCurrentPreset(), 7);
    EXPECT_EQ(announced, (std::vector<int>{2, 7}));
}

TEST_F(KitCounterGated, ACounterOf0xFFFFIsReadOnTheFirstPollAndAgainForANewLink) {
    bed.emulator().setPresetChangeCounter(0xFFFF);
    bed.emulator().setEditBuffer(sound(1));
    poll();
    EXPECT_EQ(requests(kReadEditBuffer).size(), kPieces);
    EXPECT_EQ(blockOf(*editor), sound(1));
    poll();
    EXPECT_TRUE(requests(kReadEditBuffer).empty());

    // The device set again (a replugged pedal gets a new object): its first
    // poll reads, whatever the counter.
    editor->SetDevice(&bed.device());
    bed.emulator().setEditBuffer(sound(2));
    poll();
    EXPECT_EQ(requests(kReadEditBuffer).size(), kPieces);
    EXPECT_EQ(blockOf(*editor), sound(2));
}

// A read the GUI thread drops because the user edited meanwhile already had
// the pedal's counter: the next poll must read again, or what the pedal
// changed in that block would wait for its next change.
TEST_F(KitCounterGated, AReadDroppedForAnEditIsReadAgainByTheNextPoll) {
    poll();
    const auto onPedal = sound(7);
    bed.emulator().setEditBuffer(onPedal);
    bed.emulator().setPresetChangeCounter(3);

    bed.transport().clearRecord();
    editor->ReadDevicePreset();  // reads the new block and queues it
    ASSERT_EQ(requests(kReadEditBuffer).size(), kPieces);
    editor->EditBlock()[0] ^= 0xFF;  // the user's edit before the hand-over
    orvel::test::flushToolkitEvents();
    EXPECT_NE(blockOf(*editor), onPedal) << "the read that predates the edit is dropped";

    poll();  // the counter has not moved since
    EXPECT_EQ(requests(kReadEditBuffer).size(), kPieces);
    EXPECT_EQ(blockOf(*editor), onPedal);
    poll();
    EXPECT_TRUE(requests(kReadEditBuffer).empty()) << "then the gate holds again";
}

TEST_F(KitCounterGated, AFailedReadChangesNothingAndTheNextPollReadsAgain) {
    struct Case {
        const char* what;
        int repliesBefore;  // replies that arrive before the fault
        Fault fault;
        bool stateGot;
    };
    const std::vector<Case> cases{
        {"identification unanswered", 0, Fault::noReply(), false},
        {"identification cut short", 0, Fault::shortReport(5), false},
        {"fourth piece unanswered", 1 + 3, Fault::noReply(), true},
        {"last piece cut short", 1 + 7, Fault::shortReport(5), true},
    };
    poll();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const auto before = blockOf(*editor);
        const std::size_t hooks = editor->polledCounters.size();
        const auto onPedal = sound(static_cast<int>(i) + 20);
        bed.emulator().setPresetChangeCounter(static_cast<int>(i) + 1);
        bed.emulator().setEditBuffer(onPedal);
        bed.injectFaultAfter(c.repliesBefore, c.fault);
        poll();
        EXPECT_EQ(blockOf(*editor), before);
        EXPECT_EQ(editor->polledCounters.size(), hooks + (c.stateGot ? 1 : 0));
        bed.transport().clearFaults(bed.path());

        poll();
        EXPECT_EQ(requests(kReadEditBuffer).size(), kPieces) << "the failed read took the counter not over";
        EXPECT_EQ(blockOf(*editor), onPedal);
    }
}

// ---- Whole-block writes ----

TEST_F(KitCounterGated, WholeBlockWritesReachOnlyAnOpenPedalAndOnlyThenMarkItEdited) {
    // A document as an offline editor of the model exports it.
    orvel::PresetDocument document;
    {
        GatedEditor other(frame);
        other.WriteBlock(sound(40));
        other.SavePresetXml(document.xml(), document.create(250));
    }
    // Each action: what the block then holds, and what the action says of the write.
    struct Outcome {
        std::vector<std::uint8_t> block;
        std::optional<bool> queued;
    };
    struct Action {
        const char* what;
        std::function<Outcome(GatedEditor&, int)> run;
    };
    const std::vector<Action> actions{
        {"block write",
         [this](GatedEditor& e, int seed) {
             const bool queued = e.WriteBlock(sound(seed));
             return Outcome{sound(seed), queued};
         }},
        {"preset load",
         [&](GatedEditor& e, int) {
             e.LoadPresetXml(document.preset());
             std::vector<std::uint8_t> loaded(e.GetBlock().size());
             EXPECT_TRUE(orvel::readPresetKeys(*e.GetKeyTable(), document.preset(), loaded));
             return Outcome{loaded, std::nullopt};
         }},
    };
    struct Case {
        const char* what;
        bool offline;
        bool open;
        bool needsOpen;
        bool written;
    };
    const std::vector<Case> cases{
        {"offline", true, true, true, false},
        {"closed", false, false, true, false},
        {"open", false, true, true, true},
        // The rule is the editor's choice: without it a closed pedal is still written.
        {"closed, an editor without the rule", false, false, false, true},
    };
    int seed = 0;
    for (const Action& action : actions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << action.what << ", " << c.what);
            editor->SetDevice(c.offline ? nullptr : &bed.device());
            editor->needsOpenDevice = c.needsOpen;
            editor->ClearPresetEditedQuietly();
            editor->WriteBlock(std::vector<std::uint8_t>(editor->GetBlock().size()));
            editor->WaitForSends();
            editor->ClearPresetEditedQuietly();
            bed.emulator().setEditBuffer(std::vector<std::uint8_t>(editor->GetBlock().size()));
            bed.device().m_isOpen = c.open;
            bed.transport().clearRecord();
            const int wholeWrites = bed.emulator().completedEditBufferWrites();

            const Outcome outcome = action.run(*editor, ++seed);
            editor->WaitForSends();
            bed.device().m_isOpen = true;

            EXPECT_EQ(blockOf(*editor), outcome.block) << "the block takes it, written or not";
            if (outcome.queued) {
                EXPECT_EQ(*outcome.queued, c.written);
            }
            const auto writes = requests(kWriteEditBuffer);
            EXPECT_EQ(editor->IsPresetEdited(), c.written);
            if (!c.written) {
                EXPECT_TRUE(writes.empty());
                EXPECT_EQ(bed.emulator().completedEditBufferWrites(), wholeWrites);
                continue;
            }
            ASSERT_EQ(writes.size(), kPieces);
            for (std::size_t k = 0; k < writes.size(); ++k) {
                EXPECT_EQ(writes[k][1], k + 1 == writes.size() ? TY24X_USB::kChunkLast : TY24X_USB::kChunkMoreFollows)
                    << "mode of piece " << k;
            }
            EXPECT_EQ(bed.emulator().completedEditBufferWrites(), wholeWrites + 1);
            EXPECT_EQ(bed.emulator().editBuffer(), blockOf(*editor));
        }
    }
}

// ---- Tap tempo ----

// An editor that sends its own rate measures with the kit's taps: nothing is
// sent, and taps further apart than the window set start over.
TEST_F(KitCounterGated, TapsAreMeasuredWithinTheWindowSetAndSendNothing) {
    using namespace std::chrono_literals;
    editor->SetTapWindow(3000ms);
    struct Tap {
        const char* what;
        std::chrono::milliseconds after;
        bool resetBefore;
        std::optional<int> measured;
    };
    const Tap taps[] = {
        {"first tap", 0ms, false, std::nullopt},
        {"within the window", 500ms, false, 500},
        {"at the window's end", 3000ms, false, 3000},
        {"beyond the window: a first tap again", 3001ms, false, std::nullopt},
        {"after that first tap", 400ms, false, 400},
        {"after a reset", 100ms, true, std::nullopt},
        {"after the tap that followed the reset", 250ms, false, 250},
    };
    bed.transport().clearRecord();
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.what);
        if (tap.resetBefore) {
            editor->ResetTap();
        }
        bed.clock().advance(tap.after);
        EXPECT_EQ(editor->MeasureTap(), tap.measured);
    }
    editor->WaitForSends();
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(editor->GetPollDelayMs(), -1) << "the poll is not held either";

    // Tap, which sends, measures with the same window.
    bed.clock().advance(3001ms);
    EXPECT_EQ(editor->Tap(), 0);
}

// ---- Sends ----

// Behind a send the pedal holds up, a DSP address and a parameter of the same
// number are queued together: neither may replace the other.
TEST_F(KitCounterGated, ADspAddressAndAParameterOfTheSameNumberBothReachThePedal) {
    constexpr int kNumber = 101;
    struct Case {
        const char* what;
        SendForm first;
        SendForm second;
    };
    const std::vector<Case> cases{
        {"address, then parameter", SendForm::paramWide, SendForm::param},
        {"parameter, then address", SendForm::param, SendForm::paramWide},
        {"element, then address", SendForm::paramElement, SendForm::paramWide},
        {"address, then element", SendForm::paramWide, SendForm::paramElement},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::int32_t wide = 0x01020300 + static_cast<std::int32_t>(i);
        const std::int32_t narrow = 70 + static_cast<std::int32_t>(i);
        const auto valueOf = [&](SendForm form) { return form == SendForm::paramWide ? wide : narrow; };
        {
            std::unique_lock holdDevice(bed.device().m_ioMutex);
            editor->SendParam({SendForm::param, 5, 0, static_cast<std::int32_t>(i)});
            editor->WaitUntilSending();  // the sender waits with it for the pedal
            editor->SendParam({c.first, kNumber, 0, valueOf(c.first)});
            editor->SendParam({c.second, kNumber, 0, valueOf(c.second)});
        }
        editor->WaitForSends();
        EXPECT_EQ(bed.emulator().dspWord(kNumber), static_cast<std::uint32_t>(wide));
        EXPECT_EQ(bed.emulator().elementValue(kNumber, 0), narrow);
    }
}

}  // namespace

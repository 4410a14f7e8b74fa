// The two ways a value reaches the pedal: a user-control parameter (which
// marks the pedal's preset edited) or a signal-processor word (which does
// not), as "Use User Controls" chooses; what a closed or absent pedal gets
// (nothing); and how the sender treats queued sequences: a newer one of the
// same control replaces a queued one in its place, nothing inside a
// sequence is replaced, and a batch is never replaced.
//
// A held pause keeps the sender inside a first sequence while a test queues
// what it needs behind it; the tests wait on that, never on the clock.

#include "QuintarTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/quintar/QuintarConversions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using quintar::ControlKind;
using quintar::ControlRow;
using quintar::DspWrite;
using quintar::SendPath;
using quintar::Sequence;
using Stream = std::vector<std::string>;

constexpr int kMixKnob = 25319;       // a knob of range 0-254
constexpr int kAssignChoice = 25311;  // a choice that starts with nothing selected
constexpr int kOtherControl = 25326;

// Holds the first pause the sender takes until opened (at the latest when it
// goes, so a failed test does not leave the sender waiting).
class HeldPause {
public:
    ~HeldPause() { open(); }
    quintar::PauseFunction function() {
        return [this](int) {
            if (!m_taken.exchange(true)) {
                m_started.count_down();
                m_opened.wait();
            }
        };
    }
    void waitUntilHeld() { m_started.wait(); }
    void open() {
        if (!m_open.exchange(true)) {
            m_opened.count_down();
        }
    }

private:
    std::atomic<bool> m_taken{false};
    std::atomic<bool> m_open{false};
    std::latch m_started{1};
    std::latch m_opened{1};
};

class QuintarSendPaths : public QuintarRig {
protected:
    std::vector<std::uint8_t> lastReport() {
        editor->WaitForSends();
        const auto reports = pedal.sent();
        return reports.empty() ? std::vector<std::uint8_t>{} : reports.back();
    }
    // A row of the test's own over a knob of the panel: parameter 10 ticked,
    // enc(r) at index 81 unticked.
    static ControlRow knobRow() {
        ControlRow row;
        row.id = kMixKnob;
        row.kind = ControlKind::knob;
        row.userParam = 10;
        row.path = SendPath::twoPaths;
        row.writes[0] = DspWrite{81};
        return row;
    }

    Emulated253 pedal;
};

TEST_F(QuintarSendPaths, AUserControlParameterGoesInItsShortFormAndMarksThePresetEdited) {
    construct(&pedal);
    ASSERT_FALSE(editor->IsPresetEdited());
    editor->SendUserParam(10, 254);
    const auto report = lastReport();
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(std::vector<std::uint8_t>(report.begin(), report.begin() + 5),
              (std::vector<std::uint8_t>{0x70, 0x0A, 0x00, 0xFE, 0x00}));
    EXPECT_TRUE(editor->IsPresetEdited());

    clearStream();
    editor->SendUserParam(128, -1);  // a choice with nothing selected
    editor->SendUserParam(3, 70000, 0, true);
    editor->SendUserParam(20, 0x12345, 7);
    EXPECT_EQ(stream(), (Stream{"user 128 65535 0", "userLong 3 70000", "user 20 9029 7"}));
}

TEST_F(QuintarSendPaths, ASignalProcessorWordLeavesTheEditedMarkAlone) {
    construct(&pedal);
    editor->SendDspParam(81, quintar::enc(127.0 / 254));
    const auto report = lastReport();
    ASSERT_GE(report.size(), 7u);
    EXPECT_EQ(std::vector<std::uint8_t>(report.begin(), report.begin() + 7),
              (std::vector<std::uint8_t>{0x71, 0x00, 81, 0x00, 0x40, 0x00, 0x00}));
    EXPECT_FALSE(editor->IsPresetEdited());
}

// The generic handler of a plain row, on a knob of the panel: the box decides
// the path; its state is read when the handler runs.
TEST_F(QuintarSendPaths, TheBoxChoosesThePathOfAPlainRow) {
    construct(&pedal);
    auto& knob = control<wxtyColorKnob>(kMixKnob);
    const ControlRow row = knobRow();

    useUserControls(true);
    knob.SetValue(254);
    editor->RunGenericHandler(row);
    EXPECT_EQ(stream(), (Stream{"user 10 254 0"}));
    EXPECT_TRUE(editor->IsPresetEdited());

    // A fresh editor, so the edited mark starts clear.
    TearDown();
    construct(&pedal);
    auto& fresh = control<wxtyColorKnob>(kMixKnob);
    useUserControls(false);
    fresh.SetValue(127);
    editor->RunGenericHandler(row);
    EXPECT_EQ(stream(), (Stream{"dsp 81 00400000"}));
    EXPECT_FALSE(editor->IsPresetEdited());

    // The off value is sent as it stands: enc(255/254) unticked, 255 ticked.
    clearStream();
    fresh.SetValue(255);
    editor->RunGenericHandler(row);
    EXPECT_EQ(stream(), (Stream{"dsp 81 " + hexWord(static_cast<std::uint32_t>(255.0 / 254 * 8388608))}));
    clearStream();
    useUserControls(true);
    editor->RunGenericHandler(row);
    EXPECT_EQ(stream(), (Stream{"user 10 255 0"}));
}

TEST_F(QuintarSendPaths, AChoiceWithNothingSelectedSends0xFFFF) {
    construct(&pedal);
    auto& choice = control<wxtyCustomChoice>(kAssignChoice);
    ASSERT_EQ(choice.GetSelection(), -1);
    ControlRow row;
    row.id = kAssignChoice;
    row.kind = ControlKind::choice;
    row.userParam = 128;
    row.path = SendPath::alwaysUser;
    useUserControls(false);
    editor->RunGenericHandler(row);
    EXPECT_EQ(stream(), (Stream{"user 128 65535 0"}));
}

TEST_F(QuintarSendPaths, UntickingTheBoxSendsNothing) {
    construct(&pedal);
    auto* box = editor->ControlAs<wxCheckBox>(TY253_Quintar_Editor::kCheckBoxId);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->GetValue()) << "ticked at the start";
    tick(*box, false);
    tick(*box, true);
    tick(*box, false);
    flushToolkitEvents();
    EXPECT_TRUE(stream().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_FALSE(editor->UsesUserControls());
}

// Offline and with the pedal closed nothing is sent, no pause is taken and
// the edited mark stays as it was; the control keeps its value.
TEST_F(QuintarSendPaths, NothingGoesToAnAbsentOrClosedPedal) {
    const auto sendEverything = [this] {
        editor->SendUserParam(10, 254);
        editor->SendDspParam(81, 0x400000);
        editor->Submit(kOtherControl, 0, Sequence{}.user(8, 1).pause(30).dsp(80, 0));
        editor->BeginBatch();
        editor->SendUserParam(1, 2);
        editor->EndBatch();
        control<wxtyColorKnob>(kMixKnob).SetValue(200);
        editor->RunGenericHandler(knobRow());
    };
    {
        SCOPED_TRACE("offline");
        construct(nullptr);
        sendEverything();
        EXPECT_TRUE(stream().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(control<wxtyColorKnob>(kMixKnob).GetValue(), 200);
        TearDown();
    }
    {
        SCOPED_TRACE("closed");
        construct(&pedal);
        pedal.device().m_isOpen = false;
        sendEverything();
        EXPECT_TRUE(stream().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        pedal.device().m_isOpen = true;
    }
}

TEST_F(QuintarSendPaths, ANewerSequenceOfAControlReplacesAQueuedOneButNothingInsideOne) {
    construct(&pedal);
    HeldPause held;
    editor->SetPauseFunction(held.function());
    editor->Submit(kMixKnob, 0, Sequence{}.user(1, 1).pause(30).user(1, 2));
    held.waitUntilHeld();

    editor->Submit(kOtherControl, 0, Sequence{}.user(8, 10).dsp(80, 0).user(8, 10).dsp(80, 0));
    editor->Submit(kMixKnob, 1, Sequence{}.dsp(81, 5));  // another part of the control
    editor->Submit(kOtherControl, 0, Sequence{}.user(8, 11).dsp(80, 1).user(8, 12).dsp(80, 2));
    editor->SendUserParam(2, 1);
    editor->SendUserParam(2, 2);  // the same parameter: replaced too
    held.open();

    // The replacement takes the queued one's place; its own two writes of 8
    // and 80 both go.
    EXPECT_EQ(stream(), (Stream{"user 1 1 0", "user 1 2 0", "user 8 11 0", "dsp 80 00000001", "user 8 12 0",
                                "dsp 80 00000002", "dsp 81 00000005", "user 2 2 0"}));
}

// A switch turned on and off again while the first sequence still waits:
// the two write to different places, so both reach the pedal, in order; a
// sequence of the first shape does not jump over the second, and only one of
// the same shape right behind a queued one replaces it.
TEST_F(QuintarSendPaths, ASequenceThatWritesElsewhereQueuesBehindTheOneBefore) {
    construct(&pedal);
    HeldPause held;
    editor->SetPauseFunction(held.function());
    editor->Submit(kOtherControl, 0, Sequence{}.pause(30));
    held.waitUntilHeld();

    editor->Submit(kMixKnob, 0, Sequence{}.dsp(225, 0x800000).dsp(194, 0));  // on
    editor->Submit(kMixKnob, 0, Sequence{}.dsp(152, 0x800000));              // off
    editor->Submit(kMixKnob, 0, Sequence{}.dsp(225, 0x800000).dsp(194, 1));  // on again
    editor->Submit(kMixKnob, 0, Sequence{}.dsp(225, 0x800000).dsp(194, 2));
    editor->Submit(kMixKnob, 0, Sequence{}.dsp(225, 0x800000).dsp(194, 3));  // replaces the one before
    held.open();

    EXPECT_EQ(stream(), (Stream{"dsp 225 00800000", "dsp 194 00000000", "dsp 152 00800000", "dsp 225 00800000",
                                "dsp 194 00000001", "dsp 225 00800000", "dsp 194 00000003"}));
}

TEST_F(QuintarSendPaths, ABatchGoesAsOneSequenceThatIsNeverReplaced) {
    construct(&pedal);
    HeldPause held;
    editor->SetPauseFunction(held.function());
    editor->Submit(kOtherControl, 0, Sequence{}.pause(30));
    held.waitUntilHeld();

    editor->BeginBatch();
    editor->SendUserParam(1, 5);
    editor->Submit(kMixKnob, 0, Sequence{}.user(1, 6).pause(40));
    editor->SendDspParam(81, 7);
    EXPECT_FALSE(editor->IsPresetEdited()) << "nothing is queued before the batch ends";
    editor->EndBatch();
    editor->Submit(kMixKnob, 0, Sequence{}.user(1, 8));
    editor->SendUserParam(1, 9);
    held.open();

    EXPECT_EQ(stream(), (Stream{"user 1 5 0", "user 1 6 0", "dsp 81 00000007", "user 1 8 0", "user 1 9 0"}));
    EXPECT_TRUE(editor->IsPresetEdited());
}

}  // namespace
}  // namespace orvel::test

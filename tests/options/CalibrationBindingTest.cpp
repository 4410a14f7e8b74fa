// A calibration row in a real dialog, driven through its buttons, spins and
// timer. The device is a scripted settings read, made on the binding's read
// thread: each read takes the next live reading (the last one repeats). The
// indicator is noted on the GUI thread at each tick that starts a read, so
// the blink is checked per tick however late the timer fires.

#include "options/CalibrationRow.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvel {
namespace {

using Sends = std::vector<std::pair<int, int>>;

// The colour at rest, compared with the indicator's background both in the layout table and in the
// per-tick record.
const wxColour kGrey(128, 128, 128);
const wxColour kGreen(0, 255, 0);

// The expression group of the model-250 dialog.
CalibrationSpec expressionSpec() {
    CalibrationSpec spec;
    // The two option numbers reappear as the first half of the pairs in `sends`, so a stop that
    // leaves 300 and 400 in the spins is expected as {8, 300}, {10, 400}.
    spec.minimumOption = 8;
    spec.rangeOption = 10;
    spec.resetMinimum = 0;
    spec.resetRange = 1023;
    // `read()` puts the low byte of the live reading at this offset and the high byte at the next,
    // so offset + 1 must stay inside its 26-byte block.
    spec.liveOffset = 20;
    spec.timerId = 10098;
    spec.minimumSpinId = 10011;
    spec.rangeSpinId = 10012;
    spec.indicatorId = 10020;
    spec.calibrateId = 10016;
    spec.resetId = 10019;
    return spec;
}

// Owns the dialog, the row and its binding for one test, and stands in for the device: `read()`
// supplies the readings and `sends` collects what the binding would write. Tests set
// `liveReadings` or `answers` before the click that starts a run, because the read thread uses
// both without a lock.
class CalibrationBindingTest : public ::testing::Test {
protected:
    CalibrationBindingTest()
        : dialog(new wxDialog(nullptr, wxID_ANY, "calibration", wxDefaultPosition, wxDefaultSize,
                              wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX)) {
        auto* sizer = new wxtyBoxSizer(wxVERTICAL);
        widgets = addCalibrationRow(*dialog, *sizer, spec, "Orvel Hub Expression Pedal Input Calibration");
        dialog->SetSizerAndFit(sizer);
        binding = std::make_unique<CalibrationBinding>(
            *dialog, spec, widgets, [this] { return read(); },
            [this](int option, int value) { sends.emplace_back(option, value); });
        // Bound after the binding, so it sees each tick first.
        dialog->Bind(wxEVT_TIMER, [this](wxTimerEvent& event) {
            // These conditions pick out the ticks that start a read, so entry k - 1 of
            // `lampAtRead` belongs to read k. A tick that arrives while a read is under way adds
            // nothing, and a dropped binding is not touched.
            if (binding && binding->group().running() && !binding->reading()) {
                lampAtRead.push_back(widgets.indicator->GetBackgroundColour());
            }
            // Without this the event would end here and the binding's own timer handler would not
            // see the tick.
            event.Skip();
        });
        dialog->Show();
    }
    ~CalibrationBindingTest() override {
        // The binding goes first, while the dialog and controls it was given still exist.
        // `Destroy()` only queues a top-level window for deletion, so the flush comes last, with
        // the fixture's members still alive for handlers that captured `this`.
        binding.reset();
        dialog->Destroy();
        test::flushToolkitEvents();
    }

    std::optional<std::vector<std::uint8_t>> read() {
        // Counted before the answer is chosen, so failed reads count too and `count` is 1 for the
        // first read.
        const int count = ++reads;
        if (!answers) {
            return std::nullopt;
        }
        // With {500, 300, 700}, read 1 gives 500, read 3 gives 700, and read 8 is held to index 2,
        // giving 700 again. The empty case is handled apart because 0 - 1 would wrap to a huge
        // index.
        const int live = liveReadings.empty() ? 0 : liveReadings[std::min<std::size_t>(count, liveReadings.size()) - 1];
        std::vector<std::uint8_t> block(26, 0);
        // Low byte first: 700 is 0x2BC, stored as 0xBC and then 0x02.
        block[spec.liveOffset] = static_cast<std::uint8_t>(live);
        block[spec.liveOffset + 1] = static_cast<std::uint8_t>(live >> 8);
        return block;
    }

    // Handlers run before this returns, so a test can check their effect straight away. A failed
    // `ASSERT_NE` leaves only this helper, not the calling test.
    void click(int id) {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    // Waits for reads begun, not for results shown: the latest reading counted may not have
    // reached the spins yet.
    bool waitForReads(int count) {
        return test::waitForToolkit([&] { return reads >= count; });
    }

    // Declared ahead of the other members so that it is filled in before the constructor body
    // builds the row and binding from it.
    CalibrationSpec spec = expressionSpec();
    wxDialog* dialog;
    CalibrationWidgets widgets;
    std::unique_ptr<CalibrationBinding> binding;
    std::vector<int> liveReadings;
    bool answers = true;
    // Atomic because the read thread increments it while the GUI thread polls it.
    std::atomic<int> reads{0};
    std::vector<wxColour> lampAtRead;  // the indicator before each tick's read
    Sends sends;
};

TEST_F(CalibrationBindingTest, TheRowHasItsControlsInOrderWithTheirCreationValues) {
    using test::ExpectedWindow;
    const auto row = [](int id, const char* className, const wxString& name) {
        ExpectedWindow r;
        r.id = id;
        r.className = className;
        r.name = name;
        return r;
    };
    const auto labelled = [&](const wxString& text) {
        ExpectedWindow r = row(wxID_STATIC, "wxtyStaticText", "staticText");
        r.label = text;
        return r;
    };
    const auto spinRow = [&](int id, double value) {
        ExpectedWindow r = row(id, "wxtySpinCtrlDouble", "wxSpinCtrlDouble");
        r.range = std::pair(0.0, 1023.0);
        // The value at creation, 920 for the range, is separate from the reset value of 1023 in
        // the spec.
        r.value = value;
        return r;
    };
    ExpectedWindow indicator = row(spec.indicatorId, "wxtyStatusLabel", "panel");
    indicator.size = wxSize(20, 20);
    indicator.background = kGrey;
    ExpectedWindow calibrate = row(spec.calibrateId, "wxtyButton", "button");
    calibrate.label = "Calibrate";
    ExpectedWindow reset = row(spec.resetId, "wxtyButton", "button");
    reset.label = "Reset";
    const std::vector<ExpectedWindow> table = {
        labelled("Orvel Hub Expression Pedal Input Calibration"),
        labelled("Min"),
        spinRow(spec.minimumSpinId, 0),
        labelled("Range"),
        spinRow(spec.rangeSpinId, 920),
        indicator,
        calibrate,
        reset,
    };
    const auto mismatches = test::checkLayout(*dialog, table);
    EXPECT_TRUE(mismatches.empty()) << test::describeMismatches(mismatches);

    EXPECT_EQ(dialog->FindWindow(spec.resetId)->GetSize().x, 50);
    EXPECT_TRUE(widgets.minimum->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_EQ(widgets.minimum->GetTextValue(), "0");
    EXPECT_EQ(widgets.range->GetTextValue(), "920");
    EXPECT_TRUE(widgets.indicator->GetLabel().empty());
}

TEST_F(CalibrationBindingTest, ARunOnTheTimerWidensBlinksAndSendsTheSpinsOnStop) {
    liveReadings = {500, 300, 700};
    click(spec.calibrateId);
    EXPECT_EQ(widgets.calibrate->GetLabel(), "Stop and Set");
    EXPECT_TRUE(binding->timer().IsRunning());
    EXPECT_EQ(binding->timer().GetInterval(), CalibrationGroup::kTickMs);
    EXPECT_EQ(binding->timer().GetId(), spec.timerId);

    ASSERT_TRUE(waitForReads(8)) << "the calibration timer did not tick";
    EXPECT_TRUE(sends.empty()) << "a run sends only when it stops";
    // The lowest reading is 300 and the highest 700, so the range is 700 - 300 = 400. All three
    // were delivered well before the eighth read began.
    EXPECT_EQ(widgets.minimum->GetValue(), 300);
    EXPECT_EQ(widgets.range->GetValue(), 400);
    // Before read k the indicator shows what tick k-1 left: green after the
    // third tick, grey again after the sixth.
    const std::vector<wxColour> expected = {kGrey, kGrey, kGrey, kGreen, kGreen, kGreen, kGrey, kGrey};
    // Only the first eight entries are compared, since more ticks may have been noted by the time
    // the wait returns.
    EXPECT_EQ(std::vector<wxColour>(lampAtRead.begin(), lampAtRead.begin() + 8), expected);

    click(spec.calibrateId);
    EXPECT_FALSE(binding->timer().IsRunning());
    EXPECT_EQ(widgets.calibrate->GetLabel(), "Calibrate");
    EXPECT_EQ(widgets.indicator->GetBackgroundColour(), kGrey);
    EXPECT_EQ(sends, (Sends{{8, 300}, {10, 400}}));
}

TEST_F(CalibrationBindingTest, ResetShowsAndSendsTheResetValuesWhileTheRunGoesOn) {
    liveReadings = {600};
    click(spec.calibrateId);
    ASSERT_TRUE(waitForReads(1));
    click(spec.resetId);
    // The reset values are sent at once, not the 600 being measured.
    EXPECT_EQ(sends, (Sends{{8, 0}, {10, 1023}}));
    EXPECT_TRUE(binding->timer().IsRunning());
    // The second read after the reset: the first may have been on its way.
    const int readsAtReset = reads;
    ASSERT_TRUE(waitForReads(readsAtReset + 2));
    // The reset starts the measurement afresh: 600 is then both lowest and highest, so the range
    // is 600 - 600 = 0.
    EXPECT_EQ(widgets.minimum->GetValue(), 600);
    EXPECT_EQ(widgets.range->GetValue(), 0);
}

TEST_F(CalibrationBindingTest, AFailedReadLeavesTheSpinsAsLoaded) {
    widgets.minimum->SetValue(12);
    widgets.range->SetValue(345);
    answers = false;
    click(spec.calibrateId);
    ASSERT_TRUE(waitForReads(7));
    EXPECT_EQ(widgets.minimum->GetValue(), 12);
    EXPECT_EQ(widgets.range->GetValue(), 345);
    // Index 3 is the fourth read, noted after three ticks, where a run with good readings is green
    // too.
    EXPECT_EQ(lampAtRead[3], kGreen) << "the lamp keeps blinking";
    click(spec.calibrateId);
    // Stopping sends what the spins show, even when no reading ever arrived.
    EXPECT_EQ(sends, (Sends{{8, 12}, {10, 345}}));
}

// Each spin sends its own option when the user changes it, the value cut
// toward zero.
TEST_F(CalibrationBindingTest, ASpinChangedByHandSendsItsOwnOption) {
    struct Case {
        wxtySpinCtrlDouble* CalibrationWidgets::*spin;
        int option;
    };
    for (const Case c : {Case{&CalibrationWidgets::minimum, 8}, Case{&CalibrationWidgets::range, 10}}) {
        sends.clear();
        wxSpinCtrlDouble& spin = *(widgets.*c.spin);
        // `SetValue` raises no spin event, so the user's change is imitated by the event built
        // below.
        spin.SetValue(777);
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin.GetId(), 777);
        event.SetEventObject(&spin);
        spin.ProcessWindowEvent(event);
        // Exactly one pair: changing one spin must not resend the other's option.
        EXPECT_EQ(sends, (Sends{{c.option, 777}}));
    }
}

TEST_F(CalibrationBindingTest, ClosingTheDialogEndsTheRunWithoutSending) {
    liveReadings = {500};
    click(spec.calibrateId);
    ASSERT_TRUE(waitForReads(1));
    // `Close()` handles the close event before returning, and a dialog's default handling hides it
    // without deleting it, so the checks below can still use its controls.
    dialog->Close();
    EXPECT_FALSE(binding->timer().IsRunning());
    EXPECT_FALSE(binding->group().running());
    EXPECT_EQ(widgets.calibrate->GetLabel(), "Calibrate");
    EXPECT_TRUE(sends.empty());
}

// A dialog that drops its binding early (or outlives it) must not reach it
// through its buttons or a timer tick.
TEST_F(CalibrationBindingTest, ADroppedBindingStopsItsTimerAndNoLongerHandlesTheRow) {
    liveReadings = {500};
    click(spec.calibrateId);
    ASSERT_TRUE(waitForReads(1));
    // Dropped in mid-run. The buttons belong to the dialog and can still be clicked, but neither
    // the drop nor the clicks may send anything.
    binding.reset();
    click(spec.calibrateId);
    click(spec.resetId);
    // Gives a tick already queued the chance to arrive; the fixture's own timer handler is still
    // bound and finds `binding` null.
    test::flushToolkitEvents();
    EXPECT_TRUE(sends.empty());
}

}  // namespace
}  // namespace orvel

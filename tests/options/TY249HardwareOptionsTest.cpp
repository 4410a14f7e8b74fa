// The model-248/249 hardware options dialog over an emulated pedal of either
// model: what it reads when it opens and when the title is clicked, what each
// control sends (byte-exact, since the request is the wire format), the two
// calibrations wired to their own bytes, options and timers, and that a
// device of another class is never read or written.

#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "options/CalibratedDialogChecks.h"
#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogBed.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY249_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::ExpectedWindow;

constexpr int kTY249Title = 10001;
constexpr int kTY249PresetMode = 10002;
constexpr int kTY249BypassMode = 10003;
constexpr int kTY249MidiChannel = 10004;
constexpr int kTY249ControlInput = 10005;
constexpr int kTY249ExtLoopSafe = 10006;
constexpr int kTY249PowerUp = 10007;
constexpr int kTY249InputRouting = 10008;
constexpr int kTY249QuickBank = 10009;
constexpr int kTY249Pane = 10010;
constexpr int kTY249ExpressionMin = 10011;
constexpr int kTY249ExpressionRange = 10012;
constexpr int kTY249ControlMin = 10013;
constexpr int kTY249ControlRange = 10014;
constexpr int kTY249SkipPowerCheck = 10015;
constexpr int kTY249ExpressionCalibrate = 10016;
constexpr int kTY249ControlCalibrate = 10017;
constexpr int kTY249ControlReset = 10018;
constexpr int kTY249ExpressionReset = 10019;

// Where the block keeps the live readings.
constexpr int kTY249ExpressionLiveAt = 21;
constexpr int kTY249ControlLiveAt = 17;

// ---- What the user does ---------------------------------------------------

// ---- The expected window tree -------------------------------------------------

struct TY249Shown {
    std::vector<wxString> choices;  // selected text per list, "" for none
    std::vector<double> checks;     // ext loop safe, quick bank, skip power check
    std::vector<double> spins;      // expression Min, Range, control-input Min, Range
};

const TY249Shown kTY249Creation{
    {"Off (Default)", "True Bypass (Relay)", "1", "Orvel Hub/Expression", "Bypass", "Auto-Detect (Default)"},
    {0, 0, 0},
    {0, 920, 0, 920}};

std::vector<ExpectedWindow> ty249Layout(const TY249Shown& shown) {
    std::vector<ExpectedWindow> rows;
    OptionRows add(rows);
    const auto list = [&](int id, const char* caption, std::vector<wxString> items, std::size_t shownAt) {
        add.list(id, caption, std::move(items), shown.choices.at(shownAt));
    };
    const auto check = [&](int id, const char* caption, std::size_t shownAt) {
        add.check(id, caption, shown.checks.at(shownAt));
    };

    add.text(kTY249Title, "Hardware Options (Global)", "m_title");
    // Lists and check boxes interleave, as on screen.
    list(kTY249PresetMode, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}, 0);
    list(kTY249BypassMode, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, 1);
    list(kTY249MidiChannel, "MIDI Channel", midiChannels(), 2);
    list(kTY249ControlInput, "Control Input Option", {"Orvel Hub/Expression", "Tap Tempo"}, 3);
    check(kTY249ExtLoopSafe, "External Loop Safe Mode", 0);
    list(kTY249PowerUp, "Power Up State", {"Bypass", "Engaged"}, 4);
    list(kTY249InputRouting, "Default Input Routing",
         {"Auto-Detect (Default)", "Single Input 1", "Dual Input 1 & 2", "External Loop"}, 5);
    check(kTY249QuickBank, "Quick Bank Switch Using Footswitch (2 seconds)", 1);
    check(kTY249SkipPowerCheck, "USB-MIDI Skip Power Check (for use with USB-MIDI Hosts)", 2);

    rows.push_back(collapsiblePaneRow(kTY249Pane));

    appendCalibrationGroups(rows,
                            {
                                {"Orvel Hub Expression Pedal Input Calibration", kTY249ExpressionMin,
                                 kTY249ExpressionRange, kTY249ExpressionCalibrate, kTY249ExpressionReset},
                                {"Control Input Calibration", kTY249ControlMin, kTY249ControlRange,
                                 kTY249ControlCalibrate, kTY249ControlReset},
                            },
                            shown.spins, CalibrationRowForm().withIndicator(kGrey));
    return rows;
}

// ---- The bed ------------------------------------------------------------------

class TY249Bed : public OptionsDialogBed<TY249_Hardware_Options, TY24XEmulator> {
public:
    explicit TY249Bed(int model) : OptionsDialogBed(std::make_shared<TY24XEmulator>(model)) {}

    void setBytes(const std::map<int, std::uint8_t>& bytes) {
        for (const auto& [at, value] : bytes) {
            emulator().setGlobalValue(at, value);
        }
    }
    void setLive(int offset, int value) {
        emulator().setGlobalValue(offset, static_cast<std::uint8_t>(value & 0xFF));
        emulator().setGlobalValue(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }

    TY249_Hardware_Options& open() { return openDialog(nullptr, 10000, "TY249_Hardware_Options", wxSize(400, 300)); }

    int infoReads() const { return countStartingWith(sent(), {0x45}); }

    void expectShows(const TY249Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty249Layout(shown))), "");
    }
};

struct ModelCase {
    int model;
    const char* name;
    bool filter;  // a TY248_USB, else a TY249_USB
};

void PrintTo(const ModelCase& c, std::ostream* out) { *out << "model " << c.model; }

class TY249HardwareOptionsTest : public ::testing::TestWithParam<ModelCase> {};

INSTANTIATE_TEST_SUITE_P(Models, TY249HardwareOptionsTest,
                         ::testing::Values(ModelCase{248, "Lorivan Filter", true}, ModelCase{249, "QY9 Synth", false}),
                         [](const ::testing::TestParamInfo<ModelCase>& param) {
                             return "model" + std::to_string(param.param.model);
                         });

// ---- Opening ------------------------------------------------------------------

TEST_P(TY249HardwareOptionsTest, TheMainWindowsTableMakesThisDialogForThePedal) {
    TY249Bed bed(GetParam().model);
    wxtyUsbDevice& device = bed.pedal().device();
    // Each model has its own device object, and the dialog serves both.
    EXPECT_EQ(dynamic_cast<TY248_USB*>(&device) != nullptr, GetParam().filter);
    EXPECT_EQ(dynamic_cast<TY249_USB*>(&device) != nullptr, !GetParam().filter);
    orvel::registerTY249HardwareOptions();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(device);
    ASSERT_NE(row, nullptr);
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &device)),
        [](wxDialog* d) { d->Destroy(); });
    auto* dialog = dynamic_cast<TY249_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), 10000);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY249_Hardware_Options"));
    EXPECT_EQ(orvel::hardwareOptionsTitle(*row, device), wxString(GetParam().name) + " Hardware Options");
}

// Blocks as the pedal reports them, and what every control then shows.
TEST_P(TY249HardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutSending) {
    struct Case {
        const char* name;
        std::map<int, std::uint8_t> bytes;
        TY249Shown shown;
    };
    const Case cases[] = {
        // 16-bit values are little-endian in the block: 98 03 is 920, not
        // 38915 clamped to 1023.
        {"a typical block",
         {{0, 0x02},
          {1, 0x01},
          {2, 0x0F},
          {3, 0x01},
          {4, 0x00},
          {5, 0x01},
          {6, 0x03},
          {7, 0x01},
          {8, 0x98},
          {9, 0x03},
          {10, 0x58},
          {11, 0x02},
          {12, 0x9A},
          {13, 0x01},
          {14, 0xF0},
          {15, 0x00},
          {16, 0x01}},
         {{"WYSIWYG Mode", "Active Analog (Buffered)", "16", "Tap Tempo", "Engaged", "External Loop"},
          {0, 1, 1},
          {920, 600, 410, 240}}},
        // Any non-zero byte turns a box on; a list byte beyond its items
        // selects nothing; a calibration value above 1023 shows the spin's top.
        {"bytes outside what the controls offer",
         {{0, 3}, {1, 2}, {2, 16}, {4, 0x80}, {5, 0xFF}, {6, 4}, {7, 2}, {14, 0xFF}, {15, 0xFF}, {16, 0xFF}},
         {{"", "", "", "Orvel Hub/Expression", "", ""}, {1, 1, 1}, {0, 0, 0, 1023}}},
        // An answered all-zero block is shown: it is data, not a failure.
        {"all zero", {}, {kTY249Creation.choices, {0, 0, 0}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY249Bed bed(GetParam().model);
        bed.setBytes(c.bytes);
        bed.open();
        bed.expectShows(c.shown);
        EXPECT_EQ(bed.infoReads(), 1);
        EXPECT_EQ(bed.optionRequests(), kNothing);
    }
}

// A failed read is no block of zeros: the controls keep their creation
// values, nothing is sent, the controls still send what the user picks, and
// a title click reads again.
TEST_P(TY249HardwareOptionsTest, AFailedOpeningReadLeavesTheCreationValues) {
    TY249Bed bed(GetParam().model);
    bed.setBytes({{0, 1}, {2, 7}, {6, 1}, {8, 0x2C}, {9, 0x01}, {16, 1}});
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    bed.open();
    bed.expectShows(kTY249Creation);
    EXPECT_EQ(bed.infoReads(), 1);
    EXPECT_EQ(bed.optionRequests(), kNothing);

    choose(bed.dialog(), kTY249MidiChannel, 15);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{{0x6F, 0x02, 0x00, 0x0F}}));

    pressTitle(bed.dialog(), kTY249Title);
    EXPECT_EQ(bed.infoReads(), 2);
    bed.expectShows({{"Preset Mode", "True Bypass (Relay)", "16", "Orvel Hub/Expression", "Bypass", "Single Input 1"},
                     {0, 0, 1},
                     {300, 0, 0, 0}});
}

TEST_P(TY249HardwareOptionsTest, TheTitleReadsAgainAndAFailedReadKeepsWhatIsShown) {
    TY249Bed bed(GetParam().model);
    bed.setBytes({{2, 4}, {5, 1}, {8, 0x2C}, {9, 0x01}});
    bed.open();
    const TY249Shown first{
        {"Off (Default)", "True Bypass (Relay)", "5", "Orvel Hub/Expression", "Engaged", "Auto-Detect (Default)"},
        {0, 0, 0},
        {300, 0, 0, 0}};
    bed.expectShows(first);

    // The pedal's settings change on the pedal itself.
    bed.setBytes({{2, 9}, {4, 1}, {5, 0}, {6, 2}, {8, 0xF4}, {9, 0x01}, {14, 0x10}, {16, 1}});
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    pressTitle(bed.dialog(), kTY249Title);
    EXPECT_EQ(bed.infoReads(), 2);
    bed.expectShows(first);

    pressTitle(bed.dialog(), kTY249Title);
    EXPECT_EQ(bed.infoReads(), 3);
    bed.expectShows(
        {{"Off (Default)", "True Bypass (Relay)", "10", "Orvel Hub/Expression", "Bypass", "Dual Input 1 & 2"},
         {1, 0, 1},
         {500, 0, 0, 16}});
    EXPECT_EQ(bed.optionRequests(), kNothing);
}

// The dialog opens with the keyboard focus in a list; a title click is the
// user asking for the pedal's settings, so that list follows the read too.
TEST_P(TY249HardwareOptionsTest, TheTitleReadShowsAListThatHasTheKeyboardFocus) {
    TY249Bed bed(GetParam().model);
    bed.setBytes({{2, 4}});
    bed.open();
    auto& channel = dynamic_cast<wxChoice&>(find(bed.dialog(), kTY249MidiChannel));
    ASSERT_EQ(channel.GetSelection(), 4);
    bed.dialog().Raise();
    channel.SetFocus();
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return channel.HasFocus(); }));

    bed.setBytes({{2, 9}});
    pressTitle(bed.dialog(), kTY249Title);
    EXPECT_EQ(channel.GetSelection(), 9);
    EXPECT_EQ(bed.optionRequests(), kNothing);
}

// ---- What the controls send ----------------------------------------------------

TEST_P(TY249HardwareOptionsTest, EachControlSendsItsOptionAtOnce) {
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        std::vector<Report> requests;  // 0x6F, id, value big-endian
        std::vector<std::pair<int, double>> spins;
    };
    const Case cases[] = {
        {"WYSIWYG Mode", [](wxWindow& d) { choose(d, kTY249PresetMode, 2); }, {{0x6F, 0x00, 0x00, 0x02}}, {}},
        {"buffered bypass", [](wxWindow& d) { choose(d, kTY249BypassMode, 1); }, {{0x6F, 0x01, 0x00, 0x01}}, {}},
        {"MIDI channel 16", [](wxWindow& d) { choose(d, kTY249MidiChannel, 15); }, {{0x6F, 0x02, 0x00, 0x0F}}, {}},
        {"tap tempo", [](wxWindow& d) { choose(d, kTY249ControlInput, 1); }, {{0x6F, 0x03, 0x00, 0x01}}, {}},
        {"external loop safe on",
         [](wxWindow& d) { tick(d, kTY249ExtLoopSafe, true); },
         {{0x6F, 0x04, 0x00, 0x01}},
         {}},
        {"engaged at power up", [](wxWindow& d) { choose(d, kTY249PowerUp, 1); }, {{0x6F, 0x05, 0x00, 0x01}}, {}},
        {"external loop routing",
         [](wxWindow& d) { choose(d, kTY249InputRouting, 3); },
         {{0x6F, 0x06, 0x00, 0x03}},
         {}},
        {"quick bank switch on", [](wxWindow& d) { tick(d, kTY249QuickBank, true); }, {{0x6F, 0x07, 0x00, 0x01}}, {}},
        // The last check box has the id after the calibration values.
        {"skip power check on then off",
         [](wxWindow& d) {
             tick(d, kTY249SkipPowerCheck, true);
             tick(d, kTY249SkipPowerCheck, false);
         },
         {{0x6F, 0x0C, 0x00, 0x01}, {0x6F, 0x0C, 0x00, 0x00}},
         {}},
        {"control-input Min arrows",
         [](wxWindow& d) { step(d, kTY249ControlMin, 700); },
         {{0x6F, 0x0A, 0x02, 0xBC}},
         {}},
        {"expression Range arrows",
         [](wxWindow& d) { step(d, kTY249ExpressionRange, 921); },
         {{0x6F, 0x09, 0x03, 0x99}},
         {}},
        {"control-input Reset",
         [](wxWindow& d) { click(d, kTY249ControlReset); },
         {{0x6F, 0x0A, 0x01, 0x9A}, {0x6F, 0x0B, 0x00, 0xF0}},
         {{kTY249ControlMin, 410}, {kTY249ControlRange, 240}, {kTY249ExpressionMin, 0}, {kTY249ExpressionRange, 920}}},
        {"expression Reset",
         [](wxWindow& d) { click(d, kTY249ExpressionReset); },
         {{0x6F, 0x08, 0x00, 0x00}, {0x6F, 0x09, 0x03, 0xFF}},
         {{kTY249ExpressionMin, 0}, {kTY249ExpressionRange, 1023}, {kTY249ControlMin, 0}, {kTY249ControlRange, 920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY249Bed bed(GetParam().model);
        // The pedal does not answer, so the spins keep 0 and 920 as created.
        bed.pedal().injectFault(orvel::sim::Fault::noReply());
        bed.open();
        c.act(bed.dialog());
        EXPECT_EQ(bed.optionRequests(), c.requests);
        for (const auto& [id, value] : c.spins) {
            EXPECT_EQ(spin(bed.dialog(), id), value) << id;
        }
    }
}

// Typed into a spin and confirmed with Enter, with real key presses: a
// number is clamped, shown and sent once; anything else puts the value back.
TEST_P(TY249HardwareOptionsTest, EnterInASpinCommitsTheTypedValue) {
    TY249Bed bed(GetParam().model);
    bed.setBytes({{10, 0x90}, {11, 0x01}});
    bed.open();
    dynamic_cast<wxCollapsiblePane&>(find(bed.dialog(), kTY249Pane)).Expand();
    bed.dialog().Layout();
    bed.dialog().Raise();
    auto& range = dynamic_cast<wxSpinCtrlDouble&>(find(bed.dialog(), kTY249ExpressionRange));
    ASSERT_EQ(range.GetValue(), 400);
    SpinTyper typer(range);

    typer.typeAndEnter("abc");
    EXPECT_EQ(range.GetValue(), 400);
    EXPECT_EQ(range.GetTextValue(), "400");
    EXPECT_EQ(bed.optionRequests(), kNothing);

    typer.typeAndEnter("2000");
    EXPECT_EQ(range.GetValue(), 1023);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{{0x6F, 0x09, 0x03, 0xFF}}));
}

// ---- Calibration -----------------------------------------------------------------

struct TY249GroupCase {
    const char* name;
    orvel::CalibrationBinding* (TY249_Hardware_Options::*binding)() const;
    int calibrate, minimum, range;
    int liveAt;
    std::uint8_t minimumOption, rangeOption;
    int otherMinimum, otherRange;
};

const TY249GroupCase kTY249Groups[] = {
    {"expression", &TY249_Hardware_Options::expressionCalibration, kTY249ExpressionCalibrate, kTY249ExpressionMin,
     kTY249ExpressionRange, kTY249ExpressionLiveAt, 8, 9, kTY249ControlMin, kTY249ControlRange},
    {"control input", &TY249_Hardware_Options::controlInputCalibration, kTY249ControlCalibrate, kTY249ControlMin,
     kTY249ControlRange, kTY249ControlLiveAt, 10, 11, kTY249ExpressionMin, kTY249ExpressionRange},
};

// Each group reads its own live bytes on its ticks, shows the lowest reading
// and the span, sends nothing until "Stop and Set", then sends Min and Range
// as shown; the other group is left alone.
TEST_P(TY249HardwareOptionsTest, ACalibrationShowsWhatItMeasuredAndStopSendsIt) {
    constexpr int kFailed = -1;
    struct Case {
        const char* name;
        std::vector<int> readings;  // kFailed: the tick's read gets no reply
        int minimum, range;
    };
    const Case cases[] = {
        // A failed tick is skipped, not taken as a reading of 0.
        {"a sweep from 120 to 905", {500, 120, kFailed, 905, 300}, 120, 785},
        {"held still at 500", {500, 500, 500, 500}, 500, 0},
        // Stopped before any tick: the values the block gave at opening.
        {"stopped at once", {}, 300, 600},
    };
    for (const TY249GroupCase& g : kTY249Groups) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(g.name) + ", " + c.name);
            TY249Bed bed(GetParam().model);
            // Both groups show Min 300 and Range 600 at opening.
            bed.setBytes(
                {{8, 0x2C}, {9, 0x01}, {10, 0x58}, {11, 0x02}, {12, 0x2C}, {13, 0x01}, {14, 0x58}, {15, 0x02}});
            // The other group's live reading is there to be ignored.
            bed.setLive(g.liveAt == kTY249ExpressionLiveAt ? kTY249ControlLiveAt : kTY249ExpressionLiveAt, 1000);
            bed.open();
            orvel::CalibrationBinding& group = *(bed.dialog().*g.binding)();
            click(bed.dialog(), g.calibrate);
            EXPECT_EQ(label(bed.dialog(), g.calibrate), "Stop and Set");
            EXPECT_TRUE(group.timer().IsRunning());
            for (int reading : c.readings) {
                if (reading == kFailed) {
                    bed.pedal().injectFault(orvel::sim::Fault::noReply());
                } else {
                    bed.setLive(g.liveAt, reading);
                }
                fire(group);
            }
            EXPECT_EQ(bed.infoReads(), 1 + static_cast<int>(c.readings.size()));
            EXPECT_EQ(spin(bed.dialog(), g.minimum), c.minimum);
            EXPECT_EQ(spin(bed.dialog(), g.range), c.range);
            EXPECT_EQ(bed.optionRequests(), kNothing);

            click(bed.dialog(), g.calibrate);
            EXPECT_EQ(label(bed.dialog(), g.calibrate), "Calibrate");
            EXPECT_FALSE(group.timer().IsRunning());
            EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{optionRequest(g.minimumOption, c.minimum),
                                                                 optionRequest(g.rangeOption, c.range)}));
            EXPECT_EQ(spin(bed.dialog(), g.otherMinimum), 300);
            EXPECT_EQ(spin(bed.dialog(), g.otherRange), 600);
        }
    }
}

// Both inputs calibrated at once: each group follows its own live reading
// with its own timer and blinks its own indicator, green from its third
// tick, grey from its sixth, green again from its ninth.
TEST_P(TY249HardwareOptionsTest, BothGroupsRunAtTheSameTimeEachOnItsOwnBytes) {
    TY249Bed bed(GetParam().model);
    bed.open();
    auto& expression = *bed.dialog().expressionCalibration();
    auto& control = *bed.dialog().controlInputCalibration();
    const std::vector<wxWindow*> lamps = calibrationIndicators(bed.dialog(), kTY249Pane);
    ASSERT_EQ(lamps.size(), 2u);
    click(bed.dialog(), kTY249ExpressionCalibrate);
    click(bed.dialog(), kTY249ControlCalibrate);
    ASSERT_TRUE(expression.timer().IsRunning());
    ASSERT_TRUE(control.timer().IsRunning());
    EXPECT_NE(expression.timer().GetId(), control.timer().GetId());

    // Expression ticks 1 to 9 with the colour after each; the control input
    // ticks once after every third of them.
    const wxColour expected[] = {kGrey, kGrey, kGreen, kGreen, kGreen, kGrey, kGrey, kGrey, kGreen};
    int expressionLive = 100;
    int controlLive = 600;
    for (std::size_t t = 0; t < std::size(expected); ++t) {
        bed.setLive(kTY249ExpressionLiveAt, expressionLive);
        bed.setLive(kTY249ControlLiveAt, controlLive);
        fire(expression);
        EXPECT_EQ(lamps[0]->GetBackgroundColour(), expected[t]) << "expression tick " << t + 1;
        if (t % 3 == 2) {
            fire(control);
            controlLive += 25;
        }
        expressionLive += 100;
    }
    // The control input has had three ticks: its indicator just turned green.
    EXPECT_EQ(lamps[1]->GetBackgroundColour(), kGreen);
    EXPECT_EQ(spin(bed.dialog(), kTY249ExpressionMin), 100);
    EXPECT_EQ(spin(bed.dialog(), kTY249ExpressionRange), 800);
    EXPECT_EQ(spin(bed.dialog(), kTY249ControlMin), 600);
    EXPECT_EQ(spin(bed.dialog(), kTY249ControlRange), 50);

    click(bed.dialog(), kTY249ControlCalibrate);
    EXPECT_EQ(lamps[1]->GetBackgroundColour(), kGrey);
    EXPECT_TRUE(expression.timer().IsRunning());
    click(bed.dialog(), kTY249ExpressionCalibrate);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{optionRequest(10, 600), optionRequest(11, 50),
                                                         optionRequest(8, 100), optionRequest(9, 800)}));
}

TEST_P(TY249HardwareOptionsTest, ClosingDuringARunStopsItWithoutSending) {
    TY249Bed bed(GetParam().model);
    bed.open();
    click(bed.dialog(), kTY249ExpressionCalibrate);
    click(bed.dialog(), kTY249ControlCalibrate);
    ASSERT_TRUE(bed.dialog().expressionCalibration()->timer().IsRunning());
    ASSERT_TRUE(bed.dialog().controlInputCalibration()->timer().IsRunning());

    bed.dialog().Close();
    EXPECT_FALSE(bed.dialog().expressionCalibration()->timer().IsRunning());
    EXPECT_FALSE(bed.dialog().controlInputCalibration()->timer().IsRunning());
    EXPECT_EQ(bed.optionRequests(), kNothing);
}

// ---- Devices of other classes ------------------------------------------------------

// Model 250 answers 0x6F with 16-bit values like these models; model 244 is
// a 24X device answering 0x45. Neither is a TY248_USB or a TY249_USB, so
// nothing reaches them, not even from a calibration tick.
TEST(TY249HardwareOptionsOtherDeviceTest, ADeviceOfAnotherClassIsNeverReadOrWritten) {
    for (int model : {250, 244}) {
        SCOPED_TRACE(model);
        TY249Bed bed(model);
        bed.setBytes({{0, 1}, {2, 7}, {8, 0x2C}, {9, 0x01}, {16, 0x10}, {21, 0x20}});
        bed.open();
        bed.expectShows(kTY249Creation);

        choose(bed.dialog(), kTY249MidiChannel, 15);
        tick(bed.dialog(), kTY249SkipPowerCheck, true);
        click(bed.dialog(), kTY249ControlReset);
        step(bed.dialog(), kTY249ExpressionMin, 12);
        for (const TY249GroupCase& g : kTY249Groups) {
            click(bed.dialog(), g.calibrate);
            fire(*(bed.dialog().*g.binding)());
            fire(*(bed.dialog().*g.binding)());
            click(bed.dialog(), g.calibrate);
        }
        pressTitle(bed.dialog(), kTY249Title);
        EXPECT_EQ(bed.sent(), kNothing);
    }
}

}  // namespace

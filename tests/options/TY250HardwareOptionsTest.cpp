// The model-250/251 hardware options dialog over an emulated pedal: what it
// reads when it opens and when the title is clicked, what each control sends
// (byte-exact, since the request is the wire format), the two calibrations,
// and that a device of another class is never read or written.

#include "device/models/TY250_USB.h"
#include "options/CalibratedDialogChecks.h"
#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogBed.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY250_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::ExpectedWindow;
using Option = std::pair<int, int>;  // id, value

// Each test puts bytes into an emulated pedal's settings block, opens the real dialog on it, and
// then compares both ends: the window tree on screen and the reports the pedal received.
// TY250Shown holds the expected control values and ty250Layout turns them into a full list of
// windows, so a check covers the whole dialog and not just the control under test. TY250Bed ties
// the emulator to the dialog. Bytes and faults meant for the opening read must be in place before
// open(), because opening is what triggers that read. Most tests run once per model through the
// test parameter.
constexpr int kTY250PresetMode = 10002;
constexpr int kTY250MidiChannel = 10004;
constexpr int kTY250InputRouting = 10008;
constexpr int kTY250QuickBank = 10009;
constexpr int kTY250ExpressionMin = 10011;
constexpr int kTY250ExpressionRange = 10012;
constexpr int kTY250ControlMin = 10013;
constexpr int kTY250ControlRange = 10014;
constexpr int kTY250ExpressionCalibrate = 10016;
constexpr int kTY250ControlCalibrate = 10017;
// The two Reset ids run the other way round from the Calibrate ids: control input comes first
// here, expression first there.
constexpr int kTY250ControlReset = 10018;
constexpr int kTY250ExpressionReset = 10019;
constexpr int kTY250Title = 10001;

// ---- The expected window tree -------------------------------------------------

struct TY250Shown {
    // Entries pair by position with the lists in ty250Layout, so all six must be given.
    std::vector<wxString> choices;  // selected text per list, "" for none
    // Quick bank switch first, then the USB-MIDI power check; 0 is clear and 1 is ticked.
    std::vector<double> checks;
    std::vector<double> spins;  // expression Min, Range, control-input Min, Range
};

// What the controls hold before any read has been answered. The 920 in both ranges is what tells
// this state apart from a block of zeros, which shows 0 there.
const TY250Shown kTY250Creation{
    {"Off (Default)", "True Bypass (Relay)", "1", "Orvel Hub/Expression", "Bypass", "Auto-Detect (Default)"},
    {0, 0},
    {0, 920, 0, 920}};

// Builds the expected rows from the title down to the calibration groups. Captions, ids and items
// are fixed; only the selections, ticks and spin values come from `shown`.
std::vector<ExpectedWindow> ty250Layout(const TY250Shown& shown) {
    std::vector<ExpectedWindow> rows;
    // Appends a caption row. Only the title passes its own window name; the list captions keep the
    // default.
    const auto text = [&](int id, const wxString& caption, const char* name = "staticText") {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyStaticText";
        r.name = name;
        r.label = caption;
        rows.push_back(r);
    };
    text(kTY250Title, "Hardware Options (Global)", "m_title");

    // The ids written as plain numbers here and in the check box table belong to controls that no
    // test in this file operates by id.
    const std::vector<std::tuple<int, const char*, std::vector<wxString>>> lists = {
        {kTY250PresetMode, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}},
        {10003, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}},
        {kTY250MidiChannel, "MIDI Channel", midiChannels()},
        {10005, "Control Input Option", {"Orvel Hub/Expression", "Tap Tempo"}},
        {10007, "Power Up State", {"Bypass", "Engaged"}},
        {kTY250InputRouting,
         "Default Input Routing",
         {"Auto-Detect (Default)", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Stereo In, Mono Out",
          "Cascade Channels 1->2", "Mono->Stereo->Mono"}},
    };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto& [id, caption, items] = lists[i];
        text(wxID_STATIC, caption);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = items;
        // Indexed without a bounds check, so a list added to the table needs a matching string in
        // every TY250Shown.
        r.selection = shown.choices[i];
        rows.push_back(r);
    }

    const std::vector<std::pair<int, const char*>> checks = {
        {kTY250QuickBank, "Quick Bank Switch Using Footswitch (2 seconds)"},
        {10015, "USB-MIDI Skip Power Check (for use with USB-MIDI Hosts)"},
    };
    for (std::size_t i = 0; i < checks.size(); ++i) {
        ExpectedWindow r;
        r.id = checks[i].first;
        r.className = "wxCheckBox";
        r.name = "check";
        r.label = checks[i].second;
        r.value = shown.checks[i];
        rows.push_back(r);
    }

    rows.push_back(collapsiblePaneRow(10010));

    // The four spin values are given in the order of these groups, Min before Range, so swapping
    // the groups would also mean reordering every `spins` list.
    appendCalibrationGroups(rows,
                            {
                                {"Orvel Hub Expression Pedal Input Calibration", kTY250ExpressionMin,
                                 kTY250ExpressionRange, kTY250ExpressionCalibrate, kTY250ExpressionReset},
                                {"Control Input Calibration", kTY250ControlMin, kTY250ControlRange,
                                 kTY250ControlCalibrate, kTY250ControlReset},
                            },
                            shown.spins, CalibrationRowForm());
    return rows;
}

// ---- The bed ------------------------------------------------------------------

class TY250Bed : public OptionsDialogBed<TY250_Hardware_Options, TY24XEmulator> {
public:
    // The model decides which device the emulator presents; the dialog class stays the same. That
    // lets the last test put this dialog in front of models it is not meant for.
    explicit TY250Bed(int model) : OptionsDialogBed(std::make_shared<TY24XEmulator>(model)) {}

    // Writes only the offsets named in the map. Bytes set by an earlier call stay, so a second
    // call describes a change to the block and not a new block.
    void setBytes(const std::map<int, std::uint8_t>& bytes) {
        for (const auto& [at, value] : bytes) {
            emulator().setGlobalValue(at, value);
        }
    }
    // Stores a live reading low byte first: 700 is 0x02BC, so 0xBC goes to `offset` and 0x02 to
    // the byte after it. The value must fit in 16 bits and not be negative.
    void setLive(int offset, int value) {
        emulator().setGlobalValue(offset, static_cast<std::uint8_t>(value & 0xFF));
        emulator().setGlobalValue(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }

    TY250_Hardware_Options& open() { return openDialog(nullptr, 10000, "TY250_Hardware_Options", wxSize(400, 300)); }

    void expectShows(const TY250Shown& shown) {
        // No mismatches gives an empty description, so comparing with "" makes a failure print the
        // list of differing windows.
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty250Layout(shown))), "");
    }
};

class TY250HardwareOptionsTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Models, TY250HardwareOptionsTest, ::testing::Values(250, 251),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // The suffix has to be unique and made of letters, digits or
                             // underscores for GoogleTest to accept it; 250 becomes model250.
                             return "model" + std::to_string(param.param);
                         });

// ---- Opening ------------------------------------------------------------------

TEST_P(TY250HardwareOptionsTest, TheMainWindowsTableMakesThisDialogForThePedal) {
    TY250Bed bed(GetParam());
    // Registration has to come before the lookup, which is expected to find the row for this
    // device.
    orvel::registerTY250HardwareOptions();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.pedal().device());
    ASSERT_NE(row, nullptr);
    // A top-level wxWidgets window is ended with Destroy() and not with delete, hence the custom
    // deleter.
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &bed.pedal().device())),
        [](wxDialog* d) { d->Destroy(); });
    auto* dialog = dynamic_cast<TY250_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), 10000);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY250_Hardware_Options"));
}

// Blocks as the pedal reports them, and what every control then shows.
TEST_P(TY250HardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutSending) {
    struct Case {
        const char* name;
        std::map<int, std::uint8_t> bytes;
        TY250Shown shown;
    };
    const Case cases[] = {
        {"every setting at its last item, calibration values little-endian",
         {{0, 2},
          {1, 1},
          {2, 15},
          {3, 1},
          {4, 1},
          {5, 5},
          {6, 1},
          {7, 1},
          {8, 0x2C},
          {9, 0x01},
          {10, 0x58},
          {11, 0x02},
          {12, 0x9A},
          {13, 0x01},
          {14, 0xF0},
          {15, 0x00}},
         {{"WYSIWYG Mode", "Active Analog (Buffered)", "16", "Tap Tempo", "Engaged", "Mono->Stereo->Mono"},
          {1, 1},
          {300, 600, 410, 240}}},
        // Any non-zero byte turns a box on; a list byte beyond its items
        // selects nothing; a calibration value above 1023 shows the spin's top.
        {"bytes outside what the controls offer",
         {{0, 3}, {2, 16}, {5, 0xFF}, {6, 0x80}, {7, 2}, {10, 0xFF}, {11, 0xFF}},
         {{"", "True Bypass (Relay)", "", "Orvel Hub/Expression", "Bypass", ""}, {1, 1}, {0, 1023, 0, 0}}},
        // An answered all-zero block is shown: it is data, not a failure.
        {"all zero", {}, {kTY250Creation.choices, {0, 0}, {0, 0, 0, 0}}},
    };
    // A new bed for each case keeps bytes from leaking into the next one and starts the read count
    // from zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY250Bed bed(GetParam());
        bed.setBytes(c.bytes);
        bed.open();
        bed.expectShows(c.shown);
        EXPECT_EQ(bed.settingsReads(), 1);
        // Filling the controls from the block must not come back as writes, even when every
        // control changes.
        EXPECT_EQ(bed.options(), std::vector<Option>{});
    }
}

// A failed read is no block of zeros: the controls keep their creation
// values, nothing is sent, and they still send what the user picks.
TEST_P(TY250HardwareOptionsTest, AFailedOpeningReadLeavesTheCreationValues) {
    TY250Bed bed(GetParam());
    // These bytes differ from the creation values, so showing them in spite of the failed read
    // would be noticed.
    bed.setBytes({{0, 1}, {2, 7}, {6, 1}, {8, 0x2C}, {9, 0x01}});
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    bed.open();
    bed.expectShows(kTY250Creation);
    EXPECT_EQ(bed.settingsReads(), 1);
    EXPECT_EQ(bed.options(), std::vector<Option>{});

    choose(bed.dialog(), kTY250MidiChannel, 15);
    // The option value is the list index, so the last entry, channel 16, is sent as 15.
    EXPECT_EQ(bed.options(), (std::vector<Option>{{2, 15}}));
}

TEST_P(TY250HardwareOptionsTest, TheTitleReadsAgainAndAFailedReadKeepsWhatIsShown) {
    TY250Bed bed(GetParam());
    bed.setBytes({{2, 4}, {4, 1}, {8, 0x2C}, {9, 0x01}});
    bed.open();
    const TY250Shown first{
        {"Off (Default)", "True Bypass (Relay)", "5", "Orvel Hub/Expression", "Engaged", "Auto-Detect (Default)"},
        {0, 0},
        {300, 0, 0, 0}};
    bed.expectShows(first);

    // The pedal's settings change elsewhere.
    bed.setBytes({{2, 9}, {4, 0}, {6, 1}, {8, 0xF4}, {9, 0x01}, {14, 0x10}});
    // The fault uses up one read only: this title click fails, and the next one is answered
    // without any further setup.
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    pressTitle(bed.dialog(), kTY250Title);
    EXPECT_EQ(bed.settingsReads(), 2);
    bed.expectShows(first);

    pressTitle(bed.dialog(), kTY250Title);
    EXPECT_EQ(bed.settingsReads(), 3);
    // Only the second click brings in the changed block. Byte 8 is now 0xF4 and byte 9 is still
    // 0x01, which makes 0x01F4, or 500, for the expression Min.
    bed.expectShows(
        {{"Off (Default)", "True Bypass (Relay)", "10", "Orvel Hub/Expression", "Bypass", "Auto-Detect (Default)"},
         {1, 0},
         {500, 0, 0, 16}});
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

// The dialog opens with the keyboard focus in a list; a title click is the
// user asking for the pedal's settings, so that list follows the read too.
TEST_P(TY250HardwareOptionsTest, TheTitleReadShowsAListThatHasTheKeyboardFocus) {
    TY250Bed bed(GetParam());
    bed.setBytes({{0, 0}, {2, 4}});
    bed.open();
    auto& channel = dynamic_cast<wxChoice&>(find(bed.dialog(), kTY250MidiChannel));
    // Confirms the starting selection, so that the later 9 can only have come from the title read.
    ASSERT_EQ(channel.GetSelection(), 4);
    bed.dialog().Raise();
    channel.SetFocus();
    // Focus may arrive only after the toolkit has handled its events, so the test waits for it.
    // Without focus the check below would pass without testing the focused case.
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return channel.HasFocus(); }));

    bed.setBytes({{2, 9}});
    pressTitle(bed.dialog(), kTY250Title);
    EXPECT_EQ(channel.GetSelection(), 9);
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

// ---- What the controls send ----------------------------------------------------

TEST_P(TY250HardwareOptionsTest, EachControlSendsItsOptionAtOnce) {
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        std::vector<Report> requests;  // 0x6F, id, value big-endian
        // Spin values to check after the action; left empty where the action is not about the
        // spins.
        std::vector<std::pair<int, double>> spins;
    };
    // Each Reset case also lists the other group's spins, to show that they keep their creation
    // values. The control input's 0x01, 0x9A is 410 and its 0x00, 0xF0 is 240, the same numbers
    // its spins must show.
    const Case cases[] = {
        {"MIDI channel 16", [](wxWindow& d) { choose(d, kTY250MidiChannel, 15); }, {{0x6F, 0x02, 0x00, 0x0F}}, {}},
        {"last input routing", [](wxWindow& d) { choose(d, kTY250InputRouting, 5); }, {{0x6F, 0x05, 0x00, 0x05}}, {}},
        {"quick bank switch on", [](wxWindow& d) { tick(d, kTY250QuickBank, true); }, {{0x6F, 0x06, 0x00, 0x01}}, {}},
        {"control-input Reset",
         [](wxWindow& d) { click(d, kTY250ControlReset); },
         {{0x6F, 0x0C, 0x01, 0x9A}, {0x6F, 0x0E, 0x00, 0xF0}},
         {{kTY250ControlMin, 410}, {kTY250ControlRange, 240}, {kTY250ExpressionMin, 0}, {kTY250ExpressionRange, 920}}},
        {"expression Reset",
         [](wxWindow& d) { click(d, kTY250ExpressionReset); },
         {{0x6F, 0x08, 0x00, 0x00}, {0x6F, 0x0A, 0x03, 0xFF}},
         {{kTY250ExpressionMin, 0}, {kTY250ExpressionRange, 1023}, {kTY250ControlMin, 0}, {kTY250ControlRange, 920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY250Bed bed(GetParam());
        // The pedal does not answer, so the spins keep 0 and 920 as created.
        bed.pedal().injectFault(orvel::sim::Fault::noReply());
        bed.open();
        c.act(bed.dialog());
        // The whole list is compared, so an extra request, a missing one or Range sent before Min
        // fails the case.
        EXPECT_EQ(bed.optionRequests(), c.requests);
        for (const auto& [id, value] : c.spins) {
            EXPECT_EQ(spin(bed.dialog(), id), value) << id;
        }
    }
}

// ---- Calibration -----------------------------------------------------------------

struct TY250GroupCase {
    const char* name;
    // Pointer to the dialog's accessor for this group, which lets one test body run against either
    // calibration.
    orvel::CalibrationBinding* (TY250_Hardware_Options::*binding)() const;
    int calibrate, minimum, range;
    int liveOffset;
    // Option ids equal the offset of the value's low byte in the block: the expression Min is
    // stored from byte 8 and sent as option 8.
    int minimumOption, rangeOption;
};

// The live readings lie in the opposite order to the stored values: expression is read at 20 and
// control input at 16, although expression's Min and Range come first.
const TY250GroupCase kTY250Groups[] = {
    {"expression", &TY250_Hardware_Options::expressionCalibration, kTY250ExpressionCalibrate, kTY250ExpressionMin,
     kTY250ExpressionRange, 20, 8, 10},
    {"control input", &TY250_Hardware_Options::controlInputCalibration, kTY250ControlCalibrate, kTY250ControlMin,
     kTY250ControlRange, 16, 12, 14},
};

TEST_P(TY250HardwareOptionsTest, ASweptInputIsShownAndStopSendsMinimumThenRange) {
    for (const TY250GroupCase& g : kTY250Groups) {
        SCOPED_TRACE(g.name);
        TY250Bed bed(GetParam());
        bed.open();
        orvel::CalibrationBinding& group = *(bed.dialog().*g.binding)();
        click(bed.dialog(), g.calibrate);
        EXPECT_EQ(label(bed.dialog(), g.calibrate), "Stop and Set");
        // The lowest reading is 100 and the highest 700, so Min is 100 and Range is 700 - 100 =
        // 600. The sweep ends on 250 to show that the last reading does not decide the result.
        for (int live : {400, 100, 700, 250}) {
            bed.setLive(g.liveOffset, live);
            // Runs one tick directly, so the test does not depend on the timer's real pace.
            fire(group);
        }
        EXPECT_EQ(spin(bed.dialog(), g.minimum), 100);
        EXPECT_EQ(spin(bed.dialog(), g.range), 600);
        // Nothing may go out while the run is still measuring; the values are sent by the second
        // click on the same button.
        EXPECT_EQ(bed.options(), std::vector<Option>{});

        click(bed.dialog(), g.calibrate);
        EXPECT_EQ(label(bed.dialog(), g.calibrate), "Calibrate");
        EXPECT_FALSE(group.timer().IsRunning());
        EXPECT_EQ(bed.options(), (std::vector<Option>{{g.minimumOption, 100}, {g.rangeOption, 600}}));
    }
}

TEST_P(TY250HardwareOptionsTest, ClosingDuringARunStopsItWithoutSending) {
    TY250Bed bed(GetParam());
    bed.open();
    click(bed.dialog(), kTY250ExpressionCalibrate);
    click(bed.dialog(), kTY250ControlCalibrate);
    // Both runs must really be going first, or the stopped timers checked after Close() would
    // prove nothing.
    ASSERT_TRUE(bed.dialog().expressionCalibration()->timer().IsRunning());
    ASSERT_TRUE(bed.dialog().controlInputCalibration()->timer().IsRunning());

    bed.dialog().Close();
    // The dialog object outlives Close(), so its calibrations can still be asked for here.
    EXPECT_FALSE(bed.dialog().expressionCalibration()->timer().IsRunning());
    EXPECT_FALSE(bed.dialog().controlInputCalibration()->timer().IsRunning());
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

// ---- Devices of other classes ------------------------------------------------------

// Model 252 answers the same settings read and 0x6F; model 270 is a 24X
// device too. Neither is a TY250_USB, so nothing reaches them, not even from
// a calibration tick.
TEST(TY250HardwareOptionsOtherDeviceTest, ADeviceOfAnotherClassIsNeverReadOrWritten) {
    for (int model : {252, 270}) {
        SCOPED_TRACE(model);
        TY250Bed bed(model);
        // Guards the premise: if the emulated device were a TY250_USB, the silence expected below
        // would be wrong.
        ASSERT_EQ(dynamic_cast<TY250_USB*>(&bed.pedal().device()), nullptr);
        // Settings and both live readings are non-zero, so a read that got through would change
        // the controls or the spins.
        bed.setBytes({{0, 1}, {2, 7}, {8, 0x2C}, {9, 0x01}, {16, 0x10}, {20, 0x20}});
        bed.open();
        bed.expectShows(kTY250Creation);

        choose(bed.dialog(), kTY250MidiChannel, 15);
        tick(bed.dialog(), kTY250QuickBank, true);
        click(bed.dialog(), kTY250ControlReset);
        for (const TY250GroupCase& g : kTY250Groups) {
            // The first click starts a run and the one after the ticks ends it, which on a
            // matching device would send Min and Range.
            click(bed.dialog(), g.calibrate);
            fire(*(bed.dialog().*g.binding)());
            fire(*(bed.dialog().*g.binding)());
            click(bed.dialog(), g.calibrate);
        }
        pressTitle(bed.dialog(), kTY250Title);
        // Checks every report and not just the option writes, so a settings read from the opening,
        // a tick or the title click would fail here too.
        EXPECT_EQ(bed.sent(), std::vector<Report>{});
    }
}

}  // namespace

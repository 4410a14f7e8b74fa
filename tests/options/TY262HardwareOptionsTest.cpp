// The model-262 hardware options dialog over an emulated pedal: what it
// reads when it opens and when the title is clicked, what each control sends
// (byte-exact, since the request is the wire format), the two calibrations,
// and that a device of another class is never read or written.

#include "device/models/TY262_USB.h"
#include "options/CalibratedDialogChecks.h"
#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogBed.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY262_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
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
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::Family26xEmulator;
using orvel::sim::Report;
using orvel::test::ExpectedWindow;
using Option = std::pair<int, int>;  // id, value

// These are window ids, not the option ids sent to the pedal: the list with id 10910 sends option
// 8, for example. Controls without a constant here appear by plain number in ty262Layout.
constexpr int kTY262BypassMode = 10901;
constexpr int kTY262MidiChannel = 10902;
constexpr int kTY262SwitchFunction = 10904;
constexpr int kTY262KillDry = 10908;
constexpr int kTY262Footswitch2 = 10910;
constexpr int kTY262Routing = 10913;
constexpr int kTY262Pane = 10916;
constexpr int kTY262ExpressionMin = 10917;
constexpr int kTY262ExpressionRange = 10918;
constexpr int kTY262ExpressionCalibrate = 10919;
constexpr int kTY262ExpressionReset = 10920;
constexpr int kTY262ControlMin = 10921;
constexpr int kTY262ControlRange = 10922;
constexpr int kTY262ControlCalibrate = 10923;
constexpr int kTY262ControlReset = 10924;

// Offsets into the settings block of the low byte of each live reading. The high byte follows at
// the next offset, so the expression reading takes bytes 27 and 28 and the control input's takes
// 23 and 24.
constexpr int kTY262ExpressionLiveAt = 27;
constexpr int kTY262ControlLiveAt = 23;

// ---- What the user does ---------------------------------------------------

// The title has the static id like every caption: it is found by its text.
void clickTitle(wxWindow& dialog) {
    // The loop looks at direct children and compares the whole label, so a changed title text ends
    // in the throw below.
    for (wxWindow* child : dialog.GetChildren()) {
        if (dynamic_cast<wxtyStaticText*>(child) != nullptr && child->GetLabel() == "Hardware Options (Global)") {
            press(*child);
            return;
        }
    }
    // Throwing makes the calling test fail at once. Returning quietly would let a check such as
    // "the shown values are kept" pass although nothing had been clicked.
    throw std::logic_error("no title");
}

// ---- The expected window tree -------------------------------------------------

struct TY262Shown {
    // Entries follow the order of the lists in the window: bypass, MIDI channel, control-input
    // function, footswitch 1, footswitch 2, power up, A+B mode, routing. ty262Layout reads indices
    // 0 to 7 without a size check, so all eight must be given.
    std::vector<wxString> choices;  // selected text per list, "" for none
    // One entry per box, from top to bottom, 1 for checked. Kill dry is index 4; the two boxes
    // below the routing list are 5 and 6.
    std::vector<double> checks;
    std::vector<double> spins;  // expression Min, Range, control-input Min, Range
};

// No list selects anything before the pedal's settings are shown.
const TY262Shown kTY262Creation{{"", "", "", "", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 0}, {0, 920, 0, 920}};

// Three lists share these items. The position is the value in both directions: index 3, "Toggle
// Single A/B Mode", is shown for a byte of 3 and sent as 3.
const std::vector<wxString> kSwitchFunctions = {"Increment Preset", "Decrement Preset", "Engine Tap Function",
                                                "Toggle Single A/B Mode"};

// Builds one row for each window the dialog should contain, in window order, with the captions
// included. Fixed texts and ids are written here, and the shown values come from the argument, so
// one layout serves for the creation state and for every block a test sets.
std::vector<ExpectedWindow> ty262Layout(const TY262Shown& shown) {
    std::vector<ExpectedWindow> rows;
    const auto text = [&](const wxString& caption) {
        ExpectedWindow r;
        r.id = wxID_STATIC;
        r.className = "wxtyStaticText";
        r.name = "staticText";
        r.label = caption;
        rows.push_back(r);
    };
    // A list takes two rows, its caption first and then the choice itself. The caption goes
    // through the text helper, so it carries the static id and cannot be told from other captions
    // by id.
    const auto list = [&](int id, const wxString& caption, std::vector<wxString> items, const wxString& selection) {
        text(caption);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = std::move(items);
        r.selection = selection;
        rows.push_back(r);
    };
    // A box carries its caption as its own label, so unlike a list it adds a single row.
    const auto check = [&](int id, const wxString& caption, double value) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxCheckBox";
        r.name = "check";
        r.label = caption;
        r.value = value;
        rows.push_back(r);
    };
    // The indices into c and k advance separately, since lists and boxes are mixed in the window.
    // A control inserted in the middle shifts the later indices of its own kind here and in each
    // TY262Shown value.
    const auto& c = shown.choices;
    const auto& k = shown.checks;
    text("Hardware Options (Global)");
    list(kTY262BypassMode, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, c[0]);
    list(kTY262MidiChannel, "MIDI Channel", midiChannels(), c[1]);
    check(10903, "Use Control Input for External Switch", k[0]);
    list(kTY262SwitchFunction, "Control Input Sw. Function", kSwitchFunctions, c[2]);
    check(10905, "Preset Extension Mode", k[1]);
    check(10906, "Reverb Trails Mode", k[2]);
    check(10907, "External Loop \"Safe\" Mode (Prevents Feedback)", k[3]);
    check(kTY262KillDry, "Kill Dry Mode", k[4]);
    list(10909, "Ext. Footswitch 1 Function", kSwitchFunctions, c[3]);
    list(kTY262Footswitch2, "Ext. Footswitch 2 Function", kSwitchFunctions, c[4]);
    list(10911, "Power Up State", {"Bypass", "Engaged"}, c[5]);
    list(10912, "Default A+B Mode", {"Dual Parallel", "Dual Cascade"}, c[6]);
    list(kTY262Routing, "Default I/O Routing Option",
         {"Auto Detect - Default", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Mono In, Mono Out, Dry Out 2",
          "Stereo In, Wet Sum to Mono", "Dual Mono (Independent Stereo)", "Mono In, Independent Stereo Out",
          "Pre-Processing External Loop"},
         c[7]);
    check(10914, "Override Preset Routing with Auto Detect", k[5]);
    check(10915, "Use Internal Expression In when Hub is Connnected ", k[6]);

    // The pane's row stands between the last box and the calibration groups, which are appended
    // after it.
    rows.push_back(collapsiblePaneRow(kTY262Pane));

    // The groups are given in the same order as the spins: the first pair of shown.spins belongs
    // to the expression input, the second to the control input.
    appendCalibrationGroups(rows,
                            {
                                {"Pedal Input Calibration", kTY262ExpressionMin, kTY262ExpressionRange,
                                 kTY262ExpressionCalibrate, kTY262ExpressionReset},
                                {"Control Input Calibration", kTY262ControlMin, kTY262ControlRange,
                                 kTY262ControlCalibrate, kTY262ControlReset},
                            },
                            shown.spins, CalibrationRowForm().withUnnamedSpins());
    return rows;
}

// ---- The bed ------------------------------------------------------------------

class TY262Bed : public OptionsDialogBed<TY262_Hardware_Options, Family26xEmulator> {
public:
    // The default model is the one this dialog serves. The other-device test passes different
    // models and keeps the rest of the bed unchanged.
    explicit TY262Bed(Family26xEmulator::Model model = Family26xEmulator::Model::Oskaran)
        : OptionsDialogBed(std::make_shared<Family26xEmulator>(model)) {
        // A block of zeros to start from; the emulator's own is a pattern.
        emulator().setGlobals(std::vector<std::uint8_t>(emulator().globals().size(), 0));
    }

    // Changes just the listed bytes and keeps the others, so successive calls add up. After {11,
    // 0x2C}, {12, 1} a later {11, 0xF4} leaves byte 12 at 1, and the value goes from 300 to 500.
    void setBytes(const std::map<int, std::uint8_t>& bytes) {
        std::vector<std::uint8_t> block = emulator().globals();
        for (const auto& [at, value] : bytes) {
            // The checked access throws for an offset beyond the block. A negative offset throws
            // too, because the cast turns it into a very large index.
            block.at(static_cast<std::size_t>(at)) = value;
        }
        emulator().setGlobals(block);
    }
    // Stores a reading as two bytes, low byte first: 700 is 0x02BC, so 0xBC goes to the offset and
    // 0x02 to the next one. Callers pass values from 0 up; a failed reading is made with a fault
    // instead.
    void setLive(int offset, int value) {
        setBytes(
            {{offset, static_cast<std::uint8_t>(value & 0xFF)}, {offset + 1, static_cast<std::uint8_t>(value >> 8)}});
    }

    TY262_Hardware_Options& open() { return openDialog(nullptr, 10900, "TY262_Hardware_Options", wxSize(400, 400)); }

    // Compares the open dialog's whole window tree with the layout for these values. The
    // mismatches come back as text, so an empty string means a match and a failure prints what
    // differs.
    void expectShows(const TY262Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty262Layout(shown))), "");
    }
};

// ---- Opening ------------------------------------------------------------------

TEST(TY262HardwareOptionsTest, TheMainWindowsTableMakesThisDialogForThePedal) {
    TY262Bed bed;
    // The registration has to come before the lookup, which is expected to find this dialog's row
    // for the emulated pedal's device.
    orvel::registerTY262HardwareOptions();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.pedal().device());
    ASSERT_NE(row, nullptr);
    // The deleter calls Destroy, the toolkit's way to dispose of a top-level window, since pending
    // events may still refer to it. The pointer also cleans up when an ASSERT leaves the test
    // early.
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &bed.pedal().device())),
        [](wxDialog* d) { d->Destroy(); });
    auto* dialog = dynamic_cast<TY262_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), 10900);
    EXPECT_EQ(dialog->GetName(), "dialog");
    // With this style, command events from the dialog's controls stop at the dialog and do not
    // travel on to its parent window.
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY262_Hardware_Options"));
    EXPECT_EQ(orvel::hardwareOptionsTitle(*row, bed.pedal().device()), "Oskaran Reverb Hardware Options");
}

// Blocks as the pedal reports them, and what every control then shows.
TEST(TY262HardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutSending) {
    struct Case {
        const char* name;
        std::map<int, std::uint8_t> bytes;
        TY262Shown shown;
    };
    // The first case gives each spin a distinct value from two bytes: 0x2C and 1 make 300, 0x90
    // and 1 make 400, 0x9A and 1 make 410, 0xF0 and 0 make 240. A swapped pair or byte order would
    // therefore show.
    const Case cases[] = {
        {"every list at its last item, every box on, calibration values little-endian",
         {{0, 1},  {1, 15},    {2, 1},  {3, 3},     {4, 1},  {5, 1},     {6, 1},  {7, 3},
          {8, 3},  {9, 1},     {10, 1}, {11, 0x2C}, {12, 1}, {13, 0x90}, {14, 1}, {15, 0x9A},
          {16, 1}, {17, 0xF0}, {18, 0}, {19, 1},    {20, 7}, {21, 1},    {22, 1}},
         {{"Active Analog (Buffered)", "16", "Toggle Single A/B Mode", "Toggle Single A/B Mode",
           "Toggle Single A/B Mode", "Engaged", "Dual Cascade", "Pre-Processing External Loop"},
          {1, 1, 1, 1, 1, 1, 1},
          {300, 400, 410, 240}}},
        // Channel byte 0 is channel "1"; kill dry lives in byte 19, and any
        // non-zero byte turns a box on.
        {"all zero but kill dry",
         {{19, 2}},
         {{"True Bypass (Relay)", "1", "Increment Preset", "Increment Preset", "Increment Preset", "Bypass",
           "Dual Parallel", "Auto Detect - Default"},
          {0, 0, 0, 0, 1, 0, 0},
          {0, 0, 0, 0}}},
        // A list byte beyond its items selects nothing; a calibration value
        // above 1023 shows the spin's top.
        {"bytes outside what the controls offer",
         {{0, 2}, {1, 16}, {3, 9}, {8, 4}, {20, 8}, {13, 0xFF}, {14, 0xFF}},
         {{"", "", "", "Increment Preset", "", "Bypass", "Dual Parallel", ""}, {0, 0, 0, 0, 0, 0, 0}, {0, 1023, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own pedal and dialog, so neither bytes nor read counts carry over
        // from the case before.
        TY262Bed bed;
        // The block must be in place before the dialog opens, because opening is the one read this
        // test allows.
        bed.setBytes(c.bytes);
        bed.open();
        bed.expectShows(c.shown);
        EXPECT_EQ(bed.settingsReads(), 1);
        // Filling the controls from the block must not pass for user input. If it did, opening the
        // dialog would write the settings straight back to the pedal.
        EXPECT_EQ(bed.options(), std::vector<Option>{});
    }
}

// A failed read is no block of zeros: the controls keep their creation
// values (no list selects anything), nothing is sent, and a title click with
// the pedal answering shows the block.
TEST(TY262HardwareOptionsTest, AFailedOpeningReadLeavesTheCreationValuesAndTheTitleTriesAgain) {
    TY262Bed bed;
    // Non-zero bytes make the failure visible: if this block were shown after all, channel "5",
    // kill dry and a minimum of 300 would appear in place of the creation values.
    bed.setBytes({{1, 4}, {19, 1}, {11, 0x2C}, {12, 0x01}});
    // The fault is used up by the opening read, so the read made by the title click further down
    // is answered.
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    bed.open();
    bed.expectShows(kTY262Creation);
    // A request without a reply still counts as a read, which shows that the dialog asked once and
    // did not retry by itself.
    EXPECT_EQ(bed.settingsReads(), 1);

    clickTitle(bed.dialog());
    EXPECT_EQ(bed.settingsReads(), 2);
    bed.expectShows({{"True Bypass (Relay)", "5", "Increment Preset", "Increment Preset", "Increment Preset", "Bypass",
                      "Dual Parallel", "Auto Detect - Default"},
                     {0, 0, 0, 0, 1, 0, 0},
                     {300, 0, 0, 0}});
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

TEST(TY262HardwareOptionsTest, TheTitleReadsAgainAndAFailedReadKeepsWhatIsShown) {
    TY262Bed bed;
    bed.setBytes({{1, 4}, {9, 1}, {11, 0x2C}, {12, 0x01}});
    bed.open();
    const TY262Shown first{{"True Bypass (Relay)", "5", "Increment Preset", "Increment Preset", "Increment Preset",
                            "Engaged", "Dual Parallel", "Auto Detect - Default"},
                           {0, 0, 0, 0, 0, 0, 0},
                           {300, 0, 0, 0}};
    bed.expectShows(first);

    // The pedal's settings change elsewhere.
    bed.setBytes({{1, 9}, {9, 0}, {20, 5}, {22, 1}, {11, 0xF4}, {17, 0x10}});
    // The fault goes in after the bytes have changed, so the first click would reveal new values
    // if it took anything from the failed read.
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    clickTitle(bed.dialog());
    EXPECT_EQ(bed.settingsReads(), 2);
    bed.expectShows(first);

    clickTitle(bed.dialog());
    EXPECT_EQ(bed.settingsReads(), 3);
    // Byte 12 still holds 1 from the first block, so the new low byte 0xF4 makes 256 + 244 = 500.
    // Channel byte 9 is shown as "10", and routing byte 5 is the sixth item.
    bed.expectShows({{"True Bypass (Relay)", "10", "Increment Preset", "Increment Preset", "Increment Preset", "Bypass",
                      "Dual Parallel", "Dual Mono (Independent Stereo)"},
                     {0, 0, 0, 0, 0, 0, 1},
                     {500, 0, 0, 16}});
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

// ---- What the controls send ----------------------------------------------------

TEST(TY262HardwareOptionsTest, EachControlSendsItsOptionAtOnce) {
    // A case performs one action and lists the exact reports it causes, in order. The spins field
    // holds what the named fields show afterwards; when it is empty, no spin is checked.
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        std::vector<Report> requests;  // 0x6F, id, value big-endian
        std::vector<std::pair<int, double>> spins;
    };
    // An option id is not the offset of the setting in the block. Kill dry is option 15 but byte
    // 19, and routing is option 16 but byte 20. A calibration value is one option yet two bytes,
    // and its byte order differs: 410 goes out as 0x01, 0x9A and is stored as 0x9A, 0x01.
    const Case cases[] = {
        {"MIDI channel 16", [](wxWindow& d) { choose(d, kTY262MidiChannel, 15); }, {{0x6F, 1, 0x00, 15}}, {}},
        // Footswitch and control-input functions go out as the selection, no offset.
        {"footswitch 2 toggles single A/B",
         [](wxWindow& d) { choose(d, kTY262Footswitch2, 3); },
         {{0x6F, 8, 0x00, 3}},
         {}},
        {"control input decrements", [](wxWindow& d) { choose(d, kTY262SwitchFunction, 1); }, {{0x6F, 3, 0x00, 1}}, {}},
        {"pre-processing external loop", [](wxWindow& d) { choose(d, kTY262Routing, 7); }, {{0x6F, 16, 0x00, 7}}, {}},
        {"kill dry on", [](wxWindow& d) { tick(d, kTY262KillDry, true); }, {{0x6F, 15, 0x00, 1}}, {}},
        {"hub expression off", [](wxWindow& d) { tick(d, 10915, false); }, {{0x6F, 18, 0x00, 0}}, {}},
        {"control-input Reset",
         [](wxWindow& d) { click(d, kTY262ControlReset); },
         {{0x6F, 13, 0x01, 0x9A}, {0x6F, 14, 0x00, 0xF0}},
         {{kTY262ControlMin, 410}, {kTY262ControlRange, 240}, {kTY262ExpressionMin, 0}, {kTY262ExpressionRange, 920}}},
        {"expression Reset",
         [](wxWindow& d) { click(d, kTY262ExpressionReset); },
         {{0x6F, 11, 0x00, 0x00}, {0x6F, 12, 0x03, 0xFF}},
         {{kTY262ExpressionMin, 0}, {kTY262ExpressionRange, 1023}, {kTY262ControlMin, 0}, {kTY262ControlRange, 920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY262Bed bed;
        // The pedal does not answer, so the spins keep 0 and 920 as created.
        bed.pedal().injectFault(orvel::sim::Fault::noReply());
        bed.open();
        // The boxes are unchecked at this point, so the case that turns hub expression off does
        // not change what is shown, and a request with value 0 is still expected.
        c.act(bed.dialog());
        // The whole vector is compared, so an extra request or a Reset that sends its range before
        // its minimum fails as well.
        EXPECT_EQ(bed.optionRequests(), c.requests);
        // The Reset cases check both groups: the one that was reset shows its defaults, while the
        // other still shows 0 and 920.
        for (const auto& [id, value] : c.spins) {
            EXPECT_EQ(spin(bed.dialog(), id), value) << id;
        }
    }
}

// Typed with real key presses: a number beyond the range is clamped and sent
// once; a text that is no number puts the shown value back and sends nothing.
TEST(TY262HardwareOptionsTest, TypedSpinTextIsCommittedOnEnter) {
    TY262Bed bed;
    bed.setBytes({{13, 0x90}, {14, 0x01}});
    bed.open();
    // Real key presses need a field that is on screen. The spins sit inside the collapsed pane, so
    // it is expanded and laid out first, and the dialog is raised to receive the keys.
    dynamic_cast<wxCollapsiblePane&>(find(bed.dialog(), kTY262Pane)).Expand();
    bed.dialog().Layout();
    bed.dialog().Raise();
    auto& range = dynamic_cast<wxSpinCtrlDouble&>(find(bed.dialog(), kTY262ExpressionRange));
    // 0x0190 is 400. The check on "abc" rests on this starting value, so the test stops here if it
    // is not shown.
    ASSERT_EQ(range.GetValue(), 400);
    SpinTyper typer(range);

    typer.typeAndEnter("abc");
    EXPECT_EQ(range.GetValue(), 400);
    EXPECT_EQ(bed.options(), std::vector<Option>{});

    typer.typeAndEnter("2000");
    EXPECT_EQ(range.GetValue(), 1023);
    // Comparing the full list shows that the clamped 1023 went out once, that 2000 itself was not
    // sent and that the minimum was left alone.
    EXPECT_EQ(bed.options(), (std::vector<Option>{{12, 1023}}));
}

// ---- Calibration -----------------------------------------------------------------

struct TY262GroupCase {
    // Describes one calibration group, so the same sweep can run on either input. It holds the
    // window ids, the offset of the live reading and the option ids of the results, plus the other
    // group's spins, which must not move.
    const char* name;
    // A pointer to the dialog's accessor for this group. It is applied to the dialog opened in
    // each round, since the binding belongs to that dialog.
    orvel::CalibrationBinding* (TY262_Hardware_Options::*binding)() const;
    int calibrate, minimum, range;
    int liveAt;
    int minimumOption, rangeOption;
    int otherMinimum, otherRange;
};

const TY262GroupCase kTY262Groups[] = {
    {"expression", &TY262_Hardware_Options::expressionCalibration, kTY262ExpressionCalibrate, kTY262ExpressionMin,
     kTY262ExpressionRange, kTY262ExpressionLiveAt, 11, 12, kTY262ControlMin, kTY262ControlRange},
    {"control input", &TY262_Hardware_Options::controlInputCalibration, kTY262ControlCalibrate, kTY262ControlMin,
     kTY262ControlRange, kTY262ControlLiveAt, 13, 14, kTY262ExpressionMin, kTY262ExpressionRange},
};

// A failed tick in the middle is skipped: it neither widens the span nor
// counts as a reading of 0.
TEST(TY262HardwareOptionsTest, ASweptInputIsShownAndStopSendsMinimumThenRange) {
    for (const TY262GroupCase& g : kTY262Groups) {
        SCOPED_TRACE(g.name);
        TY262Bed bed;
        // Both groups start from non-zero stored values: 16 and 32 for expression, 410 and 240 for
        // the control input. A group that wrongly reset the other one would be noticed.
        bed.setBytes({{15, 0x9A}, {16, 0x01}, {17, 0xF0}, {11, 0x10}, {13, 0x20}});
        bed.open();
        const double otherMinimum = spin(bed.dialog(), g.otherMinimum);
        const double otherRange = spin(bed.dialog(), g.otherRange);
        orvel::CalibrationBinding& group = *(bed.dialog().*g.binding)();
        // The same button starts and stops a run; its label tells which of the two the next click
        // will do.
        click(bed.dialog(), g.calibrate);
        EXPECT_EQ(label(bed.dialog(), g.calibrate), "Stop and Set");
        // -1 stands for a tick whose read fails. The answered readings span 300 to 700, giving
        // minimum 300 and range 400; a failed read taken as 0 would give 0 and 700.
        for (int live : {500, 300, -1, 700}) {
            if (live < 0) {
                bed.pedal().injectFault(orvel::sim::Fault::noReply());
            } else {
                bed.setLive(g.liveAt, live);
            }
            // Each call runs one tick by hand, so the test need not wait for the timer and knows
            // which reading each tick sees.
            fire(group);
        }
        EXPECT_EQ(spin(bed.dialog(), g.minimum), 300);
        EXPECT_EQ(spin(bed.dialog(), g.range), 400);
        // The spins already follow the sweep, but the pedal hears nothing until the run is
        // stopped.
        EXPECT_EQ(bed.options(), std::vector<Option>{});

        click(bed.dialog(), g.calibrate);
        EXPECT_EQ(label(bed.dialog(), g.calibrate), "Calibrate");
        EXPECT_FALSE(group.timer().IsRunning());
        EXPECT_EQ(bed.options(), (std::vector<Option>{{g.minimumOption, 300}, {g.rangeOption, 400}}));
        EXPECT_EQ(spin(bed.dialog(), g.otherMinimum), otherMinimum);
        EXPECT_EQ(spin(bed.dialog(), g.otherRange), otherRange);
    }
}

// Both inputs calibrated at once: each group follows its own live reading
// with its own timer and blinks its own indicator.
TEST(TY262HardwareOptionsTest, BothGroupsRunAtTheSameTime) {
    TY262Bed bed;
    bed.open();
    auto& expression = *bed.dialog().expressionCalibration();
    auto& control = *bed.dialog().controlInputCalibration();
    const std::vector<wxWindow*> lamps = calibrationIndicators(bed.dialog(), kTY262Pane);
    // The checks below index lamps 0 and 1, so the test must end here if the pane does not hold
    // exactly two.
    ASSERT_EQ(lamps.size(), 2u);
    click(bed.dialog(), kTY262ExpressionCalibrate);
    click(bed.dialog(), kTY262ControlCalibrate);
    ASSERT_TRUE(expression.timer().IsRunning());
    ASSERT_TRUE(control.timer().IsRunning());
    // Toolkit timers that report to the same handler are told apart by id, so equal ids could send
    // one group's tick to the other.
    EXPECT_NE(expression.timer().GetId(), control.timer().GetId());

    const wxColour green(0, 255, 0);
    const wxColour grey(128, 128, 128);
    // Three expression ticks light its indicator; the control input has had one.
    for (const auto& [expressionLive, controlLive] : {std::pair{100, 600}, {200, 0}, {900, 0}}) {
        // Both readings are written even when the control input does not tick. Its 0 is then in
        // the block the expression tick reads, and a group that took the wrong offset would show
        // it.
        bed.setLive(kTY262ExpressionLiveAt, expressionLive);
        bed.setLive(kTY262ControlLiveAt, controlLive);
        fire(expression);
        // 0 marks a round without a control-input tick. That group has therefore seen just 600
        // when the lamps are compared.
        if (controlLive != 0) {
            fire(control);
        }
    }
    EXPECT_EQ(lamps[0]->GetBackgroundColour(), green);
    EXPECT_EQ(lamps[1]->GetBackgroundColour(), grey);
    // The second control tick follows the rounds that held 0. A minimum of 600 and a range of 50
    // show that the group recorded nothing between its own ticks.
    bed.setLive(kTY262ControlLiveAt, 650);
    fire(control);
    EXPECT_EQ(spin(bed.dialog(), kTY262ExpressionMin), 100);
    EXPECT_EQ(spin(bed.dialog(), kTY262ExpressionRange), 800);
    EXPECT_EQ(spin(bed.dialog(), kTY262ControlMin), 600);
    EXPECT_EQ(spin(bed.dialog(), kTY262ControlRange), 50);

    click(bed.dialog(), kTY262ControlCalibrate);
    EXPECT_TRUE(expression.timer().IsRunning());
    click(bed.dialog(), kTY262ExpressionCalibrate);
    // The order follows the order of stopping: the control input was stopped first, so its minimum
    // and range precede the expression pair.
    EXPECT_EQ(bed.options(), (std::vector<Option>{{13, 600}, {14, 50}, {11, 100}, {12, 800}}));
}

TEST(TY262HardwareOptionsTest, ClosingDuringARunStopsItWithoutSending) {
    TY262Bed bed;
    bed.open();
    click(bed.dialog(), kTY262ExpressionCalibrate);
    click(bed.dialog(), kTY262ControlCalibrate);
    // Both timers must be running first, or finding them stopped after Close would prove nothing.
    ASSERT_TRUE(bed.dialog().expressionCalibration()->timer().IsRunning());
    ASSERT_TRUE(bed.dialog().controlInputCalibration()->timer().IsRunning());

    // The dialog object is still used after Close to look at the timers, so closing must not
    // destroy it right away.
    bed.dialog().Close();
    EXPECT_FALSE(bed.dialog().expressionCalibration()->timer().IsRunning());
    EXPECT_FALSE(bed.dialog().controlInputCalibration()->timer().IsRunning());
    // Stopping a run with the button sends two options. Closing drops the run and sends none.
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

// ---- Devices of other classes ------------------------------------------------------

// The model-263 pedal is a TY262_USB by inheritance and answers the same
// settings read and 16-bit 0x6F; the model 260 answers the read too. Neither
// is exactly a TY262_USB, so nothing reaches them, not even from a
// calibration tick.
TEST(TY262HardwareOptionsOtherDeviceTest, ADeviceOfAnotherClassIsNeverReadOrWritten) {
    for (auto model : {Family26xEmulator::Model::Dravmor, Family26xEmulator::Model::Velmora}) {
        SCOPED_TRACE(static_cast<int>(model));
        TY262Bed bed(model);
        // The block holds values that differ from the creation state, so a read that slipped
        // through would change the list, the box and the spins compared below.
        bed.setBytes({{0, 1}, {1, 7}, {8, 2}, {11, 0x2C}, {12, 0x01}, {19, 1}});
        bed.open();
        bed.expectShows(kTY262Creation);

        choose(bed.dialog(), kTY262MidiChannel, 15);
        tick(bed.dialog(), kTY262KillDry, true);
        click(bed.dialog(), kTY262ControlReset);
        // A full run on each input: start, two ticks, stop. The ticks would be reads and the stop
        // would be writes if the device were accepted.
        for (const TY262GroupCase& g : kTY262Groups) {
            click(bed.dialog(), g.calibrate);
            fire(*(bed.dialog().*g.binding)());
            fire(*(bed.dialog().*g.binding)());
            click(bed.dialog(), g.calibrate);
        }
        clickTitle(bed.dialog());
        // This counts reports of every kind, so reads are caught too, while the next line looks at
        // writes from the emulator's side.
        EXPECT_EQ(bed.sent(), std::vector<Report>{});
        EXPECT_TRUE(bed.emulator().globalWrites().empty());
    }
}

}  // namespace

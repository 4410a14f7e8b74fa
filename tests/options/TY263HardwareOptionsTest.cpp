// The model-263 hardware options dialog over an emulated pedal: what it reads
// when it opens and when the title is clicked, how each row codes its byte or
// bit (lists counted from one, boxes checked when their bit is clear), what
// each control sends (byte-exact), the firmware-gated box, the two
// calibrations, and that a model-262 device, which speaks the same commands,
// is never read or written.

#include "device/models/TY263_USB.h"
#include "options/CalibratedDialogChecks.h"
#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogBed.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY263_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"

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
using orvel::sim::Fault;
using orvel::sim::Report;
using orvel::test::ExpectedWindow;
using Option = std::pair<int, int>;  // id, value

// The title has an id of its own here, so the tests press it by id and need no search by text. As
// with the other ids, these name windows; the option numbers sent to the pedal are different.
constexpr int kTY263Title = 11026;
constexpr int kTY263Pane = 11017;
constexpr int kTY263Bypass = 11001;
constexpr int kTY263MidiChannel = 11002;
constexpr int kTY263KillDry = 11006;
constexpr int kTY263Footswitch1 = 11008;
constexpr int kTY263Footswitch2 = 11009;
constexpr int kTY263Routing = 11011;
constexpr int kTY263TapRight = 11016;
constexpr int kTY263HoldTime = 11027;
constexpr int kTY263DecrementEnabled = 11029;
constexpr int kTY263IncrementEnabled = 11030;
constexpr int kTY263RecallStates = 11031;
constexpr int kTY263SumToMono = 11032;
constexpr int kTY263ExpressionMin = 11018;
constexpr int kTY263ExpressionRange = 11019;
constexpr int kTY263ExpressionCalibrate = 11020;
constexpr int kTY263ExpressionReset = 11021;
constexpr int kTY263ControlMin = 11022;
constexpr int kTY263ControlRange = 11023;
constexpr int kTY263ControlCalibrate = 11024;
constexpr int kTY263ControlReset = 11025;

// ---- The expected window tree -------------------------------------------------

const std::vector<wxString> kTY263FootswitchItems = {"Increment Preset", "Decrement Preset", "Tap Tempo"};
// The three toggle lists share these items, and the byte is the plain index: 0 is "Quarter" and 5
// is "Sixteenth".
const std::vector<wxString> kTapItems = {"Quarter", "Dotted Eighth", "Golden Ratio", "Eighth", "Triplet", "Sixteenth"};

// The rows on screen: id, caption (a box's own text), the list's items (none
// for a box).
const std::vector<std::tuple<int, const char*, std::vector<wxString>>> kRows = {
    {kTY263Bypass, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}},
    {kTY263MidiChannel, "MIDI Channel", midiChannels()},
    {11003, "Control Input Function", {"Orvel Hub/Expression", "Increment Preset", "Decrement Preset", "Tap Tempo"}},
    {11004, "Preset Extension Mode", {}},
    {11005, "Delay and Reverb Trails Mode", {}},
    {kTY263KillDry, "Kill Dry Mode", {}},
    {11007,
     "Knob Action after Preset Recall",
     {"Always Write", "Show Preset Value", "Write after Preset Value is reached"}},
    {kTY263Footswitch1, "Ext. Footswitch 1 Function", kTY263FootswitchItems},
    {kTY263Footswitch2, "Ext. Footswitch 2 Function", kTY263FootswitchItems},
    {11010, "Power Up State", {"Both Bypassed", "Delay Engaged", "Reverb Engaged", "Both Engaged"}},
    {kTY263Routing,
     "Default I/O Routing Option",
     {"Auto Detect - Default", "Mono In, Stereo Out", "Stereo In, Stereo Out"}},
    {11012, "Keep Delay Time Constant with Preset Change", {}},
    {11013, "Enable Tap Tempo on Delay/Tap Footswitch", {}},
    {11014, "Tap Tempo Toggle Left", kTapItems},
    {11015, "Tap Tempo Toggle Middle", kTapItems},
    {kTY263TapRight, "Tap Tempo Toggle Right", kTapItems},
    {kTY263HoldTime,
     "Delay Bypass Hold Time",
     {"100ms", "200ms", "300ms", "400ms", "500ms", "600ms", "700ms", "800ms", "900ms", "1 second"}},
    {kTY263DecrementEnabled, "Enable Delay/Tap Footswitch Preset Decrement Function", {}},
    {kTY263IncrementEnabled, "Enable Reverb Footswitch Preset Increment Function", {}},
    {kTY263RecallStates, "Recall Effect On/Off States On Preset Increment/Decrement", {}},
    {kTY263SumToMono, "Sum Stereo Delays to Mono if Output 2 Disconnected", {}},
};

// What the rows show, in row order: a list's selected text ("" for none), a
// box's "1" or "0"; then the spins: expression Min, Range, control-input Min,
// Range.
struct TY263Shown {
    // One entry for each row of kRows, 21 in all, at the same index. Tests change single rows by
    // number: 1 is the MIDI channel, 8 footswitch 2, 17 the decrement box and 18 the increment
    // box. A row inserted in kRows shifts these.
    std::vector<wxString> rows;
    std::vector<double> spins;
};

// As created: no list item selected (the dialog preselects none, and this
// toolkit then shows an empty list), every box off.
const TY263Shown kTY263Creation{
    {"", "", "", "0", "0", "0", "", "", "", "", "", "0", "0", "", "", "", "", "0", "0", "0", "0"}, {0, 920, 0, 920}};

// An answered all-zero block: data, not a failure. The footswitch lists,
// counted from one, select nothing, and the two boxes shown inverted are on.
const TY263Shown kZeroBlock{{"True Bypass (Relay)",
                             "1",
                             "Orvel Hub/Expression",
                             "0",
                             "0",
                             "0",
                             "Always Write",
                             "",
                             "",
                             "Both Bypassed",
                             "Auto Detect - Default",
                             "0",
                             "0",
                             "Quarter",
                             "Quarter",
                             "Quarter",
                             "100ms",
                             "1",
                             "1",
                             "0",
                             "0"},
                            {0, 0, 0, 0}};

// Turns kRows and the shown values into the full list of expected windows. The row table fixes
// ids, captions and items, so what differs between tests is just the selected texts, the box
// states and the spins.
std::vector<ExpectedWindow> ty263Layout(const TY263Shown& shown) {
    std::vector<ExpectedWindow> rows;
    // The id is a parameter because the title has its own, while the list captions use the static
    // one.
    const auto text = [&](int id, const wxString& caption) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyStaticText";
        r.name = "staticText";
        r.label = caption;
        rows.push_back(r);
    };
    text(kTY263Title, "Hardware Options (Global)");

    // The index runs through kRows and shown.rows together. Nothing checks their sizes against
    // each other, so a shown value with too few entries would be read past its end.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const auto& [id, caption, items] = kRows[i];
        ExpectedWindow r;
        r.id = id;
        // An empty item list marks a box. A list control must therefore have at least one item in
        // the table.
        if (items.empty()) {
            r.className = "wxCheckBox";
            r.name = "check";
            r.label = caption;
            // The text "1" means checked, and any other text counts as unchecked. The inversion of
            // the two enable boxes is not applied here: the shown values state what is on screen,
            // not the pedal's bit.
            r.value = shown.rows[i] == "1" ? 1 : 0;
        } else {
            // The caption's row is pushed before the choice's own row, in the order the two
            // windows have in the dialog.
            text(wxID_STATIC, caption);
            r.className = "wxtyChoice";
            r.name = "choice";
            r.items = items;
            r.selection = shown.rows[i];
        }
        rows.push_back(r);
    }

    rows.push_back(collapsiblePaneRow(kTY263Pane));

    // The expression group comes first, matching the first two spins. The default row form is used
    // here, while the model-262 layout asks for unnamed spins.
    appendCalibrationGroups(rows,
                            {
                                {"Expression Pedal Input Calibration", kTY263ExpressionMin, kTY263ExpressionRange,
                                 kTY263ExpressionCalibrate, kTY263ExpressionReset},
                                {"Control Input Calibration", kTY263ControlMin, kTY263ControlRange,
                                 kTY263ControlCalibrate, kTY263ControlReset},
                            },
                            shown.spins, CalibrationRowForm());
    return rows;
}

// ---- The bed ------------------------------------------------------------------

class TY263Bed : public OptionsDialogBed<TY263_Hardware_Options, Family26xEmulator> {
public:
    // A pedal identified at the firmware 1.`minor` (so the device knows it),
    // with an all-zero settings block.
    explicit TY263Bed(int minor = 20, Family26xEmulator::Model model = Family26xEmulator::Model::Dravmor)
        : OptionsDialogBed(makeEmulator(model, minor)) {
        // The query has to run before a dialog opens, since the mono-sum box is enabled or
        // disabled by the firmware version the device has learned.
        pedal().device().queryDeviceInfo();
        // The zero block has the size of the emulator's own, so the offsets used by the tests stay
        // inside it.
        emulator().setGlobals(std::vector<std::uint8_t>(emulator().globals().size(), 0));
    }

    // Overwrites the listed bytes in a copy of the current block and stores the copy, so settings
    // made earlier in a test survive. An offset outside the block throws.
    void setBytes(const std::map<int, std::uint8_t>& bytes) {
        std::vector<std::uint8_t> block = emulator().globals();
        for (const auto& [at, value] : bytes) {
            block.at(static_cast<std::size_t>(at)) = value;
        }
        emulator().setGlobals(block);
    }
    // Low byte first, as the block stores its 16-bit values: 900 is 0x0384, so 0x84 goes to the
    // offset and 0x03 after it.
    void setLive(int offset, int value) {
        setBytes(
            {{offset, static_cast<std::uint8_t>(value & 0xFF)}, {offset + 1, static_cast<std::uint8_t>(value >> 8)}});
    }

    TY263_Hardware_Options& open() { return openDialog(nullptr, 11000, "TY263_Hardware_Options", wxSize(400, 400)); }

    // Checks the whole window tree at once, so a test that changes one setting also proves that
    // the other rows stayed as they were.
    void expectShows(const TY263Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty263Layout(shown))), "");
    }

private:
    // Static because it runs to produce the argument of the base constructor, when the bed itself
    // does not exist yet.
    static std::shared_ptr<Family26xEmulator> makeEmulator(Family26xEmulator::Model model, int minor) {
        auto pedal = std::make_shared<Family26xEmulator>(model);
        // The version is set before the emulator is handed on, so the device info query in the
        // constructor already reports it.
        pedal->setFirmwareVersion(1, minor);
        return pedal;
    }
};

// ---- Opening ------------------------------------------------------------------

TEST(TY263HardwareOptionsTest, TheMainWindowsTableMakesThisDialogForThePedal) {
    TY263Bed bed;
    orvel::registerTY263HardwareOptions();
    // The pedal's class derives from TY262_USB, so the row found must be the one for its own
    // class. The cast further down confirms that the dialog made from it is the model-263 one.
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.pedal().device());
    ASSERT_NE(row, nullptr);
    // A top-level toolkit window is released with Destroy rather than delete, also when one of the
    // ASSERTs ends the test early.
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &bed.pedal().device())),
        [](wxDialog* d) { d->Destroy(); });
    auto* dialog = dynamic_cast<TY263_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), 11000);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY263_Hardware_Options"));
}

// Blocks as the pedal reports them, and what every control then shows.
TEST(TY263HardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutSending) {
    struct Case {
        const char* name;
        std::map<int, std::uint8_t> bytes;
        TY263Shown shown;
    };
    // Byte 31 packs four boxes. Bit 0 is recall states and bit 3 the mono sum, both checked when
    // set; bits 1 and 2 disable decrement and increment, so these boxes are checked when clear.
    // 0x02 unchecks decrement alone, and 0x0D, bits 0, 2 and 3, leaves increment as the one
    // unchecked box of the four.
    const Case cases[] = {
        {"every list at its last item; byte 31 with only the decrement function disabled",
         {{0, 1},    {1, 15},    {2, 3},     {3, 1},     {4, 1},     {5, 3},     {6, 3},     {7, 3},     {8, 2},
          {9, 0x2C}, {10, 0x01}, {11, 0x58}, {12, 0x02}, {13, 0x9A}, {14, 0x01}, {15, 0xF0}, {16, 0x00}, {17, 1},
          {18, 2},   {19, 1},    {20, 1},    {21, 5},    {22, 5},    {23, 5},    {30, 9},    {31, 0x02}},
         {{"Active Analog (Buffered)",
           "16",
           "Tap Tempo",
           "1",
           "1",
           "1",
           "Write after Preset Value is reached",
           "Tap Tempo",
           "Tap Tempo",
           "Both Engaged",
           "Stereo In, Stereo Out",
           "1",
           "1",
           "Sixteenth",
           "Sixteenth",
           "Sixteenth",
           "1 second",
           "0",
           "1",
           "0",
           "0"},
          {300, 600, 410, 240}}},
        {"footswitches counted from one; the other flag bits",
         {{5, 1}, {6, 2}, {31, 0x0D}},
         {{"True Bypass (Relay)",
           "1",
           "Orvel Hub/Expression",
           "0",
           "0",
           "0",
           "Always Write",
           "Increment Preset",
           "Decrement Preset",
           "Both Bypassed",
           "Auto Detect - Default",
           "0",
           "0",
           "Quarter",
           "Quarter",
           "Quarter",
           "100ms",
           "1",
           "0",
           "1",
           "1"},
          {0, 0, 0, 0}}},
        // A byte beyond a list's items, and a footswitch byte of 0, select
        // nothing; the flags' upper bits are not this dialog's.
        {"all zero", {}, kZeroBlock},
        {"bytes outside what the controls offer",
         {{0, 5}, {1, 16}, {5, 0}, {6, 4}, {18, 3}, {30, 10}, {31, 0xF0}, {11, 0xFF}, {12, 0xFF}},
         {{"",
           "",
           "Orvel Hub/Expression",
           "0",
           "0",
           "0",
           "Always Write",
           "",
           "",
           "Both Bypassed",
           "",
           "0",
           "0",
           "Quarter",
           "Quarter",
           "Quarter",
           "",
           "1",
           "1",
           "0",
           "0"},
          {0, 1023, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bed per case starts from zeros again, so bytes that a case does not list are 0 and
        // not left over from the previous one.
        TY263Bed bed;
        bed.setBytes(c.bytes);
        bed.open();
        bed.expectShows(c.shown);
        // One read has to supply all rows and all four spins; a separate read per group would be
        // counted here.
        EXPECT_EQ(bed.settingsReads(), 1);
        // Setting lists, boxes and spins from the block must stay silent, or opening the dialog
        // would send its own display back to the pedal.
        EXPECT_EQ(bed.options(), std::vector<Option>{});
    }
}

// A failed read is no block of zeros (which would show both preset
// functions enabled and the footswitch lists empty): the controls keep their
// creation values, nothing is sent, and they still send what the user picks.
TEST(TY263HardwareOptionsTest, AFailedOpeningReadLeavesTheCreationValues) {
    TY263Bed bed;
    // These bytes would show channel "8", "Tap Tempo" for footswitch 1, a checked mono sum and an
    // expression minimum of 300. None of that may appear when the read fails.
    bed.setBytes({{1, 7}, {5, 3}, {31, 0x08}, {9, 0x2C}, {10, 0x01}});
    bed.pedal().injectFault(Fault::noReply());
    bed.open();
    // The clearest difference from an answered zero block lies in the two enable boxes and the
    // spin ranges: unchecked and 920 here, checked and 0 there.
    bed.expectShows(kTY263Creation);
    EXPECT_EQ(bed.settingsReads(), 1);
    EXPECT_EQ(bed.options(), std::vector<Option>{});

    // The fault covered the opening read alone, so this choice reaches the pedal. The index is the
    // value: item 15 is channel 16 and goes out as 15.
    choose(bed.dialog(), kTY263MidiChannel, 15);
    EXPECT_EQ(bed.options(), (std::vector<Option>{{1, 15}}));
}

TEST(TY263HardwareOptionsTest, TheTitleReadsAgainAndAFailedReadKeepsWhatIsShown) {
    TY263Bed bed;
    // Bytes 13 and 14 hold the control input's minimum, 0x012C or 300. Bit 1 of byte 31 turns the
    // decrement box off and leaves increment on.
    bed.setBytes({{1, 4}, {6, 3}, {31, 0x02}, {13, 0x2C}, {14, 0x01}});
    bed.open();
    // Starting from the zero block leaves just the rows that the bytes above change to be stated.
    TY263Shown first = kZeroBlock;
    first.rows[1] = "5";
    first.rows[8] = "Tap Tempo";
    first.rows[17] = "0";
    first.rows[18] = "1";
    first.spins = {0, 0, 300, 0};
    bed.expectShows(first);

    // The pedal's settings change elsewhere.
    bed.setBytes({{1, 9}, {6, 1}, {31, 0x04}, {13, 0xF4}, {14, 0x01}});
    // The block has already changed, so a failed read that altered any control would make the next
    // comparison fail.
    bed.pedal().injectFault(Fault::noReply());
    pressTitle(bed.dialog(), kTY263Title);
    EXPECT_EQ(bed.settingsReads(), 2);
    // The earlier values stay. They do not fall back to the creation state, which is what a failed
    // opening read leaves.
    bed.expectShows(first);

    pressTitle(bed.dialog(), kTY263Title);
    EXPECT_EQ(bed.settingsReads(), 3);
    // The second read must replace both flag boxes: byte 31 goes from 0x02 to 0x04, so decrement
    // becomes checked and increment unchecked.
    TY263Shown second = first;
    second.rows[1] = "10";
    // Footswitch byte 1 is the first item, since this list counts from one. A plain index would
    // show "Decrement Preset".
    second.rows[8] = "Increment Preset";
    second.rows[17] = "1";
    second.rows[18] = "0";
    // 0xF4 with a high byte of 1 is 500. The other three spins stay at 0 because their bytes were
    // not touched.
    second.spins = {0, 0, 500, 0};
    bed.expectShows(second);
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

// ---- What the controls send ----------------------------------------------------

TEST(TY263HardwareOptionsTest, EachControlSendsItsOptionAtOnce) {
    // One user action with the reports it must cause, byte for byte and in order, and optionally
    // the values some spins show afterwards.
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        std::vector<Report> requests;  // 0x6F, id, value big-endian
        std::vector<std::pair<int, double>> spins;
    };
    // Footswitch lists send the index plus one, so item 2 goes out as 3; the other lists send the
    // index itself. The decrement and increment boxes send the opposite of their check mark. The
    // flags share byte 31 in the block, yet each has its own option, so changing one sends no
    // other.
    const Case cases[] = {
        {"MIDI channel 16", [](wxWindow& d) { choose(d, kTY263MidiChannel, 15); }, {{0x6F, 1, 0x00, 0x0F}}, {}},
        {"footswitch 1 Tap Tempo, counted from one",
         [](wxWindow& d) { choose(d, kTY263Footswitch1, 2); },
         {{0x6F, 5, 0x00, 0x03}},
         {}},
        {"footswitch 2 Increment Preset",
         [](wxWindow& d) { choose(d, kTY263Footswitch2, 0); },
         {{0x6F, 6, 0x00, 0x01}},
         {}},
        {"routing to its own option", [](wxWindow& d) { choose(d, kTY263Routing, 2); }, {{0x6F, 14, 0x00, 0x02}}, {}},
        {"tap tempo right Sixteenth", [](wxWindow& d) { choose(d, kTY263TapRight, 5); }, {{0x6F, 19, 0x00, 0x05}}, {}},
        {"hold time 1 second", [](wxWindow& d) { choose(d, kTY263HoldTime, 9); }, {{0x6F, 20, 0x00, 0x09}}, {}},
        {"kill dry on", [](wxWindow& d) { tick(d, kTY263KillDry, true); }, {{0x6F, 13, 0x00, 0x01}}, {}},
        {"decrement function unchecked sends disabled",
         [](wxWindow& d) { tick(d, kTY263DecrementEnabled, false); },
         {{0x6F, 21, 0x00, 0x01}},
         {}},
        {"increment function checked sends enabled",
         [](wxWindow& d) { tick(d, kTY263IncrementEnabled, true); },
         {{0x6F, 22, 0x00, 0x00}},
         {}},
        {"recall states on", [](wxWindow& d) { tick(d, kTY263RecallStates, true); }, {{0x6F, 23, 0x00, 0x01}}, {}},
        {"control-input Reset",
         [](wxWindow& d) { click(d, kTY263ControlReset); },
         {{0x6F, 11, 0x01, 0x9A}, {0x6F, 12, 0x00, 0xF0}},
         {{kTY263ControlMin, 410}, {kTY263ControlRange, 240}, {kTY263ExpressionMin, 0}, {kTY263ExpressionRange, 920}}},
        {"expression Reset",
         [](wxWindow& d) { click(d, kTY263ExpressionReset); },
         {{0x6F, 9, 0x00, 0x00}, {0x6F, 10, 0x03, 0xFF}},
         {{kTY263ExpressionMin, 0}, {kTY263ExpressionRange, 1023}, {kTY263ControlMin, 0}, {kTY263ControlRange, 920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY263Bed bed;
        // The pedal does not answer, so the spins keep 0 and 920 as created.
        bed.pedal().injectFault(Fault::noReply());
        // The failed opening read leaves each box unchecked. Unchecking the decrement box is thus
        // no visible change, and its request with value 1 is still expected.
        bed.open();
        c.act(bed.dialog());
        // Option requests are compared as raw reports, which covers the byte order: 410 must go
        // out as 0x01, 0x9A. A Reset sends minimum before range.
        EXPECT_EQ(bed.optionRequests(), c.requests);
        // Resetting one input must leave the other's spins at 0 and 920, so the Reset cases list
        // all four fields.
        for (const auto& [id, value] : c.spins) {
            EXPECT_EQ(spin(bed.dialog(), id), value) << id;
        }
    }
}

// The mono-sum box is enabled from firmware 1.11; below that it still shows
// the pedal's bit.
TEST(TY263HardwareOptionsTest, FirmwareEnablesTheMonoSumBoxWhichShowsItsBitEither) {
    struct Case {
        int minor;
        bool enabled;
    };
    // Minor versions 10 and 11 stand on either side of the limit; 20 is the bed's default and lies
    // well above it.
    for (const Case& c : {Case{10, false}, Case{11, true}, Case{20, true}}) {
        SCOPED_TRACE("firmware 1." + std::to_string(c.minor));
        // The firmware is fixed when the bed is built, so each version needs its own bed.
        TY263Bed bed(c.minor);
        // 0x08 is the mono-sum bit. It is set for every version, so the box's value can be checked
        // apart from whether it is enabled.
        bed.setBytes({{31, 0x08}});
        bed.open();
        auto& box = dynamic_cast<wxCheckBox&>(find(bed.dialog(), kTY263SumToMono));
        EXPECT_EQ(box.IsEnabled(), c.enabled);
        EXPECT_TRUE(box.GetValue());
        // The action is tried only where a user could perform it. This box is not inverted:
        // unchecking it sends 0.
        if (c.enabled) {
            tick(bed.dialog(), kTY263SumToMono, false);
            EXPECT_EQ(bed.options(), (std::vector<Option>{{24, 0}}));
        }
    }
    // A failed read leaves the box unchecked, still enabled by the firmware.
    TY263Bed bed(11);
    bed.setBytes({{31, 0x08}});
    // The version was learned in the bed's constructor, before this fault, so the failed settings
    // read does not affect whether the box is enabled.
    bed.pedal().injectFault(Fault::noReply());
    bed.open();
    auto& box = dynamic_cast<wxCheckBox&>(find(bed.dialog(), kTY263SumToMono));
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_FALSE(box.GetValue());
}

// ---- Calibration -----------------------------------------------------------------

struct TY263GroupCase {
    // The ids, block offset and options of one calibration group. The other group needs no fields
    // here, because the test takes it from the same table.
    const char* name;
    orvel::CalibrationBinding* (TY263_Hardware_Options::*binding)() const;
    int calibrate, minimum, range;
    // Offset of the low byte of the live reading, with the high byte right after it. This is a
    // different place from the stored minimum and range, so a sweep does not alter the calibration
    // held in the block.
    int liveOffset;
    int minimumOption, rangeOption;
};

// The offsets are 28 and 24, one higher than on the model 262, and the option pairs are 9, 10 and
// 11, 12 where that pedal uses 11, 12 and 13, 14.
const TY263GroupCase kTY263Groups[] = {
    {"expression", &TY263_Hardware_Options::expressionCalibration, kTY263ExpressionCalibrate, kTY263ExpressionMin,
     kTY263ExpressionRange, 28, 9, 10},
    {"control input", &TY263_Hardware_Options::controlInputCalibration, kTY263ControlCalibrate, kTY263ControlMin,
     kTY263ControlRange, 24, 11, 12},
};

// A failed tick in the middle counts as no reading, not as 0; the other
// group's spins keep what the pedal holds.
TEST(TY263HardwareOptionsTest, ASweptInputIsShownAndStopSendsMinimumThenRange) {
    for (std::size_t i = 0; i < std::size(kTY263Groups); ++i) {
        const TY263GroupCase& g = kTY263Groups[i];
        // 1 - i picks the opposite entry, which works only while the table holds exactly two
        // groups.
        const TY263GroupCase& other = kTY263Groups[1 - i];
        SCOPED_TRACE(g.name);
        TY263Bed bed;
        // Four different values: expression 50 and 60, control input 70 and 80. Mixing up the
        // groups, or minimum and range, cannot go unnoticed.
        bed.setBytes({{9, 50}, {11, 60}, {13, 70}, {15, 80}});
        bed.open();
        const double otherMinimum = spin(bed.dialog(), other.minimum);
        const double otherRange = spin(bed.dialog(), other.range);
        orvel::CalibrationBinding& group = *(bed.dialog().*g.binding)();
        click(bed.dialog(), g.calibrate);
        EXPECT_EQ(label(bed.dialog(), g.calibrate), "Stop and Set");
        // The falling step from 500 to 300 checks that the minimum follows, and 700 extends the
        // range at the top: 700 - 300 = 400. The -1 is no reading but marks the tick without a
        // reply.
        for (int live : {500, 300, -1, 700}) {
            if (live < 0) {
                bed.pedal().injectFault(Fault::noReply());
            } else {
                bed.setLive(g.liveOffset, live);
            }
            // Runs a single tick, so each value of the list is seen exactly once whatever the
            // timer's interval.
            fire(group);
        }
        EXPECT_EQ(spin(bed.dialog(), g.minimum), 300);
        EXPECT_EQ(spin(bed.dialog(), g.range), 400);
        // Compared while the run is still going, since each tick reads a block that also holds the
        // other group's values.
        EXPECT_EQ(spin(bed.dialog(), other.minimum), otherMinimum);
        EXPECT_EQ(spin(bed.dialog(), other.range), otherRange);
        EXPECT_EQ(bed.options(), std::vector<Option>{});

        click(bed.dialog(), g.calibrate);
        EXPECT_EQ(label(bed.dialog(), g.calibrate), "Calibrate");
        EXPECT_FALSE(group.timer().IsRunning());
        // The list was empty just before the second click, so that click alone sent both values,
        // the minimum first.
        EXPECT_EQ(bed.options(), (std::vector<Option>{{g.minimumOption, 300}, {g.rangeOption, 400}}));
    }
}

TEST(TY263HardwareOptionsTest, BothGroupsRunAtOnceEachOnItsOwnInput) {
    TY263Bed bed;
    bed.open();
    auto& expression = *bed.dialog().expressionCalibration();
    auto& control = *bed.dialog().controlInputCalibration();
    click(bed.dialog(), kTY263ExpressionCalibrate);
    click(bed.dialog(), kTY263ControlCalibrate);
    EXPECT_TRUE(expression.timer().IsRunning());
    EXPECT_TRUE(control.timer().IsRunning());
    // The two inputs move in opposite directions, so swapped readings would show. Expression
    // covers 100 to 200, a range of 100; the control input covers 600 to 900, a range of 300.
    for (const auto& [expressionLive, controlLive] : {std::pair{100, 900}, {200, 600}}) {
        bed.setLive(28, expressionLive);
        bed.setLive(24, controlLive);
        // Both new readings are in the block before either group ticks, so each tick has the other
        // input's value in front of it and must pick its own.
        fire(expression);
        fire(control);
    }
    EXPECT_EQ(spin(bed.dialog(), kTY263ExpressionMin), 100);
    EXPECT_EQ(spin(bed.dialog(), kTY263ExpressionRange), 100);
    EXPECT_EQ(spin(bed.dialog(), kTY263ControlMin), 600);
    EXPECT_EQ(spin(bed.dialog(), kTY263ControlRange), 300);

    // Stopping one group leaves the other running, so the sent list holds the control input's
    // options and nothing for expression.
    click(bed.dialog(), kTY263ControlCalibrate);
    EXPECT_TRUE(expression.timer().IsRunning());
    EXPECT_EQ(bed.options(), (std::vector<Option>{{11, 600}, {12, 300}}));
}

TEST(TY263HardwareOptionsTest, ClosingDuringARunStopsItWithoutSending) {
    TY263Bed bed;
    bed.open();
    click(bed.dialog(), kTY263ExpressionCalibrate);
    click(bed.dialog(), kTY263ControlCalibrate);
    // A timer that had not been started would also pass the checks after Close, so both are first
    // required to run.
    ASSERT_TRUE(bed.dialog().expressionCalibration()->timer().IsRunning());
    ASSERT_TRUE(bed.dialog().controlInputCalibration()->timer().IsRunning());

    bed.dialog().Close();
    // The bindings are asked again through the closed dialog, which therefore has to outlive its
    // Close.
    EXPECT_FALSE(bed.dialog().expressionCalibration()->timer().IsRunning());
    EXPECT_FALSE(bed.dialog().controlInputCalibration()->timer().IsRunning());
    // A run that is closed sets nothing: its minimum and range are sent only when the button stops
    // it.
    EXPECT_EQ(bed.options(), std::vector<Option>{});
}

// Typed with real key presses: a number is committed and sent once; a text
// that is no number puts the shown value back and sends nothing.
TEST(TY263HardwareOptionsTest, TypedSpinTextIsCommittedOnEnter) {
    TY263Bed bed;
    bed.setBytes({{13, 0x2C}, {14, 0x01}});
    auto& dialog = bed.open();
    // The field lies in the collapsed pane and cannot take key presses until the pane is open and
    // laid out. Raising the dialog gives it the keyboard.
    dynamic_cast<wxCollapsiblePane&>(find(dialog, kTY263Pane)).Expand();
    dialog.Layout();
    dialog.Raise();
    auto& field = dynamic_cast<wxSpinCtrlDouble&>(find(dialog, kTY263ControlMin));
    SpinTyper typer(field);

    typer.typeAndEnter("abc");
    // 0x012C is 300, the value read at opening, and the unreadable text must give way to it.
    EXPECT_EQ(field.GetValue(), 300);
    EXPECT_EQ(bed.options(), std::vector<Option>{});

    typer.typeAndEnter("600");
    EXPECT_EQ(field.GetValue(), 600);
    // Committing the minimum sends option 11 alone; the range, option 12, is not sent along with
    // it.
    EXPECT_EQ(bed.options(), (std::vector<Option>{{11, 600}}));
}

// ---- A device of another class ------------------------------------------------------

// The model-262 pedal answers the same settings read and option command, and
// the model-263 class derives from its class; still it is not this pedal, so
// nothing reaches it, not even from a calibration tick.
TEST(TY263HardwareOptionsTest, AModel262DeviceIsNeverReadOrWritten) {
    TY263Bed bed(20, Family26xEmulator::Model::Oskaran);
    // These two checks fix the premise: the device is a TY262_USB and not a TY263_USB. If the
    // emulator gave another class, the silence checked below would mean something else.
    ASSERT_EQ(dynamic_cast<TY263_USB*>(&bed.pedal().device()), nullptr);
    ASSERT_NE(dynamic_cast<TY262_USB*>(&bed.pedal().device()), nullptr);
    // Stored and live values are all non-zero, so a single accepted read would change the lists or
    // the spins.
    bed.setBytes({{1, 7}, {5, 3}, {9, 0x2C}, {10, 0x01}, {24, 0x10}, {28, 0x20}});
    bed.open();
    bed.expectShows(kTY263Creation);

    // From here a list, a box, a Reset, both calibrations and the title are used in turn. Together
    // they cover each way this dialog has of sending or reading in these tests, apart from typing
    // in a spin.
    choose(bed.dialog(), kTY263MidiChannel, 15);
    tick(bed.dialog(), kTY263KillDry, true);
    click(bed.dialog(), kTY263ControlReset);
    // Both groups are started, ticked and stopped. On an accepted device the tick would read the
    // block, and the stop would send two options.
    for (const TY263GroupCase& g : kTY263Groups) {
        click(bed.dialog(), g.calibrate);
        fire(*(bed.dialog().*g.binding)());
        click(bed.dialog(), g.calibrate);
    }
    pressTitle(bed.dialog(), kTY263Title);
    // The list of all reports is checked, not just the options, so a settings read would fail the
    // test too.
    EXPECT_EQ(bed.sent(), std::vector<Report>{});
}

}  // namespace

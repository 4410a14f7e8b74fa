// The model-252 hardware options dialog over an emulated pedal: what it
// reads when it opens and when the title is clicked, what each control sends
// (byte-exact, since the request is the wire format), the factory preset set
// telling the parent window at once, the two calibrations on their own bytes,
// ids and timers, and that a device of another class is never read or
// written.

#include "device/models/TY252_USB.h"
#include "options/CalibratedDialogChecks.h"
#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogBed.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY252_Hardware_Options.h"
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
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::ExpectedWindow;

constexpr int kTY252DialogId = 20252;
constexpr int kTY252Title = 10001;
constexpr int kTY252PresetMode = 10002;
constexpr int kTY252BypassMode = 10003;
constexpr int kTY252MidiChannel = 10004;
constexpr int kTY252ControlInput = 10005;
constexpr int kTY252PowerUp = 10006;
constexpr int kTY252InputRouting = 10007;
constexpr int kTY252QuickBank = 10008;
constexpr int kTY252LedGainReduction = 10009;
constexpr int kTY252FactoryPresets = 10010;
constexpr int kTY252Pane = 10011;
constexpr int kTY252ExpressionMin = 10012;
constexpr int kTY252ExpressionRange = 10013;
constexpr int kTY252ExpressionCalibrate = 10014;
constexpr int kTY252ExpressionReset = 10015;
constexpr int kTY252ControlMin = 10016;
constexpr int kTY252ControlRange = 10017;
constexpr int kTY252ControlCalibrate = 10018;
constexpr int kTY252ControlReset = 10019;
constexpr int kTY252ExtendedResponse = 10020;

// Where the block keeps the live readings.
constexpr int kTY252ExpressionLiveAt = 21;
constexpr int kTY252ControlLiveAt = 17;

// ---- The expected window tree -------------------------------------------------

struct TY252Shown {
    std::vector<wxString> choices;  // selected text per list in row order, "" for none
    std::vector<double> checks;     // quick bank, LED gain reduction, 20 kHz
    std::vector<double> spins;      // expression Min, Range, control-input Min, Range
};

const TY252Shown kTY252Creation{{"Off (Default)", "True Bypass (Relay)", "1", "Orvel Hub/Expression", "Bypass",
                                 "Auto-Detect (Default)", "Optimized for Guitar"},
                                {0, 0, 0},
                                {0, 920, 0, 920}};

std::vector<ExpectedWindow> ty252Layout(const TY252Shown& shown) {
    std::vector<ExpectedWindow> rows;
    OptionRows add(rows);
    const auto list = [&](int id, const char* caption, std::vector<wxString> items, std::size_t shownAt) {
        add.list(id, caption, std::move(items), shown.choices.at(shownAt));
    };
    const auto check = [&](int id, const char* caption, std::size_t shownAt) {
        add.check(id, caption, shown.checks.at(shownAt));
    };

    add.text(kTY252Title, "Hardware Options (Global)", "m_title");
    list(kTY252PresetMode, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}, 0);
    list(kTY252BypassMode, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, 1);
    list(kTY252MidiChannel, "MIDI Channel", midiChannels(), 2);
    list(kTY252ControlInput, "Control Input Option", {"Orvel Hub/Expression", "Tap Tempo"}, 3);
    list(kTY252PowerUp, "Power Up State", {"Bypass", "Engaged"}, 4);
    list(kTY252InputRouting, "Default Input Routing",
         {"Auto-Detect (Default)", "Mono In, Stereo Out", "Stereo In, Stereo Out"}, 5);
    check(kTY252QuickBank, "Quick Bank Switch Using Footswitch (2 seconds)", 0);
    check(kTY252LedGainReduction, "Always use main LED to display Gain Reduction", 1);
    list(kTY252FactoryPresets, "Factory Presets", {"Optimized for Guitar", "Optimized for Bass"}, 6);
    check(kTY252ExtendedResponse, "Frequency response extension to 20kHz", 2);

    rows.push_back(collapsiblePaneRow(kTY252Pane));

    appendCalibrationGroups(rows,
                            {
                                {"Orvel Hub Expression Pedal Input Calibration", kTY252ExpressionMin,
                                 kTY252ExpressionRange, kTY252ExpressionCalibrate, kTY252ExpressionReset},
                                {"Control Input Calibration", kTY252ControlMin, kTY252ControlRange,
                                 kTY252ControlCalibrate, kTY252ControlReset},
                            },
                            shown.spins, CalibrationRowForm().withIndicator(kGrey).withNamedButtons());
    return rows;
}

// ---- The bed ------------------------------------------------------------------

class TY252Bed : public OptionsDialogBed<TY252_Hardware_Options, TY24XEmulator> {
public:
    explicit TY252Bed(int model = 252) : OptionsDialogBed(std::make_shared<TY24XEmulator>(model)) {}

    void setBytes(const std::map<int, std::uint8_t>& bytes) {
        for (const auto& [at, value] : bytes) {
            emulator().setGlobalValue(at, value);
        }
    }
    // A 16-bit value at `offset`, little-endian as the block keeps it.
    void setWord(int offset, int value) {
        emulator().setGlobalValue(offset, static_cast<std::uint8_t>(value & 0xFF));
        emulator().setGlobalValue(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }

    TY252_Hardware_Options& open(wxWindow* parent = nullptr) {
        return openDialog(parent, kTY252DialogId, "TY252_Hardware_Options", wxSize(400, 300));
    }

    void expectShows(const TY252Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty252Layout(shown))), "");
    }
};

// ---- Opening ------------------------------------------------------------------

TEST(TY252HardwareOptionsTest, TheMainWindowsTableMakesThisDialogForThePedal) {
    TY252Bed bed;
    wxtyUsbDevice& device = bed.pedal().device();
    ASSERT_NE(dynamic_cast<TY252_USB*>(&device), nullptr);
    orvel::registerTY252HardwareOptions();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(device);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->raisesFactoryPresetsChanged);
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &device)),
        [](wxDialog* d) { d->Destroy(); });
    auto* dialog = dynamic_cast<TY252_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), kTY252DialogId);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY252_Hardware_Options"));
    EXPECT_EQ(dialog->GetClassInfo()->GetBaseClassName1(), wxString("wxDialog"));
    EXPECT_EQ(orvel::hardwareOptionsCaption(*row), "TY252_Hardware_Options");
    EXPECT_EQ(orvel::hardwareOptionsTitle(*row, device), "Brovel Compressor Hardware Options");
    // The toolkit can make it by name too, with no window and no device.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("TY252_Hardware_Options"));
    EXPECT_NE(dynamic_cast<TY252_Hardware_Options*>(byName.get()), nullptr);
}

// The title is larger; the control input option is made but takes neither
// a place nor room on screen; the factory preset row sits centred when the
// dialog is wider than its rows.
TEST(TY252HardwareOptionsTest, TheControlInputOptionIsNeverShownAndTheFactoryRowIsCentred) {
    TY252Bed bed;
    bed.open();
    EXPECT_EQ(find(bed.dialog(), kTY252Title).GetFont().GetPointSize(), 12);
    // The row is there, so the block's byte 3 still reaches it, but it is
    // neither on screen nor taking room.
    wxWindow& hidden = find(bed.dialog(), kTY252ControlInput);
    EXPECT_FALSE(hidden.IsShown());
    bool captionShown = true;
    for (wxWindow* child : bed.dialog().GetChildren()) {
        if (child->GetLabel() == "Control Input Option") {
            captionShown = child->IsShown();
        }
    }
    EXPECT_FALSE(captionShown);
    EXPECT_TRUE(find(bed.dialog(), kTY252PowerUp).IsShown());
    EXPECT_EQ(find(bed.dialog(), kTY252FactoryPresets).GetSize().x, 200);
    const auto top = [&](int id) { return find(bed.dialog(), id).GetPosition().y; };
    EXPECT_EQ(top(kTY252PowerUp) - top(kTY252MidiChannel), top(kTY252MidiChannel) - top(kTY252BypassMode));

    const auto left = [&](int id) { return find(bed.dialog(), id).GetPosition().x; };
    EXPECT_EQ(left(kTY252FactoryPresets), left(kTY252PowerUp));
    const wxSize fitted = bed.dialog().GetClientSize();
    bed.dialog().SetClientSize(fitted.x + 200, fitted.y);
    bed.dialog().Layout();
    EXPECT_EQ(left(kTY252FactoryPresets), left(kTY252PowerUp) + 100);
    EXPECT_FALSE(dynamic_cast<wxCollapsiblePane&>(find(bed.dialog(), kTY252Pane)).IsExpanded());
    EXPECT_FALSE(bed.dialog().expressionCalibration()->timer().IsRunning());
    EXPECT_EQ(bed.dialog().expressionCalibration()->timer().GetId(), 10098);
    EXPECT_EQ(bed.dialog().controlInputCalibration()->timer().GetId(), 10099);
}

// Blocks as the pedal reports them, and what every control then shows.
TEST(TY252HardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutSending) {
    struct Case {
        const char* name;
        std::map<int, std::uint8_t> bytes;
        TY252Shown shown;
    };
    const Case cases[] = {
        // 16-bit values are little-endian in the block: 2C 01 is 300.
        {"every setting away from its first entry",
         {{0, 1},
          {1, 1},
          {2, 9},
          {3, 1},
          {4, 1},
          {5, 2},
          {6, 1},
          {7, 1},
          {8, 1},
          {9, 0x2C},
          {10, 0x01},
          {11, 0xF4},
          {12, 0x01},
          {13, 0x9A},
          {14, 0x01},
          {15, 0xF0},
          {16, 0x00},
          {23, 1}},
         {{"Preset Mode", "Active Analog (Buffered)", "10", "Tap Tempo", "Engaged", "Stereo In, Stereo Out",
           "Optimized for Bass"},
          {1, 1, 1},
          {300, 500, 410, 240}}},
        // Any non-zero byte turns a box on; a list byte beyond its entries
        // selects nothing; a value above 1023 shows the spin's top; the live
        // readings and bytes 19-20, 24-25 show nowhere.
        {"bytes outside what the controls offer",
         {{0, 3},
          {2, 16},
          {5, 3},
          {6, 0x80},
          {7, 2},
          {8, 2},
          {11, 0xFF},
          {12, 0xFF},
          {17, 0x10},
          {19, 0x7F},
          {21, 0x20},
          {23, 0xFF},
          {24, 0x55}},
         {{"", "True Bypass (Relay)", "", "Orvel Hub/Expression", "Bypass", "", ""}, {1, 1, 1}, {0, 1023, 0, 0}}},
        // An answered all-zero block is shown: it is data, not a failure.
        {"all zero", {}, {kTY252Creation.choices, {0, 0, 0}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY252Bed bed;
        bed.setBytes(c.bytes);
        bed.open();
        bed.expectShows(c.shown);
        EXPECT_EQ(bed.settingsReads(), 1);
        EXPECT_EQ(bed.sent().size(), 1u) << "one read and nothing else";
        EXPECT_EQ(bed.optionRequests(), kNothing);
    }
}

// A failed read is no block of zeros: the controls keep their creation
// values, nothing is sent, the controls still send what the user picks, and
// a title click reads again.
TEST(TY252HardwareOptionsTest, AFailedOpeningReadLeavesTheCreationValues) {
    TY252Bed bed;
    bed.setBytes({{0, 1}, {2, 7}, {6, 1}, {8, 1}, {9, 0x2C}, {10, 0x01}, {23, 1}});
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    bed.open();
    bed.expectShows(kTY252Creation);
    EXPECT_EQ(bed.settingsReads(), 1);
    EXPECT_EQ(bed.optionRequests(), kNothing);

    choose(bed.dialog(), kTY252MidiChannel, 15);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{{0x6F, 0x02, 0x00, 0x0F}}));

    pressTitle(bed.dialog(), kTY252Title);
    EXPECT_EQ(bed.settingsReads(), 2);
    bed.expectShows({{"Preset Mode", "True Bypass (Relay)", "16", "Orvel Hub/Expression", "Bypass",
                      "Auto-Detect (Default)", "Optimized for Bass"},
                     {1, 0, 1},
                     {300, 0, 0, 0}});
}

TEST(TY252HardwareOptionsTest, TheTitleReadsAgainWithoutSendingAndAFailedReadKeepsWhatIsShown) {
    TY252Bed bed;
    bed.setBytes({{2, 4}, {4, 1}, {9, 0x2C}, {10, 0x01}});
    bed.open();
    const TY252Shown first{{"Off (Default)", "True Bypass (Relay)", "5", "Orvel Hub/Expression", "Engaged",
                            "Auto-Detect (Default)", "Optimized for Guitar"},
                           {0, 0, 0},
                           {300, 0, 0, 0}};
    bed.expectShows(first);

    // The pedal's settings change on the pedal itself.
    bed.setBytes({{2, 9}, {4, 0}, {5, 1}, {7, 1}, {8, 1}, {9, 0xF4}, {15, 0x10}, {23, 1}});
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    pressTitle(bed.dialog(), kTY252Title);
    EXPECT_EQ(bed.settingsReads(), 2);
    bed.expectShows(first);

    pressTitle(bed.dialog(), kTY252Title);
    EXPECT_EQ(bed.settingsReads(), 3);
    bed.expectShows({{"Off (Default)", "True Bypass (Relay)", "10", "Orvel Hub/Expression", "Bypass",
                      "Mono In, Stereo Out", "Optimized for Bass"},
                     {0, 1, 1},
                     {500, 0, 0, 16}});
    EXPECT_EQ(bed.optionRequests(), kNothing);
}

// ---- What the controls send ----------------------------------------------------

TEST(TY252HardwareOptionsTest, EachControlSendsItsSettingAtOnce) {
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        std::vector<Report> requests;  // 0x6F, id, value big-endian
        std::vector<std::pair<int, double>> spins;
    };
    const Case cases[] = {
        {"WYSIWYG Mode", [](wxWindow& d) { choose(d, kTY252PresetMode, 2); }, {{0x6F, 0x00, 0x00, 0x02}}, {}},
        {"buffered bypass", [](wxWindow& d) { choose(d, kTY252BypassMode, 1); }, {{0x6F, 0x01, 0x00, 0x01}}, {}},
        // The channel goes as its number minus one.
        {"MIDI channel 1", [](wxWindow& d) { choose(d, kTY252MidiChannel, 0); }, {{0x6F, 0x02, 0x00, 0x00}}, {}},
        {"MIDI channel 16", [](wxWindow& d) { choose(d, kTY252MidiChannel, 15); }, {{0x6F, 0x02, 0x00, 0x0F}}, {}},
        {"tap tempo (hidden list)",
         [](wxWindow& d) { choose(d, kTY252ControlInput, 1); },
         {{0x6F, 0x03, 0x00, 0x01}},
         {}},
        {"engaged at power up", [](wxWindow& d) { choose(d, kTY252PowerUp, 1); }, {{0x6F, 0x04, 0x00, 0x01}}, {}},
        {"stereo routing", [](wxWindow& d) { choose(d, kTY252InputRouting, 2); }, {{0x6F, 0x05, 0x00, 0x02}}, {}},
        {"quick bank switch on", [](wxWindow& d) { tick(d, kTY252QuickBank, true); }, {{0x6F, 0x06, 0x00, 0x01}}, {}},
        {"LED gain reduction on then off",
         [](wxWindow& d) {
             tick(d, kTY252LedGainReduction, true);
             tick(d, kTY252LedGainReduction, false);
         },
         {{0x6F, 0x07, 0x00, 0x01}, {0x6F, 0x07, 0x00, 0x00}},
         {}},
        {"20 kHz on", [](wxWindow& d) { tick(d, kTY252ExtendedResponse, true); }, {{0x6F, 0x17, 0x00, 0x01}}, {}},
        // 300 goes big-endian: 01 2C.
        {"expression Min arrows",
         [](wxWindow& d) { step(d, kTY252ExpressionMin, 300); },
         {{0x6F, 0x09, 0x01, 0x2C}},
         {}},
        {"expression Range arrows",
         [](wxWindow& d) { step(d, kTY252ExpressionRange, 921); },
         {{0x6F, 0x0B, 0x03, 0x99}},
         {}},
        {"control-input Min arrows",
         [](wxWindow& d) { step(d, kTY252ControlMin, 700); },
         {{0x6F, 0x0D, 0x02, 0xBC}},
         {}},
        {"control-input Range arrows",
         [](wxWindow& d) { step(d, kTY252ControlRange, 1); },
         {{0x6F, 0x0F, 0x00, 0x01}},
         {}},
        {"expression Reset",
         [](wxWindow& d) { click(d, kTY252ExpressionReset); },
         {{0x6F, 0x09, 0x00, 0x00}, {0x6F, 0x0B, 0x03, 0xFF}},
         {{kTY252ExpressionMin, 0}, {kTY252ExpressionRange, 1023}, {kTY252ControlMin, 0}, {kTY252ControlRange, 920}}},
        {"control-input Reset",
         [](wxWindow& d) { click(d, kTY252ControlReset); },
         {{0x6F, 0x0D, 0x01, 0x9A}, {0x6F, 0x0F, 0x00, 0xF0}},
         {{kTY252ControlMin, 410}, {kTY252ControlRange, 240}, {kTY252ExpressionMin, 0}, {kTY252ExpressionRange, 920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY252Bed bed;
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

// The parent (the main window) lists the pedal's presets again when the
// factory preset set changes: it hears of it after the setting went out and
// before the user's choice returns. No other setting tells it anything.
TEST(TY252HardwareOptionsTest, TheFactoryPresetSetTellsTheParentAtOnceAfterSending) {
    struct Heard {
        int id;
        wxObject* object;
        std::vector<Report> sentBefore;
    };
    TY252Bed bed;
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
    std::vector<Heard> heard;
    parent->Bind(wxEVT_FACTORY_PRESETS_CHANGED, [&](wxCommandEvent& event) {
        heard.push_back({event.GetId(), event.GetEventObject(), bed.optionRequests()});
    });
    bed.open(parent);

    choose(bed.dialog(), kTY252PresetMode, 1);
    tick(bed.dialog(), kTY252QuickBank, true);
    click(bed.dialog(), kTY252ExpressionReset);
    EXPECT_TRUE(heard.empty());

    const std::size_t before = bed.optionRequests().size();
    choose(bed.dialog(), kTY252FactoryPresets, 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].id, kTY252DialogId);
    EXPECT_EQ(heard[0].object, &bed.dialog());
    ASSERT_EQ(heard[0].sentBefore.size(), before + 1);
    EXPECT_EQ(heard[0].sentBefore.back(), (Report{0x6F, 0x08, 0x00, 0x01}));

    choose(bed.dialog(), kTY252FactoryPresets, 0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].sentBefore.back(), (Report{0x6F, 0x08, 0x00, 0x00}));

    bed.destroy();
    parent->Destroy();
    orvel::test::flushToolkitEvents();
}

// Typed into a spin and confirmed with Enter, with real key presses: a
// number is clamped, shown and sent once; anything else puts the value back.
TEST(TY252HardwareOptionsTest, EnterInASpinCommitsTheTypedValue) {
    TY252Bed bed;
    bed.setWord(15, 400);
    bed.open();
    dynamic_cast<wxCollapsiblePane&>(find(bed.dialog(), kTY252Pane)).Expand();
    bed.dialog().Layout();
    bed.dialog().Raise();
    auto& range = dynamic_cast<wxSpinCtrlDouble&>(find(bed.dialog(), kTY252ControlRange));
    ASSERT_EQ(range.GetValue(), 400);
    SpinTyper typer(range);

    typer.typeAndEnter("abc");
    EXPECT_EQ(range.GetValue(), 400);
    EXPECT_EQ(range.GetTextValue(), "400");
    EXPECT_EQ(bed.optionRequests(), kNothing);

    typer.typeAndEnter("2000");
    EXPECT_EQ(range.GetValue(), 1023);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{{0x6F, 0x0F, 0x03, 0xFF}}));
}

// ---- Calibration -----------------------------------------------------------------

struct TY252GroupCase {
    const char* name;
    orvel::CalibrationBinding* (TY252_Hardware_Options::*binding)() const;
    int calibrate, reset, minimum, range;
    int liveAt;
    std::uint8_t minimumOption, rangeOption;
    int resetMinimum, resetRange;
    int otherMinimum, otherRange;
};

const TY252GroupCase kTY252Groups[] = {
    {"expression", &TY252_Hardware_Options::expressionCalibration, kTY252ExpressionCalibrate, kTY252ExpressionReset,
     kTY252ExpressionMin, kTY252ExpressionRange, kTY252ExpressionLiveAt, 9, 11, 0, 1023, kTY252ControlMin,
     kTY252ControlRange},
    {"control input", &TY252_Hardware_Options::controlInputCalibration, kTY252ControlCalibrate, kTY252ControlReset,
     kTY252ControlMin, kTY252ControlRange, kTY252ControlLiveAt, 13, 15, 410, 240, kTY252ExpressionMin,
     kTY252ExpressionRange},
};

// Each group reads its own live bytes on its ticks, shows the lowest reading
// and the span, sends nothing until "Stop and Set", then sends Min and Range
// as shown; the other group is left alone.
TEST(TY252HardwareOptionsTest, ACalibrationShowsWhatItMeasuredAndStopSendsIt) {
    constexpr int kFailed = -1;  // the tick's read gets no reply
    constexpr int kReset = -2;   // the group's Reset pressed during the run
    struct Case {
        const char* name;
        std::vector<int> steps;
        int minimum, range;
        bool resetSent;
    };
    const Case cases[] = {
        {"a sweep across 300 and 800", {550, 300, 800, 600}, 300, 500, false},
        // A failed read is skipped, not taken as a reading of 0 (which would
        // leave Min at 0 for the rest of the run).
        {"a failed tick first", {kFailed, 700, 650}, 650, 50, false},
        {"a failed tick amid a sweep", {500, kFailed, 800}, 500, 300, false},
        {"held still at 500", {500, 500, 500}, 500, 0, false},
        // Stopped before any tick: the values the block gave at opening.
        {"stopped at once", {}, 123, 456, false},
        // Reset sends its values; the next tick shows the run's own again.
        {"reset during the run", {600, kReset, 400}, 400, 200, true},
    };
    for (const TY252GroupCase& g : kTY252Groups) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(g.name) + ", " + c.name);
            TY252Bed bed;
            // Both groups show Min 123 and Range 456 at opening.
            for (int at : {9, 13}) {
                bed.setWord(at, 123);
                bed.setWord(at + 2, 456);
            }
            // The other group's live reading is there to be ignored.
            bed.setWord(g.liveAt == kTY252ExpressionLiveAt ? kTY252ControlLiveAt : kTY252ExpressionLiveAt, 1000);
            bed.open();
            orvel::CalibrationBinding& group = *(bed.dialog().*g.binding)();
            click(bed.dialog(), g.calibrate);
            EXPECT_EQ(label(bed.dialog(), g.calibrate), "Stop and Set");
            EXPECT_TRUE(group.timer().IsRunning());
            EXPECT_EQ(group.timer().GetInterval(), 100);
            int reads = 1;
            for (int step : c.steps) {
                if (step == kReset) {
                    click(bed.dialog(), g.reset);
                    continue;
                }
                if (step == kFailed) {
                    bed.pedal().injectFault(orvel::sim::Fault::noReply());
                } else {
                    bed.setWord(g.liveAt, step);
                }
                fire(group);
                ++reads;
            }
            EXPECT_EQ(bed.settingsReads(), reads);
            EXPECT_EQ(spin(bed.dialog(), g.minimum), c.minimum);
            EXPECT_EQ(spin(bed.dialog(), g.range), c.range);
            std::vector<Report> expected;
            if (c.resetSent) {
                expected = {optionRequest(g.minimumOption, g.resetMinimum), optionRequest(g.rangeOption, g.resetRange)};
            }
            EXPECT_EQ(bed.optionRequests(), expected);

            click(bed.dialog(), g.calibrate);
            EXPECT_EQ(label(bed.dialog(), g.calibrate), "Calibrate");
            EXPECT_FALSE(group.timer().IsRunning());
            expected.push_back(optionRequest(g.minimumOption, c.minimum));
            expected.push_back(optionRequest(g.rangeOption, c.range));
            EXPECT_EQ(bed.optionRequests(), expected);
            EXPECT_EQ(spin(bed.dialog(), g.otherMinimum), 123);
            EXPECT_EQ(spin(bed.dialog(), g.otherRange), 456);
        }
    }
}

// Both inputs calibrated at once: each group follows its own live reading
// with its own timer and blinks its own indicator, grey at first, green from
// its third tick, grey from its sixth, green again from its ninth; a tick
// whose read failed still keeps the blinking going.
TEST(TY252HardwareOptionsTest, BothGroupsRunAtTheSameTimeEachBlinkingItsOwnLamp) {
    TY252Bed bed;
    bed.open();
    auto& expression = *bed.dialog().expressionCalibration();
    auto& control = *bed.dialog().controlInputCalibration();
    const std::vector<wxWindow*> lamps = calibrationIndicators(bed.dialog(), kTY252Pane);
    ASSERT_EQ(lamps.size(), 2u);
    click(bed.dialog(), kTY252ExpressionCalibrate);
    click(bed.dialog(), kTY252ControlCalibrate);
    ASSERT_TRUE(expression.timer().IsRunning());
    ASSERT_TRUE(control.timer().IsRunning());
    EXPECT_EQ(lamps[0]->GetBackgroundColour(), kGrey);

    // Expression ticks 1 to 9 with the colour after each; the control input
    // ticks once after every third of them. Tick 4's read fails.
    const wxColour expected[] = {kGrey, kGrey, kGreen, kGreen, kGreen, kGrey, kGrey, kGrey, kGreen};
    int expressionLive = 100;
    int controlLive = 600;
    for (std::size_t t = 0; t < std::size(expected); ++t) {
        bed.setWord(kTY252ExpressionLiveAt, expressionLive);
        bed.setWord(kTY252ControlLiveAt, controlLive);
        if (t == 3) {
            bed.pedal().injectFault(orvel::sim::Fault::noReply());
        }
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
    EXPECT_EQ(spin(bed.dialog(), kTY252ExpressionMin), 100);
    EXPECT_EQ(spin(bed.dialog(), kTY252ExpressionRange), 800);
    EXPECT_EQ(spin(bed.dialog(), kTY252ControlMin), 600);
    EXPECT_EQ(spin(bed.dialog(), kTY252ControlRange), 50);

    click(bed.dialog(), kTY252ControlCalibrate);
    EXPECT_EQ(lamps[1]->GetBackgroundColour(), kGrey);
    EXPECT_TRUE(expression.timer().IsRunning());
    click(bed.dialog(), kTY252ExpressionCalibrate);
    EXPECT_EQ(lamps[0]->GetBackgroundColour(), kGrey);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{optionRequest(13, 600), optionRequest(15, 50),
                                                         optionRequest(9, 100), optionRequest(11, 800)}));
}

// Closing or destroying the dialog while both calibrations run stops both
// timers and drops the runs: nothing is sent and nothing more is read.
TEST(TY252HardwareOptionsTest, ClosingOrDestroyingDuringARunStopsItWithoutSending) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        TY252Bed bed;
        bed.open();
        auto& expression = *bed.dialog().expressionCalibration();
        auto& control = *bed.dialog().controlInputCalibration();
        click(bed.dialog(), kTY252ExpressionCalibrate);
        click(bed.dialog(), kTY252ControlCalibrate);
        fire(expression);
        ASSERT_TRUE(expression.timer().IsRunning());
        ASSERT_TRUE(control.timer().IsRunning());
        const std::size_t sentBefore = bed.sent().size();

        if (destroy) {
            bed.destroy();
        } else {
            bed.dialog().Close();
            EXPECT_FALSE(expression.timer().IsRunning());
            EXPECT_FALSE(control.timer().IsRunning());
            EXPECT_EQ(label(bed.dialog(), kTY252ExpressionCalibrate), "Calibrate");
            // A tick the toolkit had already queued finds the run ended.
            fire(expression);
        }
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(bed.sent().size(), sentBefore);
        EXPECT_EQ(bed.optionRequests(), kNothing);
    }
}

// ---- Devices of other classes ------------------------------------------------------

// Model 250 answers the same settings read and 0x6F with 16-bit values; model
// 244 is a 24X device. Neither is a TY252_USB, so nothing reaches them, not
// even from a calibration tick.
TEST(TY252HardwareOptionsOtherDeviceTest, ADeviceOfAnotherClassIsNeverReadOrWritten) {
    for (int model : {250, 244}) {
        SCOPED_TRACE(model);
        TY252Bed bed(model);
        ASSERT_EQ(dynamic_cast<TY252_USB*>(&bed.pedal().device()), nullptr);
        bed.setBytes({{0, 1}, {2, 7}, {8, 1}, {9, 0x2C}, {10, 0x01}, {17, 0x10}, {21, 0x20}});
        bed.open();
        bed.expectShows(kTY252Creation);

        choose(bed.dialog(), kTY252MidiChannel, 15);
        tick(bed.dialog(), kTY252ExtendedResponse, true);
        click(bed.dialog(), kTY252ControlReset);
        step(bed.dialog(), kTY252ExpressionMin, 12);
        for (const TY252GroupCase& g : kTY252Groups) {
            click(bed.dialog(), g.calibrate);
            fire(*(bed.dialog().*g.binding)());
            fire(*(bed.dialog().*g.binding)());
            click(bed.dialog(), g.calibrate);
        }
        pressTitle(bed.dialog(), kTY252Title);
        EXPECT_EQ(bed.sent(), kNothing);
    }
}

}  // namespace

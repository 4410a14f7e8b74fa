// The model-270 hardware options dialog over an emulated pedal: what opening
// reads and shows, which controls the pedal's firmware shows, what each user
// action sends, reloading from the title, failed reads, devices of another
// class, and the calibration runs as far as the dialog wires them.
//
// Dialogs are shown modelessly; user actions raise the events their controls
// raise. Calibration ticks are driven by calling the group's tick, never by
// waiting for the timer.

#include "device/models/TY270_USB.h"
#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY270_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::sim::Fault;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::ExpectedWindow;
using orvel::test::options::SpinTyper;
using Bed = orvel::sim::EmulatedDevice<wxtyUsbDevice, TY24XEmulator>;
using Head = std::vector<std::uint8_t>;
using Bytes = std::vector<std::pair<int, std::uint8_t>>;

enum Id : int {
    kTitle = 10001,
    kBypass = 10002,
    kChannel = 10003,
    kExtension = 10004,
    kControlInput = 10005,
    kLoopSafe = 10006,
    kPowerUp = 10007,
    kRouting = 10008,
    kPane = 10009,
    kExpressionMin = 10010,
    kExpressionRange = 10011,
    kExpressionCalibrate = 10012,
    kExpressionReset = 10013,
    kControlMin = 10014,
    kControlRange = 10015,
    kControlCalibrate = 10016,
    kControlReset = 10017,
    kFootswitch = 10018,
    kPitch = 10019,
    kTunerRange = 10020,
    kTunerInput = 10021,
    kEncoder = 10022,
    kSwitching = 10023,
};

// A row of an expected window table.
struct Row {
    explicit Row(int id) { window.id = id; }
    Row& className(const std::string& v) { return set(window.className, v); }
    Row& name(const wxString& v) { return set(window.name, v); }
    Row& size(const wxSize& v) { return set(window.size, v); }
    Row& range(const std::pair<double, double>& v) { return set(window.range, v); }
    Row& value(double v) { return set(window.value, v); }
    Row& label(const wxString& v) { return set(window.label, v); }
    Row& items(const std::vector<wxString>& v) { return set(window.items, v); }
    Row& selection(const wxString& v) { return set(window.selection, v); }
    Row& foreground(const wxColour& v) { return set(window.foreground, v); }
    Row& background(const wxColour& v) { return set(window.background, v); }
    operator ExpectedWindow() const { return window; }

    template <class Field, class Value>
    Row& set(Field& field, const Value& v) {
        field = v;
        return *this;
    }
    ExpectedWindow window;
};

// A settings block away from every creation value, so a control that shows
// its own default instead of the block is caught.
const Bytes kRichBlock = {
    {0, 1},     {1, 15},    {2, 5},     {3, 2},     {4, 1},     {5, 1},  {6, 5},     {7, 0x2C}, {8, 0x01},  {9, 0x58},
    {10, 0x02}, {11, 0x64}, {12, 0x00}, {13, 0xC8}, {14, 0x00}, {21, 7}, {22, 0x9C}, {23, 2},   {24, 0x09},
};

// What the controls show for kRichBlock.
std::vector<ExpectedWindow> richShown() {
    return {
        Row(kBypass).selection("Active Analog (Buffered)"),
        Row(kChannel).selection("16"),
        Row(kExtension).value(1),
        Row(kFootswitch).selection("8 - Add Extra Switch Function"),
        Row(kControlInput).selection("External Switch (Preset Up/Down)"),
        Row(kLoopSafe).value(1),
        Row(kPowerUp).selection("Engaged"),
        Row(kRouting).selection("Cascade - Channels 1->2"),
        Row(kTunerRange).selection("Bass Low"),
        Row(kTunerInput).selection("Input 2"),
        Row(kEncoder).value(0),
        Row(kSwitching).selection("Bypass On Config Change Only"),
        Row(kExpressionMin).value(300),
        Row(kExpressionRange).value(600),
        Row(kControlMin).value(100),
        Row(kControlRange).value(200),
    };
}

// What the controls show before any block reached them.
std::vector<ExpectedWindow> creationShown() {
    return {
        Row(kBypass).selection("True Bypass (Relay)"),
        Row(kChannel).selection("1"),
        Row(kExtension).value(0),
        Row(kFootswitch).selection("1 - Downstroke + Hold Presets"),
        Row(kControlInput).selection("Orvel Hub/Expression"),
        Row(kLoopSafe).value(0),
        Row(kPowerUp).selection("Bypass"),
        Row(kRouting).selection("Auto-Detect (Default)"),
        Row(kTunerRange).selection("Guitar"),
        Row(kTunerInput).selection("Input 1"),
        Row(kEncoder).value(0),
        Row(kSwitching).selection("Always Bypass"),
        Row(kExpressionMin).value(0),
        Row(kExpressionRange).value(920),
        Row(kControlMin).value(0),
        Row(kControlRange).value(920),
    };
}

// The numeric field starts at the top of its range.
constexpr double kCreationPitch = 450.0;
constexpr double kRichPitch = 430.0;

class TY270Options : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "options test");
        frame->Show();
    }
    void TearDown() override {
        if (dialog != nullptr) {
            dialog->Destroy();
        }
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }

    // A model-270 pedal at a firmware with some settings bytes, identified
    // (so the device knows its firmware) and with nothing recorded yet.
    void plug(const Bytes& bytes = {}, int minor = 16, int model = 270) {
        auto pedal = std::make_shared<TY24XEmulator>(model);
        pedal->setFirmware(1, minor);
        for (const auto& [at, value] : bytes) {
            pedal->setGlobalValue(at, value);
        }
        bed.plug(pedal);
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
    }
    TY24XEmulator& pedal() { return bed.emulator(); }
    TY270_USB& device() { return dynamic_cast<TY270_USB&>(bed.device()); }

    void closeDialog() {
        dialog->Destroy();
        dialog = nullptr;
        orvel::test::flushToolkitEvents();
    }

    TY270_Hardware_Options& open() {
        dialog = new TY270_Hardware_Options(frame, &bed.device());
        dialog->Show();
        orvel::test::flushToolkitEvents();
        return *dialog;
    }

    template <class Window>
    Window& find(int id) {
        auto* window = dynamic_cast<Window*>(dialog->FindWindow(id));
        if (window == nullptr) {
            throw std::logic_error("no window " + std::to_string(id) + " of the expected class");
        }
        return *window;
    }

    // ---- What the user does, as the controls report it ----

    void choose(int id, const wxString& item) {
        auto& choice = find<wxChoice>(id);
        const int index = choice.FindString(item, true);
        ASSERT_NE(index, wxNOT_FOUND) << item;
        choice.SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(&choice);
        event.SetInt(index);
        event.SetString(item);
        choice.ProcessWindowEvent(event);
    }
    void check(int id, bool on) {
        auto& box = find<wxCheckBox>(id);
        box.SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(&box);
        event.SetInt(on ? 1 : 0);
        box.ProcessWindowEvent(event);
    }
    void press(int id) {
        auto& button = find<wxButton>(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(&button);
        button.ProcessWindowEvent(event);
    }
    void setPitch(double hz) {
        auto& field = find<wxtyCustomSpin>(kPitch);
        field.SetValue(hz);
        wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED);
        event.SetValue(field.GetValue());
        raiseControlEvent(field, event);
    }
    void clickTitle() {
        auto& title = find<wxStaticText>(kTitle);
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(&title);
        title.GetEventHandler()->ProcessEvent(event);
    }

    // ---- What reached the pedal ----

    std::vector<Report> reportsOf(std::uint8_t command) const {
        std::vector<Report> found;
        for (const Report& report : bed.sent()) {
            if (!report.empty() && report[0] == command) {
                found.push_back(report);
            }
        }
        return found;
    }
    // The settings reads (identification) and the option heads (6F id hi lo).
    std::size_t reads() const { return reportsOf(0x45).size(); }
    std::vector<Head> options() const {
        std::vector<Head> heads;
        for (const Report& report : reportsOf(0x6F)) {
            heads.emplace_back(report.begin(), report.begin() + 4);
        }
        return heads;
    }

    void expectShown(const std::vector<ExpectedWindow>& table, double pitch, const std::string& when) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(*dialog, table)), "") << when;
        EXPECT_DOUBLE_EQ(find<wxtyCustomSpin>(kPitch).GetValue(), pitch) << when;
    }

    wxFrame* frame = nullptr;
    TY270_Hardware_Options* dialog = nullptr;
    Bed bed;
};

// ---- Opening ----

// One settings read, nothing sent, every control showing its byte; the ids,
// texts, items and widths of the rows.
TEST_F(TY270Options, OpeningReadsOnceSendsNothingAndShowsTheBlock) {
    plug(kRichBlock);
    open();
    EXPECT_EQ(reads(), 1u);
    EXPECT_TRUE(options().empty());
    expectShown(richShown(), kRichPitch, "opened");

    const std::vector<ExpectedWindow> rows = {
        Row(kTitle).className("wxtyStaticText").name("m_title").label("Hardware Options (Global)"),
        Row(wxID_STATIC).label("Hardware Bypass Mode"),
        Row(kBypass)
            .className("wxtyChoice")
            .name("choice")
            .items(std::vector<wxString>{"True Bypass (Relay)", "Active Analog (Buffered)"}),
        Row(wxID_STATIC).label("MIDI Channel"),
        Row(kChannel).items(std::vector<wxString>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                                  "14", "15", "16"}),
        Row(kExtension).className("wxCheckBox").name("check").label("Preset Extension Mode"),
        Row(wxID_STATIC).label("ON/OFF Footswitch Option"),
        Row(kFootswitch)
            .items(std::vector<wxString>{"1 - Downstroke + Hold Presets", "2 - No Hold Functions",
                                         "3 - Upstroke + Hold Presets", "4 - Upstroke + Hold Tuner",
                                         "5 - Upstroke + Hold Presets/Tuner", "6 - Upstroke + Hold Tuner/Presets",
                                         "7 - Hold Presets/Double Tap Tuner", "8 - Add Extra Switch Function"}),
        Row(wxID_STATIC).label("Control Input Option"),
        Row(kControlInput)
            .items(std::vector<wxString>{"Orvel Hub/Expression", "External Switch (Assignable)",
                                         "External Switch (Preset Up/Down)", "External Switch (Tuner)"}),
        Row(kLoopSafe).label("External Loop Safe Mode"),
        Row(wxID_STATIC).label("Power Up State"),
        Row(kPowerUp).items(std::vector<wxString>{"Bypass", "Engaged"}),
        Row(wxID_STATIC).label("Default Routing Option"),
        Row(kRouting).items(std::vector<wxString>{"Auto-Detect (Default)", "Mono Input, Stereo Output",
                                                  "Stereo Input, Stereo Output", "Stereo Input, Mono Output",
                                                  "External Loop, 2->Loop->1", "Cascade - Channels 1->2"}),
        Row(wxID_STATIC).label("Tuner Reference Pitch (Hz)"),
        Row(kPitch)
            .className("wxtyCustomSpin")
            .size(wxSize(100, 22))
            .foreground(wxColour(255, 255, 255))
            .background(wxColour(82, 82, 82)),
        Row(wxID_STATIC).label("Tuner Instrument Range"),
        Row(kTunerRange).items(std::vector<wxString>{"Guitar", "Bass High", "Bass Low"}),
        Row(wxID_STATIC).label("Tuner Default Input"),
        Row(kTunerInput).items(std::vector<wxString>{"Input 1", "Input 2"}),
        Row(kEncoder).label("Push and Release Encoder for Quick Access\nTo Frequency and Q"),
        Row(wxID_STATIC).label("Preset Switching Mode"),
        Row(kSwitching).items(std::vector<wxString>{"Always Bypass", "Never Bypass*", "Bypass On Config Change Only"}),
        Row(wxID_STATIC).label("*Bypass on preset change prevents pops/clicks"),
        Row(kPane).name("collapsiblePane"),
        Row(kExpressionMin).range(std::pair{0.0, 1023.0}),
        Row(kExpressionRange).range(std::pair{0.0, 1023.0}),
        Row(kExpressionCalibrate).label("Calibrate"),
        Row(kExpressionReset).label("Reset"),
        Row(kControlMin).range(std::pair{0.0, 1023.0}),
        Row(kControlRange).range(std::pair{0.0, 1023.0}),
        Row(kControlCalibrate).label("Calibrate"),
        Row(kControlReset).label("Reset"),
    };
    EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(*dialog, rows)), "");
    EXPECT_TRUE(find<wxCollapsiblePane>(kPane).IsCollapsed());
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(find<wxStaticText>(kTitle).GetFont().GetPointSize(), 12);
    EXPECT_EQ(wxString(dialog->GetClassInfo()->GetClassName()), "TY270_Hardware_Options");
}

// Newer firmware shows more controls; the labels of hidden ones stay.
TEST_F(TY270Options, FirmwareShowsItsControlsAndHiddenOnesKeepTheirLabels) {
    struct Case {
        int minor;
        bool tunerRange;
        bool byte24Controls;
    };
    const Case cases[] = {{13, false, false}, {14, true, false}, {15, true, false}, {16, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("firmware 1." + std::to_string(c.minor));
        plug({}, c.minor);
        open();
        EXPECT_EQ(find<wxWindow>(kTunerRange).IsShown(), c.tunerRange);
        for (int id : {kTunerInput, kEncoder, kSwitching}) {
            EXPECT_EQ(find<wxWindow>(id).IsShown(), c.byte24Controls) << id;
        }
        for (const char* label : {"Tuner Instrument Range", "Tuner Default Input", "Preset Switching Mode"}) {
            bool shown = false;
            for (wxWindow* child : dialog->GetChildren()) {
                shown |= child->GetId() == wxID_STATIC && child->GetLabel() == label && child->IsShown();
            }
            EXPECT_TRUE(shown) << label;
        }
        // Every shown control fits the dialog.
        for (int id : {kTunerRange, kSwitching}) {
            const wxRect rect = find<wxWindow>(id).GetRect();
            if (find<wxWindow>(id).IsShown()) {
                EXPECT_LE(rect.GetBottom(), dialog->GetClientSize().GetHeight()) << id;
            }
        }
        closeDialog();
    }
}

// The tuner pitch byte and the three settings packed in byte 24.
TEST_F(TY270Options, DecodesPitchAndByte24) {
    struct Case {
        const char* what;
        Bytes bytes;
        double pitch;
        wxString input;  // "" for no selection
        bool encoder;
        wxString switching;
    };
    const Case cases[] = {
        {"lowest pitch", {{22, 0x9C}}, 430.0, "Input 1", false, "Always Bypass"},
        {"highest pitch", {{22, 0x64}}, 450.0, "Input 1", false, "Always Bypass"},
        {"centre pitch", {{22, 0x00}}, 440.0, "Input 1", false, "Always Bypass"},
        {"input 2, on config change", {{24, 0x09}}, 440.0, "Input 2", false, "Bypass On Config Change Only"},
        {"encoder on", {{24, 0x02}}, 440.0, "Input 1", true, "Always Bypass"},
        // Bits 2-3 = 3 name no item.
        {"switching mode out of range", {{24, 0x0D}}, 440.0, "Input 2", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plug(c.bytes);
        open();
        expectShown({Row(kTunerInput).selection(c.input), Row(kEncoder).value(c.encoder ? 1 : 0),
                     Row(kSwitching).selection(c.switching)},
                    c.pitch, c.what);
        EXPECT_TRUE(options().empty());
        closeDialog();
    }
}

// ---- Sending ----

// Each control sends its own option id with the value on the wire: 6F id hi lo.
TEST_F(TY270Options, EachActionSendsItsOption) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<Head> sent;
    };
    const Case cases[] = {
        {"bypass mode", [this] { choose(kBypass, "Active Analog (Buffered)"); }, {{0x6F, 0, 0, 1}}},
        {"channel 16", [this] { choose(kChannel, "16"); }, {{0x6F, 1, 0, 15}}},
        {"preset extension", [this] { check(kExtension, true); }, {{0x6F, 2, 0, 1}}},
        {"control input", [this] { choose(kControlInput, "External Switch (Tuner)"); }, {{0x6F, 3, 0, 3}}},
        {"loop safe off", [this] { check(kLoopSafe, false); }, {{0x6F, 4, 0, 0}}},
        {"power up", [this] { choose(kPowerUp, "Engaged"); }, {{0x6F, 5, 0, 1}}},
        {"routing", [this] { choose(kRouting, "External Loop, 2->Loop->1"); }, {{0x6F, 6, 0, 4}}},
        {"footswitch", [this] { choose(kFootswitch, "8 - Add Extra Switch Function"); }, {{0x6F, 11, 0, 7}}},
        // Tenths of a hertz from 440, negative as two's complement.
        {"pitch 437.5", [this] { setPitch(437.5); }, {{0x6F, 12, 0xFF, 0xE7}}},
        {"pitch 440.3", [this] { setPitch(440.3); }, {{0x6F, 12, 0x00, 0x03}}},
        {"pitch 450", [this] { setPitch(450.0); }, {{0x6F, 12, 0x00, 0x64}}},
        {"tuner range", [this] { choose(kTunerRange, "Bass High"); }, {{0x6F, 13, 0, 1}}},
        {"tuner input", [this] { choose(kTunerInput, "Input 2"); }, {{0x6F, 14, 0, 1}}},
        {"encoder", [this] { check(kEncoder, true); }, {{0x6F, 15, 0, 1}}},
        {"switching", [this] { choose(kSwitching, "Never Bypass*"); }, {{0x6F, 16, 0, 1}}},
        {"expression reset", [this] { press(kExpressionReset); }, {{0x6F, 7, 0, 0}, {0x6F, 8, 0x03, 0xFF}}},
        {"control reset", [this] { press(kControlReset); }, {{0x6F, 9, 0x01, 0x9A}, {0x6F, 10, 0x00, 0xF0}}},
        // Stop before any tick sends what the spins hold.
        {"expression calibrate and stop",
         [this] {
             press(kExpressionCalibrate);
             press(kExpressionCalibrate);
         },
         {{0x6F, 7, 0x01, 0x2C}, {0x6F, 8, 0x02, 0x58}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plug(kRichBlock);
        open();
        c.act();
        EXPECT_EQ(options(), c.sent);
        closeDialog();
    }
}

// The control input option also goes into the device's kept settings copy,
// which the pedal's editor reads instead of asking the pedal.
TEST_F(TY270Options, ControlInputAlsoUpdatesTheKeptCopy) {
    plug({{3, 3}});
    open();
    ASSERT_EQ(device().m_globalsCopy[3].load(), 3);
    choose(kControlInput, "External Switch (Assignable)");
    EXPECT_EQ(options(), (std::vector<Head>{{0x6F, 3, 0, 1}}));
    EXPECT_EQ(device().m_globalsCopy[3].load(), 1);
    EXPECT_EQ(reads(), 1u);  // the copy was written, not read again
}

TEST_F(TY270Options, ResetShowsTheResetValues) {
    plug(kRichBlock);
    open();
    press(kControlReset);
    press(kExpressionReset);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kControlMin).GetValue(), 410);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kControlRange).GetValue(), 240);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kExpressionMin).GetValue(), 0);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kExpressionRange).GetValue(), 1023);
}

// Typed with real key presses: a number beyond the range is clamped and sent
// once; a text that is no number puts the shown value back and sends nothing.
TEST_F(TY270Options, TypedSpinTextIsCommittedOnEnter) {
    plug(kRichBlock);
    open();
    find<wxCollapsiblePane>(kPane).Expand();
    dialog->Layout();
    dialog->Raise();
    auto& spin = find<wxSpinCtrlDouble>(kExpressionMin);
    SpinTyper typer(spin);

    typer.typeAndEnter("abc");
    EXPECT_EQ(spin.GetValue(), 300);
    EXPECT_TRUE(options().empty());

    typer.typeAndEnter("2000");
    EXPECT_EQ(spin.GetValue(), 1023);
    EXPECT_EQ(options(), (std::vector<Head>{{0x6F, 7, 0x03, 0xFF}}));
}

// ---- Reading again ----

// A title click shows what the pedal holds now and sends nothing.
TEST_F(TY270Options, TitleClickReloadsWithoutSending) {
    plug();
    open();
    for (const auto& [at, value] : kRichBlock) {
        pedal().setGlobalValue(at, value);
    }
    clickTitle();
    expectShown(richShown(), kRichPitch, "after the title click");
    EXPECT_EQ(reads(), 2u);
    EXPECT_TRUE(options().empty());
}

// A failed read shows nothing of itself: the controls keep what they held
// (creation values at opening, the shown block on a re-read), nothing is
// sent, and a later title click with the pedal answering shows the block.
TEST_F(TY270Options, FailedReadsChangeNothingAndTheTitleTriesAgain) {
    {
        SCOPED_TRACE("at opening");
        plug(kRichBlock);
        bed.injectFault(Fault::noReply());
        open();
        EXPECT_EQ(reads(), 1u);
        expectShown(creationShown(), kCreationPitch, "failed opening read");
        clickTitle();
        expectShown(richShown(), kRichPitch, "answered title click");
        EXPECT_TRUE(options().empty());
        closeDialog();
    }
    {
        SCOPED_TRACE("on a title click");
        plug(kRichBlock);
        open();
        pedal().setGlobalValue(22, 0x00);
        pedal().setGlobalValue(1, 3);
        bed.injectFault(Fault::noReply());
        clickTitle();
        expectShown(richShown(), kRichPitch, "failed title read");
        clickTitle();
        EXPECT_DOUBLE_EQ(find<wxtyCustomSpin>(kPitch).GetValue(), 440.0);
        EXPECT_EQ(find<wxChoice>(kChannel).GetStringSelection(), "4");
        EXPECT_EQ(reads(), 3u);
        EXPECT_TRUE(options().empty());
    }
}

// ---- Calibration ----

// A tick takes each group's own live reading: bytes 19-20 for the
// expression input, 15-16 for the control input.
TEST_F(TY270Options, TicksReadEachGroupsLiveValue) {
    plug({{19, 0x2C}, {20, 0x01}, {15, 0x90}, {16, 0x01}});
    open();
    press(kExpressionCalibrate);
    press(kControlCalibrate);
    dialog->expressionCalibration().group().tick();
    dialog->controlInputCalibration().group().tick();
    EXPECT_EQ(find<wxSpinCtrlDouble>(kExpressionMin).GetValue(), 300);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kControlMin).GetValue(), 400);
    EXPECT_EQ(find<wxButton>(kExpressionCalibrate).GetLabel(), "Stop and Set");
    press(kExpressionCalibrate);
    press(kControlCalibrate);
    EXPECT_EQ(options(),
              (std::vector<Head>{{0x6F, 7, 0x01, 0x2C}, {0x6F, 8, 0, 0}, {0x6F, 9, 0x01, 0x90}, {0x6F, 10, 0, 0}}));
    EXPECT_EQ(find<wxButton>(kExpressionCalibrate).GetLabel(), "Calibrate");
}

// Closing the dialog ends both runs without sending.
TEST_F(TY270Options, ClosingStopsRunningCalibrations) {
    plug();
    open();
    press(kExpressionCalibrate);
    press(kControlCalibrate);
    ASSERT_TRUE(dialog->expressionCalibration().timer().IsRunning());
    ASSERT_TRUE(dialog->controlInputCalibration().timer().IsRunning());
    dialog->Close();
    orvel::test::flushToolkitEvents();
    EXPECT_FALSE(dialog->expressionCalibration().timer().IsRunning());
    EXPECT_FALSE(dialog->controlInputCalibration().timer().IsRunning());
    EXPECT_TRUE(options().empty());
}

// ---- Devices of another class ----

// A 24X pedal and a model-250 pedal share the 270's base class but are not
// model-270 devices: no read, no send, not even from a calibration tick; the
// controls keep their creation values.
TEST_F(TY270Options, DeviceOfAnotherClassIsNeitherReadNorWritten) {
    for (int model : {243, 250}) {
        SCOPED_TRACE("model " + std::to_string(model));
        plug(kRichBlock, 20, model);
        ASSERT_EQ(dynamic_cast<TY270_USB*>(&bed.device()), nullptr);
        open();
        expectShown(creationShown(), kCreationPitch, "opened");
        choose(kChannel, "16");
        setPitch(437.5);
        press(kControlReset);
        press(kExpressionCalibrate);
        dialog->expressionCalibration().group().tick();
        press(kExpressionCalibrate);
        clickTitle();
        EXPECT_TRUE(bed.sent().empty());
        closeDialog();
    }
}

// ---- Made by the main window's table ----

// The table's row for a model-270 device makes this dialog, through its
// registered factory or, without one, by its class name.
TEST_F(TY270Options, TheTableMakesTheDialog) {
    for (bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "registered factory" : "class name");
        if (registered) {
            orvel::registerTY270HardwareOptions();
        } else {
            orvel::registerHardwareOptionsFactory("TY270_Hardware_Options", {});
        }
        plug(kRichBlock);
        const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.device());
        ASSERT_NE(row, nullptr);
        wxDialog* made = orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, frame, &bed.device()));
        dialog = dynamic_cast<TY270_Hardware_Options*>(made);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetId(), 10000);
        EXPECT_EQ(reads(), 1u);
        expectShown(richShown(), kRichPitch, "made by the table");
        closeDialog();
    }
    orvel::registerTY270HardwareOptions();
}

}  // namespace

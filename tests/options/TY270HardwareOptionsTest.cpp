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
using TY270Pedal = orvel::sim::EmulatedDevice<wxtyUsbDevice, TY24XEmulator>;
using Head = std::vector<std::uint8_t>;
using TY270Bytes = std::vector<std::pair<int, std::uint8_t>>;

enum TY270Id : int {
    kTY270Title = 10001,
    kTY270Bypass = 10002,
    kTY270Channel = 10003,
    kTY270Extension = 10004,
    kTY270ControlInput = 10005,
    kTY270LoopSafe = 10006,
    kTY270PowerUp = 10007,
    kTY270Routing = 10008,
    kTY270Pane = 10009,
    kTY270ExpressionMin = 10010,
    kTY270ExpressionRange = 10011,
    kTY270ExpressionCalibrate = 10012,
    kTY270ExpressionReset = 10013,
    kTY270ControlMin = 10014,
    kTY270ControlRange = 10015,
    kTY270ControlCalibrate = 10016,
    kTY270ControlReset = 10017,
    kTY270Footswitch = 10018,
    kTY270Pitch = 10019,
    kTY270TunerRange = 10020,
    kTY270TunerInput = 10021,
    kTY270Encoder = 10022,
    kTY270Switching = 10023,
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
const TY270Bytes kTY270RichBlock = {
    {0, 1},     {1, 15},    {2, 5},     {3, 2},     {4, 1},     {5, 1},  {6, 5},     {7, 0x2C}, {8, 0x01},  {9, 0x58},
    {10, 0x02}, {11, 0x64}, {12, 0x00}, {13, 0xC8}, {14, 0x00}, {21, 7}, {22, 0x9C}, {23, 2},   {24, 0x09},
};

// What the controls show for kTY270RichBlock.
std::vector<ExpectedWindow> richShown() {
    return {
        Row(kTY270Bypass).selection("Active Analog (Buffered)"),
        Row(kTY270Channel).selection("16"),
        Row(kTY270Extension).value(1),
        Row(kTY270Footswitch).selection("8 - Add Extra Switch Function"),
        Row(kTY270ControlInput).selection("External Switch (Preset Up/Down)"),
        Row(kTY270LoopSafe).value(1),
        Row(kTY270PowerUp).selection("Engaged"),
        Row(kTY270Routing).selection("Cascade - Channels 1->2"),
        Row(kTY270TunerRange).selection("Bass Low"),
        Row(kTY270TunerInput).selection("Input 2"),
        Row(kTY270Encoder).value(0),
        Row(kTY270Switching).selection("Bypass On Config Change Only"),
        Row(kTY270ExpressionMin).value(300),
        Row(kTY270ExpressionRange).value(600),
        Row(kTY270ControlMin).value(100),
        Row(kTY270ControlRange).value(200),
    };
}

// What the controls show before any block reached them.
std::vector<ExpectedWindow> creationShown() {
    return {
        Row(kTY270Bypass).selection("True Bypass (Relay)"),
        Row(kTY270Channel).selection("1"),
        Row(kTY270Extension).value(0),
        Row(kTY270Footswitch).selection("1 - Downstroke + Hold Presets"),
        Row(kTY270ControlInput).selection("Orvel Hub/Expression"),
        Row(kTY270LoopSafe).value(0),
        Row(kTY270PowerUp).selection("Bypass"),
        Row(kTY270Routing).selection("Auto-Detect (Default)"),
        Row(kTY270TunerRange).selection("Guitar"),
        Row(kTY270TunerInput).selection("Input 1"),
        Row(kTY270Encoder).value(0),
        Row(kTY270Switching).selection("Always Bypass"),
        Row(kTY270ExpressionMin).value(0),
        Row(kTY270ExpressionRange).value(920),
        Row(kTY270ControlMin).value(0),
        Row(kTY270ControlRange).value(920),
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
    void plug(const TY270Bytes& bytes = {}, int minor = 16, int model = 270) {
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
        auto& field = find<wxtyCustomSpin>(kTY270Pitch);
        field.SetValue(hz);
        wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED);
        event.SetValue(field.GetValue());
        raiseControlEvent(field, event);
    }
    void clickTitle() {
        auto& title = find<wxStaticText>(kTY270Title);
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
        EXPECT_DOUBLE_EQ(find<wxtyCustomSpin>(kTY270Pitch).GetValue(), pitch) << when;
    }

    wxFrame* frame = nullptr;
    TY270_Hardware_Options* dialog = nullptr;
    TY270Pedal bed;
};

// ---- Opening ----

// One settings read, nothing sent, every control showing its byte; the ids,
// texts, items and widths of the rows.
TEST_F(TY270Options, OpeningReadsOnceSendsNothingAndShowsTheBlock) {
    plug(kTY270RichBlock);
    open();
    EXPECT_EQ(reads(), 1u);
    EXPECT_TRUE(options().empty());
    expectShown(richShown(), kRichPitch, "opened");

    const std::vector<ExpectedWindow> rows = {
        Row(kTY270Title).className("wxtyStaticText").name("m_title").label("Hardware Options (Global)"),
        Row(wxID_STATIC).label("Hardware Bypass Mode"),
        Row(kTY270Bypass)
            .className("wxtyChoice")
            .name("choice")
            .items(std::vector<wxString>{"True Bypass (Relay)", "Active Analog (Buffered)"}),
        Row(wxID_STATIC).label("MIDI Channel"),
        Row(kTY270Channel)
            .items(std::vector<wxString>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                         "15", "16"}),
        Row(kTY270Extension).className("wxCheckBox").name("check").label("Preset Extension Mode"),
        Row(wxID_STATIC).label("ON/OFF Footswitch Option"),
        Row(kTY270Footswitch)
            .items(std::vector<wxString>{"1 - Downstroke + Hold Presets", "2 - No Hold Functions",
                                         "3 - Upstroke + Hold Presets", "4 - Upstroke + Hold Tuner",
                                         "5 - Upstroke + Hold Presets/Tuner", "6 - Upstroke + Hold Tuner/Presets",
                                         "7 - Hold Presets/Double Tap Tuner", "8 - Add Extra Switch Function"}),
        Row(wxID_STATIC).label("Control Input Option"),
        Row(kTY270ControlInput)
            .items(std::vector<wxString>{"Orvel Hub/Expression", "External Switch (Assignable)",
                                         "External Switch (Preset Up/Down)", "External Switch (Tuner)"}),
        Row(kTY270LoopSafe).label("External Loop Safe Mode"),
        Row(wxID_STATIC).label("Power Up State"),
        Row(kTY270PowerUp).items(std::vector<wxString>{"Bypass", "Engaged"}),
        Row(wxID_STATIC).label("Default Routing Option"),
        Row(kTY270Routing)
            .items(std::vector<wxString>{"Auto-Detect (Default)", "Mono Input, Stereo Output",
                                         "Stereo Input, Stereo Output", "Stereo Input, Mono Output",
                                         "External Loop, 2->Loop->1", "Cascade - Channels 1->2"}),
        Row(wxID_STATIC).label("Tuner Reference Pitch (Hz)"),
        Row(kTY270Pitch)
            .className("wxtyCustomSpin")
            .size(wxSize(100, 22))
            .foreground(wxColour(255, 255, 255))
            .background(wxColour(82, 82, 82)),
        Row(wxID_STATIC).label("Tuner Instrument Range"),
        Row(kTY270TunerRange).items(std::vector<wxString>{"Guitar", "Bass High", "Bass Low"}),
        Row(wxID_STATIC).label("Tuner Default Input"),
        Row(kTY270TunerInput).items(std::vector<wxString>{"Input 1", "Input 2"}),
        Row(kTY270Encoder).label("Push and Release Encoder for Quick Access\nTo Frequency and Q"),
        Row(wxID_STATIC).label("Preset Switching Mode"),
        Row(kTY270Switching)
            .items(std::vector<wxString>{"Always Bypass", "Never Bypass*", "Bypass On Config Change Only"}),
        Row(wxID_STATIC).label("*Bypass on preset change prevents pops/clicks"),
        Row(kTY270Pane).name("collapsiblePane"),
        Row(kTY270ExpressionMin).range(std::pair{0.0, 1023.0}),
        Row(kTY270ExpressionRange).range(std::pair{0.0, 1023.0}),
        Row(kTY270ExpressionCalibrate).label("Calibrate"),
        Row(kTY270ExpressionReset).label("Reset"),
        Row(kTY270ControlMin).range(std::pair{0.0, 1023.0}),
        Row(kTY270ControlRange).range(std::pair{0.0, 1023.0}),
        Row(kTY270ControlCalibrate).label("Calibrate"),
        Row(kTY270ControlReset).label("Reset"),
    };
    EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(*dialog, rows)), "");
    EXPECT_TRUE(find<wxCollapsiblePane>(kTY270Pane).IsCollapsed());
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(find<wxStaticText>(kTY270Title).GetFont().GetPointSize(), 12);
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
        EXPECT_EQ(find<wxWindow>(kTY270TunerRange).IsShown(), c.tunerRange);
        for (int id : {kTY270TunerInput, kTY270Encoder, kTY270Switching}) {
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
        for (int id : {kTY270TunerRange, kTY270Switching}) {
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
        TY270Bytes bytes;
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
        expectShown({Row(kTY270TunerInput).selection(c.input), Row(kTY270Encoder).value(c.encoder ? 1 : 0),
                     Row(kTY270Switching).selection(c.switching)},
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
        {"bypass mode", [this] { choose(kTY270Bypass, "Active Analog (Buffered)"); }, {{0x6F, 0, 0, 1}}},
        {"channel 16", [this] { choose(kTY270Channel, "16"); }, {{0x6F, 1, 0, 15}}},
        {"preset extension", [this] { check(kTY270Extension, true); }, {{0x6F, 2, 0, 1}}},
        {"control input", [this] { choose(kTY270ControlInput, "External Switch (Tuner)"); }, {{0x6F, 3, 0, 3}}},
        {"loop safe off", [this] { check(kTY270LoopSafe, false); }, {{0x6F, 4, 0, 0}}},
        {"power up", [this] { choose(kTY270PowerUp, "Engaged"); }, {{0x6F, 5, 0, 1}}},
        {"routing", [this] { choose(kTY270Routing, "External Loop, 2->Loop->1"); }, {{0x6F, 6, 0, 4}}},
        {"footswitch", [this] { choose(kTY270Footswitch, "8 - Add Extra Switch Function"); }, {{0x6F, 11, 0, 7}}},
        // Tenths of a hertz from 440, negative as two's complement.
        {"pitch 437.5", [this] { setPitch(437.5); }, {{0x6F, 12, 0xFF, 0xE7}}},
        {"pitch 440.3", [this] { setPitch(440.3); }, {{0x6F, 12, 0x00, 0x03}}},
        {"pitch 450", [this] { setPitch(450.0); }, {{0x6F, 12, 0x00, 0x64}}},
        {"tuner range", [this] { choose(kTY270TunerRange, "Bass High"); }, {{0x6F, 13, 0, 1}}},
        {"tuner input", [this] { choose(kTY270TunerInput, "Input 2"); }, {{0x6F, 14, 0, 1}}},
        {"encoder", [this] { check(kTY270Encoder, true); }, {{0x6F, 15, 0, 1}}},
        {"switching", [this] { choose(kTY270Switching, "Never Bypass*"); }, {{0x6F, 16, 0, 1}}},
        {"expression reset", [this] { press(kTY270ExpressionReset); }, {{0x6F, 7, 0, 0}, {0x6F, 8, 0x03, 0xFF}}},
        {"control reset", [this] { press(kTY270ControlReset); }, {{0x6F, 9, 0x01, 0x9A}, {0x6F, 10, 0x00, 0xF0}}},
        // Stop before any tick sends what the spins hold.
        {"expression calibrate and stop",
         [this] {
             press(kTY270ExpressionCalibrate);
             press(kTY270ExpressionCalibrate);
         },
         {{0x6F, 7, 0x01, 0x2C}, {0x6F, 8, 0x02, 0x58}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plug(kTY270RichBlock);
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
    choose(kTY270ControlInput, "External Switch (Assignable)");
    EXPECT_EQ(options(), (std::vector<Head>{{0x6F, 3, 0, 1}}));
    EXPECT_EQ(device().m_globalsCopy[3].load(), 1);
    EXPECT_EQ(reads(), 1u);  // the copy was written, not read again
}

TEST_F(TY270Options, ResetShowsTheResetValues) {
    plug(kTY270RichBlock);
    open();
    press(kTY270ControlReset);
    press(kTY270ExpressionReset);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kTY270ControlMin).GetValue(), 410);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kTY270ControlRange).GetValue(), 240);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kTY270ExpressionMin).GetValue(), 0);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kTY270ExpressionRange).GetValue(), 1023);
}

// Typed with real key presses: a number beyond the range is clamped and sent
// once; a text that is no number puts the shown value back and sends nothing.
TEST_F(TY270Options, TypedSpinTextIsCommittedOnEnter) {
    plug(kTY270RichBlock);
    open();
    find<wxCollapsiblePane>(kTY270Pane).Expand();
    dialog->Layout();
    dialog->Raise();
    auto& spin = find<wxSpinCtrlDouble>(kTY270ExpressionMin);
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
    for (const auto& [at, value] : kTY270RichBlock) {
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
        plug(kTY270RichBlock);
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
        plug(kTY270RichBlock);
        open();
        pedal().setGlobalValue(22, 0x00);
        pedal().setGlobalValue(1, 3);
        bed.injectFault(Fault::noReply());
        clickTitle();
        expectShown(richShown(), kRichPitch, "failed title read");
        clickTitle();
        EXPECT_DOUBLE_EQ(find<wxtyCustomSpin>(kTY270Pitch).GetValue(), 440.0);
        EXPECT_EQ(find<wxChoice>(kTY270Channel).GetStringSelection(), "4");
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
    press(kTY270ExpressionCalibrate);
    press(kTY270ControlCalibrate);
    orvel::test::options::fire(dialog->expressionCalibration());
    orvel::test::options::fire(dialog->controlInputCalibration());
    EXPECT_EQ(find<wxSpinCtrlDouble>(kTY270ExpressionMin).GetValue(), 300);
    EXPECT_EQ(find<wxSpinCtrlDouble>(kTY270ControlMin).GetValue(), 400);
    EXPECT_EQ(find<wxButton>(kTY270ExpressionCalibrate).GetLabel(), "Stop and Set");
    press(kTY270ExpressionCalibrate);
    press(kTY270ControlCalibrate);
    EXPECT_EQ(options(),
              (std::vector<Head>{{0x6F, 7, 0x01, 0x2C}, {0x6F, 8, 0, 0}, {0x6F, 9, 0x01, 0x90}, {0x6F, 10, 0, 0}}));
    EXPECT_EQ(find<wxButton>(kTY270ExpressionCalibrate).GetLabel(), "Calibrate");
}

// Closing the dialog ends both runs without sending.
TEST_F(TY270Options, ClosingStopsRunningCalibrations) {
    plug();
    open();
    press(kTY270ExpressionCalibrate);
    press(kTY270ControlCalibrate);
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
        plug(kTY270RichBlock, 20, model);
        ASSERT_EQ(dynamic_cast<TY270_USB*>(&bed.device()), nullptr);
        open();
        expectShown(creationShown(), kCreationPitch, "opened");
        choose(kTY270Channel, "16");
        setPitch(437.5);
        press(kTY270ControlReset);
        press(kTY270ExpressionCalibrate);
        orvel::test::options::fire(dialog->expressionCalibration());
        press(kTY270ExpressionCalibrate);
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
        plug(kTY270RichBlock);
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

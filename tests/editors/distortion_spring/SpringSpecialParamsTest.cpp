// The spring reverb pedal's DSP-level values: the curves from a word to what
// a control shows, and the engineering group's read button and dispersion
// switch against the emulated pedal, behind the hub and offline.

#include "PedalBed.h"

#include "../kit/KitTestBed.h"
#include "device/models/TY24X_USB.h"
#include "editors/distortion_spring/SpringSpecialParams.h"
#include "editors/distortion_spring/TY24X_Spring_Editor.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/ReadBackSupport.h"
#include "formats/FixedPoint.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/tglbtn.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

namespace special = orvel::spring_special;
using SpringEditor = TY24X_Spring_Editor;
using orvel::sim::Fault;
using orvel::sim::Report;
using orvel::test::IdentifiedPedal;
using orvel::test::requestsOf;

std::uint32_t fixed(double x) { return static_cast<std::uint32_t>(encodeFixed28(x)); }

// ---- The curves ----

TEST(SpringSpecialCurves, WordOfTakesTheFirstFourBytesBigEndian) {
    EXPECT_EQ(special::wordOf({}), 0u) << "a failed read";
    EXPECT_EQ(special::wordOf(std::vector<std::uint8_t>{0x12, 0x34, 0x56}), 0u) << "too short for a word";
    EXPECT_EQ(special::wordOf(std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78, 0x9A}), 0x12345678u);
}

TEST(SpringSpecialCurves, EachWordShowsItsValue) {
    struct Case {
        const char* what;
        double (*curve)(std::uint32_t);
        std::uint32_t word;
        double shown;
        double tolerance;
    };
    const std::vector<Case> cases{
        {"delay 352 sixteenths", special::delayMs, 352, 22.0, 0},
        {"delay 1200 sixteenths (the spin caps it)", special::delayMs, 1200, 75.0, 0},
        {"crosstalk sine 0", special::crosstalkDegrees, 0, 0.0, 0},
        // The pedal's 3.14159, not pi: asin(0.5) x 180 / 3.14159.
        {"crosstalk sine 0.5", special::crosstalkDegrees, fixed(0.5), 30.0000, 5e-5},
        {"crosstalk sine -0.5", special::crosstalkDegrees, fixed(-0.5), -30.0000, 5e-5},
        {"crosstalk sine 1", special::crosstalkDegrees, fixed(1.0), 90.0, 1e-3},
        // A sine beyond 1 is no angle: its nearer end, never NaN.
        {"crosstalk sine 2", special::crosstalkDegrees, fixed(2.0), 90.0, 1e-3},
        {"crosstalk sine -3", special::crosstalkDegrees, fixed(-3.0), -90.0, 1e-3},
        {"shelf gain 1 (0 dB)", special::shelfKnob, 0, 127.0, 0},
        {"shelf gain 2 (+6 dB)", special::shelfKnob, fixed(1.0), 190.5, 1e-9},
        {"shelf gain 0.25 (-12 dB)", special::shelfKnob, fixed(-0.75), 0.0, 1e-9},
        // No level at a gain of 0 or below: the knob's bottom.
        {"shelf gain 0", special::shelfKnob, fixed(-1.0), 0.0, 0},
        {"shelf gain -1", special::shelfKnob, fixed(-2.0), 0.0, 0},
        {"shelf gain below -12 dB", special::shelfKnob, fixed(-0.999), 0.0, 0},
        // Above +12 dB the knob's top; 255 would switch the knob off.
        {"shelf gain 16 (+24 dB)", special::shelfKnob, fixed(15.0), 254.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double shown = c.curve(c.word);
        EXPECT_NEAR(shown, c.shown, c.tolerance);
    }
}

// Whatever the pedal reports, a control gets a finite number in its range.
TEST(SpringSpecialCurves, EveryWordGivesAFiniteValueInRange) {
    const std::vector<std::uint32_t> words{0,          1,          0x7FFFFFF,  0x8000000,  0xFFFFFFF,
                                           0x10000000, 0x7FFFFFFF, 0x80000000, 0xF8000000, 0xFFFFFFFF};
    for (const std::uint32_t word : words) {
        SCOPED_TRACE(word);
        const double degrees = special::crosstalkDegrees(word);
        EXPECT_TRUE(std::isfinite(degrees));
        EXPECT_LE(std::abs(degrees), 90.001);
        const double knob = special::shelfKnob(word);
        EXPECT_TRUE(std::isfinite(knob));
        EXPECT_GE(knob, 0.0);
        EXPECT_LE(knob, 254.0);
        EXPECT_TRUE(std::isfinite(special::delayMs(word)));
    }
}

// ---- The engineering group on the editor ----

void pressReadSpecialParams(SpringEditor& editor) {
    wxtyButton* button = editor.Controls().readSpecialParams;
    ASSERT_NE(button, nullptr);
    raiseControlEvent(*button, wxEVT_BUTTON);
}

// What the engineering group shows.
struct Shown {
    double shortRight = 0;
    double shortLeft = 0;
    double longRight = 0;
    double longLeft = 0;
    double crosstalk = 0;
    double bassShelf = 0;
    double trebleShelf = 0;
    bool dispersion = false;
};

Shown shownBy(const SpringEditor& editor) {
    const orvel::SpringControls& c = editor.Controls();
    return {c.spring_delay_sr->GetValue(),  c.spring_delay_sl->GetValue(),  c.spring_delay_lr->GetValue(),
            c.spring_delay_ll->GetValue(),  c.spring_crosstalk->GetValue(), c.wet_bass_shelf->GetValue(),
            c.wet_treble_shelf->GetValue(), c.dispersion_enable->GetValue()};
}

void expectShown(const Shown& shown, const Shown& want) {
    EXPECT_NEAR(shown.shortRight, want.shortRight, 1e-9);
    EXPECT_NEAR(shown.shortLeft, want.shortLeft, 1e-9);
    EXPECT_NEAR(shown.longRight, want.longRight, 1e-9);
    EXPECT_NEAR(shown.longLeft, want.longLeft, 1e-9);
    EXPECT_NEAR(shown.crosstalk, want.crosstalk, 1e-4);
    EXPECT_NEAR(shown.bassShelf, want.bassShelf, 1e-9);
    EXPECT_NEAR(shown.trebleShelf, want.trebleShelf, 1e-9);
    EXPECT_EQ(shown.dispersion, want.dispersion);
}

// Every word 0: the delays at their minimum, no crosstalk, both shelves at 0 dB.
const Shown kAllZero{5.0, 5.0, 5.0, 5.0, 0.0, 127.0, 127.0, false};

class SpringSpecialParams : public orvel::test::EditorFrameFixture<SpringEditor> {
protected:
    void openOnPedal() {
        open(&pedal.bed.device());
        orvel::test::flushToolkitEvents();
        pedal.bed.transport().clearRecord();
    }
    void setWords(const std::map<int, std::uint32_t>& words) {
        for (const auto& [number, word] : words) {
            pedal.bed.emulator().setDspWord(static_cast<std::int16_t>(number), word);
        }
    }
    IdentifiedPedal pedal{247};
};

TEST_F(SpringSpecialParams, ReadShowsThePedalsWords) {
    struct Case {
        const char* what;
        std::map<int, std::uint32_t> words;
        Shown shown;
    };
    const std::vector<Case> cases{
        {"the delays; 75.0 ms beyond the long spins' 73.1, 0 below the short ones' 5.0",
         {{12, 352}, {13, 0}, {15, 1200}, {16, 496}, {134, 0}, {64, 0}, {67, 0}, {129, 0}},
         {22.0, 5.0, 73.1, 31.0, 0.0, 127.0, 127.0, false}},
        {"crosstalk 30 degrees, shelves +6 dB and -12 dB, dispersion 5",
         {{134, fixed(0.5)}, {64, fixed(1.0)}, {67, fixed(-0.75)}, {129, 5}},
         {22.0, 5.0, 73.1, 31.0, 30.0, 190.5, 0.0, true}},
        {"gains of 0 and below, a sine above 1",
         {{134, fixed(1.5)}, {64, fixed(-1.0)}, {67, fixed(-2.0)}, {129, 0}},
         {22.0, 5.0, 73.1, 31.0, 90.0, 0.0, 0.0, false}},
    };
    openOnPedal();
    const auto blockBefore = orvel::test::blockOf(*editor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWords(c.words);
        pedal.bed.transport().clearRecord();
        pressReadSpecialParams(*editor);
        expectShown(shownBy(*editor), c.shown);

        // One read of bank 0 per number, in the pedal's order; 133 is never
        // read and nothing is written.
        const auto sent = pedal.bed.sent();
        std::vector<int> numbers;
        for (const Report& report : sent) {
            ASSERT_EQ(report[0], 0x3B);
            numbers.push_back(report[2] << 8 | report[3]);
            EXPECT_EQ(report[4], 0) << "bank";
        }
        EXPECT_EQ(numbers, (std::vector<int>{12, 13, 15, 16, 134, 64, 67, 129}));
    }
    EXPECT_EQ(orvel::test::blockOf(*editor), blockBefore);
    EXPECT_FALSE(editor->IsPresetEdited());
}

// Reads that get no reply show what a word of 0 shows; no message, no retry.
TEST_F(SpringSpecialParams, FailedReadsShowTheAllZeroDisplay) {
    openOnPedal();
    setWords(
        {{12, 352}, {13, 400}, {15, 496}, {16, 500}, {134, fixed(0.5)}, {64, fixed(1.0)}, {67, fixed(1.0)}, {129, 1}});
    pressReadSpecialParams(*editor);
    ASSERT_TRUE(shownBy(*editor).dispersion);

    pedal.bed.transport().clearRecord();
    pedal.bed.transport().injectFault(pedal.bed.path(), Fault::noReply(), 8);
    pressReadSpecialParams(*editor);
    expectShown(shownBy(*editor), kAllZero);
    // A pedal that stopped answering is not sent the rest while it is out of
    // step; the first read was asked.
    EXPECT_GE(requestsOf(pedal.bed.sent(), 0x3B).size(), 1u);
}

// The special values live only in the pedal and the controls: a read of the
// edit buffer, a refresh and a preset load leave what the button showed.
TEST_F(SpringSpecialParams, BlockTrafficLeavesTheEngineeringControls) {
    openOnPedal();
    setWords({{12, 400},
              {13, 410},
              {15, 600},
              {16, 610},
              {134, fixed(0.25)},
              {64, fixed(0.5)},
              {67, fixed(-0.5)},
              {129, 1}});
    pressReadSpecialParams(*editor);
    const Shown before = shownBy(*editor);

    pedal.bed.emulator().setEditBuffer(std::vector<std::uint8_t>(40, 0x11));
    editor->ReadDevicePreset();
    ASSERT_TRUE(orvel::test::eventually([&] {
        orvel::test::flushToolkitEvents();
        return orvel::test::blockOf(*editor)[0] == 0x11;
    }));
    editor->RefreshControls();
    editor->WriteBlock(std::vector<std::uint8_t>(40, 0));
    editor->WaitForSends();
    expectShown(shownBy(*editor), before);
}

// The read button reads on a worker and the dispersion switch goes out on
// the editor's sender: each reaches the pedal, none of it from the GUI
// thread.
TEST_F(SpringSpecialParams, TheReadAndTheSwitchWriteNothingFromTheGuiThread) {
    openOnPedal();
    struct Flow {
        const char* what;
        std::uint8_t command;
        std::function<void()> act;
    };
    const Flow flows[] = {
        {"Read Special Params!", 0x3B, [this] { pressReadSpecialParams(*editor); }},
        {"Dispersion Enable", 0x71,
         [this] {
             orvel::test::press(*editor->Controls().dispersion_enable, true);
             editor->WaitForSends();
         }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.what);
        pedal.bed.transport().clearRecord();
        const std::uint64_t fromGuiThread = pedal.bed.transport().guiThreadReportCount();
        flow.act();
        EXPECT_FALSE(requestsOf(pedal.bed.sent(), flow.command).empty());
        EXPECT_EQ(pedal.bed.transport().guiThreadReportCount(), fromGuiThread);
    }
}

// The pedal leaves after the first two reads: those show its words, the
// rest the all-zero values, and the press ends at once; a press after it
// shows the all-zero values.
TEST_F(SpringSpecialParams, AnUnplugDuringTheReadShowsZeroForWhatWasNotRead) {
    openOnPedal();
    setWords(
        {{12, 352}, {13, 400}, {15, 496}, {16, 500}, {134, fixed(0.5)}, {64, fixed(1.0)}, {67, fixed(1.0)}, {129, 1}});
    pedal.bed.transport().unplugAfter(pedal.bed.path(), 2);
    pressReadSpecialParams(*editor);
    ASSERT_FALSE(pedal.bed.transport().isPlugged(pedal.bed.path()));
    Shown want = kAllZero;
    want.shortRight = 22.0;
    const Shown shown = shownBy(*editor);
    EXPECT_NEAR(shown.shortRight, want.shortRight, 1e-9) << "read before the unplug";
    expectShown({want.shortRight, shown.shortLeft, kAllZero.longRight, kAllZero.longLeft, kAllZero.crosstalk,
                 kAllZero.bassShelf, kAllZero.trebleShelf, kAllZero.dispersion},
                shown);

    pressReadSpecialParams(*editor);
    expectShown(shownBy(*editor), kAllZero);
}

// Without an open pedal on USB the button still shows the all-zero values,
// and nothing reaches any device.
TEST(SpringSpecialParamsElsewhere, PressWithoutAnOpenPedalSendsNothing) {
    enum class Where { offline, closedPedal, behindTheHub };
    for (const Where where : {Where::offline, Where::closedPedal, Where::behindTheHub}) {
        SCOPED_TRACE(static_cast<int>(where));
        IdentifiedPedal pedal{247};
        orvel::test::HubScene scene{247, 1, 3, 40};
        auto* frame = new wxFrame(nullptr, wxID_ANY, "spring");
        auto* editor = new SpringEditor(frame);
        wxtyUsbDevice* device = nullptr;
        if (where == Where::closedPedal) {
            pedal.bed.device().m_isOpen = false;
            device = &pedal.bed.device();
        } else if (where == Where::behindTheHub) {
            scene.bind(*editor);
            device = &scene.hub.hub();
        }
        editor->SetDevice(device);
        frame->Show();
        orvel::test::flushToolkitEvents();
        pedal.bed.transport().clearRecord();
        scene.hub.transport().clearRecord();
        // Something other than the all-zero display first.
        editor->Controls().spring_delay_sr->SetValue(40.0);
        editor->Controls().spring_crosstalk->SetValue(45.0);
        editor->Controls().wet_bass_shelf->SetValue(30);
        editor->Controls().dispersion_enable->SetValue(true);

        pressReadSpecialParams(*editor);
        expectShown(shownBy(*editor), kAllZero);
        orvel::test::press(*editor->Controls().dispersion_enable, true);
        editor->WaitForSends();
        EXPECT_TRUE(pedal.bed.sent().empty());
        EXPECT_TRUE(scene.hub.sent().empty());
        EXPECT_FALSE(editor->IsPresetEdited());

        pedal.bed.device().m_isOpen = true;
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// The switch writes DSP number 129 at once: 1 down, 0 up, and nothing else.
TEST_F(SpringSpecialParams, DispersionToggleSendsTheWideParameter) {
    openOnPedal();
    const auto blockBefore = orvel::test::blockOf(*editor);
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "down" : "up");
        pedal.bed.transport().clearRecord();
        orvel::test::press(*editor->Controls().dispersion_enable, down);
        editor->WaitForSends();
        const auto sent = pedal.bed.sent();
        ASSERT_EQ(sent.size(), 1u);
        Report expected(sent[0].size(), 0);
        const std::vector<std::uint8_t> head{0x71, 0x00, 0x81, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(down)};
        std::copy(head.begin(), head.end(), expected.begin());
        EXPECT_EQ(sent[0], expected);
        EXPECT_EQ(pedal.bed.emulator().dspWord(129), down ? 1u : 0u);
    }
    EXPECT_EQ(orvel::test::blockOf(*editor), blockBefore);
    EXPECT_FALSE(editor->IsPresetEdited());
}

}  // namespace

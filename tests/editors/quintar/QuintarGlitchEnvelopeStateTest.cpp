// The glitch, LFO and envelope groups beyond their sends: the envelope
// meter and its timer, the controls shown from the pedal's user-control
// block (one numbering both ways), the start states and the hidden
// external-control groups.

#include "QuintarTestRig.h"
#include "base/WorkerFlow.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/quintar/QuintarConfigurationFiles.h"
#include "support/GuiTest.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyCustomMonitor.h"

#include <wx/button.h>
#include <wx/choice.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvel::test {
namespace {

using quintar::ControlKind;
using quintar::ControlRow;
using Bytes = std::vector<std::uint8_t>;

constexpr int kMeter = 25456;

bool sameImage(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3,
                      b.GetData());
}

// Whether the meter shows `value`: setting it again draws nothing new.
bool meterShows(wxtyCustomLevel& meter, double value) {
    const wxImage shown = renderControl(meter);
    meter.SetValue(value);
    return sameImage(shown, renderControl(meter));
}

class QuintarGlitchEnvelopeState : public QuintarRig {
protected:
    wxtyCustomLevel& meter() {
        auto* level = dynamic_cast<wxtyCustomLevel*>(editor->Control(kMeter));
        if (level == nullptr) {
            throw std::logic_error("no envelope meter");
        }
        return *level;
    }
    wxTimer& timer() { return editor->GetEnvelopeMeterTimer(); }
    // One tick of the meter's timer, as the toolkit would deliver it; its
    // read runs on the meter's thread and the level comes back queued to the
    // editor (queued events alone are taken: the running timer's own ticks
    // stay out).
    void tick() {
        wxTimerEvent event(timer());
        editor->OnEnvelopeMeterTimer(event);
        editor->WaitForEnvelopeMeterRead();
        wxTheApp->ProcessPendingEvents();
    }
    bool timerRunsEvery50ms() { return timer().IsRunning() && timer().GetInterval() == 50 && !timer().IsOneShot(); }

    // The pedal holds `block` under a new block version; one poll. Sends
    // still queued would land on the pedal after the block and the poll
    // would skip: they go first.
    void pollWith(const Bytes& block) {
        editor->WaitForSends();
        pedal.emulator().setEditBuffer(block);
        pedal.emulator().setPresetChangeCounter(++m_version);
        pollOnAnotherThread(*editor);
    }
    double shown(int id, ControlKind kind = ControlKind::other) {
        const ControlRow* row = quintar::findControlRow(id, kind);
        if (row == nullptr) {
            throw std::logic_error("no row " + std::to_string(id));
        }
        return editor->StateOf(*row).value;
    }
    // Every control's state as its rows see it.
    std::vector<double> allShown() {
        std::vector<double> states;
        for (const ControlRow& row : quintar::quintarControlRows()) {
            states.push_back(editor->Control(row.id) != nullptr ? editor->StateOf(row).value : -1000);
        }
        return states;
    }

    int m_version = 0;
    // Outlives the editor: the fixture closes the editor first.
    Emulated253 pedal;
};

// ---- The envelope meter ----

TEST_F(QuintarGlitchEnvelopeState, UntickedEnvelopeRunsTheMeterOnTheWordAt237UntilSwitchedOff) {
    construct(&pedal);
    useUserControls(false);
    EXPECT_FALSE(timer().IsRunning()) << "stopped after construction";

    switchPanel(kEnvelopePanel, true);
    EXPECT_EQ(stream(), streamOf(quintar::Sequence().dsp(130, 0x800000)));
    EXPECT_TRUE(timerRunsEvery50ms());

    struct Reading {
        const char* what;
        std::uint32_t word;
        double level;
    };
    const Reading readings[] = {
        {"half", 0x400000, 50},
        {"1.5 is held at full", 0xC00000, 100},
        {"a word with the top bits set reads as a large number", 0x0F800000, 100},
        {"nothing", 0, 0},
        {"a quarter", 0x200000, 25},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.what);
        pedal.emulator().setDspWord(237, r.word);
        clearStream();
        tick();
        EXPECT_EQ(stream(), std::vector<std::string>{"readDsp 237"});
        EXPECT_TRUE(meterShows(meter(), r.level));
        EXPECT_TRUE(timer().IsRunning());
    }

    clearStream();
    switchPanel(kEnvelopePanel, false);
    EXPECT_EQ(stream(), streamOf(quintar::Sequence().dsp(130, 0)));
    EXPECT_FALSE(timer().IsRunning());
    EXPECT_TRUE(meterShows(meter(), 25)) << "the meter keeps its last level";
}

TEST_F(QuintarGlitchEnvelopeState, TickedEnvelopeLeavesTheMeterStoppedAndStopsOneLeftRunning) {
    construct(&pedal);
    useUserControls(true);
    switchPanel(kEnvelopePanel, true);
    EXPECT_FALSE(timer().IsRunning());

    // Started unticked, then switched off ticked: a meter of a panel that
    // is off does not go on reading.
    useUserControls(false);
    switchPanel(kEnvelopePanel, false);
    switchPanel(kEnvelopePanel, true);
    ASSERT_TRUE(timer().IsRunning());
    useUserControls(true);
    switchPanel(kEnvelopePanel, false);
    EXPECT_FALSE(timer().IsRunning());
}

// Without an open pedal the meter reads nothing, shows 0 and stops; a panel
// switched off by a refresh stops it at its next tick.
TEST_F(QuintarGlitchEnvelopeState, TheMeterShowsZeroAndStopsWithoutAnOpenPedalOrWithThePanelOff) {
    {
        SCOPED_TRACE("offline");
        construct(nullptr);
        useUserControls(false);
        switchPanel(kEnvelopePanel, true);
        EXPECT_TRUE(timerRunsEvery50ms());
        meter().SetValue(40);
        tick();
        EXPECT_TRUE(meterShows(meter(), 0));
        EXPECT_FALSE(timer().IsRunning());
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("pedal closed");
        construct(&pedal);
        useUserControls(false);
        switchPanel(kEnvelopePanel, true);
        pedal.emulator().setDspWord(237, 0x400000);
        tick();
        ASSERT_TRUE(meterShows(meter(), 50));
        pedal.device().m_isOpen = false;
        clearStream();
        tick();
        EXPECT_EQ(stream(), std::vector<std::string>{}) << "a closed pedal is never read";
        EXPECT_TRUE(meterShows(meter(), 0));
        EXPECT_FALSE(timer().IsRunning());
        pedal.device().m_isOpen = true;
    }
    {
        SCOPED_TRACE("panel switched off by the pedal");
        switchPanel(kEnvelopePanel, false);
        switchPanel(kEnvelopePanel, true);
        ASSERT_TRUE(timer().IsRunning());
        pollWith(Bytes(152, 0));
        // The refresh reaches the window through the toolkit's queue; under
        // load the editor's own poll may be the one that brings it.
        ASSERT_TRUE(orvel::test::waitForToolkit([this] { return !control<wxtyCustomPanel>(kEnvelopePanel).IsOn(); }));
        tick();
        EXPECT_FALSE(timer().IsRunning());
    }
}

// What the editor does with the pedal for the meter, "Force All" and the
// level-adjust read leaves the GUI thread: none of their reports is written
// from it, and each still reaches the pedal.
TEST_F(QuintarGlitchEnvelopeState, MeterForceAllAndLevelReadWriteNothingFromTheGuiThread) {
    construct(&pedal);
    useUserControls(false);
    switchPanel(kEnvelopePanel, true);
    struct Flow {
        const char* what;
        std::function<void()> act;
    };
    const Flow flows[] = {
        {"a meter tick", [this] { tick(); }},
        {"Force All",
         [this] {
             wxCommandEvent press(wxEVT_BUTTON, kForceAllId);
             press.SetEventObject(editor->Control(kForceAllId));
             editor->ProcessWindowEvent(press);
         }},
        {"the level-adjust read",
         [this] {
             wxCommandEvent press(wxEVT_BUTTON, 25392);
             press.SetEventObject(editor->Control(25392));
             editor->ProcessWindowEvent(press);
         }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.what);
        clearStream();
        const std::uint64_t before = pedal.transport().guiThreadReportCount();
        flow.act();
        EXPECT_FALSE(stream().empty());
        EXPECT_EQ(pedal.transport().guiThreadReportCount(), before);
    }
}

// The pedal leaves in the middle of a meter read: the read ends at once,
// the meter shows no level from then on, the editor goes on taking edits,
// and once the device list has marked the pedal closed the meter stops.
TEST_F(QuintarGlitchEnvelopeState, AnUnplugDuringAMeterReadEndsItAndLeavesTheEditorWorking) {
    construct(&pedal);
    useUserControls(false);
    switchPanel(kEnvelopePanel, true);
    pedal.emulator().setDspWord(237, 0x400000);
    tick();
    ASSERT_TRUE(meterShows(meter(), 50));
    const std::uint64_t fromGuiThread = pedal.transport().guiThreadReportCount();

    // The read's request reaches the pedal, then it is gone.
    editor->WaitForSends();
    pedal.transport().unplugAfter(pedal.path(), 1);
    tick();
    ASSERT_FALSE(pedal.transport().isPlugged(pedal.path()));
    tick();
    EXPECT_TRUE(meterShows(meter(), 0)) << "a read of a pedal that left gives no level";
    EXPECT_TRUE(timer().IsRunning()) << "the pedal counts as open until the device list says otherwise";

    turnKnob(kGrunge, 100);
    editor->WaitForSends();
    EXPECT_EQ(pedal.transport().guiThreadReportCount(), fromGuiThread);

    pedal.device().m_isOpen = false;
    tick();
    EXPECT_FALSE(timer().IsRunning());
    EXPECT_TRUE(meterShows(meter(), 0));
    pedal.device().m_isOpen = true;
}

// A pedal whose first meter read holds until the reading thread is told to
// stop, so the editor goes with the read in flight.
class HeldMeterRead : public sim::TY24XEmulator {
public:
    HeldMeterRead() : TY24XEmulator(253) {}

    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        if (!report.empty() && report[0] == 0x3B && !m_held.exchange(true)) {
            {
                std::lock_guard lock(m_mutex);
                m_reading = true;
            }
            m_changed.notify_all();
            // On the reading thread: its stop is what ends the hold.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!orvel::workStopRequested() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            m_stopSeen = orvel::workStopRequested();
        }
        return TY24XEmulator::handleOutputReport(report);
    }
    bool waitForRead() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_reading; });
    }
    bool stopSeen() const { return m_stopSeen.load(); }

private:
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_stopSeen{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reading = false;
};

TEST_F(QuintarGlitchEnvelopeState, ClosingTheEditorDuringAMeterReadStopsTheReadBeforeTheEditorGoes) {
    auto held = std::make_shared<HeldMeterRead>();
    pedal.plug(held);
    pedal.device().queryDeviceInfo();
    construct(&pedal);
    useUserControls(false);
    switchPanel(kEnvelopePanel, true);
    wxTimerEvent event(timer());
    editor->OnEnvelopeMeterTimer(event);
    ASSERT_TRUE(held->waitForRead());
    const std::uint64_t before = pedal.transport().outputReportCount();

    frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = nullptr;
    EXPECT_TRUE(held->stopSeen()) << "the close ended the read in flight";
    // A level still in the toolkit's queue went with the editor.
    flushToolkitEvents();
    EXPECT_EQ(pedal.transport().outputReportCount(), before);
}

// ---- Refresh ----

// Bytes 90 to 124 with a value each control can show.
Bytes glitchEnvelopeBlock() {
    Bytes block(152, 0);
    const std::pair<int, int> bytes[] = {
        {90, 1},  {91, 2},    {92, 4},  {93, 5},  {94, 10},  {95, 20},  {96, 30}, {97, 40},  {98, 150},
        {99, 40}, {100, 200}, {101, 7}, {102, 1}, {103, 77}, {104, 88}, {105, 1}, {106, 33},
    };
    for (const auto& [at, value] : bytes) {
        block[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
    }
    for (int k = 0; k < 18; ++k) {
        block[static_cast<std::size_t>(107 + k)] = static_cast<std::uint8_t>(50 + 5 * k);
    }
    return block;
}

TEST_F(QuintarGlitchEnvelopeState, RefreshShowsBytes90To124OnTheControlsThatSendThoseNumbers) {
    construct(&pedal);
    flushToolkitEvents();
    // The auto-hold controls away from any byte value, to see they stay.
    control<wxtyCustomToggle>(25446).SetValue(true);
    control<wxtyColorKnob>(25445).SetValue(11);
    control<wxtyColorKnob>(25447).SetValue(12);
    clearStream();

    pollWith(glitchEnvelopeBlock());

    struct Shown {
        const char* what;
        int id;
        ControlKind kind;
        double expected;
    };
    std::vector<Shown> rows = {
        {"glitch panel", kGlitchPanel, ControlKind::other, 1},
        {"sample rate", 25434, ControlKind::other, 2},
        {"mod", 25437, ControlKind::other, 4},
        {"pattern", 25439, ControlKind::other, 5},
        {"shift min", 25441, ControlKind::other, 10},
        {"shift max", 25442, ControlKind::other, 20},
        {"mix", 25443, ControlKind::other, 30},
        {"level", 25444, ControlKind::other, 40},
        {"LFO speed", 25451, ControlKind::rangeValue, 150},
        {"LFO speed start", 25451, ControlKind::rangeStart, 40},
        {"LFO speed end", 25451, ControlKind::rangeEnd, 200},
        {"LFO shape", 25450, ControlKind::other, 7},
        {"envelope switch", kEnvelopePanel, ControlKind::other, 1},
        {"sensitivity", 25454, ControlKind::other, 77},
        {"envelope speed", 25453, ControlKind::other, 88},
        {"curve", 25455, ControlKind::other, 1},
        {"noise level", 25457, ControlKind::other, 33},
        {"auto hold stays", 25446, ControlKind::other, 1},
        {"auto hold rate stays", 25445, ControlKind::other, 11},
        {"duty stays", 25447, ControlKind::other, 12},
    };
    for (int k = 0; k < 18; ++k) {
        rows.push_back({"destination", 25458 + k, ControlKind::other, 50.0 + 5 * k});
    }
    for (const Shown& r : rows) {
        EXPECT_EQ(shown(r.id, r.kind), r.expected) << r.what << " (" << r.id << ")";
    }

    // Bytes 125 to 127 show nothing.
    const std::vector<double> before = allShown();
    Bytes block = glitchEnvelopeBlock();
    block[125] = 250;
    block[126] = 251;
    block[127] = 252;
    pollWith(block);
    EXPECT_EQ(allShown(), before);

    // A refresh sends nothing but its reads.
    for (const std::string& step : stream()) {
        EXPECT_TRUE(step == "info" || step.rfind("read ", 0) == 0) << step;
    }
}

// Each control of 98 to 124 sent ticked: the pedal keeps the value under
// the number it got, and a block holding it there shows it on the same
// control.
TEST_F(QuintarGlitchEnvelopeState, TickedSendsComeBackOnTheSameControls) {
    construct(&pedal);
    flushToolkitEvents();
    useUserControls(true);
    struct Trip {
        int id;
        ControlKind kind;
        int number;
        int value;
    };
    std::vector<Trip> trips = {
        {25451, ControlKind::rangeValue, 98, 150},    {25451, ControlKind::rangeStart, 99, 40},
        {25451, ControlKind::rangeEnd, 100, 200},     {25450, ControlKind::choice, 101, 6},
        {kEnvelopePanel, ControlKind::panel, 102, 1}, {25454, ControlKind::knob, 103, 77},
        {25453, ControlKind::knob, 104, 88},          {25455, ControlKind::choice, 105, 2},
        {25457, ControlKind::slider, 106, 33},
    };
    for (int k = 0; k < 18; ++k) {
        trips.push_back({25458 + k, ControlKind::slider, 107 + k, 60 + 7 * k});
    }
    for (const Trip& t : trips) {
        switch (t.kind) {
            case ControlKind::rangeValue:
            case ControlKind::rangeStart:
            case ControlKind::rangeEnd:
                moveRange(t.id, t.kind, t.value);
                break;
            case ControlKind::choice:
                chooseItem(t.id, t.value);
                break;
            case ControlKind::panel:
                switchPanel(t.id, t.value != 0);
                break;
            case ControlKind::knob:
                turnKnob(t.id, t.value);
                break;
            default:
                slideTo(t.id, t.value);
                break;
        }
    }
    editor->WaitForSends();
    // The controls elsewhere first, so the block must bring them back.
    pollWith(Bytes(152, 0));
    Bytes block(152, 0);
    for (const Trip& t : trips) {
        ASSERT_EQ(pedal.emulator().paramValue(t.number), t.value) << "parameter " << t.number;
        block[static_cast<std::size_t>(t.number)] = static_cast<std::uint8_t>(*pedal.emulator().paramValue(t.number));
    }
    pollWith(block);
    for (const Trip& t : trips) {
        const ControlKind kind = t.id == 25451 ? t.kind : ControlKind::other;
        EXPECT_EQ(shown(t.id, kind), t.value) << "control " << t.id << " from byte " << t.number;
    }
}

// ---- Start states ----

TEST_F(QuintarGlitchEnvelopeState, StartStates) {
    construct(nullptr);
    EXPECT_FALSE(control<wxtyCustomPanel>(kGlitchPanel).IsOn());
    EXPECT_FALSE(control<wxtyCustomPanel>(kEnvelopePanel).IsOn());
    EXPECT_FALSE(timer().IsRunning());
    struct Start {
        int id;
        ControlKind kind;
        double value;
    };
    const Start starts[] = {
        {25434, ControlKind::other, 1},       {25435, ControlKind::other, 0},      {25436, ControlKind::other, 0},
        {25437, ControlKind::other, 1},       {25438, ControlKind::other, 0},      {25439, ControlKind::other, 0},
        {25441, ControlKind::other, 127},     {25442, ControlKind::other, 254},    {25443, ControlKind::other, 254},
        {25444, ControlKind::other, 254},     {25445, ControlKind::other, 254},    {25446, ControlKind::other, 0},
        {25447, ControlKind::other, 127},     {25448, ControlKind::other, 0},      {25450, ControlKind::other, 0},
        {25451, ControlKind::rangeValue, 64}, {25451, ControlKind::rangeStart, 0}, {25451, ControlKind::rangeEnd, 254},
        {25453, ControlKind::other, 45},      {25454, ControlKind::other, 60},     {25455, ControlKind::other, -1},
        {25457, ControlKind::other, 127},
    };
    for (const Start& s : starts) {
        EXPECT_EQ(shown(s.id, s.kind), s.value) << s.id;
    }
    for (int id = 25458; id <= 25475; ++id) {
        EXPECT_EQ(shown(id), 127) << id;
    }
    auto* mode = editor->ControlAs<wxChoice>(25440);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetSelection(), 0);
    EXPECT_FALSE(mode->IsShown());
    EXPECT_FALSE(control<wxtyCustomChoice>(25438).IsShown());
    EXPECT_TRUE(meterShows(meter(), 0));
    // Empty: it already fills from the top, as its ticks will have it.
    const wxImage shown = renderControl(meter());
    meter().SetInverted(true);
    EXPECT_TRUE(sameImage(shown, renderControl(meter())));
}

// ---- External control ----

TEST_F(QuintarGlitchEnvelopeState, ExternalControlGroupsAreHiddenUnboundAndSendNothing) {
    construct(&pedal);
    auto& external = control<wxtyCustomPanel>(25476);
    EXPECT_FALSE(external.IsShown());
    EXPECT_TRUE(external.HasSwitch());
    EXPECT_TRUE(external.IsOn());
    EXPECT_FALSE(control<wxtyCustomPanel>(25489).IsShown());
    for (int id = 25477; id <= 25482; ++id) {
        auto& choice = control<wxtyCustomChoice>(id);
        EXPECT_TRUE(choice.GetStrings().IsEmpty()) << id;
        EXPECT_EQ(choice.GetSelection(), -1) << id;
    }
    for (int id = 25483; id <= 25488; ++id) {
        EXPECT_EQ(control<wxtyCustomSpin>(id).GetValue(), 254) << id;
    }
    auto& bypassed = control<wxtyCustomToggle>(25490);
    EXPECT_EQ(bypassed.GetName(), "m_on_off");
    EXPECT_FALSE(bypassed.GetValue());

    // Only the toggle is stored, as the last element before the sliders.
    const std::string text = quintar::configurationText(*editor->GetScrolledWindow());
    EXPECT_NE(text.find("\t<m_on_off>false</m_on_off>\n\t<m_eq_0>"), std::string::npos) << text;

    for (const ControlRow& row : quintar::quintarControlRows()) {
        if (row.id >= 25476 && row.id <= 25490) {
            EXPECT_FALSE(quintar::rowIsBound(row)) << row.id;
        }
    }
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        clearStream();
        flipToggle(25490, true);
        flipToggle(25490, false);
        spinTo(25483, 100);
        switchPanel(25476, false);
        switchPanel(25476, true);
        EXPECT_EQ(stream(), std::vector<std::string>{});
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

}  // namespace
}  // namespace orvel::test

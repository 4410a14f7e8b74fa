// The controller core editor's poll. Every poll asks identification, whose
// seven live output values reach the meters; the 131-byte edit buffer (five
// requests of 32, 32, 32, 32 and 3 bytes) is read only when the device's
// change counter or current preset moved since the last read that
// succeeded. A read that failed changes nothing and the next poll reads
// again. The refresh shows every field of every output, with the widgets'
// bounds for bytes out of range.
#include "Hollet230Buffers.h"
#include "HolletTestRig.h"
#include "editors/hollet/HolletEditors.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/ReadBackSupport.h"
#include "sim/FakeHidTransport.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomMonitor.h"

#include <gtest/gtest.h>
#include <wx/event.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

using sim::Fault;
using sim::TY230Emulator;

constexpr std::uint8_t kIdentify = 0x45;
constexpr std::uint8_t kReadBuffer = 0x75;
constexpr std::size_t kChunks = 5;

// The output-levels events the GUI thread processes, and the current-preset
// events with the object they carry.
class CorePollEvents : public wxEventFilter {
public:
    CorePollEvents() { wxEvtHandler::AddFilter(this); }
    ~CorePollEvents() override { wxEvtHandler::RemoveFilter(this); }
    CorePollEvents(const CorePollEvents&) = delete;
    CorePollEvents& operator=(const CorePollEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_OUTPUT_LEVELS) {
            ++levels;
        } else if (event.GetEventType() == wxEVT_EDITOR_CURRENT_PRESET) {
            objects.push_back(event.GetEventObject());
        }
        return Event_Skip;
    }

    int levels = 0;
    std::vector<wxObject*> objects;
};

class Hollet230Poll : public HolletRig {
protected:
    void SetUp() override {
        HolletRig::SetUp();
        construct(&core.device());
        flushToolkitEvents();
        core.transport().clearRecord();
    }
    // One poll as the polling thread makes it, its hand-over on the GUI
    // thread; anything a refresh sent would be out by the time it returns.
    void poll() {
        core.transport().clearRecord();
        pollOnAnotherThread(*editor);
        editor->WaitForSends();
    }
    std::vector<sim::Report> requests(std::uint8_t command) const { return requestsOf(core.sent(), command); }
    Bytes buffer() const { return Bytes(editor->EditBuffer().begin(), editor->EditBuffer().end()); }
    std::array<double, 7> meters() const {
        std::array<double, 7> shown{};
        for (std::size_t n = 0; n < shown.size(); ++n) {
            shown[n] = editor->m_outputs[n].level->GetValue();
        }
        return shown;
    }
    static std::array<double, 7> asShown(const TY230Emulator::ConfigBytes& bytes) {
        std::array<double, 7> shown{};
        for (std::size_t n = 0; n < shown.size(); ++n) {
            shown[n] = bytes[n];
        }
        return shown;
    }
    void expectWholeRead() const {
        const auto reads = requests(kReadBuffer);
        ASSERT_EQ(reads.size(), kChunks);
        const std::uint8_t offsets[] = {0, 32, 64, 96, 128};
        const std::uint8_t lengths[] = {32, 32, 32, 32, 3};
        for (std::size_t i = 0; i < kChunks; ++i) {
            EXPECT_EQ(reads[i][2], offsets[i]) << "chunk " << i;
            EXPECT_EQ(reads[i][3], lengths[i]) << "chunk " << i;
        }
    }

    Emulated230 core;
};

// A buffer with the same byte sum as `buffer` (the device's change counter)
// but other settings: two bytes of output 1 swapped.
Bytes sameCounter(Bytes buffer) {
    std::swap(buffer[at(1, kMinimumByte)], buffer[at(1, kMaximumByte)]);
    return buffer;
}

// Each step changes the device, polls once and checks what the editor took.
TEST_F(Hollet230Poll, TheBufferIsReadOnlyWhenTheCounterOrThePresetMoved) {
    struct Step {
        const char* what;
        std::function<void(TY230Emulator&)> change;
        bool reads;
        std::vector<int> announced;
        bool edited = false;  // the device's mark
    };
    const Bytes first = coreSound(1);
    const Bytes second = coreSound(2);
    const std::vector<Step> steps{
        {"first poll",
         [&](TY230Emulator& d) {
             d.setCurrentSound(first);
             d.setCurrentPresetNumber(3);
         },
         true,
         {3}},
        {"nothing moved: identification only", [](TY230Emulator&) {}, false, {}},
        {"the buffer changed", [&](TY230Emulator& d) { d.setCurrentSound(second); }, true, {}},
        {"another preset whose buffer has the same counter",
         [&](TY230Emulator& d) {
             d.setCurrentSound(sameCounter(second));
             d.setCurrentPresetNumber(9);
         },
         true,
         {9}},
        {"the device marked edited, nothing else", [](TY230Emulator& d) { d.setEdited(true); }, false, {}, true},
        {"a change the counter does not show waits for the next change",
         [&](TY230Emulator& d) { d.setCurrentSound(second); },
         false,
         {},
         true},
        {"the edited mark cleared", [](TY230Emulator& d) { d.setEdited(false); }, false, {}},
    };
    Bytes shown = buffer();
    bool firstPoll = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(core.emulator());
        HandOverEvents events;
        CorePollEvents polled;
        poll();

        EXPECT_EQ(requests(kIdentify).size(), 1u);
        if (step.reads) {
            expectWholeRead();
            shown = core.emulator().currentSound();
        } else {
            EXPECT_TRUE(requests(kReadBuffer).empty());
        }
        EXPECT_EQ(core.sent().size(), 1 + (step.reads ? kChunks : 0u)) << "nothing else goes to the device";
        EXPECT_EQ(buffer(), shown);
        expectShows(*editor, shown);
        EXPECT_EQ(events.refreshes, step.reads ? 1 : 0) << "a refresh only after a read";
        EXPECT_EQ(events.presets, step.announced);
        for (wxObject* object : polled.objects) {
            EXPECT_EQ(object, &core.device()) << "the event carries the device";
        }
        if (!step.announced.empty()) {
            EXPECT_EQ(editor->GetCurrentPreset(), step.announced.back());
        }
        // The live values stand still here: only the first poll brings them.
        EXPECT_EQ(polled.levels, firstPoll ? 1 : 0) << "the meters follow when the live values move";
        firstPoll = false;
        EXPECT_EQ(editor->IsPresetEdited(), step.edited) << "the mark follows the device's";
    }
}

// The meters show the seven live values of every answered identification,
// whether or not the buffer is read (values that did not move since the
// last event queue none); a poll whose identification gets no
// answer leaves them, and reads nothing.
TEST_F(Hollet230Poll, TheMetersFollowEveryAnsweredIdentification) {
    struct Step {
        const char* what;
        TY230Emulator::ConfigBytes live;
        bool answered;
    };
    const Step steps[] = {
        {"first poll, the buffer read too", {10, 20, 30, 40, 50, 60, 70}, true},
        {"only identification", {0, 255, 1, 254, 128, 127, 9}, true},
        {"the same values again", {0, 255, 1, 254, 128, 127, 9}, true},
        {"no answer", {90, 91, 92, 93, 94, 95, 96}, false},
        {"answered again", {7, 6, 5, 4, 3, 2, 1}, true},
    };
    std::array<double, 7> shown = meters();
    std::optional<TY230Emulator::ConfigBytes> posted;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        core.emulator().setConfigBytes(step.live);
        if (!step.answered) {
            core.injectFault(Fault::noReply());
        }
        CorePollEvents events;
        HandOverEvents handOver;
        poll();
        if (step.answered) {
            shown = asShown(step.live);
        }
        EXPECT_EQ(meters(), shown);
        const bool moved = step.answered && posted != step.live;
        EXPECT_EQ(events.levels, moved ? 1 : 0);
        if (step.answered) {
            posted = step.live;
        }
        if (!step.answered) {
            EXPECT_TRUE(requests(kReadBuffer).empty());
            EXPECT_EQ(handOver.refreshes, 0);
        }
    }
}

// The event carries the values of its own poll: when the device object has
// moved on before the GUI thread handles it, the meters still show what the
// poll brought.
TEST_F(Hollet230Poll, TheLevelsEventCarriesItsOwnPollsValues) {
    const TY230Emulator::ConfigBytes polled{11, 22, 33, 44, 55, 66, 77};
    const TY230Emulator::ConfigBytes later{200, 201, 202, 203, 204, 205, 206};
    core.emulator().setConfigBytes(polled);
    std::thread([this] { editor->ReadDevicePreset(); }).join();
    core.emulator().setConfigBytes(later);
    core.device().queryDeviceInfo();
    flushToolkitEvents();
    EXPECT_EQ(meters(), asShown(polled));
}

// A reply lost at any of the five chunks changes nothing: buffer, controls
// and current preset stay and no refresh comes. The counter is not taken
// over, so the next poll reads again although the device did not move.
TEST_F(Hollet230Poll, AFailedChunkChangesNothingAndTheNextPollReadsAgain) {
    core.emulator().setCurrentSound(coreSound(1));
    core.emulator().setCurrentPresetNumber(2);
    poll();
    const Bytes shown = buffer();
    ASSERT_EQ(shown, coreSound(1));

    for (int chunk = 0; chunk < static_cast<int>(kChunks); ++chunk) {
        for (const Fault& fault : {Fault::noReply(), Fault::shortReport(20)}) {
            SCOPED_TRACE("chunk " + std::to_string(chunk) +
                         (fault.kind == Fault::Kind::NoReply ? ", no reply" : ", short reply"));
            core.emulator().setCurrentSound(coreSound(10 + chunk));
            core.emulator().setCurrentPresetNumber(20 + chunk);
            // Identification's reply passes; the chunk's is lost.
            core.injectFaultAfter(1 + chunk, fault);
            {
                HandOverEvents events;
                poll();
                EXPECT_EQ(requests(kReadBuffer).size(), static_cast<std::size_t>(chunk + 1));
                EXPECT_EQ(events.reads, 0);
                EXPECT_EQ(events.refreshes, 0);
                EXPECT_TRUE(events.presets.empty());
            }
            core.transport().clearFaults(core.path());
            EXPECT_EQ(buffer(), shown);
            expectShows(*editor, shown);
            EXPECT_EQ(editor->GetCurrentPreset(), 2);
            // Back on the first sound, and in step: a missed reply is
            // resynchronised before the next request, so the next case's
            // fault meets the chunk it is meant for.
            core.emulator().setCurrentSound(coreSound(1));
            core.emulator().setCurrentPresetNumber(2);
            poll();
            ASSERT_EQ(buffer(), shown);
        }
    }

    core.emulator().setCurrentSound(coreSound(14));
    core.emulator().setCurrentPresetNumber(24);
    HandOverEvents events;
    poll();
    expectWholeRead();
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_EQ(events.presets, std::vector<int>{24});
    EXPECT_EQ(buffer(), coreSound(14));
    expectShows(*editor, coreSound(14));
}

// A closed device is not asked, and offline a poll does nothing: no
// request, no event, the meters and the controls as they were.
TEST_F(Hollet230Poll, AClosedDeviceOrNoneIsNotPolled) {
    core.emulator().setCurrentSound(coreSound(1));
    poll();
    const auto metersBefore = meters();
    core.emulator().setCurrentSound(coreSound(2));
    core.emulator().setConfigBytes({9, 9, 9, 9, 9, 9, 9});
    core.device().m_isOpen = false;
    {
        CorePollEvents events;
        HandOverEvents handOver;
        poll();
        EXPECT_TRUE(core.sent().empty());
        EXPECT_EQ(events.levels, 0);
        EXPECT_EQ(handOver.refreshes, 0);
        EXPECT_EQ(meters(), metersBefore);
        EXPECT_EQ(buffer(), coreSound(1));
    }
    core.device().m_isOpen = true;

    frame->Destroy();
    wxTheApp->ProcessIdle();
    construct(nullptr);
    CorePollEvents events;
    HandOverEvents handOver;
    pollOnAnotherThread(*editor);
    EXPECT_EQ(events.levels, 0);
    EXPECT_EQ(handOver.refreshes, 0);
    EXPECT_EQ(buffer(), Bytes(kCoreBufferSize, 0));
}

// ---- The refresh ----

using Hollet230Refresh = Hollet230Poll;

// Every field of every output and the tempo show their bytes, from two
// buffers that differ in every field; the bytes the editor does not use
// change nothing.
TEST_F(Hollet230Refresh, EveryFieldOfEveryOutputShowsItsByte) {
    for (int seed : {3, 4}) {
        SCOPED_TRACE(seed);
        core.emulator().setCurrentSound(coreSound(seed));
        poll();
        ASSERT_EQ(buffer(), coreSound(seed));
        expectShows(*editor, coreSound(seed));
    }
    Bytes unused = coreSound(4);
    for (int n = 1; n <= 7; ++n) {
        for (std::size_t b = 11; b < kCoreRecordSize; ++b) {
            unused[kCoreRecordSize * static_cast<std::size_t>(n - 1) + b] = 0x11;
        }
    }
    unused[130] = 0;
    core.emulator().setCurrentSound(unused);
    poll();
    ASSERT_EQ(buffer(), unused);
    expectShows(*editor, coreSound(4));
}

// One byte out of the ordinary after a buffer that showed its fields: what
// the control shows then.
TEST_F(Hollet230Refresh, BytesOutOfRangeAreBoundedOrLeaveTheListAsItWas) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
        std::function<void(Controls&, const Bytes& before)> check;
        int output = 4;
        std::function<void(Bytes&)> setup = {};  // the buffer before, when not the common one
    };
    auto byteAt = [](RecordByte b, std::uint8_t value) {
        return [b, value](Bytes& buffer) { buffer[at(4, b)] = value; };
    };
    const Case cases[] = {
        {"beat division 255: no selection", byteAt(kDivisionByte, 255),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.beat_division->GetSelection(), -1); }},
        {"beat division 128 (negative): no selection", byteAt(kDivisionByte, 128),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.beat_division->GetSelection(), -1); }},
        {"beat division 6: the list stays", byteAt(kDivisionByte, 6),
         [](Controls& c, const Bytes& b) { EXPECT_EQ(c.beat_division->GetSelection(), b[at(4, kDivisionByte)]); }},
        {"shape 8: the list stays", byteAt(kShapeByte, 8),
         [](Controls& c, const Bytes& b) { EXPECT_EQ(c.shape->GetSelection(), b[at(4, kShapeByte)]); }},
        {"shape 200: the list stays", byteAt(kShapeByte, 200),
         [](Controls& c, const Bytes& b) { EXPECT_EQ(c.shape->GetSelection(), b[at(4, kShapeByte)]); }},
        {"message 130: the list stays", byteAt(kMessageByte, 130),
         [](Controls& c, const Bytes& b) { EXPECT_EQ(c.message_type->GetSelection(), b[at(4, kMessageByte)]); }},
        {"message 129: Aftertouch", byteAt(kMessageByte, 129),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.message_type->GetSelection(), 129); }},
        {"channel 0: 1", byteAt(kChannelByte, 0),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.midi_channel->GetValue(), 1); }},
        {"channel 200 (negative): 1", byteAt(kChannelByte, 200),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.midi_channel->GetValue(), 1); }},
        {"channel 17: 16", byteAt(kChannelByte, 17),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.midi_channel->GetValue(), 16); }},
        {"channel 16: 16", byteAt(kChannelByte, 16),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.midi_channel->GetValue(), 16); }},
        {"depth 200: 127", byteAt(kDepthByte, 200),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.depth->GetValue(), 127); }},
        {"centre 255: 127", byteAt(kCenterByte, 255),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.center->GetValue(), 127); }},
        {"minimum 128 (unsigned): 127", byteAt(kMinimumByte, 128),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.minimum->GetValue(), 127); }},
        {"maximum 255 (unsigned): 127", byteAt(kMaximumByte, 255),
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.maximum->GetValue(), 127); }},
        {"invert and sync 128: on",
         [](Bytes& b) {
             b[at(4, kInvertByte)] = 128;
             b[at(4, kSyncByte)] = 128;
         },
         [](Controls& c, const Bytes&) {
             EXPECT_TRUE(c.invert->GetValue());
             EXPECT_TRUE(c.sync_to_lfo->GetValue());
         }},
        {"panel 0: off, its controls disabled", byteAt(kOnByte, 0),
         [](Controls& c, const Bytes&) {
             EXPECT_FALSE(c.panel->IsOn());
             EXPECT_FALSE(c.depth->IsEnabled());
             EXPECT_FALSE(c.message_type->IsEnabled());
         }},
        {"panel off, then 128: on, its controls enabled again", byteAt(kOnByte, 128),
         [](Controls& c, const Bytes&) {
             EXPECT_TRUE(c.panel->IsOn());
             EXPECT_TRUE(c.depth->IsEnabled());
             EXPECT_TRUE(c.message_type->IsEnabled());
         },
         4, byteAt(kOnByte, 0)},
        {"expression output 7, beat division 255: no selection", [](Bytes& b) { b[at(7, kDivisionByte)] = 255; },
         [](Controls& c, const Bytes&) { EXPECT_EQ(c.beat_division->GetSelection(), -1); }, 7},
    };
    Bytes common = coreSound(5);
    common[at(4, kOnByte)] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes before = common;
        if (c.setup) {
            c.setup(before);
        }
        core.emulator().setCurrentSound(before);
        poll();
        ASSERT_EQ(buffer(), before);
        Bytes after = before;
        c.change(after);
        core.emulator().setCurrentSound(after);
        poll();
        ASSERT_EQ(buffer(), after) << "the changed buffer was read";
        c.check(editor->m_outputs[static_cast<std::size_t>(c.output - 1)], before);
    }
}

TEST_F(Hollet230Refresh, TheTempoShowsThePeriodInBeatsPerMinuteBoundedToTheSpin) {
    struct Case {
        std::uint32_t period;
        double bpm;
    };
    const Case cases[] = {
        {1'000'000, 120}, {0, 400},         {12'000'000, 10}, {300'000, 400},
        {200'000, 400},   {24'000'000, 10}, {0xFFFFFFFF, 10}, {995'850, 60.0 * 2e6 / 995'850},
    };
    Bytes sound = coreSound(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        setPeriod(sound, c.period);
        core.emulator().setCurrentSound(sound);
        poll();
        ASSERT_EQ(buffer(), sound);
        EXPECT_NEAR(editor->m_bpm->GetValue(), c.bpm, 1e-9);
    }
}

// ---- Life of the editor ----

using Hollet230Lifecycle = HolletRig;

// The frame goes while the polling thread polls and hands over; the editor
// stops it before its own members go (the sanitizer watches).
TEST_F(Hollet230Lifecycle, DestroyedWhilePolling) {
    Emulated230 core;
    core.transport().setRecordLimit(0);
    construct(&core.device());
    editor->StartPolling();
    const std::uint64_t before = core.transport().outputReportCount();
    ASSERT_TRUE(waitForToolkit([&] { return core.transport().outputReportCount() >= before + 12; }));
    EXPECT_TRUE(editor->IsPolling());
    frame->Destroy();
    frame = nullptr;
    editor = nullptr;
    wxTheApp->ProcessIdle();
    const std::uint64_t after = core.transport().outputReportCount();
    flushToolkitEvents();
    EXPECT_EQ(core.transport().outputReportCount(), after) << "no poll after the editor went";
}

// The frame's factory makes the editor for a connected core and offline;
// the connected one talks to its device.
TEST_F(Hollet230Lifecycle, TheFactoryMakesTheEditorOnlineAndOffline) {
    registerHolletEditor();
    const EditorRow* row = editorRowFor(230, false);
    ASSERT_NE(row, nullptr);
    Emulated230 core;
    for (wxtyUsbDevice* device : {static_cast<wxtyUsbDevice*>(&core.device()), static_cast<wxtyUsbDevice*>(nullptr)}) {
        SCOPED_TRACE(device != nullptr ? "online" : "offline");
        frame = new wxFrame(nullptr, wxID_ANY, "factory");
        EditorCreation creation;
        creation.parent = frame;
        creation.device = device;
        creation.model = 230;
        wxtyEditorBase* made = createEditor(*row, creation);
        editor = dynamic_cast<TY230_Hollet_Editor*>(made);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetParent(), frame);
        core.transport().clearRecord();
        turn(*editor->m_outputs[0].depth, 77);
        editor->WaitForSends();
        EXPECT_EQ(core.sent().size(), device != nullptr ? 1u : 0u);
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

}  // namespace
}  // namespace orvel::test

// The poll of the pedal's user-control block and the refresh from it. Every
// poll asks identification; the 152-byte block is read (in five requests)
// on the first poll and when the pedal's block version or its preset moved
// since the last read that succeeded. A new preset is announced at once,
// also when the read that follows fails; a failed read refreshes nothing
// and the next poll reads again. The refresh sets each control from its
// byte without sending anything; the bytes no control shows change nothing.
//
// Polls run on a thread of their own, as the polling thread runs them; their
// hand-over is taken on the GUI thread.

#include "QuintarTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/ReadBackSupport.h"
#include "sim/FakeHidTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using quintar::ControlKind;
using quintar::ControlRow;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kIdentify = 0x45;
constexpr std::uint8_t kReadBlock = 0x75;
constexpr std::size_t kBlockSize = 152;
constexpr std::size_t kReadRequests = 5;  // 152 bytes in requests of at most 32

// A block that differs for each seed, every byte below 200.
Bytes pedalBlock(int seed) {
    return patternedRecord(seed, {.perSeed = 37, .perByte = 13, .offset = 3, .below = 200, .size = kBlockSize});
}

class QuintarPoll : public QuintarRig {
protected:
    void SetUp() override {
        construct(&pedal);
        flushToolkitEvents();
    }
    void poll() {
        pedal.transport().clearRecord();
        pollOnAnotherThread(*editor);
    }
    std::size_t requests(std::uint8_t command) const { return requestsOf(pedal.sent(), command).size(); }

    // Every control's state as its rows see it, in row order.
    std::vector<double> shown() const {
        std::vector<double> states;
        for (const ControlRow& row : quintar::quintarControlRows()) {
            states.push_back(editor->Control(row.id) != nullptr ? editor->StateOf(row).value : -1000);
        }
        return states;
    }
    template <class T>
    T& named(const char* name) {
        const ControlRow* row = quintar::findControlRowByName(name);
        if (row == nullptr || editor->ControlAs<T>(row->id) == nullptr) {
            throw std::logic_error(std::string("no control ") + name);
        }
        return *editor->ControlAs<T>(row->id);
    }
    // The pedal holds `block` under a new block version; one poll.
    void pollWith(const Bytes& block) {
        pedal.emulator().setEditBuffer(block);
        pedal.emulator().setPresetChangeCounter(++m_version);
        poll();
    }

    Emulated253 pedal;
    int m_version = 0;
};

TEST_F(QuintarPoll, TheFirstPollReadsTheBlockOnceAnnouncesThePresetAndRefreshes) {
    pedal.emulator().setPresetIndex(4);
    pedal.emulator().setEditBuffer(pedalBlock(1));
    HandOverEvents events;
    poll();

    const auto sent = pedal.sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front()[0], kIdentify) << "identification comes first";
    EXPECT_EQ(requests(kIdentify), 1u);
    const auto reads = requestsOf(sent, kReadBlock);
    ASSERT_EQ(reads.size(), kReadRequests);
    std::size_t covered = 0;
    for (const auto& read : reads) {
        EXPECT_EQ(read[2], covered) << "the requests follow one another";
        EXPECT_LE(read[3], 32);
        covered += read[3];
    }
    EXPECT_EQ(covered, kBlockSize);
    EXPECT_EQ(sent.size(), 1 + kReadRequests) << "nothing else goes to the pedal";
    EXPECT_EQ(blockOf(*editor), pedalBlock(1));
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_EQ(events.presets, std::vector<int>{4});
    EXPECT_EQ(editor->GetCurrentPreset(), 4);
}

// Each step changes the pedal (whose block differs every time, so only a read
// shows it), polls once and shows what the editor took.
TEST_F(QuintarPoll, TheBlockIsReadOnlyWhenItsVersionOrThePresetMoved) {
    using sim::TY24XEmulator;
    struct Step {
        const char* what;
        std::function<void(TY24XEmulator&)> change;
        bool reads;
        std::vector<int> announced;
    };
    const std::vector<Step> steps{
        {"first poll", [](TY24XEmulator& p) { p.setPresetIndex(2); }, true, {2}},
        {"nothing moved: identification only", [](TY24XEmulator&) {}, false, {}},
        {"the version moved", [](TY24XEmulator& p) { p.setPresetChangeCounter(1); }, true, {}},
        {"another preset, the same version", [](TY24XEmulator& p) { p.setPresetIndex(9); }, true, {9}},
        {"the pedal marked edited, nothing else", [](TY24XEmulator& p) { p.setEdited(true); }, false, {}},
        {"the version wrapped to 0", [](TY24XEmulator& p) { p.setPresetChangeCounter(0); }, true, {}},
        {"nothing moved again", [](TY24XEmulator&) {}, false, {}},
    };
    Bytes held = blockOf(*editor);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        const Bytes onPedal = pedalBlock(static_cast<int>(i) + 1);
        pedal.emulator().setEditBuffer(onPedal);
        step.change(pedal.emulator());
        HandOverEvents events;
        poll();

        EXPECT_EQ(requests(kIdentify), 1u);
        EXPECT_EQ(requests(kReadBlock), step.reads ? kReadRequests : 0u);
        if (step.reads) {
            held = onPedal;
        }
        EXPECT_EQ(blockOf(*editor), held);
        EXPECT_EQ(events.refreshes, step.reads ? 1 : 0) << "a refresh only after a read";
        EXPECT_EQ(events.presets, step.announced);
        EXPECT_EQ(editor->IsPresetEdited(), pedal.emulator().edited());
    }
}

// A reply cut short at any of the five requests refreshes nothing and keeps
// the block; the version is not taken over, so the next poll reads again. A
// new preset is announced all the same, once.
TEST_F(QuintarPoll, AFailedReadRefreshesNothingAndTheNextPollReadsAgain) {
    pedal.emulator().setPresetIndex(2);
    pedal.emulator().setEditBuffer(pedalBlock(1));
    poll();

    for (int request = 0; request < static_cast<int>(kReadRequests); ++request) {
        SCOPED_TRACE(request);
        const std::vector<double> before = shown();
        const bool newPreset = request % 2 == 1;
        pedal.emulator().setEditBuffer(pedalBlock(10 + request));
        pedal.emulator().setPresetChangeCounter(20 + request);
        if (newPreset) {
            pedal.emulator().setPresetIndex(30 + request);
        }
        pedal.injectFaultAfter(1 + request, sim::Fault::shortReport(20));
        {
            HandOverEvents events;
            poll();
            EXPECT_EQ(events.refreshes, 0);
            EXPECT_EQ(events.presets, newPreset ? std::vector<int>{30 + request} : std::vector<int>{});
        }
        pedal.transport().clearFaults(pedal.path());
        EXPECT_EQ(blockOf(*editor), pedalBlock(1));
        EXPECT_EQ(shown(), before);

        HandOverEvents events;
        poll();
        EXPECT_EQ(requests(kReadBlock), kReadRequests) << "read again although the pedal did not move";
        EXPECT_EQ(events.refreshes, 1);
        EXPECT_TRUE(events.presets.empty()) << "the preset was announced once";
        EXPECT_EQ(blockOf(*editor), pedalBlock(10 + request));
        pollWith(pedalBlock(1));  // back to the first block for the next round
    }
}

// A block of patterned bytes shows in every control of the refresh table
// with the widget's own rules; nothing is sent.
TEST_F(QuintarPoll, EveryRefreshedControlShowsItsByte) {
    const Bytes block = pedalBlock(3);
    const std::vector<double> before = shown();
    pollWith(block);
    EXPECT_EQ(requests(kIdentify) + requests(kReadBlock), pedal.sent().size()) << "nothing is sent";

    const auto rows = quintar::quintarControlRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        wxWindow* window = editor->Control(row.id);
        if (row.refreshByte < 0 || window == nullptr) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const double value = block[static_cast<std::size_t>(row.refreshByte)] + row.refreshOffset;
        const double state = editor->StateOf(row).value;
        switch (row.kind) {
            case ControlKind::knob: {
                const auto& knob = *dynamic_cast<wxtyColorKnob*>(window);
                EXPECT_EQ(state, std::clamp(value, knob.GetMin(), knob.GetMax()));
                break;
            }
            case ControlKind::spin: {
                const auto& spin = *dynamic_cast<wxtyCustomSpin*>(window);
                EXPECT_EQ(state, std::clamp(value, spin.GetMin(), spin.GetMax()));
                break;
            }
            case ControlKind::choice: {
                const auto& choice = *dynamic_cast<wxtyCustomChoice*>(window);
                EXPECT_EQ(state, value < static_cast<double>(choice.GetStrings().size()) ? value : before[i]);
                break;
            }
            case ControlKind::panel:
            case ControlKind::toggle:
                EXPECT_EQ(state, value != 0 ? 1 : 0);
                break;
            default:
                EXPECT_EQ(state, value);
                break;
        }
    }
}

TEST_F(QuintarPoll, TheBytesNoControlShowsChangeNothing) {
    Bytes block = pedalBlock(5);
    pollWith(block);
    const std::vector<double> before = shown();
    for (const std::size_t unshown : {0, 47, 135, 140, 151}) {
        block[unshown] = static_cast<std::uint8_t>(block[unshown] + 1);
    }
    std::fill(block.begin() + 135, block.end(), std::uint8_t{254});
    pollWith(block);
    ASSERT_EQ(blockOf(*editor), block) << "the block was read";
    EXPECT_EQ(shown(), before);
}

TEST_F(QuintarPoll, TheWidgetsOwnRulesForOffValuesAndItemsBeyondTheList) {
    Bytes block(kBlockSize, 0);
    block[1] = 200;  // mix
    block[3] = 75;   // bass frequency: shown as byte + 25
    block[128] = 3;
    block[130] = 15;
    pollWith(block);
    EXPECT_EQ(named<wxtyColorKnob>("m_mix").GetValue(), 200);
    EXPECT_EQ(named<wxtyCustomSpin>("m_bass_frequency").GetValue(), 100);
    auto& mixAssignment = named<wxtyCustomChoice>("m_assign_mix");
    ASSERT_EQ(mixAssignment.GetSelection(), 15);
    EXPECT_EQ(mixAssignment.GetStrings()[15], "LadderFrequency");

    block[1] = 255;   // a knob's off state
    block[128] = 71;  // beyond the 71 items
    block[130] = 255;
    pollWith(block);
    EXPECT_EQ(named<wxtyColorKnob>("m_mix").GetValue(), 255) << "off";
    EXPECT_EQ(named<wxtyCustomChoice>("m_assign_destruct").GetSelection(), 3) << "kept";
    EXPECT_EQ(mixAssignment.GetSelection(), 15) << "kept";
}

}  // namespace
}  // namespace orvel::test

// What every control of the controller core's editor sends: one parameter
// report per user action (`70 id hi lo`, the tap tempo `74 100` with its
// 32-bit period little-endian), the number truncated toward zero, the preset
// marked edited. Offline, with the device closed, or with a device of
// another model nothing goes out and nothing is marked.
#include "Hollet230Buffers.h"
#include "HolletTestRig.h"
#include "sim/Reports.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

using Editor = TY230_Hollet_Editor;

enum Field { kOn, kInvert, kMinimum, kMaximum, kChannel, kMessage, kShape, kDepth, kCenter, kSync, kDivision };
constexpr int kFields = 11;
const char* const kFieldNames[kFields] = {"on/off", "invert", "minimum", "maximum", "channel",      "message",
                                          "shape",  "depth",  "centre",  "sync",    "beat division"};

// The parameter id of each output's fields, in Field order; -1 where the
// output has no such control. Outputs 4-6 are MIDI outputs.
constexpr std::array<std::array<int, kFields>, 7> kIds{{
    {0, 1, 2, 3, -1, -1, 4, 5, 6, 7, 8},
    {9, 10, 11, 12, -1, -1, 13, 14, 15, 16, 17},
    {18, 19, 20, 21, -1, -1, 22, 23, 24, 25, 26},
    {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
    {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48},
    {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59},
    {60, 61, 62, 63, -1, -1, 64, 65, 66, 67, 68},
}};

// Per output (1-7): the shape, message and beat division chosen. Output 2
// takes "Step" (7), output 4 "Aftertouch" (129), output 5 "Pitch Wheel"
// (128), output 6 the first message (0).
constexpr std::array<int, 7> kShapeChosen{3, 7, 1, 4, 6, 2, 5};
constexpr std::array<int, 7> kMessageChosen{-1, -1, -1, 129, 128, 0, -1};
constexpr std::array<int, 7> kDivisionChosen{0, 1, 2, 4, 5, 0, 5};

struct SendRow {
    std::string what;
    std::function<void(Editor&)> act;
    sim::Report report;  // what the device receives
    int id;
    std::uint32_t value;  // what the device holds for the id afterwards
};

sim::Report shortParam(int id, int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return testing::outReport({0x70, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(bits >> 8),
                               static_cast<std::uint8_t>(bits & 0xFF)});
}

sim::Report tempoParam(std::uint32_t period) {
    return testing::outReport({0x74, 100, static_cast<std::uint8_t>(period), static_cast<std::uint8_t>(period >> 8),
                               static_cast<std::uint8_t>(period >> 16), static_cast<std::uint8_t>(period >> 24)});
}

Controls& out(Editor& e, int n) { return e.m_outputs[static_cast<std::size_t>(n - 1)]; }

// One user action on field `f` of output `n` and the value it must send.
// Numbers carry a fraction the send truncates; switches alternate between
// outputs so a constant would not pass.
std::pair<std::function<void(Editor&)>, int> actionFor(int n, Field f) {
    const auto i = static_cast<std::size_t>(n - 1);
    const bool odd = n % 2 == 1;
    switch (f) {
        case kOn:
            return {[n, odd](Editor& e) { switchPanel(*out(e, n).panel, !odd); }, odd ? 0 : 1};
        case kInvert:
            return {[n, odd](Editor& e) { flip(*out(e, n).invert, odd); }, odd ? 1 : 0};
        case kMinimum:
            return {[n](Editor& e) { spinTo(*out(e, n).minimum, 10 + n + 0.7); }, 10 + n};
        case kMaximum:
            return {[n](Editor& e) { spinTo(*out(e, n).maximum, 120 - n + 0.5); }, 120 - n};
        case kChannel:
            return {[n](Editor& e) { spinTo(*out(e, n).midi_channel, n + 9.5); }, n + 9};
        case kMessage:
            return {[n, i](Editor& e) { choose(*out(e, n).message_type, kMessageChosen[i]); }, kMessageChosen[i]};
        case kShape:
            return {[n, i](Editor& e) { choose(*out(e, n).shape, kShapeChosen[i]); }, kShapeChosen[i]};
        case kDepth:
            return {[n](Editor& e) { turn(*out(e, n).depth, 100 + n + 0.9); }, 100 + n};
        case kCenter:
            return {[n](Editor& e) { turn(*out(e, n).center, 30 + n + 0.4); }, 30 + n};
        case kSync:
            return {[n, odd](Editor& e) { flip(*out(e, n).sync_to_lfo, !odd); }, odd ? 0 : 1};
        case kDivision:
            return {[n, i](Editor& e) { choose(*out(e, n).beat_division, kDivisionChosen[i]); }, kDivisionChosen[i]};
    }
    return {};
}

// Every control of every output (69 rows), then the tempo number at four
// tempi.
std::vector<SendRow> sendRows() {
    std::vector<SendRow> rows;
    for (int n = 1; n <= 7; ++n) {
        for (int f = 0; f < kFields; ++f) {
            const int id = kIds[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(f)];
            if (id < 0) {
                continue;
            }
            auto [act, value] = actionFor(n, static_cast<Field>(f));
            rows.push_back({"output " + std::to_string(n) + " " + kFieldNames[f], act, shortParam(id, value), id,
                            static_cast<std::uint32_t>(value)});
        }
    }
    struct Tempo {
        double bpm;
        std::uint32_t period;
    };
    for (const Tempo t : {Tempo{120, 1'000'000}, Tempo{10, 12'000'000}, Tempo{400, 300'000}, Tempo{120.5, 995'850}}) {
        rows.push_back({"tempo " + std::to_string(t.bpm), [bpm = t.bpm](Editor& e) { spinTo(*e.m_bpm, bpm); },
                        tempoParam(t.period), 100, t.period});
    }
    return rows;
}

class Hollet230Send : public HolletRig {};

TEST_F(Hollet230Send, EveryControlSendsItsOwnParameterAndMarksThePresetEdited) {
    Emulated230 core;
    construct(&core.device());
    const std::vector<SendRow> rows = sendRows();
    ASSERT_EQ(rows.size(), 73u) << "69 output controls and four tempi";
    for (const SendRow& row : rows) {
        SCOPED_TRACE(row.what);
        core.transport().clearRecord();
        editor->SetPresetEdited(false);
        row.act(*editor);
        editor->WaitForSends();

        EXPECT_EQ(core.sent(), std::vector<sim::Report>{row.report});
        EXPECT_EQ(core.emulator().parameters()[row.id], row.value);
        EXPECT_TRUE(editor->IsPresetEdited());
    }
    EXPECT_EQ(core.emulator().parameters().size(), 70u) << "69 output ids and the tempo's";
}

// The report of 120 BPM, byte for byte as the device reads it.
TEST_F(Hollet230Send, TheTempoGoesAsA32BitPeriodLittleEndian) {
    Emulated230 core;
    construct(&core.device());
    core.transport().clearRecord();
    spinTo(*editor->m_bpm, 120);
    editor->WaitForSends();
    const std::vector<sim::Report> sent = core.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sim::Report(sent[0].begin(), sent[0].begin() + 6), (sim::Report{0x74, 0x64, 0x40, 0x42, 0x0F, 0x00}));
}

// No open device of the editor's own model: every control changes on the
// screen only. The devices stay plugged and keep a record, so a stray report
// would show.
TEST_F(Hollet230Send, WithoutAnOpenCoreNothingIsSentAndNothingMarked) {
    enum class Without { device, openCore, coreModel };
    const std::pair<const char*, Without> situations[] = {
        {"offline", Without::device},
        {"the core closed", Without::openCore},
        {"a device of another model", Without::coreModel},
    };
    for (const auto& [what, without] : situations) {
        SCOPED_TRACE(what);
        // One emulated bus at a time: each installs its own transport.
        std::unique_ptr<Emulated230> core;
        std::unique_ptr<Emulated163> other;
        std::function<std::vector<sim::Report>()> sent = [] { return std::vector<sim::Report>{}; };
        if (without == Without::device) {
            construct(nullptr);
        } else if (without == Without::openCore) {
            core = std::make_unique<Emulated230>();
            construct(&core->device());
            core->device().m_isOpen = false;
            core->transport().clearRecord();
            sent = [&core] { return core->sent(); };
        } else {
            other = std::make_unique<Emulated163>();
            construct(&other->device());
            other->transport().clearRecord();
            sent = [&other] { return other->sent(); };
        }
        for (const SendRow& row : sendRows()) {
            SCOPED_TRACE(row.what);
            row.act(*editor);
            editor->WaitForSends();
            EXPECT_FALSE(editor->IsPresetEdited());
        }
        EXPECT_TRUE(sent().empty());
        if (core) {
            EXPECT_TRUE(core->emulator().parameters().empty());
            core->device().m_isOpen = true;
        }
        EXPECT_DOUBLE_EQ(out(*editor, 4).depth->GetValue(), 104.9) << "the screen took the change";
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

}  // namespace
}  // namespace orvel::test

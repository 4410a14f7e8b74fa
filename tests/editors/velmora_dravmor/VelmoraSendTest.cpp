// What a user's change of each bound control of the Velmora editor does: the
// control's bits of the block change and nothing else (bytes shared with
// other fields keep their bits), and it goes out once: directly to an
// emulated 260 as its parameter (`74 id` and the value in 32 bits) or as the
// external-control chunk (`76 02 24 11` and bytes 36-52); behind the emulated
// hub through the port and into the scene slot as the pedal's place in port
// and scene allows; offline nowhere.

#include "HubSlotSupport.h"
#include "VelmoraTestRig.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::commandsOf;
using orvel::test::kUntouchedSetting;
using orvel::test::kVelmoraBlockSize;
using orvel::test::kVelmoraPortCode;
using orvel::test::press;
using orvel::test::spinCustom;
using orvel::test::spinTo;
using orvel::test::turn;
using orvel::test::velmoraParamReport;
using Bytes = std::vector<std::uint8_t>;
using VelmoraEditor = TY260_Velmora_Editor;
namespace vm = orvel::velmora;

// Runs one table of control changes against four places the editor can be: a pedal on USB, a pedal
// behind the hub, offline, and a pedal whose connection is closed. velmoraChanges builds the
// table; each row carries the action, the bytes set before it, the bytes expected after it and
// what should be sent. A test loads a row's start block through prepare, runs the action, waits
// for the sends and compares the whole 55-byte block, then what reached the pedal, port or slot,
// and the edited mark. The editor is reused from row to row, so prepare must reset it before every
// action.
constexpr int kVelmoraSendChannel = 3;
constexpr std::size_t kChunkAt = 36;
constexpr std::size_t kChunkLength = 17;

// The block every case starts from, but for its own bytes: no two bytes
// alike and most bits set, so a change that reaches a neighbour's bits
// shows. Engine 0 and a tap value that is not 0.
Bytes velmoraStartBlock() {
    // The step 53 is odd, so the values cannot repeat within 256 bytes, and forcing byte 0 to zero
    // adds no duplicate because no other byte here is zero. Bytes 3-6 come out as 58, 111, 164 and
    // 217, so a row that clears or replaces the tap value has something to change.
    Bytes block(kVelmoraBlockSize);
    for (std::size_t i = 0; i < kVelmoraBlockSize; ++i) {
        block[i] = static_cast<std::uint8_t>(0x9B + i * 53);
    }
    block[0] = 0;
    return block;
}

// Picks what a row expects on the wire: a single parameter with its value, or bytes 36-52 sent
// together.
enum class Goes { param, chunk };

// The expected block is the start block with `before` and then `after` laid over it, so a byte
// named in neither list must stay as it was. Rows of Goes::chunk leave param and value at zero,
// and the tests do not read them for such rows.
struct VelmoraChange {
    std::string what;
    std::function<void(VelmoraEditor&)> act;
    // The bytes set before and the bytes expected after, from the start block.
    std::vector<std::pair<std::size_t, std::uint8_t>> before;
    std::vector<std::pair<std::size_t, std::uint8_t>> after;
    Goes goes = Goes::param;
    int param = 0;  // for Goes::param, with the value
    std::int32_t value = 0;
};

using KnobOf = wxtyColorKnob* vm::VelmoraControls::*;
using ChoiceOf = wxtyChoice* vm::VelmoraControls::*;
using ToggleOf = wxtyToggleButton* vm::VelmoraControls::*;

// Every bound row of the table, the rule rows included.
std::vector<VelmoraChange> velmoraChanges() {
    // Rows share one editor and run in this order, but each is preceded by a full block load, so
    // none depends on the result of an earlier one.
    std::vector<VelmoraChange> rows;
    struct Knob {
        const char* what;
        KnobOf knob;
        std::size_t byte;
        int param;
    };
    // Between byte 7 and byte 31 the parameter number is the byte offset less 2, for example byte
    // 27 and parameter 25, because the four tap bytes 3-6 travel as the single parameter 4.
    const Knob knobs[] = {
        {"feedback", &VelmoraEditor::m_feedback, 7, 5},
        {"wet/dry mix", &VelmoraEditor::m_wetDry, 8, 6},
        {"mod depth", &VelmoraEditor::m_modDepth, 9, 7},
        {"mod rate", &VelmoraEditor::m_modRate, 10, 8},
        {"intensity", &VelmoraEditor::m_intensity, 11, 9},
        {"output level", &VelmoraEditor::m_output, 12, 10},
        {"diffusion", &VelmoraEditor::m_diffusion, 13, 11},
        {"distortion", &VelmoraEditor::m_distortion, 14, 12},
        {"sweep frequency", &VelmoraEditor::m_sweepFrequency, 18, 16},
        {"sweep Q", &VelmoraEditor::m_sweepQ, 19, 17},
        {"sweep depth", &VelmoraEditor::m_sweepDepth, 20, 18},
        {"sweep mix", &VelmoraEditor::m_sweepMix, 21, 19},
        {"wow depth", &VelmoraEditor::m_wowDepth, 22, 20},
        {"wow rate", &VelmoraEditor::m_wowRate, 23, 21},
        {"wow noise", &VelmoraEditor::m_wowNoise, 24, 22},
        {"tremolo", &VelmoraEditor::m_tremolo, 25, 23},
        {"tap 1 level", &VelmoraEditor::m_tap1Level, 27, 25},
        {"tap 1 pan", &VelmoraEditor::m_tap1Pan, 28, 26},
        {"tap 2 level", &VelmoraEditor::m_tap2Level, 29, 27},
        {"tap 2 pan", &VelmoraEditor::m_tap2Pan, 30, 28},
        {"tap 2 time", &VelmoraEditor::m_tap2Time, 31, 29},
    };
    // Counts up through the knobs, the filters and the mapping knobs, so each gets its own value
    // and a mix-up between two controls shows. It runs from 150 to 186, which fits a byte and
    // never meets the 0x5A that these rows store beforehand.
    int value = 150;
    for (const Knob& k : knobs) {
        const int v = value++;
        // The lambda copies the Knob entry and the value. It runs after this function has
        // returned, when the local array is gone, so capturing by reference would leave it
        // dangling.
        rows.push_back({k.what,
                        [=](VelmoraEditor& e) { turn(*(e.*k.knob), v); },
                        {{k.byte, 0x5A}},
                        {{k.byte, static_cast<std::uint8_t>(v)}},
                        Goes::param,
                        k.param,
                        v});
    }
    // The filter knobs, in FilterKnob order.
    const std::pair<std::size_t, int> filters[] = {{32, 30}, {16, 14}, {15, 13}, {17, 15}};
    // The index is the position in m_filterKnobs, and the bytes do not follow it: knob 0 writes
    // byte 32 while knobs 1 to 3 write bytes 16, 15 and 17. Reordering this list alone would pair
    // knobs with the wrong bytes.
    for (std::size_t f = 0; f < std::size(filters); ++f) {
        const int v = value++;
        const auto [byte, param] = filters[f];
        rows.push_back({"filter " + std::to_string(f),
                        [=](VelmoraEditor& e) { turn(*e.m_filterKnobs[f], v); },
                        {{byte, 0x5A}},
                        {{byte, static_cast<std::uint8_t>(v)}},
                        Goes::param,
                        param,
                        v});
    }
    // The time knob drops the tap value, which is not sent; behind the hub
    // the scene slot takes the block without it too, or a recalled scene
    // would bring the tap value back over the knob's time.
    rows.push_back({"time knob",
                    [](VelmoraEditor& e) { turn(*e.m_timeKnob, 200); },
                    {{1, 0x5A}},
                    {{1, 200}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
                    Goes::param,
                    2,
                    200});

    // `before` is chosen so that the field itself must change while its neighbours in the same
    // byte hold known bits. `index` is both the entry chosen and the value sent.
    struct Choice {
        const char* what;
        ChoiceOf choice;
        std::size_t byte;
        std::uint8_t before;
        int index;
        std::uint8_t after;
        int param;
    };
    // The block holds the index shifted into its field, but the parameter carries it unshifted.
    // Multi-feedback 3 turns byte 34 from 0x00 into 0x30 and is sent as 3; routing 6 turns the
    // same byte from 0xF0 into 0xF6 and is sent as 6.
    const Choice choices[] = {
        {"engine", &VelmoraEditor::m_engine, 0, 0, 5, 5, 1},
        {"pitch interval", &VelmoraEditor::m_pitch, 26, 0, 100, 100, 24},
        {"feedback max, bits 0-1", &VelmoraEditor::m_feedbackMax, 33, 0xFF, 2, 0xFE, 31},
        {"routing, bits 0-3", &VelmoraEditor::m_routing, 34, 0xF0, 6, 0xF6, 35},
        {"multi-feedback, bits 4-5", &VelmoraEditor::m_multiFeedback, 34, 0x00, 3, 0x30, 36},
        {"on/off, bit 7", &VelmoraEditor::m_onOff, 34, 0x7F, 1, 0xFF, 38},
        {"assign intensity, bits 0-3", &VelmoraEditor::m_assignIntensity, 35, 0xF0, 14, 0xFE, 39},
        {"assign mod, bits 4-5", &VelmoraEditor::m_assignMod, 35, 0xCF, 1, 0xDF, 40},
        {"assign rate, bits 6-7", &VelmoraEditor::m_assignRate, 35, 0x3F, 1, 0x7F, 41},
        {"tap division", &VelmoraEditor::m_tapDivision, 54, 0, 14, 14, 42},
    };
    for (const Choice& c : choices) {
        rows.push_back({c.what,
                        [=](VelmoraEditor& e) { choose(*(e.*c.choice), c.index); },
                        {{c.byte, c.before}},
                        {{c.byte, c.after}},
                        Goes::param,
                        c.param,
                        c.index});
    }

    struct Toggle {
        const char* what;
        ToggleOf toggle;
        bool on;
        std::size_t byte;
        std::uint8_t before;
        std::uint8_t after;
        int param;
    };
    // Bits are switched on from a byte of zeros and off from a byte of ones, so both kinds of slip
    // show: a bit set beside the right one, and a neighbour cleared. Clearing bit 3 of 0xFF gives
    // 0xF7, and the value sent is 0 or 1 whatever the bit's position.
    const Toggle toggles[] = {
        {"lock to delay on, bit 2", &VelmoraEditor::m_lockToDelay, true, 33, 0x00, 0x04, 32},
        {"invert left off, bit 3", &VelmoraEditor::m_invertLeft, false, 33, 0xFF, 0xF7, 33},
        {"invert right on, bit 4", &VelmoraEditor::m_invertRight, true, 33, 0x00, 0x10, 34},
        {"sum to mono off, bit 6", &VelmoraEditor::m_sumMono, false, 34, 0xFF, 0xBF, 37},
    };
    for (const Toggle& t : toggles) {
        rows.push_back({t.what,
                        [=](VelmoraEditor& e) { press(*(e.*t.toggle), t.on); },
                        {{t.byte, t.before}},
                        {{t.byte, t.after}},
                        Goes::param,
                        t.param,
                        t.on ? 1 : 0});
    }

    // The rules: the value the pedal takes is not the control's.
    rows.push_back({"max delay time 1.0 s",
                    [](VelmoraEditor& e) { spinCustom(*e.m_maxTime, 1.0); },
                    {{2, 0}},
                    {{2, 95}},
                    Goes::param,
                    3,
                    95});
    // 500 ms is 0.5 x 48000 x 1024 = 24576000, or 0x01770000, stored least significant byte first
    // as 00 00 77 01. No bytes are preset because the start block's tap value already differs.
    rows.push_back({"500 ms",
                    [](VelmoraEditor& e) { spinCustom(*e.m_msSpin, 500); },
                    {},
                    {{3, 0x00}, {4, 0x00}, {5, 0x77}, {6, 0x01}},
                    Goes::param,
                    4,
                    24576000});
    // 120 BPM is 60 / 120 = 0.5 s per beat, so it must give exactly the bytes and the parameter of
    // the 500 ms row.
    rows.push_back({"120 BPM",
                    [](VelmoraEditor& e) { spinCustom(*e.m_bpmSpin, 120); },
                    {},
                    {{3, 0x00}, {4, 0x00}, {5, 0x77}, {6, 0x01}},
                    Goes::param,
                    4,
                    24576000});
    // Entry 2 stands for the byte 64, a quarter of 256. It shares byte 31 and parameter 29 with
    // the tap 2 time knob, so the two controls write the same place.
    rows.push_back(
        {"ratio 1/4", [](VelmoraEditor& e) { choose(*e.m_tap2Ratio, 2); }, {{31, 0}}, {{31, 64}}, Goes::param, 29, 64});

    // The external control: store, then bytes 36-52 as one chunk.
    rows.push_back({"external control on, bit 0",
                    [](VelmoraEditor& e) { press(*e.m_externalEnable, true); },
                    {{36, 0xFE}},
                    {{36, 0xFF}},
                    Goes::chunk});
    rows.push_back({"MIDI clock sync off, bit 1",
                    [](VelmoraEditor& e) { press(*e.m_midiClockSync, false); },
                    {{36, 0xFF}},
                    {{36, 0xFD}},
                    Goes::chunk});
    rows.push_back({"destination 0, bits 3-4",
                    [](VelmoraEditor& e) { choose(*e.m_controlDest, 0); },
                    {{36, 0xFF}},
                    {{36, 0xE7}},
                    Goes::chunk});
    // The second destination row starts from zeros where the first starts from ones; together they
    // show that the two-bit field is both cleared and set without touching bits 0-2 and 5-7.
    rows.push_back({"destination 1, bits 3-4",
                    [](VelmoraEditor& e) { choose(*e.m_controlDest, 1); },
                    {{36, 0x00}},
                    {{36, 0x08}},
                    Goes::chunk});
    // Choosing a source also replaces the range and minimum. 4 shifted by 5 gives 0x80, which
    // joins the kept 0x1F as 0x9F; range 200 is C8 00 and minimum 410 is 9A 01, low byte first.
    // All five bytes lie within 36-52, so one chunk carries them.
    rows.push_back({"source 4, bits 5-7 with its range",
                    [](VelmoraEditor& e) { choose(*e.m_controlSource, 4); },
                    {{36, 0x1F}},
                    {{36, 0x9F}, {49, 0xC8}, {50, 0x00}, {51, 0x9A}, {52, 0x01}},
                    Goes::chunk});
    rows.push_back({"control range 700",
                    [](VelmoraEditor& e) { spinTo(*e.m_controlRange, 700); },
                    {},
                    {{49, 0xBC}, {50, 0x02}},
                    Goes::chunk});
    rows.push_back({"control minimum 300",
                    [](VelmoraEditor& e) { spinTo(*e.m_controlMin, 300); },
                    {},
                    {{51, 0x2C}, {52, 0x01}},
                    Goes::chunk});
    // The minimums occupy the bytes from 37 and the maximums those from 43, so six rows fill 37-48
    // and end just before the range at 49.
    for (std::size_t r = 0; r < vm::kMappingRows; ++r) {
        const int v = value++;
        rows.push_back({"mapping min " + std::to_string(r),
                        [=](VelmoraEditor& e) { turn(*e.m_mappingMin[r], v); },
                        {{37 + r, 0x5A}},
                        {{37 + r, static_cast<std::uint8_t>(v)}},
                        Goes::chunk});
        const int w = value++;
        rows.push_back({"mapping max " + std::to_string(r),
                        [=](VelmoraEditor& e) { turn(*e.m_mappingMax[r], w); },
                        {{43 + r, 0x5A}},
                        {{43 + r, static_cast<std::uint8_t>(w)}},
                        Goes::chunk});
    }
    return rows;
}

Bytes blockBefore(const VelmoraChange& c) {
    Bytes block = velmoraStartBlock();
    for (const auto& [at, byte] : c.before) {
        block[at] = byte;
    }
    return block;
}

// Builds on blockBefore rather than on the editor's block, so the expectation stays independent of
// what the editor did.
Bytes blockAfter(const VelmoraChange& c) {
    Bytes block = blockBefore(c);
    for (const auto& [at, byte] : c.after) {
        block[at] = byte;
    }
    return block;
}

// The header 76 02 24 11 gives the offset and length in hexadecimal, and the 17 bytes follow it
// from position 4. Comparing whole reports therefore also checks whatever follows the chunk.
Report chunkReport(const Bytes& block) {
    Report report = orvel::testing::outReport({0x76, 0x02, kChunkAt, kChunkLength});
    std::copy_n(block.begin() + kChunkAt, kChunkLength, report.begin() + 4);
    return report;
}

Bytes chunkOf(const Bytes& block) { return Bytes(block.begin() + kChunkAt, block.begin() + kChunkAt + kChunkLength); }

class VelmoraSend : public orvel::test::VelmoraRig {
protected:
    // Before each change: the case's start block, written as a preset load
    // would, and nothing marked since.
    void prepare(const VelmoraChange& c) {
        // The order matters: sends and queued events from the load are let through first, the load
        // itself is verified, and the edited mark is cleared last. A mark seen after the action
        // can then only come from the action.
        const Bytes block = blockBefore(c);
        editor->WriteBlock(block);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        ASSERT_EQ(blockOf(*editor), block);
        editor->SetPresetEdited(false);
    }
};

// The total is 21 knobs, 4 filters, 10 choices, 4 toggles, 12 mapping knobs and 12 rows added
// singly. Adding or removing a row means changing this number, which guards against a case being
// dropped unnoticed.
TEST(VelmoraSendTable, EveryBoundRowHasItsCase) {
    // 57 rows the kit stores and sends, 5 rule rows; the destination twice.
    EXPECT_EQ(velmoraChanges().size(), 62u + 1u);
}

class VelmoraSendDirect : public VelmoraSend {
protected:
    // The device information is queried before any test body opens an editor on the device. The
    // bed is a member, so it is built before this body runs and outlives TearDown, which destroys
    // the editor.
    VelmoraSendDirect() { bed.device().queryDeviceInfo(); }
    orvel::test::Velmora260 bed{orvel::test::emulated260()};
};

TEST_F(VelmoraSendDirect, EachChangeStoresItsBitsSendsOnceAndMarksThePreset) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    for (const VelmoraChange& c : velmoraChanges()) {
        SCOPED_TRACE(c.what);
        prepare(c);
        // Cleared after prepare, so that reports caused by loading the block are not counted as
        // the change's own.
        bed.transport().clearRecord();

        c.act(*editor);
        editor->WaitForSends();

        const Bytes expected = blockAfter(c);
        EXPECT_EQ(blockOf(*editor), expected);
        // Comparing with a list of exactly one report also fails on a repeat or an extra. For the
        // time knob this means the cleared tap value must not follow as a second parameter.
        EXPECT_EQ(bed.sent(), std::vector<Report>{c.goes == Goes::param ? velmoraParamReport(c.param, c.value)
                                                                        : chunkReport(expected)});
        // What the emulated pedal kept is checked as well as what was sent. For a chunk only bytes
        // 36-52 of its edit buffer are compared.
        if (c.goes == Goes::chunk) {
            const Bytes buffer = bed.emulator().editBuffer();
            EXPECT_EQ(chunkOf(buffer), chunkOf(expected));
        } else {
            EXPECT_EQ(bed.emulator().parameters()[c.param], c.value);
        }
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

// Behind the hub. A parameter passes through the port (port code 60, the
// pedal's MIDI channel) while the editor has one, and the slot takes the
// whole block while it has one. The chunk goes as the slot's record with
// port and slot, into the pedal's own record (read first) with the port
// alone, into the slot alone without a port. Only a slot marks the scene
// and the preset.
TEST_F(VelmoraSend, BehindTheHubPortAndSlotTakeWhatTheirPlaceAllows) {
    // An index of -1 means that the editor has no port, or no slot.
    struct Setting {
        const char* what;
        int port;
        int slot;
    };
    const Setting settings[] = {
        {"port and slot", 1, 0},
        {"port alone", 1, -1},
        {"slot alone", -1, 0},
    };
    // Only the command byte of each report is compared, in order. Writing to the pedal's own
    // record expects the same seven commands with one 0x6C, the read, in front.
    const Bytes slotRecord{0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F};
    Bytes pedalRecord{0x6C};
    pedalRecord.insert(pedalRecord.end(), slotRecord.begin(), slotRecord.end());
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        orvel::test::HubScene scene(260, 1, kVelmoraSendChannel, kVelmoraBlockSize);
        // The port and slot are set in the callback because the rig runs it before SetDevice, so
        // the editor already knows its place when it gets the hub.
        open(&scene.hub.hub(), [&](VelmoraEditor& e) {
            scene.bind(e);
            e.m_hubPortIndex = s.port;
            e.m_hubSceneSlot = s.slot;
        });
        ASSERT_TRUE(editor->IsHubBound());
        ASSERT_EQ(editor->GetBlock().size(), kVelmoraBlockSize);
        orvel::test::linkAsTheWindowDoes(*editor);

        for (const VelmoraChange& c : velmoraChanges()) {
            SCOPED_TRACE(c.what);
            prepare(c);
            // The slot is filled with one marker value after prepare, since loading the block may
            // have written to it. Whatever differs from the marker afterwards was written by the
            // change.
            scene.document.slot(0)->params.fill(kUntouchedSetting);
            scene.document.setModified(false);
            scene.hub.transport().clearRecord();
            const std::size_t before = scene.hub.passThroughs().size();
            const Bytes settingsBefore = scene.hub.pedal(1).settings;

            c.act(*editor);
            editor->WaitForSends();

            const Bytes block = blockAfter(c);
            EXPECT_EQ(blockOf(*editor), block);
            const auto through = scene.hub.passThroughs();
            // The counts are unsigned, so a shorter list would wrap round in the subtraction
            // below; this stops the test first.
            ASSERT_GE(through.size(), before);
            const bool passes = c.goes == Goes::param && s.port >= 0;
            ASSERT_EQ(through.size() - before, passes ? 1u : 0u);
            if (passes) {
                const auto& sent = through.back();
                EXPECT_EQ(sent.command, 0x71);
                EXPECT_EQ(sent.portCode, kVelmoraPortCode);
                EXPECT_EQ(sent.midiChannel, kVelmoraSendChannel);
                EXPECT_EQ(sent.paramId, c.param);
                EXPECT_EQ(sent.value, c.value);
            }

            const auto& params = scene.document.slot(0)->params;
            Bytes expectedSlot(params.size(), kUntouchedSetting);
            // A parameter change puts all 55 bytes in the slot, while a chunk puts only 17 bytes
            // at their own offset 36. Everything else must still hold the marker, and without a
            // slot the entire record must.
            if (s.slot >= 0 && c.goes == Goes::param) {
                std::copy(block.begin(), block.end(), expectedSlot.begin());
            } else if (s.slot >= 0) {
                std::copy_n(block.begin() + kChunkAt, kChunkLength, expectedSlot.begin() + kChunkAt);
            }
            EXPECT_EQ(Bytes(params.begin(), params.end()), expectedSlot);

            if (c.goes == Goes::chunk) {
                // With no port the chunk produces no hub command at all, even when the slot takes
                // it.
                const Bytes expectedCommands = s.port < 0 ? Bytes{} : s.slot >= 0 ? slotRecord : pedalRecord;
                EXPECT_EQ(commandsOf(scene.hub.sent()), expectedCommands);
                const Bytes settingsAfter = scene.hub.pedal(1).settings;
                EXPECT_EQ(chunkOf(settingsAfter), s.port >= 0 ? chunkOf(block) : chunkOf(settingsBefore));
            }
            // A change that reached the pedal through the port alone still leaves the scene and
            // the preset unmarked.
            EXPECT_EQ(scene.document.isModified(), s.slot >= 0);
            EXPECT_EQ(editor->IsPresetEdited(), s.slot >= 0);
        }
        // The editor goes before the hub and the scene it holds.
        frame->Destroy();
        // Cleared so that TearDown does not destroy the same frame again after the last setting.
        frame = nullptr;
        editor = nullptr;
        // wxWidgets puts off deleting a destroyed top-level window until idle time. Running it
        // here ends the editor while this pass's scene still exists.
        wxTheApp->ProcessIdle();
    }
}

// Without a device the edit still lands in the block, but the preset is not marked as edited.
TEST_F(VelmoraSend, OfflineOnlyTheBlockChanges) {
    open(nullptr);
    ASSERT_EQ(editor->GetLink(), nullptr);
    for (const VelmoraChange& c : velmoraChanges()) {
        SCOPED_TRACE(c.what);
        prepare(c);

        c.act(*editor);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor), blockAfter(c));
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

// A pedal that is there but closed takes nothing and nothing is marked.
TEST_F(VelmoraSendDirect, AClosedPedalTakesNothing) {
    open(&bed.device());
    for (const VelmoraChange& c : velmoraChanges()) {
        SCOPED_TRACE(c.what);
        prepare(c);
        bed.transport().clearRecord();
        // Closed only after prepare and opened again only after the sends have ended, so the whole
        // change meets a closed device and the next row starts with an open one.
        bed.device().m_isOpen = false;

        c.act(*editor);
        editor->WaitForSends();
        bed.device().m_isOpen = true;

        EXPECT_EQ(blockOf(*editor), blockAfter(c));
        EXPECT_TRUE(bed.sent().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

}  // namespace

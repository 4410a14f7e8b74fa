// The filter editor's preset documents and its reset to defaults: a save
// writes the record's 103 elements as the documents' writer does; a load
// reads every key (missing or malformed as 0, cut to its field), gives the
// fields the pedal does not use their fixed values, keeps the bits no key
// covers; and a load or a reset goes out as one whole record: to an open
// pedal as four edit-buffer reports, the preset marked edited once it took
// them (a refused write marks nothing and asks nothing); behind the hub into
// the scene slot that holds a model 248 and through the hub when the port
// holds it too; offline the record alone.

#include "LorivanTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyTables.h"
#include "documents/PresetXml.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/PresetDocSupport.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/kit/RigFixtures.h"
#include "editors/lorivan/LorivanRecord.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>
#include <rapidxml.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::Emulated248;
using orvel::test::LorivanRig;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;
using Elements = orvel::test::PresetElements;
namespace lorivan = orvel::lorivan;

// The elements a save writes, in order.
const char* const kSavedKeys[] = {
    "input1_gain",
    "input2_gain",
    "master_depth",
    "mod_source",
    "bass",
    "treble",
    "mix",
    "lo_retain",
    "output",
    "output_balance",
    "voice1_source",
    "voice1_level",
    "voice1_pan",
    "voice1_destination",
    "voice1_enable",
    "voice2_source",
    "voice2_level",
    "voice2_pan",
    "voice2_destination",
    "voice2_enable",
    "voice3_source",
    "voice3_envelope",
    "voice3_octave",
    "voice3_level",
    "voice3_pan",
    "voice3_destination",
    "voice3_enable",
    "voice4_source",
    "voice4_envelope",
    "voice4_octave",
    "voice4_level",
    "voice4_pan",
    "voice4_destination",
    "voice4_enable",
    "distortion_drive",
    "distortion_mix",
    "distortion_output",
    "distortion_type",
    "distortion_enable",
    "filter1_depth",
    "filter1_frequency",
    "filter1_q",
    "filter1_type",
    "filter1_invert",
    "filter1_envelope",
    "filter1_pitch_track",
    "filter1_enable",
    "mix1_destination",
    "mix1_enable",
    "filter2_depth",
    "filter2_frequency",
    "filter2_q",
    "filter2_type",
    "filter2_invert",
    "filter2_envelope",
    "filter2_pitch_track",
    "filter2_enable",
    "mix2_destination",
    "mix2_enable",
    "envelope1_speed",
    "envelope1_sensitivity",
    "envelope1_gate",
    "envelope1_type",
    "envelope1_input",
    "envelope2_speed",
    "envelope2_sensitivity",
    "envelope2_gate",
    "envelope2_type",
    "envelope2_input",
    "lfo_speed",
    "lfo_env_to_speed",
    "lfo_env_to_depth",
    "lfo_2_phase",
    "lfo_shape",
    "lfo_restart",
    "lfo_2_multiply",
    "lfo_beat_division",
    "mono_pitch_filter1",
    "mono_pitch_filter2",
    "lfo_tempo",
    "lfo_midi_clock_sync",
    "pitch_detect_input",
    "pitch_detect_low_note",
    "pitch_detect_high_note",
    "pitch_detect_mode",
    "knob1_assign",
    "knob2_assign",
    "ext1_source",
    "ext1_destination",
    "ext1_min",
    "ext1_max",
    "ext2_source",
    "ext2_destination",
    "ext2_min",
    "ext2_max",
    "ext3_source",
    "ext3_destination",
    "ext3_min",
    "ext3_max",
    "ext_control_enable",
    "routing_option",
    "on_off_status",
    "filter2_correction",
};

using PresetDoc = orvel::test::PresetDocOf<248>;

// A record unlike the defaults, different for each seed.
Bytes sound(int seed) {
    // The same seed gives the same bytes each time, so a test can call sound(3) again as its
    // expected value instead of keeping a copy.
    return orvel::test::patternedRecord(
        seed, {.perSeed = 37, .perByte = 11, .offset = 3, .below = 251, .size = lorivan::kRecordSize});
}

// Bits no key or fixed field covers, which a load keeps.
struct Uncovered {
    std::size_t byte;
    // Set bits are the ones that survive a load.
    std::uint8_t mask;
};
// No mask here may share a bit with a mask in fixedFields(), or the two rules would contradict
// each other. Byte 62 shows the split: 0xFC is kept here and 0x03 is fixed there, which together
// make up the whole byte. In byte 116 only the top bit is kept, because the bits below it belong
// to keys or to the fixed correction bit.
constexpr Uncovered kUncovered[] = {
    {16, 0xE0}, {23, 0xE0},  {30, 0xE0}, {37, 0xE0},  {42, 0xE0},  {47, 0xE0},  {59, 0xE0},  {51, 0xC0},
    {55, 0xC0}, {113, 0xC0}, {62, 0xFC}, {110, 0x80}, {112, 0x80}, {116, 0x80}, {126, 0xFF}, {127, 0xFF},
};

// The fields the pedal does not use, as every load leaves them: byte, mask
// of the field's bits, value in place.
struct Fixed {
    std::size_t byte;
    std::uint8_t mask;
    // Already shifted into position and with no bit outside the mask: loadedFromNothing() ORs it
    // in as it stands, and the round-trip test compares it directly with the masked record byte.
    std::uint8_t value;
};
const std::vector<Fixed>& fixedFields() {
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run. The lambda lets the two runs of equal bytes be appended by loops.
    static const std::vector<Fixed> fields = [] {
        // Octave and semitone share a byte, the octave in bits 0-2 and the semitone from bit 3 up:
        // 4 | (11 << 3) = 4 + 88 = 92 = 0x5C. Voices 3 and 4 fix only the semitone (mask 0xF8),
        // because their octave has a key of its own. In the same way 0xC3 leaves bits 2-5 of bytes
        // 15 and 22 to the voice source.
        std::vector<Fixed> f = {
            {12, 0xFF, 127},     {19, 0xFF, 127},                                    // detune, voices 1 and 2
            {13, 0xFF, 0},       {20, 0xFF, 0},                                      // tremolo
            {14, 0xFF, 0x5C},    {21, 0xFF, 0x5C},                                   // octave 4, semitone 11
            {15, 0xC3, 0},       {22, 0xC3, 0},                                      // mode and envelope
            {26, 0xFF, 127},     {33, 0xFF, 127},                                    // voices 3 and 4: detune
            {27, 0xFF, 0},       {34, 0xFF, 0},                                      // tremolo
            {28, 0xF8, 11 << 3}, {35, 0xF8, 11 << 3},                                // semitone
            {29, 0x03, 0},       {36, 0x03, 0},                                      // mode
            {16, 0x0C, 0},       {23, 0x0C, 0},       {30, 0x0C, 0}, {37, 0x0C, 0},  // tremolo source, modulate
            {60, 0xFF, 0},       {61, 0xFF, 0},       {62, 0x03, 0},                 // sine FM
            {75, 0xFF, 14},      {92, 0xFF, 14},                                     // sequencer steps
            {109, 0xFF, 100},                                                        // harmony tuning
            {110, 0x7F, 1 << 4},                                                     // harmony key 0, interval 1
            {111, 0xFF, 0x60},                                                       // harmony mode 0, interval 2 = 3
            {116, 0x08, 0x08},                                                       // the filter-2 correction bit
        };
        // Sixteen bytes follow each of the two step bytes: 76-91 after byte 75 and 93-108 after
        // byte 92.
        for (std::size_t b = 76; b <= 91; ++b) f.push_back({b, 0xFF, 24});
        for (std::size_t b = 93; b <= 108; ++b) f.push_back({b, 0xFF, 24});
        return f;
    }();
    return fields;
}

// What loading a document without keys makes of `before`.
Bytes loadedFromNothing(const Bytes& before) {
    // Starts from zeros because a missing key is read as 0. The fixed values go in next and the
    // kept bits last. With an old record of all 0xFF, byte 116 goes 0, then 0x08, then 0x88, and
    // byte 62 ends as 0xFC.
    Bytes expected(lorivan::kRecordSize, 0);
    for (const Fixed& f : fixedFields()) {
        expected[f.byte] = static_cast<std::uint8_t>((expected[f.byte] & ~f.mask) | f.value);
    }
    // The one place where the old record matters: these bits are copied from it, and everything
    // else is the same whatever was held before.
    for (const Uncovered& u : kUncovered) {
        expected[u.byte] = static_cast<std::uint8_t>((expected[u.byte] & ~u.mask) | (before[u.byte] & u.mask));
    }
    return expected;
}

Bytes resetOf(const Bytes& before) {
    // The reset works in place on a record, so the expected image is computed from what was held
    // before it. The copy does not check the array's end: the input must not be longer than
    // kRecordSize.
    std::array<std::uint8_t, lorivan::kRecordSize> r{};
    std::copy(before.begin(), before.end(), r.begin());
    lorivan::applyResetDefaults(r);
    return Bytes(r.begin(), r.end());
}

// The controls show the reset record: a few of every kind.
void expectShowsReset(TY248_Lorivan_Editor& e) {
    EXPECT_EQ(e.m_input1_gain->GetValue(), 64);
    EXPECT_EQ(e.m_treble->GetValue(), 127);
    EXPECT_EQ(e.m_dist2_drive->GetValue(), 100) << "the distortion shows in both chains";
    EXPECT_EQ(e.m_voice1_source->GetSelection(), 0) << "code 11: Mono Input 1";
    EXPECT_EQ(e.m_voice1_destination->GetSelection(), 1);
    // One list item stands for several fields together: source 4 with octave 3 is item 0 of the
    // second octave voice.
    EXPECT_EQ(e.m_octave2_source->GetSelection(), 0) << "4 and 3: 1 Octave Down";
    EXPECT_EQ(e.m_filter1_type->GetSelection(), 2);
    EXPECT_EQ(e.m_tap_division->GetSelection(), 2);
    EXPECT_TRUE(e.m_voice1_panel->IsOn());
    EXPECT_FALSE(e.m_voice2_panel->IsOn());
    EXPECT_EQ(e.m_tempo->GetValue(), 0.0);
}

class LorivanDocumentsTest : public orvel::test::OfflineRecordFixture<LorivanRig> {};

TEST_F(LorivanDocumentsTest, SaveWritesThe103ElementsOfTheDocumentsWriterAndTheRecordStays) {
    offlineWith(sound(3));
    PresetDoc saved;
    editor->SavePresetXml(saved.doc, saved.preset);
    const Elements elements = saved.elements();
    // Stops the test on a wrong count, since the loop below indexes kSavedKeys by the position of
    // the saved element.
    ASSERT_EQ(elements.size(), std::size(kSavedKeys));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].first, kSavedKeys[i]) << i;
    }
    PresetDoc direct;
    // The same record goes straight to the writer, without an editor. Equal output shows that the
    // editor's save neither drops nor changes a value on the way.
    writeLorivanPresetXml(direct.doc, direct.preset, sound(3));
    EXPECT_EQ(elements, direct.elements());
    // Values are the fields moved down to bit 0; the tempo word whole.
    const Bytes r = sound(3);
    // Returns the first element of that name. The text for a missing one can't equal a number, so
    // the comparison fails with a readable message.
    auto textOf = [&](const std::string& name) {
        for (const auto& [n, text] : elements) {
            if (n == name) return text;
        }
        return std::string("(missing)");
    };
    // The source lies in bits 2-5: a byte of 0x2C would be saved as "11", since 0x2C >> 2 = 11.
    EXPECT_EQ(textOf("voice1_source"), std::to_string((r[15] >> 2) & 0x0F));
    EXPECT_EQ(textOf("routing_option"), std::to_string(r[116] & 0x07));
    EXPECT_EQ(textOf("on_off_status"), std::to_string((r[116] >> 4) & 1));
    EXPECT_EQ(textOf("lfo_tempo"), std::to_string(lorivan::tempoWord(r)));
    EXPECT_EQ(elements.back(), (std::pair<std::string, std::string>{"filter2_correction", "1"}));
    // A save only reads: the record must be the same afterwards.
    EXPECT_EQ(record(), sound(3));

    // Saving again without a change writes the same.
    PresetDoc again;
    editor->SavePresetXml(again.doc, again.preset);
    EXPECT_EQ(again.elements(), elements);
}

TEST_F(LorivanDocumentsTest, ALoadReadsEachKeyIntoItsFieldAndFixesTheRest) {
    struct Case {
        const char* what;
        Elements elements;
        std::size_t byte;
        std::uint8_t mask;
        // Compared after masking the record byte, so it must not contain bits outside the mask.
        std::uint8_t expected;  // the field's bits in place
    };
    // A value is cut by keeping its low bits: 10 is binary 1010, whose low three bits are 2, and
    // 300 - 256 = 44. -1 has all bits set and so fills a field of any width. "5a" gives 0, not 5,
    // so a leading digit does not count. In the routing case the key's 2 and the fixed 0x08 add up
    // to 0x0A.
    const Case cases[] = {
        {"voice3_octave 10 keeps three bits: 2", {{"voice3_octave", "10"}}, 28, 0x07, 2},
        {"distortion_type 20 keeps four bits: 4", {{"distortion_type", "20"}}, 59, 0x0F, 4},
        {"-1 in a whole byte is 255", {{"mix", "-1"}}, 6, 0xFF, 255},
        {"-1 in a bit field fills it", {{"voice1_destination", "-1"}}, 16, 0x03, 3},
        {"300 in a whole byte keeps its low 8 bits", {{"bass", "300"}}, 4, 0xFF, 44},
        {"the first of two elements counts", {{"bass", "10"}, {"bass", "20"}}, 4, 0xFF, 10},
        {"another letter case is not the key", {{"Bass", "77"}}, 4, 0xFF, 0},
        {"text that is not a number is 0", {{"bass", "5a"}}, 4, 0xFF, 0},
        {"a fixed field's element is never read", {{"voice1_detune", "3"}, {"harmony_tuning", "7"}}, 12, 0xFF, 127},
        {"routing_option writes bits 0-2; the correction bit is set", {{"routing_option", "2"}}, 116, 0x0F, 0x0A},
        {"voice 3 keeps its envelope", {{"voice3_envelope", "2"}}, 29, 0xC0, 2 << 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All bits start set, so an expected 0 can only come from the load having written the
        // field; from a zeroed record those cases would pass without any load.
        offlineWith(Bytes(lorivan::kRecordSize, 0xFF));
        PresetDoc doc;
        for (const auto& [name, text] : c.elements) {
            doc.with(name, text);
        }
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(record()[c.byte] & c.mask, c.expected);
        closeEditor();
    }
}

TEST_F(LorivanDocumentsTest, AnEmptyPresetLoadsZerosTheFixedValuesAndKeepsTheUncoveredBits) {
    // The all-ones record shows that the covered bits are cleared. The patterned one has zeros
    // among its kept bits as well, so a load that simply set those bits would be noticed.
    for (const Bytes& before : {Bytes(lorivan::kRecordSize, 0xFF), sound(7)}) {
        offlineWith(before);
        PresetDoc doc;
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(record(), loadedFromNothing(before));
        EXPECT_FALSE(editor->IsPresetEdited());
        closeEditor();
    }
}

TEST_F(LorivanDocumentsTest, ASaveLoadsBackEveryKeyedFieldAndTheTempoWordWhole) {
    Bytes held = sound(5);
    // The word is above 2147483647, the largest signed 32-bit number, so it comes back whole only
    // if it is written and read as unsigned. Its four bytes all differ, so a swapped byte order
    // would show as well.
    lorivan::putTempoWord(held, 0xFEDCBA98u);
    offlineWith(held);
    PresetDoc saved;
    editor->SavePresetXml(saved.doc, saved.preset);

    // The receiving record is all zeros, so a nonzero value found after the load came from the
    // document or from a fixed field.
    offlineWith(Bytes(lorivan::kRecordSize, 0));
    editor->LoadPresetXml(saved.preset);
    const Bytes loaded = record();
    EXPECT_EQ(lorivan::tempoWord(loaded), 0xFEDCBA98u);
    for (int p = 0; p < lorivan::kParameterCount; ++p) {
        const std::string_view key = lorivan::lorivanParamKey(p);
        // A parameter without a key is not in the document, so a load can't bring its value back.
        if (key.empty() || p == 170) {
            continue;
        }
        EXPECT_EQ(lorivan::lorivanParameterValue(loaded, p), lorivan::lorivanParameterValue(held, p)) << key;
    }
    // Only bits 0-2 are compared: the load sets bit 3 of this byte whatever the saved record held.
    EXPECT_EQ(loaded[116] & 0x07, held[116] & 0x07) << "routing_option";
    for (const Fixed& f : fixedFields()) {
        EXPECT_EQ(loaded[f.byte] & f.mask, f.value) << "fixed byte " << f.byte;
    }
    // A second save writes what the first did, but for the fixed fields'
    // effects (none of them is written).
    PresetDoc again;
    editor->SavePresetXml(again.doc, again.preset);
    EXPECT_EQ(again.elements(), saved.elements());
}

TEST_F(LorivanDocumentsTest, ALoadGoesToAnOpenPedalAsFourReportsAndIsMarkedOnceWritten) {
    Emulated248 pedal;
    open(&pedal.device());
    // Lets events left over from opening run before the transport's record is cleared; otherwise
    // their reports could be counted with those of the load.
    orvel::test::flushToolkitEvents();
    pedal.transport().clearRecord();
    // Taken after opening, because the bits that no key covers are kept from this record.
    const Bytes before = record();

    PresetDoc doc;
    doc.with("bass", "77");
    editor->LoadPresetXml(doc.preset);
    EXPECT_FALSE(editor->IsPresetEdited()) << "not before the pedal took it";
    // The mark depends on the outcome of the write, so the test first waits for the sends and then
    // lets the toolkit handle the events that follow them.
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    Bytes expected = loadedFromNothing(before);
    expected[4] = 77;
    EXPECT_EQ(record(), expected);
    const auto writes = requestsOf(pedal.sent(), 0x76);
    ASSERT_EQ(writes.size(), 4u);
    // The record goes out in pieces of 32 bytes at offsets 0, 32, 64 and 96, which makes 128
    // bytes. The mode byte is 0 for the first three and 1 for the last.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i][1], i + 1 == writes.size() ? 1 : 0) << "mode of report " << i;
        EXPECT_EQ(writes[i][2], 32 * i) << "offset of report " << i;
        EXPECT_EQ(writes[i][3], 32) << "length of report " << i;
    }
    // Counts reports of every kind. Equal to the four writes above, it leaves no room for a
    // single-parameter report.
    EXPECT_EQ(pedal.sent().size(), 4u) << "no parameter went alone";
    EXPECT_EQ(pedal.emulator().editBuffer(), record());
    EXPECT_TRUE(editor->IsPresetEdited());
}

TEST_F(LorivanDocumentsTest, ARefusedWriteMarksNothingAndAsksNothing) {
    orvel::test::ScriptedPrompter prompter;
    Emulated248 pedal;
    open(&pedal.device());
    orvel::test::flushToolkitEvents();
    // The pedal's buffer before the fault is set, to show later that the refused write changed
    // nothing there.
    const Bytes onPedal = pedal.emulator().editBuffer();
    {
        SCOPED_TRACE("load");
        // A count of 0 lets no write through, so the very first of the four reports is refused.
        pedal.transport().failWriteAfter(pedal.path(), 0);
        PresetDoc doc;
        doc.with("bass", "77");
        editor->LoadPresetXml(doc.preset);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(record()[4], 77) << "the record keeps what the user loaded";
        EXPECT_EQ(pedal.emulator().editBuffer(), onPedal);
    }
    {
        SCOPED_TRACE("reset");
        // Clears the mark so that the check after the reset speaks for the reset alone.
        editor->ClearPresetEditedQuietly();
        // The earlier fault is removed before a new one is set, so the reset too meets a refusal
        // at its first report.
        pedal.transport().clearFaults(pedal.path());
        pedal.transport().failWriteAfter(pedal.path(), 0);
        editor->ResetToDefaults();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_FALSE(editor->IsPresetEdited());
        // The record takes the reset although the pedal refused it, just as it took the load; from
        // here the two differ.
        EXPECT_EQ(lorivan::lorivanParameterValue(record(), 0), 64);
    }
    EXPECT_TRUE(prompter.requests().empty());
}

TEST_F(LorivanDocumentsTest, OfflineOrClosedALoadOrResetChangesOnlyTheRecord) {
    {
        SCOPED_TRACE("offline");
        offlineWith(sound(2));
        PresetDoc doc;
        doc.with("treble", "9");
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(record()[5], 9);
        EXPECT_EQ(editor->m_treble->GetValue(), 9) << "the controls show the load";
        editor->ResetToDefaults();
        // The expected image can leave out the loaded 9, because the reset overwrites treble
        // anyway.
        EXPECT_EQ(record(), resetOf(loadedFromNothing(sound(2)))) << "treble went back to 127";
        expectShowsReset(*editor);
        EXPECT_FALSE(editor->IsPresetEdited());
        closeEditor();
    }
    {
        SCOPED_TRACE("closed pedal");
        Emulated248 pedal;
        open(&pedal.device());
        orvel::test::flushToolkitEvents();
        // Only the open flag changes: the editor still has its device, so it must look at the flag
        // before it sends.
        pedal.device().m_isOpen = false;
        pedal.transport().clearRecord();
        PresetDoc doc;
        doc.with("treble", "9");
        editor->LoadPresetXml(doc.preset);
        editor->ResetToDefaults();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_TRUE(pedal.sent().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        // 9 from the load, then 127 from the reset: both steps reached the record without the
        // pedal.
        EXPECT_EQ(record()[5], 127);
        // Set back before the editor and the pedal are torn down, so the teardown finds the device
        // as it was opened.
        pedal.device().m_isOpen = true;
    }
}

TEST_F(LorivanDocumentsTest, ResetSendsTheResetImageAsOneRecord) {
    Emulated248 pedal;
    open(&pedal.device());
    orvel::test::flushToolkitEvents();
    // Puts a record unlike the defaults into the editor first, so that the reset has something to
    // change. The mark and the reports this causes are cleared before the part under test.
    editor->WriteBlock(sound(4));
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    editor->ClearPresetEditedQuietly();
    pedal.transport().clearRecord();

    editor->ResetToDefaults();
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(record(), resetOf(sound(4)));
    const auto writes = requestsOf(pedal.sent(), 0x76);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes.back()[1], 1) << "the last report is marked last";
    EXPECT_EQ(pedal.sent().size(), 4u) << "no parameter sent alone";
    EXPECT_EQ(pedal.emulator().editBuffer(), record());
    EXPECT_TRUE(editor->IsPresetEdited());
    // The source code of voice 1, which the list shows as its first item.
    EXPECT_EQ(lorivan::lorivanParameterValue(record(), 17), 11);
    EXPECT_EQ(lorivan::lorivanParameterValue(record(), 56), 4);
    EXPECT_EQ(lorivan::tempoWord(record()), 0u);
    expectShowsReset(*editor);
}

constexpr int kDocumentPort = 1;
constexpr int kDocumentChannel = 6;
constexpr int kDocumentSlot = 2;

// The 248 on hub port 1; the scene holds a 262 in slot 0, a 252 in slot 1 and
// the 248 in slot 2, whose MIDI channel is not yet the editor's.
class LorivanHubDocumentsTest : public LorivanRig {
protected:
    // Pass -1 as port for an unknown hub port and -1 as slot for an editor without a scene slot.
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void.
    void openOnHub(int port, int slot) {
        scene = std::make_unique<orvel::test::HubScene>(262, 4, 2, 61);
        scene->hub.plugPedal(
            {.port = kDocumentPort, .productId = 248, .midiChannel = kDocumentChannel, .settings = sound(8)});
        // The hub looks for its pedals again here, as the 248 was plugged in after the scene had
        // been set up.
        scene->hub.hub().updateSubDevices();
        HUB_PEDAL_DATA compressor;
        compressor.paramCount = 112;
        compressor.params.fill(0x33);
        // The order of the two addPedal calls matters: the scene begins with slot 0 taken, so the
        // 252 gets slot 1 and the 248 gets slot 2, which is kDocumentSlot.
        ASSERT_TRUE(scene->document.addPedal(252, compressor));
        HUB_PEDAL_DATA filter;
        // Deliberately not kDocumentChannel: a slot channel of 6 afterwards shows that the write
        // replaced the 9.
        filter.midiChannel = 9;
        filter.paramCount = 128;
        // Differs from the pedal's own settings, so an untouched slot can be told from one that
        // was filled from the pedal.
        filter.params.fill(0x55);
        ASSERT_TRUE(scene->document.addPedal(248, filter));
        open(&scene->hub.hub(), [&](TY248_Lorivan_Editor& e) {
            e.m_sceneDocument = &scene->document;
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
            e.m_midiChannel = kDocumentChannel;
        });
        // Flushed before the flags and the transport's record are cleared: an event handled later
        // could set them again.
        orvel::test::flushToolkitEvents();
        scene->document.setModified(false);
        editor->ClearPresetEditedQuietly();
        scene->hub.transport().clearRecord();
        // Copies, not pointers, so a later change to a neighbouring slot shows up in the
        // comparison.
        others = {*scene->document.slot(0), *scene->document.slot(1)};
    }

    Bytes slotBytes() const {
        const HUB_PEDAL_DATA& slot = *scene->document.slot(kDocumentSlot);
        // Only the record's length is taken from the start of the slot's parameter array, so the
        // result can be compared with record() directly. The slot must be filled, as the pointer
        // is not checked.
        return Bytes(slot.params.begin(), slot.params.begin() + lorivan::kRecordSize);
    }

    // Loads and resets, each checked by `check`.
    template <class Check>
    void loadThenReset(const Check& check) {
        {
            SCOPED_TRACE("load");
            PresetDoc doc;
            doc.with("bass", "77").with("voice1_level", "200");
            editor->LoadPresetXml(doc.preset);
            editor->WaitForSends();
            orvel::test::flushToolkitEvents();
            EXPECT_EQ(record()[4], 77);
            check();
        }
        // Both flags and the sent reports are cleared between the halves; otherwise the second
        // check could pass on what the load left behind.
        scene->document.setModified(false);
        editor->ClearPresetEditedQuietly();
        scene->hub.transport().clearRecord();
        {
            SCOPED_TRACE("reset");
            editor->ResetToDefaults();
            editor->WaitForSends();
            orvel::test::flushToolkitEvents();
            // 127 is the reset value of bass, against the 77 just loaded, so the reset did reach
            // the record before the check runs.
            EXPECT_EQ(record()[4], 127);
            check();
        }
    }

    // The editor is given raw pointers to this scene's document and hub, so the scene has to
    // outlive it.
    std::unique_ptr<orvel::test::HubScene> scene;
    std::vector<HUB_PEDAL_DATA> others;
};

TEST_F(LorivanHubDocumentsTest, PortAndSlotTakeTheRecordIntoTheSlotAndThroughTheHub) {
    openOnHub(kDocumentPort, kDocumentSlot);
    // The lambda runs twice, after the load and after the reset, and reads record() afresh each
    // time.
    loadThenReset([&] {
        EXPECT_EQ(slotBytes(), record());
        // The slot was created with channel 9; the write also gives it the editor's channel, 6.
        EXPECT_EQ(scene->document.slot(kDocumentSlot)->midiChannel, kDocumentChannel);
        EXPECT_EQ(scene->hub.pedal(kDocumentPort).settings, record()) << "the pedal holds it";
        EXPECT_TRUE(requestsOf(scene->hub.sent(), 0x76).empty()) << "never an edit-buffer write to the hub";
        EXPECT_TRUE(requestsOf(scene->hub.sent(), 0x71).empty()) << "no parameter passed through alone";
        EXPECT_TRUE(scene->document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());
        EXPECT_EQ(*scene->document.slot(0), others[0]);
        EXPECT_EQ(*scene->document.slot(1), others[1]);
    });
}

TEST_F(LorivanHubDocumentsTest, ASlotWithoutAKnownPortTakesTheRecordAndNothingIsSent) {
    // The port is unknown but the slot is known. The slot alone is enough for the preset to be
    // marked edited, unlike offline, where a load marks nothing.
    openOnHub(-1, kDocumentSlot);
    const Bytes onPedal = scene->hub.pedal(kDocumentPort).settings;
    loadThenReset([&] {
        EXPECT_EQ(slotBytes(), record());
        EXPECT_TRUE(scene->hub.sent().empty());
        EXPECT_EQ(scene->hub.pedal(kDocumentPort).settings, onPedal);
        EXPECT_TRUE(scene->document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());
    });
}

TEST_F(LorivanHubDocumentsTest, APortWithoutASlotTakesNothingWhole) {
    // A known port is not enough: without a slot the whole record is not sent to the hub either,
    // and only the editor's own record changes, as loadThenReset() checks.
    openOnHub(kDocumentPort, -1);
    const Bytes onPedal = scene->hub.pedal(kDocumentPort).settings;
    loadThenReset([&] {
        EXPECT_TRUE(scene->hub.sent().empty());
        EXPECT_EQ(scene->hub.pedal(kDocumentPort).settings, onPedal);
        // The slot still begins with the fill byte it was created with.
        EXPECT_EQ(*scene->document.slot(kDocumentSlot)->params.begin(), 0x55) << "no slot is touched";
        EXPECT_EQ(*scene->document.slot(0), others[0]);
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
    });
}

}  // namespace

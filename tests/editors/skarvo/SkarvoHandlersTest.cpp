// What a change of each Skarvo control stores and sends: the channel rule
// over every channel field under Link, Channel 1 and Channel 2 (which number,
// which channel's bytes, only the field's bits), the shared settings, the
// band sliders that send only a thumb that moved, the band phases that go
// to the DSP alone, the channel toggles, the engaged switch, the tempo, the
// compressor graph and the controls each change enables. An open pedal
// takes every change; a closed one and none take nothing and mark nothing.

#include "SkarvoUserActions.h"
#include "editors/skarvo/SkarvoBlock.h"
#include "editors/skarvo/SkarvoChoiceTables.h"
#include "editors/skarvo/SkarvoGraphs.h"
#include "editors/skarvo/SkarvoPhasePatterns.h"
#include "formats/FixedPoint.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCompressorGraph.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::skarvo;
using Editor = TY250_Skarvo_Editor;
using Controls = orvel::skarvo::SkarvoControls;
using Change = std::function<void(Editor&)>;

// ---- The channel rule over every channel field ----

// One field a change sends: its two numbers, and where each channel keeps it.
struct Field {
    // The parameter number for channel 1. It also serves Link, where one parameter under this
    // number stands for both channels.
    int number1;
    // Sent when Channel 2 is chosen without Link, in place of number1. A change never expects both
    // numbers at once in the channel rule's test.
    int number2;
    std::size_t byte1;
    // The bits of byte1 that belong to this field. The rest of the byte must come through a change
    // untouched, which matters where several fields share one byte, such as byte 12 with the
    // compressor's switch, mode, location and knee width.
    std::uint8_t mask1;
    std::size_t byte2;
    std::uint8_t mask2;
    // The value as the parameter carries it, counted from the mask's lowest bit and not shifted
    // into place. A switch under mask 0x40 therefore has the value 1, not 0x40.
    int value;
};
// Channel 2's number 61 above, its byte 102 after channel 1's.
Field ch(int number, std::size_t byte, std::uint8_t mask, int value) {
    // For example ch(12, 12, 0x01, 0) gives numbers 12 and 73 and bytes 12 and 114, with the same
    // mask for both. A field whose numbers or masks do not pair up this way, such as the clean
    // option, spells out all seven members instead.
    return {number, number + 61, byte, mask, byte + 102, mask, value};
}

// One user action and what it must cause. The order of the fields is the order in which their
// parameters are expected, because the sent list is compared as a whole.
struct ChannelRow {
    std::string what;
    Change change;
    int index;  // the index byte
    std::vector<Field> fields;
};

// Builds the table afresh for each rig. A row holds no editor: its change gets the editor as an
// argument, and the helpers below name the control by pointer to member, so the same row works on
// any rig.
std::vector<ChannelRow> channelRows() {
    // The lambda keeps the member pointer by value, since the row outlives this call. Knob rows
    // turn to 200, which needs the field's whole byte.
    auto knob = [](const char* what, wxtyColorKnob* Controls::*member, int number, std::size_t byte) {
        return ChannelRow{what, [member](Editor& e) { turn(*(e.*member), 200); }, 0, {ch(number, byte, 0xFF, 200)}};
    };
    // For spins whose shown value is the stored byte. One that shows an offset value cannot use
    // this helper and has its own row, like the bass frequency, where 100 on the control is 75 in
    // the block.
    auto spin = [](const char* what, wxtyCustomSpin* Controls::*member, int number, std::size_t byte, int value) {
        return ChannelRow{
            what, [member, value](Editor& e) { spinTo(*(e.*member), value); }, 0, {ch(number, byte, 0xFF, value)}};
    };
    // The row picked in the list is itself the value sent and stored. It has to fit the mask: Soft
    // Knee Width picks row 2 for a three-bit field.
    auto choice = [](const char* what, wxtyCustomChoice* Controls::*member, int number, std::size_t byte,
                     std::uint8_t mask, int row) {
        return ChannelRow{
            what, [member, row](Editor& e) { choose(*(e.*member), row); }, 0, {ch(number, byte, mask, row)}};
    };
    // A toggle sends 1 or 0, while its bit may sit anywhere in the byte. The equaliser's morph
    // sends 1 and sets bit 0x02 of byte 101.
    auto toggle = [](const char* what, wxtyCustomToggle* Controls::*member, int number, std::size_t byte,
                     std::uint8_t mask, bool on) {
        return ChannelRow{
            what, [member, on](Editor& e) { flip(*(e.*member), on); }, 0, {ch(number, byte, mask, on ? 1 : 0)}};
    };
    // The same as toggle, but for the switch of a whole panel, which is worked through switchPanel
    // because its control is of another type.
    auto panel = [](const char* what, wxtyCustomPanel* Controls::*member, int number, std::size_t byte,
                    std::uint8_t mask, bool on) {
        return ChannelRow{
            what, [member, on](Editor& e) { switchPanel(*(e.*member), on); }, 0, {ch(number, byte, mask, on ? 1 : 0)}};
    };
    // Ordered by channel 1's numbers. Numbers 32 to 35 are left to the band slider test, since
    // those thumbs follow a different rule, and 38, 39, 132 and 133 are added by the loops below.
    std::vector<ChannelRow> rows{
        knob("Drive", &Controls::m_drive, 0, 0),
        knob("Level", &Controls::m_level, 1, 1),
        knob("Bass", &Controls::m_bass, 2, 2),
        // The spin shows the byte plus 25 Hz.
        {"bass frequency", [](Editor& e) { spinTo(*e.m_bass_frequency, 100); }, 0, {ch(3, 3, 0xFF, 75)}},
        knob("Mid", &Controls::m_mid, 4, 4),
        spin("mid frequency", &Controls::m_mid_frequency, 5, 5, 50),
        knob("Treble", &Controls::m_treble, 6, 6),
        spin("treble frequency", &Controls::m_treble_frequency, 7, 7, 60),
        knob("Gate Threshold", &Controls::m_gate, 8, 8),
        knob("Morph", &Controls::m_morph, 9, 9),
        knob("Env->Morph", &Controls::m_env_morph, 10, 10),
        knob("LFO Depth", &Controls::m_lfo_morph, 11, 11),
        panel("Compressor/Expander switch", &Controls::m_comp_panel, 12, 12, 0x01, false),
        choice("compressor Mode", &Controls::m_comp_mode, 13, 12, 0x02, 1),
        choice("compressor Location", &Controls::m_comp_location, 14, 12, 0x04, 0),
        choice("Soft Knee Width", &Controls::m_comp_knee_width, 15, 12, 0x38, 2),
        knob("compressor Input Gain", &Controls::m_comp_input_gain, 16, 13),
        knob("Threshold", &Controls::m_comp_threshold, 17, 14),
        knob("Ratio", &Controls::m_comp_ratio, 18, 15),
        knob("compressor Attack", &Controls::m_comp_attack, 19, 16),
        knob("compressor Release", &Controls::m_comp_release, 20, 17),
        knob("Output Gain", &Controls::m_comp_output_gain, 21, 18),
        knob("compressor Mix", &Controls::m_comp_mix, 22, 19),
        choice("Band Splitting", &Controls::m_band_split, 23, 20, 0xFF, 5),
        panel("Distortion Controls switch", &Controls::m_dist_panel, 24, 101, 0x40, true),
        toggle("distortion Morph", &Controls::m_dist_morph_enable, 25, 101, 0x01, false),
        choice("low Distortion Type", &Controls::m_dist_type_low, 26, 21, 0xFF, 3),
        choice("high Distortion Type", &Controls::m_dist_type_high, 27, 22, 0xFF, 4),
        spin("low Drive", &Controls::m_dist_drive_low, 28, 23, 10),
        spin("high Drive", &Controls::m_dist_drive_high, 29, 24, 20),
        spin("low Output", &Controls::m_dist_level_low, 30, 25, 30),
        spin("high Output", &Controls::m_dist_level_high, 31, 26, 40),
        panel("Equalizer switch", &Controls::m_eq_panel, 36, 12, 0x40, true),
        toggle("equaliser Morph", &Controls::m_eq_morph_enable, 37, 101, 0x02, true),
        spin("high pass, low end", &Controls::m_eq_hp_low, 40, 84, 11),
        spin("high pass, high end", &Controls::m_eq_hp_high, 41, 85, 12),
        spin("low pass, low end", &Controls::m_eq_lp_low, 42, 86, 13),
        spin("low pass, high end", &Controls::m_eq_lp_high, 43, 87, 14),
        choice("Waveform", &Controls::m_lfo_mode, 44, 88, 0x01, 0),
        // Ring modulation keeps 0 or 1 in a two-bit field that held 2.
        {"Ring Mod",
         [](Editor& e) {
             // Puts the toggle in a known off state so that the flip is a real change. The row
             // expects a single parameter, so this call must not send one itself.
             e.m_lfo_ring->SetValue(false);
             flip(*e.m_lfo_ring, true);
         },
         0,
         {ch(45, 88, 0x06, 1)}},
        knob("LFO Rate", &Controls::m_lfo_rate, 46, 89),
        knob("LFO Attack", &Controls::m_lfo_attack, 47, 90),
        knob("LFO Release", &Controls::m_lfo_release, 48, 91),
        knob("LFO Shape", &Controls::m_lfo_shape, 49, 92),
        knob("LFO On Time", &Controls::m_lfo_on_time, 50, 93),
        knob("Env->Rate", &Controls::m_lfo_env_rate, 51, 94),
        knob("pre-distortion depth", &Controls::m_sing_tremolo_pre, 52, 95),
        knob("post-distortion depth", &Controls::m_sing_tremolo_post, 53, 96),
        knob("tremolo Depth", &Controls::m_multi_tremolo_depth, 54, 97),
        choice("Band Phase Offsets", &Controls::m_multi_phase_pattern, 55, 98, 0xFF, 7),
        choice("tremolo Mode", &Controls::m_multi_tremolo_option, 56, 101, 0x0C, 2),
        choice("Envelope To Volume", &Controls::m_env_vol, 57, 101, 0x30, 1),
        knob("master Mix", &Controls::m_mix, 58, 99),
        choice("Input High Pass", &Controls::m_input_hp, 59, 100, 0xFF, 2),
        choice("Midpoint Adj.", &Controls::m_dist_mid_adjust, 60, 27, 0xFF, 3),
        // Both channels' options share a byte outside the channel areas.
        {"Clean Option", [](Editor& e) { choose(*e.m_clean_option, 3); }, 0, {{148, 149, 220, 0x0F, 220, 0xF0, 3}}},
    };
    // The ten enable bits are the top bits of bytes 48 to 57, and of 150 to 159 for channel 2. One
    // parameter number covers every band of a channel, so the index byte alone tells the bands
    // apart. The low seven bits hold the band's low level and must stay.
    for (int band = 0; band < 10; ++band) {
        const auto b = static_cast<std::size_t>(band);
        rows.push_back({"band enable " + std::to_string(band + 1),
                        [b](Editor& e) { flip(*e.levelEnableToggles[b], false); },
                        band,
                        {{132, 133, 48 + b, 0x80, 150 + b, 0x80, 0}}});
    }
    // Both thumbs always, the low one first; channel 2's numbers are not 61 above.
    for (int band = 0; band < 8; ++band) {
        const auto b = static_cast<std::size_t>(band);
        // One drag changes two fields. For the third band (index 2), 100 goes under number 38 into
        // byte 70 and 200 under 39 into byte 78. On channel 2 the numbers are 99 and 100 and the
        // bytes 172 and 180.
        rows.push_back({"equaliser band " + std::to_string(band + 1),
                        [b](Editor& e) { drag(*e.eqSliders[b], 100, 200); },
                        band,
                        {{38, 99, 68 + b, 0xFF, 170 + b, 0xFF, 100}, {39, 100, 76 + b, 0xFF, 178 + b, 0xFF, 200}}});
    }
    return rows;
}

// Runs each row under three reaches and three channel choices, nine passes over the table. The
// block has to take the change in all nine, while sending and the edited mark depend on the pedal
// being open.
TEST(SkarvoChannelRule, EachFieldGoesUnderTheChosenChannelsNumberIntoItsBitsOfTheChosenChannels) {
    for (const Reach reach : {Reach::open, Reach::closed, Reach::offline}) {
        for (const Channels channels : {Channels::linked, Channels::channel1, Channels::channel2}) {
            // One rig serves the whole table for a reach and channel choice. The reach must be
            // applied before the first seed, because it decides what later changes may send.
            ReachRig reachRig(reach);
            reachRig.applyReach();
            SkarvoRig& rig = reachRig.rig;
            const Block start = filledBlock(kStartFill, channels);
            for (const ChannelRow& row : channelRows()) {
                SCOPED_TRACE(std::string(nameOf(reach)) + ", " + nameOf(channels) + ": " + row.what);
                // Reseeding for every row keeps rows independent: each starts from the same block,
                // and its reports are counted without those of the row before.
                seed(rig, start);
                // Read after seeding and before the change, so that without an open pedal the mark
                // can be compared with its own earlier state instead of a fixed value.
                const bool editedBefore = rig.editor->IsPresetEdited();
                row.change(*rig.editor);

                // Begins as a copy of the whole starting block. The later comparison then also
                // catches a change that writes into a neighbouring field or into the other
                // channel.
                Block expected = start;
                std::vector<Param> sent;
                for (const Field& f : row.fields) {
                    // Under Link one parameter is expected per field, not two. Treble at 200 sends
                    // 6 when linked or on channel 1, and 67 on channel 2 alone.
                    sent.push_back({channels == Channels::channel2 ? f.number2 : f.number1, f.value, row.index});
                    // This condition and the next overlap on purpose: linked passes both and
                    // writes both channels' bytes, while a single channel passes one of them.
                    if (channels != Channels::channel2) {
                        putBits(expected, f.byte1, f.mask1, f.value);
                    }
                    if (channels != Channels::channel1) {
                        putBits(expected, f.byte2, f.mask2, f.value);
                    }
                }
                // Checked for every reach, since the change is kept in the block even when it
                // cannot be sent.
                EXPECT_EQ(rig.block(), expected);
                if (reach == Reach::open) {
                    EXPECT_EQ(params(rig), sent);
                    // The parameter list alone would not show a report of another kind sent beside
                    // it, so the total count is compared too.
                    EXPECT_EQ(rig.reportCount(), sent.size()) << "parameters and nothing else";
                    EXPECT_TRUE(rig.editor->IsPresetEdited());
                } else {
                    // Sending happens behind the editor's back in a queue. Without the wait, a
                    // count of zero could simply mean that a report had not gone out yet.
                    rig.editor->WaitForSends();
                    EXPECT_EQ(rig.reportCount(), 0u);
                    EXPECT_EQ(rig.editor->IsPresetEdited(), editedBefore);
                }
            }
        }
    }
}

// A pedal whose block is linked with channel 2 selected shows Link on and
// Channel 1 off. A change then goes under channel 1's number, which the
// linked pedal takes for both channels, so both channels' fields take it too.
TEST(SkarvoChannelRule, LinkedWithChannelTwoSelectedAChangeReachesBothChannels) {
    SkarvoRig rig(Connection::model250);
    Block start = filledBlock(kStartFill, Channels::linked);
    // Adds the channel 2 bit to a block that has the link bit set, giving a state in which the two
    // bits seem to disagree. The link has to win.
    start[kChannelByte] |= kChannel2Bit;
    seed(rig, start);
    // These two are preconditions. If the controls did not show this state, the checks on the knob
    // would pass or fail for some other reason.
    ASSERT_TRUE(rig.editor->m_link->GetValue());
    ASSERT_FALSE(rig.editor->m_channel1->GetValue());

    turn(*rig.editor->m_treble, 200);
    EXPECT_EQ(params(rig), (std::vector<Param>{{6, 200, 0}}));
    Block expected = start;
    // Treble is byte 6 of a channel's area, so channel 2's copy is byte 108. Writing just one of
    // them would leave linked channels apart.
    expected[6] = expected[102 + 6] = 200;
    EXPECT_EQ(rig.block(), expected);
}

// ---- The shared settings ----

struct CommonRow {
    // A shared setting has one number, one byte and one mask, because both channels use the same
    // copy and the channel choice plays no part.
    std::string what;
    Change change;
    int number;
    int index;
    std::size_t byte;
    std::uint8_t mask;
    // Counted from the mask's lowest bit, as in the channel rows: sync row 3 under mask 0xF8 is
    // sent as 3 and its field starts at bit 3.
    int value;
};

// Several rows share a byte. Byte 219 holds the tap division in its low four bits and the four
// knob links above it, and byte 234 holds routing, the external switch and the clock sync. Numbers
// 130, 131 and 145 are covered by the channel and tempo tests.
std::vector<CommonRow> commonRows() {
    std::vector<CommonRow> rows{
        {"Envelope Input", [](Editor& e) { choose(*e.m_env_input, 1); }, 122, 0, 205, 0xFF, 1},
        {"envelope Input Gain", [](Editor& e) { turn(*e.m_env_gain, 200); }, 123, 0, 206, 0xFF, 200},
        {"envelope Attack", [](Editor& e) { turn(*e.m_env_attack, 201); }, 124, 0, 207, 0xFF, 201},
        {"Balance", [](Editor& e) { turn(*e.m_balance, 202); }, 125, 0, 208, 0xFF, 202},
        {"envelope to balance", [](Editor& e) { turn(*e.m_env_balance, 203); }, 126, 0, 209, 0xFF, 203},
        {"LFO to balance", [](Editor& e) { turn(*e.m_lfo_balance, 204); }, 127, 0, 210, 0xFF, 204},
        // Above channel 2's LFO mode and range, which stay.
        {"Ch.1 : Ch.2 Sync", [](Editor& e) { choose(*e.m_lfo_r_mult, 3); }, 128, 0, 190, 0xF8, 3},
        {"Phase Offset", [](Editor& e) { turn(*e.m_lfo_r_phase, 90); }, 129, 0, 204, 0xFF, 90},
        // The channel byte's other bits stay, the selection among them.
        {"Routing Option", [](Editor& e) { choose(*e.m_routing_option, 2); }, 134, 0, 234, 0x07, 2},
        {"External Control switch", [](Editor& e) { switchPanel(*e.m_ext_panel, true); }, 135, 0, 234, 0x10, 1},
        {"knob 1 assignment", [](Editor& e) { choose(*e.m_knob1_assign, 4); }, 141, 0, 211, 0xFF, 4},
        {"knob 2 assignment", [](Editor& e) { choose(*e.m_knob2_assign, 5); }, 142, 0, 212, 0xFF, 5},
        {"knob 3 assignment", [](Editor& e) { choose(*e.m_knob3_assign, 6); }, 143, 0, 213, 0xFF, 6},
        {"knob 4 assignment", [](Editor& e) { choose(*e.m_knob4_assign, 7); }, 144, 0, 214, 0xFF, 7},
        {"tap division", [](Editor& e) { choose(*e.m_lfo_div, 2); }, 146, 0, 219, 0x0F, 2},
        {"Sync to MIDI Clock", [](Editor& e) { flip(*e.m_lfo_clock, false); }, 147, 0, 234, 0x20, 0},
        {"knob 1 Link", [](Editor& e) { flip(*e.m_knob1_link, true); }, 150, 0, 219, 0x10, 1},
        {"knob 2 Link", [](Editor& e) { flip(*e.m_knob2_link, false); }, 151, 0, 219, 0x20, 0},
        {"knob 3 Link", [](Editor& e) { flip(*e.m_knob3_link, true); }, 152, 0, 219, 0x40, 1},
        {"knob 4 Link", [](Editor& e) { flip(*e.m_knob4_link, false); }, 153, 0, 219, 0x80, 0},
    };
    // External rows 0-2, three bytes each from 225, the row as the index byte.
    for (int r = 0; r < 3; ++r) {
        // The zero-based row, used both to pick the control and to work out the bytes. For row 2
        // the source and option share byte 231, the minimum is byte 232 and the maximum byte 233.
        const auto at = static_cast<std::size_t>(r);
        const std::string row = " of row " + std::to_string(r);
        // Source and option split one byte, two bits above six. Choosing either must leave the
        // other alone, which the comparison of the full block proves.
        rows.push_back({"Control Source" + row, [at](Editor& e) { choose(*e.extSourceChoices[at], 1); }, 136, r,
                        225 + 3 * at, 0xC0, 1});
        rows.push_back({"Control Option" + row, [at](Editor& e) { choose(*e.extTargetChoices[at], 9); }, 137, r,
                        225 + 3 * at, 0x3F, 9});
        rows.push_back(
            {"Min" + row, [at](Editor& e) { spinTo(*e.extMinSpins[at], 30); }, 138, r, 226 + 3 * at, 0xFF, 30});
        rows.push_back(
            {"Max" + row, [at](Editor& e) { spinTo(*e.extMaxSpins[at], 220); }, 139, r, 227 + 3 * at, 0xFF, 220});
    }
    return rows;
}

// Channel 2 unlinked, where a channel rule would send channel 2's numbers.
TEST(SkarvoCommonRule, EachSharedSettingGoesUnderItsNumberIntoItsBitsWhateverTheChannel) {
    for (const Reach reach : {Reach::open, Reach::offline}) {
        ReachRig reachRig(reach);
        reachRig.applyReach();
        SkarvoRig& rig = reachRig.rig;
        const Block start = filledBlock(kStartFill, Channels::channel2);
        for (const CommonRow& row : commonRows()) {
            SCOPED_TRACE(std::string(nameOf(reach)) + ": " + row.what);
            seed(rig, start);
            row.change(*rig.editor);
            Block expected = start;
            putBits(expected, row.byte, row.mask, row.value);
            EXPECT_EQ(rig.block(), expected);
            // An empty list stands for the offline case, so the same two checks below serve both
            // reaches: no parameters and a report count of zero.
            const std::vector<Param> sent =
                reach == Reach::open ? std::vector<Param>{{row.number, row.value, row.index}} : std::vector<Param>{};
            EXPECT_EQ(params(rig), sent);
            EXPECT_EQ(rig.reportCount(), sent.size());
        }
    }
}

// ---- Band sliders ----

// A thumb goes to a channel only where it differs from that channel's field;
// the level bands keep their enable bit beside the level.
TEST(SkarvoBandSliders, OnlyAThumbThatDiffersFromAChannelsFieldIsSentAndStored) {
    // One drag and its outcome. The thumbs are given low first, and a thumb left at the value the
    // block already holds counts as not moved.
    struct Case {
        const char* what;
        Channels channels;
        bool level;  // else drive
        int band;
        std::array<int, 2> thumbs;
        std::vector<std::pair<std::size_t, std::uint8_t>> before;  // bytes set apart from the fill
        std::vector<Param> sent;
        // Whole bytes as they must end up, not field values. For levels this includes the enable
        // bit: level 50 is 0x32, stored beside the set bit as 0xB2.
        std::vector<std::pair<std::size_t, std::uint8_t>> changed;
    };
    // Unlike the ordinary channel rule, Link here expects a parameter for each channel that needs
    // one, 32 and 93 for a low drive thumb. Channel 1's low drives start at byte 28 and high ones
    // at 38, low levels at 48, with channel 2's copies 102 bytes further on.
    const std::vector<Case> cases{
        {"the high thumb alone moved", Channels::channel1, false, 3, {kStartFill, 90}, {}, {{33, 90, 3}}, {{41, 90}}},
        {"linked: a moved thumb goes to both channels",
         Channels::linked,
         false,
         0,
         {100, kStartFill},
         {},
         {{32, 100, 0}, {93, 100, 0}},
         {{28, 100}, {130, 100}}},
        {"linked, channel 2 holding it already: channel 1 alone",
         Channels::linked,
         false,
         0,
         {100, kStartFill},
         {{130, 100}},
         {{32, 100, 0}},
         {{28, 100}}},
        {"nothing moved: nothing", Channels::channel2, false, 9, {kStartFill, kStartFill}, {}, {}, {}},
        {"channel 2: both thumbs under its numbers",
         Channels::channel2,
         false,
         5,
         {10, 20},
         {},
         {{93, 10, 5}, {94, 20, 5}},
         {{135, 10}, {145, 20}}},
        {"level: the enable bit stays",
         Channels::channel1,
         true,
         2,
         {50, kStartFill & 0x7F},
         {},
         {{34, 50, 2}},
         {{50, 0xB2}}},
        {"level on channel 2",
         Channels::channel2,
         true,
         7,
         {1, 126},
         {},
         {{95, 1, 7}, {96, 126, 7}},
         {{157, 0x81}, {167, 0xFE}}},
    };
    SkarvoRig rig(Connection::model250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block start = filledBlock(kStartFill, c.channels);
        // These bytes go in before the seed, so that the editor sees the two channels differ from
        // the start. Set afterwards, they would not be part of the state the drag is compared
        // with.
        for (const auto& [at, byte] : c.before) {
            start[at] = byte;
        }
        seed(rig, start);
        // With morph on both thumbs can move.
        rig.editor->ApplyDistortionMorph(true);
        // Both slider arrays have the same type, so one reference can stand for either and the
        // rest of the loop need not know which kind is tested.
        auto& sliders = c.level ? rig.editor->levelSliders : rig.editor->driveSliders;
        drag(*sliders[static_cast<std::size_t>(c.band)], c.thumbs[0], c.thumbs[1]);
        EXPECT_EQ(params(rig), c.sent);
        Block expected = start;
        for (const auto& [at, byte] : c.changed) {
            expected[at] = byte;
        }
        EXPECT_EQ(rig.block(), expected);
    }
}

// A band's phase goes to the DSP of the chosen channels as a fraction of a
// turn, short of a whole one; the block keeps no phase and the preset is not
// marked edited.
TEST(SkarvoBandPhases, APhaseGoesToTheChosenChannelsDspAndNowhereElse) {
    // Zero-based, so this is the fifth band. Its words sit at 105 for channel 1 and 238 for
    // channel 2.
    constexpr int kBand = 4;
    // The fixed-point form scales a whole turn to 2^23, so a quarter turn is 2097152.
    const auto word = [](double turn) { return static_cast<std::uint32_t>(encodeFixed28(turn)); };
    struct Case {
        Channels channels;
        double degrees;
        std::vector<DspWord> sent;
    };
    // 90 degrees is 90 / 360 = 0.25 of a turn. 360 would be exactly 1 and is expected as 0.999
    // instead. Linked, the word goes out twice, because each channel has its own address in the
    // DSP.
    const std::vector<Case> cases{
        {Channels::linked, 90, {{101 + kBand, word(0.25)}, {234 + kBand, word(0.25)}}},
        {Channels::channel1, 360, {{101 + kBand, word(0.999)}}},
        {Channels::channel2, 360, {{234 + kBand, word(0.999)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.channels));
        SkarvoRig rig(Connection::model250);
        const Block start = filledBlock(kStartFill, c.channels);
        seed(rig, start);
        const bool edited = rig.editor->IsPresetEdited();
        spinTo(*rig.editor->phaseSpins[kBand], c.degrees);
        EXPECT_EQ(dspWords(rig), c.sent);
        // Rules out a parameter going along with the DSP words.
        EXPECT_EQ(rig.reportCount(), c.sent.size());
        EXPECT_EQ(rig.block(), start);
        EXPECT_EQ(rig.editor->IsPresetEdited(), edited);
    }
}

// ---- Channel selection ----

// The channel toggles and Link: the channel byte's bits, the one parameter
// each sends, and what they enable: the channel-2 sync controls with Link or
// Channel 2, the tempo controls with Channel 1. A click on the chosen
// channel, or on Channel 1 while linked, leaves everything as it was.
TEST(SkarvoChannelSelection, TogglesSetTheChannelByteSendItAndEnableTheirControls) {
    // The state before a click, the toggle clicked and everything expected afterwards. An empty
    // sent list means the click must change nothing.
    struct Case {
        const char* what;
        Channels start;
        wxtyCustomToggle* Controls::*clicked;
        bool link;
        bool channel1;
        bool channel2;
        std::uint8_t bits;  // of the channel byte: link and selection
        std::vector<Param> sent;
    };
    // Link off returns to channel 1, and while linked Channel 1 shows as on. Channel 2 is not
    // clicked while linked because it is disabled then, which the loop checks for every case.
    const std::vector<Case> cases{
        {"Link off", Channels::linked, &Controls::m_link, false, true, false, 0x00, {{130, 0, 0}}},
        {"Link on", Channels::channel1, &Controls::m_link, true, true, false, kLinkBit, {{130, 1, 0}}},
        {"Channel 2 chosen",
         Channels::channel1,
         &Controls::m_channel2,
         false,
         false,
         true,
         kChannel2Bit,
         {{131, 1, 0}}},
        {"Channel 1 chosen", Channels::channel2, &Controls::m_channel1, false, true, false, 0x00, {{131, 0, 0}}},
        {"Channel 1 clicked again", Channels::channel1, &Controls::m_channel1, false, true, false, 0x00, {}},
        {"Channel 2 clicked again", Channels::channel2, &Controls::m_channel2, false, false, true, kChannel2Bit, {}},
        {"Channel 1 clicked while linked", Channels::linked, &Controls::m_channel1, true, true, false, kLinkBit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig per case, so enabled states left by an earlier click cannot make a later
        // case pass.
        SkarvoRig rig(Connection::model250);
        const Block start = filledBlock(kStartFill, c.start);
        seed(rig, start);
        Editor& e = *rig.editor;
        click(*(e.*c.clicked));

        EXPECT_EQ(e.m_link->GetValue(), c.link);
        EXPECT_EQ(e.m_channel1->GetValue(), c.channel1);
        EXPECT_EQ(e.m_channel2->GetValue(), c.channel2);
        EXPECT_EQ(e.m_channel2->IsEnabled(), !c.link);
        EXPECT_EQ(params(rig), c.sent);
        Block expected = start;
        // putBits takes a value counted from the mask's lowest bit. The link and selection bits
        // are the top two of the byte, so the shift by 6 turns them into such a value.
        putBits(expected, kChannelByte, kLinkBit | kChannel2Bit, c.bits >> 6);
        EXPECT_EQ(rig.block(), expected);

        // With Link on, both this group and the tempo group are enabled, since Channel 1 shows as
        // on as well. With Channel 2 alone the tempo group goes off, and with Channel 1 alone this
        // one does.
        EXPECT_EQ(e.m_lfo_r_mult->IsEnabled(), c.link || c.channel2);
        EXPECT_EQ(e.m_lfo_r_phase->IsEnabled(), c.link || c.channel2);
        for (wxWindow* tempo :
             std::vector<wxWindow*>{e.m_tap_button, e.m_lfo_div, e.m_lfo_tempo, e.m_lfo_bpm, e.m_lfo_hz}) {
            EXPECT_EQ(tempo->IsEnabled(), c.channel1) << tempo->GetName();
        }
    }
}

// ---- Controls that follow a change ----

TEST(SkarvoFollowUps, AChangeEnablesTheControlsThatDependOnIt) {
    namespace sk = orvel::skarvo;
    // This row lists a single split frequency, which makes two bands and so two columns.
    constexpr int kTwoBands = 14;  // "2-band 1 (100 Hz)"
    // The change and the check are separate functions, so the loop can seed before the one and run
    // the other after it.
    struct Case {
        const char* what;
        Change change;
        std::function<void(Editor&)> check;
    };
    // Takes the expected state as an argument and names the control on failure, as one case may
    // look at five of them.
    const auto enabled = [](std::initializer_list<wxWindow*> windows, bool on) {
        for (wxWindow* window : windows) {
            EXPECT_EQ(window->IsEnabled(), on) << window->GetName();
        }
    };
    const std::vector<Case> cases{
        {"Attack/Release waveform: its shape knobs", [](Editor& e) { choose(*e.m_lfo_mode, 1); },
         [&](Editor& e) {
             enabled({e.m_lfo_attack, e.m_lfo_release, e.m_lfo_shape, e.m_lfo_on_time}, true);
         }},
        {"Sine waveform: no shape knobs",
         [](Editor& e) {
             // Goes to the other waveform first. The starting block is zero-filled, so choosing
             // row 0 straight away would pick what is already chosen, and the knobs might be off
             // without the change having done it.
             choose(*e.m_lfo_mode, 1);
             choose(*e.m_lfo_mode, 0);
         },
         [&](Editor& e) {
             enabled({e.m_lfo_attack, e.m_lfo_release, e.m_lfo_shape, e.m_lfo_on_time}, false);
         }},
        {"tremolo OFF: no depth",
         [](Editor& e) {
             choose(*e.m_multi_tremolo_option, 2);
             choose(*e.m_multi_tremolo_option, 0);
         },
         [&](Editor& e) { enabled({e.m_multi_tremolo_depth}, false); }},
        {"tremolo Pre-Distortion: depth", [](Editor& e) { choose(*e.m_multi_tremolo_option, 1); },
         [&](Editor& e) { enabled({e.m_multi_tremolo_depth}, true); }},
        {"low type 0: clean option",
         [](Editor& e) {
             // Leaves row 0 and comes back, for the same reason: the clean option must become
             // enabled through the change, not stay as the seed left it.
             choose(*e.m_dist_type_low, 3);
             choose(*e.m_dist_type_low, 0);
         },
         [&](Editor& e) { enabled({e.m_clean_option}, true); }},
        {"low type 3: no clean option",
         [](Editor& e) {
             choose(*e.m_dist_type_low, 0);
             choose(*e.m_dist_type_low, 3);
         },
         [&](Editor& e) { enabled({e.m_clean_option}, false); }},
        {"distortion morph on: the high side", [](Editor& e) { flip(*e.m_dist_morph_enable, true); },
         [&](Editor& e) {
             enabled({e.m_dist_drive_high, e.m_dist_level_high, e.m_dist_mid_adjust, e.m_dist_type_high,
                      e.m_dist_shape_high},
                     true);
             // On these sliders IsLinked is expected to follow the morph switch, true while it is
             // on and false after it goes off. One drive and one level slider stand for the rest.
             EXPECT_TRUE(e.driveSliders[0]->IsLinked());
             EXPECT_TRUE(e.levelSliders[9]->IsLinked());
         }},
        {"distortion morph off: no high side",
         [](Editor& e) {
             flip(*e.m_dist_morph_enable, true);
             flip(*e.m_dist_morph_enable, false);
         },
         [&](Editor& e) {
             enabled({e.m_dist_drive_high, e.m_dist_level_high, e.m_dist_mid_adjust, e.m_dist_type_high,
                      e.m_dist_shape_high},
                     false);
             EXPECT_FALSE(e.driveSliders[0]->IsLinked());
         }},
        {"equaliser morph on: the high filters", [](Editor& e) { flip(*e.m_eq_morph_enable, true); },
         [&](Editor& e) {
             enabled({e.m_eq_hp_high, e.m_eq_lp_high}, true);
             EXPECT_TRUE(e.eqSliders[7]->IsLinked());
         }},
        {"band split: the row's columns", [](Editor& e) { choose(*e.m_band_split, kTwoBands); },
         [&](Editor& e) {
             const std::optional<int> columns = sk::bandSplitColumns(e.bandSplitPresets, kTwoBands);
             ASSERT_TRUE(columns);
             // Fewer than ten columns means that some sliders must be off. With ten, the loop
             // below would never check a disabled one.
             ASSERT_LT(*columns, 10);
             // Row 0, where the block starts, shows ten columns. If both rows showed the same
             // number, the check would pass even if the choice did nothing.
             ASSERT_NE(columns, sk::bandSplitColumns(e.bandSplitPresets, 0)) << "the start row shows others";
             for (std::size_t band = 0; band < e.driveSliders.size(); ++band) {
                 // With two columns, bands 0 and 1 are enabled and bands 2 to 9 are not. The cast
                 // keeps the comparison between signed numbers.
                 EXPECT_EQ(e.driveSliders[band]->IsEnabled(), static_cast<int>(band) < *columns) << band;
             }
         }},
        {"phase pattern: the spins show its angles", [](Editor& e) { choose(*e.m_multi_phase_pattern, 12); },
         [&](Editor& e) {
             const sk::BandPhases& phases = *sk::bandPhasePattern(12);
             for (std::size_t band = 0; band < phases.size(); ++band) {
                 EXPECT_EQ(e.phaseSpins[band]->GetValue(), phases[band]) << band;
             }
         }},
    };
    // The distortion section on, so the band split may switch its columns.
    Block start = filledBlock(0, Channels::channel1);
    // Bit 0x40 of byte 101 is the Distortion Controls switch. The other bits stay 0, so the
    // distortion and equaliser morphs both start off and the cases that switch them on make a real
    // change.
    start[101] = 0x40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkarvoRig rig(Connection::model250);
        seed(rig, start);
        c.change(*rig.editor);
        c.check(*rig.editor);
    }
}

// ---- The engaged switch ----

// The bypass switch goes as the pedal's own command, not as a parameter, and
// marks nothing edited; the label says the state.
TEST(SkarvoEngaged, TheSwitchGoesAsTheEngagedCommandWithItsLabelAndMarksNothing) {
    SkarvoRig rig(Connection::model250);
    Editor& e = *rig.editor;
    // Later checks expect the mark to be off after each flip, which says something only if it was
    // off to begin with.
    ASSERT_FALSE(e.IsPresetEdited());
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "engaged" : "bypassed");
        // Drops the reports of the setup and of the previous flip, so exactly one report is left
        // to count.
        rig.bed->transport().clearRecord();
        flip(*e.m_on_off, on);
        e.WaitForSends();
        const auto reports = rig.requests(kSetEngaged);
        ASSERT_EQ(reports.size(), 1u);
        // The byte after the command carries the new state.
        EXPECT_EQ(reports[0][1], on ? 1 : 0);
        EXPECT_EQ(rig.reportCount(), 1u) << "no parameter beside it";
        EXPECT_EQ(e.m_on_off->GetLabel(), on ? "Engaged" : "Bypassed");
        // The state is kept in bit 0x08 of the channel byte, beside routing, link and selection,
        // although it does not travel as a parameter.
        EXPECT_EQ((rig.block()[kChannelByte] & 0x08) != 0, on);
        EXPECT_FALSE(e.IsPresetEdited());
    }
}

// A switch queued behind a parameter of number 0 while the pedal is busy is
// no newer value of that parameter: both arrive.
TEST(SkarvoEngaged, TheSwitchQueuedBehindDriveLeavesDrivesValueInTheQueue) {
    SkarvoRig rig(Connection::model250);
    Editor& e = *rig.editor;
    {
        // Holding the device's lock stops the sender in the middle of its work, so what follows
        // has to queue up. The block's end releases it, and that must happen before WaitForSends,
        // which could not finish while the lock is held.
        std::unique_lock holdPedal(rig.bed->device().m_ioMutex);
        turn(*e.m_drive, 10);
        e.WaitUntilSending();  // the sender waits with it for the pedal
        // The value 10 has already left the queue, so 20 waits as an entry of its own. The switch
        // then queues behind it and must not replace it, even though Drive's number is 0.
        turn(*e.m_drive, 20);
        flip(*e.m_on_off, true);
    }
    e.WaitForSends();
    // The last Drive value arrived, and so did the switch. Had the switch been taken for a newer
    // parameter 0, the pedal would still hold 10.
    EXPECT_EQ(rig.pedal().elementValue(0, 0), 20);
    EXPECT_EQ(rig.pedal().engaged(), 1);
}

// ---- Tempo ----

// The tempo spin's value in BPM or Hz becomes the block's tempo word and goes
// as the 32-bit tempo parameter; the Hz and BPM switches keep exactly one of
// them on and send nothing.
TEST(SkarvoTempo, TheSpinSendsTheTempoWordOfItsUnitAndTheUnitSwitchesSendNothing) {
    SkarvoRig rig(Connection::model250);
    Editor& e = *rig.editor;
    // The same scaling as the block's tempo word. 2 Hz gives 2 * 512 / 48000 of 2^23, cut to
    // 178956.
    const auto tempoWordOf = [](double hz) { return static_cast<std::uint32_t>(encodeFixed28(hz * 512 / 48000)); };
    // Waits for the queue and then decodes each 32-bit parameter: the number is in byte 1 and the
    // value in bytes 2 to 5, lowest byte first.
    const auto tempoSends = [&] {
        std::vector<std::pair<int, std::uint32_t>> found;
        e.WaitForSends();
        for (const auto& r : rig.requests(kSetParam32)) {
            found.emplace_back(r[1], static_cast<std::uint32_t>(r[2] | r[3] << 8 | r[4] << 16 | r[5] << 24));
        }
        return found;
    };
    struct Step {
        const char* what;
        Change change;
        bool hz;
        // Empty for steps that only switch the unit. Those must send nothing and leave the block
        // as it was.
        std::optional<std::uint32_t> word;  // sent and stored
    };
    // The steps run in order on one editor and build on each other, since the spin's value is read
    // in the unit chosen before it. 120 BPM is 120 / 60 = 2 Hz. 2.5 Hz gives the word 223696, so
    // dropping the half would show.
    const std::vector<Step> steps{
        {"BPM chosen", [](Editor& ed) { flip(*ed.m_lfo_bpm, true); }, false, {}},
        {"120 BPM", [](Editor& ed) { spinTo(*ed.m_lfo_tempo, 120); }, false, tempoWordOf(2)},
        {"Hz chosen", [](Editor& ed) { flip(*ed.m_lfo_hz, true); }, true, {}},
        {"2.5 Hz, the half kept", [](Editor& ed) { spinTo(*ed.m_lfo_tempo, 2.5); }, true, tempoWordOf(2.5)},
        {"Hz clicked off: BPM", [](Editor& ed) { flip(*ed.m_lfo_hz, false); }, false, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken anew for each step, because earlier steps have already stored a tempo.
        const Block before = rig.block();
        rig.bed->transport().clearRecord();
        step.change(e);
        EXPECT_EQ(e.m_lfo_hz->GetValue(), step.hz);
        // Together with the line above, this holds the two switches to opposite states after every
        // step, including the one where Hz is clicked off and BPM has to come on by itself.
        EXPECT_EQ(e.m_lfo_bpm->GetValue(), !step.hz);
        if (step.word) {
            EXPECT_EQ(tempoSends(), (std::vector<std::pair<int, std::uint32_t>>{{145, *step.word}}));
            EXPECT_EQ(orvel::skarvo::tempoWord(rig.block()), *step.word);
        } else {
            e.WaitForSends();
            EXPECT_EQ(rig.reportCount(), 0u);
            EXPECT_EQ(rig.block(), before);
        }
    }
}

// ---- The compressor graph ----

std::vector<std::pair<double, double>> pointsOf(const orvel::skarvo::CompressorPicture& picture) {
    std::vector<std::pair<double, double>> points;
    for (const auto& point : picture.curve) {
        points.emplace_back(point.x, point.y);
    }
    return points;
}

// Mode, knee, threshold and ratio redraw the curve at once, with the pedal's
// levels where there is one (a levels event comes only when they move).
TEST(SkarvoCompressorGraph, ModeAndThresholdRedrawAtOnceWithThePedalsLevels) {
    namespace sk = orvel::skarvo;
    {
        SCOPED_TRACE("pedal, Mode");
        SkarvoRig rig(Connection::model250);
        Editor& e = *rig.editor;
        // Level words count 192 dB as 1, so -12 dB is -0.0625, a power of two that the word holds
        // without rounding.
        rig.pedal().setLevelWord(0, static_cast<std::uint32_t>(encodeFixed28(-12.0 / 192.0)));
        // The second word gets a clearly different level. With channel 1 chosen, a graph that read
        // this one would put the marker in another place.
        rig.pedal().setLevelWord(1, static_cast<std::uint32_t>(encodeFixed28(-48.0 / 192.0)));
        seed(rig, filledBlock(0, Channels::channel1));
        choose(*e.m_comp_mode, 1);
        // Worked out from the controls after the change, with the expander flag set because Mode
        // row 1 is the expander. At -12 dB the level is above the knee, where the expander leaves
        // it as it is.
        const sk::CompressorPicture picture =
            sk::compressorPicture({e.m_comp_threshold->GetValue(), e.m_comp_ratio->GetValue(),
                                   e.m_comp_knee_width->GetSelection(), true, -12.0});
        EXPECT_EQ(*e.m_comp_graph->GetCurve(0), pointsOf(picture));
        EXPECT_DOUBLE_EQ(e.m_comp_graph->GetPoint(0)->xValue, picture.marker.x);
    }
    {
        SCOPED_TRACE("no pedal, Mode");
        SkarvoRig rig(Connection::offline);
        Editor& e = *rig.editor;
        choose(*e.m_comp_mode, 1);
        // Without a pedal there is no level to read, and the picture is expected for -80 dB, the
        // floor of the graph. The marker then sits in the bottom left corner.
        const sk::CompressorPicture picture =
            sk::compressorPicture({e.m_comp_threshold->GetValue(), e.m_comp_ratio->GetValue(),
                                   e.m_comp_knee_width->GetSelection(), true, -80});
        EXPECT_EQ(*e.m_comp_graph->GetCurve(0), pointsOf(picture));
        EXPECT_EQ(e.m_comp_graph->GetPoint(0)->xValue, -80);
        EXPECT_EQ(e.m_comp_graph->GetPoint(0)->yValue, -80);
    }
    {
        SCOPED_TRACE("pedal, Threshold");
        SkarvoRig rig(Connection::model250);
        Editor& e = *rig.editor;
        // -12 dB on channel 1, which the fixed-point word holds exactly.
        rig.pedal().setLevelWord(0, static_cast<std::uint32_t>(encodeFixed28(-12.0 / 192.0)));
        rig.pedal().setLevelWord(1, static_cast<std::uint32_t>(encodeFixed28(-48.0 / 192.0)));
        seed(rig, filledBlock(0, Channels::channel1));
        // A threshold of 60 is -48 + 48 * 60 / 254, about -36.7 dB, so the curve differs from that
        // of the seeded 0, which is -48 dB.
        turn(*e.m_comp_threshold, 60);
        const sk::CompressorPicture picture =
            sk::compressorPicture({60, e.m_comp_ratio->GetValue(), e.m_comp_knee_width->GetSelection(), false, -12.0});
        // The curve is compared right after the turn, with no wait and no new levels event, so the
        // handler itself must have redrawn it.
        EXPECT_EQ(*e.m_comp_graph->GetCurve(0), pointsOf(picture));
        EXPECT_DOUBLE_EQ(e.m_comp_graph->GetPoint(0)->xValue, picture.marker.x);
        EXPECT_DOUBLE_EQ(e.m_comp_graph->GetPoint(0)->yValue, picture.marker.y);
        // Guards the test's own numbers: a marker expected at -80 would look the same as one drawn
        // without any level from the pedal.
        EXPECT_NE(picture.marker.x, -80) << "the level put the marker off the floor";
    }
}

}  // namespace

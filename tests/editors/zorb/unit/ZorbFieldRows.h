/*
 * Builds a table that lets tests reach the parameter block's fields by name, one at a time,
 * without knowing their offsets or widths. Each row pairs a key with a range and two callables
 * that go through ZorbParamBlock and treat the field as a plain int. Tests walk the rows or look
 * them up by key, write values through set, and compare the bytes with what the preset keys store
 * or a saved preset restores. Rows hold no block of their own: the caller passes one in on each
 * call.
 */
#pragma once
// Every named field of the equaliser's block as the view reads and writes it,
// by the name its preset element carries, with the range of values it holds.

#include "editors/zorb/ZorbParamBlock.h"

#include <functional>
#include <string>
#include <vector>

namespace orvel::zorb::test {

// The key has to be unique within the table, because the tests collect rows in a set and a map
// keyed by it.
struct FieldRow {
    std::string key;  // the preset element's name
    // Both ends are inclusive. The save and load test takes high - low + 1 as the number of
    // values, picks out 16-bit fields by a span of 65536 and tells signed from unsigned by a
    // negative low, so a wrong end changes what gets tested.
    int low;          // the field's range as the view returns it
    int high;
    std::function<int(const ZorbParamBlock&)> get;
    std::function<void(ZorbParamBlock&, int)> set;
};

inline std::vector<FieldRow> zorbFieldRows() {
    std::vector<FieldRow> rows;
    // Capturing rows by reference works because add is called only while this function runs;
    // nothing stored in a row refers to it.
    auto add = [&rows](std::string key, int low, int high, std::function<int(const ZorbParamBlock&)> get,
                       std::function<void(ZorbParamBlock&, int)> set) {
        rows.push_back({std::move(key), low, high, std::move(get), std::move(set)});
    };
    // Turns a pair of bit accessors into an ordinary int row. The member pointers and the bit
    // number are captured by value, since the row outlives this call. Reading gives 0 or 1, and
    // writing a non-zero number sets the bit.
    auto flag = [&add](std::string key, bool (ZorbParamBlock::*get)(int) const, void (ZorbParamBlock::*set)(int, bool),
                       int bit) {
        add(
            std::move(key), 0, 1, [get, bit](const ZorbParamBlock& p) { return (p.*get)(bit) ? 1 : 0; },
            [set, bit](ZorbParamBlock& p, int v) { (p.*set)(bit, v != 0); });
    };
    // Indexed by channel number, so it needs one name for each of the kChannelCount channels.
    const char* side[] = {"left", "right"};
    for (int c = 0; c < kChannelCount; ++c) {
        for (int b = 0; b < kBandCount; ++b) {
            // Keys count from 1 while the view counts from 0: channel 0, band 0 is "level_left_1".
            const std::string n = std::to_string(b + 1);
            // A signed byte: -90 is stored as 0xA6 and has to read back as -90. The loop counters
            // are captured by value, as references to them would dangle once the loop ends.
            add(
                std::string("level_") + side[c] + "_" + n, -128, 127,
                [c, b](const ZorbParamBlock& p) { return p.level(c, b); },
                [c, b](ZorbParamBlock& p, int v) { p.setLevel(c, b, v); });
            add(
                std::string("q_") + side[c] + "_" + n, 0, 255,
                [c, b](const ZorbParamBlock& p) { return p.qIndex(c, b); },
                [c, b](ZorbParamBlock& p, int v) { p.setQIndex(c, b, v); });
            // Two channels of ten bands make the 20 unsigned 16-bit rows that the save and load
            // test counts before it shares out its passes.
            add(
                std::string("freq_") + side[c] + "_" + n, 0, 65535,
                [c, b](const ZorbParamBlock& p) { return p.frequency(c, b); },
                [c, b](ZorbParamBlock& p, int v) { p.setFrequency(c, b, v); });
        }
        add(
            std::string("trim_") + side[c], 0, 255, [c](const ZorbParamBlock& p) { return p.trim(c); },
            [c](ZorbParamBlock& p, int v) { p.setTrim(c, v); });
        add(
            std::string("gain_") + side[c], -128, 127, [c](const ZorbParamBlock& p) { return p.gain(c); },
            [c](ZorbParamBlock& p, int v) { p.setGain(c, v); });
        add(
            std::string("input_hp_") + side[c], 0, 255, [c](const ZorbParamBlock& p) { return p.inputHighPass(c); },
            [c](ZorbParamBlock& p, int v) { p.setInputHighPass(c, v); });
    }
    // The three accessor pairs have the same types and the bits are plain ints, so the compiler
    // accepts a bit constant from the wrong group. Check the pairing by hand when adding a flag.
    flag("low_shelf_left", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kLowShelfLeftBit);
    flag("high_shelf_left", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kHighShelfLeftBit);
    flag("low_shelf_right", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kLowShelfRightBit);
    flag("high_shelf_right", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kHighShelfRightBit);
    flag("config_left", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kConfigLeftBit);
    flag("config_right", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kConfigRightBit);
    flag("phase_left", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kPhaseLeftBit);
    flag("phase_right", &ZorbParamBlock::filterFlag, &ZorbParamBlock::setFilterFlag, kPhaseRightBit);
    flag("split", &ZorbParamBlock::channelFlag, &ZorbParamBlock::setChannelFlag, kSplitBit);
    flag("constant_q_left", &ZorbParamBlock::channelFlag, &ZorbParamBlock::setChannelFlag, kConstantQLeftBit);
    flag("constant_q_right", &ZorbParamBlock::channelFlag, &ZorbParamBlock::setChannelFlag, kConstantQRightBit);
    flag("mute_left", &ZorbParamBlock::channelFlag, &ZorbParamBlock::setChannelFlag, kMuteLeftBit);
    flag("mute_right", &ZorbParamBlock::channelFlag, &ZorbParamBlock::setChannelFlag, kMuteRightBit);
    flag("lp_left_enable", &ZorbParamBlock::channelFlag, &ZorbParamBlock::setChannelFlag, kLowPassLeftBit);
    flag("lp_right_enable", &ZorbParamBlock::channelFlag, &ZorbParamBlock::setChannelFlag, kLowPassRightBit);
    flag("limiter_enable", &ZorbParamBlock::limiterFlag, &ZorbParamBlock::setLimiterFlag, kLimiterEnableBit);
    flag("limiter_lookahead", &ZorbParamBlock::limiterFlag, &ZorbParamBlock::setLimiterFlag, kLimiterLookAheadBit);
    flag("limiter_stereo_link", &ZorbParamBlock::limiterFlag, &ZorbParamBlock::setLimiterFlag, kLimiterLinkBit);
    add(
        "master_volume", 0, 255, [](const ZorbParamBlock& p) { return p.masterVolume(); },
        [](ZorbParamBlock& p, int v) { p.setMasterVolume(v); });
    add(
        "gate_enable", 0, 255, [](const ZorbParamBlock& p) { return p.gateEnable(); },
        [](ZorbParamBlock& p, int v) { p.setGateEnable(v); });
    add(
        "gate_source", 0, 255, [](const ZorbParamBlock& p) { return p.gateSource(); },
        [](ZorbParamBlock& p, int v) { p.setGateSource(v); });
    add(
        "gate_threshold", 0, 255, [](const ZorbParamBlock& p) { return p.gateThreshold(); },
        [](ZorbParamBlock& p, int v) { p.setGateThreshold(v); });
    // Shares its byte with engaged, ext_control_enable and preset_version: routing 2 with version
    // 1 and the other two clear gives 0x42.
    add(
        "routing_option", 0, 15, [](const ZorbParamBlock& p) { return p.routingOption(); },
        [](ZorbParamBlock& p, int v) { p.setRoutingOption(v); });
    add(
        "engaged", 0, 1, [](const ZorbParamBlock& p) { return p.engaged() ? 1 : 0; },
        [](ZorbParamBlock& p, int v) { p.setEngaged(v != 0); });
    add(
        "ext_control_enable", 0, 1, [](const ZorbParamBlock& p) { return p.extControlEnabled() ? 1 : 0; },
        [](ZorbParamBlock& p, int v) { p.setExtControlEnabled(v != 0); });
    add(
        "preset_version", 0, 3, [](const ZorbParamBlock& p) { return p.presetVersion(); },
        [](ZorbParamBlock& p, int v) { p.setPresetVersion(v); });
    add(
        "ext_switch_action", 0, 3, [](const ZorbParamBlock& p) { return p.switchAction(); },
        [](ZorbParamBlock& p, int v) { p.setSwitchAction(v); });
    add(
        "ext_switch_assign", 0, 15, [](const ZorbParamBlock& p) { return p.switchAssign(); },
        [](ZorbParamBlock& p, int v) { p.setSwitchAssign(v); });
    for (int s = 0; s < kSlotCount; ++s) {
        const std::string n = std::to_string(s + 1);
        add(
            "ext_control_option_" + n, 0, 255, [s](const ZorbParamBlock& p) { return p.extOption(s); },
            [s](ZorbParamBlock& p, int v) { p.setExtOption(s, v); });
        add(
            "ext_control_source_" + n, 0, 255, [s](const ZorbParamBlock& p) { return p.extSource(s); },
            [s](ZorbParamBlock& p, int v) { p.setExtSource(s, v); });
        // Signed 16 bits, low byte first: -5 is stored as 0xFB, 0xFF. Four slots with two ends
        // each give the eight signed wide rows.
        add(
            "ext_control_min_" + n, -32768, 32767, [s](const ZorbParamBlock& p) { return p.extMin(s); },
            [s](ZorbParamBlock& p, int v) { p.setExtMin(s, v); });
        add(
            "ext_control_max_" + n, -32768, 32767, [s](const ZorbParamBlock& p) { return p.extMax(s); },
            [s](ZorbParamBlock& p, int v) { p.setExtMax(s, v); });
    }
    // The total is 110: 66 channel rows (2 x 33), 18 flags, 10 single fields and 16 slot rows (4 x
    // 4).
    return rows;
}

}  // namespace orvel::zorb::test

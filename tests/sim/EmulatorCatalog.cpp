#include "sim/EmulatorCatalog.h"

#include "formats/FixedPoint.h"
#include "sim/ControllerMemoryImage.h"
#include "sim/Family26xEmulator.h"
#include "sim/FlashDeviceEmulator.h"
#include "sim/ScriptedDevice.h"
#include "sim/TY163Emulator.h"
#include "sim/TY164Emulator.h"
#include "sim/TY165Emulator.h"
#include "sim/TY230Emulator.h"
#include "sim/TY24XEmulator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace orvel::sim {

namespace {

std::shared_ptr<DeviceEmulator> makeHub() {
    auto hub = std::make_shared<TY164Emulator>();
    hub->plugPedal(0, 250, 0);
    hub->plugPedal(1, 243, 1);
    hub->plugPedal(3, 225, 2, 7);
    const std::vector<TY164Emulator::Pedal> pedals{hub->pedal(0), hub->pedal(1), hub->pedal(3)};
    hub->storeScene(0, "Clean", {pedals[0]});
    hub->storeScene(1, "Lead", pedals);
    hub->storeScene(5, "Ambient", {pedals[1], pedals[2]});
    return hub;
}

// The hub with both two-channel distortion pedals, a 250 on port 1 and a
// 251 on port 2, and a scene holding both.
std::shared_ptr<DeviceEmulator> makeHubWithSkarvos() {
    auto hub = std::make_shared<TY164Emulator>();
    // Record bytes: preset row, drive, level, sustain, treble, -, -, bass, mid, external control.
    std::vector<std::uint8_t> settings(32, 0);
    const std::uint8_t shown[] = {4, 90, 140, 200, 230, 0, 0, 60, 170, 1};
    std::copy(std::begin(shown), std::end(shown), settings.begin());
    hub->plugPedal(0, 250, 0, 18, 1, settings);
    settings[0] = 11;
    hub->plugPedal(1, 251, 1, 18, 1, settings);
    hub->storeScene(0, "Two Skarvos", {hub->pedal(0), hub->pedal(1)});
    return hub;
}

// The hub with a model-262 reverb on port 1 and a scene holding it. Its
// record: engine A "Plate", engine B "Hall L" with sizes and knobs away from
// their ends, mode "Dual Parallel A+B" (routing 0, engaged), so the editor
// shows both engines running and the dual-mode level captions.
std::shared_ptr<DeviceEmulator> makeHubWithOskaran() {
    auto hub = std::make_shared<TY164Emulator>();
    std::vector<std::uint8_t> settings(61, 0);
    const std::uint8_t engineA[] = {4, 120, 90, 60, 150, 200, 110, 170, 40, 80, 30, 20, 0x21};
    const std::uint8_t engineB[] = {1, 180, 140, 30, 100, 160, 130, 90, 70, 50, 60, 10, 0x32};
    std::copy(std::begin(engineA), std::end(engineA), settings.begin());
    std::copy(std::begin(engineB), std::end(engineB), settings.begin() + 22);
    settings[44] = 127;   // analog dry level
    settings[45] = 200;   // dual control 1
    settings[46] = 90;    // dual control 2
    settings[48] = 0x42;  // engaged, mode 2
    hub->plugPedal(0, 262, 2, 18, 1, settings);
    hub->storeScene(0, "Reverbs", {hub->pedal(0)});
    return hub;
}

// A model-262 pedal whose edit buffer differs from the editor's defaults
// almost everywhere: Room on A and Plate on B with their own sizes, knobs
// and engine values, the dual mode with mixes, a spillover, routing and the
// external control rows set. Laid out as the pedal keeps it.
std::shared_ptr<DeviceEmulator> makeScriptedOskaran() {
    std::vector<std::uint8_t> block(61, 0);
    const std::uint8_t engineA[] = {0,  150,  120, 60,  170, 200, 90,  140, 40,   80,   30,
                                    20, 0x12, 60,  200, 110, 90,  160, 0,   0x21, 0x12, 2};
    const std::uint8_t engineB[] = {4,  90,   180, 30, 100, 160, 130, 70, 110,  50,   60,
                                    10, 0x31, 180, 40, 220, 130, 70,  0,  0x43, 0x23, 4};
    std::copy(std::begin(engineA), std::end(engineA), block.begin());
    std::copy(std::begin(engineB), std::end(engineB), block.begin() + 22);
    block[44] = 127;        // dual mode dry level
    block[45] = 200;        // mix A
    block[46] = 90;         // mix B
    block[47] = 0x44;       // spillover 4 seconds, kill send
    block[48] = 0x47;       // engaged, routing 1, mode 3
    block[49] = 0x40 | 54;  // control input 1 on "Reverb Send"
    block[50] = 25;         // its minimum, 10 %
    block[51] = 229;        // its maximum, 91 %
    block[52] = 0x80 | 2;   // control input 2 on the second target
    block[53] = 0;
    block[54] = 254;
    block[58] = 0x03;  // external control on, MIDI clock sync
    block[59] = 0xFF;  // no encoder overrides
    block[60] = 0x21;  // dual mode tap and hold options
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    pedal->setEditBuffer(block);
    return pedal;
}

// The scripted 262 with other engines on A and B, their engine values set
// so every panel control shows something other than its default.
std::shared_ptr<DeviceEmulator> makeScriptedOskaranEngines(std::uint8_t engineA, std::uint8_t engineB) {
    auto pedal = std::static_pointer_cast<Family26xEmulator>(makeScriptedOskaran());
    std::vector<std::uint8_t> block = pedal->editBuffer();
    block[0] = engineA;
    block[22] = engineB;
    block[12] = 0x11;  // size 1, input low cut 1
    block[34] = 0x20;  // size 0, input low cut 2
    const std::uint8_t valuesA[] = {90, 200, 60, 180, 40, 150};
    const std::uint8_t valuesB[] = {232, 120, 40, 22, 210, 70};
    std::copy(std::begin(valuesA), std::end(valuesA), block.begin() + 13);
    std::copy(std::begin(valuesB), std::end(valuesB), block.begin() + 35);
    pedal->setEditBuffer(block);
    return pedal;
}

// A model-260 block that differs from the editor's defaults almost
// everywhere: an engine other than the first, a tap value (375 ms) beside a
// time knob that would show another time, the Max Delay Time at 2 s, every
// knob away from its ends with the four filters on, the Golden Ratio for tap
// 2, flags and choices that share bytes, the external control on (source
// "Control Input Analog X", its range and minimum) and three of the six
// mapping rows with different minimum and maximum. Laid out as the pedal
// keeps it.
std::vector<std::uint8_t> scriptedVelmoraBlock(std::uint8_t engine) {
    std::vector<std::uint8_t> block(55, 0);
    block[0] = engine;
    block[1] = 150;  // time knob
    block[2] = 195;  // Max Delay Time 2.00 s
    // Tap value 375 ms: 48000 x 0.375 x 1024 = 18432000.
    const std::uint8_t tap[] = {0x00, 0x40, 0x19, 0x01};
    std::copy(std::begin(tap), std::end(tap), block.begin() + 3);
    // Feedback, mix, modulation depth and rate, intensity, output, diffusion,
    // distortion, high pass, low pass, sample rate reduction, the sweep
    // filter's frequency, Q, depth and mix, wow and flutter depth, rate and
    // noise, tremolo.
    const std::uint8_t knobs[] = {140, 110, 90, 60, 170, 200, 80, 40, 60, 180, 30, 120, 90, 150, 70, 100, 50, 30, 80};
    std::copy(std::begin(knobs), std::end(knobs), block.begin() + 7);
    block[26] = 12;  // pitch interval
    const std::uint8_t taps[] = {200, 60, 150, 190};
    std::copy(std::begin(taps), std::end(taps), block.begin() + 27);
    block[31] = 159;   // tap 2 time: Golden Ratio
    block[32] = 210;   // input high cut
    block[33] = 0x0E;  // feedback max 2, LFO locked to the delay time, left wet phase inverted
    block[34] = 0xE3;  // routing 3, multi feedback 2, summed to mono, engaged
    block[35] = 0x65;  // knob assignments: intensity 5, mod 2, rate 1
    block[36] = 0x2B;  // external control on, MIDI clock sync, destination 1, source 1
    const std::uint8_t minimums[] = {20, 0, 40, 0, 10, 60};
    const std::uint8_t maximums[] = {230, 0, 200, 0, 250, 60};
    std::copy(std::begin(minimums), std::end(minimums), block.begin() + 37);
    std::copy(std::begin(maximums), std::end(maximums), block.begin() + 43);
    const std::uint8_t range[] = {0xC8, 0x00, 0x9A, 0x01};  // range 200, minimum 410
    std::copy(std::begin(range), std::end(range), block.begin() + 49);
    block[53] = 255;
    block[54] = 4;  // tap division
    return block;
}

std::shared_ptr<DeviceEmulator> makeScriptedVelmora(Family26xEmulator::Model model, std::uint8_t engine) {
    auto pedal = std::make_shared<Family26xEmulator>(model);
    pedal->setEditBuffer(scriptedVelmoraBlock(engine));
    return pedal;
}

// The hub with the scripted model-260 delay on port 1 and a scene holding it.
std::shared_ptr<DeviceEmulator> makeHubWithVelmora() {
    auto hub = std::make_shared<TY164Emulator>();
    hub->plugPedal(0, 260, 1, 20, 1, scriptedVelmoraBlock(5));
    hub->storeScene(0, "Delays", {hub->pedal(0)});
    return hub;
}

// A model-263 pedal behind the hub, in scene 1: Tape on engine A, Shimmer
// on B with B unlocked, cascade routing, both engines engaged.
std::shared_ptr<DeviceEmulator> makeHubWithDravmor() {
    auto hub = std::make_shared<TY164Emulator>();
    std::vector<std::uint8_t> settings(57, 0);
    const std::uint8_t engineA[] = {2, 150, 120, 90, 60, 170, 40, 200, 170, 1};
    const std::uint8_t engineB[] = {9, 80, 140, 100, 130, 60, 180, 160, 254, 0};
    std::copy(std::begin(engineA), std::end(engineA), settings.begin());
    std::copy(std::begin(engineB), std::end(engineB), settings.begin() + 18);
    settings[36] = 127;                 // parallel dry level
    settings[45] = 0x03 | 0x40 | 0x80;  // cascade, both engines engaged
    settings[55] = 0x08;                // engine B unlocked
    hub->plugPedal(0, 263, 3, 20, 3, settings);
    hub->storeScene(0, "Delay+Reverb", {hub->pedal(0)});
    return hub;
}

// A model-249 synth whose record sets something in every section: voice 1
// on "Sine 1" with FM from its own input, voice 2 on "Monophonic Pitch 2"
// with its filtering, voice 3 on "Square 2" modulated, voice 4 on the
// stereo input mix, each to another destination; both filters and mixes on,
// the distortion on, an 8-step pattern on sequencer 1 and a 16-step one on
// sequencer 2, the LFO at 2 Hz, harmony, the pitch detector and two
// external controls set.
std::vector<std::uint8_t> scriptedSynthRecord() {
    std::vector<std::uint8_t> record(128, 0);
    const std::uint8_t master[] = {90, 40, 200, 60, 150, 110, 180, 30, 160, 127};
    std::copy(std::begin(master), std::end(master), record.begin());
    // Per voice from byte 10: level, pan, detune, tremolo, octave (bits 0-2)
    // and semitone (3-7), mode (0-1) source (2-5) envelope (6-7),
    // destination (0-1) tremolo source (2) modulate (3) enable (4).
    const std::uint8_t voices[4][7] = {
        {200, 60, 127, 40, 5 | 11 << 3, 0 | 7 << 2 | 1 << 6, 0 | 1 << 4},
        {170, 200, 140, 0, 4 | 15 << 3, 1 | 4 << 2, 1 | 1 << 2 | 1 << 4},
        {150, 127, 100, 90, 3 | 11 << 3, 2 | 10 << 2 | 2 << 6, 2 | 1 << 3 | 1 << 4},
        {120, 254, 127, 0, 4 | 11 << 3, 0, 0 | 1 << 4},
    };
    for (std::size_t v = 0; v < 4; ++v) {
        std::copy(std::begin(voices[v]), std::end(voices[v]), record.begin() + static_cast<std::ptrdiff_t>(10 + 7 * v));
    }
    const std::uint8_t filters[] = {180, 90,  140, 3 | 1 << 5 | 1 << 7, 1 | 1 << 2 | 1 << 4,  // filter 1, mix 1
                                    100, 200, 60,  5 | 1 << 6 | 1 << 7, 2 << 2 | 1 << 4};     // filter 2, mix 2
    std::copy(std::begin(filters), std::end(filters), record.begin() + 38);
    const std::uint8_t envelopes[] = {150, 80, 30, 2, 100, 200, 0, 13 | 1 << 5};
    std::copy(std::begin(envelopes), std::end(envelopes), record.begin() + 48);
    const std::uint8_t distortionAndLfo[] = {170, 200, 90, 2 | 1 << 4,       // drive, mix, output, type and switch
                                             150, 0,   1,  127,        190,  // FM 1, FM 2, FM inputs, filterings
                                             140, 60,  30, 127,        2,   5 | 1 << 4 | 3 << 5};
    std::copy(std::begin(distortionAndLfo), std::end(distortionAndLfo), record.begin() + 56);
    // 2 Hz as the LFO phase step.
    const auto step = static_cast<std::uint32_t>(encodeFixed28(2.0 * 1024.0 / 48000.0));
    for (std::size_t i = 0; i < 4; ++i) {
        record[71 + i] = static_cast<std::uint8_t>(step >> (8 * i));
    }
    record[75] = 6;  // 8 steps
    const std::uint8_t pattern1[] = {24, 36, 31, 27, 24, 36, 31, 34, 24, 36, 31, 27, 24, 29, 31, 34};
    std::copy(std::begin(pattern1), std::end(pattern1), record.begin() + 76);
    record[92] = 14;  // 16 steps
    const std::uint8_t pattern2[] = {24, 24, 36, 24, 19, 24, 31, 24, 24, 24, 36, 24, 22, 24, 29, 24};
    std::copy(std::begin(pattern2), std::end(pattern2), record.begin() + 93);
    record[109] = 110;                  // harmony tuning +10
    record[110] = 2 | 3 << 4;           // key, interval 1
    record[111] = 1 | 4 << 5;           // harmony mode, interval 2
    record[112] = 1 | 10 << 2;          // pitch detector on input 2, low note
    record[113] = 40;                   // high note
    record[114] = 29;                   // knob 1: Filter 1 Frequency
    record[115] = 35;                   // knob 2: Envelope 1 Speed
    record[116] = 1 | 1 << 3 | 1 << 5;  // routing 1, filter-2 correction, external control on
    const std::uint8_t external[] = {5 | 1 << 6, 20, 230, 12 | 2 << 6, 0, 254, 34, 0, 254};
    std::copy(std::begin(external), std::end(external), record.begin() + 117);
    return record;
}

// A model-248 filter whose record sets something in every group: voice 1
// on "Mono Input 2" to "Filter Only", voice 2 on the stereo input mix to
// "Direct Output", octave 1 an octave up, octave 2 two octaves down and
// switched off; the "Octave Fuzz" distortion, a "Classic Wah" and a
// "3-Stage Phaser" filter with their mixes on different outputs; envelope
// types apart from their defaults, the LFO on "Triangle" at 1.5 Hz (90 BPM)
// with LFO 2 at 4x, the pitch detector, both knob assignments and the three
// external controls with their ranges set.
std::vector<std::uint8_t> scriptedFilterRecord() {
    std::vector<std::uint8_t> record(128, 0);
    const std::uint8_t master[] = {90, 40, 200, 60, 150, 110, 180, 30, 160, 100};
    std::copy(std::begin(master), std::end(master), record.begin());
    // Per voice from byte 10: level, processor pan, detune, tremolo, octave
    // (bits 0-2) and semitone (3-7), mode (0-1) source (2-5) envelope (6-7),
    // destination (0-1) enable (4).
    const std::uint8_t voices[4][7] = {
        {200, 60, 127, 0, 4 | 11 << 3, 12 << 2, 1 | 1 << 4},  // Mono Input 2, Filter Only
        {170, 200, 127, 0, 4 | 11 << 3, 0 << 2, 2 | 1 << 4},  // Stereo Input Mix, Direct Output
        {150, 127, 127, 0, 4 | 11 << 3, 5 << 2, 0 | 1 << 4},  // 1 Octave Up, Distortion + Filter
        {120, 254, 127, 0, 2 | 11 << 3, 4 << 2, 1},           // 2 Octaves Down, Filter Only, off
    };
    for (std::size_t v = 0; v < 4; ++v) {
        std::copy(std::begin(voices[v]), std::end(voices[v]), record.begin() + static_cast<std::ptrdiff_t>(10 + 7 * v));
    }
    // Filter: depth, frequency, Q, type (0-4) mod source (5) invert (6)
    // enable (7), pitch tracking (0-1) mix destination (2-3) mix enable (4).
    const std::uint8_t filters[] = {180, 90,  140, 25 | 1 << 5 | 1 << 7, 2 | 1 << 2 | 1 << 4,   // wah
                                    100, 200, 60,  21 | 1 << 6 | 1 << 7, 0 | 2 << 2 | 1 << 4};  // phaser
    std::copy(std::begin(filters), std::end(filters), record.begin() + 38);
    // Envelope: sensitivity, speed, gate, type code (0-4) input (5).
    const std::uint8_t envelopes[] = {150, 80, 30, 4 | 1 << 5, 100, 200, 0, 0};
    std::copy(std::begin(envelopes), std::end(envelopes), record.begin() + 48);
    const std::uint8_t distortion[] = {170, 200, 90, 4 | 1 << 4};  // drive, clean mix, output, type and switch
    std::copy(std::begin(distortion), std::end(distortion), record.begin() + 56);
    record[63] = 80;   // octave 1's filtering (not shown: octave 1 is up)
    record[64] = 190;  // octave 2's filtering
    // LFO speed, envelope to speed and depth, LFO 2 phase, LFO 2 rate, shape
    // (0-3) restart (4) beat division (5-7).
    const std::uint8_t lfo[] = {140, 60, 30, 200, 3, 5 | 1 << 4 | 3 << 5};
    std::copy(std::begin(lfo), std::end(lfo), record.begin() + 65);
    const auto tempo = static_cast<std::uint32_t>(encodeFixed28(1.5 * 1024.0 / 48000.0));
    for (std::size_t i = 0; i < 4; ++i) {
        record[71 + i] = static_cast<std::uint8_t>(tempo >> (8 * i));
    }
    // The sequencers this editor does not show, as the pedal keeps them.
    record[75] = 14;
    std::fill(record.begin() + 76, record.begin() + 92, 24);
    record[92] = 14;
    std::fill(record.begin() + 93, record.begin() + 109, 24);
    record[109] = 100;
    record[110] = 1 << 4;
    record[111] = 3 << 5;
    record[112] = 1 | 1 << 1 | 8 << 2;  // input 2, higher accuracy, low note B1
    record[113] = 4;                    // high note C6
    record[114] = 29;                   // knob 1: Filter 1 Frequency
    record[115] = 52;                   // knob 2: Envelope 1+2 Speed
    record[116] = 2 | 1 << 4 | 1 << 5;  // dual input, recalled engaged, external control on
    // Destination code (0-5) and source (6-7), minimum, maximum.
    const std::uint8_t external[] = {29 | 1 << 6, 51, 203,   // input X: Filter 1 Frequency 21-80 %
                                     48 | 3 << 6, 0,  127,   // remote: External Modulation 0-50 %
                                     34 | 2 << 6, 0,  254};  // input Y: Envelope 1 Sensitivity 0-100 %
    std::copy(std::begin(external), std::end(external), record.begin() + 117);
    record[126] = 0x34;
    record[127] = 0x77;
    return record;
}

// A model-263 pedal whose edit buffer sets something in every group: Tape on
// engine A, Shimmer on B with B unlocked, cascade routing, both engines
// engaged, a 500 ms tap value, the three external controls assigned with
// their ranges, and knob values unlike each other.
std::shared_ptr<DeviceEmulator> makeScriptedDravmor() {
    std::vector<std::uint8_t> block(57, 0);
    // Engine, time, mix, feedback, tone, control 1, control 2, output, stereo
    // option, tap division (engine A's: dotted eighth).
    const std::uint8_t engineA[] = {2, 150, 120, 90, 60, 170, 40, 200, 170, 1};
    const std::uint8_t engineB[] = {9, 80, 140, 100, 130, 60, 180, 160, 254, 0};
    std::copy(std::begin(engineA), std::end(engineA), block.begin());
    std::copy(std::begin(engineB), std::end(engineB), block.begin() + 18);
    const std::uint8_t tap500ms[] = {0x00, 0x00, 0x77, 0x01};
    std::copy(std::begin(tap500ms), std::end(tap500ms), block.begin() + 14);
    std::copy(std::begin(tap500ms), std::end(tap500ms), block.begin() + 32);
    block[36] = 127;                                       // parallel dry level
    block[45] = 0x03 | 1 << 2 | 0x40 | 0x80;               // cascade, mono in stereo out, both engaged
    const std::uint8_t external[] = {0x40 | 17, 20, 230,   // expression: Reverb Mix 20-230
                                     0x80 | 3,  0,  127,   // control X: engine A's mix
                                     0xC0 | 6,  40, 254};  // control Y: engine A's control 1
    std::copy(std::begin(external), std::end(external), block.begin() + 46);
    block[55] = 0x01 | 0x08;  // external control on, engine B unlocked
    block[56] = 0x3F;         // encoder overrides: A 15, B 3
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Dravmor);
    pedal->setEditBuffer(block);
    return pedal;
}

// A model-250 pedal whose edit buffer shows most of what the editor draws:
// channel 2 shown and unlinked, its compressor, distortion (with morph) and EQ
// on, a 4-band split, band values that differ from band to band, the
// attack/release LFO and a 2 Hz tempo; the levels put the compressor's marker
// mid-graph. The bytes are laid out as the pedal keeps them, apart from the
// program's key table, so a screenshot shows a slip in that table.
// A model-252 pedal at its start values (both compressors on at their knobs'
// middles, the EQ flat, the tone stage on) in routing mode `mode`: 0 A alone,
// 5 A alone with the external side chain, where compressor B's controls are
// off but for its makeup reference.
std::shared_ptr<DeviceEmulator> makeBrovelInRouting(std::uint8_t mode) {
    std::vector<std::uint8_t> block(static_cast<std::size_t>(TY24XEmulator::editBufferLengthOf(252)), 0);
    const std::uint8_t compressor[] = {1,   0, 96,  127, 0, 254, 127, 0, 254, 127, 0, 254, 127, 0,  254,
                                       127, 0, 254, 0,   0, 254, 0,   0, 254, 254, 0, 254, 99,  127};
    std::copy(std::begin(compressor), std::end(compressor), block.begin());
    std::copy(std::begin(compressor), std::end(compressor), block.begin() + 31);
    block[62] = 127;  // crossfade in the middle
    block[63] = mode;
    std::fill(block.begin() + 65, block.begin() + 73, std::uint8_t{127});  // input gains, tone levels
    block[73] = 0x03;                                                      // tone on, location 1
    std::fill(block.begin() + 75, block.begin() + 83, std::uint8_t{127});  // graphic EQ flat
    block[83] = 0x01;
    block[95] = block[96] = block[98] = block[99] = 127;
    block[103] = block[106] = block[109] = 254;
    block[111] = 5;
    auto pedal = std::make_shared<TY24XEmulator>(252);
    pedal->setEditBuffer(std::move(block));
    return pedal;
}

std::shared_ptr<DeviceEmulator> makeScriptedSkarvo() {
    constexpr std::size_t kChannel2 = 102;  // channel 2's bytes follow channel 1's 102
    std::vector<std::uint8_t> block(static_cast<std::size_t>(TY24XEmulator::editBufferLengthOf(250)), 0);
    auto at = [&](std::size_t channelOffset) -> std::uint8_t& { return block[kChannel2 + channelOffset]; };

    const std::uint8_t knobs[] = {150, 120, 160, 40, 90, 130, 200, 70, 30, 180, 100, 60};
    for (std::size_t i = 0; i < std::size(knobs); ++i) {
        at(i) = knobs[i];  // drive, level, bass, its frequency, mid, ..., LFO morph
    }
    at(12) = 0x01 | (2 << 3) | 0x40;  // compressor on, soft knee row 2; EQ on
    const std::uint8_t compressor[] = {127, 100, 180, 60, 120, 140, 254};
    for (std::size_t i = 0; i < std::size(compressor); ++i) {
        at(13 + i) = compressor[i];  // input, threshold, ratio, attack, release, output, mix
    }
    at(20) = 22;  // band split "4-band 1": 150, 350 and 750 Hz
    const std::uint8_t distortion[] = {3, 5, 90, 200, 110, 170, 2};
    for (std::size_t i = 0; i < std::size(distortion); ++i) {
        at(21 + i) = distortion[i];  // types, drives and outputs low and high, mid adjustment
    }
    for (std::size_t band = 0; band < 10; ++band) {
        const auto b = static_cast<int>(band);
        at(28 + band) = static_cast<std::uint8_t>(40 + 20 * b);   // drive low
        at(38 + band) = static_cast<std::uint8_t>(220 - 15 * b);  // drive high
        // Level low in bits 0-5, the band's enable in bit 7 (the first six bands on).
        at(48 + band) = static_cast<std::uint8_t>((10 + 5 * b) | (band < 6 ? 0x80 : 0));
        at(58 + band) = static_cast<std::uint8_t>(60 - 4 * b);  // level high
    }
    for (std::size_t band = 0; band < 8; ++band) {
        const auto b = static_cast<int>(band);
        at(68 + band) = static_cast<std::uint8_t>(band % 2 == 0 ? 80 + 10 * b : 170 - 10 * b);  // EQ low
        at(76 + band) = static_cast<std::uint8_t>(127 + 12 * (b - 4));                          // EQ high
    }
    const std::uint8_t eqFilters[] = {20, 60, 200, 240};
    for (std::size_t i = 0; i < std::size(eqFilters); ++i) {
        at(84 + i) = eqFilters[i];  // high pass low and high, low pass low and high
    }
    at(88) = 0x01;  // LFO: attack/release
    const std::uint8_t lfo[] = {140, 50, 180, 200, 90, 127};
    for (std::size_t i = 0; i < std::size(lfo); ++i) {
        at(89 + i) = lfo[i];  // rate, attack, release, shape, on time, envelope rate
    }
    at(99) = 200;                      // mix
    at(101) = 0x01 | (1 << 2) | 0x40;  // distortion morph, multiband tremolo pre-distortion, distortion on

    // Tempo word, low byte first: 2 Hz as the pedal counts it, per 512 samples at 48 kHz.
    const auto tempo = static_cast<std::uint32_t>(encodeFixed28(2.0 * 512 / 48000));
    for (std::size_t i = 0; i < 4; ++i) {
        block[215 + i] = static_cast<std::uint8_t>(tempo >> (8 * i));
    }
    block[234] = 0x80 | 0x08;  // channel 2 shown, Link off, engaged

    auto pedal = std::make_shared<TY24XEmulator>(250);
    pedal->setEditBuffer(std::move(block));
    // Level words stand for dB / 192.
    pedal->setLevelWord(0, static_cast<std::uint32_t>(encodeFixed28(-40.0 / 192)));
    pedal->setLevelWord(1, static_cast<std::uint32_t>(encodeFixed28(-30.0 / 192)));
    return pedal;
}

// A model-252 pedal in series routing, both compressors on and away from the
// identity: A compresses from about -24.6 dB at 9.5 : 1 with a 6 dB knee, B
// expands below about -41 dB at 12.8 : 1; every knob on its full range. The
// levels put A's points above its threshold and B's below its own, the
// gain-reduction meters part-way, makeup and outputs away from their start.
std::shared_ptr<DeviceEmulator> makeBrovelWithLevels() {
    std::vector<std::uint8_t> block(static_cast<std::size_t>(TY24XEmulator::editBufferLengthOf(252)), 0);
    // One compressor's settings from `at`: enable, knee, then eight knobs of
    // value, range start and end, then makeup (Auto and faster attack on,
    // reference 12, trim in the middle).
    const auto compressor = [&](std::size_t at, int knee, std::array<std::uint8_t, 8> knobs) {
        block[at] = static_cast<std::uint8_t>(0x01 | (knee << 4));
        for (std::size_t k = 0; k < knobs.size(); ++k) {
            block[at + 3 + 3 * k] = knobs[k];
            block[at + 4 + 3 * k] = 0;
            block[at + 5 + 3 * k] = 254;
        }
        block[at + 27] = 0x01 | 0x02 | (12 << 3);
        block[at + 28] = 127;
        block[at + 1] = 255;  // no type preset
    };
    // Ratio, threshold, attack, release, output, mix, side-chain high and low pass.
    compressor(0, 2, {170, 150, 80, 140, 150, 0, 30, 254});
    compressor(31, 0, {200, 80, 40, 180, 127, 60, 0, 200});
    block[63] = 1;    // series, A then B
    block[65] = 127;  // input gains at 0 dB
    block[66] = 127;
    block[94] = 0x08 | 0x24;  // B expands; instant attack on both
    block[111] = 4;           // version

    auto pedal = std::make_shared<TY24XEmulator>(252);
    pedal->setEditBuffer(std::move(block));
    // Level words stand for dB / 192 (the tenth loses its low byte).
    const std::array<double, 10> levels = {-15, -50, -6, -45, 0, 0, 3, 1.5, -12, -18};
    for (std::size_t k = 0; k < levels.size(); ++k) {
        pedal->setLevelWord(static_cast<int>(k), static_cast<std::uint32_t>(encodeFixed28(levels[k] / 192)));
    }
    return pedal;
}

// A model-253 pedal whose user-control block shows the master tone away from
// its middle (bass at 100 Hz), some knobs of each group off their ends, a
// reverb in the time-based group and a few knob assignments; `groupsOn` sets
// the byte of every switchable group to 1.
std::shared_ptr<DeviceEmulator> makeQuintar(bool groupsOn) {
    std::vector<std::uint8_t> block(static_cast<std::size_t>(TY24XEmulator::editBufferLengthOf(253)), 0);
    // Mix, bass, bass frequency (75: 100 Hz), mid, mid frequency, treble,
    // treble frequency, output.
    const std::uint8_t master[] = {200, 160, 75, 110, 127, 150, 90, 127};
    std::copy(std::begin(master), std::end(master), block.begin() + 1);
    block[10] = 90;                                                        // tremolo depth
    block[12] = block[13] = block[14] = 60;                                // bad cable
    block[16] = 120;                                                       // vinyl noise
    block[17] = 80;                                                        // vinyl age
    block[22] = 100;                                                       // noise level
    block[24] = 180;                                                       // ladder frequency
    block[25] = 90;                                                        // ladder resonance
    block[31] = 150;                                                       // compressor amount
    block[32] = 100;                                                       // compressor speed
    block[33] = 127;                                                       // compressor makeup
    std::fill(block.begin() + 35, block.begin() + 38, std::uint8_t{127});  // old gear parameters
    std::fill(block.begin() + 38, block.begin() + 46, std::uint8_t{127});  // EQ bands flat
    block[49] = 200;                                                       // clean level
    block[50] = 127;                                                       // wet/dry
    block[57] = 1;                                                         // distortion type "Basic"
    block[58] = 140;                                                       // distortion drive
    block[73] = 6;                                                         // time-based type "Reverb"
    block[74] = 100;                                                       // time-based mix
    block[75] = 180;                                                       // time-based level
    block[80] = 127;                                                       // modulation rate, range 0-254
    block[82] = 254;
    block[91] = 1;   // glitch octave
    block[92] = 1;   // glitch modulation
    block[128] = 3;  // knob assignments
    block[129] = 15;
    block[130] = 15;
    if (groupsOn) {
        for (const std::size_t at : {9, 11, 15, 20, 23, 29, 34, 51, 56, 63, 68, 72, 90, 102}) {
            block[at] = 1;
        }
    }
    auto pedal = std::make_shared<TY24XEmulator>(253);
    pedal->setEditBuffer(std::move(block));
    return pedal;
}

}  // namespace

const std::vector<EmulatorEntry>& emulatorCatalog() {
    static const std::vector<EmulatorEntry> catalog = {
        {"scripted", "a device of product 0x0FFF (no model) with no rules: it takes every request and answers none",
         [] { return std::make_shared<ScriptedDevice>(); }},
        {"flash",
         "a device of product 0x0101 with 1 MiB of flash, a boot loader and 16 preset locations at 0x20000; "
         "it answers no identification",
         [] {
             auto device = std::make_shared<FlashDeviceEmulator>(0x0101, L"Flash device");
             device->setPresetArea(0x20000, 16);
             return device;
         }},
        {"240", "a model-240 pedal (Falvin Flanger), product 0x0300 (identifies as model 240), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(240); }},
        {"241", "a model-241 pedal (Nelvo Phaser), product 0x0300 (identifies as model 241), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(241); }},
        {"242", "a model-242 pedal (Casko Chorus), product 0x0300 (identifies as model 242), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(242); }},
        {"243", "a model-243 pedal (Druvel Tremolo), product 0x0300 (identifies as model 243), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(243); }},
        {"244", "a model-244 pedal (Ostrel Overdrive), product 0x0300 (identifies as model 244), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(244); }},
        {"245", "a model-245 pedal (Baltrum Fuzz), product 0x0300 (identifies as model 245), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(245); }},
        {"245-set", "the same as 245 with an edit buffer away from its defaults (every byte 7 x its offset + 40)",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(245);
             std::vector<std::uint8_t> bytes(static_cast<std::size_t>(TY24XEmulator::editBufferLengthOf(245)));
             for (std::size_t i = 0; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<std::uint8_t>(7 * i + 40);
             }
             pedal->setEditBuffer(std::move(bytes));
             return pedal;
         }},
        {"246", "a model-246 pedal (Glemmer Bass Distortion), product 0x0300 (identifies as model 246), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(246); }},
        {"247", "a model-247 pedal (Yelvin Reverb), product 0x0300 (identifies as model 247), firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(247); }},
        {"247-set", "the same as 247 with an edit buffer away from its defaults (custom spring size, every field set)",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(247);
             pedal->setEditBuffer({9,  200, 90,   40, 160, 70,  180, 210, 30,   60,   220,  100,  140,  2,
                                   1,  50,  0x0B, 1,  190, 0,   0,   0,   0,    0x3F, 0x23, 0x45, 0x12, 0x4B,
                                   20, 40,  60,   80, 200, 180, 160, 140, 0x20, 0x03, 0x64, 0x00});
             return pedal;
         }},
        {"248", "a model-248 pedal (Lorivan Filter), product 0x0301, firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(248); }},
        {"248-scripted",
         "the same as 248 with a varied sound: voices on Mono Input 2 and the stereo input mix, octave voices up and "
         "two down, octave fuzz, wah and phaser filters, the LFO at 90 BPM, three external controls",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(248);
             pedal->setEditBuffer(scriptedFilterRecord());
             return pedal;
         }},
        {"249", "a model-249 pedal (QY9 Synth), product 0x0302, firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(249); }},
        {"249-scripted",
         "the same as 249 with a varied sound: voices on Sine 1, Monophonic Pitch 2, Square 2 and the stereo input "
         "mix to different destinations, both processors on, sequencer patterns of 8 and 16 steps, the LFO at 2 Hz",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(249);
             pedal->setEditBuffer(scriptedSynthRecord());
             return pedal;
         }},
        {"250", "a model-250 pedal (Skarvo), product 0x0303, firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(250); }},
        {"250-scripted",
         "the same as 250 with channel 2 shown, unlinked: compressor, distortion with morph and EQ on, a 4-band "
         "split, the attack/release LFO at 2 Hz, levels -40 and -30 dB",
         makeScriptedSkarvo},
        {"251", "a model-251 pedal (Skarvo Bass), product 0x0304, firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(251); }},
        {"252", "a model-252 pedal (Brovel Compressor), product 0x0305, firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(252); }},
        {"252-levels",
         "the same as 252 in series routing with both compressors on, A compressing and B expanding, and level "
         "readings that put both graphs' points and the meters away from their start",
         makeBrovelWithLevels},
        {"253",
         "a model-253 pedal (Quintar Lo-Fi), product 0x0306, firmware 1.20, its user-control block holding master "
         "tone settings away from the middle, a few group knobs and knob assignments, every group off",
         [] { return makeQuintar(false); }},
        {"253-groups-on", "the same as 253 with every switchable group on", [] { return makeQuintar(true); }},
        {"270", "a model-270 pedal (Zorb), product 0x0400, firmware 1.20",
         [] { return std::make_shared<TY24XEmulator>(270); }},
        {"270-fw113", "the same as 270 at firmware 1.13 (before the tuner's range and the byte-24 settings)",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(270);
             pedal->setFirmware(1, 13);
             return pedal;
         }},
        {"270-fw116", "the same as 270 at firmware 1.16",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(270);
             pedal->setFirmware(1, 16);
             return pedal;
         }},
        {"252-single", "the same as 252 at its start values in routing mode 0, compressor A alone",
         [] { return makeBrovelInRouting(0); }},
        {"252-sidechain",
         "the same as 252 at its start values in routing mode 5, compressor A alone with the external side chain",
         [] { return makeBrovelInRouting(5); }},
        {"270-map",
         "the same as 270 with a default MIDI map block at 0x5000, as on the 26x pedals: controller n runs "
         "parameter n (1-111), the others none",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(270);
             std::vector<std::uint8_t> map(128, 255);
             for (std::size_t n = 1; n < 112; ++n) {
                 map[n] = static_cast<std::uint8_t>(n);
             }
             pedal->loadMidiMap(0x5000, map);
             return pedal;
         }},
        {"260", "the model-260 delay pedal \"Velmora Delay\" (product 512), firmware 1.20",
         [] { return std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora); }},
        {"260-fw113", "the same as 260 at firmware 1.13 (before every firmware-dependent hardware option)",
         [] {
             auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora);
             pedal->setFirmwareVersion(1, 13);
             return pedal;
         }},
        {"260-fw124", "the same as 260 at firmware 1.24 (every hardware option)",
         [] {
             auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora);
             pedal->setFirmwareVersion(1, 24);
             return pedal;
         }},
        {"260b", "the model-260 variant \"Velmora Delay ADT\" (product 515), firmware 1.20",
         [] { return std::make_shared<Family26xEmulator>(Family26xEmulator::Model::VelmoraAdt); }},
        {"260-scripted",
         "the same as 260 with a block unlike the editor's defaults: engine 5, a 375 ms tap value, the filters on, "
         "tap 2 at the Golden Ratio, external control on with three mapping rows set",
         [] { return makeScriptedVelmora(Family26xEmulator::Model::Velmora, 5); }},
        {"260b-scripted", "the same as 260b with the block of 260-scripted on engine 12",
         [] { return makeScriptedVelmora(Family26xEmulator::Model::VelmoraAdt, 12); }},
        {"262", "the model-262 reverb pedal \"Oskaran Reverb\" (product 513), firmware 1.20",
         [] { return std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran); }},
        {"262-scripted",
         "the same as 262 with Room on engine A and Plate on B, each with its own size, knobs and engine values, "
         "the dual mode with mixes, a spillover, routing 1 and two external control rows set",
         makeScriptedOskaran},
        {"262-lofi-reverse",
         "the same as 262-scripted with Lo-Fi on engine A and Reverse on B, their engine values set",
         [] { return makeScriptedOskaranEngines(5, 11); }},
        {"262-modverb-shimmer",
         "the same as 262-scripted with ModVerb on engine A and Shimmer on B, their engine values set",
         [] { return makeScriptedOskaranEngines(6, 7); }},
        {"263", "the model-263 pedal \"Dravmor Delay+Reverb\" (product 514), firmware 1.20",
         [] { return std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Dravmor); }},
        {"263-scripted",
         "the same as 263 with a block unlike the editor's defaults: Tape on engine A, Shimmer on B unlocked, "
         "cascade, a 500 ms tap value, the external controls on with three rows assigned",
         makeScriptedDravmor},
        {"263-fw110", "the same as 263 at firmware 1.10",
         [] {
             auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Dravmor);
             pedal->setFirmwareVersion(1, 10);
             return pedal;
         }},
        {"163", "a model-163 pedal (Hollet Expression Controller), product 0x0110, firmware 1.00",
         [] { return std::make_shared<TY163Emulator>(); }},
        {"230", "a model-230 pedal (Hollet II Core), product 0x0111, firmware 1.00",
         [] { return std::make_shared<TY230Emulator>(); }},
        {"230b", "a model-230 pedal (Hollet II Core), product 0xF011, firmware 1.00",
         [] { return std::make_shared<TY230Emulator>(TY230Emulator::kVariantProductId); }},
        {"165",
         "the model-165 foot controller (Gandrel), product 0x0120, 64-byte reports, firmware 1.00; every scene, set "
         "list, macro and panel named, the first of each programmed, panel " +
             std::to_string(controller_image::kErasedPanel) + " erased",
         [] {
             auto controller = std::make_shared<TY165Emulator>();
             controller_image::fill(*controller);
             return controller;
         }},
        {"165-no-settings", "the same as 165, but reads of the global settings block (0x7FC0) get no reply",
         [] {
             auto controller = std::make_shared<TY165Emulator>();
             controller_image::fill(*controller);
             controller->setReplyFilter([](const Report& request, std::vector<Report>& replies) {
                 if (request.size() > 2 && request[0] == 0xB0 && request[1] == 0x7F && request[2] == 0xC0) {
                     replies.clear();
                 }
             });
             return controller;
         }},
        {"164",
         "the Orvel Hub with a Skarvo (250) on port 1, a Druvel (243) on port 2, an Orsolo (225) on port 4 "
         "and three stored scenes",
         makeHub},
        {"164-skarvos",
         "the Orvel Hub with a Skarvo (250) on port 1 and a Skarvo Bass (251) on port 2, both in scene 1",
         makeHubWithSkarvos},
        {"164-oskaran", "the Orvel Hub with an Oskaran Reverb (262) on port 1 in scene 1, both engines set",
         makeHubWithOskaran},
        {"164-velmora", "the Orvel Hub with the scripted Velmora Delay (260) on port 1 in scene 1", makeHubWithVelmora},
        {"164-dravmor", "the Orvel Hub with a Dravmor Delay+Reverb (263) on port 1 in scene 1, Tape into Shimmer",
         makeHubWithDravmor},
        {"164-no-settings",
         "the same as 164, but once identified the hub answers no identification (0x45) request, so the "
         "hardware options' read of its settings gets no reply",
         [] {
             auto hub = std::static_pointer_cast<TY164Emulator>(makeHub());
             // The program identifies a hub once, when the device list
             // takes it; it asks again only on the user's request (the
             // options dialog, a backup, the refresh after a firmware
             // update), never on its own, so the first 0x45 is the list's.
             auto identified = std::make_shared<std::atomic<bool>>(false);
             hub->setReplyFilter([identified](const Report& request, std::vector<Report>& replies) {
                 if (request.empty() || request[0] != 0x45) {
                     return;
                 }
                 if (identified->exchange(true)) {
                     replies.clear();
                 }
             });
             return hub;
         }},
        {"hub", "the same as 164", makeHub},
        {"hub-240", "the Orvel Hub with a Falvin (240) on port 3 and a stored scene holding it",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             hub->plugPedal(2, 240, 3);
             hub->storeScene(0, "Flange", {hub->pedal(2)});
             return hub;
         }},
        {"hub-244", "the Orvel Hub with an Ostrel (244) on port 3 and a stored scene holding it",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             hub->plugPedal(2, 244, 3);
             hub->storeScene(0, "Drive", {hub->pedal(2)});
             return hub;
         }},
        {"hub-247", "the Orvel Hub with a Yelvin (247) on port 3 and a stored scene holding it",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             hub->plugPedal(2, 247, 3);
             hub->storeScene(0, "Springs", {hub->pedal(2)});
             return hub;
         }},
        {"hub-248", "the Orvel Hub with a Lorivan Filter (248) on port 3 and a stored scene holding it",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             hub->plugPedal(2, 248, 3);
             hub->storeScene(0, "Sweep", {hub->pedal(2)});
             return hub;
         }},
        {"hub-227",
         "the Orvel Hub with a 227 on port 1 and a 228 on port 2 (both with set-up advanced controls) and a stored "
         "scene holding both",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             // Six knobs, effect, gate, then the 13-byte tail: option, mode
             // (3: Trelmo), target, assign min/max, axis, depth, smoothing,
             // X and Y calibration (16-bit little-endian), current preset.
             hub->plugPedal(0, 227, 0, 18, 1,
                            {200, 90, 150, 140, 110, 60, 7, 2, 1, 3, 2, 10, 240, 1, 180, 100, 0, 2, 88, 2, 1});
             hub->plugPedal(1, 228, 1, 18, 1,
                            {120, 220, 130, 100, 160, 190, 11, 1, 2, 1, 6, 0, 255, 0, 127, 127, 255, 3, 0, 1, 0});
             hub->storeScene(0, "Drives", {hub->pedal(0), hub->pedal(1)});
             return hub;
         }},
        {"hub-220",
         "the Orvel Hub with a Pirrow (220) on port 1 and a Pirrow Bass (221) on port 2 (both with set-up advanced "
         "controls) and a stored scene holding both",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             // The six knob bytes (the 220's Sustain and the 221's Mix first,
             // Drive second), effect, gate, then the 13-byte tail: option,
             // mode (1: Expression, 3: Trelmo), target, assign min/max, axis,
             // depth, smoothing, X and Y calibration (16-bit little-endian:
             // 300 and 500, 1023 and 256), current preset.
             hub->plugPedal(0, 220, 0, 18, 1,
                            {150, 200, 90, 170, 110, 60, 12, 2, 1, 1, 3, 20, 230, 0, 180, 90, 0x2C, 1, 0xF4, 1, 1});
             hub->plugPedal(1, 221, 1, 18, 1,
                            {80, 220, 130, 100, 160, 190, 23, 3, 2, 3, 6, 0, 255, 1, 127, 127, 0xFF, 3, 0, 1, 0});
             hub->storeScene(0, "Pirrows", {hub->pedal(0), hub->pedal(1)});
             return hub;
         }},
        {"hub-223",
         "the Orvel Hub with a Cavell (223) on port 1, a Wendric (224) on port 2 and a Tembra (226) on port 3 (each "
         "with set-up advanced controls and both reserved bytes set) and a stored scene holding all three",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             // The nine knob bytes in the pedal's order (depth, frequency,
             // speed, mod source, resonance or feedback, then drive, drive
             // type or tone, mix, volume on the filters; lo-retain, tremolo,
             // mix, volume on the 226), effect, then the 13-byte tail:
             // option, mode (3: Expression, 1: Trelmo), target, assign
             // min/max, axis, depth, smoothing, X and Y calibration (16-bit
             // little-endian), current preset; then the two reserved bytes,
             // which no control shows but every record carries.
             hub->plugPedal(0, 223, 0, 18, 1, {200, 90,  150, 40,  170, 120,  60, 210,  140, 17, 5,    3,   8,
                                               10,  240, 0,   160, 100, 0x58, 2,  0x90, 1,   1,  0x5A, 0xA5});
             hub->plugPedal(1, 224, 1, 18, 1, {60, 230, 30, 180, 100, 250,  20, 90,   170, 10, 2, 1,  9,
                                               0,  200, 1,  90,  200, 0xFF, 3,  0x20, 0,   0,  7, 200});
             hub->plugPedal(2, 226, 2, 18, 1, {110, 40,  240, 70,  220, 130,  50, 190,  80, 11, 3,    3,   6,
                                               30,  220, 0,   127, 60,  0x00, 1,  0xE8, 3,  1,  0x33, 0xCC});
             hub->storeScene(0, "Filters and Chorus", {hub->pedal(0), hub->pedal(1), hub->pedal(2)});
             return hub;
         }},
        {"hub-252", "the Orvel Hub with a Brovel Compressor (252) on port 3 and a stored scene holding it",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             hub->plugPedal(2, 252, 3);
             hub->storeScene(0, "Squeeze", {hub->pedal(2)});
             return hub;
         }},
        {"hub-270",
         "the Orvel Hub with a Zorb equaliser (270, firmware 1.16) on port 3 and a stored scene holding it; "
         "channel 1 shaped, channel 2 flat",
         [] {
             auto hub = std::make_shared<TY164Emulator>();
             // The 120-byte block: levels (0.2 dB steps), Q indexes (1.0),
             // frequencies (16-bit little-endian Hz) per channel, then the
             // master, trims, gate and routing bytes.
             std::vector<std::uint8_t> block(120, 0);
             const int levels[10] = {15, 10, 0, -10, 0, 5, 0, -5, 10, 20};
             const int hertz[10] = {31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
             for (int channel = 0; channel < 2; ++channel) {
                 for (int band = 0; band < 10; ++band) {
                     const int base = channel * 40;
                     block[base + band] = static_cast<std::uint8_t>(channel == 0 ? levels[band] : 0);
                     block[base + 10 + band] = 5;
                     block[base + 20 + 2 * band] = static_cast<std::uint8_t>(hertz[band] & 0xFF);
                     block[base + 21 + 2 * band] = static_cast<std::uint8_t>(hertz[band] >> 8);
                 }
             }
             block[81] = 127;  // master volume
             block[83] = 127;  // trims
             block[84] = 127;
             block[91] = 40;    // gate threshold -60 dB
             block[93] = 0x10;  // engaged, routing auto-detect
             hub->plugPedal(2, 270, 3, 16, 1, block);
             hub->storeScene(0, "Tone", {hub->pedal(2)});
             return hub;
         }},
        {"270-eq",
         "the same as 270 with Split on and both channels shaped their own way: channel 1 a low shelf, a mid "
         "cut and a high boost in series, channel 2 a bass boost, a narrow notch and a low-pass at 9 kHz in parallel",
         [] {
             auto pedal = std::make_shared<TY24XEmulator>(270);
             // The 120-byte block: per channel 10 levels (0.2 dB steps), 10 Q
             // indexes (Q = 0.5 + 0.1 x index), 10 frequencies (16-bit
             // little-endian Hz); then the flag, master, trim and routing bytes.
             std::vector<std::uint8_t> block(120, 0);
             const int levels[2][10] = {{30, 10, 0, -20, -45, -20, 0, 15, 35, 50},
                                        {45, 25, 0, 0, -75, 0, 10, 0, 0, -20}};
             const int qs[2][10] = {{5, 5, 5, 10, 15, 10, 5, 5, 5, 5}, {3, 5, 5, 5, 60, 5, 8, 5, 5, 5}};
             const int hertz[2][10] = {{40, 80, 160, 300, 600, 1200, 2400, 4500, 8000, 12000},
                                       {60, 120, 250, 500, 1000, 2000, 3500, 6000, 8000, 9000}};
             for (int channel = 0; channel < 2; ++channel) {
                 for (int band = 0; band < 10; ++band) {
                     const int base = channel * 40;
                     block[base + band] = static_cast<std::uint8_t>(levels[channel][band]);
                     block[base + 10 + band] = static_cast<std::uint8_t>(qs[channel][band]);
                     block[base + 20 + 2 * band] = static_cast<std::uint8_t>(hertz[channel][band] & 0xFF);
                     block[base + 21 + 2 * band] = static_cast<std::uint8_t>(hertz[channel][band] >> 8);
                 }
             }
             block[80] = 0x11;  // channel 1: band 1 a low shelf, series; channel 2 parallel
             block[81] = 127;   // master volume 0 dB
             block[82] = 0x41;  // Split on, channel 2's band 10 a low-pass
             block[83] = 127;   // trims 0 dB
             block[84] = 127;
             block[91] = 40;    // gate threshold -60 dB
             block[93] = 0x10;  // engaged, routing auto-detect
             pedal->setEditBuffer(block);
             return pedal;
         }},
    };
    return catalog;
}

std::shared_ptr<DeviceEmulator> createEmulator(const std::string& name) {
    for (const EmulatorEntry& entry : emulatorCatalog()) {
        if (entry.name == name) {
            return entry.create();
        }
    }
    return nullptr;
}

}  // namespace orvel::sim

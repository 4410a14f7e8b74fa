#pragma once
// Edit buffers of the controller core (model 230) as its device holds them,
// written from the device's record layout (not from the editor's tables), and
// the check that the editor's controls show one: seven 18-byte output
// records, then the tap-tempo period (32 bits little-endian, 0.5 µs units).

#include "HolletTestRig.h"
#include "editors/hollet/TY230_Hollet_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kCoreBufferSize = 131;
inline constexpr std::size_t kCoreRecordSize = 18;
inline constexpr std::size_t kCorePeriodAt = 126;

// Where each field sits in an output's record.
enum RecordByte : std::size_t {
    kOnByte = 0,
    kInvertByte = 1,
    kMinimumByte = 2,
    kMaximumByte = 3,
    kCenterByte = 4,
    kDepthByte = 5,
    kMessageByte = 6,
    kChannelByte = 7,
    kShapeByte = 8,
    kSyncByte = 9,
    kDivisionByte = 10,
};

// Outputs 4-6 (1-based) are the MIDI ones.
inline bool isMidiOutput(int output) { return output >= 4 && output <= 6; }

inline std::size_t at(int output, RecordByte byte) {
    return kCoreRecordSize * static_cast<std::size_t>(output - 1) + byte;
}

inline void setPeriod(Bytes& buffer, std::uint32_t period) {
    for (std::size_t i = 0; i < 4; ++i) {
        buffer[kCorePeriodAt + i] = static_cast<std::uint8_t>(period >> (8 * i));
    }
}

// A buffer whose every shown field is in its control's range and differs
// from seed to seed and from output to output; the unused bytes 11-17 and 130
// are set too, so a refresh that read them would show it.
inline Bytes coreSound(int seed) {
    Bytes buffer(kCoreBufferSize, 0);
    for (int n = 1; n <= 7; ++n) {
        const int k = seed * 7 + n;
        buffer[at(n, kOnByte)] = static_cast<std::uint8_t>((k % 3 == 0) ? 0 : 1 + k % 5);
        buffer[at(n, kInvertByte)] = static_cast<std::uint8_t>(k % 2);
        buffer[at(n, kMinimumByte)] = static_cast<std::uint8_t>((k * 5) % 60);
        buffer[at(n, kMaximumByte)] = static_cast<std::uint8_t>(64 + (k * 3) % 64);
        buffer[at(n, kCenterByte)] = static_cast<std::uint8_t>((k * 11) % 128);
        buffer[at(n, kDepthByte)] = static_cast<std::uint8_t>((k * 17 + 40) % 128);
        buffer[at(n, kMessageByte)] = static_cast<std::uint8_t>((k * 37) % 130);
        buffer[at(n, kChannelByte)] = static_cast<std::uint8_t>(1 + k % 16);
        buffer[at(n, kShapeByte)] = static_cast<std::uint8_t>(k % 8);
        buffer[at(n, kSyncByte)] = static_cast<std::uint8_t>((k + 1) % 2);
        buffer[at(n, kDivisionByte)] = static_cast<std::uint8_t>(k % 6);
        for (std::size_t b = 11; b < kCoreRecordSize; ++b) {
            buffer[kCoreRecordSize * static_cast<std::size_t>(n - 1) + b] = 0xA5;
        }
    }
    // 60 to 240 BPM in steps of 10.
    setPeriod(buffer, static_cast<std::uint32_t>(120'000'000 / (60 + 10 * (seed % 19))));
    buffer[130] = 0x5A;
    return buffer;
}

inline double bpmOfPeriod(std::uint32_t period) { return 60.0 * 2'000'000.0 / static_cast<double>(period); }

inline std::uint32_t periodOf(const Bytes& buffer) {
    std::uint32_t period = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        period |= static_cast<std::uint32_t>(buffer[kCorePeriodAt + i]) << (8 * i);
    }
    return period;
}

// Every control of every output, and the tempo, show the buffer's bytes
// (for a buffer whose fields are all in range).
inline void expectShows(TY230_Hollet_Editor& editor, const Bytes& buffer) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("output " + std::to_string(n));
        const TY230_Hollet_Editor::OutputControls& c = editor.m_outputs[static_cast<std::size_t>(n - 1)];
        auto byte = [&](RecordByte b) { return static_cast<int>(buffer[at(n, b)]); };
        EXPECT_EQ(c.panel->IsOn(), byte(kOnByte) != 0);
        EXPECT_EQ(c.invert->GetValue(), byte(kInvertByte) != 0);
        EXPECT_EQ(c.minimum->GetValue(), byte(kMinimumByte));
        EXPECT_EQ(c.maximum->GetValue(), byte(kMaximumByte));
        EXPECT_EQ(c.center->GetValue(), byte(kCenterByte));
        EXPECT_EQ(c.depth->GetValue(), byte(kDepthByte));
        EXPECT_EQ(c.shape->GetSelection(), byte(kShapeByte));
        EXPECT_EQ(c.sync_to_lfo->GetValue(), byte(kSyncByte) != 0);
        EXPECT_EQ(c.beat_division->GetSelection(), byte(kDivisionByte));
        if (isMidiOutput(n)) {
            EXPECT_EQ(c.midi_channel->GetValue(), byte(kChannelByte));
            EXPECT_EQ(c.message_type->GetSelection(), byte(kMessageByte));
        }
    }
    EXPECT_NEAR(editor.m_bpm->GetValue(), bpmOfPeriod(periodOf(buffer)), 1e-6);
}

}  // namespace orvel::test

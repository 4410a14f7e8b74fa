#pragma once
// The equaliser's parameter block (model 270): the 120-byte image of the
// pedal's edit buffer, read and written by field name. The block itself is
// the kit's; this is a view over its bytes, in the layout of the preset keys
// (kZorbPresetKeys): levels are signed bytes in steps of 0.2 dB, Q and
// high-pass settings indexes into their tables, frequencies 16-bit
// little-endian whole Hz, choices their item index, switches single bits.
//
// Channels are 0 (channel 1, "left") and 1 (channel 2, "right"); bands 0-9;
// external-control slots 0-3. Setters keep every bit they do not name.

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvel::zorb {

inline constexpr std::size_t kBlockSize = 120;
inline constexpr int kBandCount = 10;
inline constexpr int kChannelCount = 2;
inline constexpr int kSlotCount = 4;

// Byte offsets.
enum ZorbOffset : int {
    kLevelLeftOffset = 0,
    kQLeftOffset = 10,
    kFreqLeftOffset = 20,
    kLevelRightOffset = 40,
    kQRightOffset = 50,
    kFreqRightOffset = 60,
    kFilterFlagsOffset = 80,
    kMasterVolumeOffset = 81,
    kChannelFlagsOffset = 82,
    kTrimLeftOffset = 83,
    kTrimRightOffset = 84,
    kGainLeftOffset = 85,
    kGainRightOffset = 86,
    kInputHpLeftOffset = 87,
    kInputHpRightOffset = 88,
    kGateEnableOffset = 89,
    kGateSourceOffset = 90,
    kGateThresholdOffset = 91,
    kLimiterFlagsOffset = 92,
    kRoutingFlagsOffset = 93,
    kSwitchFlagsOffset = 94,
    kExtControlOffset = 95,  // four slots of six bytes: option, source, min (s16le), max (s16le)
    kExtControlStride = 6,
    kSpareOffset = 119,
};

// Bits of filter_flags (byte 80).
enum FilterFlag : int {
    kLowShelfLeftBit = 0,
    kHighShelfLeftBit = 1,
    kLowShelfRightBit = 2,
    kHighShelfRightBit = 3,
    kConfigLeftBit = 4,  // 1: "Series"
    kConfigRightBit = 5,
    kPhaseLeftBit = 6,
    kPhaseRightBit = 7,
};

// Bits of channel_flags (byte 82).
enum ChannelFlag : int {
    kSplitBit = 0,
    kConstantQLeftBit = 1,  // "Scale Q With Gain"
    kConstantQRightBit = 2,
    kMuteLeftBit = 3,
    kMuteRightBit = 4,
    kLowPassLeftBit = 5,
    kLowPassRightBit = 6,
};

// Bits of limiter_flags (byte 92).
enum LimiterFlag : int { kLimiterEnableBit = 0, kLimiterLookAheadBit = 1, kLimiterLinkBit = 2 };

// A mutable view; `view` gives a read-only one over const bytes.
class ZorbParamBlock {
public:
    // `bytes` holds at least kBlockSize bytes (std::length_error otherwise).
    explicit ZorbParamBlock(std::span<std::uint8_t> bytes);
    static const ZorbParamBlock view(std::span<const std::uint8_t> bytes);

    std::span<std::uint8_t> bytes() { return m_bytes; }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }

    // ---- Bands ----
    int level(int channel, int band) const;  // signed, steps of 0.2 dB
    void setLevel(int channel, int band, int value);
    int qIndex(int channel, int band) const;  // as stored, 0-255
    void setQIndex(int channel, int band, int index);
    int frequency(int channel, int band) const;  // Hz, 0-65535
    void setFrequency(int channel, int band, int hertz);

    // ---- Flag bytes ----
    bool filterFlag(int bit) const;
    void setFilterFlag(int bit, bool on);
    bool channelFlag(int bit) const;
    void setChannelFlag(int bit, bool on);
    bool limiterFlag(int bit) const;
    void setLimiterFlag(int bit, bool on);

    // Per channel, through the bits above.
    bool lowShelf(int channel) const { return filterFlag(channel == 0 ? kLowShelfLeftBit : kLowShelfRightBit); }
    bool highShelf(int channel) const { return filterFlag(channel == 0 ? kHighShelfLeftBit : kHighShelfRightBit); }
    bool series(int channel) const { return filterFlag(channel == 0 ? kConfigLeftBit : kConfigRightBit); }
    bool phaseInverted(int channel) const { return filterFlag(channel == 0 ? kPhaseLeftBit : kPhaseRightBit); }
    bool split() const { return channelFlag(kSplitBit); }
    bool scaleQ(int channel) const { return channelFlag(channel == 0 ? kConstantQLeftBit : kConstantQRightBit); }
    bool muted(int channel) const { return channelFlag(channel == 0 ? kMuteLeftBit : kMuteRightBit); }
    bool lowPass(int channel) const { return channelFlag(channel == 0 ? kLowPassLeftBit : kLowPassRightBit); }

    // ---- Single bytes ----
    int masterVolume() const;
    void setMasterVolume(int value);
    int trim(int channel) const;
    void setTrim(int channel, int value);
    int gain(int channel) const;  // signed, steps of 0.2 dB
    void setGain(int channel, int value);
    int inputHighPass(int channel) const;  // index as stored
    void setInputHighPass(int channel, int index);
    int gateEnable() const;
    void setGateEnable(int value);
    int gateSource() const;
    void setGateSource(int value);
    int gateThreshold() const;  // dB + 100, as stored
    void setGateThreshold(int value);

    // ---- routing_flags (byte 93) ----
    int routingOption() const;  // bits 0-3
    void setRoutingOption(int value);
    bool engaged() const;  // bit 4
    void setEngaged(bool on);
    bool extControlEnabled() const;  // bit 5
    void setExtControlEnabled(bool on);
    int presetVersion() const;  // bits 6-7
    void setPresetVersion(int value);

    // ---- switch_flags (byte 94) ----
    int switchAction() const;  // bits 0-1
    void setSwitchAction(int value);
    int switchAssign() const;  // bits 2-5
    void setSwitchAssign(int value);

    // ---- External-control slots ----
    int extOption(int slot) const;  // the target's parameter number
    void setExtOption(int slot, int parameter);
    int extSource(int slot) const;
    void setExtSource(int slot, int source);
    int extMin(int slot) const;  // signed 16-bit
    void setExtMin(int slot, int value);
    int extMax(int slot) const;
    void setExtMax(int slot, int value);

    int spare() const;

private:
    std::span<std::uint8_t> m_bytes;
};

}  // namespace orvel::zorb

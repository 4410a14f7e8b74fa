#include "editors/zorb/ZorbParamBlock.h"

#include <stdexcept>

namespace orvel::zorb {

namespace {

int bandOffset(int leftOffset, int rightOffset, int channel, int band, int width = 1) {
    return (channel == 0 ? leftOffset : rightOffset) + band * width;
}

int signedByte(std::uint8_t b) { return static_cast<std::int8_t>(b); }

bool bitOf(std::uint8_t b, int bit) { return ((b >> bit) & 1U) != 0; }

void setBit(std::uint8_t& b, int bit, bool on) {
    const auto mask = static_cast<std::uint8_t>(1U << bit);
    b = on ? static_cast<std::uint8_t>(b | mask) : static_cast<std::uint8_t>(b & ~mask);
}

int bitsOf(std::uint8_t b, int first, int count) { return (b >> first) & ((1 << count) - 1); }

void setBits(std::uint8_t& b, int first, int count, int value) {
    const int mask = ((1 << count) - 1) << first;
    b = static_cast<std::uint8_t>((b & ~mask) | ((value << first) & mask));
}

int slotOffset(int slot) { return kExtControlOffset + slot * kExtControlStride; }

}  // namespace

ZorbParamBlock::ZorbParamBlock(std::span<std::uint8_t> bytes) : m_bytes(bytes) {
    if (bytes.size() < kBlockSize) {
        throw std::length_error("the equaliser's parameter block has 120 bytes");
    }
}

const ZorbParamBlock ZorbParamBlock::view(std::span<const std::uint8_t> bytes) {
    // Only const members can be called on the object returned.
    return ZorbParamBlock(std::span<std::uint8_t>(const_cast<std::uint8_t*>(bytes.data()), bytes.size()));
}

int ZorbParamBlock::level(int channel, int band) const {
    return signedByte(m_bytes[bandOffset(kLevelLeftOffset, kLevelRightOffset, channel, band)]);
}
void ZorbParamBlock::setLevel(int channel, int band, int value) {
    m_bytes[bandOffset(kLevelLeftOffset, kLevelRightOffset, channel, band)] = static_cast<std::uint8_t>(value);
}
int ZorbParamBlock::qIndex(int channel, int band) const {
    return m_bytes[bandOffset(kQLeftOffset, kQRightOffset, channel, band)];
}
void ZorbParamBlock::setQIndex(int channel, int band, int index) {
    m_bytes[bandOffset(kQLeftOffset, kQRightOffset, channel, band)] = static_cast<std::uint8_t>(index);
}
int ZorbParamBlock::frequency(int channel, int band) const {
    const int at = bandOffset(kFreqLeftOffset, kFreqRightOffset, channel, band, 2);
    return m_bytes[at] | (m_bytes[at + 1] << 8);
}
void ZorbParamBlock::setFrequency(int channel, int band, int hertz) {
    const int at = bandOffset(kFreqLeftOffset, kFreqRightOffset, channel, band, 2);
    m_bytes[at] = static_cast<std::uint8_t>(hertz & 0xFF);
    m_bytes[at + 1] = static_cast<std::uint8_t>((hertz >> 8) & 0xFF);
}

bool ZorbParamBlock::filterFlag(int bit) const { return bitOf(m_bytes[kFilterFlagsOffset], bit); }
void ZorbParamBlock::setFilterFlag(int bit, bool on) { setBit(m_bytes[kFilterFlagsOffset], bit, on); }
bool ZorbParamBlock::channelFlag(int bit) const { return bitOf(m_bytes[kChannelFlagsOffset], bit); }
void ZorbParamBlock::setChannelFlag(int bit, bool on) { setBit(m_bytes[kChannelFlagsOffset], bit, on); }
bool ZorbParamBlock::limiterFlag(int bit) const { return bitOf(m_bytes[kLimiterFlagsOffset], bit); }
void ZorbParamBlock::setLimiterFlag(int bit, bool on) { setBit(m_bytes[kLimiterFlagsOffset], bit, on); }

int ZorbParamBlock::masterVolume() const { return m_bytes[kMasterVolumeOffset]; }
void ZorbParamBlock::setMasterVolume(int value) { m_bytes[kMasterVolumeOffset] = static_cast<std::uint8_t>(value); }
int ZorbParamBlock::trim(int channel) const { return m_bytes[channel == 0 ? kTrimLeftOffset : kTrimRightOffset]; }
void ZorbParamBlock::setTrim(int channel, int value) {
    m_bytes[channel == 0 ? kTrimLeftOffset : kTrimRightOffset] = static_cast<std::uint8_t>(value);
}
int ZorbParamBlock::gain(int channel) const {
    return signedByte(m_bytes[channel == 0 ? kGainLeftOffset : kGainRightOffset]);
}
void ZorbParamBlock::setGain(int channel, int value) {
    m_bytes[channel == 0 ? kGainLeftOffset : kGainRightOffset] = static_cast<std::uint8_t>(value);
}
int ZorbParamBlock::inputHighPass(int channel) const {
    return m_bytes[channel == 0 ? kInputHpLeftOffset : kInputHpRightOffset];
}
void ZorbParamBlock::setInputHighPass(int channel, int index) {
    m_bytes[channel == 0 ? kInputHpLeftOffset : kInputHpRightOffset] = static_cast<std::uint8_t>(index);
}
int ZorbParamBlock::gateEnable() const { return m_bytes[kGateEnableOffset]; }
void ZorbParamBlock::setGateEnable(int value) { m_bytes[kGateEnableOffset] = static_cast<std::uint8_t>(value); }
int ZorbParamBlock::gateSource() const { return m_bytes[kGateSourceOffset]; }
void ZorbParamBlock::setGateSource(int value) { m_bytes[kGateSourceOffset] = static_cast<std::uint8_t>(value); }
int ZorbParamBlock::gateThreshold() const { return m_bytes[kGateThresholdOffset]; }
void ZorbParamBlock::setGateThreshold(int value) { m_bytes[kGateThresholdOffset] = static_cast<std::uint8_t>(value); }

int ZorbParamBlock::routingOption() const { return bitsOf(m_bytes[kRoutingFlagsOffset], 0, 4); }
void ZorbParamBlock::setRoutingOption(int value) { setBits(m_bytes[kRoutingFlagsOffset], 0, 4, value); }
bool ZorbParamBlock::engaged() const { return bitOf(m_bytes[kRoutingFlagsOffset], 4); }
void ZorbParamBlock::setEngaged(bool on) { setBit(m_bytes[kRoutingFlagsOffset], 4, on); }
bool ZorbParamBlock::extControlEnabled() const { return bitOf(m_bytes[kRoutingFlagsOffset], 5); }
void ZorbParamBlock::setExtControlEnabled(bool on) { setBit(m_bytes[kRoutingFlagsOffset], 5, on); }
int ZorbParamBlock::presetVersion() const { return bitsOf(m_bytes[kRoutingFlagsOffset], 6, 2); }
void ZorbParamBlock::setPresetVersion(int value) { setBits(m_bytes[kRoutingFlagsOffset], 6, 2, value); }

int ZorbParamBlock::switchAction() const { return bitsOf(m_bytes[kSwitchFlagsOffset], 0, 2); }
void ZorbParamBlock::setSwitchAction(int value) { setBits(m_bytes[kSwitchFlagsOffset], 0, 2, value); }
int ZorbParamBlock::switchAssign() const { return bitsOf(m_bytes[kSwitchFlagsOffset], 2, 4); }
void ZorbParamBlock::setSwitchAssign(int value) { setBits(m_bytes[kSwitchFlagsOffset], 2, 4, value); }

int ZorbParamBlock::extOption(int slot) const { return m_bytes[slotOffset(slot)]; }
void ZorbParamBlock::setExtOption(int slot, int parameter) {
    m_bytes[slotOffset(slot)] = static_cast<std::uint8_t>(parameter);
}
int ZorbParamBlock::extSource(int slot) const { return m_bytes[slotOffset(slot) + 1]; }
void ZorbParamBlock::setExtSource(int slot, int source) {
    m_bytes[slotOffset(slot) + 1] = static_cast<std::uint8_t>(source);
}
int ZorbParamBlock::extMin(int slot) const {
    const int at = slotOffset(slot) + 2;
    return static_cast<std::int16_t>(m_bytes[at] | (m_bytes[at + 1] << 8));
}
void ZorbParamBlock::setExtMin(int slot, int value) {
    const int at = slotOffset(slot) + 2;
    m_bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    m_bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
int ZorbParamBlock::extMax(int slot) const {
    const int at = slotOffset(slot) + 4;
    return static_cast<std::int16_t>(m_bytes[at] | (m_bytes[at + 1] << 8));
}
void ZorbParamBlock::setExtMax(int slot, int value) {
    const int at = slotOffset(slot) + 4;
    m_bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    m_bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

int ZorbParamBlock::spare() const { return m_bytes[kSpareOffset]; }

}  // namespace orvel::zorb

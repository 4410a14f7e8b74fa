#include "editors/zorb/ZorbParamBlock.h"

#include "editors/kit/BlockFields.h"

#include <stdexcept>

namespace orvel::zorb {

namespace {

int bandOffset(int leftOffset, int rightOffset, int channel, int band, int width = 1) {
    return (channel == 0 ? leftOffset : rightOffset) + band * width;
}

using orvel::block_fields::ByteOrder;
using orvel::block_fields::getBits;
using orvel::block_fields::putBits;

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
    return block_fields::getSignedByte(m_bytes, bandOffset(kLevelLeftOffset, kLevelRightOffset, channel, band));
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
    return block_fields::get16(m_bytes, bandOffset(kFreqLeftOffset, kFreqRightOffset, channel, band, 2),
                               ByteOrder::Little);
}
void ZorbParamBlock::setFrequency(int channel, int band, int hertz) {
    block_fields::put16(m_bytes, bandOffset(kFreqLeftOffset, kFreqRightOffset, channel, band, 2), ByteOrder::Little,
                        static_cast<std::uint16_t>(hertz));
}

bool ZorbParamBlock::filterFlag(int bit) const { return getBits(m_bytes, kFilterFlagsOffset, 1, bit) != 0; }
void ZorbParamBlock::setFilterFlag(int bit, bool on) { putBits(m_bytes, kFilterFlagsOffset, 1, bit, on ? 1 : 0); }
bool ZorbParamBlock::channelFlag(int bit) const { return getBits(m_bytes, kChannelFlagsOffset, 1, bit) != 0; }
void ZorbParamBlock::setChannelFlag(int bit, bool on) { putBits(m_bytes, kChannelFlagsOffset, 1, bit, on ? 1 : 0); }
bool ZorbParamBlock::limiterFlag(int bit) const { return getBits(m_bytes, kLimiterFlagsOffset, 1, bit) != 0; }
void ZorbParamBlock::setLimiterFlag(int bit, bool on) { putBits(m_bytes, kLimiterFlagsOffset, 1, bit, on ? 1 : 0); }

int ZorbParamBlock::masterVolume() const { return m_bytes[kMasterVolumeOffset]; }
void ZorbParamBlock::setMasterVolume(int value) { m_bytes[kMasterVolumeOffset] = static_cast<std::uint8_t>(value); }
int ZorbParamBlock::trim(int channel) const { return m_bytes[channel == 0 ? kTrimLeftOffset : kTrimRightOffset]; }
void ZorbParamBlock::setTrim(int channel, int value) {
    m_bytes[channel == 0 ? kTrimLeftOffset : kTrimRightOffset] = static_cast<std::uint8_t>(value);
}
int ZorbParamBlock::gain(int channel) const {
    return block_fields::getSignedByte(m_bytes, channel == 0 ? kGainLeftOffset : kGainRightOffset);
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

int ZorbParamBlock::routingOption() const { return getBits(m_bytes, kRoutingFlagsOffset, 4, 0); }
void ZorbParamBlock::setRoutingOption(int value) { putBits(m_bytes, kRoutingFlagsOffset, 4, 0, value); }
bool ZorbParamBlock::engaged() const { return getBits(m_bytes, kRoutingFlagsOffset, 1, 4) != 0; }
void ZorbParamBlock::setEngaged(bool on) { putBits(m_bytes, kRoutingFlagsOffset, 1, 4, on ? 1 : 0); }
bool ZorbParamBlock::extControlEnabled() const { return getBits(m_bytes, kRoutingFlagsOffset, 1, 5) != 0; }
void ZorbParamBlock::setExtControlEnabled(bool on) { putBits(m_bytes, kRoutingFlagsOffset, 1, 5, on ? 1 : 0); }
int ZorbParamBlock::presetVersion() const { return getBits(m_bytes, kRoutingFlagsOffset, 2, 6); }
void ZorbParamBlock::setPresetVersion(int value) { putBits(m_bytes, kRoutingFlagsOffset, 2, 6, value); }

int ZorbParamBlock::switchAction() const { return getBits(m_bytes, kSwitchFlagsOffset, 2, 0); }
void ZorbParamBlock::setSwitchAction(int value) { putBits(m_bytes, kSwitchFlagsOffset, 2, 0, value); }
int ZorbParamBlock::switchAssign() const { return getBits(m_bytes, kSwitchFlagsOffset, 4, 2); }
void ZorbParamBlock::setSwitchAssign(int value) { putBits(m_bytes, kSwitchFlagsOffset, 4, 2, value); }

int ZorbParamBlock::extOption(int slot) const { return m_bytes[slotOffset(slot)]; }
void ZorbParamBlock::setExtOption(int slot, int parameter) {
    m_bytes[slotOffset(slot)] = static_cast<std::uint8_t>(parameter);
}
int ZorbParamBlock::extSource(int slot) const { return m_bytes[slotOffset(slot) + 1]; }
void ZorbParamBlock::setExtSource(int slot, int source) {
    m_bytes[slotOffset(slot) + 1] = static_cast<std::uint8_t>(source);
}
int ZorbParamBlock::extMin(int slot) const {
    return block_fields::getSigned16(m_bytes, slotOffset(slot) + 2, ByteOrder::Little);
}
void ZorbParamBlock::setExtMin(int slot, int value) {
    block_fields::put16(m_bytes, slotOffset(slot) + 2, ByteOrder::Little, static_cast<std::uint16_t>(value));
}
int ZorbParamBlock::extMax(int slot) const {
    return block_fields::getSigned16(m_bytes, slotOffset(slot) + 4, ByteOrder::Little);
}
void ZorbParamBlock::setExtMax(int slot, int value) {
    block_fields::put16(m_bytes, slotOffset(slot) + 4, ByteOrder::Little, static_cast<std::uint16_t>(value));
}

int ZorbParamBlock::spare() const { return m_bytes[kSpareOffset]; }

}  // namespace orvel::zorb

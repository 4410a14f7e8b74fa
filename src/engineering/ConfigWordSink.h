#pragma once
// Where the engineering panel's DSP words go: to the connected pedal (a
// 26X-family reverb by its parameter index, a 24X-family pedal eight
// parameters further on), into the log line, and into the configuration
// buffer, one big-endian word per parameter index. No window: the panel is
// the GUI of this core.
//
// GUI thread (the bounds message is a modal box).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class wxtyUsbDevice;

namespace orvel::engineering {

// The engine configuration as the panel last sent it: word i at bytes 4i to
// 4i + 3, most significant byte first. Replaced whole, never resized: every
// byte of a new buffer is 0xFF, so a word not sent since reads 0xFFFFFFFF.
class ConfigBuffer {
public:
    static constexpr std::uint32_t kUnsetWord = 0xFFFFFFFFu;

    // A new buffer of `size` bytes, every byte 0xFF.
    void replace(std::size_t size) { m_bytes.assign(size, 0xFF); }
    std::size_t size() const { return m_bytes.size(); }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }

    // The word at `index`; kUnsetWord for an index outside the buffer.
    std::uint32_t word(int index) const;
    // Stores the word when its four bytes lie inside the buffer (the bounds
    // are computed in 64 bits, so no index wraps into it). Otherwise nothing
    // is stored and the user is told, once per call; false then.
    bool store(int index, std::uint32_t word);

private:
    std::vector<std::uint8_t> m_bytes;
};

// The log line of a word: lower-case hexadecimal without leading zeros, a
// comma and a blank, then the word read unsigned times 2^-23 with two
// decimals ("400000, 0.50"; a negative fixed-point word 0x0FC00000 reads
// "fc00000, 31.50").
std::string wordLogLine(std::uint32_t word);

// Sends a word to the pedal, when there is one and it is open: a 26X-family
// reverb (the 262 and the models derived from it) takes it at `index` with
// extra byte 0, then a 24X-family pedal at index + 8 (16-bit ids). Any other
// device, a closed one or none receives nothing. The kind test is the
// language's, as these device classes register the generic device class as
// their toolkit base. Results are not checked: the panel has nowhere to say.
void sendWord(wxtyUsbDevice* device, int index, std::uint32_t word);

}  // namespace orvel::engineering

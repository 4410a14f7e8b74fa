/*
 * Turns a word index into a checked byte offset for the configuration buffer, formats words for
 * the log, and passes them to an open device. Reading and storing share one bounds check, so they
 * accept the same indices. Sending never touches the buffer, so a caller that wants both must make
 * both calls.
 */
#include "engineering/ConfigWordSink.h"

#include "base/ByteFields.h"
#include "base/Prompts.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY262_USB.h"

#include <wx/intl.h>

#include <cstdio>

namespace orvel::engineering {

namespace {

constexpr double kFractionScale = 1.0 / 8388608.0;  // 2^-23

// The first byte of word `index`, when all four bytes lie inside `size`.
bool wordFits(int index, std::size_t size, std::size_t& offset) {
    const std::int64_t at = 4 * static_cast<std::int64_t>(index);
    // With a size of 10, index 1 covers bytes 4 to 7 and fits; index 2 would need bytes 8 to 11,
    // so a partial last word is refused.
    if (at < 0 || at + 4 > static_cast<std::int64_t>(size)) {
        return false;
    }
    offset = static_cast<std::size_t>(at);
    return true;
}

}  // namespace

std::uint32_t ConfigBuffer::word(int index) const {
    std::size_t at = 0;
    if (!wordFits(index, m_bytes.size(), at)) {
        // A caller cannot tell this result from a stored 0xFFFFFFFF.
        return kUnsetWord;
    }
    return getBe32(m_bytes, at);
}

bool ConfigBuffer::store(int index, std::uint32_t word) {
    std::size_t at = 0;
    if (!wordFits(index, m_bytes.size(), at)) {
        prompter().message(wxGetTranslation("Index outside bounds of config buffer"), wxGetTranslation("Message"),
                           wxOK | wxCENTRE);
        return false;
    }
    putBe32(m_bytes, at, word);
    return true;
}

std::string wordLogLine(std::uint32_t word) {
    char line[48];
    // The longest result, "ffffffff, 512.00", is 16 characters, well within the array.
    std::snprintf(line, sizeof line, "%x, %0.2f", static_cast<unsigned>(word), word * kFractionScale);
    return line;
}

void sendWord(wxtyUsbDevice* device, int index, std::uint32_t word) {
    if (device == nullptr) {
        return;
    }
    if (auto* reverb = dynamic_cast<TY262_USB*>(device); reverb != nullptr && reverb->m_isOpen.load()) {
        static_cast<void>(reverb->setParamWide(static_cast<std::uint16_t>(index), word, 0));
    }
    if (auto* pedal = dynamic_cast<TY24X_USB*>(device); pedal != nullptr && pedal->m_isOpen.load()) {
        // Index 3 goes out as parameter 11; the sum is formed as int before it is narrowed.
        static_cast<void>(pedal->setParamWide(static_cast<std::uint16_t>(index + 8), word));
    }
}

}  // namespace orvel::engineering

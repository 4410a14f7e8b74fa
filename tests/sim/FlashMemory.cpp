#include "sim/FlashMemory.h"

#include <algorithm>

namespace orvel::sim {

FlashMemory::FlashMemory(std::size_t size) : m_bytes((size + kSectorSize - 1) / kSectorSize * kSectorSize, 0xFF) {}

bool FlashMemory::eraseSector(std::size_t sector) {
    std::lock_guard lock(m_mutex);
    if (sector >= m_bytes.size() / kSectorSize) {
        return false;
    }
    auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(sector * kSectorSize);
    std::fill(first, first + kSectorSize, 0xFF);
    ++m_eraseCount;
    return true;
}

bool FlashMemory::program(std::size_t address, std::span<const std::uint8_t> data) {
    std::lock_guard lock(m_mutex);
    if (address > m_bytes.size() || data.size() > m_bytes.size() - address) {
        return false;
    }
    bool overUnerased = false;
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::uint8_t& cell = m_bytes[address + i];
        overUnerased = overUnerased || (data[i] & ~cell) != 0;
        cell &= data[i];
    }
    if (overUnerased) {
        ++m_writesOverUnerased;
    }
    return true;
}

std::vector<std::uint8_t> FlashMemory::read(std::size_t address, std::size_t length) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::uint8_t> out(length, 0xFF);
    if (address < m_bytes.size()) {
        std::size_t inside = std::min(length, m_bytes.size() - address);
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(address), inside, out.begin());
    }
    return out;
}

void FlashMemory::load(std::size_t address, std::span<const std::uint8_t> data) {
    std::lock_guard lock(m_mutex);
    if (address < m_bytes.size()) {
        std::size_t inside = std::min(data.size(), m_bytes.size() - address);
        std::copy_n(data.begin(), inside, m_bytes.begin() + static_cast<std::ptrdiff_t>(address));
    }
}

int FlashMemory::writesOverUnerased() const {
    std::lock_guard lock(m_mutex);
    return m_writesOverUnerased;
}

int FlashMemory::eraseCount() const {
    std::lock_guard lock(m_mutex);
    return m_eraseCount;
}

}  // namespace orvel::sim

/*
 * Emulates NOR flash on an array of complements, where a 1 marks a cleared bit. Erasing therefore
 * writes zeros, programming ORs bits in, and reading inverts them back. Each public operation here
 * takes the mutex, so a call is atomic, but an erase followed by a program is two separate steps.
 */
#include "sim/FlashMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace orvel::sim {

// Pairs with the calloc in the constructor; delete[] must not be used on that block.
void FlashMemory::Release::operator()(std::uint8_t* bytes) const { std::free(bytes); }

// A size of 5000 becomes two sectors, 8192 bytes. Size 0 still allocates one byte, because
// calloc(0) may return null and would look like a failed allocation.
FlashMemory::FlashMemory(std::size_t size)
    : m_size((size + kSectorSize - 1) / kSectorSize * kSectorSize),
      m_cleared(static_cast<std::uint8_t*>(std::calloc(m_size > 0 ? m_size : 1, 1))) {
    if (!m_cleared) {
        throw std::bad_alloc();
    }
}

bool FlashMemory::eraseSector(std::size_t sector) {
    std::lock_guard lock(m_mutex);
    if (sector >= m_size / kSectorSize) {
        return false;
    }
    std::memset(m_cleared.get() + sector * kSectorSize, 0, kSectorSize);
    ++m_eraseCount;
    return true;
}

bool FlashMemory::program(std::size_t address, std::span<const std::uint8_t> data) {
    std::lock_guard lock(m_mutex);
    // Testing the address first keeps the subtraction from wrapping around.
    if (address > m_size || data.size() > m_size - address) {
        return false;
    }
    bool overUnerased = false;
    std::uint8_t* const cells = m_cleared.get() + address;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The stored complement of old AND new is the complement of old OR
        // that of new.
        const auto cleared = static_cast<std::uint8_t>(~data[i]);
        // Old 0x0F and new 0x3C: cells is 0xF0 and cleared 0xC3, so 0xF0 & 0x3C = 0x30 marks two
        // bits that cannot return to 1. The cell becomes 0xF3, which reads as 0x0C.
        overUnerased = overUnerased || (cells[i] & ~cleared) != 0;
        cells[i] |= cleared;
    }
    // Counted once per call, however many bytes were affected.
    if (overUnerased) {
        ++m_writesOverUnerased;
    }
    return true;
}

std::vector<std::uint8_t> FlashMemory::read(std::size_t address, std::size_t length) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::uint8_t> out(length, 0xFF);
    if (address < m_size) {
        const std::size_t inside = std::min(length, m_size - address);
        const std::uint8_t* const cells = m_cleared.get() + address;
        for (std::size_t i = 0; i < inside; ++i) {
            out[i] = static_cast<std::uint8_t>(~cells[i]);
        }
    }
    return out;
}

void FlashMemory::load(std::size_t address, std::span<const std::uint8_t> data) {
    std::lock_guard lock(m_mutex);
    if (address < m_size) {
        // Unlike program(), a range running past the end is cut short, not refused.
        const std::size_t inside = std::min(data.size(), m_size - address);
        std::uint8_t* const cells = m_cleared.get() + address;
        for (std::size_t i = 0; i < inside; ++i) {
            cells[i] = static_cast<std::uint8_t>(~data[i]);
        }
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

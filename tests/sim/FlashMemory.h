#pragma once
// NOR flash as the devices have it: erased in 4096-byte sectors to 0xFF, and
// programming can only clear bits. A write over bytes that were not erased
// keeps the old zero bits, so a forgotten erase shows in the read-back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace orvel::sim {

class FlashMemory {
public:
    static constexpr std::size_t kSectorSize = 4096;

    // `size` is rounded up to whole sectors; the memory starts erased.
    explicit FlashMemory(std::size_t size);

    std::size_t size() const { return m_size; }

    // False (and nothing changes) when the sector lies outside the memory.
    bool eraseSector(std::size_t sector);
    // Programs bytes: each becomes old AND new. False (and nothing changes)
    // when the range leaves the memory.
    bool program(std::size_t address, std::span<const std::uint8_t> data);
    // Bytes outside the memory read as 0xFF, as on an unpopulated bus.
    std::vector<std::uint8_t> read(std::size_t address, std::size_t length) const;

    // Fixture helper: stores bytes as they are, without NOR rules.
    void load(std::size_t address, std::span<const std::uint8_t> data);

    // Number of program() calls that tried to turn a 0 bit back into 1.
    int writesOverUnerased() const;
    int eraseCount() const;

private:
    struct Release {
        void operator()(std::uint8_t* bytes) const;
    };

    mutable std::mutex m_mutex;
    std::size_t m_size = 0;
    // Every byte's complement: an erased byte is a zero, so a memory of
    // megabytes starts in pages the system clears only when first touched,
    // and a program with emulated pedals opens its window without waiting
    // for them all to be filled with 0xFF.
    std::unique_ptr<std::uint8_t[], Release> m_cleared;
    int m_writesOverUnerased = 0;
    int m_eraseCount = 0;
};

}  // namespace orvel::sim

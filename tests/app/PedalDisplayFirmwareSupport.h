#pragma once
// What the display and pedal firmware tests share: programming files with
// checked firmware sections, emulators that can stop answering, and a clock
// that lets the GUI thread's pauses pass at once while other threads (an
// editor's poll) keep real time.

#include "base/Clock.h"
#include "base/WorkerFlow.h"
#include "formats/Checksums.h"
#include "formats/ScrambledFile.h"
#include "sim/DeviceEmulator.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvel::test {

using Bytes = std::vector<std::uint8_t>;

// The GUI thread (the one that made the clock) and the workers that run its
// flows see time that moves only when they pause, at once, and every pause
// they ask for is recorded exactly. Other threads (an editor's poll) see the
// steady clock and sleep for real; the time points of the two views are never
// compared with each other.
class GuiThreadClock final : public Clock {
public:
    time_point now() override {
        if (!fake()) {
            return std::chrono::steady_clock::now();
        }
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    void sleepUntil(time_point deadline) override {
        if (!fake()) {
            std::this_thread::sleep_until(deadline);
            return;
        }
        std::lock_guard lock(m_mutex);
        m_sleeps.push_back(std::max(deadline - m_now, duration::zero()));
        m_now = std::max(m_now, deadline);
    }
    std::vector<duration> sleeps() const {
        std::lock_guard lock(m_mutex);
        return m_sleeps;
    }
    void clearSleeps() {
        std::lock_guard lock(m_mutex);
        m_sleeps.clear();
    }

private:
    bool fake() const { return std::this_thread::get_id() == m_owner || onFlowWorker(); }

    const std::thread::id m_owner = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    time_point m_now = std::chrono::steady_clock::now();
    std::vector<duration> m_sleeps;
};

// How a device stops in the middle of an update: it no longer answers, or it
// leaves the bus.
enum class Stop { Hang, Unplug };

// An emulator that hangs on request: after a given number of reports it
// neither acts on nor answers anything.
template <class Base>
class Stalling final : public Base {
public:
    template <class... Args>
    explicit Stalling(Args&&... args) : Base(std::forward<Args>(args)...) {}

    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        {
            std::lock_guard lock(m_stallMutex);
            if (m_hangAfter >= 0 && m_seen++ >= m_hangAfter) {
                return {};
            }
        }
        return Base::handleOutputReport(report);
    }
    // Hangs after `reports` more reports; -1 runs again.
    void hangAfter(int reports) {
        std::lock_guard lock(m_stallMutex);
        m_hangAfter = reports;
        m_seen = 0;
    }

private:
    std::mutex m_stallMutex;
    int m_hangAfter = -1;
    int m_seen = 0;
};

// Bytes that differ from their neighbours, from `seed` on.
inline Bytes imagePattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 13 + (i >> 8));
    }
    return bytes;
}

// The same with the last bytes lowered until the 16-bit byte sum is 0: a
// failed checksum read that counted as 0 would "verify" it.
inline Bytes zeroSumImage(std::size_t size, std::uint8_t seed) {
    Bytes bytes = imagePattern(size, seed);
    int excess = byteSum16(bytes);
    for (std::size_t i = bytes.size(); i-- > 0 && excess > 0;) {
        const int cut = std::min<int>(bytes[i], excess);
        bytes[i] = static_cast<std::uint8_t>(bytes[i] - cut);
        excess -= cut;
    }
    return bytes;
}

// Intel HEX data records of 16 bytes with running addresses and checksums.
inline std::string hexRecords(const Bytes& image) {
    std::string text;
    for (std::size_t offset = 0; offset < image.size(); offset += 16) {
        unsigned sum = 0x10 + ((offset >> 8) & 0xFF) + (offset & 0xFF);
        char field[16];
        std::snprintf(field, sizeof field, ":10%04X00", static_cast<unsigned>(offset & 0xFFFF));
        text += field;
        for (std::size_t k = 0; k < 16 && offset + k < image.size(); ++k) {
            std::snprintf(field, sizeof field, "%02X", image[offset + k]);
            text += field;
            sum += image[offset + k];
        }
        std::snprintf(field, sizeof field, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
        text += field;
    }
    return text;
}

inline std::string versionSection(int product) {
    return "START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=" + std::to_string(product) +
           ";\r\nFW_VERSION=1.10;\r\nEND_DATA\r\n";
}

// A firmware section of `kind` whose SIZE line says `sizeLine`.
inline std::string firmwareSection(const std::string& kind, const Bytes& image, std::size_t sizeLine) {
    return "START_DATA\r\n" + kind + ";\r\nSIZE=" + std::to_string(sizeLine) + ";\r\n" + hexRecords(image) +
           "END_DATA\r\n";
}
inline std::string firmwareSection(const std::string& kind, const Bytes& image) {
    return firmwareSection(kind, image, image.size());
}

// The text with one hex digit of the section's first data record changed;
// the record's checksum no longer fits.
inline std::string withChangedDigit(std::string text, const std::string& kind) {
    const std::size_t record = text.find(":10", text.find(kind));
    const std::size_t digit = record + 9;  // the first data byte's high digit
    text[digit] = text[digit] == '7' ? '8' : '7';
    return text;
}

inline std::string scrambled(const std::string& text) {
    std::string bytes = text;
    scrambleBytes(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    return bytes;
}

inline wxString writeFile(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return wxString::FromUTF8(file.string());
}

}  // namespace orvel::test

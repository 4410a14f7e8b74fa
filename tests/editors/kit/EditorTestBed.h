#pragma once
// What the editor-base tests share: a small editor whose read goes to an
// emulated model-262 pedal as a real editor's would, a probe that counts what
// the editor did from any thread, and a clock whose long sleeps wait until
// the test lets them go.

#include "base/Clock.h"
#include "device/models/TY262_USB.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/FakeHidTransport.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace orvel::test {

// How long a test waits for something another thread does before it fails;
// far beyond what a slow, loaded machine needs.
inline constexpr std::chrono::seconds kPatience{30};

// What an editor did, counted from whichever thread did it. The sequence
// stamps order events of different threads.
class EditorProbe {
public:
    // A read that reached the device, and whether it succeeded.
    void noteRead() {
        std::lock_guard lock(m_mutex);
        ++m_reads;
        m_lastReadStamp = ++m_stamp;
        m_readers.insert(std::this_thread::get_id());
        m_changed.notify_all();
    }
    // A poll read that found polling paused once it held the device mutex.
    void noteStoppedPoll() {
        std::lock_guard lock(m_mutex);
        ++m_stoppedPolls;
        m_changed.notify_all();
    }
    void noteRefresh() {
        std::lock_guard lock(m_mutex);
        ++m_refreshes;
    }
    // A stamp for something the test itself did, ordered among the reads.
    std::uint64_t stampNow() {
        std::lock_guard lock(m_mutex);
        return ++m_stamp;
    }

    int reads() const {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }
    int stoppedPolls() const {
        std::lock_guard lock(m_mutex);
        return m_stoppedPolls;
    }
    int refreshes() const {
        std::lock_guard lock(m_mutex);
        return m_refreshes;
    }
    std::uint64_t lastReadStamp() const {
        std::lock_guard lock(m_mutex);
        return m_lastReadStamp;
    }
    // The threads that have read since the last forgetReaders().
    std::set<std::thread::id> readers() const {
        std::lock_guard lock(m_mutex);
        return m_readers;
    }
    void forgetReaders() {
        std::lock_guard lock(m_mutex);
        m_readers.clear();
    }
    // False when `count` reads did not happen within kPatience.
    bool waitForReads(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_reads >= count; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_reads = 0;
    int m_stoppedPolls = 0;
    int m_refreshes = 0;
    std::uint64_t m_stamp = 0;
    std::uint64_t m_lastReadStamp = 0;
    std::set<std::thread::id> m_readers;
};

// An editor as the device editors are made: its own Create, a content panel
// in a one-column flexible grid whose row 0 grows, a parameter block, and a
// read that holds the device mutex, leaves the device alone when a paused
// poll reaches it, reads a 262's edit buffer and reports what changed.
class TestEditor : public wxtyEditorBase {
public:
    static constexpr int kBlockSize = TY262_USB::kEditBufferSize;

    TestEditor(wxWindow* parent, std::shared_ptr<EditorProbe> probe, wxtyUsbDevice* device = nullptr)
        : m_probe(std::move(probe)) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(300, 200), wxBORDER_NONE);
        auto* sizer = new wxtyFlexGridSizer(0, 1, 0, 0);
        sizer->AddGrowableCol(0);
        sizer->AddGrowableRow(0);
        SetSizer(sizer);
        content = new wxtyPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
        sizer->Add(content, 1, wxEXPAND, 0);
        SetDevice(device);
    }
    ~TestEditor() override { StopPolling(); }

    void ReadDevicePreset() override {
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed()) {
            m_probe->noteStoppedPoll();
            return;
        }
        if (!IsDeviceReady()) {
            return;
        }
        if (auto* pedal = dynamic_cast<TY262_USB*>(m_device)) {
            if (pedal->readEditBuffer(block) != orvel::Family26xDevice::kReadSucceeded) {
                return;  // nothing changes; the next poll tries again
            }
            SetPresetEdited(pedal->m_presetEdited.load());
            UpdateCurrentPreset(pedal->m_currentPreset.load());
            PostRefreshControls();
        }
        m_probe->noteRead();
    }

    void RefreshControls() override { m_probe->noteRefresh(); }

    std::array<std::uint8_t, kBlockSize> block{};
    wxtyPanel* content = nullptr;

private:
    std::shared_ptr<EditorProbe> m_probe;
};

// Fake time, like the fake clock, for tests with a real polling thread:
// every sleep returns at once (after letting other threads run) and moves
// time on, except that sleeps of at least `holdFrom` (or a read's sleeps
// for a reply that late) wait until open() is called. Sleeps are counted, and the test can wait for them.
class GateClock final : public Clock {
public:
    explicit GateClock(duration holdFrom = duration::max()) : m_holdFrom(holdFrom) {}

    time_point now() override {
        std::lock_guard lock(m_mutex);
        return m_now;
    }

    void sleepUntil(time_point deadline) override {
        {
            std::unique_lock lock(m_mutex);
            // A read waits for its reply in short sleeps; the reply's delay counts.
            const time_point until = std::max(deadline, orvel::sim::FakeHidTransport::awaitedReply());
            if (until - m_now >= m_holdFrom && !m_open) {
                ++m_held;
                m_changed.notify_all();
                m_changed.wait(lock, [&] { return m_open; });
                --m_held;
                m_heldEndStamp = m_stampSource ? m_stampSource() : 0;
            }
            m_now = std::max(m_now, deadline);
            ++m_sleeps;
            m_changed.notify_all();
        }
        std::this_thread::yield();
    }

    // Long sleeps, the one held now included, pass from now on.
    void open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Where the end of a held sleep takes its stamp from.
    void stampHeldEndsWith(std::function<std::uint64_t()> source) {
        std::lock_guard lock(m_mutex);
        m_stampSource = std::move(source);
    }

    std::uint64_t sleeps() const {
        std::lock_guard lock(m_mutex);
        return m_sleeps;
    }
    int held() const {
        std::lock_guard lock(m_mutex);
        return m_held;
    }
    std::uint64_t heldEndStamp() const {
        std::lock_guard lock(m_mutex);
        return m_heldEndStamp;
    }
    // False when no sleep was held within kPatience.
    bool waitUntilHeld() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_held > 0; });
    }
    // False when the count of sleeps did not reach `count` within kPatience.
    bool waitForSleeps(std::uint64_t count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_sleeps >= count; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    const duration m_holdFrom;
    time_point m_now{std::chrono::hours(1)};
    bool m_open = false;
    int m_held = 0;
    std::uint64_t m_sleeps = 0;
    std::uint64_t m_heldEndStamp = 0;
    std::function<std::uint64_t()> m_stampSource;
};

// Waits until `condition` holds, letting other threads run; false when it
// did not within kPatience. For conditions no one signals.
inline bool eventually(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

}  // namespace orvel::test

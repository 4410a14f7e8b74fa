#pragma once
// A FIFO for a reader that must refuse it, and a guard so that a reader that
// opens it anyway cannot hang the test run: opening a FIFO for reading waits
// for a writer. When the guard has not been ended within a generous bound (it
// only stops a hang; a reader that refuses the FIFO ends long before), it
// opens the FIFO itself, which lets the blocked open return, and says so.
// Works whichever thread the reader runs on, the toolkit's included.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace orvel::test {

class FifoGuard {
public:
    explicit FifoGuard(std::filesystem::path path, std::chrono::seconds bound = std::chrono::seconds(10))
        : m_path(std::move(path)) {
        if (::mkfifo(m_path.c_str(), 0600) != 0) {
            ADD_FAILURE() << "mkfifo " << m_path << " failed";
            return;
        }
        m_watchdog = std::thread([this, bound] {
            std::unique_lock lock(m_mutex);
            if (m_cv.wait_for(lock, bound, [this] { return m_ended; })) {
                return;
            }
            m_released = true;
            // Read-write never waits, and it counts as the writer the blocked
            // open waits for; closed at once, the reader then sees the end.
            const int fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
            }
        });
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;
    ~FifoGuard() {
        end();
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }

    const std::filesystem::path& path() const { return m_path; }

    // Ends the watch; true when a reader had to be let go because it opened
    // the FIFO and waited on it.
    bool end() {
        {
            std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_cv.notify_all();
        if (m_watchdog.joinable()) {
            m_watchdog.join();
        }
        return m_released;
    }

private:
    std::filesystem::path m_path;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_ended = false;
    bool m_released = false;
    std::thread m_watchdog;
};

}  // namespace orvel::test

#pragma once
// Lets the preset-page loader wait, before each page request, while too
// many creator loads are unfinished. Every load counted on entry gives back
// exactly one permit when it ends, however it ends, so the gate can never
// run dry and stop the lists from loading.

#include <mutex>
#include <semaphore>

namespace orvel::cloud {

class LoadGate {
public:
    static constexpr int kCapacity = 127;

    explicit LoadGate(int capacity = kCapacity) : m_permits(capacity) {}

    // A creator load starts: counted unless the gate is being drained.
    // Pass the answer to leave().
    bool enter();
    // The load ended; gives back its permit when it was counted.
    void leave(bool counted);
    // Pauses the gate, waits until no more than the capacity of the loads
    // counted since the last drain are unfinished, and resumes.
    void drain();
    bool paused() const;

private:
    std::counting_semaphore<> m_permits;
    mutable std::mutex m_lock;
    int m_inFlight = 0;
    bool m_paused = false;
};

}  // namespace orvel::cloud

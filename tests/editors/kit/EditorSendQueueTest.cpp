// The ordered sender: the order sends run in, which queued sends a newer one
// replaces, closing with sends still queued, the counts and waits, and a
// send that throws.
//
// A gate holds the sender inside its first send while a test queues what it
// needs, so what is queued behind it is known exactly; the tests wait on the
// gate and on the queue, never on the clock.

#include "editors/kit/EditorSendQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::EditorSendQueue;
using orvel::SendKey;
using ::testing::ElementsAre;

// What the sends ran, in order. Written on the sender thread and read once the
// queue is idle or closed, which orders the two through the queue's lock.
using Log = std::vector<std::string>;

EditorSendQueue::Send record(Log& log, std::string what) {
    return [&log, text = std::move(what)] { log.push_back(text); };
}

// Holds the sender in a send until opened. It must outlive the queue whose
// sender it holds, and be opened before that queue closes.
class Gate {
public:
    EditorSendQueue::Send send(Log& log) {
        return [this, &log] {
            m_started.count_down();
            m_open.wait();
            log.push_back("gate");
        };
    }
    void waitStarted() { m_started.wait(); }
    void open() {
        if (!m_opened) {
            m_opened = true;
            m_open.count_down();
        }
    }

private:
    std::latch m_started{1};
    std::latch m_open{1};
    bool m_opened = false;
};

// The queue with its sender held in a first, keyless send.
class EditorSendQueueHeld : public ::testing::Test {
protected:
    // A test that stopped early still lets the sender go before the queue's
    // destructor waits for it.
    ~EditorSendQueueHeld() override { gate.open(); }

    void SetUp() override {
        ASSERT_TRUE(queue.enqueue(gate.send(log)));
        gate.waitStarted();
    }
    // Lets the sender go and waits until it has run everything.
    Log drain() {
        gate.open();
        queue.waitIdle();
        return log;
    }

    Log log;
    Gate gate;
    EditorSendQueue queue;
};

TEST_F(EditorSendQueueHeld, RunsKeylessAndKeyedSendsInTheOrderQueued) {
    queue.enqueue(SendKey{1, 0}, record(log, "p1"));
    queue.enqueue(record(log, "write"));
    queue.enqueue(SendKey{2, 0}, record(log, "p2"));
    queue.enqueue(record(log, "recall"));
    EXPECT_THAT(drain(), ElementsAre("gate", "p1", "write", "p2", "recall"));
}

// A fast drag: the values queued behind a slow send collapse into the last.
TEST_F(EditorSendQueueHeld, NewerValueOfAKeyReplacesTheQueuedOneAndEndsWithTheLast) {
    for (int value = 1; value <= 40; ++value) {
        queue.enqueue(SendKey{7, 0}, record(log, "v" + std::to_string(value)));
    }
    EXPECT_THAT(drain(), ElementsAre("gate", "v40"));
    EXPECT_EQ(queue.completedCount(), 2u);  // replaced sends never ran
}

TEST_F(EditorSendQueueHeld, ReplacedSendsKeepTheirPlaceAmongOtherKeys) {
    queue.enqueue(SendKey{1, 0}, record(log, "a1"));
    queue.enqueue(SendKey{2, 0}, record(log, "b1"));
    queue.enqueue(SendKey{1, 1}, record(log, "a-element1"));  // another element: another key
    queue.enqueue(SendKey{1, 0}, record(log, "a2"));
    queue.enqueue(SendKey{2, 0}, record(log, "b2"));
    queue.enqueue(SendKey{1, 0}, record(log, "a3"));
    EXPECT_THAT(drain(), ElementsAre("gate", "a3", "b2", "a-element1"));
}

TEST_F(EditorSendQueueHeld, BlockWriteRunsAfterTheParameterQueuedBeforeIt) {
    queue.enqueue(SendKey{3, 0}, record(log, "p"));
    queue.enqueue(record(log, "write"));
    EXPECT_THAT(drain(), ElementsAre("gate", "p", "write"));
}

// The write may carry the older value of the parameter; moving the newer one
// ahead of it would leave the device with the older.
TEST_F(EditorSendQueueHeld, ParameterQueuedAfterABlockWriteIsNotMovedAheadOfIt) {
    queue.enqueue(SendKey{3, 0}, record(log, "p1"));
    queue.enqueue(record(log, "write"));
    queue.enqueue(SendKey{3, 0}, record(log, "p2"));
    queue.enqueue(SendKey{3, 0}, record(log, "p3"));
    EXPECT_THAT(drain(), ElementsAre("gate", "p1", "write", "p3"));
}

TEST_F(EditorSendQueueHeld, KeylessSendsAreNeverReplaced) {
    queue.enqueue(record(log, "tap"));
    queue.enqueue(record(log, "tap"));
    EXPECT_THAT(drain(), ElementsAre("gate", "tap", "tap"));
}

TEST_F(EditorSendQueueHeld, CountsAndWaitsFollowTheSends) {
    queue.enqueue(SendKey{1, 0}, record(log, "p"));
    EXPECT_TRUE(queue.isBusy());
    EXPECT_EQ(queue.completedCount(), 0u);  // the gate is still running

    drain();
    EXPECT_FALSE(queue.isBusy());
    EXPECT_EQ(queue.completedCount(), 2u);

    queue.enqueue(record(log, "again"));
    queue.waitIdle();
    EXPECT_EQ(queue.completedCount(), 3u);
    EXPECT_THAT(log, ElementsAre("gate", "p", "again"));
}

TEST_F(EditorSendQueueHeld, CloseSendsEverythingQueuedThenJoins) {
    for (int i = 0; i < 5; ++i) {
        queue.enqueue(record(log, "s" + std::to_string(i)));
    }
    std::thread closer([this] { queue.close(); });
    // close() returns only after the join; wait for it to have stopped taking
    // sends while five are still queued behind the gate.
    while (!queue.isClosed()) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(queue.enqueue(record(log, "late")));
    EXPECT_FALSE(queue.enqueue(SendKey{1, 0}, record(log, "late key")));
    EXPECT_TRUE(queue.isBusy());

    gate.open();
    closer.join();
    EXPECT_THAT(log, ElementsAre("gate", "s0", "s1", "s2", "s3", "s4"));
    EXPECT_FALSE(queue.isBusy());
    EXPECT_EQ(queue.completedCount(), 6u);

    queue.close();  // a second close changes nothing
    queue.waitIdle();
    EXPECT_EQ(queue.completedCount(), 6u);
}

TEST(EditorSendQueue, DestructorSendsWhatIsQueued) {
    Log log;
    {
        EditorSendQueue queue;
        for (int i = 0; i < 3; ++i) {
            queue.enqueue(SendKey{i, 0}, record(log, "p" + std::to_string(i)));
        }
    }
    EXPECT_THAT(log, ElementsAre("p0", "p1", "p2"));
}

TEST(EditorSendQueue, ThrowingSendLeavesTheSenderRunning) {
    Log log;
    EditorSendQueue queue;
    queue.enqueue([] { throw std::runtime_error("the pedal went away"); });
    queue.enqueue(SendKey{1, 0}, record(log, "after"));
    queue.waitIdle();
    queue.enqueue(record(log, "later"));
    queue.waitIdle();
    EXPECT_THAT(log, ElementsAre("after", "later"));
    EXPECT_EQ(queue.completedCount(), 3u);  // the failed send finished too
}

// A drag against a sender that runs freely: whatever the interleaving, the
// values that reach the device rise and end with the last one.
TEST(EditorSendQueue, DragWhileSendingRunsRisingValuesEndingWithTheLast) {
    std::vector<int> sent;
    EditorSendQueue queue;
    EXPECT_FALSE(queue.isBusy());
    EXPECT_EQ(queue.completedCount(), 0u);
    constexpr int last = 300;
    for (int value = 1; value <= last; ++value) {
        queue.enqueue(SendKey{5, 2}, [&sent, value] { sent.push_back(value); });
    }
    queue.waitIdle();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), last);
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
    EXPECT_EQ(std::adjacent_find(sent.begin(), sent.end()), sent.end());  // strictly rising
    EXPECT_EQ(queue.completedCount(), sent.size());
}

}  // namespace

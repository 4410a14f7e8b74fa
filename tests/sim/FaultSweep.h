#pragma once
// Fault sweeps: an operation is run once clean to learn how many requests it
// makes, then once for every fault kind at every step: each answered request
// (for the reply faults) or each output report (for a failed write and an
// unplug). The test checks what the operation reported and left behind
// after each point, and that the next clean operation succeeds.

#include "sim/FakeHidTransport.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvel::sim {

enum class SweepFault {
    NoReply,         // the reply never comes
    LateReply,       // the reply comes after its time-out
    TwoLateReplies,  // this reply and the next come after their time-outs
    ShortReport,     // the reply is cut short
    WrongCode,       // the reply's first byte is a code the request does not answer with
    FailedWrite,     // the request's write fails and the device never sees it
    UnplugAfter,     // the device leaves after this many reports
};

inline constexpr SweepFault kAllSweepFaults[] = {
    SweepFault::NoReply,   SweepFault::LateReply,   SweepFault::TwoLateReplies, SweepFault::ShortReport,
    SweepFault::WrongCode, SweepFault::FailedWrite, SweepFault::UnplugAfter,
};

// How much later than a one-second time-out a late reply arrives.
inline constexpr std::chrono::milliseconds kSweepLateDelay{1200};
// The length a short report is cut to, and the code a wrong reply carries.
inline constexpr std::size_t kSweepShortLength = 20;
inline constexpr std::uint8_t kSweepWrongCode = 0x3F;

// The faults are hit by a reply (index counts answered requests) or by an
// output report (index counts reports written).
bool hitsAReply(SweepFault fault);

struct SweepPoint {
    SweepFault fault;
    int index;
};
std::string describe(const SweepPoint& point);

// What an operation's clean run made: answered requests and output reports.
struct OperationSize {
    int answered = 0;
    int reports = 0;
};

// Runs `operation` and counts what it sent on the transport.
template <class Operation>
OperationSize measure(const FakeHidTransport& transport, Operation&& operation) {
    const std::uint64_t answered = transport.answeredRequestCount();
    const std::uint64_t reports = transport.outputReportCount();
    operation();
    return {static_cast<int>(transport.answeredRequestCount() - answered),
            static_cast<int>(transport.outputReportCount() - reports)};
}

// Every point of the kinds over an operation of that size, kind by kind.
std::vector<SweepPoint> sweepPoints(const OperationSize& size, std::span<const SweepFault> faults = kAllSweepFaults);

// Queues the point's fault on the device at `path`, after clearing what an
// earlier point left pending.
void inject(FakeHidTransport& transport, const std::string& path, const SweepPoint& point);

}  // namespace orvel::sim
